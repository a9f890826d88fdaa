#include "people/stable_closure.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "model/field_table.h"
#include "model/file_io.h"
#include "model/paths.h"
#include "model/shell.h"
#include "model/text_field.h"
#include "model/ui_text.h"
#include "model/world.h"
#include "people/elder_retire.h"
#include "people/elder_rows.h"
#include "people/renewal.h"
#include "platform/cp932.h"
#include "platform/kit.h"
#include "platform/win_files.h"
#include "ui/palette.h"
#include "ui/present.h"
#include "world/derived_lists.h"

std::array<std::array<char, 12>, kHeyaCount> closed_heya_names{};

namespace {

// Display entries of the closure's events; each failure pair is f, f + 1.
constexpr int kClosureFail = 10914;
constexpr int kClosureShow = 10916;  // 10917 under it
constexpr int kFactionGoneFail = 10918;
constexpr int kFactionGoneShow = 10920;  // 10921 under it
constexpr int kSignFail = 10922;
constexpr int kSignExchangeShow = 10924;  // 10925 on the next line
constexpr int kSignReturnShow = 10926;    // 10927 on the next line
constexpr int kSignLast = 10928;
constexpr int kRenameFail = 10929;
constexpr int kRenameShow = 10931;  // 10932 under it

// The summary of the moves: 10949 when temp_dat.dat cannot be read, then
// title, the two kinds of line and the last line.
constexpr TransferListTexts kSummaryTexts{10949, 10951, 10952, 10953};

constexpr int kLeaderFloor = -9999999;
constexpr int kRankNumberedFrom = 4;  // rank classes below it carry no number

TosiyoriRecord& row_of(int row) { return tosiyori_table[static_cast<std::size_t>(row)]; }
std::string name_of(int row) { return text_of(row_of(row).tosiyori_name); }

// The faction's most popular other master; -1 when none.
int faction_leader(int itimon, int except) { return faction_master_best(itimon, except, kLeaderFloor); }

// The faction keeps its sign: leader L takes over the retiring master's
// named stock R, and L's stable takes the stock's name.
int sign_kept(int r, int l, ItimonRecord& f) {
  const std::int8_t l_heya = row_of(l).heyaID;
  f.omo_heyaID = l_heya;
  tosiyori_mark(l);
  tosiyori_mark_heya(l_heya);

  const std::string rn = name_of(r);
  const std::string ln = name_of(l);
  int ended = 0;
  if (tosiyori_stock_row(l)) {
    static const std::string k =
        plat::cp932_from_utf8("一門の看板を守るため、%sと%sは名跡交換。%s部屋は%s部屋に改称しました\n");
    const std::array<std::string, 2> shown = {entry_text(kSignExchangeShow, rn, ln),
                                              entry_text(kSignExchangeShow + 1, ln, rn)};
    ended = event_lines(format_checked(k.c_str(), {rn, ln, ln, rn}), kSignFail, shown, kSignLast);
  } else {
    static const std::string k = plat::cp932_from_utf8(
        "一門の看板を守るため、%sは%sを取得襲名し、一代年寄を返上。%s部屋は%s部屋に改称しました\n");
    const std::array<std::string, 2> shown = {entry_text(kSignReturnShow, ln, rn),
                                              entry_text(kSignReturnShow + 1, ln, rn)};
    ended = event_lines(format_checked(k.c_str(), {ln, rn, ln, rn}), kSignFail, shown, kSignLast);
  }
  if (ended != kEventWritten) return -1;

  if (heya_id_valid(l_heya)) heya_name[static_cast<std::size_t>(l_heya)] = row_of(r).tosiyori_name;
  // R's row now holds L: his person and post by the takeover, then his
  // stable, his successors and the master's place.
  TosiyoriRecord& leader = row_of(l);
  const std::int32_t l_rikisi = leader.keishousha_rikisi;
  const std::int32_t l_tosiyori = leader.keishousha_tosiyoriID;
  tosiyori_takeover(r, l);
  TosiyoriRecord& to = row_of(r);
  to.heyaID = l_heya;
  to.keishousha_rikisi = l_rikisi;
  to.keishousha_tosiyoriID = l_tosiyori;
  to.sisyou_flag = 1;
  leader.keishousha_rikisi = -1;
  leader.keishousha_tosiyoriID = -1;
  return 0;
}

// The faction headed by the closed stable, after its closure event.
int faction_fate(int r, ItimonRecord& f, int itimon) {
  const int l = faction_leader(itimon, r);
  if (l < 0) {
    static const std::string k = plat::cp932_from_utf8("%s一門は消滅します\n");
    const std::string rn = name_of(r);
    if (event_line(format_checked(k.c_str(), {rn}), kFactionGoneFail, kFactionGoneShow, rn) != kEventWritten) {
      return -1;
    }
    f.itimon_name.fill('\0');
    f.omo_heyaID = -1;
    tosiyori_vacate(r);
    return 0;
  }
  if (tosiyori_stock_row(r)) return sign_kept(r, l, f);

  // A one-generation master: the faction takes the leader's name.
  const std::string rn = name_of(r);
  const std::string ln = name_of(l);
  f.itimon_name = row_of(l).tosiyori_name;
  f.omo_heyaID = row_of(l).heyaID;
  tosiyori_mark_faction(itimon);
  static const std::string k = plat::cp932_from_utf8("%s一門は名称を%s一門に変更しました\n");
  if (event_line(format_checked(k.c_str(), {rn, ln}), kRenameFail, kRenameShow, rn, ln) != kEventWritten) return -1;
  tosiyori_vacate(r);
  return 0;
}

// ---- the transfers -----------------------------------------------------------------------
// One of the two rounds of moves: its trace line, event and failure entries.
struct MoveRound {
  const char* trace_pair;  // (from stable, to stable)
  const char* event;       // (ring name, closed stable, new stable)
  int trace_before_fail;
  int event_fail;
  int temp_fail;
  int trace_after_fail;
};
constexpr std::array<MoveRound, 2> kMoveRounds = {{
    {"同一門部屋ID%d→同一門部屋ID%d\n", "%sは%s部屋の消滅に伴い%s部屋に移籍しました(同一門)\n", 10933, 10935, 10937,
     10939},
    {"部屋ID%d→部屋ID%d\n", "%sは%s部屋の消滅に伴い%s部屋に移籍しました(他一門)\n", 10941, 10943, 10945, 10947},
}};

// Empties a trace file; one that cannot be opened is skipped.
void trace_empty(const char* path) {
  if (std::FILE* f = plat::open_file(path, "wb")) std::fclose(f);
}

// The 54 member counts and an empty line appended to debuglog.txt; skipped
// when it cannot be opened.
void count_lines_append() {
  static const std::string k = plat::cp932_from_utf8("部屋ID%d所属人数　%2d人\n");
  std::string text;
  for (int h = 0; h < kHeyaCount; ++h)
    text += format_checked(k.c_str(), {h, heya_member_count[static_cast<std::size_t>(h)]});
  text += "\n";
  file_append_checked(paths.debuglog_txt, text.data(), text.size());
}

// Counts and member lists from the wrestlers' stables.
void members_recount() {
  heya_member_count_rebuild();
  heya_members_rebuild();
}

// Appends to a file that must take it; the fatal message pair `fail` when it
// cannot. 0, or -1 when the pass ends.
int must_append(const char* path, const std::string& bytes, int fail) {
  if (file_append_checked(path, bytes.data(), bytes.size()) != 0) {
    message_pair_quit(fail, colour_white());
    return -1;
  }
  return window_gone_check() ? -1 : 0;
}

// The name of stable s that the wrestlers leaving it go by: its own, or the
// one it bore before it closed.
const std::array<char, 12>& left_stable_name(int s) {
  const auto h = static_cast<std::size_t>(s);
  return heya_name[h][0] != '\0' ? heya_name[h] : closed_heya_names[h];
}

// Moves wrestler place k of stable s into t, with its trace, event and move record.
int member_move(const MoveRound& round, int s, int t, int k) {
  const std::string pair = plat::cp932_from_utf8(round.trace_pair);
  static const std::string counts = plat::cp932_from_utf8("%d→%d\n");
  static const std::string counts_after = plat::cp932_from_utf8("%d→%d\n\n");
  auto count = [](int h) { return heya_member_count[static_cast<std::size_t>(h)]; };
  const std::int32_t slot = heya_members[static_cast<std::size_t>(s)][static_cast<std::size_t>(k)];

  std::string before = format_checked(pair.c_str(), {s, t}) + format_checked(counts.c_str(), {count(s), count(t)}) +
                       format_checked("heyabandukejunid[%d][%d]\n", {s, k});
  if (must_append(paths.debuglog_txt, before, round.trace_before_fail) != 0) return -1;
  const std::string event = plat::cp932_from_utf8(round.event);
  const std::string line = format_checked(
      event.c_str(), {text_of(ring_name_of(slot)), text_of(left_stable_name(s)), text_of(heya_name_of(t))});
  if (event_line(line, round.event_fail, -1) != kEventWritten) return -1;
  if (transfer_append({slot, t}, round.temp_fail) != 0) return -1;

  rikisi_table[static_cast<std::size_t>(slot)].heyaID = static_cast<std::int8_t>(t);
  ++heya_member_count[static_cast<std::size_t>(t)];
  --heya_member_count[static_cast<std::size_t>(s)];
  const std::string after =
      format_checked(pair.c_str(), {s, t}) + format_checked(counts_after.c_str(), {count(s), count(t)});
  return must_append(paths.debuglog_txt, after, round.trace_after_fail);
}

// One round: each stable without an elder gives its wrestlers, best-ranked
// first, to the targets in increasing id while they have room.
int moves_round(const MoveRound& round, const std::array<bool, kHeyaCount>& has_elder,
                const std::array<bool, kHeyaCount>& target) {
  for (int s = 0; s < kHeyaCount; ++s) {
    if (has_elder[static_cast<std::size_t>(s)] || heya_member_count[static_cast<std::size_t>(s)] == 0) continue;
    int k = 0;
    for (int t = 1; t < kHeyaCount; ++t) {
      if (!target[static_cast<std::size_t>(t)]) continue;
      while (heya_member_count[static_cast<std::size_t>(t)] < kHeyaMemberMax &&
             heya_member_count[static_cast<std::size_t>(s)] > 0 && k < kHeyaMemberMax &&
             rikisi_slot_valid(heya_members[static_cast<std::size_t>(s)][static_cast<std::size_t>(k)])) {
        if (member_move(round, s, t, k) != 0) return -1;
        ++k;
      }
    }
  }
  return 0;
}

}  // namespace

int heya_close_by_retirement(int row, int heya) {
  if (!tosiyori_row_valid(row) || !heya_id_valid(heya)) return 0;
  TosiyoriRecord& r = row_of(row);
  heya_tosiyori_count_drop(heya);
  tosiyori_mark(row);

  closed_heya_names[static_cast<std::size_t>(heya)] = heya_name[static_cast<std::size_t>(heya)];
  const std::string hn = text_of(heya_name[static_cast<std::size_t>(heya)]);
  const std::string sikona = text_of(r.geneki_sikona);
  const std::string rn = name_of(row);
  static const std::string k = plat::cp932_from_utf8("%s部屋師匠で元%sの%s親方(%d才)が退職\n%s部屋は消滅します。\n");
  if (event_line(format_checked(k.c_str(), {hn, sikona, rn, r.age, hn}), kClosureFail, kClosureShow, hn, sikona, rn,
                 r.age, hn) != kEventWritten) {
    return -1;
  }
  heya_name[static_cast<std::size_t>(heya)].fill('\0');

  const int itimon = r.itimonID;
  ItimonRecord* f = faction_record(itimon);
  if (f != nullptr && f->omo_heyaID == heya) {
    if (faction_fate(row, *f, itimon) != 0) return -1;
  } else {
    tosiyori_vacate(row);
  }
  return heya_members_transfer_after_closure(itimon);
}

int heya_members_transfer_after_closure(int faction) {
  members_recount();
  std::array<bool, kHeyaCount> has_elder{};
  std::array<bool, kHeyaCount> same_faction{};
  const bool in_faction = faction_record(faction) != nullptr;
  for (const TosiyoriRecord& t : tosiyori_table) {
    if (!heya_id_valid(t.heyaID)) continue;
    has_elder[static_cast<std::size_t>(t.heyaID)] = true;
    if (in_faction && t.itimonID == faction) same_faction[static_cast<std::size_t>(t.heyaID)] = true;
  }

  trace_empty(paths.debuglog_txt);
  count_lines_append();
  transfer_file_empty();
  if (window_gone_check()) return -1;

  if (moves_round(kMoveRounds[0], has_elder, same_faction) != 0) return -1;
  members_recount();
  count_lines_append();
  if (window_gone_check()) return -1;
  if (moves_round(kMoveRounds[1], has_elder, has_elder) != 0) return -1;
  members_recount();
  count_lines_append();
  --heya_with_tosiyori_count;
  if (window_gone_check()) return -1;

  if (!season_screen_shown()) return 0;
  return transfer_list_show(kSummaryTexts);
}

// ---- temp_dat.dat ---------------------------------------------------------------------------
namespace {
constexpr std::array<FieldDesc, 2> kTransferEntryFields = {{
    FIELD_DESC(TransferEntry, slot, i32, 0),
    FIELD_DESC(TransferEntry, heya, i32, 0),
}};
static_assert(fields_cover(kTransferEntryFields, kTransferEntryBytes));
}  // namespace

void transfer_file_empty() { trace_empty(paths.temp_dat_dat); }

int transfer_append(const TransferEntry& entry, int fail) {
  std::array<std::uint8_t, kTransferEntryBytes> bytes{};
  fields_write(kTransferEntryFields, &entry, bytes.data());
  return must_append(paths.temp_dat_dat, std::string(bytes.begin(), bytes.end()), fail);
}

bool transfer_file_read(std::vector<TransferEntry>& out) {
  out.clear();
  std::vector<std::uint8_t> bytes;
  if (!file_read_all(paths.temp_dat_dat, bytes)) return false;
  for (std::size_t at = 0; at + kTransferEntryBytes <= bytes.size(); at += kTransferEntryBytes) {
    TransferEntry e{};
    fields_read(kTransferEntryFields, &e, bytes.data() + at);
    if (rikisi_slot_valid(e.slot) && heya_id_valid(e.heya)) out.push_back(e);
  }
  return true;
}

int transfer_list_show(const TransferListTexts& texts) {
  std::vector<TransferEntry> entries;
  if (!transfer_file_read(entries)) {
    message_pair_quit(texts.fail, colour_white());
    return -1;
  }
  std::vector<NoticeText> lines = {{ui(texts.heading), 20, 20, colour_text()}};
  int n = 0;
  for (const TransferEntry& e : entries) {
    if (window_gone_check()) return -1;
    const RikisiRecord& r = rikisi_table[static_cast<std::size_t>(e.slot)];
    const int cls = r.banduke_nameid;
    const std::string rank = rank_class_name(cls);
    const std::string ring = text_of(ring_name_of(e.slot));
    const std::string to = text_of(heya_name_of(e.heya));
    const std::string shown = cls < kRankNumberedFrom ? entry_text(texts.upper, rank, ring, to)
                                                      : entry_text(texts.numbered, rank, r.banduke_suuji, ring, to);
    lines.push_back({shown, 20, 40 + 20 * n, colour_text()});
    ++n;
  }
  notice_page(lines);
  return window_gone_check() ? -1 : 0;
}
