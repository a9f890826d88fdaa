// A randomised run of the editor's operations on a world of 54 stables with
// a master each, in a world without a managed stable: after each operation no
// stable has two masters, faction ids are in range, every faction in use is
// named with a head 0-53, every empty slot's head is -1, and the shared
// elder invariants hold. A negative control shows the checks bite.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "people/stable_counts.h"
#include "platform/cp932.h"
#include "screens/stables/editor/factions.h"
#include "screens/stables/editor/heirs.h"
#include "screens/stables/editor/reserve.h"
#include "screens/stables/links.h"
#include "support/world_invariants.h"
#include "../stables_fixture.h"

namespace stables_test {
namespace {

std::vector<std::string> editor_failures() {
  std::vector<std::string> out;
  std::array<int, kHeyaCount> masters{};
  for (int r = 0; r < kTosiyoriCount; ++r) {
    const TosiyoriRecord& t = tosiyori_table[static_cast<std::size_t>(r)];
    if (t.itimonID < -1 || t.itimonID >= kItimonCount) out.push_back("row " + std::to_string(r) + " faction out of range");
    if (t.heyaID >= 0 && t.sisyou_flag == 1) ++masters[static_cast<std::size_t>(t.heyaID)];
  }
  for (int h = 0; h < kHeyaCount; ++h) {
    if (masters[static_cast<std::size_t>(h)] > 1) out.push_back("stable " + std::to_string(h) + " has two masters");
  }
  for (int f = 0; f < kItimonCount; ++f) {
    const ItimonRecord& i = itimon_table[static_cast<std::size_t>(f)];
    const bool named = i.itimon_name[0] != '\0';
    if (named && (i.omo_heyaID < 0 || i.omo_heyaID >= kHeyaCount)) out.push_back("faction " + std::to_string(f) + " has no head");
    if (!named && i.omo_heyaID != -1) out.push_back("empty faction " + std::to_string(f) + " has a head");
  }
  for (const std::string& s : testing_support::elder_invariant_failures()) out.push_back(s);
  return out;
}

// Input that an operation left unread (one that refuses before all its
// answers are asked) is used up, so the next one starts on its own script.
// The last event, the pause after the last input, stays: taking it with the
// queue then dry would report the window gone.
void input_drain() {
  while (plat::test::queued_events() > 1) {
    GetMouseInput();
    plat::test::advance_clock(10);
    if (ProcessMessage() != 0) return;
  }
}

class RandomRun : public StableScreens {
 protected:
  void SetUp() override {
    StableScreens::SetUp();
    game_mode[kGameModePlayMode] = 0;
    for (int h = 0; h < kHeyaCount; ++h) {
      elder(h, h, h % 6, true);
      elder(200 + h, h, h % 6, false).cate = 4;
    }
    for (int f = 0; f < 6; ++f) faction(f, f);
    heya_tosiyori_recount();
  }
};

TEST_F(RandomRun, InvariantsHoldAfterEachOperation) {
  ASSERT_TRUE(editor_failures().empty()) << editor_failures().front();
  std::mt19937 draw(39);
  for (int step = 0; step < 60; ++step) {
    const int op = static_cast<int>(draw() % 5);
    const int h = static_cast<int>(draw() % kHeyaCount);
    const int t = static_cast<int>(draw() % kItimonCount);
    SCOPED_TRACE("step " + std::to_string(step) + " op " + std::to_string(op) + " stable " + std::to_string(h) +
                 " target " + std::to_string(t));
    if (op == 0) {
      selected_itimon = t;
      itimon_list_page = t / 40;
      itimon_list_pos = t % 40;
      tap_centre(120, 30, 152, 46);  // decide
      tap_centre(400, 100, 448, 116);  // execute, or a refusal's press
      tap(300, 300);  // the result, or back is still to come
      tap_centre(5, 30, 85, 46);
      itimon_edit(h);
    } else if (op == 1) {
      tap_centre(400, 100, 448, 116);
      tap(300, 300);
      itimon_rename_on_leader_change(h);
    } else if (op == 2) {
      tosiyori_table[static_cast<std::size_t>(h)].keishousha_rikisi = static_cast<std::int32_t>(draw() % kRikisiCount);
      tap_centre(400, 150, 528, 166);
      tap_centre(400, 100, 448, 116);
      tap(300, 300);
      tosiyori_kabu_release(h);
    } else if (op == 3) {
      // An elder (any row, vacant ones too) reserved for a master's or an
      // attached elder's row, every warning confirmed.
      input_drain();
      const int stock = draw() % 2 == 0 ? h : 200 + h;
      const int c = static_cast<int>(draw() % kTosiyoriCount);
      tosiyori_list_row = c;
      tosiyori_list_page = c / 40;
      tosiyori_list_pos = c % 40;
      const std::string history = "data/dat/hyoji_tosiyori" + std::to_string(c) + ".dat";
      if (c < kTosiyoriStockEnd && !folder.exists(history)) folder.write_file(history, "");
      tap_centre(120, 30, 152, 46);
      for (int i = 0; i < 3; ++i) tap_centre(400, 100, 448, 116);
      tap(300, 300);
      tosiyori_kabu_reserve_for_tosiyori(stock);
      input_drain();
    } else {
      // A wrestler reserved likewise.
      input_drain();
      const int stock = draw() % 2 == 0 ? h : 200 + h;
      selected_rikisi = static_cast<std::int32_t>(draw() % kRikisiCount);
      tap_centre(120, 30, 152, 46);
      for (int i = 0; i < 2; ++i) tap_centre(400, 100, 448, 116);
      tap(300, 300);
      tosiyori_kabu_reserve_for_rikisi(stock);
      input_drain();
    }
    game_state = kGameStateRunning;
    const auto failures = editor_failures();
    ASSERT_TRUE(failures.empty()) << failures.front();
  }
  // The run made changes: each one wrote its event line.
  const std::string log = folder.read_file("data/eventlog.txt");
  EXPECT_GE(std::count(log.begin(), log.end(), '\n'), 20);
  // Both heir choosers made reservations.
  EXPECT_NE(log.find(plat::cp932_from_utf8("親方が継承する予定になりました(編集)")), std::string::npos);
  EXPECT_NE(log.find(plat::cp932_from_utf8("が所有しました(編集)")), std::string::npos);
}

TEST_F(RandomRun, NegativeControl) {
  tosiyori_table[250].sisyou_flag = 1;  // a second master of stable 50
  EXPECT_FALSE(editor_failures().empty());
  tosiyori_table[250].sisyou_flag = 0;
  itimon_table[3].omo_heyaID = -1;  // a named faction without a head
  EXPECT_FALSE(editor_failures().empty());
}

}  // namespace
}  // namespace stables_test
