// The play-off for a shared top-division lead: a single bout for two, a
// contest of two wins in a row for three, knock-out brackets with byes for
// four to eight, and for nine or more a bracket of eight drawn at random.
// Every bout is fought on abilities scaled by the blsettei ratio pairs and
// counts for no record: both wrestlers' records are put back whole after it,
// and only the learning tables keep it.
#pragma once

#include <cstdint>

inline constexpr int kPlayoffListMax = 201;     // entries of the tied list looked at
inline constexpr int kTomoeBoutLimit = 100;     // the three-way contest's bouts; the last winner then takes it
inline constexpr int kPlayoffDrawLimit = 1000;  // draws for nine or more; then the untaken in list order
inline constexpr int kPlayoffBracket = 8;

// The fight of a play-off bout: 1 when a won, 2 when b won (game_state 1 when
// the window went). bout_run; tests set a scripted one.
using PlayoffFight = int (*)(int a, int b);
extern PlayoffFight playoff_fight;

// One play-off bout of a (the first wrestler) against b: the winner's slot,
// or -1 when the window went (game_state 1). Shows the result when the
// bout's viewing rules ask for it, fast-forwarding or not.
std::int32_t playoff_bout_run(std::int32_t a, std::int32_t b);
// The start of a bout outside the day's card (a play-off or a champions
// tournament bout): both records copied aside, the practice scaling of the
// abilities, the extra-bout flag, an empty bout log.
void extra_bout_begin(std::int32_t a, std::int32_t b);

// The play-off among the tied wrestlers, in ranking order and ended by -1:
// the champion's slot; -1 when the window went (game_state 1) or the list is
// empty. A list of one gives its wrestler.
std::int32_t playoff_run(const std::int32_t* tied);
