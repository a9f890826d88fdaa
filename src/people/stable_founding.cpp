/*
 * Lets attached elders leave to found stables, then lets several stables break away as one new
 * faction, both by chance. Each stage reads its settings file first and returns -1 when that or an
 * event line fails. The stable stage rebuilds the derived counts before its sweeps and after each
 * founding, because the next candidate's tests and the search for a free slot read them. The
 * faction stage works on the elder rows directly, so it sees stables founded a moment earlier. The
 * line announcing a new stable or faction is written before its record changes.
 */
#include "people/stable_founding.h"

#include <algorithm>
#include <cstddef>
#include <span>

#include "model/paths.h"
#include "model/saturate.h"
#include "model/settings.h"
#include "model/settings_files.h"
#include "model/text_field.h"
#include "model/world.h"
#include "model/world_reset.h"
#include "people/elder_rows.h"
#include "people/renewal.h"
#include "platform/cp932.h"
#include "platform/kit.h"
#include "world/derived_lists.h"

TosiyoriDokurituSisuu tosiyori_dokuritu{};
ItimonDokurituSisuu itimon_dokuritu{};

namespace {

// One line of the file each, as it is written.
// clang-format off
constexpr std::array kTosiyoriDokurituLines = {
    "x才以下で(功績顕著一代年寄)",
    "49",
    "x/1000の確率",
    "500",
    "上の年齢を超えてx才以下で",
    "55",
    "x/1000の確率",
    "10",
    "x才以下で(Aカテ年寄)",
    "49",
    "x/1000の確率",
    "50",
    "上の年齢を超えてx才以下で",
    "55",
    "x/1000の確率",
    "5",
};
constexpr std::array kItimonDokurituLines = {
    "独立指数(一門数2以下の場合、初期値300、大きいほど新一門創立の可能性高くなる。最大10000)",
    "300",
    "独立指数(一門数3の場合、初期値200)",
    "200",
    "独立指数(一門数4の場合、初期値200)",
    "200",
    "独立指数(一門数5の場合、初期値100)",
    "100",
    "独立指数(一門数6の場合、初期値50)",
    "50",
    "独立指数(一門数7の場合、初期値10)",
    "10",
    "独立指数(一門数8の場合、初期値1)",
    "1",
    "独立指数(一門数9の場合、初期値1)",
    "1",
    "独立指数(一門数10以上の場合、初期値1)",
    "1",
    "独立決断指数(部屋単位で新一門に加わろうとする指数、初期値13、小さいほど新一門に加わりやすい。なお、３部屋以上集まらないと新一門不成立)",
    "13",
    "独立決断指数(部屋単位で加わらなくても部屋付の親方が個別に新一門に加わろうと決断する指数、初期値40、小さいほど新一門に加入しやすくなる)",
    "40",
};
// clang-format on

void founding_settings_reset() {
  tosiyori_dokuritu = {};
  itimon_dokuritu = {};
}
[[maybe_unused]] const bool registered = world_reset_register(&founding_settings_reset);

TosiyoriRecord& row_of(int row) { return tosiyori_table[static_cast<std::size_t>(row)]; }
std::string name_of(int row) { return text_of(row_of(row).tosiyori_name); }

// ---- stable independence ------------------------------------------------------------------
// The two sweeps: their rows, the age bands of their founders and events.
struct Sweep {
  // Half-open: row `end` itself is not swept.
  int first, end;
  bool stock;  // category-A named stocks, whose stock must be neither borrowed nor promised
  // Pointers to members instead of values, because this table is constant while the settings are
  // read afresh by the stage.
  std::int32_t TosiyoriDokurituSisuu::*age1;
  std::int32_t TosiyoriDokurituSisuu::*rate1;
  std::int32_t TosiyoriDokurituSisuu::*age2;
  std::int32_t TosiyoriDokurituSisuu::*rate2;
  int fail;
  int show;
};
constexpr std::array<Sweep, 2> kSweeps = {{
    {kTosiyoriIchidaiStart, kTosiyoriLimitedStart, false, &TosiyoriDokurituSisuu::itidai_age1,
     &TosiyoriDokurituSisuu::itidai_rate1, &TosiyoriDokurituSisuu::itidai_age2, &TosiyoriDokurituSisuu::itidai_rate2,
     11047, 11049},
    {0, kTosiyoriStockEnd, true, &TosiyoriDokurituSisuu::acate_age1, &TosiyoriDokurituSisuu::acate_rate1,
     &TosiyoriDokurituSisuu::acate_age2, &TosiyoriDokurituSisuu::acate_rate2, 11051, 11053},
}};
constexpr int kFoundingPointsBase = 1000;
constexpr int kFoundingPointsSpread = 2000;

// Elder and member counts, with the member lists, from the records.
void stables_recount() {
  heya_tosiyori_counts_make();
  heya_member_count_rebuild();
  heya_members_rebuild();
}

// Conditions 1-5 of a founder, before his draw.
bool founder_eligible(const Sweep& sw, const TosiyoriRecord& e) {
  // The stable number has to pass this test first, since the next line indexes the member counts
  // with it.
  if (!heya_id_valid(e.heyaID) || heya_with_tosiyori_count >= kHeyaCount) return false;
  // With two wrestlers one can follow the founder and one still stays behind.
  if (heya_member_count[static_cast<std::size_t>(e.heyaID)] < 2) return false;
  if (e.sisyou_flag == 1) return false;
  if (sw.stock && (e.cate != 1 || tosiyori_lined_up(e))) return false;
  return year - e.shuuninnen >= 2;
}

// The age draw: one draw when the age falls in a band, none above both.
bool founder_draw(const Sweep& sw, const TosiyoriRecord& e) {
  const TosiyoriDokurituSisuu& c = tosiyori_dokuritu;
  // GetRand(999) gives 0-999, so a rate of 500 passes for 0-499, one time in two. With the default
  // stock settings an elder of 49 has 50 chances in 1000, one of 50 to 55 has 5, and one of 56 has
  // none.
  if (e.age <= c.*sw.age1) return GetRand(999) < c.*sw.rate1;
  if (e.age <= c.*sw.age2) return GetRand(999) < c.*sw.rate2;
  return false;
}

// Row `e` is the successor his master of stable `o` has named.
bool master_successor(int e, int o) {
  for (int m = 0; m < kTosiyoriStockEnd; ++m) {
    const TosiyoriRecord& t = row_of(m);
    if (m != e && t.heyaID == o && t.sisyou_flag == 1 && t.keishousha_tosiyoriID == e) return true;
  }
  return false;
}

// The master of stable `o`: the first row that names it with the master's
// place, row 0 when none does.
int master_of(int o) {
  for (int r = 0; r < kTosiyoriCount; ++r) {
    if (row_of(r).heyaID == o && row_of(r).sisyou_flag == 1) return r;
  }
  return 0;
}

int stable_found(const Sweep& sw, int e_row) {
  TosiyoriRecord& e = row_of(e_row);
  const int o = e.heyaID;
  // The lowest slot with no elder is taken. Only the derived elder count is asked, which is why it
  // must be fresh here.
  int n = 0;
  while (n < kHeyaCount && heya_tosiyori_count[static_cast<std::size_t>(n)] != 0) ++n;
  if (n == kHeyaCount) return 0;

  tosiyori_mark(e_row);
  const std::string en = name_of(e_row);
  // Copied now, while the elder still belongs to the stable he is leaving; the event line needs
  // its name.
  const std::string on = text_of(heya_name_of(o));
  int ended = 0;
  if (sw.stock) {
    static const std::string k =
        plat::cp932_from_utf8("元%sの%s親方(%d才)が%s部屋から独立し、%s部屋を立ち上げました\n");
    const std::string sikona = text_of(e.geneki_sikona);
    ended =
        event_line(format_checked(k.c_str(), {sikona, en, e.age, on, en}), sw.fail, sw.show, sikona, en, e.age, on, en);
  } else {
    static const std::string k = plat::cp932_from_utf8("一代年寄%s(%d才)が%s部屋から独立し、%s部屋を立ち上げました\n");
    ended = event_line(format_checked(k.c_str(), {en, e.age, on, en}), sw.fail, sw.show, en, e.age, on, en);
  }
  // Ending here leaves the elder in his old stable and the new slot unclaimed.
  if (ended != kEventWritten) return -1;

  e.heyaID = static_cast<std::int8_t>(n);
  e.sisyou_flag = 1;
  heya_name[static_cast<std::size_t>(n)] = e.tosiyori_name;
  HeyaRecord& h = heya_table[static_cast<std::size_t>(n)];
  heya_record_start(n);

  // The followers: the lowest-ranked of the old stable, never the wrestler
  // its master has named to succeed him, while the new stable has room.
  const int k = GetRand(heya_member_count[static_cast<std::size_t>(o)] / 4) + 1;
  const std::int32_t holder = row_of(master_of(o)).keishousha_rikisi;
  const auto& list = heya_members[static_cast<std::size_t>(o)];
  int moved = 0;
  // The draw above allows a quarter of the old stable plus one: of 12 members 1 to 4 go, of 2
  // members exactly one. Walking back from the end of the ranking list takes the lowest-ranked
  // first, and places without a valid wrestler are skipped without counting.
  for (int i = kHeyaMemberMax - 1; i >= 0 && moved < k; --i) {
    const std::int32_t slot = list[static_cast<std::size_t>(i)];
    if (!rikisi_slot_valid(slot) || slot == holder) continue;
    if (heya_member_count[static_cast<std::size_t>(n)] >= kHeyaMemberMax) break;
    rikisi_table[static_cast<std::size_t>(slot)].heyaID = static_cast<std::int8_t>(n);
    // The list being walked stays as it was during the loop. The counts are kept up by hand
    // because the room test reads the new stable's.
    --heya_member_count[static_cast<std::size_t>(o)];
    ++heya_member_count[static_cast<std::size_t>(n)];
    ++moved;
  }
  // Has to come before the best rank is read, since it fills the new stable's member list; it also
  // gives the next candidate correct counts.
  stables_recount();

  // The best rank the new stable has held: its best-ranked member's.
  const std::int32_t top = heya_members[static_cast<std::size_t>(n)][0];
  if (rikisi_slot_valid(top)) {
    const RikisiRecord& r = rikisi_table[static_cast<std::size_t>(top)];
    h.best_rank_class = static_cast<std::uint8_t>(r.banduke_nameid);
    h.best_rank_number = static_cast<std::uint8_t>(r.banduke_suuji);
  }
  return 0;
}

// ---- new factions --------------------------------------------------------------------------
constexpr int kFactionLeaderFloor = -999999;
constexpr int kFactionsFew = 2;  // dokuritu_sisuu[0] holds for this many factions and fewer
constexpr int kE1Fail = 11055, kE1Show = 11057;
constexpr int kE2Fail = 11059, kE2Show = 11061;
constexpr int kE3Fail = 11063, kE3Show = 11065;

bool heads_faction(int heya) {
  for (const ItimonRecord& f : itimon_table) {
    if (f.omo_heyaID == heya) return true;
  }
  return false;
}

// Some elder row names `row` as its successor elder.
}  // namespace

void heya_record_start(int heya) {
  HeyaRecord& h = heya_table[static_cast<std::size_t>(heya)];
  h.heya_serial = serial_take(heya_serial_next);
  // GetRand includes its bound, so the points run from 1000 to 3000.
  h.points = kFoundingPointsBase + GetRand(kFoundingPointsSpread);
  h.offer_balance.fill(0);
  h.member_bonus = 0;
  h.yuushou_count = 0;
  h.yokoduna_count = 0;
  h.founded_year = year;
  h.founded_month = static_cast<std::uint8_t>(month);
}

std::string tosiyoridokuritusisuu_default_text() { return settings_lines_text(kTosiyoriDokurituLines); }
std::string itimondokuritusisuu_default_text() { return settings_lines_text(kItimonDokurituLines); }

int heya_dokuritu_stage() {
  std::array<std::int32_t, kTosiyoriDokurituLines.size()> v{};
  if (digits_csv_lines_read(paths.tosiyoridokuritusisuu_csv, tosiyoridokuritusisuu_default_text(), v) != 0) {
    return -1;
  }
  // The odd lines are the values, in the order of the struct's members; the even ones are their
  // labels.
  tosiyori_dokuritu = {v[1], v[3], v[5], v[7], v[9], v[11], v[13], v[15]};
  stables_recount();
  for (const Sweep& sw : kSweeps) {
    for (int e = sw.first; e < sw.end; ++e) {
      const TosiyoriRecord& t = row_of(e);
      // The draw comes before the successor test, so a named successor uses up a random number as
      // well. Swapping the two would shift the later draws.
      if (!founder_eligible(sw, t) || !founder_draw(sw, t) || master_successor(e, t.heyaID)) continue;
      if (stable_found(sw, e) != 0) return -1;
    }
  }
  return 0;
}

int itimon_dokuritu_stage() {
  std::array<std::int32_t, kItimonDokurituLines.size()> v{};
  if (digits_csv_lines_read(paths.itimondokuritusisuu_csv, itimondokuritusisuu_default_text(), v) != 0) return -1;
  ItimonDokurituSisuu& c = itimon_dokuritu;
  for (std::size_t i = 0; i < c.dokuritu_sisuu.size(); ++i) c.dokuritu_sisuu[i] = v[2 * i + 1];
  c.kettei_sisuu_heya = v[19];
  c.kettei_sisuu_oyakata = v[21];

  int factions = 0;
  // The lowest unused faction slot; a slot is unused while its head stable is -1.
  int f_slot = -1;
  for (int i = 0; i < kItimonCount; ++i) {
    if (itimon_table[static_cast<std::size_t>(i)].omo_heyaID != -1) {
      ++factions;
    } else if (f_slot < 0) {
      f_slot = i;
    }
  }
  if (factions >= kItimonCount || f_slot < 0) return 0;
  // Two or fewer factions use entry 0, three use entry 1, nine entry 7, ten or more entry 8. With
  // the default 300 in entry 0, the draw of 0-9999 below passes 3 times in 100.
  const int band = factions <= kFactionsFew ? 0 : std::min<int>(factions - kFactionsFew, 8);
  if (GetRand(9999) >= c.dokuritu_sisuu[static_cast<std::size_t>(band)]) return 0;

  // The stables whose master decides to join; faction heads never do.
  std::array<bool, kTosiyoriCount> joining{};
  int stables = 0;
  for (int r = 0; r < kTosiyoriCount; ++r) {
    const TosiyoriRecord& t = row_of(r);
    if (t.heyaID == -1 || t.sisyou_flag != 1) continue;
    // GetRand(13) gives 0-13, so the default bound means one chance in 14. The draw precedes the
    // head test, so the master of a faction's head stable uses up a number too.
    if (GetRand(c.kettei_sisuu_heya) != 0 || heads_faction(t.heyaID)) continue;
    joining[static_cast<std::size_t>(r)] = true;
    // The master decides for his whole stable: its attached elders are marked along with him.
    for (int m = 0; m < kTosiyoriCount; ++m) {
      if (row_of(m).heyaID == t.heyaID) joining[static_cast<std::size_t>(m)] = true;
    }
    ++stables;
  }
  // No record has been touched yet, so giving up here costs only the draws.
  if (stables < 3) return 0;

  int l = -1;
  std::int32_t best = kFactionLeaderFloor;
  for (int r = 0; r < kTosiyoriCount; ++r) {
    // Strictly greater, so among equals the master in the lowest row leads.
    if (joining[static_cast<std::size_t>(r)] && row_of(r).sisyou_flag == 1 && row_of(r).jinbou > best) {
      l = r;
      best = row_of(r).jinbou;
    }
  }
  if (l < 0) return 0;
  const std::string ln = name_of(l);
  static const std::string k1 = plat::cp932_from_utf8("%s親方は新たな一門を立ち上げました\n");
  if (event_line(format_checked(k1.c_str(), {ln}), kE1Fail, kE1Show, ln) != kEventWritten) return -1;

  const std::int8_t l_heya = row_of(l).heyaID;
  ItimonRecord& f = itimon_table[static_cast<std::size_t>(f_slot)];
  f.omo_heyaID = l_heya;
  f.itimon_name = row_of(l).tosiyori_name;
  f.itimon_serial = serial_take(itimon_serial_next);
  f.founded_year = year;
  f.founded_month = static_cast<std::uint8_t>(month);

  static const std::string k2 = plat::cp932_from_utf8("%s部屋は%s親方に同調し、新たな一門に加わりました\n");
  for (int r = 0; r < kTosiyoriCount; ++r) {
    if (!joining[static_cast<std::size_t>(r)]) continue;
    TosiyoriRecord& t = row_of(r);
    t.itimonID = static_cast<std::int8_t>(f_slot);
    tosiyori_mark(r);
    // Attached elders of a joining stable change faction without a line of their own, and the
    // leader has already been announced above.
    if (r == l || t.sisyou_flag != 1) continue;
    const std::string hn = text_of(heya_name_of(t.heyaID));
    if (event_line(format_checked(k2.c_str(), {hn, ln}), kE2Fail, kE2Show, hn, ln) != kEventWritten) return -1;
  }

  // Attached elders of other stables following the leader one by one.
  static const std::string k3 = plat::cp932_from_utf8("%s部屋の%s親方は%s親方の動きに同調し、%s部屋に移籍しました\n");
  const std::string lh = text_of(heya_name_of(l_heya));
  for (int r = 0; r < kTosiyoriCount; ++r) {
    TosiyoriRecord& t = row_of(r);
    // Masters, elders without a stable and those already marked as joining are passed over. So is
    // an elder tied to a succession, either through tosiyori_lined_up or because another row names
    // him.
    if (joining[static_cast<std::size_t>(r)] || t.sisyou_flag != 0 || t.heyaID == -1 || tosiyori_lined_up(t) ||
        named_successor_elder(r, kTosiyoriCount)) {
      continue;
    }
    // One chance in 41 with the default bound of 40.
    if (GetRand(c.kettei_sisuu_oyakata) != 0) continue;
    tosiyori_mark(r);
    const std::string oh = text_of(heya_name_of(t.heyaID));
    const std::string rn = name_of(r);
    if (event_line(format_checked(k3.c_str(), {oh, rn, ln, lh}), kE3Fail, kE3Show, oh, rn, ln, lh) != kEventWritten) {
      return -1;
    }
    // Changed only after the line is written, as that line names the stable he leaves. He takes on
    // both the new faction and the leader's stable, so the two stay in step.
    t.itimonID = static_cast<std::int8_t>(f_slot);
    t.heyaID = l_heya;
  }
  return 0;
}

int heya_itimon_stages_run() {
  if (heyadokuritusettei != 1) return 0;
  // Stables come first: an elder who founds one here is already a master when the factions are
  // drawn, and may join a new one in the same pass.
  if (heya_dokuritu_stage() != 0) return -1;
  return itimon_dokuritu_stage();
}
