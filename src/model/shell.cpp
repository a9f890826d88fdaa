/*
 * Holds the shell's globals with their program-start values and the few functions that change the
 * run state. A closed window and a failure both set game_state to kGameStateQuit; only a failure
 * also sets game_failed, which tells them apart. shell_state_reset repeats the initial values by
 * hand, so a start value changed here has to be changed there too.
 */
#include "model/shell.h"

#include "model/world.h"
#include "model/zero_fill.h"
#include "platform/cp932.h"
#include "platform/kit.h"

std::int32_t game_state = 0;
ScreenId screen_id = ScreenId::none;
std::int32_t selected_rikisi = 0;
std::int32_t kyuujou_page = 0;

std::int32_t fast_forward_mode = kFastForwardOff;
std::int32_t fast_forward_year = 1;
std::int32_t fast_forward_month = 1;
std::int32_t fast_forward_day = kFastForwardNoDay;

bool window_gone_check() {
  if (ProcessMessage() != -1) return false;
  game_state = kGameStateQuit;
  return true;
}

bool game_failed = false;

void game_fail(const std::string& text) { game_fail_host(plat::utf8_from_cp932(text)); }

void game_fail_host(const std::string& text) {
  game_state = kGameStateQuit;
  game_failed = true;
  plat::failure_say_host(text);
}

// Compares year and month only; fast_forward_day plays no part. With a target of year 5, month 3,
// it is false in year 5, month 1, and true in year 6, month 1, where the smaller month no longer
// matters.
bool fast_forward_target_reached() {
  return fast_forward_year < year || (fast_forward_year == year && fast_forward_month <= month);
}

// The target year and month are kept, so fast_forward_target_reached goes on answering for the old
// target.
void fast_forward_end() {
  fast_forward_mode = kFastForwardOff;
  fast_forward_day = kFastForwardNoDay;
}

std::uint8_t langmode = 0;
std::uint8_t areamode = 0;
std::uint8_t memoryfusokuflag = 0;
std::uint8_t memorykakuchouflag = 1;
std::int32_t windowsettei = 0;

std::array<std::array<char, kUiTextBytes>, kUiTextEntries> ui_text{};
std::array<std::array<char, 12>, kSikonaEngEntries> sikona_eng{};
std::array<std::array<char, 12>, 10> banduke_name{};
std::array<std::array<char, 21>, 10> riji_title{};

std::array<std::array<char, 19>, 20> kyuujou_riyuu_text{};
std::array<std::array<char, 11>, 37> nouryoku_name_table{};
std::array<std::array<char, 21>, 47> prefecture_name_table{};
std::array<std::array<char, 21>, 10> sinbun_word_table{};
std::array<std::array<char, 31>, 22> waza_name_table{};
std::array<std::array<char, 21>, 20> caption_table{};
std::array<std::array<char, 7>, 6> basho_name_table{};
std::array<std::array<char, 3>, 6> basho_short_name_table{};

// Plain zero-initialising would give 0, so the lambda fills in -1, as shell_state_reset does.
std::array<int, kAssetSlots> asset_handle = [] {
  std::array<int, kAssetSlots> a{};
  a.fill(-1);
  return a;
}();
int font_large = -1;
int font_small = -1;

ButtonTable button_table_a{};
ButtonTable button_table_b{};

const std::array<int, 10> win_money = {1, 2, 3, 4, 10, 20, 25, 30, 50, 100};
std::array<int, 10> win_money_by_class{};

// Only the variables are set back: overwriting the handles with -1 releases nothing they refer to.
void shell_state_reset() {
  game_state = 0;
  game_failed = false;
  screen_id = ScreenId::none;
  selected_rikisi = 0;
  kyuujou_page = 0;
  fast_forward_mode = kFastForwardOff;
  fast_forward_year = 1;
  fast_forward_month = 1;
  fast_forward_day = kFastForwardNoDay;
  langmode = areamode = memoryfusokuflag = 0;
  memorykakuchouflag = 1;
  windowsettei = 0;
  zero_fill(ui_text);
  zero_fill(sikona_eng);
  zero_fill(banduke_name);
  zero_fill(riji_title);
  zero_fill(kyuujou_riyuu_text);
  zero_fill(nouryoku_name_table);
  zero_fill(prefecture_name_table);
  zero_fill(sinbun_word_table);
  zero_fill(waza_name_table);
  zero_fill(caption_table);
  zero_fill(basho_name_table);
  zero_fill(basho_short_name_table);
  asset_handle.fill(-1);
  font_large = font_small = -1;
  zero_fill(button_table_a);
  zero_fill(button_table_b);
  zero_fill(win_money_by_class);
}
