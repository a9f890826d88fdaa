// The world digest of whole-game tests: the running world's stored image (made
// by the working save's own writer), a 64-bit FNV-1a digest of it, a short
// readable summary, the first difference between two images named down to the
// record and field, and the golden files under tests/golden/.
//
// A golden file holds the summary, the whole digest, one digest per save block
// and, for the record tables, one digest per field taken over every record;
// a mismatch names the first block and field that differ. Setting
// SORELUND_REBASELINE=1 makes world_golden_check write the golden file
// instead of comparing.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace testing_support {

using WorldImage = std::vector<std::uint8_t>;

// The stored image of the running world, with the two words that only say
// where the interface stands (screen_id, game_state) zeroed: a world continued
// from a save is the world that was saved, whichever screen it was saved from.
WorldImage world_image();
std::uint64_t world_digest(const WorldImage& image);
std::string digest_hex(std::uint64_t digest);

// Calendar, counts (wrestlers, stables with members, elders held, factions)
// and the top ten of the ranking list, one line each, UTF-8.
std::string world_summary();

// Empty when the images are equal; otherwise the first difference, e.g.
// "rikisi_table: rikisi[37].sutamina: 812 != 809" or "day[0]: 11 != 1".
std::string world_image_difference(const WorldImage& a, const WorldImage& b);

// The golden text of the running world: its summary and its digests.
std::string world_golden_text();
// Empty when the golden text `expected` matches `actual`; otherwise a report
// naming the first differing block and field and the summary lines that differ.
std::string world_golden_difference(const std::string& expected, const std::string& actual);
// Compares the running world with tests/golden/<name>.txt. On a mismatch the
// actual text is written beside it as <name>.actual.txt and the report is
// returned. With SORELUND_REBASELINE=1 the golden file is written instead and
// the result is empty.
std::string world_golden_check(const std::string& name);

}  // namespace testing_support
