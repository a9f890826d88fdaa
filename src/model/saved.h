// The world state that travels in the working save beside the world tables:
// screen and browser positions, the champions tournament, the records tab,
// the learning statistics, the bout globals the save carries and the
// reserved tables of the save format. Grouped by the part of the game that
// uses each; saved_state_reset() puts all of them back to their program-start
// values (world_state_reset() calls it).
#pragma once

#include <array>
#include <cstdint>

#include "model/rikisi.h"
#include "model/world_sizes.h"

// ---- world creation: the supplied style and charge tables ---------------------
inline constexpr int kStyleRows = 100;  // style rows of the style table (0-23 used)
inline constexpr int kStyleSlots = 5;   // actions per style row and phase
inline constexpr int kStylePhases = 3;  // apart, closing in, in a grip
inline constexpr int kStyleNameBytes = 32;
using StyleBlock = std::array<std::array<std::int32_t, kStyleSlots>, kStyleRows>;
struct WazaPatternTable {
  // Phase g: blocks 2g (the actions) and 2g + 1 (their per-bout use limits, 999 unlimited).
  std::array<StyleBlock, 2 * kStylePhases> blocks;
  std::array<std::array<char, kStyleNameBytes>, kStyleRows> names;  // style names
};
extern WazaPatternTable waza_pattern_table;

inline constexpr int kTatiaiPatternCount = 20;
inline constexpr int kTatiaiPatternNameBytes = 31;
struct TatiaiPatternTable {
  std::array<std::int32_t, kTatiaiPatternCount> power;  // TatiaiPower 0-3 of each pattern
  std::array<std::int32_t, kTatiaiPatternCount> nerai;  // TatiaiNerai 0-4 of each pattern
  std::array<std::array<char, kTatiaiPatternNameBytes>, kTatiaiPatternCount> names;
};
extern TatiaiPatternTable tatiai_pattern_table;

// ---- world creation and wrestler editing, by slot --------------------------------
extern std::array<std::array<char, 12>, kRikisiCount> sikona_copy;  // copy of each slot's ring name
extern std::array<std::int32_t, kRikisiCount> binnshousei_na_max;   // agility base a loaded file gave
extern std::array<std::int32_t, kRikisiCount> sutamina_na_max;      // stamina base a loaded file gave
inline constexpr int kNouryokuPrevCols = 50;
// The 37 abilities in CSV order as the training screen last showed them (rest unused).
extern std::array<std::array<std::int32_t, kNouryokuPrevCols>, kRikisiCount> nouryoku_prev;

// ---- ranking lists -------------------------------------------------------------------
extern std::array<std::array<char, 5>, kRikisiCount> banduke_label;  // short rank label per slot
extern std::int32_t yokoduna_number;                                 // rows of the yokozuna promotion file

// ---- season and tournaments ------------------------------------------------------------
inline constexpr int kKyuujouRiyuuBytes = 21;
extern std::array<std::array<char, kKyuujouRiyuuBytes>, kRikisiCount> kyuujou_riyuu;  // absence reason
extern std::array<std::array<std::int32_t, kBashoDays>, kRikisiCount> kyuujou_day;    // 1 = absent that day
// Champions of the last tournament: makuuti, jyuuryou, makusita, sandanme, jonidan, jonokuti.
extern std::array<std::int32_t, 6> yuushou_rikisi;
extern std::int32_t yuushou_total;        // tournaments whose top-division title was decided
extern std::int32_t bashomaesinbun_page;  // page 0-2 of the pre-tournament newspaper

// ---- champions tournament ----------------------------------------------------------------
inline constexpr int kTournamentBracketSize = 512;
// Each wrestler's value taken when the tournament starts.
extern std::array<std::int32_t, kRikisiCount> tournament_keep_sutamina;
extern std::array<std::int32_t, kRikisiCount> tournament_keep_sekkyokusei;
extern std::array<std::int32_t, kRikisiCount> tournament_keep_nebari;
extern std::array<std::int32_t, kRikisiCount> tournament_keep_konjou;
extern std::int32_t tournament_winner;  // -1 until decided
extern std::int32_t tournament_stage;   // stage reached, 1-9
extern std::array<std::int32_t, kTournamentBracketSize> tournament_bracket_score;
extern std::array<std::int32_t, 2> tournament_finalists;                     // -1 until known
extern std::int32_t tournament_cursor;                                       // bracket block shown, 0-34
extern std::array<std::int32_t, kTournamentBracketSize> tournament_bracket;  // slots, -1 empty
extern std::int32_t tournament_count;                                        // champions tournaments decided so far

// ---- people --------------------------------------------------------------------------------
extern std::int32_t tukedasi_rikisi;  // recruit who debuts high at the next ranking list, -1 none
extern std::int32_t retire_count;     // retired wrestlers recorded so far

// ---- bouts ----------------------------------------------------------------------------------
extern std::int32_t player_choice_timeout_ms;  // time a player-operated side has to choose
extern std::int32_t day_bout_index;            // bout being fought in the day's running order
extern std::int32_t bout_steps;                // exchange steps of the current bout
extern std::int32_t sakusen_a;                 // the two wrestlers' styles for the bout
extern std::int32_t sakusen_b;
extern std::int32_t chosen_waza;       // action chosen for the current step, -1 none
extern std::int32_t tatiai_pattern_a;  // TatiaiPattern of each side, 0-19
extern std::int32_t tatiai_pattern_b;
// Uses of each style row's slots in the running bout, one table per phase.
extern std::array<StyleBlock, kStylePhases> waza_pattern_used;
extern std::int32_t acting_side;    // 1 wrestler a acts, 2 wrestler b acts
extern std::int32_t acting_rikisi;  // slot of the actor
extern std::int32_t other_rikisi;   // slot of the opponent
inline constexpr int kBoutLineBytes = 202;
inline constexpr int kKimariteTagBytes = 32;
extern std::array<char, kBoutLineBytes> bout_line;        // commentary of the last step
extern std::array<char, kKimariteTagBytes> kimarite_tag;  // technique of the last step

// ---- options that travel with the world ---------------------------------------------------
extern std::int32_t portrait_on;                  // 1: portraits are drawn on panels and pages
extern std::int32_t bgm_on;                       // 1: music and crowd sounds
extern std::int32_t auto_advance_wait_ms;         // pause of the automatic advance
extern std::array<std::int32_t, 7> bout_filters;  // 1: that group of bouts is shown
extern std::int32_t show_other_heya_details;      // 1: other stables' tactic details are shown too

// ---- wrestler browser, stables tab and banzuke tab ------------------------------------------
extern std::int32_t rikisi_page_no;    // page of 20 ranking positions
extern std::int32_t rikisi_page_row;   // twice the row on that page
extern std::int32_t rikisi_list_mode;  // 0 ranking list, 1 own stable, 2 watched, 3 reincarnated, 4 other
extern std::int32_t heya_page_no;      // stables tab: page of 40 stables, 0 or 1
extern std::int32_t heya_page_row;     // its slot on that page, 0-39
extern std::int32_t selected_heya;     // stable shown, 0-53: 40 heya_page_no + heya_page_row
extern std::int32_t own_list_row;      // twice the row in the own-stable list
extern std::int32_t kansen_count;      // entries of kansen_list
extern std::int32_t kansen_page_no;
extern std::int32_t kansen_page_row;
extern std::int32_t rikisi_page_tab;                        // record view of the wrestler page, 0-4 (2 head to head)
extern std::array<std::int32_t, kRikisiCount> kansen_list;  // watched wrestlers in ranking order
extern std::int32_t rinne_count;                            // entries of rinne_list
extern std::int32_t rinne_page_no;
extern std::int32_t rinne_page_row;
extern std::array<std::int32_t, kRikisiCount> rinne_list;  // reincarnated wrestlers in ranking order
extern std::int32_t banduke_scroll;                        // page shown of the current list
extern std::int32_t banduke_archive_pick;                  // archived list shown, in tournaments back (1 the last one)
extern std::int32_t banduke_view_archived;                 // 0: the current list is shown, 1 an archived one
extern std::int32_t banduke_archive_row_count;             // last page of the archived list shown
// First pages of jyuuryou .. jonokuti of the archived list shown.
extern std::array<std::int32_t, 5> banduke_archive_division_row;
extern std::int32_t banduke_archive_scroll;                  // page shown of the archived list
extern std::array<std::int32_t, kRikisiCount> history_page;  // page (18 rows) of each wrestler's history
extern std::int32_t history_pick;                            // history row picked, counted back from the newest; 0 none
// Per slot the slots of everyone he has a win or a loss against, in ranking order.
extern std::array<std::array<std::int32_t, kRikisiCount>, kRikisiCount> aite_list;
extern std::array<std::int32_t, kRikisiCount> aite_list_count;
extern std::array<std::int32_t, kRikisiCount> aite_select;  // opponent of the head-to-head view

// ---- records ----------------------------------------------------------------------------------
// The eleven all-time record kinds, in entry order.
enum RecordKind : int {
  kRecordRenshou = 0,
  kRecordRenpai = 1,
  kRecordKinbosisuu = 2,
  kRecordGinoushousuu = 3,
  kRecordKantoushousuu = 4,
  kRecordShukunshousuu = 5,
  kRecordYuushoukaisuu = 6,
  kRecordTotaltotal = 7,
  kRecordWintotal = 8,
  kRecordMakuutitotal = 9,
  kRecordMakuutiWin = 10,
  kRecordKindCount = 11,
};
struct RecordHolder {
  std::int32_t value;  // the record mark
  std::int32_t year;   // when it was set
  std::int32_t month;
  std::array<char, 12> sikona;  // the holder's ring name
  std::array<char, 12> heya;    // his stable's name
};
extern std::array<RecordHolder, kRecordKindCount> record_holders;
extern std::array<std::int32_t, kRikisiCount> history_last_page;  // last 18-tournament page per slot
extern std::int32_t kiroku_category;                              // category shown on the records tab
extern std::array<std::int32_t, 5> kiroku_page;                   // page of each of its five paged lists
extern std::int32_t tournament_kiroku_page;                       // page of its champions-tournament list

// ---- money -------------------------------------------------------------------------------------
extern std::array<std::int32_t, kRikisiCount> houshoukin;  // prize money won, per slot

// ---- learning ------------------------------------------------------------------------------------
extern std::array<std::array<std::int32_t, 20>, kRikisiCount> tatiai_kouka;  // per charge pattern
extern std::array<std::array<std::int32_t, 20>, kRikisiCount> tatiai_bosuu;
extern std::array<std::uint8_t, kRikisiCount> ai_keiko_done;
extern std::uint8_t ai_keiko_count_default;  // ai_keiko_count of new wrestlers
// Bouts fought between two wrestlers, [slot][opponent].
extern std::array<std::array<std::int32_t, kRikisiCount>, kRikisiCount> meet_count;
extern std::array<std::int32_t, kRikisiCount> learn_threshold;  // meetings before per-opponent scores count
extern std::int32_t learn_threshold_default;

// ---- the save format ----------------------------------------------------------------------------
// The two memory-mode bytes of the last save file read; the live flags are
// never changed by a load.
extern std::uint8_t memoryfusokuflag_saved;
extern std::uint8_t memorykakuchouflag_saved;
// Tables nothing reads or changes; a load puts back what the file held.
inline constexpr std::int32_t kReservedStyleFill = 18;  // every element of reserved_style_table
extern std::int32_t reserved_calendar;
extern std::array<std::int32_t, kHeyaCount> reserved_heya;
extern std::array<std::uint8_t, 1200> reserved_bytes_a;
extern std::array<std::uint8_t, 300> reserved_bytes_b;
extern std::array<std::uint8_t, 300> reserved_bytes_c;
extern std::int32_t reserved_word_a;
extern std::int32_t reserved_word_b;
extern StyleBlock reserved_style_table;

void saved_state_reset();
// A loaded world's browser and stables-tab places brought into range, once
// the member and ranking lists are rebuilt: each list's page and doubled row
// to the nearest place holding an entry (page 0, row 0 of an empty list),
// the list mode and the page's view to 0 when out of range, each history
// page within its wrestler's pages, history_pick within 0..basho_count, an
// opponent outside 0-707 to -1, the stables tab's page and slot to a stable
// and selected_heya recomputed from them. Values in range are kept.
void saved_state_clamp();
