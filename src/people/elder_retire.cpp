#include "people/elder_retire.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "model/heya.h"
#include "model/saved.h"
#include "model/settings.h"
#include "model/text_field.h"
#include "model/world.h"
#include "people/elder_rows.h"
#include "people/renewal.h"
#include "platform/cp932.h"
#include "platform/format.h"

namespace {

TosiyoriRecord& row_of(int row) { return tosiyori_table[static_cast<std::size_t>(row)]; }

constexpr int kRetireAge = 65;
constexpr int kHeyaCloseMinimum = 40;     // stables with an elder below which none closes
constexpr int kAttachedTakeoverAge = 59;  // an attached elder taking over a free stock is younger
constexpr int kNominateAge = 59;          // a master names a successor from this age
constexpr int kNominateGap = 5;           // years by which the successor is more than younger

// ---- events -----------------------------------------------------------------------------
// One event: its log line format, the failure pair from `fail`, the display
// lines `first` and (for three-entry displays) `second`, then `last`.
struct EventKind {
  int fail;
  int first;
  int second;  // -1: a two-entry display
  int last;
  const char* log;  // UTF-8; converted once
};

enum Event {
  // Elder retirement.
  kMasterToSuccessor,
  kHolderAwaited,
  kMasterToAttached,
  kStableRenamed,
  kSignKept,
  kOnlyCateC,
  kIchidaiHandover,
  kFactionNoHead,
  kFactionRenamed,
  kIchidaiStays,
  kAttachedTakeover,
  kAttachedLeaves,
  kAttachedPromised,
  kOnlyElderToSuccessor,
  kOnlyElderStays,
  kOnlyElderStaysNoClose,
  // The masters' nominations.
  kNominated,
  // Period-limited names.
  kLimitedAcquireFaction,
  kLimitedRent1,
  kLimitedAcquireAny,
  kLimitedRent2,
  kLimitedLeaveYokoduna,
  kLimitedLeaveOozeki,
  kEventCount
};

constexpr std::array<EventKind, kEventCount> kEvents{{
    {10850, 10852, 10853, 10854, "%s部屋師匠で元%sの%s親方(%d才)が退職。\n元%sの%s親方(%d才)が%s部屋を継承\n"},
    {10855, 10857, -1, 10858, "%s部屋師匠で元%sの%s親方(%d才)は定年延長(継承者指名の現役力士引退待ち)\n"},
    {10859, 10861, 10862, 10863, "%s部屋師匠で元%sの%s親方(%d才)が退職。\n元%sの%s親方(%d才)が%s部屋を継承\n"},
    {10864, 10866, 10867, 10868,
     "%s部屋師匠で元%sの%s親方(%d才)が退職。\n元%sの%s親方(%d才)が部屋を継承、部屋名を%s部屋に変更\n"},
    {10869, 10871, 10872, 10873,
     "しようかと思いましたが、一門の看板を守るため、%sを取得襲名し、一代年寄%sを返上しました\n"},
    {10874, 10876, -1, 10877, "%sの退職処理で想定外の困ったなぁで定年延長(部屋付がCカテしかいない可能性)\n"},
    {10878, 10880, 10881, 10882,
     "%s部屋師匠で元%sの%s親方(%d才)が退職。\n元%sの%s親方(%d才)が部屋を継承、部屋名を%s部屋に変更\n"},
    {10883, 10885, -1, 10886, "%s一門は名称を変更するかどうかの処理で想定外の困ったなぁ002\n"},
    {10887, 10889, -1, 10890, "%s一門は名称を%s一門に変更しました\n"},
    {10891, 10893, 10894, 10895,
     "師匠が功績顕著一代で部屋付が借株か期間限定一代しかいないか、部屋数が少なすぎて処理できない(%s部屋師匠で元%sの%s親方"
     "(%d才)の退職処理をして部屋を解散したいところだが処理方法検討中です)\n"},
    {10896, 10898, 10899, 10900,
     "%s部屋付きで元%sの%s親方(%d才)が退職。\n同じ部屋で元%sの%s親方(%d才)が年寄株%sを取得、襲名\n"},
    {10901, 10903, -1, 10904, "%s部屋付で元%sの%s親方(%d才)が退職\n"},
    {10905, 10907, -1, 10908, "%s部屋付で元%sの%s親方(%d才)が退職\n"},
    {10909, 10911, 10912, 10913,
     "%s部屋師匠で元%sの%s親方(%d才)が退職。\n元%sの%s親方(%d才)が%s部屋を継承(年寄が一人しかいない部屋のはずなのでこんなことは起こらないはずなんだけど…)\n"},
    {10957, 10959, 10960, 10961,
     "%s部屋師匠で元%sの%s親方(%d才)はとりあえず定年延長(継承者指名の現役力士引退待ちor部屋数が40未満)、処理方法検討中\n"},
    {10962, 10964, 10965, 10966,
     "%s部屋師匠で元%sの%s親方(%d才)はとりあえず定年延長(継承者指名の現役力士引退待ちor部屋で唯一の親方)、処理方法検討中\n"},
    {11035, 11037, -1, 11038, "%s部屋の%s親方(%d才)が師匠の%s(%d才)親方から後継者として指名される\n"},
    {10967, 10969, -1, 10970, "期間限定一代年寄%s(%d才)が年寄株%sを取得、襲名(一門優先処理)\n"},
    {10971, 10973, -1, 10974, "期間限定一代年寄%s(%d才)が年寄株%sをレンタルし襲名\n"},
    {10975, 10977, -1, 10978, "期間限定一代年寄%s(%d才)が年寄株%sを取得、襲名(一門無関係処理)\n"},
    {10979, 10981, -1, 10982, "期間限定一代年寄%s(%d才)が年寄株%sをレンタルし襲名\n"},
    {11039, 11041, -1, 11042, "期間限定一代年寄元横綱%s(%d才)が廃業\n"},
    {11043, 11045, -1, 11046, "期間限定一代年寄元大関%s(%d才)が廃業\n"},
}};

// Event `e`'s log line with `args`.
template <class... Args>
std::string log_line(Event e, const Args&... args) {
  static const std::array<std::string, kEventCount> k = [] {
    std::array<std::string, kEventCount> cp;
    for (std::size_t i = 0; i < kEventCount; ++i) cp[i] = plat::cp932_from_utf8(kEvents[i].log);
    return cp;
  }();
  return format_checked(k[static_cast<std::size_t>(e)].c_str(), {FormatArg(args)...});
}

// An event with one display line.
template <class... Args>
int event_one(Event e, const std::string& line, const Args&... args) {
  const EventKind& k = kEvents[static_cast<std::size_t>(e)];
  return event_line(line, k.fail, k.first, args...) == kEventWritten ? 0 : -1;
}
// An event with two display lines, formatted by the caller.
int event_two(Event e, const std::string& line, const std::string& first, const std::string& second) {
  const EventKind& k = kEvents[static_cast<std::size_t>(e)];
  const std::array<std::string, 2> shown{first, second};
  return event_lines(line, k.fail, shown, k.last) == kEventWritten ? 0 : -1;
}
int first_entry(Event e) { return kEvents[static_cast<std::size_t>(e)].first; }
int second_entry(Event e) { return kEvents[static_cast<std::size_t>(e)].second; }

// The person standing in an elder row, as the event lines name him.
struct Elder {
  std::string ring;  // geneki_sikona
  std::string name;  // tosiyori_name
  std::int32_t age;
};
Elder elder_of(int row) {
  const TosiyoriRecord& t = row_of(row);
  return {text_of(t.geneki_sikona), text_of(t.tosiyori_name), t.age};
}

// The retiring elder R of stable `heya` and the elder C who takes over: R's
// part on the first line, C's with `named` on the second.
int handover_event(Event e, int heya, const Elder& r, const Elder& c, const std::string& named) {
  const std::string h = text_of(heya_name_of(heya));
  return event_two(e, log_line(e, h, r.ring, r.name, r.age, c.ring, c.name, c.age, named),
                   entry_text(first_entry(e), h, r.ring, r.name, r.age),
                   entry_text(second_entry(e), c.ring, c.name, c.age, named));
}

// An event of R alone whose arguments are (H, R's ring name, name, age): one
// display line with them, or two whose second takes none.
int elder_event(Event e, int heya, const Elder& r) {
  const std::string h = text_of(heya_name_of(heya));
  const std::string line = log_line(e, h, r.ring, r.name, r.age);
  if (second_entry(e) < 0) return event_one(e, line, h, r.ring, r.name, r.age);
  return event_two(e, line, entry_text(first_entry(e), h, r.ring, r.name, r.age), entry_text(second_entry(e)));
}

// ---- candidates -----------------------------------------------------------------------
bool in_stock_rows(int row) { return tosiyori_stock_row(row); }
bool in_ichidai_rows(int row) { return row >= kTosiyoriIchidaiStart && row < kTosiyoriLimitedStart; }
bool in_limited_rows(int row) { return row >= kTosiyoriLimitedStart && row < kTosiyoriCount; }

// The first row of the jinbou order, rebuilt now, that `fits`; -1 none.
template <class Fits>
int jinbou_first(Fits fits) {
  jinbou_order_rebuild();
  for (const std::int32_t c : jinbou_order) {
    if (fits(c)) return c;
  }
  return -1;
}

// R's stable heads R's faction.
bool heads_faction(const TosiyoriRecord& r) {
  const ItimonRecord* f = faction_record(r.itimonID);
  return f != nullptr && f->omo_heyaID == r.heyaID;
}

// ---- the steps of one retiring elder ----------------------------------------------------
// The named successor S takes over R's row and stable.
int successor_takes_over(int r, Event e) {
  const TosiyoriRecord& rt = row_of(r);
  const int s = rt.keishousha_tosiyoriID;
  const Elder re = elder_of(r);
  if (handover_event(e, rt.heyaID, re, elder_of(s), re.name) != 0) return -1;
  heya_tosiyori_count_drop(row_of(s).heyaID);
  tosiyori_mark(r);
  tosiyori_mark(s);
  tosiyori_takeover(r, s);
  TosiyoriRecord& after = row_of(r);
  after.sisyou_flag = 1;
  after.keishousha_rikisi = -1;
  after.keishousha_tosiyoriID = -1;
  return 0;
}

// A master of a named stock with nobody lined up: the most popular
// attached elder of an A or B stock, a period-limited or a one-generation
// name takes over.
int master_stock_candidate(int r) {
  const TosiyoriRecord& rt = row_of(r);
  const int heya = rt.heyaID;
  const int c = jinbou_first([&](int row) {
    const TosiyoriRecord& ct = row_of(row);
    if (row == r || ct.heyaID != heya) return false;
    return (in_stock_rows(row) && (ct.cate == 1 || ct.cate == 2)) || in_limited_rows(row) || in_ichidai_rows(row);
  });
  const Elder re = elder_of(r);
  if (c < 0) return event_one(kOnlyCateC, log_line(kOnlyCateC, re.name), re.name);
  const Elder ce = elder_of(c);
  if (!in_ichidai_rows(c)) {
    if (handover_event(kMasterToAttached, heya, re, ce, re.name) != 0) return -1;
    heya_tosiyori_count_drop(row_of(c).heyaID);
    tosiyori_mark(r);
    tosiyori_mark(c);
    tosiyori_takeover(r, c);
    row_of(r).sisyou_flag = 1;
    return 0;
  }
  // A one-generation name: the stable takes it, unless the stable heads the
  // faction, whose sign then keeps the master's name.
  if (handover_event(kStableRenamed, heya, re, ce, ce.name) != 0) return -1;
  heya_tosiyori_count_drop(row_of(c).heyaID);
  tosiyori_mark(r);
  tosiyori_mark(c);
  tosiyori_mark_heya(heya);
  if (heads_faction(rt)) {
    if (event_two(kSignKept, log_line(kSignKept, re.name, ce.name), entry_text(first_entry(kSignKept)),
                  entry_text(second_entry(kSignKept), re.name, ce.name)) != 0) {
      return -1;
    }
    tosiyori_takeover(r, c);
    row_of(r).sisyou_flag = 1;
    return 0;
  }
  text_field_set(heya_name[static_cast<std::size_t>(heya)], text_of(row_of(c).tosiyori_name));
  row_of(c).sisyou_flag = 1;
  tosiyori_clear(r);
  return 0;
}

// Faction `faction` of the retiring master R takes the name and the
// stable of its most popular other master (the first row among equals), or
// stays as it is when there is none.
int faction_head_change(int r, int faction) {
  constexpr std::int32_t kHeadFloor = -999999;
  const int k = faction_master_best(faction, r, kHeadFloor);
  const std::string rname = text_of(row_of(r).tosiyori_name);
  if (k < 0) return event_one(kFactionNoHead, log_line(kFactionNoHead, rname), rname);
  const std::string kname = text_of(row_of(k).tosiyori_name);
  if (event_one(kFactionRenamed, log_line(kFactionRenamed, rname, kname), rname, kname) != 0) return -1;
  ItimonRecord& fr = itimon_table[static_cast<std::size_t>(faction)];
  text_field_set(fr.itimon_name, kname);
  fr.omo_heyaID = row_of(k).heyaID;
  tosiyori_mark_faction(faction);
  return 0;
}

// A master bearing a one-generation name hands the stable to the most
// popular attached elder without a holder lined up, whose name it takes.
int master_ichidai(int r) {
  const TosiyoriRecord& rt = row_of(r);
  const int heya = rt.heyaID;
  const Elder re = elder_of(r);
  const int c = jinbou_first([&](int row) {
    const TosiyoriRecord& ct = row_of(row);
    return row != r && ct.heyaID == heya && ct.keishousha_rikisi == -1 &&
           (ct.cate == 1 || ct.cate == 2 || ct.cate == 4) && (in_stock_rows(row) || in_ichidai_rows(row));
  });
  if (c < 0) {
    const std::string h = text_of(heya_name_of(heya));
    return event_two(kIchidaiStays, log_line(kIchidaiStays, h, re.ring, re.name, re.age),
                     entry_text(first_entry(kIchidaiStays), h),
                     entry_text(second_entry(kIchidaiStays), re.ring, re.name, re.age));
  }
  const Elder ce = elder_of(c);
  heya_tosiyori_count_drop(row_of(c).heyaID);
  tosiyori_mark(r);
  tosiyori_mark(c);
  tosiyori_mark_heya(heya);
  if (handover_event(kIchidaiHandover, heya, re, ce, ce.name) != 0) return -1;
  text_field_set(heya_name[static_cast<std::size_t>(heya)], ce.name);
  row_of(c).sisyou_flag = 1;
  if (heads_faction(rt) && faction_head_change(r, rt.itimonID) != 0) return -1;
  tosiyori_clear(r);
  return 0;
}

// An attached elder leaves; a free stock of his goes to a younger
// attached elder whose own row is borrowed or promised or period-limited.
int attached_retires(int r) {
  const TosiyoriRecord& rt = row_of(r);
  const int heya = rt.heyaID;
  const Elder re = elder_of(r);
  heya_tosiyori_count_drop(heya);
  tosiyori_mark(r);
  if (!in_stock_rows(r) || tosiyori_lined_up(rt)) {
    if (elder_event(kAttachedPromised, heya, re) != 0) return -1;
    tosiyori_vacate(r);
    return 0;
  }
  const int c = jinbou_first([&](int row) {
    const TosiyoriRecord& ct = row_of(row);
    return ct.sisyou_flag == 0 && row != r && ct.heyaID == heya && (tosiyori_lined_up(ct) || in_limited_rows(row)) &&
           ct.age < rt.age && ct.age < kAttachedTakeoverAge;
  });
  if (c < 0) {
    if (elder_event(kAttachedLeaves, heya, re) != 0) return -1;
    tosiyori_vacate(r);
    return 0;
  }
  tosiyori_mark(c);
  if (handover_event(kAttachedTakeover, heya, re, elder_of(c), re.name) != 0) return -1;
  tosiyori_takeover(r, c);
  return 0;
}

// The only elder of his stable, without a successor among the elders,
// stays on unless his stable may close.
int only_elder_alone(int r) {
  const TosiyoriRecord& rt = row_of(r);
  const int heya = rt.heyaID;
  if (heyadokuritusettei != 1) return elder_event(kOnlyElderStaysNoClose, heya, elder_of(r));
  if (heya != own_heya && heya_with_tosiyori_count >= kHeyaCloseMinimum && rt.keishousha_rikisi == -1) {
    return heya_close_by_retirement(r, heya) == 0 ? 0 : -1;
  }
  return elder_event(kOnlyElderStays, heya, elder_of(r));
}

// One elder row at the age limit; 0, or -1 when the pass ends. A nomination
// of an elder who no longer stands in his row is dropped first, the master
// then counting as one without a successor elder.
int retire_visit(int r) {
  const TosiyoriRecord& rt = row_of(r);
  if (rt.age < kRetireAge || !heya_id_valid(rt.heyaID)) return 0;
  const int n = heya_tosiyori_count[static_cast<std::size_t>(rt.heyaID)];
  if (n >= 2 && rt.sisyou_flag == 1 && in_stock_rows(r)) {
    stale_successor_clear(r);
    if (rt.keishousha_tosiyoriID != -1) return successor_takes_over(r, kMasterToSuccessor);
    if (rt.keishousha_rikisi != -1) return elder_event(kHolderAwaited, rt.heyaID, elder_of(r));
    return master_stock_candidate(r);
  }
  if (n >= 2 && rt.sisyou_flag == 1) return master_ichidai(r);
  if (n >= 2) return attached_retires(r);
  stale_successor_clear(r);
  if (rt.keishousha_tosiyoriID != -1) return successor_takes_over(r, kOnlyElderToSuccessor);
  return only_elder_alone(r);
}

// ---- period-limited names -------------------------------------------------------------
// The years after the name was taken from which a former yokoduna (cate 5)
// or oozeki (cate 6) may rent a stock; he leaves after one year more.
struct LimitedPeriod {
  int cate;
  int rent_from;
};
constexpr std::array<LimitedPeriod, 2> kLimitedPeriods{{{5, 5}, {6, 3}}};

int limited_rent_from(int cate) {
  for (const LimitedPeriod& p : kLimitedPeriods) {
    if (p.cate == cate) return p.rent_from;
  }
  return -1;
}

bool limited_takes_part(int p) {
  const TosiyoriRecord& t = row_of(p);
  return (t.cate == 5 || (t.cate == 6 && t.heyaID != -1)) && !named_successor_elder(p);
}

// P moves into stock X (an acquisition or a rental) with its event.
int limited_move(int p, int x, Event e, ElderMove how) {
  const std::string pname = text_of(row_of(p).tosiyori_name);
  const std::string xname = text_of(row_of(x).tosiyori_name);
  const std::int32_t age = row_of(p).age;
  tosiyori_mark(p);
  tosiyori_mark(x);
  if (event_one(e, log_line(e, pname, age, xname), pname, age, xname) != 0) return -1;
  tosiyori_move_into(x, p, how);
  tosiyori_clear(p);
  return 0;
}

// One sweep: 1 keeps to the elder's faction for an acquisition, 2 takes any.
int limited_sweep(int sweep) {
  for (int p = kTosiyoriLimitedStart; p < kTosiyoriCount; ++p) {
    if (!limited_takes_part(p)) continue;
    const TosiyoriRecord& pt = row_of(p);
    int x = stock_free_first(sweep == 2, pt.itimonID);
    if (x >= 0) {
      const Event e = sweep == 1 ? kLimitedAcquireFaction : kLimitedAcquireAny;
      if (limited_move(p, x, e, ElderMove{1, true, false}) != 0) return -1;
      continue;
    }
    const int rent_from = limited_rent_from(pt.cate);
    if (rent_from < 0 || year - pt.shuuninnen < rent_from) continue;
    x = stock_rentable_first();
    if (x < 0) continue;
    if (limited_move(p, x, sweep == 1 ? kLimitedRent1 : kLimitedRent2, ElderMove{1, false, true}) != 0) return -1;
  }
  return 0;
}

}  // namespace

int tosiyori_retire_stage() {
  for (int r = 0; r < kTosiyoriStockEnd; ++r) {
    if (retire_visit(r) != 0) return -1;
  }
  for (int r = kTosiyoriIchidaiStart; r < kTosiyoriLimitedStart; ++r) {
    if (retire_visit(r) != 0) return -1;
  }
  return 0;
}

int kikangentei_kabu_stage() {
  if (limited_sweep(1) != 0) return -1;
  return limited_sweep(2);
}

int koukeisha_nominate_stage() {
  jinbou_order_rebuild();
  for (const std::int32_t e : jinbou_order) {
    const TosiyoriRecord& et = row_of(e);
    if (!heya_id_valid(et.heyaID) || et.sisyou_flag != 0 || tosiyori_lined_up(et)) continue;
    if (!in_stock_rows(e) && !in_ichidai_rows(e)) continue;
    if (et.cate != 1 && et.cate != 2 && et.cate != 4) continue;
    for (int m = 0; m < kTosiyoriStockEnd; ++m) {
      TosiyoriRecord& mt = row_of(m);
      if (mt.heyaID != et.heyaID || mt.sisyou_flag != 1 || tosiyori_lined_up(mt)) continue;
      if (mt.age < kNominateAge || et.age + kNominateGap >= mt.age) continue;
      const std::string h = text_of(heya_name_of(et.heyaID));
      const std::string ename = text_of(et.tosiyori_name);
      const std::string mname = text_of(mt.tosiyori_name);
      if (event_one(kNominated, log_line(kNominated, h, ename, et.age, mname, mt.age), h, ename, et.age, mname,
                    mt.age) != 0) {
        return -1;
      }
      mt.keishousha_tosiyoriID = e;
      tosiyori_mark(m);
    }
  }
  return 0;
}

int kikangentei_haigyou_stage() {
  for (int p = kTosiyoriLimitedStart; p < kTosiyoriCount; ++p) {
    const TosiyoriRecord& pt = row_of(p);
    if (pt.heyaID == -1) continue;
    const int rent_from = limited_rent_from(pt.cate);
    if (rent_from < 0 || year - pt.shuuninnen <= rent_from) continue;
    const Event e = pt.cate == 5 ? kLimitedLeaveYokoduna : kLimitedLeaveOozeki;
    const std::string pname = text_of(pt.tosiyori_name);
    const std::int32_t age = pt.age;
    heya_tosiyori_count_drop(pt.heyaID);
    tosiyori_mark(p);
    if (event_one(e, log_line(e, pname, age), pname, age) != 0) return -1;
    tosiyori_clear(p);
  }
  return 0;
}
