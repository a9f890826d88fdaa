// The wrestler CSV exchange (Japanese interface only): the export of every
// wrestler's ring name and editable values to output/, and their import from
// the same two files under input/. One column table drives both directions.
//
// The name file holds one ring name a line, in ranking order. The data file
// holds a header line and one row of 80 fields a wrestler, in ranking order:
// seven reference columns the import ignores (written without commas, so a
// name cannot shift the fields), then the stable, age, decline age,
// reincarnation mark, style and the 37 abilities (potentials beside them).
#pragma once

#include <cstdint>
#include <string>

// 1 while the import runs from the founding of a new world: the import skips
// its own confirmation; it stays 1 afterwards only when the names were
// applied, so that the new world keeps them.
extern std::uint8_t csv_import_on_founding;

inline constexpr int kWrestlerCsvColumns = 80;

// The two files as the export writes them (CP932, "\r\n" line ends), from
// the running world in its current ranking order.
std::string wrestler_csv_names_text();
std::string wrestler_csv_data_text();

// The system tab's export: the gates, the confirmation, the ranking order
// rebuilt, output/namestring_rikisi.csv and output/rikisiuwagakidata.csv
// written as one set (model/file_set.h: both or neither replaced, whatever
// cuts the export short) and the report. A file that cannot be written
// shows its pair and returns to the tab, the old pair left as it was.
// game_state 1 when the window is gone.
void rikisi_csv_export();

// What an export cut short left in output/: the pair it committed put in
// place, or the files it staged removed. Start-up and every export run it
// first.
void wrestler_csv_recover();

// The import's work without its screens: the ranking order rebuilt, both
// files read and checked, the scratch name table written and read back, the
// stable sizes counted, then everything applied at once. The result says
// what happened; `names_read` and `data_read` which parts were applied.
inline constexpr int kCsvImportApplied = 0;
inline constexpr int kCsvImportScratchUnwritten = 1;  // nothing changed
inline constexpr int kCsvImportScratchUnread = 2;     // nothing changed
inline constexpr int kCsvImportStableFull = 3;        // a stable above 20; nothing changed
// One of the two files is not a regular file or is larger than
// kPlayerCsvMaxBytes (file_failure_last names it); nothing read, nothing changed.
inline constexpr int kCsvImportRefused = 4;
int wrestler_csv_import_apply(bool& names_read, bool& data_read);

// The import of input/namestring_rikisi.csv and input/rikisiuwagakidata.csv.
// Each file is checked whole first (names: exactly 708 of defined CP932
// characters, each with a visible one in the 10 bytes kept, no byte-order
// mark; data: a header and 708 rows of exactly 80 fields) and
// a file that fails is reported as missing. Out-of-range values are replaced
// by their column's rule. Nothing changes when a stable would hold more than
// 20 wrestlers or the name table cannot be written and read back through
// input/namestring_rikisi.dat, nor when neither part passed; otherwise the
// parts that passed are applied in one step and the derived values and lists
// rebuilt. 0; -1 when the window is gone (game_state is then 1).
int rikisi_csv_import();
