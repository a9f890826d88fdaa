/*
 * Edits one byte of an elder row, riji_flag, through the shared settings screen.
 * tosiyori_post_edit points edited at the row and hands over two callbacks that take no arguments:
 * one draws the labels and lights the current choice, the other turns a click into a new byte and
 * stores it at once. There is no confirmation or undo, so leaving by the back button keeps what
 * was clicked.
 */
#include "screens/stables/editor/post_edit.h"

#include <array>
#include <cstddef>
#include <string>

#include "model/shell.h"
#include "model/ui_text.h"
#include "model/world.h"
#include "platform/cp932.h"
#include "platform/kit.h"
#include "ui/frame.h"
#include "ui/palette.h"
#include "ui/settings_screen.h"

namespace {

constexpr int kPostCount = 15;  // posts 0-14
// The complement is computed as an int, so the cast cuts it back to a byte: 0xF0 for a mask of the
// low four bits.
constexpr std::uint8_t kHighBits = static_cast<std::uint8_t>(~kPostMask);

// The labels of posts 0 and 11-14 (1-10 are the directors' titles).
constexpr std::array<const char*, 5> kLowerPostNames = {"平年寄", "副理事", "役員待遇委員", "委員", "主任"};

// Text entries and the slots of button_table_a.
struct Texts {
  int title = 9130, no_post = 9131, post_button = 9132, judge_on = 9133, judge_off = 9134;
  int elder_name = 9135, back = 9136, help = 9137, warning = 9138;
};
constexpr Texts kText{};
constexpr int kNoPostSlot = 30;
constexpr int kJudgeOnSlot = 36;
constexpr int kJudgeOffSlot = 38;
// Button slots are even and a panel row is half its slot: post 1 has slot 2 and row 1, post 14
// slot 28 and row 14. Post 0 comes after them in slot 30, row 15.
constexpr int post_slot(int post) { return post == 0 ? kNoPostSlot : 2 * post; }
constexpr std::array<ScreenText, 2> kHelp = {
    {{kText.help, 187, 369}, {kText.warning, 187, 445, Ink::red, Face::small}}};

// The row the editor is open on.
TosiyoriRecord* edited = nullptr;

void slot_label(int slot, const char* text) {
  const auto s = static_cast<std::size_t>(slot);
  DrawStringToHandle(button_table_a.left[s], button_table_a.top[s], text, colour_black(), font_small);
}
void slot_format(int slot, int entry, const char* arg) {
  const auto s = static_cast<std::size_t>(slot);
  DrawFormatStringToHandle(button_table_a.left[s], button_table_a.top[s], colour_black(), font_small, ui(entry), arg);
}

// The elder's name, the lit post and mark, and the buttons' labels.
void post_rows_draw() {
  const TosiyoriRecord& t = *edited;
  DrawFormatString(187, 25, colour_text(), ui(kText.elder_name), t.tosiyori_name.data());
  const int post = post_of(t.riji_flag);
  // Four bits can also hold 15, which is no post and has no button, so nothing is lit for it.
  if (post < kPostCount) ui_button_a_fill(post_slot(post), colour_panel_lit());
  ui_button_a_fill((t.riji_flag & kHighBits) == kSinpanMark ? kJudgeOnSlot : kJudgeOffSlot, colour_panel_lit());
  for (int p = 1; p < kPostCount; ++p) slot_format(post_slot(p), kText.post_button, post_label(p));
  slot_label(kNoPostSlot, ui(kText.no_post));
  slot_label(kJudgeOnSlot, ui(kText.judge_on));
  slot_label(kJudgeOffSlot, ui(kText.judge_off));
}

// The byte after a click, or -1 when the click changes nothing here.
int post_click(std::uint8_t flag) {
  // A post click replaces the low bits and keeps the high ones: 0x13 with post 11 becomes 0x1B.
  // The judge buttons do the reverse, so judge off then gives 0x0B.
  if (ui_panel_row_clicked(kNoPostSlot / 2)) return flag & kHighBits;
  for (int p = 1; p < kPostCount; ++p) {
    if (ui_panel_row_clicked(post_slot(p) / 2)) return (flag & kHighBits) | p;
  }
  if (ui_panel_row_clicked(kJudgeOnSlot / 2)) return (flag & kPostMask) | kSinpanMark;
  if (ui_panel_row_clicked(kJudgeOffSlot / 2)) return flag & kPostMask;
  return -1;
}
bool post_pressed() {
  const int changed = post_click(edited->riji_flag);
  // 0 is a real result, the plain elder without the mark, so only a negative value means no
  // change.
  if (changed < 0) return false;
  edited->riji_flag = static_cast<std::uint8_t>(changed);
  return true;
}

}  // namespace

const char* post_label(int post) {
  // Converted once, on the first call, and kept for the life of the program, so the pointers
  // returned stay valid.
  static std::array<std::string, kLowerPostNames.size()> lower = [] {
    std::array<std::string, kLowerPostNames.size()> out;
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = plat::cp932_from_utf8(kLowerPostNames[i]);
    return out;
  }();
  if (post == 0) return lower[0].c_str();
  if (post >= 1 && post <= kPostDirectorLast) return riji_title[static_cast<std::size_t>(post - 1)].data();
  // Posts 11 to 14 map to places 1 to 4, as place 0 is the plain elder.
  if (post > kPostDirectorLast && post < kPostCount)
    return lower[static_cast<std::size_t>(post - kPostDirectorLast)].c_str();
  return "";
}

void tosiyori_post_edit(std::int32_t row) {
  if (row < 0 || row >= kTosiyoriCount) return;
  // Must be set before the screen runs, since both callbacks read the row through it.
  edited = &tosiyori_table[static_cast<std::size_t>(row)];
  SettingsScreen s{.title = kText.title, .more_draw = post_rows_draw};
  s.press = post_pressed;
  s.back_label = kText.back;
  s.back_area = {3, 47, 90, 63};
  s.help = kHelp;
  s.leave_pauses = true;
  s.pause_then_redraw = true;
  settings_screen_run(s);
}
