#include "world/derived_lists.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "model/rikisi.h"
#include "model/saturate.h"
#include "model/saved.h"
#include "model/shell.h"
#include "model/text_field.h"
#include "model/world.h"
#include "model/world_reset.h"
#include "platform/kit.h"
#include "world/growth.h"
#include "world/name_defaults.h"

namespace {

constexpr int kHistPageRows = 18;     // tournaments on one history page
constexpr std::int8_t kNoBasho = -1;  // hist_touzai of an empty history entry (0xFF)
constexpr int kHometownLabelBytes = 6;

// Calls f(slot) for every slot in ranking order (positions holding a valid slot).
template <class F>
void for_each_ranked(F f) {
  for (std::int32_t s : banduke_order) {
    if (rikisi_slot_valid(s)) f(s);
  }
}

}  // namespace

void heya_member_count_rebuild() {
  heya_member_count.fill(0);
  for (const RikisiRecord& r : rikisi_table) {
    if (heya_id_valid(r.heyaID)) ++heya_member_count[static_cast<std::size_t>(r.heyaID)];
  }
}

void banduke_order_rebuild() {
  for (int s = kRikisiCount - 1; s >= 0; --s) {
    const std::int32_t p = rikisi_table[static_cast<std::size_t>(s)].banduke_jun;
    if (rikisi_slot_valid(p)) banduke_order[static_cast<std::size_t>(p)] = s;
  }
}

void heya_members_rebuild() {
  for (int h = 0; h < kHeyaCount; ++h) heya_member_list_rebuild(h);
}

void heya_member_list_rebuild(int heya) {
  if (!heya_id_valid(heya)) return;
  auto& row = heya_members[static_cast<std::size_t>(heya)];
  row.fill(-1);
  std::size_t n = 0;
  for_each_ranked([&](std::int32_t s) {
    if (rikisi_table[static_cast<std::size_t>(s)].heyaID == heya && n < row.size()) row[n++] = s;
  });
}

void kyuujou_list_rebuild() {
  kyuujou_count = 0;
  for_each_ranked([](std::int32_t s) {
    if (kyuujou_flag[static_cast<std::size_t>(s)] == 1) kyuujou_list[static_cast<std::size_t>(kyuujou_count++)] = s;
  });
}

void kansen_list_rebuild() {
  kansen_count = 0;
  for_each_ranked([](std::int32_t s) {
    if (rikisi_table[static_cast<std::size_t>(s)].kansenflag == 1)
      kansen_list[static_cast<std::size_t>(kansen_count++)] = s;
  });
}

void rinne_list_rebuild() {
  rinne_count = 0;
  for_each_ranked([](std::int32_t s) {
    if (rikisi_table[static_cast<std::size_t>(s)].rinne == 1) rinne_list[static_cast<std::size_t>(rinne_count++)] = s;
  });
}

void ranking_lists_rebuild() {
  kansen_list_rebuild();
  rinne_list_rebuild();
  kyuujou_list_rebuild();
}

// The bytes of a Japanese prefecture's name as the banzuke writes it, without
// 県, 府 or 都 (山形, 神奈川, 京都, 東京; 北海道 as it is): the characters before
// such a suffix at the third or fourth character, else what the label holds.
std::size_t prefecture_bytes(std::string_view town) {
  constexpr std::array<std::string_view, 3> kSuffixes = {"\x8c\xa7", "\x95\x7b", "\x93\x73"};  // 県 府 都
  const bool double_byte = !town.empty() && static_cast<unsigned char>(town[0]) >= 0x81;
  for (const std::size_t at : {std::size_t{4}, std::size_t{6}}) {
    if (!double_byte || town.size() < at + 2) break;
    if (std::find(kSuffixes.begin(), kSuffixes.end(), town.substr(at, 2)) != kSuffixes.end()) return at;
  }
  return kHometownLabelBytes;
}

void hometown_label_set(std::array<char, 7>& label, std::int32_t row) {
  if (row < 0 || row >= kHometownCount) {
    label.fill('\0');
    return;
  }
  // A row that names its group in full ("Kagoshima Kirishima", "モンゴル・
  // ウランバートル") takes the group's short label; a Japanese prefecture's
  // row is labelled by its prefecture as the banzuke writes it ("鹿児島",
  // "香川").
  const std::string_view town = text_field_view(hometown_table[static_cast<std::size_t>(row)].data(), kHometownBytes);
  for (std::size_t i = 0; i < kHometownLabelPrefixes.size(); ++i) {
    if (town.substr(0, std::strlen(kHometownLabelPrefixes[i])) == kHometownLabelPrefixes[i]) {
      text_field_set(label, kHometownLabels[i]);
      return;
    }
  }
  text_field_set(label, town, prefecture_bytes(town));
}

std::string hometown_group_of_label(const char* label) {
  for (std::size_t i = 0; i < kHometownLabels.size(); ++i) {
    if (std::strcmp(kHometownLabels[i], label) == 0) return kHometownLabelGroups[i];
  }
  return "";
}

void hometown_labels_rebuild() {
  for (std::size_t s = 0; s < rikisi_table.size(); ++s)
    hometown_label_set(hometown_label[s], rikisi_table[s].hometown_no);
}

void nouryoku_prev_fill(int rikisi) {
  if (!rikisi_slot_valid(rikisi)) return;
  const NouryokuBlock& n = rikisi_table[static_cast<std::size_t>(rikisi)].nouryoku;
  auto& row = nouryoku_prev[static_cast<std::size_t>(rikisi)];
  for (int c = 0; c < kNouryokuColumns; ++c) row[static_cast<std::size_t>(c)] = nouryoku_shown(n, c);
}

std::int32_t nouryoku_shown(const NouryokuBlock& n, int column) {
  if (column < 0 || column >= kNouryokuColumns) return 0;
  const auto value = nouryoku_csv_columns[static_cast<std::size_t>(column)].value;
  if (value == &NouryokuBlock::binnshousei_na) return n.binnshousei;
  if (value == &NouryokuBlock::sutamina_na) return n.sutamina;
  if (value == &NouryokuBlock::ganko_rev) return saturate_i32(100 - std::int64_t{n.ganko_rev});
  return n.*value;
}

namespace {

constexpr std::size_t kMetWords = (kRikisiCount + 63) / 64;
using MetBits = std::array<std::uint64_t, kMetWords>;

// Whether r met slot i: a win or a loss against him above 0.
bool met(const RikisiRecord& r, std::size_t i) { return std::max(r.aite_win[i], r.aite_lost[i]) > 0; }

// Bit i of the set: slot i met. The meetings go through a byte array first (a loop the compiler vectorises),
// whose eight-byte groups are folded into eight bits by one multiply: the
// byte k (0 or 1) lands on bit 56 + k, no two products sharing a bit.
MetBits met_bits(const RikisiRecord& r) {
  alignas(8) std::array<std::uint8_t, kMetWords * 64> met_bytes{};
  for (std::size_t i = 0; i < kRikisiCount; ++i) met_bytes[i] = met(r, i);
  MetBits bits{};
  for (std::size_t g = 0; g < met_bytes.size() / 8; ++g) {
    std::uint64_t bytes = 0;
    std::memcpy(&bytes, met_bytes.data() + g * 8, 8);
    bits[g / 8] |= ((bytes * 0x0102040810204080ULL) >> 56) << (g % 8 * 8);
  }
  return bits;
}

// The ranked slots and the place of each slot among them.
struct RankedPlaces {
  std::array<std::int32_t, kRikisiCount> ranked{};
  std::size_t count = 0;
  std::array<std::int16_t, kRikisiCount> place{};
  bool once_each = true;  // a slot at two positions is listed twice: the plain walk does that
};

RankedPlaces ranked_places() {
  RankedPlaces r;
  for_each_ranked([&](std::int32_t s) { r.ranked[r.count++] = s; });
  r.place.fill(-1);
  for (std::size_t k = 0; k < r.count; ++k) {
    std::int16_t& p = r.place[static_cast<std::size_t>(r.ranked[k])];
    if (p >= 0) r.once_each = false;
    p = static_cast<std::int16_t>(k);
  }
  return r;
}

// Row w of the lists from its meetings `met`: the places of the slots met
// are set in a second bit set, read in ranking order. Only the first n
// entries of the row are written: the rest keep what they held.
void aite_row_write(std::size_t w, const MetBits& met, const RankedPlaces& rp) {
  std::size_t n = 0;
  if (rp.once_each) {
    MetBits places{};
    for (std::size_t word = 0; word < kMetWords; ++word) {
      for (std::uint64_t bits = met[word]; bits != 0; bits &= bits - 1) {
        const std::int16_t p = rp.place[word * 64 + static_cast<std::size_t>(std::countr_zero(bits))];
        if (p >= 0) places[static_cast<std::size_t>(p) / 64] |= std::uint64_t{1} << (p % 64);
      }
    }
    for (std::size_t word = 0; word < kMetWords; ++word) {
      for (std::uint64_t bits = places[word]; bits != 0; bits &= bits - 1) {
        aite_list[w][n++] = rp.ranked[word * 64 + static_cast<std::size_t>(std::countr_zero(bits))];
      }
    }
  } else {
    // Every position in turn, written past the row's end before it is counted.
    std::array<std::int32_t, kRikisiCount> list;
    for (std::size_t k = 0; k < rp.count; ++k) {
      const auto s = static_cast<std::size_t>(rp.ranked[k]);
      list[n] = rp.ranked[k];
      n += met[s / 64] >> (s % 64) & 1;
    }
    std::copy_n(list.begin(), n, aite_list[w].begin());
  }
  aite_list_count[w] = static_cast<std::int32_t>(n);
}

// What the last rebuild saw, so that a refresh writes again only the rows
// whose meetings changed since, from the meetings kept here: the ranking it
// read, the counts it wrote (lists reset or replaced since show there), every
// row's meetings and the rows changed.
struct AiteMemo {
  bool valid = false;
  std::array<std::int32_t, kRikisiCount> order{};
  std::array<std::int32_t, kRikisiCount> counts{};
  std::array<MetBits, kRikisiCount> met{};
  std::array<bool, kRikisiCount> changed{};
};
AiteMemo aite_memo;
[[maybe_unused]] const bool registered = world_reset_register(&aite_lists_forget);

// Slot b's bit in slot a's meetings, as a's record has it now.
void met_bit_take(std::size_t a, std::size_t b) {
  const std::uint64_t bit = std::uint64_t{1} << (b % 64);
  std::uint64_t& word = aite_memo.met[a][b / 64];
  word = met(rikisi_table[a], b) ? word | bit : word & ~bit;
  aite_memo.changed[a] = true;
}

}  // namespace

void aite_lists_rebuild() {
  const RankedPlaces rp = ranked_places();
  for (std::size_t w = 0; w < rikisi_table.size(); ++w) {
    aite_memo.met[w] = met_bits(rikisi_table[w]);
    aite_row_write(w, aite_memo.met[w], rp);
    aite_select[w] = aite_list[w][0];
  }
  aite_memo.valid = true;
  aite_memo.order = banduke_order;
  aite_memo.counts = aite_list_count;
  aite_memo.changed.fill(false);
}

void aite_pair_met_changed(std::int32_t a, std::int32_t b) {
  if (!rikisi_slot_valid(a) || !rikisi_slot_valid(b)) return;
  met_bit_take(static_cast<std::size_t>(a), static_cast<std::size_t>(b));
  met_bit_take(static_cast<std::size_t>(b), static_cast<std::size_t>(a));
}

void aite_lists_forget() { aite_memo.valid = false; }

void aite_lists_refresh() {
  if (!aite_memo.valid || aite_memo.order != banduke_order || aite_memo.counts != aite_list_count) {
    aite_lists_rebuild();
    return;
  }
  const RankedPlaces rp = ranked_places();
  for (std::size_t w = 0; w < rikisi_table.size(); ++w) {
    if (aite_memo.changed[w]) aite_row_write(w, aite_memo.met[w], rp);
    aite_select[w] = aite_list[w][0];
  }
  aite_memo.counts = aite_list_count;
  aite_memo.changed.fill(false);
}

void derived_lists_rebuild(bool stop_music) {
  // The abilities as last shown.
  for (int s = 0; s < kRikisiCount; ++s) nouryoku_prev_fill(s);
  if (stop_music) StopMusic();

  // Best rank so far, the champions-tournament marks, the history pages
  // and the draft's per-slot work values.
  for (std::size_t s = 0; s < rikisi_table.size(); ++s) {
    RikisiRecord& r = rikisi_table[s];
    r.saikoui_nameid = r.banduke_nameid;
    r.saikoui_suuji = r.banduke_suuji;
    r.tournament_flag = 0;
    r.tournament_win = 0;
    history_page[s] = 0;
    torikumi_work_a[s] = 0;
    torikumi_work_b[s] = 0;
    for (int i = 0; i < kHistBasho; ++i) {
      if (r.hist_touzai[static_cast<std::size_t>(i)] == kNoBasho) {
        history_last_page[s] = (i - 1) / kHistPageRows;
        break;
      }
    }
  }

  // Short rank and hometown labels.
  for (std::size_t s = 0; s < rikisi_table.size(); ++s)
    banduke_label[s] = rank_class_label(rikisi_table[s].banduke_nameid);
  hometown_labels_rebuild();

  // Ranking order.
  banduke_order_rebuild();

  aite_lists_rebuild();

  // The three lists and the stables' members.
  ranking_lists_rebuild();
  heya_members_rebuild();
  heya_member_count_rebuild();

  // The wrestler pages browse the own stable.
  rikisi_list_mode = 1;
  if (heya_id_valid(own_heya)) {
    const auto& members = heya_members[static_cast<std::size_t>(own_heya)];
    const std::int32_t row = own_list_row / 2;
    std::int32_t pick = row >= 0 && row < kHeyaMemberMax ? members[static_cast<std::size_t>(row)] : -1;
    if (!rikisi_slot_valid(pick)) pick = members[0];
    if (rikisi_slot_valid(pick)) selected_rikisi = pick;
  }

  // Stable honours start again; best rank = the first member's rank.
  for (std::size_t h = 0; h < heya_table.size(); ++h) {
    HeyaRecord& rec = heya_table[h];
    rec.yuushou_count = 0;
    rec.yokoduna_count = 0;
    const std::int32_t first = heya_members[h][0];
    if (!rikisi_slot_valid(first)) continue;
    const RikisiRecord& r = rikisi_table[static_cast<std::size_t>(first)];
    rec.best_rank_class = static_cast<std::uint8_t>(r.banduke_nameid);
    rec.best_rank_number = static_cast<std::uint8_t>(r.banduke_suuji);
  }

  // Strength totals.
  for (int s = 0; s < kRikisiCount; ++s) keiko_sums_compute(s);
}
