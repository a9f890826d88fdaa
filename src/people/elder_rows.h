// What the elder stages of the renewal pass share: the name categories, the
// popularity and jinbou orders, the faction of a stable, the states of a
// named stock, the history marks, the record operations that move an elder
// from row to row, the two cut-in settings files and the event display with
// several formatted lines, and a portrait fitted to its box.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "model/heya.h"
#include "model/rikisi.h"
#include "model/world_sizes.h"
#include "world/elders.h"

// ---- orders ----------------------------------------------------------------------------
// The 708 slots by houshoukin, highest first, ties in slot order; made once
// at the start of the pass's acquisition stage and used unchanged after.
extern std::array<std::int32_t, kRikisiCount> popularity_order;
void popularity_order_make();

// The 400 elder rows by jinbou, highest first, ties in row order; rebuilt
// by each decision that uses it.
extern std::array<std::int32_t, kTosiyoriCount> jinbou_order;
void jinbou_order_rebuild();

// One elder fewer in `heya`; nothing for a stable id out of range.
void heya_tosiyori_count_drop(int heya);

// ---- factions ----------------------------------------------------------------------------
// The itimonID of the first elder row (0-399) whose heyaID is `heya`; false
// when the stable has none (`itimon` untouched).
bool heya_faction(int heya, std::int32_t& itimon);
// A wrestler's faction: his stable's, 0 when the stable has no elder.
std::int32_t rikisi_faction(int slot);
// The faction record `itimon` names, or nullptr for -1 and ids beyond 53
// (the elder is in no faction).
ItimonRecord* faction_record(int itimon);

// ---- named stocks (rows 0-105) ------------------------------------------------------------
inline bool tosiyori_row_valid(int row) { return row >= 0 && row < kTosiyoriCount; }
inline bool tosiyori_stock_row(int row) { return row >= 0 && row < kTosiyoriStockEnd; }
// Borne: an elder's data stands in the row.
bool tosiyori_borne(int row);
// The first named stock other than `except` whose holder is `slot`; -1 none.
int stock_held_by(int slot, int except = -1);
// Vacant with neither a holder nor a successor elder.
bool stock_free(int row);
// Vacant, not a master's row, with a holder or a successor elder lined up.
bool stock_rentable(int row);
// The vacant named stocks, and of these the ones with a holder or a
// successor elder lined up.
struct VacantStocks {
  int vacant = 0;
  int reserved = 0;
};
VacantStocks vacant_stocks_count();
// The first free named stock, of faction `itimon` unless `any`; -1 none.
int stock_free_first(bool any, int itimon);
// The first rentable named stock; -1 none.
int stock_rentable_first();
// A holder or a successor elder is lined up for the row (borrowed or promised).
inline bool tosiyori_lined_up(const TosiyoriRecord& t) {
  return t.keishousha_rikisi != -1 || t.keishousha_tosiyoriID != -1;
}
// The borne master of faction `itimon` other than row `except` with the
// highest jinbou above `floor`, ties to the lower row; -1 none.
int faction_master_best(int itimon, int except, std::int32_t floor);
// Some row below `rows_end` (the named stocks unless told) names `row` in
// its keishousha_tosiyoriID.
bool named_successor_elder(int row, int rows_end = kTosiyoriStockEnd);
// Clears a keishousha_tosiyoriID of `row` that names no borne row, with a
// history mark; true when it did.
bool stale_successor_clear(int row);

// ---- history marks ------------------------------------------------------------------------
void tosiyori_mark(int row);
// Every elder row of `heya`, or of faction `itimon`.
void tosiyori_mark_heya(int heya);
void tosiyori_mark_faction(int itimon);
// Stage 16: one history row for each marked named stock, once per pass; a
// file that cannot be written skips its row. 0, or -1 when the window is gone.
int tosiyori_history_rows_write();

// ---- record operations ---------------------------------------------------------------------
// Vacating row `v`: no bearer, its data cleared (and for rows 200-399 its
// name); itimonID and the successor fields kept.
void tosiyori_vacate(int v);
// Vacated, and both successor fields -1.
void tosiyori_clear(int v);
// Takeover of row `x` by the elder of row `y`: his person moves into x,
// which keeps its name, stable and faction; y is vacated.
void tosiyori_takeover(int x, int y);

// An elder of row `from` moving into named stock `x` of his own stable:
// his person, the year, the faction of his stable (kept when it has none),
// no master. `cate` -1 takes the mover's; `carry_riji` keeps his post (else
// 0); `keep_successors` leaves x's successor fields (a rental), otherwise
// both become -1. The mover's row is left as it is.
struct ElderMove {
  int cate;
  bool carry_riji;
  bool keep_successors;
};
void tosiyori_move_into(int x, int from, ElderMove how);

// ---- the cut-in settings files ---------------------------------------------------------------
struct WarikomiSettings {
  std::int32_t yuushou = 0;  // 1: an out-of-faction champion may cut in
  std::int32_t jinbou = 0;   // popularity from which a wrestler may cut in
};
extern WarikomiSettings warikomi;
extern std::int32_t karikabu_rate;  // thousandths: the bearers' priority chance
std::string warikomisisuu_default_text();
std::string warikomisisuu_karikabu_default_text();
// Each reads its file, writing the default first when missing. 0; -1
// (game_state 1) when it can be neither read nor written or the window is gone.
int warikomisisuu_read();
int warikomisisuu_karikabu_read();

// Any digits-only settings CSV: its file read (written with `default_text`
// first when missing), the value of line k into line_values[k] for every k
// the span holds; lines the file lacks leave 0. 0; -1 (game_state 1) when it
// can be neither read nor written or the window is gone.
int digits_csv_lines_read(const char* path, const std::string& default_text, std::span<std::int32_t> line_values);
