/*
 * Loads the text, name and settings tables, then founds a world by queueing all the scripted input
 * before the game's own founding routine runs; success is read back from the shared game_state.
 */
#include "support/generated_world.h"

#include "model/settings_files.h"
#include "model/shell.h"
#include "model/situation_index.h"
#include "model/ui_text.h"
#include "newworld/new_world.h"
#include "platform/test_support.h"
#include "ui/assets.h"
#include "world/name_tables.h"

namespace testing_support {

bool new_world_inputs_load() {
  // Set before the load, which picks the text table by langmode.
  langmode = 1;
  return new_world_tables_load();
}

bool new_world_tables_load() {
  if (ui_text_load() != 0 || sikona_eng_load() != 0) return false;
  ui_text_tables_copy();
  if (settings_files_load() != 0) return false;
  // Each builder returns 0 on success, and the first failure skips the rest.
  if (namestring_heyabetu_build() != 0 || namestring_csv_defaults_write() != 0 || namestring_dat_build() != 0 ||
      namestring_riji_build() != 0) {
    return false;
  }
  ai_index_table_build();
  return true;
}

void new_world_answers_queue() {
  fonts_create();
  click_tables_fill();
  // Reset first, so a running state afterwards comes from this founding and not from an earlier
  // world.
  game_state = kGameStateNoWorld;
  plat::test::queue_click(300, 82);
  plat::test::queue_key_press(28);
  plat::test::queue_click(400, 457);
  plat::test::queue_click(400, 457);
  plat::test::queue_click(450, 470);
  plat::test::queue_text("Sorelund");
  plat::test::queue_click(450, 470);
  plat::test::queue_text("Hoshiumi");
  plat::test::queue_click(300, 300);
}

bool new_world_founded() {
  new_world_answers_queue();
  new_game_start();
  return game_state == kGameStateRunning;
}

}  // namespace testing_support
