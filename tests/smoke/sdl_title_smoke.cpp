// Starts the whole program on the real SDL backend (offscreen video, dummy
// audio) in a fresh working folder with the supplied files, waits for the
// title, then sends SIGTERM as a desktop would on logout: the program must end
// through its normal path with the window-closed exit code.
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/startup.h"
#include "platform/test_support.h"
#include "support/working_folder.h"

namespace fs = std::filesystem;

int main() {
  unsetenv("SORELUND_HEADLESS");
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  setenv("SDL_RENDER_DRIVER", "software", 1);
  setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);

  testing_support::WorkingFolder folder;
  fs::copy(fs::path(SORELUND_BUILD_DIR) / "supplied", folder.path(),
           fs::copy_options::recursive | fs::copy_options::overwrite_existing);

  static bool title_seen = false;
  plat::test::record_calls(true);
  plat::test::add_present_hook([](const std::uint32_t*) {
    const auto& calls = plat::test::calls();
    if (!title_seen && std::find(calls.begin(), calls.end(), "LoadGraphScreen") != calls.end()) {
      title_seen = true;
      std::raise(SIGTERM);
    }
  });
  const int code = WinMain(nullptr, nullptr, nullptr, 0);

  const bool ok = title_seen && code == -1;
  std::printf("title %s, exit code %d\n", title_seen ? "shown" : "not shown", code);
  std::printf("%d passed, %d failed\n", ok ? 1 : 0, ok ? 0 : 1);
  return ok ? 0 : 1;
}
