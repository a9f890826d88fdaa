/*
 * Fills a freed wrestler slot with a new person, drawing from the shared world tables that are
 * indexed by slot or stable. recruit_make drives the order: place first, then ring name, then
 * abilities, then completion, because each step reads what the earlier ones left in the record.
 * The slot's rinne mark must already be set on entry, since it decides which of the retiree's
 * values survive each step. Steps that can fail return -1 and leave the slot partly written, so
 * the caller has to end the pass. The settings loader fills the flags that rinne_kept consults
 * during the ability draws.
 */
#include "people/recruit.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <vector>

#include "ai/learned_scores.h"
#include "model/file_io.h"
#include "model/heya.h"
#include "model/keiko_plan.h"
#include "model/le.h"
#include "model/learning.h"
#include "model/paths.h"
#include "model/saturate.h"
#include "model/saved.h"
#include "model/settings.h"
#include "model/settings_files.h"
#include "model/shell.h"
#include "model/text_field.h"
#include "model/world.h"
#include "people/renewal.h"
#include "platform/cp932.h"
#include "ui/present.h"
#include "world/ability_draws.h"
#include "world/derived_lists.h"
#include "world/generation.h"
#include "world/growth.h"
#include "world/ring_names.h"
#include "world/training_defaults.h"

// Index k is the ability in column k of nouryoku_csv_columns, the order rinne_kept searches. While
// a flag is zero, that ability is drawn anew even for a reincarnation.
std::array<std::uint8_t, kNouryokuColumns> rinne_nouryoku_flags{};

namespace {

using N = NouryokuBlock;
using Field = NouryokuField;

// ---- reincarnation settings -------------------------------------------------------------
constexpr int kRinneLineChars = 30;
constexpr int kRinneFirstValueLine = 3;
// One label line and one value line of the settings file. The loader goes by position and does not
// compare labels, so the array must stay in the order of nouryoku_csv_columns or the flags would
// apply to other abilities.
struct RinneLine {
  const char* label;
  int value;
};
// The 37 abilities in CSV order: label and default.
// clang-format off
constexpr std::array<RinneLine, kNouryokuColumns> kRinneDefaults = {{
    {"身長", 0},   {"体重", 0},   {"積極性", 0}, {"敏捷性", 0}, {"突進力", 1}, {"蹴る力", 1},
    {"右腕力", 1}, {"左腕力", 1}, {"バラン", 1}, {"立会術", 1}, {"突き", 1},   {"右脇堅", 1},
    {"左脇堅", 1}, {"あてが", 1}, {"右返し", 1}, {"左返し", 1}, {"右絞り", 1}, {"左絞り", 1},
    {"右抱込", 1}, {"左抱込", 1}, {"ひきつ", 1}, {"右握力", 1}, {"左握力", 1}, {"スタミ", 0},
    {"根性", 0},   {"粘り", 1},   {"足運び", 1}, {"柔軟性", 0}, {"頑固", 0},   {"右上投", 1},
    {"左上投", 1}, {"右下投", 1}, {"左下投", 1}, {"右小投", 1}, {"左小投", 1}, {"右掬投", 1},
    {"左掬投", 1},
}};
// clang-format on

// ---- identity ---------------------------------------------------------------------------
constexpr int kNameAtoRows = 100;  // the name number's ato part is 0..99
constexpr int kVariantRegional = 0;
constexpr int kVariantRandom = 1;

// The hometown group of stable h (group g is stable g + 1's), kept in range.
int group_of(int heya) { return std::clamp(heya - 1, 0, kHometownGroups - 1); }

// GetRand(n) yields 0 to n inclusive, hence the -1: 5 rows give 0 to 4. A count of zero or less is
// treated as one row and gives 0.
int rows_draw(int rows) { return GetRand(std::max(rows, 1) - 1); }
// The cap at 100 rows keeps the result below 100, so it fits the two low decimal digits of the
// name number.
int name_ato_draw() { return rows_draw(std::min(name_fragments.ato_rows, kNameAtoRows)); }

// The window's messages pumped once per elder row and once per stable, as
// variant 2 examines them. False when the window is gone.
bool elder_stables_pump() {
  for (std::size_t n = 0; n < tosiyori_table.size() + kHeyaCount; ++n) {
    if (window_gone_check()) return false;
  }
  return true;
}

// ---- abilities --------------------------------------------------------------------------
// The style table of a recruit's potentials: the new world's, but with
// balance A for every style and pulling P, not R, for styles 15-18.
constexpr std::array<StyleRow, 27> kRecruitStyleTable = [] {
  // Starts from a copy of kStyleTable, so a change to any row not replaced here also reaches
  // recruits. The replaced rows are picked by index and must be renumbered if the shared table is
  // reordered.
  std::array<StyleRow, 27> t = kStyleTable;
  t[4].styles = "A A A A A A A A A A A A A A A A A A A A A A A A";   // baransu_senzai
  t[16].styles = "P P P P Q P P P P Q P P P P Q P P P P P P P P P";  // hikituke_senzai
  return t;
}();
static_assert(style_table_well_formed(kRecruitStyleTable));

// The current values, always drawn, in draw order: each lo + GetRand(9).
struct CurrentDraw {
  Field value;
  int lo;
};
// clang-format off
constexpr std::array<CurrentDraw, 29> kCurrentDraws = {{
    {&N::tossinnryoku, 1},     {&N::kerutikara, 100},     {&N::migiwanryoku, 1},    {&N::hidariwanryoku, 1},
    {&N::baransu, 1},          {&N::tatiaijutu, 1},       {&N::tuki, 1},            {&N::migiwakikatasa, 1},
    {&N::hidariwakikatasa, 1}, {&N::ategai, 1},           {&N::migikaesi, 1},       {&N::hidarikaesi, 1},
    {&N::migisibori, 1},       {&N::hidarisibori, 1},     {&N::migikakaekomi, 1},   {&N::hidarikakaekomi, 1},
    {&N::hikituke, 100},       {&N::migiakuryoku, 1},     {&N::hidariakuryoku, 1},  {&N::migiuwatenage, 1},
    {&N::hidariuwatenage, 1},  {&N::migisitatenage, 1},   {&N::hidarisitatenage, 1}, {&N::migikotenage, 1},
    {&N::hidarikotenage, 1},   {&N::migisukuinage, 1},    {&N::hidarisukuinage, 1}, {&N::asihakobi, 1},
    {&N::nebari, 1},
}};
// clang-format on
constexpr int kCurrentSpread = 9;

// An entry with lo 1 gives 1 to 10, one with lo 100 gives 100 to 109. The table's order is the
// order in which random numbers are consumed. The keep rule is not asked here, so a reincarnation
// also starts with fresh current values.
void currents_draw(N& n) {
  for (const CurrentDraw& c : kCurrentDraws) n.*c.value = c.lo + GetRand(kCurrentSpread);
}

constexpr char kUndefined[] = "undefined";

// The default tactic slots of the style just set.
void tactic_slots_set(RikisiRecord& r, int slot) {
  // Overwrites the slot's tactic name before the defaults are set. The copied length includes the
  // terminating zero, so the name buffer must hold at least 10 bytes.
  auto& name = k_name_table[static_cast<std::size_t>(slot)];
  std::memcpy(name.data(), kUndefined, sizeof kUndefined);
  rikisi_tactic_defaults(r);
}

// Draws a value into `f` unless the keep rule holds for it.
template <class Draw>
void unless_kept(RikisiRecord& r, Field f, Draw draw) {
  // The draw is not run at all for a kept value, so keeping an ability also shifts the random
  // numbers that later draws receive.
  if (!rinne_kept(r, f)) r.nouryoku.*f = draw();
}

// Draws potentials from fixed ranges, then technique potentials from letter ranges chosen by
// style. Height potential must come first because a new wrestler's style is derived from it, and
// the style must be set before the table rows are read.
void normal_generate(RikisiRecord& r, int slot) {
  N& n = r.nouryoku;
  unless_kept(r, &N::sinchou_senzai, [] {
    // The second roll happens only when the first misses: 10% get 195 to 220, 9% (10% of the
    // remaining 90%) get 170 to 178, and the other 81% get 179 to 194.
    if (GetRand(99) < 10) return range_draw(195, 220);
    if (GetRand(99) < 10) return range_draw(170, 178);
    return range_draw(179, 194);
  });
  n.sinchou = range_draw(160, 170);
  unless_kept(r, &N::taijuu_senzai, [] { return GetRand(99) < 2 ? range_draw(180, 250) : range_draw(110, 179); });
  n.taijuu = range_draw(70, 100);
  for (Field f : {&N::ganko_rev, &N::sekkyokusei, &N::konjou, &N::juunansei}) {
    unless_kept(r, f, [] { return range_draw(10, 99); });
  }
  unless_kept(r, &N::binnshousei_na, [] { return range_draw(10, 40); });
  unless_kept(r, &N::sutamina_na, [] { return GetRand(30); });
  unless_kept(r, &N::asihakobi_senzai, [] { return range_draw(10, 79); });
  unless_kept(r, &N::nebari_senzai, [] { return range_draw(10, 79); });
  binnshousei_derive(n);
  currents_draw(n);
  // A reincarnation keeps the style already in the record, so the rows below are read for the
  // retiree's style and his tactic slots stay.
  if (r.rinne == 0) {
    r.sakusen = style_by_height(n.sinchou_senzai);
    tactic_slots_set(r, slot);
  }
  for (const StyleRow& row : kRecruitStyleTable) {
    const LetterRange& range = style_row_range(row, r.sakusen);
    unless_kept(r, row.senzai, [&range] { return range_draw(range.lo, range.hi); });
  }
  // The keep test is passed along so that a boost does not alter a potential inherited from the
  // retiree.
  potential_boosts_draw(n, [&r](Field f) { return rinne_kept(r, f); });
}

// The flat generator (mode 1) and the sigma pairs' (any other mode).
void flat_generate(RikisiRecord& r, int slot, int mode) {
  N& n = r.nouryoku;
  // Mode 1 takes a plain GetRand(max) and ignores the pair index; other modes hand both to
  // sigma_pair_draw. The callers add the lower bound, so in mode 1 height potential is 170 to 220
  // and weight potential 110 to 250.
  auto vary = [mode](int max, int pair) { return mode == 1 ? GetRand(max) : sigma_pair_draw(max, pair); };
  constexpr int kHeightPair = 0, kWeightPair = 1, kAgilityPair = 2, kStaminaPair = 3, kGankoPair = 4, kAbilityPair = 5;
  // Here the style is a uniform draw independent of height, and it does not influence the
  // potentials below.
  if (r.rinne == 0) {
    r.sakusen = GetRand(kStyleTableStyles - 1);
    tactic_slots_set(r, slot);
  }
  unless_kept(r, &N::sinchou_senzai, [&] { return 170 + vary(50, kHeightPair); });
  n.sinchou = range_draw(160, 170);
  unless_kept(r, &N::taijuu_senzai, [&] { return 110 + vary(140, kWeightPair); });
  n.taijuu = range_draw(70, 100);
  unless_kept(r, &N::ganko_rev, [&] { return 1 + vary(98, kGankoPair); });
  for (Field f : {&N::sekkyokusei, &N::konjou, &N::juunansei}) {
    unless_kept(r, f, [&] { return 1 + vary(98, kAbilityPair); });
  }
  unless_kept(r, &N::binnshousei_na, [&] { return 1 + vary(39, kAgilityPair); });
  unless_kept(r, &N::sutamina_na, [&] { return vary(30, kStaminaPair); });
  unless_kept(r, &N::asihakobi_senzai, [&] { return 1 + vary(98, kAbilityPair); });
  unless_kept(r, &N::nebari_senzai, [&] { return 1 + vary(98, kAbilityPair); });
  binnshousei_derive(n);
  currents_draw(n);
  for (Field f : kTechniquePotentials) {
    // Fields on the hundred scale start at 101, so mode 1 gives them 101 to 199 and the others 1
    // to 99.
    unless_kept(r, f, [&] { return (hundred_scale(f) ? 101 : 1) + vary(98, kAbilityPair); });
  }
}

// ---- record completion ------------------------------------------------------------------
constexpr int kRecruitFee = 100;
constexpr int kResetScoresEntry = 11347;   // shown while the per-opponent counters are cleared
constexpr int kResetLearnedEntry = 11348;  // shown while the learned scores are reset

void notice_flash(int entry) {
  ClearDrawScreen();
  DrawString(187, 369, ui(entry), colour_text());
  present_frame();
}

// Every bout of the last six tournaments in which `w` met slot `s` is forgotten.
void recent_bouts_forget(RikisiRecord& w, int s) {
  // Opponents are stored as slot numbers, and the slot now belongs to someone else. Without this,
  // old bouts against the retiree would read as bouts against the recruit. Opponent, time, result
  // and winning move are cleared together so that no half-filled day remains.
  for (int t = 0; t < kRecentBasho; ++t) {
    for (int d = 0; d < kBashoDays; ++d) {
      auto& opponent = w.hist_aite[static_cast<std::size_t>(t)][static_cast<std::size_t>(d)];
      if (opponent != s) continue;
      opponent = -1;
      w.recent_time[static_cast<std::size_t>(t)][static_cast<std::size_t>(d)] = -1;
      w.recent_winflag[static_cast<std::size_t>(t)][static_cast<std::size_t>(d)] = 0;
      w.recent_lostflag[static_cast<std::size_t>(t)][static_cast<std::size_t>(d)] = 0;
      w.recent_kimarite[static_cast<std::size_t>(t)][static_cast<std::size_t>(d)].fill('\0');
    }
  }
}

// Resets both the record's own career fields and the tables kept beside it by slot number. The
// best rank restarts at jonokuti 40, not at zero.
void career_clear(RikisiRecord& r, int slot) {
  const auto s = static_cast<std::size_t>(slot);
  r.tournament_flag = 0;
  r.tournament_win = 0;
  r.saikoui_nameid = banduke_class::jonokuti;
  r.saikoui_suuji = 40;
  r.wintotal = r.losttotal = r.makuuti_win = r.makuuti_lost = 0;
  r.kimarite_rate.fill(0);
  r.kimarite_count.fill(0);
  r.win_yokoduna = r.win_oozeki = r.kinbosisuu = r.renshou = r.renpai = r.now_renshou = r.now_renpai = 0;
  r.kansenflag = r.sousaflag = r.kadoban = r.moto_oozeki = 0;
  r.oozeki_yuushou.fill(0);
  r.sanyaku_win.fill(0);
  history_page[s] = 0;
  history_last_page[s] = 0;
  r.yuushoukaisuu = r.ginoushousuu = r.kantoushousuu = r.shukunshousuu = 0;
  kyuujou_flag[s] = 0;
}

// The tactic mode by the stable's control mode.
void control_mode_apply(RikisiRecord& r, int slot) {
  const int heya = r.heyaID;
  // The stable number indexes heya_control_mode below, so an invalid one must leave before that.
  if (!heya_id_valid(heya)) return;
  const bool own_operated = heya == own_heya && play_mode() == kPlayModeOwnTraining;
  std::int8_t& mode = sakusen_table[static_cast<std::size_t>(slot)].mode;
  switch (heya_control_mode[static_cast<std::size_t>(heya)]) {
    case heya_control::gakushuu:
      // Learning mode is given to new wrestlers only; a reincarnation keeps the mode he has. It
      // falls back to kitei when memoryfusokuflag is set or the player trains this stable himself.
      if (r.rinne == 0) mode = memoryfusokuflag != 0 || own_operated ? sakusen_mode::kitei : sakusen_mode::gakushuu;
      break;
    // Unlike the learning case, this also changes the mode of a reincarnation.
    case heya_control::deep: mode = own_operated ? sakusen_mode::kitei : sakusen_mode::deep; break;
    default: break;
  }
}

bool max_mode() { return maxmodesettei == 1 && play_mode() == kPlayModeComputerTraining; }

}  // namespace

// ---- reincarnation settings -------------------------------------------------------------
std::string rinne_settings_default_text() {
  // Two heading lines plus 37 label and value pairs make 76 lines. The text is assembled in UTF-8
  // and converted once at the end.
  std::string utf8 = std::string("輪廻させる能力値を選択") + kCsvLineEnd + "0で輪廻させない1で輪廻させる" + kCsvLineEnd;
  for (const RinneLine& l : kRinneDefaults) {
    (utf8 += l.label) += kCsvLineEnd;
    (utf8 += std::to_string(l.value)) += kCsvLineEnd;
  }
  return plat::cp932_from_utf8(utf8);
}

int rinne_settings_load() {
  std::FILE* f = nullptr;
  if (!settings_csv_open_or_end(paths.rinnenouryoku_csv, rinne_settings_default_text(), f)) return -1;
  std::int64_t value = 0;
  for (int line = 0; digit_line_read(f, kRinneLineChars, value); ++line) {
    const int k = line - kRinneFirstValueLine;
    if (k >= 0 && k % 2 == 0 && k / 2 < kNouryokuColumns) {
      // Because of the modulo, a value of 256 is stored as 0 and counts as not passed on.
      rinne_nouryoku_flags[static_cast<std::size_t>(k / 2)] = static_cast<std::uint8_t>(value % 256);
    }
  }
  std::fclose(f);
  return window_gone_check() ? -1 : 0;
}

// ---- identity ---------------------------------------------------------------------------
int recruit_place_draw(int slot, int mark, RecruitPlace& place) {
  // The record's heyaID must still be the retiree's at this point; recruit_make overwrites it only
  // after this call.
  const RikisiRecord& r = rikisi_table[static_cast<std::size_t>(slot)];
  const int retiree_heya = heya_id_valid(r.heyaID) ? r.heyaID : kFirstComHeya;
  const int variant = sikonasettei <= kVariantRandom ? sikonasettei : 2;
  if (variant == 2 && !elder_stables_pump()) return -1;
  // A closed stable (no name or no elder) takes no recruit: drawing it fails
  // like drawing a full one, and a closed retiree's stable is not kept.
  const HeyaMarks open = heya_open_marks();
  auto takes = [&open](int h) { return open[static_cast<std::size_t>(h)] && heya_has_room(h); };
  // Mark 1 keeps the recruit in the retiree's stable as long as that stable is open; otherwise a
  // stable is drawn from the computer-run range.
  const bool drawn_stable = mark != 1 || !open[static_cast<std::size_t>(retiree_heya)];

  int heya = -1;
  int row = 0;
  // Every rejected draw uses up one try, including closed stables under variant 2, so the loop
  // ends even when no stable can take him.
  for (int tries = 0; tries < kHeyaRedrawLimit && heya < 0; ++tries) {
    const int h = drawn_stable ? kFirstComHeya + GetRand(kLastComHeya - kFirstComHeya) : retiree_heya;
    // Variant 2 draws again, without a row, until an open stable comes up.
    if (variant == 2 && drawn_stable && !open[static_cast<std::size_t>(h)]) continue;
    if (variant == kVariantRegional) {
      const HometownGroupRows g = hometown_group_rows(group_of(h));
      // s1 is exclusive: with s0 10 and s1 15 the draw gives rows 10 to 14. The row is drawn
      // before the stable is tested, so a rejected stable still consumes this random number.
      row = g.s0 + GetRand(g.s1 - g.s0 - 1);
      if (!takes(h)) continue;
      // The search starts from the drawn row. A negative result means the group has no free row,
      // and the stable is drawn again.
      const int free = hometown_group_free_row(group_of(h), row);
      if (free < 0) continue;
      row = free;
    } else {
      row = GetRand(kHometownCount - 1);
      if (!takes(h)) continue;
    }
    heya = h;
  }
  if (heya < 0) {
    // After the redraw limit: the retiree's stable, or the first open one with room.
    heya = !drawn_stable ? retiree_heya : heya_first_with_room(&open);
    if (variant == kVariantRegional) {
      const int free = hometown_group_free_row(group_of(heya), hometown_group_rows(group_of(heya)).s0);
      // When the group has no free row, the row last drawn in the loop is kept.
      if (free >= 0) row = free;
    }
  }
  row = std::clamp(row, 0, kHometownCount - 1);
  auto& number = recruit_name_number[static_cast<std::size_t>(slot)];
  if (variant == kVariantRegional) {
    // Packs two parts into one number: row 12 with ato 34 becomes 1234, which
    // recruit_ring_name_make splits again by dividing by 100. Under variant 2 no number is stored,
    // because that scheme builds the name from patterns.
    number = row * 100 + name_ato_draw();
  } else if (variant == kVariantRandom) {
    const int mid = rows_draw(name_fragments.mid_rows);
    number = mid * 100 + name_ato_draw();
  }
  if (variant != 2) saturating_add(hometown_use_count[static_cast<std::size_t>(row)], 1);
  place = {heya, row};
  return 0;
}

// ---- ring name ------------------------------------------------------------------------------
int recruit_ring_name_make(int slot) {
  const auto s = static_cast<std::size_t>(slot);
  const RikisiRecord& r = rikisi_table[s];
  // The retiree's name stays in the slot, and the chance file is not read.
  if (rinnesettei != 0 && r.rinne != 0) return 0;
  if (window_gone_check()) return -1;
  RingNameWeights weights{};
  const int loaded = ring_name_weights_load(r.heyaID, weights);
  if (loaded == kWeightsDefault) file_unwritable_end(file_failure_last());  // the weights file: neither read nor made
  if (loaded != kWeightsRead) return -1;
  if (window_gone_check()) return -1;
  if (sikonasettei == 2) {
    RingNameKeys taken;
    for (std::size_t o = 0; o < sikona_copy.size(); ++o) {
      // The slot's own copy is left out so that the name it held before does not block the new
      // one.
      if (o != s) taken.emplace(text_field_view(sikona_copy[o].data(), sikona_copy[o].size()));
    }
    return ring_name_make(slot, r.heyaID, weights, taken);
  }
  const std::int32_t number = recruit_name_number[s];
  ring_name_simple(slot, number / 100, number % 100);
  return 0;
}

// ---- abilities --------------------------------------------------------------------------
bool rinne_kept(const RikisiRecord& r, Field field) {
  if (r.rinne == 0) return false;
  for (std::size_t k = 0; k < nouryoku_csv_columns.size(); ++k) {
    const NouryokuColumn& c = nouryoku_csv_columns[k];
    // An ability that has a potential is kept through the potential, one without through its
    // value. Asking about the current value of an ability that has a potential therefore returns
    // false.
    const Field kept = c.senzai != nullptr ? c.senzai : c.value;
    if (kept == field) return rinne_nouryoku_flags[k] != 0;
  }
  return false;
}

void recruit_abilities_draw(int slot) {
  RikisiRecord& r = rikisi_table[static_cast<std::size_t>(slot)];
  if (randommodesettei == 0) {
    normal_generate(r, slot);
  } else {
    flat_generate(r, slot, randommodesettei == 1 ? 1 : 2);
  }
}

// ---- record completion ------------------------------------------------------------------
int recruit_record_complete(int slot) {
  const auto s = static_cast<std::size_t>(slot);
  RikisiRecord& r = rikisi_table[s];
  // An invalid stable number falls back to the player's stable, since the number indexes
  // heya_table for the fee and the bonus.
  const int heya = heya_id_valid(r.heyaID) ? r.heyaID : own_heya;
  // Fee, day marks, training row.
  heya_points_add(heya_table[static_cast<std::size_t>(heya)], -kRecruitFee);
  r.winflag.fill(0);
  r.lostflag.fill(1);
  r.offer_day.fill(0);
  r.sindesi_flag = 1;
  keiko_plan[s].fill(0);
  keiko_plan_write();  // a failure leaves the file for the next write
  // Career and training amounts.
  career_clear(r, slot);
  keikoryou_row_defaults(slot);
  nouryoku_prev[s].fill(0);
  binnshousei_na_max[s] = 0;
  sutamina_na_max[s] = 0;
  // Tactic defaults, unless a reincarnation keeps his predecessor's.
  if (r.rinne != 1) {
    sakusen_record_defaults(sakusen_table[s]);
    // The slots may already have been set during the ability draw; they are set again after
    // sakusen_record_defaults has run on the row.
    tactic_slots_set(r, slot);
  }
  // Head-to-head, histories and the others' recent bouts against the slot.
  r.aite_win.fill(0);
  r.aite_lost.fill(0);
  // Head-to-head counts are held on both sides, so the others' entries for this slot must go too,
  // or the recruit would inherit the retiree's score against them.
  for (RikisiRecord& c : rikisi_table) {
    c.aite_win[s] = 0;
    c.aite_lost[s] = 0;
  }
  r.aite.fill(-1);
  rikisi_histories_clear(r);
  for (RikisiRecord& w : rikisi_table) {
    recent_bouts_forget(w, slot);
    if (window_gone_check()) return -1;
  }
  // Stable bonus.
  const std::int64_t bonus = std::int64_t{heya_table[static_cast<std::size_t>(heya)].member_bonus} * kHeyaBonusFactor;
  // The bonus is computed in 64 bits and added with saturation, so a large one stops at the
  // field's limit instead of wrapping. It must follow the ability draw, which would otherwise
  // overwrite it.
  for (Field f : {&N::sekkyokusei, &N::nebari, &N::sutamina, &N::konjou}) saturating_add(r.nouryoku.*f, bonus);
  // The player's stable, the control mode, practice bouts.
  if (heya == own_heya) {
    r.kansenflag = season_screen_shown() ? 1 : 0;
    if (play_mode() == kPlayModeOwnTraining) {
      r.sousaflag = 1;
      sakusen_table[s].mode = sakusen_mode::kitei;
    }
  } else {
    seichou_kind[s] = 1;
    seichou_work[s] = 1;
  }
  // Runs after the tactic defaults and the own-stable settings, so the stable's control mode has
  // the last word on the tactic mode.
  control_mode_apply(r, slot);
  if (r.rinne == 0) r.ai_keiko_count = static_cast<std::int8_t>(ai_keiko_count_default);
  // Full strength.
  if (max_mode()) {
    N& n = r.nouryoku;
    // Current values are raised to their potentials, then the agility derivation is repeated
    // because its earlier result came from the values before the raise.
    n.taijuu = n.taijuu_senzai;
    for (const NouryokuColumn& p : kPotentialPairs) n.*p.value = n.*p.senzai;
    binnshousei_derive(n);
  }
  // Shown abilities, statistics and the learning tables.
  nouryoku_prev_fill(slot);
  ai_keiko_year[s] = ai_keiko_month[s] = ai_keiko_day[s] = 0;
  ai_keiko_partner[s].fill('\0');
  if (learning_extension_present()) notice_flash(kResetScoresEntry);
  if (window_gone_check()) return -1;
  // The notice appears only for a new wrestler with learning tables in use, while the reset below
  // is called in each case and told whether he is a reincarnation.
  if (memoryfusokuflag == 0 && r.rinne == 0) notice_flash(kResetLearnedEntry);
  learning_slot_reset(slot, r.rinne != 0);
  return window_gone_check() ? -1 : 0;
}

int recruit_make(int slot, int mark) {
  const auto s = static_cast<std::size_t>(slot);
  RikisiRecord& r = rikisi_table[s];
  // Identity, stable and hometown.
  houshoukin[s] = 0;
  r.rikisiID = serial_take(rikisi_serial_next);
  RecruitPlace place{};
  if (recruit_place_draw(slot, mark, place) != 0) return -1;
  r.heyaID = static_cast<std::int8_t>(place.heya);
  r.hometown_no = place.row;
  r.sikona_no = slot;
  ++heya_member_count[static_cast<std::size_t>(place.heya)];
  // With mark 2 the recruit goes to the player's stable instead of the drawn one. The member count
  // moves with him, but the hometown row stays the one drawn for the other stable.
  if (mark == 2 && heya_id_valid(own_heya)) {
    --heya_member_count[static_cast<std::size_t>(place.heya)];
    r.heyaID = static_cast<std::int8_t>(own_heya);
    ++heya_member_count[static_cast<std::size_t>(own_heya)];
    seichou_kind[s] = 1;
    seichou_work[s] = 1;
  }
  hometown_label_set(hometown_label[s], place.row);
  // Ring name.
  if (recruit_ring_name_make(slot) != 0) return -1;
  // First record values.
  sanyaku_basho[s] = makuuti_basho[s] = sekitori_basho[s] = 0;
  // An elder who had named the retiree as successor would otherwise point at the recruit, because
  // successors are stored by slot number.
  for (TosiyoriRecord& t : tosiyori_table) {
    if (t.keishousha_rikisi == slot) t.keishousha_rikisi = -1;
  }
  r.age = 15;
  r.rouka_age = range_draw(28, 35);
  r.dentatusiki_flag = 0;
  // Entry is two months ahead: month 10 gives month 12 of this year, while month 11 gives month 1
  // of the next.
  if (month > 10) {
    r.nyuumon_year = year + 1;
    r.nyuumon_month = 1;
  } else {
    r.nyuumon_year = year;
    r.nyuumon_month = static_cast<std::int8_t>(month + 2);
  }
  // 10% get 1. Of the remaining 90%, one in a hundred gets 2, which is 0.9% overall, and the rest
  // get 0.
  if (GetRand(99) < 10) {
    r.sainou = 1;
  } else {
    r.sainou = static_cast<std::int8_t>(GetRand(99) < 1 ? 2 : 0);
  }
  // Abilities, style and tactic slots; then the strength sums.
  recruit_abilities_draw(slot);
  // The ability draw returns nothing, so a quit during it can be noticed only through game_state.
  if (game_state == kGameStateQuit) return -1;
  keiko_sums_compute(slot);
  return recruit_record_complete(slot);
}
