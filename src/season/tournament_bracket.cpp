/*
 * Draws the tournament bracket and turns clicks and keys into a new view or an outcome for the
 * caller. Positions in tournament_bracket run parallel to wins in tournament_bracket_score, and
 * the page painters derive rows and red paths from the two. bracket_list_mode and
 * tournament_cursor choose the view. tournament_bracket_draw must run before
 * tournament_screen_input, since drawing fills the arrays that clicks are tested against. Most
 * view changes end the input call with the caller's mark in game_state, while page buttons after
 * the first round redraw inside the loop.
 */
#include "season/tournament_bracket.h"

#include <cstddef>

#include "model/saved.h"
#include "model/shell.h"
#include "model/ui_text.h"
#include "model/world.h"
#include "platform/format.h"
#include "platform/kit.h"
#include "season/day_screens.h"
#include "ui/frame.h"
#include "ui/palette.h"
#include "ui/present.h"

std::int32_t bracket_list_mode = 1;
std::array<std::int32_t, 20> bracket_member_y{};
std::array<std::int32_t, 20> bracket_member_slot{};
std::array<std::int32_t, 20> bracket_member_page{};
std::array<std::array<std::int32_t, 16>, 2> bracket_half_rows{};

namespace {

// Marks rise by one per round: 29 is round 1, 33 round 5 and 37 round 9, the final. offered_row
// tests for at least the mark, so later screens keep offering the rows.
constexpr std::int32_t kFirstRoundMark = 29;
constexpr std::int32_t kHalvesMark = 33;  // from round 5's screen the half pages offer rows
constexpr std::int32_t kFinalMark = 37;   // from the final's screen page 34 offers rows

unsigned grey() { return colour_text(); }
unsigned highlight() { return GetColor(70, 184, 109); }

std::size_t at(std::int32_t i) { return static_cast<std::size_t>(i); }
const RikisiRecord& rec(std::int32_t slot) { return rikisi_table[at(slot)]; }
bool slot_ok(std::int32_t slot) { return slot >= 0 && slot < kRikisiCount; }
// A sikona_no outside the range falls back to entry 0, which keeps the index valid.
const char* ring_name(std::int32_t slot) {
  const std::int32_t n = rec(slot).sikona_no;
  return sikona_table[at(n >= 0 && n < kRikisiCount ? n : 0)].data();
}
const char* stable_name(std::int32_t slot) { return heya_name_of(rec(slot).heyaID).data(); }
std::int32_t own_count() { return heya_listed_count(own_heya); }

// The bracket position holding `slot` (the last found), else -1.
std::int32_t position_of(std::int32_t slot) {
  std::int32_t found = -1;
  for (std::int32_t p = 0; p < kTournamentBracketSize; ++p)
    if (tournament_bracket[at(p)] == slot) found = p;
  return found;
}

// A filled box, so the distance between the corners sets the thickness: y and y + 2 make a thin
// horizontal line, x and x + 2 a vertical one.
void line(int x1, int y1, int x2, int y2, unsigned c) { DrawBox(x1, y1, x2, y2, c, 1); }

// One rank and one name/stable entry pair of a row at top y; the name and
// stable end left of the bracket's lines, drawn smaller when long.
constexpr int kNameX = 235, kLinesX = 399, kGap = 2;
// The text entry right after rank_with_number must be the form without a number, used when
// banduke_suuji is 0: passing 4108 draws with 4108 or 4109.
void entrant_row(std::int32_t slot, int y, int rank_with_number, int name_entry, unsigned name_colour) {
  const RikisiRecord& r = rec(slot);
  const char* label = banduke_label[at(slot)].data();
  if (r.banduke_suuji != 0)
    DrawFormatString(187, y, grey(), ui(rank_with_number), label, static_cast<int>(r.banduke_suuji));
  else DrawFormatString(187, y, grey(), ui(rank_with_number + 1), label);
  fitted_string(kNameX, y, kLinesX - kGap,
                format_checked(ui(name_entry), {FormatArg(ring_name(slot)), FormatArg(stable_name(slot))}),
                name_colour);
}

// The y of the middle of the group of 2^n rows starting at row k (n 0: the leaf line).
int group_mid(int k, int n) { return 53 + 20 * k + 10 * ((1 << n) - 1); }
// The x where groups of 2^n rows join: 449 for pairs, 509 for all 16. There group_mid(0, 4) is 53
// + 150 = 203, halfway between the leaf lines at 53 and 353.
int join_x(int n) { return 449 + 20 * (n - 1); }

// The 16-row bracket in grey, then the red paths by `level` per row (-1 for
// an empty row): a row at level n has won through the level-n group.
void bracket_lines_draw(const std::array<int, 16>& level) {
  for (int k = 0; k < 16; ++k) line(kLinesX, group_mid(k, 0), 449, group_mid(k, 0) + 2, grey());
  for (int n = 1; n <= 4; ++n) {
    const int size = 1 << n;
    for (int k = 0; k < 16; k += size) {
      const int mid = group_mid(k, n), x = join_x(n);
      line(x, mid, x + 20, mid + 2, grey());
      line(x, group_mid(k, n - 1), x + 2, mid, grey());
      line(x, mid, x + 2, group_mid(k + size / 2, n - 1) + 2, grey());
    }
  }
  // Red goes over the same coordinates as the grey lines, so the grey pass has to be finished
  // first.
  for (int k = 0; k < 16; ++k) {
    if (level[at(k)] < 1) continue;
    line(kLinesX, group_mid(k, 0), 449, group_mid(k, 0) + 2, colour_warning());
    // The cap at 4 matters on block pages, which pass the whole win count: a finalist has more
    // wins than 16 rows have joins.
    for (int n = 1; n <= level[at(k)] && n <= 4; ++n) {
      const int size = 1 << n;
      const int g = k / size * size;
      // Row 5 at n 1 is the lower of its pair, so its riser goes from 153 up to 143. At n 2 its
      // group and its half both start at row 4, and the riser goes from 143 down to 163.
      const int half = k < g + size / 2 ? g : g + size / 2;
      const int mid = group_mid(g, n), from = group_mid(half, n - 1), x = join_x(n);
      if (from < mid) line(x, from, x + 2, mid, colour_warning());
      else line(x, mid, x + 2, from + 2, colour_warning());
      for (int o = 0; o < 16; o += size) line(x, group_mid(o, n), x + 20, group_mid(o, n) + 2, colour_warning());
    }
  }
}

// Page and row give the position directly: page 2, row 5 is position 37. The row tops, 46 + 20 *
// k, are repeated in the click boxes of tournament_screen_input and must change together with
// them.
void block_page_draw(int page) {
  DrawFormatString(250, 24, grey(), ui(382), page + 1);
  std::array<int, 16> level{};
  for (int k = 0; k < 16; ++k) {
    const std::int32_t p = 16 * page + k;
    const std::int32_t slot = tournament_bracket[at(p)];
    level[at(k)] = slot_ok(slot) ? tournament_bracket_score[at(p)] : -1;
    if (!slot_ok(slot)) continue;
    entrant_row(slot, 46 + 20 * k, 4108, rec(slot).heyaID == own_heya ? 4110 : 4111,
                rec(slot).heyaID == own_heya ? colour_choice() : grey());
  }
  bracket_lines_draw(level);
}

// Gathers one half's block winners, those with at least 4 wins. Their slots are kept in
// bracket_half_rows for offered_row, and the fill with -1 stops unused rows from answering clicks.
void half_page_draw(int half) {
  DrawString(250, 24, ui(383 + half), grey());
  std::array<int, 16> level;
  level.fill(-1);
  std::array<std::int32_t, 16>& rows = bracket_half_rows[at(half)];
  rows.fill(-1);
  int u = 0;
  // u is the next free row, not the block number: while block 0 has no winner, the winner of block
  // 1 takes row 0. Stopping at 16 keeps rows and level in bounds.
  for (std::int32_t p = 256 * half; p < 256 * half + 256 && u < 16; ++p) {
    const std::int32_t slot = tournament_bracket[at(p)];
    if (!slot_ok(slot) || tournament_bracket_score[at(p)] < 4) continue;
    entrant_row(slot, 46 + 20 * u, half == 0 ? 4112 : 4115, half == 0 ? 4114 : 4117, grey());
    rows[at(u)] = slot;
    // Four wins were used up inside the block, so 6 wins become level 2 here.
    level[at(u)] = tournament_bracket_score[at(p)] - 4;
    ++u;
  }
  bracket_lines_draw(level);
}

// Relies on finalist 0 coming from positions 0-255 and finalist 1 from the rest: they are drawn
// top and bottom in that order, but the red path is chosen by the winner's position.
void final_page_draw() {
  const std::int32_t f1 = tournament_finalists[0], f2 = tournament_finalists[1];
  if (!slot_ok(f1) || !slot_ok(f2)) return;
  DrawString(250, 24, ui(4118), grey());
  entrant_row(f1, 46, 4119, 4121, grey());
  entrant_row(f2, 346, 4122, 4124, grey());
  line(399, 53, 449, 55, grey());
  line(399, 353, 449, 355, grey());
  line(449, 53, 451, 355, grey());
  line(449, 203, 469, 205, grey());
  for (std::int32_t p = 0; p < kTournamentBracketSize; ++p) {
    // Nine wins include the final: four in the block, four in the half and the last one.
    if (tournament_bracket_score[at(p)] < 9) continue;
    line(449, 203, 469, 205, colour_warning());
    if (p > 255) {
      line(449, 203, 451, 355, colour_warning());
      line(399, 353, 449, 355, colour_warning());
    } else {
      line(399, 53, 449, 55, colour_warning());
      line(449, 53, 451, 205, colour_warning());
    }
  }
}

// The status of an entrant at position p on the own-stable list.
void member_status_draw(std::int32_t slot, std::int32_t p, int y) {
  const std::int32_t w = tournament_bracket_score[at(p)];
  const int b = p / 16 + 1;
  // He is still in when his wins reach tournament_stage - 1: at stage 5, four wins keep him in and
  // three mean he is out.
  const bool in = w > tournament_stage - 2;
  if (!in && tournament_stage <= 1) return;
  const unsigned c = in ? colour_choice() : grey();
  DrawFormatString(187, y, c, ui(in ? 4125 : 4126), ring_name(slot));
  const int top = in ? 9 : 8;        // the wins of the best status entry
  const int first = in ? 386 : 393;  // its entry; one more per win less, down to 4 wins
  // Entries count up as wins go down. Still in, 9 wins give 386 and 4 give 391; out, 8 give 393
  // and 6 give 395. Below 4 wins one entry serves, with the block and the round after his last
  // win.
  if (w >= 4) {
    const int e = w >= top ? first : first + (top - w);
    DrawFormatString(283, y, c, ui(e), b);
  } else {
    DrawFormatString(283, y, c, ui(in ? 392 : 398), b, w + 1);
  }
}

void own_list_draw() {
  const ButtonTable& t = button_table_a;
  line(t.left[0], t.top[0] - 19, t.left[1] + 90, t.top[0] - 1, highlight());
  DrawFormatString(330, 24, grey(), ui(385), heya_name_of(own_heya).data());
  for (std::int32_t j = 0; j < own_count(); ++j) {
    const std::int32_t slot = heya_members[at(own_heya)][at(j)];
    if (!slot_ok(slot)) continue;
    // Must equal the tops tournament_bracket_draw stores in bracket_member_y, or clicks would hit
    // another member. A skipped slot leaves its row blank because y follows j.
    const int y = 40 + 16 * j;
    bool entered = false;
    for (std::int32_t p = 0; p < kTournamentBracketSize; ++p) {
      if (tournament_bracket[at(p)] != slot) continue;
      entered = true;
      member_status_draw(slot, p, y);
    }
    if (!entered) {
      DrawFormatString(187, y, grey(), ui(4127), ring_name(slot));
      DrawString(283, y, ui(399), grey());
    }
  }
}

void column_labels_draw() {
  const ButtonTable& t = button_table_a;
  const unsigned black = GetColor(0, 0, 0);
  DrawFormatString(t.left[0], t.top[0] - 19, black, ui(400), heya_name_of(own_heya).data());
  for (int k = 0; k < 32; ++k) DrawFormatString(t.left[at(k)], t.top[at(k)], black, ui(404), k + 1);
  for (int k = 32; k < kBracketPages; ++k) DrawString(t.left[at(k)], t.top[at(k)], ui(401 + k - 32), black);
}

// The slot the row k of the shown page offers on the screen of `mark`, else -1.
std::int32_t offered_row(std::int32_t mark, int k) {
  const std::int32_t page = tournament_cursor;
  if (page < kBracketHalfPage) return tournament_bracket[at(16 * page + k)];
  // Reads what half_page_draw stored when this half was last drawn; the other pages read the
  // tournament tables directly.
  if (page < kBracketFinalPage) return mark >= kHalvesMark ? bracket_half_rows[at(page - 32)][at(k)] : -1;
  if (mark < kFinalMark) return -1;
  // Rows 0 and 15 are where final_page_draw puts the finalists, at 46 and 46 + 20 * 15 = 346.
  return k == 0 ? tournament_finalists[0] : (k == 15 ? tournament_finalists[1] : -1);
}

void wrestler_open(std::int32_t slot, std::int32_t mark) { season_rikisi_open(kOpenOther, slot, -1, mark); }

// A key's new view: true when it changed the page or the mode.
bool key_view_change() {
  std::int32_t& page = tournament_cursor;
  const bool list = bracket_list_mode == 1;
  if (key_held(KEY_INPUT_UP) != 0) {
    // Pages stand in two columns, even numbers on the left, so up and down move by two. The list
    // lies above pages 0 and 1, and the final lies alone below 32 and 33.
    if (page == 0 || (!list && page == 1)) {
      if (list) return false;
      bracket_list_mode = 1;
    } else if (list) {
      return false;
    } else if (page == kBracketFinalPage) {
      page = 33;
    } else {
      page -= 2;
    }
    return true;
  }
  if (key_held(KEY_INPUT_DOWN) != 0) {
    if (list) {
      bracket_list_mode = 0;
      page = 0;
    } else if (page == 32 || page == 33) {
      page = kBracketFinalPage;
    } else if (page < 32) {
      page += 2;
    } else {
      return false;
    }
    return true;
  }
  // Sideways moves stay within a pair such as 4 and 5; the list and the final have no neighbour.
  if (list || page >= kBracketFinalPage) return false;
  if (key_held(KEY_INPUT_RIGHT) != 0 && page % 2 == 0) return ++page, true;
  if (key_held(KEY_INPUT_LEFT) != 0 && page % 2 == 1) return --page, true;
  return false;
}

BracketOutcome left(std::int32_t mark) {
  game_state = mark;
  return kBracketLeft;
}

}  // namespace

void tournament_bracket_draw() {
  bracket_member_y.fill(0);
  bracket_member_slot.fill(-1);
  bracket_member_page.fill(-1);
  for (std::int32_t j = 0; j < own_count(); ++j) {
    const std::int32_t slot = heya_members[at(own_heya)][at(j)];
    bracket_member_y[at(j)] = 40 + 16 * j;
    bracket_member_slot[at(j)] = slot;
    // An invalid slot is not searched for, since an empty bracket position could hold the same
    // number and match.
    const std::int32_t p = slot_ok(slot) ? position_of(slot) : -1;
    bracket_member_page[at(j)] = p < 0 ? -1 : p / 16;
  }
  // Has to come before the drawing, where the cursor indexes the button table and the bracket.
  if (tournament_cursor < 0 || tournament_cursor >= kBracketPages) tournament_cursor = 0;

  DrawBox(0, 0, 639, 479, GetColor(0, 0, 0), 1);
  ui_frame_boxes_draw();
  for (int tab = 0; tab < kTabCount; ++tab) ui_tab_draw(tab, tab == kTabGame);
  ui_column_mode_lines_draw(374, 377);
  DrawBox(3, 56, 183, 475, GetColor(104, 126, 82), 1);
  // Stages up to 6 share entry 378, 7 gives 379, 8 gives 380, and 9 or more gives 381.
  const int round_entry = tournament_stage <= 6 ? 378 : (tournament_stage >= 9 ? 381 : 372 + tournament_stage);
  DrawFormatString(3, 36, grey(), ui(round_entry), tournament_stage);

  if (bracket_list_mode == 1) {
    own_list_draw();
  } else {
    const ButtonTable& t = button_table_a;
    const int pg = tournament_cursor;
    line(t.left[at(pg)], t.top[at(pg)], t.left[at(pg)] + 90, t.top[at(pg)] + 17, highlight());
    if (pg < kBracketHalfPage) block_page_draw(pg);
    else if (pg < kBracketFinalPage) half_page_draw(pg - kBracketHalfPage);
    else final_page_draw();
  }
  // Comes last because the highlight box would otherwise cover the label of the chosen button.
  column_labels_draw();
}

BracketOutcome tournament_screen_input(std::int32_t mark, const BracketStripText& changed) {
  ui_tab_game_draw_active();
  present_frame();
  // A -1 from the wait does not quit by itself; with the window still there, control goes on into
  // the loop.
  if (wait_input_release_press() == -1 && window_gone_check()) {
    game_state = kGameStateQuit;
    return kBracketGone;
  }
  const ButtonTable& t = button_table_a;
  for (;;) {
    if (ProcessMessage() == -1) {
      game_state = kGameStateQuit;
      return kBracketGone;
    }
    if (ui_rect_clicked(t.left[0], t.top[0] - 19, t.right[1], t.top[0] - 1) != 0) {
      bracket_list_mode = 1;
      return left(mark);
    }
    if (bracket_list_mode == 1) {
      for (std::int32_t j = 0; j < own_count(); ++j) {
        const std::int32_t y = bracket_member_y[at(j)];
        // The status column leads to the member's block page, so a member not entered has no link
        // here, though his name still opens.
        if (bracket_member_page[at(j)] != -1 && ui_rect_clicked(283, y, 475, y + 16) != 0) {
          tournament_cursor = bracket_member_page[at(j)];
          bracket_list_mode = 0;
          return left(mark);
        }
        if (slot_ok(bracket_member_slot[at(j)]) && ui_rect_clicked(187, y, 267, y + 16) != 0) {
          // The opener is handed mark, so game_state is not set here.
          wrestler_open(bracket_member_slot[at(j)], mark);
          return kBracketLeft;
        }
      }
    }
    if (key_view_change()) return left(mark);
    if (bracket_list_mode == 0) {
      for (int k = 0; k < 16; ++k) {
        const std::int32_t slot = offered_row(mark, k);
        if (slot_ok(slot) && ui_rect_clicked(187, 46 + 20 * k, 395, 62 + 20 * k) != 0) {
          wrestler_open(slot, mark);
          return kBracketLeft;
        }
      }
    }
    for (int k = 0; k < kBracketPages; ++k) {
      if (ui_button_a_clicked(k) == 0) continue;
      tournament_cursor = k;
      bracket_list_mode = 0;
      // On round 1's screen a page button ends the call. Later screens redraw here, and must add
      // the strip texts again because tournament_bracket_draw does not draw them.
      if (mark == kFirstRoundMark) return left(mark);
      ClearDrawScreen();
      tournament_bracket_draw();
      for (int i = 0; i < 2; ++i)
        if (changed.entry[i] != 0)
          DrawFormatString(187, 369 + 16 * i, grey(), ui(changed.entry[i]), changed.arg[i] ? changed.arg[i] : "");
      ui_tab_game_draw_active();
      present_frame();
      // Ends the button scan, not the outer loop, which goes on polling with the new page.
      break;
    }
    for (const int tab : {kTabSystem, kTabHeya, kTabOwnHeya, kTabBanduke, kTabKiroku}) {
      if (ui_tab_clicked(tab) == 0) continue;
      screen_id = ui_tab_screen_id(tab);
      return left(mark);
    }
    // Going on leaves game_state and screen_id as they were.
    if (ui_tab_clicked(kTabProceed) != 0 || key_held(KEY_INPUT_RETURN) != 0 || key_held(KEY_INPUT_NUMPADENTER) != 0)
      return kBracketGoOn;
    Sleep(1);
  }
}
