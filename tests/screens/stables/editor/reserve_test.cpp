// The heir choosers: the refusals, the warnings and their cancels, each
// reservation clearing the other kind with its event line and history row,
// the candidate's detail lines, the list's navigation, back without change,
// and both languages.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "model/archive_records.h"
#include "people/stable_counts.h"
#include "platform/cp932.h"
#include "screens/stables/editor/heirs.h"
#include "screens/stables/editor/reserve.h"
#include "screens/stables/links.h"
#include "screens/wrestlers/rikisi_page.h"
#include "ui/palette.h"
#include "ui/present.h"
#include "../stables_fixture.h"

namespace stables_test {
namespace {

class Reserve : public StableScreens {
 protected:
  void SetUp() override {
    StableScreens::SetUp();
    ASSERT_TRUE(echo_formats("reserve"));
    elder(3, 5, 2, true);    // the stock: master of stable 5
    elder(4, 5, 2, false);   // attached in stable 5
    elder(10, 6, 3, true);   // master of stable 6
    elder(11, 6, 3, false);  // attached in stable 6
    elder(150, 5, 2, false);
    faction(2, 5);
    faction(3, 6);
    heya_tosiyori_recount();
    // Every named stock has a (still empty) history, so the list's picture
    // shows no missing-history message.
    fresh();
    selected_rikisi = 11;  // of stable 11
  }
  static std::string history_path(int row) { return "data/dat/hyoji_tosiyori" + std::to_string(row) + ".dat"; }
  static void candidate(int c) {
    tosiyori_list_row = c;
    tosiyori_list_page = c / 40;
    tosiyori_list_pos = c % 40;
  }
  static void decide() { tap_centre(120, 30, 152, 46); }
  static void back() { tap_centre(5, 30, 85, 46); }
  static void go_on() { tap_centre(400, 100, 448, 116); }
  static void cancel_warning() { tap_centre(100, 100, 180, 116); }
  static void press_on() { tap(300, 300); }
  std::string log() const { return folder.exists("data/eventlog.txt") ? folder.read_file("data/eventlog.txt") : ""; }
  std::size_t history_bytes(int row) const {
    return folder.exists(history_path(row)) ? folder.read_file(history_path(row)).size() : 0;
  }
  static TosiyoriRecord& row(int r) { return tosiyori_table[static_cast<std::size_t>(r)]; }
  // No reservation anywhere, empty histories, no event log.
  void fresh() {
    for (auto& t : tosiyori_table) {
      t.keishousha_rikisi = -1;
      t.keishousha_tosiyoriID = -1;
    }
    for (int r = 0; r < 106; ++r) folder.write_file(history_path(r), "");
    std::filesystem::remove(folder / "data/eventlog.txt");
  }
  static std::string name(int r) { return row(r).tosiyori_name.data(); }
  // The decision, `warnings` warnings confirmed and the result's press; the
  // drawn text cleared.
  static void decide_and_go_on(std::size_t warnings) {
    decide();
    for (std::size_t i = 0; i < warnings; ++i) go_on();
    press_on();
    plat::test::clear_drawn_text();
  }
  // Each of `warnings` was drawn: a three-line one by its first entry, or
  // the one that replaces the stock's reservation (entries `replace` naming
  // the wrestler `had_rikisi`, `replace` + 1 the elder `had_elder`).
  static void expect_warnings(const std::vector<int>& warnings, int replace, int stock, std::int32_t had_rikisi,
                              std::int32_t had_elder) {
    for (const int w : warnings) {
      SCOPED_TRACE(w);
      if (w == replace) {
        EXPECT_TRUE(drawn_at(fmt(w, name(stock).c_str(), sikona(had_rikisi).c_str()), 10, 200));
      } else if (w == replace + 1) {
        EXPECT_TRUE(drawn_at(fmt(w, name(stock).c_str(), name(had_elder).c_str()), 10, 200));
      } else {
        EXPECT_TRUE(drawn_at(fmt(w), 100, 200));
        EXPECT_TRUE(drawn_at(fmt(w + 2), 100, 250));
      }
      const int first = w == replace + 1 ? replace : w;
      EXPECT_TRUE(drawn_at(fmt(first + 3), 100, 100));
      EXPECT_TRUE(drawn_at(fmt(first + 4), 400, 100));
    }
  }
  // Nothing of row r's reservation, the log or its history changed.
  void expect_unchanged(int r, std::int32_t rikisi, std::int32_t elder_row) const {
    EXPECT_EQ(row(r).keishousha_rikisi, rikisi);
    EXPECT_EQ(row(r).keishousha_tosiyoriID, elder_row);
    EXPECT_EQ(log(), "");
    EXPECT_EQ(history_bytes(r), 0u);
  }
};

// ---- the elder chooser -------------------------------------------------------------------

TEST_F(Reserve, ElderRefusals) {
  struct Case {
    const char* what;
    int stock, candidate;
    int reserver;  // a row whose keishousha_tosiyoriID names the candidate, -1 none
    int first;     // the refusal's first entry
  };
  const Case cases[] = {
      {"the stock itself", 3, 3, -1, 10577},
      {"reserved for this row", 3, 4, 3, 10579},
      {"reserved for a vacant row", 3, 4, 20, 10579},
      {"a vacant candidate", 3, 20, -1, 10581},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fresh();
    if (c.reserver >= 0) row(c.reserver).keishousha_tosiyoriID = c.candidate;
    const std::int32_t before = row(c.stock).keishousha_tosiyoriID;
    candidate(c.candidate);
    decide();
    press_on();
    plat::test::clear_drawn_text();
    tosiyori_kabu_reserve_for_tosiyori(c.stock);
    if (c.first == 10579) {
      EXPECT_TRUE(drawn_at(fmt(10579, name(c.candidate).c_str(), name(c.reserver).c_str()), 100, 200));
    } else {
      EXPECT_TRUE(drawn_at(fmt(c.first), 100, 200));
    }
    EXPECT_TRUE(drawn_at(fmt(c.first + 1), 100, 300));
    expect_unchanged(c.stock, -1, before);
  }
}

TEST_F(Reserve, ElderWarningsThenTheReservation) {
  struct Case {
    const char* what;
    int stock, candidate;
    std::int32_t had_rikisi, had_elder;  // the stock's reservation before
    std::vector<int> warnings;           // first entries, in order
    std::size_t history;
  };
  const Case cases[] = {
      {"attached elder of the same stable", 3, 4, -1, -1, {}, kHyojiTosiyoriRowBytes},
      {"master of another stable", 3, 10, -1, -1, {10583, 10588}, kHyojiTosiyoriRowBytes},
      {"replacing a wrestler", 3, 10, 40, -1, {10583, 10588, 10593}, kHyojiTosiyoriRowBytes},
      {"replacing an elder", 3, 4, -1, 11, {10594}, kHyojiTosiyoriRowBytes},
      {"for a vacant row", 20, 4, -1, -1, {10588}, kHyojiTosiyoriRowBytes},
      {"for a row without history", 150, 11, -1, -1, {10588}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fresh();
    row(c.stock).keishousha_rikisi = c.had_rikisi;
    row(c.stock).keishousha_tosiyoriID = c.had_elder;
    candidate(c.candidate);
    decide_and_go_on(c.warnings.size());
    tosiyori_kabu_reserve_for_tosiyori(c.stock);
    expect_warnings(c.warnings, 10593, c.stock, c.had_rikisi, c.had_elder);
    EXPECT_EQ(find_drawn(fmt(10583)) != nullptr, row(c.candidate).sisyou_flag == 1);
    EXPECT_EQ(row(c.stock).keishousha_rikisi, -1);
    EXPECT_EQ(row(c.stock).keishousha_tosiyoriID, c.candidate);
    EXPECT_EQ(log(), plat::cp932_from_utf8("年寄株" + name(c.stock) + "は" + name(c.candidate) +
                                           "親方が継承する予定になりました(編集)\n"));
    EXPECT_EQ(history_bytes(c.stock), c.history);
    EXPECT_TRUE(drawn_at(fmt(10600, name(c.stock).c_str(), name(c.candidate).c_str()), 100, 200));
    EXPECT_TRUE(drawn_at(fmt(10601), 100, 240));
  }
}

TEST_F(Reserve, ElderWarningCancelledAtEachStep) {
  // The master of another stable for a stock reserved for a wrestler: three
  // warnings; a cancel at any of them changes nothing.
  for (int at = 0; at < 3; ++at) {
    SCOPED_TRACE(at);
    row(3).keishousha_rikisi = 40;
    candidate(10);
    decide();
    for (int i = 0; i < at; ++i) go_on();
    cancel_warning();
    tosiyori_kabu_reserve_for_tosiyori(3);
    expect_unchanged(3, 40, -1);
  }
}

TEST_F(Reserve, ElderCandidateLines) {
  struct Case {
    const char* what;
    int c;
  };
  row(10).riji_flag = 2;              // a director
  row(10).keishousha_rikisi = 50;     // his own heir
  row(4).keishousha_tosiyoriID = 10;  // and he is row 4's heir
  row(11).cate = 5;
  row(10).geneki_rikisiID = 7;  // a holder with a career record
  for (const Case& c : {Case{"master and faction head", 10}, Case{"attached elder", 11}, Case{"vacant row", 20}}) {
    SCOPED_TRACE(c.what);
    candidate(c.c);
    back();
    plat::test::clear_drawn_text();
    tosiyori_kabu_reserve_for_tosiyori(3);
    const TosiyoriRecord& t = row(c.c);
    const unsigned grey = colour_text();
    // Numbered from 1, as the elder-stock list numbers its rows.
    expect_drawn(fmt(10553, c.c + 1, name(c.c).c_str()), 187, 24, grey);
    expect_drawn(fmt(10556), 330, 24, grey);
    expect_drawn(fmt(10574, "T3"), 240, 5, grey);
    expect_drawn(fmt(10575), 5, 30, colour_choice());
    expect_drawn(fmt(10576), 120, 30, colour_choice());
    if (c.c == 20) {
      expect_drawn(fmt(10572), 410, 24, grey);
      EXPECT_EQ(find_entry(10563), nullptr);
      continue;
    }
    expect_drawn(fmt(c.c == 10 ? 10557 : 10558, ("G" + std::to_string(c.c)).c_str(), t.age), 410, 24, grey);
    expect_drawn(fmt(10563), 187, 60, grey);
    const std::string stable = "H" + std::to_string(t.heyaID);
    const std::string faction = "F" + std::to_string(t.itimonID);
    if (c.c == 10) {
      // Only a master's stable is labelled 10564.
      expect_drawn(fmt(10564, stable.c_str()), 270, 60, grey);
      expect_drawn(fmt(10559), 187, 44, grey);
      expect_drawn(fmt(10560, faction.c_str()), 270, 44, grey);
      expect_drawn(fmt(10573, riji_title[1].data()), 430, 60, grey);
      expect_drawn(fmt(10566, t.jinbou), 187, 78, grey);
      EXPECT_TRUE(drawn_at(fmt(10554, "R50"), 410, 44));
      expect_drawn(fmt(10555, "T4"), 410, 44, grey);
    } else {
      expect_drawn(fmt(10565, stable.c_str()), 270, 60, grey);
      EXPECT_EQ(find_drawn(fmt(10564, stable.c_str())), nullptr);
      expect_drawn(fmt(10561), 187, 44, grey);
      expect_drawn(fmt(10562, faction.c_str()), 270, 44, grey);
      expect_drawn(fmt(10570, t.jinbou), 187, 78, grey);
      EXPECT_EQ(find_entry(10573), nullptr);
    }
  }
  // Back changed nothing.
  expect_unchanged(3, -1, -1);
  EXPECT_EQ(row(4).keishousha_tosiyoriID, 10);
}

TEST_F(Reserve, ElderListNavigationMovesScreen12sPlace) {
  candidate(3);
  tap_button_a(9);                 // a slot: row 9
  key(208);                        // Down a line: row 11
  tap(171, 83);                    // the next page: row 40
  tap_centre(296, 350, 320, 362);  // the next history page
  decide();                        // row 40 is vacant
  press_on();
  tosiyori_kabu_reserve_for_tosiyori(3);
  EXPECT_EQ(tosiyori_list_row, 40);
  EXPECT_EQ(tosiyori_list_page, 1);
  EXPECT_EQ(tosiyori_list_pos, 0);
  EXPECT_EQ(tosiyori_history_page, 1);
  for (const int r : {3, 9, 11, 40}) EXPECT_TRUE(drawn_at(fmt(10553, r + 1, name(r).c_str()), 187, 24)) << r;
  EXPECT_TRUE(drawn_at(fmt(10581), 100, 200));
  expect_unchanged(3, -1, -1);
}

TEST_F(Reserve, ReachedFromTheHeirSubmenu) {
  candidate(4);
  tap_centre(250, 200, 346, 216);  // reserve an elder
  decide();
  press_on();
  tosiyori_kabu_release(3);
  EXPECT_EQ(row(3).keishousha_tosiyoriID, 4);
  row(3).keishousha_tosiyoriID = -1;
  selected_rikisi = 5;             // of stable 5
  tap_centre(400, 200, 528, 216);  // reserve a wrestler
  decide();
  press_on();
  tosiyori_kabu_release(3);
  EXPECT_EQ(row(3).keishousha_rikisi, 5);
}

// ---- the wrestler chooser -------------------------------------------------------------------

TEST_F(Reserve, RikisiRefusedWhenReservedForAnyRow) {
  for (const int holder : {4, 20, 150}) {
    SCOPED_TRACE(holder);
    for (int r : {4, 20, 150}) row(r).keishousha_rikisi = -1;
    row(holder).keishousha_rikisi = 11;
    decide();
    press_on();
    plat::test::clear_drawn_text();
    tosiyori_kabu_reserve_for_rikisi(3);
    EXPECT_TRUE(drawn_at(fmt(10606, "R11", name(holder).c_str()), 100, 200));
    EXPECT_TRUE(drawn_at(fmt(10607), 100, 300));
    expect_unchanged(3, -1, -1);
  }
}

TEST_F(Reserve, RikisiWarningsThenTheReservation) {
  struct Case {
    const char* what;
    int stock;
    std::int32_t w;
    std::int32_t had_rikisi, had_elder;
    std::vector<int> warnings;
    bool successor;  // the master's successor form, else ownership
  };
  const Case cases[] = {
      {"own wrestler for the master", 3, 5, -1, -1, {}, true},
      {"another stable's for the master", 3, 11, -1, -1, {10608}, true},
      {"another stable's for an attached row", 4, 11, -1, -1, {}, false},
      {"for a vacant row", 20, 11, -1, -1, {}, false},
      {"replacing an elder", 3, 5, -1, 10, {10614}, true},
      {"replacing a wrestler", 3, 11, 40, -1, {10608, 10613}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fresh();
    row(c.stock).keishousha_rikisi = c.had_rikisi;
    row(c.stock).keishousha_tosiyoriID = c.had_elder;
    selected_rikisi = c.w;
    decide_and_go_on(c.warnings.size());
    tosiyori_kabu_reserve_for_rikisi(c.stock);
    expect_warnings(c.warnings, 10613, c.stock, c.had_rikisi, c.had_elder);
    EXPECT_EQ(find_entry(10608) != nullptr, !c.warnings.empty() && c.warnings[0] == 10608);
    EXPECT_EQ(row(c.stock).keishousha_tosiyoriID, -1);
    EXPECT_EQ(row(c.stock).keishousha_rikisi, c.w);
    const std::string ring = sikona(c.w);
    EXPECT_EQ(log(),
              plat::cp932_from_utf8("年寄株" + name(c.stock) + "は" + ring +
                                    (c.successor ? "が継承する予定になりました(編集)\n" : "が所有しました(編集)\n")));
    EXPECT_EQ(history_bytes(c.stock), c.stock < 106 ? kHyojiTosiyoriRowBytes : 0u);
    EXPECT_TRUE(drawn_at(fmt(c.successor ? 10620 : 10621, name(c.stock).c_str(), ring.c_str()), 100, 200));
    EXPECT_TRUE(drawn_at(fmt(10622), 100, 240));
  }
}

// The wrestler chooser blacks out the whole of each control it does not
// offer: the tactic and plan buttons' pictures and the edit button's, to
// their last row and column.
TEST_F(Reserve, RikisiChooserHidesWholeControls) {
  back();
  tosiyori_kabu_reserve_for_rikisi(3);
  struct Hidden {
    const char* what;
    UiRect box;  // inclusive
  };
  const Hidden hidden[] = {
      {"tactic mode button", {187, 89, 219, 104}},
      {"plan button", {425, 89, 457, 104}},
      {"edit button", {465, 25, 497, 40}},
  };
  for (const Hidden& h : hidden) {
    int shown = 0;
    for (int y = h.box.y1; y <= h.box.y2; ++y) {
      for (int x = h.box.x1; x <= h.box.x2; ++x) shown += plat::test::pixel(x, y) != 0 ? 1 : 0;
    }
    EXPECT_EQ(shown, 0) << h.what;
  }
}

TEST_F(Reserve, RikisiChosenWithTheBrowsersListControls) {
  // The banzuke list, page 0: a row, Down, the next page; the watch buttons
  // and the side panel's view tabs are not offered.
  rikisi_list_mode = kListBanduke;
  rikisi_page_no = 0;
  rikisi_page_row = 0;
  selected_rikisi = 11;
  tap_button_a(2 * 3);        // row 3
  key(KEY_INPUT_DOWN);        // row 4
  tap(570, 30);               // watch on: not offered
  tap(466 + 34 * 1 + 5, 50);  // view tab 1: not offered
  const UiRect next = ui_fixed_button_rect(kPanelNextArrow);
  tap_centre(next.x1, next.y1, next.x2, next.y2);  // page 1, row 0: slot 20
  decide();
  press_on();
  keep_frames();
  tosiyori_kabu_reserve_for_rikisi(4);
  // One picture for each change: the first and three more.
  std::vector<std::string> stables;
  for (const Frame& f : frames) {
    if (frame_has(f, fmt(10603, "T4"), 150, 5)) stables.push_back(frame_text_at(f, 187, 72));
  }
  EXPECT_EQ(stables,
            (std::vector<std::string>{fmt(10602, "H11"), fmt(10602, "H3"), fmt(10602, "H4"), fmt(10602, "H20")}));
  EXPECT_EQ(selected_rikisi, 20);
  EXPECT_EQ(rikisi_page_no, 1);
  for (const int w : {3, 4, 20}) EXPECT_EQ(rikisi_table[static_cast<std::size_t>(w)].kansenflag, 0) << w;
  EXPECT_EQ(row(4).keishousha_rikisi, 20);
  EXPECT_EQ(log(), plat::cp932_from_utf8("年寄株T4はR20が所有しました(編集)\n"));
}

TEST_F(Reserve, RikisiForAClosedStablesVacantMasterRowIsOwnership) {
  // A vacant elder row holds nothing: a closed stable's vacant master row
  // keeps its flag but is no master, so no stable warning and the ownership
  // line.
  row(3).heyaID = -1;
  decide();
  press_on();
  tosiyori_kabu_reserve_for_rikisi(3);
  EXPECT_EQ(row(3).keishousha_rikisi, 11);
  EXPECT_EQ(find_entry(10608), nullptr);
  EXPECT_EQ(log(), plat::cp932_from_utf8("年寄株T3はR11が所有しました(編集)\n"));
}

TEST_F(Reserve, RikisiWarningCancelledAndBack) {
  row(3).keishousha_tosiyoriID = 4;
  for (int at = 0; at < 2; ++at) {
    SCOPED_TRACE(at);
    decide();
    for (int i = 0; i < at; ++i) go_on();
    cancel_warning();
    tosiyori_kabu_reserve_for_rikisi(3);
    expect_unchanged(3, -1, 4);
  }
  rikisi_page_tab = 0;
  back();
  plat::test::clear_drawn_text();
  tosiyori_kabu_reserve_for_rikisi(3);
  expect_unchanged(3, -1, 4);
  EXPECT_EQ(rikisi_page_tab, 3);  // the side panel's career view
  expect_drawn(fmt(10602, "H11"), 187, 72, colour_text());
  expect_drawn(fmt(10603, "T3"), 150, 5, colour_text());
  expect_drawn(fmt(10604), 5, 30, colour_choice());
  expect_drawn(fmt(10605), 120, 30, colour_choice());
}

TEST_F(Reserve, LogFailureKeepsTheReservation) {
  std::filesystem::create_directories(folder / "data/eventlog.txt");
  candidate(4);
  decide();
  press_on();
  tosiyori_kabu_reserve_for_tosiyori(3);
  EXPECT_TRUE(message_pair_shown(10598));
  EXPECT_EQ(game_state, kGameStateQuit);
  EXPECT_EQ(row(3).keishousha_tosiyoriID, 4);
  game_state = kGameStateRunning;
  decide();
  press_on();
  tosiyori_kabu_reserve_for_rikisi(4);
  EXPECT_TRUE(message_pair_shown(10618));
  EXPECT_EQ(row(4).keishousha_rikisi, 11);
}

// ---- both languages ---------------------------------------------------------------------

TEST_F(Reserve, BothLanguagesFit) {
  for (const std::uint8_t lang : {std::uint8_t{0}, std::uint8_t{1}}) {
    SCOPED_TRACE(static_cast<int>(lang));
    ASSERT_TRUE(real_texts_load(lang));
    selected_rikisi = 11;
    const char* long_name = lang == 0 ? "大日本山岳" : "Takanohana";
    for (int r : {3, 4, 10, 11, 20}) text_field_set(row(r).tosiyori_name, plat::cp932_from_utf8(long_name));
    text_field_set(sikona_table[11], plat::cp932_from_utf8(lang == 0 ? "千代の富士" : "Chiyonofuji"));
    for (int r : {3, 4, 20}) {
      row(r).keishousha_rikisi = -1;
      row(r).keishousha_tosiyoriID = -1;
    }
    row(10).riji_flag = 1;
    fresh();
    // The elder chooser: three warnings and the result, then each refusal.
    row(3).keishousha_rikisi = 11;
    candidate(10);
    decide();
    for (int i = 0; i < 3; ++i) go_on();
    press_on();
    tosiyori_kabu_reserve_for_tosiyori(3);
    for (int c : {3, 10, 20}) {
      candidate(c);
      decide();
      press_on();
      tosiyori_kabu_reserve_for_tosiyori(3);
    }
    // A vacant stock with an elder lined up.
    row(20).keishousha_tosiyoriID = 11;
    candidate(4);
    decide();
    go_on();
    go_on();
    press_on();
    tosiyori_kabu_reserve_for_tosiyori(20);
    // The wrestler chooser: the warnings and the successor, the refusal,
    // the replaced wrestler and the ownership.
    decide();
    go_on();
    go_on();
    press_on();
    tosiyori_kabu_reserve_for_rikisi(3);
    decide();
    press_on();
    tosiyori_kabu_reserve_for_rikisi(4);
    row(4).keishousha_rikisi = 40;
    selected_rikisi = 12;
    decide();
    go_on();
    press_on();
    tosiyori_kabu_reserve_for_rikisi(4);
    EXPECT_EQ(row(20).keishousha_tosiyoriID, 4);
    EXPECT_EQ(row(4).keishousha_rikisi, 12);
    EXPECT_EQ(row(3).keishousha_rikisi, 11);
    check_drawn_text();
    check_format_mismatches();
  }
}

}  // namespace
}  // namespace stables_test
