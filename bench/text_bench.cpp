// Drawing a full 640x480 screen of 12-pixel Japanese text (30 rows of 53
// full-width characters), with the glyph cache warm.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "platform/cp932.h"
#include "platform/kit.h"
#include "platform/test_support.h"

namespace {

void BM_FullScreenJapaneseText12(benchmark::State& state) {
  setenv("SORELUND_HEADLESS", "1", 1);
  plat::test::reset();
  DxLib_Init();
  const int font = CreateFontToHandle(nullptr, 12, -1, -1);
  std::string row_utf8;
  const char* words[] = {"横綱", "大関", "関脇", "小結", "前頭", "十両", "幕下", "押し出し", "寄り切り", "上手投げ"};
  // Each character here takes three bytes in UTF-8, so the loop stops at 159 bytes or more. Two
  // rounds of the ten words give 52 characters (156 bytes), and one more word makes 54, one too
  // many.
  for (int i = 0; row_utf8.size() < 53 * 3; ++i) row_utf8 += words[i % 10];
  std::string row = plat::cp932_from_utf8(row_utf8);
  // In CP932 those 54 characters take 108 bytes; the limit of 106 leaves 53, which is 636 pixels
  // wide.
  row.resize(plat::cp932_cut_length(row, 106));
  const unsigned color = GetColor(190, 190, 190);
  for (auto _ : state) {
    for (int y = 0; y < 480; y += 16) DrawStringToHandle(0, y, row.c_str(), color, font);
    plat::test::clear_drawn_text();
  }
  DxLib_End();
}
BENCHMARK(BM_FullScreenJapaneseText12)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
