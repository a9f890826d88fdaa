/*
 * Lays out a table of double-byte characters a hundred to a page and builds a short name from
 * those clicked. The table is generated at compile time from code runs. The input loop draws,
 * presents, waits for a press, then tests that press against the characters, the buttons and the
 * keys. A caller sets the cancel flag before the call and reads the name and the cancelled flag
 * after it. The loop's character count decides where the next two bytes go.
 */
#include "ui/kanji_keyboard.h"

#include <algorithm>
#include <array>
#include <iterator>

#include "model/shell.h"
#include "model/ui_text.h"
#include "model/world_reset.h"
#include "platform/kit.h"
#include "ui/frame.h"
#include "ui/paged_list.h"
#include "ui/palette.h"
#include "ui/present.h"
#include "ui/stepped_value.h"

char kanji_name_buffer[11] = {};
std::int32_t kanji_cancel_enabled = 0;
std::int32_t kanji_cancelled = 0;

namespace {

void kanji_keyboard_program_start() {
  std::fill(std::begin(kanji_name_buffer), std::end(kanji_name_buffer), '\0');
  kanji_cancel_enabled = 0;
  kanji_cancelled = 0;
}
[[maybe_unused]] const bool registered = world_reset_register(&kanji_keyboard_program_start);

// The table is every character of these Shift-JIS runs, in code order.
struct CodeRun {
  // Both ends belong to the run. The loops below stop only when a code equals last, so last must
  // be reachable from first through next_code.
  std::uint16_t first;
  std::uint16_t last;
};
// The order of the runs fixes every index. Before the kanji stand 10+26+26+83+86+107+1 = 339
// characters, so the kanji begin on page index 3 and page index 4 is the first to hold nothing
// else.
constexpr std::array<CodeRun, 8> kRuns = {{
    {0x824F, 0x8258},  // ０ … ９
    {0x8260, 0x8279},  // Ａ … Ｚ
    {0x8281, 0x829A},  // ａ … ｚ
    {0x829F, 0x82F1},  // ぁ … ん
    {0x8340, 0x8396},  // ァ … ヶ
    {0x8141, 0x81AC},  // 、 … 〓
    {0x8140, 0x8140},  // the ideographic space
    {0x889F, 0x9872},  // 亜 … 腕, the level-1 kanji
}};

// The next double-byte code: trail bytes run 40-7E and 80-FC.
constexpr std::uint16_t next_code(std::uint16_t code) {
  const unsigned lead = code >> 8;
  const unsigned trail = code & 0xFFu;
  // 7F is no trail byte, so 0x837E is followed by 0x8380.
  if (trail == 0x7E) return static_cast<std::uint16_t>((lead << 8) | 0x80);
  // Past FC the lead byte moves on and the trail starts over: 0x88FC is followed by 0x8940.
  if (trail == 0xFC) return static_cast<std::uint16_t>(((lead + 1) << 8) | 0x40);
  return static_cast<std::uint16_t>(code + 1);
}

constexpr int run_total() {
  int n = 0;
  for (const CodeRun& run : kRuns) {
    for (std::uint16_t code = run.first;; code = next_code(code)) {
      ++n;
      if (code == run.last) break;
    }
  }
  return n;
}
// The table is sized by the header's count, so a changed run stops the build here until that count
// is changed with it.
static_assert(run_total() == kanji_char_count);

using CharCell = std::array<char, 3>;

constexpr std::array<CharCell, kanji_char_count> build_table() {
  std::array<CharCell, kanji_char_count> table{};
  std::size_t n = 0;
  for (const CodeRun& run : kRuns) {
    for (std::uint16_t code = run.first;; code = next_code(code)) {
      table[n][0] = static_cast<char>(code >> 8);
      table[n][1] = static_cast<char>(code & 0xFFu);
      // The closing NUL lets kanji_char hand out the cell itself as a C string.
      table[n][2] = '\0';
      ++n;
      if (code == run.last) break;
    }
  }
  return table;
}

constexpr std::array<CharCell, kanji_char_count> kTable = build_table();

// Text entries of the keyboard.
constexpr int kTextConfirm = 12940;
constexpr int kTextCancel = 12941;
constexpr int kTextPageUp = 12942;
constexpr int kTextPageDown = 12943;
constexpr int kTextBackspace = 12944;
constexpr int kTextErase = 12945;
constexpr int kTextPageLine = 12946;    // %d: page number 1-34
constexpr int kTextPromptLine = 12947;  // %d: number of the character to pick, 1-6

// The characters in rows of ten, a page of a hundred.
int cell_x(int position) { return 150 + 40 * (position % 10); }
int cell_y(int position) { return 5 + 40 * (position / 10); }
UiRect cell_rect(int position) {
  return {cell_x(position), cell_y(position), cell_x(position) + 16, cell_y(position) + 16};
}

// No arrows or keys are given, because pages are turned through page_value's field and the arrow
// keys.
constexpr PagedList kKeyboard{.count = kanji_char_count, .per_page = kanji_page_size, .item_rect = cell_rect};

// The page: its two buttons, its bounds and its line. The arrow keys turn it too.
SteppedValue page_value() {
  SteppedValue page;
  // These rectangles must match the captions in draw_keyboard: up lies on the one for
  // kTextPageDown at y 200, down on the one for kTextPageUp at y 150.
  page.up = {5, 200, 85, 216};
  page.down = {5, 150, 85, 166};
  page.rule = {0, kanji_page_count - 1, 1, false};
  page.format = kTextPageLine;
  page.x = 150;
  page.y = 430;
  page.shown_offset = 1;
  page.pause_ms = 0;
  return page;
}

bool left_on(int x1, int y1, int x2, int y2) { return ui_rect_clicked(x1, y1, x2, y2) == 1; }

std::int32_t first_of(std::int32_t page) { return page * kanji_page_size; }

void draw_keyboard(const SteppedValue& page_field, std::int32_t page, int count) {
  const unsigned green = colour_choice();
  const unsigned grey = colour_text();
  ClearDrawScreen();
  for (int position = 0; position < kKeyboard.per_page; ++position) {
    const char* ch = kanji_char(paged_list_item(kKeyboard, first_of(page), position));
    // The last page starts at 3300 and holds four characters; its other positions give -1, which
    // kanji_char turns into nullptr.
    if (ch != nullptr) DrawFormatString(cell_x(position), cell_y(position), green, "%s", ch);
  }
  stepped_value_draw(page_field, page, grey);
  DrawFormatString(150, 460, grey, ui(kTextPromptLine), count + 1);
  // The same condition guards these three buttons in kanji_keyboard_input, so what is drawn is
  // what answers.
  if (count > 0) {
    DrawString(5, 50, ui(kTextConfirm), green);
    DrawString(5, 300, ui(kTextBackspace), green);
    DrawString(5, 350, ui(kTextErase), green);
  }
  if (kanji_cancel_enabled == 1) DrawString(5, 100, ui(kTextCancel), green);
  DrawString(5, 150, ui(kTextPageUp), green);
  DrawString(5, 200, ui(kTextPageDown), green);
  DrawBox(0, 435, 90, 460, grey, 1);
  DrawFormatString(5, 440, colour_black(), "%s", kanji_name_buffer);
}

void remove_last(int& count) {
  if (count <= 0) return;
  --count;
  // Both bytes go, so half a character is never left: from three characters, bytes 4 and 5 are
  // cleared.
  kanji_name_buffer[2 * count] = '\0';
  kanji_name_buffer[2 * count + 1] = '\0';
}

void leave(std::int32_t cancelled, bool pause) {
  kanji_cancelled = cancelled;
  kanji_cancel_enabled = 0;
  if (pause) WaitTimer(200);
}

}  // namespace

const char* kanji_char(int index) {
  if (index < 0 || index >= kanji_char_count) return nullptr;
  return kTable[static_cast<std::size_t>(index)].data();
}

void kanji_keyboard_input() {
  const SteppedValue page_field = page_value();
  std::int32_t page = kanji_first_page;
  int count = 0;
  for (char& b : kanji_name_buffer) b = '\0';
  for (;;) {
    draw_keyboard(page_field, page, count);
    present_frame();
    wait_input_release_press();
    if (window_gone_check()) {
      leave(1, false);
      return;
    }
    // With five characters in place a click adds nothing. The fifth fills bytes 8 and 9, so byte
    // 10 stays NUL.
    if (const char* ch = kanji_char(paged_list_item_hit(kKeyboard, first_of(page)));
        ch != nullptr && count < kanji_name_max_chars) {
      kanji_name_buffer[2 * count] = ch[0];
      kanji_name_buffer[2 * count + 1] = ch[1];
      ++count;
    }
    stepped_value_clicked(page_field, page);
    if (kanji_cancel_enabled == 1 && left_on(5, 100, 85, 116)) {
      leave(1, true);
      return;
    }
    // An empty name cannot be confirmed.
    if (count > 0) {
      if (left_on(5, 50, 85, 66)) {
        leave(0, true);
        return;
      }
      if (left_on(5, 300, 85, 316)) remove_last(count);
      if (key_held(KEY_INPUT_BACK) == 1) remove_last(count);
      if (left_on(5, 350, 85, 366)) {
        for (char& b : kanji_name_buffer) b = '\0';
        count = 0;
      }
    }
    if (key_held(KEY_INPUT_UP) == 1) page = step_apply(page_field.rule, page, false);
    if (key_held(KEY_INPUT_DOWN) == 1) page = step_apply(page_field.rule, page, true);
  }
}
