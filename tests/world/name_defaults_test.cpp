// The compiled-in ring-name fragment defaults.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <string>

#include "platform/cp932.h"
#include "world/name_defaults.h"

namespace {

std::string sj(const char* utf8) { return plat::cp932_from_utf8(utf8); }

TEST(NameDefaults, MiddleListRunsNorthToSouthThenAbroad) {
  const char* const first[] = {"札幌", "函館", "小樽", "旭川"};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(kMidDefaults[static_cast<std::size_t>(i)], sj(first[i])) << i;
  const char* const last[] = {"モロッコ", "リビア", "リベリア", "ルワンダ"};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(kMidDefaults[static_cast<std::size_t>(2720 + i)], sj(last[i])) << i;

  auto at = [](const char* utf8) {
    const std::string s = sj(utf8);
    return std::find_if(kMidDefaults.begin(), kMidDefaults.end(), [&](const char* m) { return s == m; }) -
           kMidDefaults.begin();
  };
  const auto naha = at("那覇"), doitu = at("ドイツ"), beikoku = at("米国"), ulaanbaatar = at("ウランバ");
  EXPECT_LT(naha, doitu);
  EXPECT_LT(naha, beikoku);
  EXPECT_LT(naha, ulaanbaatar);
  EXPECT_LT(ulaanbaatar, doitu);

  // Fragments by length in characters, and the names that occur more than once.
  std::array<int, 5> by_length{};
  std::map<std::string, int> seen;
  for (const char* m : kMidDefaults) {
    const std::string s = m;
    ASSERT_TRUE(s.size() >= 2 && s.size() <= 8 && s.size() % 2 == 0) << plat::utf8_from_cp932(s);
    for (std::size_t i = 0; i < s.size(); i += 2)
      ASSERT_TRUE(plat::cp932_lead(static_cast<unsigned char>(s[i]))) << plat::utf8_from_cp932(s);
    ++by_length[s.size() / 2];
    ++seen[s];
  }
  EXPECT_EQ(by_length, (std::array<int, 5>{0, 48, 2007, 469, 200}));
  EXPECT_EQ(std::count_if(seen.begin(), seen.end(), [](const auto& e) { return e.second > 1; }), 215);
}

TEST(NameDefaults, FragmentListIsOneHundredDistinctKanji) {
  const char* const head[] = {"山", "王", "花", "龍", "川", "栄", "海", "光"};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(kFragmentDefaults[static_cast<std::size_t>(i)], sj(head[i])) << i;
  EXPECT_EQ(kFragmentDefaults[97], sj("楽"));
  EXPECT_EQ(kFragmentDefaults[98], sj("優"));
  EXPECT_EQ(kFragmentDefaults[99], sj("蘭"));
  std::set<std::string> seen;
  for (const char* k : kFragmentDefaults) {
    EXPECT_EQ(std::string(k).size(), 2u);
    seen.insert(k);
  }
  EXPECT_EQ(seen.size(), 100u);
}

}  // namespace
