// The next ranking list, made from the results of the tournament just ended:
// yokoduna, oozeki and sekiwake by the promotion settings, everyone else
// placed division by division, the make-koshi limits of
// data/makekosibandukesisuu.csv and the season's tsukedashi debut; the
// promotion ceremonies it holds; the all-time yokoduna file.
//
// Files: data/rekidai_yokoduna.dat (one RekidaiYokodunaEntry per yokoduna),
// data/makekosibandukesisuu.csv (created when missing), data/eventlog.txt
// (a line per ceremony and per debut).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "model/field_table.h"

// Empties this list's promotion lists (shoushin_list, ozeki_list and their
// counts); to be called before banduke_next_make.
void promotion_lists_clear();

// Makes the next ranking list and archives it (banduke_archive_write). Pumps
// the window after each of its eight phases and during its notices; when the
// window is gone game_state becomes 1 and it returns at once, the ranking
// fields possibly partly rewritten and nothing archived.
void banduke_next_make();

// Clears the tournament's day marks of every wrestler: kyuujou_day, offer_day,
// winflag and lostflag of all 15 days, and each day's kimarite text. Run
// after every tournament whichever pairing path is in use: by the end of
// banduke_next_make, and by the season pass in its place on the plain path.
void basho_day_marks_clear();

// ---- the promotion ceremonies ----------------------------------------------------
// The oozeki ceremony of slot `rikisi`, who has just been made oozeki: the
// first-promotion screen (and shoushin_list) or the return screen, the
// event-log line and the wait unless fast-forwarding before the target.
void dentatusiki_show(std::int32_t rikisi);
// The yokoduna ceremony of slot `rikisi`; yokoduna_number is already his
// ordinal. His row in data/rekidai_yokoduna.dat, his stable's yokoduna_count,
// the certificate when he is the player's, the promotion screen and the
// event-log line.
void yokoduna_suikyojou_show(std::int32_t rikisi);
// The kanji of a digit 0-9 in a static text; for any other value the text
// keeps what the previous call left. Valid until the next call.
const char* kanji_digit_get(std::int32_t digit);
// The certificate's year and month texts (CP932).
void certificate_year_text(std::int32_t y, std::array<char, 8>& out);
void certificate_month_text(std::int32_t m, std::array<char, 8>& out);

// ---- data/rekidai_yokoduna.dat -------------------------------------------------------
struct RekidaiYokodunaEntry {
  std::int32_t year;               // 0 the tournament the promotion followed
  std::int32_t month;              // 4
  std::int32_t ordinal;            // 8 yokoduna_number
  std::array<char, 12> heya_name;  // 12 his stable's name
  std::int32_t hometown_no;        // 24 his hometown row
  std::array<char, 12> sikona;     // 28 his ring name
};
inline constexpr std::size_t kRekidaiYokodunaEntryBytes = 40;
static_assert(sizeof(RekidaiYokodunaEntry) == kRekidaiYokodunaEntryBytes);
static_assert(offsetof(RekidaiYokodunaEntry, heya_name) == 12);
static_assert(offsetof(RekidaiYokodunaEntry, hometown_no) == 24);
static_assert(offsetof(RekidaiYokodunaEntry, sikona) == 28);
std::span<const FieldDesc> rekidai_yokoduna_fields();
