#include "app/dispatch.h"

#include "app/system_tab.h"
#include "model/shell.h"
#include "platform/kit.h"
#include "records/kiroku_tab.h"
#include "screens/stables/stable_screens.h"
#include "screens/wrestlers/banduke_tab.h"
#include "season/game_main.h"

namespace {
using ScreenRoutine = void (*)();

struct ScreenRow {
  std::int32_t id;
  ScreenRoutine routine;
};

// 6 (the game tab) and 7 (proceed, Enter) run the same season routine.
constexpr ScreenRow kScreens[] = {
    {1, system_tab_run},   {2, heya_tab_run},      {3, own_heya_tab_run},
    {4, banduke_tab_run},  {5, kiroku_tab_run},    {6, game_main},
    {7, game_main},        {11, heya_list_run},    {12, tosiyori_list_run},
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
    if (ProcessMessage() == -1) {
      game_state = kGameStateQuit;
      return;
    }
    Sleep(1);
  }
}
