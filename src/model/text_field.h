// Fixed-width CP932 text fields: every copy into one is cut on a character
// boundary and NUL-terminated, so no field ends in half a character.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

#include "platform/cp932.h"

// The text of a fixed-width field: up to its first NUL, at most `bytes`.
inline std::string_view text_field_view(const char* src, std::size_t bytes) { return {src, ::strnlen(src, bytes)}; }
template <std::size_t N>
std::string text_of(const std::array<char, N>& field) {
  return std::string(text_field_view(field.data(), N));
}

// Sets `field` to at most `max` bytes of `text` (and never more than fits
// before the terminator); the rest of the field is zeroed.
template <std::size_t N>
void text_field_set(std::array<char, N>& field, std::string_view text, std::size_t max = N - 1) {
  field.fill('\0');
  text.copy(field.data(), plat::cp932_cut_length(text, std::min(max, N - 1)));
}
