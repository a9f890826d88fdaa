// The archives a retiring wrestler leaves before his slot is reused: his
// withdrawal rows moved out of the slot's withdrawal file into the
// r_kyuujou family with an index entry, his career record (retirerikisi
// family) and a full copy of his record (r_kiroku family). Each family is
// numbered: X.dat, then X2.dat ... X1000.dat. And the lookup of a retired
// wrestler's career record by his rikisiID.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "model/field_table.h"
#include "model/record_files.h"
#include "model/rikisi.h"

// ---- families -------------------------------------------------------------------------
inline constexpr int kArchiveFamilyFiles = 1000;
enum class RetireFamily { kyuujou, rikisi, kiroku };
// Member n (1..1000) of a family: X.dat for 1, Xn.dat after.
std::string retire_family_path(RetireFamily family, int n);
// The member that takes the next record: the first in number order that is
// missing or at most rolling_file_limit bytes. 0 when none can; -1 when the
// window went (game_state 1).
int retire_family_target(RetireFamily family);

// The slot's records built from its record and tables as they stand.
void retire_rikisi_record_build(int slot, RetireRikisiRecord& out);

// Writes the archives of the wrestler in `slot`. Every target is opened
// before anything is written; when one cannot be opened or taken, or a write
// fails, every family is left as it was, retire_count stays and a message
// pair is shown; otherwise retire_count rises by 1. The slot's withdrawal
// file is emptied either way. 0 when the pass goes on; -1 when the window is
// gone (game_state 1).
int retire_archives_write(int slot);

// ---- the lookup of a career record ---------------------------------------------------
// The values of the last lookup: age at retirement, highest rank class and
// its rank number; -1 each after a lookup that found nothing.
extern std::int32_t lookup_retire_age;
extern std::int32_t lookup_saikoui_nameid;
extern std::int32_t lookup_saikoui_suuji;

struct RetireLookup {
  bool found = false;
  std::int32_t retire_age = -1;
  std::int32_t saikoui_nameid = -1;
  std::int32_t saikoui_suuji = -1;
};
// The first career record in file order whose rikisiID is `id`. The
// archive is read once, in large blocks, into an index that serves every
// later lookup until it is cleared or the archive has grown (retire_count);
// the read shows the search notice. A missing first member shows its
// message once per index and finds nothing; the series ends at its first
// missing member. Sets the three values above. When the window goes during
// the read, game_state is 1 and nothing is found.
RetireLookup retirerikisi_lookup(std::int32_t id);
// Drops the index: the next lookup reads the archive again.
void retirerikisi_index_clear();
