// The wrestler record: one per wrestler slot, stored exactly in this layout in
// the saves and in the retired-wrestler archive (19,840 bytes, little-endian,
// reserved bytes included). Day index d = 0..14 is tournament day 11 + d.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "model/field_table.h"
#include "model/world_sizes.h"

inline constexpr int kHistBasho = 180;  // tournaments kept in the histories
inline constexpr int kRecentBasho = 6;  // tournaments kept with day detail
inline constexpr int kBashoDays = 15;
inline constexpr int kKimariteBytes = 9;  // technique text: 8 bytes and a NUL
inline constexpr int kKimariteClasses = 11;
inline constexpr int kKimariteClassEntry = 3354;  // text entries 3354..3363 name classes 0..9

// ---- rank classes (banduke_nameid, hist_nameid, saikoui_nameid) -----------------
namespace banduke_class {
inline constexpr int yokoduna = 0, oozeki = 1, sekiwake = 2, komusubi = 3, maegasira = 4, jyuuryou = 5, makusita = 6,
                     sandanme = 7, jonidan = 8, jonokuti = 9;
}  // namespace banduke_class

// First ranking position of each division (makuuti .. jonokuti), then the end.
inline constexpr std::array<int, 7> kDivisionStart = {0, 40, 68, 188, 388, 628, 708};

// ---- abilities ----------------------------------------------------------------------
// 70 int32 in stored order: a current value and its potential (_senzai), or for
// agility and stamina the derived value and its base (_na), or a single value.
struct NouryokuBlock {
  std::int32_t sinchou;                  // 0 height (cm)
  std::int32_t sinchou_senzai;           // 4
  std::int32_t taijuu;                   // 8 weight (kg)
  std::int32_t taijuu_senzai;            // 12
  std::int32_t sekkyokusei;              // 16 aggressiveness
  std::int32_t binnshousei;              // 20 agility, derived by binnshousei_derive
  std::int32_t binnshousei_na;           // 24 agility base
  std::int32_t tossinnryoku;             // 28 charging power
  std::int32_t tossinnryoku_senzai;      // 32
  std::int32_t kerutikara;               // 36 leg drive
  std::int32_t kerutikara_senzai;        // 40
  std::int32_t migiwanryoku;             // 44 right-arm strength
  std::int32_t migiwanryoku_senzai;      // 48
  std::int32_t hidariwanryoku;           // 52 left-arm strength
  std::int32_t hidariwanryoku_senzai;    // 56
  std::int32_t baransu;                  // 60 balance
  std::int32_t baransu_senzai;           // 64
  std::int32_t tatiaijutu;               // 68 charge technique
  std::int32_t tatiaijutu_senzai;        // 72
  std::int32_t tuki;                     // 76 thrusting
  std::int32_t tuki_senzai;              // 80
  std::int32_t migiwakikatasa;           // 84 right armpit tightness
  std::int32_t migiwakikatasa_senzai;    // 88
  std::int32_t hidariwakikatasa;         // 92 left armpit tightness
  std::int32_t hidariwakikatasa_senzai;  // 96
  std::int32_t ategai;                   // 100 bracing against a push
  std::int32_t ategai_senzai;            // 104
  std::int32_t migikaesi;                // 108 right grip reversal
  std::int32_t migikaesi_senzai;         // 112
  std::int32_t hidarikaesi;              // 116 left grip reversal
  std::int32_t hidarikaesi_senzai;       // 120
  std::int32_t migisibori;               // 124 right squeeze
  std::int32_t migisibori_senzai;        // 128
  std::int32_t hidarisibori;             // 132 left squeeze
  std::int32_t hidarisibori_senzai;      // 136
  std::int32_t migikakaekomi;            // 140 right arm-wrap
  std::int32_t migikakaekomi_senzai;     // 144
  std::int32_t hidarikakaekomi;          // 148 left arm-wrap
  std::int32_t hidarikakaekomi_senzai;   // 152
  std::int32_t hikituke;                 // 156 pulling in
  std::int32_t hikituke_senzai;          // 160
  std::int32_t migiakuryoku;             // 164 right grip strength
  std::int32_t migiakuryoku_senzai;      // 168
  std::int32_t hidariakuryoku;           // 172 left grip strength
  std::int32_t hidariakuryoku_senzai;    // 176
  std::int32_t sutamina;                 // 180 stamina, derived; spent during a tournament
  std::int32_t sutamina_na;              // 184 stamina base
  std::int32_t konjou;                   // 188 fighting spirit
  std::int32_t nebari;                   // 192 tenacity
  std::int32_t nebari_senzai;            // 196
  std::int32_t ganko_rev;                // 200 100 minus the stubbornness shown
  std::int32_t migiuwatenage;            // 204 right overarm throw
  std::int32_t migiuwatenage_senzai;     // 208
  std::int32_t hidariuwatenage;          // 212 left overarm throw
  std::int32_t hidariuwatenage_senzai;   // 216
  std::int32_t migisitatenage;           // 220 right underarm throw
  std::int32_t migisitatenage_senzai;    // 224
  std::int32_t hidarisitatenage;         // 228 left underarm throw
  std::int32_t hidarisitatenage_senzai;  // 232
  std::int32_t migikotenage;             // 236 right arm-lock throw
  std::int32_t migikotenage_senzai;      // 240
  std::int32_t hidarikotenage;           // 244 left arm-lock throw
  std::int32_t hidarikotenage_senzai;    // 248
  std::int32_t migisukuinage;            // 252 right beltless throw
  std::int32_t migisukuinage_senzai;     // 256
  std::int32_t hidarisukuinage;          // 260 left beltless throw
  std::int32_t hidarisukuinage_senzai;   // 264
  std::int32_t asihakobi;                // 268 footwork
  std::int32_t asihakobi_senzai;         // 272
  std::int32_t juunansei;                // 276 flexibility
};
static_assert(sizeof(NouryokuBlock) == 70 * 4);

// The 37 abilities in the column order of the ability CSV files (and of the
// training amounts): the stored member of each and its potential (nullptr for
// the four single values and for the derived pairs, whose column is the base).
struct NouryokuColumn {
  std::int32_t NouryokuBlock::*value;
  std::int32_t NouryokuBlock::*senzai;
};
inline constexpr int kNouryokuColumns = 37;
inline constexpr std::array<NouryokuColumn, kNouryokuColumns> nouryoku_csv_columns = {{
    {&NouryokuBlock::sinchou, &NouryokuBlock::sinchou_senzai},
    {&NouryokuBlock::taijuu, &NouryokuBlock::taijuu_senzai},
    {&NouryokuBlock::sekkyokusei, nullptr},
    {&NouryokuBlock::binnshousei_na, nullptr},
    {&NouryokuBlock::tossinnryoku, &NouryokuBlock::tossinnryoku_senzai},
    {&NouryokuBlock::kerutikara, &NouryokuBlock::kerutikara_senzai},
    {&NouryokuBlock::migiwanryoku, &NouryokuBlock::migiwanryoku_senzai},
    {&NouryokuBlock::hidariwanryoku, &NouryokuBlock::hidariwanryoku_senzai},
    {&NouryokuBlock::baransu, &NouryokuBlock::baransu_senzai},
    {&NouryokuBlock::tatiaijutu, &NouryokuBlock::tatiaijutu_senzai},
    {&NouryokuBlock::tuki, &NouryokuBlock::tuki_senzai},
    {&NouryokuBlock::migiwakikatasa, &NouryokuBlock::migiwakikatasa_senzai},
    {&NouryokuBlock::hidariwakikatasa, &NouryokuBlock::hidariwakikatasa_senzai},
    {&NouryokuBlock::ategai, &NouryokuBlock::ategai_senzai},
    {&NouryokuBlock::migikaesi, &NouryokuBlock::migikaesi_senzai},
    {&NouryokuBlock::hidarikaesi, &NouryokuBlock::hidarikaesi_senzai},
    {&NouryokuBlock::migisibori, &NouryokuBlock::migisibori_senzai},
    {&NouryokuBlock::hidarisibori, &NouryokuBlock::hidarisibori_senzai},
    {&NouryokuBlock::migikakaekomi, &NouryokuBlock::migikakaekomi_senzai},
    {&NouryokuBlock::hidarikakaekomi, &NouryokuBlock::hidarikakaekomi_senzai},
    {&NouryokuBlock::hikituke, &NouryokuBlock::hikituke_senzai},
    {&NouryokuBlock::migiakuryoku, &NouryokuBlock::migiakuryoku_senzai},
    {&NouryokuBlock::hidariakuryoku, &NouryokuBlock::hidariakuryoku_senzai},
    {&NouryokuBlock::sutamina_na, nullptr},
    {&NouryokuBlock::konjou, nullptr},
    {&NouryokuBlock::nebari, &NouryokuBlock::nebari_senzai},
    {&NouryokuBlock::asihakobi, &NouryokuBlock::asihakobi_senzai},
    {&NouryokuBlock::juunansei, nullptr},
    {&NouryokuBlock::ganko_rev, nullptr},
    {&NouryokuBlock::migiuwatenage, &NouryokuBlock::migiuwatenage_senzai},
    {&NouryokuBlock::hidariuwatenage, &NouryokuBlock::hidariuwatenage_senzai},
    {&NouryokuBlock::migisitatenage, &NouryokuBlock::migisitatenage_senzai},
    {&NouryokuBlock::hidarisitatenage, &NouryokuBlock::hidarisitatenage_senzai},
    {&NouryokuBlock::migikotenage, &NouryokuBlock::migikotenage_senzai},
    {&NouryokuBlock::hidarikotenage, &NouryokuBlock::hidarikotenage_senzai},
    {&NouryokuBlock::migisukuinage, &NouryokuBlock::migisukuinage_senzai},
    {&NouryokuBlock::hidarisukuinage, &NouryokuBlock::hidarisukuinage_senzai},
}};

// ---- the record -------------------------------------------------------------------
struct RikisiRecord {
  // identity, rank and career counters
  std::int32_t rikisiID;                   // 0 all-time serial, from rikisi_serial_next
  std::int32_t sikona_no;                  // 4 row of sikona_table (his own slot)
  std::int32_t hometown_no;                // 8 row 0..2723 of hometown_table
  std::int8_t heyaID;                      // 12 stable slot 0..53
  std::array<std::uint8_t, 3> reserved13;  // 13
  std::int32_t age;                        // 16 age in years
  std::int32_t rouka_age;                  // 20 age from which he declines
  std::int32_t nyuumon_year;               // 24 year of entry
  std::int8_t nyuumon_month;               // 28 month of entry 1..12
  std::array<std::uint8_t, 3> reserved29;  // 29
  std::int32_t banduke_jun;                // 32 position 0..707 on the ranking list
  std::int8_t touzai;                      // 36 side: 1 east, 2 west
  std::int8_t banduke_nameid;              // 37 rank class 0..9
  std::int8_t banduke_suuji;               // 38 rank number from 1; 0 for classes 0..3
  std::uint8_t reserved39;                 // 39
  std::int32_t ginoushousuu;               // 40 career technique prizes
  std::int32_t kantoushousuu;              // 44 career fighting-spirit prizes
  std::int32_t shukunshousuu;              // 48 career outstanding-performance prizes
  std::int32_t kinbosisuu;                 // 52 career kinboshi
  std::int32_t win_yokoduna;               // 56 wins over a yokoduna this tournament, ranked below oozeki
  std::int32_t win_oozeki;                 // 60 the same over an oozeki
  std::int32_t makuuti_win;                // 64 career makuuti wins
  std::int32_t makuuti_lost;               // 68 career makuuti losses
  std::int8_t saikoui_nameid;              // 72 highest rank class reached
  std::int8_t saikoui_suuji;               // 73 rank number at that rank
  std::int8_t tournament_flag;             // 74 champions-tournament mark
  std::uint8_t reserved75;                 // 75
  std::int32_t tournament_win;             // 76 champions-tournament wins

  // histories, newest first (entry 0 = the tournament just finished)
  std::array<std::int8_t, kHistBasho> hist_yuushou;                            // 80 1 = won the makuuti championship
  std::array<std::int8_t, kHistBasho> hist_touzai;                             // 260 side; -1 = no tournament
  std::array<std::int8_t, kHistBasho> hist_nameid;                             // 440 rank class; -1 = no tournament
  std::array<std::int8_t, kHistBasho> hist_suuji;                              // 620 rank number; -1 = no tournament
  std::array<std::int8_t, kHistBasho> hist_win;                                // 800 wins
  std::array<std::int8_t, kHistBasho> hist_lost;                               // 980 losses
  std::array<std::array<std::int32_t, kBashoDays>, kRecentBasho> recent_time;  // 1160 bout time; -1 = none
  std::array<std::array<std::array<char, kKimariteBytes>, kBashoDays>, kRecentBasho>
      recent_kimarite;                                                            // 1520 winning technique text
  std::array<std::array<std::int8_t, kBashoDays>, kRecentBasho> recent_winflag;   // 2330 1 = won that day
  std::array<std::array<std::int8_t, kBashoDays>, kRecentBasho> recent_lostflag;  // 2420 1 = lost that day
  std::array<std::uint8_t, 2> reserved2510;                                       // 2510
  std::array<std::array<std::int32_t, kBashoDays>, kHistBasho> hist_aite;         // 2512 opponent slot; -1 = none

  // career totals and head-to-head
  std::int32_t yuushoukaisuu;                        // 13312 makuuti championships
  std::int32_t renshou;                              // 13316 longest winning streak
  std::int32_t renpai;                               // 13320 longest losing streak
  std::int32_t now_renshou;                          // 13324 current winning streak
  std::int32_t now_renpai;                           // 13328 current losing streak
  std::array<std::int32_t, kRikisiCount> aite_win;   // 13332 wins against each slot
  std::array<std::int32_t, kRikisiCount> aite_lost;  // 16164 losses against each slot

  // the running tournament, by day index
  std::array<std::int32_t, kBashoDays> time;                          // 18996 bout steps (0 = win by default)
  std::array<std::array<char, kKimariteBytes>, kBashoDays> kimarite;  // 19056 winning technique text
  std::array<std::int8_t, kBashoDays> winflag;                        // 19191 1 = won that day
  std::array<std::int8_t, kBashoDays> lostflag;                       // 19206 1 = lost that day
  std::int8_t sindesi_flag;                                           // 19221 1 = recruit not yet ranked
  std::array<std::uint8_t, 2> reserved19222;                          // 19222
  std::array<std::int32_t, kBashoDays> aite;         // 19224 opponent slot; -1 no bout; 999 opponent absent
  std::array<std::int32_t, kBashoDays> torikumi_no;  // 19284 place in the day's running order
  std::int32_t wintotal;                             // 19344 career wins
  std::int32_t losttotal;                            // 19348 career losses

  // promotion state and control flags
  std::array<std::int8_t, 3> oozeki_yuushou;  // 19352 yokoduna run: 1 won, 2 runner-up (0 = this tournament)
  std::array<std::int8_t, 3> sanyaku_win;     // 19355 wins as sekiwake/komusubi (oozeki run)
  std::int8_t kadoban;                        // 19358 1 = oozeki kept after a losing tournament
  std::int8_t moto_oozeki;                    // 19359 1 = oozeki on the previous list
  std::int8_t dentatusiki_flag;               // 19360 1 = promotion ceremony shown
  std::int8_t kansenflag;                     // 19361 1 = always show his bouts
  std::int8_t sousaflag;                      // 19362 1 = the player operates him in bouts
  std::uint8_t reserved19363;                 // 19363

  // style and tactic slots
  std::int32_t sakusen;                       // 19364 style 0..23 (row of waza_pattern_table)
  std::int32_t k_open_style;                  // 19368 K-set opening 0..2
  std::array<std::int32_t, 3> reserved19372;  // 19372 written 2, 3, 4 by a new world; never read
  std::array<std::int32_t, 5> k_waza;         // 19384 K-set in-contact actions (BoutAction 4..21)
  std::array<std::int32_t, 5> tatiai_kitei;   // 19404 default charge candidates (TatiaiPattern 0..19)
  std::array<std::int32_t, 5> k_waza_limit;   // 19424 use limits of k_waza (1..10, 999 unlimited)
  std::int8_t sainou;                         // 19444 growth talent 0..2
  std::int8_t ai_keiko_count;                 // 19445 practice bouts per day (101 stands for 500)
  std::array<std::uint8_t, 2> reserved19446;  // 19446

  NouryokuBlock nouryoku;  // 19448 abilities (70 int32)

  std::int32_t reserved19728;                                 // 19728 never written or read
  std::array<std::int32_t, kKimariteClasses> kimarite_rate;   // 19732 share of wintotal per class, percent
  std::array<std::int32_t, kKimariteClasses> kimarite_count;  // 19776 career wins per class
  std::int8_t offer_today;                                    // 19820 1 = today's bout settled by an accepted offer
  std::array<std::int8_t, kBashoDays> offer_day;              // 19821 1 = an offer accepted for that day
  std::int8_t offer_target;                                   // 19836 1 = a target of offers this tournament
  std::int8_t rinne;                                          // 19837 reincarnation mark
  std::array<std::uint8_t, 2> reserved19838;                  // 19838
};

inline constexpr std::size_t kRikisiRecordBytes = 19840;
static_assert(sizeof(RikisiRecord) == kRikisiRecordBytes);
static_assert(offsetof(RikisiRecord, heyaID) == 12);
static_assert(offsetof(RikisiRecord, banduke_jun) == 32);
static_assert(offsetof(RikisiRecord, banduke_nameid) == 37);
static_assert(offsetof(RikisiRecord, tournament_win) == 76);
static_assert(offsetof(RikisiRecord, hist_yuushou) == 80);
static_assert(offsetof(RikisiRecord, hist_touzai) == 260);
static_assert(offsetof(RikisiRecord, hist_nameid) == 440);
static_assert(offsetof(RikisiRecord, hist_suuji) == 620);
static_assert(offsetof(RikisiRecord, hist_win) == 800);
static_assert(offsetof(RikisiRecord, hist_lost) == 980);
static_assert(offsetof(RikisiRecord, recent_time) == 1160);
static_assert(offsetof(RikisiRecord, recent_kimarite) == 1520);
static_assert(offsetof(RikisiRecord, recent_winflag) == 2330);
static_assert(offsetof(RikisiRecord, recent_lostflag) == 2420);
static_assert(offsetof(RikisiRecord, hist_aite) == 2512);
static_assert(offsetof(RikisiRecord, yuushoukaisuu) == 13312);
static_assert(offsetof(RikisiRecord, aite_win) == 13332);
static_assert(offsetof(RikisiRecord, aite_lost) == 16164);
static_assert(offsetof(RikisiRecord, time) == 18996);
static_assert(offsetof(RikisiRecord, kimarite) == 19056);
static_assert(offsetof(RikisiRecord, winflag) == 19191);
static_assert(offsetof(RikisiRecord, lostflag) == 19206);
static_assert(offsetof(RikisiRecord, sindesi_flag) == 19221);
static_assert(offsetof(RikisiRecord, aite) == 19224);
static_assert(offsetof(RikisiRecord, torikumi_no) == 19284);
static_assert(offsetof(RikisiRecord, wintotal) == 19344);
static_assert(offsetof(RikisiRecord, oozeki_yuushou) == 19352);
static_assert(offsetof(RikisiRecord, sanyaku_win) == 19355);
static_assert(offsetof(RikisiRecord, sousaflag) == 19362);
static_assert(offsetof(RikisiRecord, sakusen) == 19364);
static_assert(offsetof(RikisiRecord, reserved19372) == 19372);
static_assert(offsetof(RikisiRecord, k_waza) == 19384);
static_assert(offsetof(RikisiRecord, tatiai_kitei) == 19404);
static_assert(offsetof(RikisiRecord, k_waza_limit) == 19424);
static_assert(offsetof(RikisiRecord, sainou) == 19444);
static_assert(offsetof(RikisiRecord, nouryoku) == 19448);
static_assert(offsetof(RikisiRecord, nouryoku) + offsetof(NouryokuBlock, sekkyokusei) == 19464);
static_assert(offsetof(RikisiRecord, nouryoku) + offsetof(NouryokuBlock, sutamina) == 19628);
static_assert(offsetof(RikisiRecord, nouryoku) + offsetof(NouryokuBlock, ganko_rev) == 19648);
static_assert(offsetof(RikisiRecord, nouryoku) + offsetof(NouryokuBlock, asihakobi) == 19716);
static_assert(offsetof(RikisiRecord, nouryoku) + offsetof(NouryokuBlock, juunansei) == 19724);
static_assert(offsetof(RikisiRecord, reserved19728) == 19728);
static_assert(offsetof(RikisiRecord, kimarite_rate) == 19732);
static_assert(offsetof(RikisiRecord, kimarite_count) == 19776);
static_assert(offsetof(RikisiRecord, offer_today) == 19820);
static_assert(offsetof(RikisiRecord, offer_day) == 19821);
static_assert(offsetof(RikisiRecord, offer_target) == 19836);
static_assert(offsetof(RikisiRecord, rinne) == 19837);

// Field table: every field of the record, nouryoku expanded to its 70 values.
std::span<const FieldDesc> rikisi_fields();
void rikisi_read(RikisiRecord& r, const std::uint8_t* src);   // src: 19,840 stored bytes
void rikisi_write(const RikisiRecord& r, std::uint8_t* dst);  // dst: 19,840 bytes
// Empty when equal, else "rikisi[<slot>].<field>[<i>]: a != b" for the first difference.
std::string rikisi_compare(const RikisiRecord& a, const RikisiRecord& b, int slot);

// Recomputes the derived agility and stamina from their bases, as every writer
// of abilities must: agility from height, weight and its base, clamped to
// 10..99 (binnshousei_value); stamina = its base + agility + 80.
void binnshousei_derive(NouryokuBlock& n);
// The agility binnshousei_derive gives, without changing the block.
std::int32_t binnshousei_value(const NouryokuBlock& n);

// Wins and losses of the running (or just ended) tournament: the days whose
// winflag / lostflag is 1.
int basho_win_count(const RikisiRecord& r);
int basho_loss_count(const RikisiRecord& r);

// Days a wrestler of rank class `nameid` can fight in a tournament: 15 for
// classes 0-5 (the sekitori; any lower value too), 7 below.
std::int32_t basho_full_days(std::int32_t nameid);

// One wrestler's running (or just ended) tournament.
struct BashoDays {
  std::int32_t wins;      // days with winflag 1
  std::int32_t losses;    // the other days with lostflag 1
  std::int32_t absences;  // absent days that still fit the division's bouts
};
// Counts the day marks of `r`, the absences from `absent` (1 = absent that
// day): each marked day adds one while wins + losses + absences stays below
// basho_full_days of its rank class.
BashoDays basho_days_of(const RikisiRecord& r, const std::array<std::int32_t, kBashoDays>& absent);

// Technique class 0..9 of a winning technique text: the first of the class
// texts (interface entries 3354..3363) it contains; 10 when it holds none.
int kimarite_class(const char* kimarite, std::size_t width);

// The winning technique as a screen names it: the name the text table pairs
// with a stored technique text (entries 14300..14399: a technique text, then
// its name; an empty text ends the pairs), else the stored text itself. The
// English tags are short words of at most 8 bytes; the names are the kimarite.
inline constexpr int kKimariteNameEntry = 14300;
inline constexpr int kKimariteNamePairs = 50;
std::string kimarite_shown(const char* kimarite, std::size_t width);
// The same for a technique field (a record's, not always ended, or the
// bout's kimarite_tag).
template <std::size_t N>
std::string kimarite_shown(const std::array<char, N>& field) {
  return kimarite_shown(field.data(), field.size());
}
inline std::string kimarite_shown(const char (&field)[kKimariteBytes]) { return kimarite_shown(field, kKimariteBytes); }
// The names of the table's pairs, in its order: every kimarite a technique
// line can name, for a column made as wide as the widest.
std::vector<std::string> kimarite_names();
