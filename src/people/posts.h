// The yearly renewal of the association's lower posts (役員待遇委員, 委員,
// 主任) and the appointment of the twenty judges by faction quota under the
// limits of data/sinpankijun.csv, with the stage that runs them after the
// director election.
#pragma once

#include <array>
#include <cstdint>

#include "model/world_sizes.h"

// The judges' limits: a maegasira's rank number that still qualifies, and
// per former-post group (委員, 主任, no post) the most judges of each best
// rank class 0-4.
inline constexpr int kSinpanGroups = 3;
inline constexpr int kSinpanClasses = 5;
struct SinpanKijun {
  std::int32_t maegasira_kijun = 2;
  std::array<std::array<std::int32_t, kSinpanClasses>, kSinpanGroups> limits{
      {{20, 20, 20, 20, 20}, {20, 20, 20, 20, 20}, {20, 20, 20, 20, 20}}};
};
extern SinpanKijun sinpan_kijun;
// The settings file as the game supplies it (UTF-8): values on lines 4, 6, ..., 34.
inline constexpr int kSinpanKijunLines = 35;

// The judge quota of each faction and the judges given under it.
extern std::array<std::int32_t, kItimonCount> sinpan_waku;
extern std::array<std::int32_t, kItimonCount> sinpansuu;

// Posts 12-14 from the posts before the pass. Rows considered in jinbou order.
void yakuin_posts_assign();
// Reads data/sinpankijun.csv into sinpan_kijun. 0; -1 when it is missing
// (its message shown, game_state 1) or the window went.
int sinpankijun_read();
// The quotas from the factions' elders holding a stable (none when nobody does).
void sinpan_waku_make();
// The judge marks given anew under the quotas and limits.
void sinpan_assign();

// Posts and judges of a month-1 pass, with the notice while season screens
// are shown. 0, or -1 (game_state 1) when the settings file is missing or
// the window went.
int riji_yakuin_sinpan_run();
