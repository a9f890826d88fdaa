// The withdrawal settings screen (each value's steps, its rectangles, the
// defaults, the file written on leaving) and the withdrawal history screen
// (pages of fifteen, both row forms, the page kept between wrestlers and
// bounded, empty and missing files), drawn in both languages.
#include "tournament_rules/withdrawal_screens.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "model/le.h"
#include "model/record_files.h"
#include "model/settings.h"
#include "model/shell.h"
#include "model/text_field.h"
#include "model/world.h"
#include "platform/cp932.h"
#include "platform/kit.h"
#include "platform/test_support.h"
#include "support/screen_fixture.h"
#include "tournament_rules/withdrawals.h"
#include "ui/assets.h"

namespace {

using namespace testing_support;

constexpr const char* kSettingsFile = "data/kyuujoushousaisettei.dat";

// The value rectangles by setting index, as the page lays them out.
// clang-format off
constexpr std::array<UiRect, 21> kBoxes = {{
    {187, 305, 240, 317}, {187, 55, 240, 67},   {200, 95, 260, 107},  {200, 110, 260, 122},
    {270, 125, 330, 137}, {200, 125, 250, 137}, {200, 140, 260, 152}, {290, 140, 340, 152},
    {200, 170, 260, 182}, {200, 185, 260, 197}, {200, 215, 260, 227}, {200, 230, 260, 242},
    {340, 95, 376, 107},  {340, 110, 376, 122}, {500, 125, 536, 137}, {420, 140, 456, 152},
    {340, 170, 376, 182}, {340, 185, 376, 197}, {340, 215, 376, 227}, {340, 230, 376, 242},
    {320, 260, 356, 272},
}};
// clang-format on

void click_box(int index, int buttons) {
  // The click lands on the centre of the rectangle: box 1, from (187, 55) to (240, 67), is clicked
  // at (213, 61). With `buttons` 1 the setting steps up, with 2 it steps down.
  const UiRect& b = kBoxes[static_cast<std::size_t>(index)];
  plat::test::queue_click((b.x1 + b.x2) / 2, (b.y1 + b.y2) / 2, buttons);
}

// Tests queue all their clicks first and then call the screen, which takes them in order. The last
// click has to leave the screen: once the queue runs dry the window counts as gone and game_state
// becomes kGameStateQuit.
class WithdrawalScreens : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    click_tables_fill();
    std::filesystem::create_directories(folder / "data/dat");
    // The settings and game_state are globals that outlive a test, so both are set again here.
    kyuujoushousaisettei = kKyuujoushousaiDefault;
    game_state = kGameStateRunning;
  }
  // The settings file as its 21 values by setting index (settings 1-20, then 0).
  std::vector<std::int32_t> file_settings() const {
    const std::string bytes = folder.read_file(kSettingsFile);
    // A file of another size gives an empty list, so a comparison with the expected values fails
    // instead of reading past the end of the bytes.
    if (bytes.size() != 84) return {};
    std::vector<std::int32_t> v(21);
    const auto* p = reinterpret_cast<const std::uint8_t*>(bytes.data());
    // Four bytes a value: setting 1 is at offset 0 and setting 20 at 76, which leaves setting 0
    // for offset 80.
    for (int i = 1; i <= 20; ++i) v[static_cast<std::size_t>(i)] = le::i32(p + 4 * (i - 1));
    v[0] = le::i32(p + 80);
    return v;
  }
};

// ---- settings ------------------------------------------------------------------------------
// From `from`, `steps` clicks of one kind on setting `index`.
std::vector<std::int32_t> walk(int index, std::int32_t from, bool up, int steps) {
  std::vector<std::int32_t> out;
  // Each result is the start of the next step, and `from` itself is not in the list: setting 0
  // walked up from 99 in three steps gives 100, 110, 120.
  for (int i = 0; i < steps; ++i) out.push_back(from = step_apply(kKyuujouSettingRules[index], from, up));
  return out;
}
// The values from `first` to `last`, both included, in steps of `by`, whose sign gives the
// direction: run(200, 100, -10) is 200, 190 and so on down to 100. `by` must not be 0, or a run
// whose `first` is not below `last` would not end.
std::vector<std::int32_t> run(std::int32_t first, std::int32_t last, std::int32_t by) {
  std::vector<std::int32_t> out;
  for (std::int32_t v = first; by > 0 ? v <= last : v >= last; v += by) out.push_back(v);
  return out;
}
std::vector<std::int32_t> operator+(std::vector<std::int32_t> a, const std::vector<std::int32_t>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The day indexes wrap unevenly: stepping up goes from 14 to 0 and passes over 15, while stepping
// down from 0 gives 15. So 15 is reached only by going down, and one step up from it is 0.
TEST(WithdrawalSettingSteps, EachKindOfValueStepsAndWrapsItsOwnWay) {
  struct Case {
    const char* what;
    std::vector<int> indexes;
    std::int32_t from;
    bool up;
    std::vector<std::int32_t> expected;
  };
  // Each expected list holds the values after each step, without the starting one. The pool limit
  // and the per mille settings move by 1 below 100 and by 10 from there on, so up from 99 comes
  // 100, then 110; past the top (200 or 1000) they wrap to 0. The percentages move by 1 throughout
  // and wrap between 100 and 0.
  const Case cases[] = {
      {"pool limit left", {0}, 99, true, run(100, 200, 10) + std::vector<std::int32_t>{0, 1}},
      {"pool limit right", {0}, 0, false, run(200, 100, -10) + std::vector<std::int32_t>{99, 98}},
      {"per mille left",
       {1, 20},
       98,
       true,
       std::vector<std::int32_t>{99} + run(100, 1000, 10) + std::vector<std::int32_t>{0}},
      {"per mille right", {1, 20}, 0, false, run(1000, 100, -10) + std::vector<std::int32_t>{99}},
      {"day index left", {2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, 0, true, run(1, 14, 1) + std::vector<std::int32_t>{0}},
      {"day index right from 0", {2, 7, 11}, 0, false, {15, 14, 13}},
      {"day index left from 15", {2, 7, 11}, 15, true, {0, 1}},
      {"percent left", {12, 13, 14, 15, 16, 17, 18, 19}, 98, true, {99, 100, 0, 1}},
      {"percent right", {12, 19}, 1, false, {0, 100, 99}},
  };
  for (const Case& c : cases) {
    for (const int index : c.indexes) {
      // The length of the expected list sets the number of steps, so a case can be made longer
      // without another count to keep in step.
      EXPECT_EQ(walk(index, c.from, c.up, static_cast<int>(c.expected.size())), c.expected)
          << c.what << ", setting " << index;
    }
  }
  // The decisions read each value clamped to the same range.
  kyuujoushousaisettei[0] = 250;
  // Values outside the range are put straight into the array, as the clicks could not produce
  // them: -3 reads as 0 and 1200 as 1000.
  kyuujoushousaisettei[7] = -3;
  kyuujoushousaisettei[20] = 1200;
  EXPECT_EQ(kyuujou_setting(0), 200);
  EXPECT_EQ(kyuujou_setting(7), 0);
  EXPECT_EQ(kyuujou_setting(20), 1000);
  // This test has no fixture to reset the global settings, so it puts the defaults back itself.
  kyuujoushousaisettei = kKyuujoushousaiDefault;
}

TEST_F(WithdrawalScreens, EachRectangleStepsItsSettingAndLeavingWritesTheFile) {
  for (int i = 0; i < 21; ++i) click_box(i, 1);  // each once up
  for (int i = 0; i < 21; ++i) {                 // then twice down
    click_box(i, 2);
    click_box(i, 2);
  }
  // Button 17 leaves here and button 16 in the next test, so both ways out are seen to write the
  // file.
  click_button_a(17);
  kyuujoushousaisettei_edit();
  EXPECT_EQ(game_state, kGameStateRunning);
  std::vector<std::int32_t> expected(21);
  for (int i = 0; i < 21; ++i) {
    const StepRule& rule = kKyuujouSettingRules[static_cast<std::size_t>(i)];
    // The expected value is worked out with the rule, because one up and two down is not always
    // one less than the default. A day index of 14 would go up to 0, then down to 15 and back to
    // 14; a limit of 100 would go to 110, 100 and 99.
    const std::int32_t up = step_apply(rule, kKyuujoushousaiDefault[static_cast<std::size_t>(i)], true);
    expected[static_cast<std::size_t>(i)] = step_apply(rule, step_apply(rule, up, false), false);
    EXPECT_EQ(kyuujoushousaisettei[static_cast<std::size_t>(i)], expected[static_cast<std::size_t>(i)]) << i;
  }
  EXPECT_EQ(folder.read_file(kSettingsFile).size(), 84u);
  EXPECT_EQ(file_settings(), expected);
}

TEST_F(WithdrawalScreens, DefaultsButtonsRestoreEverySetting) {
  for (const int button : {26, 27}) {
    SCOPED_TRACE(button);
    // Without this the comparison would pass even if the button did nothing, since the settings
    // would already be the defaults.
    kyuujoushousaisettei.fill(1);
    click_button_a(button);
    click_button_a(16);
    kyuujoushousaisettei_edit();
    EXPECT_EQ(kyuujoushousaisettei, kKyuujoushousaiDefault);
    const std::vector<std::int32_t> defaults(kKyuujoushousaiDefault.begin(), kKyuujoushousaiDefault.end());
    EXPECT_EQ(file_settings(), defaults);
  }
}

TEST_F(WithdrawalScreens, AFileThatCannotBeWrittenEndsTheGameAndTheWindowGoneWritesNothing) {
  click_box(0, 1);  // then the queue runs dry: the window is gone
  kyuujoushousaisettei_edit();
  EXPECT_EQ(game_state, kGameStateQuit);
  // The step made before the window went stays in memory; only the file is left out. The + 1 holds
  // while the default of setting 0 is below 100, since from 100 on a step up adds 10.
  EXPECT_EQ(kyuujoushousaisettei[0], kKyuujoushousaiDefault[0] + 1);
  EXPECT_FALSE(folder.exists(kSettingsFile));

  // The first half ended with the window gone and the game at its end, so the kit and game_state
  // start afresh for the second.
  restart_kit();
  game_state = kGameStateRunning;
  // A folder standing under the file's name makes opening it for writing fail. The click on button
  // 16 is an ordinary way out, so the quit below comes from the failed write.
  std::filesystem::create_directories(folder / kSettingsFile);
  click_button_a(16);
  kyuujoushousaisettei_edit();
  EXPECT_EQ(game_state, kGameStateQuit);
}

// ---- history --------------------------------------------------------------------------
KyuujouEntry row(int i, int suuji) {
  KyuujouEntry e{};
  e.rikisiID = 900;
  e.year = 2000 + i;
  e.month = 1 + 2 * (i % 6);
  e.banduke_nameid = static_cast<std::int8_t>(i % 10);
  e.banduke_suuji = static_cast<std::int8_t>(suuji);
  e.kyuujou_days = 1 + i % 15;
  std::snprintf(e.kyuujou_riyuu, sizeof e.kyuujou_riyuu, "why%d", i);
  return e;
}

class WithdrawalHistory : public WithdrawalScreens {
 protected:
  void SetUp() override {
    WithdrawalScreens::SetUp();
    // The page is a global that the screen keeps between calls, so a page left by an earlier test
    // would otherwise be the first one shown.
    kyuujou_page = 0;
    // Short formats with a letter of their own make the drawn lines predictable: T is the title, M
    // the missing file's message, N a row with a rank number and Z a row without one. row_text and
    // page_line repeat these formats and must change with them.
    set_entry(10006, "T %s");
    set_entry(10007, "M %s");
    set_entry(10008, "N %d %d %s %d %d %s");
    set_entry(10009, "Z %d %d %s %d %s");
    // The page line as the game's: its arrow marks stand over the two page
    // buttons.
    set_entry(10010, "<<    P %3d      >>");
    for (int c = 0; c < 10; ++c) std::snprintf(banduke_name[static_cast<std::size_t>(c)].data(), 12, "K%d", c);
  }
  void history_write(int slot, int rows) {
    std::string bytes;
    for (int i = 0; i < rows; ++i) {
      std::array<std::uint8_t, kKyuujouEntryBytes> b{};
      // Even rows have a rank number and odd rows 0, so both row forms alternate on a page. The +
      // 1 keeps an even row's number from being 0: row 0 gets 1, row 16 gets 17 and row 18 gets 2.
      const KyuujouEntry e = row(i, i % 2 == 0 ? i % 17 + 1 : 0);
      fields_write(kyuujou_entry_fields(), &e, b.data());
      bytes.append(reinterpret_cast<const char*>(b.data()), b.size());
    }
    folder.write_file("data/dat/kyuujou" + std::to_string(slot) + ".dat", bytes);
  }
  // `page` counts from 1 as on the screen, one more than kyuujou_page.
  static std::string page_line(int page) {
    char s[32];
    std::snprintf(s, sizeof s, "<<    P %3d      >>", page);
    return s;
  }
  static std::string row_text(int i) {
    // The rank number must follow the same rule as in history_write. Row 4 reads "N 2004 9 K4 5 5
    // why4" and row 3 reads "Z 2003 7 K3 4 why3".
    const KyuujouEntry e = row(i, i % 2 == 0 ? i % 17 + 1 : 0);
    char s[100];
    if (e.banduke_suuji != 0) {
      std::snprintf(s, sizeof s, "N %d %d K%d %d %d why%d", e.year, e.month, i % 10, e.banduke_suuji, e.kyuujou_days,
                    i);
    } else {
      std::snprintf(s, sizeof s, "Z %d %d K%d %d why%d", e.year, e.month, i % 10, e.kyuujou_days, i);
    }
    return s;
  }
  // The rows frame `f` shows, by row index of the file, each at its place.
  std::vector<int> rows_shown(const Frame& f, int rows_in_file) const {
    std::vector<int> shown;
    for (int i = 0; i < rows_in_file; ++i) {
      // Each row is looked for at every place of the page, so one drawn at the wrong height is
      // reported rather than missed. Row 17 belongs at place 2, at y = 44 + 32 = 76.
      for (int place = 0; place < kKyuujouPageRows; ++place) {
        if (frame_has(f, row_text(i), 187, 44 + 16 * place)) {
          EXPECT_EQ(place, i % kKyuujouPageRows) << i;
          shown.push_back(i);
        }
      }
    }
    return shown;
  }
  static std::vector<int> range(int first, int last) {
    std::vector<int> v;
    for (int i = first; i <= last; ++i) v.push_back(i);
    return v;
  }
};

TEST_F(WithdrawalHistory, FifteenRowsAPageInBothFormsTurnedByTheArrows) {
  history_write(5, 20);
  text_field_set(sikona_table[5], "Sho");
  keep_frames();
  plat::test::queue_click(340, 358);  // next
  plat::test::queue_click(340, 358);  // next: page 2, empty
  plat::test::queue_click(210, 358);  // previous
  click_button_a(1);
  kyuujou_history_show(5);
  EXPECT_EQ(game_state, kGameStateRunning);
  // One frame for the first page and one for each of the three turns; the click that leaves adds
  // none.
  ASSERT_EQ(frames.size(), 4u);
  EXPECT_TRUE(frame_has(frames[0], "T Sho", 240, 24));
  EXPECT_EQ(rows_shown(frames[0], 20), range(0, 14));
  EXPECT_TRUE(frame_has(frames[0], page_line(1), 200, 350));
  EXPECT_EQ(rows_shown(frames[1], 20), range(15, 19));
  EXPECT_TRUE(frame_has(frames[1], page_line(2), 200, 350));
  EXPECT_EQ(rows_shown(frames[2], 20), std::vector<int>{});
  EXPECT_FALSE(frame_has(frames[2], entry_name(14401), 187, 44));
  EXPECT_EQ(rows_shown(frames[3], 20), range(15, 19));
  EXPECT_EQ(kyuujou_page, 1);
}

// The tab row the history draws answers as on every tab screen: each tab
// leaves for its screen (the own-stable tab back to the wrestler's page).
TEST_F(WithdrawalHistory, EachTabItDrawsLeavesForItsScreen) {
  history_write(5, 3);
  for (int tab = 0; tab < kTabCount; ++tab) {
    SCOPED_TRACE(tab);
    // Set again for each tab, so that the screen the previous tab led to is not taken for this
    // one's result.
    screen_id = ScreenId::own_heya_tab;
    click(48 + 90 * tab, 12);  // the middle of the tab
    kyuujou_history_show(5);
    EXPECT_EQ(game_state, kGameStateRunning);
    EXPECT_EQ(screen_id, ui_tab_screen_id(tab));
  }
}

TEST_F(WithdrawalHistory, ThePageIsKeptForTheNextWrestlerAndStaysWithinItsHundredPages) {
  history_write(5, 20);
  history_write(6, 40);
  keep_frames();
  plat::test::queue_click(340, 358);
  click_button_a(0);
  kyuujou_history_show(5);
  // The first wrestler's frames are dropped, so the one frame counted below is the second
  // wrestler's.
  frames.clear();
  click_button_a(0);
  kyuujou_history_show(6);
  ASSERT_EQ(frames.size(), 1u);
  EXPECT_EQ(rows_shown(frames[0], 40), range(15, 29));  // page 2 again, for him

  // Three clicks from 98 would reach 101, but the page stops at 99, shown as 100. The limit does
  // not depend on the file: its 40 rows end on the third page.
  kyuujou_page = 98;
  for (int i = 0; i < 3; ++i) plat::test::queue_click(340, 358);
  click_button_a(0);
  kyuujou_history_show(6);
  EXPECT_EQ(kyuujou_page, 99);
  EXPECT_TRUE(frame_has(frames.back(), page_line(100), 200, 350));

  kyuujou_page = 0;
  plat::test::queue_click(210, 358);
  click_button_a(0);
  kyuujou_history_show(6);
  EXPECT_EQ(kyuujou_page, 0);
  EXPECT_EQ(game_state, kGameStateRunning);
}

// A wrestler never absent: his empty history says so at its first row (an
// empty page past a longer history does not, above).
TEST_F(WithdrawalHistory, AnEmptyFileSaysSoAndAMissingOneItsMessageThenThePage) {
  // No rows still writes a file, an empty one, which the screen treats differently from the
  // missing file of wrestler 7 below.
  history_write(3, 0);
  keep_frames();
  click_button_a(0);
  kyuujou_history_show(3);
  ASSERT_EQ(frames.size(), 1u);
  EXPECT_TRUE(frame_has(frames[0], page_line(1), 200, 350));
  EXPECT_TRUE(frame_has(frames[0], entry_name(14401), 187, 44));
  // This is where the missing file's message would stand, so an empty file must not bring it up.
  EXPECT_EQ(find_at(187, 369), nullptr);
  EXPECT_EQ(game_state, kGameStateRunning);

  frames.clear();
  plat::test::queue_click(400, 200);  // the message's press
  click_button_a(0);
  kyuujou_history_show(7);
  ASSERT_EQ(frames.size(), 2u);
  EXPECT_TRUE(frame_has(frames[0], "M data/dat/kyuujou7.dat", 187, 369));
  EXPECT_TRUE(frame_has(frames[1], page_line(1), 200, 350));
  EXPECT_EQ(game_state, kGameStateRunning);
}

// ---- both languages -------------------------------------------------------------------------
TEST_F(WithdrawalScreens, BothLanguagesFitOnBothScreens) {
  auto cp = [](const char* utf8) { return plat::cp932_from_utf8(utf8); };
  for (const std::uint8_t lang : {std::uint8_t{0}, std::uint8_t{1}}) {
    SCOPED_TRACE(static_cast<int>(lang));
    ASSERT_TRUE(real_texts_load(lang));
    const bool jp = lang == 0;
    // The top of each range gives the longest numbers, such as 200 and 1000.
    for (int i = 0; i < 21; ++i)
      kyuujoushousaisettei[static_cast<std::size_t>(i)] = kKyuujouSettingRules[static_cast<std::size_t>(i)].high;
    kyuujoushousaisettei_draw();
    frame_keep(std::string("withdrawal_settings_") + (jp ? "jpn" : "eng"));

    text_field_set(sikona_table[2], cp(jp ? "大日本山岳" : "Wakatakaxx"));
    for (int c = 0; c < 10; ++c)
      text_field_set(banduke_name[static_cast<std::size_t>(c)], cp(jp ? "前頭" : "Maegashira"));
    // The widest reason of each language, on rows with and without a rank number.
    std::size_t widest = 0;
    for (std::size_t r = 0; r < kyuujou_riyuu_text.size(); ++r) {
      // Length is counted in bytes; in CP932 a full-width character takes two, so the count
      // follows the drawn width in both languages. Of equal lengths the first is kept.
      if (std::strlen(kyuujou_riyuu_text[r].data()) > std::strlen(kyuujou_riyuu_text[widest].data())) widest = r;
    }
    std::string bytes;
    for (const int suuji : {17, 0}) {
      KyuujouEntry e{};
      e.year = 2026;
      e.month = 11;
      e.banduke_nameid = 4;
      e.banduke_suuji = static_cast<std::int8_t>(suuji);
      e.kyuujou_days = 15;
      // The entry starts zeroed and the copy stops two bytes short, so the reason stays terminated
      // even if the text fills the whole field.
      std::memcpy(e.kyuujou_riyuu, kyuujou_riyuu_text[widest].data(), sizeof e.kyuujou_riyuu - 2);
      std::array<std::uint8_t, kKyuujouEntryBytes> b{};
      fields_write(kyuujou_entry_fields(), &e, b.data());
      bytes.append(reinterpret_cast<const char*>(b.data()), b.size());
    }
    folder.write_file("data/dat/kyuujou2.dat", bytes);
    kyuujou_page = 0;
    EXPECT_TRUE(kyuujou_history_draw(2));
    frame_keep(std::string("withdrawal_history_") + (jp ? "jpn" : "eng"));
    // The last page has the widest page number, and drawing it must succeed although the two rows
    // are all on the first page.
    kyuujou_page = kKyuujouLastPage;
    EXPECT_TRUE(kyuujou_history_draw(2));
    // The first click answers the message, which leaves the second to close the page that follows
    // it.
    plat::test::queue_click(400, 200);
    click_button_a(0);
    kyuujou_history_show(707);  // no file: the message
  }
}

}  // namespace
