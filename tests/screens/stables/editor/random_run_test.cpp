// A randomised run of the editor's operations on a world of 54 stables with
// a master each and 708 wrestlers, in a world without a managed stable:
// after each operation no stable has two masters, no career id holds two
// held rows, no wrestler is reserved for two rows, the member lists hold at
// most 20 and agree with heyaID, faction ids are in range, every faction in
// use is named with a head 0-53, every empty slot's head is -1, and the
// shared elder invariants hold (every held row names a stable with a name).
// A negative control shows the checks bite.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "people/stable_counts.h"
#include "platform/cp932.h"
#include "screens/stables/editor/closing.h"
#include "screens/stables/editor/factions.h"
#include "screens/stables/editor/heirs.h"
#include "screens/stables/editor/holders.h"
#include "screens/stables/editor/moving.h"
#include "screens/stables/editor/reserve.h"
#include "screens/stables/links.h"
#include "support/retired_archive.h"
#include "support/world_invariants.h"
#include "../stables_fixture.h"

namespace stables_test {
namespace {

std::vector<std::string> editor_failures() {
  std::vector<std::string> out;
  std::array<int, kHeyaCount> masters{};
  for (int r = 0; r < kTosiyoriCount; ++r) {
    const TosiyoriRecord& t = tosiyori_table[static_cast<std::size_t>(r)];
    if (t.itimonID < -1 || t.itimonID >= kItimonCount)
      out.push_back("row " + std::to_string(r) + " faction out of range");
    if (t.heyaID >= 0 && t.sisyou_flag == 1) ++masters[static_cast<std::size_t>(t.heyaID)];
  }
  for (int h = 0; h < kHeyaCount; ++h) {
    if (masters[static_cast<std::size_t>(h)] > 1) out.push_back("stable " + std::to_string(h) + " has two masters");
  }
  for (int f = 0; f < kItimonCount; ++f) {
    const ItimonRecord& i = itimon_table[static_cast<std::size_t>(f)];
    const bool named = i.itimon_name[0] != '\0';
    if (named && (i.omo_heyaID < 0 || i.omo_heyaID >= kHeyaCount))
      out.push_back("faction " + std::to_string(f) + " has no head");
    if (!named && i.omo_heyaID != -1) out.push_back("empty faction " + std::to_string(f) + " has a head");
  }
  std::set<std::int32_t> careers;
  std::set<std::int32_t> reserved;
  for (int r = 0; r < kTosiyoriCount; ++r) {
    const TosiyoriRecord& t = tosiyori_table[static_cast<std::size_t>(r)];
    if (t.heyaID != -1 && t.geneki_rikisiID >= 0 && !careers.insert(t.geneki_rikisiID).second)
      out.push_back("career id " + std::to_string(t.geneki_rikisiID) + " holds two rows");
    if (t.keishousha_rikisi >= 0 && !reserved.insert(t.keishousha_rikisi).second)
      out.push_back("wrestler " + std::to_string(t.keishousha_rikisi) + " reserved for two rows");
  }
  std::array<int, kHeyaCount> wrestlers{};
  for (const RikisiRecord& r : rikisi_table) {
    if (heya_id_valid(r.heyaID)) ++wrestlers[static_cast<std::size_t>(r.heyaID)];
  }
  for (int h = 0; h < kHeyaCount; ++h) {
    const std::int32_t n = heya_member_count[static_cast<std::size_t>(h)];
    if (wrestlers[static_cast<std::size_t>(h)] > kHeyaMemberMax || n != wrestlers[static_cast<std::size_t>(h)])
      out.push_back("stable " + std::to_string(h) + " has " + std::to_string(wrestlers[static_cast<std::size_t>(h)]) +
                    " wrestlers, " + std::to_string(n) + " counted");
    for (int k = 0; k < kHeyaMemberMax; ++k) {
      const std::int32_t s = heya_members[static_cast<std::size_t>(h)][static_cast<std::size_t>(k)];
      if ((k < n) != rikisi_slot_valid(s) || (k < n && rikisi_table[static_cast<std::size_t>(s)].heyaID != h))
        out.push_back("stable " + std::to_string(h) + " member list place " + std::to_string(k));
    }
  }
  for (const std::string& s : testing_support::elder_invariant_failures()) out.push_back(s);
  return out;
}

// Input left over from an operation that ended early is let go.
void input_drain() {
  plat::test::set_close_when_dry(false);
  for (int i = 0; i < 5000 && plat::test::queued_events() > 0; ++i) {
    ProcessMessage();
    GetMouseInput();
    WaitTimer(50);
  }
  plat::test::set_close_when_dry(true);
}

// One of the rows `fits` picks, drawn; -1 when none does.
template <class Fits>
int row_drawn(std::mt19937& draw, int first, int end, Fits fits) {
  std::vector<int> rows;
  for (int r = first; r < end; ++r) {
    if (fits(r, tosiyori_table[static_cast<std::size_t>(r)])) rows.push_back(r);
  }
  return rows.empty() ? -1 : rows[draw() % rows.size()];
}
// Vacant rows the row menu offers (rows 106-199 are never filled).
bool vacant(int r, const TosiyoriRecord& t) {
  return t.heyaID < 0 && (r < kTosiyoriStockEnd || r >= kTosiyoriIchidaiStart);
}

class RandomRun : public StableScreens {
 protected:
  void SetUp() override {
    StableScreens::SetUp();
    ASSERT_TRUE(echo_formats("closing"));
    game_mode[kGameModePlayMode] = 0;
    for (int h = 0; h < kHeyaCount; ++h) {
      elder(h, h, h % 6, true);
      elder(200 + h, h, h % 6, false).cate = 4;
      tosiyori_table[static_cast<std::size_t>(h)].geneki_rikisiID = 10000 + h;
      tosiyori_table[static_cast<std::size_t>(200 + h)].geneki_rikisiID = 20000 + h;
    }
    for (int f = 0; f < 6; ++f) faction(f, f);
    heya_tosiyori_recount();
  }
};

TEST_F(RandomRun, InvariantsHoldAfterEachOperation) {
  ASSERT_TRUE(editor_failures().empty()) << editor_failures().front();
  std::mt19937 draw(39);
  for (int step = 0; step < 160; ++step) {
    const int op = static_cast<int>(draw() % 10);
    const int h = static_cast<int>(draw() % kHeyaCount);
    const int t = static_cast<int>(draw() % kItimonCount);
    SCOPED_TRACE("step " + std::to_string(step) + " op " + std::to_string(op) + " stable " + std::to_string(h) +
                 " target " + std::to_string(t));
    // The faction editor is offered for stables that exist.
    if (op <= 1 && heya_name[static_cast<std::size_t>(h)][0] == '\0') continue;
    if (op == 0) {
      selected_itimon = t;
      itimon_list_page = t / 40;
      itimon_list_pos = t % 40;
      tap_centre(120, 30, 152, 46);    // decide
      tap_centre(400, 100, 448, 116);  // execute, or a refusal's press
      tap(300, 300);                   // the result, or back is still to come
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
      // The name exchange of an attached elder of a stock, when there is one.
      const int r = row_drawn(draw, 0, kTosiyoriStockEnd,
                              [](int, const TosiyoriRecord& e) { return e.heyaID >= 0 && e.sisyou_flag == 0; });
      tap_centre(400, 100, 448, 116);
      tap(300, 300);
      tosiyori_name_exchange(r < 0 ? h : r);
    } else if (op == 4) {
      // A vacant stock given to a holder typed in, through the holder submenu.
      const int r = row_drawn(draw, 0, kTosiyoriStockEnd, vacant);
      tap_centre(250, 200, 314, 216);
      for (const std::string& s :
           {"N" + std::to_string(step), std::string("60"), std::string("2"), std::string("10")}) {
        type(s);
        settle();
      }
      tap(300, 300);
      if (r >= 0) tosiyori_holder_menu_run(r);
    } else if (op == 5) {
      // A vacant row given to a retired wrestler of the highest-rank list.
      if (retire_count == 0) {
        std::vector<testing_support::Retiree> all;
        for (int i = 1; i <= 30; ++i)
          all.push_back({testing_support::retired_row(5000 + i, 1, static_cast<std::int8_t>(i % 6), 1), {}, true});
        testing_support::retired_archive_write(all);
        for (int v = 0; v < 5; ++v) testing_support::set_entry(11564 + v, "V" + std::to_string(v));  // short view tabs
      }
      const int r = row_drawn(draw, 0, kTosiyoriCount, vacant);
      tap_centre(400, 200, 528, 216);
      tap_button_a(2 * static_cast<int>(draw() % 20));
      tap_centre(120, 30, 152, 46);
      tap_centre(400, 100, 448, 116);
      tap(300, 300);
      tap_centre(5, 30, 85, 46);  // back, after a wrestler who holds a row
      if (r >= 0) tosiyori_holder_menu_run(r);
    } else if (op == 6) {
      // Vacating a master or an attached elder of stables 6-17 (the heads
      // of the six factions and the player's stable left alone): a
      // succession first, a closure once a master stands alone.
      const int row = 6 + h % 12 + (draw() % 2 == 0 ? 0 : 200);
      tap_centre(400, 100, 448, 116);
      tap(300, 300);
      tap(300, 300);
      tosiyori_kabu_vacate(row);
    } else if (op == 7) {
      // The stable chooser of a held row on stable h: a move, a closure, a
      // relocation, a founding or a refusal, every form answered.
      const int row = row_drawn(draw, 0, kTosiyoriCount, [](int, const TosiyoriRecord& e) { return e.heyaID >= 0; });
      if (h >= 40) tap(174, 86);
      if (h % 40 != 0) tap_button_a(h % 40);
      tap_centre(120, 30, 152, 46);                // decide
      tap_centre(400, 100, 448, 116);              // confirm, or a refusal's press
      for (int k = 0; k < 60; ++k) tap(300, 300);  // results, transfer list, dissolution
      if (row >= 0) tosiyori_heya_move_choose(row);
    } else if (op == 8) {
      // An elder (any row, vacant ones too) reserved for a master's or an
      // attached elder's row, every warning confirmed.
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
    } else {
      // A wrestler reserved likewise.
      const int stock = draw() % 2 == 0 ? h : 200 + h;
      selected_rikisi = static_cast<std::int32_t>(draw() % kRikisiCount);
      tap_centre(120, 30, 152, 46);
      for (int i = 0; i < 2; ++i) tap_centre(400, 100, 448, 116);
      tap(300, 300);
      tosiyori_kabu_reserve_for_rikisi(stock);
    }
    input_drain();
    game_state = kGameStateRunning;
    const auto failures = editor_failures();
    ASSERT_TRUE(failures.empty()) << failures.front();
  }
  // The run made changes: each one wrote its event line; stables closed.
  const std::string log = folder.read_file("data/eventlog.txt");
  EXPECT_GE(std::count(log.begin(), log.end(), '\n'), 20);
  EXPECT_LT(heya_with_tosiyori_count, kHeyaCount);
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
  itimon_table[3].omo_heyaID = 3;
  ASSERT_TRUE(editor_failures().empty());
  tosiyori_table[250].geneki_rikisiID = 10007;  // a career on two held rows
  EXPECT_FALSE(editor_failures().empty());
  tosiyori_table[250].geneki_rikisiID = 20050;
  tosiyori_table[10].keishousha_rikisi = tosiyori_table[11].keishousha_rikisi = 5;  // one wrestler, two rows
  EXPECT_FALSE(editor_failures().empty());
  tosiyori_table[10].keishousha_rikisi = tosiyori_table[11].keishousha_rikisi = -1;
  rikisi_table[7].heyaID = 8;  // a wrestler listed in a stable he left
  EXPECT_FALSE(editor_failures().empty());
}

}  // namespace
}  // namespace stables_test
