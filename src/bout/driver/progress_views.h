// The pages that every progress picture draws: the fast-forward progress
// screen of the day hub, the progress panel of the practice series and the
// status screen of a fast-forwarded bout. Each caller passes its own table of
// text entries; the rules of the lines are the same for all.
//
// - the standings: the running tournament's record of the own stable and of
//   the top twenty, with the last champion below;
// - the review: the champions-tournament or the year's most-wins winner, the
//   previous tournament's top ten with their results and the highlighted
//   wrestler (bout/driver/prev_banduke.h), the top ten now with their
//   movements and the own leading wrestler, the title, the champion and the
//   three special prizes.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// The title and the winner lines of the previous tournament. Each winner's
// family has six entries: maegasira 1, maegasira 2 and lower (with the rank
// number), any other rank; each with the absences, then with 15 decisions.
struct ResultEntries {
  int title_january, title;    // the tournament named in months 1 and 2, later
  std::array<int, 4> winners;  // the families of the champion and the three prizes
  std::array<int, 4> nobody;   // the entry of a prize nobody won (-1: no line)
};
// The layout of the panels' tables: the two titles from `first`, then the
// champion's six, then each prize's six and its nobody entry.
ResultEntries result_entries_from(int first);

struct StandingsEntries {
  int champion;  // first of the family, drawn at (0, 440)
  int own_header, own_plain, own_numbered, own_withdrawn, own_record;
  int top_header, top_plain, top_numbered, top_withdrawn, top_record;
};
// The layout of the panels' tables: the champion's six from `first`, then the
// rest in the order of the fields.
StandingsEntries standings_entries_from(int first);

struct ReviewEntries {
  int tournament_winner;
  int year_file_missing, year_row_short;  // first of each message pair
  int year_leader_tied, year_leader;
  int then_top_header, then_own_header;
  std::array<int, 3> own_marks;  // the highlighted wrestler: retired, champion, prize winner
  std::array<int, 3> own_lines;  // his line by rank class 0-3, 4-5, 6 on: with absences, the next without
  std::array<int, 3> top_marks;  // the previous top ten: retired, champion, prize winner
  int then_row, then_record_absent, then_record_full;
  int now_top_header, now_own_header;
  int now_own_plain, now_own_numbered, now_own_risen, now_own_fallen;
  int now_row, now_risen, now_fallen;
  int kadoban, promoted, new_ozeki;
  ResultEntries results;
};
// The layout of the panels' tables: every entry in turn from `first`, in the
// order of the fields (the message pairs two each, the own lines six).
ReviewEntries review_entries_from(int first);

// Reads the last `size` bytes of the file at `path` into `out`: 1 read, 0 it
// cannot be opened, -1 it holds fewer bytes.
int file_tail_read(const char* path, std::uint8_t* out, std::size_t size);

// The message pair of a file that failed (entries `first` and first + 1),
// after which the picture goes on without the file's data. False (game_state
// 1) when the window went meanwhile.
bool progress_file_failed(int first);

// The last row of data/rekidai_saitashourikisi.dat: the year's most makuuti
// wins, the wrestler, and whether the year's first two had equal wins.
struct YearLeader {
  bool read = false;
  std::int32_t wins = 0, age = 0;
  std::array<char, 12> sikona{}, heya_name{};
  bool tied = false;
};
// Reads it into `out`. A missing file, or one shorter than a row, leaves
// `out` unread and shows the message pair of `e` (waiting for a press) the
// first time in a start only; a missing file is created empty. The messages
// are pumped after the read. False (game_state 1) when the window went.
bool year_leader_load(YearLeader& out, const ReviewEntries& e);

// True when the review is drawn in the year's first tournament, where the
// yearly row is read.
bool year_leader_due();

// The progress line at (5, 462): towards a tournament day, entry `to_day`
// (target day, day now); towards a year and month, entry `to_date` (target
// year and month, year, month and day now).
void progress_line_draw(int to_day, int to_date);

// The title at (20, 5) and the champion and prize lines at (10, 30), (10, 60),
// (10, 80) and (10, 100).
void progress_results_draw(const ResultEntries& e);

void progress_standings_draw(const StandingsEntries& e);

// The review; `leader` is drawn when it was read. The previous list's rows
// and the champions-tournament line stand only once their data was loaded.
void progress_review_draw(const ReviewEntries& e, const YearLeader& leader);
