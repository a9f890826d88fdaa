// Headless test support: scripted input, frame hooks, frame dumps, the drawn-
// text record, the call record, window-gone after N polls and failing
// allocations. Only meaningful with the headless backend, but for the window
// section, which benchmarks use to run the game in a real (offscreen) window.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace plat::test {

// Resets every kit state, hook, queue, record, handle table and the virtual
// clock to what a fresh process has (headless backend selected).
void reset();
// reset() then DxLib_Init(): the usual start of a test that runs a screen.
void start();

// ---- scripted input (applied one event per pump, after the game has looked
// at the input since the previous event; see the layer's notes) -------------
void queue_mouse_move(int x, int y);
void queue_mouse_down(int buttons);  // MOUSE_INPUT_* bits
void queue_mouse_up(int buttons);
void queue_click(int x, int y, int buttons = 1);  // move, down, held 1 ms, up
void queue_key_down(int scan_code);
void queue_key_up(int scan_code);
void queue_key_press(int scan_code);  // down, held 1 ms, up
// A short press made while the game was busy: move, down and up (or down and
// up of the key) arrive together at the next pump, whether or not the game
// looked at the input, so the layer latches it.
void queue_quick_click(int x, int y, int buttons = 1);
void queue_quick_key_press(int scan_code);
// `count` such presses, all arriving at the same pump, each down for held_ms.
void queue_quick_clicks(int x, int y, int count, int buttons = 1, int held_ms = 0);
void queue_quick_key_presses(int scan_code, int count, int held_ms = 0);
void queue_text(const std::string& utf8);  // typed text (converted to CP932), then Enter
void queue_text_cancel();                  // Esc inside a text entry
void queue_wait(int ms);                   // hold the queue until the clock advanced by ms
void queue_close();                        // the window is gone
int queued_events();
// Queues the events of an input script, one per line ('#' starts a comment):
//   click X Y       a left click at game coordinates (rclick: the right button)
//   key NAME        a key pressed and released: enter, esc, space, backspace,
//                   up, down, left, right, or a scan code number
//   text WORDS...   typed into a text entry (UTF-8, the spaces around it
//                   dropped), then Enter
//   cancel          Esc inside a text entry
//   wait MS         nothing for MS milliseconds of the clock
//   close           the window is gone
// "" when the whole script was queued; otherwise "line N: ..." naming the
// first line that is not an event, and nothing is queued. The headless
// backend queues the file named by SORELUND_INPUT this way when it opens.
std::string queue_script(const std::string& script);
// When the queue runs dry at a point where the game waits for input, the
// window is reported gone (so a test never hangs). On by default.
void set_close_when_dry(bool on);

// ---- text entry handles ----------------------------------------------------
// The active handle entry fails: its next CheckKeyInput gives -1, as the kit
// reports an entry that broke off.
void fail_key_input();
// The desktop's input method has composed text, as a real window learns of
// one (none after reset()): the entries' input-mode mark shows from now on.
void set_input_method_seen();

// ---- window state ----------------------------------------------------------
void set_window_gone_after_polls(int polls);  // -1: never
// Each pump moves the clock on by ms, as a busy window's display may take
// that long to show a picture (0, the default: pumps take no time).
void set_pump_ms(int ms);
void set_active(bool active);
int poll_count();
// Makes DxLib_Init fail (return -1) until reset.
void set_init_fails(bool fails);

// ---- the real window -------------------------------------------------------
// Replaces the started headless backend with the SDL one and opens its window
// as DxLib_Init would (the video driver is the caller's, e.g. offscreen);
// false, the headless backend kept, when SDL video cannot start. reset()
// closes it again.
bool use_window_backend();
// The window is gone from the next poll on, with either backend.
void close_window();
// Time spent in the kit's presents (ScreenFlip), waits (WaitTimer, Sleep and
// the input wait's event wait) and message pumps (ProcessMessage; the pumps
// inside a WaitTimer count to the wait), while timing is on; reset() turns
// it off and clears it.
struct KitTimes {
  double present_ms = 0, wait_ms = 0, poll_ms = 0;
  long presents = 0, waits = 0, polls = 0;
};
void time_kit_calls(bool on);
KitTimes kit_times();

// ---- clock -----------------------------------------------------------------
int virtual_now();
void advance_clock(int ms);

// ---- frames ----------------------------------------------------------------
using PresentHook = std::function<void(const std::uint32_t* frame)>;
void add_present_hook(PresentHook hook);
int present_count();
std::uint32_t pixel(int x, int y);  // 0x00RRGGBB of the back buffer
bool save_frame_png(const std::string& path, const std::uint32_t* frame = nullptr);

// ---- drawn text ------------------------------------------------------------
struct DrawnText {
  std::string text;  // CP932 as drawn
  int x = 0, y = 0;
  unsigned int color = 0;
  int size = 0;
  bool vertical = false;
  int width = 0;  // pixels along the line: across for horizontal text, down for vertical
};
const std::vector<DrawnText>& drawn_text();
void clear_drawn_text();
// The records whose text runs past the frame's right edge (x plus the width,
// for vertical text x plus the size, beyond 640), kept apart so that clearing
// the drawn-text record loses none of them (the first 1000; reset() clears them).
const std::vector<DrawnText>& text_past_right_edge();
void clear_text_past_right_edge();
// True when some drawn text (UTF-8 compared after conversion) contains `utf8`.
bool text_was_drawn(const std::string& utf8);
// The drawn-text record's bound (200,000 unless set; kept across reset()):
// when full, its older half is dropped. The benchmarks set a small one, as
// the record serves only tests.
void drawn_text_limit(std::size_t texts);

// ---- drawing record ----------------------------------------------------------
// While on, every operation on the back buffer since the last present, in
// order: the present hooks see those of the picture they are given, and the
// record is emptied after them. Off after reset, so the game pays nothing
// when no test asks.
struct DrawOp {
  enum class Kind : std::uint8_t {
    clear,    // ClearDrawScreen
    box,      // a filled box
    outline,  // an unfilled box
    line,     // a line (a pixel is a line one pixel long)
    picture,  // an image drawn plain, mirrored, rotated or mapped
    text,
  };
  Kind kind = Kind::clear;
  // Boxes, pictures and texts: the rectangle drawn, end exclusive, before
  // clipping (a picture drawn with its transparency: the part that is not
  // wholly transparent; a text: its box from the font metrics, as long as its
  // advance and as high as its size, or the other way round when vertical).
  // Lines: the two end points, the second left out.
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  unsigned int color = 0;  // boxes, lines and texts
  DrawnText text;          // texts
  // Texts: where the text the caller passed lies, or for a formatted text
  // the format (never read through: a test compares it with its tables'
  // addresses to tell which entry was drawn).
  const char* source = nullptr;
  // Pictures: the game path the image was loaded from (e.g.
  // "rikisigraph\\rikisi5.png").
  std::string picture;
  // The rectangle covers the whole 640x480 screen.
  bool whole_screen() const;
};
void record_drawing(bool on);
// Whether the record is on (a reset puts it off).
bool drawing_recording();
const std::vector<DrawOp>& drawing_ops();

// ---- format mismatches -----------------------------------------------------
// Every call of the type-checked formatter (format_checked, DrawFormatString
// and the rest) whose arguments do not fit its format, with its first fault: a
// conversion given an argument of another kind (a number where a text is
// asked for, a text or an integer where a floating-point number is, ...), a
// conversion or '*' with no argument left, something after '%' that is no
// conversion, or a format cut off inside one. More arguments than conversions
// are not a fault: a text entry need not show every value the code passes.
// Always recorded (the first 1000); reset() clears it.
struct FormatMismatch {
  std::string format;  // CP932, as given
  std::string asked;   // e.g. "conversion 2 (%s) is given an integer"
  std::string passed;  // CP932, e.g. "integer 5, text \"Asahi\""
};
const std::vector<FormatMismatch>& format_mismatches();
void clear_format_mismatches();

// ---- call record -----------------------------------------------------------
void record_calls(bool on);
const std::vector<std::string>& calls();
void clear_calls();

// ---- chance ----------------------------------------------------------------
// Seeds GetRand's generator (the same seed gives the same draws).
void seed_rand(std::uint64_t seed);
// GetRand returns these values in order (as given) while they last, then
// draws from the generator again. Every bound asked for is recorded.
void script_rand(const std::vector<int>& values);
int scripted_left();
const std::vector<int>& rand_bounds();  // the n of every GetRand(n) since the last clear
void clear_rand_record();
// Records the bounds of GetRand while on (script_rand turns it on too); off
// after reset, so long runs do not grow the record.
void record_rand_bounds(bool on);

// ---- sounds ------------------------------------------------------------------
// The bytes of their files the sound loads (LoadSoundMem, PlayMusic) have
// read since program start.
std::int64_t sound_bytes_read();

// ---- allocations -----------------------------------------------------------
// Makes the allocations numbered first..first+count-1 (counting from 0 after
// this call) of plat::alloc_zeroed fail.
void fail_allocations(int first, int count);

// ---- file operations -----------------------------------------------------------
// The operations that put a file in place (CopyFileA, plat::file_write_whole,
// plat::path_rename) are counted from 0 after this call; operation `n` fails
// as a full disk or a held file would (-1: none fails).
void fail_file_operation(int n);
// The first of those operations whose destination (a game path written with
// '/') ends with `path_end` fails; the others since this call are counted.
void fail_file_operation_at(const std::string& path_end);
// Those operations since the last fail_file_operation (or reset).
int file_operations();
// The plan SORELUND_KILL_AT and SORELUND_KILL_SIGNAL give a whole run, set
// from a test (in a process it forked): the process gets `signal` (SIGKILL,
// SIGTERM or SIGINT) just before its k-th change of a file, counted from
// this call, whose game path written with '/' ends with `end` ("" any file).
void kill_at_change(const std::string& end, int k, int signal);
// The changes of files made since program start (what SORELUND_CHANGES_TO counts).
long file_changes();

}  // namespace plat::test
