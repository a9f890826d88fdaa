// A stable closing when its only elder retires with nobody lined up
// (heya_close_by_retirement, declared with the retirement stage in
// people/elder_retire.h): the closure event, the fate of the faction it
// headed, the retiring row freed; then its wrestlers moved to stables with an
// elder, same faction first, with the trace in debuglog.txt, the moves in
// temp_dat.dat and their summary on screen.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "model/world_sizes.h"

// The name each stable bore before it last closed; a transfer event names it
// for a wrestler whose stable has no name now.
extern std::array<std::array<char, 12>, kHeyaCount> closed_heya_names;

// Every wrestler of a stable without an elder moved, while there is room (20),
// to the lowest-numbered stable 1-53 that has an elder: first those with an
// elder of faction `faction` (none when it is -1 or beyond 53), then any.
// heya_with_tosiyori_count drops by one (the closed stable). The summary of
// the moves is shown unless fast-forwarding. 0; -1 when the pass must end
// (game_state 1: a file could not be written or read, or the window is gone).
int heya_members_transfer_after_closure(int faction);

// ---- temp_dat.dat: the wrestler transfers of one closure or founding ----------------------
// One transfer as the file holds it: 8 bytes, little-endian, no header.
struct TransferEntry {
  std::int32_t slot;  // wrestler slot 0-707
  std::int32_t heya;  // destination stable 0-53
};
inline constexpr std::size_t kTransferEntryBytes = 8;
static_assert(sizeof(TransferEntry) == kTransferEntryBytes);
static_assert(offsetof(TransferEntry, heya) == 4);

// Empties temp_dat.dat; skipped when it cannot be opened.
void transfer_file_empty();
// Appends one entry. 0; -1 when the operation must end (game_state 1): the
// file could not be written (the message pair `fail` shown) or the window is gone.
int transfer_append(const TransferEntry& entry, int fail);
// The entries in file order, those naming a slot or stable out of range left
// out; false when the file cannot be opened.
bool transfer_file_read(std::vector<TransferEntry>& out);

// The text entries of a transfer list: the message pair of an unreadable
// file, the heading, the line of a wrestler of rank class 0-3 (rank name,
// ring name, stable), the line of one below (rank name, rank number, ring
// name, stable).
struct TransferListTexts {
  int fail, heading, upper, numbered;
};
// The transfers of temp_dat.dat from (20,40) down, 20 pixels a line, under
// the heading on the kit's notice (notice_page), whose wait line is the last
// line; the window's messages pumped before each, and a press. 0; -1 when the
// operation must end (game_state 1).
int transfer_list_show(const TransferListTexts& texts);
