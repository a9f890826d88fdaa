// Headless test support: scripted input, window state, the virtual clock,
// frames and the drawn-text and call records.
#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/core.h"
#include "platform/cp932.h"
#include "platform/kit.h"
#include "platform/system_internal.h"
#include "platform/test_support.h"

namespace plat::test {

using Kind = ScriptEvent::Kind;

// Lets tests drive the kit without a display: they queue input, steer the virtual clock and window
// state, and read back frames and records. Most calls work on the same shared state objects the
// kit itself uses, and the queueing calls end in push_script_event, with queue_script building
// them from text. Resetting must come first, since events, hooks, records and switches set before
// it are lost.
void reset() {
  // Must precede the replacement of the kit state, because it reads initialised there to decide
  // whether an open window needs closing.
  use_headless_backend();
  kit() = KitState{};
  input() = InputState{};
  headless_state() = HeadlessState{};
  system_state() = SystemState{};
  g_signalled = 0;
  reset_draw_state();
  reset_font_state();
  reset_sound_state();
  reset_rand_state();
  reset_alloc_state();
  reset_file_fault_state();
  reset_folder_lock_state();
  reset_key_input_state();
  clear_format_mismatches();
}

void set_init_fails(bool fails) { system_state().init_fails = fails; }

void start() {
  // This also clears init_fails, so a test of a failing start calls reset, set_init_fails and
  // DxLib_Init itself.
  reset();
  DxLib_Init();
}

void queue_mouse_move(int x, int y) { push_script_event({Kind::mouse_move, x, y, {}}); }
void queue_mouse_down(int buttons) { push_script_event({Kind::mouse_down, buttons, 0, {}}); }
void queue_mouse_up(int buttons) { push_script_event({Kind::mouse_up, buttons, 0, {}}); }

// The button stays down for one millisecond of the clock, so a screen that
// pumps once more after its wait still sees it held in its hit tests.
void queue_click(int x, int y, int buttons) {
  queue_mouse_move(x, y);
  queue_mouse_down(buttons);
  queue_wait(1);
  queue_mouse_up(buttons);
}

void queue_key_down(int scan_code) { push_script_event({Kind::key_down, scan_code, 0, {}}); }
void queue_key_up(int scan_code) { push_script_event({Kind::key_up, scan_code, 0, {}}); }

void queue_key_press(int scan_code) {
  // The wait keeps press and release one millisecond of the clock apart, as in queue_click.
  queue_key_down(scan_code);
  queue_wait(1);
  queue_key_up(scan_code);
}

void queue_quick_click(int x, int y, int buttons) { push_script_event({Kind::quick_click, x, y, {}, buttons}); }
void queue_quick_key_press(int scan_code) { push_script_event({Kind::quick_key, scan_code, 0, {}}); }

void queue_quick_clicks(int x, int y, int count, int buttons, int held_ms) {
  // The first click stands alone and the rest join its pump: a count of 3 gives with_previous
  // false, true, true. A count of 0 queues nothing.
  for (int i = 0; i < count; ++i) push_script_event({Kind::quick_click, x, y, {}, buttons, i > 0, held_ms});
}

void queue_quick_key_presses(int scan_code, int count, int held_ms) {
  // The 0 after the empty text fills the button field, which stands before the two fields needed
  // here.
  for (int i = 0; i < count; ++i) push_script_event({Kind::quick_key, scan_code, 0, {}, 0, i > 0, held_ms});
}

void queue_text(const std::string& utf8) { push_script_event({Kind::text, 0, 0, cp932_from_utf8(utf8)}); }
void queue_text_cancel() { push_script_event({Kind::text_cancel, 0, 0, {}}); }
void queue_wait(int ms) { push_script_event({Kind::wait, ms, 0, {}}); }
void queue_close() { push_script_event({Kind::close, 0, 0, {}}); }
namespace {

struct KeyName {
  const char* name;
  int scan_code;
};
// clang-format off
constexpr KeyName kKeyNames[] = {
    {"enter", KEY_INPUT_RETURN}, {"esc", KEY_INPUT_ESCAPE}, {"space", KEY_INPUT_SPACE},
    {"backspace", KEY_INPUT_BACK}, {"up", KEY_INPUT_UP},     {"down", KEY_INPUT_DOWN},
    {"left", KEY_INPUT_LEFT},      {"right", KEY_INPUT_RIGHT},
};
// clang-format on

// A whole decimal number within 0..max; false for anything else.
bool number_read(const std::string& word, int max, int& out) {
  // Nine digits give at most 999999999, so the sum below cannot overflow a 32-bit int. Leading
  // zeros count towards the nine.
  if (word.empty() || word.size() > 9) return false;
  int v = 0;
  for (const char c : word) {
    if (c < '0' || c > '9') return false;
    v = v * 10 + (c - '0');
  }
  if (v > max) return false;
  // Written only on success, so a refused word leaves the caller's value as it was.
  out = v;
  return true;
}

}  // namespace

std::string queue_script(const std::string& script) {
  std::vector<std::function<void()>> events;
  std::istringstream lines(script);
  std::string line;
  for (int n = 1; std::getline(lines, line); ++n) {
    // A carriage return left from a CRLF line end would stay in typed text, as the trimming there
    // takes off just spaces and tabs.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // Without a # the search gives npos and the whole line is kept. Typed text cannot contain a #,
    // as the cut comes first.
    const std::string content = line.substr(0, line.find('#'));
    std::istringstream words(content);
    std::string verb;
    if (!(words >> verb)) continue;
    std::vector<std::string> args;
    for (std::string w; words >> w;) args.push_back(w);
    const std::string where = "line " + std::to_string(n) + ": ";
    int x = 0, y = 0, v = 0;
    if (verb == "click" || verb == "rclick") {
      if (args.size() != 2 || !number_read(args[0], 639, x) || !number_read(args[1], 479, y)) {
        return where + verb + " takes X (0-639) and Y (0-479)";
      }
      const int buttons = verb == "click" ? MOUSE_INPUT_LEFT : MOUSE_INPUT_RIGHT;
      // Captured by value, since these variables are gone when the closures run after the loop.
      events.push_back([x, y, buttons] { queue_click(x, y, buttons); });
    } else if (verb == "key") {
      if (args.size() != 1) return where + "key takes one key";
      int code = -1;
      // Names must match exactly, in lower case. If none does, code is still -1 and the word is
      // tried as a decimal scan code, so "key 30" presses code 30.
      for (const KeyName& k : kKeyNames) {
        if (args[0] == k.name) code = k.scan_code;
      }
      if (code < 0 && !number_read(args[0], 255, code)) return where + "unknown key " + args[0];
      events.push_back([code] { queue_key_press(code); });
    } else if (verb == "text") {
      // Everything after the verb, without the spaces around it.
      const std::size_t after = content.find("text") + 4;
      // The verb is the first word, so the first "text" found is the verb itself, even in "text
      // text". Spaces inside the typed text stay; a bare verb queues an empty text.
      const std::size_t first = content.find_first_not_of(" \t", after);
      std::string typed = first == std::string::npos ? std::string() : content.substr(first);
      while (!typed.empty() && (typed.back() == ' ' || typed.back() == '\t')) typed.pop_back();
      events.push_back([typed] { queue_text(typed); });
    } else if (verb == "cancel" && args.empty()) {
      events.push_back([] { queue_text_cancel(); });
    } else if (verb == "wait") {
      if (args.size() != 1 || !number_read(args[0], 3'600'000, v)) return where + "wait takes milliseconds";
      events.push_back([v] { queue_wait(v); });
    } else if (verb == "close" && args.empty()) {
      events.push_back([] { queue_close(); });
    } else {
      // Also reached by cancel or close with extra words, since their branches ask for no
      // arguments.
      return where + "unknown event " + verb;
    }
  }
  for (const auto& queue : events) queue();
  return {};
}

int queued_events() { return static_cast<int>(headless_state().queue.size()); }
void set_close_when_dry(bool on) { headless_state().close_when_dry = on; }

void set_window_gone_after_polls(int polls) {
  HeadlessState& h = headless_state();
  // Stored as an absolute pump number: after 5 pumps, a request for 2 gives 7. A request for 0
  // counts as 1, the next pump, and a negative one switches this off.
  h.gone_at_poll = polls < 0 ? -1 : h.polls + std::max(polls, 1);
}

// A negative step becomes 0, so pumping cannot turn the clock back.
void set_pump_ms(int ms) { headless_state().pump_ms = std::max(ms, 0); }

void set_active(bool active) { kit().active = active; }
int poll_count() { return headless_state().polls; }

int virtual_now() { return headless_state().clock; }
void advance_clock(int ms) {
  if (ms > 0) headless_state().clock += ms;
}

void add_present_hook(PresentHook hook) { system_state().hooks.push_back(std::move(hook)); }
int present_count() { return system_state().presents; }

std::uint32_t pixel(int x, int y) {
  // Outside the frame the answer is 0, which a test cannot tell from a black pixel.
  if (!in_frame(x, y)) return 0;
  return frame_pixels()[y * kScreenWidth + x];
}

namespace {

// libpng's error jump lands here; nothing with a destructor lives in this frame.
bool write_png(std::FILE* file, png_bytep* rows) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (png == nullptr) return false;
  png_infop info = png_create_info_struct(png);
  // When a libpng call below fails, control returns to setjmp with a nonzero value, and the
  // structures are freed here. The file stays open for the caller to close.
  if (info == nullptr || setjmp(png_jmpbuf(png)) != 0) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_init_io(png, file);
  png_set_IHDR(png, info, kScreenWidth, kScreenHeight, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_rows(png, info, rows);
  png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

bool save_frame_png(const std::string& path, const std::uint32_t* pixels) {
  if (pixels == nullptr) pixels = frame_pixels();
  constexpr std::size_t kPixels = static_cast<std::size_t>(kScreenWidth) * kScreenHeight;
  std::vector<png_byte> rgb(kPixels * 3);
  for (std::size_t i = 0; i < kPixels; ++i) {
    // The casts keep the low byte of each shift, so 0x00123456 becomes 0x12, 0x34, 0x56 and the
    // top byte is dropped.
    rgb[i * 3] = static_cast<png_byte>(pixels[i] >> 16);
    rgb[i * 3 + 1] = static_cast<png_byte>(pixels[i] >> 8);
    rgb[i * 3 + 2] = static_cast<png_byte>(pixels[i]);
  }
  std::vector<png_bytep> rows(kScreenHeight);
  // The rows point into rgb rather than copying it, so rgb must not be resized before the writing
  // is done.
  for (std::size_t y = 0; y < rows.size(); ++y) rows[y] = &rgb[y * kScreenWidth * 3];
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return false;
  const bool ok = write_png(file, rows.data());
  // Closing comes first in the expression, so the file is closed even after a failed write. Its
  // result counts because buffered bytes may reach the disk only then.
  return std::fclose(file) == 0 && ok;
}

// A reference to the live record: later drawing changes it, so a test that compares before and
// after must copy it.
const std::vector<DrawnText>& drawn_text() { return system_state().drawn; }
void clear_drawn_text() { system_state().drawn.clear(); }
const std::vector<DrawnText>& text_past_right_edge() { return system_state().past_right_edge; }
void clear_text_past_right_edge() { system_state().past_right_edge.clear(); }

bool text_was_drawn(const std::string& utf8) {
  for (const DrawnText& t : system_state().drawn) {
    // Records hold CP932, so each is converted before the search. The match must lie within one
    // drawn text; a sentence drawn in pieces is not found as a whole.
    if (utf8_from_cp932(t.text).find(utf8) != std::string::npos) return true;
  }
  return false;
}

// The right and bottom edges are exclusive, so 0, 0, 640, 480 just covers the frame, and larger
// rectangles count too.
bool DrawOp::whole_screen() const { return x1 <= 0 && y1 <= 0 && x2 >= kScreenWidth && y2 >= kScreenHeight; }
void record_drawing(bool on) { system_state().recording_drawing = on; }
bool drawing_recording() { return system_state().recording_drawing; }
// Emptied at the end of each present, so read it in a present hook or before the flip.
const std::vector<DrawOp>& drawing_ops() { return system_state().ops; }

// Switching off stops new entries but keeps those gathered until clear_calls or reset.
void record_calls(bool on) { system_state().recording = on; }
const std::vector<std::string>& calls() { return system_state().calls; }
void clear_calls() { system_state().calls.clear(); }

}  // namespace plat::test
