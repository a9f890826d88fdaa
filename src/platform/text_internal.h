// Text internals of the platform layer: CP932 decoding tables and the reset
// hooks of the font and text-entry state.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "platform/cp932.h"

namespace plat {

// CP932 byte sequences to Unicode, built once from iconv. Bytes without a
// mapping decode to '?'.
struct Cp932Tables {
  std::array<char16_t, 256> single{};
  std::array<char16_t, 65536> pair{};  // index lead << 8 | trail
};
const Cp932Tables& cp932_tables();

// Decodes the character at s[i] of a text of n bytes into cp and returns its
// length. A lead byte whose trail is missing (end of text or NUL) is dangling:
// it returns 1 with cp = kDanglingLead, and the caller skips it.
inline constexpr char32_t kDanglingLead = 0xFFFFFFFFu;
inline std::size_t cp932_next(const Cp932Tables& t, const unsigned char* s, std::size_t n, std::size_t i,
                              char32_t& cp) {
  const unsigned char b = s[i];
  if (cp932_lead(b)) {
    if (i + 1 < n && s[i + 1] != 0) {
      cp = t.pair[static_cast<std::size_t>(b) << 8 | s[i + 1]];
      return 2;
    }
    cp = kDanglingLead;
    return 1;
  }
  cp = t.single[b];
  return 1;
}

}  // namespace plat
