/*
 * Wraps the kit's text entry handle: make it, ask its state, read and draw its text, delete it.
 * key_entry_run joins these into a blocking loop that draws the caller's page under the entry and
 * presents once a pass. Every restart deletes the old handle before a new one is made.
 */
#include "ui/key_entry.h"

#include <algorithm>
#include <vector>

#include "model/shell.h"
#include "platform/kit.h"
#include "ui/frame.h"
#include "ui/present.h"

int key_entry_make(const KeyEntrySpec& spec, const std::string& preset) {
  // A digits entry sets both of the kit's last flags, single-byte only and numbers only.
  const int handle =
      MakeKeyInput(spec.max_bytes, spec.cancel_ok ? 1 : 0, spec.digits_only ? 1 : 0, spec.digits_only ? 1 : 0);
  SetActiveKeyInput(handle);
  SetKeyInputString(preset.c_str(), handle);
  return handle;
}

int key_entry_check(int handle) { return CheckKeyInput(handle); }

std::string key_entry_text(int handle) {
  // The kit is not told this size, so an entry's byte limit must stay below 4096.
  std::vector<char> typed(4096, '\0');
  if (GetKeyInputString(typed.data(), handle) != 0) return {};
  return typed.data();
}

void key_entry_draw(const KeyEntrySpec& spec, int handle) {
  // The kit's mark of an entry that takes kana is a kana: the English
  // interface shows none (a digits entry keeps its Latin mark).
  if (langmode == 0 || spec.digits_only) key_entry_mode_draw(spec.mode_x, spec.mode_y);
  DrawKeyInputString(spec.text_x, spec.text_y, handle);
}

void key_entry_mode_draw(int x, int y) {
  const UiBox& inside = ui_frame_panels().front().box;
  // Either mark (あ, Aa) is one full-width character wide.
  const int size = GetFontSize();
  DrawKeyInputModeString(std::min(x, inside.x2 - size), std::min(y, inside.y2 - size));
}

void key_entry_delete(int& handle) {
  if (handle < 0) return;
  DeleteKeyInput(handle);
  handle = -1;
}

KeyEntryEnd key_entry_run(const KeyEntrySpec& spec, const std::string& preset, bool restart_empty,
                          const std::function<void()>& page, std::string& out) {
  // The empty function stands for no test between passes; the loop checks for it before calling.
  return key_entry_run(spec, preset, restart_empty, page, {}, out);
}

KeyEntryEnd key_entry_run(const KeyEntrySpec& spec, const std::string& preset, bool restart_empty,
                          const std::function<void()>& page, const std::function<bool(std::string&)>& between,
                          std::string& out) {
  int handle = key_entry_make(spec, preset);
  for (;;) {
    page();
    key_entry_draw(spec, handle);
    present_frame();
    if (window_gone_check()) {
      key_entry_delete(handle);
      return KeyEntryEnd::gone;
    }
    const int state = key_entry_check(handle);
    if (state == kKeyEntryTyping) {
      std::string restart;
      if (between && between(restart)) {
        key_entry_delete(handle);
        handle = key_entry_make(spec, restart);
      }
      input_wait_turn();
      continue;
    }
    // The text must be read before the handle that holds it is deleted.
    const std::string typed = key_entry_text(handle);
    key_entry_delete(handle);
    if (state == kKeyEntryCancelled) return KeyEntryEnd::cancelled;
    if (state == kKeyEntryConfirmed && restart_empty && typed.empty()) {
      handle = key_entry_make(spec, preset);
      continue;
    }
    // Cancelled and gone return earlier and leave out untouched.
    out = typed;
    return state == kKeyEntryConfirmed ? KeyEntryEnd::confirmed : KeyEntryEnd::failed;
  }
}
