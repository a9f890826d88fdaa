#include "season/bout_editor.h"

#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "bout/driver/fight.h"
#include "model/saved.h"
#include "model/shell.h"
#include "model/ui_text.h"
#include "model/world.h"
#include "platform/format.h"
#include "platform/kit.h"
#include "schedule/banduke_work.h"
#include "season/day_screens.h"
#include "ui/fonts.h"
#include "ui/frame.h"
#include "ui/palette.h"
#include "ui/present.h"
#include "ui/settings_frame.h"

std::array<std::int32_t, kRikisiCount> torikumi_edit_first{};
std::array<std::int32_t, kRikisiCount> torikumi_edit_second{};
std::int32_t torikumi_edit_count = 0;
std::int32_t torikumi_edit_hand = -1;
std::array<std::int32_t, kParkingPlaces> torikumi_edit_parked{};
std::int32_t torikumi_edit_page = 0;

namespace {

constexpr std::int32_t kEmpty = -1;
constexpr int kPageBouts = 20;
constexpr int kPauseMs = 200;
constexpr int kOutline = 0;

constexpr int kRefused = 6151, kRefusedLine = 6152;
constexpr int kDateShift = 6153 - 6399;  // the season and day lines: the frame's table moved
constexpr int kYearLine = 6180, kPageLine = 6181;
constexpr int kVs = 6192, kRematch = 6193;
constexpr int kAbsent = 6202, kAbsentRecord = 6203;
constexpr int kParkedNumbered = 6215, kParkedPlain = 6216, kParkedRecord = 6217;
constexpr int kHandName = 6218, kHandRecord = 6223;
// The hand's rank line: with his rank number, the first of his rank, an oozeki on kadoban, any other.
constexpr int kHandNumbered = 6219, kHandFirstOfRank = 6220, kHandKadoban = 6221, kHandRank = 6222;
constexpr int kConfirmCaption = 6224, kParkingCaption = 6225;
constexpr HeadToHeadPlaces kHeadToHead{6190, 379, 6191, 427};

std::size_t at(std::int32_t i) { return static_cast<std::size_t>(i); }
RikisiRecord& rec(std::int32_t slot) { return rikisi_table[at(slot)]; }
std::size_t today() { return at(day - 11); }
bool present(std::int32_t slot) { return rikisi_slot_valid(slot); }
bool hand_full() { return torikumi_edit_hand != kEmpty; }
std::int32_t last_page() { return torikumi_edit_count / kPageBouts; }

// ---- the places -------------------------------------------------------------------------
// The two places of a bout: the first wrestler's and the second's, each with
// its click rectangle on the row, where its wrestler and his record are
// drawn, and its entries by the state of the bout and the hand.
enum Side : int { kFirst = 0, kSecond = 1 };
struct PlaceText {
  int x1, x2;    // the place (x1, y)-(x2, y + 16)
  int next;      // where the row goes on after his name
  int record_x;  // his wins and losses
  // Empty hand, bout complete: label + number + name, rank name + name (green).
  int complete_numbered, complete_plain;
  // Empty hand, the other place empty (grey).
  int half_numbered, half_plain;
  int record_empty_hand;
  // Full hand (grey).
  int hand_numbered, hand_plain;
  int record_full_hand;
};
constexpr std::array<PlaceText, 2> kPlaces{{
    {279, 359, 379, 199, 6182, 6183, 6184, 6185, 6186, 6187, 6188, 6189},
    {462, 542, 574, 574, 6194, 6195, 6196, 6197, 6198, 6199, 6200, 6201},
}};

std::int32_t& place(Side side, std::int32_t bout) {
  return side == kFirst ? torikumi_edit_first[at(bout)] : torikumi_edit_second[at(bout)];
}
std::int32_t other(Side side, std::int32_t bout) { return place(side == kFirst ? kSecond : kFirst, bout); }

// A wrestler stands on the place and the bout's other place is not empty:
// he can be taken out (so one of the two always stays).
bool takeable(Side side, std::int32_t bout) { return present(place(side, bout)) && other(side, bout) != kEmpty; }

// The empty place takes the wrestler in hand: a first place opposite an
// absent opponent, or a place opposite a wrestler of another stable whom he
// has not met on an earlier day of this tournament.
bool accepts(Side side, std::int32_t bout, std::int32_t hand) {
  if (!present(hand) || place(side, bout) != kEmpty) return false;
  const std::int32_t o = other(side, bout);
  if (side == kFirst && o == kNoOpponent) return true;
  return present(o) && rec(o).heyaID != rec(hand).heyaID && !day_rematch(hand, o);
}

// Row r of the page: the bout shown there (-1 past the last) and its top edge.
std::int32_t row_bout(int r) {
  const std::int32_t b = torikumi_edit_page * kPageBouts + r;
  return b < torikumi_edit_count ? b : -1;
}
int row_y(int r) { return 344 - 16 * r; }

UiRect confirm_rect() {
  const int x = button_table_a.left[0], y = button_table_a.top[0];
  return {x + 60, y - 40, x + 115, y - 24};
}

// ---- the start ------------------------------------------------------------------------------
// The edit lists from the hub's pair list, the top bout first; the hand and
// the parking places empty. False when the window went.
bool edit_lists_fill() {
  if (!day_screens_setup()) return false;
  torikumi_edit_count = 0;
  for (std::int32_t n = day_bout_count - 1; n >= 0; --n) {
    if (!present(day_bout_a[at(n)])) continue;  // a running number nobody holds
    torikumi_edit_first[at(torikumi_edit_count)] = day_bout_a[at(n)];
    torikumi_edit_second[at(torikumi_edit_count)] = day_bout_b[at(n)];
    ++torikumi_edit_count;
  }
  torikumi_edit_hand = kEmpty;
  torikumi_edit_parked.fill(kEmpty);
  torikumi_edit_page = day_list_page;
  return true;
}

// ---- drawing --------------------------------------------------------------------------------
void place_outline(const PlaceText& p, int y) { DrawBox(p.x1, y, p.x2, y + 16, colour_choice(), kOutline); }

// The plain entry a wrestler's place takes: with the hand full, on a
// complete bout, or beside an empty place.
int place_plain(const PlaceText& p, bool complete) {
  return hand_full() ? p.hand_plain : complete ? p.complete_plain : p.half_plain;
}

void wrestler_on_place(const PlaceText& p, std::int32_t slot, bool complete, int y, const DayRankColumn& column) {
  if (hand_full()) {
    day_ranked_name_draw(p.x1, y, p.next, slot, p.hand_numbered, column, colour_text());
    day_record_draw(p.record_x, y, p.record_full_hand, slot);
  } else if (complete) {
    day_ranked_name_draw(p.x1, y, p.next, slot, p.complete_numbered, column, colour_choice());
    day_record_draw(p.record_x, y, p.record_empty_hand, slot);
  } else {
    day_ranked_name_draw(p.x1, y, p.next, slot, p.half_numbered, column, colour_text());
    day_record_draw(p.record_x, y, p.record_empty_hand, slot);
  }
}

void place_draw(Side side, std::int32_t bout, int y, const DayRankColumn& column) {
  const PlaceText& p = kPlaces[at(side)];
  const std::int32_t w = place(side, bout);
  if (w == kEmpty) {
    if (!hand_full() || accepts(side, bout, torikumi_edit_hand)) place_outline(p, y);
    return;
  }
  wrestler_on_place(p, w, other(side, bout) != kEmpty, y, column);
}

// The rank texts of one side's places on the page's rows: one form for the column.
DayRankColumn side_column(Side side) {
  const PlaceText& p = kPlaces[at(side)];
  std::vector<std::int32_t> slots;
  std::map<std::int32_t, bool> complete;
  for (int r = 0; r < kPageBouts; ++r) {
    const std::int32_t b = row_bout(r);
    if (b < 0) break;
    const std::int32_t w = place(side, b);
    if (w == kEmpty || w == kNoOpponent) continue;
    slots.push_back(w);
    complete[w] = other(side, b) != kEmpty;
  }
  return day_rank_column(slots, p.x1, p.next, [&](std::int32_t w) { return place_plain(p, complete[w]); });
}

void row_draw(std::int32_t bout, int y, const DayRankColumn& firsts, const DayRankColumn& seconds) {
  const std::int32_t first = torikumi_edit_first[at(bout)];
  const std::int32_t second = torikumi_edit_second[at(bout)];
  place_draw(kFirst, bout, y, firsts);
  if (present(first) && present(second)) day_head_to_head_draw(y, first, second, kHeadToHead, colour_text());
  if (day_rematch(first, second)) DrawString(403, y, ui(kRematch), colour_warning());
  else DrawString(403, y, ui(kVs), colour_text());
  if (second == kNoOpponent) {
    DrawString(462, y, ui(kAbsent), colour_text());
    DrawString(550, y, ui(kAbsentRecord), colour_text());
  } else {
    place_draw(kSecond, bout, y, seconds);
  }
}

// The help lines: what a press does with the hand empty and with it full.
constexpr std::array<ScreenText, 4> kEmptyHandHelp{
    {{6210, 187, 390}, {6211, 187, 417}, {6212, 187, 433, Ink::green}, {6213, 247, 433}}};
constexpr std::array<ScreenText, 4> kFullHandHelp{
    {{6206, 277, 390}, {6207, 187, 417}, {6208, 187, 433, Ink::green}, {6209, 207, 433}}};
constexpr ScreenText kPageHelp{6214, 207, 449};

void help_draw() {
  screen_texts_draw(hand_full() ? kFullHandHelp : kEmptyHandHelp);
  screen_text_draw(kPageHelp);
}

void parking_draw() {
  for (int k = 0; k < kParkingPlaces; ++k) {
    const auto name = at(2 * k), record = at(2 * k + 1);
    const int x = button_table_a.left[name], y = button_table_a.top[name];
    const std::int32_t w = torikumi_edit_parked[at(k)];
    if (w == kEmpty) {
      DrawBox(x, y, button_table_a.right[name], button_table_a.bottom[name], colour_choice(), kOutline);
      continue;
    }
    const char* label = banduke_label[at(w)].data();
    const std::string text =
        rec(w).banduke_suuji != 0
            ? format_checked(ui(kParkedNumbered), {FormatArg(label), FormatArg(static_cast<int>(rec(w).banduke_suuji)),
                                                   FormatArg(sikona_of_slot(w))})
            : format_checked(ui(kParkedPlain), {FormatArg(label), FormatArg(sikona_of_slot(w))});
    // A half-width space before the record in the right slot.
    fitted_string(x, y, button_table_a.left[record] - ui_half_space(), text, colour_choice());
    day_record_draw(button_table_a.left[record], button_table_a.top[record], kParkedRecord, w);
  }
}

// The rank line of the wrestler in hand: a rank number of 2 or more shown,
// the first of his rank, an oozeki on kadoban, any other.
void hand_rank_draw(std::int32_t w) {
  const RikisiRecord& r = rec(w);
  const int number = r.banduke_suuji;
  const char* rank = day_rank_name(w);
  std::string text;
  if (number >= 2) {
    text = format_checked(ui(kHandNumbered), {FormatArg(rank), FormatArg(number), FormatArg(r.age)});
  } else {
    int entry = kHandRank;
    if (number == 1) entry = kHandFirstOfRank;
    else if (r.banduke_nameid == banduke_class::oozeki && r.kadoban != 0) entry = kHandKadoban;
    text = format_checked(ui(entry), {FormatArg(rank), FormatArg(r.age)});
  }
  fitted_string(283, 370, 423, text, colour_text());  // left of his record
}

void hand_draw() {
  if (!hand_full()) return;
  const std::int32_t w = torikumi_edit_hand;
  DrawFormatString(190, 375, colour_warning(), ui(kHandName), sikona_of_slot(w));
  hand_rank_draw(w);
  day_record_draw(427, 370, kHandRecord, w);
}

// ---- the loop -------------------------------------------------------------------------------
enum Press : int { kNothing = 0, kActed = 1, kGone = 2 };

// A take or a place on the page's rows, from row 0; the first one ends the
// scan, since two rows share a pixel line.
Press rows_press() {
  for (int r = 0; r < kPageBouts; ++r) {
    const std::int32_t b = row_bout(r);
    if (b < 0) break;
    if (window_gone_check()) return kGone;
    for (const Side side : {kFirst, kSecond}) {
      const PlaceText& p = kPlaces[at(side)];
      // Only a place that takes or gives a wrestler answers the press: one
      // that would refuse the hand is drawn empty.
      const bool takes = !hand_full() && takeable(side, b);
      const bool gives = hand_full() && accepts(side, b, torikumi_edit_hand);
      if (!takes && !gives) continue;
      if (ui_rect_clicked(p.x1, row_y(r), p.x2, row_y(r) + 16) != 1) continue;
      std::int32_t& w = place(side, b);
      if (takes) {
        torikumi_edit_hand = w;
        w = kEmpty;
      } else {
        w = torikumi_edit_hand;
        torikumi_edit_hand = kEmpty;
      }
      return kActed;
    }
  }
  return kNothing;
}

// Parking the wrestler in hand on an empty place, or taking a parked one back.
bool parking_press() {
  for (int k = 0; k < kParkingPlaces; ++k) {
    if (ui_button_a_clicked(2 * k) == 0) continue;
    std::int32_t& parked = torikumi_edit_parked[at(k)];
    if (hand_full() && parked == kEmpty) {
      parked = torikumi_edit_hand;
      torikumi_edit_hand = kEmpty;
      return true;
    }
    if (!hand_full() && parked != kEmpty) {
      torikumi_edit_hand = parked;
      parked = kEmpty;
      return true;
    }
  }
  return false;
}

// Every bout complete and none a repeat: 1; 0 otherwise; -1 when the window went.
int pairing_valid() {
  for (std::int32_t b = 0; b < torikumi_edit_count; ++b) {
    if (window_gone_check()) return -1;
    const std::int32_t first = torikumi_edit_first[at(b)], second = torikumi_edit_second[at(b)];
    if (first == kEmpty || second == kEmpty || day_rematch(first, second)) return 0;
  }
  return 1;
}

// Today's aite of every wrestler in a bout from the edit lists.
void pairing_write() {
  const std::size_t d = today();
  for (std::int32_t b = 0; b < torikumi_edit_count; ++b) {
    const std::int32_t first = torikumi_edit_first[at(b)], second = torikumi_edit_second[at(b)];
    rec(first).aite[d] = second;
    if (second != kNoOpponent) rec(second).aite[d] = first;
  }
}

// The confirm button: the refusal shown and the loop going on, or the
// pairing written. True when the editor is done (written or window gone).
bool confirm_press() {
  const int valid = pairing_valid();
  if (valid < 0) return true;
  if (valid == 1) {
    pairing_write();
    WaitTimer(kPauseMs);
    return true;
  }
  if (notice_page({{ui(kRefused), 50, 390, colour_text()}, {ui(kRefusedLine), 277, 406, colour_text()}}) == -1 &&
      window_gone_check())
    return true;
  day_torikumi_list_draw();
  if (game_state == kGameStateQuit) return true;
  WaitTimer(kPauseMs);
  return false;
}

// After an action: the picture again and the pause. False when the window went.
bool redrawn() {
  day_torikumi_list_draw();
  if (game_state == kGameStateQuit) return false;
  WaitTimer(kPauseMs);
  return true;
}

// The editor's screen; the `opening` picture, whose press only begins the
// editing, says that a press goes on at the top of the message strip, which
// the hand's lines take only while a wrestler is in hand (the instructions
// reach the strip's last line).
constexpr int kOpeningWaitY = 369;
void editor_draw(bool opening) {
  if (!day_screens_setup()) return;
  ClearDrawScreen();
  ui_frame_boxes_draw();
  ui_column_date_lines_draw(kDateShift);
  ui_font_set(Face::small);
  DrawFormatString(93, 24, colour_text(), ui(kYearLine), year);
  if (torikumi_edit_page > last_page()) torikumi_edit_page = last_page();
  DrawFormatString(300, 5, colour_text(), ui(kPageLine), last_page() - torikumi_edit_page + 1, last_page() + 1);
  const DayRankColumn firsts = side_column(kFirst), seconds = side_column(kSecond);
  for (int r = 0; r < kPageBouts; ++r) {
    const std::int32_t b = row_bout(r);
    if (b < 0) break;
    row_draw(b, row_y(r), firsts, seconds);
  }
  help_draw();
  parking_draw();
  ui_font_set(Face::normal);
  hand_draw();
  const UiRect confirm = confirm_rect();
  DrawString(confirm.x1, confirm.y1, ui(kConfirmCaption), colour_choice());
  DrawString(button_table_a.left[0], button_table_a.top[0] - 20, ui(kParkingCaption), colour_text());
  if (opening) strip_wait_line_draw(kOpeningWaitY);
  present_frame();
  window_gone_check();
}

}  // namespace

void day_torikumi_list_draw() { editor_draw(false); }

void day_torikumi_list_show() {
  if (!edit_lists_fill()) return;
  editor_draw(true);
  if (game_state == kGameStateQuit) return;
  if (wait_input_release_press() == -1 && window_gone_check()) return;  // the opening press does nothing else
  for (;;) {
    if (wait_input_release_press() == -1 && window_gone_check()) return;
    // One action a press: the page keys, the rows, the parking places, the confirm button.
    bool acted = day_page_keys(torikumi_edit_page, last_page());
    if (!acted) {
      const Press rows = rows_press();
      if (rows == kGone) return;
      acted = rows == kActed || parking_press();
    }
    if (acted) {
      if (!redrawn()) return;
      continue;
    }
    if (ui_rect_clicked(confirm_rect()) == 1 && confirm_press()) return;
  }
}
