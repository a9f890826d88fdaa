// CP932 (Shift-JIS) text helpers shared by the layer and the game.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace plat {
// True when `b` starts a double-byte CP932 character.
inline bool cp932_lead(unsigned char b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }
// Converts UTF-8 to CP932; characters without a CP932 form become '?'.
std::string cp932_from_utf8(std::string_view utf8);
// Converts CP932 to UTF-8; a dangling lead byte at the end is dropped.
std::string utf8_from_cp932(std::string_view cp932);
// Decodes CP932 to Unicode code points (no allocation beyond the output).
std::u32string codepoints_from_cp932(std::string_view cp932);
// True when `text` is whole CP932 characters without control characters:
// printable single bytes, and double-byte characters each with its trail byte.
bool cp932_whole_printable(std::string_view text);
// True when `text` is whole printable CP932 characters (as above) and each
// double-byte code is one CP932 gives a character.
bool cp932_defined_printable(std::string_view text);
// Largest length <= max_bytes that does not end inside a double-byte character.
std::size_t cp932_cut_length(std::string_view text, std::size_t max_bytes);
// True when `key` stands in `text` from the start of one of its characters
// (never from a double-byte character's trail byte).
bool cp932_contains(std::string_view text, std::string_view key);
}  // namespace plat
