/*
 * Describes the stored layout of the charge-pattern and style files as compile-time field tables,
 * handed out as spans.
 */
#include "model/pattern_files.h"

namespace {

constexpr FieldDesc kTatiaiPatternFileFields[] = {
    FIELD_DESC(TatiaiPatternFile, nerai, i32, 0),
    FIELD_DESC(TatiaiPatternFile, power, i32, 0),
    FIELD_DESC(TatiaiPatternFile, names, text, kTatiaiPatternNameBytes),
};
static_assert(fields_cover(kTatiaiPatternFileFields, kTatiaiPatternFileBytes));

constexpr std::uint32_t kStyleBlockBytes = sizeof(StyleBlock);
// The index counts whole style blocks: phase p has its actions at 2p and its limits at 2p + 1, so
// closing, phase 1, takes 2 and 3.
#define BLOCK(name, index) \
  FieldDesc { name, offsetof(WazaPatternTable, blocks) + (index)*kStyleBlockBytes, kStyleBlockBytes, FieldKind::i32, 4 }
// clang-format off
constexpr FieldDesc kWazaPatternFileFields[] = {
    BLOCK("actions_apart", 0),   BLOCK("limits_apart", 1),
    BLOCK("actions_closing", 2), BLOCK("limits_closing", 3),
    BLOCK("actions_grip", 4),    BLOCK("limits_grip", 5),
    FIELD_DESC(WazaPatternTable, names, text, kStyleNameBytes),
};
// clang-format on
static_assert(fields_cover(kWazaPatternFileFields, kWazaPatternFileBytes));
// The six block rows are written out by hand; another phase would need two more.
static_assert(2 * kStylePhases == 6);
#undef BLOCK

}  // namespace

std::span<const FieldDesc> tatiai_pattern_file_fields() { return kTatiaiPatternFileFields; }
std::span<const FieldDesc> waza_pattern_file_fields() { return kWazaPatternFileFields; }
