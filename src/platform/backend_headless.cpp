// The headless backend: no window and no audio device, a virtual clock that
// moves only when the game waits, and input taken from a script one event at
// a time, each after the game has looked at the input since the previous one
// (a quick press, made while the game was busy, comes without waiting for that).
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <utility>

#include "platform/core.h"
#include "platform/kit.h"
#include "platform/system_internal.h"
#include "platform/test_support.h"

namespace plat {

HeadlessState& headless_state() {
  static HeadlessState state;
  return state;
}

void push_script_event(ScriptEvent event) {
  HeadlessState& h = headless_state();
  if (h.queue.empty()) h.head_since = h.clock;
  h.queue.push_back(std::move(event));
}

void note_input_query() { headless_state().queried = true; }

namespace {

void apply_event(const ScriptEvent& e, HeadlessState& h) {
  InputState& in = input();
  switch (e.kind) {
    case ScriptEvent::Kind::mouse_move:
      in.mouse_x = e.a;
      in.mouse_y = e.b;
      in.mouse_inside = in_frame(e.a, e.b);
      break;
    // Each arrives once the game has looked since the event before, so none is
    // latched unseen; one released before the game has waited since a look saw
    // it down stays held until that wait, as a real press does.
    case ScriptEvent::Kind::mouse_down: button_edge(e.a, true, false, h.clock); break;
    case ScriptEvent::Kind::mouse_up: button_edge(e.a, false, false, h.clock); break;
    case ScriptEvent::Kind::key_down: key_edge(e.a, true, false, h.clock); break;
    case ScriptEvent::Kind::key_up: key_edge(e.a, false, false, h.clock); break;
    case ScriptEvent::Kind::quick_click:
      in.mouse_x = e.a;
      in.mouse_y = e.b;
      in.mouse_inside = in_frame(e.a, e.b);
      button_edge(e.c, true, true, h.clock - e.held_ms);
      button_edge(e.c, false, true, h.clock);
      break;
    case ScriptEvent::Kind::quick_key:
      key_edge(e.a, true, true, h.clock - e.held_ms);
      key_edge(e.a, false, true, h.clock);
      break;
    case ScriptEvent::Kind::text:
      type_text(e.text);
      type_control(KEY_INPUT_RETURN);
      break;
    case ScriptEvent::Kind::text_cancel: type_control(KEY_INPUT_ESCAPE); break;
    case ScriptEvent::Kind::close: h.gone = true; break;
    case ScriptEvent::Kind::wait: break;
  }
}

void pop_head(HeadlessState& h) {
  h.queue.pop_front();
  h.head_since = h.clock;
}

bool arrives_unlooked(const HeadlessState& h) {
  if (h.queue.empty()) return false;
  const ScriptEvent::Kind k = h.queue.front().kind;
  return k == ScriptEvent::Kind::quick_click || k == ScriptEvent::Kind::quick_key;
}

// Applies the next scripted event when the game has looked at the input since
// the previous one (a quick press at once); a leading wait holds until its
// time has passed.
void apply_script(HeadlessState& h) {
  if (!h.queried && !arrives_unlooked(h)) return;
  while (!h.queue.empty() && h.queue.front().kind == ScriptEvent::Kind::wait) {
    if (h.clock - h.head_since < h.queue.front().a) return;
    pop_head(h);
  }
  if (h.queue.empty()) {
    if (h.close_when_dry) h.gone = true;
    return;
  }
  do {
    const ScriptEvent e = h.queue.front();
    pop_head(h);
    apply_event(e, h);
  } while (!h.queue.empty() && h.queue.front().with_previous);
  h.queried = false;
}

class HeadlessBackend final : public Backend {
 public:
  // A script named by SORELUND_INPUT is the player's input: a file that
  // cannot be read or holds a line that is not an event fails the opening.
  bool open() override {
    const char* script = std::getenv("SORELUND_INPUT");
    if (script == nullptr || *script == '\0') return true;
    std::ifstream in(script, std::ios::binary);
    if (!in) {
      std::fprintf(stderr, "SORELUND_INPUT: cannot read %s\n", script);
      return false;
    }
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (const std::string bad = test::queue_script(text); !bad.empty()) {
      std::fprintf(stderr, "SORELUND_INPUT %s: %s\n", script, bad.c_str());
      return false;
    }
    return true;
  }
  void close() override {}
  void present(const std::uint32_t*, bool) override {}
  void show_held_back() override {}
  bool pump() override {
    HeadlessState& h = headless_state();
    ++h.polls;
    h.clock += h.pump_ms;
    if (h.gone) return false;
    if (h.gone_at_poll >= 0 && h.polls >= h.gone_at_poll) h.gone = true;
    if (!h.gone) apply_script(h);
    return !h.gone;
  }
  int clock_ms() override { return headless_state().clock; }
  void sleep_ms(int ms) override {
    if (ms > 0) headless_state().clock += ms;
  }
  // The step every wait of the layer has always taken on the virtual clock.
  void wait_event(int) override { sleep_ms(1); }
  void text_input(bool) override {}
  void audio_start(int, std::shared_ptr<const std::vector<std::int16_t>>, bool) override {}
  void audio_stop(int) override {}
  bool is_headless() const override { return true; }
  bool message_box(const std::string&) override { return false; }
};

}  // namespace

std::unique_ptr<Backend> make_headless_backend() { return std::make_unique<HeadlessBackend>(); }

}  // namespace plat
