// The world the progress pictures are tested on (the day hub's progress
// screen, the practice panel and the fast forward's status screen).
// Positions on the ranking list run against slots, so mixing the two shows.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

#include "model/rikisi.h"

namespace testing_support {

inline int progress_slot(int p) { return 707 - p; }
RikisiRecord& progress_at(int p);
// Rank class by position: yokozuna to komusubi two each, then maegasira,
// jyuuryou and makusita; and the rank number.
int progress_class_of(int p);
int progress_number_of(int p);

// Every position ranked by those, his last tournament at the same rank, ring
// name R<p>, stable H<1 + p % 20>, age 20 + p % 15; rank names K<c>,
// tournaments B<b>, stable names H<h> with no members; year 3, month 5, day
// 11 with a fast forward to year 9, month 1; no champion, no prize winner, no
// highlighted wrestler; game_state running.
void progress_world_make();

// For the both-languages checks: every ring name, stable name and rank name
// as long as they come in language `lang` (0 Japanese), the champion and the
// three prize winners (positions 50-53) at maegasira 15 with 11-3 and their
// twelfth honour, the top ten withdrawn, a mark against every line of the
// review (retired then; kadoban, promoted, new ozeki now). Returns the ring
// name used (CP932).
std::string progress_long_names(std::uint8_t lang);

// Draws the message pair of each of `firsts` (entries first and first + 1),
// each passed with Enter, and checks that its texts fit.
void progress_messages_check(std::initializer_list<int> firsts);

}  // namespace testing_support
