// Small shared routines: the full-screen number prompts, the size of a file,
// the file-name test, the rounded percentage and the cut of a read line.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "ui/settings_frame.h"

// The shape every number prompt shares: clear the screen, draw the lines
// (shown_text_draw), present, run the kit's number entry at (187,400) for min_value..max_value
// with cancelling allowed, then wait until nothing is held. Returns the
// entry's result: the number, max_value + 1 on Esc, min_value - 1 when the
// window is gone. The caller draws its own picture again afterwards.
std::int32_t number_prompt(std::initializer_list<ShownText> lines, std::int32_t max_value, std::int32_t min_value);
// The same with the number entry at (entry_x, entry_y).
std::int32_t number_prompt_at(int entry_x, int entry_y, std::initializer_list<ShownText> lines, std::int32_t max_value,
                              std::int32_t min_value);

// The kit's blocking entries at (x, y) over the picture drawn so far, which
// they present first. A number within min_value..max_value (the entry starts
// again on one outside it) or a text of at most max_bytes into `buffer`
// (room for max_bytes + 1): true with the value; false on Esc and on any
// other outcome of the entry, with game_state 1 when the window is gone.
bool number_entry_at(int x, int y, std::int32_t max_value, std::int32_t min_value, std::int32_t& out);
bool text_entry_at(int x, int y, int max_bytes, char* buffer);

// A number 0-2147483646; 2147483647 on cancel; -1 when the window is closed.
inline constexpr std::int32_t kPromptCancelled = 2147483647;
std::int32_t prompt_number();
// prompt_number as the page and entry jumps use it: `current` when cancelled,
// otherwise the number raised to at least 1.
std::int32_t prompt_jump_target(std::int32_t current);

// Size in bytes of the file at the game path; -2 when it cannot be opened;
// -1 when it cannot be opened and the window is gone (game_state is then 1).
std::int32_t file_size_get(const char* path);

// The numbered file an archive appends to: the first n of 1..count whose file
// path_of(n) is missing or at most `limit` bytes. `when_full` when every file
// is past the limit; -1 when the window went (game_state 1). With
// `pump_between` the window's messages are pumped before each next number.
int numbered_file_pick(const std::function<std::string(int)>& path_of, int count, std::int32_t limit, int when_full,
                       bool pump_between = false);

// True when `name` (CP932, without an extension) may be used as a file name:
// not empty, no control characters, no . \ / : * ? " < > |, no leading or
// trailing space, whole double-byte characters only, at most 240 bytes.
bool file_name_allowed(std::string_view name);
// Tests a typed name by creating and deleting a probe file temp/<name>.
// 0 usable; -3 the name is not allowed; -1 the probe cannot be created; -2 it
// cannot be deleted. Every refusal has been shown and a key pressed.
std::int32_t check_file_name(const char* name);

// a as a percentage of b, rounded half up at the first decimal; b must not be 0.
std::int32_t percent_calc(std::int32_t a, std::int32_t b);

// Cuts `s` at its first line feed; unchanged when it holds none.
void strip_newline(char* s);
