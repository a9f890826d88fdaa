// Boxes, lines and pixels in the software frame.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <functional>

#include "platform/core.h"
#include "platform/kit.h"
#include "platform/test_support.h"

namespace {

constexpr int W = plat::kScreenWidth;
constexpr int H = plat::kScreenHeight;
// The three bytes differ, so a swapped colour channel shows as a wrong pixel, and the value is not
// 0, so ink can be told from a cleared frame.
constexpr unsigned int kInk = 0x123456;

// Rows follow one another in the frame, W pixels each. There is no bounds check: x must lie in
// 0..W-1 and y in 0..H-1.
std::uint32_t px(int x, int y) { return plat::frame()[y * W + x]; }

// Every pixel of the frame is kInk where `inked` holds and 0 elsewhere.
void expect_frame(const std::function<bool(int, int)>& inked, const char* what) {
  // Every mismatch is counted but only the first five are printed, so a wholly wrong frame does
  // not flood the log; the last check gives the total.
  int wrong = 0;
  for (int y = 0; y < H; ++y) {
    for (int x = 0; x < W; ++x) {
      const std::uint32_t want = inked(x, y) ? kInk : 0;
      if (px(x, y) != want && ++wrong <= 5) {
        ADD_FAILURE() << what << ": pixel (" << x << ", " << y << ") is " << std::hex << px(x, y) << ", want " << want;
      }
    }
  }
  EXPECT_EQ(wrong, 0) << what;
}

class DrawTest : public ::testing::Test {
 protected:
  void SetUp() override { plat::test::reset(); }
};

TEST_F(DrawTest, GetColorPacksAndClamps) {
  EXPECT_EQ(GetColor(0x12, 0x34, 0x56), 0x123456u);
  EXPECT_EQ(GetColor(255, 255, 255), 0xFFFFFFu);
  // Each channel is clamped on its own: -5 becomes 00, 300 becomes FF and 128 stays 80.
  EXPECT_EQ(GetColor(-5, 300, 128), 0x00FF80u);
}

TEST_F(DrawTest, BoxCoversUpToTheExclusiveEndCorner) {
  struct Case {
    const char* what;
    int x1, y1, x2, y2, fill;
    int left, top, right, bottom;  // the covered rectangle, right and bottom exclusive
  };
  // The outline from -1 to W + 1 has its edges at -1 and W, just off the frame, so nothing is
  // inked although the box encloses every pixel. The INT_MIN to INT_MAX box has a width that does
  // not fit in an int.
  const Case cases[] = {
      {"filled", 2, 3, 6, 8, 1, 2, 3, 6, 8},
      {"outline", 2, 3, 8, 9, 0, 2, 3, 8, 9},
      {"swapped corners", 6, 8, 2, 3, 1, 2, 3, 6, 8},
      {"outline two wide is solid", 10, 10, 12, 15, 0, 10, 10, 12, 15},
      {"one pixel", 5, 5, 6, 6, 0, 5, 5, 6, 6},
      {"empty width", 5, 5, 5, 9, 1, 0, 0, 0, 0},
      {"clipped fill", -20, -10, 3, 2, 1, 0, 0, 3, 2},
      {"clipped at far edges", 630, 470, 900, 900, 1, 630, 470, W, H},
      {"outline on the frame border", 0, 0, W, H, 0, 0, 0, W, H},
      {"outline entirely outside the frame", -1, -1, W + 1, H + 1, 0, 0, 0, 0, 0},
      {"huge coordinates", INT_MIN, INT_MIN, INT_MAX, INT_MAX, 1, 0, 0, W, H},
  };
  for (const Case& c : cases) {
    ClearDrawScreen();
    DrawBox(c.x1, c.y1, c.x2, c.y2, kInk, c.fill);
    // Edges come from the sorted, unclipped corners. An outline two wide from x 10 to 12 has l =
    // 10 and r - 1 = 11, so both columns are edges and the box is solid.
    const int l = std::min(c.x1, c.x2), t = std::min(c.y1, c.y2);
    const int r = std::max(c.x1, c.x2), b = std::max(c.y1, c.y2);
    expect_frame(
        [&](int x, int y) {
          if (x < c.left || x >= c.right || y < c.top || y >= c.bottom) return false;
          return c.fill != 0 || x == l || x == r - 1 || y == t || y == b - 1;
        },
        c.what);
  }
}

TEST_F(DrawTest, LineLeavesOutTheEndPoint) {
  struct Case {
    const char* what;
    int x1, y1, x2, y2;
    std::function<bool(int, int)> inked;
  };
  // The start point is inked and the end point is not, so direction matters: 1 to 5 inks 1..4,
  // while 5 to 1 inks 5..2. The huge lines span 4000000000, more than a 32-bit int holds.
  const Case cases[] = {
      {"right", 1, 1, 5, 1, [](int x, int y) { return y == 1 && x >= 1 && x <= 4; }},
      {"left", 5, 1, 1, 1, [](int x, int y) { return y == 1 && x >= 2 && x <= 5; }},
      {"down", 3, 1, 3, 5, [](int x, int y) { return x == 3 && y >= 1 && y <= 4; }},
      {"up", 3, 5, 3, 1, [](int x, int y) { return x == 3 && y >= 2 && y <= 5; }},
      {"diagonal", 0, 0, 4, 4, [](int x, int y) { return x == y && x < 4; }},
      {"anti-diagonal", 4, 0, 0, 4, [](int x, int y) { return x + y == 4 && y < 4; }},
      {"zero length", 7, 7, 7, 7, [](int, int) { return false; }},
      {"clipped diagonal", -1000, -1000, 1000, 1000, [](int x, int y) { return x == y; }},
      {"huge horizontal", -2000000000, 240, 2000000000, 240, [](int, int y) { return y == 240; }},
      {"huge diagonal", -2000000000, -2000000000, 2000000000, 2000000000, [](int x, int y) { return x == y; }},
      {"off frame", -50, -5, 700, -1, [](int, int) { return false; }},
  };
  for (const Case& c : cases) {
    ClearDrawScreen();
    DrawLine(c.x1, c.y1, c.x2, c.y2, kInk);
    expect_frame(c.inked, c.what);
  }
}

// A sloped line has one pixel per step of its major axis, each within half a
// pixel of the ideal line, also where it is clipped.
TEST_F(DrawTest, SlopedLineFollowsTheIdealLine) {
  struct Case {
    int x1, y1, x2, y2;
  };
  const Case cases[] = {{0, 0, 6, 2}, {10, 20, 3, 60}, {600, 5, 20, 100}, {-300, 10, 900, 250}, {320, -500, 100, 900}};
  for (const Case& c : cases) {
    ClearDrawScreen();
    DrawLine(c.x1, c.y1, c.x2, c.y2, kInk);
    const bool x_major = std::abs(c.x2 - c.x1) >= std::abs(c.y2 - c.y1);
    const int steps = x_major ? std::abs(c.x2 - c.x1) : std::abs(c.y2 - c.y1);
    const int dir = (x_major ? c.x2 - c.x1 : c.y2 - c.y1) > 0 ? 1 : -1;
    int expected = 0;
    for (int k = 0; k < steps; ++k) {
      const int major = (x_major ? c.x1 : c.y1) + dir * k;
      // Exact minor coordinate at step k. For 0,0 to 6,2 at k = 2 it is 0 + 2 * 2 / 6 = 0.67, so
      // row 1 must be inked.
      const double minor = (x_major ? c.y1 : c.x1) + double(k) * (x_major ? c.y2 - c.y1 : c.x2 - c.x1) / steps;
      // Only the major axis is checked for clipping, so a new case must keep its minor coordinate
      // inside the frame, or the step expects a pixel that cannot exist.
      if (major < 0 || major >= (x_major ? W : H)) continue;
      // The range is wider than needed and the 0.5 test below narrows it: 0.67 gives rows 0 to 2,
      // of which only row 1 is near enough. At an exact half either neighbour will do, but not
      // both.
      const int lo = static_cast<int>(std::floor(minor - 0.5)), hi = static_cast<int>(std::ceil(minor + 0.5));
      int found = 0;
      for (int m = lo; m <= hi; ++m) {
        const int x = x_major ? major : m, y = x_major ? m : major;
        if (plat::in_frame(x, y) && px(x, y) == kInk && std::abs(m - minor) <= 0.5) ++found;
      }
      EXPECT_EQ(found, 1) << c.x1 << "," << c.y1 << " -> " << c.x2 << "," << c.y2 << " step " << k;
      ++expected;
    }
    int inked = 0;
    // The steps above look only near the line; the total over the whole frame catches stray pixels
    // elsewhere.
    for (int i = 0; i < W * H; ++i) inked += plat::frame()[i] == kInk;
    EXPECT_EQ(inked, expected) << c.x1 << "," << c.y1 << " -> " << c.x2 << "," << c.y2;
  }
}

TEST_F(DrawTest, PixelAndClear) {
  DrawPixel(0, 0, kInk);
  DrawPixel(W - 1, H - 1, kInk);
  // Without a check on x these two would wrap to neighbouring rows: (-1, 3) to (W - 1, 2) and (W,
  // 3) to (0, 4). Row H lies past the end of the frame.
  DrawPixel(-1, 3, kInk);
  DrawPixel(W, 3, kInk);
  DrawPixel(3, H, kInk);
  expect_frame([](int x, int y) { return (x == 0 && y == 0) || (x == W - 1 && y == H - 1); }, "pixels");
  EXPECT_EQ(SetDrawScreen(DX_SCREEN_BACK), 0);
  // The frame is filled first so that the clear has something to erase.
  DrawBox(0, 0, W, H, kInk, 1);
  ClearDrawScreen();
  expect_frame([](int, int) { return false; }, "cleared");
}

}  // namespace
