// The loop every settings screen shares, and the memory mode's: a choice, a
// stepped field, a screen's own entry and a cancelled confirmation are each
// shown at once, and the pause comes after the picture that shows them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

#include "model/settings.h"
#include "model/shell.h"
#include "platform/test_support.h"
#include "screens/settings/settings_screens.h"
#include "settings_fixture.h"

namespace {

using namespace testing_support;
namespace t = plat::test;

class SettingsLoop : public settings_test::SettingsTest {};

bool text_drawn(const std::string& text) {
  return std::any_of(t::drawn_text().begin(), t::drawn_text().end(),
                     [&](const DrawnText& d) { return d.text == text; });
}

TEST_F(SettingsLoop, TheChangeIsPresentedBeforeThePause) {
  struct Case {
    const char* what;
    std::function<void()> prepare;  // the value before, the input that changes it
    void (*edit)();
    std::function<bool()> changed;  // the picture shows the new value
  };
  const Case cases[] = {
      {"a choice row",
       [] {
         shuumeijunsettei = 0;
         click_button_a(2);
       },
       shuumeijunsettei_edit,
       [] { return t::pixel(button_table_a.left[2] + 1, button_table_a.top[2] + 1) == settings_test::kLit; }},
      {"a stepped field",
       [] {
         staminaminsettei = 50;
         set_entry(4400, "V%d");
         click(190, 60);
       },
       staminaminsettei_edit, [] { return text_drawn("V51"); }},
      {"the screen's own entry",
       [] {
         deepAIsettei = {0.001, 64, 1};
         set_entry(4473, "R%f");
         click(500, 108);
         type("5");
       },
       deepaisettei_edit, [] { return text_drawn("R0.200000"); }},
      {"a cancelled memory-mode confirmation",
       [] {
         memoryfusokuflag = 0;
         memorykakuchouflag = 1;
         click_button_a(2);   // normal
         click_button_a(18);  // cancel
       },
       memorysettei_edit,
       // The memory screen again after the confirmation of the normal mode.
       [asked = false]() mutable {
         asked = asked || text_drawn(entry_name(1104));
         return asked && text_drawn(entry_name(1087));
       }},
  };
  constexpr int kPauseMs = 200;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fonts_create();  // again after the kit's restart
    game_state = kGameStateRunning;
    // Each presented picture with the clock at its present; a picture
    // presented again with nothing drawn shows what the last one showed.
    struct Presented {
      int time;
      bool changed;
    };
    std::vector<Presented> shown;
    t::add_present_hook([&](const std::uint32_t*) {
      const bool now = t::drawn_text().empty() ? !shown.empty() && shown.back().changed : c.changed();
      shown.push_back({t::virtual_now(), now});
      t::clear_drawn_text();
    });
    c.prepare();
    settings_test::then_click_button_a(16);
    c.edit();
    const auto first = std::find_if(shown.begin(), shown.end(), [](const Presented& p) { return p.changed; });
    ASSERT_NE(first, shown.end());
    ASSERT_NE(first, shown.begin());
    ASSERT_NE(first + 1, shown.end());
    EXPECT_LT(first->time - (first - 1)->time, kPauseMs);  // right after the press
    EXPECT_GE((first + 1)->time - first->time, kPauseMs);  // then the pause
    restart_kit();
  }
}

}  // namespace
