// The situation index: which situations each action is scored in.
#include "model/situation_index.h"

#include <gtest/gtest.h>

#include <array>

#include "model/learning.h"

namespace {

TEST(SituationIndex, NumbersEachActionsSituationsInKeyOrder) {
  waza_bosuu[3][100][2] = 7;
  waza_kouka[21][707][4] = 7;
  ASSERT_EQ(ai_index_table_build(), 1544);
  EXPECT_EQ(ai_index_count, 1544);
  EXPECT_EQ(waza_bosuu[3][100][2], 0);
  EXPECT_EQ(waza_kouka[21][707][4], 0);

  struct Range {
    int keys, first;  // slots first..first+keys-1
  };
  // clang-format off
  const std::array<Range, 22> ranges = {{
      {0, 0},     {4, 0},      {4, 4},      {0, 0},      {64, 8},     {64, 72},    {64, 136},   {64, 200},
      {256, 264}, {0, 0},      {128, 520},  {128, 648},  {128, 776},  {128, 904},  {64, 1032},  {64, 1096},
      {64, 1160}, {64, 1224},  {64, 1288},  {64, 1352},  {64, 1416},  {64, 1480},
  }};
  // clang-format on
  for (int action = 0; action < 22; ++action) {
    SCOPED_TRACE(action);
    int next = ranges[static_cast<std::size_t>(action)].first;
    int keys = 0;
    for (int key = action * 320; key < (action + 1) * 320; ++key) {
      const int slot = ai_index_table[static_cast<std::size_t>(key)];
      if (slot == -1) continue;
      EXPECT_EQ(slot, next++) << "key " << key;
      ++keys;
    }
    EXPECT_EQ(keys, ranges[static_cast<std::size_t>(action)].keys);
  }

  struct Spot {
    int key, slot;
  };
  // clang-format off
  const Spot spots[] = {
      {situation_key(1, 0, 0, 0, 0, 0, 0), 0},       // osi, no belt
      {situation_key(1, 0, 0, 0, 0, 1, 0), -1},      // the opponent's left on the belt
      {situation_key(1, 1, 0, 0, 0, 0, 0), -1},      // engaged
      {situation_key(2, 0, 0, 0, 0, 0, 3), 7},       // kumi, JoutaiClass 3
      {situation_key(4, 2, 0, 0, 0, 0, 0), 8},       // migiuwate in hidariyotsu
      {situation_key(4, 2, 0, 1, 0, 0, 0), 24},      // the own left arm is free
      {situation_key(4, 2, 1, 0, 0, 0, 0), -1},      // the own right already holds
      {situation_key(4, 1, 0, 0, 0, 0, 0), -1},      // migiyotsu: the right arm is inside
      {situation_key(4, 3, 0, 0, 0, 0, 0), 40},      // ryouuwate
      {situation_key(5, 1, 1, 0, 0, 0, 0), 88},      // hidariuwate: the own right is free
      {situation_key(5, 1, 0, 1, 0, 0, 0), -1},      // the own left already holds
      {situation_key(8, 0, 0, 0, 0, 0, 0), -1},      // seme needs an engagement
      {situation_key(8, 4, 1, 1, 1, 1, 3), 519},     // seme ignores the belts
      {situation_key(14, 2, 1, 0, 0, 0, 0), 1032},   // migiuwatenage with the right on the belt
      {situation_key(14, 2, 0, 1, 1, 1, 0), -1},     // ... and without it
      {situation_key(21, 4, 0, 1, 0, 0, 0), -1},     // hidarisukuinage with the left on the belt
      {situation_key(21, 4, 1, 0, 1, 1, 3), 1543},   // the highest allowed key
  };
  // clang-format on
  EXPECT_EQ(situation_key(21, 4, 1, 0, 1, 1, 3), 7023);
  for (const Spot& s : spots) EXPECT_EQ(ai_index_table[static_cast<std::size_t>(s.key)], s.slot) << "key " << s.key;
}

}  // namespace
