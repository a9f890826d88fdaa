// The bout replay: stepping forward and back by keys and clicks, stopping at
// both ends, the counter and the technique at the last step, where each
// action or event is named, the auto-advance, the names by the order of the
// ids, the figures drawn from the recorded step, and its two messages.
#include <filesystem>
#include <string>
#include <vector>

#include "bout/driver/past_bout.h"
#include "bout/driver/recording.h"
#include "model/saved.h"
#include "model/shell.h"
#include "model/text_field.h"
#include "platform/kit.h"
#include "support/screen_fixture.h"
#include "ui/assets.h"
#include "recording_files.h"

namespace {

namespace fs = std::filesystem;
namespace t = plat::test;
using namespace testing_support;
using recording_files::Bout;
using recording_files::bout_of;

constexpr std::int32_t kYear = 12;
constexpr int kMonth = 11;
constexpr std::int32_t kFirst = 31, kSecond = 32;

class Replay : public recording_files::ReaderTest {
 protected:
  void SetUp() override {
    ReaderTest::SetUp();
    set_entry(8986, "E8986 %d %d");
    set_entry(8987, "E8987 %s");
    for (const int n : {8989, 8990, 8992, 8993, 8994, 8995, 8996}) set_entry(n, entry_name(n) + " %s");
    keep_frames();
  }
  void run(std::int32_t first = kFirst, std::int32_t second = kSecond) {
    click_button_a(0);
    bout_video_replay(first, second, kYear, kMonth, "One", "Two", "Tech", "AimOne", "AimTwo", "PowOne", "PowTwo");
  }
  // The step each frame shows by its counter (0 for a frame without one).
  std::vector<int> steps_shown() const {
    std::vector<int> shown;
    for (const Frame& f : frames) {
      for (const DrawnText& d : f) {
        if (d.x == 378 && d.y == 401) shown.push_back(std::stoi(d.text.substr(6)));
      }
    }
    return shown;
  }
};

TEST_F(Replay, StepsForwardAndBackAndStopsAtBothEnds) {
  write(bout_of(kYear, kMonth, 20, kFirst, kSecond, 3));
  press(KEY_INPUT_LEFT);         // nothing at the first step
  press(KEY_INPUT_RIGHT);        // 2
  press(KEY_INPUT_RETURN);       // 3
  press(KEY_INPUT_NUMPADENTER);  // nothing at the last
  press(KEY_INPUT_TAB);          // 2
  t::queue_click(192, 29, 2);    // a right click in the area: 1
  click(300, 200);               // 2
  t::queue_key_down(KEY_INPUT_LSHIFT);
  press(KEY_INPUT_RIGHT);  // 3 at once
  press(KEY_INPUT_LEFT);   // 2 at once
  t::queue_key_up(KEY_INPUT_LSHIFT);
  run();
  EXPECT_EQ(game_state, kGameStateRunning);
  EXPECT_EQ(steps_shown(), (std::vector<int>{1, 2, 3, 2, 1, 2, 3, 2}));
  // The technique only at the last step.
  for (const Frame& f : frames) {
    const bool last = frame_has(f, "E8986 3 3", 378, 401);
    EXPECT_EQ(frame_has(f, "E8987 Tech", 382, 349), last);
    EXPECT_EQ(frame_has(f, "E8988", 380, 347), last);
  }
}

TEST_F(Replay, AOneStepBoutShowsItsTechniqueAtOnce) {
  write(bout_of(kYear, kMonth, 20, kFirst, kSecond, 1));
  press(KEY_INPUT_RIGHT);
  press(KEY_INPUT_LEFT);
  run();
  EXPECT_EQ(steps_shown(), std::vector<int>{1});
  ASSERT_FALSE(frames.empty());
  EXPECT_TRUE(frame_has(frames[0], "E8986 1 1", 378, 401));
  EXPECT_TRUE(frame_has(frames[0], "E8987 Tech", 382, 349));
}

TEST_F(Replay, EachActionOrEventIsNamedOnItsSide) {
  const std::string push(waza_name_table[1].data());
  struct Case {
    int event;
    bool first_acts;
    std::string text;  // "" nothing at y 370
    int x;
  };
  const std::string row5 = "E8992 " + entry_name(12074), row10 = "E8993 " + entry_name(12079);
  const std::string row8 = "E8994 " + entry_name(12077), row13 = "E8995 " + entry_name(12082);
  const std::string row1 = "E8996 " + entry_name(12070);
  const std::string push_right = "E8990 " + push;
  const auto right = [](const std::string& s) { return 623 - 8 * static_cast<int>(s.size()); };
  const Case cases[] = {
      {3, false, "E8991", 366},
      {1, true, "E8989 " + push, 190},
      {1, false, push_right, right(push_right)},
      {105, true, row5, right(row5)},  // on the side opposite the actor
      {110, false, row10, 190},
      {108, true, row8, 190},
      {113, false, row13, right(row13)},
      {101, true, row1, 414 - 4 * static_cast<int>(row1.size())},
      {22, true, "", 0},
      {100, true, "", 0},
      {119, false, "", 0},
      {255, true, "", 0},
  };
  Bout b = bout_of(kYear, kMonth, 20, kFirst, kSecond, 0);
  for (const Case& c : cases) {
    VideoStepRecord st{};
    st.actor_id = c.first_acts ? kFirst : kSecond;
    st.event = static_cast<std::uint8_t>(c.event);
    b.steps.push_back(st);
  }
  b.header.step_count = static_cast<std::uint8_t>(b.steps.size());
  write(b);
  for (std::size_t i = 1; i < b.steps.size(); ++i) press(KEY_INPUT_RIGHT);
  run();
  ASSERT_EQ(frames.size(), b.steps.size());
  for (std::size_t i = 0; i < frames.size(); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.event);
    std::vector<std::string> at_370;
    for (const DrawnText& d : frames[i]) {
      if (d.y == 370) at_370.push_back(d.text + " @" + std::to_string(d.x));
    }
    EXPECT_EQ(at_370, c.text.empty() ? std::vector<std::string>{}
                                     : std::vector<std::string>{c.text + " @" + std::to_string(c.x)});
  }
}

TEST_F(Replay, AutoAdvanceStepsEveryTwoSecondsAndStaysAtTheLast) {
  write(bout_of(kYear, kMonth, 20, kFirst, kSecond, 3));
  press(KEY_INPUT_SPACE);
  t::queue_wait(7000);
  click_button_a(9);  // off again
  run();
  EXPECT_EQ(steps_shown(), (std::vector<int>{1, 1, 2, 3, 3}));
  ASSERT_EQ(frames.size(), 5u);
  EXPECT_TRUE(frame_has(frames[0], "E8999", button_table_a.left[8], button_table_a.top[8]));
  EXPECT_TRUE(frame_has(frames[0], "E9001", button_table_a.left[10], button_table_a.top[10]));
  EXPECT_TRUE(frame_has(frames[1], "E8998", button_table_a.left[8], button_table_a.top[8]));
  EXPECT_TRUE(frame_has(frames[1], "E9000", button_table_a.left[10], button_table_a.top[10]));
  EXPECT_TRUE(frame_has(frames[4], "E9001", button_table_a.left[10], button_table_a.top[10]));
}

TEST_F(Replay, TheNamesFollowTheRecordingsOrder) {
  write(bout_of(kYear, kMonth, 20, kFirst, kSecond, 2));
  for (const int n : {8974, 8977, 8980, 8983}) set_entry(n, entry_name(n) + " %s %d");
  for (const int n : {8975, 8976, 8978, 8979, 8981, 8982, 8984, 8985}) set_entry(n, entry_name(n) + " %s");
  run(kSecond, kFirst);  // the ids the other way round
  ASSERT_FALSE(frames.empty());
  const Frame& f = frames[0];
  EXPECT_TRUE(frame_has(f, "E8980 Two 31", 187, 24));  // the recording's first wrestler, named second
  EXPECT_TRUE(frame_has(f, "E8981 AimTwo", 187, 54));
  EXPECT_TRUE(frame_has(f, "E8982 PowTwo", 187, 74));
  EXPECT_TRUE(frame_has(f, "E8983 One 32", 411, 24));
  EXPECT_TRUE(frame_has(f, "E8984 AimOne", 411, 54));
  EXPECT_TRUE(frame_has(f, "E8985 PowOne", 411, 74));
}

TEST_F(Replay, TheFiguresComeFromTheStepWithTheCopiesSwappedForTheSecondActor) {
  // Each figure picture a plain colour of its own.
  const auto rgb = [](int slot) { return (unsigned(slot * 4) << 16) | (unsigned(255 - slot) << 8) | 90u; };
  for (int slot = 32; slot <= 47; ++slot) {
    DrawBox(0, 0, 640, 480, GetColor(slot * 4, 255 - slot, 90), 1);
    const std::string name = "solid" + std::to_string(slot) + ".png";
    ASSERT_TRUE(t::save_frame_png((folder / name).string()));
    asset_handle[static_cast<std::size_t>(slot)] = LoadGraph(name.c_str());
  }
  // In the second step the second wrestler acts: the first (left) lost his
  // balance (0 against his base 60 / 10 + 1) and the actor keeps his.
  Bout b = bout_of(kYear, kMonth, 20, kFirst, kSecond, 2);
  b.header.balance_base_a = 60;
  b.steps[1].actor_id = kSecond;
  b.steps[1].balance_self = 9;
  b.steps[1].balance_opp = 0;
  b.steps[1].ring_pos = 0;
  write(b);
  std::vector<std::pair<unsigned, unsigned>> figures;  // left and right figure's colour at each present
  t::add_present_hook([&](const std::uint32_t*) {
    figures.emplace_back(t::pixel(350, 300) & 0xFFFFFF, t::pixel(450, 300) & 0xFFFFFF);
  });
  press(KEY_INPUT_RIGHT);
  run();
  ASSERT_EQ(steps_shown(), (std::vector<int>{1, 2}));
  ASSERT_FALSE(figures.empty());
  EXPECT_EQ(figures.back().first, rgb(38));   // lost balance, apart
  EXPECT_EQ(figures.back().second, rgb(35));  // upright, posture 0
}

TEST_F(Replay, MessagesWhenNotRecorded) {
  press(KEY_INPUT_RETURN);
  run();  // no index
  EXPECT_TRUE(frame_has(frames.back(), "E8957", 250, 176));
  EXPECT_TRUE(frame_has(frames.back(), "E8958", 250, 208));
  EXPECT_FALSE(frame_has(frames.back(), "E8959", 250, 240));  // the kit's wait line says it
  Bout unrecorded = bout_of(kYear, kMonth, 20, kFirst, kSecond, 2);
  unrecorded.recorded = false;
  write(unrecorded);
  press(KEY_INPUT_RETURN);
  run();
  EXPECT_TRUE(frame_has(frames.back(), "E8960", 187, 369));
  EXPECT_TRUE(frame_has(frames.back(), "E8961", 187, 385));
  EXPECT_FALSE(frame_has(frames.back(), "E8962", 187, 401));
  EXPECT_EQ(game_state, kGameStateRunning);
}

}  // namespace
