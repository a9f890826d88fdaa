// The dialogue tables under kaiwadata/: four label lists and two files of
// numbers, loaded once at start-up and held unchanged (never saved).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

inline constexpr int kKaiwaLabelBytes = 21;  // 20 bytes of text and a NUL
using KaiwaLabel = std::array<char, kKaiwaLabelBytes>;

extern std::array<KaiwaLabel, 11> kaiwa_label_hyoujou;
extern std::array<KaiwaLabel, 16> kaiwa_label_jflag;
extern std::array<KaiwaLabel, 10> kaiwa_label_type;
extern std::array<KaiwaLabel, 10> kaiwa_label_human;

struct AiKaiwaRecord {
  std::int8_t csv_col1;                     // 0: column 1 of its record
  std::array<std::int8_t, 11> csv_col2_12;  // 1: columns 2-12, each at least 1 once written
  std::int8_t csv_col13;                    // 12: column 13, 0-9
};
static_assert(sizeof(AiKaiwaRecord) == 13);
static_assert(offsetof(AiKaiwaRecord, csv_col2_12) == 1 && offsetof(AiKaiwaRecord, csv_col13) == 12);

inline constexpr int kAiKaiwaRows = 1000;
extern std::array<AiKaiwaRecord, kAiKaiwaRows> aikaiwa_table;
extern std::array<std::int8_t, 10> humankaiwa_table;

// Cuts a file of numbers into fields: a field ends at a comma, a line end (LF
// or CR LF) or after its 100th byte; its value is its digits read in order
// (everything else ignored, saturating at INT32_MAX). The end of the text or a
// 0xFF byte ends the parse, dropping an unfinished field.
std::vector<std::int32_t> kaiwa_fields_parse(const std::vector<std::uint8_t>& text);

// Converts and loads the four label files, then parses aikaiwadata.csv and
// humankaiwadata.csv. A missing or unusable file is reported, game_state
// becomes 1 and the load stops there. Returns 0, or -1 when it stopped.
int kaiwadata_load();
