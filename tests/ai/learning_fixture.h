// A world with the two score tables held (normal memory mode), the situation
// index built, every up and down chance 100 and scripted draws, on the screen
// fixture (the practice screens use it too).
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "ai/bout_log.h"
#include "ai/learned_scores.h"
#include "bout/engine/bout.h"
#include "model/learning.h"
#include "model/settings.h"
#include "model/shell.h"
#include "model/situation_index.h"
#include "model/world.h"
#include "platform/test_support.h"
#include "support/screen_fixture.h"

class LearningWorld : public testing_support::ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    memorykakuchouflag = 0;
    ASSERT_TRUE(learning_table_take(kScoreTables[0]));
    ASSERT_TRUE(learning_table_take(kScoreTables[1]));
    ASSERT_EQ(ai_index_table_build(), kSituationSlots);
    chances(100, 100);
    AIkotesukui = 0;
  }
  void TearDown() override {
    ScreenTest::TearDown();
    learning_tables_release();
  }

  static void chances(int up, int down) {
    AIhyoka_updownkakuritu[0].fill(up);
    AIhyoka_updownkakuritu[1].fill(down);
  }
  // Memory-extended mode: the four per-opponent tables as well.
  static void take_extension() {
    memorykakuchouflag = 1;
    for (const auto& ref : kExtensionTables) ASSERT_TRUE(learning_table_take(ref));
  }
  // Memory-short mode: no per-pair table at all.
  static void go_memory_short() {
    learning_tables_release();
    memoryfusokuflag = 1;
  }
  static int score(int w, int o, int n) { return record_score(learned_record(w, o), n); }
  static void set_score(int w, int o, int n, int s) { record_score_store(learned_record(w, o), n, s); }
  static int charge_score(int w, int o, int p) { return record_score(tatiai_record(w, o), p); }
  static void set_charge_score(int w, int o, int p, int s) { record_score_store(tatiai_record(w, o), p, s); }
  static int slot_of(int key) { return ai_index_table[static_cast<std::size_t>(key)]; }
  static void draws(const std::vector<int>& v) {
    plat::test::script_rand(v);
    plat::test::clear_rand_record();
  }
  static std::size_t draws_made() { return plat::test::rand_bounds().size(); }
  // Rank both wrestlers: order (smaller is higher) and class 0..9.
  static void rank(int slot, int jun, int cls) {
    rikisi_table[static_cast<std::size_t>(slot)].banduke_jun = jun;
    rikisi_table[static_cast<std::size_t>(slot)].banduke_nameid = static_cast<std::int8_t>(cls);
  }
};
