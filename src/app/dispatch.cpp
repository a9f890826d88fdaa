#include "app/dispatch.h"

#include "app/system_tab.h"
#include "model/shell.h"
#include "platform/kit.h"
#include "records/kiroku_tab.h"
#include "screens/stables/stable_screens.h"
#include "screens/wrestlers/banzuke/banduke_tab.h"
#include "season/cycle/game_main.h"

namespace {
using ScreenRoutine = void (*)();

struct ScreenRow {
  ScreenId id;
  ScreenRoutine routine;
};

// The game tab and proceed (and Enter) run the same season routine.
constexpr ScreenRow kScreens[] = {
    {ScreenId::system_tab, system_tab_run},   {ScreenId::heya_tab, heya_tab_run},
    {ScreenId::own_heya_tab, own_heya_tab_run}, {ScreenId::banduke_tab, banduke_tab_run},
    {ScreenId::kiroku_tab, kiroku_tab_run},   {ScreenId::season, game_main},
    {ScreenId::proceed, game_main},           {ScreenId::heya_list, heya_list_run},
    {ScreenId::tosiyori_list, tosiyori_list_run},
};
}  // namespace

void screen_dispatch() {
  for (;;) {
    if (game_state == kGameStateQuit) return;
    for (const ScreenRow& row : kScreens) {
      if (row.id == screen_id) {
        row.routine();
        break;
      }
    }
    if (window_gone_check()) return;
    Sleep(1);
  }
}
