// What the bout-step tests share: a clean bout between wrestler slots 1
// (the actor) and 2, a text table in which entry n reads "E<n>", the
// default random ranges, and a snapshot of everything a step may write.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "bout/engine/bout.h"
#include "bout/engine/step.h"
#include "model/settings.h"
#include "model/shell.h"
#include "model/world.h"
#include "platform/test_support.h"
#include "support/screen_fixture.h"
#include "support/wrestler_slots.h"

namespace engine_test {

using N = NouryokuBlock;
using testing_support::Abilities;
using testing_support::set_abilities;

inline constexpr int kActor = 1;
inline constexpr int kOpponent = 2;

// Everything a step can write.
struct Snapshot {
  BoutContext context;
  std::array<char, kBoutLineBytes> line;
  std::array<char, kKimariteTagBytes> tag;
  bool operator==(const Snapshot& o) const {
    return std::memcmp(&context, &o.context, sizeof context) == 0 && line == o.line && tag == o.tag;
  }
};
inline Snapshot snapshot() { return {bout_context, bout_line, kimarite_tag}; }

inline std::string line_now() { return std::string(bout_line.data()); }
inline std::string tag_now() { return std::string(kimarite_tag.data()); }
inline std::string entry(int n) { return "E" + std::to_string(n); }

class StepTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing_support::program_restart();
    testing_support::text_table_fill();
    bout_rand_range = {3, 20, 80, 40, 3, 3};
    nagehandan = 99;
    bout_context = BoutContext{};
    bout_context.joutai_self = 2;
    bout_context.joutai_opp = 2;
    bout_context.muki_self = 1;
    bout_context.muki_opp = 1;
    bout_context.balance_self = 10;
    bout_context.balance_opp = 10;
    acting_side = 1;
    acting_rikisi = kActor;
    other_rikisi = kOpponent;
    bout_line.fill('\0');
    kimarite_tag.fill('\0');
    // A tag left by an earlier step, to see whether a step keeps or empties it.
    std::memcpy(kimarite_tag.data(), "OLDTAG", 6);
  }

  // Scripts the draws and starts recording their bounds.
  static void script(const std::vector<int>& values) {
    plat::test::script_rand(values);
    plat::test::clear_rand_record();
  }
  static std::vector<int> bounds() { return plat::test::rand_bounds(); }
};

}  // namespace engine_test
