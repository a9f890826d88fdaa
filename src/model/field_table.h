// Field tables: each stored record is described once as a list of its fields
// (name, offset, size, kind), and that one list drives reading, writing and
// comparing the record. The in-memory structs keep exactly the stored layout
// (pinned by static_asserts), so a field's offset is the same in both; a
// record made of other records names their field table.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// clang-format off
enum class FieldKind : std::uint8_t {
  i8,    // signed bytes
  u8,    // unsigned bytes
  i32,   // signed 32-bit little-endian integers
  text,  // fixed-width NUL-padded CP932 strings of `width` bytes each
  raw,   // reserved or empty bytes, kept as they are
  pad,   // padding: written as 0, never read
  record,  // records of their own field table, `width` bytes each
};
// clang-format on

struct FieldDesc;
using FieldTable = std::span<const FieldDesc> (*)();

struct FieldDesc {
  const char* name;
  std::uint32_t offset;  // in the stored record and in the struct
  std::uint32_t size;    // bytes in all (an array field covers all its elements)
  FieldKind kind;
  std::uint32_t width;          // bytes per element
  FieldTable record = nullptr;  // the elements' field table (kind record only)
};

// Width of one element of a kind; text fields give their own width.
constexpr std::uint32_t field_width(FieldKind kind, std::uint32_t text_width) {
  switch (kind) {
    case FieldKind::i32: return 4;
    case FieldKind::text: return text_width;
    default: return 1;
  }
}

// The entry of member `field` of struct T, and of a member that is an array
// of records described by `table`.
#define FIELD_DESC(T, field, kind, text_width) \
  FieldDesc { #field, offsetof(T, field), sizeof(T::field), FieldKind::kind, field_width(FieldKind::kind, text_width) }
#define FIELD_RECORDS(T, field, table)                                                                             \
  FieldDesc {                                                                                                      \
#field, offsetof(T, field), sizeof(T::field), FieldKind::record, sizeof(decltype(T::field)::value_type), table \
  }

// True when the fields follow one another without gap or overlap and cover
// exactly `record_size` bytes, each a whole number of elements.
constexpr bool fields_cover(std::span<const FieldDesc> fields, std::size_t record_size) {
  std::size_t at = 0;
  for (const FieldDesc& f : fields) {
    if (f.offset != at || f.width == 0 || f.size % f.width != 0) return false;
    at += f.size;
  }
  return at == record_size;
}

// Fills the struct at `rec` from the stored bytes at `src`. Text elements are
// terminated and never end in half a double-byte character.
void fields_read(std::span<const FieldDesc> fields, void* rec, const std::uint8_t* src);
// Writes the struct at `rec` as stored bytes to `dst` (padding as 0).
void fields_write(std::span<const FieldDesc> fields, const void* rec, std::uint8_t* dst);
// Empty when the two structs agree field by field; otherwise names the first
// element that differs, e.g. "rikisi[37].sutamina: 812 != 809" (inside a
// record field "tosiyori_snapshot.tosiyori[7].jinbou: 3 != 4").
std::string fields_compare(std::span<const FieldDesc> fields, const void* a, const void* b, std::string_view label);

// Terminates a fixed-width CP932 text in place: the last byte becomes NUL and
// a lead byte left without its trail byte is cleared.
void text_terminate(char* text, std::size_t width);
