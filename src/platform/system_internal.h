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
  bool recording_drawing = false;
  std::vector<test::DrawOp> ops;  // since the last present
  // The last format the formatter filled while the drawing record is on, and
  // its output: a text drawn with that output came from that format.
  const char* last_format = nullptr;
  std::string last_formatted;
  int presents = 0;
  bool timing = false;  // kit_times are gathered
  test::KitTimes times;
  bool closed = false;      // DxLib_End has run
  bool init_fails = false;  // tests: DxLib_Init reports a failure
};
SystemState& system_state();

// Set by the SIGINT/SIGTERM/SIGHUP handler; the next pump reports the window gone.
extern volatile std::sig_atomic_t g_signalled;

// The drawing record of the test support: whether it is on, and one
// operation added to it.
inline bool drawing_recorded() { return system_state().recording_drawing; }
void record_drawing_op(test::DrawOp op);
// The formatter's output `out` of `format`, for the drawing record.
void note_formatted(const char* format, const std::string& out);

// Replaces the active backend with a fresh headless one (test reset).
void use_headless_backend();

// One scripted input event of the headless backend.
struct ScriptEvent {
  // quick_click and quick_key arrive whole (down and up) at the next pump,
  // whether or not the game looked at the input; with_previous ones together
  // with the event before them.
  // clang-format off
  enum class Kind { mouse_move, mouse_down, mouse_up, key_down, key_up, quick_click, quick_key, text, text_cancel, wait,
                    close };
  // clang-format on
  Kind kind;
  int a = 0;                   // x, buttons, scan code or milliseconds
  int b = 0;                   // y
  std::string text;            // CP932
  int c = 0;                   // buttons of a quick click
  bool with_previous = false;  // arrives at the same pump as the event before it
  int held_ms = 0;             // how long a quick press was down
};

struct HeadlessState {
  std::deque<ScriptEvent> queue;
  int head_since = 0;    // clock when the current head reached the front
  bool queried = false;  // the game looked at the input since the last event
  bool close_when_dry = true;
  int gone_at_poll = -1;  // the pump numbered so reports gone; -1 never
  int polls = 0;
  int clock = 0;    // virtual milliseconds
  int pump_ms = 0;  // the clock's step at each pump
  bool gone = false;
};
HeadlessState& headless_state();
void push_script_event(ScriptEvent event);

// Where the 640x480 picture goes in an output of out_w x out_h pixels: as
// large as fits with its aspect kept, centred, with black bars on the sides
// that are left over.
struct Letterbox {
  int x, y, w, h;
};
Letterbox letterbox(int out_w, int out_h);
// The frame position under window position (x, y) of a window of win_w x win_h
// (in the desktop's units) whose output has out_w x out_h pixels; outside
// 0..639 x 0..479 over the bars.
struct FramePoint {
  int x, y;
};
FramePoint frame_point(int x, int y, int win_w, int win_h, int out_w, int out_h);

// The window the sdl backend opens. In window mode one of the screen-size
// setting (640x480 or 1024x768) centred on the display; in full screen a
// borderless window already covering the display (display_*), then asked to be
// full screen: without a window manager nobody carries that request out, and a
// smaller window would keep its size while SDL draws for the display's.
struct WindowPlace {
  int x, y, w, h;
  bool full_screen;
};
WindowPlace window_place(bool window_mode, int graph_w, int graph_h, int display_x, int display_y, int display_w,
                         int display_h);

// Tests of the sdl backend (offscreen video driver): what the window shows,
// read back as 0x00RRGGBB rows; a left-button press or release sent at a
// window position; a new window size; an exposure (these three are taken at
// the next pump); how often the window was drawn; whether a picture
// presented waits to be shown; a longer least time between two pictures
// shown, so that a loaded machine cannot make one due. False (-1) with
// another backend.
bool sdl_read_shown(Backend& b, std::vector<std::uint32_t>& pixels, int& width, int& height);
bool sdl_send_left_button(Backend& b, int x, int y, bool down);
// A key's press or release (a desktop's auto-repeat of a held key when
// `repeat`), by SDL scancode, and the desktop's request to quit; taken at
// the next pump.
bool sdl_send_key(Backend& b, int sdl_scancode, bool down, bool repeat);
bool sdl_send_quit(Backend& b);
bool sdl_resize_window(Backend& b, int w, int h);
bool sdl_send_expose(Backend& b);
int sdl_redraws(Backend& b);
bool sdl_holds_back(Backend& b);
void sdl_set_show_interval(Backend& b, int ms);

// DirectInput scan code of an SDL scancode (0 when the key is not mapped).
int scan_code_from_sdl(int sdl_scancode);
// SDL's scancode for a key name such as "Return" (for tests of the table).
int sdl_scancode_from_name(const char* name);
// Keys that a text entry reads as editing commands.
bool is_editing_key(int scan_code);

}  // namespace plat
