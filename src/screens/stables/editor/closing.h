// Closing a stable, succession and vacating an elder row; a wrestler's
// transfer out of a closed stable, kept in temp_dat.dat (TransferEntry and
// the transfer list come from people/stable_closure.h).
#pragma once

#include <cstdint>

#include "people/stable_closure.h"

// Stable `old_heya` closes: its master row `row` goes to `new_heya` (the same
// stable when he retires) and its wrestlers are placed elsewhere: with the
// master, then in stables of his faction, then in any stable with an elder.
// The caller guarantees that at least 40 stables have elders, or that
// `new_heya` has no elder (a relocation): wrestlers already there stay, his
// follow him while it has fewer than 20, and the rest go the other ways.
void heya_close(std::int32_t row, std::int32_t new_heya, std::int32_t old_heya);
// Row `successor` takes over from the retiring row `retiring`, after a confirmation.
void heya_succeed(std::int32_t retiring, std::int32_t successor);
// The row menu's vacating of held row `row`.
void tosiyori_kabu_vacate(std::int32_t row);
// Some other held row names row `row` as its reserved elder heir (a row
// naming itself is no reservation).
bool reserved_heir(std::int32_t row);

// ---- wrestler transfers -------------------------------------------------------------------
// Wrestler `slot` of stable `from` moves to `to`: the event line
// `utf8_format` (ring name, closed stable `closed_name`, destination name)
// with failure pair `log_fail`, the entry appended to temp_dat.dat (failure
// pair `temp_fail`), his heyaID, and both member counts by one. False when the
// operation must end (game_state 1: a file failed or the window is gone).
struct TransferLine {
  const char* utf8_format;
  int log_fail;
  int temp_fail;
};
bool rikisi_transfer(std::int32_t slot, std::int32_t from, std::int32_t to, const char* closed_name,
                     const TransferLine& how);

// The transfer list of a closure (people/stable_closure.h lists it).
inline constexpr TransferListTexts kClosureTransferTexts{10521, 10523, 10524, 10525};
