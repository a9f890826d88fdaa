// The type-checked formatter: the format is parsed here and every conversion is
// rebuilt as a validated spec for snprintf, fed with the argument actually
// passed, converted to the kind the spec needs.
#include "platform/format.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string_view>
#include <vector>

#include "platform/cp932.h"
#include "platform/system_internal.h"
#include "platform/test_support.h"

namespace {

// ---- the mismatch record ---------------------------------------------------------
// Bounded: a long run that keeps mismatching keeps its first ones.
constexpr std::size_t kMismatchLimit = 1000;

// Held in a function so that it exists from the first call on, whichever code makes it; the notes
// append to it and the test calls at the end read and empty it.
std::vector<plat::test::FormatMismatch>& mismatches() {
  static std::vector<plat::test::FormatMismatch> record;
  return record;
}

const char* kind_name(FormatArg::Kind kind) {
  switch (kind) {
    case FormatArg::Kind::integer: return "an integer";
    case FormatArg::Kind::unsigned_integer: return "an unsigned integer";
    case FormatArg::Kind::floating: return "a floating-point number";
    case FormatArg::Kind::text: return "a text";
  }
  // Reached only by a value outside the enumeration, as each kind returns above.
  return "";
}

// The arguments as a list: integer 5, text "Asahi", ...
std::string arguments_described(std::initializer_list<FormatArg> args) {
  std::string out;
  for (const FormatArg& a : args) {
    if (!out.empty()) out += ", ";
    switch (a.kind) {
      case FormatArg::Kind::integer: out += "integer " + std::to_string(a.i); break;
      case FormatArg::Kind::unsigned_integer:
        // Unsigned arguments are stored as signed 64-bit values; the cast back shows the largest
        // one as 18446744073709551615 and not as -1.
        out += "unsigned " + std::to_string(static_cast<std::uint64_t>(a.i));
        break;
      case FormatArg::Kind::floating: out += "floating " + std::to_string(a.d); break;
      case FormatArg::Kind::text: out += a.s != nullptr ? "text \"" + std::string(a.s) + "\"" : "text (null)"; break;
    }
  }
  return out.empty() ? "no arguments" : out;
}

// Whether a conversion takes an argument of this kind as printf would.
bool kind_fits(char conv, FormatArg::Kind kind) {
  // Signedness is not held against an integer, but %f of an integer or %d of a floating value
  // counts as a mismatch, even though both are converted and printed.
  const bool number = kind == FormatArg::Kind::integer || kind == FormatArg::Kind::unsigned_integer;
  if (std::strchr("diuxXoc", conv) != nullptr) return number;
  if (std::strchr("fFeEgG", conv) != nullptr) return kind == FormatArg::Kind::floating;
  if (conv == 's') return kind == FormatArg::Kind::text;
  return false;
}

// The first fault of one call: what the format asked for and what it was given.
struct MismatchNote {
  // Points at the caller's format, and the list refers to the caller's arguments, so a note must
  // not outlive the call it was made in.
  const char* fmt;
  std::initializer_list<FormatArg> args;
  bool noted = false;
  void operator()(const std::string& asked) {
    // One entry a call: after a first fault the later ones are often just its consequence.
    if (noted) return;
    noted = true;
    if (mismatches().size() < kMismatchLimit) mismatches().push_back({fmt, asked, arguments_described(args)});
  }
};

// Bounds that keep a garbled width or precision from asking for huge output.
constexpr int kMaxWidth = 512;
// A larger precision is cut to this, so %.999f prints 128 decimals.
constexpr int kMaxPrecision = 128;

// One parsed conversion. A width or precision of -1 means none was given, which differs from 0.
// `flags` holds each of the five flags at most once, and its sixth byte stays NUL so that strchr
// can search it. `left` repeats the '-' flag for the code that pads without snprintf.
struct Spec {
  char flags[6] = {};
  int flag_count = 0;
  bool left = false;
  int width = -1;
  int precision = -1;
};

template <class... T>
void append_printf(std::string& out, const char* spec, T... value) {
  char buf[256];
  const int n = std::snprintf(buf, sizeof buf, spec, value...);
  if (n < 0) return;
  // snprintf returns the length without the NUL, so a result of exactly 256 did not fit.
  if (static_cast<std::size_t>(n) < sizeof buf) {
    out.append(buf, static_cast<std::size_t>(n));
    return;
  }
  const std::size_t at = out.size();
  // Long results are printed again straight into the string, with one byte more for the NUL that
  // snprintf writes, which is then cut off. 1e300 under %.128f needs this: 301 digits, a point and
  // 128 decimals.
  out.resize(at + static_cast<std::size_t>(n) + 1);
  std::snprintf(out.data() + at, static_cast<std::size_t>(n) + 1, spec, value...);
  out.resize(at + static_cast<std::size_t>(n));
}

// "%" + flags + width + precision + length + conversion, from parsed parts
// only; flags the conversion does not define are left out.
std::string build_spec(const Spec& spec, const char* length, char conversion) {
  // C leaves some pairs of flag and conversion undefined, such as '#' with d, so each conversion
  // has its own list: "%+#x" keeps '#' and loses '+'.
  const char* allowed = conversion == 'd'                ? "-+ 0"
                        : conversion == 'u'              ? "-0"
                        : std::strchr("xXo", conversion) ? "-0#"
                                                         : "-+ 0#";
  std::string s = "%";
  for (int k = 0; k < spec.flag_count; ++k) {
    if (std::strchr(allowed, spec.flags[k]) != nullptr) s += spec.flags[k];
  }
  if (spec.width >= 0) s += std::to_string(spec.width);
  if (spec.precision >= 0) {
    s += '.';
    s += std::to_string(spec.precision);
  }
  // The length comes from the caller, never from the format: it must match the type of the value
  // handed to snprintf, whatever modifier the format had.
  s += length;
  s += conversion;
  return s;
}

// Width is counted in bytes, so a double-byte character fills two places. Padding is with spaces
// even under the '0' flag, and a longer text is not cut.
void append_padded(std::string& out, std::string_view text, const Spec& spec) {
  const std::size_t width = spec.width > 0 ? static_cast<std::size_t>(spec.width) : 0;
  const std::size_t pad = text.size() < width ? width - text.size() : 0;
  if (!spec.left) out.append(pad, ' ');
  out.append(text);
  if (spec.left) out.append(pad, ' ');
}

// A text under %s (or any conversion given a text): cut to the precision on a
// character boundary, then padded to the width.
void append_text(std::string& out, const char* s, const Spec& spec) {
  // A null text counts as empty and is still padded to the width.
  std::string_view text = s != nullptr ? std::string_view(s) : std::string_view();
  if (spec.precision >= 0)
    text = text.substr(0, plat::cp932_cut_length(text, static_cast<std::size_t>(spec.precision)));
  append_padded(out, text, spec);
}

// Unsigned values need the cast back, or those from 2^63 up would turn negative.
double as_double(const FormatArg& a) {
  switch (a.kind) {
    case FormatArg::Kind::integer: return static_cast<double>(a.i);
    case FormatArg::Kind::unsigned_integer: return static_cast<double>(static_cast<std::uint64_t>(a.i));
    default: return a.d;
  }
}

long long as_signed(const FormatArg& a) {
  if (a.kind != FormatArg::Kind::floating) return static_cast<long long>(a.i);
  if (!std::isfinite(a.d)) return 0;
  // Converting a double outside the integer's range is undefined in C++, so the ends are caught
  // first; 9.2e18 lies just below 2^63, about 9.223e18. Infinities and NaN have already given 0.
  if (a.d >= 9.2e18) return std::numeric_limits<long long>::max();
  if (a.d <= -9.2e18) return std::numeric_limits<long long>::min();
  return static_cast<long long>(a.d);
}

// Unsigned conversions of a negative int print its 32-bit pattern, as the
// game's compiler did; wider values their 64-bit pattern.
unsigned long long as_unsigned(const FormatArg& a) {
  if (a.kind == FormatArg::Kind::floating) {
    if (!std::isfinite(a.d) || a.d <= 0) return 0;
    // 1.8e19 lies just below 2^64, about 1.845e19; from there on the result is the maximum.
    if (a.d >= 1.8e19) return std::numeric_limits<unsigned long long>::max();
    return static_cast<unsigned long long>(a.d);
  }
  // -1 under %x prints ffffffff, while -5000000000 does not fit 32 bits and keeps its 64-bit
  // pattern.
  if (a.kind == FormatArg::Kind::integer && a.i < 0 && a.i >= std::numeric_limits<std::int32_t>::min()) {
    return static_cast<std::uint32_t>(static_cast<std::int32_t>(a.i));
  }
  return static_cast<unsigned long long>(a.i);
}

// A number under %s: printed plainly, padded to the width.
void append_number_as_text(std::string& out, const FormatArg& a, const Spec& spec) {
  // Formatted first without flags, width or precision, then padded like a text: of the spec only
  // the width and '-' count.
  std::string digits;
  switch (a.kind) {
    case FormatArg::Kind::integer: append_printf(digits, "%lld", static_cast<long long>(a.i)); break;
    case FormatArg::Kind::unsigned_integer: append_printf(digits, "%llu", static_cast<unsigned long long>(a.i)); break;
    default: append_printf(digits, "%g", a.d); break;
  }
  append_padded(out, digits, spec);
}

// Appends one whole character: the first of a text, or the one a number encodes. When there is
// none, only the padding is written.
void append_char(std::string& out, const FormatArg& a, const Spec& spec) {
  std::string ch;
  if (a.kind == FormatArg::Kind::text) {
    const std::string_view text = a.s != nullptr ? std::string_view(a.s) : std::string_view();
    const bool lead = !text.empty() && plat::cp932_lead(static_cast<unsigned char>(text[0]));
    ch.assign(text.substr(0, plat::cp932_cut_length(text, lead ? 2 : 1)));
  } else {
    const long long v = as_signed(a);
    const auto lead = static_cast<unsigned char>((v >> 8) & 0xFF);
    const auto low = static_cast<unsigned char>(v & 0xFF);
    // A number above 0xFF may carry a double-byte character, lead byte high: 0x82A0 gives the
    // bytes 82 A0. A zero second byte is refused, as it would end the text.
    if (v > 0xFF && v <= 0xFFFF && plat::cp932_lead(lead) && low != 0) {
      ch += static_cast<char>(lead);
      ch += static_cast<char>(low);
    } else if (low != 0 && !plat::cp932_lead(low)) {
      ch += static_cast<char>(low);
    }
  }
  append_padded(out, ch, spec);
}

// Picks the output by conversion first and by the argument's real kind second, so a text never
// reaches snprintf as a number, nor a number as a pointer.
void append_conversion(std::string& out, char conv, const FormatArg& a, const Spec& spec) {
  const bool text = a.kind == FormatArg::Kind::text;
  switch (conv) {
    case 'd':
    case 'i':
      if (text) return append_text(out, a.s, spec);
      // An unsigned value from 2^63 up is stored as negative; printing it with u avoids a minus
      // sign.
      if (a.kind == FormatArg::Kind::unsigned_integer && a.i < 0) {
        return append_printf(out, build_spec(spec, "ll", 'u').c_str(), static_cast<unsigned long long>(a.i));
      }
      return append_printf(out, build_spec(spec, "ll", 'd').c_str(), as_signed(a));
    case 'u':
    case 'x':
    case 'X':
    case 'o':
      if (text) return append_text(out, a.s, spec);
      return append_printf(out, build_spec(spec, "ll", conv).c_str(), as_unsigned(a));
    case 'f':
    case 'F':
    case 'e':
    case 'E':
    case 'g':
    case 'G':
      if (text) return append_text(out, a.s, spec);
      return append_printf(out, build_spec(spec, "", conv).c_str(), as_double(a));
    case 'c': return append_char(out, a, spec);
    case 's':
      if (text) return append_text(out, a.s, spec);
      return append_number_as_text(out, a, spec);
    default: return;
  }
}

// strchr also finds the terminating NUL of its list, so '\0' has to be excluded first.
bool is_conversion(char c) { return c != '\0' && std::strchr("diuxXofFeEgGcs", c) != nullptr; }

// The int of a '*' argument (a text counts as none).
bool star_value(const FormatArg& a, int& v) {
  if (a.kind == FormatArg::Kind::text) return false;
  const long long x = as_signed(a);
  // Limited on both sides, so the caller can negate a negative width without overflow.
  v = x > kMaxWidth ? kMaxWidth : x < -kMaxWidth ? -kMaxWidth : static_cast<int>(x);
  return true;
}

// Reads all the digits and leaves p behind them, even once the limit is reached. Clamping at each
// step keeps v from overflowing: "99999" under 512 ends as 512.
int read_digits(const char*& p, int limit) {
  int v = 0;
  while (*p >= '0' && *p <= '9') {
    v = v * 10 + (*p - '0');
    if (v > limit) v = limit;
    ++p;
  }
  return v;
}

}  // namespace

std::string format_checked(const char* fmt, std::initializer_list<FormatArg> args) {
  std::string out;
  if (fmt == nullptr) return out;
  // One cursor runs through the arguments from left to right; '*' and the conversions take from it
  // in turn, and it is compared with the end before each read.
  const FormatArg* next = args.begin();
  const FormatArg* const end = args.end();
  MismatchNote note{fmt, args};
  int conversions = 0;
  const char* p = fmt;
  while (*p != '\0') {
    // Plain text, copied whole characters at a time (a dangling lead byte at
    // the end is dropped).
    if (*p != '%') {
      if (plat::cp932_lead(static_cast<unsigned char>(*p))) {
        if (p[1] == '\0') break;  // a dangling lead byte is dropped
        out.append(p, 2);
        p += 2;
      } else {
        out += *p++;
      }
      continue;
    }
    const char* const start = p++;
    if (*p == '%') {
      out += '%';
      ++p;
      continue;
    }
    // Counted after a plain "%%" has been dealt with, so that one does not shift the numbers in
    // the record.
    ++conversions;
    // "conversion 2 (%5d)" and the like, for the record.
    auto asked = [&](const char* end_of_spec, const std::string& fault) {
      return "conversion " + std::to_string(conversions) + " (" + std::string(start, end_of_spec) + ") " + fault;
    };
    Spec spec;
    while (*p != '\0' && std::strchr("-+ 0#", *p) != nullptr) {
      if (*p == '-') spec.left = true;
      if (std::strchr(spec.flags, *p) == nullptr && spec.flag_count < 5) spec.flags[spec.flag_count++] = *p;
      ++p;
    }
    if (*p == '*') {
      ++p;
      int w = 0;
      if (next == end || next->kind == FormatArg::Kind::text) note(asked(p, "wants a width and has none"));
      // The argument is used up even when it is a text and gives no width, so the conversion after
      // it takes the next one.
      if (next != end && star_value(*next++, w)) {
        // As in printf, a negative width from '*' means left-aligned: -8 becomes the flag '-' and
        // width 8.
        if (w < 0) {
          w = -w;
          if (!spec.left) {
            spec.left = true;
            if (spec.flag_count < 5) spec.flags[spec.flag_count++] = '-';
          }
        }
        spec.width = w;
      }
    } else if (*p >= '0' && *p <= '9') {
      spec.width = read_digits(p, kMaxWidth);
    }
    if (*p == '.') {
      ++p;
      // A '.' with no digits means a precision of 0, not a missing one.
      spec.precision = 0;
      if (*p == '*') {
        ++p;
        int prec = 0;
        if (next == end || next->kind == FormatArg::Kind::text) note(asked(p, "wants a precision and has none"));
        // A negative or missing precision counts as none given, which brings back the conversion's
        // default.
        spec.precision = next != end && star_value(*next++, prec) && prec >= 0 ? prec : -1;
      } else {
        spec.precision = read_digits(p, kMaxPrecision);
      }
      // Needed for '*', whose value star_value limits only to the larger bound for widths.
      if (spec.precision > kMaxPrecision) spec.precision = kMaxPrecision;
    }
    while (*p != '\0' && std::strchr("hlLqzjtI", *p) != nullptr) ++p;
    if (*p == '\0') {  // the format ends inside a conversion: dropped
      note(asked(p, "is cut off by the end of the format"));
      break;
    }
    const char conv = *p++;
    // A '%' after flags or a width, as in "%5%", prints a bare '%' and takes no argument.
    if (conv == '%') {
      out += '%';
      continue;
    }
    if (!is_conversion(conv)) {
      // No argument is used up here, so the conversions that follow still meet theirs.
      note(asked(p, "is not a conversion"));
      continue;
    }
    if (next == end) {
      note(asked(p, "has no argument left"));
      continue;
    }
    // The fault is noted before the argument is taken, and the value is printed all the same in
    // converted form.
    if (!kind_fits(conv, next->kind)) note(asked(p, std::string("is given ") + kind_name(next->kind)));
    append_conversion(out, conv, *next++, spec);
  }
  if (plat::drawing_recorded()) plat::note_formatted(fmt, out);
  return out;
}

// Returns the length without the NUL. With a null buffer or a size below 1 nothing is written, not
// even the NUL.
int copy_text_cut(char* out, int size, const std::string& text) {
  if (out == nullptr || size <= 0) return 0;
  std::string_view view(text.c_str());  // up to the first NUL
  // One byte is kept for the NUL: two double-byte characters into a buffer of 4 leave room for 3,
  // so only the first is copied and 2 is returned.
  const std::size_t n = plat::cp932_cut_length(view, static_cast<std::size_t>(size - 1));
  std::memcpy(out, view.data(), n);
  out[n] = '\0';
  return static_cast<int>(n);
}

namespace plat::test {

// Gives the live record, not a copy: later mismatches show up in it, and clearing empties it.
const std::vector<FormatMismatch>& format_mismatches() { return mismatches(); }
// Also makes room again once the limit has been reached, after which no new mismatch is kept.
void clear_format_mismatches() { mismatches().clear(); }

}  // namespace plat::test
