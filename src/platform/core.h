// Internal state shared by the platform layer's modules (not for game code).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace plat {

inline constexpr int kScreenWidth = 640;
inline constexpr int kScreenHeight = 480;

// The one software frame: 640x480 pixels, 0x00RRGGBB. All drawing goes here.
std::uint32_t* frame();

// Clip rectangle helpers for the drawing code.
inline bool in_frame(int x, int y) { return x >= 0 && y >= 0 && x < kScreenWidth && y < kScreenHeight; }

// Live input as the backend last saw it (after the latest pump).
struct InputState {
  std::array<bool, 256> keys{};  // by DirectInput scan code
  int mouse_x = 0;
  int mouse_y = 0;
  int mouse_buttons = 0;  // MOUSE_INPUT_* bits
  bool mouse_inside = true;
  bool pad_button = false;
  std::string typed;                 // CP932 characters typed since the last take
  std::vector<int> typed_controls;   // scan codes of editing keys pressed (Enter, Esc, Backspace, arrows ...)
};
InputState& input();

// Window settings gathered by the start-up calls before DxLib_Init.
struct KitState {
  int code_page = 0;
  int graph_width = 640;
  int graph_height = 480;
  int color_bits = 16;
  bool window_mode = false;  // false: full screen (the default)
  bool user_close_enabled = true;
  bool always_run = false;
  bool app_log = true;
  int icon_id = 0;
  std::string title;  // CP932
  bool initialised = false;
  bool gone = false;  // the window existed and is now gone
  bool active = true;
  bool mouse_visible = true;
};
KitState& kit();

// A display and event source. Exactly one is active, chosen once in DxLib_Init
// (or earlier, on the first clock call) by `select_backend`.
class Backend {
 public:
  virtual ~Backend() = default;
  virtual bool open() = 0;  // creates the window (or nothing, headless); false on failure
  virtual void close() = 0;
  virtual void present(const std::uint32_t* frame) = 0;
  // Pumps events into input(); returns false once the window is gone.
  virtual bool pump() = 0;
  virtual int clock_ms() = 0;
  virtual void sleep_ms(int ms) = 0;
  virtual void text_input(bool on) = 0;
  // Audio output of decoded PCM (interleaved signed 16-bit stereo at 44100 Hz).
  virtual void audio_start(int voice, std::shared_ptr<const std::vector<std::int16_t>> pcm, bool loop) = 0;
  virtual void audio_stop(int voice) = 0;
  virtual bool is_headless() const = 0;
};

Backend& backend();
bool headless_selected();  // SORELUND_HEADLESS=1, or no display available
std::unique_ptr<Backend> make_headless_backend();
std::unique_ptr<Backend> make_sdl_backend();

// Call record of kit operations (for start-up order tests); cheap when off.
void record_call(const char* name);

// Headless input gating: the next queued event is applied only after the game
// has looked at the input since the previous one.
void note_input_query();

// Drawn-text record for tests (text in CP932).
void record_text(const char* text, int x, int y, unsigned int color, int size, bool vertical, int width);

// Frame hook, called by ScreenFlip with the presented frame.
void run_present_hooks(const std::uint32_t* frame);

// Return each module's state to that of a fresh process (called by the test
// reset): draw.cpp, font.cpp, sound.cpp and rand.cpp provide them.
void reset_draw_state();
void reset_font_state();
void reset_sound_state();
void reset_rand_state();

// Test reset of the text entries (keyinput.cpp): none left, none active.
void reset_key_input_state();

// Audio sample format of the layer.
inline constexpr int kAudioRate = 44100;
inline constexpr int kAudioChannels = 2;

// Decodes a whole Ogg Vorbis file (game path) into interleaved S16 stereo at
// kAudioRate; nullptr when the file is missing or not Ogg Vorbis.
std::shared_ptr<const std::vector<std::int16_t>> decode_ogg(const char* game_path);

// Clears the failing-allocation plan of plat::test::fail_allocations (memory.cpp;
// for the test reset).
void reset_alloc_state();

}  // namespace plat
