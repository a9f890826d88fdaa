// Internal state shared by the platform layer's modules (not for game code).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

inline constexpr int kScreenWidth = 640;
inline constexpr int kScreenHeight = 480;

// The one software frame: 640x480 pixels, 0x00RRGGBB. All drawing goes here,
// through frame() (or draw.cpp's rows), which notes that it may have changed;
// frame_pixels() only reads. take_frame_touched() tells whether the frame was
// handed out for writing since it was last asked (by the present);
// frame_touched() tells the same without asking.
std::uint32_t* frame();
const std::uint32_t* frame_pixels();
bool take_frame_touched();
bool frame_touched();

// Clip rectangle helpers for the drawing code.
inline bool in_frame(int x, int y) { return x >= 0 && y >= 0 && x < kScreenWidth && y < kScreenHeight; }
// The area drawing reaches (SetDrawArea), end exclusive: the whole frame
// unless a screen narrows it.
struct DrawArea {
  int x1 = 0, y1 = 0, x2 = kScreenWidth, y2 = kScreenHeight;
  bool holds(int x, int y) const { return x >= x1 && y >= y1 && x < x2 && y < y2; }
};
const DrawArea& draw_area();

// A press that went down and came up before any query looked at it (made
// while the game was busy, not polling) is latched: the next query that looks
// at it sees it held, the mouse at the place it went down, so the input wait
// and the hit tests after it see one press. The hold runs on until the game
// has waited (WaitTimer, Sleep, the input wait) since it saw the press,
// however long its pumps and hit tests take (a busy window's pumps may take
// longer than the press did), up to kLatchedHoldMaxMs. Further latched
// presses wait in line behind it (up to kLatchedQueue a source), the presses
// of all sources in one line in the order they were made: one at a time is
// in front, and each comes to the front at the first wait after the one
// before has been seen released, so every press made between two looks
// counts once, and two of different sources (Enter then Esc, a click then a
// key) count each, in that order. One in front that the game's looks pass
// over for two whole turns (a screen that does not read that key) is
// dropped, so that it neither holds back the others nor acts on a later
// screen. A press a query saw down and that comes up before the game has
// waited since is held on the same way, until that wait: a pump between the
// input wait and the hit tests after it (a busy window's may take long)
// cannot take its release in first.
//
// A press held on, live or latched, reads down at the look that first sees
// it and through the hit tests before the game waits; after that it reads
// released until kRepeatDelayMs have passed since that look (a latched one
// then reads down for the rest of its real length), as a desktop's key
// repeat waits before its first repeat: a screen that repeats a held press
// at its own pace (a step every 200 ms) steps a slow click once. The
// modifier keys read down for as long as they are held. One record per key
// (by scan code) and per mouse button (kButtonSource + bit index).
inline constexpr int kButtonSource = 256;
inline constexpr int kPressSources = kButtonSource + 3;
inline constexpr int kLatchedHoldMinMs = 30;
inline constexpr int kLatchedHoldMaxMs = 1000;
inline constexpr int kLatchedQueue = 8;
inline constexpr int kRepeatDelayMs = 500;

struct LatchedPress {
  int hold_ms = 0;  // how long it was down
  int x = 0;        // where the mouse was when it went down
  int y = 0;
  unsigned order = 0;  // when it was latched, among all sources
};

struct PressTrack {
  enum class Latch : std::uint8_t { none, pending, held };
  bool unseen = false;     // down, and no query looked at it since
  bool seen_down = false;  // down, and a query looked at it
  unsigned down_wait = 0;  // the game's waits counted at that look
  int down_seen_at = 0;    // clock at that look
  bool stale = false;      // down since before a backlog was dropped: reads released until it comes up
  Latch latch = Latch::none;
  int down_at = 0;  // clock at the down edge
  int down_x = 0;   // the mouse at the down edge
  int down_y = 0;
  LatchedPress head;                                  // the latched press in front, while latch is not none
  int seen_at = 0;                                    // clock when a query first saw it
  unsigned seen_wait = 0;                             // the game's waits counted then (see note_wait)
  std::array<LatchedPress, kLatchedQueue> waiting{};  // latched presses behind it, oldest first
  int waiting_count = 0;
};

// An editing key pressed into a text entry, after the first `at` bytes of
// the characters typed with it.
struct TypedControl {
  std::size_t at = 0;
  int scan = 0;
  friend bool operator==(const TypedControl&, const TypedControl&) = default;
};

// Live input as the backend last saw it (after the latest pump).
struct InputState {
  std::array<bool, 256> keys{};  // by DirectInput scan code
  int mouse_x = 0;
  int mouse_y = 0;
  int mouse_buttons = 0;  // MOUSE_INPUT_* bits
  bool mouse_inside = true;
  bool pad_button = false;
  std::string typed;                         // CP932 characters typed since the last take
  std::vector<TypedControl> typed_controls;  // editing keys pressed among them (Enter, Esc, Backspace, arrows ...)
  std::array<PressTrack, kPressSources> presses{};
  unsigned waits = 0;         // the game's waits so far, for the latch's hold
  unsigned latches = 0;       // presses latched so far, for their order in line
  bool looked = false;        // a query looked at the input since the last wait
  int front_passed = 0;       // waits after a look that passed over the pending press in front
  bool backlog_mark = false;  // long work began since a screen last waited (input_backlog_mark)
  // The desktop's input method has shown itself (it composed text for an
  // entry) in this run: only then has an entry an input mode to show.
  bool input_method = false;
};
InputState& input();

// Key and button edges as a backend receives them, at_ms on the clock: the
// live state, the latch of presses released unseen, and the hold of a press a
// look saw down and released before the game has waited since (held until
// that wait). A key pressed into a text entry is the entry's (latchable
// false: never latched unseen), as is a scripted press that arrives only once
// the game has looked. Repeats of a held key are not edges.
void key_edge(int scan, bool down, bool latchable, int at_ms);
void button_edge(int buttons, bool down, bool latchable, int at_ms);  // MOUSE_INPUT_* bits, at input().mouse_x/y
// Forgets latched and unseen presses: all (the window lost the focus), or
// those of keys (a text entry opens or takes its keys: typing is its own).
void drop_latches();
void drop_key_latches();
// Drops the backlog: every latched press, and the presses down now read
// released until they come up (a wait for a release still waits for them).
void drop_backlog();
// A screen waits for a press: the backlog is dropped when long work has
// marked it since the last such wait.
void backlog_drop_if_marked();
// The game waits: a latched press seen before may end its hold, and the next
// in line come to the front.
void note_wait();
// What a backend takes for a text entry, each as it comes: typed characters
// (CP932) and the editing keys pressed between them.
void type_text(std::string_view cp932);
void type_control(int scan);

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
  // touched: the frame may differ from the one presented last.
  virtual void present(const std::uint32_t* frame, bool touched) = 0;
  // Shows at once a presented picture that the pacing of pictures holds
  // back (headless: nothing), unless the game has begun drawing over it.
  virtual void show_held_back() = 0;
  // Pumps events into input(); returns false once the window is gone.
  virtual bool pump() = 0;
  virtual int clock_ms() = 0;
  virtual void sleep_ms(int ms) = 0;
  // Blocks until an event arrives (and takes it into input()) or ms pass;
  // headless, one millisecond of the virtual clock passes.
  virtual void wait_event(int ms) = 0;
  virtual void text_input(bool on) = 0;
  // Audio output of decoded PCM (interleaved signed 16-bit stereo at 44100 Hz).
  virtual void audio_start(int voice, std::shared_ptr<const std::vector<std::int16_t>> pcm, bool loop) = 0;
  virtual void audio_stop(int voice) = 0;
  virtual bool is_headless() const = 0;
  // A message box of the desktop with `utf8_text`, waited on until the player
  // closes it; false when none can be shown. Needs no open window.
  virtual bool message_box(const std::string& utf8_text) = 0;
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
// Clears the plan of plat::test::fail_file_operation (win_files.cpp).
void reset_file_fault_state();
// Lets go of the working folder's locks (folder_lock.cpp): a test's next
// folder is another working folder.
void reset_folder_lock_state();

}  // namespace plat
