// State shared by the system core, the backends, input and the test support
// (inside the platform layer only; free of library headers).
#pragma once

#include <csignal>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core.h"
#include "platform/test_support.h"

namespace plat {

// Records and hooks of the system core.
struct SystemState {
  bool recording = false;
  std::vector<std::string> calls;
  std::vector<test::DrawnText> drawn;
  std::vector<test::DrawnText> past_right_edge;
  std::vector<test::PresentHook> hooks;
  int presents = 0;
  bool closed = false;  // DxLib_End has run
  bool init_fails = false;  // tests: DxLib_Init reports a failure
};
SystemState& system_state();

// Set by the SIGINT/SIGTERM handler; the next pump reports the window gone.
extern volatile std::sig_atomic_t g_signalled;

// Replaces the active backend with a fresh headless one (test reset).
void use_headless_backend();

// One scripted input event of the headless backend.
struct ScriptEvent {
  enum class Kind { mouse_move, mouse_down, mouse_up, key_down, key_up, text, text_cancel, wait, close };
  Kind kind;
  int a = 0;  // x, buttons, scan code or milliseconds
  int b = 0;  // y
  std::string text;  // CP932
};

struct HeadlessState {
  std::deque<ScriptEvent> queue;
  int head_since = 0;       // clock when the current head reached the front
  bool queried = false;     // the game looked at the input since the last event
  bool close_when_dry = true;
  int gone_at_poll = -1;    // the pump numbered so reports gone; -1 never
  int polls = 0;
  int clock = 0;            // virtual milliseconds
  bool gone = false;
};
HeadlessState& headless_state();
void push_script_event(ScriptEvent event);

// DirectInput scan code of an SDL scancode (0 when the key is not mapped).
int scan_code_from_sdl(int sdl_scancode);
// SDL's scancode for a key name such as "Return" (for tests of the table).
int sdl_scancode_from_name(const char* name);
// Keys that a text entry reads as editing commands.
bool is_editing_key(int scan_code);

}  // namespace plat
