// Window and system calls of the kit, the choice of backend, the call and
// drawn-text records and the present hooks.
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <utility>

#include "platform/core.h"
#include "platform/cp932.h"
#include "platform/kit.h"
#include "platform/system_internal.h"

namespace plat {

// Routes the kit's window, clock and wait calls to one backend, chosen at first use, while the
// settings and records sit in shared static state objects. DxLib_Init opens the backend and makes
// pumping meaningful; ProcessMessage and WaitTimer then pump it, and a failed pump, a signal or
// DxLib_End marks the window gone. ScreenFlip passes the frame to the backend, then to the present
// hooks, and empties the drawing record. Drawn texts and drawing operations are gathered alongside
// for the tests.
volatile std::sig_atomic_t g_signalled = 0;

namespace {

std::unique_ptr<Backend> g_backend;

// Upper bounds of the drawn-text record and of the drawing record: a long
// headless run would otherwise grow them without end. When full, the older
// half is dropped. The text record's bound can be set (drawn_text_limit):
// the benchmarks keep it small enough to stay in the processor's caches, as
// a record of megabytes made each new text of a fast-forward a trip to memory.
std::size_t g_drawn_text_limit = 200000;
constexpr std::size_t kDrawingOpLimit = 200000;
constexpr std::size_t kPastRightEdgeLimit = 1000;

// Just sets a flag, since little else is allowed inside a signal handler; pump_messages reads it
// later in the normal flow.
extern "C" void on_terminate_signal(int) { g_signalled = 1; }

void install_signal_handlers() {
  struct sigaction action {};
  action.sa_handler = on_terminate_signal;
  sigemptyset(&action.sa_mask);
  // Many system calls interrupted by these signals then resume instead of failing with EINTR.
  action.sa_flags = SA_RESTART;
  // Ctrl+C, a termination request, and the terminal closed.
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaction(signal, &action, nullptr);
}

// Adds the time of its scope to one of the kit_times while timing is on.
class KitCallTimer {
 public:
  // The timing switch is read once here, so turning it on in the middle of a scope cannot make the
  // destructor use a start time that was never taken.
  KitCallTimer(double test::KitTimes::*ms, long test::KitTimes::*count)
      : ms_(ms), count_(count), on_(system_state().timing) {
    if (on_) since_ = std::chrono::steady_clock::now();
  }
  ~KitCallTimer() {
    if (!on_) return;
    test::KitTimes& t = system_state().times;
    t.*ms_ += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - since_).count();
    ++(t.*count_);
  }
  // A copy would add the same span a second time when it is destroyed.
  KitCallTimer(const KitCallTimer&) = delete;
  KitCallTimer& operator=(const KitCallTimer&) = delete;

 private:
  double test::KitTimes::*ms_;
  long test::KitTimes::*count_;
  bool on_;
  std::chrono::steady_clock::time_point since_;
};

// The braced return builds the timer straight in the caller's variable, so deleted copying is no
// obstacle. The caller must name that variable, or the timing ends at once.
KitCallTimer present_timer() { return {&test::KitTimes::present_ms, &test::KitTimes::presents}; }
// Every wait of the kit counts for the latched presses' hold.
KitCallTimer wait_timer() {
  note_wait();
  return {&test::KitTimes::wait_ms, &test::KitTimes::waits};
}
KitCallTimer poll_timer() { return {&test::KitTimes::poll_ms, &test::KitTimes::polls}; }

bool env_set(const char* name) {
  const char* v = std::getenv(name);
  return v != nullptr && *v != '\0';
}

// Pumps the backend once: 0 while the window lives, -1 once it is gone (and
// forever after). Before DxLib_Init there is no window to report on.
int pump_messages() {
  KitState& k = kit();
  if (!k.initialised) return 0;
  if (k.gone) return -1;
  // The signal flag comes first, so the backend is not pumped after a signal. Either cause latches
  // gone, and later pumps return -1 above.
  if (g_signalled != 0 || !backend().pump()) {
    k.gone = true;
    return -1;
  }
  return 0;
}

}  // namespace

KitState& kit() {
  static KitState state;
  return state;
}

InputState& input() {
  static InputState state;
  return state;
}

SystemState& system_state() {
  static SystemState state;
  return state;
}

// Only the exact value 1 forces headless. With 0 or another value the display variables decide,
// and one non-empty variable of the three is enough for a window.
bool headless_selected() {
  const char* h = std::getenv("SORELUND_HEADLESS");
  if (h != nullptr && std::string(h) == "1") return true;
  return !env_set("DISPLAY") && !env_set("WAYLAND_DISPLAY") && !env_set("SDL_VIDEODRIVER");
}

// The environment is read when the first backend is made; changing it afterwards has no effect on
// an existing one.
Backend& backend() {
  if (!g_backend) g_backend = headless_selected() ? make_headless_backend() : make_sdl_backend();
  return *g_backend;
}

// A window is closed only if DxLib_Init had run. The assignment destroys the old backend, so a
// reference taken from backend() earlier must not be used after this.
void use_headless_backend() {
  if (g_backend && !g_backend->is_headless() && kit().initialised) g_backend->close();
  g_backend = make_headless_backend();
}

// The new window is opened before the old backend is touched, so a failure leaves the current one
// in place.
bool test::use_window_backend() {
  std::unique_ptr<Backend> sdl = make_sdl_backend();
  if (!sdl->open()) return false;
  if (g_backend && kit().initialised) g_backend->close();
  g_backend = std::move(sdl);
  return true;
}
void test::close_window() { kit().gone = true; }

// With at least 2, half the limit is at least 1, so a full record really drops something before it
// grows again.
void test::drawn_text_limit(std::size_t texts) { g_drawn_text_limit = std::max<std::size_t>(texts, 2); }

void test::time_kit_calls(bool on) { system_state().timing = on; }
test::KitTimes test::kit_times() { return system_state().times; }

void record_call(const char* name) {
  SystemState& s = system_state();
  if (s.recording) s.calls.emplace_back(name);
}

void record_text(const char* text, int x, int y, unsigned int color, int size, bool vertical, int width) {
  if (text == nullptr || !backend().is_headless()) return;
  auto& drawn = system_state().drawn;
  // At the default limit the oldest 100000 texts go at once, so the costly shift comes once per
  // 100000 new texts.
  if (drawn.size() >= g_drawn_text_limit) drawn.erase(drawn.begin(), drawn.begin() + g_drawn_text_limit / 2);
  drawn.push_back({text, x, y, color, size, vertical, width});
  auto& past = system_state().past_right_edge;
  // Width runs along the line of writing. At x 600 with size 24 and width 200, vertical text ends
  // at 624 and fits, horizontal text ends at 800 and is noted. When this list is full, new entries
  // are skipped and the earliest stay.
  if ((vertical ? x + size : x + width) > kScreenWidth && past.size() < kPastRightEdgeLimit)
    past.push_back(drawn.back());
  if (drawing_recorded()) {
    SystemState& s = system_state();
    // The format is credited only if its output equals this text. It is cleared after one text
    // either way, so a later equal text is not credited to it by mistake.
    const char* source = s.last_format != nullptr && s.last_formatted == text ? s.last_format : text;
    s.last_format = nullptr;
    // clang-format off
    test::DrawOp op{test::DrawOp::Kind::text, x, y, x + (vertical ? size : width), y + (vertical ? width : size), color,
                    drawn.back(), source, {}};
    // clang-format on
    record_drawing_op(std::move(op));
  }
}

void note_formatted(const char* format, const std::string& out) {
  SystemState& s = system_state();
  // The pointer is kept, not the characters, so the format must stay alive until the next text is
  // recorded.
  s.last_format = format;
  s.last_formatted = out;
}

void record_drawing_op(test::DrawOp op) {
  auto& ops = system_state().ops;
  if (ops.size() >= kDrawingOpLimit) ops.erase(ops.begin(), ops.begin() + kDrawingOpLimit / 2);
  ops.push_back(std::move(op));
}

void run_present_hooks(const std::uint32_t* frame) {
  // Hooks run before the clearing, so they can still read the operations that made this frame.
  for (const auto& hook : system_state().hooks) hook(frame);
  system_state().ops.clear();
}

}  // namespace plat

using plat::kit;
using plat::record_call;

int SetUseCharCodeFormat(int code_page) {
  record_call("SetUseCharCodeFormat");
  kit().code_page = code_page;
  return 0;
}

int SetGraphMode(int width, int height, int color_bits, int /*refresh_rate*/) {
  record_call("SetGraphMode");
  // The frame is always 640x480; 1024x768 shows it scaled up.
  const bool ok = (width == 640 && height == 480) || (width == 1024 && height == 768);
  // A mixed pair such as 640x768 is refused, and the earlier setting stays as it was.
  if (!ok) return -1;
  kit().graph_width = width;
  kit().graph_height = height;
  kit().color_bits = color_bits;
  return 0;
}

int ChangeWindowMode(int window_flag) {
  record_call("ChangeWindowMode");
  kit().window_mode = window_flag != 0;
  return 0;
}

int SetMainWindowText(const char* title) {
  record_call("SetMainWindowText");
  kit().title = title != nullptr ? title : "";
  return 0;
}

int SetWindowIconID(int id) {
  record_call("SetWindowIconID");
  kit().icon_id = id;
  return 0;
}

int SetWindowUserCloseEnableFlag(int flag) {
  record_call("SetWindowUserCloseEnableFlag");
  kit().user_close_enabled = flag != 0;
  return 0;
}

int SetAlwaysRunFlag(int flag) {
  record_call("SetAlwaysRunFlag");
  kit().always_run = flag != 0;
  return 0;
}

int SetOutApplicationLogValidFlag(int flag) {
  record_call("SetOutApplicationLogValidFlag");
  kit().app_log = flag != 0;
  return 0;
}

int DxLib_Init() {
  record_call("DxLib_Init");
  plat::KitState& k = kit();
  // A repeated call succeeds without reopening, but after DxLib_End it reports -1, as closed stays
  // set.
  if (k.initialised) return plat::system_state().closed ? -1 : 0;
  // On failure initialised stays false, so a later call tries again.
  if (plat::system_state().init_fails || !plat::backend().open()) return -1;
  k.initialised = true;
  k.gone = false;
  k.active = true;
  plat::install_signal_handlers();
  return 0;
}

int DxLib_End() {
  record_call("DxLib_End");
  plat::SystemState& s = plat::system_state();
  // Ending twice, or without a successful DxLib_Init, succeeds without touching the backend.
  if (!kit().initialised || s.closed) return 0;
  plat::backend().close();
  s.closed = true;
  kit().gone = true;
  return 0;
}

int ProcessMessage() {
  record_call("ProcessMessage");
  const auto timed = plat::poll_timer();
  return plat::pump_messages();
}

int GetActiveFlag() {
  record_call("GetActiveFlag");
  return kit().active ? 1 : 0;
}

int GetWindowModeFlag() {
  record_call("GetWindowModeFlag");
  return kit().window_mode ? 1 : 0;
}

int SetMouseDispFlag(int flag) {
  record_call("SetMouseDispFlag");
  kit().mouse_visible = flag != 0;
  return 0;
}

int ScreenFlip() {
  record_call("ScreenFlip");
  const auto timed = plat::present_timer();
  const bool touched = plat::take_frame_touched();
  const std::uint32_t* f = plat::frame_pixels();
  plat::backend().present(f, touched);
  plat::run_present_hooks(f);
  // Counted after the hooks, so a hook in the first flip still sees 0 presents.
  ++plat::system_state().presents;
  return 0;
}

int WaitTimer(int ms) {
  record_call("WaitTimer");
  const auto timed = plat::wait_timer();
  plat::Backend& b = plat::backend();
  const int start = b.clock_ms();
  // The clock is read afresh each round because a wait may end early: with 30 of 100 ms gone, the
  // next asks for 70. Pumping before each wait lets a closed window end it with -1; zero or
  // negative ms returns 0 without pumping.
  for (int elapsed = 0; elapsed < ms; elapsed = b.clock_ms() - start) {
    if (plat::pump_messages() != 0) return -1;
    b.wait_event(ms - elapsed);
  }
  return 0;
}

int GetNowCount() {
  record_call("GetNowCount");
  return plat::backend().clock_ms();
}

// Unlike WaitTimer this does not pump, so a closed window is noticed at a later pump.
void Sleep(unsigned int ms) {
  record_call("Sleep");
  const auto timed = plat::wait_timer();
  plat::backend().sleep_ms(static_cast<int>(ms));
}

void plat::show_presented() {
  if (window_open()) backend().show_held_back();
}

bool plat::window_open() { return kit().initialised && !kit().gone && !plat::system_state().closed; }

void plat::failure_say(const std::string& text) { failure_say_host(utf8_from_cp932(text)); }

void plat::failure_say_host(const std::string& text) {
  // Written and flushed before the message box, so the text is out even while the box waits. The
  // box appears only when no window is open.
  std::fwrite(text.data(), 1, text.size(), stderr);
  std::fputc('\n', stderr);
  std::fflush(stderr);
  if (!window_open()) backend().message_box(text);
}

void plat::wait_event(int ms) {
  // Done before the timer starts, so its time is not counted as waiting.
  backlog_drop_if_marked();
  const auto timed = wait_timer();
  backend().wait_event(ms);
}
