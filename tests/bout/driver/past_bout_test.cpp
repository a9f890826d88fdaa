// The past-bout view: a tournament played with recording on is found whole,
// across two data files, and every bout replays to its recorded last step;
// the summary page's columns, rows and control lines; its messages; its
// replay button; and both languages on the page and the replay.
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "bout/driver/day_lists.h"
#include "bout/driver/past_bout.h"
#include "bout/driver/recording.h"
#include "model/text_field.h"
#include "platform/cp932.h"
#include "platform/kit.h"
#include "schedule/pairing.h"
#include "support/longest_world.h"
#include "ui/assets.h"
#include "day_fixture.h"
#include "recording_files.h"

namespace {

namespace fs = std::filesystem;
namespace t = plat::test;
using namespace testing_support;
using recording_files::Bout;
using recording_files::bout_of;

constexpr std::int32_t kYear = 3;
constexpr int kMonth = 9;

// The page's buttons and the replay's back button.
void replay_button_click() { click(10, 55); }
void page_back_click() { click(10, 25); }
void replay_back_click() { click_button_a(0); }

// Shift held with Right: the replay runs to its last step.
void replay_to_the_end() {
  t::queue_key_down(KEY_INPUT_LSHIFT);
  t::queue_key_down(KEY_INPUT_RIGHT);
  t::queue_wait(800);
  t::queue_key_up(KEY_INPUT_RIGHT);
  t::queue_key_up(KEY_INPUT_LSHIFT);
}

// ---- a recorded tournament ----------------------------------------------------------
class RecordedTournament : public day_test::DayTest {};

TEST_F(RecordedTournament, EveryBoutIsFoundAndReplaysToItsLastStepAcrossTwoDataFiles) {
  generated_world();
  videokirokusettei = 9;  // every bout
  struct Fought {
    int day;
    std::int32_t a, b;
    std::uint8_t result;
    std::string kimarite;
    int steps;
    std::int32_t last_actor;
    std::array<std::uint8_t, kVideoStepStateBytes> last;
  };
  std::vector<Fought> fought;
  for (int d = 0; d < kBashoDays; ++d) {
    day = 11 + d;
    if (d > 0) torikumi_day_make_kyuujou();
    fight();
    ASSERT_EQ(game_state, kGameStateRunning);
    for (int k = 0; k < day_record_count; ++k) {
      const auto e = static_cast<std::size_t>(k);
      const int n = video_step_count[e];
      ASSERT_GE(n, 1);
      fought.push_back({day, summary_id_a[e], summary_id_b[e], day_result[e],
                        std::string(text_field_view(day_kimarite[e].data(), kKimariteBytes)), n,
                        video_step_actor[e][static_cast<std::size_t>(n - 1)],
                        video_step_bytes[e][static_cast<std::size_t>(n - 1)]});
    }
    // From the sixth day on a file that holds five days takes no more.
    if (d == 4) video_file_limit = static_cast<std::int32_t>(fs::file_size(folder / "data/dat/v1.dat")) + 1;
  }
  ASSERT_GT(fought.size(), 2500u);  // the top divisions every day, the others on seven days
  for (const char* name : {"v2.dat", "video2.dat"}) EXPECT_TRUE(folder.exists(std::string("data/dat/") + name));

  for (std::size_t i = 0; i < fought.size(); ++i) {
    const Fought& f = fought[i];
    SCOPED_TRACE("day " + std::to_string(f.day) + ", ids " + std::to_string(f.a) + "/" + std::to_string(f.b));
    const bool swapped = i % 2 == 1;
    const std::int32_t first = swapped ? f.b : f.a, second = swapped ? f.a : f.b;
    VideoBoutSummary s{};
    ASSERT_EQ(video_summary_find(year, month, first, second, s), kVideoFound);
    EXPECT_EQ(s.id_a, f.a);
    EXPECT_EQ(s.day, f.day);
    EXPECT_EQ(s.result, f.result);
    EXPECT_EQ(std::string(s.kimarite.data()), f.kimarite);
    VideoRecording rec{};
    ASSERT_EQ(video_recording_find(year, month, first, second, rec), kVideoFound);
    ASSERT_EQ(rec.header.step_count, f.steps);
    const VideoStepRecord& last = rec.steps[static_cast<std::size_t>(f.steps - 1)];
    EXPECT_EQ(last.actor_id, f.last_actor);
    std::array<std::uint8_t, kVideoStepStateBytes> state{};
    std::memcpy(state.data(), reinterpret_cast<const std::uint8_t*>(&last) + 4, state.size());
    EXPECT_EQ(state, f.last);
  }

  // The screens: the first and last bouts of the first and the last day.
  click_tables_fill();
  fonts_create();
  set_entry(8986, "E8986 %d %d");
  set_entry(8987, "E8987 %s");
  keep_frames();
  for (const std::size_t i : {std::size_t{0}, fought.size() - 1}) {
    const Fought& f = fought[i];
    SCOPED_TRACE(i);
    frames.clear();
    replay_button_click();
    replay_to_the_end();
    replay_back_click();
    page_back_click();
    past_bout_show(f.a, f.b, year, month, "A", "B");
    EXPECT_EQ(game_state, kGameStateRunning);
    const std::string counter = "E8986 " + std::to_string(f.steps) + " " + std::to_string(f.steps);
    bool last_shown = false;
    for (const Frame& fr : frames) {
      last_shown = last_shown || (frame_has(fr, counter, 378, 401) && frame_has(fr, "E8987 " + f.kimarite, 382, 349));
    }
    EXPECT_TRUE(last_shown) << counter;
  }
}

// ---- the summary page -----------------------------------------------------------
class PastBoutPage : public recording_files::ReaderTest {
 protected:
  // A bout of 11 (first) against 22 on day 14.
  static Bout bout() { return bout_of(kYear, kMonth, 14, 11, 22, 6); }

  // The page and the replay of bouts with every control code group on one
  // side or the other, the longest counts, every grip, and a step for every
  // action and event, each checked; then each failure message. `first` and
  // `second` are the names of ids 11 and 22.
  void page_and_replay_walk(std::uint8_t lang, const std::string& first, const std::string& second) {
    const auto cp = [](const char* utf8) { return plat::cp932_from_utf8(utf8); };
    const bool jp = lang == 0;
    for (std::size_t r = 0; r < kStyleRows; ++r)
      text_field_set(waza_pattern_table.names[r], cp(jp ? "押し相撲型" : "Pusher"));
    const int codes[][2] = {{5, 96}, {97, 98}, {99, 40}, {1, 2}};
    replay_frames = 0;
    t::add_present_hook([this, lang](const std::uint32_t*) {
      if (find_entry(8963) != nullptr && ++replay_frames == 20) frame_keep("bout_replay_" + std::to_string(lang));
      t::clear_drawn_text();
    });
    for (const auto& code : codes) {
      Bout b = bout_of(kYear, kMonth, 14, 11, 22, 0);
      VideoBoutSummary& s = b.summary;
      s.day_offer_a = static_cast<std::uint8_t>(code[0]);
      s.day_offer_b = static_cast<std::uint8_t>(code[1]);
      s.nerai_a = 4;
      s.nerai_b = 3;
      s.power_a = 3;
      s.yotsu_a = 4;
      s.yotsu_b = 3;
      s.sidestep_barred_b = 1;
      s.count_osi_a = s.count_makikae_b = s.count_ev104_a = 99;
      s.grip_migi_uwate_a = s.grip_migi_sitate_a = s.grip_hidari_uwate_a = s.grip_hidari_sitate_a = 1;
      s.grip_migi_uwate_b = s.grip_migi_sitate_b = s.grip_hidari_uwate_b = s.grip_hidari_sitate_b = 1;
      text_field_set(s.kimarite, longest_kimarite_tag());
      std::vector<int> events;
      for (int e = 0; e <= 21; ++e) events.push_back(e);
      for (int e = 101; e <= 118; ++e) events.push_back(e);
      for (std::size_t i = 0; i < events.size(); ++i) {
        VideoStepRecord st{};
        st.actor_id = i % 2 == 0 ? 11 : 22;
        st.event = static_cast<std::uint8_t>(events[i]);
        b.steps.push_back(st);
      }
      b.header.step_count = static_cast<std::uint8_t>(b.steps.size());
      write(b);
      replay_button_click();
      for (int i = 0; i < 45; ++i) press(KEY_INPUT_RIGHT);
      press(KEY_INPUT_SPACE);  // auto-advance on
      replay_back_click();
      page_back_click();
      past_bout_show(22, 11, kYear, kMonth, second.c_str(), first.c_str());
      EXPECT_EQ(game_state, kGameStateRunning);
      frame_keep("past_bout_page_" + std::to_string(lang) + "_" + std::to_string(code[0]));
      check_drawn_text();
      check_format_mismatches();
    }
    // The messages: no index; another tournament; a pair that never met; no summary file.
    fs::remove_all(folder / "data/dat");
    const auto page = [](std::int32_t id) {
      press(KEY_INPUT_RETURN);
      past_bout_show(11, id, kYear, kMonth, "A", "B");
    };
    const auto replay = [](std::int32_t id) {
      press(KEY_INPUT_RETURN);
      bout_video_replay(11, id, kYear, kMonth, "A", "B", "K", "", "", "", "");
    };
    page(22);
    recording_files::Writer(folder).day(1, kYear, kMonth + 2, 11, {});
    page(22);
    replay(22);
    write(bout());
    page(23);
    replay(23);
    fs::remove(folder / "data/dat/v1.dat");
    page(22);
    EXPECT_EQ(game_state, kGameStateRunning);
  }
  int replay_frames = 0;  // one replay frame is kept to look at
};

TEST_F(PastBoutPage, TheRecordingsFirstWrestlerStandsLeftWhicheverOrderTheIdsCome) {
  Bout b = bout();
  VideoBoutSummary& s = b.summary;
  s.nerai_a = 1;
  s.nerai_b = 4;
  s.power_a = 3;
  s.power_b = 0;
  s.first_a = 1;
  s.first_b = 0;
  s.yotsu_a = 2;
  s.yotsu_b = 1;
  s.power_lowered_a = 1;  // the first of the four set is named
  s.sidestep_barred_a = 1;
  s.count_osi_a = 7;
  s.count_ev104_b = 3;
  s.grip_hidari_uwate_a = 1;
  s.grip_migi_sitate_b = 1;
  s.result = 2;  // the second wrestler won, by an accepted offer
  s.day_offer_b = 1;
  write(b);
  set_entry(8822, "E8822 %d %s %d");
  set_entry(8825, "E8825 %s %d");
  for (const int n : {8858, 8860, 8862, 8864}) set_entry(n, entry_name(n) + " %s");
  for (const int n : {8859, 8861, 8863, 8865, 8915, 8940}) set_entry(n, entry_name(n) + " %d");
  page_back_click();
  past_bout_show(22, 11, kYear, kMonth, "Second", "First");  // the ids in the other order
  EXPECT_EQ(game_state, kGameStateRunning);
  const unsigned grey = GetColor(190, 190, 190);
  expect_drawn("E8822 3 " + std::string(basho_name_table[kMonth / 2].data()) + " 4", 260, 0, grey);
  // The left column is the recording's first wrestler, 11, named by the second name given.
  const std::string left = "E8862 First";
  expect_drawn(left, 200 - 8 * 5 + 48, 40, grey);
  expect_drawn("E8863 11", 200, 56, grey);
  expect_drawn("E8864 Second", 400, 40, grey);
  expect_drawn("E8865 22", 400, 56, grey);
  expect_drawn("E8856", 370, 40, grey);
  EXPECT_EQ(find_entry(8855), nullptr);
  expect_drawn("E8825 Oshidasi 6", 280, 40, grey);
  struct At {
    int entry, x, y;
  };
  for (const At& a : {At{8868, 200, 84}, At{8876, 400, 84}, At{8881, 200, 106}, At{8882, 400, 106}, At{8887, 200, 128},
                      At{8890, 400, 128}, At{8894, 200, 150}, At{8898, 400, 150}, At{8904, 200, 172},
                      At{8912, 400, 172}, At{8943, 100, 304}, At{8946, 550, 304}, At{8955, 0, 20}, At{8956, 0, 50}}) {
    EXPECT_TRUE(drawn_at(entry_name(a.entry), a.x, a.y)) << a.entry;
  }
  EXPECT_TRUE(drawn_at("E8915 7", 235, 216));
  EXPECT_TRUE(drawn_at("E8940 3", 380, 392));
  for (const int unset : {8944, 8945, 8947, 8948, 8949, 8950}) EXPECT_EQ(find_entry(unset), nullptr) << unset;
}

// The page names the kimarite the text table pairs with the recording's
// stored technique, not the stored text.
TEST_F(PastBoutPage, ThePageNamesTheKimariteNotTheStoredText) {
  kimarite_pair_set();
  set_entry(8825, "%s %d");
  Bout b = bout();
  text_field_set(b.summary.kimarite, kStoredForce);
  write(b);
  page_back_click();
  past_bout_show(11, 22, kYear, kMonth, "First", "Second");
  EXPECT_EQ(times_drawn(std::string(kShownYorikiri) + " 6"), 1);
  EXPECT_EQ(times_drawn_holding(kStoredForce), 0);
}

TEST_F(PastBoutPage, ControlLinesByCodeAndValuesOutsideTheirRanges) {
  text_field_set(waza_pattern_table.names[5], "Style5");
  text_field_set(waza_pattern_table.names[23], "Style23");
  set_entry(8828, "E8828 %s");
  set_entry(8839, "E8839 %s");
  set_entry(8853, "E8853 %s");
  struct Case {
    int code;
    std::vector<std::pair<std::string, int>> left;  // the texts at y 367 and 397 with their x
  };
  const auto centred = [](const std::string& measured) { return 216 - 6 * static_cast<int>(measured.size()); };
  const Case cases[] = {
      {0, {}},
      {1, {}},
      {2, {}},
      {5, {{"E8826", centred("Style5")}, {"E8828 Style5", centred("Style5")}}},
      {20, {}},  // neither a preset nor a style row
      {53, {{"E8837", centred("Style23")}, {"E8839 Style23", centred("Style23")}}},
      {54, {}},
      {96, {{"E12061", centred("E8829")}}},
      {97, {{"E12063", centred("E8831")}}},
      {98, {{"E12067", centred("E8835")}}},
      {99, {{"E12065", centred("E8833")}}},
      {100, {}},
      {255, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    Bout b = bout();
    b.summary.day_offer_a = static_cast<std::uint8_t>(c.code);
    b.summary.day_offer_b = static_cast<std::uint8_t>(c.code);
    b.summary.nerai_a = 5;  // none of these in range
    b.summary.power_b = 4;
    b.summary.yotsu_a = 5;
    b.summary.result = 3;
    write(b);
    t::clear_drawn_text();
    page_back_click();
    past_bout_show(11, 22, kYear, kMonth, "First", "Second");
    int drawn_left = 0, drawn_right = 0;
    for (const DrawnText& d : t::drawn_text()) {
      if (d.y != 367 && d.y != 382 && d.y != 397) continue;
      if (d.x < 235) ++drawn_left;  // left of the count column
      if (d.x == 420) ++drawn_right;
    }
    for (const auto& [text, x] : c.left) {
      EXPECT_TRUE(drawn_at(text, x, text.find(' ') == std::string::npos ? 367 : 397)) << text;
    }
    const int lines = c.left.empty() ? 0 : c.code >= 96 ? 2 : 3;
    EXPECT_EQ(drawn_left, lines);
    EXPECT_EQ(drawn_right, lines);
    const std::pair<int, int> empty_places[] = {{200, 84}, {400, 106}, {200, 150}, {260, 40}, {370, 40}};
    for (const auto& [x, y] : empty_places) EXPECT_EQ(find_at(x, y), nullptr) << x << "," << y;
  }
}

TEST_F(PastBoutPage, AMessageForEachFailure) {
  // No index.
  press(KEY_INPUT_RETURN);
  past_bout_show(11, 22, kYear, kMonth, "First", "Second");
  EXPECT_TRUE(message_pair_shown(8814));
  write(bout());
  // Another tournament; a pair that never met; a data file missing.
  t::clear_drawn_text();
  press(KEY_INPUT_RETURN);
  past_bout_show(11, 22, kYear, kMonth + 2, "First", "Second");
  EXPECT_TRUE(message_pair_shown(8816));
  t::clear_drawn_text();
  press(KEY_INPUT_RETURN);
  past_bout_show(11, 23, kYear, kMonth, "First", "Second");
  expect_drawn("E8820", 187, 369, GetColor(255, 255, 255));
  EXPECT_EQ(find_entry(8821), nullptr);  // the kit's wait line says it
  fs::remove(folder / "data/dat/v1.dat");
  t::clear_drawn_text();
  press(KEY_INPUT_RETURN);
  past_bout_show(11, 22, kYear, kMonth, "First", "Second");
  EXPECT_TRUE(message_pair_shown(8818));
  EXPECT_EQ(game_state, kGameStateRunning);
}

TEST_F(PastBoutPage, TheReplayButtonOpensTheReplayAndThePageComesBack) {
  write(bout());
  keep_frames();
  replay_button_click();
  replay_back_click();
  page_back_click();
  past_bout_show(11, 22, kYear, kMonth, "First", "Second");
  EXPECT_EQ(game_state, kGameStateRunning);
  ASSERT_GE(frames.size(), 3u);
  EXPECT_TRUE(frame_has(frames[0], "E8956", 0, 50));
  bool replayed = false;
  for (const Frame& f : frames) replayed = replayed || frame_has(f, "E8963", 12, 6);
  EXPECT_TRUE(replayed);
  EXPECT_TRUE(frame_has(frames.back(), "E8956", 0, 50));  // the page again
}

// A bout fought but not recorded step by step has a summary and nothing to
// replay: its button is grey and a click on it neither replays nor fails.
TEST_F(PastBoutPage, TheReplayButtonIsGreenOnlyForARecordedBout) {
  keep_frames();
  for (const bool recorded : {true, false}) {
    SCOPED_TRACE(recorded);
    Bout b = bout();
    b.recorded = recorded;
    write(b);
    frames.clear();
    replay_button_click();
    if (recorded) replay_back_click();
    page_back_click();
    past_bout_show(11, 22, kYear, kMonth, "First", "Second");
    EXPECT_EQ(game_state, kGameStateRunning);
    ASSERT_FALSE(frames.empty());
    unsigned colour = 0;
    for (const DrawnText& d : frames[0])
      if (d.text == "E8956" && d.x == 0 && d.y == 50) colour = d.color;
    EXPECT_EQ(colour, recorded ? GetColor(0, 230, 0) : GetColor(190, 190, 190));
    bool replayed = false, failed = false;
    for (const Frame& f : frames) {
      replayed = replayed || frame_has(f, "E8963", 12, 6);
      failed = failed || frame_has(f, "E8960", 187, 369);
    }
    EXPECT_EQ(replayed, recorded);
    EXPECT_FALSE(failed);
  }
}

TEST_F(PastBoutPage, AGoneWindowLeavesWithTheQuitState) {
  write(bout());
  t::queue_close();
  past_bout_show(11, 22, kYear, kMonth, "First", "Second");
  EXPECT_EQ(game_state, kGameStateQuit);
}

// ---- both languages -----------------------------------------------------------------
TEST_F(PastBoutPage, BothLanguagesFitOnThePageAndTheReplay) {
  const auto cp = [](const char* utf8) { return plat::cp932_from_utf8(utf8); };
  ASSERT_TRUE(pictures_load()) << "build the 'supplied' target first";
  for (const std::uint8_t lang : {std::uint8_t{0}, std::uint8_t{1}}) {
    SCOPED_TRACE(static_cast<int>(lang));
    ASSERT_TRUE(real_texts_load(lang));
    click_tables_fill();
    const bool jp = lang == 0;
    page_and_replay_walk(lang, cp(jp ? "大日本山岳" : "Wakatakaxx"), cp(jp ? "千代の富士" : "Takanohana"));
  }
}

// The same on the world with the longest data of each language.
TEST_F(PastBoutPage, EveryPageAsAPlayerSeesIt) {
  ASSERT_TRUE(folder.copy_supplied("graph"));
  sweep([&](std::uint8_t lang) {
    assets_load();  // the pictures, loaded again after each start of the program
    page_and_replay_walk(lang, longest_name(lang, 11), longest_name(lang, 22));
  });
}

}  // namespace
