// Bringing wrestlers in from the two CSV files under input/.
#pragma once

#include <cstdint>

// 1 while the import runs from the founding of a new world: the import skips
// its own confirmation, and the new world keeps the imported ring names.
extern std::uint8_t csv_import_on_founding;

// The import of input/namestring_rikisi.csv and input/rikisiuwagakidata.csv:
// it reports that neither file could be read, waits for a press and returns 0. -1 when the window is gone
// (game_state is then 1).
int rikisi_csv_import();
