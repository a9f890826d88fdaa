// The retired-wrestler list: its opening, every control of its table (a case
// each), the detail screen it draws (header, career summary, abilities), the
// failures of its files, and every screen of it in both languages.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "model/paths.h"
#include "model/saved.h"
#include "model/shell.h"
#include "model/text_field.h"
#include "model/world.h"
#include "platform/cp932.h"
#include "platform/kit.h"
#include "platform/test_support.h"
#include "platform/win_files.h"
#include "screens/wrestlers/retired/retire_detail.h"
#include "screens/wrestlers/retired/retire_index.h"
#include "screens/wrestlers/retired/retire_list.h"
#include "screens/wrestlers/retired/retire_pages.h"
#include "screens/wrestlers/retired/retire_profile.h"
#include "screens/wrestlers/retired/retire_search.h"
#include "support/paced_input.h"
#include "support/retired_archive.h"
#include "support/screen_fixture.h"
#include "ui/assets.h"

namespace {

using namespace testing_support;
namespace t = plat::test;
constexpr int kRow = 1205;

// button_table_b entry e, a point inside it.
Point table_b(int e) { return {e % 2 == 0 ? 480 : 560, 48 + 16 * (e / 2)}; }
constexpr Point kBack{90, 35};
constexpr Point kAllMode{30, 65};
constexpr Point kOwnMode{90, 65};
constexpr Point kCornerPrev{610, 70};
constexpr Point kCornerNext{628, 70};
constexpr Point kPanelPrev{156, 86};
constexpr Point kPanelNext{174, 86};

class RetireList : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    click_tables_fill();
    // The frame's arrow buttons are pictures.
    ASSERT_TRUE(pictures_load()) << "build the 'supplied' target first";
    for (const char* m : {"retire_list", "retire_detail", "retire_derived", "retire_search", "retire_profile"}) {
      ASSERT_TRUE(echo_formats(m));
    }
    for (int v = 0; v < 5; ++v) set_entry(11564 + v, "V" + std::to_string(v));  // the view tabs' short labels
    // The export's extension after the typed name, in the frame's last 40 pixels.
    for (int n : {11874, 11881, 11898, 11904}) set_entry(n, ".qvr");
    game_state = kGameStateRunning;
    year = 20;
    month = 7;
  }
  // 45 retirees, ids 1-45 in retirement order, of stables 0-4; every fifth a sekitori.
  void archive_write(int count = 45, ArchiveSplit split = {}) {
    retirees.clear();
    for (int i = 1; i <= count; ++i) {
      retirees.push_back({retired_row(i, static_cast<std::int8_t>(i % 5), static_cast<std::int8_t>(i % 5 == 0 ? 4 : 7),
                                      static_cast<std::int8_t>(i % 17 + 1)),
                          {},
                          true});
    }
    retired_archive_write(retirees, split);
    results_write();
  }
  // The results of id 35 (shown first, slot 0): 41 opponents, ids 1000-1039
  // in the first three tournaments (day 2 of the first id 10, retired; day 3
  // id 17; day 4 id 9999, active nowhere), then 31 bouts against 5000.
  static void results_write() {
    std::vector<std::vector<RikisibetuEntry>> blocks;
    int opponent = 1000, against = 0;
    for (int b = 0; b < 6; ++b) {
      std::vector<RikisibetuEntry> rows = results_block(1 + b / 6, 1 + 2 * (b % 6));
      rows[0].rikisiID = 35;
      for (int d = 0; d < 15; ++d) {
        if (b < 3 && opponent < 1040) results_bout(rows[0], d, opponent++, 500, true);
        if (b >= 3 && against < 31) results_bout(rows[0], d, 5000, 500, d % 2 == 0), ++against;
      }
      if (b == 0) {
        results_bout(rows[0], 2, 10, 500, true);
        results_bout(rows[0], 3, 17, 500, false);
        results_bout(rows[0], 4, 9999, 500, true);
      }
      blocks.push_back(std::move(rows));
    }
    results_archive_write(blocks);
  }
  // Runs the list for stable h with `input` queued, then the back button.
  void run(std::int32_t h, const std::function<void()>& input) {
    input();
    click(kBack);
    retirerikisi_list_browse(h);
  }
  static std::string header_of(int id) {
    return "E11534 R" + std::to_string(id) + " " + std::to_string(id) + " S" + std::to_string(id % 5) + " " +
           std::to_string(id % 5 + 1);  // the stable counted from 1
  }
  std::vector<Retiree> retirees;
};

// The opening from the system tab: the ranked list first, the all-list at
// its newest row on its last page, Up and Down, the page arrows, a row.
TEST_F(RetireList, OpeningAndMovingInTheAllList) {
  archive_write();
  keep_frames();
  run(-1, [] {
    tap(kAllMode);            // all: page 3, row 44 (id 45)
    tap_key(KEY_INPUT_DOWN);  // refused on the last row
    tap_key(KEY_INPUT_UP);    // id 44
    tap(kPanelNext);          // refused on the last page
    tap(kPanelPrev);          // page 2: its first row, id 21
    tap_row(2 * 3 + 1);       // row 3: id 24
    tap(kOwnMode);            // the stable list of h -1 is empty
  });
  EXPECT_EQ(game_state, kGameStateRunning);
  std::vector<std::string> headers;
  std::vector<std::string> page_lines;
  std::vector<std::string> first_rows;
  for (const Frame& f : frames) {
    if (!frame_has(f, "E11822", 74, 27)) continue;  // the list's pictures, not the notices
    headers.push_back(frame_text_at(f, 187, 24));
    page_lines.push_back(frame_text_at(f, 3, 78));
    first_rows.push_back(frame_text_at(f, 3, 97));
  }
  ASSERT_EQ(headers.size(), 6u);
  EXPECT_EQ(page_lines[0], "E11577 1 1");  // 9 sekitori ranked
  EXPECT_EQ(headers[0], header_of(35));    // the best of them: maegasira 3
  EXPECT_EQ(headers[1], header_of(45));
  EXPECT_EQ(page_lines[1], "E11575 3 3");
  EXPECT_EQ(headers[2], header_of(44));
  EXPECT_EQ(headers[3], header_of(21));
  EXPECT_EQ(page_lines[3], "E11575 2 3");
  EXPECT_EQ(headers[4], header_of(24));
  EXPECT_EQ(headers[5], "");  // own stable: nothing but the frame, and at its first row that it is empty
  EXPECT_EQ(page_lines[5], "");
  EXPECT_EQ(first_rows[5], "E14402");
  EXPECT_NE(first_rows[0], "E14402");
  EXPECT_EQ(retire_list_index[0], 23);
  EXPECT_EQ(retirerikisi_jiheya_count, 0);
  EXPECT_EQ(retirerikisi_saikoui_count, 9);
}

// One case per control: the state it starts from, the input, what it changed.
struct ControlCase {
  const char* name;
  std::function<void()> setup;
  std::function<void()> input;
  std::function<void()> check;
};

TEST_F(RetireList, EveryControl) {
  // clang-format off
  const std::vector<ControlCase> cases = {
      {"export on tab 1", [] { retire_detail_tab = 1; },
       [] { tap(380, 335); cancel(); t::queue_wait(300); },  // the export's name entry left
       [] { EXPECT_EQ(retire_detail_reuse, 1); }},
      {"tab 2 page on and its end", [] { retire_detail_tab = 2; retire_elder_page = 98; },
       [] { tap(300, 355); tap(300, 355); },
       [] { EXPECT_EQ(retire_elder_page, 99); }},
      {"tab 4 page back", [] { retire_detail_tab = 4; kyuujou_page = 5; },
       [] { tap(210, 355); }, [] { EXPECT_EQ(kyuujou_page, 4); EXPECT_EQ(retire_detail_reuse, 1); }},
      {"tab 3 page number past the last", [] { retire_detail_tab = 3; },
       [] { tap(380, 355); type_number("7"); }, [] { EXPECT_EQ(retire_taisen_page, 2); }},
      {"tab 3 page number", [] { retire_detail_tab = 3; },
       [] { tap(380, 355); type_number("2"); }, [] { EXPECT_EQ(retire_taisen_page, 1); EXPECT_EQ(retire_number_entry, 2); }},
      {"tab 3 page on", [] { retire_detail_tab = 3; },
       [] { tap(300, 355); }, [] { EXPECT_EQ(retire_taisen_page, 1); }},
      {"tab 3 chosen", [] { retire_detail_tab = 0; }, [] { tap(450, 395); },
       [] { EXPECT_EQ(retire_detail_tab, 3); EXPECT_EQ(retire_detail_reuse, 0); }},
      {"tab 1 chosen", [] { retire_detail_tab = 0; }, [] { tap(270, 395); },
       [] { EXPECT_EQ(retire_detail_tab, 1); EXPECT_EQ(retire_detail_reuse, 1); }},
      {"side view 2", [] { retire_detail_tab = 0; retire_side_view = 1; }, [] { tap(540, 50); },
       [] { EXPECT_EQ(retire_side_view, 2); }},
      {"side views are idle on tab 5", [] { retire_detail_tab = 5; retire_side_view = 1; }, [] { tap(540, 50); },
       [] { EXPECT_EQ(retire_side_view, 1); }},
      {"list mode 0", [] {}, [] { tap(kAllMode); },
       [] { EXPECT_EQ(retire_list_mode, 0); EXPECT_EQ(retire_list_index[0], 44); EXPECT_EQ(retire_detail_reuse, 0); }},
      {"search cancelled", [] {}, [] { tap(120, 85); tap(300, 455); },
       [] { EXPECT_EQ(retire_list_mode, 0); EXPECT_EQ(retire_list_index[0], 44); }},
      {"page number 0", [] {}, [] { tap(kAllMode); tap(200, 455); type_number("0"); },
       [] { EXPECT_EQ(retire_list_index[0], 0); }},
      {"page number 999", [] {}, [] { tap(kAllMode); tap(kPanelPrev); tap(200, 455); type_number("999"); },
       [] { EXPECT_EQ(retire_list_index[0], 40); EXPECT_EQ(retire_list_page[0], 2); }},
      {"page number cancelled", [] {}, [] { tap(kAllMode); tap(200, 455); t::queue_text_cancel(); t::queue_wait(300); },
       [] { EXPECT_EQ(retire_list_index[0], 44); }},
      {"profile page on and its end", [] { retire_detail_tab = 0; retire_side_view = 1; retirerikisi_profile_page = 8; },
       [] { tap(kCornerNext); tap(kCornerNext); }, [] { EXPECT_EQ(retirerikisi_profile_page, 9); }},
      {"a retired day opponent", [] { retire_side_view = 0; },
       [] { tap(table_b(2 * 2 + 4)); },
       [] { EXPECT_EQ(retire_list_mode, 0); EXPECT_EQ(retire_list_index[0], 9); }},
      {"an active day opponent", [] { retire_side_view = 0; },
       [] { tap(table_b(2 * 4 + 4)); }, [] { EXPECT_EQ(retire_list_mode, 2); }},
      {"an opponent's bouts", [] { retire_side_view = 0; retire_h2h_page = 4; },
       [] { tap(table_b(2 * 3 + 5)); },
       [] { EXPECT_EQ(retire_h2h_opponent, 17); EXPECT_EQ(retire_side_view, 2); EXPECT_EQ(retire_h2h_page, 0); }},
      {"a day replayed", [] { retire_side_view = 0; },
       [] { tap_right(table_b(5)); close_with_enter(); },
       [] { EXPECT_EQ(retire_detail_reuse, 1); EXPECT_EQ(retire_side_view, 0); }},
      {"a tournament chosen", [] { retire_side_view = 0; },
       [] { tap(table_b(2)); type_number("5"); type_number("3"); },
       [] { EXPECT_EQ(retire_basho_year, 5); EXPECT_EQ(retire_basho_month, 5); }},
      {"earlier from month 1", [] { retire_side_view = 0; retire_basho_year = 5; retire_basho_month = 1; },
       [] { tap(kCornerNext); }, [] { EXPECT_EQ(retire_basho_year, 4); EXPECT_EQ(retire_basho_month, 11); }},
      {"earlier at the entry", [] { retire_side_view = 0; retire_basho_year = 1; retire_basho_month = 1; },
       [] { tap(kCornerNext); }, [] { EXPECT_EQ(retire_basho_year, 1); EXPECT_EQ(retire_basho_month, 1); }},
      {"later from month 11", [] { retire_side_view = 0; retire_basho_year = 5; retire_basho_month = 11; },
       [] { tap(kCornerPrev); }, [] { EXPECT_EQ(retire_basho_year, 6); EXPECT_EQ(retire_basho_month, 1); }},
      {"later at the retirement", [] { retire_side_view = 0; retire_basho_year = 10; retire_basho_month = 11; },
       [] { tap(kCornerPrev); }, [] { EXPECT_EQ(retire_basho_year, 10); EXPECT_EQ(retire_basho_month, 11); }},
      {"a career row", [] { retire_side_view = 1; retirerikisi_profile_page = 0; },
       [] { tap(table_b(2 * 3 + 5)); },  // three tournaments before the retirement
       [] { EXPECT_EQ(retire_side_view, 0); EXPECT_EQ(retire_basho_year, 10); EXPECT_EQ(retire_basho_month, 5); }},
      {"a bout replayed", [] { retire_side_view = 2; },
       [] { tap_right(table_b(13)); close_with_enter(); },
       [] { EXPECT_EQ(retire_detail_reuse, 1); }},
      {"an opponent by id", [] { retire_side_view = 2; }, [] { tap(table_b(8)); type_number("777"); },
       [] { EXPECT_EQ(retire_h2h_opponent, 777); EXPECT_EQ(retire_detail_reuse, 0); }},
      {"bouts page on and its end", [] { retire_side_view = 2; retire_h2h_opponent = 5000; retire_h2h_page = 1; },
       [] { tap(kCornerNext); tap(kCornerNext); }, [] { EXPECT_EQ(retire_h2h_page, 2); }},
  };
  // clang-format on
  archive_write();
  for (const ControlCase& c : cases) {
    SCOPED_TRACE(c.name);
    retire_detail_tab = 0;
    retire_side_view = 1;
    retire_replay_block = {};
    c.setup();
    game_state = kGameStateRunning;
    run(-1, c.input);
    EXPECT_EQ(game_state, kGameStateRunning);
    EXPECT_LE(t::queued_events(), 2);  // at most the back click's release
    c.check();
    for (int i = 0; i < 20 && t::queued_events() > 0; ++i) {
      ProcessMessage();
      GetMouseInput();
    }
  }
}

// The stables tab's list: the stable's own rows, by row click and Down.
TEST_F(RetireList, OwnStableList) {
  archive_write();
  run(3, [] {
    tap(kOwnMode);
    tap_key(KEY_INPUT_DOWN);
    tap_key(KEY_INPUT_DOWN);
  });
  EXPECT_EQ(retirerikisi_jiheya_count, 9);  // ids 3, 8, ... 43
  EXPECT_EQ(retire_list_index[1], 2);
  EXPECT_EQ(retire_record.rikisiID, 13);
  EXPECT_EQ(detail_pick_rikisiID, 13);
  EXPECT_EQ(detail_pick_age, 30 + 20 - 10);
}

// Tab 0 and tab 1 for a wrestler: absences, rates, the elder name he holds,
// his abilities at their peak; the header's stable serial from the snapshot.
TEST_F(RetireList, CareerSummaryAndAbilities) {
  archive_write(3);
  retirees[2].absences = {absence_row(3, 2, 15), absence_row(3, 6, 7)};
  retirees[2].row.saikoui_nameid = 1;
  retirees[2].row.saikoui_suuji = 1;
  retirees[2].row.tournament_flag = 8;
  retired_archive_write(retirees);
  tosiyori_table[7].geneki_rikisiID = 3;
  tosiyori_table[7].heyaID = 2;
  tosiyori_table[7].jinbou = 55;
  tosiyori_table[7].age = 41;
  text_field_set(tosiyori_table[7].tosiyori_name, "T7");
  // The snapshot after his retirement (year 10, month 11): number 60 + 5 - 5.
  TosiyoriSnapshot snap{};
  snap.heya[3].heya_serial = 77;
  std::string bytes(41376 * 61, '\0');
  fields_write(tosiyori_snapshot_fields(), &snap, reinterpret_cast<std::uint8_t*>(bytes.data()) + 41376 * 60);
  folder.write_file("data/dat/tosiyori.dat", bytes);
  keep_frames();
  run(-1, [] {
    tap(kAllMode);
    tap(270, 395);  // tab 1
  });
  ASSERT_GE(frames.size(), 4u);
  const Frame* tab0 = nullptr;
  const Frame* tab1 = nullptr;
  for (const Frame& f : frames) {
    if (frame_text_at(f, 187, 24) != "E11534 R3 3 S3 4") continue;
    (frame_has(f, "E11585", 330, 330) ? tab1 : tab0) = &f;
  }
  ASSERT_NE(tab0, nullptr);
  ASSERT_NE(tab1, nullptr);
  EXPECT_EQ(frame_text_at(*tab0, 187, 84), "E11537 30 41");
  EXPECT_EQ(frame_text_at(*tab0, 187, 124), "E11543 300 200 22 .600");
  EXPECT_EQ(frame_text_at(*tab0, 187, 144), "E11544 0 0 15");
  EXPECT_EQ(frame_text_at(*tab0, 187, 164), "E11546 1");
  EXPECT_EQ(frame_text_at(*tab0, 299, 104), "E11541 " + std::string(banduke_name[1].data()));
  EXPECT_EQ(frame_text_at(*tab0, 315, 324), "E11558");
  // The rank and the champions-tournament stage in the size of their labels.
  for (const Frame::value_type& d : *tab0) {
    if ((d.x == 299 && d.y == 104) || (d.x == 315 && d.y == 324)) {
      EXPECT_EQ(d.size, 16) << d.text;
    }
  }
  EXPECT_EQ(frame_text_at(*tab0, 187, 344), "E11562 55 T7");
  EXPECT_EQ(frame_text_at(*tab1, 187, 84), "E11588 30");
  EXPECT_EQ(frame_text_at(*tab1, 187, 152), "E11593 71");   // agility at the peak
  EXPECT_EQ(frame_text_at(*tab1, 287, 216), "E11614 241");  // stamina: 90 + 71 + 80
  EXPECT_EQ(frame_text_at(*tab1, 287, 296), "E11620 70");
  EXPECT_EQ(retire_kiroku_record.nouryoku.binnshousei, 71);
  EXPECT_EQ(detail_pick_tosiyori_row, 7);
  EXPECT_EQ(text_field_view(retire_export_name.data(), 12), "R3");
}

// No wrestler has retired: the notice, and the list does not open.
TEST_F(RetireList, AnEmptyArchiveSaysSo) {
  retire_count = 0;
  keep_frames();
  press(KEY_INPUT_RETURN);
  retirerikisi_list_browse(-1);
  EXPECT_EQ(game_state, kGameStateRunning);
  ASSERT_FALSE(frames.empty());
  EXPECT_TRUE(frame_has(frames.back(), "E11825", 250, 208));
  EXPECT_EQ(frame_text_at(frames.back(), 270, 220), "");  // the press is the kit's wait line
  for (const Frame& f : frames) EXPECT_FALSE(frame_has(f, "E11822", 74, 27));
}

// The failures: a missing list file sends the list back; a missing absence
// index, kiroku file or snapshot shows its message and the screen goes on.
TEST_F(RetireList, FilesThatFail) {
  archive_write(5);
  std::filesystem::remove(plat::host_path(paths.r_kyuujou_index_dat));
  std::filesystem::remove(plat::host_path(paths.r_kiroku_dat));
  keep_frames();
  run(-1, [] {
    tap_key(KEY_INPUT_RETURN);  // the index message
    tap_key(KEY_INPUT_RETURN);  // the kiroku message
    tap(kAllMode);
    tap(270, 395);  // tab 1 without his record
  });
  EXPECT_EQ(game_state, kGameStateRunning);
  int index_messages = 0;
  int kiroku_messages = 0;
  bool tab1_empty = false;
  for (const Frame& f : frames) {
    index_messages += frame_has(f, "E11516 data/dat/r_kyuujou_index.dat", 187, 369) ? 1 : 0;
    kiroku_messages += frame_has(f, "E11581", 250, 208) ? 1 : 0;
    if (frame_has(f, "E11585", 330, 330)) tab1_empty = frame_text_at(f, 187, 104).empty();
  }
  EXPECT_EQ(index_messages, 1);
  EXPECT_EQ(kiroku_messages, 1);
  EXPECT_TRUE(tab1_empty);
  EXPECT_FALSE(retire_kiroku_found);
  EXPECT_EQ(retire_absence_days, 0);

  // A list file gone after the build: its message, and the draw reports it.
  archive_write(10);
  ASSERT_EQ(retirerikisi_derived_build(-1), 1);
  std::filesystem::remove(plat::host_path(paths.retirerikisi_saikoui_dat));
  retire_list_mode = 2;
  frames.clear();
  t::queue_key_press(KEY_INPUT_RETURN);
  EXPECT_EQ(retirerikisi_detail_show(9 * kRow, 0, 0), 0);
  EXPECT_EQ(game_state, kGameStateRunning);
  ASSERT_FALSE(frames.empty());
  EXPECT_TRUE(frame_has(frames.back(), "E11508", 250, 208));
}

}  // namespace

namespace {

using namespace testing_support;

// Every screen of the archive in both languages, with the longest names:
// the three list modes, tabs 0 and 1, the search's menu, entry and hits, and
// the profile pages.
TEST_F(RetireList, BothLanguagesFitOnEveryScreen) {
  auto cp = [](const char* utf8) { return plat::cp932_from_utf8(utf8); };
  for (const std::uint8_t lang : {std::uint8_t{0}, std::uint8_t{1}}) {
    SCOPED_TRACE(static_cast<int>(lang));
    ASSERT_TRUE(real_texts_load(lang));
    const bool jp = lang == 0;
    archive_write(25);
    for (Retiree& w : retirees) {
      text_field_set(w.row.sikona, cp(jp ? "大日本山岳" : "Wakatakaxx"));
      text_field_set(w.row.hometown, cp(jp ? "北海道札幌市中央区大通西一" : "Kitakyushu-Fukuoka-Kokura-x"));
      text_field_set(w.row.heya_name, cp(jp ? "大日本山岳" : "Takanohana"));
      w.row.tournament_flag = 7;
      w.row.wintotal = 1234;
      w.row.losttotal = 1111;
      w.absences = {absence_row(w.row.rikisiID, 3, 15)};
    }
    retired_archive_write(retirees);
    for (auto& name : heya_name) text_field_set(name, cp(jp ? "大日本山岳" : "Takanohana"));
    text_field_set(waza_pattern_table.names[0], cp(jp ? "押し相撲型の力士です" : "Pusher and thruster style"));
    tosiyori_table[0].geneki_rikisiID = 20;
    tosiyori_table[0].heyaID = 1;
    text_field_set(tosiyori_table[0].tosiyori_name, cp(jp ? "大日本山岳" : "Takanohana"));
    game_state = kGameStateRunning;
    retire_detail_tab = 0;
    run(0, [] {
      tap(kAllMode);
      tap(270, 395);  // tab 1
      tap(kOwnMode);
      tap(190, 395);  // tab 0
      tap(120, 85);   // the search: by ring name, every name
      tap(200, 405);
      t::queue_text("");
      t::queue_wait(300);
      tap(20, 5);  // the first hit
    });
    EXPECT_EQ(game_state, kGameStateRunning);
    // The stable search's list of stables.
    tap(300, 405);
    t::queue_text_cancel();
    t::queue_wait(300);
    EXPECT_EQ(retirerikisi_search(0), 0);
    tap(610, 70);
    tap(100, 35);
    retirerikisi_profile_show(20);
    EXPECT_EQ(game_state, kGameStateRunning);
  }
}

}  // namespace

namespace {

using namespace testing_support;

// Archives of garbage: every byte of the records 0xFF or a pattern, an absence
// index with counts out of all range, records at retirement cut short. The
// screens show what they can, read nothing out of bounds (the sanitizers
// watch) and the game goes on.
TEST_F(RetireList, GarbledArchivesAreReadSafely) {
  // Garbage gives numbers no career has: the narrow texts kept short here.
  set_entry(11987, "S%d %d %d");
  set_entry(11988, "L%d %d %d");
  set_entry(11991, "%d/%d");
  archive_write(3);
  std::string rows(3 * kRow + 100, '\xff');
  for (std::size_t i = 0; i < rows.size(); i += 7) rows[i] = static_cast<char>(i * 31);
  rows.replace(0, 4, std::string("\x02\x00\x00\x00", 4));  // the first id 2, the rest garbage
  folder.write_file("data/dat/retirerikisi.dat", rows);
  std::string index;
  for (const std::int32_t v : {2, 0x7fffffff, 5, -7, 2, 3}) index.append(reinterpret_cast<const char*>(&v), 4);
  folder.write_file("data/dat/r_kyuujou_index.dat", index + "xyz");
  folder.write_file("data/dat/r_kyuujou.dat", std::string(39 * 3 + 5, '\x02'));
  folder.write_file("data/dat/r_kiroku.dat", std::string(100, '\x01'));
  retire_count = 1000;  // more than the archive holds
  run(-1, [] {
    tap(kAllMode);
    tap(270, 395);  // tab 1
    tap(kPanelPrev);
    tap_key(KEY_INPUT_UP);
    tap(190, 395);  // tab 0
    tap(kOwnMode);
  });
  EXPECT_EQ(game_state, kGameStateRunning);
  EXPECT_EQ(retirerikisi_saikoui_count + retirerikisi_jiheya_count <= 3, true);
  tap(kBack);
  retirerikisi_profile_show(2);
  EXPECT_EQ(game_state, kGameStateRunning);
}

}  // namespace
