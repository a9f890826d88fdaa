// Bringing wrestlers in from the two CSV files under input/.
#pragma once

#include <cstdint>

// 1 while the import runs from the founding of a new world: the import skips
// its own confirmation, and the new world keeps the imported ring names.
extern std::uint8_t csv_import_on_founding;

// Reads input/namestring_rikisi.csv and input/rikisiuwagakidata.csv into the
// wrestlers. For now the files are never read: the report says that neither
// could be read, waits for a press and returns 0. -1 when the window is gone
// (game_state is then 1).
int rikisi_csv_import();
