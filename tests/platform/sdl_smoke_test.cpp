// The real SDL backend under the offscreen video driver: open a window,
// present, pump, play a sound on the dummy audio driver and close; the picture
// letterboxed in every screen mode, and the mouse mapped back to the frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

#include "platform/core.h"
#include "platform/kit.h"
#include "platform/system_internal.h"
#include "platform/test_support.h"

namespace {

void unset_drivers() {
  for (const char* name : {"SDL_VIDEODRIVER", "SDL_AUDIODRIVER", "SDL_RENDER_DRIVER", "SDL_FRAMEBUFFER_ACCELERATION"})
    unsetenv(name);
}

void set_drivers() {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  // The software renderer keeps the GL driver (and its leaks) out of the
  // sanitizer build, and lets a test read back what the window shows.
  setenv("SDL_RENDER_DRIVER", "software", 1);
  setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
}

TEST(SdlBackend, OpensPresentsPumpsAndCloses) {
  plat::test::reset();
  set_drivers();
  plat::kit().window_mode = true;
  plat::kit().title = "\x8D\x91\x8B\x5A";
  auto sdl = plat::make_sdl_backend();
  const bool opened = sdl->open();
  if (!opened) {
    unset_drivers();
    GTEST_SKIP() << "SDL video cannot start here";
  }

  EXPECT_FALSE(sdl->is_headless());
  std::vector<std::uint32_t> frame(plat::kScreenWidth * plat::kScreenHeight, 0x336699);
  sdl->present(frame.data(), true);
  EXPECT_TRUE(sdl->pump());
  sdl->text_input(true);
  EXPECT_TRUE(sdl->pump());
  sdl->text_input(false);

  auto pcm = std::make_shared<const std::vector<std::int16_t>>(4410 * 2, std::int16_t{1000});
  sdl->audio_start(1, pcm, false);
  sdl->audio_start(2, pcm, true);
  const int start = sdl->clock_ms();
  sdl->sleep_ms(30);
  EXPECT_GE(sdl->clock_ms() - start, 30);
  sdl->audio_stop(2);
  sdl->audio_stop(7);  // never started
  sdl->close();
  sdl->close();
  unset_drivers();
  plat::test::reset();
}

// A frame whose four quarters differ: red, green / blue, white.
std::vector<std::uint32_t> quarters_frame() {
  std::vector<std::uint32_t> frame(plat::kScreenWidth * plat::kScreenHeight);
  for (int y = 0; y < plat::kScreenHeight; ++y) {
    for (int x = 0; x < plat::kScreenWidth; ++x) {
      const bool right = x >= plat::kScreenWidth / 2;
      const bool low = y >= plat::kScreenHeight / 2;
      frame[static_cast<std::size_t>(y * plat::kScreenWidth + x)] =
          low ? (right ? 0xFFFFFFu : 0x0000FFu) : (right ? 0x00FF00u : 0xFF0000u);
    }
  }
  return frame;
}

TEST(SdlBackend, ShowsTheWholePictureLetterboxedAndMapsTheMouseBack) {
  struct Case {
    const char* what;
    bool window_mode;
    int graph_w, graph_h;
    int resize_w, resize_h;   // 0: as opened
    plat::Letterbox picture;  // where the picture must be
  };
  // The offscreen driver's display is 1024x768.
  const Case cases[] = {
      {"full screen", false, 640, 480, 0, 0, {0, 0, 1024, 768}},
      {"full screen, 1024x768 setting", false, 1024, 768, 0, 0, {0, 0, 1024, 768}},
      {"window", true, 640, 480, 0, 0, {0, 0, 640, 480}},
      {"1024x768 window", true, 1024, 768, 0, 0, {0, 0, 1024, 768}},
      {"window made wide", true, 640, 480, 1000, 500, {167, 0, 666, 500}},
      {"window made tall", true, 640, 480, 600, 700, {0, 125, 600, 450}},
  };
  const std::vector<std::uint32_t> frame = quarters_frame();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    plat::test::reset();
    set_drivers();
    plat::kit().window_mode = c.window_mode;
    plat::kit().graph_width = c.graph_w;
    plat::kit().graph_height = c.graph_h;
    auto sdl = plat::make_sdl_backend();
    if (!sdl->open()) {
      unset_drivers();
      GTEST_SKIP() << "SDL video cannot start here";
    }
    if (c.resize_w != 0) {
      ASSERT_TRUE(plat::sdl_resize_window(*sdl, c.resize_w, c.resize_h));
    }
    EXPECT_TRUE(sdl->pump());
    sdl->present(frame.data(), true);

    std::vector<std::uint32_t> shown;
    int w = 0;
    int h = 0;
    ASSERT_TRUE(plat::sdl_read_shown(*sdl, shown, w, h));
    const plat::Letterbox& p = c.picture;
    ASSERT_EQ(w, c.resize_w != 0 ? c.resize_w : (c.window_mode ? c.graph_w : 1024));
    auto at = [&](int x, int y) { return shown[static_cast<std::size_t>(y * w + x)]; };
    // Each quarter in its corner of the picture (the whole picture, scaled) ...
    const int in = 3;
    EXPECT_EQ(at(p.x + in, p.y + in), 0xFF0000u);
    EXPECT_EQ(at(p.x + p.w - 1 - in, p.y + in), 0x00FF00u);
    EXPECT_EQ(at(p.x + in, p.y + p.h - 1 - in), 0x0000FFu);
    EXPECT_EQ(at(p.x + p.w - 1 - in, p.y + p.h - 1 - in), 0xFFFFFFu);
    // ... the middle where the quarters meet ...
    EXPECT_EQ(at(p.x + p.w / 2 - in, p.y + p.h / 2 - in), 0xFF0000u);
    EXPECT_EQ(at(p.x + p.w / 2 + in, p.y + p.h / 2 + in), 0xFFFFFFu);
    // ... and black bars on both sides where the shape leaves room.
    if (p.x > 0) {
      EXPECT_EQ(at(p.x - 2, p.y + p.h / 2), 0u);
      EXPECT_EQ(at(p.x + p.w + 1, p.y + p.h / 2), 0u);
    }
    if (p.y > 0) {
      EXPECT_EQ(at(p.x + p.w / 2, p.y - 2), 0u);
      EXPECT_EQ(at(p.x + p.w / 2, p.y + p.h + 1), 0u);
    }

    // A click at the picture's corners and middle, down and up within one
    // pump: latched, and read back where it went in the frame's coordinates.
    struct Point {
      int wx, wy, fx, fy;
    };
    const Point points[] = {
        {p.x, p.y, 0, 0},
        {p.x + p.w - 1, p.y + p.h - 1, 639, 479},
        {p.x + p.w / 2, p.y + p.h / 2, 320, 240},
    };
    for (const Point& pt : points) {
      ASSERT_TRUE(plat::sdl_send_left_button(*sdl, pt.wx, pt.wy, true));
      ASSERT_TRUE(plat::sdl_send_left_button(*sdl, pt.wx, pt.wy, false));
      EXPECT_TRUE(sdl->pump());
      EXPECT_EQ(plat::input().mouse_buttons, 0);
      EXPECT_EQ(GetMouseInput(), MOUSE_INPUT_LEFT);
      int x = -1;
      int y = -1;
      GetMousePoint(&x, &y);
      EXPECT_NEAR(x, pt.fx, 1) << pt.wx << "," << pt.wy;
      EXPECT_NEAR(y, pt.fy, 1) << pt.wx << "," << pt.wy;
      plat::held_from_before();  // waited out as the input wait does: the next click comes after it
    }
    if (p.x > 0) {
      ASSERT_TRUE(plat::sdl_send_left_button(*sdl, p.x - 5, p.y, true));
      EXPECT_TRUE(sdl->pump());
      EXPECT_LT(plat::input().mouse_x, 0);
    }
    sdl->close();
  }
  unset_drivers();
  plat::test::reset();
}

// Longer than any gap the backend leaves between two pictures shown.
constexpr int kPastPacingMs = 250;

// A backend with its window open in window mode on the offscreen driver;
// null (the drivers unset again) when SDL video cannot start here.
std::unique_ptr<plat::Backend> window_open() {
  plat::test::reset();
  set_drivers();
  plat::kit().window_mode = true;
  auto sdl = plat::make_sdl_backend();
  if (sdl->open()) return sdl;
  unset_drivers();
  return nullptr;
}

// The same picture presented again is not uploaded or drawn; a changed one,
// an exposure and a new window size are. Waiting blocks in the event wait and
// takes what arrives.
TEST(SdlBackend, DrawsOnlyWhatChangedAndWaitsForEvents) {
  auto sdl = window_open();
  if (!sdl) GTEST_SKIP() << "SDL video cannot start here";
  std::vector<std::uint32_t> frame = quarters_frame();
  const int base = plat::sdl_redraws(*sdl);
  sdl->present(frame.data(), true);
  EXPECT_EQ(plat::sdl_redraws(*sdl), base + 1);
  sdl->sleep_ms(kPastPacingMs);
  sdl->present(frame.data(), true);   // drawn again, to the same pixels
  sdl->present(frame.data(), false);  // not drawn at all
  EXPECT_EQ(plat::sdl_redraws(*sdl), base + 1);
  frame[1000] = 0x123456;
  sdl->sleep_ms(kPastPacingMs);
  sdl->present(frame.data(), false);  // untouched, so not even compared
  EXPECT_EQ(plat::sdl_redraws(*sdl), base + 1);
  sdl->present(frame.data(), true);
  EXPECT_EQ(plat::sdl_redraws(*sdl), base + 2);

  EXPECT_TRUE(sdl->pump());
  const int settled = plat::sdl_redraws(*sdl);
  ASSERT_TRUE(plat::sdl_send_expose(*sdl));
  EXPECT_TRUE(sdl->pump());
  EXPECT_EQ(plat::sdl_redraws(*sdl), settled + 1);
  ASSERT_TRUE(plat::sdl_resize_window(*sdl, 800, 600));
  EXPECT_TRUE(sdl->pump());
  EXPECT_GT(plat::sdl_redraws(*sdl), settled + 1);

  // The wait returns at its time without an event, and at once with one.
  int start = sdl->clock_ms();
  sdl->wait_event(40);
  EXPECT_GE(sdl->clock_ms() - start, 40);
  ASSERT_TRUE(plat::sdl_send_left_button(*sdl, 320, 240, true));
  start = sdl->clock_ms();
  sdl->wait_event(5000);
  EXPECT_LT(sdl->clock_ms() - start, 2000);
  EXPECT_EQ(plat::input().mouse_buttons, MOUSE_INPUT_LEFT);
  sdl->close();
  unset_drivers();
  plat::test::reset();
}

// The colour the window shows at its centre (inside the picture in any
// letterbox), or 1 when it cannot be read.
std::uint32_t shown_centre(plat::Backend& sdl) {
  std::vector<std::uint32_t> pixels;
  int w = 0;
  int h = 0;
  if (!plat::sdl_read_shown(sdl, pixels, w, h) || w == 0 || h == 0) return 1;
  return pixels[static_cast<std::size_t>(h / 2) * static_cast<std::size_t>(w) + static_cast<std::size_t>(w / 2)];
}

// Presents the kit's frame filled with `colour`, as ScreenFlip does.
void present_filled(plat::Backend& sdl, std::uint32_t colour) {
  std::uint32_t* f = plat::frame();
  std::fill(f, f + plat::kScreenWidth * plat::kScreenHeight, colour);
  sdl.present(plat::frame_pixels(), plat::take_frame_touched());
}

// Pictures presented faster than the display is given them do not wait for
// it: the last one is held back and shown when due, by a pump, a pause or an
// event wait, and not once the game has begun drawing over it.
TEST(SdlBackend, PacesPicturesWithoutWaitingForTheDisplay) {
  auto sdl = window_open();
  if (!sdl) GTEST_SKIP() << "SDL video cannot start here";
  constexpr int kInterval = 300;  // no stall of the machine makes a picture due
  constexpr int kPast = kInterval + 100;
  plat::sdl_set_show_interval(*sdl, kInterval);
  const int base = plat::sdl_redraws(*sdl);
  present_filled(*sdl, 0x102030);
  EXPECT_EQ(plat::sdl_redraws(*sdl), base + 1);  // after a pause: at once
  present_filled(*sdl, 0x405060);
  EXPECT_TRUE(plat::sdl_holds_back(*sdl));
  EXPECT_TRUE(sdl->pump());
  EXPECT_TRUE(plat::sdl_holds_back(*sdl));  // not due yet
  EXPECT_EQ(plat::sdl_redraws(*sdl), base + 1);
  EXPECT_EQ(shown_centre(*sdl), 0x102030u);

  plat::frame()[0] = 0;  // the next picture is begun: the one held back is stale
  sdl->sleep_ms(kPast);
  EXPECT_TRUE(sdl->pump());
  EXPECT_EQ(plat::sdl_redraws(*sdl), base + 1);
  EXPECT_EQ(shown_centre(*sdl), 0x102030u);
  present_filled(*sdl, 0x708090);  // due long since: shown at once
  EXPECT_FALSE(plat::sdl_holds_back(*sdl));
  EXPECT_EQ(shown_centre(*sdl), 0x708090u);

  struct Case {
    const char* name;
    void (*take)(plat::Backend&);
  };
  const Case cases[] = {
      {"pump",
       [](plat::Backend& b) {
         for (int i = 0; i < 2 * kPast && plat::sdl_holds_back(b); ++i) {
           b.sleep_ms(1);
           b.pump();
         }
       }},
      {"pause", [](plat::Backend& b) { b.sleep_ms(kPast); }},
      {"event wait",
       [](plat::Backend& b) {
         // Each wait ends at an event or when the picture falls due.
         const int start = b.clock_ms();
         while (plat::sdl_holds_back(b) && b.clock_ms() - start < 2000) b.wait_event(5000);
         EXPECT_LT(b.clock_ms() - start, 2000);
       }},
  };
  std::uint32_t colour = 0x00AA00;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    sdl->sleep_ms(kPast);
    present_filled(*sdl, 0xAA0000);
    present_filled(*sdl, ++colour);
    ASSERT_TRUE(plat::sdl_holds_back(*sdl));
    c.take(*sdl);
    EXPECT_FALSE(plat::sdl_holds_back(*sdl));
    EXPECT_EQ(shown_centre(*sdl), colour);
  }
  sdl->close();
  unset_drivers();
  plat::test::reset();
}

// Full screen opens a window already the display's size: without a window
// manager the full-screen request is never carried out, and a smaller window
// would show a cut-off part of the picture.
TEST(SdlBackend, FullScreenWindowCoversTheDisplayFromTheStart) {
  struct Case {
    bool window_mode;
    int graph_w, graph_h;
    plat::WindowPlace expected;
  };
  const Case cases[] = {
      {false, 640, 480, {-1920, 0, 1920, 1080, true}},
      {false, 1024, 768, {-1920, 0, 1920, 1080, true}},
      {true, 640, 480, {-1280, 300, 640, 480, false}},
      {true, 1024, 768, {-1472, 156, 1024, 768, false}},
  };
  for (const Case& c : cases) {
    const plat::WindowPlace got = plat::window_place(c.window_mode, c.graph_w, c.graph_h, -1920, 0, 1920, 1080);
    EXPECT_EQ(got.x, c.expected.x) << c.graph_w;
    EXPECT_EQ(got.y, c.expected.y) << c.graph_w;
    EXPECT_EQ(got.w, c.expected.w) << c.graph_w;
    EXPECT_EQ(got.h, c.expected.h) << c.graph_w;
    EXPECT_EQ(got.full_screen, c.expected.full_screen) << c.graph_w;
  }
}

}  // namespace
