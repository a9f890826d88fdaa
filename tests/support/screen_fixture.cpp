/*
 * Runs a screen routine without a window and lets a test judge what it drew. SetUp starts the kit
 * and the world, the test queues input and then calls the screen, and the lookups search the text
 * records that the kit gathered meanwhile. TearDown turns overlong texts and format mismatches
 * into test failures. The kit, the world and ui_text are global, so lookups by entry number follow
 * whatever the table holds at that moment, and hooks on presented pictures last until the kit is
 * reset.
 */
#include "support/screen_fixture.h"

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <set>
#include <tuple>

#include "model/rikisi.h"
#include "model/shell.h"
#include "model/ui_text.h"
#include "model/world_reset.h"
#include "platform/cp932.h"
#include "platform/kit.h"
#include "ui/assets.h"

namespace testing_support {

namespace t = plat::test;

void program_restart() {
  t::reset();
  world_reset_all();
}

// ---- the text table ------------------------------------------------------------------
std::string entry_name(int n) { return std::string(1, 'E').append(std::to_string(n)); }

void text_table_fill() {
  for (int n = 0; n < kUiTextEntries; ++n) set_entry(n, entry_name(n));
}

void set_entry(int n, const std::string& text) {
  auto& entry = ui_text[static_cast<std::size_t>(n)];
  // Cleared first because copy() adds no terminating zero; the last byte is never written, so a
  // cut text still ends.
  entry = {};
  text.copy(entry.data(), entry.size() - 1);
}

std::string entry_text(int n) { return ui_text[static_cast<std::size_t>(n)].data(); }

bool texts_synthetic() {
  return entry_text(0) == entry_name(0) && entry_text(kUiTextEntries - 1) == entry_name(kUiTextEntries - 1);
}

bool echo_formats(const std::string& module) {
  std::ifstream in(std::string(SORELUND_SOURCE_DIR) + "/assets/text/eng/" + module + ".tsv");
  if (!in) return false;
  // Matches a conversion with its flags, width and precision, so "%02d" is taken over whole and
  // the drawn line keeps its padding.
  const std::regex conversion("%[-+ 0#]*[0-9]*(\\.[0-9]+)?[diusc]");
  std::string line;
  while (std::getline(in, line)) {
    const std::size_t tab = line.find('\t');
    // Empty lines, lines starting with # and lines without a tab hold no entry.
    if (line.empty() || line[0] == '#' || tab == std::string::npos) continue;
    const int n = std::stoi(line.substr(0, tab));
    std::string text = entry_name(n);
    const std::string body = line.substr(tab + 1);
    // A line with number 694 and the text "Won %d, lost %d" becomes "E694 %d %d".
    for (std::sregex_iterator i(body.begin(), body.end(), conversion), end; i != end; ++i) text += " " + i->str();
    set_entry(n, text);
  }
  return true;
}

// ---- input -----------------------------------------------------------------------------
void click(int x, int y) { t::queue_click(x, y, MOUSE_INPUT_LEFT); }
void click(Point p) { click(p.x, p.y); }
void click_centre(int left, int top, int right, int bottom) { click((left + right) / 2, (top + bottom) / 2); }
void click_button_a(int i) {
  const auto k = static_cast<std::size_t>(i);
  // The rectangle is read at the time of the call, so button_table_a must be filled by then, even
  // though the click is taken later.
  click_centre(button_table_a.left[k], button_table_a.top[k], button_table_a.right[k], button_table_a.bottom[k]);
}
void press(int scan_code) { t::queue_key_press(scan_code); }
void type(const std::string& utf8) { t::queue_text(utf8); }
void cancel() { t::queue_text_cancel(); }

// ---- drawn text -----------------------------------------------------------------------
const DrawnText* find_drawn(const std::string& text) {
  for (const DrawnText& d : t::drawn_text()) {
    // Points into the kit's own records, so use it before more is drawn or the records are
    // cleared.
    if (d.text == text) return &d;
  }
  return nullptr;
}

const DrawnText* find_entry(int n) { return find_drawn(entry_text(n)); }

bool drawn_at(const std::string& text, int x, int y) {
  for (const DrawnText& d : t::drawn_text()) {
    if (d.text == text && d.x == x && d.y == y) return true;
  }
  return false;
}

void expect_drawn(const std::string& text, int x, int y, unsigned int color, int size) {
  // Judges the first record of the text alone; when a text is drawn in several places, drawn_at is
  // the one that looks at them all.
  const DrawnText* d = find_drawn(text);
  // A failed ASSERT leaves this function but not the calling test, which goes on.
  ASSERT_NE(d, nullptr) << "not drawn: " << plat::utf8_from_cp932(text);
  EXPECT_EQ(d->x, x) << text;
  EXPECT_EQ(d->y, y) << text;
  EXPECT_EQ(d->color, color) << text;
  if (size != 0) {
    EXPECT_EQ(d->size, size) << text;
  }
}

const DrawnText* find_at(int x, int y) {
  for (const DrawnText& d : t::drawn_text()) {
    if (d.x == x && d.y == y) return &d;
  }
  return nullptr;
}

std::string text_at(int x, int y) {
  std::string found;
  for (const DrawnText& d : t::drawn_text()) {
    // Goes on to the end so that the last record wins, where find_at stops at the first.
    if (d.x == x && d.y == y) found = d.text;
  }
  return found;
}

int times_drawn(const std::string& text) {
  int n = 0;
  for (const DrawnText& d : t::drawn_text()) n += d.text == text ? 1 : 0;
  return n;
}

int times_drawn_holding(const std::string& part) {
  int n = 0;
  // Counts records, not occurrences: a text holding `part` twice adds 1.
  for (const DrawnText& d : t::drawn_text()) n += d.text.find(part) != std::string::npos ? 1 : 0;
  return n;
}

void kimarite_pair_set() {
  set_entry(kKimariteNameEntry, kStoredForce);
  set_entry(kKimariteNameEntry + 1, kShownYorikiri);
}

bool message_pair_shown(int first, unsigned int color) {
  bool top = false, bottom = false;
  for (const DrawnText& d : t::drawn_text()) {
    // The two lines are looked for separately, so their order and other texts between them do not
    // matter.
    top = top || (d.text == entry_text(first) && d.x == 250 && d.y == 208 && d.color == color);
    bottom = bottom || (d.text == entry_text(first + 1) && d.x == 250 && d.y == 240 && d.color == color);
  }
  return top && bottom;
}

bool message_pair_shown(int first) { return message_pair_shown(first, GetColor(255, 255, 255)); }

// ---- checks ------------------------------------------------------------------------------
void check_drawn_text() {
  // A text drawn on every picture is reported once.
  std::set<std::tuple<std::string, int, int>> reported;
  for (const DrawnText& d : t::text_past_right_edge()) {
    if (!reported.emplace(d.text, d.x, d.y).second) continue;
    ADD_FAILURE() << "text runs past the right edge: \"" << plat::utf8_from_cp932(d.text) << "\" at (" << d.x << ", "
                  << d.y << "), " << (d.vertical ? "vertical, " : "") << d.width << " pixels long in size " << d.size;
  }
  // Without this the next check would report the same texts again, as `reported` lives for one
  // call.
  t::clear_text_past_right_edge();
}

void check_format_mismatches() {
  for (const t::FormatMismatch& m : t::format_mismatches()) {
    ADD_FAILURE() << "format arguments do not fit: \"" << plat::utf8_from_cp932(m.format) << "\": " << m.asked
                  << "; passed " << plat::utf8_from_cp932(m.passed);
  }
  t::clear_format_mismatches();
}

void text_sizes_check(const std::vector<int>& sizes) {
  // The hook outlives this call, so the set is shared by pointer and `sizes` is copied. One set
  // for all pictures keeps a text that is redrawn on each of them to one failure.
  auto reported = std::make_shared<std::set<std::tuple<std::string, int, int>>>();
  t::add_present_hook([sizes, reported](const std::uint32_t*) {
    for (const DrawnText& d : t::drawn_text()) {
      if (std::find(sizes.begin(), sizes.end(), d.size) != sizes.end()) continue;
      if (!reported->emplace(d.text, d.x, d.y).second) continue;
      ADD_FAILURE() << "text drawn at size " << d.size << ": \"" << plat::utf8_from_cp932(d.text) << "\" at (" << d.x
                    << ", " << d.y << "), " << d.width << " pixels long";
    }
  });
}

// ---- the fixture ------------------------------------------------------------------------
bool frame_keep(const std::string& name) {
  const std::filesystem::path dir = std::filesystem::path(SORELUND_BUILD_DIR) / "frames";
  std::error_code ec;
  // With an error code this does not throw; a folder that could not be made shows when the picture
  // is saved.
  std::filesystem::create_directories(dir, ec);
  return plat::test::save_frame_png((dir / (name + ".png")).string());
}

void ScreenTest::SetUp() {
  program_restart();
  text_table_fill();
  // Attached after program_restart, because a kit reset takes the check off.
  layout_check_attach();
  // A failed ASSERT here makes GoogleTest skip the test body.
  ASSERT_EQ(DxLib_Init(), 0);
  // The fonts need the library started, so they come after DxLib_Init.
  fonts_create();
  click_tables_fill();
}

void ScreenTest::TearDown() {
  check_drawn_text();
  check_format_mismatches();
  layout_check_detach();
  DxLib_End();
}

// What the first run recorded is judged before the kit goes. Hooks set by keep_frames or
// text_sizes_check end with the reset and must be put on again.
void ScreenTest::restart_kit(const std::function<void()>& before_init) {
  check_drawn_text();
  check_format_mismatches();
  DxLib_End();
  t::reset();
  layout_check_attach();
  // Called between reset and start: earlier, the reset would undo its settings; later, DxLib_Init
  // would already have run without them.
  if (before_init) before_init();
  ASSERT_EQ(DxLib_Init(), 0);
  fonts_create();
}

bool ScreenTest::real_texts_load(std::uint8_t lang) {
  if (!folder.copy_supplied("lang")) return false;
  // Set before the load, which reads the table of this language. It stays changed when the load
  // fails.
  langmode = lang;
  if (ui_text_load() != 0) return false;
  ui_text_tables_copy();
  return true;
}

bool ScreenTest::pictures_load() {
  if (!folder.copy_supplied("graph")) return false;
  assets_load();
  return true;
}

void ScreenTest::restart_program() {
  // Both calls are virtual. `folder` and `frames` belong to the test object and keep their
  // contents.
  TearDown();
  SetUp();
}

void ScreenTest::keep_frames() {
  // The hook holds `this`, so it must not run once the test object is gone.
  t::add_present_hook([this](const std::uint32_t*) {
    if (t::drawn_text().empty()) return;
    frames.push_back(t::drawn_text());
    // From here on find_drawn and the other lookups see only what was drawn since the last
    // picture; earlier texts are in `frames`.
    t::clear_drawn_text();
  });
}

bool ScreenTest::frame_has(const Frame& frame, const std::string& text, int x, int y) {
  for (const DrawnText& d : frame) {
    if (d.text == text && d.x == x && d.y == y) return true;
  }
  return false;
}

std::string ScreenTest::frame_text_at(const Frame& frame, int x, int y) {
  std::string text;
  // As in text_at, the last record at the place wins.
  for (const DrawnText& d : frame)
    if (d.x == x && d.y == y) text = d.text;
  return text;
}

}  // namespace testing_support
