/*
 * Defines the world's global tables, puts them back to their program-start values, and turns
 * slots, ids and class numbers into names. Wrestler tables run in parallel by slot, but a ring
 * name is reached through the record's sikona_no; stable tables run in parallel by heyaID. The
 * name functions check their index before reading and fall back to row 0 or an empty result, so a
 * bad number never leads outside a table. They hand out references or pointers into the tables
 * themselves, except rank_class_label, which builds its text in a small array returned by value.
 */
#include "model/world.h"

#include <algorithm>
#include <string_view>

#include "model/saved.h"
#include "model/shell.h"
#include "model/text_field.h"
#include "model/zero_fill.h"
#include "platform/kit.h"

std::int32_t year = 0;
// Month and day start at 1, not 0, so world_state_reset assigns the calendar by hand.
std::int32_t month = 1;
std::int32_t day = 1;
std::int32_t basho_count = 0;

std::array<RikisiRecord, kRikisiCount> rikisi_table{};
std::array<std::array<char, 12>, kRikisiCount> sikona_table{};
std::array<std::int32_t, kRikisiCount> banduke_order{};
std::array<std::int32_t, kRikisiCount> sakusen_pick{};
std::array<std::int32_t, kRikisiCount> seichou_kind{};
std::array<std::int32_t, kRikisiCount> seichou_work{};
std::array<std::int32_t, kRikisiCount> keiko_sum_a{};
std::array<std::int32_t, kRikisiCount> keiko_sum_b{};
std::int32_t rikisi_serial_next = 0;
std::array<std::array<std::int32_t, kKeikoryouCols>, kRikisiCount> keikoryou{};
std::array<std::int32_t, kRikisiCount> sanyaku_basho{};
std::array<std::int32_t, kRikisiCount> makuuti_basho{};
std::array<std::int32_t, kRikisiCount> sekitori_basho{};

std::array<std::array<char, kHometownBytes>, kHometownCount> hometown_table{};
// One entry more than there are groups: group g covers the rows from entry g up to, but not
// including, entry g + 1, and the last group needs no special case.
std::array<std::int32_t, kHometownGroups + 1> hometown_group_start{};
std::array<std::int32_t, kHometownCount> hometown_use_count{};

std::array<HeyaRecord, kHeyaCount> heya_table{};
std::array<std::array<char, 12>, kHeyaCount> heya_name{};
std::array<std::array<std::int32_t, kHeyaMemberMax>, kHeyaCount> heya_members{};
std::array<std::int32_t, kHeyaCount> heya_member_count{};
std::array<std::int32_t, kHeyaCount> heya_training_capacity{};
std::array<std::int32_t, kHeyaCount> heya_tosiyori_count{};
std::array<std::uint8_t, kHeyaCount> heya_control_mode{};
std::int32_t heya_with_tosiyori_count = 0;
std::int32_t heya_serial_next = 0;
std::int32_t own_heya = 0;

std::array<TosiyoriRecord, kTosiyoriCount> tosiyori_table{};
std::array<ItimonRecord, kItimonCount> itimon_table{};
std::int32_t itimon_serial_next = 0;
std::array<KeikoItem, kKeikoItemCount> keiko_item_table{};

std::array<SakusenRecord, kRikisiCount> sakusen_table{};
std::array<std::array<std::int8_t, kSakusenLimitBytes>, kRikisiCount> sakusen_limit_table{};
std::array<std::array<char, kSakusenNameBytes>, kRikisiCount> k_name_table{};

std::array<std::int32_t, 10> game_mode{};

std::array<std::array<std::int32_t, kBashoDays>, kRikisiCount> torikumi_genan{};
std::array<std::int32_t, kRikisiCount> torikumi_work_a{};
std::array<std::int32_t, kRikisiCount> torikumi_work_b{};
std::array<std::int32_t, 40> torikumi_top_count{};
std::array<std::uint8_t, kRikisiCount> kyuujou_flag{};
std::array<std::int32_t, kRikisiCount> kyuujou_list{};
std::int32_t kyuujou_count = 0;
std::array<std::array<char, 7>, kRikisiCount> hometown_label{};
BandukeLayout banduke_layout{};
std::int32_t banduke_last_page = 0;
std::array<std::int32_t, 5> banduke_division_page{};
std::array<std::int32_t, kRikisiCount> shoushin_list{};
std::int32_t shoushin_count = 0;
std::array<std::int32_t, kRikisiCount> ozeki_list{};
std::int32_t ozeki_count = 0;
std::array<std::int32_t, kRikisiCount> sindesi_list{};
std::int32_t sindesi_count = 0;
std::int8_t tukedasi_kind = 0;

// Repeats the initial values above one by one. A global added to this file needs its line here
// too, or its contents would survive into the next start-up.
void world_state_reset() {
  year = 0;
  month = 1;
  day = 1;
  basho_count = 0;

  zero_fill(rikisi_table);
  zero_fill(sikona_table);
  zero_fill(banduke_order);
  zero_fill(sakusen_pick);
  zero_fill(seichou_kind);
  zero_fill(seichou_work);
  zero_fill(keiko_sum_a);
  zero_fill(keiko_sum_b);
  rikisi_serial_next = 0;
  zero_fill(keikoryou);
  zero_fill(sanyaku_basho);
  zero_fill(makuuti_basho);
  zero_fill(sekitori_basho);

  zero_fill(hometown_table);
  zero_fill(hometown_group_start);
  zero_fill(hometown_use_count);

  zero_fill(heya_table);
  zero_fill(heya_name);
  zero_fill(heya_members);
  zero_fill(heya_member_count);
  zero_fill(heya_training_capacity);
  zero_fill(heya_tosiyori_count);
  zero_fill(heya_control_mode);
  heya_with_tosiyori_count = 0;
  heya_serial_next = 0;
  own_heya = 0;

  zero_fill(tosiyori_table);
  zero_fill(itimon_table);
  itimon_serial_next = 0;
  zero_fill(keiko_item_table);

  zero_fill(keiko_plan);

  zero_fill(sakusen_table);
  zero_fill(sakusen_limit_table);
  zero_fill(k_name_table);

  // With every option 0, game_mode_set is clear and play_mode() reads kPlayModeComputerTraining
  // until the founding writes its choices.
  zero_fill(game_mode);

  zero_fill(torikumi_genan);
  zero_fill(torikumi_work_a);
  zero_fill(torikumi_work_b);
  zero_fill(torikumi_top_count);
  zero_fill(kyuujou_flag);
  zero_fill(kyuujou_list);
  kyuujou_count = 0;
  zero_fill(hometown_label);
  zero_fill(banduke_layout);
  banduke_last_page = 0;
  zero_fill(banduke_division_page);
  zero_fill(shoushin_list);
  shoushin_count = 0;
  zero_fill(ozeki_list);
  ozeki_count = 0;
  zero_fill(sindesi_list);
  sindesi_count = 0;
  tukedasi_kind = 0;
  saved_state_reset();
}

void fast_forward_start() {
  fast_forward_mode = kFastForwardOn;
  plat::input_backlog_mark();
  // Every slot is cleared, not just the player's wrestlers. The earlier flags are not kept
  // anywhere here, so they cannot be put back from this function when the run ends.
  for (RikisiRecord& r : rikisi_table) {
    r.kansenflag = 0;
    r.sousaflag = 0;
  }
  bout_filters.fill(0);
}

// Returns the table row itself, not a copy, so a later change of the name shows through the
// reference. A sikona_no of 708 or -1 reads row 0.
const std::array<char, 12>& ring_name_of(const RikisiRecord& r) {
  return sikona_table[static_cast<std::size_t>(rikisi_slot_valid(r.sikona_no) ? r.sikona_no : 0)];
}
// Two checks apply in turn: the slot picks the record, then the record's sikona_no picks the name.
// Slot -1 therefore gives the name of record 0, which is row 0 of sikona_table only if that record
// says so.
const std::array<char, 12>& ring_name_of(std::int32_t slot) {
  return ring_name_of(rikisi_table[static_cast<std::size_t>(rikisi_slot_valid(slot) ? slot : 0)]);
}
const std::array<char, 12>& heya_name_of(std::int32_t heya) {
  return heya_name[static_cast<std::size_t>(heya_id_valid(heya) ? heya : 0)];
}

std::int32_t heya_listed_count(std::int32_t heya) {
  if (!heya_id_valid(heya)) return 0;
  // Callers can loop over a heya_members row with this result without leaving its 20 cells: a
  // count of 23 gives 20, a negative one gives 0.
  return std::clamp(heya_member_count[static_cast<std::size_t>(heya)], 0, kHeyaMemberMax);
}

const char* rank_class_name(std::int32_t c) {
  return c >= 0 && c < static_cast<std::int32_t>(banduke_name.size()) ? banduke_name[static_cast<std::size_t>(c)].data()
                                                                      : "";
}

std::array<char, 5> rank_class_label(std::int32_t c) {
  // In English the banzuke's abbreviations; in Japanese the first character
  // of the rank name, but jonidan's own (序 is jonokuchi's), and a lower
  // division whose first character a fan reads as another's takes the one
  // the banzuke tables write: 下 for 幕下 (幕 reads as makuuchi) and 口 for
  // 序ノ口 (序 is jonidan's too).
  constexpr std::array<const char*, 10> kEnglish = {"Y", "O", "S", "K", "M", "J", "Ms", "Sd", "Jd", "Jk"};
  // Written as CP932 byte escapes, like the labels below, because the rank names are compared and
  // cut as bytes.
  constexpr const char* kJonidan = "\x93\xf1";  // 二
  struct OwnLabel {
    std::int32_t rank_class;
    std::string_view first;  // the name's first character that a fan misreads
    const char* label;
  };
  // An entry applies only when both the class and the first character of the loaded name match, so
  // a name file with other rank names keeps its own first characters.
  constexpr std::array<OwnLabel, 2> kOwnLabels = {{
      {banduke_class::makusita, "\x96\x8b", "\x89\xba"},  // 幕 -> 下
      {banduke_class::jonokuti, "\x8f\x98", "\x8c\xfb"},  // 序 -> 口
  }};
  // Two bytes hold one double-byte CP932 character.
  constexpr std::size_t kLabelBytes = 2;
  std::array<char, 5> label{};
  // This check guards both lookups below: kEnglish is indexed with the same k as banduke_name, so
  // the two must keep matching rows.
  if (c < 0 || c >= static_cast<std::int32_t>(banduke_name.size())) return label;
  const std::size_t k = static_cast<std::size_t>(c);
  const std::string_view name = text_field_view(banduke_name[k].data(), banduke_name[k].size());
  if (langmode != 0) {
    text_field_set(label, kEnglish[k]);
    return label;
  }
  if (c == banduke_class::jonidan) {
    text_field_set(label, kJonidan);
    return label;
  }
  for (const OwnLabel& own : kOwnLabels) {
    // A makusita name that begins with 幕 gets 下; one that begins otherwise falls through to the
    // cut below. substr shortens itself on a short name, so an empty name simply does not match.
    if (own.rank_class == c && name.substr(0, own.first.size()) == own.first) {
      text_field_set(label, own.label);
      return label;
    }
  }
  text_field_set(label, name, kLabelBytes);
  return label;
}

const char* hometown_row_name(std::int32_t row) {
  return row >= 0 && row < kHometownCount ? hometown_table[static_cast<std::size_t>(row)].data() : "";
}

const char* tournament_name(std::int32_t row, bool tight) {
  // Both name tables are read with the same row, so their six rows must stay in the same calendar
  // order.
  if (row < 0 || row >= 6) return "";
  const auto r = static_cast<std::size_t>(row);
  return tight ? basho_short_name_table[r].data() : basho_name_table[r].data();
}

// Integer division pairs the months: 1 gives row 0, 3 gives row 1, 11 gives row 5. An even month
// takes the tournament that follows it, so 2 also gives row 1.
const char* basho_name_of_month(std::int32_t m) { return m >= 1 && m <= 11 ? tournament_name(m / 2) : ""; }
