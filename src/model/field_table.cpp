#include "model/field_table.h"

#include <bit>
#include <cstring>

#include "model/le.h"
#include "model/text_field.h"
#include "platform/cp932.h"

void text_terminate(char* text, std::size_t width) {
  if (width == 0) return;
  text[width - 1] = '\0';
  const std::size_t len = std::strlen(text);
  const std::size_t keep = plat::cp932_cut_length(std::string_view(text, len), len);
  std::memset(text + keep, 0, len - keep);
}

namespace {

// True when a record's stored and held forms can differ on a little-endian
// host: it has a text (terminated), padding (zeroed) or a record with one.
bool has_fixups(std::span<const FieldDesc> fields) {
  for (const FieldDesc& f : fields) {
    if (f.kind == FieldKind::text || f.kind == FieldKind::pad) return true;
    if (f.kind == FieldKind::record && has_fixups(f.record())) return true;
  }
  return false;
}

// Terminates every text and zeroes the padding of a record copied byte for byte.
void fixups_apply(std::span<const FieldDesc> fields, std::uint8_t* rec) {
  for (const FieldDesc& f : fields) {
    std::uint8_t* d = rec + f.offset;
    switch (f.kind) {
      case FieldKind::text:
        for (std::uint32_t k = 0; k < f.size; k += f.width) text_terminate(reinterpret_cast<char*>(d + k), f.width);
        break;
      case FieldKind::pad: std::memset(d, 0, f.size); break;
      case FieldKind::record:
        if (!has_fixups(f.record())) break;
        for (std::uint32_t k = 0; k < f.size; k += f.width) fixups_apply(f.record(), d + k);
        break;
      default: break;
    }
  }
}

// Copies every field between a record in memory and its stored image; the
// two directions differ only in which side holds little-endian integers. The
// fields cover the record without gaps (fields_cover), so a little-endian
// host copies it whole and then sets its texts and padding right.
void fields_copy(std::span<const FieldDesc> fields, const std::uint8_t* src, std::uint8_t* dst, bool to_file) {
  if constexpr (std::endian::native == std::endian::little) {
    if (fields.empty()) return;
    const std::uint32_t first = fields.front().offset;
    std::memcpy(dst + first, src + first, fields.back().offset + fields.back().size - first);
    fixups_apply(fields, dst);
    return;
  }
  for (const FieldDesc& f : fields) {
    const std::uint8_t* s = src + f.offset;
    std::uint8_t* d = dst + f.offset;
    switch (f.kind) {
      case FieldKind::i32:
        for (std::uint32_t k = 0; k < f.size; k += 4) {
          std::int32_t v;
          if (to_file) {
            std::memcpy(&v, s + k, 4);
            le::put_i32(d + k, v);
          } else {
            v = le::i32(s + k);
            std::memcpy(d + k, &v, 4);
          }
        }
        break;
      case FieldKind::text:
        // Texts are always terminated, whatever the other side held.
        std::memcpy(d, s, f.size);
        for (std::uint32_t k = 0; k < f.size; k += f.width) text_terminate(reinterpret_cast<char*>(d + k), f.width);
        break;
      case FieldKind::pad: std::memset(d, 0, f.size); break;
      case FieldKind::record:
        for (std::uint32_t k = 0; k < f.size; k += f.width) fields_copy(f.record(), s + k, d + k, to_file);
        break;
      default: std::memcpy(d, s, f.size); break;
    }
  }
}

}  // namespace

void fields_read(std::span<const FieldDesc> fields, void* rec, const std::uint8_t* src) {
  fields_copy(fields, src, static_cast<std::uint8_t*>(rec), false);
}

void fields_write(std::span<const FieldDesc> fields, const void* rec, std::uint8_t* dst) {
  fields_copy(fields, static_cast<const std::uint8_t*>(rec), dst, true);
}

namespace {

std::string element_name(std::string_view label, const FieldDesc& f, std::uint32_t index) {
  std::string out(label);
  out += '.';
  out += f.name;
  if (f.size > f.width) {
    out += '[';
    out += std::to_string(index);
    out += ']';
  }
  return out;
}

std::string element_value(const FieldDesc& f, const std::uint8_t* p) {
  switch (f.kind) {
    case FieldKind::i32: {
      std::int32_t v;
      std::memcpy(&v, p, 4);
      return std::to_string(v);
    }
    case FieldKind::i8: return std::to_string(static_cast<std::int8_t>(*p));
    case FieldKind::text: {
      const char* t = reinterpret_cast<const char*>(p);
      std::string quoted(1, '"');
      quoted += plat::utf8_from_cp932(text_field_view(t, f.width));
      quoted += '"';
      return quoted;
    }
    default: return std::to_string(*p);
  }
}

}  // namespace

std::string fields_compare(std::span<const FieldDesc> fields, const void* a, const void* b, std::string_view label) {
  const auto* pa = static_cast<const std::uint8_t*>(a);
  const auto* pb = static_cast<const std::uint8_t*>(b);
  for (const FieldDesc& f : fields) {
    if (f.kind == FieldKind::pad) continue;
    for (std::uint32_t k = 0; k < f.size; k += f.width) {
      const std::uint8_t* ea = pa + f.offset + k;
      const std::uint8_t* eb = pb + f.offset + k;
      if (std::memcmp(ea, eb, f.width) == 0) continue;
      if (f.kind == FieldKind::record) {
        // A difference in padding alone is no difference.
        std::string inner = fields_compare(f.record(), ea, eb, element_name(label, f, k / f.width));
        if (inner.empty()) continue;
        return inner;
      }
      return element_name(label, f, k / f.width) + ": " + element_value(f, ea) + " != " + element_value(f, eb);
    }
  }
  return {};
}
