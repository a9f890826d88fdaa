// Text drawing: each face draws Japanese text with a width, vertical text runs
// downward, cut strings draw only their whole characters, and every draw is
// recorded.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "platform/core.h"
#include "platform/cp932.h"
#include "platform/kit.h"
#include "platform/test_support.h"

namespace {

namespace t = plat::test;

std::string sj(const char* utf8) { return plat::cp932_from_utf8(utf8); }

struct Ink {
  int count = 0;
  int left = plat::kScreenWidth, top = plat::kScreenHeight, right = -1, bottom = -1;
  int width() const { return right - left + 1; }
  int height() const { return bottom - top + 1; }
};

// Pixels that are not black, and their bounding box.
Ink ink() {
  Ink k;
  const std::uint32_t* f = plat::frame();
  for (int y = 0; y < plat::kScreenHeight; ++y) {
    for (int x = 0; x < plat::kScreenWidth; ++x) {
      if ((f[y * plat::kScreenWidth + x] & 0xFFFFFF) == 0) continue;
      ++k.count;
      k.left = std::min(k.left, x);
      k.right = std::max(k.right, x);
      k.top = std::min(k.top, y);
      k.bottom = std::max(k.bottom, y);
    }
  }
  return k;
}

std::vector<std::uint32_t> snapshot() {
  return {plat::frame(), plat::frame() + plat::kScreenWidth * plat::kScreenHeight};
}

void clear_frame() { std::fill_n(plat::frame(), plat::kScreenWidth * plat::kScreenHeight, 0u); }

class Font : public ::testing::Test {
 protected:
  void SetUp() override {
    t::reset();
    clear_frame();
  }
  void TearDown() override { t::reset(); }
};

TEST_F(Font, EveryFaceDrawsJapaneseText) {
  const std::string text = sj("相撲部屋");
  struct Case {
    const char* face;  // UTF-8; nullptr for the default face
    bool vertical;
  };
  const Case cases[] = {{nullptr, false},   {"MS Gothic", false}, {"ＭＳ ゴシック", false}, {"Unknown Face", false},
                        {"MS 明朝", false}, {"ＭＳ 明朝", false}, {"@HG行書体", true}};
  std::vector<std::uint32_t> gothic, mincho;
  for (const Case& c : cases) {
    clear_frame();
    const std::string face = c.face != nullptr ? sj(c.face) : std::string();
    const int font = CreateFontToHandle(c.face != nullptr ? face.c_str() : nullptr, 24, 3);
    ASSERT_GE(font, 0);
    EXPECT_EQ(DrawStringToHandle(100, 100, text.c_str(), GetColor(255, 255, 255), font), 0);
    const Ink k = ink();
    const char* name = c.face != nullptr ? c.face : "default";
    EXPECT_GT(k.count, 200) << name;
    EXPECT_GE(k.left, 100) << name;
    EXPECT_GE(k.top, 100) << name;
    EXPECT_EQ(GetDrawStringWidthToHandle(text.c_str(), static_cast<int>(text.size()), font), 96) << name;
    // A vertical face runs down the column, a horizontal one across the line.
    if (c.vertical) {
      EXPECT_GT(k.height(), 72) << name;
      EXPECT_LE(k.width(), 24) << name;
    } else {
      EXPECT_GT(k.width(), 72) << name;
      EXPECT_LE(k.height(), 24) << name;
    }
    if (c.face == nullptr) gothic = snapshot();
    if (c.face != nullptr && std::strcmp(c.face, "MS Gothic") == 0) {
      EXPECT_EQ(snapshot(), gothic);
    }
    if (c.face != nullptr && std::strcmp(c.face, "MS 明朝") == 0) mincho = snapshot();
  }
  EXPECT_NE(gothic, mincho) << "the mincho names must draw the other face";
}

TEST_F(Font, PlainFontSizeFaceAndVerticalDrawing) {
  EXPECT_EQ(GetFontSize(), 16);
  SetFontSize(100);
  EXPECT_EQ(GetFontSize(), 36);
  SetFontSize(1);
  EXPECT_EQ(GetFontSize(), 6);
  SetFontSize(16);
  const std::string text = sj("ab相撲");
  EXPECT_EQ(GetDrawStringWidth(text.c_str(), static_cast<int>(text.size())), 8 + 8 + 16 + 16);
  EXPECT_EQ(GetDrawStringWidth(text.c_str(), 3), 16);  // the cut kanji does not count
  EXPECT_EQ(GetDrawStringWidth(text.c_str(), 1000), 48);

  DrawVString(300, 50, text.c_str(), GetColor(0, 255, 0));
  const Ink k = ink();
  EXPECT_GE(k.top, 50);
  EXPECT_GT(k.height(), 3 * 16);
  EXPECT_LE(k.width(), 16);
  for (int y = k.top; y <= k.bottom; ++y) {
    for (int x = k.left; x <= k.right; ++x) {
      const std::uint32_t p = plat::frame()[y * plat::kScreenWidth + x];
      ASSERT_EQ(p & 0xFF00FF, 0u) << "only the green channel is blended in";
    }
  }

  // An '@' face set for plain drawing makes DrawString vertical too.
  clear_frame();
  ChangeFont(sj("@HG行書体").c_str());
  DrawString(10, 10, text.c_str(), GetColor(255, 255, 255));
  EXPECT_GT(ink().height(), ink().width());
  plat::reset_font_state();
  EXPECT_EQ(GetFontSize(), 16);
  EXPECT_EQ(GetDrawStringWidth(text.c_str(), -1), 48);
}

// Thin strokes such as the underscore survive hinting at every size.
TEST_F(Font, ThinGlyphsAreNotLost) {
  for (int size : {12, 16, 24}) {
    SCOPED_TRACE(size);
    clear_frame();
    const int font = CreateFontToHandle(nullptr, size, -1, -1);
    DrawStringToHandle(10, 10, "___", GetColor(255, 255, 255), font);
    EXPECT_GE(ink().width(), 2 * size / 2) << "underscores drawn";
  }
}

TEST_F(Font, CutStringDrawsOnlyWholeCharacters) {
  DrawString(20, 20, "a", GetColor(255, 255, 255));
  const std::vector<std::uint32_t> just_a = snapshot();
  // The text ends right after a lead byte, in a buffer of exactly its size.
  const std::string whole = sj("a相");
  std::vector<char> cut = {whole[0], whole[1], '\0'};
  clear_frame();
  EXPECT_EQ(DrawString(20, 20, cut.data(), GetColor(255, 255, 255)), 0);
  EXPECT_EQ(snapshot(), just_a);
  EXPECT_EQ(GetDrawStringWidth(cut.data(), 3), 8);
  EXPECT_EQ(DrawString(20, 20, nullptr, 0), -1);
  // Text off the frame's edges is clipped, not written out of bounds.
  EXPECT_EQ(DrawString(-10, -8, whole.c_str(), GetColor(255, 255, 255)), 0);
  EXPECT_EQ(DrawString(630, 470, whole.c_str(), GetColor(255, 255, 255)), 0);
}

TEST_F(Font, HandlesAndTheDrawnTextRecord) {
  const int font = CreateFontToHandle(nullptr, 20, 1);
  const std::string text = sj("東方");
  DrawStringToHandle(5, 6, text.c_str(), GetColor(1, 2, 3), font);
  DrawVStringToHandle(7, 8, text.c_str(), GetColor(1, 2, 3), font);
  DrawString(9, 10, "x", GetColor(4, 5, 6));
  ASSERT_EQ(t::drawn_text().size(), 3u);
  const t::DrawnText& h = t::drawn_text()[0];
  EXPECT_EQ(h.text, text);
  EXPECT_EQ(h.x, 5);
  EXPECT_EQ(h.y, 6);
  EXPECT_EQ(h.color, GetColor(1, 2, 3));
  EXPECT_EQ(h.size, 20);
  EXPECT_FALSE(h.vertical);
  // The width is the pen's advance along the line, as measured.
  EXPECT_EQ(h.width, GetDrawStringWidthToHandle(text.c_str(), -1, font));
  EXPECT_GT(h.width, 0);
  EXPECT_TRUE(t::drawn_text()[1].vertical);
  EXPECT_EQ(t::drawn_text()[1].width, h.width);
  EXPECT_EQ(t::drawn_text()[2].size, 16);
  EXPECT_EQ(t::drawn_text()[2].width, 8);
  EXPECT_TRUE(t::text_was_drawn("東方"));

  EXPECT_EQ(DeleteFontToHandle(font), 0);
  EXPECT_EQ(DeleteFontToHandle(font), -1);
  EXPECT_EQ(DrawStringToHandle(0, 0, "x", 0, font), -1);
  EXPECT_EQ(DrawStringToHandle(0, 0, "x", 0, 999), -1);
  EXPECT_EQ(GetDrawStringWidthToHandle("x", 1, font), -1);
  EXPECT_EQ(GetDrawStringWidthToHandle("x", 1, DX_DEFAULT_FONT_HANDLE), 8);
}

}  // namespace
