// The wrestler searches as a player uses them: each criterion, the result
// list with its over-100 notice, the no-hit and not-found lines, cancels and
// a closed window, the opponent search's own candidates, in both languages.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "model/saved.h"
#include "platform/cp932.h"
#include "platform/kit.h"
#include "platform/test_support.h"
#include "screens/wrestlers/rikisi_search.h"
#include "wrestler_screens_fixture.h"

namespace {

using namespace wrestler_screens;
using testing_support::cancel;
using testing_support::press;
using testing_support::type;
namespace t = plat::test;

constexpr int kW = 100;

// One way through a search: what the player types in turn ("" Esc), and
// what comes back.
struct Walk {
  const char* what;
  std::vector<const char*> typed;
  int result;
  std::vector<int> shown;  // entries (offsets from the search's first) some picture drew
};

class RikisiSearch : public WrestlerScreens {
 protected:
  void SetUp() override {
    WrestlerScreens::SetUp();
    selected_rikisi = kW;
    aite_select[kW] = 5;
    keep_frames();
  }
  // Runs `search` with the walk queued: each answer waits for the next
  // prompt (the page behind it pumps the window's messages many times).
  int run(const Walk& w, const std::function<std::int32_t()>& search) {
    answers_queue(w.typed);
    frames.clear();
    return search();
  }
  // "" is Esc, "press" a key press for a notice, "enter" an empty text,
  // anything else typed text.
  static void answers_queue(const std::vector<const char*>& typed) {
    for (const char* s : typed) {
      t::queue_wait(1);
      if (std::string(s).empty()) {
        cancel();
      } else if (std::string(s) == "press") {
        press(KEY_INPUT_SPACE);
      } else if (std::string(s) == "enter") {
        type("");
      } else {
        type(s);
      }
    }
  }
  bool shown(int entry) const {
    const std::string name = entry_name(entry);
    for (const Frame& f : frames) {
      for (const auto& d : f) {
        if (d.text == name || d.text.rfind(name + " ", 0) == 0) return true;
      }
    }
    return false;
  }
  void walk_all(const std::vector<Walk>& walks, int first, const std::function<std::int32_t()>& search) {
    for (const Walk& w : walks) {
      SCOPED_TRACE(w.what);
      game_state = kGameStateRunning;
      EXPECT_EQ(run(w, search), w.result);
      EXPECT_EQ(game_state, kGameStateRunning);
      for (const int offset : w.shown) EXPECT_TRUE(shown(first + offset)) << offset;
      // Every answer was taken (the release of a last key press may be left).
      const bool pressed_last = !w.typed.empty() && std::string(w.typed.back()) == "press";
      EXPECT_LE(t::queued_events(), pressed_last ? 2 : 0);
    }
  }
};

TEST_F(RikisiSearch, WrestlerSearchCases) {
  text_field_set(heya_name[53], "");
  text_field_set(sikona_table[300], plat::cp932_from_utf8("大日"));
  // Ranking order is not slot order: slot 70 stands first.
  banduke_order[0] = 70;
  banduke_order[70] = 0;
  const std::vector<Walk> walks = {
      {"criterion cancelled", {""}, kW, {0, 3}},
      {"ring name cancelled", {"1", ""}, kW, {4, 6}},
      {"ring name, second hit in ranking order", {"1", "R7", "2"}, 7, {7, 13}},
      {"ring name, list cancelled", {"1", "R7", ""}, kW, {7}},
      {"empty name: everybody, notice, the last by number", {"1", "enter", "708"}, 707, {7, 11, 12}},
      {"no hit", {"1", "ZZ", "press"}, kW, {16}},
      {"across a character boundary", {"1", "蜩", "1"}, 300, {}},
      {"stable H1 also lists H10-H19", {"2", "2", "2"}, 10, {18, 19, 20, 21, 23, 24}},
      {"an empty stable name matches all", {"2", "54", "3"}, 2, {29}},
      {"stable cancelled", {"2", ""}, kW, {18}},
      {"hometown", {"3", "T5", "1"}, 5, {35, 38}},
      {"hometown cancelled", {"3", ""}, kW, {35}},
      {"number", {"4", "1042"}, 42, {49, 51}},
      {"number of nobody", {"4", "5", "press"}, kW, {52}},
      {"number cancelled", {"4", ""}, kW, {49}},
  };
  walk_all(walks, 8048, &rikisi_search);
}

TEST_F(RikisiSearch, HundredHitsAndOneMore) {
  for (const int hits : {100, 101}) {
    SCOPED_TRACE(hits);
    for (int s = 0; s < kRikisiCount; ++s)
      text_field_set(sikona_table[at(s)], (s < hits ? "Q" : "R") + std::to_string(s));
    frames.clear();
    const std::string pick = std::to_string(hits);
    answers_queue({"1", "Q", pick.c_str()});
    EXPECT_EQ(rikisi_search(), hits - 1);
    EXPECT_EQ(shown(8048 + 12), hits > 100);
    // The 100 shown hits, five columns of twenty.
    bool last_shown = false, beyond_shown = false;
    for (const Frame& f : frames) {
      last_shown = last_shown || frame_has(f, "E8059 100 Q99", 510, 310);
      beyond_shown = beyond_shown || frame_has(f, "E8059 101 Q100", 510, 326);
    }
    EXPECT_TRUE(last_shown);
    EXPECT_FALSE(beyond_shown);
  }
}

TEST_F(RikisiSearch, OpponentSearchCases) {
  aite_list_count[kW] = 3;
  aite_list[kW][0] = 40;
  aite_list[kW][1] = 17;
  aite_list[kW][2] = 41;
  const std::vector<Walk> walks = {
      {"cancelled", {""}, 5, {0}},
      {"ring name among the met", {"1", "R4", "2"}, 41, {7}},
      {"a number of the list", {"4", "1017"}, 17, {}},
      {"a number of another wrestler", {"4", "1042", "press"}, 5, {52}},
      {"stable", {"2", "18", "1"}, 17, {24}},
  };
  walk_all(walks, 8102, &rikisi_opponent_search);
  // Nobody met yet: no hits for any text, nobody by any number.
  aite_list_count[kW] = 0;
  const std::vector<Walk> empty = {
      {"empty ring name", {"1", "enter", "press"}, 5, {16}},
      {"empty hometown", {"3", "enter", "press"}, 5, {47}},
      {"any stable", {"2", "1", "press"}, 5, {33}},
      {"his own number", {"4", "1100", "press"}, 5, {52}},
  };
  walk_all(empty, 8102, &rikisi_opponent_search);
}

TEST_F(RikisiSearch, ClosedWindowLeavesTheValue) {
  for (const auto& search :
       {std::function<std::int32_t()>(&rikisi_search), std::function<std::int32_t()>(&rikisi_opponent_search)}) {
    for (const std::vector<const char*>& typed :
         {std::vector<const char*>{}, std::vector<const char*>{"1"}, std::vector<const char*>{"1", "R"}}) {
      game_state = kGameStateRunning;
      answers_queue(typed);
      const std::int32_t got = search();
      EXPECT_TRUE(got == kW || got == 5) << typed.size();
      EXPECT_EQ(game_state, kGameStateQuit) << typed.size();
    }
  }
}

TEST_F(RikisiSearch, BothLanguagesFit) {
  const auto cp = [](const char* utf8) { return plat::cp932_from_utf8(utf8); };
  for (const std::uint8_t lang : {std::uint8_t{0}, std::uint8_t{1}}) {
    SCOPED_TRACE(static_cast<int>(lang));
    ASSERT_TRUE(real_texts_load(lang));
    const bool jp = lang == 0;
    for (int s = 0; s < kRikisiCount; ++s) text_field_set(sikona_table[at(s)], cp(jp ? "大日本山岳" : "Wakatakaxx"));
    for (int h = 0; h < kHeyaCount; ++h) text_field_set(heya_name[at(h)], cp(jp ? "大日本山岳" : "Takanohana"));
    for (int h = 0; h < kHometownCount; ++h) text_field_set(hometown_table[at(h)], cp(jp ? "北海道" : "Sapporo"));
    aite_list_count[kW] = 2;
    aite_list[kW][0] = 40;
    aite_list[kW][1] = 41;
    for (const auto& search :
         {std::function<std::int32_t()>(&rikisi_search), std::function<std::int32_t()>(&rikisi_opponent_search)}) {
      const std::vector<std::vector<const char*>> walks = {
          {"1", "enter", "1"}, {"2", "1", "1"}, {"3", "enter", "1"}, {"4", "7", "press"}, {"1", "x", "press"}};
      for (const auto& typed : walks) {
        game_state = kGameStateRunning;
        answers_queue(typed);
        search();
        testing_support::check_drawn_text();
        testing_support::check_format_mismatches();
      }
    }
  }
}

}  // namespace
