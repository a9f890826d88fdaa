// Starts the whole program on the real SDL backend (offscreen video, dummy
// audio) in a fresh working folder with the supplied files, waits for the
// title, then sends SIGTERM as a desktop would on logout: the program must end
// through its normal path with the window-closed exit code. Before it, on the
// same window, one shown bout between two plain wrestlers is played to its
// end, Enter being pressed at every picture.
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <SDL.h>

#include "app/startup.h"
#include "bout/driver/bout_run.h"
#include "model/saved.h"
#include "model/settings.h"
#include "model/shell.h"
#include "model/ui_text.h"
#include "model/world.h"
#include "model/world_reset.h"
#include "platform/kit.h"
#include "platform/test_support.h"
#include "support/working_folder.h"

namespace fs = std::filesystem;

namespace {

// Enter down at one picture and up at the next, through the window's own queue.
void enter_toggled() {
  static bool down = false;
  SDL_Event e{};
  e.type = down ? SDL_KEYUP : SDL_KEYDOWN;
  e.key.keysym.scancode = SDL_SCANCODE_RETURN;
  e.key.keysym.sym = SDLK_RETURN;
  e.key.state = down ? SDL_RELEASED : SDL_PRESSED;
  SDL_PushEvent(&e);
  down = !down;
}

bool bout_running = false;

// One bout of slots 1 and 2, the first watched, the message wait 1 ms: its
// result, or 0 when the kit did not start or the window went. The kit stays
// up for the program that follows.
int shown_bout_played() {
  world_reset_all();
  if (DxLib_Init() != 0) return 0;
  ui_text_load();
  for (int w : {1, 2}) {
    RikisiRecord& r = rikisi_table[static_cast<std::size_t>(w)];
    for (const NouryokuColumn& c : nouryoku_csv_columns) r.nouryoku.*c.value = 50;
    r.nouryoku.sutamina = 150;
    r.sakusen = 3;
    sakusen_record_defaults(sakusen_table[static_cast<std::size_t>(w)]);
  }
  rikisi_table[1].kansenflag = 1;
  auto_advance_wait_ms = 1;
  bgm_on = 0;
  fast_forward_mode = kFastForwardOff;
  game_state = kGameStateRunning;
  plat::test::add_present_hook([](const std::uint32_t*) {
    if (bout_running) enter_toggled();
  });
  bout_running = true;
  const int r = bout_run(1, 2);
  bout_running = false;
  return game_state == kGameStateQuit ? 0 : r;
}

}  // namespace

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
  const int winner = shown_bout_played();
  std::printf("shown bout: winner side %d\n", winner);
  const int code = WinMain(nullptr, nullptr, nullptr, 0);
  std::printf("title %s, exit code %d\n", title_seen ? "shown" : "not shown", code);

  const bool ok = title_seen && code == -1 && (winner == 1 || winner == 2);
  std::printf("%d passed, %d failed\n", ok ? 1 : 0, ok ? 0 : 1);
  return ok ? 0 : 1;
}
