#include "screens/stables/editor/shozoku_history.h"

#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

#include "model/file_io.h"
#include "model/heya.h"
#include "model/le.h"
#include "model/paths.h"
#include "model/shell.h"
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

// data/dat/shozoku.dat: year, month, then 708 (rikisiID, stable slot) pairs.
constexpr std::size_t kShozokuBytes = 8 + 5 * kRikisiCount;
// data/dat/tosiyori*.dat: year, month, the elder rows, the factions, the
// stables and the stable names of one tournament.
constexpr std::size_t kItimonAt = 8 + kTosiyoriCount * kTosiyoriRecordBytes;
constexpr std::size_t kHeyaAt = kItimonAt + kItimonCount * kItimonRecordBytes;
constexpr std::size_t kHeyaNameAt = kHeyaAt + kHeyaCount * kHeyaRecordBytes;
constexpr std::size_t kNameBytes = 12;
constexpr std::size_t kTosiyoriBytes = kHeyaNameAt + kHeyaCount * kNameBytes;
static_assert(kTosiyoriBytes == 41376);
constexpr std::int32_t kPerFile = static_cast<std::int32_t>(rolling_file_limit / kTosiyoriBytes) + 1;
constexpr std::size_t kSerialAt = 240;  // heya_serial in a stable row
constexpr std::size_t kKindBytes = 21;
constexpr int kLinesPerPage = 22;
constexpr int kPauseMs = 200;

struct Texts {
  int help = 10057, no_shozoku = 10058, no_file0 = 10064, no_file = 10065, file_short = 10066;
  int kind_entry = 10068, kind_move = 10069, kind_rename = 10070, kind_faction = 10071;
  int line = 10072, title = 10073, back = 10074, page = 10059;
};
constexpr Texts kText{};

struct Kept {
  std::int32_t serial = -1;
  std::string stable, faction;
};

std::string name_at(const std::uint8_t* p) {
  std::size_t n = 0;
  while (n < kNameBytes && p[n] != 0) ++n;
  return std::string(reinterpret_cast<const char*>(p), n);
}

std::string kind_text(int entry) { return std::string(ui(entry)).substr(0, kKindBytes); }

// The snapshot files of the elder archive, one open at a time.
struct TosiyoriFiles {
  std::FILE* f = nullptr;
  std::int32_t open_k = -1;
  ~TosiyoriFiles() {
    if (f != nullptr) std::fclose(f);
  }
  // Snapshot i into `out`; else the message line of the failure.
  bool read(std::int32_t i, std::vector<std::uint8_t>& out, std::string& failure) {
    const std::int32_t k = i / kPerFile;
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
    out.resize(kTosiyoriBytes);
    const long at = static_cast<long>(i - k * kPerFile) * static_cast<long>(kTosiyoriBytes);
    if (std::fseek(f, at, SEEK_SET) != 0 || std::fread(out.data(), 1, kTosiyoriBytes, f) != kTosiyoriBytes) {
      failure = format_checked(ui(kText.file_short), {FormatArg(k)});
      return false;
    }
    return true;
  }
};

// The history lines of wrestler `r`; a failure's message goes to `failure`.
std::vector<std::string> history_lines(const RikisiRecord& r, std::string& failure, bool& white) {
  std::vector<std::string> lines;
  std::vector<std::uint8_t> members;
  if (!file_read_all(paths.shozoku_dat, members)) {
    failure = ui(kText.no_shozoku);
    white = true;
    return lines;
  }
  std::int32_t first = 6 * r.nyuumon_year + r.nyuumon_month / 2 - 6;
  if (first < 0) first = 0;  // entered before the first snapshot
  const std::int32_t now = 12 * year + month;
  TosiyoriFiles files;
  std::vector<std::uint8_t> snap;
  Kept kept;
  const std::size_t count = members.size() / kShozokuBytes;
  for (std::size_t i = static_cast<std::size_t>(first); i < count; ++i) {
    const std::uint8_t* m = members.data() + i * kShozokuBytes;
    const std::int32_t y = le::i32(m), mo = le::i32(m + 4);
    if (12 * y + mo > now) break;
    if (!files.read(static_cast<std::int32_t>(i), snap, failure)) break;
    int s = -1;
    for (int p = 0; p < kRikisiCount; ++p) {
      const std::uint8_t* pair = m + 8 + 5 * p;
      if (le::i32(pair) == r.rikisiID) {
        s = le::i8(pair + 4);
        break;
      }
    }
    if (!heya_id_valid(s)) continue;
    const std::int32_t serial =
        le::i32(snap.data() + kHeyaAt + static_cast<std::size_t>(s) * kHeyaRecordBytes + kSerialAt);
    const std::string stable = name_at(snap.data() + kHeyaNameAt + static_cast<std::size_t>(s) * kNameBytes);
    for (int row = 0; row < kTosiyoriCount; ++row) {
      const std::uint8_t* t = snap.data() + 8 + static_cast<std::size_t>(row) * kTosiyoriRecordBytes;
      if (le::i8(t + 12) != s) continue;
      const int f = le::i8(t + 13);
      const std::string faction =
          f >= 0 && f < kItimonCount
              ? name_at(snap.data() + kItimonAt + static_cast<std::size_t>(f) * kItimonRecordBytes)
              : "";
      if (serial == kept.serial && stable == kept.stable && faction == kept.faction) continue;
      int kind = kText.kind_faction;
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
                                          FormatArg(stable), FormatArg(s), FormatArg(serial)}));
      kept = {serial, stable, faction};
      break;
    }
  }
  return lines;
}

// The lines a page holds: from y 40 down to the help line at 404.
PagedList history_list(std::int32_t count) {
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
      if (ui_button_a_clicked(0) == 1 || ui_button_a_clicked(1) == 1) return;
      if (paged_list_turn(list, first)) break;
      if (window_gone_check()) return;
      WaitTimer(1);
    }
    WaitTimer(kPauseMs);
  }
}
