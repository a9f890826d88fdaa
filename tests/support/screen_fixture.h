// The screen-test fixture: a screen routine run on the headless kit in a
// temporary working folder, on a world at program start, with a text table in
// which entry n reads "E<n>"; input queued as a player gives it; lookups of
// the text drawn; and the checks that fail the test: a text that runs past the
// frame's right edge, format arguments that do not fit their format, and the
// layout of each presented picture.
//
// The free helpers serve tests that are not screen tests too (a bout driver's
// fixture wanting the text table, a whole-game run checking what it drew).
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/test_support.h"
#include "support/working_folder.h"

namespace testing_support {

using plat::test::DrawnText;

// Everything as a new process has it: the kit reset (headless, not started)
// and world_reset_all.
void program_restart();

// ---- the text table ------------------------------------------------------------
// "E<n>".
std::string entry_name(int n);
// Every entry of ui_text reads "E<n>".
void text_table_fill();
// Entry n reads `text` (CP932, e.g. the format "E694 %d %d"), cut to the entry.
void set_entry(int n, const std::string& text);
// The entry's text as it stands (CP932).
std::string entry_text(int n);
// Whether the table loaded is the "E<n>" one (text_table_fill) rather than a
// real one (real_texts_load, start-up, any ui_text_load): its first and last
// entries read "E0" and "E19999", which no real table's do.
bool texts_synthetic();
// Each entry of assets/text/eng/<module>.tsv reads "E<n>" followed by the
// conversions of its English text, so a drawn line shows the arguments
// passed. False when the file cannot be read.
bool echo_formats(const std::string& module);

// ---- input ------------------------------------------------------------------------
struct Point {
  int x, y;
};
void click(int x, int y);  // a left click, held 1 ms
void click(Point p);
void click_centre(int left, int top, int right, int bottom);  // at a rectangle's centre
void click_button_a(int i);                                   // left-panel button i of button_table_a
void press(int scan_code);                                    // a key press, held 1 ms
void type(const std::string& utf8);                           // typed into a text entry, then Enter
void cancel();                                                // Esc inside a text entry

// ---- drawn text (the records since the last clear) ------------------------------
// The first record whose text is `text` (CP932 as drawn), or nullptr.
const DrawnText* find_drawn(const std::string& text);
// The first record of entry n's current text, or nullptr.
const DrawnText* find_entry(int n);
// Some record of `text` lies at (x, y).
bool drawn_at(const std::string& text, int x, int y);
// The first record of `text` lies at (x, y) in `color` (and at `size` unless 0).
void expect_drawn(const std::string& text, int x, int y, unsigned int color, int size = 0);
// The first record at (x, y), or nullptr.
const DrawnText* find_at(int x, int y);
// The text drawn last at (x, y); "" when nothing was.
std::string text_at(int x, int y);
// Records of `text`.
int times_drawn(const std::string& text);
// Records whose text holds `part`.
int times_drawn_holding(const std::string& part);
// The text table's first technique pair reads "Force" (a stored technique
// text) and "yorikiri" (the kimarite it names): a bout line drawn from a
// record storing "Force" holds the kimarite and not the stored text.
void kimarite_pair_set();
inline constexpr const char* kStoredForce = "Force";
inline constexpr const char* kShownYorikiri = "yorikiri";
// The shared two-line message (message_pair) of entries `first` and
// `first + 1` was drawn at (250, 208) and (250, 240) in `color` (white when
// not given).
bool message_pair_shown(int first, unsigned int color);
bool message_pair_shown(int first);

// ---- checks -------------------------------------------------------------------------
// Fails the running test once for each text drawn past the frame's right
// edge since the last check (plat::test::text_past_right_edge), and clears it.
void check_drawn_text();
// Fails the running test for each recorded format mismatch, with its format
// and its arguments, and clears the record.
void check_format_mismatches();

// From now on (until the kit is reset), fails the running test once for
// each text a presented picture draws at a size outside `sizes`: a line
// made smaller to fit its place (fitted_string) where the screen's sizes
// should hold it.
void text_sizes_check(const std::vector<int>& sizes);

// ---- the layout check ------------------------------------------------------------
// On in every ScreenTest from its set-up (in the test programs that build
// with SORELUND_LAYOUT_CHECK=0, only where a test puts it on), and wherever a
// test attaches it (a whole-game run after its program_restart). It looks at each presented
// picture and at each press a hit test answers; each failure names the texts
// (with their entries and strings) and the rectangles, once per case and test.
//
// The texts' geometry, checked only while a real text table is loaded
// (texts_synthetic() false: tests that call real_texts_load, and the
// whole-game runs, whose start-up loads the table): in
// the "E<n>" table a text is as long as its number, not as its words (a
// one-character mark reads "E6469"). A picture fails where two texts' boxes
// meet and both stay visible; where two texts on one line come closer than
// a half-width space of their size and word meets word (a mark, a bracket
// or a lone letter, kana or kanji is no word; a box drawn over a text's end
// cuts it there); where a text crosses the edge of the screen, of a panel of
// the frame (ui_frame_panels) whose box the picture drew, or of a button or
// mark picture under it; where a picture is drawn over a text still
// visible, or across the edge of a panel drawn before it; where a picture
// or a filled box is drawn across a portrait; where a text is drawn
// over a picture that shows something (a portrait, a cup, a ceremony:
// ui/assets.h picture_kind) and is not the background of the screen or of a
// panel; and where a text on a portrait's line ends or starts less than a
// half-width space of its size from the portrait. A text's box is as long
// as its advance and as high as its size; the same text drawn again at the
// same place, and what a box or picture hides before the picture is
// presented, are no overlap. Its words too: a text fails where a count or a
// sum reads wrong (support/count_words.h: one with a plural noun, a plural
// left open, a sum of points that does not name its unit), where its words
// run together or one stands twice (support/glued_words.h: in English a word
// glued to a number, or across a stop to the next word; in either language a
// word twice in a row), where two texts on one line within two characters
// of each other read one word twice across them, and where the rank lines of
// one column mix rank names and short labels.
//
// The fills, checked whichever table is loaded (a text stands on a fill at
// its place, whatever its length): a text drawn on a filled box (but a box
// over the whole screen, a black one and the frame's grey borders) whose
// brightness lies within 32 of the box's fails where the box still shows
// under it.
//
// The clicks, checked whichever table is loaded: a click rectangle in which a
// hit test finds the press fails when the picture presented before shows
// nothing inside (a box or picture over the whole screen or a whole panel,
// and a box in black, count as nothing): every place that answers a click
// shows something there. In the "E<n>" table a text of an entry counts as
// reaching as far as the longer of its supplied texts would.
//
// What the game draws so on purpose is listed with its reason in
// layout_check.cpp.
//
// Off, and on again, for the rest of the test: for a picture that is
// deliberately not a screen (say why at the call).
void layout_check(bool on);
// The notices, judged in every screen test (layout_check_attach puts them
// on; a test may take them off with a reason): a picture on which a press is
// taken, after which the screen asks no input (no hit test, key_held or
// key_peek) before its next picture, its next press or the end, is a notice.
// It fails without the kit's frame (a panel of the frame drawn, or a picture
// over the whole screen), with a text starting left of x 3, on the frame's
// border or the window's edge, and with `wait_line` without the kit's wait
// line (kNoticeWaitEntry). notice_page, notice_wait_line_draw and
// strip_wait_line_draw draw every notice so; the tour judges them over the
// whole game.
void layout_check_notices(bool on, bool wait_line = true);
// Puts the check on the kit (again after a reset: the fixture's set-up and
// restart_kit call it), and takes it off.
void layout_check_attach();
void layout_check_detach();

// ---- frames kept on purpose ----------------------------------------------------
// Writes the back buffer to <build>/frames/<name>.png, a picture to look at
// whether or not the test fails. False when it cannot be written.
bool frame_keep(const std::string& name);

// ---- the fixture -------------------------------------------------------------------
class ScreenTest : public ::testing::Test {
 protected:
  // The kit reset, the world at program start, the "E<n>" table, DxLib_Init,
  // and what start-up gives every screen: the two fonts and the click tables.
  void SetUp() override;
  // The checks, then DxLib_End.
  void TearDown() override;

  // The kit ended and started again on the same folder: the checks,
  // DxLib_End, the kit reset, `before_init` (e.g. ChangeWindowMode),
  // DxLib_Init and the two fonts. The world and the text table stay as they
  // are.
  void restart_kit(const std::function<void()>& before_init = {});
  // A new start of the program on the same folder: TearDown() and SetUp()
  // again (the test's own overrides included), so the world is back at
  // program start with the "E<n>" table.
  void restart_program();
  // The supplied text table of language `lang` (langmode 0 Japanese, 1
  // English) in place of the "E<n>" one, with the tables copied out of it.
  // False when it cannot be copied or read.
  bool real_texts_load(std::uint8_t lang);
  // The supplied pictures (graph/) copied into the folder and loaded
  // (assets_load), so that picture buttons and marks show. False when they
  // cannot be copied.
  bool pictures_load();

  // Runs `walk` once in each language, Japanese then English: the program
  // started again before English (restart_program), the supplied text table
  // of the language (real_texts_load), the fonts and click tables, the world
  // with the longest data of the language (longest_world_make) and the
  // layout check on. Every failure is reported with the language. Defined in
  // support/longest_world.cpp (longest_world.h tells how a sweep is written),
  // which a program that sweeps adds to its sources.
  void sweep(const std::function<void(std::uint8_t lang)>& walk);
  // Within a sweep, the kit started again after a screen that ended with the
  // window gone (restart_kit, the fonts and click tables, the layout check on
  // again), with the world running again (game_state 2).
  void sweep_restart_kit();

  using Frame = std::vector<DrawnText>;
  // From now on, the records of every presented picture go into `frames` and
  // are cleared (a picture presented again with nothing new drawn adds none).
  void keep_frames();
  static bool frame_has(const Frame& frame, const std::string& text, int x, int y);
  // The text the frame drew last at (x, y); "" when it drew none there.
  static std::string frame_text_at(const Frame& frame, int x, int y);

  WorkingFolder folder;
  std::vector<Frame> frames;
};

}  // namespace testing_support
