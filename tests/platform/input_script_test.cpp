// Input scripts: the lines refused (the events as the game sees them are
// shown with the screen kit).
#include <gtest/gtest.h>

#include <string>

#include "platform/kit.h"
#include "platform/test_support.h"

namespace {

namespace t = plat::test;

// Every test runs between t::start and DxLib_End, so scripts are queued only on a started library.
class InputScript : public ::testing::Test {
 protected:
  void SetUp() override { t::start(); }
  void TearDown() override { DxLib_End(); }
};

TEST_F(InputScript, ALineThatIsNotAnEventIsNamedAndNothingIsQueued) {
  struct Case {
    const char* script;
    const char* error;
  };
  // Refusals cover a bad line after a good one, 640 as one past the last X, a missing or negative
  // coordinate, and extra words after an event.
  const Case cases[] = {
      {"click 1 2\njump 3\n", "line 2: unknown event jump"},
      {"click 640 0\n", "line 1: click takes X (0-639) and Y (0-479)"},
      {"click 10\n", "line 1: click takes X (0-639) and Y (0-479)"},
      {"click -1 5\n", "line 1: click takes X (0-639) and Y (0-479)"},
      {"key\n", "line 1: key takes one key"},
      {"key home\n", "line 1: unknown key home"},
      {"key 256\n", "line 1: unknown key 256"},
      {"wait soon\n", "line 1: wait takes milliseconds"},
      {"cancel now\n", "line 1: unknown event cancel"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(t::queue_script(c.script), c.error) << c.script;
    // The first script has a valid click before its bad line, so zero here means a script is
    // queued whole or not at all. Nothing resets between cases, so a leftover event would fail
    // later ones too.
    EXPECT_EQ(t::queued_events(), 0) << c.script;
  }
}

}  // namespace
