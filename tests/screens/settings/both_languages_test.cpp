// Every settings screen drawn on the supplied text tables of both languages,
// so that a text that does not fit or a format that does not match fails.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "model/settings.h"
#include "model/shell.h"
#include "platform/kit.h"
#include "platform/test_support.h"
#include "screens/settings/balance_sheet.h"
#include "screens/settings/random_mode.h"
#include "screens/settings/settings_screens.h"
#include "settings_fixture.h"

namespace {

using namespace testing_support;

class BothLanguages : public settings_test::SettingsTest {};

void every_screen_drawn() {
  bgm_option_draw();
  shuumeijunsettei_draw();
  heyadokuritusettei_draw();
  csvsettei_draw();
  videokirokusettei_draw();
  for (const int v : {0, 1, 14}) {
    rinnesettei = static_cast<std::uint8_t>(v);
    rinnesettei_draw();
  }
  areamode_draw();
  langmode_draw();
  windowsettei_draw();
  aiguidesettei_draw();
  memorysettei_draw();
  staminaminsettei_draw();
  for (const int v : {0, 1}) {
    warisettei = v;
    for (const int d : {0, 3}) {
      warihenshousaisettei = {static_cast<std::uint8_t>(d), 8, static_cast<std::uint8_t>(14 + d % 2)};
      warisettei_draw();
    }
  }
  for (const int v : {0, 1, 2}) {
    shousinsettei3 = static_cast<std::uint8_t>(v);
    shousinsettei[1] = v;
    shousinsettei_draw();
  }
  gyakutensettei_draw();
  tatiaisettei_draw();
  retiresettei2_draw();
  for (const int v : {0, 1}) {
    deepAIsettei.deep_on = v;
    deepaisettei_draw();
    testing_support::frame_keep("net" + std::to_string(v) + std::to_string(langmode));
  }
  randommodesettei = 2;
  randommodesettei_draw();
  for (const std::int32_t code : {0, 15, 28, 36, 100, 136, 300, 305}) {
    blsettei_cursor.code = code;
    blsettei_cursor_set();
    sheet_changed = 1;
    blsettei_screen_draw(-1, 586, 301);
    testing_support::frame_keep("bl" + std::to_string(code) + std::to_string(langmode));
  }
}

// The balance sheet's values at their longest: three digits in the ability
// ratios (at most 300), three in the bout ranges (at most 999).
std::array<std::int32_t, 88> blsettei_longest() {
  std::array<std::int32_t, 88> b = kBlsetteiDefault;
  for (int i = 0; i < 74; ++i) b[static_cast<std::size_t>(i)] = 300;
  for (int i = 78; i < 84; ++i) b[static_cast<std::size_t>(i)] = 999;
  return b;
}

TEST_F(BothLanguages, EveryScreenFits) {
  sweep([&](std::uint8_t) {
    game_state = kGameStateRunning;
    deepAIsettei = {0.001, 64, 1};
    sigma = kSigmaDefault;
    blsettei = blsettei_longest();
    every_screen_drawn();

    // The pages the screens open: number entries, the memory confirmation and
    // notice, the network's notice, the balance confirm page, a preview.
    plat::test::set_close_when_dry(false);
    click(500, 108);
    cancel();
    plat::test::queue_wait(300);
    click(500, 148);
    type("8");
    plat::test::queue_wait(300);
    press(KEY_INPUT_SPACE);
    plat::test::queue_wait(300);
    click_button_a(16);
    deepaisettei_edit();
    for (int i = 0; i < 12; ++i) {
      click(480, 45 + 20 * i);
      cancel();
      plat::test::queue_wait(300);
    }
    plat::test::queue_wait(1);
    click(600, 50);  // the height's preview
    plat::test::queue_wait(300);
    click(50, 470);
    plat::test::queue_wait(300);
    click_button_a(16);
    randommodesettei_edit();
    for (const int k : {0, 1}) {
      memoryfusokuflag = 1;
      memorykakuchouflag = 0;
      click_button_a(2 * k);
      click_button_a(14);
      press(KEY_INPUT_SPACE);
      game_state = kGameStateRunning;
      memorysettei_edit();
    }
    memoryfusokuflag = 0;
    memorykakuchouflag = 1;
    click_button_a(4);
    click_button_a(14);
    press(KEY_INPUT_SPACE);
    game_state = kGameStateRunning;
    memorysettei_edit();
    plat::test::set_close_when_dry(true);
    game_state = kGameStateRunning;
    click(600, 80);
    type("5");
    click_button_a(0);
    blsettei_edit();
  });
}

// The AI guide and the pairing changes (with the changes off, their fields
// hidden) say in their main area what the setting does, as the other choice
// screens do: the main area is no empty framed panel.
TEST_F(BothLanguages, TheGuideAndThePairingChangesSayWhatTheyDoInTheirMainArea) {
  for (const std::uint8_t lang : {std::uint8_t{0}, std::uint8_t{1}}) {
    SCOPED_TRACE(static_cast<int>(lang));
    ASSERT_TRUE(real_texts_load(lang));
    warisettei = 0;
    for (void (*draw)() : {aiguidesettei_draw, warisettei_draw}) {
      plat::test::clear_drawn_text();
      draw();
      int inside = 0;
      for (const plat::test::DrawnText& d : plat::test::drawn_text()) {
        if (d.x >= 187 && d.y >= 24 && d.x + d.width <= 637 && d.y + d.size <= 366) ++inside;
      }
      EXPECT_GE(inside, 2);
      testing_support::frame_keep(
          std::string(draw == aiguidesettei_draw ? "BothLanguages.guide" : "BothLanguages.wari") +
          (lang == 0 ? ".jpn" : ".eng"));
    }
  }
}

}  // namespace
