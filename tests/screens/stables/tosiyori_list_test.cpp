// The elder-stock list: a held and a vacant row, the market line, the
// buttons by play mode, edit lock and row, the history rows and pages (and a
// missing file), the grid's ends, each link's target, the rename cascade, no
// world, and both languages.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "model/archive_records.h"
#include "model/field_table.h"
#include "platform/cp932.h"
#include "schedule/archive.h"
#include "screens/stables/links.h"
#include "screens/stables/tosiyori_list.h"
#include "stables_fixture.h"

namespace stables_test {
namespace {

class TosiyoriList : public StableScreens {
 protected:
  void SetUp() override {
    StableScreens::SetUp();
    faction(2, 3);
    TosiyoriRecord& t = elder(3, 3, 2, true);
    t.keishousha_rikisi = 100;
    t.cate = 2;
    t.jinbou = 44;
    t.riji_flag = 12;
    t.geneki_rikisiID = 9;
    elder(4, 3, 2, false);
    for (int r = 0; r < kTosiyoriStockEnd; ++r) folder.write_file(path_of(r), "");
    tosiyori_list_open(3);
  }
  static std::string path_of(int row) { return "data/dat/hyoji_tosiyori" + std::to_string(row) + ".dat"; }
  void history_write(int row, const std::vector<HyojiTosiyoriRow>& rows) {
    std::string bytes(rows.size() * kHyojiTosiyoriRowBytes, '\0');
    for (std::size_t i = 0; i < rows.size(); ++i) {
      fields_write(hyoji_tosiyori_row_fields(), &rows[i],
                   reinterpret_cast<std::uint8_t*>(bytes.data() + i * kHyojiTosiyoriRowBytes));
    }
    folder.write_file(path_of(row), bytes);
  }
  static HyojiTosiyoriRow history_row(std::int32_t y, std::int8_t heya, std::uint8_t master, std::int32_t heir,
                                      std::int32_t heir_elder) {
    HyojiTosiyoriRow h{};
    h.year = y;
    h.month = 5;
    h.heyaID = heya;
    h.sisyou_flag = master;
    h.keishousha_rikisi = heir;
    h.keishousha_tosiyoriID = heir_elder;
    text_field_set(h.geneki_sikona, "Gh");
    text_field_set(h.keishousha_sikona, "Rh");
    text_field_set(h.keishousha_tosiyori, "Th");
    text_field_set(h.itimon_name, "Fh");
    text_field_set(h.heya_name, "Hh");
    return h;
  }
  void show(int row) {
    plat::test::clear_drawn_text();
    tosiyori_kabu_history_show(row);
  }
};

TEST_F(TosiyoriList, HeldAndVacantRows) {
  show(3);
  // The rows are numbered from 1 for the player: row 3 is No. 4.
  EXPECT_TRUE(drawn_at(fmt(10359, 4, "T3"), 187, 24));
  expect_drawn(fmt(10363, "G3", 53), 410, 24, GetColor(0, 230, 0));
  expect_drawn(fmt(10366, "F2"), 270, 44, GetColor(0, 230, 0));
  expect_drawn(fmt(10370, "H3"), 270, 60, GetColor(0, 230, 0));
  EXPECT_TRUE(drawn_at(fmt(10373, 44), 187, 78));
  EXPECT_TRUE(drawn_at(fmt(10381), 430, 60));
  expect_drawn(fmt(10360, "R100"), 410, 44, GetColor(0, 230, 0));
  EXPECT_TRUE(drawn_at(fmt(10350, 5, "T4"), button_table_a.left[4], button_table_a.top[4]));
  EXPECT_TRUE(drawn_at(fmt(10387, 1, 10), 3, 78));

  // An attached elder's row; a vacant one shows its heir and post only.
  show(4);
  EXPECT_TRUE(drawn_at(fmt(10368, "F2"), 270, 44));
  EXPECT_TRUE(drawn_at(fmt(10371, "H3"), 270, 60));
  tosiyori_table[5].keishousha_tosiyoriID = 4;  // row 5 is to take over row 4
  tosiyori_table[4].heyaID = -1;
  show(4);
  EXPECT_TRUE(drawn_at(fmt(10378), 410, 24));
  EXPECT_TRUE(drawn_at(fmt(10361, ""), 410, 44));
  EXPECT_TRUE(drawn_at(fmt(10384), 430, 60));
  EXPECT_EQ(find_drawn(fmt(10369)), nullptr);

  // The market: vacant stocks 1-105 but row 3, of them reserved row 4's heir.
  struct Market {
    std::int32_t prices;
    bool reserved;
    std::string want;
  };
  const int vacant = kTosiyoriStockEnd - 1;
  tosiyori_table[5].keishousha_tosiyoriID = -1;
  const Market markets[] = {
      {1, true, fmt(10352, vacant, 1, 500)},
      {0, true, fmt(10354, vacant, 1)},
      {1, false, fmt(10353, vacant, 500)},
      {0, false, fmt(10355, vacant)},
  };
  for (const Market& m : markets) {
    game_mode[kGameModeTosiyoriKabuPriceDisplay] = m.prices;
    tosiyori_table[4].keishousha_tosiyoriID = m.reserved ? 7 : -1;
    show(3);
    EXPECT_EQ(text_at(187, 369), m.want);
  }
}

TEST_F(TosiyoriList, ButtonsByModeAndRow) {
  struct Case {
    std::int32_t play_mode, lock, row;
    bool menu, rename, history;
  };
  const Case cases[] = {
      {0, 0, 3, true, true, true},      {1, 0, 3, false, true, true},    {0, 1, 3, false, true, true},
      {0, 0, 150, false, false, false}, {0, 0, 250, true, false, false}, {0, 0, 105, true, true, true},
  };
  for (const Case& c : cases) {
    game_mode[kGameModePlayMode] = c.play_mode;
    game_mode[kGameModeOwnHeyaOnly] = c.lock;
    show(c.row);
    EXPECT_EQ(drawn_at(fmt(10385), 440, 345), c.menu) << c.play_mode << c.lock << " row " << c.row;
    EXPECT_EQ(drawn_at(fmt(10386), 545, 345), c.rename) << c.row;
    EXPECT_EQ(drawn_at(fmt(10393), 187, 92), c.history) << c.row;
  }
  // The menu answers only where it is drawn.
  game_mode[kGameModePlayMode] = 1;
  tap_centre(440, 345, 520, 361);
  leave_by_tab();
  plat::test::clear_drawn_text();
  tosiyori_list_run();
  EXPECT_EQ(find_drawn(fmt(10186)), nullptr);
  game_mode[kGameModePlayMode] = 0;
  screen_id = ScreenId::tosiyori_list;
  tap_centre(440, 345, 520, 361);
  tap_centre(100, 200, 180, 216);  // the menu's back
  leave_by_tab();
  tosiyori_list_run();
  EXPECT_NE(find_drawn(fmt(10186)), nullptr);
}

TEST_F(TosiyoriList, HistoryRowsAndPages) {
  // clang-format off
  std::vector<HyojiTosiyoriRow> rows = {
      history_row(1, -1, 0, 5, 7),   history_row(2, -1, 0, -1, 7), history_row(3, -1, 0, -1, -1),
      history_row(4, 3, 1, 5, 7),    history_row(5, 3, 1, -1, 7),  history_row(6, 3, 1, -1, -1),
      history_row(7, 3, 0, 5, -1),   history_row(8, 3, 0, -1, 9),  history_row(9, 3, 0, -1, -1),
  };
  // clang-format on
  while (rows.size() < 16) rows.push_back(history_row(static_cast<std::int32_t>(10 + rows.size()), 3, 0, -1, -1));
  history_write(3, rows);
  show(3);
  // clang-format off
  const std::vector<std::string> want = {
      fmt(10399, 1, 5, "Rh"), fmt(10400, 2, 5, "Th"), fmt(10401, 3, 5),
      fmt(10402, 4, 5, "Gh", "Rh", "Fh", "Hh"), fmt(10403, 5, 5, "Gh", "Th", "Fh", "Hh"), fmt(10404, 6, 5, "Gh", "Fh", "Hh"),
      fmt(10405, 7, 5, "Gh", "Rh", "Fh", "Hh"), fmt(10406, 8, 5, "Gh", "Th", "Fh", "Hh"), fmt(10407, 9, 5, "Gh", "Fh", "Hh"),
  };
  // clang-format on
  for (std::size_t i = 0; i < want.size(); ++i)
    EXPECT_TRUE(drawn_at(want[i], 187, 104 + 16 * static_cast<int>(i))) << i;
  EXPECT_TRUE(drawn_at(fmt(10407, 24, 5, "Gh", "Fh", "Hh"), 187, 104 + 16 * 14));
  EXPECT_TRUE(drawn_at(fmt(10408, 1), 200, 350));

  // Page 2 holds row 15 alone; another stock keeps the page; the page stops at 1000.
  keep_frames();
  tap_centre(296, 350, 320, 362);
  key(KEY_INPUT_LEFT);  // row 2: fewer rows, an empty page
  leave_by_tab();
  tosiyori_list_run();
  bool second_page = false;
  for (const Frame& f : frames) {
    second_page = second_page || (frame_has(f, fmt(10407, 25, 5, "Gh", "Fh", "Hh"), 187, 104) &&
                                  frame_has(f, fmt(10408, 2), 200, 350));
  }
  EXPECT_TRUE(second_page);
  ASSERT_FALSE(frames.empty());
  EXPECT_EQ(frame_text_at(frames.back(), 187, 104), "");
  EXPECT_TRUE(frame_has(frames.back(), fmt(10408, 2), 200, 350));
  EXPECT_EQ(tosiyori_history_page, 1);
  tosiyori_history_page = 1000;
  screen_id = ScreenId::tosiyori_list;
  tap_centre(296, 350, 320, 362);
  leave_by_tab();
  tosiyori_list_run();
  EXPECT_EQ(tosiyori_history_page, 1000);

  // A history file that cannot be read: its message, then the list without the panel.
  std::filesystem::remove(folder / path_of(3));
  tosiyori_list_open(3);
  plat::test::clear_drawn_text();
  tap(300, 300);  // the message
  leave_by_tab();
  frames.clear();
  tosiyori_list_run();
  ASSERT_GE(frames.size(), 3u);  // the notice, the message, the list
  EXPECT_TRUE(frame_has(frames[1], fmt(10397), 250, 208));
  EXPECT_TRUE(frame_has(frames[1], fmt(10398), 250, 240));
  EXPECT_TRUE(frame_has(frames[2], fmt(10359, 4, "T3"), 187, 24));
  EXPECT_FALSE(frame_has(frames[2], fmt(10393), 187, 92));
  EXPECT_EQ(screen_id, ScreenId::system_tab);
}

// The message of a missing history file comes when the file is found
// missing, once for each row while the list is open: redraws after it, and
// a row already reported, answer the next press at once.
TEST_F(TosiyoriList, AMissingHistoryIsReportedOnceAndKeysStillAnswer) {
  std::filesystem::remove(folder / path_of(2));
  std::filesystem::remove(folder / path_of(3));
  keep_frames();
  tap(300, 300);                   // row 3's message
  tap_centre(296, 350, 320, 362);  // the next history page: drawn again, no message
  key(KEY_INPUT_LEFT);             // row 2
  tap(300, 300);                   // row 2's message
  key(KEY_INPUT_RIGHT);            // row 3 again: reported already
  key(KEY_INPUT_LEFT);
  leave_by_tab();
  tosiyori_list_run();
  int messages = 0;
  for (const Frame& f : frames) messages += frame_has(f, fmt(10397), 250, 208) ? 1 : 0;
  EXPECT_EQ(messages, 2);
  EXPECT_EQ(tosiyori_history_page, 1);
  EXPECT_EQ(tosiyori_list_row, 2);
  EXPECT_EQ(screen_id, ScreenId::system_tab);
  ASSERT_FALSE(frames.empty());
  EXPECT_TRUE(frame_has(frames.back(), fmt(10359, 3, ""), 187, 24));
}

TEST_F(TosiyoriList, HistoryKeptUntilItChanges) {
  const auto held = [](int y) { return fmt(10407, y, 5, "Gh", "Fh", "Hh"); };
  history_write(3, {history_row(1, 3, 0, -1, -1), history_row(2, 3, 0, -1, -1)});
  show(3);
  EXPECT_TRUE(drawn_at(held(2), 187, 120));
  EXPECT_EQ(text_at(187, 136), "");
  // A row appended by an editor operation shows at the next picture.
  ASSERT_TRUE(hyoji_tosiyori_row_append(3));
  show(3);
  EXPECT_TRUE(drawn_at(held(2), 187, 120));
  EXPECT_NE(text_at(187, 136), "");
  // A file of the same length put in its place (a save loaded) is read anew
  // once the list is opened again.
  history_write(3, {history_row(7, 3, 0, -1, -1), history_row(8, 3, 0, -1, -1), history_row(9, 3, 0, -1, -1)});
  tosiyori_list_open(3);
  show(3);
  EXPECT_TRUE(drawn_at(held(7), 187, 104));
  EXPECT_TRUE(drawn_at(held(9), 187, 136));
}

TEST_F(TosiyoriList, GridEnds) {
  struct Case {
    std::int32_t row;
    int key;  // 0: the next arrow
    std::int32_t want;
  };
  // clang-format off
  const Case cases[] = {
      {0, KEY_INPUT_UP, 0}, {104, KEY_INPUT_DOWN, 106}, {399, KEY_INPUT_DOWN, 399}, {41, KEY_INPUT_UP, 39},
      {380, 0, 380}, {41, 0, 80}, {7, KEY_INPUT_LEFT, 6}, {6, KEY_INPUT_RIGHT, 7},
  };
  // clang-format on
  for (const Case& c : cases) {
    tosiyori_list_open(c.row);
    if (c.key == 0) {
      tap(170, 85);
    } else {
      key(c.key);
    }
    leave_by_tab();
    tosiyori_list_run();
    EXPECT_EQ(tosiyori_list_row, c.want) << c.row << " " << c.key;
    EXPECT_EQ(40 * tosiyori_list_page + tosiyori_list_pos, c.want);
  }
}

TEST_F(TosiyoriList, LinksSetTheirTargets) {
  struct Case {
    const char* what;
    UiRect at;
    int buttons;
    ScreenId want;
  };
  const Case cases[] = {
      {"faction", {270, 44, 350, 60}, MOUSE_INPUT_RIGHT, ScreenId::heya_list},
      {"stable", {270, 60, 382, 76}, MOUSE_INPUT_LEFT, ScreenId::heya_tab},
      {"heir", {410, 44, 554, 60}, MOUSE_INPUT_LEFT, ScreenId::own_heya_tab},
      {"back", {200, 460, 280, 476}, MOUSE_INPUT_LEFT, ScreenId::heya_list},
      {"Enter", kNoRect, 0, ScreenId::proceed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    selected_itimon = 0;
    selected_heya = 0;
    tosiyori_list_open(3);
    if (c.buttons == 0) {
      key(KEY_INPUT_RETURN);
    } else {
      plat::test::queue_click((c.at.x1 + c.at.x2) / 2, (c.at.y1 + c.at.y2) / 2, c.buttons);
      settle();
    }
    tosiyori_list_run();
    EXPECT_EQ(screen_id, c.want);
  }
  tosiyori_list_open(3);
  tap_centre(270, 44, 350, 60);
  tosiyori_list_run();
  EXPECT_EQ(selected_itimon, 2);
  EXPECT_EQ(itimon_list_pos, 2);
  tosiyori_list_open(3);
  tap_centre(270, 60, 382, 76);
  tosiyori_list_run();
  EXPECT_EQ(selected_heya, 3);
  EXPECT_EQ(heya_page_row, 3);
  tosiyori_list_open(3);
  tap_centre(410, 44, 554, 60);
  tosiyori_list_run();
  EXPECT_EQ(selected_rikisi, 100);
  EXPECT_EQ(rikisi_page_no, 5);
  EXPECT_EQ(rikisi_page_tab, 3);
  EXPECT_EQ(rikisi_list_mode, 0);

  game_state = kGameStateNoWorld;
  tosiyori_list_run();
  EXPECT_EQ(screen_id, ScreenId::system_tab);
}

TEST_F(TosiyoriList, RenameCarriesToTheStableAndFaction) {
  struct Case {
    int row;
    bool stable, faction;
  };
  for (const Case c : {Case{3, true, true}, Case{4, false, false}}) {
    SCOPED_TRACE(c.row);
    text_field_set(heya_name[3], "H3");
    text_field_set(itimon_table[2].itimon_name, "F2");
    tosiyori_list_open(c.row);
    tap_centre(545, 345, 625, 361);
    type("Nm");
    settle();
    leave_by_tab();
    tosiyori_list_run();
    EXPECT_STREQ(tosiyori_table[static_cast<std::size_t>(c.row)].tosiyori_name.data(), "Nm");
    EXPECT_STREQ(heya_name[3].data(), c.stable ? "Nm" : "H3");
    EXPECT_STREQ(itimon_table[2].itimon_name.data(), c.faction ? "Nm" : "F2");
  }
  // A master whose stable heads no faction renames the stable only; a cancel changes nothing.
  itimon_table[2].omo_heyaID = 8;
  text_field_set(itimon_table[2].itimon_name, "F2");
  tosiyori_list_open(3);
  tap_centre(545, 345, 625, 361);
  type("Ok");
  settle();
  tap_centre(545, 345, 625, 361);
  cancel();
  settle();
  leave_by_tab();
  tosiyori_list_run();
  EXPECT_STREQ(tosiyori_table[3].tosiyori_name.data(), "Ok");
  EXPECT_STREQ(heya_name[3].data(), "Ok");
  EXPECT_STREQ(itimon_table[2].itimon_name.data(), "F2");
}

// The rename page and its entry at (310,449), right of its last prompt line
// and clear of the others; in the English interface "No I don't" shows the
// page again with its entry.
TEST_F(TosiyoriList, RenamePageAndItsEntryInBothLanguages) {
  for (const std::uint8_t lang : {std::uint8_t{0}, std::uint8_t{1}}) {
    SCOPED_TRACE(static_cast<int>(lang));
    ASSERT_TRUE(real_texts_load(lang));
    langmode = lang;
    tosiyori_list_open(3);
    bool kept = false;  // a picture of the page with its entry, to look at
    plat::test::add_present_hook([&](const std::uint32_t*) {
      if (kept || std::none_of(plat::test::drawn_text().begin(), plat::test::drawn_text().end(),
                               [](const DrawnText& d) { return d.text.empty() && d.x == 310 && d.y == 449; })) {
        return;
      }
      kept = frame_keep(std::string("tosiyori_rename_") + (lang == 0 ? "jpn" : "eng"));
    });
    keep_frames();
    tap_centre(545, 345, 625, 361);
    if (lang == 1) tap(450, 470);  // "No I don't"
    type("Nm");
    settle();
    leave_by_tab();
    tosiyori_list_run();
    EXPECT_STREQ(tosiyori_table[3].tosiyori_name.data(), "Nm");
    // The entry's text, empty while nothing is typed, marks where it sits.
    const auto entry =
        std::find_if(frames.begin(), frames.end(), [](const Frame& f) { return frame_has(f, "", 310, 449); });
    ASSERT_NE(entry, frames.end());
    ASSERT_NE(entry, frames.begin());
    EXPECT_TRUE(std::none_of(frames.begin(), frames.end(), [](const Frame& f) { return frame_has(f, "", 307, 417); }));
    const Frame& page = *(entry - 1);
    for (int i = 0; i < 3; ++i) {
      EXPECT_TRUE(frame_has(page, ui(10341 + i), 187, 100 + 16 * i)) << i;
      EXPECT_TRUE(frame_has(page, ui(10345 + i), 187, 417 + 16 * i)) << i;
    }
    const auto last_line =
        std::find_if(page.begin(), page.end(), [](const DrawnText& d) { return d.x == 187 && d.y == 449; });
    ASSERT_NE(last_line, page.end());
    EXPECT_LE(last_line->x + last_line->width, 310) << "the entry covers its prompt";
    if (lang == 1) {
      EXPECT_TRUE(std::any_of(frames.begin(), entry, [](const Frame& f) {
        return frame_has(f, "Do you want to enter it in KANJI?", 187, 417);
      }));
    }
    restart_kit();
    fonts_create();
    frames.clear();
  }
  langmode = 0;
}

TEST_F(TosiyoriList, BothLanguagesFit) {
  std::vector<HyojiTosiyoriRow> rows;
  for (int i = 0; i < 15; ++i)
    rows.push_back(history_row(1000 + i, i % 3 == 0 ? -1 : 3, i % 2, i % 4 == 0 ? 5 : -1, 7));
  for (const std::uint8_t lang : {std::uint8_t{0}, std::uint8_t{1}}) {
    SCOPED_TRACE(static_cast<int>(lang));
    ASSERT_TRUE(real_texts_load(lang));
    const std::string name = plat::cp932_from_utf8(lang == 0 ? "大日本山岳" : "Takanohana");
    for (auto& h : rows) {
      text_field_set(h.geneki_sikona, name);
      text_field_set(h.keishousha_sikona, name);
      text_field_set(h.keishousha_tosiyori, name);
      text_field_set(h.itimon_name, name);
      text_field_set(h.heya_name, name);
    }
    history_write(3, rows);
    for (auto& t : tosiyori_table) text_field_set(t.tosiyori_name, name);
    text_field_set(tosiyori_table[3].geneki_sikona, name);
    text_field_set(heya_name[3], name);
    text_field_set(itimon_table[2].itimon_name, name);
    for (std::int32_t prices : {0, 1}) {
      game_mode[kGameModeTosiyoriKabuPriceDisplay] = prices;
      for (int row : {3, 4, 150, 399}) {
        tosiyori_table[static_cast<std::size_t>(row == 4 ? 4 : 3)].cate = static_cast<std::int8_t>(1 + row % 6);
        tosiyori_table[3].riji_flag = static_cast<std::uint8_t>(row % 15);
        tosiyori_list_open(row);
        leave_by_tab();
        tosiyori_list_run();
        check_drawn_text();
        check_format_mismatches();
      }
    }
  }
}

}  // namespace
}  // namespace stables_test
