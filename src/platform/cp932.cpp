// CP932 conversion. Decoding goes through tables built once from iconv, so the
// text drawing never calls iconv per string; encoding (literals, typed text)
// uses iconv directly.
#include "platform/cp932.h"

#include <iconv.h>

#include <cerrno>
#include <memory>

#include "platform/text_internal.h"

namespace plat {
namespace {

// Converts one CP932 sequence to a BMP code point, or 0 without a mapping.
char16_t iconv_one(iconv_t cd, const char* bytes, std::size_t len) {
  // Returns the shared descriptor to its initial state, so a sequence that failed earlier cannot
  // affect this one.
  iconv(cd, nullptr, nullptr, nullptr, nullptr);
  char in[2] = {bytes[0], len > 1 ? bytes[1] : '\0'};
  unsigned char out[8] = {};
  char* inp = in;
  char* outp = reinterpret_cast<char*>(out);
  std::size_t in_left = len;
  std::size_t out_left = sizeof out;
  // Success means all input was used and exactly four bytes came out, which is one UTF-32 code
  // point. A code that expands to two code points writes eight bytes and counts as unmapped.
  if (iconv(cd, &inp, &in_left, &outp, &out_left) == static_cast<std::size_t>(-1) || in_left != 0 ||
      sizeof out - out_left != 4) {
    return 0;
  }
  const std::uint32_t cp =
      std::uint32_t{out[0]} << 24 | std::uint32_t{out[1]} << 16 | std::uint32_t{out[2]} << 8 | out[3];
  return cp <= 0xFFFF ? static_cast<char16_t>(cp) : 0;
}

// Fills defaults first, then the ranges known by arithmetic, then whatever iconv can map, so each
// stage overrides the one before and unmapped codes stay '?'.
std::unique_ptr<Cp932Tables> build_tables() {
  auto t = std::make_unique<Cp932Tables>();
  t->single.fill(u'?');
  t->pair.fill(u'?');
  iconv_t cd = iconv_open("UTF-32BE", "CP932");
  for (int b = 0; b < 0x80; ++b) t->single[b] = static_cast<char16_t>(b);
  // Half-width katakana lie in the same order in both sets: 0xB1 becomes 0xFF61 + 0x10 = 0xFF71.
  for (int b = 0xA1; b <= 0xDF; ++b) t->single[b] = static_cast<char16_t>(0xFF61 + (b - 0xA1));
  // Without a converter the single bytes set above still decode, while every pair reads as '?'.
  if (cd == reinterpret_cast<iconv_t>(-1)) return t;
  for (int b = 0; b < 0x100; ++b) {
    if (cp932_lead(static_cast<unsigned char>(b))) continue;
    const char c = static_cast<char>(b);
    // iconv_one returns 0 both for failure and for a real NUL, so byte 0 is let through
    // explicitly.
    if (char16_t u = iconv_one(cd, &c, 1); u != 0 || b == 0) t->single[b] = u;
  }
  for (int lead = 0x81; lead <= 0xFC; ++lead) {
    if (!cp932_lead(static_cast<unsigned char>(lead))) continue;
    for (int trail = 0x40; trail <= 0xFC; ++trail) {
      if (trail == 0x7F) continue;
      const char seq[2] = {static_cast<char>(lead), static_cast<char>(trail)};
      // The two bytes form the index directly: 0x82 0xA0 is stored at 0x82A0.
      if (char16_t u = iconv_one(cd, seq, 2); u != 0) t->pair[lead << 8 | trail] = u;
    }
  }
  iconv_close(cd);
  return t;
}

// Three bytes is the longest form written, so cp must not exceed 0xFFFF. For example, 0x3042
// becomes E3 81 82.
void append_utf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// Length of the UTF-8 sequence starting at s[0]: a stray or broken sequence
// ends at its first byte that does not belong to it.
std::size_t utf8_length(std::string_view s) {
  const auto b = static_cast<unsigned char>(s[0]);
  const std::size_t len = b < 0xC2 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : b < 0xF5 ? 4 : 1;
  for (std::size_t k = 1; k < len; ++k) {
    // k is at least 1 here, so a caller skipping by the result always advances. For E3 81 41 the
    // result is 2, which leaves the 'A' to be converted normally.
    if (k >= s.size() || (static_cast<unsigned char>(s[k]) & 0xC0) != 0x80) return k;
  }
  return len;
}

struct IconvHandle {
  iconv_t cd = iconv_open("CP932", "UTF-8");
  ~IconvHandle() {
    if (cd != reinterpret_cast<iconv_t>(-1)) iconv_close(cd);
  }
};

}  // namespace

const Cp932Tables& cp932_tables() {
  static const std::unique_ptr<Cp932Tables> tables = build_tables();
  return *tables;
}

std::string cp932_from_utf8(std::string_view utf8) {
  // A descriptor carries conversion state, so each thread keeps its own and reuses it between
  // calls.
  thread_local IconvHandle handle;
  std::string out;
  out.reserve(utf8.size());
  if (handle.cd == reinterpret_cast<iconv_t>(-1)) {
    // This fallback works per byte, so a three-byte character gives three '?' rather than one.
    for (char c : utf8) out += static_cast<unsigned char>(c) < 0x80 ? c : '?';
    return out;
  }
  iconv(handle.cd, nullptr, nullptr, nullptr, nullptr);
  std::size_t pos = 0;
  char buf[256];
  while (pos < utf8.size()) {
    char* inp = const_cast<char*>(utf8.data() + pos);
    std::size_t in_left = utf8.size() - pos;
    char* outp = buf;
    std::size_t out_left = sizeof buf;
    const std::size_t r = iconv(handle.cd, &inp, &in_left, &outp, &out_left);
    // Appended before the error check, because characters converted ahead of a bad one are already
    // in buf.
    out.append(buf, sizeof buf - out_left);
    pos = utf8.size() - in_left;
    // E2BIG only means buf is full; the next pass continues from pos with an empty buffer.
    if (r == static_cast<std::size_t>(-1) && errno != E2BIG) {
      // An invalid or unmappable character: one '?' for the whole sequence.
      out += '?';
      pos += utf8_length(utf8.substr(pos));
      iconv(handle.cd, nullptr, nullptr, nullptr, nullptr);
    }
  }
  return out;
}

std::string utf8_from_cp932(std::string_view cp932) {
  const Cp932Tables& t = cp932_tables();
  const auto* s = reinterpret_cast<const unsigned char*>(cp932.data());
  std::string out;
  // A pair grows from two bytes to at most three. Half-width katakana grow from one to three, so
  // the string may still reallocate.
  out.reserve(cp932.size() * 3 / 2);
  std::size_t i = 0;
  while (i < cp932.size()) {
    char32_t cp = 0;
    i += cp932_next(t, s, cp932.size(), i, cp);
    if (cp != kDanglingLead) append_utf8(out, cp);
  }
  return out;
}

std::u32string codepoints_from_cp932(std::string_view cp932) {
  const Cp932Tables& t = cp932_tables();
  const auto* s = reinterpret_cast<const unsigned char*>(cp932.data());
  std::u32string out;
  out.reserve(cp932.size());
  std::size_t i = 0;
  while (i < cp932.size()) {
    char32_t cp = 0;
    i += cp932_next(t, s, cp932.size(), i, cp);
    if (cp != kDanglingLead) out += cp;
  }
  return out;
}

bool cp932_whole_printable(std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto b = static_cast<unsigned char>(text[i]);
    if (cp932_lead(b)) {
      if (i + 1 >= text.size()) return false;
      const auto t = static_cast<unsigned char>(text[i + 1]);
      if (!((t >= 0x40 && t <= 0x7E) || (t >= 0x80 && t <= 0xFC))) return false;
      // Together with the loop's own increment this steps over both bytes.
      ++i;
      continue;
    }
    // Single bytes with no character of their own: controls, 0x80, 0xA0, 0xFD-0xFF.
    if (b < 0x20 || b == 0x7F || b == 0x80 || b == 0xA0 || b >= 0xFD) return false;
  }
  return true;
}

bool cp932_defined_printable(std::string_view text) {
  if (!cp932_whole_printable(text)) return false;
  const Cp932Tables& t = cp932_tables();
  const auto* s = reinterpret_cast<const unsigned char*>(text.data());
  for (std::size_t i = 0; i < text.size();) {
    char32_t cp = 0;
    // Read before i moves on, since a plain single-byte '?' is valid and only a pair decoding to
    // '?' is rejected.
    const bool pair = cp932_lead(s[i]);
    i += cp932_next(t, s, text.size(), i, cp);
    if (pair && cp == U'?') return false;  // a code without a character decodes to '?'
  }
  return true;
}

std::size_t cp932_cut_length(std::string_view text, std::size_t max_bytes) {
  std::size_t i = 0;
  const std::size_t n = text.size();
  while (i < n) {
    const bool lead = cp932_lead(static_cast<unsigned char>(text[i]));
    if (lead && (i + 1 >= n || text[i + 1] == '\0')) break;  // dangling lead: the cut ends before it
    const std::size_t len = lead ? 2 : 1;
    // With bytes 82 A0 82 A2 and a limit of 3, the second pair would end at 4, so the result is 2.
    if (i + len > max_bytes) break;
    i += len;
  }
  return i;
}

bool cp932_contains(std::string_view text, std::string_view key) {
  // Adding the key size to i avoids unsigned underflow when key is longer than text. An empty key
  // matches at once.
  for (std::size_t i = 0; i + key.size() <= text.size();) {
    if (text.compare(i, key.size(), key) == 0) return true;
    // Stepping by whole characters keeps a trail byte such as the 0x5C in 83 5C from matching a
    // backslash key.
    i += cp932_lead(static_cast<unsigned char>(text[i])) ? 2 : 1;
  }
  return false;
}

}  // namespace plat
