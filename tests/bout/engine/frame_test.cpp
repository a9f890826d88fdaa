// The step frame: refusals of bad actions and slots, the line and tag copies,
// the ring direction, the throw-failure gate and the two line-only actions.
#include <cstring>
#include <string>

#include "step_fixture.h"

namespace engine_test {
namespace {

class FrameTest : public StepTest {};

TEST_F(FrameTest, BadActionOrSlotIsRefusedWithNothingChanged) {
  struct Case {
    int action, actor_slot, other_slot;
  };
  const Case cases[] = {
      {-1, kActor, kOpponent}, {22, kActor, kOpponent}, {1000, kActor, kOpponent}, {kMiai, -1, kOpponent},
      {kMiai, 708, kOpponent}, {kSpecial, kActor, 708}, {kSpecial, kActor, -5},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << k.action << " " << k.actor_slot << " " << k.other_slot);
    acting_rikisi = k.actor_slot;
    other_rikisi = k.other_slot;
    std::memcpy(bout_line.data(), "EARLIER", 7);
    const Snapshot before = snapshot();
    script({});
    EXPECT_EQ(bout_step(k.action, 0, 0), -1);
    EXPECT_TRUE(snapshot() == before);
    EXPECT_TRUE(bounds().empty());
  }
}

TEST_F(FrameTest, DispatchReachesTheHandlersOfThisFamily) {
  // Each action in a state where it applies without a contest, or with one
  // whose lines are its own.
  struct Case {
    int action, phase, first_line, last_line;
  };
  // clang-format off
  const Case cases[] = {
      {kSpecial, kKumiai, 12007, 12008}, {kOsi, kHanare, 1285, 1410},   {kKumi, kHanare, 1411, 1411},
      {kYotsu, kSekkin, 1458, 1458},     {kMiai, kSekkin, 2644, 2644},
  };
  // clang-format on
  for (const Case& k : cases) {
    SCOPED_TRACE(k.action);
    bout_context.phase = k.phase;
    bout_context.nerai_self = bout_context.nerai_opp = kNeraiMigiyotsu;
    ASSERT_EQ(bout_step(k.action, 0, 0), 0);
    const int n = std::stoi(line_now().substr(1));
    EXPECT_GE(n, k.first_line);
    EXPECT_LE(n, k.last_line);
  }
  // The belt grips each reach their own block of lines.
  for (int action = kMigiUwate; action <= kHidariSitate; ++action) {
    SCOPED_TRACE(action);
    const bool inner = action >= kMigiSitate;
    bout_context.phase = kKumiai;
    bout_context.migite_self = bout_context.hidarite_self = inner ? kSasi : kSoto;
    bout_context.migite_opp = bout_context.hidarite_opp = inner ? kSoto : kSasi;
    ASSERT_EQ(bout_step(action, 0, 0), 0);
    const int n = std::stoi(line_now().substr(1));
    const int first = 1491 + 36 * (action - kMigiUwate);
    EXPECT_GE(n, first);
    EXPECT_LT(n, first + 36);
  }
}

TEST_F(FrameTest, LineIsCutAtTwoHundredBytesOnACharacterBoundary) {
  // A full entry with no terminator: exactly its 200 bytes, nothing of the next.
  std::memset(ui_text[500].data(), 'x', kUiTextBytes);
  std::memset(bout_line.data(), '#', kBoutLineBytes);
  bout::line(500);
  EXPECT_EQ(line_now(), std::string(200, 'x'));
  EXPECT_EQ(bout_line[201], '\0');

  // A lead byte in the last place would dangle: it is left out.
  std::memset(ui_text[501].data(), 'y', kUiTextBytes);
  ui_text[501][199] = '\x82';
  bout::line(501);
  EXPECT_EQ(line_now(), std::string(199, 'y'));

  bout::line(12);
  EXPECT_EQ(line_now(), "E12");
  EXPECT_EQ(bout_line[5], '\0');  // nothing of the longer line before
}

TEST_F(FrameTest, TagKeepsEightBytesAndNeverADanglingLeadByte) {
  struct Case {
    const char* entry;
    const char* tag;
  };
  const Case cases[] = {
      {"Push out strongly", "Push out"},
      {"\x89\x9f\x82\xb5\x8f\x6f\x82\xb5", "\x89\x9f\x82\xb5\x8f\x6f\x82\xb5"},  // four double-byte characters
      {"ABCDEFG\x89\x9f", "ABCDEFG"},                                            // the fifth would straddle byte 8
      {"ab", "ab"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.tag);
    std::snprintf(ui_text[600].data(), kUiTextBytes, "%s", k.entry);
    std::memcpy(kimarite_tag.data(), "ZZZZZZZZZ", 9);
    bout::tag(600);
    EXPECT_EQ(tag_now(), k.tag);
    for (std::size_t i = std::strlen(k.tag); i <= 8; ++i) EXPECT_EQ(kimarite_tag[i], '\0') << i;
  }
  bout::no_tag();
  for (std::size_t i = 0; i <= 8; ++i) EXPECT_EQ(kimarite_tag[i], '\0') << i;
}

TEST_F(FrameTest, AdvanceFollowsTheActingSide) {
  bout_context.ring_pos = 3;
  bout::advance(7);
  EXPECT_EQ(bout_context.ring_pos, 10);  // left for the driver to judge
  acting_side = 2;
  bout_context.ring_pos = -1;
  bout::advance(3);
  EXPECT_EQ(bout_context.ring_pos, -4);
  bout::advance(-2);
  EXPECT_EQ(bout_context.ring_pos, -2);
}

// The eight throws: the ability that beats the failure draw and the grip the
// throwing arm needs for the throw to fail at once.
struct GateCase {
  int action;
  std::int32_t N::*ability;
  std::int32_t BoutContext::*arm;
  int grip;
};
const GateCase kGateCases[] = {
    {14, &N::migiuwatenage, &BoutContext::migite_self, kUwate},
    {15, &N::hidariuwatenage, &BoutContext::hidarite_self, kUwate},
    {16, &N::migisitatenage, &BoutContext::migite_self, kSitate},
    {17, &N::hidarisitatenage, &BoutContext::hidarite_self, kSitate},
    {18, &N::migikotenage, &BoutContext::migite_self, kSoto},
    {19, &N::hidarikotenage, &BoutContext::hidarite_self, kSoto},
    {20, &N::migisukuinage, &BoutContext::migite_self, kSasi},
    {21, &N::hidarisukuinage, &BoutContext::hidarite_self, kSasi},
};

TEST_F(FrameTest, ThrowFailureGateFiresOnlyWithDrawAtLeastAbilityInTheGrip) {
  for (const GateCase& k : kGateCases) {
    SCOPED_TRACE(k.action);
    SetUp();
    nagehandan = 500;
    set_abilities(kActor, {{k.ability, 40}});
    bout_context.phase = kKumiai;
    bout_context.*k.arm = k.grip;

    // A draw equal to the ability fails the throw: only kuzure_self and the line change.
    Snapshot expected = snapshot();
    expected.context.kuzure_self = 1;
    script({40});
    EXPECT_TRUE(bout::throw_failure_gate(k.action));
    EXPECT_EQ(bounds(), std::vector<int>{500});
    EXPECT_EQ(line_now(), entry(11999 + k.action - 14));
    std::memcpy(expected.line.data(), bout_line.data(), kBoutLineBytes);
    EXPECT_TRUE(snapshot() == expected);

    // Below the ability, out of the grapple or in another grip: the draw is
    // made and nothing is written.
    bout_context.kuzure_self = 0;
    const Snapshot before = snapshot();
    script({39});
    EXPECT_FALSE(bout::throw_failure_gate(k.action));
    bout_context.phase = kSekkin;
    script({99});
    EXPECT_FALSE(bout::throw_failure_gate(k.action));
    bout_context.phase = kKumiai;
    bout_context.*k.arm = k.grip == kUwate ? kSitate : kUwate;
    script({99});
    EXPECT_FALSE(bout::throw_failure_gate(k.action));
    EXPECT_EQ(bounds(), std::vector<int>{500});
    bout_context.*k.arm = k.grip;
    EXPECT_TRUE(snapshot() == before);
  }
}

TEST_F(FrameTest, SpecialWritesTheOfferLineAndKeepsTheTag) {
  for (int offer : {1, 0, 2}) {
    SCOPED_TRACE(offer);
    SetUp();
    rikisi_table[kOpponent].offer_today = static_cast<std::int8_t>(offer);
    rikisi_table[kActor].offer_today = 1;  // the actor's own mark plays no part
    bout_context.phase = kKumiai;
    bout_context.pose_migi_self = 9;
    bout_context.pose_hidari_self = 13;
    bout_context.muki_self = 0;
    Snapshot expected = snapshot();
    expected.context.kuzure_self = 1;
    expected.context.muki_self = 1;
    expected.context.pose_migi_self = 0;
    expected.context.pose_hidari_self = 0;
    script({});
    EXPECT_EQ(bout_step(kSpecial, 0, 0), 0);
    EXPECT_EQ(line_now(), entry(offer == 1 ? 12007 : 12008));
    std::memcpy(expected.line.data(), bout_line.data(), kBoutLineBytes);
    EXPECT_TRUE(snapshot() == expected);  // the tag included
    EXPECT_TRUE(bounds().empty());
  }
}

TEST_F(FrameTest, MiaiWritesTheLineOfThePhase) {
  for (int phase : {kHanare, kSekkin, kKumiai}) {
    SCOPED_TRACE(phase);
    bout_context.phase = phase;
    bout_context.kuzure_self = 1;
    bout_context.muki_self = 0;
    Snapshot expected = snapshot();
    expected.context.kuzure_self = 0;
    expected.context.muki_self = 1;
    expected.tag.fill('\0');
    script({});
    EXPECT_EQ(bout_step(kMiai, 0, 0), 0);
    EXPECT_EQ(line_now(), entry(2643 + phase));
    std::memcpy(expected.line.data(), bout_line.data(), kBoutLineBytes);
    EXPECT_TRUE(snapshot() == expected);
    EXPECT_TRUE(bounds().empty());
  }
  for (int phase : {-1, 3}) {
    bout_context.phase = phase;
    const Snapshot before = snapshot();
    EXPECT_EQ(bout_step(kMiai, 0, 0), -1);
    EXPECT_TRUE(snapshot() == before);
  }
}

}  // namespace
}  // namespace engine_test
