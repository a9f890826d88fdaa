#include "ui/prompts.h"

#include <cstdio>
#include <cstring>
#include <limits>

#include "model/paths.h"
#include "model/settings.h"
#include "model/shell.h"
#include "model/ui_text.h"
#include "platform/cp932.h"
#include "platform/kit.h"
#include "platform/win_files.h"
#include "ui/palette.h"
#include "ui/present.h"

namespace {

constexpr int kPromptEntryX = 187;
constexpr int kPromptEntryY = 400;
// Room left in the 260-byte probe path for "temp\" and what callers add.
constexpr std::size_t kFileNameMaxBytes = 240;

// Two red lines on the kit's notice, and a press: how the file-name
// refusals are shown.
void refusal_notice(int first_entry, int second_entry) {
  const unsigned int red = colour_refusal();
  notice_page({{ui(first_entry), 100, 300, red}, {ui(second_entry), 100, 350, red}});
}

}  // namespace

std::int32_t number_prompt(std::initializer_list<ShownText> lines, std::int32_t max_value, std::int32_t min_value) {
  return number_prompt_at(kPromptEntryX, kPromptEntryY, lines, max_value, min_value);
}

std::int32_t number_prompt_at(int entry_x, int entry_y, std::initializer_list<ShownText> lines, std::int32_t max_value,
                              std::int32_t min_value) {
  ClearDrawScreen();
  for (const ShownText& line : lines) shown_text_draw(line);
  ScreenFlip();  // no pump: input typed from here on belongs to the entry
  const std::int32_t result = KeyInputNumber(entry_x, entry_y, max_value, min_value, TRUE);
  wait_input_release();
  return result;
}

bool number_entry_at(int x, int y, std::int32_t max_value, std::int32_t min_value, std::int32_t& out) {
  ScreenFlip();  // no pump: input typed from here on belongs to the entry
  const std::int32_t result = KeyInputNumber(x, y, max_value, min_value, TRUE);
  if (result >= min_value && result <= max_value) {
    out = result;
    return true;
  }
  if (result != max_value + std::int64_t{1}) game_state = kGameStateQuit;
  return false;
}

bool text_entry_at(int x, int y, int max_bytes, char* buffer) {
  ScreenFlip();
  const int result = KeyInputString(x, y, max_bytes, buffer, TRUE);
  if (result == 1) return true;
  if (result != 2) game_state = kGameStateQuit;
  return false;
}

std::int32_t prompt_number() { return number_prompt({{187, 349, ui(3)}, {187, 369, ui(4)}}, kPromptCancelled - 1, 0); }

std::int32_t prompt_jump_target(std::int32_t current) {
  const std::int32_t n = prompt_number();
  if (n == kPromptCancelled) return current;
  return n < 1 ? 1 : n;
}

std::int32_t file_size_get(const char* path) {
  std::FILE* f = plat::open_file(path, "rb");
  if (f == nullptr) {
    if (window_gone_check()) return -1;
    return -2;
  }
  long size = -1;
  if (std::fseek(f, 0, SEEK_END) == 0) size = std::ftell(f);
  std::fclose(f);
  if (size < 0) return -2;
  // The archive families roll over long before 2 GB; a larger file reads as the largest size.
  if (size > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(size);
}

int numbered_file_pick(const std::function<std::string(int)>& path_of, int count, std::int32_t limit, int when_full,
                       bool pump_between) {
  for (int n = 1; n <= count; ++n) {
    const std::int32_t size = file_size_get(path_of(n).c_str());
    if (size == -1) return -1;
    if (size == -2 || size <= limit) return n;
    if (pump_between && window_gone_check()) return -1;
  }
  return when_full;
}

bool file_name_allowed(std::string_view name) {
  if (name.empty() || name.size() > kFileNameMaxBytes) return false;
  if (name.front() == ' ' || name.back() == ' ') return false;
  if (!plat::cp932_whole_printable(name)) return false;
  for (std::size_t i = 0; i < name.size(); ++i) {
    const auto b = static_cast<unsigned char>(name[i]);
    // A double-byte character is taken whole: its trail byte may be 0x5C or
    // 0x7C, which are not separators or bars here.
    if (plat::cp932_lead(b)) {
      ++i;
      continue;
    }
    if (std::strchr(".\\/:*?\"<>|", b) != nullptr) return false;
  }
  return true;
}

std::int32_t check_file_name(const char* name) {
  const std::string_view typed = name != nullptr ? std::string_view(name) : std::string_view();
  if (!file_name_allowed(typed)) {
    refusal_notice(15, 3790);
    return -3;
  }
  CreateDirectoryA(paths.temp_folder, nullptr);  // an existing folder is no failure
  const std::string probe = path_join(paths.temp_folder, typed);
  HANDLE h = CreateFileA(probe.c_str(), GENERIC_READ, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) {
    refusal_notice(16, 3791);
    return -1;
  }
  CloseHandle(h);
  if (DeleteFileA(probe.c_str()) == FALSE) {
    refusal_notice(17, 3792);
    return -2;
  }
  return 0;
}

std::int32_t percent_calc(std::int32_t a, std::int32_t b) {
  if (b == 0) return 0;
  // 64-bit products: the same results as 32-bit wherever those do not overflow.
  const std::int64_t q = static_cast<std::int64_t>(a) * 100 / b;
  const std::int64_t tenths = static_cast<std::int64_t>(a) * 1000 / b;
  const std::int64_t r = tenths % 10 >= 5 ? q + 1 : q;
  if (r > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
  if (r < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(r);
}

void strip_newline(char* s) {
  if (s == nullptr) return;
  if (char* lf = std::strchr(s, '\n'); lf != nullptr) *lf = '\0';
}
