#include "bout/driver/presentation.h"

#include "bout/driver/fight.h"
#include "bout/driver/viewing_filters.h"
#include "model/saved.h"

bool bout_shown(int a, int b) { return bout_passes_filters(a, b, day_bout_count, day_bout_index); }
bool bout_shown(int a) { return bout_passes_filters(a, day_bout_count, day_bout_index); }

bool bout_intro_screen(int, int) { return true; }
bool player_charge_menus(int, int) { return true; }
bool charge_result_display(int, int) { return true; }
bool charge_outcome_message(int, int, bool) { return true; }
bool bout_esc_check(int, int) { return true; }
bool exchange_step_message(int, int, ChoiceBranch, int) { return true; }
bool exchange_notice(int, int, ChoiceBranch, int) { return true; }
bool hand_prompt_show(int, int, int) { return true; }
bool bout_message(int, int, int, int, int, bool) { return true; }
