// The archived view of the banzuke tab: the ranking list of an earlier
// tournament as it was made, with that tournament's wins and losses, its
// makuuti champion and its three prize winners, read from the ranking-list
// archive (schedule/archive.h) for every picture.
#pragma once

#include <cstdint>

// One picture of the list banduke_archive_pick tournaments back, page
// banduke_archive_scroll, in the display mode in force; its bounds go to
// banduke_archive_row_count and banduke_archive_division_row. Ends with a
// 200 ms pause.
//
// The list is found when the index lies in 1..basho_count, the
// withdrawal-aware path (kyuujousettei 1) archives a list after every
// tournament and the archive holds the block and its result block whole;
// otherwise the picture has no rows
// and the bounds are 0. An archive file that cannot be read shows its
// message (the first file or a numbered one), waits for a press and then
// draws the picture without rows: only the window gone sets game_state 1,
// and the view then returns at once.
void banduke_archived_draw();
