// The search of the retired-wrestler archive: by ring name, stable, hometown
// or id. The player picks a kind, enters the value and clicks one of the
// hits, shown 100 to a page in file order, paged forward and back or jumped
// to by number. The archive is read once per search (only the fields the
// kind tests) and scanned in memory.
#pragma once

#include <cstdint>

// The all-list position of the clicked hit; `position` unchanged on every
// cancel, when nothing is found and after the message of an archive file
// that cannot be read; -1 when the window is gone (game_state 1). Reads the
// archive by retirerikisi_file_size as the caller measured it.
std::int32_t retirerikisi_search(std::int32_t position);
