// The on-screen kanji keyboard: the player builds a name of up to five
// double-byte characters by clicking them on 34 pages of a character table.
// Offered in the English interface wherever a ring name or a stock name is
// typed.
#pragma once

#include <cstdint>

inline constexpr int kanji_char_count = 3304;
inline constexpr int kanji_page_size = 100;
inline constexpr int kanji_page_count = 34;
inline constexpr int kanji_first_page = 4;  // characters 400-499, the first page of kanji only
inline constexpr int kanji_name_max_chars = 5;

// The name being built: NUL-terminated CP932, at most five 2-byte characters.
// Emptied when the keyboard opens; read by the caller after it returns.
extern char kanji_name_buffer[11];
// 1: offer Cancel for the next call only (the keyboard clears it on return).
extern std::int32_t kanji_cancel_enabled;
// 1 when the keyboard was left by Cancel or because the window is gone, 0 by Confirm.
extern std::int32_t kanji_cancelled;

// Character `index` of the table as a NUL-terminated CP932 string; nullptr
// outside 0..kanji_char_count-1.
const char* kanji_char(int index);

// Runs the keyboard until Confirm or Cancel (or the window is gone, which
// also sets game_state to 1).
void kanji_keyboard_input();
