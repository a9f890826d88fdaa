// Type-checked printf-style formatting for text-table formats: every conversion
// takes the argument actually passed, so a format that does not match its
// arguments gives wrong text, never a crash or a read of memory not given.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <type_traits>

struct FormatArg {
  enum class Kind { integer, unsigned_integer, floating, text };
  Kind kind;
  std::int64_t i = 0;
  double d = 0.0;
  const char* s = nullptr;  // NUL-terminated CP932, or nullptr

  template <class T>
  requires(std::is_integral_v<T>&& std::is_signed_v<T>) FormatArg(T v) : kind(Kind::integer), i(v) {}
  template <class T>
  requires(std::is_integral_v<T>&& std::is_unsigned_v<T>) FormatArg(T v)
      : kind(Kind::unsigned_integer), i(static_cast<std::int64_t>(v)) {}
  FormatArg(bool v) : kind(Kind::integer), i(v ? 1 : 0) {}
  FormatArg(double v) : kind(Kind::floating), d(v) {}
  FormatArg(float v) : kind(Kind::floating), d(v) {}
  FormatArg(const char* v) : kind(Kind::text), s(v) {}
  FormatArg(char* v) : kind(Kind::text), s(v) {}
  FormatArg(const unsigned char* v) : kind(Kind::text), s(reinterpret_cast<const char*>(v)) {}
  FormatArg(unsigned char* v) : kind(Kind::text), s(reinterpret_cast<const char*>(v)) {}
  FormatArg(const std::string& v) : kind(Kind::text), s(v.c_str()) {}
  template <std::size_t N>
  FormatArg(const char (&v)[N]) : kind(Kind::text), s(v) {}
  template <std::size_t N>
  FormatArg(char (&v)[N]) : kind(Kind::text), s(v) {}
};

// Formats `fmt` (CP932, may be nullptr) with `args`. Supports the flags
// "-+ 0#", width and precision (digits or '*'), length modifiers (ignored) and
// the conversions d i u x X o c s f F e E g G %. A conversion with no argument
// left or an unknown conversion is dropped; a %s of a number prints the number,
// a %d of a text prints the text. Text arguments are read up to their NUL.
std::string format_checked(const char* fmt, std::initializer_list<FormatArg> args);

// sprintf-style into a fixed buffer of `size` bytes (always NUL-terminated,
// never cutting a CP932 double-byte character). Returns the bytes written.
template <class... Args>
int format_to_buffer(char* out, int size, const char* fmt, const Args&... args);

int copy_text_cut(char* out, int size, const std::string& text);

template <class... Args>
int format_to_buffer(char* out, int size, const char* fmt, const Args&... args) {
  return copy_text_cut(out, size, format_checked(fmt, {FormatArg(args)...}));
}
