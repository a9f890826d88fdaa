// Keyboard and mouse queries of the kit, and the one table that maps SDL
// scancodes to the DirectInput scan codes the game uses.
#include <SDL_keyboard.h>
#include <SDL_scancode.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

#include "platform/core.h"
#include "platform/kit.h"
#include "platform/system_internal.h"

namespace plat {
namespace {

// clang-format off
constexpr std::pair<SDL_Scancode, int> kKeyPairs[] = {
    {SDL_SCANCODE_ESCAPE, KEY_INPUT_ESCAPE},
    {SDL_SCANCODE_1, KEY_INPUT_1}, {SDL_SCANCODE_2, KEY_INPUT_2}, {SDL_SCANCODE_3, KEY_INPUT_3},
    {SDL_SCANCODE_4, KEY_INPUT_4}, {SDL_SCANCODE_5, KEY_INPUT_5}, {SDL_SCANCODE_6, KEY_INPUT_6},
    {SDL_SCANCODE_7, KEY_INPUT_7}, {SDL_SCANCODE_8, KEY_INPUT_8}, {SDL_SCANCODE_9, KEY_INPUT_9},
    {SDL_SCANCODE_0, KEY_INPUT_0},
    {SDL_SCANCODE_MINUS, KEY_INPUT_MINUS},
    {SDL_SCANCODE_BACKSPACE, KEY_INPUT_BACK},
    {SDL_SCANCODE_TAB, KEY_INPUT_TAB},
    {SDL_SCANCODE_Q, KEY_INPUT_Q}, {SDL_SCANCODE_W, KEY_INPUT_W}, {SDL_SCANCODE_E, KEY_INPUT_E},
    {SDL_SCANCODE_R, KEY_INPUT_R}, {SDL_SCANCODE_T, KEY_INPUT_T}, {SDL_SCANCODE_Y, KEY_INPUT_Y},
    {SDL_SCANCODE_U, KEY_INPUT_U}, {SDL_SCANCODE_I, KEY_INPUT_I}, {SDL_SCANCODE_O, KEY_INPUT_O},
    {SDL_SCANCODE_P, KEY_INPUT_P},
    {SDL_SCANCODE_RETURN, KEY_INPUT_RETURN},
    {SDL_SCANCODE_LCTRL, KEY_INPUT_LCONTROL},
    {SDL_SCANCODE_A, KEY_INPUT_A}, {SDL_SCANCODE_S, KEY_INPUT_S}, {SDL_SCANCODE_D, KEY_INPUT_D},
    {SDL_SCANCODE_F, KEY_INPUT_F}, {SDL_SCANCODE_G, KEY_INPUT_G}, {SDL_SCANCODE_H, KEY_INPUT_H},
    {SDL_SCANCODE_J, KEY_INPUT_J}, {SDL_SCANCODE_K, KEY_INPUT_K}, {SDL_SCANCODE_L, KEY_INPUT_L},
    {SDL_SCANCODE_LSHIFT, KEY_INPUT_LSHIFT},
    {SDL_SCANCODE_Z, KEY_INPUT_Z}, {SDL_SCANCODE_X, KEY_INPUT_X}, {SDL_SCANCODE_C, KEY_INPUT_C},
    {SDL_SCANCODE_V, KEY_INPUT_V}, {SDL_SCANCODE_B, KEY_INPUT_B}, {SDL_SCANCODE_N, KEY_INPUT_N},
    {SDL_SCANCODE_M, KEY_INPUT_M},
    {SDL_SCANCODE_RSHIFT, KEY_INPUT_RSHIFT},
    {SDL_SCANCODE_KP_MULTIPLY, KEY_INPUT_MULTIPLY},
    {SDL_SCANCODE_LALT, KEY_INPUT_LALT},
    {SDL_SCANCODE_SPACE, KEY_INPUT_SPACE},
    {SDL_SCANCODE_CAPSLOCK, KEY_INPUT_CAPSLOCK},
    {SDL_SCANCODE_F1, 59}, {SDL_SCANCODE_F2, 60}, {SDL_SCANCODE_F3, 61}, {SDL_SCANCODE_F4, 62},
    {SDL_SCANCODE_F5, 63}, {SDL_SCANCODE_F6, 64}, {SDL_SCANCODE_F7, 65}, {SDL_SCANCODE_F8, 66},
    {SDL_SCANCODE_F9, 67}, {SDL_SCANCODE_F10, 68},
    {SDL_SCANCODE_KP_7, KEY_INPUT_NUMPAD7}, {SDL_SCANCODE_KP_8, KEY_INPUT_NUMPAD8},
    {SDL_SCANCODE_KP_9, KEY_INPUT_NUMPAD9}, {SDL_SCANCODE_KP_MINUS, KEY_INPUT_SUBTRACT},
    {SDL_SCANCODE_KP_4, KEY_INPUT_NUMPAD4}, {SDL_SCANCODE_KP_5, KEY_INPUT_NUMPAD5},
    {SDL_SCANCODE_KP_6, KEY_INPUT_NUMPAD6}, {SDL_SCANCODE_KP_PLUS, KEY_INPUT_ADD},
    {SDL_SCANCODE_KP_1, KEY_INPUT_NUMPAD1}, {SDL_SCANCODE_KP_2, KEY_INPUT_NUMPAD2},
    {SDL_SCANCODE_KP_3, KEY_INPUT_NUMPAD3}, {SDL_SCANCODE_KP_0, KEY_INPUT_NUMPAD0},
    {SDL_SCANCODE_KP_PERIOD, KEY_INPUT_DECIMAL},
    {SDL_SCANCODE_F11, 87}, {SDL_SCANCODE_F12, 88},
    {SDL_SCANCODE_KP_ENTER, KEY_INPUT_NUMPADENTER},
    {SDL_SCANCODE_RCTRL, KEY_INPUT_RCONTROL},
    {SDL_SCANCODE_KP_DIVIDE, KEY_INPUT_DIVIDE},
    {SDL_SCANCODE_RALT, KEY_INPUT_RALT},
    {SDL_SCANCODE_HOME, KEY_INPUT_HOME},
    {SDL_SCANCODE_UP, KEY_INPUT_UP},
    {SDL_SCANCODE_PAGEUP, KEY_INPUT_PGUP},
    {SDL_SCANCODE_LEFT, KEY_INPUT_LEFT},
    {SDL_SCANCODE_RIGHT, KEY_INPUT_RIGHT},
    {SDL_SCANCODE_END, KEY_INPUT_END},
    {SDL_SCANCODE_DOWN, KEY_INPUT_DOWN},
    {SDL_SCANCODE_PAGEDOWN, KEY_INPUT_PGDN},
    {SDL_SCANCODE_INSERT, KEY_INPUT_INSERT},
    {SDL_SCANCODE_DELETE, KEY_INPUT_DELETE},
};
// clang-format on

constexpr std::array<std::uint8_t, SDL_NUM_SCANCODES> make_key_table() {
  std::array<std::uint8_t, SDL_NUM_SCANCODES> table{};
  for (const auto& [sdl, dinput] : kKeyPairs) table[sdl] = static_cast<std::uint8_t>(dinput);
  return table;
}

constexpr std::array<std::uint8_t, SDL_NUM_SCANCODES> kKeyTable = make_key_table();

// The any-input test never reports these lock and mode keys.
bool ignored_by_hit_all(int scan) {
  return scan == KEY_INPUT_CAPSLOCK || scan == KEY_INPUT_KANA || scan == KEY_INPUT_KANJI;
}

// In window mode an inactive window reports no keys and no hits.
bool input_hidden() { return kit().window_mode && !kit().active; }

constexpr int kKeySources = kButtonSource;
constexpr int kButtonCount = kPressSources - kButtonSource;

int button_source(int index) { return kButtonSource + index; }

int clock_now() { return backend().clock_ms(); }

PressTrack& track(int source) { return input().presses[static_cast<std::size_t>(source)]; }

// A press in front of the line, or one waiting in it, of any source.
bool line_taken() {
  for (const PressTrack& p : input().presses) {
    if (p.latch != PressTrack::Latch::none || p.waiting_count > 0) return true;
  }
  return false;
}

// A press released unseen joins the line of latched presses: in front when
// the line is empty, else behind the others, in its source's place (one
// more than that holds is lost).
void latch_press(PressTrack& p, LatchedPress press) {
  press.order = ++input().latches;
  if (!line_taken()) {
    p.head = press;
    p.latch = PressTrack::Latch::pending;
    input().front_passed = 0;
  } else if (p.waiting_count < kLatchedQueue) {
    p.waiting[static_cast<std::size_t>(p.waiting_count++)] = press;
  }
}

// The next in line of source p comes to the front, for the next look.
void latch_front(PressTrack& p) {
  p.head = p.waiting[0];
  std::copy(p.waiting.begin() + 1, p.waiting.begin() + p.waiting_count, p.waiting.begin());
  --p.waiting_count;
  p.latch = PressTrack::Latch::pending;
  input().front_passed = 0;
}

// The press in front is done. The next in line comes to the front at the
// game's next wait, so the first look of a pass over the screen's places
// sees it, not one halfway through.
void latch_next(PressTrack& p) { p.latch = PressTrack::Latch::none; }

// Shift, Ctrl and Alt go with other presses: no repeat delay.
bool modifier(int source) {
  switch (source) {
    case KEY_INPUT_LSHIFT:
    case KEY_INPUT_RSHIFT:
    case KEY_INPUT_LCONTROL:
    case KEY_INPUT_RCONTROL:
    case KEY_INPUT_LALT:
    case KEY_INPUT_RALT: return true;
    default: return false;
  }
}

// Whether a press held for `held_for` since a look first saw it, and seen at
// the game's wait `seen_wait`, reads down now: through its first turn, for
// kLatchedHoldMinMs, and again once the repeat delay is over.
bool held_reads_down(int source, int held_for, unsigned seen_wait) {
  if (input().waits == seen_wait || modifier(source)) return true;
  return held_for < kLatchedHoldMinMs || held_for >= kRepeatDelayMs;
}

// A seen latched press is over: its first turn is (the game has waited
// since it was seen, or a second has gone by), and it will not read down
// again (its real length is past, or it ends before the repeat delay).
bool latch_over(int source) {
  const PressTrack& p = track(source);
  const int held_for = clock_now() - p.seen_at;
  if (input().waits == p.seen_wait && held_for < kLatchedHoldMaxMs) return false;
  if (held_for >= p.head.hold_ms) return true;
  return !modifier(source) && held_for >= kLatchedHoldMinMs && p.head.hold_ms <= kRepeatDelayMs;
}

// At a wait: the press in front ends once it is over, or once the game's
// looks have passed it over for two whole turns (the first may have looked
// at its source before it came); with none in front since the wait before,
// the oldest in line of all sources comes to the front, so that a pass of
// looks between two presses reads neither.
void line_at_wait() {
  InputState& in = input();
  PressTrack* oldest = nullptr;
  bool front = false;
  for (int i = 0; i < kPressSources; ++i) {
    PressTrack& p = track(i);
    if (p.latch == PressTrack::Latch::none) continue;
    front = true;
    if (p.latch == PressTrack::Latch::held && latch_over(i)) latch_next(p);
    if (p.latch == PressTrack::Latch::pending && in.looked && ++in.front_passed >= 2) latch_next(p);
  }
  in.looked = false;
  if (front) return;
  for (PressTrack& p : in.presses) {
    if (p.waiting_count > 0 && (oldest == nullptr || p.waiting[0].order < oldest->waiting[0].order)) oldest = &p;
  }
  if (oldest != nullptr) latch_front(*oldest);
}

// A down edge starts a press (the latched ones before it stay in line); an
// up edge of a press no query saw latches it, and that of one a query saw
// down before the game has waited since stays held until it does.
void press_edge(int source, bool down, bool latchable, int at_ms) {
  PressTrack& p = track(source);
  p.stale = false;
  if (down) {
    p.unseen = latchable;
    p.seen_down = false;
    p.down_at = at_ms;
    p.down_x = input().mouse_x;
    p.down_y = input().mouse_y;
    return;
  }
  if (p.unseen) latch_press(p, {std::max(at_ms - p.down_at, kLatchedHoldMinMs), p.down_x, p.down_y});
  if (p.seen_down && p.down_wait == input().waits && p.latch == PressTrack::Latch::none && p.waiting_count == 0) {
    p.head = {0, p.down_x, p.down_y};
    p.latch = PressTrack::Latch::held;
    p.seen_at = clock_now();
    p.seen_wait = p.down_wait;
  }
  p.unseen = false;
  p.seen_down = false;
}

// The source is down now.
bool live(int source) {
  const InputState& in = input();
  if (source < kKeySources) return in.keys[static_cast<std::size_t>(source)];
  return (in.mouse_buttons & (1 << (source - kButtonSource))) != 0;
}

// The source is down now and reads so (see held_reads_down; one down since
// a backlog was dropped reads released).
bool reads_down(int source) {
  if (!live(source)) return false;
  const PressTrack& p = track(source);
  if (p.stale) return false;
  return !p.seen_down || held_reads_down(source, clock_now() - p.down_seen_at, p.down_wait);
}

// A query looks at the sources first..last: their presses count as seen, and
// a latched one in front starts its hold.
void look_at(int first, int last) {
  const int now = clock_now();
  input().looked = true;
  for (int i = first; i <= last; ++i) {
    PressTrack& p = track(i);
    p.unseen = false;
    if (!p.seen_down && live(i)) {
      p.seen_down = true;
      p.down_wait = input().waits;
      p.down_seen_at = now;
    }
    if (p.latch == PressTrack::Latch::pending) {
      p.latch = PressTrack::Latch::held;
      p.seen_at = now;
      p.seen_wait = input().waits;
    }
  }
}

void look_at_keys() { look_at(1, kKeySources - 1); }
void look_at_buttons() { look_at(kButtonSource, kPressSources - 1); }

// True while a seen latched press reads held: through its first turn (until
// the game has waited since, or a second has gone by), then as a press held
// that long does (held_reads_down). When it has ended the query reads it
// released, and the next in line comes in at the next wait.
bool latch_held(int source) {
  PressTrack& p = track(source);
  if (p.latch != PressTrack::Latch::held) return false;
  if (latch_over(source)) {
    latch_next(p);
    return false;
  }
  return held_reads_down(source, clock_now() - p.seen_at, p.seen_wait);
}

bool unseen(int source) { return input().presses[static_cast<std::size_t>(source)].unseen; }

// The buttons down now that read so.
int live_buttons() {
  int bits = 0;
  for (int i = 0; i < kButtonCount; ++i) {
    if (reads_down(button_source(i))) bits |= 1 << i;
  }
  return bits;
}

int latched_buttons() {
  int bits = 0;
  for (int i = 0; i < kButtonCount; ++i) {
    if (latch_held(button_source(i))) bits |= 1 << i;
  }
  return bits;
}

// The latched press of the lowest button held now, if any.
const LatchedPress* held_button_latch() {
  for (int i = 0; i < kButtonCount; ++i) {
    if (latch_held(button_source(i))) return &track(button_source(i)).head;
  }
  return nullptr;
}

int unseen_buttons() {
  int bits = 0;
  for (int i = 0; i < kButtonCount; ++i) {
    if (unseen(button_source(i))) bits |= 1 << i;
  }
  return bits;
}

// The any-input value of CheckHitKeyAll: the first held key by scan code, else
// -1 for a pad or mouse button. With `fresh` the presses since the last look
// count (latched ones included); without, only those seen held before.
int any_input(int check_type, bool fresh) {
  if (input_hidden()) return 0;
  const InputState& in = input();
  if ((check_type & DX_CHECKINPUT_KEY) != 0) {
    for (int scan = 1; scan < kKeySources; ++scan) {
      if (ignored_by_hit_all(scan)) continue;
      if (fresh ? reads_down(scan) || latch_held(scan) : live(scan) && !unseen(scan)) return scan;
    }
  }
  if ((check_type & DX_CHECKINPUT_PAD) != 0 && in.pad_button) return -1;
  if ((check_type & DX_CHECKINPUT_MOUSE) != 0) {
    const int down = fresh ? live_buttons() : in.mouse_buttons & ~unseen_buttons();
    if (down != 0 && kit().active && in.mouse_inside) return -1;
    if (fresh && latched_buttons() != 0) return -1;
  }
  return 0;
}

}  // namespace

void key_edge(int scan, bool down, bool latchable, int at_ms) {
  if (scan <= 0 || scan >= kKeySources) return;
  input().keys[static_cast<std::size_t>(scan)] = down;
  press_edge(scan, down, latchable, at_ms);
}

void button_edge(int buttons, bool down, bool latchable, int at_ms) {
  InputState& in = input();
  if (down) in.mouse_buttons |= buttons;
  else in.mouse_buttons &= ~buttons;
  for (int i = 0; i < kButtonCount; ++i) {
    if ((buttons & (1 << i)) == 0) continue;
    press_edge(button_source(i), down, latchable, at_ms);
  }
}

void drop_latches() { input().presses.fill(PressTrack{}); }

void drop_key_latches() { std::fill_n(input().presses.begin(), kKeySources, PressTrack{}); }

void drop_backlog() {
  for (int i = 0; i < kPressSources; ++i) {
    const bool down = live(i);
    track(i) = PressTrack{};
    track(i).stale = down;
  }
  input().front_passed = 0;
}

void backlog_drop_if_marked() {
  if (!input().backlog_mark) return;
  input().backlog_mark = false;
  drop_backlog();
}

void input_backlog_mark() { input().backlog_mark = true; }

void note_wait() {
  ++input().waits;
  line_at_wait();
}

void type_text(std::string_view cp932) { input().typed += cp932; }
void type_control(int scan) { input().typed_controls.push_back({input().typed.size(), scan}); }

int held_from_before() {
  note_input_query();
  backlog_drop_if_marked();
  for (PressTrack& p : input().presses) {
    if (p.latch == PressTrack::Latch::held) latch_next(p);
  }
  return any_input(DX_CHECKINPUT_ALL, false);
}

int scan_code_from_sdl(int sdl_scancode) {
  if (sdl_scancode < 0 || sdl_scancode >= SDL_NUM_SCANCODES) return 0;
  return kKeyTable[static_cast<std::size_t>(sdl_scancode)];
}

int sdl_scancode_from_name(const char* name) { return SDL_GetScancodeFromName(name); }

bool is_editing_key(int scan) {
  switch (scan) {
    case KEY_INPUT_ESCAPE:
    case KEY_INPUT_RETURN:
    case KEY_INPUT_NUMPADENTER:
    case KEY_INPUT_BACK:
    case KEY_INPUT_DELETE:
    case KEY_INPUT_TAB:
    case KEY_INPUT_LEFT:
    case KEY_INPUT_RIGHT:
    case KEY_INPUT_UP:
    case KEY_INPUT_DOWN:
    case KEY_INPUT_HOME:
    case KEY_INPUT_END:
    case KEY_INPUT_INSERT: return true;
    default: return false;
  }
}

}  // namespace plat

using plat::input;
using plat::kit;

int CheckHitKeyAll(int check_type) {
  plat::record_call("CheckHitKeyAll");
  plat::note_input_query();
  if (plat::input_hidden()) return 0;
  if ((check_type & DX_CHECKINPUT_KEY) != 0) plat::look_at_keys();
  if ((check_type & DX_CHECKINPUT_MOUSE) != 0) plat::look_at_buttons();
  return plat::any_input(check_type, true);
}

int CheckHitKey(int key) {
  plat::record_call("CheckHitKey");
  plat::note_input_query();
  if (plat::input_hidden()) return 0;
  const plat::InputState& in = input();
  if (key < 0 || key >= static_cast<int>(in.keys.size())) return 0;
  plat::look_at(key, key);
  return plat::reads_down(key) || plat::latch_held(key) ? 1 : 0;
}

int plat::key_down_peek(int key) {
  if (plat::input_hidden()) return 0;
  const plat::InputState& in = input();
  if (key < 0 || key >= static_cast<int>(in.keys.size())) return 0;
  return plat::reads_down(key) || plat::latch_held(key) ? 1 : 0;
}

int ClearInputCharBuf() {
  plat::record_call("ClearInputCharBuf");
  input().typed.clear();
  input().typed_controls.clear();
  return 0;
}

// While a latched press of a button is held, the mouse reads as where it went down.
int GetMousePoint(int* x, int* y) {
  plat::record_call("GetMousePoint");
  plat::note_input_query();
  const plat::InputState& in = input();
  const plat::LatchedPress* latched = plat::held_button_latch();
  if (x != nullptr) *x = latched != nullptr ? latched->x : in.mouse_x;
  if (y != nullptr) *y = latched != nullptr ? latched->y : in.mouse_y;
  return 0;
}

int GetMouseInput() {
  plat::record_call("GetMouseInput");
  plat::note_input_query();
  plat::look_at_buttons();
  return plat::live_buttons() | plat::latched_buttons();
}
