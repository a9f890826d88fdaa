// The title race shown after each tournament day and, on the last day, the
// awards: the top-division championship, the three special prizes and the
// five lower-division championships, each paid, recorded in its prize-history
// file and in the event log.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "model/record_files.h"
#include "model/shell.h"

inline constexpr int kMakuutiCount = 40;

// Prize money paid to the winner's stable: makuuti champion; shukunshou,
// kantoushou, ginoushou; the champions of jyuuryou .. jonokuti.
inline constexpr std::array<std::int32_t, 9> prize_money = {2000, 500, 500, 500, 300, 150, 100, 50, 20};
inline constexpr int kPrizeMakuuti = 0, kPrizeShukunshou = 1, kPrizeKantoushou = 2, kPrizeGinoushou = 3;

// The counts of the 40 top-division wrestlers, in ranking order.
struct MakuutiCounts {
  std::array<std::int32_t, kMakuutiCount> slot{};
  std::array<std::int32_t, kMakuutiCount> losses{};  // lost days, plus absent days when kyuujousettei is 1
  std::int32_t leader_wins = 0;                      // the most wins among them
};
MakuutiCounts makuuti_counts();
// The fewest losses among the 40.
std::int32_t makuuti_lead_losses(const MakuutiCounts& c);
// True when the title is already won before the last day's bouts: one
// wrestler alone holds the fewest losses and every other has two more, so a
// loss on the last day still leaves him alone in front.
bool makuuti_title_won_before_last_day(const MakuutiCounts& c);

// Decides the top-division champion (the play-off when the lead is shared),
// sets yuushou_rikisi[0] and the oozeki marks, and shows the announcement.
// The champion's slot; -1 when the window went (game_state 1).
std::int32_t makuuti_champion_decide(const MakuutiCounts& c);

// The three special-prize winners chosen from the counts and the champion,
// into shukunshou_rikisi, kantoushou_rikisi and ginoushou_rikisi. Draws,
// pays and writes nothing.
void special_prizes_pick(const MakuutiCounts& c, std::int32_t champion);
// The same from the world as it stands (the champion in yuushou_rikisi[0]):
// restores the prize slots, which the save does not hold.
void special_prizes_recompute();

// Lower division d (1 jyuuryou .. 5 jonokuti): the wrestler with the most
// wins; among several, the first of the own stable, else a random one.
// `tied` receives how many shared the most wins.
std::int32_t lower_champion_pick(int d, std::int32_t& tied);

// The prize-history row of `slot` for this tournament; -1 gives the row of a
// prize not awarded.
RekidaiPrizeEntry rekidai_prize_row(std::int32_t slot, std::int32_t wins);
// Appends the row to the prize-history file at `path`. False after the
// failure message (entries fail, fail + 1) with game_state 1.
bool rekidai_prize_row_append(const char* path, const RekidaiPrizeEntry& row, int fail);

// The screen closing every tournament day: the race and, on day 25, all the
// awards. game_state 13 and screen_id set when the player left for a tab or a
// wrestler's page; 1 when the window went or a file failed.
void yuushouarasoihyoji();
