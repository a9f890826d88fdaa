// The holder changes of an elder row: the name exchange (the holders traded,
// the names kept, its line and history rows) and its refusals; the holder
// submenu by the row's state and with the player's stable closed; the
// hand-typed holder; the retired-wrestler chooser on a small archive (its
// lists, search and pages, the category it gives, the wrestler who holds a
// row already, an empty list, the build's failures); an event log that cannot
// be opened; every screen in both languages.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "model/archive_records.h"
#include "model/paths.h"
#include "model/settings.h"
#include "people/stable_counts.h"
#include "platform/cp932.h"
#include "platform/test_support.h"
#include "screens/stables/editor/holders.h"
#include "screens/wrestlers/retired/retire_detail.h"
#include "support/retired_archive.h"
#include "ui/present.h"
#include "../stables_fixture.h"

namespace stables_test {
namespace {

namespace t = plat::test;
using Elders = decltype(tosiyori_table);

class Holders : public StableScreens {
 protected:
  void SetUp() override {
    StableScreens::SetUp();
    ASSERT_TRUE(echo_formats("holders"));
    for (int v = 0; v < 5; ++v) set_entry(11564 + v, "V" + std::to_string(v));  // the side views' short labels
    elder(0, 0, 1, true);  // the player's stable and its master, head of faction 1
    faction(1, 0);
    elder(4, 5, 2, true);
    elder(3, 5, 2, false);
    faction(2, 5);
    text_field_set(row(20).tosiyori_name, "T20");  // a vacant stock
    heya_tosiyori_recount();
    std::filesystem::remove(folder / "data/eventlog.txt");
  }
  static void confirm() { tap_centre(400, 100, 448, 116); }
  static void cancel_form() { tap_centre(100, 100, 180, 116); }
  static void press_on() { tap(300, 300); }
  std::string log() const { return folder.exists("data/eventlog.txt") ? folder.read_file("data/eventlog.txt") : ""; }
  std::size_t history_bytes(int r) const {
    const std::string p = "data/dat/hyoji_tosiyori" + std::to_string(r) + ".dat";
    return folder.exists(p) ? folder.read_file(p).size() : 0;
  }
  static TosiyoriRecord& row(int r) { return tosiyori_table[static_cast<std::size_t>(r)]; }
  static std::string cp(const std::string& utf8) { return plat::cp932_from_utf8(utf8); }
  // What moves with a holder.
  static auto person(const TosiyoriRecord& e) {
    return std::tuple(e.age, e.cate, e.shuuninnen, e.heyaID, e.itimonID, e.geneki_rikisiID, text_of(e.geneki_sikona),
                      e.jinbou, e.riji_flag);
  }
  static bool same(const Elders& a) { return std::memcmp(&a, &tosiyori_table, sizeof a) == 0; }
  // A vacant row again.
  static void vacate(int r) {
    row(r).heyaID = -1;
    row(r).geneki_rikisiID = -1;
    heya_tosiyori_recount();
  }

  // ---- the chooser -----------------------------------------------------------------
  // 45 retirees, ids 1-45 in retirement order, of stables 0-4; every fifth a
  // maegasira (number id mod 17 + 1), so the highest-rank list opens at id
  // 35. Without `kiroku` only id 1 has a record at retirement.
  void archive_write(bool kiroku = true) {
    std::vector<testing_support::Retiree> all;
    for (int i = 1; i <= 45; ++i) {
      all.push_back({testing_support::retired_row(i, static_cast<std::int8_t>(i % 5),
                                                  static_cast<std::int8_t>(i % 5 == 0 ? 4 : 7),
                                                  static_cast<std::int8_t>(i % 17 + 1)),
                     {},
                     kiroku || i == 1});
    }
    testing_support::retired_archive_write(all);
  }
  static void take() { tap_centre(120, 30, 152, 46); }
  static void chooser_back() { tap_centre(5, 30, 85, 46); }
  static void all_list() { tap(30, 65); }
};

// ---- the name exchange --------------------------------------------------------------------

TEST_F(Holders, ExchangeTradesTheHoldersAndKeepsTheNames) {
  TosiyoriRecord& a = row(3);
  a.age = 41, a.cate = 2, a.shuuninnen = 12, a.geneki_rikisiID = 900, a.jinbou = 33, a.riji_flag = 3;
  TosiyoriRecord& m = row(4);
  m.age = 66, m.cate = 1, m.shuuninnen = 5, m.jinbou = 99, m.riji_flag = 1;
  m.keishousha_tosiyoriID = 3;  // reserved for this very elder: he may still exchange
  const auto attached = person(a), master = person(m);
  confirm();
  press_on();
  tosiyori_name_exchange(3);
  EXPECT_EQ(person(row(4)), attached);
  EXPECT_EQ(person(row(3)), master);
  EXPECT_STREQ(row(4).tosiyori_name.data(), "T4");
  EXPECT_STREQ(row(3).tosiyori_name.data(), "T3");
  EXPECT_EQ(row(4).sisyou_flag, 1);
  EXPECT_EQ(row(3).sisyou_flag, 0);
  for (const int r : {3, 4}) {
    EXPECT_EQ(row(r).keishousha_rikisi, -1);
    EXPECT_EQ(row(r).keishousha_tosiyoriID, -1);
    EXPECT_EQ(history_bytes(r), kHyojiTosiyoriRowBytes);
  }
  EXPECT_EQ(log(), cp("T4親方とT3親方が名跡交換し、元G3がT4部屋を継承しました。(編集)\n"));
  EXPECT_TRUE(drawn_at(fmt(10201, "T4", "T3", "G3", "T4"), 100, 200));
  EXPECT_TRUE(drawn_at(fmt(10203), 100, 250));
  expect_drawn(fmt(10204), 100, 100, GetColor(0, 230, 0));
  expect_drawn(fmt(10205), 400, 100, GetColor(0, 230, 0));
  EXPECT_TRUE(drawn_at(cp("T4親方とT3親方が名跡交換し、元G3がT4部屋を継承しました。"), 3 + kNoticeMargin, 369));
  EXPECT_TRUE(drawn_at(fmt(10209), 3 + kNoticeMargin, 240));
  EXPECT_EQ(itimon_tosiyori_count[2], 2);  // recounted
}

TEST_F(Holders, ExchangeRefusalsAndCancel) {
  struct Case {
    const char* what;
    std::function<void()> set;
    int notice;  // -1: nothing is shown
  };
  // clang-format off
  const Case cases[] = {
      {"master reserved for a wrestler", [] { row(4).keishousha_rikisi = 40; }, 10197},
      {"master reserved for another elder", [] { row(4).keishousha_tosiyoriID = 11; }, 10197},
      {"master holds a one-generation name", [] { row(4).sisyou_flag = 0; elder(250, 5, 2, true); }, 10199},
      {"no master", [] { row(4).sisyou_flag = 0; }, -1},
  };
  // clang-format on
  const Elders start = tosiyori_table;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    tosiyori_table = start;
    c.set();
    const Elders before = tosiyori_table;
    if (c.notice >= 0) press_on();
    t::clear_drawn_text();
    tosiyori_name_exchange(3);
    EXPECT_TRUE(same(before));
    if (c.notice >= 0) {
      EXPECT_TRUE(drawn_at(fmt(c.notice), 100, 200));
      EXPECT_TRUE(drawn_at(fmt(c.notice + 1), 100, 300));
    }
    EXPECT_EQ(find_drawn(fmt(10201, "T4", "T3", "G3", "T4")), nullptr);
  }
  tosiyori_table = start;
  cancel_form();
  tosiyori_name_exchange(3);
  EXPECT_TRUE(same(start));
  EXPECT_EQ(log(), "");
  EXPECT_EQ(history_bytes(3), 0u);
}

// ---- the holder submenu -------------------------------------------------------------------

TEST_F(Holders, SubmenuFollowsTheRowState) {
  struct Item {
    int entry, x, y;
  };
  const Item back{10210, 100, 200}, master{10211, 400, 200}, attached{10212, 400, 200}, typed_in{10213, 250, 200},
      retired{10214, 400, 200};
  struct Case {
    const char* what;
    int row;
    bool own_closed;
    std::vector<Item> shown, hidden;
  };
  const Case cases[] = {
      {"a master", 4, false, {back, master}, {attached, typed_in, retired}},
      {"an attached elder", 3, false, {back, attached}, {master, typed_in, retired}},
      {"a vacant row", 20, false, {back, typed_in, retired}, {master, attached}},
      // A vacant row's holder choices that would make a stable with no name are not
      // offered: a new holder would join the player's closed stable.
      {"a vacant row, the player's stable closed", 20, true, {back}, {typed_in, retired}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    row(0).heyaID = static_cast<std::int8_t>(c.own_closed ? -1 : 0);
    heya_tosiyori_recount();
    t::clear_drawn_text();
    tap_centre(100, 200, 180, 216);
    tosiyori_holder_menu_run(c.row);
    for (const Item& i : c.shown) expect_drawn(fmt(i.entry), i.x, i.y, GetColor(0, 230, 0));
    for (const Item& i : c.hidden) EXPECT_EQ(find_drawn(fmt(i.entry)), nullptr) << i.entry;
  }
  // With the player's stable closed the new-holder items do not answer.
  const Elders before = tosiyori_table;
  tap_centre(250, 200, 314, 216);
  tap_centre(400, 200, 528, 216);
  tap_centre(100, 200, 180, 216);
  t::clear_drawn_text();
  tosiyori_holder_menu_run(20);
  EXPECT_EQ(find_drawn(fmt(10331, "")), nullptr);
  EXPECT_TRUE(same(before));
}

TEST_F(Holders, SubmenuItemsRunTheirOperations) {
  // A vacant row's items: the typed holder's ring-name entry, the chooser's notice.
  tap_centre(250, 200, 314, 216);
  cancel();
  tosiyori_holder_menu_run(20);
  EXPECT_TRUE(drawn_at(fmt(10331, ""), 187, 369));
  retire_count = 0;
  tap_centre(400, 200, 528, 216);
  press_on();
  tosiyori_holder_menu_run(20);
  EXPECT_TRUE(drawn_at(fmt(10625), 3 + kNoticeMargin, 3 + kNoticeMargin));
  EXPECT_EQ(row(20).heyaID, -1);
  // A held row's item opens the stable chooser: a picture of its own follows.
  keep_frames();
  tap_centre(400, 200, 544, 216);
  tosiyori_holder_menu_run(3);
  ASSERT_GE(frames.size(), 2u);
  EXPECT_TRUE(frame_has(frames.front(), fmt(10212), 400, 200));
  EXPECT_FALSE(frame_has(frames.back(), fmt(10210), 100, 200));
}

// ---- the hand-typed holder ----------------------------------------------------------------

TEST_F(Holders, TypedHolderJoinsThePlayersStable) {
  row(20).geneki_rikisiID = 77;
  row(20).riji_flag = 5;
  row(20).itimonID = 9;
  typed("Nm");
  typed("61");
  typed("2");
  typed("150");
  press_on();
  tosiyori_kabu_give_retired(20);
  const TosiyoriRecord& e = row(20);
  EXPECT_STREQ(e.geneki_sikona.data(), "Nm");
  EXPECT_STREQ(e.tosiyori_name.data(), "T20");
  EXPECT_EQ(std::tuple(e.age, e.cate, e.jinbou, e.geneki_rikisiID, e.shuuninnen), std::tuple(61, 2, 150, -1, 20));
  EXPECT_EQ(std::tuple(e.heyaID, e.itimonID, e.sisyou_flag, e.riji_flag), std::tuple(0, 1, 0, 0));
  EXPECT_EQ(log(), cp("年寄株T20は元Nmが襲名しました(編集)\nF1一門H0部屋に部屋付親方として所属します(編集)\n"));
  EXPECT_EQ(history_bytes(20), kHyojiTosiyoriRowBytes);
  EXPECT_TRUE(drawn_at(fmt(10338, "T20", "Nm"), 100, 200));
  EXPECT_TRUE(drawn_at(fmt(10339, "F1", "H0"), 100, 230));
  EXPECT_TRUE(drawn_at(fmt(10340), 100, 272));
  EXPECT_EQ(heya_tosiyori_count[0], 2);
}

TEST_F(Holders, TypedHolderCases) {
  struct Case {
    const char* what;
    int row;
    std::vector<std::string> typed;  // "\x1b" cancels that entry
    int cate, age, jinbou;
    const char* name;  // the elder name after
  };
  const Case cases[] = {
      // a one-generation name: category 4 unasked, the ring name its name
      {"one-generation", 250, {"Ab", "70", "5"}, 4, 70, 5, "Ab"},
      {"period-limited", 350, {"Cd", "64", "6", "9"}, 6, 64, 9, "Cd"},
      // the later entries cancelled keep the row's former values
      {"cancelled values", 21, {"Ef", "\x1b", "\x1b", "\x1b"}, 3, 33, 7, "T21"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    text_field_set(row(c.row).tosiyori_name, c.row == 21 ? "T21" : "");
    row(c.row).age = 33, row(c.row).cate = 3, row(c.row).jinbou = 7;
    for (const std::string& s : c.typed) {
      if (s == "\x1b") {
        cancel();
        settle();
      } else {
        typed(s);
      }
    }
    press_on();
    tosiyori_kabu_give_retired(c.row);
    EXPECT_EQ(row(c.row).heyaID, 0);
    EXPECT_EQ(std::tuple(int{row(c.row).cate}, row(c.row).age, row(c.row).jinbou), std::tuple(c.cate, c.age, c.jinbou));
    EXPECT_STREQ(row(c.row).tosiyori_name.data(), c.name);
  }
  // No faction headed by the player's stable: the row keeps its faction number
  // and the line names no faction.
  faction(1, 7);
  row(22).itimonID = -1;
  text_field_set(row(22).tosiyori_name, "T22");
  std::filesystem::remove(folder / "data/eventlog.txt");
  for (const char* s : {"Gh", "50", "1", "0"}) typed(s);
  press_on();
  tosiyori_kabu_give_retired(22);
  EXPECT_EQ(row(22).itimonID, -1);
  EXPECT_EQ(log(), cp("年寄株T22は元Ghが襲名しました(編集)\n一門H0部屋に部屋付親方として所属します(編集)\n"));
  // The ring name cancelled: nothing changes.
  const Elders before = tosiyori_table;
  cancel();
  tosiyori_kabu_give_retired(20);
  EXPECT_TRUE(same(before));
  EXPECT_EQ(history_bytes(20), 0u);
}

// ---- the retired-wrestler chooser ---------------------------------------------------------

TEST_F(Holders, ChooserGivesTheShownWrestler) {
  archive_write();
  row(20).jinbou = 50;
  take();
  confirm();
  press_on();
  tosiyori_kabu_give_from_retired_list(20);
  EXPECT_TRUE(drawn_at(fmt(10623), 100, 300));
  EXPECT_TRUE(drawn_at(fmt(10655, "T20"), 240, 5));
  expect_drawn(fmt(10656), 5, 30, GetColor(0, 230, 0));
  expect_drawn(fmt(10657), 120, 30, GetColor(0, 230, 0));
  ASSERT_EQ(detail_pick_cate, 5);  // his record: a former yokoduna by the thresholds
  const TosiyoriRecord& e = row(20);
  EXPECT_EQ(e.geneki_rikisiID, 35);
  EXPECT_STREQ(e.geneki_sikona.data(), "R35");
  EXPECT_STREQ(e.tosiyori_name.data(), "T20");
  EXPECT_EQ(std::tuple(e.age, int{e.cate}, e.jinbou, e.shuuninnen), std::tuple(30 + 20 - 10, 1, 0, 20));
  EXPECT_EQ(std::tuple(e.heyaID, e.itimonID, e.sisyou_flag, e.riji_flag), std::tuple(0, 1, 0, 0));
  EXPECT_EQ(log(), cp("年寄株T20は元R35が襲名しました(編集)\nF1一門H0部屋に部屋付親方として所属します(編集)\n"));
  EXPECT_EQ(history_bytes(20), kHyojiTosiyoriRowBytes);
  EXPECT_TRUE(drawn_at(fmt(10660, "T20", "R35"), 100, 200));
  EXPECT_TRUE(drawn_at(fmt(10661, "H0"), 100, 225));
  EXPECT_TRUE(drawn_at(fmt(10667, "T20", "R35"), 100, 200));
  EXPECT_TRUE(drawn_at(fmt(10668, "F1", "H0"), 100, 230));
  EXPECT_TRUE(drawn_at(fmt(10669), 100, 272));
  // The own-stable list of no stable is empty; the ranked list covers everyone.
  EXPECT_EQ(folder.read_file("data/dat/retirerikisi_jiheya.dat"), "");
  EXPECT_EQ(folder.read_file("data/dat/retirerikisi_saikoui.dat").size(), 9u * kRetireRikisiRecordBytes);
}

TEST_F(Holders, ChooserListsSearchAndPages) {
  archive_write();
  struct Case {
    const char* what;
    std::function<void()> input;
    std::int32_t id;  // the wrestler given
  };
  // clang-format off
  const Case cases[] = {
      {"a row of the ranked list", [] { tap_button_a(2 * 3 + 1); }, 40},
      {"the full list at the newest", [] { all_list(); }, 45},
      {"Up on the full list", [] { all_list(); key(KEY_INPUT_UP); }, 44},
      {"Down at the newest stays", [] { all_list(); key(KEY_INPUT_DOWN); }, 45},
      {"page number 2", [] { all_list(); tap(200, 455); typed("2"); }, 21},
      {"page number past the last", [] { all_list(); tap(200, 455); typed("9"); }, 41},
      {"panel page back", [] { all_list(); tap(156, 86); }, 21},
      {"panel page back and on", [] { all_list(); tap(156, 86); tap(174, 86); }, 41},
      {"the search by ring name", [] { tap(120, 85); tap(200, 405); typed("R12"); tap(20, 5); }, 12},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    vacate(20);
    c.input();
    take();
    confirm();
    press_on();
    tosiyori_kabu_give_from_retired_list(20);
    EXPECT_EQ(row(20).geneki_rikisiID, c.id);
    EXPECT_EQ(row(20).heyaID, 0);
    game_state = kGameStateRunning;
  }
}

TEST_F(Holders, ChooserRefusesAndEmptyLists) {
  archive_write();
  // He holds a row already: the notice, and the chooser goes on.
  elder(30, 5, 2, false).geneki_rikisiID = 35;
  take();
  press_on();
  chooser_back();
  tosiyori_kabu_give_from_retired_list(20);
  EXPECT_TRUE(drawn_at(fmt(10658, "T30"), 100, 200));
  EXPECT_TRUE(drawn_at(fmt(10659), 100, 300));
  EXPECT_EQ(game_state, kGameStateRunning);
  // Cancelled at the confirmation.
  row(30).geneki_rikisiID = 31;
  take();
  cancel_form();
  tosiyori_kabu_give_from_retired_list(20);
  EXPECT_EQ(row(20).heyaID, -1);
  // The own-stable list shows nobody: take does not answer.
  t::clear_drawn_text();
  tap(90, 65);
  take();
  chooser_back();
  tosiyori_kabu_give_from_retired_list(20);
  EXPECT_EQ(find_drawn(fmt(10660, "T20", "R35")), nullptr);
  EXPECT_EQ(row(20).heyaID, -1);
  EXPECT_EQ(log(), "");
  // No retired wrestler yet; no world.
  retire_count = 0;
  press_on();
  tosiyori_kabu_give_from_retired_list(20);
  EXPECT_TRUE(drawn_at(fmt(10625), 3 + kNoticeMargin, 3 + kNoticeMargin));
  // The kit moves a line at the top of the screen below its frame and margin.
  EXPECT_TRUE(drawn_at(fmt(10626), 3 + kNoticeMargin, 231));
  game_state = kGameStateNoWorld;
  tosiyori_kabu_give_from_retired_list(20);
  EXPECT_EQ(screen_id, ScreenId::system_tab);
}

TEST_F(Holders, ChooserBuildFailures) {
  archive_write();
  // The own-stable file cannot be created; then the archive itself is missing.
  std::filesystem::remove(folder / "data/dat/retirerikisi_jiheya.dat");
  std::filesystem::create_directories(folder / "data/dat/retirerikisi_jiheya.dat");
  press_on();
  tosiyori_kabu_give_from_retired_list(20);
  EXPECT_TRUE(message_pair_shown(10627));
  std::filesystem::remove(folder / "data/dat/retirerikisi_jiheya.dat");
  std::filesystem::remove(folder / "data/dat/retirerikisi.dat");
  game_state = kGameStateRunning;
  press_on();
  tosiyori_kabu_give_from_retired_list(20);
  EXPECT_TRUE(message_pair_shown(10629));
  EXPECT_EQ(row(20).heyaID, -1);
}

TEST_F(Holders, RetiredCategoryByRowAndEntitlement) {
  struct Case {
    int row, entitlement, cate;
  };
  const Case cases[] = {
      {0, 0, 3},   {0, 1, 1},   {0, 2, 2},   {105, 3, 3}, {20, 5, 1},  {20, 6, 1},  {106, 5, 4},
      {200, 0, 4}, {299, 6, 4}, {300, 5, 5}, {399, 6, 6}, {300, 0, 6}, {300, 1, 6}, {350, 3, 6},
  };
  for (const Case& c : cases)
    EXPECT_EQ(retired_holder_cate(c.row, c.entitlement), c.cate) << c.row << " " << c.entitlement;
  // Through the chooser: a wrestler without a record at retirement is
  // entitled to nothing; a one-generation name takes his ring name.
  archive_write(false);
  struct Given {
    int row, cate;
    const char* name;
  };
  for (const Given g : {Given{20, 3, "T20"}, Given{350, 6, "R35"}, Given{250, 4, "R35"}}) {
    SCOPED_TRACE(g.row);
    take();
    confirm();
    press_on();
    tosiyori_kabu_give_from_retired_list(g.row);
    EXPECT_EQ(detail_pick_cate, 0);
    EXPECT_EQ(row(g.row).cate, g.cate);
    EXPECT_STREQ(row(g.row).tosiyori_name.data(), g.name);
    vacate(g.row);
  }
}

// ---- the event log that cannot be opened --------------------------------------------------

TEST_F(Holders, EventLogThatCannotBeOpened) {
  archive_write();
  struct Case {
    const char* what;
    std::function<void()> input;
    std::function<void()> run;
    int fail;
    std::function<bool()> changed;
  };
  // clang-format off
  const Case cases[] = {
      {"the exchange", [] { confirm(); }, [] { tosiyori_name_exchange(3); }, 10206,
       [] { return text_of(row(4).geneki_sikona) == "G3"; }},
      {"the typed holder", [] { for (const char* s : {"Nm", "61", "2", "1"}) typed(s); },
       [] { tosiyori_kabu_give_retired(20); }, 10336, [] { return row(20).heyaID == 0; }},
      {"the chooser", [] { take(); confirm(); }, [] { tosiyori_kabu_give_from_retired_list(21); }, 10665,
       [] { return row(21).heyaID == 0; }},
  };
  // clang-format on
  std::filesystem::remove(folder / "data/eventlog.txt");
  std::filesystem::create_directories(folder / "data/eventlog.txt");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    game_state = kGameStateRunning;
    c.input();
    press_on();
    c.run();
    EXPECT_TRUE(message_pair_shown(c.fail));
    EXPECT_EQ(game_state, kGameStateQuit);
    EXPECT_TRUE(c.changed());  // the change stays
  }
}

// The chooser's black strip over the detail screen's help lines ends above
// the snapshot notice at (187,417), which stays whole.
TEST_F(Holders, ChooserStripLeavesTheSnapshotNoticeWhole) {
  archive_write();
  chooser_back();
  tosiyori_kabu_give_from_retired_list(20);
  const DrawnText* notice = find_at(187, 417);
  ASSERT_NE(notice, nullptr) << "no snapshot notice";
  const std::string text = notice->text;
  const auto lit = [] {
    int n = 0;
    for (int y = 417; y < 430; ++y) {
      for (int x = 187; x < 637; ++x) n += t::pixel(x, y) != 0 ? 1 : 0;
    }
    return n;
  };
  const int shown = lit();
  ClearDrawScreen();
  DrawStringToHandle(187, 417, text.c_str(), GetColor(190, 190, 190), font_small);
  EXPECT_EQ(shown, lit());
}

// ---- both languages -----------------------------------------------------------------------

TEST_F(Holders, BothLanguagesFitOnEveryScreen) {
  for (const std::uint8_t lang : {std::uint8_t{0}, std::uint8_t{1}}) {
    SCOPED_TRACE(static_cast<int>(lang));
    restart_program();
    ASSERT_TRUE(real_texts_load(lang));
    const std::string name = cp(lang == 0 ? "大日本山岳" : "Takanohana");
    for (const int r : {0, 3, 4, 20, 250}) text_field_set(row(r).tosiyori_name, name);
    for (const int r : {3, 4}) text_field_set(row(r).geneki_sikona, name);
    text_field_set(heya_name[0], name);
    text_field_set(itimon_table[1].itimon_name, name);
    archive_write();
    // The exchange: its refusals, confirmation and result.
    const Elders start = tosiyori_table;
    row(4).keishousha_rikisi = 40;
    press_on();
    tosiyori_name_exchange(3);
    tosiyori_table = start;
    elder(250, 5, 2, true);
    row(4).sisyou_flag = 0;
    press_on();
    tosiyori_name_exchange(3);
    tosiyori_table = start;
    confirm();
    press_on();
    tosiyori_name_exchange(3);
    // The submenus.
    for (const int r : {3, 4, 20}) {
      tap_centre(100, 200, 180, 216);
      tosiyori_holder_menu_run(r);
    }
    // The typed holder and its result.
    for (const char* s : {"Takanohana", "999999", "3", "-9999999"}) typed(s);
    press_on();
    tosiyori_kabu_give_retired(20);
    // The chooser, the holder refusal, the confirmation and the result.
    row(3).geneki_rikisiID = 35;
    take();
    press_on();
    chooser_back();
    tosiyori_kabu_give_from_retired_list(21);
    row(3).geneki_rikisiID = -1;
    text_field_set(row(21).tosiyori_name, name);
    take();
    confirm();
    press_on();
    tosiyori_kabu_give_from_retired_list(21);
    retire_count = 0;
    press_on();
    tosiyori_kabu_give_from_retired_list(22);
    EXPECT_EQ(game_state, kGameStateRunning);
    check_drawn_text();
    check_format_mismatches();
  }
}

}  // namespace
}  // namespace stables_test
