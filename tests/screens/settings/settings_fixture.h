// The settings screens' fixture: the click tables filled, a data folder, a
// running game; and the bytes of a settings file.
#pragma once

#include <filesystem>
#include <string>

#include "model/shell.h"
#include "platform/test_support.h"
#include "support/screen_fixture.h"
#include "ui/assets.h"

namespace settings_test {

class SettingsTest : public testing_support::ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    click_tables_fill();
    fonts_create();
    std::filesystem::create_directories(folder / "data");
    game_state = kGameStateRunning;
  }
  std::string file(const std::string& name) const { return folder.read_file("data/" + name); }
  bool has(const std::string& name) const { return folder.exists("data/" + name); }
};

// A press made once the screen's pause after the previous one is over (a
// click queued at once would come while the screen pauses).
inline void then_click(int x, int y, int buttons = 1) {
  plat::test::queue_wait(300);
  plat::test::queue_click(x, y, buttons);
}
inline void then_click_button_a(int slot) {
  plat::test::queue_wait(300);
  testing_support::click_button_a(slot);
}

// The colour of the chosen row's box.
inline constexpr unsigned kLit = 0x46B86Du;

}  // namespace settings_test
