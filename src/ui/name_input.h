// Entering a name (a stable's, a wrestler's ring name): typed in the
// Japanese interface; in the English one the player first chooses between
// the on-screen kanji keyboard and typing.
#pragma once

#include <array>
#include <functional>
#include <string>

inline constexpr int kNameInputBytes = 10;  // at most 10 bytes of CP932, never half a character
inline constexpr int kNameInputX = 307;     // where the typed name appears
inline constexpr int kNameInputY = 417;

// Reads a name into `out` (NUL-padded). `prompt` (CP932) is drawn before
// typing in the English interface. The typed entry, and the kanji keyboard,
// are asked again while they give no name (empty, or spaces only). With `cancel_allowed` Esc in the entry, or Cancel on
// the kanji keyboard, gives up. 1 when a name was entered, 0 when cancelled (`out` unchanged), -1 when the window is
// gone (game_state is then 1).
int name_input(std::array<char, 12>& out, const char* prompt, bool cancel_allowed);
// The same choice with the caller's own typed entry: `typed` runs in the
// Japanese interface and after "No I don't" (its result is returned); the
// kanji keyboard's name goes into `out`.
int name_input(std::array<char, 12>& out, const std::function<int()>& typed, bool cancel_allowed);
// The typed entry alone, its text at (x, y): the kit's entry asked again
// while it gives no name (empty, or spaces only). Results as name_input's.
int name_typed(std::array<char, 12>& out, int x, int y, bool cancel_allowed);

// A longer name typed into the kit's handle entry while the caller's page
// stays on screen (a save slot's name): at most `max_bytes` of CP932, one-
// and two-byte characters alike, Esc allowed, preset with `preset`. Each
// pass draws `page`, the entry's input mode at the bottom-right corner and
// the typed text at (x, y), presents and tests the window. A confirmed empty
// text starts the entry again with the preset. 1 with the text in `out`
// (empty only when the entry failed), 0 cancelled, -1 the window is gone
// (game_state is then 1).
int name_entry(std::string& out, int max_bytes, const std::string& preset, int x, int y,
               const std::function<void()>& page);
// The same with the page's own test between passes (a click that picks a
// listed name, a page key): while the text is still being typed, `between`
// is called after each pass; when it returns true, the entry starts again
// preset with the text it put into its argument. A confirmed empty text
// still starts the entry again with `preset`.
int name_entry(std::string& out, int max_bytes, const std::string& preset, int x, int y,
               const std::function<void()>& page, const std::function<bool(std::string&)>& between);
