/*
 * Defines the world state that is saved beside the world tables, and the two functions that keep
 * it usable. The reset writes the program-start values, both through the static initialiser and
 * when called later. The clamp is for a loaded world: it pulls browser positions back into range,
 * taking the list counts as bounds, so those counts must be current before it runs.
 */
#include "model/saved.h"

#include <algorithm>

#include "model/shell.h"
#include "model/world.h"
#include "model/zero_fill.h"

// Every global starts zero-filled; the static initialiser at the end sets the
// program-start values, so they are written once, in saved_state_reset().

// ---- world creation: the supplied style and charge tables
WazaPatternTable waza_pattern_table{};
TatiaiPatternTable tatiai_pattern_table{};

// ---- world creation and wrestler editing, by slot
std::array<std::array<char, 12>, kRikisiCount> sikona_copy{};
std::array<std::int32_t, kRikisiCount> binnshousei_na_max{};
std::array<std::int32_t, kRikisiCount> sutamina_na_max{};
std::array<std::array<std::int32_t, kNouryokuPrevCols>, kRikisiCount> nouryoku_prev{};

// ---- ranking lists
std::array<std::array<char, 5>, kRikisiCount> banduke_label{};
std::int32_t yokoduna_number = 0;

// ---- season and tournaments
std::array<std::array<char, kKyuujouRiyuuBytes>, kRikisiCount> kyuujou_riyuu{};
std::array<std::array<std::int32_t, kBashoDays>, kRikisiCount> kyuujou_day{};
std::array<std::int32_t, 6> yuushou_rikisi{};
std::int32_t yuushou_total = 0;
std::int32_t bashomaesinbun_page = 0;

// ---- champions tournament
std::array<std::int32_t, kRikisiCount> tournament_keep_sutamina{};
std::array<std::int32_t, kRikisiCount> tournament_keep_sekkyokusei{};
std::array<std::int32_t, kRikisiCount> tournament_keep_nebari{};
std::array<std::int32_t, kRikisiCount> tournament_keep_konjou{};
std::int32_t tournament_winner = 0;
std::int32_t tournament_stage = 0;
std::array<std::int32_t, kTournamentBracketSize> tournament_bracket_score{};
std::array<std::int32_t, 2> tournament_finalists{};
std::int32_t tournament_cursor = 0;
std::array<std::int32_t, kTournamentBracketSize> tournament_bracket{};
std::int32_t tournament_count = 0;

// ---- people
std::int32_t tukedasi_rikisi = 0;
std::int32_t retire_count = 0;

// ---- bouts
std::int32_t player_choice_timeout_ms = 0;
std::int32_t day_bout_index = 0;
std::int32_t bout_steps = 0;
std::int32_t sakusen_a = 0;
std::int32_t sakusen_b = 0;
std::int32_t chosen_waza = 0;
std::int32_t tatiai_pattern_a = 0;
std::int32_t tatiai_pattern_b = 0;
std::array<StyleBlock, kStylePhases> waza_pattern_used{};
std::int32_t acting_side = 0;
std::int32_t acting_rikisi = 0;
std::int32_t other_rikisi = 0;
std::array<char, kBoutLineBytes> bout_line{};
std::array<char, kKimariteTagBytes> kimarite_tag{};

// ---- options that travel with the world
std::int32_t portrait_on = 0;
std::int32_t bgm_on = 0;
std::int32_t auto_advance_wait_ms = 0;
std::array<std::int32_t, 7> bout_filters{};
std::int32_t show_other_heya_details = 0;

// ---- wrestler browser, stables tab and banzuke tab
std::int32_t rikisi_page_no = 0;
std::int32_t rikisi_page_row = 0;
std::int32_t rikisi_list_mode = 0;
std::int32_t heya_page_no = 0;
std::int32_t heya_page_row = 0;
// Derived from heya_page_no and heya_page_row; saved_state_clamp() overwrites it from those two.
std::int32_t selected_heya = 0;
std::int32_t own_list_row = 0;
// Bounds the watched list's page and row in saved_state_clamp(), so it must agree with kansen_list
// by then.
std::int32_t kansen_count = 0;
std::int32_t kansen_page_no = 0;
std::int32_t kansen_page_row = 0;
std::int32_t rikisi_page_tab = 0;
std::array<std::int32_t, kRikisiCount> kansen_list{};
std::int32_t rinne_count = 0;
std::int32_t rinne_page_no = 0;
std::int32_t rinne_page_row = 0;
std::array<std::int32_t, kRikisiCount> rinne_list{};
std::int32_t banduke_scroll = 0;
std::int32_t banduke_archive_pick = 0;
std::int32_t banduke_view_archived = 0;
std::int32_t banduke_archive_row_count = 0;
std::array<std::int32_t, 5> banduke_archive_division_row{};
std::int32_t banduke_archive_scroll = 0;
std::array<std::int32_t, kRikisiCount> history_page{};
std::int32_t history_pick = 0;
// With 708 slots this is 501,264 numbers, about 2 MB, too large to copy casually or put on the
// stack.
std::array<std::array<std::int32_t, kRikisiCount>, kRikisiCount> aite_list{};
std::array<std::int32_t, kRikisiCount> aite_list_count{};
std::array<std::int32_t, kRikisiCount> aite_select{};

// ---- records
std::array<RecordHolder, kRecordKindCount> record_holders{};
// Limits history_page in saved_state_clamp(), which bounds the value it reads but leaves this
// entry as it is.
std::array<std::int32_t, kRikisiCount> history_last_page{};
std::int32_t kiroku_category = 0;
std::array<std::int32_t, 5> kiroku_page{};
std::int32_t tournament_kiroku_page = 0;

// ---- money
std::array<std::int32_t, kRikisiCount> houshoukin{};

// ---- learning
std::array<std::array<std::int32_t, 20>, kRikisiCount> tatiai_kouka{};
std::array<std::array<std::int32_t, 20>, kRikisiCount> tatiai_bosuu{};
std::array<std::uint8_t, kRikisiCount> ai_keiko_done{};
std::uint8_t ai_keiko_count_default = 0;
std::array<std::array<std::int32_t, kRikisiCount>, kRikisiCount> meet_count{};
std::array<std::int32_t, kRikisiCount> learn_threshold{};
std::int32_t learn_threshold_default = 0;

// ---- the save format
std::uint8_t memoryfusokuflag_saved = 0;
std::uint8_t memorykakuchouflag_saved = 0;
std::int32_t reserved_calendar = 0;
std::array<std::int32_t, kHeyaCount> reserved_heya{};
std::array<std::uint8_t, 1200> reserved_bytes_a{};
std::array<std::uint8_t, 300> reserved_bytes_b{};
std::array<std::uint8_t, 300> reserved_bytes_c{};
std::int32_t reserved_word_a = 0;
std::int32_t reserved_word_b = 0;
StyleBlock reserved_style_table{};

// The assignments don't depend on each other, so their order is free. A global added above needs a
// line here as well, or it keeps the previous world's value after a reset.
void saved_state_reset() {
  zero_fill(waza_pattern_table);
  zero_fill(tatiai_pattern_table);
  zero_fill(sikona_copy);
  zero_fill(binnshousei_na_max);
  zero_fill(sutamina_na_max);
  zero_fill(nouryoku_prev);
  zero_fill(banduke_label);
  yokoduna_number = 0;
  zero_fill(kyuujou_riyuu);
  zero_fill(kyuujou_day);
  zero_fill(yuushou_rikisi);
  yuushou_total = 0;
  bashomaesinbun_page = 0;
  zero_fill(tournament_keep_sutamina);
  zero_fill(tournament_keep_sekkyokusei);
  zero_fill(tournament_keep_nebari);
  zero_fill(tournament_keep_konjou);
  // Slot 0 is a real wrestler, so "none" has to be -1, here and in the finalists, the bracket and
  // tukedasi_rikisi.
  tournament_winner = -1;
  tournament_stage = 0;
  zero_fill(tournament_bracket_score);
  tournament_finalists.fill(-1);
  tournament_cursor = 0;
  tournament_bracket.fill(-1);
  tournament_count = 0;
  tukedasi_rikisi = -1;
  retire_count = 0;
  player_choice_timeout_ms = 5000;
  day_bout_index = 0;
  bout_steps = 0;
  sakusen_a = 0;
  sakusen_b = 0;
  chosen_waza = 0;
  tatiai_pattern_a = 0;
  tatiai_pattern_b = 0;
  zero_fill(waza_pattern_used);
  // Sides are numbered 1 and 2, so 0 would name neither wrestler.
  acting_side = 1;
  acting_rikisi = 0;
  other_rikisi = 0;
  zero_fill(bout_line);
  zero_fill(kimarite_tag);
  portrait_on = 1;
  bgm_on = 1;
  auto_advance_wait_ms = 2000;
  zero_fill(bout_filters);
  show_other_heya_details = 1;
  rikisi_page_no = 0;
  rikisi_page_row = 0;
  rikisi_list_mode = 0;
  heya_page_no = 0;
  heya_page_row = 0;
  selected_heya = 0;
  own_list_row = 0;
  kansen_count = 0;
  kansen_page_no = 0;
  kansen_page_row = 0;
  rikisi_page_tab = 0;
  zero_fill(kansen_list);
  rinne_count = 0;
  rinne_page_no = 0;
  rinne_page_row = 0;
  zero_fill(rinne_list);
  banduke_scroll = 0;
  // Counted in tournaments back from 1, the last one, so zero would not pick an archived list.
  banduke_archive_pick = 1;
  banduke_view_archived = 0;
  banduke_archive_row_count = 0;
  zero_fill(banduke_archive_division_row);
  banduke_archive_scroll = 0;
  zero_fill(history_page);
  history_pick = 0;
  zero_fill(aite_list);
  zero_fill(aite_list_count);
  zero_fill(aite_select);
  zero_fill(record_holders);
  zero_fill(history_last_page);
  kiroku_category = 0;
  zero_fill(kiroku_page);
  tournament_kiroku_page = 0;
  zero_fill(houshoukin);
  zero_fill(tatiai_kouka);
  zero_fill(tatiai_bosuu);
  zero_fill(ai_keiko_done);
  ai_keiko_count_default = 0;
  zero_fill(meet_count);
  zero_fill(learn_threshold);
  // The default alone starts at 10; the per-wrestler thresholds above start at 0.
  learn_threshold_default = 10;
  memoryfusokuflag_saved = 0;
  memorykakuchouflag_saved = 0;
  reserved_calendar = 0;
  zero_fill(reserved_heya);
  zero_fill(reserved_bytes_a);
  zero_fill(reserved_bytes_b);
  zero_fill(reserved_bytes_c);
  reserved_word_a = 0;
  reserved_word_b = 0;
  // Each element holds the same non-zero value, so zero_fill() can't do this one.
  for (auto& row : reserved_style_table) row.fill(kReservedStyleFill);
}

namespace {
// The comma expression runs the reset during static initialisation and gives the constant its
// value. The reset writes globals of this file alone, whose definitions come earlier, so it
// doesn't depend on the initialisation order of other files.
[[maybe_unused]] const bool program_start_values = (saved_state_reset(), true);
}  // namespace

namespace {
constexpr int kListPageEntries = 20;  // the browser's lists: 20 wrestlers a page
constexpr int kHeyaPageSlots = 40;    // the stables tab's grid
// 180 / 18 gives ten pages, numbered 0 to 9.
constexpr int kHistoryLastPage = 9;   // 180 tournaments, 18 a page
constexpr int kViewCount = 5;         // list modes and the page's views

// A page and a doubled row of a list of `count` entries, `per_page` a page,
// moved to the nearest place holding an entry; `doubled` rows count 2 a row.
void list_place_clamp(std::int32_t& page, std::int32_t& row, std::int32_t count, int per_page, bool doubled) {
  // Dividing by the step and multiplying back also makes an odd doubled row even: 7 becomes 3,
  // then 6.
  const int step = doubled ? 2 : 1;
  // An empty list must leave here: below, on_page - 1 would be -1, and std::clamp needs its upper
  // bound to be no less than its lower.
  if (count <= 0) {
    page = 0;
    row = 0;
    return;
  }
  // Subtracting 1 keeps a full last page from adding an empty one: 40 entries at 20 a page give 39
  // / 20 = 1, so pages 0 and 1.
  const std::int32_t last_page = (count - 1) / per_page;
  page = std::clamp(page, 0, last_page);
  // Needs the page already clamped. With 45 entries, page 2 holds min(20, 45 - 40) = 5.
  const std::int32_t on_page = std::min<std::int32_t>(per_page, count - page * per_page);
  // On that page of 5, a doubled row of 14 is entry 7, held at 4 and stored as 8.
  row = std::clamp(row / step, 0, on_page - 1) * step;
}
}  // namespace

void saved_state_clamp() {
  list_place_clamp(rikisi_page_no, rikisi_page_row, kRikisiCount, kListPageEntries, true);
  // The own-stable list has no page among these globals, so a throwaway page 0 is passed and the
  // row stays within the first 20 entries.
  std::int32_t own_page = 0;
  list_place_clamp(own_page, own_list_row, heya_listed_count(own_heya), kListPageEntries, true);
  list_place_clamp(kansen_page_no, kansen_page_row, kansen_count, kListPageEntries, true);
  list_place_clamp(rinne_page_no, rinne_page_row, rinne_count, kListPageEntries, true);
  // A mode is a choice and not a position, so a bad value goes back to 0 instead of to the nearest
  // one.
  if (rikisi_list_mode < 0 || rikisi_list_mode >= kViewCount) rikisi_list_mode = 0;
  if (rikisi_page_tab < 0 || rikisi_page_tab >= kViewCount) rikisi_page_tab = 0;
  if (!rikisi_slot_valid(selected_rikisi)) selected_rikisi = 0;
  for (std::size_t s = 0; s < history_page.size(); ++s) {
    // The inner clamp keeps the upper bound within 0..9 whatever was loaded: a last page of 12
    // counts as 9, and -1 counts as 0, so the outer range is never reversed.
    history_page[s] = std::clamp(history_page[s], 0, std::clamp(history_last_page[s], 0, kHistoryLastPage));
  }
  // The max keeps a negative basho_count from reversing the range; 0 means no row is picked.
  history_pick = std::clamp(history_pick, 0, std::max(basho_count, 0));
  for (auto& opponent : aite_select) {
    // Falls back to -1 and not 0, since 0 would select the wrestler in slot 0.
    if (!rikisi_slot_valid(opponent)) opponent = -1;
  }
  // Rows are not doubled here. With 54 stables, page 1 holds 14, so slot 30 on it becomes 13.
  list_place_clamp(heya_page_no, heya_page_row, kHeyaCount, kHeyaPageSlots, false);
  // Must follow the clamp above, which settles both parts: page 1, slot 13 gives 40 + 13 = 53, the
  // last stable.
  selected_heya = kHeyaPageSlots * heya_page_no + heya_page_row;
}
