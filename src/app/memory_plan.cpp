#include "app/memory_plan.h"

#include <cstdio>
#include <initializer_list>
#include <span>
#include <string>

#include "app/present.h"
#include "app/settings.h"
#include "app/ui_text.h"
#include "model/shell.h"
#include "platform/format.h"
#include "platform/kit.h"
#include "platform/win_files.h"

namespace {

constexpr const char* kFusokuFile = "data\\memorysettei.dat";
constexpr const char* kKakuchouFile = "data\\memorysettei2.dat";

// The slots' copies of the per-opponent tables start out as empty files.
// Files that already exist are kept as they are.
int slot_learning_files_create() {
  for (int slot = 1; slot <= kSaveSlots; ++slot) {
    for (const auto& ref : kExtensionTables) {
      const std::string path = "aidata\\s" + std::to_string(slot) + "\\" + ref.file;
      if (std::FILE* existing = plat::open_file(path.c_str(), "rb")) {
        std::fclose(existing);
        continue;
      }
      std::FILE* f = plat::open_file(path.c_str(), "wb");
      if (f == nullptr || std::fclose(f) != 0) return -1;
    }
  }
  return 0;
}

// A trace line of bug.txt: the entry's text (a format without arguments).
std::string bug_entry_line(int entry) { return format_checked(ui(entry), {}) + "\n"; }

// Takes the tables in order; on a failure releases those already taken.
template <class T, std::size_t N>
bool take_in_order(const std::array<LearningTableRef<T>, N>& tables) {
  for (std::size_t i = 0; i < N; ++i) {
    if (learning_table_take(tables[i])) continue;
    for (std::size_t j = 0; j < i; ++j) learning_table_release(tables[j]);
    return false;
  }
  return true;
}

// ---- memory notices --------------------------------------------------------
enum class Ink { grey, red };

struct NoticeLine {
  int entry;
  Ink ink;
  int x, y;
};

constexpr NoticeLine kShortNotice[] = {
    {3923, Ink::grey, 300, 176}, {200, Ink::red, 0, 208}, {201, Ink::grey, 0, 240},
    {202, Ink::red, 0, 272},     {203, Ink::red, 0, 304}, {204, Ink::red, 0, 336},
};
constexpr NoticeLine kNormalNotice[] = {
    {3924, Ink::grey, 300, 176}, {205, Ink::red, 0, 208}, {206, Ink::grey, 0, 240}, {207, Ink::red, 0, 272},
    {208, Ink::red, 0, 304},     {209, Ink::red, 0, 336}, {210, Ink::red, 0, 464},
};

// ---- situation index -------------------------------------------------------
// The belts a situation needs; an arm not named is free.
enum class Belt { never, none_on, own_right_off, own_left_off, own_right_on, own_left_on, any };

struct SituationRule {
  const char* action;
  int id;
  std::uint8_t yotsu;  // one bit per allowed YotsuClass
  Belt belt;
};

constexpr std::uint8_t classes(std::initializer_list<int> list) {
  unsigned bits = 0;
  for (int c : list) bits |= 1u << c;
  return static_cast<std::uint8_t>(bits);
}

// The situations in which an action is scored (JoutaiClass is always free).
// Right-arm moves from outside need YotsuClass 2 or 3, from inside 1 or 4; the
// left-arm moves mirror them. Pushing and closing in are scored only before
// the wrestlers engage.
constexpr std::array<SituationRule, kWazaActions> kSituationRules = {{
    // action             id  YotsuClass             belt conditions
    {"special",            0, classes({}),           Belt::never},
    {"osi",                1, classes({0}),          Belt::none_on},
    {"kumi",               2, classes({0}),          Belt::none_on},
    {"yotsu",              3, classes({}),           Belt::never},
    {"migiuwate",          4, classes({2, 3}),       Belt::own_right_off},
    {"hidariuwate",        5, classes({1, 3}),       Belt::own_left_off},
    {"migisitate",         6, classes({1, 4}),       Belt::own_right_off},
    {"hidarisitate",       7, classes({2, 4}),       Belt::own_left_off},
    {"seme",               8, classes({1, 2, 3, 4}), Belt::any},
    {"miai",               9, classes({}),           Belt::never},
    {"migikaesi",         10, classes({1, 4}),       Belt::any},
    {"hidarikaesi",       11, classes({2, 4}),       Belt::any},
    {"migimakikae",       12, classes({2, 3}),       Belt::any},
    {"hidarimakikae",     13, classes({1, 3}),       Belt::any},
    {"migiuwatenage",     14, classes({2, 3}),       Belt::own_right_on},
    {"hidariuwatenage",   15, classes({1, 3}),       Belt::own_left_on},
    {"migisitatenage",    16, classes({1, 4}),       Belt::own_right_on},
    {"hidarisitatenage",  17, classes({2, 4}),       Belt::own_left_on},
    {"migikotenage",      18, classes({2, 3}),       Belt::own_right_off},
    {"hidarikotenage",    19, classes({1, 3}),       Belt::own_left_off},
    {"migisukuinage",     20, classes({1, 4}),       Belt::own_right_off},
    {"hidarisukuinage",   21, classes({2, 4}),       Belt::own_left_off},
}};

constexpr bool rules_in_id_order() {
  for (int i = 0; i < kWazaActions; ++i) {
    if (kSituationRules[static_cast<std::size_t>(i)].id != i) return false;
  }
  return true;
}
static_assert(rules_in_id_order());

bool belt_allows(Belt belt, int own_right, int own_left, int other_right, int other_left) {
  switch (belt) {
    case Belt::never: return false;
    case Belt::none_on: return own_right + own_left + other_right + other_left == 0;
    case Belt::own_right_off: return own_right == 0;
    case Belt::own_left_off: return own_left == 0;
    case Belt::own_right_on: return own_right == 1;
    case Belt::own_left_on: return own_left == 1;
    case Belt::any: return true;
  }
  return false;
}

bool situation_allowed(int key) {
  const SituationRule& rule = kSituationRules[static_cast<std::size_t>(key / 320)];
  const int yotsu = key % 320 / 64;
  if ((rule.yotsu >> yotsu & 1) == 0) return false;
  return belt_allows(rule.belt, key >> 5 & 1, key >> 4 & 1, key >> 3 & 1, key >> 2 & 1);
}

}  // namespace

void bug_flags_trace(const char* mode, const char* line) {
  std::FILE* bug = plat::open_file("bug.txt", mode);
  if (bug == nullptr) return;
  std::fputs(line, bug);
  std::fprintf(bug, "memoryfusokuflag=%d,memorykakuchouflag=%d\n", memoryfusokuflag, memorykakuchouflag);
  std::fclose(bug);
}

int memory_plan_run() {
  learning_tables_release();  // a plan starts from no tables (only tests run it twice)

  if (settings_row_load(kFusokuFile) < 0) return -1;
  const int extension_row = settings_row_load(kKakuchouFile);  // 1: the file was missing
  if (extension_row < 0) return -1;
  if (extension_row == 1 && slot_learning_files_create() != 0) return -1;

  bug_flags_trace("w", bug_entry_line(197).c_str());

  if (memoryfusokuflag == 1 && memorykakuchouflag == 1) {
    memorykakuchouflag = 0;
    if (settings_row_save(kKakuchouFile) != 0) return -1;
    bug_flags_trace("a", bug_entry_line(198).c_str());
  }

  // Out of memory for the score tables: memory-short mode, stored in both files.
  if (memoryfusokuflag == 0 && !take_in_order(kScoreTables)) {
    memoryfusokuflag = 1;
    memorykakuchouflag = 0;
    if (settings_row_save(kFusokuFile) != 0) return -1;
    if (settings_row_save(kKakuchouFile) != 0) return -1;
  }
  // Out of memory for the extension: normal mode, stored in its file.
  if (memoryfusokuflag == 0 && memorykakuchouflag == 1 && !take_in_order(kExtensionTables)) {
    memorykakuchouflag = 0;
    if (settings_row_save(kKakuchouFile) != 0) return -1;
  }

  bug_flags_trace("a", bug_entry_line(199).c_str());
  waza_run_stats_and_ai_keiko_clear();
  return 0;
}

void memory_notices_show() {
  // The notice follows the tables actually held.
  std::span<const NoticeLine> notice;
  if (memoryfusokuflag != 0) {
    notice = kShortNotice;
  } else if (memorykakuchouflag != 1) {
    notice = kNormalNotice;
  } else {
    return;
  }
  const unsigned grey = GetColor(190, 190, 190);
  const unsigned red = GetColor(230, 0, 0);
  ClearDrawScreen();
  for (const NoticeLine& line : notice) DrawString(line.x, line.y, ui(line.entry), line.ink == Ink::red ? red : grey);
  present_frame();
  wait_input_release_press();
}

int ai_index_table_build() {
  waza_stats_clear();
  ai_index_table.fill(-1);
  int next = 0;
  for (int key = 0; key < kSituationKeys; ++key) {
    if (situation_allowed(key)) ai_index_table[static_cast<std::size_t>(key)] = next++;
  }
  ai_index_count = next;
  return next;
}
