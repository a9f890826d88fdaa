// The real SDL backend under the offscreen video driver: open a window,
// present, pump, play a sound on the dummy audio driver and close.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "platform/core.h"
#include "platform/test_support.h"

namespace {

void unset_drivers() {
  for (const char* name : {"SDL_VIDEODRIVER", "SDL_AUDIODRIVER", "SDL_RENDER_DRIVER", "SDL_FRAMEBUFFER_ACCELERATION"})
    unsetenv(name);
}

TEST(SdlBackend, OpensPresentsPumpsAndCloses) {
  plat::test::reset();
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  // The software renderer keeps the GL driver (and its leaks) out of the
  // sanitizer build.
  setenv("SDL_RENDER_DRIVER", "software", 1);
  setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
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
  sdl->present(frame.data());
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

}  // namespace
