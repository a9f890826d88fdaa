// The tournament's result archives: an absence row per wrestler slot, the
// per-wrestler result files (a numbered archive), the results file of the
// last tournaments of every slot with its yearly cut, and the result trailer
// after the tournament's ranking list.
//
// Every append checks each write and the close; one that fails cuts the file
// back to its old length (a file it created is removed), so the archives
// always hold whole records.
#pragma once

#include <cstdint>
#include <string>

#include "model/record_files.h"
#include "records/bashokousin.h"

inline constexpr int kRikisibetuFiles = 1000;
// Tournaments the results file keeps at its yearly cut, and the year from
// which the January tournament cuts it.
inline constexpr int kResultsKeptBasho = 180;
inline constexpr std::int32_t kResultsCutFromYear = 32;

// The game path of per-wrestler result file n (1 = r_rikisibetu.dat).
std::string rikisibetu_archive_path(int n);
// The per-wrestler result file that takes the next tournament: the first in
// number order that is missing or at most rolling_file_limit; file 1000 when
// every one is above it. 0 when the window went during the probe.
int rikisibetu_archive_pick();

// Slot s's block of the tournament just ended, from its day fields.
void basho_result_block_make(int s, BashoResultBlock& out);

// One absence row for every slot with absent days. False after a failure
// (its message shown, game_state 1) or when the window went.
bool kyuujou_rows_append(const BashoCounts& counts);

// The per-wrestler result file, the results file with its yearly cut and
// the ranking list's result trailer, in this order. False after a failure
// (its message shown, game_state 1) or when the window went; what was
// written before stays.
bool basho_result_archives_write();

// The yearly cut alone: when the results file holds more than 180 whole
// tournaments, its full copy goes to data\temp_rikisibetukiroku.dat and the
// file keeps its newest 180, rewritten through a temporary file. False after
// a failure (its message shown, game_state 1; the file is whole).
bool rikisibetukiroku_cut();
