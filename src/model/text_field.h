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

// A name a player types or a file sets: defined CP932 characters without
// control characters, at least one of them neither an ASCII nor an
// ideographic space.
inline bool name_text_valid(std::string_view name) {
  if (!plat::cp932_defined_printable(name)) return false;
  for (std::size_t i = 0; i < name.size(); ++i) {
    if (plat::cp932_lead(static_cast<unsigned char>(name[i]))) {
      if (name.compare(i, 2, "\x81\x40") != 0) return true;
      ++i;
    } else if (name[i] != ' ') {
      return true;
    }
  }
  return false;
}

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
