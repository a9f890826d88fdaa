// The ring-name entries: a name of 10 bytes stored whole, an empty one asked
// again, Esc leaving the name, the sheet's entry marking the editor changed
// and the plain one not, and a closed window ending either.
#include <gtest/gtest.h>

#include <string>

#include "platform/kit.h"
#include "platform/test_support.h"
#include "screens/wrestlers/editor/sikona_input.h"
#include "editor_world.h"

namespace {

using namespace editor_test;
using testing_support::cancel;
using testing_support::drawn_at;
using testing_support::find_drawn;
using testing_support::type;
namespace t = plat::test;

constexpr int kSlot = 5;

struct Placed {
  const char* text;
  int x, y;
};

class SikonaInput : public EditorTest {
 protected:
  // The entry tests the window once more after it ends: input still queued
  // keeps the queue from running dry there.
  static void then_idle() { t::queue_wait(1); }
  static std::string name() { return sikona_table[kSlot].data(); }
  static void (*const kEntries[2])(int);
};
void (*const SikonaInput::kEntries[2])(int) = {&sikona_input_with_sheet, &sikona_input};

TEST_F(SikonaInput, NamesStoredRefusedAndCancelled) {
  for (const bool sheet : {true, false}) {
    SCOPED_TRACE(sheet);
    const auto entry = kEntries[sheet ? 0 : 1];
    // Ten bytes taken whole, an eleventh refused.
    edited_flag = 0;
    type("ABCDEFGHIJK");
    then_idle();
    entry(kSlot);
    EXPECT_EQ(name(), "ABCDEFGHIJ");
    EXPECT_EQ(sikona_table[kSlot][10], '\0');
    EXPECT_EQ(edited_flag, sheet ? 1 : 0);

    // An empty name is asked again without drawing the page again.
    edited_flag = 0;
    type("");
    t::queue_wait(5);  // typed once the entry is open again
    type("Taro");
    then_idle();
    t::clear_drawn_text();
    entry(kSlot);
    EXPECT_EQ(name(), "Taro");
    EXPECT_EQ(testing_support::times_drawn(sheet ? "E7885" : "E7891"), 1);

    // Esc leaves the name and the flag.
    edited_flag = 0;
    cancel();
    then_idle();
    entry(kSlot);
    EXPECT_EQ(name(), "Taro");
    EXPECT_EQ(edited_flag, 0);

    // A two-byte name is cut on a character boundary.
    type("大日本山岳海");
    then_idle();
    entry(kSlot);
    EXPECT_EQ(name(), sjis("大日本山岳"));

    // The window closed during the entry.
    t::queue_close();
    entry(kSlot);
    EXPECT_EQ(game_state, kGameStateQuit);
    EXPECT_EQ(name(), sjis("大日本山岳"));
    game_state = kGameStateRunning;
    restart_kit();
    fonts_create();
  }
}

TEST_F(SikonaInput, PagesShowTheirOwnTexts) {
  edited_flag = 1;
  cancel();
  sikona_input_with_sheet(kSlot);
  // clang-format off
  const Placed with_sheet[] = {
      {"E7790", 260, 6},     {"E7876 R5", 187, 24},   {"E7874 25", 299, 24}, {"E7875 30", 339, 24},
      {"E7873 H5", 187, 72}, {"E7796 180", 187, 104}, {"E7835 190", 255, 104}, {"E7794", 556, 61},
      {"E7878", 3, 135},     {"E7882", 3, 287},       {"E7885", 187, 449},
  };
  // clang-format on
  for (const Placed& p : with_sheet) EXPECT_TRUE(drawn_at(p.text, p.x, p.y)) << p.text;
  for (const char* absent : {"E6700 T5", "E6629", "E6539", "E6711"}) {
    EXPECT_EQ(find_drawn(absent), nullptr) << absent;
  }
  EXPECT_EQ(t::pixel(4, 4), 0u);  // the frame's boxes, black inside

  t::clear_drawn_text();
  cancel();
  sikona_input(kSlot);
  const Placed alone[] = {{"E7888 R5", 187, 24}, {"E7887 25", 299, 24}, {"E7886 H5", 187, 72}, {"E7891", 187, 449}};
  for (const Placed& p : alone) EXPECT_TRUE(drawn_at(p.text, p.x, p.y)) << p.text;
  EXPECT_EQ(find_drawn("E7796 180"), nullptr);
}

}  // namespace
