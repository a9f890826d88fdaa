// The fifteen days of a tournament: each day's practice bouts and offers, the
// pre-tournament newspaper on the first day, the hub, the balance files and
// the bouts, the results, the title race, then the next day's withdrawals and
// pairing. After the last day every wrestler's stamina is restored.
#pragma once

// Plays the tournament from `day` (11-25) on; resumes inside the day at the
// screen whose mark game_state holds (10 hub, 12 results, 13 title race, 15
// pre-tournament newspaper). Returns after the last day (day 26), with
// game_state 1 when the window went or a file failed, or with a mark when a
// day's screen was left for a tab.
void bashochu();
