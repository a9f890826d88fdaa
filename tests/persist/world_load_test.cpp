// What a loaded world puts back of the last tournament that a run keeps only
// in memory: the promotions the progress views mark, made again from the
// records; the prize winners stay unawarded without an archive to read.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "model/rikisi.h"
#include "model/world.h"
#include "persist/world_load.h"
#include "support/screen_fixture.h"
#include "tournament_rules/prizes.h"

namespace {

using namespace banduke_class;

class LoadedWorld : public testing_support::ScreenTest {};

std::vector<std::int32_t> listed(const std::array<std::int32_t, kRikisiCount>& list, std::int32_t count) {
  std::vector<std::int32_t> out(list.begin(), list.begin() + count);
  std::sort(out.begin(), out.end());
  return out;
}

TEST_F(LoadedWorld, PromotionsOfTheRunningListAreMarkedAgain) {
  struct Case {
    const char* name;
    std::vector<int> history;  // rank classes, the last tournament first
    int now;
    bool shoushin, back;
  };
  const std::vector<Case> cases = {
      {"new yokozuna", {oozeki, oozeki}, yokoduna, true, false},
      {"first oozeki", {sekiwake, komusubi}, oozeki, true, false},
      {"oozeki back after one tournament", {sekiwake, oozeki}, oozeki, false, true},
      {"oozeki again later", {sekiwake, sekiwake, oozeki}, oozeki, false, false},
      {"oozeki stays", {oozeki}, oozeki, false, false},
      {"sekiwake risen", {komusubi}, sekiwake, false, false},
      {"a recruit", {}, jonokuti, false, false},
  };
  for (RikisiRecord& r : rikisi_table) {
    r.hist_nameid.fill(-1);
    r.banduke_nameid = jonokuti;
  }
  for (std::size_t i = 0; i < cases.size(); ++i) {
    RikisiRecord& r = rikisi_table[i + 10];
    for (std::size_t k = 0; k < cases[i].history.size(); ++k)
      r.hist_nameid[k] = static_cast<std::int8_t>(cases[i].history[k]);
    r.banduke_nameid = static_cast<std::int8_t>(cases[i].now);
  }
  shukunshou_rikisi = kantoushou_rikisi = ginoushou_rikisi = 3;
  ASSERT_TRUE(loaded_lists_rebuild());
  std::vector<std::int32_t> shoushin, back;
  for (std::size_t i = 0; i < cases.size(); ++i) {
    if (cases[i].shoushin) shoushin.push_back(static_cast<std::int32_t>(i + 10));
    if (cases[i].back) back.push_back(static_cast<std::int32_t>(i + 10));
  }
  EXPECT_EQ(listed(shoushin_list, shoushin_count), shoushin);
  EXPECT_EQ(listed(ozeki_list, ozeki_count), back);
  EXPECT_EQ(shukunshou_rikisi, -1);  // no archive: no prize read
  EXPECT_EQ(kantoushou_rikisi, -1);
  EXPECT_EQ(ginoushou_rikisi, -1);
}

}  // namespace
