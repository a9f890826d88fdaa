#include "ui/name_input.h"

#include <cstring>
#include <string_view>
#include <vector>

#include "model/shell.h"
#include "platform/cp932.h"
#include "platform/kit.h"
#include "ui/choice.h"
#include "ui/kanji_keyboard.h"
#include "ui/palette.h"
#include "ui/present.h"

namespace {

constexpr int kEntryCompleted = 1;
constexpr int kEntryCancelled = 2;

// The kit's text entry, asked again until it gives a non-empty text.
int typed_name(std::array<char, 12>& out, bool cancel_allowed) {
  std::array<char, 12> buffer{};
  for (;;) {
    buffer.fill('\0');
    const int result = KeyInputString(kNameInputX, kNameInputY, kNameInputBytes, buffer.data(), cancel_allowed ? 1 : 0);
    if (window_gone_check()) return -1;
    if (result == kEntryCancelled && cancel_allowed) return 0;
    if (result == kEntryCompleted && buffer[0] != '\0') break;
    refresh_if_stale();
    Sleep(1);
  }
  out = buffer;
  return 1;
}

int keyboard_name(std::array<char, 12>& out, bool cancel_allowed) {
  kanji_cancel_enabled = cancel_allowed ? 1 : 0;
  kanji_keyboard_input();
  if (window_gone_check() || game_state == kGameStateQuit) return -1;
  if (kanji_cancelled == 1) return 0;
  out.fill('\0');
  const std::string_view name(kanji_name_buffer, ::strnlen(kanji_name_buffer, sizeof kanji_name_buffer));
  name.copy(out.data(), plat::cp932_cut_length(name, kNameInputBytes));
  return 1;
}

}  // namespace

int name_input(std::array<char, 12>& out, const char* prompt, bool cancel_allowed) {
  if (langmode == 0) return typed_name(out, cancel_allowed);
  DrawBox(187, 417, 637, 477, colour_black(), 1);
  DrawString(187, 417, "Do you want to enter it in KANJI?", colour_text());
  DrawString(200, 460, "I love KANJI", colour_choice());
  DrawString(400, 460, "No I don't", colour_choice());
  present_frame();
  const int pick = ui_choose({{200, 460, 300, 480}, {400, 460, 500, 480}});
  if (pick < 0) return -1;
  if (pick == 0) return keyboard_name(out, cancel_allowed);
  ClearDrawScreen();
  DrawString(187, 417, prompt, colour_text());
  present_frame();
  return typed_name(out, cancel_allowed);
}

int name_entry(std::string& out, int max_bytes, const std::string& preset, int x, int y,
               const std::function<void()>& page) {
  return name_entry(out, max_bytes, preset, x, y, page, {});
}

int name_entry(std::string& out, int max_bytes, const std::string& preset, int x, int y,
               const std::function<void()>& page, const std::function<bool(std::string&)>& between) {
  constexpr int kModeX = 624, kModeY = 464;  // the input-mode mark in the screen's bottom-right corner
  auto begin = [&](const std::string& text) {
    const int h = MakeKeyInput(max_bytes, 1, 0, 0);  // Esc allowed, any characters
    SetActiveKeyInput(h);
    SetKeyInputString(text.c_str(), h);
    return h;
  };
  int handle = begin(preset);
  std::vector<char> typed(static_cast<std::size_t>(max_bytes) + 1, '\0');
  for (;;) {
    page();
    DrawKeyInputModeString(kModeX, kModeY);
    DrawKeyInputString(x, y, handle);
    present_frame();
    if (window_gone_check()) {
      DeleteKeyInput(handle);
      return -1;
    }
    const int state = CheckKeyInput(handle);
    if (state == 0) {
      std::string restart;
      if (between && between(restart)) {
        DeleteKeyInput(handle);
        handle = begin(restart);
      }
      Sleep(1);
      continue;
    }
    std::fill(typed.begin(), typed.end(), '\0');
    GetKeyInputString(typed.data(), handle);
    DeleteKeyInput(handle);
    if (state == kEntryCompleted && typed[0] == '\0') {
      handle = begin(preset);  // an empty name is never taken
      continue;
    }
    if (state == kEntryCancelled) return 0;
    out.assign(typed.data());  // confirmed, or what was typed before the entry failed
    return 1;
  }
}
