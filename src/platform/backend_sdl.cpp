// The SDL2 backend: a window (or the full screen) showing the 640x480 frame
// scaled with its aspect kept, keyboard, mouse and typed text, and audio
// output mixing the playing voices.
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/core.h"
#include "platform/cp932.h"
#include "platform/system_internal.h"

namespace plat {
namespace {

// Milliseconds of the system's coarse monotonic clock: a few milliseconds
// fine, and cheaper to read than the precise one on every pump.
std::int64_t coarse_now_ms() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC_COARSE, &t);
  return static_cast<std::int64_t>(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}

// Pauses for `ms` milliseconds. A system sleep wakes a fifth of a millisecond
// late or more, which a fast-forward's thousand 1 ms pauses a year add up;
// so it sleeps to a little before the end and yields the rest.
void pause_for(int ms) {
  using Clock = std::chrono::steady_clock;
  constexpr auto kWakeMargin = std::chrono::microseconds(250);
  const Clock::time_point end = Clock::now() + std::chrono::milliseconds(ms);
  const Clock::duration left = end - Clock::now();
  if (left > kWakeMargin) std::this_thread::sleep_for(left - kWakeMargin);
  while (Clock::now() < end) std::this_thread::yield();
}

// The least time between two pictures shown, and the share of the time the
// display may take (see show_when_due); how often the display is asked for
// events (see pump).
constexpr int kShowIntervalMs = 17;
constexpr int kShowShare = 8;
constexpr int kPollIntervalMs = 17;

struct Voice {
  int id = 0;
  std::shared_ptr<const std::vector<std::int16_t>> pcm;
  std::size_t pos = 0;  // in samples (both channels counted)
  bool loop = false;
};

class SdlBackend final : public Backend {
 public:
  ~SdlBackend() override { close(); }

  bool open() override {
    if (window_ != nullptr) return true;
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    // What SDL says of a window that cannot be made goes to standard error:
    // the game's own report of it says only that it failed.
    const auto failed = [this] {
      std::fprintf(stderr, "SDL: %s\n", SDL_GetError());
      close();
      return false;
    };
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return failed();
    video_ = true;
    const KitState& k = kit();
    SDL_Rect display{0, 0, k.graph_width, k.graph_height};
    SDL_GetDisplayBounds(0, &display);
    const WindowPlace place =
        window_place(k.window_mode, k.graph_width, k.graph_height, display.x, display.y, display.w, display.h);
    const Uint32 flags =
        place.full_screen ? SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_BORDERLESS : SDL_WINDOW_RESIZABLE;
    title_ = k.title;
    window_ = SDL_CreateWindow(utf8_from_cp932(title_).c_str(), place.x, place.y, place.w, place.h, flags);
    if (window_ == nullptr) return failed();
    // No wait for the display's refresh: presents are paced by show_when_due.
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
    renderer_ = SDL_CreateRenderer(window_, -1, 0);
    if (renderer_ == nullptr) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (renderer_ == nullptr) return failed();
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, kScreenWidth,
                                 kScreenHeight);
    if (texture_ == nullptr) return failed();
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
    shown_valid_ = false;
    pending_ = false;
    shown_at_ = {};
    show_took_ = {};
    next_poll_ = 0;
    if (text_on_) SDL_StartTextInput();
    else SDL_StopTextInput();
    gone_ = false;
    cursor_shown_ = k.mouse_visible;
    SDL_ShowCursor(cursor_shown_ ? SDL_ENABLE : SDL_DISABLE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderPresent(renderer_);
    return true;
  }

  void close() override {
    if (audio_ != 0) {
      SDL_CloseAudioDevice(audio_);
      audio_ = 0;
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    voices_.clear();
    audio_tried_ = false;
    if (texture_ != nullptr) SDL_DestroyTexture(texture_);
    if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
    if (window_ != nullptr) SDL_DestroyWindow(window_);
    texture_ = nullptr;
    renderer_ = nullptr;
    window_ = nullptr;
    if (video_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    video_ = false;
  }

  // A presented picture is shown when its time has come (show_when_due): at
  // once after a pause, held back while pictures come faster than the display
  // is given them. A frame equal to the one shown is not uploaded or drawn
  // again: a waiting screen presents the same picture about every 18 ms.
  // Untouched, it is not even compared.
  void present(const std::uint32_t* frame, bool touched) override {
    if (texture_ == nullptr || frame == nullptr) return;
    if (touched || !shown_valid_) pending_ = true;
    show_when_due(frame);
  }

  // Asks the display for events at most every kPollIntervalMs: a busy loop
  // may pump after every step, and between two polls a pump only reads the
  // clock. A picture held back is shown here once it is due, unless the game
  // has begun drawing the next one.
  bool pump() override {
    if (window_ == nullptr) return false;
    const std::int64_t now = coarse_now_ms();
    if (now >= next_poll_) {
      next_poll_ = now + kPollIntervalMs;
      follow_settings();
      SDL_Event e;
      while (SDL_PollEvent(&e) != 0) handle(e);
    }
    if (pending_ && !frame_touched()) show_when_due(frame_pixels());
    return !gone_;
  }

  int clock_ms() override { return static_cast<int>(SDL_GetTicks()); }
  // A picture held back is shown when it falls due during the pause.
  void sleep_ms(int ms) override {
    if (ms <= 0) return;
    if (pending_ && !frame_touched()) {
      const int first = std::min(ms, ms_until_show_due());
      if (first > 0) pause_for(first);
      show_when_due(frame_pixels());
      ms -= first;
    }
    if (ms > 0) pause_for(ms);
  }

  // Sleeps in SDL's event wait, which blocks on the display connection; a
  // picture held back ends the wait when it falls due, and is shown.
  void wait_event(int ms) override {
    if (window_ == nullptr) {
      sleep_ms(ms);
      return;
    }
    int wait = std::max(ms, 1);
    const bool showing = pending_ && !frame_touched();
    if (showing) wait = std::clamp(ms_until_show_due(), 1, wait);
    SDL_Event e;
    if (SDL_WaitEventTimeout(&e, wait) == 1) handle(e);
    if (showing && !frame_touched()) show_when_due(frame_pixels());
  }

  void show_held_back() override {
    if (texture_ != nullptr && pending_ && !frame_touched()) show(frame_pixels());
  }

  void text_input(bool on) override {
    text_on_ = on;
    if (window_ == nullptr) return;
    if (on) SDL_StartTextInput();
    else SDL_StopTextInput();
  }

  void audio_start(int voice, std::shared_ptr<const std::vector<std::int16_t>> pcm, bool loop) override {
    if (!pcm || pcm->empty() || !open_audio()) return;
    SDL_LockAudioDevice(audio_);
    auto it = std::find_if(voices_.begin(), voices_.end(), [voice](const Voice& v) { return v.id == voice; });
    if (it == voices_.end()) it = voices_.insert(voices_.end(), Voice{});
    *it = Voice{voice, std::move(pcm), 0, loop};
    SDL_UnlockAudioDevice(audio_);
  }

  void audio_stop(int voice) override {
    if (audio_ == 0) return;
    SDL_LockAudioDevice(audio_);
    std::erase_if(voices_, [voice](const Voice& v) { return v.id == voice; });
    SDL_UnlockAudioDevice(audio_);
  }

  bool is_headless() const override { return false; }
  bool message_box(const std::string& utf8_text) override {
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, utf8_from_cp932(kit().title).c_str(), utf8_text.c_str(),
                                    nullptr) == 0;
  }

  // For the tests of this backend (see system_internal.h).
  bool read_shown(std::vector<std::uint32_t>& pixels, int& width, int& height) {
    if (renderer_ == nullptr || SDL_GetRendererOutputSize(renderer_, &width, &height) != 0) return false;
    pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(),
                             width * static_cast<int>(sizeof(std::uint32_t))) != 0) {
      return false;
    }
    for (std::uint32_t& p : pixels) p &= 0xFFFFFFu;
    return true;
  }

  bool send_left_button(int x, int y, bool down) {
    if (window_ == nullptr) return false;
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.windowID = SDL_GetWindowID(window_);
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = x;
    e.button.y = y;
    next_poll_ = 0;
    return SDL_PushEvent(&e) == 1;
  }

  bool send_key(int sdl_scancode, bool down, bool repeat) {
    if (window_ == nullptr) return false;
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.windowID = SDL_GetWindowID(window_);
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.repeat = repeat ? 1 : 0;
    e.key.keysym.scancode = static_cast<SDL_Scancode>(sdl_scancode);
    e.key.keysym.sym = SDL_GetKeyFromScancode(e.key.keysym.scancode);
    next_poll_ = 0;
    return SDL_PushEvent(&e) == 1;
  }

  bool send_quit() {
    SDL_Event e{};
    e.type = SDL_QUIT;
    next_poll_ = 0;
    return SDL_PushEvent(&e) == 1;
  }

  bool resize(int w, int h) {
    if (window_ == nullptr) return false;
    SDL_SetWindowSize(window_, w, h);
    next_poll_ = 0;
    return true;
  }

  bool send_expose() {
    if (window_ == nullptr) return false;
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.windowID = SDL_GetWindowID(window_);
    e.window.event = SDL_WINDOWEVENT_EXPOSED;
    next_poll_ = 0;
    return SDL_PushEvent(&e) == 1;
  }

  int redraws() const { return redraws_; }
  bool holds_back() const { return pending_; }
  void set_show_interval(int ms) { show_interval_ms_ = ms; }

 private:
  using Clock = std::chrono::steady_clock;

  // The picture presented last goes to the display when no picture was shown
  // for show_interval_ms_ and for kShowShare times as long as the last showing
  // took: so a present never waits for the display, and a display that is
  // slow to take pictures (scaling them in software, waiting for its refresh)
  // gets no more than about 1 / kShowShare of the time.
  void show_when_due(const std::uint32_t* frame) {
    if (pending_ && ms_until_show_due() == 0) show(frame);
  }

  // The picture to the display now, unless it is the one shown.
  void show(const std::uint32_t* frame) {
    pending_ = false;
    const std::size_t bytes = shown_.size() * sizeof(std::uint32_t);
    if (shown_valid_ && std::memcmp(shown_.data(), frame, bytes) == 0) return;
    const Clock::time_point start = Clock::now();
    std::memcpy(shown_.data(), frame, bytes);
    shown_valid_ = true;
    SDL_UpdateTexture(texture_, nullptr, frame, kScreenWidth * static_cast<int>(sizeof(std::uint32_t)));
    redraw();
    shown_at_ = Clock::now();
    show_took_ = shown_at_ - start;
  }

  int ms_until_show_due() const {
    const Clock::duration gap =
        std::max<Clock::duration>(std::chrono::milliseconds(show_interval_ms_), show_took_ * kShowShare);
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(shown_at_ + gap - Clock::now()).count();
    return static_cast<int>(std::max<decltype(left)>(left, 0));
  }

  // The picture letterboxed into what the renderer draws on now; the size is
  // asked each time, so a window the desktop resized is filled again.
  void redraw() {
    int w = 0;
    int h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    const Letterbox box = letterbox(w, h);
    const SDL_Rect dst{box.x, box.y, box.w, box.h};
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, &dst);
    SDL_RenderPresent(renderer_);
    ++redraws_;
  }

  // Title and cursor may change after the window exists.
  void follow_settings() {
    const KitState& k = kit();
    if (k.title != title_) {
      title_ = k.title;
      SDL_SetWindowTitle(window_, utf8_from_cp932(title_).c_str());
    }
    if (k.mouse_visible != cursor_shown_) {
      cursor_shown_ = k.mouse_visible;
      SDL_ShowCursor(cursor_shown_ ? SDL_ENABLE : SDL_DISABLE);
    }
  }

  // With the close box disabled in window mode a close request does nothing.
  void close_requested() {
    const KitState& k = kit();
    if (k.window_mode && !k.user_close_enabled) return;
    gone_ = true;
  }

  // Mouse positions arrive in window coordinates and are mapped back through
  // the letterbox the picture is drawn in.
  void set_mouse(int x, int y) {
    int win_w = 0;
    int win_h = 0;
    int out_w = 0;
    int out_h = 0;
    SDL_GetWindowSize(window_, &win_w, &win_h);
    SDL_GetRendererOutputSize(renderer_, &out_w, &out_h);
    const FramePoint p = frame_point(x, y, win_w, win_h, out_w, out_h);
    input().mouse_x = p.x;
    input().mouse_y = p.y;
  }

  static int mouse_bit(Uint8 button) {
    switch (button) {
      case SDL_BUTTON_LEFT: return 1;
      case SDL_BUTTON_RIGHT: return 2;
      case SDL_BUTTON_MIDDLE: return 4;
      default: return 0;
    }
  }

  void handle(const SDL_Event& e) {
    InputState& in = input();
    switch (e.type) {
      case SDL_QUIT: close_requested(); break;
      case SDL_WINDOWEVENT:
        switch (e.window.event) {
          case SDL_WINDOWEVENT_CLOSE: close_requested(); break;
          case SDL_WINDOWEVENT_FOCUS_GAINED: kit().active = true; break;
          case SDL_WINDOWEVENT_FOCUS_LOST:
            // A release outside the window may never arrive; the keys SDL
            // releases on the way out are no presses.
            kit().active = false;
            in.mouse_buttons = 0;
            drop_latches();
            break;
          case SDL_WINDOWEVENT_ENTER: in.mouse_inside = true; break;
          case SDL_WINDOWEVENT_LEAVE: in.mouse_inside = false; break;
          case SDL_WINDOWEVENT_EXPOSED:
          case SDL_WINDOWEVENT_SIZE_CHANGED: redraw(); break;
          default: break;
        }
        break;
      case SDL_KEYDOWN:
      case SDL_KEYUP: {
        const int scan = scan_code_from_sdl(e.key.keysym.scancode);
        if (scan == 0) break;
        const bool down = e.type == SDL_KEYDOWN;
        if (e.key.repeat == 0) key_edge(scan, down, !text_on_, static_cast<int>(e.key.timestamp));
        if (down && text_on_ && is_editing_key(scan)) type_control(scan);
        break;
      }
      case SDL_TEXTINPUT:
        if (text_on_) type_text(cp932_from_utf8(e.text.text));
        break;
      case SDL_TEXTEDITING:
        if (text_on_ && e.edit.text[0] != '\0') input().input_method = true;
        break;
      case SDL_MOUSEMOTION: set_mouse(e.motion.x, e.motion.y); break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        set_mouse(e.button.x, e.button.y);
        button_edge(mouse_bit(e.button.button), e.type == SDL_MOUSEBUTTONDOWN, true,
                    static_cast<int>(e.button.timestamp));
        break;
      default: break;
    }
  }

  // Opens the audio device on first use; without one, sound stays silent.
  bool open_audio() {
    if (audio_ != 0) return true;
    if (audio_tried_) return false;
    audio_tried_ = true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    SDL_AudioSpec want{};
    want.freq = kAudioRate;
    want.format = AUDIO_S16SYS;
    want.channels = kAudioChannels;
    want.samples = 1024;
    want.callback = &SdlBackend::mix_callback;
    want.userdata = this;
    SDL_AudioSpec have{};
    audio_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (audio_ == 0) {
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
      return false;
    }
    SDL_PauseAudioDevice(audio_, 0);
    return true;
  }

  // Runs on SDL's audio thread with the device locked.
  static void mix_callback(void* userdata, Uint8* stream, int len) {
    auto* self = static_cast<SdlBackend*>(userdata);
    std::memset(stream, 0, static_cast<std::size_t>(len));
    auto* out = reinterpret_cast<std::int16_t*>(stream);
    const std::size_t count = static_cast<std::size_t>(len) / sizeof(std::int16_t);
    for (Voice& v : self->voices_) {
      const std::vector<std::int16_t>& pcm = *v.pcm;
      for (std::size_t i = 0; i < count;) {
        if (v.pos >= pcm.size()) {
          if (!v.loop) break;
          v.pos = 0;
        }
        const std::size_t n = std::min(count - i, pcm.size() - v.pos);
        for (std::size_t j = 0; j < n; ++j) {
          const int sum = out[i + j] + pcm[v.pos + j];
          out[i + j] = static_cast<std::int16_t>(std::clamp(sum, -32768, 32767));
        }
        i += n;
        v.pos += n;
      }
    }
    std::erase_if(self->voices_, [](const Voice& v) { return !v.loop && v.pos >= v.pcm->size(); });
  }

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  std::vector<std::uint32_t> shown_ = std::vector<std::uint32_t>(std::size_t{kScreenWidth} * kScreenHeight);
  bool shown_valid_ = false;      // shown_ holds the frame in the texture
  bool pending_ = false;          // a picture presented is not shown yet
  Clock::time_point shown_at_{};  // when the display last took a picture
  Clock::duration show_took_{};   // how long that took
  int show_interval_ms_ = kShowIntervalMs;
  std::int64_t next_poll_ = 0;  // when pump asks the display for events next (coarse_now_ms)
  int redraws_ = 0;
  bool video_ = false;
  bool gone_ = false;
  bool text_on_ = false;
  bool cursor_shown_ = true;
  std::string title_;
  SDL_AudioDeviceID audio_ = 0;
  bool audio_tried_ = false;
  std::vector<Voice> voices_;
};

}  // namespace

std::unique_ptr<Backend> make_sdl_backend() { return std::make_unique<SdlBackend>(); }

Letterbox letterbox(int out_w, int out_h) {
  if (out_w <= 0 || out_h <= 0) return {0, 0, kScreenWidth, kScreenHeight};
  const std::int64_t wide = std::int64_t{out_w} * kScreenHeight;
  const std::int64_t tall = std::int64_t{out_h} * kScreenWidth;
  if (wide >= tall) {  // wider than 4:3: the whole height, bars left and right
    const int w = static_cast<int>(tall / kScreenHeight);
    return {(out_w - w) / 2, 0, w, out_h};
  }
  const int h = static_cast<int>(wide / kScreenWidth);
  return {0, (out_h - h) / 2, out_w, h};
}

FramePoint frame_point(int x, int y, int win_w, int win_h, int out_w, int out_h) {
  if (win_w <= 0 || win_h <= 0 || out_w <= 0 || out_h <= 0) return {x, y};
  const Letterbox box = letterbox(out_w, out_h);
  // Window units to output pixels (they differ on a high-density display),
  // then into the picture; floor, so the bars left of and above it map below 0.
  const double px = (x + 0.5) * out_w / win_w;
  const double py = (y + 0.5) * out_h / win_h;
  return {static_cast<int>(std::floor((px - box.x) * kScreenWidth / box.w)),
          static_cast<int>(std::floor((py - box.y) * kScreenHeight / box.h))};
}

WindowPlace window_place(bool window_mode, int graph_w, int graph_h, int display_x, int display_y, int display_w,
                         int display_h) {
  if (!window_mode) return {display_x, display_y, display_w, display_h, true};
  return {display_x + (display_w - graph_w) / 2, display_y + (display_h - graph_h) / 2, graph_w, graph_h, false};
}

namespace {
SdlBackend* as_sdl(Backend& b) { return dynamic_cast<SdlBackend*>(&b); }
}  // namespace

bool sdl_read_shown(Backend& b, std::vector<std::uint32_t>& pixels, int& width, int& height) {
  SdlBackend* sdl = as_sdl(b);
  return sdl != nullptr && sdl->read_shown(pixels, width, height);
}

bool sdl_send_left_button(Backend& b, int x, int y, bool down) {
  SdlBackend* sdl = as_sdl(b);
  return sdl != nullptr && sdl->send_left_button(x, y, down);
}

bool sdl_send_key(Backend& b, int sdl_scancode, bool down, bool repeat) {
  SdlBackend* sdl = as_sdl(b);
  return sdl != nullptr && sdl->send_key(sdl_scancode, down, repeat);
}

bool sdl_send_quit(Backend& b) {
  SdlBackend* sdl = as_sdl(b);
  return sdl != nullptr && sdl->send_quit();
}

bool sdl_resize_window(Backend& b, int w, int h) {
  SdlBackend* sdl = as_sdl(b);
  return sdl != nullptr && sdl->resize(w, h);
}

bool sdl_send_expose(Backend& b) {
  SdlBackend* sdl = as_sdl(b);
  return sdl != nullptr && sdl->send_expose();
}

int sdl_redraws(Backend& b) {
  SdlBackend* sdl = as_sdl(b);
  return sdl != nullptr ? sdl->redraws() : -1;
}

bool sdl_holds_back(Backend& b) {
  SdlBackend* sdl = as_sdl(b);
  return sdl != nullptr && sdl->holds_back();
}

void sdl_set_show_interval(Backend& b, int ms) {
  if (SdlBackend* sdl = as_sdl(b)) sdl->set_show_interval(ms);
}

}  // namespace plat
