// The offer screen the player answers (decline and accept, with and without
// credit: who pays whom, the counters), the head-to-head picture (the
// player's wrestler on the right, the meetings read from the results file, a
// reused slot not a meeting, a short file), the request screen's answers, and
// both languages' texts inside the frame.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "model/paths.h"
#include "model/record_files.h"
#include "model/saved.h"
#include "model/settings.h"
#include "model/shell.h"
#include "model/ui_text.h"
#include "model/world.h"
#include "platform/core.h"
#include "platform/cp932.h"
#include "platform/kit.h"
#include "platform/test_support.h"
#include "platform/win_files.h"
#include "screens/wrestlers/profile_card.h"
#include "season/head_to_head.h"
#include "season/offers.h"
#include "support/longest_world.h"
#include "support/screen_fixture.h"
#include "ui/assets.h"
#include "ui/present.h"

namespace {

using namespace testing_support;

constexpr std::int32_t kA = 100, kB = 200;  // the computer's wrestler and the player's
constexpr std::int32_t kX = 5;              // kA's stable
constexpr int kKeyEnter = 28, kKeyY = 21;

class HeadToHead : public ScreenTest {
 protected:
  OfferCounts w{}, l{};
  void SetUp() override {
    ScreenTest::SetUp();
    click_tables_fill();
    own_heya = 0;
    fast_forward_mode = kFastForwardOff;
    day = 13;
    year = 3;
    month = 5;
    for (auto& h : heya_table) {
      h.offer_flag = 1;
      h.points = 10000;
      h.offer_balance.fill(0);
    }
    for (int s = 0; s < kRikisiCount; ++s) {
      rikisi_table[s].sikona_no = s;
      rikisi_table[s].rikisiID = 5000 + s;
      std::snprintf(sikona_table[s].data(), 12, "R%d", s);
    }
    std::snprintf(heya_name[kX].data(), 12, "H5");
    place(kA, kX, 5);
    place(kB, own_heya, 5);
    rikisi_table[kA].aite[2] = kB;
    rikisi_table[kB].aite[2] = kA;
    for (int e : {574, 580}) set_entry(e, entry_name(e) + " %s %s %s");
    for (int e : {575, 578, 581, 584, 594, 596, 598, 600, 601, 602, 603, 604, 628, 640, 4299, 4300, 4302, 4309, 4312})
      set_entry(e, entry_name(e) + " %s");
    for (int e : {576, 577, 582, 583, 588, 630, 639, 14950, 14951}) set_entry(e, entry_name(e) + " %d");
    for (int e : {597, 614}) set_entry(e, entry_name(e) + " %d %d");
    set_entry(599, "E599 %s %d");
    set_entry(607, "E607 %s %d %d");
    set_entry(608, "E608 %s %d");
    set_entry(609, "E609 %s %d");
  }

 public:
  static void place(std::int32_t slot, std::int32_t heya, int rank_class) {
    RikisiRecord& r = rikisi_table[slot];
    r.heyaID = static_cast<std::int8_t>(heya);
    r.banduke_nameid = static_cast<std::int8_t>(rank_class);
    r.saikoui_nameid = static_cast<std::int8_t>(rank_class);
    r.saikoui_suuji = 1;
  }
  // data/rikisibetukiroku.dat with `tournaments` blocks, oldest first; in the
  // newest kB beat kA on day 4 by `technique`, in the ones before kA's slot
  // held someone else, or, `every` tournament, kA lost to him and beat him in
  // turn.
  static void results_file_write(int tournaments, const std::string& technique = "yorikiri", bool every = false) {
    std::FILE* f = plat::open_file(paths.rikisibetukiroku_dat, "wb");
    ASSERT_NE(f, nullptr);
    for (int t = 0; t < tournaments; ++t) {
      const bool newest = t == tournaments - 1;
      for (int s = 0; s < kRikisiCount; ++s) {
        BashoResultBlock b{};
        for (int d = 0; d < kBashoDays; ++d) {
          b.rikisiID[d] = 5000 + s;
          b.aite[d] = -1;
          b.aite_id[d] = -1;
        }
        if (s == kB) {
          b.aite[3] = kA;
          b.aite_id[3] = newest || every ? 5000 + kA : 777;
          const bool won = !every || (tournaments - 1 - t) % 2 == 0;
          b.winflag[3] = won ? 1 : 0;
          b.lostflag[3] = won ? 0 : 1;
          technique.copy(b.kimarite[3], kKimariteBytes - 1);
        }
        std::fwrite(&b, sizeof b, 1, f);
      }
    }
    std::fclose(f);
  }
};

struct OfferCase {
  const char* what;
  int credit, x_points, y_points, key;
  int result, x_after, y_after;
};

TEST_F(HeadToHead, OfferScreenAnswers) {
  const std::vector<OfferCase> cases{
      {"accept a paid offer: the asker pays nobody", 0, 10000, 10000, kKeyY, 1, 10000 - 50, 10000},
      {"decline a paid offer", 0, 10000, 10000, kKeyEnter, 0, 10000, 10000},
      {"accept, owing: the favour returned", 1, 10000, 10000, kKeyY, 1, 10000, 10000},
      {"decline, owing a rich stable: it insists", 1, 300, 10000, kKeyEnter, 1, 300, 10000},
      {"decline, owing, cannot pay", 1, 299, 99, kKeyEnter, 1, 299, 99},
      {"decline, owing, pays the price", 1, 299, 100, kKeyEnter, 0, 299 + 100, 0}};
  for (const OfferCase& c : cases) {
    SCOPED_TRACE(c.what);
    place(kA, kX, 4);        // price 100
    place(kB, own_heya, 5);  // price 50
    heya_table[kX].points = c.x_points;
    heya_table[own_heya].points = c.y_points;
    heya_table[kX].offer_balance[own_heya] = c.credit;
    heya_table[own_heya].offer_balance[kX] = -c.credit;
    press(c.key);
    press(kKeyEnter);
    plat::test::clear_drawn_text();
    EXPECT_EQ(bout_offer_show(kA, kB, w, l), c.result);
    EXPECT_EQ(heya_table[kX].points, c.x_after);
    EXPECT_EQ(heya_table[own_heya].points, c.y_after);
    const int settled = c.credit == 0 && c.key == kKeyEnter ? 0 : 1;  // a plain refusal settles nothing
    EXPECT_EQ(heya_table[kX].offer_balance[own_heya], c.credit - settled);
    EXPECT_EQ(heya_table[own_heya].offer_balance[kX], settled - c.credit);
  }
}

TEST_F(HeadToHead, OfferScreenLinesByCredit) {
  press(kKeyEnter);
  press(kKeyEnter);
  EXPECT_EQ(bout_offer_show(kA, kB, w, l), 0);
  EXPECT_TRUE(drawn_at("E578 H5", 0, 385));
  EXPECT_EQ(find_drawn("E575 H5"), nullptr);
  heya_table[kX].offer_balance[own_heya] = 1;
  plat::test::clear_drawn_text();
  press(kKeyY);
  press(kKeyEnter);
  EXPECT_EQ(bout_offer_show(kA, kB, w, l), 1);
  EXPECT_TRUE(drawn_at("E576 50", 0, 401)) << "the asker's price";
  EXPECT_TRUE(drawn_at("E574 R200 H5 R100", 0, 369));
}

// An unowed favour: the screen says what it costs the asker (the player's
// wrestler's price, credited to no stable), before and after it is
// accepted; an Enter pressed before the screen was drawn (passing the
// notices before it) does not decline it.
TEST_F(HeadToHead, OfferScreenSaysThePriceAndTakesNoPressMadeBeforeIt) {
  place(kA, kX, 4);        // price 100
  place(kB, own_heya, 5);  // price 50
  // Made and released before the screen, unseen: latched as a quick press is.
  plat::key_edge(kKeyEnter, true, true, plat::test::virtual_now());
  plat::key_edge(kKeyEnter, false, true, plat::test::virtual_now());
  plat::test::queue_wait(100);  // the player reads the offer, then answers
  press(kKeyY);
  press(kKeyEnter);
  EXPECT_EQ(bout_offer_show(kA, kB, w, l), 1);
  EXPECT_EQ(heya_table[kX].points, 10000 - 50);
  EXPECT_EQ(heya_table[own_heya].points, 10000);
  EXPECT_TRUE(drawn_at("E14950 50", 0, 401));
  EXPECT_TRUE(drawn_at("E14951 50", 0, 401));
}

TEST_F(HeadToHead, NoOfferScreenWhileFastForwardingOrWithoutMoney) {
  fast_forward_mode = kFastForwardOn;
  fast_forward_year = 9;
  fast_forward_month = 1;
  EXPECT_EQ(bout_offer_show(kA, kB, w, l), 0);
  fast_forward_mode = kFastForwardOff;
  heya_table[kX].points = 49;
  EXPECT_EQ(bout_offer_show(kA, kB, w, l), 0);
  EXPECT_EQ(find_entry(4290), nullptr);
  EXPECT_EQ(heya_table[kX].offer_balance[own_heya], 0);
}

// The player's wrestler on the right; the newest tournament's win drawn by
// the kimarite of its stored technique, the one with the slot reused not a
// meeting, and the third row (beyond the file) blank.
TEST_F(HeadToHead, PictureAndMeetings) {
  basho_count = 3;
  kimarite_pair_set();
  results_file_write(2, kStoredForce);
  head_to_head_draw(kB, kA);
  EXPECT_TRUE(drawn_at("E4299 R100", 0, 0));
  EXPECT_TRUE(drawn_at("E4300 R200", 357, 0));
  const ButtonTable& t = button_table_b;
  // b's win in the strip from x0 - 86 to x0: the technique at its left, the mark ending at its right.
  const int x0 = t.left[11] - 202;
  expect_drawn("E4307", x0 - find_entry(4307)->width, t.top[11], GetColor(255, 255, 255));
  EXPECT_TRUE(drawn_at(std::string("E4309 ") + kShownYorikiri, x0 - 86, t.top[11]));
  EXPECT_EQ(times_drawn_holding(kStoredForce), 0);
  EXPECT_TRUE(drawn_at("E4313", t.left[13] - 202 - 84, t.top[13])) << "a reused slot is no meeting";
  EXPECT_EQ(text_at(t.left[15] - 202 - 84, t.top[15]), "") << "a tournament the file lacks";
  EXPECT_EQ(times_drawn("E4313"), 1);
}

// Two meetings in one tournament (a rematch): the row shows the later one
// alone, its mark and technique, none of the earlier one's texts under it.
TEST_F(HeadToHead, ARowOfTwoMeetingsShowsTheLaterOneAlone) {
  basho_count = 1;
  kimarite_pair_set();
  results_file_write(1, "yorikiri");
  // kB's block of that tournament: a win on day 4 (the file's), a loss on day 11.
  std::FILE* f = plat::open_file(paths.rikisibetukiroku_dat, "r+b");
  ASSERT_NE(f, nullptr);
  BashoResultBlock b{};
  ASSERT_EQ(std::fseek(f, static_cast<long>(sizeof b) * kB, SEEK_SET), 0);
  ASSERT_EQ(std::fread(&b, sizeof b, 1, f), 1u);
  b.aite[10] = kA;
  b.aite_id[10] = 5000 + kA;
  b.lostflag[10] = 1;
  std::string("yorikiri").copy(b.kimarite[10], kKimariteBytes - 1);
  ASSERT_EQ(std::fseek(f, static_cast<long>(sizeof b) * kB, SEEK_SET), 0);
  ASSERT_EQ(std::fwrite(&b, sizeof b, 1, f), 1u);
  std::fclose(f);
  head_to_head_draw(kB, kA);
  const ButtonTable& t = button_table_b;
  const int x0 = t.left[11] - 202;
  EXPECT_TRUE(drawn_at("E4310", x0 - 86, t.top[11]));
  EXPECT_EQ(find_entry(4307), nullptr) << "the earlier win's mark";
  EXPECT_EQ(times_drawn_holding("E4309"), 0) << "the earlier win's technique";
}

TEST_F(HeadToHead, ReplayClickGoesBackAcrossTheYear) {
  static std::vector<std::vector<int>> replays;
  replays.clear();
  head_to_head_replay = [](std::int32_t a, std::int32_t b, std::int32_t y, std::int32_t m, const char*, const char*) {
    replays.push_back({a, b, y, m});
  };
  month = 3;
  const ButtonTable& t = button_table_b;
  for (int k : {0, 1, 13}) plat::test::queue_click(t.left[11 + 2 * k] - 250, t.top[11 + 2 * k] + 2, 2);
  for (int k = 0; k < 3; ++k) {
    wait_input_release_press();
    EXPECT_EQ(head_to_head_replay_click(kA, kB), 1);
  }
  // Row 13 is 28 months back: year 0, before the world, no replay.
  EXPECT_EQ(replays, (std::vector<std::vector<int>>{{5100, 5200, 3, 1}, {5100, 5200, 2, 11}}));
}

// The request screen's answers: the player's wrestler (kB, class ca) asks
// kA (class cb), and the world set so that the answer is `entry`.
struct RequestCase {
  int entry, ca, cb;
  std::function<void()> set;
  bool granted;
};
std::vector<RequestCase> request_cases() {
  const auto base = [] {};
  // clang-format off
  return {{624, 5, 5, [] { heya_table[0].offer_flag = 0; }, false},
          {625, 5, 5, [] { heya_table[kX].offer_flag = 0; }, false},
          {626, 5, 5, [] { rikisi_table[kA].heyaID = 0; }, false},
          {627, 9, 0, [] { heya_table[0].offer_balance[kX] = 1; }, true},
          {629, 5, 5, [] { heya_table[0].points = 49; }, false},
          {631, 5, 5, [] { rikisi_table[kA].offer_target = 1; }, false},
          {632, 4, 3, base, false},
          {633, 2, 1, base, false},
          {634, 1, 0, base, false},
          {635, 5, 5, [] { rikisi_table[kA].saikoui_nameid = 2; }, false},
          {636, 5, 5, [] { for (int d = 0; d < 7; ++d) rikisi_table[kA].lostflag[d] = 1; }, false},
          {637, 5, 5, [] { for (int d = 0; d < 4; ++d) rikisi_table[kA].lostflag[d] = 1; }, false},
          {638, 5, 5, base, true}};
  // clang-format on
}
void request_set(const RequestCase& c) {
  for (auto& h : heya_table) {
    h.offer_flag = 1;
    h.points = 10000;
    h.offer_balance.fill(0);
  }
  RikisiRecord& opp = rikisi_table[kA];
  opp.offer_target = 0;
  opp.winflag.fill(0);
  opp.lostflag.fill(0);
  opp.winflag[0] = opp.winflag[1] = 1;  // not in trouble: 2 wins against (100 mod 6) - 2
  rikisi_table[kB].offer_today = 0;
  HeadToHead::place(kB, own_heya, c.ca);
  HeadToHead::place(kA, kX, c.cb);
  houshoukin[kB] = 0;
  c.set();
}

TEST_F(HeadToHead, RequestAnswers) {
  for (const RequestCase& c : request_cases()) {
    SCOPED_TRACE(c.entry);
    request_set(c);
    const int points = heya_table[0].points;
    click(10, 370);
    press(kKeyEnter);
    plat::test::clear_drawn_text();
    head_to_head_show(kB, kA);
    EXPECT_NE(find_entry(c.entry), nullptr);
    EXPECT_EQ(rikisi_table[kB].offer_today, c.granted ? 1 : 0);
    if (c.granted) {
      EXPECT_EQ(houshoukin[kB], -(10 - c.ca) * (10 - c.ca));
      EXPECT_EQ(heya_table[0].points, c.entry == 638 ? points - 50 : points);
    }
  }
}

}  // namespace

namespace {

// Both languages: every picture and answer drawn with the real texts stays
// inside the frame, takes its arguments and passes the layout check, the
// offer answered by clicks on its two answers.
TEST_F(HeadToHead, BothLanguagesFitTheFrame) {
  fonts_create();
  basho_count = 2;
  results_file_write(2);
  std::snprintf(heya_name[kX].data(), 12, "Kasugayama");
  std::snprintf(sikona_table[kA].data(), 12, "Wakanohana");
  std::snprintf(sikona_table[kB].data(), 12, "Takanoyama");
  for (const char* lang : {"lang/lang_jpn.dat", "lang/lang_eng.dat"}) {
    SCOPED_TRACE(lang);
    ASSERT_TRUE(folder.copy_supplied(lang)) << "build 'supplied' first";
    langmode = std::string(lang).find("eng") != std::string::npos ? 1 : 0;
    ASSERT_EQ(ui_text_load(), 0);
    // Each answer (its words and key) lies inside the rectangle that answers
    // it: Accept in (0,419)-(100,435), Decline in (160,419)-(300,435); a run
    // of blanks parts the two.
    for (int e : {579, 585}) {
      const std::string answers = ui(e);
      const std::size_t gap = answers.find("  "), second = answers.find_first_not_of(' ', gap);
      ASSERT_NE(second, std::string::npos) << e;
      EXPECT_LE(GetDrawStringWidth(answers.substr(0, gap).c_str(), -1), 100) << e;
      EXPECT_GE(GetDrawStringWidth(answers.substr(0, second).c_str(), -1), 160) << e;
      EXPECT_LE(GetDrawStringWidth(answers.c_str(), -1), 300) << e;
    }
    for (int credit : {0, 1}) {
      for (const Point answer : {Point{24, 427}, Point{200, 427}}) {
        heya_table[kX].offer_balance[own_heya] = credit;
        heya_table[kX].points = 200;
        heya_table[own_heya].points = 10000;
        click(answer);
        press(kKeyEnter);
        bout_offer_show(kA, kB, w, l);
        check_drawn_text();
        check_format_mismatches();
      }
    }
    heya_table[kX].offer_balance.fill(0);
    for (int flag : {0, 1}) {
      heya_table[own_heya].offer_flag = static_cast<std::uint8_t>(flag);
      rikisi_table[kB].offer_today = 0;
      click(10, 370);
      press(kKeyEnter);
      head_to_head_show(kB, kA);
      check_drawn_text();
      check_format_mismatches();
    }
  }
}

}  // namespace

namespace {

// The left card's ability lines end before the middle bar at x 262 (the
// bar drawn over a line's end would hide it from the layout check).
void left_abilities_end_before_the_bar() {
  for (int i = 0; i < kCardAbilityRows; ++i) {
    const CardAbilityRow p = card_ability_place(i);
    for (const plat::test::DrawnText& d : plat::test::drawn_text()) {
      if (d.x == p.x - 187 && d.y == p.y) {
        EXPECT_LE(d.x + d.width, 262) << plat::utf8_from_cp932(d.text) << " at (" << d.x << ", " << d.y << ")";
      }
    }
  }
}

// The offer screen, each of its answers and the request screen's answers, in
// both languages on the world with the longest data, with the pictures and
// fifteen tournaments of meetings: the offer with and without credit, its
// second set of lines after a replay, answered by clicks on its answers.
TEST_F(HeadToHead, EveryScreenAsAPlayerSeesIt) {
  sweep([&](std::uint8_t) {
    ASSERT_TRUE(pictures_load());
    head_to_head_replay = [](std::int32_t, std::int32_t, std::int32_t, std::int32_t, const char*, const char*) {};
    basho_count = 15;
    results_file_write(15, longest_kimarite_tag(), true);
    rikisi_table[kA].aite[2] = kB;
    rikisi_table[kB].aite[2] = kA;
    const ButtonTable& t = button_table_b;
    struct Offer {
      int credit, x_points, y_points;
      Point answer;
    };
    for (const Offer& o :
         {Offer{0, 10000, 10000, {24, 427}}, Offer{0, 10000, 10000, {200, 427}}, Offer{1, 10000, 10000, {24, 427}},
          Offer{1, 300, 10000, {200, 427}}, Offer{1, 299, 99, {200, 427}}, Offer{1, 299, 10000, {200, 427}}}) {
      for (auto& h : heya_table) h.offer_balance.fill(0);
      place(kA, kX, 4);
      place(kB, own_heya, 5);
      heya_table[kX].points = o.x_points;
      heya_table[own_heya].points = o.y_points;
      heya_table[kX].offer_balance[own_heya] = o.credit;
      plat::test::queue_click(t.left[11] - 250, t.top[11] + 2, MOUSE_INPUT_RIGHT);  // a replay first
      click(o.answer);
      press(kKeyEnter);
      plat::test::clear_drawn_text();
      bout_offer_show(kA, kB, w, l);
      EXPECT_NE(find_entry(586), nullptr) << "the lines after a replay";
      left_abilities_end_before_the_bar();
    }
    for (const RequestCase& c : request_cases()) {
      SCOPED_TRACE(c.entry);
      request_set(c);
      click(10, 370);
      press(kKeyEnter);
      head_to_head_show(kB, kA);
    }
    // The request already made today, and the page left by its second line.
    rikisi_table[kB].offer_today = 1;
    press(kKeyEnter);
    head_to_head_show(kB, kA);
    rikisi_table[kB].offer_today = 0;
    click(10, 405);
    head_to_head_show(kB, kA);
  });
}

// Both cards with the largest portrait (230 cm and 260 kg fill the box), in
// the player's training mode: the player's wrestler's strength lines and
// both bonus lines keep clear of the portraits.
TEST_F(HeadToHead, TheLargestPortraitsLeaveEveryTextClear) {
  sweep([&](std::uint8_t lang) {
    ASSERT_TRUE(pictures_load());
    ASSERT_TRUE(folder.copy_supplied("rikisigraph"));
    portrait_on = 1;
    game_mode[kGameModePlayMode] = kPlayModeOwnTraining;
    game_mode[kGameModeOwnKeikoLimit] = 600;
    place(kA, kX, 4);
    place(kB, own_heya, 5);
    for (const std::int32_t s : {kA, kB}) {
      rikisi_table[s].nouryoku.sinchou = 230;
      rikisi_table[s].nouryoku.taijuu = 260;
    }
    head_to_head_draw(kB, kA);
    present_frame();
    frame_keep(std::string("HeadToHead.largest_portraits_") + (lang == 0 ? "jpn" : "eng"));
  });
}

}  // namespace
