// Little-endian field readers and writers shared by every record and file
// format of the game (all multi-byte fields on disk are little-endian).
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace le {

inline std::uint8_t u8(const std::uint8_t* p) { return p[0]; }
inline std::int8_t i8(const std::uint8_t* p) { return static_cast<std::int8_t>(p[0]); }
// The bytes are combined by shifts, so the result is the same on any host and p needs no
// alignment: 0x34, 0x12 gives 0x1234.
inline std::uint16_t u16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }
// Reinterprets the same 16 bits as signed: 0xFFFE is read as 65534 and becomes -2.
inline std::int16_t i16(const std::uint8_t* p) { return static_cast<std::int16_t>(u16(p)); }
inline std::uint32_t u32(const std::uint8_t* p) {
  // Each byte is widened to unsigned before its shift; as a plain int, a top byte of 0x80 or more
  // would be shifted into the sign bit.
  return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
         (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
inline std::int32_t i32(const std::uint8_t* p) { return static_cast<std::int32_t>(u32(p)); }
inline double f64(const std::uint8_t* p) {
  // The low word comes first, at p, and the high word at p + 4.
  std::uint64_t bits = static_cast<std::uint64_t>(u32(p)) | (static_cast<std::uint64_t>(u32(p + 4)) << 32);
  double d;
  // Copying the bits keeps the exact value, including NaN patterns, without the undefined
  // behaviour of reading an integer through a double pointer.
  std::memcpy(&d, &bits, sizeof d);
  return d;
}

inline void put_u8(std::uint8_t* p, std::uint8_t v) { p[0] = v; }
inline void put_i8(std::uint8_t* p, std::int8_t v) { p[0] = static_cast<std::uint8_t>(v); }
inline void put_u16(std::uint8_t* p, std::uint16_t v) {
  // The cast keeps just the low 8 bits, so 0x1234 is stored as 0x34 and then 0x12.
  p[0] = static_cast<std::uint8_t>(v);
  p[1] = static_cast<std::uint8_t>(v >> 8);
}
inline void put_i16(std::uint8_t* p, std::int16_t v) { put_u16(p, static_cast<std::uint16_t>(v)); }
inline void put_u32(std::uint8_t* p, std::uint32_t v) {
  p[0] = static_cast<std::uint8_t>(v);
  p[1] = static_cast<std::uint8_t>(v >> 8);
  p[2] = static_cast<std::uint8_t>(v >> 16);
  p[3] = static_cast<std::uint8_t>(v >> 24);
}
inline void put_i32(std::uint8_t* p, std::int32_t v) { put_u32(p, static_cast<std::uint32_t>(v)); }
inline void put_f64(std::uint8_t* p, double d) {
  std::uint64_t bits;
  std::memcpy(&bits, &d, sizeof d);
  // Narrowing drops the upper half, which the next line stores, mirroring the order f64 reads.
  put_u32(p, static_cast<std::uint32_t>(bits));
  put_u32(p + 4, static_cast<std::uint32_t>(bits >> 32));
}
// n doubles one after the other from p; a little-endian host copies them whole.
inline void put_f64s(std::uint8_t* p, const double* d, std::size_t n) {
  // Decided at compile time. Both branches give the same bytes, since a little-endian host already
  // holds its doubles in file order.
  if constexpr (std::endian::native == std::endian::little) {
    std::memcpy(p, d, n * sizeof(double));
  } else {
    for (std::size_t i = 0; i < n; ++i) put_f64(p + 8 * i, d[i]);
  }
}

}  // namespace le
