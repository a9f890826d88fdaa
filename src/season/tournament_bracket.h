// The screen of the champions tournament: one of 35 pages of its bracket
// (32 blocks of 16, the two halves' block winners, the final) or the list of
// the player's own wrestlers with how far each has come, and the input loop
// each round screen and the closing screen run on it.
#pragma once

#include <array>
#include <cstdint>

inline constexpr int kBracketPages = 35;  // 0-31 blocks, 32 and 33 halves, 34 the final
inline constexpr int kBracketHalfPage = 32;
inline constexpr int kBracketFinalPage = 34;

// 1 = the own-stable list is shown instead of a page; 1 when the program starts.
extern std::int32_t bracket_list_mode;
// Hit-test lists the draw fills: per own-stable member his row's top y, his
// slot and the page of his block (-1 when not entered); the slots of the rows
// drawn on pages 32 and 33.
extern std::array<std::int32_t, 20> bracket_member_y;
extern std::array<std::int32_t, 20> bracket_member_slot;
extern std::array<std::int32_t, 20> bracket_member_page;
extern std::array<std::array<std::int32_t, 16>, 2> bracket_half_rows;

// The whole screen except the message strip's text, not presented.
void tournament_bracket_draw();

// The texts drawn at the message strip after a page change redrawn in place:
// entries with one %s argument each, at (187, 369) and (187, 385); entry 0
// means none.
struct BracketStripText {
  int entry[2];
  const char* arg[2];
};

enum BracketOutcome : int { kBracketGoOn = 0, kBracketLeft = 1, kBracketGone = 2 };
// The input loop of one tournament screen, after the caller drew it. Left:
// game_state holds `mark` (and screen_id may be set). Gone: game_state 1.
BracketOutcome tournament_screen_input(std::int32_t mark, const BracketStripText& changed);
