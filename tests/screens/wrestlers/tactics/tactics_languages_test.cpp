// Every picture of the tactic screens in both languages: the real texts are
// drawn, so a text that runs past the screen or a format that does not fit
// its arguments fails the test.
#include <gtest/gtest.h>

#include <initializer_list>

#include "platform/cp932.h"
#include "screens/wrestlers/tactics/sakusen_k.h"
#include "screens/wrestlers/tactics/sakusen_name.h"
#include "screens/wrestlers/tactics/sakusen_preset.h"
#include "screens/wrestlers/tactics/sakusen_s.h"
#include "tactics_fixture.h"

namespace {

using namespace tactics_test;

class TacticsLanguages : public TacticsTest {
 protected:
  void every_screen(std::uint8_t lang);
};

TEST_F(TacticsLanguages, BothLanguagesFitOnEveryScreen) {
  for (const std::uint8_t lang : {std::uint8_t{0}, std::uint8_t{1}}) {
    SCOPED_TRACE(static_cast<int>(lang));
    ASSERT_TRUE(real_texts_load(lang));
    every_screen(lang);
  }
}

// The same pictures on the world with the longest data.
TEST_F(TacticsLanguages, EveryScreenAsAPlayerSeesIt) {
  sweep([&](std::uint8_t lang) { every_screen(lang); });
}

// Every picture of the three tactic screens, their notices and confirmations.
void TacticsLanguages::every_screen(std::uint8_t lang) {
  const bool jp = lang == 0;
  auto cp = [](const char* utf8) { return plat::cp932_from_utf8(utf8); };
  text_field_set(sikona_table[kSlot], cp(jp ? "大日本山岳" : "Wakatakaxx"));
  const std::string name30 = cp(jp ? "長い長い作戦の名前ですよね" : "An S set name of thirty bytes.");
  text_field_set(k_name_table[kSlot], name30);
  text_field_set(set().s_name, name30);
  sakusen_edited = 1;
  // The name entry's two pictures; the window stays open for the editors'
  // pictures after them.
  plat::test::set_close_when_dry(false);
  plat::test::queue_wait(2);
  cancel();
  sakusen_name_edit(kSlot);
  // The chooser with each style name, the K set with every value.
  for (const std::int32_t style : {0, 3, 19, 23}) {
    rec().sakusen = style;
    sakusen_preset_draw(kSlot);
  }
  for (int w = 4; w <= 21; ++w) {
    rec().k_waza = {w, w, w, w, w};
    rec().k_waza_limit = {999, 10, 1, 999, 5};
    rec().k_open_style = w % 3;
    for (int i = 0; i < 5; ++i) set().k_tatiai[i] = (w % 5) * 4 + i;
    sakusen_k_draw(kSlot);
  }
  // The S set: both lists, every value of every field, the check's lines and the modes.
  for (const int list : {0, 1}) {
    s_edit_list = list;
    for (int v = -1; v <= 22; ++v) {
      for (int k = 0; k < 10; ++k) {
        set().hanare_waza[k] = set().kumiai_waza[k] = static_cast<std::int8_t>(v);
        set().kumiai_percent[k] = 100;
        limits()[100 + k] = static_cast<std::int8_t>(v % 11);
        for (int c = 0; c < kSakusenConditions; ++c) {
          set().kumiai_cond[c][k] = set().hanare_cond[c][k] = static_cast<std::int8_t>(v % 7);
        }
      }
      set().s_tatiai[0] = static_cast<std::uint8_t>(v < 0 ? 0 : v);
      // The first page's one-digit slot numbers, the second page's two digits.
      for (const int page : {0, 1, 9}) {
        s_edit_page = page;
        sakusen_s_draw(kSlot);
        if (v == 17 && page == 1) frame_keep("TacticsLanguages.sset." + std::to_string(list) + (jp ? ".jpn" : ".eng"));
      }
      s_edit_page = 0;
    }
  }
  for (const std::uint8_t code :
       {4, 5, 6, 7, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 101, 102, 103, 104, 105, 106, 107, 108}) {
    s_check_code.fill(0);
    s_check_code[99] = code;
    sakusen_s_draw(kSlot);
  }
  // A slot of the first page marked by the check, its number on the mark.
  s_check_code.fill(0);
  s_check_code[2] = 101;
  sakusen_s_draw(kSlot);
  frame_keep(std::string("TacticsLanguages.sset.check") + (jp ? ".jpn" : ".eng"));
  s_check_code.fill(0);
  s_check_ok = 1;
  sakusen_s_draw(kSlot);
  s_check_ok = 0;
  for (const auto& [del, ins] : {std::pair{1, 0}, std::pair{199, 0}, std::pair{0, 1}, std::pair{0, 199}}) {
    s_edit_delete_state = del;
    s_edit_insert_state = ins;
    sakusen_s_draw(kSlot);
  }
  s_edit_delete_state = s_edit_insert_state = 0;
  plat::test::set_close_when_dry(true);
  // The notices and the three confirmations.
  for (int first = 8282; first <= 8295; ++first) {
    restart_kit();
    click(kNowhere);
    sakusen_notice({first, first + 1, first + 2});
  }
  for (int first = 8335; first <= 8370; first += 3) {
    restart_kit();
    click(kNowhere);
    sakusen_notice({first, first + 1, first + 2});
  }
  restart_kit();
  click(kNowhere);
  sakusen_notice({8292, 8293}, 0, 443, colour_choice());
  for (void (*screen)(std::int32_t) : {&sakusen_preset_choose, &sakusen_k_edit, &sakusen_s_edit}) {
    restart_kit();
    game_state = kGameStateRunning;
    sakusen_edited = 1;
    click_button_a(0), click_button_a(12), click_button_a(0), click_button_a(4);
    click(kNowhere);
    screen(kSlot);
  }
  check_drawn_text();
  check_format_mismatches();
  sakusen_edited = 0;
}

}  // namespace
