// A text entry on a kit handle at a fixed place of the caller's picture: the
// handle made with its byte limit, cancel flag and preset text, its state
// asked once a pass, the typed text and the input-mode mark drawn where the
// screen wants them, and the handle deleted on every way out. Digits only,
// it is a number entry that lives beside the screen's other inputs.
#pragma once

#include <functional>
#include <string>

struct KeyEntrySpec {
  int max_bytes = 0;               // CP932 bytes; a double-byte character counts two, never half of one
  bool cancel_ok = false;          // Esc ends the entry as cancelled
  bool digits_only = false;        // single-byte digits only
  int text_x = 0, text_y = 0;      // the typed text with its conversion candidates
  int mode_x = 640, mode_y = 480;  // the input-mode mark; past the frame's inside it is moved in until it fits
};

// The kit's states of a handle entry.
inline constexpr int kKeyEntryFailed = -1;
inline constexpr int kKeyEntryTyping = 0;
inline constexpr int kKeyEntryConfirmed = 1;
inline constexpr int kKeyEntryCancelled = 2;

// Makes the handle, makes it the active entry and presets `preset`. The handle.
int key_entry_make(const KeyEntrySpec& spec, const std::string& preset);
// The entry's state (kKeyEntry...).
int key_entry_check(int handle);
// The text typed so far (CP932).
std::string key_entry_text(int handle);
// The input-mode mark and the typed text at the places `spec` gives.
void key_entry_draw(const KeyEntrySpec& spec, int handle);
// The kit's input-mode mark of the active entry at (x, y), its top-left
// corner; asked for past the inside of the frame's grey border (the corner
// (640, 480) of an entry's spec), it is moved in until it lies inside.
void key_entry_mode_draw(int x, int y);
// Deletes the handle and sets it to -1 (nothing when it already is).
void key_entry_delete(int& handle);

enum class KeyEntryEnd { confirmed, cancelled, failed, gone };

// The blocking form. Each pass draws `page`, the mark and the text, presents,
// tests the window and asks the entry's state. With `restart_empty` a confirmed empty text starts the entry again
// with the preset. `out` gets the text on `confirmed` and on `failed` (what
// was typed when the entry broke off); on `gone` game_state is 1. The handle
// is deleted whichever way it ends.
KeyEntryEnd key_entry_run(const KeyEntrySpec& spec, const std::string& preset, bool restart_empty,
                          const std::function<void()>& page, std::string& out);
// As above; while the entry is typing, `between` runs after each pass and,
// when it returns true, the entry starts again with the text it gave.
KeyEntryEnd key_entry_run(const KeyEntrySpec& spec, const std::string& preset, bool restart_empty,
                          const std::function<void()>& page, const std::function<bool(std::string&)>& between,
                          std::string& out);
