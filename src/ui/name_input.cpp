/*
 * Gets a name from the player by the on-screen kanji keyboard, the kit's blocking entry or a
 * handle entry over the caller's page. The name_input forms choose between keyboard and typing by
 * the interface language and, in English, by the player's pick. The keyboard and the blocking
 * entry repeat until the text passes name_text_valid. All share one result: 1 entered, 0
 * cancelled, -1 window gone.
 */
#include "ui/name_input.h"

#include <string_view>
#include <vector>

#include "model/shell.h"
#include "model/text_field.h"
#include "platform/kit.h"
#include "ui/choice.h"
#include "ui/kanji_keyboard.h"
#include "ui/key_entry.h"
#include "ui/palette.h"
#include "ui/present.h"

namespace {

constexpr int kEntryCompleted = 1;
constexpr int kEntryCancelled = 2;

// The keyboard opens again while its name is not a name (spaces only).
int keyboard_name(std::array<char, 12>& out, bool cancel_allowed) {
  for (;;) {
    // Set again on each round, because the keyboard clears the flag when it returns.
    kanji_cancel_enabled = cancel_allowed ? 1 : 0;
    kanji_keyboard_input();
    // This test comes before the cancel test, since the keyboard reports a lost window as
    // cancelled too.
    if (window_gone_check() || game_state == kGameStateQuit) return -1;
    if (kanji_cancelled == 1) return 0;
    std::array<char, 12> name{};
    text_field_set(name, text_field_view(kanji_name_buffer, sizeof kanji_name_buffer), kNameInputBytes);
    if (name_text_valid(text_field_view(name.data(), name.size()))) {
      out = name;
      return 1;
    }
  }
}

}  // namespace

int name_typed(std::array<char, 12>& out, int x, int y, bool cancel_allowed) {
  std::array<char, 12> buffer{};
  for (;;) {
    // Text refused in the last round is cleared before the entry is asked again.
    buffer.fill('\0');
    const int result = KeyInputString(x, y, kNameInputBytes, buffer.data(), cancel_allowed ? 1 : 0);
    if (window_gone_check()) return -1;
    if (result == kEntryCancelled && cancel_allowed) return 0;
    if (result == kEntryCompleted && name_text_valid(text_field_view(buffer.data(), buffer.size()))) break;
    refresh_if_stale();
    Sleep(1);
  }
  // Written only here, so out keeps its old value on cancel or a lost window.
  out = buffer;
  return 1;
}

int name_input(std::array<char, 12>& out, const std::function<int()>& typed, bool cancel_allowed) {
  if (langmode == 0) return typed();
  DrawBox(187, 417, 637, 477, colour_black(), 1);
  DrawString(187, 417, "Do you want to enter it in KANJI?", colour_text());
  DrawString(200, 460, "I love KANJI", colour_choice());
  DrawString(400, 460, "No I don't", colour_choice());
  present_frame();
  // The pick follows the order of the rectangles: 0 is the keyboard, 1 is typing, and a negative
  // value ends the input.
  const int pick = ui_choose({{200, 460, 300, 480}, {400, 460, 500, 480}});
  if (pick < 0) return -1;
  if (pick == 0) return keyboard_name(out, cancel_allowed);
  return typed();
}

int name_input(std::array<char, 12>& out, const char* prompt, bool cancel_allowed) {
  return name_input(
      out,
      [&] {
        // In English the question is still on screen and has to be replaced by the prompt.
        if (langmode != 0) {
          ClearDrawScreen();
          DrawString(187, 417, prompt, colour_text());
          present_frame();
        }
        return name_typed(out, kNameInputX, kNameInputY, cancel_allowed);
      },
      cancel_allowed);
}

int name_entry(std::string& out, int max_bytes, const std::string& preset, int x, int y,
               const std::function<void()>& page) {
  return name_entry(out, max_bytes, preset, x, y, page, {});
}

int name_entry(std::string& out, int max_bytes, const std::string& preset, int x, int y,
               const std::function<void()>& page, const std::function<bool(std::string&)>& between) {
  // Esc allowed, any characters, the input-mode mark asked for at the screen's bottom-right corner.
  const KeyEntrySpec spec{max_bytes, true, false, x, y};
  switch (key_entry_run(spec, preset, true, page, between, out)) {
    case KeyEntryEnd::confirmed:
    // An entry that broke off counts as entered, with whatever text it held.
    case KeyEntryEnd::failed: return 1;
    case KeyEntryEnd::cancelled: return 0;
    case KeyEntryEnd::gone: break;
  }
  return -1;
}
