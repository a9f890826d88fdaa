// The compiled-in ring-name fragment defaults.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <set>
#include <string>

#include "platform/cp932.h"
#include "world/name_defaults.h"

namespace {

std::string sj(const char* utf8) { return plat::cp932_from_utf8(utf8); }

// One fragment for each hometown row in its order: Japan's places north to
// south, then the places abroad, each one to three kanji (a place abroad by
// kanji of its land, not its name).
TEST(NameDefaults, MiddleListRunsNorthToSouthThenAbroad) {
  const char* const first[] = {"札幌", "函館", "小樽", "旭川"};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(kMidDefaults[static_cast<std::size_t>(i)], sj(first[i])) << i;
  const char* const last[] = {"東島", "南星", "群島"};  // Tonga: 'Ohonua, Hihifo, Ha'apai
  for (int i = 0; i < 3; ++i) EXPECT_EQ(kMidDefaults[static_cast<std::size_t>(2721 + i)], sj(last[i])) << i;

  auto at = [](const char* utf8) {
    const std::string s = sj(utf8);
    return std::find_if(kMidDefaults.begin(), kMidDefaults.end(), [&](const char* m) { return s == m; }) -
           kMidDefaults.begin();
  };
  EXPECT_LT(at("那覇"), at("蒼天"));
  EXPECT_EQ(at("ウランバ"), static_cast<std::ptrdiff_t>(kMidDefaults.size()));

  std::array<int, 4> by_length{};
  for (const char* m : kMidDefaults) {
    const std::string s = m;
    ASSERT_TRUE(s.size() >= 2 && s.size() <= 6 && s.size() % 2 == 0) << plat::utf8_from_cp932(s);
    // Kanji lead with 0x88 or more; 々 is 81 58; kana lead with 0x82 and 0x83.
    for (std::size_t i = 0; i < s.size(); i += 2) {
      const auto lead = static_cast<unsigned char>(s[i]);
      ASSERT_TRUE(lead >= 0x88 || s.compare(i, 2, "\x81\x58") == 0) << plat::utf8_from_cp932(s);
    }
    ++by_length[s.size() / 2];
  }
  EXPECT_GT(by_length[1], 0);
  EXPECT_GT(by_length[3], 0);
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
