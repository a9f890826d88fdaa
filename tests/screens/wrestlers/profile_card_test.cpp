// The wrestler profile card: the tactic line's forms, the change marks, the
// stable line, the portrait's edges, the training marks and the offsets.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "model/saved.h"
#include "platform/cp932.h"
#include "platform/kit.h"
#include "platform/test_support.h"
#include "screens/wrestlers/profile_card.h"
#include "ui/palette.h"
#include "wrestler_screens_fixture.h"

namespace {

using namespace wrestler_screens;
using testing_support::drawn_at;
using testing_support::expect_drawn;
using testing_support::find_at;
using testing_support::find_entry;
using testing_support::text_at;
namespace t = plat::test;

// The tests draw the wrestler profile card through rikisi_profile_draw and compare the recorded
// text lines, and for the portrait the pixels on screen, with expected entries, places and
// colours. Each test first sets the shared game tables that the card reads, namely the wrestler
// records, the tactic and stable tables and the play mode, and then draws. Slot 50 stands for the
// player's own wrestlers and slot 61 for those of other stables, because the card shows less, or
// shows it differently, for the second kind. The horizontal offset is 0 unless a test passes
// another, and it shifts each expected x by the same amount.
constexpr int kOwn = 50;    // stable 0, the player's
constexpr int kOther = 61;  // stable 11

// Gives both slots the same tactic data, so that a difference between their cards comes from
// ownership or from the settings a test changes. Both records point at pattern 5, whose name
// "Oshi" is what the mode 0 line shows.
class ProfileCard : public WrestlerScreens {
 protected:
  void SetUp() override {
    WrestlerScreens::SetUp();
    text_field_set(waza_pattern_table.names[5], "Oshi");
    text_field_set(k_name_table[kOwn], "Kname");
    text_field_set(sakusen_table[kOwn].s_name, "Sname");
    text_field_set(k_name_table[kOther], "Kname");
    text_field_set(sakusen_table[kOther].s_name, "Sname");
    rec(kOwn).sakusen = rec(kOther).sakusen = 5;
  }
  // Forgets earlier text first, so lookups see this draw alone. It does not wipe pixels, so tests
  // that read the screen must call ClearDrawScreen themselves. The ASSERT ends only this helper,
  // not the calling test, when the card does not return 1.
  void draw(int slot, int a = 0) {
    t::clear_drawn_text();
    ASSERT_EQ(rikisi_profile_draw(slot, a), 1);
  }
};

// For the player's wrestler the entry is 6718 plus the mode, so mode 3 gives E6721, and play mode
// 2 or a mode outside 0 to 4 gives no line. Another stable's wrestler needs
// show_other_heya_details as well; in play mode 1 his entries count from 6723 and start at x 187,
// so mode 4 gives E6727. A sousaflag of 1 overrides all this for the own wrestler: E6717 appears
// even in play mode 2 or with mode 7.
TEST_F(ProfileCard, TacticLineByPlayModeAndForm) {
  struct Case {
    int slot, play_mode, shown, mode, hand;
    std::string text;  // "" for no line
    int x;
  };
  const std::string own = "R50", other = "R61";
  // clang-format off
  const Case cases[] = {
      {kOwn, 0, 0, 0, 0, "E6718 Oshi", 235},   {kOwn, 0, 0, 1, 0, "E6719 Kname", 235},
      {kOwn, 1, 0, 2, 0, "E6720 Sname", 235},  {kOwn, 1, 0, 3, 0, "E6721 " + own, 235},
      {kOwn, 0, 1, 4, 0, "E6722 " + own, 235}, {kOwn, 2, 1, 0, 0, "", 0},
      {kOwn, 0, 0, 5, 0, "", 0},               {kOwn, 0, 0, -1, 0, "", 0},
      {kOwn, 2, 1, 2, 1, "E6717", 235},        {kOwn, 0, 1, 7, 1, "E6717", 235},
      {kOther, 0, 1, 0, 0, "E6718 Oshi", 235}, {kOther, 0, 0, 0, 0, "", 0},
      {kOther, 1, 1, 1, 0, "E6724 Kname", 187}, {kOther, 1, 1, 4, 0, "E6727 " + other, 187},
      {kOther, 1, 0, 2, 0, "", 0},             {kOther, 2, 1, 3, 0, "", 0},
      {kOther, 1, 1, 9, 0, "", 0},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.slot << " play " << c.play_mode << " shown " << c.shown << " mode " << c.mode
                                    << " hand " << c.hand);
    game_mode[kGameModePlayMode] = c.play_mode;
    show_other_heya_details = c.shown;
    sakusen_table[at(c.slot)].mode = static_cast<std::int8_t>(c.mode);
    rec(c.slot).sousaflag = static_cast<std::int8_t>(c.hand);
    draw(c.slot);
    // Everything drawn at y 90 is joined, so a second text on that row fails the comparison, and a
    // case without a line proves the row empty.
    std::string line;
    for (const auto& d : t::drawn_text()) {
      if (d.y == 90) line += d.text;
    }
    EXPECT_EQ(line, c.text);
    if (!c.text.empty()) {
      expect_drawn(c.text, c.x, 90, c.hand == 1 ? colour_warning() : colour_text(), 12);
    }
  }
}

// A set without a name (a fresh record's "undefined", or empty) shows the
// empty-name text; a named one its name.
TEST_F(ProfileCard, AnUnnamedSetShowsTheEmptyNameText) {
  // Mode 1 reads the name from k_name_table and mode 2 from s_name. The placeholder is matched
  // with its case: "undefined" counts as no name, while "Undefined" is shown as a name.
  struct Case {
    int mode;
    const char* stored;
    std::string text;
  };
  const Case cases[] = {{1, "undefined", "E6719 E13900"},
                        {2, "undefined", "E6720 E13900"},
                        {1, "", "E6719 E13900"},
                        {2, "Undefined", "E6720 Undefined"},
                        {1, "Kname", "E6719 Kname"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << c.mode << " \"" << c.stored << "\"");
    sakusen_table[kOwn].mode = static_cast<std::int8_t>(c.mode);
    text_field_set(c.mode == 1 ? k_name_table[kOwn] : sakusen_table[kOwn].s_name, c.stored);
    draw(kOwn);
    EXPECT_EQ(text_at(235, 90), c.text);
  }
}

// Own abilities have three entries each, in the order rose, fell, unchanged, starting at 6728 plus
// three times the index in nouryoku_prev. Index 28 thus starts at 6812, and index 23, unchanged,
// uses 6728 + 69 + 2 = 6799. Another stable's abilities have one entry each, 6839 plus the index,
// so index 28 is 6867.
TEST_F(ProfileCard, ChangeMarksOfOwnWrestlers) {
  NouryokuBlock& n = rec(kOwn).nouryoku;
  n.sinchou = 180;
  n.taijuu = 140;
  n.sutamina = 90;
  n.ganko_rev = 30;  // shown as 70
  n.hidarisukuinage = 12;
  auto& prev = nouryoku_prev[kOwn];
  prev[0] = 179;  // rose
  prev[1] = 150;  // fell
  prev[23] = 90;  // unchanged
  prev[28] = 30;  // the stored form would say it fell; the shown form rose
  prev[36] = 12;
  draw(kOwn);
  expect_drawn(echoed(6728, 180), 187, 104, colour_rise(), 12);
  expect_drawn(echoed(6732, 140), 187, 120, colour_fall());
  expect_drawn(echoed(6799, 90), 287, 104 + 16 * 7, colour_text());
  expect_drawn(echoed(6812, 70), 287, 104 + 16 * 12, colour_rise());
  expect_drawn(echoed(6838, 12), 387, 104 + 16 * 7, colour_text());
  // The last value at index 28 is kept in the shown form, 100 minus ganko_rev. The shown 70 is
  // below 71, so it fell.
  prev[28] = 71;
  draw(kOwn);
  expect_drawn(echoed(6813, 70), 287, 296, colour_fall());
  // Equal only in the shown form: comparing the stored 30 with 70 would wrongly mark a fall.
  prev[28] = 70;
  draw(kOwn);
  expect_drawn(echoed(6814, 70), 287, 296, colour_text());

  // Another stable's wrestler: the one entry in grey whatever his last values.
  rec(kOther).nouryoku = n;
  nouryoku_prev[kOther] = prev;
  // A last height of 1 against 180 would be a rise on an own card; here it must leave the entry
  // and colour alone.
  nouryoku_prev[kOther][0] = 1;
  draw(kOther);
  expect_drawn(echoed(6839, 180), 187, 104, colour_text(), 12);
  expect_drawn(echoed(6867, 70), 287, 296, colour_text());
  EXPECT_FALSE(drawn_entry(6728));
}

// The balance appears only for another stable's wrestler while the player's offer_flag is set,
// always with its sign; a balance of 0 has its own entry without a number.
TEST_F(ProfileCard, StableLine) {
  struct Case {
    int slot;
    int offer_flag;
    int balance;
    std::string text;
  };
  const Case cases[] = {
      {kOwn, 1, 5, "E6713 H0"},        {kOther, 0, 5, "E6713 H11"}, {kOther, 1, 5, "E6714 H11 +5"},
      {kOther, 1, -2, "E6714 H11 -2"}, {kOther, 1, 0, "E6715 H11"},
  };
  for (const Case& c : cases) {
    heya_table[0].offer_flag = static_cast<std::uint8_t>(c.offer_flag);
    heya_table[0].offer_balance[11] = c.balance;
    // The player's own stable gets a balance too, so the first case shows that it is ignored and
    // not merely absent.
    heya_table[0].offer_balance[0] = c.balance;
    draw(c.slot);
    expect_drawn(c.text, 187, 72, colour_choice(), 16);
  }
  // These checks read the card left by the last case, which drew slot 61.
  expect_drawn("E6712 T61", 187, 56, colour_text(), 16);
  expect_drawn(echoed(6716, 1061), 357, 72, colour_text(), 12);
  houshoukin[kOther] = 3300;
  draw(kOther);
  expect_drawn(echoed(6914, 3300), 287, 312, colour_text(), 12);
}

TEST_F(ProfileCard, PortraitEdges) {
  // A solid portrait for the slot: the card stretches it onto its quad.
  ClearDrawScreen();
  DrawBox(0, 0, 640, 480, GetColor(200, 40, 90), 1);
  std::filesystem::create_directories(folder / "rikisigraph");
  ASSERT_TRUE(t::save_frame_png((folder / "rikisigraph/rikisi61.png").string()));
  portrait_on = 1;
  struct Case {
    int sinchou, taijuu, top, right;
  };
  // The expected edges follow two thirds of a pixel per centimetre below 220 and half a pixel per
  // kilogram below 250, fractions dropped. Height 160 lowers the top by 40, from 239 to 279; 218
  // lowers it by 1. Weight 150 moves the right edge in by 50, from 483 to 433, while 249 moves it
  // by nothing. Larger bodies stop at the full box.
  const Case cases[] = {{160, 150, 279, 433}, {230, 251, 239, 483}, {220, 250, 239, 483}, {218, 249, 240, 483}};
  for (const int a : {0, -187, 172}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << a << " " << c.sinchou << " " << c.taijuu);
      // Without this, pixels of a larger portrait from the previous case would remain where black
      // is expected.
      ClearDrawScreen();
      rec(kOther).nouryoku.sinchou = c.sinchou;
      rec(kOther).nouryoku.taijuu = c.taijuu;
      draw(kOther, a);
      const std::uint32_t pink = 0xC8285A;
      const int x = a + kCardPortraitLeft + 1;
      EXPECT_EQ(t::pixel(x, c.top + 1), pink);
      EXPECT_EQ(t::pixel(x, c.top - 1), 0u);
      EXPECT_EQ(t::pixel(x, 365), pink);
      EXPECT_EQ(t::pixel(x, 368), 0u);
      EXPECT_EQ(t::pixel(x - 2, 360), 0u);
      // At offset 172 the full-width portrait ends at 655, beyond the 640-pixel screen, so its
      // right edge cannot be read there.
      if (a + c.right - 2 < 640) {
        EXPECT_EQ(t::pixel(a + c.right - 2, 360), pink);
      }
      if (c.right < 483) {
        EXPECT_EQ(t::pixel(a + c.right + 1, 360), 0u);
      }
    }
  }
  // A page that ends the portrait higher (the wrestler page's switch) gets
  // the whole portrait in the shorter box, its width shrunk alike: the
  // picture's bottom band (its last twelfth, green) shows just above the
  // box's end, not cut off.
  ClearDrawScreen();
  DrawBox(0, 0, 640, 480, GetColor(200, 40, 90), 1);
  DrawBox(0, 440, 640, 480, GetColor(0, 200, 0), 1);
  ASSERT_TRUE(t::save_frame_png((folder / "rikisigraph/rikisi61.png").string()));
  rec(kOther).nouryoku.sinchou = 230;
  rec(kOther).nouryoku.taijuu = 251;
  // The green band is 40 of 480 picture rows, about 9 pixels in the box from 239 to 350. Three
  // pixels above the end must therefore be green and twenty above it pink. A portrait merely cut
  // at 350 would still be pink there, its band starting near 356.
  for (const int bottom : {kCardPortraitBottom, 350}) {
    SCOPED_TRACE(bottom);
    ClearDrawScreen();
    ASSERT_EQ(rikisi_profile_draw(kOther, 0, {.portrait_right = 463, .portrait_bottom = bottom}), 1);
    const int x = kCardPortraitLeft + 20;
    EXPECT_EQ(t::pixel(x, bottom - 3), 0x00C800u);
    EXPECT_EQ(t::pixel(x, bottom - 20), 0xC8285Au);
    EXPECT_EQ(t::pixel(x, bottom + 1), 0u);
  }
  // Without a file nothing is drawn there and the card goes on.
  std::filesystem::remove(folder / "rikisigraph/rikisi61.png");
  ClearDrawScreen();
  draw(kOther);
  EXPECT_EQ(t::pixel(400, 360), 0u);
  EXPECT_TRUE(drawn_entry(6914));
  portrait_on = 0;
  ClearDrawScreen();
  ASSERT_TRUE(t::save_frame_png((folder / "rikisigraph/rikisi61.png").string()));
  draw(kOther);
  // Only the second draw is recorded. With portrait_on off, the card must not load the picture
  // even though the file exists again.
  t::record_calls(true);
  draw(kOther);
  t::record_calls(false);
  EXPECT_EQ(std::count(t::calls().begin(), t::calls().end(), "LoadGraph"), 0);
}

// The marks need both play mode 1 and an own wrestler. Entry 6920 shows the sum of the five
// abilities set here, 10 + 20 + 30 + 40 + 50 = 150, and 6921 the limit from game_mode.
TEST_F(ProfileCard, TrainingMarksOnlyForOwnWrestlersInPlayModeOne) {
  NouryokuBlock& n = rec(kOwn).nouryoku;
  n.kerutikara = 10;
  n.migiwanryoku = 20;
  n.hidariwanryoku = 30;
  n.baransu = 40;
  n.asihakobi = 50;
  game_mode[kGameModeOwnKeikoLimit] = 400;
  for (const int play : {0, 1, 2}) {
    for (const int slot : {kOwn, kOther}) {
      game_mode[kGameModePlayMode] = play;
      draw(slot);
      const bool shown = play == 1 && slot == kOwn;
      EXPECT_EQ(drawn_entry(6915), shown) << play << " " << slot;
      if (!shown) continue;
      const unsigned purple = colour_training_mark();
      expect_drawn(entry_name(6915), 187, 184, purple, 12);
      expect_drawn(entry_name(6918), 187, 232, purple);
      expect_drawn(entry_name(6919), 287, 264, purple);
      expect_drawn(echoed(6920, 150), 287, 325, purple);
      expect_drawn(echoed(6921, 400), 287, 337, purple);
    }
  }
}

// Offset -187 brings the card's first column to x 0, the left edge of the screen.
TEST_F(ProfileCard, OffsetsMoveEveryLine) {
  for (const int a : {0, -187, 172}) {
    draw(kOther, a);
    EXPECT_TRUE(drawn_at("E6712 T61", a + 187, 56)) << a;
    EXPECT_TRUE(drawn_at(echoed(6716, 1061), a + 357, 72)) << a;
    EXPECT_TRUE(drawn_at(echoed(6875, 0), a + 387, 216)) << a;
    EXPECT_TRUE(drawn_at(echoed(6914, 0), a + 287, 312)) << a;
  }
}

// The card is called directly because draw() insists on a result of 1. The window is tested after
// the 6712 line and before 6716, so the first is drawn and the second is not.
TEST_F(ProfileCard, WindowGoneStopsTheCard) {
  t::set_window_gone_after_polls(0);
  t::clear_drawn_text();
  EXPECT_EQ(rikisi_profile_draw(kOther, 0), 0);
  EXPECT_EQ(game_state, kGameStateQuit);
  EXPECT_FALSE(drawn_entry(6716));
  EXPECT_TRUE(drawn_entry(6712));
}

TEST_F(ProfileCard, BothLanguagesFitAtEveryOffset) {
  const auto cp = [](const char* utf8) { return plat::cp932_from_utf8(utf8); };
  for (const std::uint8_t lang : {std::uint8_t{0}, std::uint8_t{1}}) {
    SCOPED_TRACE(static_cast<int>(lang));
    ASSERT_TRUE(real_texts_load(lang));
    const bool jp = lang == 0;
    // The longest names the tables hold: 31-byte style and set names, a
    // 27-byte hometown, an 11-byte stable.
    const char* long_name = jp ? "左四つ右上手投げ左四つ右上手投" : "Hidariyotsu, right overarm xxxx";
    for (const int slot : {kOwn, kOther}) {
      text_field_set(k_name_table[at(slot)], cp(long_name));
      text_field_set(sakusen_table[at(slot)].s_name, cp(long_name));
      text_field_set(sikona_table[at(slot)], cp(jp ? "大日本山岳" : "Wakatakaxx"));
      rec(slot).hometown_no = 7;
      rec(slot).rikisiID = 1234567;
      houshoukin[at(slot)] = 9999999;
      NouryokuBlock& n = rec(slot).nouryoku;
      n = {};
      n.sinchou = 999;
      n.taijuu = 999;
      n.migisukuinage = n.hidarisukuinage = n.migiuwatenage = 999;
      // Last values of 0 make each 999 a rise on the own card, so the widest numbers are tried
      // with a change mark. The cleared ganko_rev is shown as 100, also three digits.
      nouryoku_prev[at(slot)] = {};
    }
    text_field_set(waza_pattern_table.names[5], cp(long_name));
    text_field_set(hometown_table[7], cp(jp ? "北海道札幌市中央区大通" : "Sapporo, Hokkaido, Chuo-ku xx"));
    text_field_set(heya_name[0], cp(jp ? "大日本山岳" : "Takanohana"));
    text_field_set(heya_name[11], cp(jp ? "大日本山岳" : "Takanohana"));
    heya_table[0].offer_flag = 1;
    heya_table[0].offer_balance[11] = -99;
    show_other_heya_details = 1;
    game_mode[kGameModeOwnKeikoLimit] = 600;
    for (const int play : {0, 1, 2}) {
      game_mode[kGameModePlayMode] = play;
      for (int mode = 0; mode < 5; ++mode) {
        for (const int slot : {kOwn, kOther}) {
          sakusen_table[at(slot)].mode = static_cast<std::int8_t>(mode);
          // In play mode 0 the sousaflag text replaces the mode 4 line; that line is still drawn
          // in play mode 1.
          rec(slot).sousaflag = mode == 4 && play == 0;
          for (const int a : {0, -187, 172}) draw(slot, a);
          testing_support::check_drawn_text();
          testing_support::check_format_mismatches();
        }
      }
    }
  }
}

}  // namespace
