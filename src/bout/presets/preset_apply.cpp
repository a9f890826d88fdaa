/*
 * Copies a built-in tactic into one wrestler's entries of sakusen_table and sakusen_limit_table,
 * fitted to the opponent. Both entry points lead to preset_apply, which compares the two wrestlers
 * once, then writes the recipe's hanare rules and after them its kumiai rules. One set of
 * comparisons and one random draw serve the whole application. Slots past the end of a recipe's
 * lists keep what they held before.
 */
#include <algorithm>
#include <cstdint>

#include "bout/presets/preset_tables.h"
#include "bout/presets/sakusen_presets.h"
#include "model/world.h"
#include "platform/kit.h"

namespace {

// One application's comparisons and draw, as the cells of a table resolve them.
struct Resolved {
  PresetComparisons cmp;
  std::int8_t draw;
};

// An uwate attempt also needs the actor to be taller, a sitate attempt does not. A failed
// condition gives 0.
std::int8_t percent_byte(const PresetPercent& p, const PresetComparisons& c) {
  bool holds = true;
  switch (p.when) {
    case PresetSwitch::always: break;
    case PresetSwitch::migiuwate: holds = c.migiuwate_ok && c.self_taller; break;
    case PresetSwitch::hidariuwate: holds = c.hidariuwate_ok && c.self_taller; break;
    case PresetSwitch::migisitate: holds = c.migisitate_ok; break;
    case PresetSwitch::hidarisitate: holds = c.hidarisitate_ok; break;
  }
  return holds ? p.value : 0;
}

bool listed(const auto& rows, int slot) { return std::find(rows.begin(), rows.end(), slot) != rows.end(); }

void write_hanare(SakusenRecord& s, std::int8_t* limits, int slot, const PresetHanareRule& r) {
  s.hanare_waza[slot] = r.action;
  s.hanare_cond[sakusen_cond::c_ring][slot] = r.ring;
  s.hanare_cond[sakusen_cond::c_joutai][slot] = r.joutai;
  s.hanare_percent[slot] = r.percent;
  limits[slot] = r.limit;
}

void write_kumiai(SakusenRecord& s, std::int8_t* limits, int slot, const PresetRule& r, const OpeningPatch* patch,
                  const Resolved& v) {
  s.kumiai_waza[slot] = r.action;
  for (int c = 0; c < kSakusenConditions; ++c) s.kumiai_cond[c][slot] = r.cond[c] == kDraw ? v.draw : r.cond[c];
  std::int8_t percent = percent_byte(r.percent, v.cmp);
  std::int8_t limit = r.limit;
  // The patch names core rows 0..15, which stand in slots 0..15 of every grip preset.
  if (patch != nullptr && listed(patch->opened, slot)) {
    // Replaces the percent worked out above, so an opened attempt gets kOpenedPercent even when
    // its comparison failed.
    s.kumiai_cond[sakusen_cond::c_ring][slot] = kOpenedRing;
    percent = kOpenedPercent;
    limit = kOpenedLimit;
  } else if (patch != nullptr && listed(patch->zeroed, slot)) {
    percent = 0;
  }
  s.kumiai_percent[slot] = percent;
  // Both lists share one limit array, the kumiai limits starting at kSakusenSlots.
  limits[kSakusenSlots + slot] = limit;
}

// The one application behind both entry points.
void preset_apply(const BoutDecision& decision, int self, int opp) {
  // Drawn before the checks, so a rejected type or slot still uses up one random number.
  const std::int8_t draw = static_cast<std::int8_t>(GetRand(1));
  const PresetRecipe* recipe = preset_recipe(decision.preset_type);
  if (recipe == nullptr) return;
  if (!rikisi_slot_valid(self) || !rikisi_slot_valid(opp)) return;

  const Resolved v{preset_comparisons(rikisi_table[self], rikisi_table[opp]), draw};
  SakusenRecord& s = sakusen_table[self];
  std::int8_t* limits = sakusen_limit_table[self].data();

  const auto hanare = v.cmp.opp_konjou_low ? recipe->hanare_low : recipe->hanare;
  for (std::size_t i = 0; i < hanare.size(); ++i) write_hanare(s, limits, static_cast<int>(i), hanare[i]);
  // Runs on across the blocks, and an empty block takes no slot: in preset 5 the opening fills
  // 0..15, the throw pair 16 and 17, the first attack 18.
  int slot = 0;
  for (const auto& block : recipe->kumiai)
    for (const PresetRule& rule : block) write_kumiai(s, limits, slot++, rule, recipe->patch, v);
}

}  // namespace

// The comparisons are strict, so equal sums or equal heights count as not holding.
PresetComparisons preset_comparisons(const RikisiRecord& self, const RikisiRecord& opp) {
  // In 64 bits, so abilities from a damaged file cannot overflow the sums.
  const auto sum = [](std::int32_t x, std::int32_t y) { return std::int64_t{x} + y; };
  const NouryokuBlock& s = self.nouryoku;
  const NouryokuBlock& o = opp.nouryoku;
  return {
      o.konjou < 50,
      sum(o.hidariwanryoku, o.hidarikaesi) < sum(s.migiwanryoku, s.migiakuryoku),
      sum(o.migiwanryoku, o.migikaesi) < sum(s.hidariwanryoku, s.hidariakuryoku),
      sum(o.hidariwakikatasa, o.hidarisibori) < sum(s.migiwanryoku, s.migiakuryoku),
      sum(o.migiwakikatasa, o.migisibori) < sum(s.hidariwanryoku, s.hidariakuryoku),
      o.sinchou < s.sinchou,
  };
}

void sakusen_preset_apply_a(const BoutDecision& decision, int self, int opp) { preset_apply(decision, self, opp); }

// Takes the opponent first, the reverse of the _a entry point; swapped arguments would still
// compile.
void sakusen_preset_apply_b(const BoutDecision& decision, int opp, int self) { preset_apply(decision, self, opp); }

int preset_tatiai_pattern(int preset_type, int offset) {
  // Group base by type: osizumou 0, then the four grip families.
  const int type = std::clamp(preset_type, kPresetFirst, kPresetLast);
  // Type 10 has base 8, so offset 3 gives 11; type 19 has base 16, so offset 5 would give 21 and
  // is held to 19.
  const int base = type == 3 ? 0 : type <= 8 ? 4 : type <= 13 ? 8 : type <= 18 ? 12 : 16;
  return std::clamp(base + offset, 0, 19);
}
