// The wrestler page: the list modes with their records, the header's
// previous tournament, the caption buttons, the explanation lines, the
// training plan, and every screen in both languages.
#include <gtest/gtest.h>

#include <string>

#include "model/saved.h"
#include "model/settings.h"
#include "model/wrestler_page.h"
#include "platform/cp932.h"
#include "platform/kit.h"
#include "platform/test_support.h"
#include "screens/wrestlers/rikisi_page.h"
#include "ui/palette.h"
#include "wrestler_screens_fixture.h"

namespace {

using namespace wrestler_screens;
using testing_support::drawn_at;
using testing_support::expect_drawn;
using testing_support::text_at;
namespace t = plat::test;

constexpr int kW = 100;  // stable 0, the player's

// The selected wrestler is slot 100, put in stable 0 so that the page treats him as the player's
// own. Tests that need another stable's man use the next slot, `kW + 1`, with a different
// `heyaID`.
class RikisiPage : public WrestlerScreens {
 protected:
  void SetUp() override {
    WrestlerScreens::SetUp();
    rec(kW).heyaID = 0;
    selected_rikisi = kW;
  }
  // Both the picture and the recorded texts are cleared first. Without that, a line left from an
  // earlier draw would satisfy a later check, and the many checks for an empty string would mean
  // nothing.
  void draw(int slot = kW) {
    ClearDrawScreen();
    t::clear_drawn_text();
    rikisi_page_draw(slot);
  }
  // The name and record drawn on list row k.
  static std::string row_name(int k) { return text_at(3, 97 + 19 * k); }
  // Rows stand 19 pixels apart from y 97, so row 2 is read at 97 + 38 = 135; the name and the
  // record share that y and differ in x.
  static std::string row_record(int k) { return text_at(92, 97 + 19 * k); }
};

TEST_F(RikisiPage, RankingListPagesAndTheShortLastOne) {
  rikisi_list_mode = kListBanduke;
  // Page numbers count from 0 with twenty rows to a page: page 1 starts at position 20, so
  // position 22 is row 2, and the page line shows the number plus one.
  rikisi_page_no = 1;
  // The remembered row is stored doubled: 4 lights row 2.
  rikisi_page_row = 4;
  banduke_order[22] = 7;
  rec(7).winflag[0] = 1;
  rec(7).lostflag[1] = 1;
  rec(7).banduke_nameid = 2;
  // One win, one loss and one day absent pick the three-number record text 6970. Row 0 has no
  // absence and gets the two-number text 6971.
  kyuujou_day[7][2] = 1;
  day = 14;
  draw();
  EXPECT_EQ(row_name(2), "E6969 K7 R7");
  EXPECT_EQ(row_record(2), echoed(6970, 1, 1, 1));
  EXPECT_EQ(row_record(0), echoed(6971, 0, 0));
  EXPECT_EQ(t::pixel(88, 97 + 19 * 2 + 16), 0x46B86Du);  // the highlighted row
  EXPECT_EQ(text_at(3, 78), echoed(6938, 2));
  rikisi_page_no = 35;  // positions 700-719: eight rows
  draw();
  EXPECT_EQ(row_name(7), "E6969 K7 R707");
  EXPECT_EQ(row_name(8), "");
  rikisi_page_no = 36;  // a saved page out of range
  draw();
  EXPECT_EQ(row_name(0), "");
}

// The member table may hold gaps and wrestlers who have since left. The rows close up over both:
// places 0, 3 and 5 land on rows 0, 1 and 2.
TEST_F(RikisiPage, OwnStableSkipsEmptyPlacesAndLeavers) {
  rikisi_list_mode = kListOwnHeya;
  own_list_row = 0;
  heya_members[0] = {};
  // Empty places must be -1, because 0 is a real slot and a zeroed table would list wrestler 0
  // again and again.
  for (auto& m : heya_members[0]) m = -1;
  heya_members[0][0] = 50;
  heya_members[0][1] = -1;
  heya_members[0][2] = 51;  // moved to stable 1
  heya_members[0][3] = 100;
  heya_members[0][5] = 150;
  // The member table still names 51; only his own record says he has left, so the page has to
  // compare the two.
  rec(51).heyaID = 1;
  draw();
  EXPECT_EQ(row_name(0), "E6972 K50 R50");
  EXPECT_EQ(row_name(1), "E6972 K0 R100");
  EXPECT_EQ(row_name(2), "E6972 K50 R150");
  EXPECT_EQ(row_name(3), "");
  EXPECT_EQ(text_at(3, 78), entry_name(6939));
}

TEST_F(RikisiPage, ReincarnationListOnlyInPlayModeZero) {
  rikisi_list_mode = kListRinne;
  rinne_count = 2;
  rinne_list[0] = 9;
  rinne_list[1] = 12;
  rinne_page_no = 0;
  rinne_page_row = 2;
  // The mode, count and list stay the same in both passes, so the play mode alone makes the rows,
  // the page line and the tab disappear.
  for (const int play : {0, 1}) {
    game_mode[kGameModePlayMode] = play;
    draw();
    const bool shown = play == 0;
    EXPECT_EQ(row_name(1), shown ? "E6984 K12 R12" : "") << play;
    EXPECT_EQ(text_at(3, 78), shown ? echoed(6941, 1, 1) : "") << play;
    EXPECT_EQ(text_at(120, 63), shown ? entry_name(6936) : "") << play;
    EXPECT_EQ(t::pixel(130, 61), shown ? 0x687E52u : 0u) << play;  // the tab's highlight
  }
  // Watched and withdrawn lists by their counts.
  rikisi_list_mode = kListKansen;
  // 21 entries make two pages, with entry 20 alone on the second. The play mode is still 1 from
  // the loop above, so this list and the withdrawn one are shown to work there too.
  kansen_count = 21;
  for (int k = 0; k < 21; ++k) kansen_list[at(k)] = 200 + k;
  kansen_page_no = 1;
  draw();
  EXPECT_EQ(row_name(0), "E6981 K20 R220");
  EXPECT_EQ(row_name(1), "");
  EXPECT_EQ(text_at(3, 78), echoed(6940, 2, 2));
  rikisi_list_mode = kListKyuujou;
  kyuujou_count = 1;
  kyuujou_list[0] = 3;
  kyuujou_list_page = 0;
  draw();
  EXPECT_EQ(row_name(0), "E6987 K3 R3");
  EXPECT_EQ(text_at(3, 78), echoed(6942, 1, 1));
  // An empty list is its one page, not page 1 of 0.
  rikisi_list_mode = kListKansen;
  kansen_count = 0;
  kansen_page_no = 0;
  draw();
  EXPECT_EQ(row_name(0), "");
  EXPECT_EQ(text_at(3, 78), echoed(6940, 1, 1));
}

// The highlight marks the row of a wrestler listed: an empty list, or a
// remembered row past a list's end, shows no lit row.
TEST_F(RikisiPage, OnlyARowHoldingAWrestlerIsLit) {
  constexpr std::uint32_t kLit = 0x46B86Du;
  struct Case {
    const char* name;
    std::int32_t count, row;  // the watch list's count and remembered (doubled) row
    bool lit;
  };
  const std::vector<Case> cases = {
      {"the row of a watched wrestler", 2, 2, true},
      {"an empty watch list", 0, 0, false},
      {"a row past the list's end", 2, 6, false},
  };
  rikisi_list_mode = kListKansen;
  kansen_page_no = 0;
  // Filled once for all the cases: in the empty one the entries are still in the array, and only
  // the count says that nobody is listed.
  for (int k = 0; k < 2; ++k) kansen_list[at(k)] = 200 + k;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    kansen_count = c.count;
    kansen_page_row = c.row;
    draw();
    // Halving the doubled row gives the row to probe: a stored 2 is row 1, read at y 97 + 19 + 16
    // = 132, and a stored 6 is row 3, read at y 170.
    EXPECT_EQ(t::pixel(88, 97 + 19 * (c.row / 2) + 16) == kLit, c.lit);
  }
}

// The expected texts follow two rules. A rank number of 0 or 1 is left out, and larger ones are
// shown. Absences are the scheduled bouts less wins and losses, and choose a text with one more
// number when not zero. Ranks 0 to 5 here have 15 bouts and ranks 6 to 9 have 7: 5 wins and 6
// losses at rank 4 leave 4 absences, while 3 and 2 at rank 7 leave 2.
TEST_F(RikisiPage, PreviousTournamentAndItsEntryRule) {
  RikisiRecord& w = rec(kW);
  basho_count = 3;
  w.hist_touzai[0] = 2;
  struct Case {
    int nameid, suuji, win, lost;
    std::string text;
  };
  // clang-format off
  const Case cases[] = {
      {4, 3, 8, 7, echoed(6966, "C4", 3, 8, 7)},    {4, 1, 5, 6, echoed(6961, "C4", 5, 6, 4)},
      {0, 0, 10, 5, echoed(6968, "C0", 10, 5)},     {5, 2, 0, 0, echoed(6960, "C5", 2, 0, 0, 15)},
      {7, 40, 3, 2, echoed(6963, "C7", 40, 3, 2, 2)}, {6, 1, 4, 3, echoed(6967, "C6", 4, 3)},
      {9, 0, 0, 1, echoed(6965, "C9", 0, 1, 6)},
  };
  // clang-format on
  for (const Case& c : cases) {
    w.hist_nameid[0] = static_cast<std::int8_t>(c.nameid);
    w.hist_suuji[0] = static_cast<std::int8_t>(c.suuji);
    w.hist_win[0] = static_cast<std::int8_t>(c.win);
    w.hist_lost[0] = static_cast<std::int8_t>(c.lost);
    draw();
    EXPECT_EQ(text_at(287, 40), c.text);
    EXPECT_EQ(text_at(263, 40), entry_name(6959));
  }
  // Entered in the month before the previous tournament (month 3, entry
  // month 2 of the same year): no line; an earlier entry shows it.
  const struct {
    int year, month;
    bool shown;
  } entries[] = {{10, 2, false}, {10, 1, true}, {9, 12, true}, {10, 3, false}};
  // The year has to be compared before the month: month 12 of year 9 is earlier than month 2 of
  // year 10 and still shows the line. The history from the last case above stays in place, so only
  // the entry date can hide it.
  for (const auto& e : entries) {
    w.nyuumon_year = e.year;
    w.nyuumon_month = static_cast<std::int8_t>(e.month);
    draw();
    EXPECT_EQ(text_at(287, 40) != "", e.shown) << e.year << " " << e.month;
  }
  // With no tournament held there is nothing to show, even though the history fields are still
  // filled. The early entry year keeps the entry rule from being what hides the line.
  basho_count = 0;
  w.nyuumon_year = 1;
  draw();
  EXPECT_EQ(text_at(287, 40), "");
}

TEST_F(RikisiPage, HeaderRankAndThisTournament) {
  RikisiRecord& w = rec(kW);
  w.age = 25;
  w.touzai = 1;
  struct Case {
    int nameid, suuji, kadoban;
    std::string text;
  };
  // A rank number of 1 is left out, as in the previous tournament's line. The `kadoban` flag
  // changes the text for rank 1 only: rank 2 with the flag set gets the same text 6954 as rank 1
  // without it.
  const Case cases[] = {{4, 5, 0, echoed(6951, "C4", 5, 25)},
                        {4, 1, 0, echoed(6952, "C4", 25)},
                        {1, 0, 1, echoed(6953, "C1", 25)},
                        {1, 0, 0, echoed(6954, "C1", 25)},
                        {2, 0, 1, echoed(6954, "C2", 25)}};
  for (const Case& c : cases) {
    w.banduke_nameid = static_cast<std::int8_t>(c.nameid);
    w.banduke_suuji = static_cast<std::int8_t>(c.suuji);
    w.kadoban = static_cast<std::int8_t>(c.kadoban);
    draw();
    EXPECT_EQ(text_at(299, 24), c.text);
  }
  EXPECT_EQ(text_at(283, 24), entry_name(6949));
  expect_drawn("E6955 R100", 187, 24, colour_choice(), 16);
  EXPECT_EQ(text_at(187, 40), echoed(6957, 0, 0));
}

// The mode button's caption is row 15 plus the mode, so mode 3 gives P18. A set hand flag replaces
// it with P10, and mode 9, outside the known modes, draws none. The edit button needs play mode 0
// without the own-stable option.
TEST_F(RikisiPage, CaptionButtonsByPlayModeAndTodaysBout) {
  RikisiRecord& w = rec(kW);
  struct Case {
    int play, own_only, day, mode, hand;
    std::string corner, edit, tactic, mode_button;
  };
  // Captions are caption_table rows, here "P<row>".
  // clang-format off
  const Case cases[] = {
      {0, 0, 1, 0, 0, "", "P13", "P14", "P15"},   {0, 1, 1, 1, 0, "", "", "P14", "P16"},
      {0, 0, 1, 3, 0, "", "P13", "", "P18"},      {0, 0, 1, 2, 1, "", "P13", "", "P10"},
      {1, 0, 12, 4, 0, "P12", "", "", "P19"},     {2, 0, 12, 0, 0, "P11", "", "P14", "P15"},
      {0, 0, 1, 9, 0, "", "P13", "P14", ""},
  };
  // clang-format on
  w.aite[1] = 5;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "play " << c.play << " mode " << c.mode);
    game_mode[kGameModePlayMode] = c.play;
    game_mode[kGameModeOwnHeyaOnly] = c.own_only;
    day = c.day;
    sakusen_table[kW].mode = static_cast<std::int8_t>(c.mode);
    w.sousaflag = static_cast<std::int8_t>(c.hand);
    draw();
    EXPECT_EQ(text_at(605, 371), c.corner);
    EXPECT_EQ(text_at(470, 26), c.edit);
    EXPECT_EQ(text_at(430, 90), c.tactic);
    EXPECT_EQ(text_at(192, 90), c.mode_button);
  }
  // Today's bout: not once it is fought, nor against an absent opponent.
  game_mode[kGameModePlayMode] = 1;
  // Back to the state in which play mode 1 shows the corner button on day 12, so that each change
  // below is by itself the reason it goes away.
  sakusen_table[kW].mode = 0;
  w.sousaflag = 0;
  day = 12;
  w.winflag[1] = 1;
  draw();
  EXPECT_EQ(text_at(605, 371), "");
  w.winflag[1] = 0;
  // 999 lies beyond the last wrestler slot and stands for no opponent.
  w.aite[1] = 999;
  draw();
  EXPECT_EQ(text_at(605, 371), "");
  // Another stable's wrestler in play mode 1: no tactic buttons.
  rec(kW + 1).heyaID = 3;
  show_other_heya_details = 1;
  draw(kW + 1);
  EXPECT_EQ(text_at(430, 90), "");
}

TEST_F(RikisiPage, ExplanationSets) {
  RikisiRecord& w = rec(kW);
  struct Case {
    int play, mode, hand, memory_short;
    std::array<int, 3> lines;
  };
  // The sets for play mode 1 are those of play mode 0 moved up by 22: 7131 becomes 7153 and 7147
  // becomes 7169. A set hand flag wins over the mode, and its last two entries are drawn in
  // swapped order. Short memory changes only the middle line of mode 2, as 7138 to 7139.
  const Case cases[] = {
      {0, 0, 0, 0, {7131, 7132, 7133}}, {0, 1, 0, 0, {7134, 7135, 7136}}, {0, 2, 0, 0, {7137, 7138, 7140}},
      {0, 2, 0, 1, {7137, 7139, 7140}}, {0, 3, 0, 0, {7141, 7142, 7143}}, {0, 4, 0, 0, {7144, 7145, 7146}},
      {0, 4, 1, 0, {7147, 7149, 7148}}, {1, 0, 0, 0, {7153, 7154, 7155}}, {1, 2, 0, 1, {7159, 7161, 7162}},
      {1, 1, 1, 0, {7169, 7171, 7170}}, {1, 4, 0, 0, {7166, 7167, 7168}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.play << " " << c.mode << " " << c.hand << " " << c.memory_short);
    game_mode[kGameModePlayMode] = c.play;
    sakusen_table[kW].mode = static_cast<std::int8_t>(c.mode);
    w.sousaflag = static_cast<std::int8_t>(c.hand);
    memoryfusokuflag = static_cast<std::uint8_t>(c.memory_short);
    draw();
    for (int k = 0; k < 3; ++k) EXPECT_EQ(text_at(187, 369 + 16 * k), entry_name(c.lines[at(k)]));
    EXPECT_EQ(text_at(187, 429), c.play == 1 ? entry_name(7150) : "");
  }
  memoryfusokuflag = 0;
  game_mode[kGameModePlayMode] = 1;
  w.sousaflag = 0;
  // A pick of 4 shows the name in row 4 of the pattern table; a pick of 0 means none is chosen and
  // draws the fixed text 7151 instead.
  sakusen_pick[kW] = 4;
  text_field_set(waza_pattern_table.names[4], "Yotsu");
  draw();
  EXPECT_EQ(text_at(187, 445), "E7152 Yotsu");
  sakusen_pick[kW] = 0;
  draw();
  EXPECT_EQ(text_at(187, 445), entry_name(7151));
  rec(kW + 1).heyaID = 3;  // another stable's wrestler in play mode 1: none
  draw(kW + 1);
  EXPECT_EQ(text_at(187, 369), "");
  // Play mode 2 drops the explanation lines even for the player's own wrestler and draws one text
  // elsewhere on the page.
  game_mode[kGameModePlayMode] = 2;
  draw();
  EXPECT_EQ(text_at(187, 369), "");
  expect_drawn(entry_name(7172), 400, 230, colour_choice());
}

TEST_F(RikisiPage, TrainingOverlayAndItsTotal) {
  auto& plan = keiko_plan[kW];
  // Places 0 to 36 are the plan and place 37 is its total. 35 ones and two fifties add up to 135,
  // and the page shows values times five, so a 1 reads "5" and the total 675.
  for (int i = 0; i < 37; ++i) plan[at(i)] = i == 23 || i == 28 ? 50 : 1;
  // A wrong total on purpose: finding 135 afterwards proves that drawing the overlay adds the plan
  // up again and stores the result.
  plan[37] = 999;
  rec(kW).nouryoku.sutamina = 200;
  rikisi_page_training = 1;
  draw();
  EXPECT_EQ(plan[37], 35 + 100);
  EXPECT_EQ(text_at(260, 104), "5");
  EXPECT_EQ(text_at(360, 104 + 16 * 6), "5");
  EXPECT_EQ(text_at(450, 104 + 16 * 7), "5");
  expect_drawn("675", 360, 216, colour_black(), 12);  // five times the total, on the total box
  EXPECT_EQ(t::pixel(378, 217), 0xFF0000u);           // 675 is not below the stamina
  // One more than the 675 shown, the smallest stamina that the total stays below, so the colour
  // must change exactly here.
  rec(kW).nouryoku.sutamina = 676;
  draw();
  EXPECT_EQ(t::pixel(378, 217), 0xFFFF00u);
  EXPECT_EQ(text_at(360, 104 + 16 * 12), "");  // row 28 has no plan value
  rikisi_page_training = 0;
  // With the overlay off the stored total must be left alone, so this wrong value has to survive
  // the draw.
  plan[37] = 1;
  draw();
  EXPECT_EQ(plan[37], 1);
  EXPECT_EQ(text_at(260, 104), "");
}

// Fills the tables with long names and wide numbers, then draws the page in many combinations of
// its settings. It checks no particular text, only that what is drawn passes the shared text and
// format checks.
TEST_F(RikisiPage, EverythingFitsInBothLanguages) {
  // The literals are UTF-8 while the game's text fields hold code page 932, where a Japanese
  // character takes two bytes, so they are converted before being stored.
  const auto cp = [](const char* utf8) { return plat::cp932_from_utf8(utf8); };
  for (const std::uint8_t lang : {std::uint8_t{0}, std::uint8_t{1}}) {
    SCOPED_TRACE(static_cast<int>(lang));
    ASSERT_TRUE(real_texts_load(lang));
    const bool jp = lang == 0;
    for (int s = 0; s < kRikisiCount; ++s) {
      text_field_set(sikona_table[at(s)], cp(jp ? "大日本山岳" : "Wakatakaxx"));
      text_field_set(banduke_label[at(s)], cp(jp ? "前12" : "M12"));
      RikisiRecord& r = rec(s);
      // 10 and 17 have no common factor, so rank and number run through all 170 pairs over the
      // slots, including the numbers 0 and 1 that the page leaves out.
      r.banduke_nameid = static_cast<std::int8_t>(s % 10);
      r.banduke_suuji = static_cast<std::int8_t>(s % 17);
      r.age = 33;
      for (int d = 0; d < kBashoDays; ++d) {
        r.winflag[at(d)] = d % 2 == 0;
        r.lostflag[at(d)] = d % 2;
        // The offset runs from 1 to the number of days and wraps at the end, so the opponent is a
        // valid slot and never the wrestler himself.
        r.aite[at(d)] = (s + d + 1) % kRikisiCount;
        text_field_set(r.kimarite[at(d)], cp(jp ? "寄り切り" : "Yorikiri"));
        r.time[at(d)] = 99;
      }
      for (int h = 0; h < 180; ++h) {
        r.hist_touzai[at(h)] = 1;
        r.hist_nameid[at(h)] = static_cast<std::int8_t>(h % 10);
        r.hist_suuji[at(h)] = static_cast<std::int8_t>(h % 17);
        r.hist_win[at(h)] = 10;
        r.hist_lost[at(h)] = 3;
        r.hist_yuushou[at(h)] = 1;
      }
      for (auto& v : r.aite_win) v = 12;
      for (auto& v : r.aite_lost) v = 10;
      houshoukin[at(s)] = 123450;
      r.rikisiID = 123456 + s;
      r.nouryoku = {};
      r.nouryoku.sinchou = 199;
      r.nouryoku.taijuu = 180;
      r.kimarite_rate.fill(100);
      r.kimarite_count.fill(1234);
    }
    for (int h = 0; h < kHeyaCount; ++h) text_field_set(heya_name[at(h)], cp(jp ? "大日本山岳" : "Takanohana"));
    for (int t = 0; t < kHometownCount; ++t)
      text_field_set(hometown_table[at(t)], cp(jp ? "北海道札幌市中央区" : "Sapporo, Hokkaido"));
    text_field_set(waza_pattern_table.names[5], cp(jp ? "押し相撲" : "Pusher"));
    for (auto& n : k_name_table) text_field_set(n, cp(jp ? "速攻の型" : "Quick set"));
    text_field_set(kyuujou_riyuu[kW], cp(jp ? "右膝の負傷" : "Knee injury"));
    kyuujou_flag[kW] = 1;
    kyuujousettei = 1;
    rec(kW).sakusen = 5;
    rec(kW).rinne = 1;
    rec(kW).kansenflag = 1;
    rec(kW).saikoui_nameid = 0;
    rec(kW).tournament_flag = 10;
    tosiyori_table[3].keishousha_rikisi = kW;
    text_field_set(tosiyori_table[3].tosiyori_name, cp(jp ? "二子山" : "Futagoyama"));
    aite_select[kW] = 3;
    basho_count = 20;
    day = 25;
    kansen_count = rinne_count = kyuujou_count = 40;
    for (int k = 0; k < 40; ++k) kansen_list[at(k)] = rinne_list[at(k)] = kyuujou_list[at(k)] = k;
    for (int k = 0; k < 20; ++k) heya_members[0][at(k)] = k * 30;
    // The members must also carry stable 0 in their records, or the own-stable list would skip
    // them as leavers. Slot 100 is not a multiple of 30, so it is set separately below.
    for (int k = 0; k < 20; ++k) rec(k * 30).heyaID = 0;
    rec(kW).heyaID = 0;
    for (const int play : {0, 1, 2}) {
      game_mode[kGameModePlayMode] = play;
      for (int mode = 0; mode < 5; ++mode) {
        // Some settings are tied to the view and the tactic mode instead of having loops of their
        // own: the training overlay is on for views 1 and 3, a history pick is set on view 0 with
        // modes 1 and 3, and the hand flag on view 1 with mode 4. That keeps it to 3 x 5 x 5 x 5 =
        // 375 draws for each language.
        for (int view = 0; view < 5; ++view) {
          for (const int sakusen : {0, 1, 2, 3, 4}) {
            rikisi_list_mode = mode;
            rikisi_page_tab = view;
            sakusen_table[kW].mode = static_cast<std::int8_t>(sakusen);
            rikisi_page_training = view % 2;
            history_pick = view == 0 && sakusen % 2 == 1 ? 1 : 0;
            rec(kW).sousaflag = sakusen == 4 && view == 1;
            draw();
            // Checked after each draw, because the next one clears the recorded texts.
            testing_support::check_drawn_text();
            testing_support::check_format_mismatches();
          }
        }
      }
    }
    memoryfusokuflag = 1;
    draw();
    // The flag is global, so it is put back before the next language's pass begins.
    memoryfusokuflag = 0;
    testing_support::check_drawn_text();
  }
}

}  // namespace
