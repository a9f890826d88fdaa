#include "app/dispatch.h"

#include <cstdint>
#include "app/system_tab.h"

#include "model/shell.h"
#include "model/world.h"
#include "platform/kit.h"
#include "screens/records/kiroku_tab.h"
#include "screens/stables/stable_screens.h"
#include "screens/wrestlers/banzuke/banduke_tab.h"
#include "season/game_main.h"
#include "ui/palette.h"
#include "ui/present.h"

namespace {
using ScreenRoutine = void (*)();

struct ScreenRow {
  ScreenId id;
  ScreenRoutine routine;
};

// The game tab and proceed (and Enter) run the same season routine.
// clang-format off
constexpr ScreenRow kScreens[] = {
    {ScreenId::system_tab, system_tab_run},   {ScreenId::heya_tab, heya_tab_run},
    {ScreenId::own_heya_tab, own_heya_tab_run}, {ScreenId::banduke_tab, banduke_tab_run},
    {ScreenId::kiroku_tab, kiroku_tab_run},   {ScreenId::season, game_main},
    {ScreenId::proceed, game_main},           {ScreenId::heya_list, heya_list_run},
    {ScreenId::tosiyori_list, tosiyori_list_run},
};
// clang-format on
}  // namespace

namespace {
// What a season call may move: the calendar, the day, the run state and the
// presses the player gave.
struct SeasonPoint {
  std::int32_t year, month, day, state;
  std::uint64_t presses;
  bool operator==(const SeasonPoint&) const = default;
};
SeasonPoint season_point() { return {year, month, day, game_state, presses_taken}; }
bool is_season(ScreenId id) { return id == ScreenId::season || id == ScreenId::proceed; }
constexpr int kStalledCallsEnd = 2;
}  // namespace

void screen_dispatch() {
  int stalled = 0;  // season calls in a row that made no progress
  for (;;) {
    if (game_state == kGameStateQuit) return;
    const bool season = is_season(screen_id);
    const SeasonPoint before = season_point();
    for (const ScreenRow& row : kScreens) {
      if (row.id == screen_id) {
        row.routine();
        break;
      }
    }
    stalled = season && season_point() == before ? stalled + 1 : 0;
    if (stalled == kStalledCallsEnd) {
      message_pair_quit(kSeasonStalledMessage, colour_white());
      return;
    }
    if (window_gone_check()) return;
    Sleep(1);
  }
}
