// The tour of a real season, once in Japanese and once in English: the
// program's own start-up and dispatcher on a working folder laid out with
// the supplied files, played from the checked-in input scripts of
// tests/tour/scripts/ (the input-script format of SORELUND_INPUT). A new
// world is made and founded, fast-forwarded three years and saved; each run
// of a walk then starts the program again on that save and visits screen
// families. Every picture presented with something new drawn is kept as
// <build>/tour/<language>/<family>/NNNN.png, with a contact sheet of the
// family's pictures beside them (sheet.png); frames.txt names the script
// line each picture came after, failures.txt every failure found. The
// layout check, the right-edge check and the format check look at each
// picture with the real text table and the real fonts; each failure names
// its family, language and picture file.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/startup.h"
#include "model/shell.h"
#include "model/ui_text.h"
#include "platform/test_support.h"
#include "support/screen_fixture.h"
#include "support/working_folder.h"

namespace {

namespace fs = std::filesystem;
namespace t = plat::test;
using testing_support::WorkingFolder;

constexpr std::uint64_t kSeed = 20260611;

// A script names the family of the screens its next events open with a
// comment line "# family: NAME": the pictures presented once the event below
// it is taken go to that family's folder.
constexpr const char* kFamilyMark = "# family:";
// A line "# again" starts the program again on the saved world: the lines
// after it are another run of the walk.
constexpr const char* kAgainMark = "# again";

// The folders the program writes its world, saves and learning into.
const char* const kWritten[] = {"data", "save", "aidata"};

std::string read_text(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The season's screens that come up by themselves, each known by what it
// draws: the entries of a text module (assets/text/<lang>/<module>.tsv), a
// range of entries, a fixed text, or a picture whose path begins so. A
// picture goes to the family of the first row anything it draws matches,
// whatever the script's mark says.
struct SeasonScreen {
  const char* family;
  const char* module;  // or nullptr
  int first, last;     // the range of entries when there is no module
  const char* text;    // or nullptr
  const char* picture;
};
const SeasonScreen kSeasonScreens[] = {
    {"day_hub", nullptr, 3595, 3595},
    {"day_hub", nullptr, 3603, 3618},
    {"results", nullptr, 3578, 3578},
    {"title_race", nullptr, 5845, 5855},
    {"offers", nullptr, 624, 640},
    {"offers", nullptr, 4317, 4329},
    {"head_to_head", nullptr, 596, 623},
    {"head_to_head", nullptr, 4299, 4316},
    {"recruiting", nullptr, 0, -1, "You can get newcomers"},
    {"awards", nullptr, 0, -1, nullptr, "graph\\yuushoucup"},
    {"awards", "title_race", 0, 0},
    {"awards", "playoff", 0, 0},
    {"newspapers", "newspapers", 0, 0},
    {"retirements", "retire_cards", 0, 0},
    {"recruiting", "recruiting", 0, 0},
    {"renewal_notices", "renewal", 0, 0},
    {"elections", "elections", 0, 0},
    {"offers", "offers", 0, 0},
    {"withdrawals", "withdrawal_screens", 0, 0},
    {"withdrawals", "withdrawals", 0, 0},
    {"promotions", "banduke_next", 0, 0},
    {"champions_tournament", "champions_tournament", 0, 0},
    {"fast_forward", "progress_screen", 0, 0},
    {"record_notices", "records", 0, 0},
    {"elder_notices", "elder_market", 0, 0},
    {"elder_notices", "elder_names", 0, 0},
    {"elder_notices", "elder_retire", 0, 0},
    {"elder_notices", "stables", 0, 0},
    {"elder_notices", "closing", 0, 0},
    {"ranking_notice", "season", 0, 0},
};

// Each entry's row of kSeasonScreens (-1: none), from the supplied tables.
const std::vector<int>& season_rows() {
  static const std::vector<int> rows = [] {
    std::vector<int> r(kUiTextEntries, -1);
    const fs::path dir = fs::path(SORELUND_SOURCE_DIR) / "assets/text/eng";
    for (int k = static_cast<int>(std::size(kSeasonScreens)) - 1; k >= 0; --k) {
      const SeasonScreen& s = kSeasonScreens[k];
      if (s.text != nullptr || s.picture != nullptr) continue;
      if (s.module == nullptr) {
        for (int n = s.first; n <= s.last; ++n) r[static_cast<std::size_t>(n)] = k;
        continue;
      }
      std::ifstream in(dir / (std::string(s.module) + ".tsv"));
      for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] < '0' || line[0] > '9') continue;
        const int n = std::atoi(line.c_str());
        if (n >= 0 && n < kUiTextEntries && r[static_cast<std::size_t>(n)] < 0) r[static_cast<std::size_t>(n)] = k;
      }
    }
    return r;
  }();
  return rows;
}

// The family of the picture being presented by what it draws, or "". A
// text is of the entry it was drawn from or whose text it is.
std::string season_family(const std::vector<t::DrawOp>& ops) {
  const std::vector<int>& rows = season_rows();
  static std::map<std::string, int> by_text;  // the language's table, once loaded
  static std::string language_entry;
  if (language_entry != ui(0)) {
    language_entry = ui(0);
    by_text.clear();
    for (int n = 0; n < kUiTextEntries; ++n) {
      if (rows[static_cast<std::size_t>(n)] >= 0 && *ui(n) != '\0') by_text.emplace(ui(n), n);
    }
  }
  const auto base = reinterpret_cast<std::uintptr_t>(ui_text.data());
  const int none = static_cast<int>(std::size(kSeasonScreens));
  int first = none;
  for (const t::DrawOp& op : ops) {
    for (int k = 0; k < first; ++k) {
      const SeasonScreen& s = kSeasonScreens[k];
      if ((s.picture != nullptr && op.kind == t::DrawOp::Kind::picture && op.picture.rfind(s.picture, 0) == 0) ||
          (s.text != nullptr && op.kind == t::DrawOp::Kind::text && op.text.text == s.text)) {
        first = k;
      }
    }
    if (op.kind != t::DrawOp::Kind::text) continue;
    int n = -1;
    const auto at = reinterpret_cast<std::uintptr_t>(op.source);
    if (at >= base && at < base + sizeof ui_text && (at - base) % kUiTextBytes == 0) {
      n = static_cast<int>((at - base) / kUiTextBytes);
    } else if (const auto found = by_text.find(op.text.text); found != by_text.end()) {
      n = found->second;
    }
    if (n >= 0 && rows[static_cast<std::size_t>(n)] >= 0) first = std::min(first, rows[static_cast<std::size_t>(n)]);
  }
  return first < none ? kSeasonScreens[first].family : "";
}

// An event line of a script: its file and number, and the family its
// pictures go to.
struct ScriptLine {
  std::string file;
  int number;
  std::string family;
  std::string event;
};
using ScriptRun = std::vector<ScriptLine>;

// The runs of a script, split at its lines "# again"; in each the lines
// before the script's first family mark go to `first`, and a mark holds
// until the next one.
std::vector<ScriptRun> runs_of(const fs::path& file, const std::string& first) {
  std::vector<ScriptRun> runs(1);
  std::istringstream in(read_text(file));
  std::string family = first;
  int number = 0;
  for (std::string line; std::getline(in, line);) {
    ++number;
    if (line.rfind(kAgainMark, 0) == 0) {
      runs.emplace_back();
      continue;
    }
    if (line.rfind(kFamilyMark, 0) == 0) {
      family = line.substr(std::string(kFamilyMark).size());
      family.erase(0, family.find_first_not_of(' '));
      family.erase(family.find_last_not_of(" \r") + 1);
      continue;
    }
    const std::string event = line.substr(0, line.find('#'));
    if (event.find_first_not_of(" \t\r") == std::string::npos) continue;
    runs.back().push_back({file.filename().string(), number, family, line});
  }
  return runs;
}

constexpr int kW = 640, kH = 480;
constexpr int kThumbW = 160, kThumbH = 120;  // a quarter across and down
using Thumbnail = std::vector<std::uint32_t>;

// The average of the pixels of the box (x1, y1)-(x2, y2) of a picture `width` wide.
std::uint32_t average(const std::uint32_t* pixels, int width, int x1, int y1, int x2, int y2) {
  std::uint32_t sum[3] = {0, 0, 0};
  for (int y = y1; y < y2; ++y) {
    for (int x = x1; x < x2; ++x) {
      const std::uint32_t p = pixels[static_cast<std::size_t>(y) * width + x];
      sum[0] += (p >> 16) & 0xFF;
      sum[1] += (p >> 8) & 0xFF;
      sum[2] += p & 0xFF;
    }
  }
  const auto n = static_cast<std::uint32_t>(std::max(1, (x2 - x1) * (y2 - y1)));
  return (sum[0] / n) << 16 | (sum[1] / n) << 8 | sum[2] / n;
}

Thumbnail thumbnail_of(const std::uint32_t* frame) {
  Thumbnail out(std::size_t{kThumbW} * kThumbH);
  for (int y = 0; y < kThumbH; ++y) {
    for (int x = 0; x < kThumbW; ++x) {
      out[static_cast<std::size_t>(y) * kThumbW + x] =
          average(frame, kW, x * kW / kThumbW, y * kH / kThumbH, (x + 1) * kW / kThumbW, (y + 1) * kH / kThumbH);
    }
  }
  return out;
}

// A family's contact sheet: its pictures in order in a grid of equal
// thumbnails (four across at least) on one 640x480 picture.
void sheet_write(const std::vector<Thumbnail>& thumbnails, const fs::path& path) {
  if (thumbnails.empty()) return;
  int columns = 4;
  while (columns * columns < static_cast<int>(thumbnails.size())) ++columns;
  const int tw = kW / columns, th = kH / columns;
  std::vector<std::uint32_t> sheet(std::size_t{kW} * kH, 0x303030);
  for (std::size_t k = 0; k < thumbnails.size(); ++k) {
    const int ox = static_cast<int>(k) % columns * tw, oy = static_cast<int>(k) / columns * th;
    // A pixel's gap between the thumbnails.
    for (int y = 0; y + 1 < th; ++y) {
      for (int x = 0; x + 1 < tw; ++x) {
        sheet[static_cast<std::size_t>(oy + y) * kW + ox + x] =
            average(thumbnails[k].data(), kThumbW, x * kThumbW / tw, y * kThumbH / th, (x + 1) * kThumbW / tw,
                    (y + 1) * kThumbH / th);
      }
    }
  }
  EXPECT_TRUE(t::save_frame_png(path.string(), sheet.data())) << path;
}

class Tour : public ::testing::TestWithParam<std::uint8_t> {
 protected:
  std::string lang() const { return GetParam() == 0 ? "jpn" : "eng"; }
  fs::path frames_root() const { return fs::path(SORELUND_BUILD_DIR) / "tour" / lang(); }

  void SetUp() override {
    std::error_code ec;
    fs::remove_all(frames_root(), ec);
    fs::create_directories(frames_root());
    ASSERT_TRUE(folder.copy_supplied("")) << "build the 'supplied' target first";
    folder.write_file("data/langmode.dat", std::string(1, static_cast<char>(GetParam())));
    // English ring names for the wrestlers of an English world.
    if (GetParam() == 1) folder.write_file("data/sikonasettei.dat", std::string(1, '\2'));
    // Memory-short: no learning tables, which keeps the years short.
    folder.write_file("data/memorysettei.dat", std::string(1, '\1'));
  }
  void TearDown() override {
    for (const auto& [family, thumbnails] : thumbnails_) sheet_write(thumbnails, frames_root() / family / "sheet.png");
    std::ofstream out(frames_root() / "failures.txt");
    for (const std::string& line : found_) out << line << '\n';
  }

  // scripts/<name>.<language>.txt where the languages walk apart (or only
  // one of them walks), else scripts/<name>.txt.
  fs::path script(const std::string& name) const {
    const fs::path dir = fs::path(SORELUND_SOURCE_DIR) / "tests/tour/scripts";
    const fs::path own = dir / (name + "." + lang() + ".txt");
    return fs::exists(own) ? own : dir / (name + ".txt");
  }
  // A walk of the other language only.
  bool walked(const std::string& name) const { return fs::exists(script(name)); }

  // The world as saved, kept aside, and put back.
  void world_keep() {
    fs::create_directories(kept());
    for (const char* d : kWritten) {
      if (fs::exists(folder / d)) fs::copy(folder / d, kept() / d, fs::copy_options::recursive);
    }
  }
  void world_restore() {
    for (const char* d : kWritten) {
      fs::remove_all(folder / d);
      if (fs::exists(kept() / d)) fs::copy(kept() / d, folder / d, fs::copy_options::recursive);
    }
  }
  fs::path kept() const { return folder / "tour-saved"; }

  // Plays the walk's script: each of its runs a start of the program. A walk `on_save`
  // puts the saved world back before each run and starts it with
  // scripts/continue.txt, which continues that world to its hub.
  void walk(const std::string& name, bool on_save) {
    const fs::path file = script(name);
    const ScriptRun start = on_save ? runs_of(script("continue"), "startup").front() : ScriptRun{};
    const std::vector<ScriptRun> runs = runs_of(file, start.empty() ? "startup" : start.back().family);
    ASSERT_FALSE(runs.front().empty()) << file;
    for (const ScriptRun& r : runs) {
      ScriptRun run = start;
      run.insert(run.end(), r.begin(), r.end());
      if (on_save) world_restore();
      play(run);
      if (HasFatalFailure()) return;
    }
  }

  // One start of the program on the working folder, given the run's events.
  void play(const ScriptRun& run) {
    ASSERT_FALSE(run.empty());
    SCOPED_TRACE(run.back().file + ":" + std::to_string(run.back().number) + " in " + lang());
    testing_support::program_restart();
    testing_support::layout_check_attach();
    testing_support::layout_check_notices(true);
    t::seed_rand(kSeed);
    std::vector<int> ends;  // the events queued up to the end of each line
    for (const ScriptLine& l : run) {
      ASSERT_EQ(t::queue_script(l.event), "") << l.file << ":" << l.number;
      ends.push_back(t::queued_events());
    }
    const int total = t::queued_events();
    // The line whose event was taken last (the first line before any is).
    auto line_now = [&]() -> const ScriptLine& {
      const int taken = total - t::queued_events();
      for (std::size_t k = 0; k < ends.size(); ++k) {
        if (taken <= ends[k]) return run[k];
      }
      return run.back();
    };
    std::ofstream index(frames_root() / "frames.txt", std::ios::app);
    std::map<int, std::string> picture_files;  // by the number of the present in this start
    std::string last_file;
    std::vector<std::uint32_t> last_frame;
    t::add_present_hook([&](const std::uint32_t* frame) {
      const int number = t::present_count() + 1;
      // A picture drawn again as it was (a text entry's pass) is the one kept before.
      if (last_file.empty() || (!t::drawing_ops().empty() && !std::equal(frame, frame + kW * kH, last_frame.begin()))) {
        last_frame.assign(frame, frame + kW * kH);
        const ScriptLine& l = line_now();
        const std::string season = season_family(t::drawing_ops());
        const std::string& f = season.empty() ? l.family : season;
        const int n = ++counts_[f];
        const fs::path dir_f = frames_root() / f;
        fs::create_directories(dir_f);
        char leaf[16];
        std::snprintf(leaf, sizeof leaf, "%04d.png", n);
        const fs::path png = dir_f / leaf;
        if (!t::save_frame_png(png.string(), frame)) ADD_FAILURE() << "cannot write " << png;
        last_file = png.lexically_relative(fs::path(SORELUND_BUILD_DIR)).string();
        thumbnails_[f].push_back(thumbnail_of(frame));
        family_of_file_[last_file] = f;
        index << last_file << "\t" << l.file << ":" << l.number << '\n';
      }
      picture_files[number] = last_file;
    });

    ::testing::TestPartResultArray results;
    {
      const ::testing::ScopedFakeTestPartResultReporter reporter(
          ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
      WinMain(nullptr, nullptr, nullptr, 0);
      testing_support::check_drawn_text();
      testing_support::check_format_mismatches();
    }
    // The program ends on the last line (save and end) or after it (the
    // window reported gone when the script runs dry).
    const int before_last_line = ends.size() > 1 ? ends[ends.size() - 2] : 0;
    EXPECT_GT(total - t::queued_events(), before_last_line) << "the program ended before the run's last line";
    for (int i = 0; i < results.size(); ++i) {
      // The failure's own text, without the trace of where it was found.
      std::string message = results.GetTestPartResult(i).message();
      message = message.substr(0, message.find("\nGoogle Test trace:"));
      if (message.rfind("Failed\n", 0) == 0) message.erase(0, 7);
      // The picture a layout failure names, else the last one.
      std::string picture = last_file;
      if (const std::size_t at = message.rfind("(picture "); at != std::string::npos) {
        const auto found = picture_files.find(std::atoi(message.c_str() + at + 9));
        if (found != picture_files.end()) picture = found->second;
      }
      const std::string f = family_of_file_.count(picture) ? family_of_file_[picture] : run.back().family;
      found_.push_back(f + ", " + lang() + ": " + message + " [" + picture + "]");
      ADD_FAILURE() << f << ", " << lang() << ": " << message << "\n  picture: " << picture;
    }
  }

  WorkingFolder folder;
  std::map<std::string, int> counts_;
  std::map<std::string, std::vector<Thumbnail>> thumbnails_;
  std::map<std::string, std::string> family_of_file_;
  std::vector<std::string> found_;
};

// The walks that start from the saved world, each on it as it was saved.
const char* const kWalks[] = {"tabs", "tabs_japanese", "user_files", "season", "system", "settings_japanese"};

TEST_P(Tour, EveryScreenFamilyOfASeasonAsAPlayerSeesIt) {
  walk("new_world", false);
  if (HasFatalFailure()) return;
  walk("fast_forward", false);
  if (HasFatalFailure()) return;
  world_keep();
  for (const char* w : kWalks) {
    if (walked(w)) walk(w, true);
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, Tour, ::testing::Values(std::uint8_t{0}, std::uint8_t{1}),
                         [](const ::testing::TestParamInfo<std::uint8_t>& language) {
                           return std::string(language.param == 0 ? "Japanese" : "English");
                         });

}  // namespace
