/*
 * Builds one wrestler's stable history by reading the membership and elder snapshots side by side,
 * from his entry to the current month. Snapshot i of both archives is taken as the same
 * tournament: the first gives his stable slot, the second that slot's serial, name and faction. A
 * line is written only when one of these three differs from the last line written. The lines are
 * built once, before the first drawing, and then shown in pages until the back button or the
 * window's closing.
 */
#include "screens/stables/editor/shozoku_history.h"

#include <cstddef>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "model/archive_records.h"
#include "model/file_io.h"
#include "model/heya.h"
#include "model/paths.h"
#include "model/shell.h"
#include "model/text_field.h"
#include "model/ui_text.h"
#include "model/world.h"
#include "platform/format.h"
#include "platform/kit.h"
#include "platform/win_files.h"
#include "schedule/archive.h"
#include "ui/assets.h"
#include "ui/frame.h"
#include "ui/paged_list.h"
#include "ui/palette.h"
#include "ui/present.h"

namespace {

constexpr std::size_t kKindBytes = 21;
constexpr int kLinesPerPage = 22;
constexpr int kPauseMs = 200;

struct Texts {
  int help = 10057, no_shozoku = 10058, no_file0 = 10064, no_file = 10065, file_short = 10066;
  int kind_entry = 10068, kind_move = 10069, kind_rename = 10070, kind_faction = 10071;
  int line = 10072, title = 10073, back = 10074, page = 10059;
};
constexpr Texts kText{};

// The stable as of the last line written. Serial -1 at the start makes the first snapshot with any
// other serial count as a change.
struct Kept {
  std::int32_t serial = -1;
  std::string stable, faction;
};

std::string kind_text(int entry) { return std::string(ui(entry)).substr(0, kKindBytes); }

// The snapshot files of the elder archive, one open at a time.
struct TosiyoriFiles {
  std::FILE* f = nullptr;
  std::int32_t open_k = -1;
  std::vector<std::uint8_t> bytes;
  ~TosiyoriFiles() {
    if (f != nullptr) std::fclose(f);
  }
  // Snapshot i into `out`; else the message line of the failure.
  bool read(std::int32_t i, TosiyoriSnapshot& out, std::string& failure) {
    // With n snapshots per file, snapshot n + 2 gives k = 1: the third record of file number 2.
    // Reading with rising i opens each file at most once.
    const std::int32_t k = i / kTosiyoriSnapshotsPerFile;
    if (k != open_k) {
      if (f != nullptr) std::fclose(f);
      const std::string path = tosiyori_archive_path(k + 1);
      f = plat::open_file(path.c_str(), "rb");
      open_k = k;
      if (f == nullptr) {
        failure = k == 0 ? std::string(ui(kText.no_file0)) : format_checked(ui(kText.no_file), {FormatArg(k)});
        return false;
      }
    }
    bytes.resize(kTosiyoriSnapshotBytes);
    const long at = static_cast<long>(i - k * kTosiyoriSnapshotsPerFile) * static_cast<long>(kTosiyoriSnapshotBytes);
    if (std::fseek(f, at, SEEK_SET) != 0 || std::fread(bytes.data(), 1, bytes.size(), f) != bytes.size()) {
      failure = format_checked(ui(kText.file_short), {FormatArg(k)});
      return false;
    }
    fields_read(tosiyori_snapshot_fields(), &out, bytes.data());
    return true;
  }
};

// The history lines of wrestler `r`; a failure's message goes to `failure`.
std::vector<std::string> history_lines(const RikisiRecord& r, std::string& failure, bool& white) {
  std::vector<std::string> lines;
  std::vector<std::uint8_t> member_bytes;
  if (!file_read_all(paths.shozoku_dat, member_bytes)) {
    failure = ui(kText.no_shozoku);
    white = true;
    return lines;
  }
  // Six snapshots a year, one for each odd month, counted from year 1, month 1 as 0. An entry in
  // year 3, month 5 gives 18 + 2 - 6 = 14.
  std::int32_t first = 6 * r.nyuumon_year + r.nyuumon_month / 2 - 6;
  if (first < 0) first = 0;  // entered before the first snapshot
  const std::int32_t now = 12 * year + month;
  TosiyoriFiles files;
  auto members = std::make_unique<ShozokuSnapshot>();
  auto snap = std::make_unique<TosiyoriSnapshot>();
  Kept kept;
  const std::size_t count = member_bytes.size() / kShozokuSnapshotBytes;
  for (std::size_t i = static_cast<std::size_t>(first); i < count; ++i) {
    fields_read(shozoku_snapshot_fields(), members.get(), member_bytes.data() + i * kShozokuSnapshotBytes);
    const std::int32_t y = members->year, mo = members->month;
    // Snapshots dated after the current month are no part of his history yet, and the rest are
    // taken to be later still.
    if (12 * y + mo > now) break;
    // A failure ends the reading, but the lines found so far are still returned and shown with the
    // message.
    if (!files.read(static_cast<std::int32_t>(i), *snap, failure)) break;
    int s = -1;
    for (const ShozokuRow& pair : members->rows) {
      if (pair.rikisiID == r.rikisiID) {
        s = pair.heyaID;
        break;
      }
    }
    // Without a stable in this snapshot there is nothing to compare; `kept` stays, so a return to
    // the same unchanged stable adds no line.
    if (!heya_id_valid(s)) continue;
    // Stables are told apart by serial, so a slot that has passed to another stable counts as a
    // move.
    const std::int32_t serial = snap->heya[static_cast<std::size_t>(s)].heya_serial;
    const std::string stable = text_of(snap->heya_name[static_cast<std::size_t>(s)]);
    // The stable's elder rows supply the faction. A row equal to `kept` passes on to the next; the
    // first that differs writes the line and ends the search, so a snapshot adds at most one.
    for (const TosiyoriRecord& t : snap->tosiyori) {
      if (t.heyaID != s) continue;
      const int f = t.itimonID;
      const std::string faction =
          f >= 0 && f < kItimonCount ? text_of(snap->itimon[static_cast<std::size_t>(f)].itimon_name) : "";
      if (serial == kept.serial && stable == kept.stable && faction == kept.faction) continue;
      // The label names the greatest change: a new serial is a move even if the name changed too,
      // and a new name is a renaming even if the faction changed too.
      int kind = kText.kind_faction;
      // A change first seen in a snapshot is dated to the tournament before it, two months
      // earlier; only the entry keeps its own month. Year 5, month 1 becomes month -1 and so year
      // 4, month 11.
      std::int32_t ly = y, lm = mo - 2;
      if (y == r.nyuumon_year && mo == r.nyuumon_month) {
        kind = kText.kind_entry;
        lm = mo;
      } else if (serial != kept.serial) {
        kind = kText.kind_move;
      } else if (stable != kept.stable) {
        kind = kText.kind_rename;
      }
      if (lm < 1) {
        lm = 11;
        --ly;
      }
      lines.push_back(
          format_checked(ui(kText.line), {FormatArg(ly), FormatArg(lm), FormatArg(kind_text(kind)), FormatArg(faction),
                                          FormatArg(stable), FormatArg(slot_number_shown(s)), FormatArg(serial)}));
      kept = {serial, stable, faction};
      break;
    }
  }
  return lines;
}

// The lines a page holds: from y 40 down to the help line at 404.
PagedList history_list(std::int32_t count) {
  // Twenty-two lines of 16 pixels from y 40 put the last at 376, above the help line.
  PagedList list;
  list.count = count;
  list.per_page = kLinesPerPage;
  list.next_arrow = ui_fixed_button_rect(kPanelNextArrow);
  list.previous_arrow = ui_fixed_button_rect(kPanelPrevArrow);
  list.next_key = KEY_INPUT_DOWN;
  list.previous_key = KEY_INPUT_UP;
  return list;
}

// The page of lines from `first`; with more than one page, the page arrows
// and the page number above the back label.
void history_draw(std::int32_t rikisi, const PagedList& list, const std::vector<std::string>& lines, std::int32_t first,
                  const std::string& failure, bool white) {
  ClearDrawScreen();
  DrawBox(463, 43, 639, 367, colour_black(), 1);
  // In the small font, so that a failure line at 417 stays clear of it.
  DrawStringToHandle(187, 404, ui(kText.help), colour_text(), font_small);
  for (int n = 0; n < list.per_page; ++n) {
    const std::int32_t item = paged_list_item(list, first, n);
    if (item < 0) break;
    DrawStringToHandle(187, 40 + 16 * n, lines[static_cast<std::size_t>(item)].c_str(), colour_text(), font_small);
  }
  if (!failure.empty()) DrawString(187, 417, failure.c_str(), white ? colour_white() : colour_text());
  DrawFormatString(200, 0, colour_text(), ui(kText.title), ring_name_of(rikisi).data());
  if (list.count > list.per_page) {
    ui_panel_prev_arrow_draw();
    ui_panel_next_arrow_draw();
    DrawFormatString(3, 78, colour_text(), ui(kText.page), first / list.per_page + 1,
                     (list.count - 1) / list.per_page + 1);
  }
  DrawString(button_table_a.left[0], button_table_a.top[0], ui(kText.back), colour_choice());
}

}  // namespace

void shozoku_history_show(std::int32_t rikisi) {
  if (!rikisi_slot_valid(rikisi)) return;
  const RikisiRecord& r = rikisi_table[static_cast<std::size_t>(rikisi)];
  std::string failure;
  bool white = false;
  const std::vector<std::string> lines = history_lines(r, failure, white);
  const PagedList list = history_list(static_cast<std::int32_t>(lines.size()));
  std::int32_t first = 0;
  for (;;) {
    history_draw(rikisi, list, lines, first, failure, white);
    present_frame();
    if (wait_input_release_press() == -1 && window_gone_check()) return;
    for (;;) {
      if (ui_panel_row_clicked(0)) return;
      if (paged_list_turn(list, first)) break;
      if (window_gone_check()) return;
      WaitTimer(1);
    }
    // The pause keeps a held key from running through several pages.
    WaitTimer(kPauseMs);
  }
}
