/*
 * Builds the wrestlers of a new world in one pass: rikisi_world_generate draws a record per slot,
 * simulates its youth, ranks all slots by quick bouts, then spreads them over stables and
 * hometowns. The steps share rikisi_table, first_order, heya_member_count and hometown_use_count,
 * and their order matters: the ranking needs finished abilities, the stable schemes need the
 * hometown groups and cleared counts, and the player's first wrestler is picked from the ranking
 * and moved out of a stable already assigned. Almost every step consumes GetRand draws, so adding,
 * removing or reordering one changes the wrestlers drawn after it. A closed window or an unusable
 * hometown file ends the pass with -1.
 */
#include "world/generation.h"

#include <algorithm>
#include <cstring>
#include <string_view>
#include <utility>
#include <vector>

#include "model/file_io.h"
#include "model/paths.h"
#include "model/settings.h"
#include "model/shell.h"
#include "model/world.h"
#include "model/world_reset.h"
#include "model/zero_fill.h"
#include "platform/kit.h"
#include "ui/palette.h"
#include "ui/present.h"
#include "world/ability_draws.h"
#include "world/growth.h"
#include "world/name_tables.h"
#include "world/quick_bout.h"
#include "world/styles.h"

namespace {

using N = NouryokuBlock;
using Field = std::int32_t N::*;

constexpr int kYouthStartAge = 15;
// rikisi_generate makes this many growth calls before it adds a year to the age.
constexpr int kGrowthStepsPerYear = 6;

// ---- current values of a new wrestler ------------------------------------------------
// The two 100-scale abilities, then every other ability with a potential on
// the 1-99 scale, in draw order.
constexpr std::array<Field, 2> kHundredScale = {&N::kerutikara, &N::hikituke};
// clang-format off
constexpr std::array<Field, 27> kSmallCurrents = {
    &N::tossinnryoku,
    &N::migiwanryoku,     &N::hidariwanryoku,   &N::baransu,        &N::tatiaijutu,      &N::tuki,
    &N::migiwakikatasa,   &N::hidariwakikatasa, &N::ategai,         &N::migikaesi,       &N::hidarikaesi,
    &N::migisibori,       &N::hidarisibori,     &N::migikakaekomi,  &N::hidarikakaekomi,
    &N::migiakuryoku,     &N::hidariakuryoku,
    &N::migiuwatenage,    &N::hidariuwatenage,  &N::migisitatenage, &N::hidarisitatenage,
    &N::migikotenage,     &N::hidarikotenage,   &N::migisukuinage,  &N::hidarisukuinage,
    &N::asihakobi,        &N::nebari};
// clang-format on

// ---- preset wrestlers (slots 0..5) ------------------------------------------------------
constexpr int kPresetCount = 6;
struct Range {
  int lo, hi;
};
constexpr std::array<int, kPresetCount> kPresetSakusen = {19, 5, 3, 10, 6, 19};
constexpr std::array<Range, kPresetCount> kPresetSinchouSenzai = {
    {{177, 183}, {187, 193}, {177, 183}, {180, 186}, {177, 183}, {202, 208}}};
constexpr std::array<Range, kPresetCount> kPresetTaijuuSenzai = {
    {{140, 146}, {150, 156}, {147, 153}, {167, 173}, {147, 153}, {150, 156}}};
constexpr int kPresetSinchou = 170;
constexpr int kPresetTaijuu = 100;

// One ability across the six presets: the member pointer names the field, and the array is indexed
// by slot, so a column read downwards is one wrestler.
struct PresetRow {
  Field field;
  std::array<int, kPresetCount> slot;
};
// clang-format off
constexpr std::array<PresetRow, 6> kPresetFixed = {{
    {&N::ganko_rev,      {65, 65, 1, 35, 65, 60}},
    {&N::sekkyokusei,    {95, 85, 99, 85, 50, 65}},
    {&N::konjou,         {90, 90, 95, 80, 60, 50}},
    {&N::juunansei,      {60, 90, 55, 80, 70, 50}},
    {&N::binnshousei_na, {60, 55, 55, 25, 55, 50}},
    {&N::sutamina_na,    {25, 30, 20, 10, 25, 30}},
}};
constexpr std::array<PresetRow, 29> kPresetPotentials = {{
    {&N::tossinnryoku_senzai,     {90, 80, 90, 70, 90, 60}},
    {&N::kerutikara_senzai,       {175, 180, 175, 160, 180, 145}},
    {&N::migiwanryoku_senzai,     {85, 80, 85, 99, 85, 85}},
    {&N::hidariwanryoku_senzai,   {85, 90, 85, 50, 70, 85}},
    {&N::baransu_senzai,          {90, 85, 40, 80, 85, 55}},
    {&N::tatiaijutu_senzai,       {85, 85, 70, 75, 90, 40}},
    {&N::tuki_senzai,             {80, 80, 95, 30, 60, 45}},
    {&N::migiwakikatasa_senzai,   {85, 90, 40, 40, 90, 45}},
    {&N::hidariwakikatasa_senzai, {90, 80, 40, 99, 80, 45}},
    {&N::ategai_senzai,           {90, 95, 40, 80, 85, 50}},
    {&N::migikaesi_senzai,        {85, 95, 40, 40, 90, 55}},
    {&N::hidarikaesi_senzai,      {90, 75, 40, 55, 80, 55}},
    {&N::migisibori_senzai,       {85, 85, 40, 90, 75, 40}},
    {&N::hidarisibori_senzai,     {75, 90, 40, 40, 80, 40}},
    {&N::migikakaekomi_senzai,    {85, 85, 40, 99, 60, 50}},
    {&N::hidarikakaekomi_senzai,  {70, 85, 40, 45, 60, 50}},
    {&N::hikituke_senzai,         {180, 190, 135, 190, 170, 180}},
    {&N::migiakuryoku_senzai,     {85, 70, 30, 99, 80, 85}},
    {&N::hidariakuryoku_senzai,   {85, 95, 30, 40, 70, 85}},
    {&N::migiuwatenage_senzai,    {85, 75, 30, 99, 70, 75}},
    {&N::hidariuwatenage_senzai,  {85, 95, 30, 40, 70, 85}},
    {&N::migisitatenage_senzai,   {85, 65, 30, 40, 85, 75}},
    {&N::hidarisitatenage_senzai, {85, 65, 30, 40, 70, 75}},
    {&N::migikotenage_senzai,     {85, 65, 30, 99, 50, 35}},
    {&N::hidarikotenage_senzai,   {85, 65, 30, 40, 50, 35}},
    {&N::migisukuinage_senzai,    {85, 65, 30, 40, 75, 35}},
    {&N::hidarisukuinage_senzai,  {85, 65, 30, 40, 55, 35}},
    {&N::asihakobi_senzai,        {99, 70, 95, 90, 60, 30}},
    {&N::nebari_senzai,           {99, 90, 50, 10, 20, 15}},
}};
// clang-format on
constexpr std::array<int, kPresetCount> kPresetRoukaAge = {28, 28, 32, 35, 32, 30};
constexpr std::array<Range, kPresetCount> kPresetTargetAge = {
    {{25, 28}, {21, 24}, {29, 32}, {32, 35}, {29, 32}, {22, 25}}};

// ---- the steps of one wrestler -----------------------------------------------------------
void body_and_currents_draw(RikisiRecord& r) {
  N& n = r.nouryoku;
  // GetRand(99) gives 0 to 99, so 10% are tall. The second test is drawn only when the first fails
  // and takes 10% of the remaining 90%, leaving 9% short and 81% in the middle range.
  if (GetRand(99) < 10) {
    n.sinchou_senzai = range_draw(195, 220);
  } else if (GetRand(99) < 10) {
    n.sinchou_senzai = range_draw(170, 178);
  } else {
    n.sinchou_senzai = range_draw(179, 194);
  }
  n.sinchou = range_draw(160, 170);
  n.taijuu_senzai = GetRand(99) < 2 ? range_draw(180, 250) : range_draw(110, 179);

  n.ganko_rev = range_draw(10, 99);
  n.taijuu = range_draw(70, 100);
  n.sekkyokusei = range_draw(10, 99);
  n.konjou = range_draw(10, 99);
  n.juunansei = range_draw(10, 99);
  n.binnshousei_na = range_draw(10, 40);
  n.sutamina_na = GetRand(30);
  // Must follow the writes to weight and binnshousei_na. The later steps that rewrite either of
  // them call it again, so the derived value does not go stale.
  binnshousei_derive(n);

  for (Field f : kHundredScale) n.*f = range_draw(100, 110);
  for (Field f : kSmallCurrents) n.*f = range_draw(1, 10);
}

// Returns the target age of the simulated youth.
int preset_apply(RikisiRecord& r, int p) {
  N& n = r.nouryoku;
  r.sakusen = kPresetSakusen[p];
  r.rinne = 1;
  n.sinchou_senzai = range_draw(kPresetSinchouSenzai[p].lo, kPresetSinchouSenzai[p].hi);
  n.taijuu_senzai = range_draw(kPresetTaijuuSenzai[p].lo, kPresetTaijuuSenzai[p].hi);
  n.sinchou = kPresetSinchou;
  n.taijuu = kPresetTaijuu;
  // These rows include binnshousei_na, so they have to be stored before the derive call that
  // follows.
  for (const PresetRow& row : kPresetFixed) n.*row.field = row.slot[p];
  binnshousei_derive(n);
  for (const PresetRow& row : kPresetPotentials) n.*row.field = row.slot[p];
  // Replaces the value rikisi_generate had already drawn for this slot. That earlier draw is still
  // spent.
  r.rouka_age = kPresetRoukaAge[p];
  const int target = range_draw(kPresetTargetAge[p].lo, kPresetTargetAge[p].hi);
  // The record starts at 15 whatever the target, and the growth loop in rikisi_generate closes the
  // gap. A target of 25 means 10 years of 6 steps, or 60 growth calls.
  r.age = kYouthStartAge;
  return target;
}

// Potentials from the style table, the two extra ones and the target age.
int potentials_by_style(RikisiRecord& r) {
  N& n = r.nouryoku;
  // The style indexes the ranges of every table row, so an out-of-range value is pulled to the
  // nearest valid style first.
  const int style = std::clamp(r.sakusen, 0, kStyleCount - 1);
  for (const StyleRow& row : kStyleTable) {
    const LetterRange& range = style_row_range(row, style);
    n.*row.senzai = range_draw(range.lo, range.hi);
  }
  n.asihakobi_senzai = range_draw(10, 79);
  n.nebari_senzai = range_draw(10, 79);
  // A target of 15 equals the starting age, so such a wrestler gets no growth steps and keeps his
  // drawn current values.
  const int target = range_draw(15, 33);
  r.age = kYouthStartAge;
  return target;
}

void gifts_draw(N& n) {
  potential_boosts_draw(n, [](Field) { return false; });
}

// The random modes: a style of any kind and abilities drawn uniformly (mode 1)
// or, for the ability values, from the six normal distributions (mode 2).
void random_mode_apply(RikisiRecord& r, int slot, int mode) {
  // Runs last of the draws and overwrites the style, body and potentials set before it, including
  // what gifts_draw changed. The age and the target age from potentials_by_style stay in force, so
  // the simulated youth then grows towards the new potentials.
  N& n = r.nouryoku;
  r.sakusen = GetRand(kStyleCount - 1);
  static constexpr char kUndefinedName[] = "undefine";
  // sizeof counts the terminator, so nine bytes are written and the row ends as a proper string.
  // Whatever follows the NUL in the row is left as it was.
  std::memcpy(k_name_table[slot].data(), kUndefinedName, sizeof kUndefinedName);
  // Repeated because the style has just changed, and the last of these defaults is worked out from
  // the style.
  rikisi_tactic_defaults(r);

  // A draw over 0..max: uniform, or normal with sigma pair `pair` in mode 2.
  auto vary = [mode](int max, int pair) { return mode != 2 ? GetRand(max) : sigma_pair_draw(max, pair); };
  // Pair numbers for sigma_pair_draw, which vary passes on only in mode 2. In mode 1 they have no
  // effect and the draw is uniform.
  constexpr int kHeightPair = 0, kWeightPair = 1, kAgilityPair = 2, kStaminaPair = 3, kGankoPair = 4, kAbilityPair = 5;

  // vary returns an offset from 0, so the constant in front is the lower bound: 170 + 0..50 gives
  // 170 to 220. The lines below follow the same pattern, such as 1 + 0..98 for 1 to 99.
  n.sinchou_senzai = 170 + vary(50, kHeightPair);
  n.sinchou = range_draw(160, 170);
  n.taijuu_senzai = 110 + vary(140, kWeightPair);
  n.taijuu = range_draw(70, 100);
  n.ganko_rev = 1 + vary(98, kGankoPair);
  n.sekkyokusei = 1 + vary(98, kAbilityPair);
  n.konjou = 1 + vary(98, kAbilityPair);
  n.juunansei = 1 + vary(98, kAbilityPair);
  n.binnshousei_na = 1 + vary(39, kAgilityPair);
  n.sutamina_na = vary(30, kStaminaPair);
  n.asihakobi_senzai = 1 + vary(98, kAbilityPair);
  n.nebari_senzai = 1 + vary(98, kAbilityPair);
  binnshousei_derive(n);

  for (Field f : kHundredScale) n.*f = range_draw(100, 109);
  for (Field f : kSmallCurrents) n.*f = range_draw(1, 10);
  n.kerutikara_senzai = 101 + vary(98, kAbilityPair);
  n.hikituke_senzai = 101 + vary(98, kAbilityPair);
  for (const StyleRow& row : kStyleTable) {
    // Rows on the hundred scale are skipped so that the 101 to 199 potentials drawn just above are
    // not replaced by a value from 1 to 99.
    if (!hundred_scale(row.senzai)) n.*row.senzai = 1 + vary(98, kAbilityPair);
  }
}

// ---- first ranking list -------------------------------------------------------------------
std::array<std::int32_t, kRikisiCount> first_order{};
// After this reset each place names slot 0; the array holds a real order only once
// banduke_first_make has run.
void first_order_program_start() { zero_fill(first_order); }
// Exists for its initialiser, which registers the reset during static initialisation. The value
// itself is not read.
[[maybe_unused]] const bool registered = world_reset_register(&first_order_program_start);

// With max mode a win counts by the winner's age: the first row whose age bound he is under.
struct AgeWeight {
  int under;
  int weight;
};
// Bounds must ascend, since the first match wins: age 19 fails 18, passes 20 and weighs 10. The
// huge last bound catches every age from 28 up.
constexpr std::array<AgeWeight, 6> kAgeWeights = {{{18, 1}, {20, 10}, {23, 20}, {25, 40}, {28, 80}, {1 << 30, 100}}};

int win_weight(int age) {
  for (const AgeWeight& w : kAgeWeights) {
    if (age < w.under) return w.weight;
  }
  return kAgeWeights.back().weight;
}

// Both conditions are needed: the setting alone does nothing in other play modes.
bool max_mode() { return maxmodesettei == 1 && play_mode() == kPlayModeComputerTraining; }

// Rank class and number by place: from `first` on, number (place - offset) / 2.
constexpr int kUnnumbered = -1;
// kUnnumbered is -1, which no numbered row uses as its offset. Numbered rows have an offset two
// below their first place, so that their count starts at 1.
struct PlaceRow {
  int first;
  int nameid;
  int offset;
};
constexpr std::array<PlaceRow, 9> kPlaceTable = {{
    {0, banduke_class::oozeki, kUnnumbered},
    {2, banduke_class::sekiwake, kUnnumbered},
    {4, banduke_class::komusubi, kUnnumbered},
    {6, banduke_class::maegasira, 4},
    {40, banduke_class::jyuuryou, 38},
    {68, banduke_class::makusita, 66},
    {188, banduke_class::sandanme, 186},
    {388, banduke_class::jonidan, 386},
    {628, banduke_class::jonokuti, 626},
}};

// The scan does not stop at a match, so the last row whose first place is at or below m wins; this
// needs kPlaceTable in ascending order. Place 39 falls in the row starting at 6 and gets number
// (39 - 4) / 2 = 17 and side 2, while place 40 opens the next row with number (40 - 38) / 2 = 1
// and side 1.
void place_set(RikisiRecord& r, int m) {
  const PlaceRow* row = &kPlaceTable.front();
  for (const PlaceRow& p : kPlaceTable) {
    if (m >= p.first) row = &p;
  }
  r.banduke_jun = m;
  r.touzai = static_cast<std::int8_t>(m % 2 + 1);
  r.banduke_nameid = static_cast<std::int8_t>(row->nameid);
  r.banduke_suuji = static_cast<std::int8_t>(row->offset == kUnnumbered ? 0 : (m - row->offset) / 2);
}

// ---- hometowns ------------------------------------------------------------------------------
constexpr const char* kHometownPath = paths.hometownstring_dat;
constexpr const char* kHometownEngPath = paths.hometownstring_eng_csv;
// One byte of the row is kept back for the terminator.
constexpr int kHometownNameMax = kHometownBytes - 1;
constexpr int kGroupMinRows = kHeyaMemberMax;  // a stable's members each take a row of its group

// The 0 is the failure result of hometown_table_load, which lets callers report and return in one
// statement.
int hometown_load_fail(int first) {
  message_pair_quit(first, colour_white());
  return 0;
}

// English mode: one line a row (LF or CR LF), at most 27 bytes cut on a
// character boundary, the rest of a longer line dropped; rows after the last
// line stay empty.
void hometown_lines_read(const std::vector<std::uint8_t>& bytes) {
  std::vector<std::uint8_t> rows;
  // Ends at whichever comes first, the end of the text or a full table, so surplus lines are
  // ignored.
  for (std::size_t pos = 0, row = 0; pos < bytes.size() && row < hometown_table.size(); ++row) {
    pos = fixed_row_append(rows, bytes, pos, kHometownNameMax, kHometownBytes);
  }
  fixed_rows_unpack(rows, hometown_table);
}

// Groups of adjacent rows with equal first four bytes; true when there are
// exactly 53, each large enough for a full stable.
bool hometown_groups_build() {
  // Row 0 opens group 0 without a comparison, so counting starts at one.
  int groups = 1;
  hometown_group_start[0] = 0;
  for (int row = 1; row < kHometownCount; ++row) {
    // Only neighbours are compared, so the same four bytes turning up again further down would
    // open a new group. Rows of one region must therefore stay together in the file.
    if (std::memcmp(hometown_table[row].data(), hometown_table[row - 1].data(), 4) == 0) continue;
    // Stops before a 54th start is stored, which would take the entry reserved for the end marker.
    if (groups == kHometownGroups) return false;
    hometown_group_start[groups++] = row;
  }
  if (groups != kHometownGroups) return false;
  // The end marker lets group g always be read as start[g] up to start[g + 1], the last group
  // included.
  hometown_group_start[kHometownGroups] = kHometownCount;
  for (int g = 0; g < kHometownGroups; ++g) {
    if (hometown_group_start[g + 1] - hometown_group_start[g] < kGroupMinRows) return false;
  }
  return true;
}

// A row of group g: the last row is never drawn and the first counts twice.
int group_row_draw(int g) {
  const HometownGroupRows gr = hometown_group_rows(g);
  // With rows 10 to 14, s0 is 10 and s1 is 15, so the draw gives 10 to 14 and a 14 is turned into
  // 10. Since the last row never comes back, scheme_regional can give the next row to a second
  // founder without leaving the group.
  const int r = gr.s0 + GetRand(gr.s1 - gr.s0 - 1);
  return r >= gr.s1 - 1 ? gr.s0 : r;
}

int heya_draw() { return kFirstComHeya + GetRand(kLastComHeya - kFirstComHeya); }
constexpr int kRedrawLimit = kHeyaRedrawLimit;

// The one place where the schemes assign a stable, keeping heya_member_count in step with heyaID.
// The stable and row are used as indexes unchecked, so callers must pass valid ones. With counted
// false the row stays free in the eyes of hometown_group_free_row.
void join(int slot, int heya, int row, bool counted) {
  RikisiRecord& r = rikisi_table[slot];
  r.heyaID = static_cast<std::int8_t>(heya);
  r.hometown_no = row;
  ++heya_member_count[heya];
  if (counted) ++hometown_use_count[row];
}

// Stable 1 gets slots 0 and 53, stable 53 gets slots 52 and 105. Together they fill 0 to 105,
// which is why the drawn slots begin at 106.
constexpr int kSecondMemberOffset = 52;  // wrestler s - 1 and s + 52 found stable s
constexpr int kFirstDrawnSlot = 106;

// Hometowns from each stable's own region, every member on a row of his own.
bool scheme_regional() {
  for (int s = kFirstComHeya; s <= kLastComHeya; ++s) {
    const int r = group_row_draw(s - 1);
    join(s - 1, s, r, true);
    join(s + kSecondMemberOffset, s, std::min(r + 1, kHometownCount - 1), true);
  }
  for (int j = kFirstDrawnSlot; j < kRikisiCount; ++j) {
    int heya = -1;
    int row = -1;
    // A try fails when the stable is full or its group has no unused row. The window is polled
    // from the second try on, so the usual quick success costs no poll.
    for (int tries = 0; tries < kRedrawLimit && row < 0; ++tries) {
      if (tries > 0 && window_gone_check()) return false;
      const int s = heya_draw();
      const int r = group_row_draw(s - 1);
      if (!heya_has_room(s)) continue;
      // The drawn row is a starting point: if taken, the search moves on through the same group,
      // which keeps members on separate rows.
      row = hometown_group_free_row(s - 1, r);
      heya = s;
    }
    if (row < 0) {
      heya = heya_first_with_room();
      row = hometown_group_free_row(heya - 1, hometown_group_rows(heya - 1).s0);
      // Reached when the fallback stable has no unused row left, and the only case in this scheme
      // where two members share a hometown row.
      if (row < 0) row = hometown_group_rows(heya - 1).s0;
    }
    join(j, heya, row, true);
  }
  return true;
}

// A stable with room drawn again and again; the first one with room after the limit.
// The row drawn with each try is returned through `row` (schemes 1 and 2).
bool heya_with_room_draw(int& heya, int& row, bool row_each_try) {
  // Returns false only when the window is gone. Running out of tries still succeeds through the
  // fallback, with row left at the value from the last try.
  for (int tries = 0; tries < kRedrawLimit; ++tries) {
    if (tries > 0 && window_gone_check()) return false;
    const int s = heya_draw();
    // Drawn before the room test, so a try on a full stable also spends this draw.
    if (row_each_try) row = GetRand(kHometownCount - 1);
    if (heya_has_room(s)) {
      heya = s;
      return true;
    }
  }
  heya = heya_first_with_room();
  return true;
}

// Hometowns anywhere; a stable's two founding members share one.
bool scheme_random() {
  for (int s = kFirstComHeya; s <= kLastComHeya; ++s) {
    const int r = GetRand(kHometownCount - 1);
    // Founders are not counted as users of their row but the wrestlers drawn later are. Nothing in
    // this scheme looks for a free row, so hometowns can repeat.
    join(s - 1, s, r, false);
    join(s + kSecondMemberOffset, s, r, false);
  }
  for (int j = kFirstDrawnSlot; j < kRikisiCount; ++j) {
    int heya = 0;
    int row = 0;
    if (!heya_with_room_draw(heya, row, true)) return false;
    join(j, heya, row, true);
  }
  return true;
}

// Three members for every stable first, then the rest drawn; no use counts.
constexpr int kThreeRounds = 3 * kHeyaCount;  // slots 0..161
bool scheme_three_each() {
  for (int j = 0; j < kThreeRounds; ++j) {
    // Slots 0, 54 and 108 have remainder 0, which is not a drawable stable, so they go to a random
    // one. The other remainders give stables 1 to 53 three members each.
    const int s = j % kHeyaCount != 0 ? j % kHeyaCount : heya_draw();
    join(j, s, GetRand(kHometownCount - 1), false);
  }
  for (int j = kThreeRounds; j < kRikisiCount; ++j) {
    int heya = 0;
    int unused = 0;
    if (!heya_with_room_draw(heya, unused, false)) return false;
    join(j, heya, GetRand(kHometownCount - 1), false);
  }
  return true;
}

constexpr int kJonokutiFirstPlace = kDivisionStart[5];
constexpr int kOwnPickAgeBelow = 19;
constexpr int kOwnFirstSekkyokusei = 70;

}  // namespace

// Clamping guarantees a range inside the table with at least one row, even if the stored starts
// are equal or out of bounds: a start and end of 30 give 30 to 31. g must be a valid group,
// because entry g + 1 is read as well.
HometownGroupRows hometown_group_rows(int g) {
  const int s0 = std::clamp(hometown_group_start[g], 0, kHometownCount - 1);
  const int s1 = std::clamp(hometown_group_start[g + 1], s0 + 1, kHometownCount);
  return {s0, s1};
}

// Searches the whole group once, starting at r and wrapping round: with rows 10 to 14 and r = 13
// the order is 13, 14, 10, 11, 12. A start outside the group is clamped into it. Returns -1 when
// every row is in use.
int hometown_group_free_row(int g, int r) {
  const HometownGroupRows gr = hometown_group_rows(g);
  const int rows = gr.s1 - gr.s0;
  const int from = std::clamp(r, gr.s0, gr.s1 - 1) - gr.s0;
  for (int k = 0; k < rows; ++k) {
    const int row = gr.s0 + (from + k) % rows;
    if (hometown_use_count[row] == 0) return row;
  }
  return -1;
}

bool heya_has_room(int s) { return heya_member_count[s] < kHeyaMemberMax; }

// A stable is open when at least one elder row belongs to it and its name is not empty; either
// alone is not enough.
HeyaMarks heya_open_marks() {
  HeyaMarks elder{};
  for (const TosiyoriRecord& t : tosiyori_table) {
    if (heya_id_valid(t.heyaID)) elder[static_cast<std::size_t>(t.heyaID)] = true;
  }
  HeyaMarks open{};
  for (int h = 0; h < kHeyaCount; ++h) open[h] = elder[h] && heya_name[h][0] != '\0';
  return open;
}

// Prefers the lowest-numbered stable with room. When all are full it returns the least crowded,
// the lower number winning ties, so the result can be a full stable and a join may exceed
// kHeyaMemberMax.
int heya_first_with_room(const HeyaMarks* allowed) {
  int least = -1;
  for (int s = kFirstComHeya; s <= kLastComHeya; ++s) {
    if (allowed != nullptr && !(*allowed)[s]) continue;
    if (heya_has_room(s)) return s;
    if (least < 0 || heya_member_count[s] < heya_member_count[least]) least = s;
  }
  // Reached with -1 only when the filter allows no stable at all. The second call has no filter,
  // so it finds a candidate and cannot recurse again.
  return least >= 0 ? least : heya_first_with_room();
}

// Not a plain zero fill: results and flags start at 0, while the place, time and hist_aite fields
// start at -1, where 0 could be mistaken for a real entry.
void rikisi_histories_clear(RikisiRecord& r) {
  r.hist_yuushou.fill(0);
  r.hist_touzai.fill(-1);
  r.hist_nameid.fill(-1);
  r.hist_suuji.fill(-1);
  r.hist_win.fill(0);
  r.hist_lost.fill(0);
  for (auto& b : r.recent_time) b.fill(-1);
  for (auto& b : r.recent_winflag) b.fill(0);
  for (auto& b : r.recent_lostflag) b.fill(0);
  for (auto& b : r.recent_kimarite) {
    for (auto& k : b) k.fill('\0');
  }
  for (auto& b : r.hist_aite) b.fill(-1);
}

void rikisi_tactic_defaults(RikisiRecord& r) {
  r.k_open_style = 0;
  r.reserved19372 = {2, 3, 4};
  r.k_waza.fill(8);  // seme
  r.k_waza_limit.fill(1);
  // Reads the style from the record, so sakusen must be set before this function is called.
  tatiai_kitei_of_style(r);
}

void rikisi_generate(int slot) {
  // An invalid slot returns before any draw or serial number is spent.
  if (!rikisi_slot_valid(slot)) return;
  RikisiRecord& r = rikisi_table[slot];
  N& n = r.nouryoku;

  r.rikisiID = slot;
  ++rikisi_serial_next;
  r.rouka_age = range_draw(28, 35);
  r.dentatusiki_flag = 0;

  // 10% get 1. Of the other 90%, one in a hundred gets 2, which is 0.9% overall, and the rest get
  // 0.
  if (GetRand(99) < 10) {
    r.sainou = 1;
  } else {
    r.sainou = static_cast<std::int8_t>(GetRand(99) == 0 ? 2 : 0);
  }
  r.nyuumon_year = year;
  r.nyuumon_month = static_cast<std::int8_t>(month);

  body_and_currents_draw(r);
  // Depends on the potential height, so it has to come after body_and_currents_draw.
  r.sakusen = style_by_height(n.sinchou_senzai);

  // Preset wrestlers keep the table's values: no style potentials, gifts or random mode.
  int target_age = kYouthStartAge;
  const bool preset = game_mode[kGameModePresetRikisiFlag] == 1 && slot < kPresetCount;
  // Cleared before preset_apply, which sets it to 1 for presets; the other way round would lose
  // that mark.
  r.rinne = 0;
  if (preset) target_age = preset_apply(r, slot);
  rikisi_tactic_defaults(r);

  if (!preset) {
    target_age = potentials_by_style(r);
    gifts_draw(n);
    if (randommodesettei == 1 || randommodesettei == 2) random_mode_apply(r, slot, randommodesettei);
  }

  // Potentials and starting values must be final here, as growth works on the stored record. A
  // target of 20 gives 5 years and 30 calls.
  for (int steps = 0; r.age < target_age;) {
    rikisi_growth_apply(slot);
    if (++steps == kGrowthStepsPerYear) {
      ++r.age;
      steps = 0;
    }
  }
}

void rikisi_maxmode_apply() {
  // The ranking is made after this function, so in max mode its bouts are decided with abilities
  // already at their potentials.
  if (!max_mode()) return;
  // Weight and every growing pair (height and the 29 abilities).
  for (RikisiRecord& r : rikisi_table) {
    N& n = r.nouryoku;
    n.taijuu = n.taijuu_senzai;
    for (const NouryokuColumn& p : kPotentialPairs) n.*p.value = n.*p.senzai;
    // Weight and abilities have just changed, so the derived value is computed again.
    binnshousei_derive(n);
  }
}

// Each ordered pair is decided once and only side a is credited, so two different wrestlers meet
// twice, once from each side. The work grows with the square of kRikisiCount.
void banduke_first_make() {
  const bool weighted = max_mode();
  std::array<std::int64_t, kRikisiCount> score{};
  for (int a = 0; a < kRikisiCount; ++a) {
    std::int64_t wins = 0;
    for (int b = 0; b < kRikisiCount; ++b) {
      if (bout_quick_decide(a, b) == 1) ++wins;
    }
    const RikisiRecord& r = rikisi_table[a];
    // The weight can outrank raw wins: in max mode 300 wins at age 19 score 3000, while 40 wins at
    // age 30 score 4000.
    score[a] = wins * (weighted ? win_weight(r.age) : 1);
  }

  for (int s = 0; s < kRikisiCount; ++s) first_order[s] = s;
  // Sorts from the highest score down. Being stable, it leaves equal scores in slot order, so ties
  // do not depend on the library's sort.
  std::stable_sort(first_order.begin(), first_order.end(),
                   [&score](std::int32_t x, std::int32_t y) { return score[x] > score[y]; });
  for (int m = 0; m < kRikisiCount; ++m) {
    place_set(rikisi_table[first_order[m]], m);
  }
}

const std::array<std::int32_t, kRikisiCount>& banduke_first_order() { return first_order; }

int hometown_table_load() {
  std::vector<std::uint8_t> bytes;
  // A table shorter than its 2724 rows is as unusable as a missing one.
  if (!file_read_all(kHometownPath, bytes) || bytes.size() < sizeof hometown_table) {
    return hometown_load_fail(6291);
  }
  // Each row up to its first NUL, terminated on a character boundary.
  fixed_rows_unpack(bytes, hometown_table);
  const bool english = langmode == 1;
  if (english) {
    // The same buffer is reused, and the English rows replace the ones just unpacked. The first
    // file is still required in English mode, since its check comes earlier.
    if (!file_read_all(kHometownEngPath, bytes)) return hometown_load_fail(6293);
    hometown_lines_read(bytes);
  }
  if (!hometown_groups_build()) return english ? hometown_load_fail(6293) : hometown_load_fail(6291);
  // Both counts must start at zero before the schemes run, because join only adds to them.
  hometown_use_count.fill(0);
  heya_member_count.fill(0);
  return 1;
}

void heya_hometown_assign() {
  // The assignment schemes do not touch this number; every slot starts with its own.
  for (int j = 0; j < kRikisiCount; ++j) rikisi_table[j].sikona_no = j;
  if (sikonasettei == 0) {
    scheme_regional();
  } else if (sikonasettei == 1) {
    scheme_random();
  } else {
    // Any setting other than 0 or 1 ends up here. The schemes' results are dropped, and
    // rikisi_world_generate detects an interrupted one from the game state.
    scheme_three_each();
  }
}

void own_first_rikisi_pick() {
  // Fallback for when nobody from this place down is under 19: the wrestler at the top of the
  // range is taken. Otherwise the highest-placed young one wins.
  int pick = first_order[kJonokutiFirstPlace];
  for (int m = kJonokutiFirstPlace; m < kRikisiCount; ++m) {
    const int slot = first_order[m];
    if (rikisi_table[slot].age < kOwnPickAgeBelow) {
      pick = slot;
      break;
    }
  }
  if (!rikisi_slot_valid(pick) || !heya_id_valid(own_heya)) return;
  RikisiRecord& r = rikisi_table[pick];
  // The old stable gives up a member before the new one gains it, so the totals still match the
  // records. The guard keeps a count from going below zero. The hometown row is not changed by the
  // move.
  if (r.heyaID >= 0 && r.heyaID < kHeyaCount && heya_member_count[r.heyaID] > 0) {
    --heya_member_count[r.heyaID];
  }
  ++heya_member_count[own_heya];
  r.heyaID = static_cast<std::int8_t>(own_heya);
  r.nouryoku.sekkyokusei = kOwnFirstSekkyokusei;
  r.kansenflag = 1;
}

int rikisi_world_generate() {
  for (int j = 0; j < kRikisiCount; ++j) {
    rikisi_generate(j);
    // The normal draws of the random mode pump the window themselves.
    if (game_state == kGameStateQuit) return -1;
  }
  if (window_gone_check()) return -1;
  rikisi_maxmode_apply();
  if (window_gone_check()) return -1;
  banduke_first_make();
  if (window_gone_check()) return -1;
  if (hometown_table_load() == 0) return -1;
  if (window_gone_check()) return -1;
  heya_hometown_assign();
  // A scheme cut short leaves some slots without a stable, so the game state is tested before a
  // wrestler is moved.
  if (game_state == kGameStateQuit || window_gone_check()) return -1;
  own_first_rikisi_pick();
  return 0;
}
