// A stable closing when its only elder retires with nobody lined up
// (heya_close_by_retirement, declared with the retirement stage in
// people/elder_retire.h): the closure event, the fate of the faction it
// headed, the retiring row freed; then its wrestlers moved to stables with an
// elder, same faction first, with the trace in debuglog.txt, the moves in
// temp_dat.dat and their summary on screen.
#pragma once

#include <array>

// The name the stable closed last bore before it closed; the transfer events name it.
extern std::array<char, 12> closed_heya_name;

// Every wrestler of a stable without an elder moved, while there is room (20),
// to the lowest-numbered stable 1-53 that has an elder: first those with an
// elder of faction `faction` (none when it is -1 or beyond 53), then any.
// heya_with_tosiyori_count drops by one (the closed stable). The summary of
// the moves is shown unless fast-forwarding. 0; -1 when the pass must end
// (game_state 1: a file could not be written or read, or the window is gone).
int heya_members_transfer_after_closure(int faction);
