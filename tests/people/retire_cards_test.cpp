// The retirement card and the career card, page by page as a player clicks
// through them: who gets a card, its pages by stable and elder name, the
// career lines with the values they carry, the portrait's box; the
// own-wrestler retirement prompt's answers; both languages' texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "model/paths.h"
#include "model/saved.h"
#include "model/ui_text.h"
#include "people/renewal.h"
#include "people/retire_cards.h"
#include "platform/kit.h"
#include "platform/test_support.h"
#include "ui/assets.h"
#include "people_fixture.h"

namespace {

using namespace people_testing;
using testing_support::click;
using testing_support::drawn_at;
using testing_support::frame_keep;
using testing_support::set_entry;
namespace t = plat::test;

constexpr int kW = 100;  // makusita, stable 48, ring name R100, hometown Town300
// For slot 100 this is 1 + 100 % 53 = 1 + 47 = 48, so w() starts outside stable 0, the player's
// own in these tests.
constexpr int kHeyaW = 1 + kW % 53;
// First text entry of each page of the retirement card. The blocks lie 30 entries apart: 27 for
// the lines at offsets 0 to 26, then the page's own closing lines, such as 11262 after 11235 to
// 11261.
constexpr std::array<int, 3> kPageBase = {11235, 11265, 11295};
// First entry of the career card, which uses the same offsets but stops at 23, so its lines run
// from 4072 to 4095.
constexpr int kCareerBase = 4072;

// The conversions of the card's lines, offset by offset from a card's first entry.
constexpr std::array<const char*, 27> kCardFormats = {
    " %s", " %s %s", " %d %d %d %d", " %d", "", " %s %d", " %s", " %s", " %d %d", " %d %d", " %d", " %d", " %d", " %d",
    " %d", " %d",    " %d",          "",    "", " %d",    "",    "",    "",       " %d",    " %d", " %d", " %d"};

// A reference into the live table, so an assignment through it changes the record the cards read.
// Being a free function, it can also be called from the captureless setup lambdas below.
RikisiRecord& w() { return rikisi_table[kW]; }

class RetireCards : public PeopleTest {
 protected:
  // Replaces the texts with recognisable ones and puts slot 100 in a state that earns no card, so
  // that each test adds only the condition it is about.
  void SetUp() override {
    PeopleTest::SetUp();
    // Gives entry n its own name followed by the conversions. Entry 11235 becomes "E11235 %s" and
    // is drawn as "E11235 R100", so one string comparison checks both which entry was used and the
    // values passed to it.
    auto entry = [](int n, const std::string& conv) { set_entry(n, testing_support::entry_name(n) + conv); };
    for (const int base : kPageBase) {
      for (int k = 0; k < 27; ++k) entry(base + k, kCardFormats[static_cast<std::size_t>(k)]);
    }
    // Only 24 of the 27 formats: the career card has no lines at offsets 24 to 26, the counts of
    // high-rank tournaments.
    for (int k = 0; k < 24; ++k) entry(kCareerBase + k, kCardFormats[static_cast<std::size_t>(k)]);
    // The closing lines differ from page to page, so their conversions are set one by one: stable
    // and ring name, ring name alone, or ring name and elder name.
    entry(11262, " %s %s");
    entry(11292, " %s");
    entry(11293, " %s");
    entry(11322, " %s %s");
    entry(11323, " %s %s");
    // Not watched and with a best rank of 6, a wrestler of another stable gets no card; ShowRule's
    // first case relies on this.
    w().kansenflag = 0;
    w().saikoui_nameid = 6;
    retire_name_marks = {};
    // From here on each presented frame is recorded in `frames`, which the assertions search by
    // text and position.
    keep_frames();
  }
  // A solid picture as the slot's portrait.
  void portrait_write(unsigned colour) {
    // The picture is made by filling the whole screen with one colour and saving that frame as the
    // slot's PNG.
    ClearDrawScreen();
    DrawBox(0, 0, 640, 480, colour, 1);
    std::filesystem::create_directories(folder / "rikisigraph");
    ASSERT_TRUE(t::save_frame_png((folder / ("rikisigraph/rikisi" + std::to_string(kW) + ".png")).string()));
    // Without this the colour would still cover the screen, and a later pixel probe could find it
    // where no portrait was drawn.
    ClearDrawScreen();
  }
  // Runs the card with `presses` clicks queued; the frames it presented.
  std::vector<Frame> card(int presses) {
    // Drops the frames of earlier cards. The clicks are queued before the call because the card
    // waits for its presses inside it, and the result is a copy that survives a later
    // frames.clear().
    frames.clear();
    for (int k = 0; k < presses; ++k) click(300, 300);
    retire_card_show(kW);
    return frames;
  }
};

// ---- who gets a card ---------------------------------------------------------------------

TEST_F(RetireCards, ShowRule) {
  // `pages` is both the number of frames expected and the number of clicks queued. `setup` is a
  // plain function pointer, so its lambdas cannot capture and work on w() and the globals.
  struct Case {
    const char* what;
    void (*setup)();
    int pages;
  };
  // The cases sit on both sides of each limit: best rank 4 gives a card and 5 does not, 20
  // sekitori tournaments do and 19 do not. A lower rank number is a better rank.
  const Case cases[] = {
      {"makusita of another stable", [] {}, 0},
      {"watched", [] { w().kansenflag = 1; }, 1},
      {"of the player's stable", [] { w().heyaID = 0; }, 2},
      {"reached maegasira", [] { w().saikoui_nameid = 4; }, 1},
      {"reached only jyuuryou", [] { w().saikoui_nameid = 5; }, 0},
      {"20 sekitori tournaments", [] { sekitori_basho[kW] = 20; }, 1},
      {"19 sekitori tournaments", [] { sekitori_basho[kW] = 19; }, 0},
      {"fast-forwarding",
       [] {
         // Watched and with the best rank, he would get a card on either ground, so the missing
         // card can only come from the fast-forward whose target is still a year ahead.
         w().kansenflag = 1;
         w().saikoui_nameid = 0;
         fast_forward_mode = kFastForwardOn;
         fast_forward_year = year + 1;
       },
       0},
      {"fast-forward target reached",
       [] {
         w().kansenflag = 1;
         // The target equals the current year and month, so the mode is still on but no longer
         // holds the card back.
         fast_forward_mode = kFastForwardOn;
         fast_forward_year = year;
         fast_forward_month = month;
       },
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Rebuilt for each case because the setups change the stable and the rank. The three
    // assignments after it bring back the state that earns no card.
    small_world();
    w().kansenflag = 0;
    w().saikoui_nameid = 6;
    sekitori_basho[kW] = 0;
    c.setup();
    // Comparing the count of presents shows that a refused card puts up no frame whatever, not
    // even an empty one.
    const int presents = t::present_count();
    const auto shown = card(c.pages);
    EXPECT_EQ(game_state, kGameStateRunning);  // one press per page, none short
    if (c.pages > 0) {
      ASSERT_EQ(shown.size(), static_cast<std::size_t>(c.pages));
      EXPECT_TRUE(frame_has(shown.front(), "E11235 R100", 187, 24));
    } else {
      EXPECT_EQ(t::present_count(), presents);
    }
  }
}

// ---- pages -------------------------------------------------------------------------------

TEST_F(RetireCards, PagesByStableAndElderName) {
  // Two elder records with distinct names: 250 is used as the one-generation name and 5 as the
  // stock, so the last page's line tells which of the two marks was followed.
  text_field_set(tosiyori_table[250].tosiyori_name, "T250");
  text_field_set(tosiyori_table[5].tosiyori_name, "T5");
  // The length of `bottoms` is the expected page count and also the number of presses. -1 in
  // `ichidai` or `kabu` means no such name.
  struct Case {
    const char* what;
    bool own;
    int ichidai, kabu;
    std::vector<std::string> bottoms;  // each page's line at (187,369)
  };
  const std::string heya_line = "E11262 Heya" + std::to_string(kHeyaW) + " R100";
  const Case cases[] = {
      {"another stable, no name", false, -1, -1, {heya_line}},
      {"own stable, no name", true, -1, -1, {"E11262 Heya0 R100", "E11292 R100"}},
      {"another stable, a stock", false, -1, 5, {heya_line, "E11323 R100 T5"}},
      {"own stable, one-generation name", true, 250, -1, {"E11262 Heya0 R100", "E11292 R100", "E11322 R100 T250"}},
      {"own stable, a stock", true, -1, 5, {"E11262 Heya0 R100", "E11292 R100", "E11323 R100 T5"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    w().heyaID = static_cast<std::int8_t>(c.own ? 0 : kHeyaW);
    // Rank 3 is good enough to earn a card in another stable too, so the cases differ only in
    // their pages.
    w().saikoui_nameid = 3;
    retire_name_marks = {c.ichidai, c.kabu};
    const auto pages = card(static_cast<int>(c.bottoms.size()));
    EXPECT_EQ(game_state, kGameStateRunning);  // one press per page, none short
    ASSERT_EQ(pages.size(), c.bottoms.size());
    for (std::size_t p = 0; p < pages.size(); ++p) {
      SCOPED_TRACE(p);
      // The middle page belongs to the player's own stable. For another stable the second page
      // shown, p = 1, therefore takes its texts from 11295 and not from 11265.
      const int base = c.own || p == 0 ? kPageBase[p] : kPageBase[2];  // another stable's name page is page 3
      EXPECT_TRUE(frame_has(pages[p], c.bottoms[p], 187, 369));
      EXPECT_TRUE(frame_has(pages[p], "E" + std::to_string(base) + " R100", 187, 24));
      // Offset 26 is the last line of the block. Finding it on each page shows that the career
      // lines are repeated there from that page's own entries.
      EXPECT_TRUE(frame_has(pages[p], "E" + std::to_string(base + 26) + " 0", 187, 296));
    }
    EXPECT_TRUE(frame_has(pages[0], "E11263", 187, 385));
    // Each page waits over the kit's wait line, not a click line of its own.
    for (const Frame& page : pages) {
      EXPECT_TRUE(frame_has(page, "E14410", 187, 457));
      for (const char* own_line : {"E11264", "E11294", "E11325"}) EXPECT_FALSE(frame_has(page, own_line, 187, 449));
    }
  }
  // The window gone on the first page ends the card there.
  w().heyaID = 0;
  // With his own stable and a one-generation name the card would have three pages. The close comes
  // instead of the first press, so just one frame may appear.
  retire_name_marks = {250, -1};
  t::queue_close();
  EXPECT_EQ(card(0).size(), 1u);
  EXPECT_EQ(game_state, kGameStateQuit);
}

// ---- the career lines, on both cards ----------------------------------------------------------

struct Expected {
  // `offset` counts from a card's first entry and `args` is the text after the entry's name, so
  // one table serves both cards. Offset 8 reads "E11243 501 402" on the retirement card and "E4080
  // 501 402" on the career card.
  int x, y, offset;
  std::string args;
};

TEST_F(RetireCards, CareerLinesCarryTheRecord) {
  RikisiRecord& r = w();
  r.heyaID = 0;  // a card for certain
  r.nyuumon_year = 1;
  r.nyuumon_month = 3;
  r.age = 34;
  r.saikoui_nameid = 2;
  r.saikoui_suuji = 0;
  // The counts from here on differ from one another, so two fields passed in the wrong order or to
  // the wrong line would change a drawn text.
  r.wintotal = 501;
  r.losttotal = 402;
  r.makuuti_win = 303;
  r.makuuti_lost = 204;
  r.yuushoukaisuu = 5;
  r.kinbosisuu = 6;
  r.shukunshousuu = 7;
  r.kantoushousuu = 8;
  r.ginoushousuu = 9;
  r.renshou = 21;
  r.renpai = 11;
  r.tournament_flag = 0;
  sanyaku_basho[kW] = 12;
  makuuti_basho[kW] = 45;
  sekitori_basho[kW] = 60;
  // clang-format off
  const std::vector<Expected> lines = {
      {187, 24, 0, " R100"},    {187, 40, 1, " Town300 Heya0"}, {187, 56, 2, " 1 3 3 5"}, {187, 72, 3, " 34"},
      {187, 88, 4, ""},         {299, 88, 7, " Rank2"},         {187, 104, 8, " 501 402"}, {187, 120, 9, " 303 204"},
      {187, 136, 10, " 5"},     {187, 152, 11, " 6"},           {187, 168, 12, " 7"},      {187, 184, 13, " 8"},
      {187, 200, 14, " 9"},     {187, 216, 15, " 21"},          {187, 232, 16, " 11"},     {187, 248, 17, ""},
      {315, 248, 18, ""},       {187, 264, 24, " 12"},          {187, 280, 25, " 45"},     {187, 296, 26, " 60"},
  };
  // clang-format on
  const auto pages = card(2);
  // Two pages: the player's own stable adds the second, and no elder name is marked for a third.
  ASSERT_EQ(pages.size(), 2u);
  for (const Expected& e : lines) {
    EXPECT_TRUE(frame_has(pages[0], "E" + std::to_string(11235 + e.offset) + e.args, e.x, e.y)) << e.offset;
  }
  // The career card: the same lines from its own first entry, without the
  // high-rank tournaments; its closing lines; then the game is over.
  frames.clear();
  // The career card takes a single press and leaves game_state at quit by itself, without a close
  // being queued.
  click(300, 300);
  rikisi_career_card_show(kW);
  EXPECT_EQ(game_state, kGameStateQuit);
  ASSERT_EQ(frames.size(), 1u);
  for (const Expected& e : lines) {
    const std::string text = "E" + std::to_string(kCareerBase + e.offset) + e.args;
    // Checks both ways: lines with an offset below 24 must be there, and the three from 24 on must
    // be absent from the career card.
    EXPECT_EQ(frame_has(frames[0], text, e.x, e.y), e.offset < 24) << e.offset;
  }
  EXPECT_TRUE(frame_has(frames[0], "E4097", 187, 385));
  EXPECT_TRUE(frame_has(frames[0], "E4098", 187, 401));
  EXPECT_TRUE(frame_has(frames[0], "E14410", 187, 457));
}

// The best rank has three wordings, chosen by its number: offset 5 prints a number of 2 or more, 6
// stands for number 1 and 7 for 0, both without a figure. The tournament result goes from offset
// 18 to 23 by flag: 0 gives 18, 1 and 6 give 19 with the flag printed, 7, 8 and 9 give 20, 21 and
// 22, and 10 gives 23 with the number of wins.
TEST_F(RetireCards, BestRankAndChampionsTournamentEntries) {
  struct Case {
    int suuji;
    int flag;
    Expected rank, result;
  };
  const Case cases[] = {
      {3, 0, {299, 88, 5, " Rank4 3"}, {315, 248, 18, ""}},  {1, 1, {299, 88, 6, " Rank4"}, {315, 248, 19, " 1"}},
      {0, 6, {299, 88, 7, " Rank4"}, {315, 248, 19, " 6"}},  {2, 7, {299, 88, 5, " Rank4 2"}, {315, 248, 20, ""}},
      {0, 8, {299, 88, 7, " Rank4"}, {315, 248, 21, ""}},    {0, 9, {299, 88, 7, " Rank4"}, {315, 248, 22, ""}},
      {0, 10, {299, 88, 7, " Rank4"}, {315, 248, 23, " 2"}},
  };
  w().heyaID = 0;
  w().saikoui_nameid = 4;
  w().tournament_win = 2;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "suuji " << c.suuji << " flag " << c.flag);
    w().saikoui_suuji = static_cast<std::int8_t>(c.suuji);
    w().tournament_flag = static_cast<std::int8_t>(c.flag);
    for (const int base : {11235, kCareerBase}) {
      SCOPED_TRACE(base);
      frames.clear();
      if (base == kCareerBase) {
        click(300, 300);
        rikisi_career_card_show(kW);
        // The career card ends the game, so the state is put back before the next card is shown.
        game_state = kGameStateRunning;
      } else {
        card(2);
      }
      ASSERT_FALSE(frames.empty());
      for (const Expected& e : {c.rank, c.result}) {
        EXPECT_TRUE(frame_has(frames[0], "E" + std::to_string(base + e.offset) + e.args, e.x, e.y)) << e.offset;
      }
    }
  }
}

// ---- as a player sees them ---------------------------------------------------------------------

// Every page of the retirement card and the career card on the world with
// the longest data of each language, with the supplied portrait: the
// layout check fails a portrait drawn over the card's lines. Each picture is
// kept as RetireCards.<card><n>.<language>.
TEST_F(RetireCards, EveryPageAsAPlayerSeesIt) {
  sweep([&](std::uint8_t lang) {
    ASSERT_TRUE(pictures_load());
    ASSERT_TRUE(folder.copy_supplied("rikisigraph"));
    std::string kept;  // the card being kept, and its pictures counted
    int n = 0;
    // Runs at each present and saves a picture only while `kept` holds a card's name. The pictures
    // of one language come out as retire0, retire1, retire2 and career0.
    t::add_present_hook([&](const std::uint32_t*) {
      if (!kept.empty()) frame_keep("RetireCards." + kept + std::to_string(n++) + (lang == 0 ? ".jpn" : ".eng"));
    });
    RikisiRecord& r = w();
    r.heyaID = static_cast<std::int8_t>(own_heya);
    r.kansenflag = 1;
    r.nouryoku.sinchou = 230;  // the whole portrait box
    r.nouryoku.taijuu = 260;
    // The numbers here are large ones, so the lines are about as wide as they get when the layout
    // is checked.
    r.nyuumon_year = r.nyuumon_month = 12;
    r.wintotal = r.losttotal = 1999;
    r.makuuti_win = r.makuuti_lost = 1200;
    r.saikoui_nameid = banduke_class::maegasira;
    r.saikoui_suuji = 17;
    r.tournament_flag = 10;
    r.tournament_win = 12;
    sanyaku_basho[kW] = makuuti_basho[kW] = sekitori_basho[kW] = 180;
    // Own stable and a one-generation name together bring up the longest card, three pages.
    retire_name_marks = {250, -1};
    kept = "retire";
    EXPECT_EQ(card(3).size(), 3u);
    kept = "career";
    // The count starts again so that the career picture is number 0 and does not continue after
    // the retirement pages.
    n = 0;
    click(300, 300);
    rikisi_career_card_show(kW);
    game_state = kGameStateRunning;
    // An empty name stops the hook from saving frames presented after the two cards.
    kept.clear();
  });
}

// ---- the portrait ----------------------------------------------------------------------------

TEST_F(RetireCards, PortraitBoxFollowsHeightAndWeight) {
  const unsigned colour = GetColor(200, 40, 90);
  // The same colour as the pixel probe reads it: 200, 40 and 90 are C8, 28 and 5A.
  constexpr std::uint32_t kRgb = 0xC8285Au;
  portrait_write(colour);
  struct Case {
    int sinchou, taijuu;
    int top, right;  // the box's top edge and right edge
  };
  // The box's left edge is 483 and its bottom 367. Below 220 cm the top drops by (220 - height) *
  // 2 / 3, and below 250 kg the right edge moves in by (250 - weight) / 2, in whole numbers. For
  // 190 and 150 that is 20 and 50: top 239 + 20 = 259, right 611 - 50 = 561.
  const Case cases[] = {
      {230, 260, 239, 611},  // taller and heavier than the box: the whole 128 x 128
      {220, 250, 239, 611},
      {190, 150, 259, 561},  // 20 pixels shorter, 78 wide
      {175, 249, 269, 611},  // (220-175)*2/3 = 30; (250-249)/2 = 0
  };
  // Watched but of another stable, he gets a card of one page, so one click is enough for either
  // card.
  w().kansenflag = 1;
  for (const Case& c : cases) {
    for (const bool career : {false, true}) {
      SCOPED_TRACE(testing::Message() << c.sinchou << " cm " << c.taijuu << " kg" << (career ? " career" : ""));
      w().nouryoku.sinchou = c.sinchou;
      w().nouryoku.taijuu = c.taijuu;
      // Recording is on only around the card, so pictures loaded by the set-up are not counted.
      t::record_calls(true);
      t::clear_calls();
      click(300, 300);
      if (career) {
        rikisi_career_card_show(kW);
        game_state = kGameStateRunning;
      } else {
        retire_card_show(kW);
      }
      t::record_calls(false);
      // Four probes just inside the corners, then three just outside the left, top and right
      // edges. Together they catch a box that is shifted or scaled wrongly as well as a missing
      // one.
      EXPECT_EQ(t::pixel(485, c.top + 1), kRgb);
      EXPECT_EQ(t::pixel(c.right - 2, c.top + 1), kRgb);
      EXPECT_EQ(t::pixel(485, 365), kRgb);
      EXPECT_EQ(t::pixel(c.right - 2, 365), kRgb);
      EXPECT_NE(t::pixel(481, 300), kRgb);
      EXPECT_NE(t::pixel(528, c.top - 2), kRgb);
      EXPECT_NE(t::pixel(c.right + 2, 360), kRgb);
      const auto& calls = t::calls();
      // One load matched by one delete: the card frees the picture it loaded.
      EXPECT_EQ(std::count(calls.begin(), calls.end(), "LoadGraph"), 1);
      EXPECT_EQ(std::count(calls.begin(), calls.end(), "DeleteGraph"), 1);
    }
  }
}

TEST_F(RetireCards, ThreePagesLoadThePortraitOnceAndAMissingOneLeavesTheBoxEmpty) {
  portrait_write(GetColor(200, 40, 90));
  w().heyaID = 0;
  w().nouryoku.sinchou = 220;
  w().nouryoku.taijuu = 250;
  retire_name_marks = {250, -1};
  std::vector<std::uint32_t> corner;
  // Samples a point inside the portrait box at each present, since after the call only the last
  // page could still be read from the screen.
  t::add_present_hook([&](const std::uint32_t*) { corner.push_back(t::pixel(528, 300)); });
  t::record_calls(true);
  t::clear_calls();
  EXPECT_EQ(card(3).size(), 3u);
  t::record_calls(false);
  EXPECT_EQ(std::count(t::calls().begin(), t::calls().end(), "LoadGraph"), 1);
  EXPECT_EQ(std::count(t::calls().begin(), t::calls().end(), "DeleteGraph"), 1);
  // A set of exactly one colour means that each sampled page showed the portrait, though it was
  // loaded only once.
  EXPECT_EQ(std::set<std::uint32_t>(corner.begin(), corner.end()), std::set<std::uint32_t>{0xC8285Au});

  // With the file gone the card must still run through its three pages, and the sampled point
  // stays black.
  std::filesystem::remove(folder / ("rikisigraph/rikisi" + std::to_string(kW) + ".png"));
  corner.clear();
  EXPECT_EQ(card(3).size(), 3u);
  EXPECT_EQ(game_state, kGameStateRunning);
  EXPECT_EQ(std::set<std::uint32_t>(corner.begin(), corner.end()), std::set<std::uint32_t>{0u});
  frames.clear();
  click(300, 300);
  rikisi_career_card_show(kW);
  ASSERT_EQ(frames.size(), 1u);
  EXPECT_TRUE(frame_has(frames[0], "E14410", 187, 457));
}

// ---- the own-wrestler retirement prompt --------------------------------------------------------

class RetirePrompt : public RetireCards {
 protected:
  void SetUp() override {
    RetireCards::SetUp();
    // The answers line as long as the game's: both answers on it, each where it answers.
    testing_support::set_entry(4071, "E4071 Retire him          Go back");
    // The prompt takes no argument; the wrestler it asks about is the selected one.
    selected_rikisi = kW;
    game_mode[kGameModePlayMode] = 2;
  }
  // Every file under the working folder.
  std::set<std::string> files() const {
    // Paths only, in sorted order, so two calls can be compared directly and a file created or
    // deleted between them shows as a difference.
    std::set<std::string> out;
    for (const auto& e : std::filesystem::recursive_directory_iterator(folder.path())) out.insert(e.path().string());
    return out;
  }
  // Has to return void, because a failing ASSERT leaves the function with a plain return.
  void music_playing() {
    ASSERT_TRUE(folder.copy_supplied("sound/bgm.ogg")) << "build the 'supplied' target first";
    asset_handle[kSlotMusic] = LoadSoundMem("sound\\bgm.ogg");
    ASSERT_GE(asset_handle[kSlotMusic], 0);
    // Looped in the background: the call returns at once and the music is still playing when the
    // prompt opens.
    PlaySoundMem(asset_handle[kSlotMusic], DX_PLAYTYPE_LOOP, 1);
  }
};

// One point well inside each answer. The tests below put the retire answer's end at 331 and the
// back answer between 347 and 475.
constexpr testing_support::Point kRetire{200, 457}, kBack{400, 457};

TEST_F(RetirePrompt, RetiringShowsTheCareerCardAndEndsWithoutSaving) {
  const auto before = files();
  // Order matters: the first click answers the prompt and the second dismisses the career card
  // that follows it.
  click(kRetire);
  click(300, 300);  // the career card's press
  own_rikisi_retire_prompt();
  EXPECT_EQ(game_state, kGameStateQuit);
  ASSERT_EQ(frames.size(), 2u);
  struct Line {
    const char* text;
    int y;
    unsigned colour;
  };
  // The two lines of the question are grey and the line of answers is green. The search goes by
  // text alone, so a line drawn in the wrong place fails with its actual coordinates.
  for (const Line l : {Line{"E4069", 369, GetColor(190, 190, 190)}, Line{"E4070", 385, GetColor(190, 190, 190)},
                       Line{ui(4071), 449, GetColor(0, 230, 0)}}) {
    const auto d = std::find_if(frames[0].begin(), frames[0].end(), [&](const auto& x) { return x.text == l.text; });
    ASSERT_NE(d, frames[0].end()) << l.text;
    EXPECT_EQ(d->x, 187);
    EXPECT_EQ(d->y, l.y);
    EXPECT_EQ(d->color, l.colour);
  }
  EXPECT_TRUE(frame_has(frames[1], "E4072 R100", 187, 24));
  EXPECT_EQ(files(), before);
}

TEST_F(RetirePrompt, BackRestartsTheMusicOnlyWhenItIsOn) {
  for (const std::int32_t on : {1, 0}) {
    SCOPED_TRACE(on);
    // The music plays before the prompt in both passes. That it is silent afterwards with bgm_on
    // at 0 shows that the prompt stopped it, and that it plays with 1 shows that it was started
    // again.
    music_playing();
    bgm_on = on;
    frames.clear();
    click(kBack);
    own_rikisi_retire_prompt();
    EXPECT_EQ(game_state, kGameStateRunning);
    EXPECT_EQ(CheckSoundMem(asset_handle[kSlotMusic]), on == 1 ? 1 : 0);
    EXPECT_EQ(frames.size(), 1u);  // the prompt only: no card
  }
}

TEST_F(RetirePrompt, OtherClicksAreIgnored) {
  // Between the buttons, above and below them, right of the back button.
  for (const testing_support::Point p : {testing_support::Point{339, 457}, {250, 447}, {250, 467}, {480, 457}}) {
    click(p);
  }
  click(kBack);
  own_rikisi_retire_prompt();
  EXPECT_EQ(game_state, kGameStateRunning);
  // A click wrongly taken as the retire answer would add the career card's frame and end the game.
  // One wrongly taken as the back answer would leave more events in the queue than the next line
  // allows.
  EXPECT_EQ(frames.size(), 1u);
  EXPECT_LE(t::queued_events(), 2);  // it returned on the back click: only its release is left
}

TEST_F(RetirePrompt, WindowGoneOrAnEndedGame) {
  // A click in the gap between the answers comes first, so the prompt has to go on waiting and
  // then notice the close.
  click(339, 457);
  t::queue_close();
  own_rikisi_retire_prompt();
  EXPECT_EQ(game_state, kGameStateQuit);
  EXPECT_EQ(frames.size(), 1u);  // no card
  // An ended game asks nothing.
  const int presents = t::present_count();
  // game_state is still quit from the first call, which is the ended game meant here.
  own_rikisi_retire_prompt();
  EXPECT_EQ(t::present_count(), presents);
}

// ---- both languages ------------------------------------------------------------------------------

// The real texts take the arguments passed and fit the frame with long names
// and large numbers on every page, and the prompt's two answers lie on
// their buttons.
TEST_F(RetirePrompt, BothLanguagesFitAndAnswerOnTheirButtons) {
  for (const std::uint8_t lang : {std::uint8_t{0}, std::uint8_t{1}}) {
    SCOPED_TRACE(static_cast<int>(lang));
    ASSERT_TRUE(folder.copy_supplied("lang"));
    langmode = lang;
    ASSERT_EQ(ui_text_load(), 0);
    const bool jp = lang == 0;
    // Ten columns wide in either language: five full-width characters or ten letters.
    const std::string name = jp ? sj("大日本山岳") : "Wakatakaxx";
    text_field_set(sikona_table[kW], name);
    text_field_set(heya_name[0], name);
    text_field_set(hometown_table[300], jp ? sj("北海道") : "Hokkaido");
    text_field_set(tosiyori_table[250].tosiyori_name, name);
    text_field_set(tosiyori_table[5].tosiyori_name, name);
    text_field_set(banduke_name[4], jp ? sj("前頭") : "Maegasira");
    RikisiRecord& r = w();
    r.heyaID = 0;
    r.nyuumon_year = r.nyuumon_month = 12;
    year = 2000;
    r.wintotal = r.losttotal = 1999;
    r.makuuti_win = r.makuuti_lost = 1200;
    r.saikoui_nameid = 4;
    // 17, 1 and 0 reach the three wordings of the best rank, and the flags below reach the six
    // entries for the tournament result.
    for (const int suuji : {17, 1, 0}) {
      for (const int flag : {0, 5, 7, 8, 9, 10}) {
        r.saikoui_suuji = static_cast<std::int8_t>(suuji);
        r.tournament_flag = static_cast<std::int8_t>(flag);
        r.tournament_win = 12;
        // Even flags mark the one-generation name and odd ones the stock, so both closing lines of
        // the third page, 11322 and 11323, are drawn with their real texts.
        retire_name_marks = {flag % 2 == 0 ? 250 : -1, flag % 2 == 0 ? -1 : 5};
        frames.clear();
        EXPECT_EQ(card(3).size(), 3u);
        click(300, 300);
        rikisi_career_card_show(kW);
        game_state = kGameStateRunning;
      }
    }
    frames.clear();
    click(kBack);
    own_rikisi_retire_prompt();
    const std::string answers = ui(4071);
    // The two answers share one string, parted by a run of spaces. The first double space ends the
    // retire answer, so the single space in "Retire him" does not count, and the next non-space
    // starts the back answer.
    const std::size_t gap = answers.find("  ");
    const std::size_t back = answers.find_first_not_of(' ', gap);
    // Also catches a line without a double space: the search from npos finds nothing and gives
    // npos again.
    ASSERT_NE(back, std::string::npos);
    // The line is drawn from x 187, so the width of the text before a character gives that
    // character's place on the screen.
    const int retire_end = 187 + GetDrawStringWidth(answers.data(), static_cast<int>(gap));
    const int back_start = 187 + GetDrawStringWidth(answers.data(), static_cast<int>(back));
    const int back_end = 187 + GetDrawStringWidth(answers.data(), static_cast<int>(answers.size()));
    // The retire answer must end by 331 and the back answer lie within 347 to 475, so that a click
    // on either word lands on its own button.
    EXPECT_LE(retire_end, 331);
    EXPECT_GE(back_start, 347);
    EXPECT_LE(back_end, 475);
    // Called inside the loop, so a failure is reported under the trace of the language it belongs
    // to.
    testing_support::check_drawn_text();
    testing_support::check_format_mismatches();
  }
}

}  // namespace
