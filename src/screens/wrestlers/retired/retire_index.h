// What one opening of the retired-wrestler screens reads once: the archive in
// large blocks, from which the two derived lists are written (the stable's
// own retirees in retirement order; those who reached jyuuryou by highest
// rank) and an index of rikisiID -> first record is kept; the absence index's
// sums and the r_kiroku and r_kyuujou size tables, read when first needed.
// Later look-ups of one wrestler are then one seek each.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "model/record_files.h"
#include "model/world.h"
#include "screens/wrestlers/retired/retire_files.h"

// ---- the three lists ---------------------------------------------------------------
extern std::int32_t retirerikisi_jiheya_count;
extern std::int32_t retirerikisi_saikoui_count;
extern FamilySizes retirerikisi_file_size;
extern FamilySizes retirerikisi_jiheya_file_size;
extern FamilySizes retirerikisi_saikoui_file_size;

// The order key of the highest-rank list: yokoduna .. komusubi by class, then
// maegasira and jyuuryou by rank number (clamped to 1-19); -1 for a wrestler
// whose highest rank lies below jyuuryou (or is not a rank).
int saikoui_order_key(std::int8_t saikoui_nameid, std::int8_t saikoui_suuji);

// Measures the archive, reads its first retire_count records once and
// rewrites both derived families from scratch for stable `h` (-1: none, the
// own-stable list stays empty; the highest-rank list then covers every
// stable). A derived file takes a row while its size after the append stays
// within `file_limit`. Also fills the index below. 1 when both families are
// complete; 0 after a failure message (game_state unchanged: the list goes
// back to its caller) or when the window went (game_state 1). The messages
// are pairs of entries from `first_entry` on: +0 the own-stable file cannot
// be written, +10 the highest-rank file, +2 / +4 / +8 the archive's first,
// second or a later file cannot be read.
inline constexpr int kRetireListBuildEntries = 11827;
int retirerikisi_derived_build(std::int32_t h, std::int32_t file_limit = rolling_file_limit,
                               int first_entry = kRetireListBuildEntries);

// ---- one wrestler ----------------------------------------------------------------------
// The all-list position of the first record of `id`, or -1. Reads the
// archive's ids first when no opening has (a missing first file then shows
// entries 11862 and 11863 and finds nothing; -2 when it did, or the window
// went).
std::int32_t retired_position_of(std::int32_t id);
// The fields the search tests, of every archive record the opening read
// (or the last read below), in file order.
struct RetiredRecordFields {
  std::int32_t position;  // all-list position
  std::int32_t id;
  std::int8_t heyaID;
  std::array<char, 12> sikona;    // terminated
  std::array<char, 28> hometown;  // terminated
};
const std::vector<RetiredRecordFields>& retired_record_fields();
// Reads them from the archive by retirerikisi_file_size when no opening
// has. 1 read (or already there); 0 a file cannot be read (`failed_file`,
// the records before it kept); -1 the window went (game_state 1).
int retired_record_fields_read(int& failed_file);

// Forgets everything read for an opening: the next look-up reads again.
void retired_index_drop();

// His absence days, read across the r_kyuujou family from the first row the
// absence index gives him (after every earlier wrestler's rows).
struct AbsenceTotals {
  enum Status : int { ok, index_missing, rows_missing } status = ok;
  bool first_failure = false;  // this look-up found the failure (the screen shows it once)
  std::int32_t days = 0;
  std::int32_t days_makuuti = 0;  // in tournaments at rank class 0-4
};
AbsenceTotals retired_absence_totals(std::int32_t id);
// The same, with his absence rows themselves in archive order.
AbsenceTotals retired_absence_rows(std::int32_t id, std::vector<KyuujouEntry>& rows);
// Forgets the absence index only: the next look-up reads it again.
void retired_absence_index_drop();

// His RetireKirokuRecord: record n of r_kiroku is record n of the archive
// (his first record there; one seek); when its id is not his, the first
// record of his id found through an index of the r_kiroku ids read once.
struct KirokuLookup {
  enum Status : int { found, not_found, open_failed } status = not_found;
  bool first_failure = false;
  int failed_file = -1;
};
KirokuLookup retired_kiroku_read(std::int32_t id, RetireKirokuRecord& out);
