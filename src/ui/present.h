// Presenting the back buffer and waiting for input. Screens draw their whole
// picture once, present it and block in wait_input_release_press; while they
// wait the last picture is presented again whenever it has grown stale.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

extern std::int32_t last_present_time;  // GetNowCount at the last present_frame
inline constexpr std::int32_t present_interval_ms = 17;

void present_frame();
// present_frame, and the picture on the display before this returns: a
// notice that stays in view while the game works (saving, making a world).
void present_frame_now();
void refresh_if_stale();
// Waits until nothing is held, then until something is pressed. -1 when the
// window is gone, else the any-input value (scan code, or -1 for a button).
std::int32_t wait_input_release_press();
// The presses wait_input_release_press has taken since program start.
extern std::uint64_t presses_taken;
// Tests only: when set, called once wait_input_release_press has taken a
// press, and whenever a screen asks the input (every hit test, key_held and
// key_peek): a picture waited on after which nothing is asked is a notice.
extern void (*ui_press_taken_hook)();
extern void (*ui_input_asked_hook)();
// The release half of the wait: returns once nothing is held or the window is
// gone (the last ProcessMessage value), presenting again while it waits.
std::int32_t wait_input_release();
// The same two halves for a screen that also goes on by itself: `turn` (its
// own pause) between two looks in place of input_wait_turn, each half only
// while `within` holds. Presses made while the screen was busy are kept for
// the press half, as they are above.
void wait_input_release_press_while(const std::function<bool()>& within, void (*turn)());
// One turn of a waiting screen's loop, between two looks at the input: the
// picture presented again when it has grown stale, then a wait until input
// arrives or the picture grows stale again. A screen that polls its own
// inputs (a text entry beside buttons) waits this way between its passes.
void input_wait_turn();
std::int32_t key_held(std::int32_t key);
// key_held without counting as a look at the input (plat::key_down_peek).
std::int32_t key_peek(std::int32_t key);
// Does nothing; the waits that the bout, ceremony and next-ranking-list
// screens run themselves call it once a turn.
void idle_hook();

// Draws `text` (CP932) at (x, y) in `colour` at the present font size, or
// at the largest smaller size that keeps it left of `right`; the size is
// put back afterwards.
void fitted_string(int x, int y, int right, const std::string& text, unsigned colour);
// The size fitted_string draws `text` at: the present font size, or the
// largest smaller one at which it ends left of `right` from x (1 at least).
int fitted_size(int x, int right, const std::string& text);

// Where `text` (CP932) starts so that, at the present font size, it ends a
// half-width space of that size before `limit` (a portrait's edge): `x`, or
// left of it by the least that keeps it so, but not left of `leftmost`.
int x_clear_of(int x, int leftmost, int limit, const std::string& text);
// `text` at (x_clear_of(x, leftmost, limit, text), y), drawn smaller where it
// still would not end the half-width space before `limit` (fitted_string).
void string_clear_of(int x, int leftmost, int y, int limit, const std::string& text, unsigned colour);

// The lines `text` (CP932) takes at `width` pixels of the present font
// size, first to last: each as long as fits, broken after its last space
// where it has one, else between characters; no line starts with a stop, a
// comma, a closing bracket or quote, a small kana or the long-vowel mark (the
// character before goes to that line with it). At least one character a line.
std::vector<std::string> text_lines_wrapped(const std::string& text, int width);

// A result mark and its line (a bout's technique) in the column from `left`
// to `right` at the present font size: the mark at the left edge and the
// line after it when `mark_left`, else the line at the left edge and the
// mark ending at the right edge. Between them marked_line_gap(mark): a mark
// that is a letter or a kanji (W, L, 勝) stands a half-width space from its
// line, a symbol (○, ●) joined to it. So the line has the column but the
// mark and the gap whatever side the mark takes, drawn smaller where it would
// not fit there (fitted_string), and a mark never covers it or runs into it.
void marked_line_draw(int left, int right, int y, bool mark_left, const char* mark, unsigned mark_colour,
                      const std::string& line, unsigned line_colour);
// The space marked_line_draw leaves between `mark` (CP932) and its line at
// the present font size: a half-width space when the mark begins with a
// letter, a digit, kana or a kanji, none for a symbol or no mark.
int marked_line_gap(const char* mark);

// The text `make` builds from the rank name of the wrestler in `slot` (a
// valid slot), or,
// where that text would reach past `right` from x, the one it builds from his
// short rank label (banduke_label): a rank that does not fit its place takes
// the short form both languages share, at the same size. Widths in font
// handle `font` (-1: the present font size). In English a format writes a
// rank name and its number apart (Maegashira 3); the text built from the
// label has them joined (rank_label_joined), as the short labels are
// written (M3).
std::string rank_text_fitted(std::int32_t slot, int x, int right, int font,
                             const std::function<std::string(const char* rank)>& make);
// The same for a rank given by its name and its short label.
std::string rank_text_fitted(const char* name, const char* short_label, int x, int right, int font,
                             const std::function<std::string(const char* rank)>& make);
// The same for a rank class without a wrestler (a record file's row): the
// class name, or its short label (rank_class_label).
std::string rank_class_text_fitted(std::int32_t rank_class, int x, int right, int font,
                                   const std::function<std::string(const char* rank)>& make);

// One form for a column of ranks: the texts `make` builds for each row, the
// wrestler in slots[row] (a valid slot), from his rank name where every one
// of them, drawn from x, ends at least a half-width space of the small font
// short of `next` (where the next column begins); else the texts built from
// each one's short rank label (banduke_label), so that a column never mixes
// the two forms. Widths in font handle `font` (-1: the present font size).
using RankColumnMake = std::function<std::string(std::size_t row, const char* rank)>;
std::vector<std::string> rank_column_fitted(const std::vector<std::int32_t>& slots, int x, int next, int font,
                                            const RankColumnMake& make);
// The same for a column whose numbered ranks show their short labels (M3,
// as a format writes them beside it): in English every text then takes its
// short label, so that the column keeps one form; in Japanese, whose lists
// write 大関 above 前3 as the banzuke's tables do, as rank_column_fitted.
std::vector<std::string> rank_column_beside_labels(const std::vector<std::int32_t>& slots, int x, int next, int font,
                                                   const RankColumnMake& make);
// The same for a column of rank classes without wrestlers (a record file's
// rows): row i's rank is rank_classes[i], by the class name or its short
// label (rank_class_label).
std::vector<std::string> rank_class_column_fitted(const std::vector<std::int32_t>& rank_classes, int x, int next,
                                                  int font, const RankColumnMake& make);
// `text` with the first `label` that a space and a digit follow (and no
// letter comes before) joined to that number, in English; as it is in
// Japanese, whose formats join both forms to the number.
std::string rank_label_joined(std::string text, const char* label);

// The kit's notice, the one page for a message the player reads and goes on
// from: the frame's border (ui_frame_plain_draw), its lines (CP932, each in
// its colour) at one margin, and with a wait the kit's wait line
// (kNoticeWaitEntry) on the last line, y 457, at the same margin where it
// ends inside the right one (else as far left as ends it so). The lines, in
// any order, are laid out from the top down; they keep their y and
// take one x: the leftmost line's, kNoticeMargin inside the frame at least,
// and left by as much as keeps the widest line as far inside the right
// edge; a line still too wide is broken (text_lines_wrapped) and the lines
// below it move down; lines that would reach the wait line all move up by
// as much. A `fitted` line is never broken and takes no part in choosing the
// x: one too wide is drawn smaller to end within the margin (fitted_string).
// Presented, then a press: what wait_input_release_press returned.
struct NoticeText {
  std::string text;
  int x, y;
  unsigned colour;
  bool fitted = false;
};
inline constexpr int kNoticeWaitEntry = 14410;
inline constexpr int kNoticeMargin = 8;
// The notice's inside: the frame's border and the margin on each side.
inline constexpr int kNoticeLeft = 3 + kNoticeMargin;
inline constexpr int kNoticeRight = 637 - kNoticeMargin;
inline constexpr int kNoticeTop = 3 + kNoticeMargin;
std::int32_t notice_page(const std::vector<NoticeText>& lines);
// The same page without the wait line, on the display before this returns
// (present_frame_now): a notice the game works on under.
void notice_page_shown(const std::vector<NoticeText>& lines);
// The notice's wait line alone, for a page the screen lays out itself on the
// frame's border (ui_frame_plain_draw), a list whose rows keep their columns
// from `x` (kNoticeLeft, or a margin the page keeps; moved left where the
// line would end past kNoticeRight): drawn before the picture is presented.
void notice_wait_line_draw(int x = kNoticeLeft);
// A message a screen writes in the frame's message strip over its own page
// and then waits on: the kit's wait line at the strip's last line, (187,457),
// drawn in a black band the strip's width so nothing under it shows through.
// The screen draws it before it presents the picture. A screen whose own
// lines take the strip's last line gives the line another `y` in the strip.
inline constexpr int kStripWaitX = 187;
inline constexpr int kStripWaitY = 457;
void strip_wait_line_draw(int y = kStripWaitY);

// The standard message: text entries `first` and `second` in `colour` at
// (250,208) and (250,240) on the kit's notice (notice_page), and a press.
// Returns what wait_input_release_press returned.
std::int32_t message_pair(int first, int second, unsigned colour);
// The standard message of entries `first` and first + 1 for a failure that
// ends the game: said on standard error too, then game_state 1 and the
// program's exit status a failure (game_fail).
void message_pair_quit(int first, unsigned colour);
// The standard message with a second line that names a file: text entry
// `second_format` with its %s taking `path` as a player reads it (data/...).
std::int32_t message_pair_file(int first, int second_format, const char* path, unsigned colour);
// The same for a failure that ends the game, as message_pair_quit, its file
// named by the format `first` + 1.
void message_pair_file_quit(int first, const char* path, unsigned colour);

// The standard message of entries `first` and first + 1 for a failure, with
// the line that names the file (`path`, a game path) below them and then the
// `remedy` entries, what the player can do: said on standard error too, and
// where `ends`, as message_pair_quit, the game ended (game_fail).
void message_pair_with_file(int first, const std::string& path, std::initializer_list<int> remedy, bool ends,
                            unsigned colour);
// A message of one line that names a file, text entry `format` with its %s
// taking `path` as a player reads it, at the message strip's first line
// (187,369) on the kit's notice, and the `remedy` entries on the lines below
// it: said on standard error too, and where `ends`, the game ended
// (game_fail). Returns what wait_input_release_press returned.
std::int32_t message_line_with_file(int format, const std::string& path, std::initializer_list<int> remedy, bool ends,
                                    unsigned colour);
// What the player can do about a file the game could not write, in lines
// short enough for the standard message's place.
inline constexpr int kWriteRemedyFirst = 14706;  // and 14707
// message_pair_with_file for a file the game could not write or append to,
// ending the game: the file, then kWriteRemedyFirst's two lines, in white.
void message_pair_file_end(int first, const std::string& path);

// A failure that ends the game, in lines (CP932) that say what failed, which
// file or folder, and what the player can do: said where the player reads
// them (game_fail), and while the window is open drawn in white from y 208,
// 32 pixels apart, on the kit's notice (notice_page) and waited on.
void failure_lines_end(const std::vector<std::string>& lines);
// The failures' own texts (the same entries before the text table is read):
// what failed, then two lines of what the player can do.
inline constexpr int kUnwritableFirst = 13870;
inline constexpr int kUnreadableFirst = 13873;
inline constexpr int kMemoryFirst = 13877;
// The failures that name a file (`path`, a game path): a file that could not
// be written or made; one of the game's own files that could not be read.
void file_unwritable_end(const std::string& path);
void file_unreadable_end(const std::string& path);
// Memory that could not be had; the world on disk is as it was saved.
void memory_failure_end();
// A save whose files could not all be put in place (`path`, the first that
// could not): the next start completes it once the file can be written.
void save_incomplete_end(const std::string& path);
// A world file that could not be written where the game goes on without it:
// the failure's lines from `first` (what failed, the file, what the player
// can do), said on standard error and drawn as failure_lines_end draws them,
// then a press; the game goes on.
void file_failure_notice(int first, const std::string& path);

// A file of the player's refused unread (not a regular file, or larger than
// `bound` bytes; file_read_within): what was refused, the file, and what to
// do, said on standard error and drawn as failure_lines_end draws them, then a
// press; nothing has been changed. The _end form ends the game on it
// (game_fail), for a file the game cannot go on without.
void file_refused_notice(const std::string& path, std::uint64_t bound);
void file_refused_end(const std::string& path, std::uint64_t bound);

// Before a commit of the world's files (a save, a slot save or load, a new
// world, an export): the working folder's lock is still this copy's
// (plat::folder_lock_held). Where it is not, the failure is said, the folder
// named as the system gives it on standard error, and the game ends (game_fail)
// before anything is written: false.
bool folder_lock_kept();

// settings_csv_open for a reader that cannot go on without its file: false
// when the window is gone (game_state 1) or the file can be neither read nor
// made, which ends the game on it (file_unwritable_end), or is refused
// unread (file_refused_end).
bool settings_csv_open_or_end(const char* path, const std::string& default_text, std::FILE*& f);
