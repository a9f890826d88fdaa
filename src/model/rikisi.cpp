/*
 * Serialises wrestler records and works out figures from them. Reading, writing and comparing all
 * walk the one table kRikisiFields, so a record member is described once for all three. The other
 * functions derive values: agility and stamina from the ability block, tournament tallies from the
 * day marks, and technique classes and names by looking a stored text up in ui_text. Of these,
 * only binnshousei_derive changes its argument; the tallies and lookups just read. The technique
 * lookups depend on the current contents of ui_text, where an empty entry names nothing or ends
 * the list.
 */
#include "model/rikisi.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "model/saturate.h"
#include "model/shell.h"
#include "model/text_field.h"
#include "platform/cp932.h"

namespace {

// The member name given here is also the name the table carries, and the static_assert below the
// table ties the rows to the 19,840 record bytes. A member added to the record therefore needs its
// row here, reserved bytes included.
#define RF(field, kind) FIELD_DESC(RikisiRecord, field, kind, 0)
// Technique texts pass their 9-byte width, where the other rows pass 0.
#define RT(field) FIELD_DESC(RikisiRecord, field, text, kKimariteBytes)
// Adds the offset of nouryoku to the offset inside the block, so each ability is a row of its own
// under its bare name. For sutamina that is 19448 + 180 = 19628.
#define NF(field) \
  FieldDesc { #field, offsetof(RikisiRecord, nouryoku) + offsetof(NouryokuBlock, field), 4, FieldKind::i32, 4 }

// clang-format off
constexpr FieldDesc kRikisiFields[] = {
    RF(rikisiID, i32), RF(sikona_no, i32), RF(hometown_no, i32), RF(heyaID, i8), RF(reserved13, raw),
    RF(age, i32), RF(rouka_age, i32), RF(nyuumon_year, i32), RF(nyuumon_month, i8), RF(reserved29, raw),
    RF(banduke_jun, i32), RF(touzai, i8), RF(banduke_nameid, i8), RF(banduke_suuji, i8), RF(reserved39, raw),
    RF(ginoushousuu, i32), RF(kantoushousuu, i32), RF(shukunshousuu, i32), RF(kinbosisuu, i32),
    RF(win_yokoduna, i32), RF(win_oozeki, i32), RF(makuuti_win, i32), RF(makuuti_lost, i32),
    RF(saikoui_nameid, i8), RF(saikoui_suuji, i8), RF(tournament_flag, i8), RF(reserved75, raw),
    RF(tournament_win, i32),
    RF(hist_yuushou, i8), RF(hist_touzai, i8), RF(hist_nameid, i8), RF(hist_suuji, i8), RF(hist_win, i8),
    RF(hist_lost, i8), RF(recent_time, i32), RT(recent_kimarite), RF(recent_winflag, i8),
    RF(recent_lostflag, i8), RF(reserved2510, raw), RF(hist_aite, i32),
    RF(yuushoukaisuu, i32), RF(renshou, i32), RF(renpai, i32), RF(now_renshou, i32), RF(now_renpai, i32),
    RF(aite_win, i32), RF(aite_lost, i32),
    RF(time, i32), RT(kimarite), RF(winflag, i8), RF(lostflag, i8), RF(sindesi_flag, i8),
    RF(reserved19222, raw), RF(aite, i32), RF(torikumi_no, i32), RF(wintotal, i32), RF(losttotal, i32),
    RF(oozeki_yuushou, i8), RF(sanyaku_win, i8), RF(kadoban, i8), RF(moto_oozeki, i8),
    RF(dentatusiki_flag, i8), RF(kansenflag, i8), RF(sousaflag, i8), RF(reserved19363, raw),
    RF(sakusen, i32), RF(k_open_style, i32), RF(reserved19372, i32), RF(k_waza, i32), RF(tatiai_kitei, i32),
    RF(k_waza_limit, i32), RF(sainou, i8), RF(ai_keiko_count, i8), RF(reserved19446, raw),
    NF(sinchou), NF(sinchou_senzai), NF(taijuu), NF(taijuu_senzai), NF(sekkyokusei), NF(binnshousei),
    NF(binnshousei_na), NF(tossinnryoku), NF(tossinnryoku_senzai), NF(kerutikara), NF(kerutikara_senzai),
    NF(migiwanryoku), NF(migiwanryoku_senzai), NF(hidariwanryoku), NF(hidariwanryoku_senzai), NF(baransu),
    NF(baransu_senzai), NF(tatiaijutu), NF(tatiaijutu_senzai), NF(tuki), NF(tuki_senzai),
    NF(migiwakikatasa), NF(migiwakikatasa_senzai), NF(hidariwakikatasa), NF(hidariwakikatasa_senzai),
    NF(ategai), NF(ategai_senzai), NF(migikaesi), NF(migikaesi_senzai), NF(hidarikaesi),
    NF(hidarikaesi_senzai), NF(migisibori), NF(migisibori_senzai), NF(hidarisibori), NF(hidarisibori_senzai),
    NF(migikakaekomi), NF(migikakaekomi_senzai), NF(hidarikakaekomi), NF(hidarikakaekomi_senzai),
    NF(hikituke), NF(hikituke_senzai), NF(migiakuryoku), NF(migiakuryoku_senzai), NF(hidariakuryoku),
    NF(hidariakuryoku_senzai), NF(sutamina), NF(sutamina_na), NF(konjou), NF(nebari), NF(nebari_senzai),
    NF(ganko_rev), NF(migiuwatenage), NF(migiuwatenage_senzai), NF(hidariuwatenage),
    NF(hidariuwatenage_senzai), NF(migisitatenage), NF(migisitatenage_senzai), NF(hidarisitatenage),
    NF(hidarisitatenage_senzai), NF(migikotenage), NF(migikotenage_senzai), NF(hidarikotenage),
    NF(hidarikotenage_senzai), NF(migisukuinage), NF(migisukuinage_senzai), NF(hidarisukuinage),
    NF(hidarisukuinage_senzai), NF(asihakobi), NF(asihakobi_senzai), NF(juunansei),
    RF(reserved19728, raw), RF(kimarite_rate, i32), RF(kimarite_count, i32), RF(offer_today, i8),
    RF(offer_day, i8), RF(offer_target, i8), RF(rinne, i8), RF(reserved19838, raw),
};
// clang-format on
static_assert(fields_cover(kRikisiFields, kRikisiRecordBytes));

#undef RF
#undef RT
#undef NF

}  // namespace

std::span<const FieldDesc> rikisi_fields() { return kRikisiFields; }

void rikisi_read(RikisiRecord& r, const std::uint8_t* src) { fields_read(kRikisiFields, &r, src); }

void rikisi_write(const RikisiRecord& r, std::uint8_t* dst) { fields_write(kRikisiFields, &r, dst); }

std::string rikisi_compare(const RikisiRecord& a, const RikisiRecord& b, int slot) {
  // The slot only labels the message; it plays no part in the comparison.
  return fields_compare(kRikisiFields, &a, &b, "rikisi[" + std::to_string(slot) + "]");
}

std::int32_t binnshousei_value(const NouryokuBlock& n) {
  // 64-bit so that abilities read from files cannot overflow the formula.
  const std::int64_t sinchou = n.sinchou;
  const std::int64_t taijuu = n.taijuu;
  // Height 180, weight 150 and base 10 give 60 - 10 - 16 + 10 = 44. The divisions truncate toward
  // zero, so 21 / 2 counts as 10 and 81 / 5 as 16.
  std::int64_t b = 60 - (sinchou - 159) / 2 - (taijuu - 69) / 5 + n.binnshousei_na;
  // The weight limit grows by 3 kg for every 2 cm of height: at 180 cm it is 140 + 16 = 156. Each
  // kilogram above it costs 2 more points, so at 170 kg the 40 from the line above drops by 28 to
  // 12.
  const std::int64_t t = 140 + ((sinchou - 169) * 3) / 2;
  if (taijuu > t) b -= 2 * (taijuu - t);
  // Clamping comes before the cast, so the narrowed value is always in range.
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(b, 10, 99));
}

void binnshousei_derive(NouryokuBlock& n) {
  // Agility must be stored first, because the stamina sum reads it. With agility 44 and a stamina
  // base of 20, stamina becomes 144. The old sutamina is overwritten, so anything already spent
  // from it is restored.
  n.binnshousei = binnshousei_value(n);
  n.sutamina = saturate_i32(std::int64_t{n.sutamina_na} + n.binnshousei + 80);
}

int basho_win_count(const RikisiRecord& r) {
  // Only the exact value 1 counts; other nonzero marks are ignored.
  return static_cast<int>(std::count(r.winflag.begin(), r.winflag.end(), std::int8_t{1}));
}
int basho_loss_count(const RikisiRecord& r) {
  return static_cast<int>(std::count(r.lostflag.begin(), r.lostflag.end(), std::int8_t{1}));
}

std::int32_t basho_full_days(std::int32_t nameid) { return nameid <= banduke_class::jyuuryou ? kBashoDays : 7; }

// Wins and losses are totalled over all 15 days before any absence is added, since the cap on
// absences needs the final sum. A day marked both won and lost counts as a win only, unlike in
// basho_loss_count.
BashoDays basho_days_of(const RikisiRecord& r, const std::array<std::int32_t, kBashoDays>& absent) {
  BashoDays out{0, 0, 0};
  for (std::size_t d = 0; d < kBashoDays; ++d) {
    if (r.winflag[d] == 1) {
      ++out.wins;
    } else if (r.lostflag[d] == 1) {
      ++out.losses;
    }
  }
  const std::int32_t full = basho_full_days(r.banduke_nameid);
  for (std::size_t d = 0; d < kBashoDays; ++d) {
    // In class 6 the limit is 7: with 3 wins and 2 losses, ten absent days add only 2 absences. If
    // wins and losses already reach the limit, none are added.
    if (absent[d] == 1 && out.wins + out.losses + out.absences < full) ++out.absences;
  }
  return out;
}

// The class order decides, not the position in the text: when two class texts occur, the lower
// class wins even if its text stands later.
int kimarite_class(const char* kimarite, std::size_t width) {
  const std::string_view text = text_field_view(kimarite, width);
  for (int k = 0; k < kKimariteClasses - 1; ++k) {
    const auto& entry = ui_text[kKimariteClassEntry + k];
    const std::string_view name = text_field_view(entry.data(), entry.size());
    // An empty class text would match every technique; it names nothing.
    if (name.empty()) continue;
    // Matches start on character boundaries, never on a trail byte.
    for (std::size_t i = 0; i < text.size(); i += plat::cp932_lead(static_cast<unsigned char>(text[i])) ? 2 : 1) {
      // A lead byte at the very end steps i past the size and ends the loop, so substr never gets
      // a position beyond the text.
      if (text.substr(i).starts_with(name)) return k;
    }
  }
  return kKimariteClasses - 1;
}

namespace {

std::string_view entry_view(int entry) {
  // Bound by reference so that the returned view looks into ui_text itself and not into a local
  // copy. Callers that keep the text copy it into a std::string.
  const auto& e = ui_text[static_cast<std::size_t>(entry)];
  return text_field_view(e.data(), e.size());
}

// The pairs of the table up to the first empty technique text.
int kimarite_pairs() {
  // Pair k has its technique text at entry 14300 + 2k and its name right after, so the last
  // possible pair, 49, uses 14398 and 14399. Only the technique text is tested; a pair with an
  // empty name still counts.
  int k = 0;
  while (k < kKimariteNamePairs && !entry_view(kKimariteNameEntry + 2 * k).empty()) ++k;
  return k;
}

}  // namespace

std::string kimarite_shown(const char* kimarite, std::size_t width) {
  const std::string_view text = text_field_view(kimarite, width);
  const int pairs = kimarite_pairs();
  for (int k = 0; k < pairs; ++k) {
    // The whole text must be equal here, while kimarite_class accepts a part of it. The first
    // matching pair wins. An empty text matches no pair, as the pairs stop before the first empty
    // one, and comes back empty.
    if (entry_view(kKimariteNameEntry + 2 * k) == text) return std::string(entry_view(kKimariteNameEntry + 2 * k + 1));
  }
  return std::string(text);
}

std::vector<std::string> kimarite_names() {
  std::vector<std::string> names;
  const int pairs = kimarite_pairs();
  // Names are taken as they stand, so one that several technique texts share appears once for
  // each.
  for (int k = 0; k < pairs; ++k) names.emplace_back(entry_view(kKimariteNameEntry + 2 * k + 1));
  return names;
}
