// The profile pages of one retired wrestler, found by his rikisiID in the
// archive: identity and dates, career and top-division totals with absence
// days, prizes and streaks, his champions-tournament result, the elder name
// he holds, and his tournaments 18 to a page (retirerikisi_profile_page,
// shared with the list's career view).
#pragma once

#include <cstdint>

// Finds the record and his absences once, draws the page and runs the loop:
// the corner arrows turn pages 0-9, the back button returns. A record that
// cannot be found, or a file that cannot be read, shows its message and the
// screen goes on without it. Always 0 (game_state 1 when the window went).
int retirerikisi_profile_show(std::int32_t rikisiID);
