#include "support/records_walk.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <map>

#include "model/shell.h"
#include "platform/kit.h"
#include "platform/test_support.h"
#include "screens/records/kiroku_tab.h"
#include "screens/records/tosiyori_history.h"
#include "support/screen_fixture.h"
#include "support/world_digest.h"

namespace testing_support {

namespace {

namespace fs = std::filesystem;

// A typed number, then time for the entry's release wait to end.
void typed(const char* number) {
  type(number);
  plat::test::queue_wait(300);
}

std::uint64_t file_digest(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::uint64_t h = 1469598103934665603ull;
  char buf[65536];
  while (in.read(buf, sizeof buf) || in.gcount() > 0) {
    for (std::streamsize i = 0; i < in.gcount(); ++i) h = (h ^ static_cast<unsigned char>(buf[i])) * 1099511628211ull;
  }
  return h;
}

std::map<std::string, std::uint64_t> folder_digests(const fs::path& root) {
  std::map<std::string, std::uint64_t> out;
  for (const auto& e : fs::recursive_directory_iterator(root))
    if (e.is_regular_file()) out[fs::relative(e.path(), root).string()] = file_digest(e.path());
  return out;
}

// Every category from its left-panel button: two pages on and back and, on
// the paged lists, the page entry with 3 then 1; then Enter leaves. Each category ends on its
// first page, as a new world keeps them, and the walk ends on category 0.
void kiroku_walk_queue() {
  for (int k = 0; k < 20; ++k) {
    click_button_a(2 * k);
    press(KEY_INPUT_DOWN);
    press(KEY_INPUT_DOWN);
    press(KEY_INPUT_UP);
    press(KEY_INPUT_UP);
    if (k > 7 || k == 2) continue;  // no page entry on the summary and the top tables
    click(200, 428);
    typed("3");
    click(200, 428);
    typed("1");
  }
  click_button_a(0);
  press(KEY_INPUT_RETURN);
}

// Every view, the pages, each time button and a past tournament picked,
// then back.
void browser_walk_queue() {
  for (const int x : {128, 232, 340}) {
    click(x, 470);
    click(566, 470);
    click(466, 470);
    click(494, 18);  // previous tournament
    click(324, 18);  // previous term
    click(394, 18);  // next term
    click(564, 18);  // next tournament
    click(140, 18);  // now
    click(240, 18);  // choose: year 1, tournament 1
    typed("1");
    typed("1");
    click(140, 18);
  }
  click(40, 18);
}

}  // namespace

std::string records_walk_changes(const fs::path& root) {
  const auto before = folder_digests(root);
  const WorldImage world = world_image();
  const std::int32_t state = game_state;
  const ScreenId screen = screen_id;
  kiroku_walk_queue();
  kiroku_tab_run();
  if (game_state != state) return "the records tab ended the game";
  browser_walk_queue();
  tosiyori_history_browse_b();
  browser_walk_queue();
  tosiyori_history_browse();
  if (game_state != state) return "a browser ended the game";
  screen_id = screen;
  const auto after = folder_digests(root);
  for (const auto& [name, digest] : before) {
    const auto it = after.find(name);
    if (it == after.end()) return name + " removed";
    if (it->second != digest) return name + " changed";
  }
  if (after.size() != before.size()) return "a file was added";
  return world_image_difference(world, world_image());
}

}  // namespace testing_support
