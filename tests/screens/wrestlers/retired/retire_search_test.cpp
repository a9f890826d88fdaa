// The retired-wrestler search: each kind with 100 and 101 hits, paging both
// ways, the page jump, a hit in a later archive file, the id search, and
// every way of cancelling.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "model/shell.h"
#include "model/text_field.h"
#include "platform/kit.h"
#include "platform/test_support.h"
#include "platform/win_files.h"
#include "screens/wrestlers/retired/retire_files.h"
#include "screens/wrestlers/retired/retire_index.h"
#include "screens/wrestlers/retired/retire_search.h"
#include "support/paced_input.h"
#include "support/retired_archive.h"
#include "support/screen_fixture.h"
#include "ui/assets.h"

namespace {

using namespace testing_support;
namespace t = plat::test;
constexpr int kRow = 1205;
constexpr std::int32_t kGiven = 777;

constexpr Point kMenuBack{300, 455};
constexpr Point kNext{600, 405};
constexpr Point kPrevious{30, 405};
constexpr Point kListBack{300, 455};
constexpr Point kJump{580, 455};
Point mode_caption(int mode) { return {200 + 100 * (mode - 1), 405}; }
Point slot(int j) { return {128 * (j / 20) + 10, 16 * (j % 20) + 5}; }

// The texts of one kind of search and how its value is typed.
struct Kind {
  int mode;
  int hit_forward, hit_backward, next_forward, previous_forward, page_label;
  const char* value;  // what matches
};
constexpr Kind kKinds[] = {
    {1, 7919, 7928, 7937, 7938, 7939, "X"},
    {2, 7965, 7974, 7984, 7985, 7986, "5"},
    {3, 8016, 8025, 8034, 8035, 8036, "Kyo"},
};

class RetireSearch : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    click_tables_fill();
    ASSERT_TRUE(echo_formats("retire_search"));
    game_state = kGameStateRunning;
  }
  // 250 retirees over two files (150 in the first): record i matches when
  // it is even and i / 2 <= hits (name "X<i>", stable slot 4, hometown "AKyoB").
  void archive_write(int hits) {
    std::vector<Retiree> all;
    for (int i = 1; i <= 250; ++i) {
      const bool match = i % 2 == 0 && i / 2 <= hits;
      RetireRikisiRecord r = retired_row(i, match ? 4 : 0, 7, 1);
      if (match) {
        text_field_set(r.sikona, "X" + std::to_string(i));
        text_field_set(r.hometown, "AKyoB");
      }
      all.push_back({r, {}, false});
    }
    retired_archive_write(all, {150, 0, 0});
    ASSERT_TRUE(family_measure(RetiredFamily::rikisi, retirerikisi_file_size));
  }
  void start(const Kind& k) {
    tap(mode_caption(k.mode));
    if (k.mode == 2) {
      type_number(k.value);
    } else {
      t::queue_text(k.value);
      t::queue_wait(300);
    }
  }
  // The hit-list pictures of the run: those with a page label.
  std::vector<Frame> pages(const Kind& k) const {
    std::vector<Frame> out;
    for (const Frame& f : frames) {
      if (frame_text_at(f, 300, 401).rfind("E" + std::to_string(k.page_label), 0) == 0) out.push_back(f);
    }
    return out;
  }
  static std::string label(int entry, int number, int record) {
    return "E" + std::to_string(entry) + " " + std::to_string(number) + " X" + std::to_string(record);
  }
};

// Exactly 100 hits: one page, no next caption; the back button gives the position back.
TEST_F(RetireSearch, HundredHitsMakeOnePage) {
  archive_write(100);
  keep_frames();
  for (const Kind& k : kKinds) {
    SCOPED_TRACE(k.mode);
    frames.clear();
    start(k);
    tap(kListBack);
    EXPECT_EQ(retirerikisi_search(kGiven), kGiven);
    const auto p = pages(k);
    ASSERT_EQ(p.size(), 1u);
    EXPECT_EQ(frame_text_at(p[0], 300, 401), "E" + std::to_string(k.page_label) + " 1");
    EXPECT_EQ(frame_text_at(p[0], slot(99).x - 10, slot(99).y - 5), label(k.hit_forward + 4, 100, 200));
    EXPECT_EQ(frame_text_at(p[0], 575, 401), "");
    EXPECT_EQ(frame_text_at(p[0], 0, 401), "");
  }
}

// 101 hits: the 101st alone on page 2 (in the later file); back to page 1 in
// file order; on to page 2 again; its hit clicked gives its position.
TEST_F(RetireSearch, HundredAndOneHitsPageBothWays) {
  archive_write(101);
  keep_frames();
  for (const Kind& k : kKinds) {
    SCOPED_TRACE(k.mode);
    frames.clear();
    start(k);
    tap(kNext);      // page 2: hit 101
    tap(kPrevious);  // page 1, scanned back
    tap(kNext);      // page 2 again
    tap(slot(0));
    EXPECT_EQ(retirerikisi_search(kGiven), 201 * kRow);
    const auto p = pages(k);
    ASSERT_EQ(p.size(), 4u);
    const std::string next = "E" + std::to_string(k.next_forward);
    EXPECT_EQ(frame_text_at(p[0], 575, 401), next);
    EXPECT_EQ(frame_text_at(p[1], 300, 401), "E" + std::to_string(k.page_label) + " 2");
    EXPECT_EQ(frame_text_at(p[1], 575, 401), "");
    EXPECT_EQ(frame_text_at(p[1], 0, 401), "E" + std::to_string(k.previous_forward));
    EXPECT_EQ(frame_text_at(p[2], 0, 401), "");  // page 1 has no previous
    EXPECT_NE(frame_text_at(p[2], 575, 401), "");
    EXPECT_EQ(frame_text_at(p[2], slot(0).x - 10, slot(0).y - 5), label(k.hit_backward, 1, 2));
    EXPECT_EQ(frame_text_at(p[2], slot(99).x - 10, slot(99).y - 5), label(k.hit_backward + 4, 100, 200));
    EXPECT_EQ(frame_text_at(p[3], slot(0).x - 10, slot(0).y - 5), label(k.hit_forward, 101, 202));
  }
}

// The page jump: past the last page shows the last, 0 the first, a cancel the same page.
TEST_F(RetireSearch, PageJumps) {
  archive_write(101);
  const Kind& k = kKinds[0];
  keep_frames();
  start(k);
  tap(kJump);
  type_number("5");
  tap(kJump);
  type_number("0");
  tap(kNext);
  tap(kJump);
  t::queue_text_cancel();
  t::queue_wait(300);
  tap(kListBack);
  EXPECT_EQ(retirerikisi_search(kGiven), kGiven);
  std::vector<std::string> labels;
  for (const Frame& f : pages(k)) labels.push_back(frame_text_at(f, 300, 401));
  EXPECT_EQ(labels, (std::vector<std::string>{"E7939 1", "E7939 2", "E7939 1", "E7939 2", "E7939 2"}));
}

// The id search: the first record of the id, across files; an unknown id's
// message; the cancels of the menu and of each entry.
TEST_F(RetireSearch, IdSearchAndCancels) {
  archive_write(0);
  tap(mode_caption(4));
  type_number("180");
  EXPECT_EQ(retirerikisi_search(kGiven), 179 * kRow);
  keep_frames();  // from here on
  tap(mode_caption(4));
  type_number("999");
  close_with_enter();
  EXPECT_EQ(retirerikisi_search(kGiven), kGiven);
  ASSERT_FALSE(frames.empty());
  bool not_found = false;
  for (const Frame& f : frames) not_found = not_found || frame_has(f, "E8003", 250, 208);
  EXPECT_TRUE(not_found);
  tap(kMenuBack);
  EXPECT_EQ(retirerikisi_search(kGiven), kGiven);
  tap(mode_caption(1));
  t::queue_text_cancel();
  t::queue_wait(300);
  EXPECT_EQ(retirerikisi_search(kGiven), kGiven);
  tap(mode_caption(2));
  t::queue_text_cancel();
  t::queue_wait(300);
  EXPECT_EQ(retirerikisi_search(kGiven), kGiven);
  tap(mode_caption(1));
  t::queue_text("Q");  // no hit
  t::queue_wait(300);
  close_with_enter();
  EXPECT_EQ(retirerikisi_search(kGiven), kGiven);
  EXPECT_EQ(game_state, kGameStateRunning);

  // The archive gone since it was measured and not read since: the message,
  // and the position given back.
  retired_index_drop();
  ASSERT_TRUE(family_measure(RetiredFamily::rikisi, retirerikisi_file_size));
  std::filesystem::remove(plat::host_path("data\\dat\\retirerikisi.dat"));
  frames.clear();
  tap(mode_caption(1));
  t::queue_text("");
  t::queue_wait(300);
  close_with_enter();
  EXPECT_EQ(retirerikisi_search(kGiven), kGiven);
  EXPECT_EQ(game_state, kGameStateRunning);
  bool message = false;
  for (const Frame& f : frames) message = message || frame_has(f, "E7911", 250, 208);
  EXPECT_TRUE(message);
}

}  // namespace
