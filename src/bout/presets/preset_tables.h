// The preset rule tables, in the column order of the tactic rule: action, the
// eleven conditions (ring, joutai, yotsu, own uwate R/L, own sitate R/L,
// opponent uwate R/L, opponent sitate R/L), percent, limit. Used by the
// application and by its tests.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "model/sakusen.h"

// A condition cell that receives the application's opponent-grip draw (0 or 1).
// The presets write only 0..100, so a negative marker cannot be taken for a value.
inline constexpr std::int8_t kDraw = -1;

// What a switched percent depends on: an outer grip attempt on its arm's
// comparison and self_taller together, an inner grip attempt on its own alone.
enum class PresetSwitch : std::int8_t { always, migiuwate, hidariuwate, migisitate, hidarisitate };

// A percent cell: `value` when `when` holds, else 0.
struct PresetPercent {
  std::int8_t value;
  PresetSwitch when;
  // Implicit, so a plain number in a table reads as a fixed percent.
  constexpr PresetPercent(int v, PresetSwitch w = PresetSwitch::always) : value(static_cast<std::int8_t>(v)), when(w) {}
};

// One rule of a kumiai_list table: every byte of its slot is written.
struct PresetRule {
  std::int8_t action;
  std::array<std::int8_t, kSakusenConditions> cond;
  PresetPercent percent;
  std::int8_t limit;
};

// One rule of a hanare_list table: only these bytes of its slot are written;
// the slot's other nine conditions keep their bytes.
struct PresetHanareRule {
  std::int8_t action;
  std::int8_t ring;
  std::int8_t joutai;
  std::int8_t percent;
  std::int8_t limit;
};

// The changes a grip-throw variant makes to the opening grip attempts (core
// rows 0..15, which stand in slots 0..15 of every grip preset): the pair at
// the grip its throw needs opens up (no ring condition, 50 %, 99 uses), the
// eight attempts with the other arm drop to 0 %.
struct OpeningPatch {
  std::array<std::int8_t, 2> opened;
  std::array<std::int8_t, 8> zeroed;
};
inline constexpr std::int8_t kOpenedRing = 0;
inline constexpr std::int8_t kOpenedPercent = 50;
inline constexpr std::int8_t kOpenedLimit = 99;

// How one preset is written: its hanare_list (by opp_konjou_low), the patch of
// its opening grip attempts, and its kumiai_list as blocks in slot order.
struct PresetRecipe {
  std::int8_t type;
  std::span<const PresetHanareRule> hanare_low;  // when opp_konjou_low holds
  std::span<const PresetHanareRule> hanare;      // when it does not
  const OpeningPatch* patch;                     // nullptr: none
  std::array<std::span<const PresetRule>, 6> kumiai;
};

// The recipe of preset `type` (3..19), or nullptr.
const PresetRecipe* preset_recipe(int type);
