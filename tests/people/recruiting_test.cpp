// The recruiting screen driven as a player drives it: who is listed, the
// reveal chance and its draws, the ability panel, taking and naming in both
// languages, the two refusals, a confirmation with nobody taken, and the
// apply step on a generated world with the world's invariants.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "model/ui_text.h"
#include "people/recruiting.h"
#include "platform/cp932.h"
#include "platform/kit.h"
#include "platform/test_support.h"
#include "support/generated_world.h"
#include "support/longest_world.h"
#include "support/world_digest.h"
#include "support/world_invariants.h"
#include "support/wrestler_slots.h"
#include "ui/assets.h"
#include "ui/kanji_keyboard.h"
#include "ui/palette.h"
#include "world/derived_lists.h"
#include "people_fixture.h"

namespace {

using namespace people_testing;
using testing_support::click;
using testing_support::drawn_at;
using testing_support::find_at;
using testing_support::press;
using testing_support::rec;
using testing_support::type;
namespace t = plat::test;

std::size_t at(int i) { return static_cast<std::size_t>(i); }

// Where the player clicks.
constexpr testing_support::Point kConfirm{10, 10};
constexpr testing_support::Point kBack{10, 65};
constexpr testing_support::Point kTake{200, 420};
constexpr testing_support::Point kSkip{400, 420};
constexpr testing_support::Point kNextPage{625, 70};
testing_support::Point row(int r) { return {10, 85 + 25 * r}; }
std::string name_of(int s) { return text_of(sikona_table[at(s)]); }

// The small world with the player's stable holding its three lowest-ranked
// wrestlers of stable 1 and 1000 points, the membership tables rebuilt.
class Recruiting : public PeopleTest {
 protected:
  void SetUp() override {
    PeopleTest::SetUp();
    fonts_create();
    click_tables_fill();
    // The page arrows' pictures, and the take/skip line as long as the game's,
    // so that each answers where it shows.
    ASSERT_TRUE(pictures_load());
    testing_support::set_entry(11340, "E11340 Take him                Skip him");
    members_move(1, 0, 3);
    memberships_rebuild();
    heya_table[0].points = 1000;
  }
  static void memberships_rebuild() {
    banduke_order_rebuild();
    heya_member_count_rebuild();
    heya_members_rebuild();
  }
  // Slot `s` enters at the tournament after month 5 of year 3.
  static void newcomer(int s) {
    rec(s).nyuumon_year = 3;
    rec(s).nyuumon_month = 7;
  }
  static std::string row_name(int r) { return testing_support::text_at(5, 80 + 25 * r); }
  static std::string take_mark(int r) { return testing_support::text_at(150, 80 + 25 * r); }
};

// ---- who is listed ------------------------------------------------------------------------

TEST_F(Recruiting, CandidatesEnterAtTheNextTournamentInAnotherStableOfTwoOrMore) {
  struct Case {
    const char* what;
    std::int32_t month, entry_year, entry_month;
    bool listed;
  };
  const Case cases[] = {
      {"two months later", 5, 3, 7, true},
      {"entered this month", 5, 3, 5, false},
      {"a year later", 5, 4, 7, false},
      {"month 11: January next year", 11, 4, 1, true},
      {"month 11: not month 13", 11, 3, 13, false},
      {"month 9: month 11", 9, 3, 11, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    month = c.month;
    rec(100).nyuumon_year = c.entry_year;
    rec(100).nyuumon_month = static_cast<std::int8_t>(c.entry_month);
    EXPECT_EQ(recruit_candidate(100), c.listed);
  }

  month = 5;
  newcomer(100);
  // Alone in his stable: not listed.
  const int lone = 101;
  newcomer(lone);
  for (int s = 0; s < kRikisiCount; ++s) {
    if (s != lone && rec(s).heyaID == rec(lone).heyaID) rec(s).heyaID = 53;
  }
  memberships_rebuild();
  ASSERT_EQ(heya_member_count[at(rec(lone).heyaID)], 1);
  EXPECT_FALSE(recruit_candidate(lone));
  // Already in the player's stable of four: not listed either.
  const int own = 102;
  newcomer(own);
  rec(own).heyaID = 0;
  memberships_rebuild();
  EXPECT_FALSE(recruit_candidate(own));

  // The list shows exactly the candidates, in slot order.
  newcomer(40);
  click(kConfirm);
  sindesi();
  EXPECT_EQ(row_name(0), "R40");
  EXPECT_EQ(row_name(1), "R100");
  EXPECT_EQ(row_name(2), "");
  EXPECT_EQ(take_mark(0), "no");
  EXPECT_TRUE(drawn_at("Confirm(ENTER)", 5, 5));
  EXPECT_TRUE(drawn_at("now people: 4", 300, 100));
  EXPECT_TRUE(drawn_at("now stable point: 1000", 200, 25));
}

TEST_F(Recruiting, EveryCandidateCanBeClickedThroughThePages) {
  testing_support::set_entry(13913, "p %d/%d");
  newcomer(200);
  click(kConfirm);
  t::clear_drawn_text();
  sindesi();
  EXPECT_EQ(find_at(480, 63), nullptr);  // one page: no page line

  for (int s = 200; s < 220; ++s) newcomer(s);
  click(kNextPage);
  click(row(3));  // the twentieth candidate
  click(kBack);
  click(kConfirm);
  t::clear_drawn_text();
  sindesi();
  EXPECT_TRUE(drawn_at("p 1/2", 480, 63));
  EXPECT_TRUE(drawn_at("p 2/2", 480, 63));
  EXPECT_TRUE(drawn_at("R219", 187, 385));
  EXPECT_EQ(game_state, kGameStateRunning);
}

// ---- the reveal chance and its draws --------------------------------------------------------

TEST_F(Recruiting, TheRevealPercentGrowsWithTheBestRankAndTheElders) {
  struct Case {
    int rank_class, elders, percent;
  };
  const Case cases[] = {{0, 6, 30}, {0, 7, 30}, {9, 0, 1},  {1, 1, 10},  {5, 2, 10}, {3, 3, 17},
                        {2, 4, 19}, {4, 5, 18}, {10, 0, 0}, {10, 6, 15}, {0, 0, 15}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "class " << c.rank_class << ", elders " << c.elders);
    for (TosiyoriRecord& e : tosiyori_table) e.heyaID = 5;  // another stable's elders do not count
    for (int r = 0; r < c.elders; ++r) tosiyori_table[at(150 + r)].heyaID = 0;
    heya_table[0].best_rank_class = static_cast<std::uint8_t>(c.rank_class);
    EXPECT_EQ(reveal_percent(), c.percent);
  }
}

TEST_F(Recruiting, EachOpeningDrawsThe37FlagsAndNothingElse) {
  heya_table[0].best_rank_class = 4;  // 6 percent
  std::vector<int> draws;
  for (int k = 0; k < kRevealFlagCount; ++k) draws.push_back(k % 3 == 0 ? 5 : k % 3 == 1 ? 6 : 99);
  newcomer(100);
  t::script_rand(draws);
  click(row(0));  // a detail page and a confirmation draw nothing more
  click(kBack);
  click(kConfirm);
  sindesi();
  EXPECT_EQ(t::rand_bounds(), std::vector<int>(kRevealFlagCount, 99));
  for (int k = 0; k < kRevealFlagCount; ++k) EXPECT_EQ(senzai_hyoji_flag[at(k)], k % 3 == 0 ? 1 : 0) << k;
}

// ---- the ability panel -----------------------------------------------------------------------

TEST_F(Recruiting, ThePanelShowsAPotentialInPurpleOnlyWhereItsFlagIsSet) {
  testing_support::set_entry(11409, "pot %d");
  testing_support::set_entry(11410, "now %d");
  testing_support::set_entry(11413, "agg %d");
  testing_support::set_entry(11456, "flex now %d");
  testing_support::set_entry(11457, "flex %d");
  testing_support::set_entry(11472, "sukui pot %d");
  NouryokuBlock& n = rec(7).nouryoku;
  n.sinchou = 180;
  n.sinchou_senzai = 190;
  n.sekkyokusei = 44;
  n.juunansei = 33;
  n.hidarisukuinage_senzai = 77;
  const unsigned purple = GetColor(196, 0, 204);

  senzai_hyoji_flag.fill(0);
  senzai_hyoji_flag[30] = 1;
  ClearDrawScreen();
  nouryoku_panel_draw(7, 0);
  testing_support::expect_drawn("now 180", 187, 104, colour_text(), 12);
  testing_support::expect_drawn("agg 44", 187, 136, purple);
  testing_support::expect_drawn("flex 33", 287, 280, purple);
  testing_support::expect_drawn("sukui pot 77", 387, 216, purple);
  EXPECT_EQ(find_at(187, 152), nullptr);  // the places left empty
  EXPECT_EQ(find_at(287, 216), nullptr);

  senzai_hyoji_flag[0] = 1;
  game_mode[kGameModePlayMode] = 1;
  t::clear_drawn_text();
  nouryoku_panel_draw(7, 0);
  testing_support::expect_drawn("pot 190", 187, 104, purple);
  testing_support::expect_drawn("flex now 33", 287, 280, colour_text());
}

TEST_F(Recruiting, PortraitsShrinkWithHeightAndWeightAndTheSecondFollowsFlag32) {
  // A portrait of one colour: the whole frame saved as the picture of slot 7.
  constexpr unsigned kRed = 0xE60000;
  ClearDrawScreen();
  DrawBox(0, 0, 640, 480, GetColor(230, 0, 0), 1);
  std::filesystem::create_directories(folder / "rikisigraph");
  ASSERT_TRUE(t::save_frame_png((folder / "rikisigraph/rikisi7.png").string()));
  NouryokuBlock& n = rec(7).nouryoku;
  n.sinchou = 190;         // h 20: the top at 259
  n.taijuu = 150;          // w 50: the right edge at 433
  n.sinchou_senzai = 230;  // at full size
  n.taijuu_senzai = 260;

  struct Probe {
    int x, y;
    bool red;
  };
  auto check = [&](std::initializer_list<Probe> probes) {
    for (const Probe& p : probes) EXPECT_EQ(t::pixel(p.x, p.y) == kRed, p.red) << p.x << "," << p.y;
  };
  senzai_hyoji_flag.fill(0);
  ClearDrawScreen();
  nouryoku_panel_draw(7, 0);
  check({{357, 262, true}, {430, 364, true}, {357, 255, false}, {437, 364, false}, {500, 300, false}});

  senzai_hyoji_flag[kRevealPortraitFlag] = 1;
  ClearDrawScreen();
  nouryoku_panel_draw(7, 0);
  check({{357, 262, true}, {458, 242, true}, {580, 364, true}, {590, 364, false}});

  ClearDrawScreen();
  nouryoku_panel_draw(8, 0);  // no picture: nothing drawn
  check({{357, 262, false}, {458, 242, false}});
}

// ---- taking and naming ---------------------------------------------------------------------

TEST_F(Recruiting, JapaneseNamesAreTypedAndAnEmptyOneIsAskedAgain) {
  newcomer(100);
  newcomer(110);
  click(row(1));
  click(kTake);
  type("");
  t::queue_wait(5);
  type("a" + std::string("若葉山若葉"));  // 11 bytes: the last character does not fit
  click(kConfirm);
  sindesi();
  const std::string cut = sj("a若葉山若");
  EXPECT_EQ(name_of(110), cut);
  EXPECT_EQ(text_of(sikona_copy[110]), cut);
  EXPECT_EQ(rec(110).heyaID, 0);
  EXPECT_EQ(rec(100).heyaID, 1 + 100 % 53);
  EXPECT_EQ(heya_table[0].points, 900);
  EXPECT_EQ(heya_member_count[0], 4);
  EXPECT_TRUE(drawn_at(testing_support::entry_name(11346), 187, 417));
}

TEST_F(Recruiting, EnglishAsksAboutTheKanjiKeyboardFirst) {
  langmode = 1;
  newcomer(100);
  newcomer(110);
  click(row(0));
  click(kTake);
  click(250, 465);  // "I love KANJI"
  click(155, 10);   // the first kanji
  click(10, 55);    // confirm the keyboard
  click(row(1));
  click(kTake);
  click(450, 465);  // "No I don't": typed
  type("Hoshiumi");
  click(kConfirm);
  sindesi();
  EXPECT_EQ(name_of(100), kanji_char(kanji_first_page * kanji_page_size));
  EXPECT_EQ(name_of(110), "Hoshiumi");
  EXPECT_EQ(text_of(sikona_copy[110]), "Hoshiumi");
  EXPECT_TRUE(drawn_at("Do you want to enter it in KANJI?", 187, 417));
  EXPECT_TRUE(drawn_at("     name>", 187, 417));
  EXPECT_EQ(rec(100).heyaID, 0);
  EXPECT_EQ(rec(110).heyaID, 0);
  EXPECT_EQ(heya_table[0].points, 800);
}

TEST_F(Recruiting, TheWindowGoingDuringTheNameAppliesNothing) {
  newcomer(100);
  click(row(0));
  click(kTake);  // then nothing: the entry finds the window gone
  sindesi();
  EXPECT_EQ(game_state, kGameStateQuit);
  EXPECT_EQ(rec(100).heyaID, 1 + 100 % 53);
  EXPECT_EQ(heya_table[0].points, 1000);
}

// ---- refusals and confirmations ----------------------------------------------------------

TEST_F(Recruiting, RefusalsKeepEveryMarkUntilEnoughAreSkipped) {
  struct Case {
    const char* refusal;
    std::int32_t points, members;
    const char* total;  // the line in red
    int total_x, total_y;
  };
  const Case cases[] = {
      {"The room is full.", 1000, 19, "          : 21", 300, 140},
      {"Not enough money", 150, 3, "                : -50", 200, 65},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.refusal);
    small_world();
    members_move(2, 0, c.members > 10 ? 10 : c.members);
    members_move(3, 0, c.members > 10 ? c.members - 10 : 0);
    memberships_rebuild();
    ASSERT_EQ(heya_member_count[0], c.members);
    heya_table[0].points = c.points;
    newcomer(100);
    newcomer(110);
    keep_frames();
    frames.clear();
    for (int r : {0, 1}) {
      click(row(r));
      click(kTake);
      type("N" + std::to_string(r));
    }
    t::queue_wait(5);         // the typed name's Enter released
    press(KEY_INPUT_RETURN);  // refused
    click(300, 300);          // the refusal read
    click(row(0));
    click(kSkip);
    click(kConfirm);  // passes
    sindesi();
    ASSERT_EQ(game_state, kGameStateRunning);
    // The page before the refusal, the refusal, and the list again with both marks.
    std::size_t refusal = frames.size();
    for (std::size_t f = 0; f < frames.size(); ++f) {
      if (frame_has(frames[f], c.refusal, 200, 200)) refusal = f;
    }
    ASSERT_GT(refusal, 0u);
    ASSERT_LT(refusal + 1, frames.size());
    EXPECT_TRUE(frame_has(frames[refusal - 1], c.total, c.total_x, c.total_y));
    for (const auto& d : frames[refusal - 1]) {
      if (d.text == c.total && d.x == c.total_x) {
        EXPECT_EQ(d.color, colour_warning());
      }
    }
    EXPECT_TRUE(frame_has(frames[refusal + 1], "take", 150, 80));
    EXPECT_TRUE(frame_has(frames[refusal + 1], "take", 150, 105));
    // Skipped, he stays in his stable under his new name.
    EXPECT_EQ(rec(100).heyaID, 1 + 100 % 53);
    EXPECT_EQ(name_of(100), "N0");
    EXPECT_EQ(rec(110).heyaID, 0);
    EXPECT_EQ(heya_member_count[0], c.members + 1);
    EXPECT_EQ(heya_table[0].points, c.points - 100);
  }
}

TEST_F(Recruiting, ConfirmingWithNobodyTakenChangesOnlyTheFlagsAndTheNames) {
  newcomer(100);
  senzai_hyoji_flag.fill(0);
  const auto name = sikona_table[100];
  const auto name_copy = sikona_copy[100];
  const testing_support::WorldImage before = testing_support::world_image();
  t::script_rand(std::vector<int>(kRevealFlagCount, 0));
  click(row(0));
  click(kTake);
  type("Renamed");
  click(row(0));
  click(kSkip);
  press(KEY_INPUT_NUMPADENTER);
  sindesi();
  EXPECT_EQ(name_of(100), "Renamed");
  for (std::int32_t f : senzai_hyoji_flag) EXPECT_EQ(f, 1);
  sikona_table[100] = name;
  sikona_copy[100] = name_copy;
  EXPECT_EQ(testing_support::world_image_difference(before, testing_support::world_image()), "");
}

// ---- both languages with their own texts -----------------------------------------------------

TEST_F(Recruiting, BothLanguagesFitTheFrameAndTakeTheirArguments) {
  for (const std::uint8_t lang : {std::uint8_t{0}, std::uint8_t{1}}) {
    SCOPED_TRACE(static_cast<int>(lang));
    ASSERT_TRUE(folder.copy_supplied("lang"));
    langmode = lang;
    ASSERT_EQ(ui_text_load(), 0);
    newcomer(100);
    senzai_hyoji_flag.fill(0);
    t::script_rand(std::vector<int>(kRevealFlagCount, lang == 0 ? 0 : 99));  // all shown, then none
    keep_frames();
    frames.clear();
    click(row(0));
    click(kTake);
    if (lang == 1) click(450, 465);
    type("Kaze");
    click(row(0));
    click(kBack);
    click(kConfirm);
    sindesi();
    ASSERT_EQ(game_state, kGameStateRunning);
    // The fixed English lines in either language; the message strip's texts from the table.
    auto shown = [&](const std::string& text, int x, int y) {
      return std::any_of(frames.begin(), frames.end(), [&](const Frame& f) { return frame_has(f, text, x, y); });
    };
    EXPECT_TRUE(shown("Confirm(ENTER)", 5, 5));
    EXPECT_TRUE(shown("condition: take", 200, 60));
    EXPECT_TRUE(shown(ui(11340), 187, 417));
    EXPECT_TRUE(shown(ui(11343), 187, 369));
    EXPECT_EQ(rec(100).heyaID, 0);
    testing_support::check_drawn_text();
    testing_support::check_format_mismatches();
    small_world();
    memberships_rebuild();
    heya_member_count[0] = 3;
    heya_table[0].points = 1000;
  }
}

// Both pages of candidates, a detail page with every potential shown, one
// taken under the longest name and one skipped, in both languages on the
// world with the longest data.
TEST_F(Recruiting, EveryPageAsAPlayerSeesIt) {
  sweep([&](std::uint8_t lang) {
    ASSERT_TRUE(pictures_load());
    for (int s = 200; s < 220; ++s) newcomer(s);
    senzai_hyoji_flag.fill(0);
    t::script_rand(std::vector<int>(2 * kRevealFlagCount, 0));  // every potential shown
    click(row(0));
    click(kTake);
    if (lang == 1) click(450, 465);  // the desktop's input method, not the kanji keyboard
    type(plat::utf8_from_cp932(testing_support::longest_name(lang, 0)));
    click(row(1));
    click(kSkip);
    click(kNextPage);
    click(row(3));
    click(kBack);
    click(kConfirm);
    sindesi();
    EXPECT_EQ(game_state, kGameStateRunning);
  });
}

// ---- applying on a generated world ------------------------------------------------------------

class RecruitingWorld : public testing_support::ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    folder.write_supplied_minimum();
    for (const char* dir : {"data", "lang"}) ASSERT_TRUE(folder.copy_supplied(dir)) << "build 'supplied' first";
    ASSERT_TRUE(testing_support::new_world_inputs_load());
    fonts_create();
    click_tables_fill();
    t::seed_rand(23);
    memoryfusokuflag = 1;
    ASSERT_TRUE(testing_support::new_world_founded());
  }
  static std::vector<int> candidates() {
    std::vector<int> listed;
    for (int s = 0; s < kRikisiCount; ++s) {
      if (recruit_candidate(s)) listed.push_back(s);
    }
    return listed;
  }
};

TEST_F(RecruitingWorld, TheTakenJoinTheOwnStableAndTheWorldStaysSound) {
  ASSERT_EQ(testing_support::world_invariant_failures(), std::vector<std::string>{});
  // At least two newcomers of other stables for the next tournament.
  const bool year_end = month > 10;
  for (int s = kRikisiCount - 1; s >= 0 && candidates().size() < 2; --s) {
    RikisiRecord& r = rec(s);
    if (r.heyaID == own_heya || heya_member_count[at(r.heyaID)] < 3) continue;
    r.nyuumon_year = year_end ? year + 1 : year;
    r.nyuumon_month = static_cast<std::int8_t>(year_end ? 1 : month + 2);
  }
  const std::vector<int> listed = candidates();
  ASSERT_GE(listed.size(), 2u);
  const int a = listed[0], b = listed[1];
  const int from_a = rec(a).heyaID, from_b = rec(b).heyaID;
  const std::int32_t own_before = heya_member_count[at(own_heya)];
  ASSERT_LE(own_before, 18);
  heya_table[at(own_heya)].points = 1000;

  for (int r : {0, 1}) {
    click(row(r));
    click(kTake);
    click(450, 465);  // typed
    type(r == 0 ? "Asakaze" : "Yukikaze");
  }
  click(kConfirm);
  sindesi();
  ASSERT_EQ(game_state, kGameStateRunning);
  EXPECT_EQ(heya_table[at(own_heya)].points, 800);
  EXPECT_EQ(rec(a).heyaID, own_heya);
  EXPECT_EQ(rec(b).heyaID, own_heya);
  EXPECT_EQ(name_of(a), "Asakaze");
  EXPECT_EQ(name_of(b), "Yukikaze");
  EXPECT_EQ(heya_member_count[at(own_heya)], own_before + 2);
  auto holds = [](int heya, int slot) {
    const auto& list = heya_members[at(heya)];
    return std::find(list.begin(), list.end(), slot) != list.end();
  };
  EXPECT_TRUE(holds(own_heya, a));
  EXPECT_TRUE(holds(own_heya, b));
  EXPECT_FALSE(holds(from_a, a));
  EXPECT_FALSE(holds(from_b, b));
  EXPECT_EQ(testing_support::world_invariant_failures(), std::vector<std::string>{});
}

}  // namespace
