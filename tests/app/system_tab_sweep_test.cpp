// The system tab and what it opens, walked in both languages on the world
// with the longest data under the layout check.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "app/system_tab.h"
#include "model/heya.h"
#include "model/saved.h"
#include "model/shell.h"
#include "model/world.h"
#include "platform/test_support.h"
#include "support/longest_world.h"
#include "support/screen_fixture.h"

namespace {

using namespace testing_support;

class SystemTabSweep : public ScreenTest {};

// The sweeps' world: its names at the length each language allows, the
// longest hometown of the language's table, the maegashira at number 17.
TEST_F(SystemTabSweep, TheLongestWorldOfEachLanguage) {
  sweep([&](std::uint8_t lang) {
    EXPECT_EQ(game_state, kGameStateRunning);
    for (const auto& name : sikona_table) ASSERT_EQ(std::strlen(name.data()), 10u);
    for (const auto& name : heya_name) ASSERT_EQ(std::strlen(name.data()), 10u);
    EXPECT_EQ(std::strlen(tosiyori_table[0].tosiyori_name.data()), 10u);
    EXPECT_EQ(std::strlen(itimon_table[0].itimon_name.data()), 10u);
    EXPECT_EQ(static_cast<unsigned char>(sikona_table[0][0]) >= 0x80, lang == 0);
    const std::size_t hometown = std::strlen(hometown_table[static_cast<std::size_t>(rikisi_table[0].hometown_no)].data());
    for (const auto& row : hometown_table) ASSERT_LE(std::strlen(row.data()), hometown);
    EXPECT_GE(hometown, lang == 0 ? 16u : 20u);
    const RikisiRecord& last = rikisi_table[static_cast<std::size_t>(banduke_order[39])];
    EXPECT_EQ(last.banduke_nameid, 4);
    EXPECT_EQ(last.banduke_suuji, 17);
    EXPECT_EQ(heya_table[0].points, 999'999);
    EXPECT_EQ(rikisi_table[5].nouryoku.tuki, 999);
  });
}

TEST_F(SystemTabSweep, TheTabWithAWorldRunning) {
  sweep([&](std::uint8_t) {
    game_state = kGameStateRunning;
    screen_id = ScreenId::system_tab;
    EXPECT_EQ(system_tab_draw(), 1);
  });
}

}  // namespace
