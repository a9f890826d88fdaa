/*
 * Works out and draws two pages of text lines from the archived snapshots. Each builder walks the
 * snapshots in file order, compares the wrestler's state with the one before and adds a
 * HistoryLine where something differs; the elder builder also adds lines for association posts and
 * for his leaving. One finished page per tab is kept and built again only for another wrestler or
 * when retire_detail_reuse is not 1. The draw functions fetch their page from there and hand its
 * lines to line_draw. retire_record must be filled before either is called, since the id and dates
 * come from it.
 */
#include "screens/wrestlers/retired/retire_history.h"

#include <cstdio>
#include <memory>

#include "model/archive_records.h"
#include "model/paths.h"
#include "model/shell.h"
#include "model/text_field.h"
#include "model/ui_text.h"
#include "platform/kit.h"
#include "platform/win_files.h"
#include "schedule/archive.h"
#include "screens/wrestlers/retired/retire_detail.h"
#include "screens/wrestlers/retired/retire_pages.h"
#include "ui/palette.h"

namespace {

// ---- texts ---------------------------------------------------------------------------
constexpr int kElderNote = 11629;
constexpr int kElderFirstFailed = 11630;  // 11631 a later file; %d the file
constexpr int kNewNameMaster = 11635;     // a new name as master / attached (sisyou_flag changed)
constexpr int kNewNameLimited = 11637;    // the same standing: a period-limited name / another
constexpr int kStableMaster = 11639;      // moved stable: as master / attached
constexpr int kFactionMoved = 11641;
constexpr int kBecameMaster = 11642;  // / 11643 became attached
constexpr int kSuccessorRikisi = 11644;
constexpr int kSuccessorElder = 11645;
constexpr int kStableRenamedFaction = 11646;  // / 11647 with the same faction name
constexpr int kFactionRenamed = 11648;
constexpr int kPostText = 11649;  // posts 11-14, then 11653 none
constexpr int kMainLine = 11654;  // 11654-11657 by master and successor
constexpr int kPostOddYear = 11658;
constexpr int kPostDeputyOddYear = 11659;
constexpr int kPostChanged = 11662;
constexpr int kCloseOld = 11663;  // / 11664 under 60
constexpr int kElderPageLine = 11665;
constexpr int kStableNote = 11682;
constexpr int kShozokuMissing = 11683;
constexpr int kStableFirstFailed = 11689;  // 11690 a later file
constexpr int kStableSnapshotMissing = 11691;
constexpr int kStableLine = 11703;

constexpr int kElderLinesPerPage = 14;

// The copy is cut at the length cp932_cut_length gives for a limit of 20, so a label can be
// shorter than its text entry.
std::string ui_copy(int entry) {
  std::string s = ui(entry);
  return s.substr(0, plat::cp932_cut_length(s, 20));
}
// Dates become month counts, so snapshots two months apart differ by 2 even over New Year: 2000/11
// gives 24011 and 2001/1 gives 24013.
std::int32_t key_of(std::int32_t y, std::int32_t m) { return y * 12 + m; }
// The tournament before a snapshot dated (y, m).
void change_date(std::int32_t y, std::int32_t m, std::int32_t& cy, std::int32_t& cm) {
  // A change seen in a snapshot is dated one tournament back: 2001/3 becomes 2001/1, and 2001/1
  // becomes 2000/11.
  cy = m == 1 ? y - 1 : y;
  cm = m == 1 ? 11 : m - 2;
}
// File numbers count from 0 in this code, while tosiyori_archive_path is given them counted from
// 1.
std::string path_of(int f) { return tosiyori_archive_path(f + 1); }
// False on a short read, which is also how the end of a file shows; `s` then keeps its old
// contents. `bytes` is the caller's buffer, reused from read to read.
bool snapshot_read(std::FILE* in, TosiyoriSnapshot& s, std::vector<std::uint8_t>& bytes) {
  bytes.resize(kTosiyoriSnapshotBytes);
  if (std::fread(bytes.data(), 1, bytes.size(), in) != bytes.size()) return false;
  fields_read(tosiyori_snapshot_fields(), &s, bytes.data());
  return true;
}
// An index outside the table gives an empty name instead of reading past the array; stable_of does
// the same.
std::string faction_of(const TosiyoriSnapshot& s, int itimon) {
  return itimon >= 0 && itimon < kItimonCount ? text_of(s.itimon[static_cast<std::size_t>(itimon)].itimon_name)
                                              : std::string{};
}
std::string stable_of(const TosiyoriSnapshot& s, int heya) {
  return heya >= 0 && heya < kHeyaCount ? text_of(s.heya_name[static_cast<std::size_t>(heya)]) : std::string{};
}

}  // namespace

HistoryPage elder_career_lines(std::int32_t id, std::int32_t retire_year, std::int32_t retire_month, std::int32_t age) {
  HistoryPage page;
  // Index of the snapshot counted over all archive files, six to a year: year 1 month 1 gives 0,
  // month 3 gives 1, month 11 gives 5, and year 2 month 1 gives 6.
  const std::int64_t start = std::int64_t{retire_year} * 6 + retire_month / 2 - 6;
  int f = static_cast<int>(std::max<std::int64_t>(0, start) / kTosiyoriSnapshotsPerFile);
  std::FILE* in = start >= 0 && f < kTosiyoriArchiveFiles ? plat::open_file(path_of(f).c_str(), "rb") : nullptr;
  // A date before the first snapshot opens nothing and has f at 0, so it is reported as the first
  // file missing.
  if (in == nullptr) {
    page.status = f == 0 ? HistoryPage::first_file_missing : HistoryPage::later_file_missing;
    page.file = f;
    return page;
  }
  std::fseek(in,
             static_cast<long>((start - std::int64_t{f} * kTosiyoriSnapshotsPerFile) *
                               static_cast<std::int64_t>(kTosiyoriSnapshotBytes)),
             SEEK_SET);
  struct Last {
    // Row -1 matches no elder row, so the first snapshot he is found in is bound to give a main
    // line.
    int row = -1;
    std::int32_t key = 0;
    int heya = -1, itimon = -1, sisyou = 0, riji = -1, k_rikisi = -1, k_elder = -1;
    std::string stable, faction;
  } last;
  const std::int32_t R = key_of(retire_year, retire_month);
  auto snap = std::make_unique<TosiyoriSnapshot>();
  std::vector<std::uint8_t> bytes;
  for (;;) {
    if (!snapshot_read(in, *snap, bytes)) {
      std::fclose(in);
      in = ++f < kTosiyoriArchiveFiles ? plat::open_file(path_of(f).c_str(), "rb") : nullptr;
      // Running out of files is the normal end for an elder still in office: the status stays ok
      // and the lines so far stand.
      if (in == nullptr) break;
      continue;
    }
    const TosiyoriSnapshot& s = *snap;
    const std::int32_t key = key_of(s.year, s.month);
    // Keys step by 2, so this drops the snapshots before the retirement one and keeps that one.
    if (key < R - 1) continue;
    int i = -1;
    for (int r = 0; r < kTosiyoriCount; ++r) {
      const TosiyoriRecord& t = s.tosiyori[static_cast<std::size_t>(r)];
      // Both ids are range-checked here because a row without a valid stable and faction is not a
      // held elder name; the first matching row wins.
      if (t.geneki_rikisiID == id && t.heyaID >= 0 && t.heyaID < kHeyaCount && t.itimonID >= 0 &&
          t.itimonID < kItimonCount) {
        i = r;
        break;
      }
    }
    std::int32_t cy = 0, cm = 0;
    change_date(s.year, s.month, cy, cm);
    if (i < 0) {
      // He may still be absent from the retirement snapshot itself. Absence from a later one means
      // he has left, and the walk ends with the closing line.
      if (key >= R + 1) {
        // His age on the date the line gives (a January snapshot is dated by the
        // November before, when he was not yet a year older).
        const std::int32_t at_age = age + cy - retire_year;
        // Retired in 2000 aged 35 and first absent in the 2026/1 snapshot, he is dated 2025/11 and
        // is 35 + 25 = 60, which picks 11663. A year earlier he would be 59 and get 11664.
        page.lines.push_back(
            {HistoryLine::elder_close, at_age >= 60 ? kCloseOld : kCloseOld + 1, cy, cm, {}, {}, {}, {}, at_age});
        break;
      }
      continue;
    }
    const TosiyoriRecord& t = s.tosiyori[static_cast<std::size_t>(i)];
    const std::string stable = stable_of(s, t.heyaID), faction = faction_of(s, t.itimonID);
    // The key test makes a gap between snapshots count as a difference. If nothing else changed, a
    // line is still added, and its label stays empty because no branch below applies.
    const bool same = i == last.row && key == last.key + 2 && t.heyaID == last.heya && t.itimonID == last.itimon &&
                      t.sisyou_flag == last.sisyou && t.keishousha_rikisi == last.k_rikisi &&
                      t.keishousha_tosiyoriID == last.k_elder && stable == last.stable && faction == last.faction;
    // Only the low four bits of riji_flag hold the post number.
    const int post = t.riji_flag & 15;
    // A March snapshot passes even when nothing changed, so that the post lines below get their
    // turn; the main line still needs a difference.
    if (!same || s.month == 3) {
      std::string label;
      // The branches run in order of weight and the first difference names the line. If several
      // things changed at once, the others show only through the names printed in it.
      if (i != last.row) {
        label = t.sisyou_flag != last.sisyou
                    ? ui_copy(t.sisyou_flag == 1 ? kNewNameMaster : kNewNameMaster + 1)
                    : ui_copy(i >= kTosiyoriLimitedStart ? kNewNameLimited : kNewNameLimited + 1);
      } else if (t.heyaID != last.heya) {
        label = ui_copy(t.sisyou_flag == 1 ? kStableMaster : kStableMaster + 1);
      } else if (t.itimonID != last.itimon) {
        label = ui_copy(kFactionMoved);
      } else if (t.sisyou_flag != last.sisyou) {
        label = ui_copy(t.sisyou_flag == 1 ? kBecameMaster : kBecameMaster + 1);
      } else if (t.keishousha_rikisi != last.k_rikisi) {
        label = ui_copy(kSuccessorRikisi);
      } else if (t.keishousha_tosiyoriID != last.k_elder) {
        label = ui_copy(kSuccessorElder);
      } else if (stable != last.stable) {
        label = ui_copy(faction != last.faction ? kStableRenamedFaction : kStableRenamedFaction + 1);
      } else if (faction != last.faction) {
        label = ui_copy(kFactionRenamed);
      }
      // Posts 1-10 are the director titles, post p in row p - 1.
      const std::string post_text = post >= 1 && post <= 10    ? text_of(riji_title[static_cast<std::size_t>(post - 1)])
                                    : post >= 11 && post <= 14 ? ui_copy(kPostText + post - 11)
                                                               : ui_copy(kPostText + 4);
      if (!same) {
        const bool named = t.keishousha_rikisi != -1 || t.keishousha_tosiyoriID != -1;
        // Master with a successor gives 11654, master without 11655, attached with one 11656,
        // attached without 11657.
        const int e = kMainLine + (t.sisyou_flag == 1 ? 0 : 2) + (named ? 0 : 1);
        page.lines.push_back({HistoryLine::elder_main, e, cy, cm, label, text_of(t.tosiyori_name), faction, stable});
      }
      const bool odd = s.year % 2 != 0;
      int e = 0;
      // In odd years posts 1-11 get a line even when unchanged. Otherwise the post must differ
      // from the last one; the starting riji of -1 masks to 15, so at his first snapshot posts
      // 0-14 count as changed.
      if (post >= 1 && post <= 10 && odd) e = kPostOddYear;
      else if (post == 11 && odd) e = kPostDeputyOddYear;
      else if (post != (last.riji & 15)) e = kPostChanged;
      if (e != 0) page.lines.push_back({HistoryLine::elder_post, e, cy, cm, post_text});
    }
    // Updated for each snapshot he is found in, with or without a line, so the comparison is with
    // the previous snapshot and not with the last line written.
    last = {
        i,      key,    t.heyaID, t.itimonID, t.sisyou_flag, t.riji_flag, t.keishousha_rikisi, t.keishousha_tosiyoriID,
        stable, faction};
  }
  // Still open only when the walk ended at the closing line; when the files ran out it is already
  // null.
  if (in != nullptr) std::fclose(in);
  return page;
}

HistoryPage stable_history_lines(std::int32_t id, std::int32_t entry_year, std::int32_t entry_month,
                                 std::int32_t retire_year, std::int32_t retire_month, std::int8_t heyaID) {
  HistoryPage page;
  std::FILE* shozoku = plat::open_file(paths.shozoku_dat, "rb");
  if (shozoku == nullptr) {
    page.status = HistoryPage::shozoku_missing;
    return page;
  }
  // The same snapshot index as in elder_career_lines, but shozoku_dat is one file, so it is used
  // without a split. A date before the first snapshot leaves an empty page with status ok.
  const std::int64_t first = std::int64_t{entry_year} * 6 + entry_month / 2 - 6;
  if (first < 0 ||
      std::fseek(shozoku, static_cast<long>(first * static_cast<std::int64_t>(kShozokuSnapshotBytes)), SEEK_SET) != 0) {
    std::fclose(shozoku);
    return page;
  }
  std::FILE* elders = nullptr;
  int open_file = -1;
  std::int32_t last_serial = -1;
  std::string last_stable, last_faction;
  auto members = std::make_unique<ShozokuSnapshot>();
  auto snap = std::make_unique<TosiyoriSnapshot>();
  std::vector<std::uint8_t> bytes(kShozokuSnapshotBytes), elder_bytes;
  const std::int32_t R = key_of(retire_year, retire_month), E = key_of(entry_year, entry_month);
  while (std::fread(bytes.data(), 1, bytes.size(), shozoku) == bytes.size()) {
    fields_read(shozoku_snapshot_fields(), members.get(), bytes.data());
    const std::int32_t Y = members->year, M = members->month, key = key_of(Y, M);
    // Snapshots later than his retirement end the walk; the retirement one itself is still used.
    if (R < key) break;
    // The elders' snapshot is found from the date inside the shozoku snapshot, not by counting
    // along, so the two belong to the same tournament.
    const std::int64_t n = std::int64_t{Y} * 6 + M / 2 - 6;
    const int f = static_cast<int>(std::max<std::int64_t>(0, n) / kTosiyoriSnapshotsPerFile);
    // The elders' file stays open between turns and is changed only when the index moves into
    // another file.
    if (f != open_file) {
      if (elders != nullptr) std::fclose(elders);
      open_file = f;
      elders = n >= 0 && f < kTosiyoriArchiveFiles ? plat::open_file(path_of(f).c_str(), "rb") : nullptr;
      // The lines gathered before a failure stay in the page and are drawn along with its message.
      if (elders == nullptr) {
        page.status = f == 0 ? HistoryPage::first_file_missing : HistoryPage::later_file_missing;
        page.file = f;
        break;
      }
    }
    if (std::fseek(elders,
                   static_cast<long>((n - std::int64_t{f} * kTosiyoriSnapshotsPerFile) *
                                     static_cast<std::int64_t>(kTosiyoriSnapshotBytes)),
                   SEEK_SET) != 0 ||
        !snapshot_read(elders, *snap, elder_bytes)) {
      page.status = HistoryPage::snapshot_missing;
      page.file = f;
      break;
    }
    const TosiyoriSnapshot& s = *snap;
    int h = -1;
    for (const ShozokuRow& r : members->rows) {
      if (r.rikisiID == id) {
        h = r.heyaID;
        break;
      }
    }
    // Without his pair, or a stable no elder belongs to, the snapshot tells nothing.
    if (h < 0 || h >= kHeyaCount) continue;
    // -2 means no elder belongs to the stable. A row whose itimonID is -1 still counts, with an
    // empty faction name.
    int itimon = -2;
    for (const TosiyoriRecord& t : s.tosiyori) {
      if (t.heyaID == h) {
        itimon = t.itimonID;
        break;
      }
    }
    if (itimon == -2) continue;
    const std::int32_t serial = s.heya[static_cast<std::size_t>(h)].heya_serial;
    const std::string stable = stable_of(s, h), faction = faction_of(s, itimon);
    const bool at_entry = key == E, at_retire = key == R;
    // The stable is told apart by its serial, not its slot, so the same serial and names in
    // another slot give no line.
    const bool same = serial == last_serial && stable == last_stable && faction == last_faction;
    // The retirement snapshot gets its line even when nothing changed, because it closes the
    // history.
    if (same && !at_retire) continue;
    std::int32_t y = Y, m = M;
    int e = 0;
    if (at_entry && at_retire) {
      // Entry and retirement lines keep the snapshot's own date. At retirement the stable in the
      // snapshot is also checked against the archive record, and a mismatch picks another label
      // and sets the page's warning.
      e = h != heyaID ? 11694 : 11695;
      if (h != heyaID) page.warning = 11693;
    } else if (at_entry) {
      e = 11696;
    } else if (at_retire) {
      e = h != heyaID ? 11698 : 11699;
      if (h != heyaID) page.warning = 11697;
    } else {
      change_date(Y, M, y, m);
      // The first difference decides: a new serial 11700, the same serial under a new stable name
      // 11701, else only the faction name changed, 11702.
      e = serial != last_serial ? 11700 : stable != last_stable ? 11701 : 11702;
    }
    page.lines.push_back({HistoryLine::stable, kStableLine, y, m, ui_copy(e), {}, faction, stable, h, serial});
    last_serial = serial;
    last_stable = stable;
    last_faction = faction;
  }
  std::fclose(shozoku);
  if (elders != nullptr) std::fclose(elders);
  return page;
}

namespace {

// The lines of the shown wrestler, kept while he is shown.
struct Kept {
  bool held = false;
  std::int32_t id = -1;
  HistoryPage page;
};
Kept elder_kept, stable_kept;
const HistoryPage& kept(Kept& k, bool elder) {
  const RetireRikisiRecord& r = retire_record;
  // A page with a failure status is kept as well, so a missing file is not tried again on each
  // redraw. The returned reference holds until the page is next rebuilt.
  if (!k.held || k.id != r.rikisiID || retire_detail_reuse != 1) {
    k.page = elder ? elder_career_lines(r.rikisiID, r.retire_year, r.retire_month, r.age)
                   : stable_history_lines(r.rikisiID, r.nyuumon_year, r.nyuumon_month, r.retire_year, r.retire_month,
                                          r.heyaID);
    k.held = true;
    k.id = r.rikisiID;
  }
  return k.page;
}

void line_draw(int y, const HistoryLine& l) {
  // Each entry is a format string, so the order and types of the arguments below must stay matched
  // to the placeholders in the text entries.
  const unsigned c = colour_text();
  switch (l.kind) {
    case HistoryLine::elder_main:
      DrawFormatStringToHandle(187, y, c, font_small, ui(l.entry), l.year, l.month, l.label.c_str(), l.name.c_str(),
                               l.faction.c_str(), l.stable_name.c_str());
      break;
    case HistoryLine::elder_post:
      DrawFormatStringToHandle(187, y, c, font_small, ui(l.entry), l.year, l.month, l.label.c_str());
      break;
    case HistoryLine::elder_close:
      DrawFormatStringToHandle(187, y, c, font_small, ui(l.entry), l.year, l.month, l.n1);
      break;
    case HistoryLine::stable:
      DrawFormatStringToHandle(187, y, c, font_small, ui(l.entry), l.year, l.month, l.label.c_str(), l.faction.c_str(),
                               l.stable_name.c_str(), slot_number_shown(l.n1), l.n2);
      break;
  }
}

}  // namespace

void elder_career_page_draw() {
  // Blanking comes first; drawn after the lines, the box would wipe out their right-hand part.
  DrawBox(463, 43, 639, 367, colour_black(), 1);
  retire_notes_clear();
  DrawStringToHandle(187, 404, ui(kElderNote), colour_text(), font_small);
  const HistoryPage& p = kept(elder_kept, true);
  retire_page_strip_draw(format_checked(ui(kElderPageLine), {FormatArg(retire_elder_page + 1)}), false, 0);
  if (p.status == HistoryPage::first_file_missing || p.status == HistoryPage::later_file_missing) {
    DrawFormatStringToHandle(
        187, 417, colour_text(), font_small,
        ui(p.status == HistoryPage::first_file_missing ? kElderFirstFailed : kElderFirstFailed + 1), p.file);
    return;
  }
  const std::int64_t first = std::int64_t{retire_elder_page} * kElderLinesPerPage;
  for (std::int64_t n = first; n < first + kElderLinesPerPage && n < static_cast<std::int64_t>(p.lines.size()); ++n)
    line_draw(104 + static_cast<int>(n - first) * 16, p.lines[static_cast<std::size_t>(n)]);
}

void stable_history_page_draw() {
  DrawBox(463, 43, 639, 367, colour_black(), 1);
  retire_notes_clear();
  DrawStringToHandle(187, 404, ui(kStableNote), colour_text(), font_small);
  const HistoryPage& p = kept(stable_kept, false);
  // There is no paging here: line n goes to y 104 + 16 * n however many there are.
  for (std::size_t n = 0; n < p.lines.size(); ++n) line_draw(104 + static_cast<int>(n) * 16, p.lines[n]);
  // The warning shares y 417 with the status messages. It is set only at the retirement snapshot,
  // and with snapshots in date order the walk stops at the next one before it can set a status.
  if (p.warning != 0) DrawStringToHandle(187, 417, ui(p.warning), colour_warning(), font_small);
  switch (p.status) {
    case HistoryPage::shozoku_missing:
      DrawStringToHandle(187, 417, ui(kShozokuMissing), colour_white(), font_small);
      break;
    case HistoryPage::first_file_missing:
    case HistoryPage::later_file_missing:
      DrawFormatStringToHandle(
          187, 417, colour_text(), font_small,
          ui(p.status == HistoryPage::first_file_missing ? kStableFirstFailed : kStableFirstFailed + 1), p.file);
      break;
    case HistoryPage::snapshot_missing:
      DrawFormatStringToHandle(187, 417, colour_text(), font_small, ui(kStableSnapshotMissing), p.file);
      break;
    case HistoryPage::ok: break;
  }
}
