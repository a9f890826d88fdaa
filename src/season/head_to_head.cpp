/*
 * Draws the comparison of two wrestlers who meet today and runs the screen on which the player
 * makes a request about that bout. head_to_head_draw builds the picture from the shared world
 * tables but does not present it, so its callers add their own lines at the bottom and then call
 * present_frame. head_to_head_show loops over draw, press and test until the player leaves or
 * request_answer has decided. Today's opponent is read at day - 11, so this code needs day to be
 * 11 or more. A closed window is passed on through game_state, which callers test after drawing.
 */
#include "season/head_to_head.h"

#include <cstddef>
#include <cstdio>
#include <string>
#include <utility>

#include "bout/driver/past_bout.h"
#include "model/paths.h"
#include "model/record_files.h"
#include "model/sakusen.h"
#include "model/saved.h"
#include "model/shell.h"
#include "model/text_field.h"
#include "model/ui_text.h"
#include "model/world.h"
#include "model/world_reset.h"
#include "platform/format.h"
#include "platform/kit.h"
#include "platform/win_files.h"
#include "screens/wrestlers/profile_card.h"
#include "season/offers.h"
#include "ui/fonts.h"
#include "ui/frame.h"
#include "ui/palette.h"
#include "ui/present.h"

HeadToHeadReplay head_to_head_replay = &past_bout_show;

namespace {

constexpr int kMiddleBar = 262;  // the bar between the left card and the middle panel

void head_to_head_program_start() { head_to_head_replay = &past_bout_show; }
// The call matters here, not the bool: it registers the reset during static initialisation, and
// nothing reads the result.
[[maybe_unused]] const bool registered = world_reset_register(&head_to_head_program_start);

constexpr int kMeetingRows = 15;
constexpr std::int32_t kPause = 200;

std::size_t at(std::int32_t i) { return static_cast<std::size_t>(i); }
RikisiRecord& rec(std::int32_t slot) { return rikisi_table[at(slot)]; }
// The name row is checked before it is used as an index; an invalid one gives an empty string.
std::string ring_name(std::int32_t slot) {
  const std::int32_t row = rec(slot).sikona_no;
  return rikisi_slot_valid(row) ? text_of(sikona_table[at(row)]) : std::string();
}
std::string stable_name(std::int32_t slot) { return text_of(heya_name[at(rec(slot).heyaID)]); }
unsigned grey() { return colour_text(); }

// A banduke_suuji of 2 or more is printed as a number, while 1 and anything lower have entries of
// their own that take only the rank and the age. The arguments must keep matching the formats of
// entries 607 to 609.
void rank_draw(std::int32_t slot, int x) {
  const RikisiRecord& r = rec(slot);
  DrawString(x, 24, ui(r.touzai == 2 ? 606 : 605), grey());
  const char* rank = rank_class_name(r.banduke_nameid);
  if (r.banduke_suuji >= 2) {
    DrawFormatString(x + 16, 24, grey(), ui(607), rank, static_cast<int>(r.banduke_suuji), r.age);
  } else {
    DrawFormatString(x + 16, 24, grey(), ui(r.banduke_suuji == 1 ? 608 : 609), rank, r.age);
  }
}

// The caller passes the entry for the sset case because the two cards word it differently (601
// left, 604 right). A sakusen outside the pattern table, or an unlisted mode, draws nothing.
void tactic_draw(std::int32_t slot, int x, int sset_entry) {
  const SakusenRecord& s = sakusen_table[at(slot)];
  const RikisiRecord& r = rec(slot);
  switch (s.mode) {
    case sakusen_mode::kitei:
      if (r.sakusen >= 0 && r.sakusen < static_cast<int>(waza_pattern_table.names.size())) {
        DrawString(x, 88, text_of(waza_pattern_table.names[at(r.sakusen)]).c_str(), grey());
      }
      break;
    case sakusen_mode::kset: DrawString(x, 88, sakusen_set_name_shown(k_name_table[at(slot)]).c_str(), grey()); break;
    case sakusen_mode::sset:
      DrawFormatString(x, 88, grey(), ui(sset_entry), sakusen_set_name_shown(s.s_name).c_str());
      break;
    case sakusen_mode::gakushuu: DrawFormatString(x, 88, grey(), ui(602), ring_name(slot).c_str()); break;
    case sakusen_mode::deep: DrawFormatString(x, 88, grey(), ui(603), ring_name(slot).c_str()); break;
    default: break;
  }
}

// The favours lines take the place of the cards' stable lines (at x 0 and
// 359), each blanked first and kept left of its card's wrestler number.
constexpr int kLeftStableX = 0, kRightStableX = 359, kLeftNumberX = 170, kRightNumberX = 529, kGap = 4;
void favours_line(int x, int number_x, const std::string& text) {
  DrawBox(x, 72, number_x - 1, 88, colour_black(), 1);
  fitted_string(x, 72, number_x - kGap, text, grey());
}

// The left line gives the balance only when both stables have offer_flag 1 and it is not zero.
// Otherwise the player's own flag alone chooses between 598 and 600. The right line uses 600
// whatever the flags are.
void favours_draw(std::int32_t a, std::int32_t b) {
  DrawBox(0, 88, 637, 104, colour_black(), 1);
  const HeyaRecord& own = heya_table[at(own_heya)];
  const HeyaRecord& ha = heya_table[at(rec(a).heyaID)];
  const std::int32_t balance = ha.offer_balance[at(own_heya)];
  const std::string left = own.offer_flag == 1 && ha.offer_flag == 1 && balance != 0
                               ? format_checked(ui(599), {FormatArg(stable_name(a)), FormatArg(balance)})
                               : format_checked(ui(own.offer_flag == 1 ? 598 : 600), {FormatArg(stable_name(a))});
  favours_line(kLeftStableX, kLeftNumberX, left);
  favours_line(kRightStableX, kRightNumberX, format_checked(ui(600), {FormatArg(stable_name(b))}));
}

void middle_draw(std::int32_t b) {
  const ButtonTable& t = button_table_b;
  const int x = t.left[2] - 202;
  DrawString(x - 8, 0, ui(610), colour_black());
  DrawString(x - 8, 12, ui(611), colour_black());
  DrawString(x - 8, 24, ui(612), colour_black());
  DrawString(x - 8, t.top[2], ui(613), colour_black());
  // Day 11 reads entry 0. An earlier day would go negative, and at() would turn that into a huge
  // index.
  const std::int32_t opp = rec(b).aite[at(day - 11)];
  if (rikisi_slot_valid(opp)) {
    // A half-width space after the vs mark (x + 8 would meet it).
    DrawFormatString(x + 10, t.top[2], colour_black(), ui(4302), ring_name(opp).c_str());
    DrawFormatString(t.left[4] - 210, t.top[4], colour_black(), ui(614), rec(b).aite_win[at(opp)],
                     rec(b).aite_lost[at(opp)]);
  }
  DrawString(t.left[6] - 197, t.top[6], ui(615), colour_black());
  DrawString(t.left[8] - 197, t.top[8], ui(616), colour_black());
}

// One row of the last fifteen tournaments: b's meeting with today's opponent.
void meetings_draw(std::int32_t b) {
  std::FILE* f = plat::open_file(paths.rikisibetukiroku_dat, "rb");
  if (f == nullptr) return;
  const std::int32_t opp = rec(b).aite[at(day - 11)];
  // Without a valid opponent, each row whose block can be read shows the no-meeting line.
  const std::int32_t opp_id = rikisi_slot_valid(opp) ? rec(opp).rikisiID : kAiteNone;
  BashoResultBlock block;
  // Stops at the number of tournaments held: with basho_count 3 only rows 0 to 2 are drawn, from
  // blocks 1 to 3. Row k sits at button entry 11 + 2k, so the last one, k = 14, uses entry 39.
  for (int k = 0; k < kMeetingRows && k + 1 <= basho_count; ++k) {
    const int row = button_table_b.top[at(11 + 2 * k)];
    const int x0 = button_table_b.left[at(11 + 2 * k)] - 202;
    if (!basho_result_block_read(f, k + 1, b, block)) continue;  // a short file leaves the row blank
    // The row shows the last day of the tournament on which they met and
    // one of them won (a rematch's later bout takes the row).
    const int met = rikisi_slot_valid(opp) ? basho_last_meeting(block, rec(b).rikisiID, opp, opp_id) : -1;
    if (met < 0) {
      DrawString(x0 - 84, row, ui(4313), colour_black());
      continue;
    }
    // The strip from x0 - 86 to x0: b's win mark at its right, his loss mark at its left.
    const std::string technique = kimarite_shown(block.kimarite[met]);
    // Anything but 1 counts as b's loss, which holds because the meeting chosen is one that either
    // of them won.
    const bool won = block.winflag[met] == 1;
    marked_line_draw(x0 - 86, x0, row, !won, ui(won ? 4307 : 4310), colour_white(),
                     format_checked(ui(won ? 4309 : 4312), {FormatArg(technique)}), colour_black());
  }
  std::fclose(f);
}

// Besides returning true it stores the quit state, so that outer callers can see it after a void
// draw call.
bool window_gone() {
  if (ProcessMessage() != 0) {
    game_state = kGameStateQuit;
    return true;
  }
  return false;
}

// An answer of the request: the picture, the lines, a press.
void answer(std::int32_t a, std::int32_t b, int first, int last) {
  head_to_head_draw(a, b);
  DrawString(0, 369, ui(first), grey());
  DrawString(0, 459, ui(last), grey());
  present_frame();
  wait_input_release_press();
}

// Returns 1 when the request is granted and 0 when it is refused. The tests run in order and the
// first that matches decides, so moving one changes which answer the player sees.
std::int32_t request_answer(std::int32_t a, std::int32_t b) {
  const std::int32_t x = rec(a).heyaID, y = rec(b).heyaID;
  HeyaRecord& hx = heya_table[at(x)];
  const HeyaRecord& hy = heya_table[at(y)];
  const int ca = rec(a).banduke_nameid, cb = rec(b).banduke_nameid;
  const int wins = basho_win_count(rec(b)), losses = basho_loss_count(rec(b));
  const int majority = cb >= 6 ? 4 : 8;
  // The comma runs answer, which waits for a press, and then returns 0; the refusals below use the
  // same form.
  if (hx.offer_flag == 0) return answer(a, b, 624, 4317), 0;
  if (hy.offer_flag == 0) return answer(a, b, 625, 4318), 0;
  if (y == own_heya) return answer(a, b, 626, 4319), 0;
  // A positive balance with b's stable grants the request at no cost. It comes before the price,
  // rank and record tests, so none of them can refuse it.
  if (hx.offer_balance[at(y)] > 0) {
    head_to_head_draw(a, b);
    DrawString(0, 369, ui(627), grey());
    DrawFormatString(0, 385, grey(), ui(628), text_of(heya_name[at(y)]).c_str());
    DrawString(0, 459, ui(4320), grey());
    present_frame();
    wait_input_release_press();
    return 1;
  }
  // The price depends on b's rank class. It is only compared here; the points are taken at the
  // end, once no refusal has applied.
  const std::int32_t price = offer_price(cb);
  if (hx.points < price) {
    head_to_head_draw(a, b);
    DrawString(0, 369, ui(629), grey());
    DrawFormatString(0, 385, grey(), ui(630), price);
    DrawString(0, 459, ui(4321), grey());
    present_frame();
    wait_input_release_press();
    return 0;
  }
  if (rec(b).offer_target == 1) return answer(a, b, 631, 4322), 0;
  // A lower class number is a higher rank. These three tests refuse when b stands too far above a:
  // class 3 may ask class 2, but class 2 may not ask class 1.
  if (ca >= 4 && cb <= 3) return answer(a, b, 632, 4323), 0;
  if (ca >= 2 && cb <= 1) return answer(a, b, 633, 4324), 0;
  if (ca >= 1 && cb == 0) return answer(a, b, 634, 4325), 0;
  const RikisiRecord& ra = rec(a);
  const RikisiRecord& rb = rec(b);
  if (rb.saikoui_nameid < ra.saikoui_nameid ||
      (rb.saikoui_nameid == ra.saikoui_nameid && rb.saikoui_suuji < ra.saikoui_suuji)) {
    return answer(a, b, 635, 4326), 0;
  }
  // Refuses when one more loss would bring b to the majority, for example at 7 losses when it is
  // 8.
  if (losses == majority - 1) return answer(a, b, 636, 4327), 0;
  // The slot number varies how many wins b wants first. Slot 10 with 3 losses gives 4 + 3 - 2 = 5,
  // so 4 wins refuse and 5 pass. Once b has the majority this test no longer applies.
  if (wins < (b % 6) + losses - 2 && wins < majority) return answer(a, b, 637, 4328), 0;
  head_to_head_draw(a, b);
  DrawString(0, 369, ui(638), grey());
  DrawFormatString(0, 385, grey(), ui(639), price);
  DrawFormatString(0, 401, grey(), ui(640), text_of(heya_name[at(y)]).c_str());
  DrawString(0, 459, ui(4329), grey());
  present_frame();
  wait_input_release_press();
  heya_points_add(hx, -price);
  return 1;
}

}  // namespace

void head_to_head_draw(std::int32_t a, std::int32_t b) {
  // Only the local copies are swapped, so request_answer and the replay keep the caller's order.
  if (rec(a).heyaID == own_heya) std::swap(a, b);
  ClearDrawScreen();
  DrawBox(0, 0, 640, 480, colour_black(), 1);
  // The left card's lines and portrait end before the middle bar at x 262.
  if (rikisi_profile_draw(a, -187, {.right = kMiddleBar, .portrait_right = kMiddleBar}) == 0 ||
      rikisi_profile_draw(b, 172) == 0)
    return;
  // Reached only when both profiles were drawn; otherwise the picture stops at that point.
  DrawFormatString(0, 0, grey(), ui(4299), ring_name(a).c_str());
  DrawFormatString(357, 0, grey(), ui(4300), ring_name(b).c_str());
  DrawFormatString(100, 0, grey(), ui(597), basho_win_count(rec(a)), basho_loss_count(rec(a)));
  DrawFormatString(457, 0, grey(), ui(597), basho_win_count(rec(b)), basho_loss_count(rec(b)));
  rank_draw(a, 0);
  rank_draw(b, 359);
  // Must come before tactic_draw, because it blanks the row at y 88 where the tactics are written.
  favours_draw(a, b);
  if (show_other_heya_details == 1) tactic_draw(a, 0, 601);
  tactic_draw(b, 359, 604);
  DrawBox(0, 366, 639, 368, colour_frame(), 1);
  DrawBox(355, 0, 358, 366, colour_frame(), 1);
  DrawBox(kMiddleBar, 0, kMiddleBar + 3, 366, colour_frame(), 1);
  DrawBox(266, 0, 354, 365, colour_panel(), 1);
  ui_font_set(Face::small);
  middle_draw(b);
  meetings_draw(b);
  if (window_gone()) return;
  // Callers write their lines after this returns, so the normal face is put back for them.
  ui_font_set(Face::normal);
  // The result can be dropped because game_state already holds it.
  window_gone();
}

std::int32_t head_to_head_replay_click(std::int32_t a, std::int32_t b) {
  for (int k = 0; k < kMeetingRows; ++k) {
    const int left = button_table_b.left[at(11 + 2 * k)];
    const int top = button_table_b.top[at(11 + 2 * k)];
    // The value 2 is the right click; a left press on a row falls through to the caller's other
    // tests.
    if (ui_rect_clicked(left - 282, top, left - 210, top + 12) != 2) continue;
    // Tournaments are two months apart. From year 3 month 1, row k = 2 gives 1 - 6 = -5, which
    // wraps to month 7 of year 2.
    std::int32_t y = year, m = month - 2 * (k + 1);
    while (m < 1) {
      m += 12;
      --y;
    }
    // A row from before year 1 opens no replay, yet the click still counts as handled.
    if (y >= 1) {
      // The name pointers belong to temporaries that end with this call, so a replay must not keep
      // them.
      head_to_head_replay(rec(a).rikisiID, rec(b).rikisiID, y, m, ring_name(a).c_str(), ring_name(b).c_str());
    }
    return 1;
  }
  return 0;
}

void head_to_head_show(std::int32_t a, std::int32_t b) {
  // If either wrestler already has offer_today set, a notice is shown and no request can be made.
  if (rec(a).offer_today == 1 || rec(b).offer_today == 1) {
    head_to_head_draw(a, b);
    DrawString(0, 369, ui(617), colour_choice());
    DrawString(0, 459, ui(4314), grey());
    present_frame();
    wait_input_release_press();
    WaitTimer(kPause);
    return;
  }
  int first = 618, second = 619, last = 620;
  for (;;) {
    head_to_head_draw(a, b);
    // The draw may have found the window closed, and it reports that only through game_state.
    if (game_state == kGameStateQuit) return;
    DrawString(0, 369, ui(first), colour_choice());
    DrawString(0, 401, ui(second), colour_choice());
    DrawString(0, 459, ui(last), grey());
    present_frame();
    if (wait_input_release_press() == -1 && ProcessMessage() != 0) {
      game_state = kGameStateQuit;
      return;
    }
    if (head_to_head_replay_click(a, b) == 1) {
      // After a replay click the loop goes on with a second set of prompts, so the player can
      // still make the request.
      first = 621, second = 622, last = 623;
      WaitTimer(kPause);
      continue;
    }
    if (ui_rect_clicked(0, 401, 250, 417) == 1) return;
    // A press outside both lines just redraws the screen and waits again.
    if (ui_rect_clicked(0, 369, 250, 385) != 1) continue;
    // Both the free and the paid consent return 1 and are recorded here. A refusal changes
    // nothing, and either way the screen ends after one request.
    if (request_answer(a, b) == 1) {
      offer_grant(a);
      offer_settle(rec(a).heyaID, rec(b).heyaID);
    }
    return;
  }
}
