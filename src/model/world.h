// The world's global tables (the records and their parallel tables) and the
// calendar. Every subsystem reads and writes them directly; all of them are
// zero-filled at start-up and world_state_reset() puts them back there.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "model/heya.h"
#include "model/keiko_plan.h"  // keiko_plan, reset with the world
#include "model/rikisi.h"
#include "model/sakusen.h"
#include "model/world_sizes.h"

// ---- calendar ------------------------------------------------------------------
extern std::int32_t year;
extern std::int32_t month;
extern std::int32_t day;  // 11-25 during a tournament, else 1
// The last year the calendar reaches (the year roll stays there): dates kept
// as year x 10000 + month x 100 + day and years a step ahead fit 32 bits.
inline constexpr std::int32_t kYearMax = 100'000;
extern std::int32_t basho_count;

// ---- wrestlers, by slot ----------------------------------------------------------
extern std::array<RikisiRecord, kRikisiCount> rikisi_table;
extern std::array<std::array<char, 12>, kRikisiCount> sikona_table;  // ring names, row = sikona_no
extern std::array<std::int32_t, kRikisiCount> banduke_order;  // slot at each ranking position (inverse of banduke_jun)
extern std::array<std::int32_t, kRikisiCount> sakusen_pick;   // style last applied by the picker; 0 = random/none
extern std::array<std::int32_t, kRikisiCount> seichou_kind;   // growth kind last applied (1 or 3)
extern std::array<std::int32_t, kRikisiCount> seichou_work;   // divisor of the training amounts (always 1)
// Strength totals: 34 current abilities, and the same with potentials (saved).
extern std::array<std::int32_t, kRikisiCount> keiko_sum_a;
extern std::array<std::int32_t, kRikisiCount> keiko_sum_b;
extern std::int32_t rikisi_serial_next;  // next rikisiID
// Training amounts per wrestler: 0-36 one per ability, 49 the training load.
extern std::array<std::array<std::int32_t, kKeikoryouCols>, kRikisiCount> keikoryou;
// Career counters: tournaments at komusubi or above, in the top division, as a sekitori.
extern std::array<std::int32_t, kRikisiCount> sanyaku_basho;
extern std::array<std::int32_t, kRikisiCount> makuuti_basho;
extern std::array<std::int32_t, kRikisiCount> sekitori_basho;

// ---- hometowns -------------------------------------------------------------------
extern std::array<std::array<char, kHometownBytes>, kHometownCount> hometown_table;  // NUL-terminated names
// First row of each group of rows sharing their first four bytes; entry 53 = 2724.
extern std::array<std::int32_t, kHometownGroups + 1> hometown_group_start;
extern std::array<std::int32_t, kHometownCount> hometown_use_count;  // wrestlers given each row

// ---- stables, by heyaID ------------------------------------------------------------
extern std::array<HeyaRecord, kHeyaCount> heya_table;
extern std::array<std::array<char, 12>, kHeyaCount> heya_name;  // stable names; slot 0 the player's
extern std::array<std::array<std::int32_t, kHeyaMemberMax>, kHeyaCount>
    heya_members;                                                    // slots in ranking order, -1 after the last
extern std::array<std::int32_t, kHeyaCount> heya_member_count;       // every member; 20 at most in play
extern std::array<std::int32_t, kHeyaCount> heya_training_capacity;  // limit of the summed training amounts
extern std::array<std::int32_t, kHeyaCount> heya_tosiyori_count;     // elder rows of the stable
extern std::array<std::uint8_t, kHeyaCount> heya_control_mode;       // heya_control values
extern std::int32_t heya_with_tosiyori_count;                        // stables with at least one elder row
extern std::int32_t heya_serial_next;                                // next heya_serial
extern std::int32_t own_heya;                                        // the player's stable (always 0 in practice)

// ---- elders, factions, training items ---------------------------------------------
extern std::array<TosiyoriRecord, kTosiyoriCount> tosiyori_table;
extern std::array<ItimonRecord, kItimonCount> itimon_table;
extern std::int32_t itimon_serial_next;  // next itimon_serial (raised to 54 after a load when smaller)
extern std::array<KeikoItem, kKeikoItemCount> keiko_item_table;

// ---- tactics, by slot ----------------------------------------------------------------
extern std::array<SakusenRecord, kRikisiCount> sakusen_table;
// Per-bout use limits: bytes 0-99 list 1's slots, 100-199 list 2's; 0 = unlimited.
extern std::array<std::array<std::int8_t, kSakusenLimitBytes>, kRikisiCount> sakusen_limit_table;
extern std::array<std::array<char, kSakusenNameBytes>, kRikisiCount> k_name_table;  // K-set names

// ---- options of the current world ---------------------------------------------------
// Saved as one block of ten int32; all 0 at the start of a new world.
extern std::array<std::int32_t, 10> game_mode;
// Element indexes of game_mode.
inline constexpr int kGameModeSet = 0;                       // game_mode_set: 1 once the founding chose the options
inline constexpr int kGameModeBandukeView = 1;               // the banzuke tab's display choice
inline constexpr int kGameModePlayMode = 2;                  // play_mode: who trains (the values below)
inline constexpr int kGameModeNegativePointsCount = 3;       // tournaments in a row ended below 0 points
inline constexpr int kGameModeOwnKeikoLimit = 4;             // own_keiko_limit 250..600
inline constexpr int kGameModePresetRikisiFlag = 5;          // preset_rikisi_flag
inline constexpr int kGameModeOwnHeyaOnly = 6;               // own_heya_only: the player acts on his own wrestlers only
inline constexpr int kGameModeTosiyoriKabuPriceDisplay = 7;  // 1 = elder-stock prices shown and charged
// Values of play_mode. A new world takes 0 or 1; 2 comes only with a loaded world.
inline constexpr std::int32_t kPlayModeComputerTraining = 0;  // the computer trains every stable, the player's too
inline constexpr std::int32_t kPlayModeOwnTraining = 1;       // the player runs his stable's training
inline constexpr std::int32_t kPlayModeOwnWrestler = 2;       // own-wrestler mode: the career of one wrestler
// The current world's play_mode.
inline std::int32_t play_mode() { return game_mode[kGameModePlayMode]; }

// ---- scheduling, withdrawals and the ranking-list layout ------------------------
// The draft's working tables by ranking position (saved with the world):
// cells hold the opponent's position, -1 none, 999 present but unpaired.
extern std::array<std::array<std::int32_t, kBashoDays>, kRikisiCount> torikumi_genan;
extern std::array<std::int32_t, kRikisiCount> torikumi_work_a;  // bouts against a higher division
extern std::array<std::int32_t, kRikisiCount> torikumi_work_b;  // days drafted, positions 68-707 (at most 7)
extern std::array<std::int32_t, 40> torikumi_top_count;         // challengers given to positions 0-8
// Withdrawals of the coming or running tournament: kyuujou_flag 1 per slot
// (saved); kyuujou_list the flagged slots in ranking order with their count
// (not saved; rebuilt from the flags).
extern std::array<std::uint8_t, kRikisiCount> kyuujou_flag;
extern std::array<std::int32_t, kRikisiCount> kyuujou_list;
extern std::int32_t kyuujou_count;
// The first six bytes of each slot's hometown name and a NUL.
extern std::array<std::array<char, 7>, kRikisiCount> hometown_label;
// The current ranking list laid out as screen pages, by slot.
struct BandukeLayout {
  std::array<std::int32_t, kRikisiCount> page;  // page of the entry, from 0
  std::array<std::int32_t, kRikisiCount> x;     // 187 east, 411 west
  std::array<std::int32_t, kRikisiCount> y;     // top of the entry, from 72
  std::array<std::int32_t, kRikisiCount> size;  // font size; the entry is 2 * size high
};
extern BandukeLayout banduke_layout;
extern std::int32_t banduke_last_page;                     // pages are 0 .. banduke_last_page
extern std::array<std::int32_t, 5> banduke_division_page;  // first page of jyuuryou .. jonokuti
// The promotions of the current ranking list (not saved): only the first
// *_count entries are valid.
extern std::array<std::int32_t, kRikisiCount> shoushin_list;
extern std::int32_t shoushin_count;
extern std::array<std::int32_t, kRikisiCount> ozeki_list;
extern std::int32_t ozeki_count;
// The recruits made in the current season pass, in the order they were made
// (not saved): only the first sindesi_count entries are valid. Each recruit's
// sindesi_flag is 1 until the next ranking list clears it.
extern std::array<std::int32_t, kRikisiCount> sindesi_list;
extern std::int32_t sindesi_count;
// The tsukedashi debut of tukedasi_rikisi: 1 sandanme, 0 makusita.
extern std::int8_t tukedasi_kind;
// Size at which a numbered archive goes on to its next file.
inline constexpr std::int32_t rolling_file_limit = 524288000;

// Restores every world table and the calendar to their program-start values.
void world_state_reset();

// Starts a fast forward (fast_forward_mode 2): no wrestler is watched or
// operated by the player and every viewing filter is off, so no bout is
// shown on the way; the presses made while it runs are a backlog
// (plat::input_backlog_mark). The caller sets the target.
void fast_forward_start();

// Names that a slot or an id out of range read as row 0's: the ring name of a
// record (by its sikona_no), of a wrestler slot (by its record) and the name
// of a stable.
const std::array<char, 12>& ring_name_of(const RikisiRecord& r);
const std::array<char, 12>& ring_name_of(std::int32_t slot);
const std::array<char, 12>& heya_name_of(std::int32_t heya);
// The entries of heya_members that stable `heya` fills: its member count
// kept within 0..20 (a stable over its limit lists its best 20); 0 for an
// id out of range.
std::int32_t heya_listed_count(std::int32_t heya);
// The name of rank class `c` (banduke_name) and of hometown row `row`
// (hometown_table); "" for one out of range.
const char* rank_class_name(std::int32_t c);
const char* hometown_row_name(std::int32_t row);
// The short rank label of class `c` (0-9) in the interface's language
// (langmode), as banduke_label holds it for each slot and where a rank name
// does not fit: in Japanese the first character of its rank name, 二 for
// jonidan (序 is jonokuchi's); in English Y, O, S, K, M, J, Ms, Sd, Jd, Jk.
// Every class reads apart from the others. Empty for a class out of range.
std::array<char, 5> rank_class_label(std::int32_t c);
// The name a date gives the tournament of name row `row` (0 Hatsu .. 5
// Kyushu, calendar order): the full name, or with `tight` the one short form
// a narrow column takes; "" for a row outside 0..5. Every dated tournament
// ("Y5 Haru", 「5年春場所」; tight "Y5 Hr", 「5年春」) takes its name here.
const char* tournament_name(std::int32_t row, bool tight = false);
// The name of the tournament held in month `m` (row m / 2, so 1, 3, ... 11
// name the six); "" for a month outside 1..11.
const char* basho_name_of_month(std::int32_t m);
