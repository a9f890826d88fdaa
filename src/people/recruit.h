// The recruits of the renewal pass: the wrestler who takes a freed slot in
// the same loop turn. His identity, stable and hometown; his ring name; his
// abilities, style and tactic slots (kept from the retiree where the slot
// carries the reincarnation mark); and the completion of his record, his
// training row and his learning tables.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "model/rikisi.h"

// ---- reincarnation settings (data/rinnenouryoku.csv) ---------------------------------
// One flag per ability in CSV order; non-zero = passed on. Cleared with the pass.
extern std::array<std::uint8_t, kNouryokuColumns> rinne_nouryoku_flags;
// The text a missing file is created with (CP932, 76 CR LF lines).
std::string rinne_settings_default_text();
// Reads the flags (lines 3, 5, ... 75 by the digits-only rule with lines of
// 30 characters, each value modulo 256), creating the file when missing.
// 0, or -1 when it can be neither read nor created or the window is gone
// (game_state 1).
int rinne_settings_load();

// ---- identity, stable and hometown -------------------------------------------------------
// The recruit's stable and hometown row by sikonasettei for last-member
// mark `mark`, with his name number (variants 0 and 1) and the row's use
// count; a bounded search with a fallback. 0, or -1 when the window is gone.
struct RecruitPlace {
  int heya;
  int row;
};
int recruit_place_draw(int slot, int mark, RecruitPlace& place);

// ---- ring name ------------------------------------------------------------------------------
// The recruit's ring name (skipped for a reincarnation when rinnesettei is
// on): his stable's chance file read, then the pattern scheme against every
// other slot's copy (sikonasettei 2) or the simple scheme from his name
// number. 0, or -1 (game_state 1) when the window is gone or the chance file
// can be neither read nor made, which ends the game on it
// (file_unwritable_end).
int recruit_ring_name_make(int slot);

// ---- abilities --------------------------------------------------------------------------------
// True when the slot's reincarnation mark and the flag of the ability whose
// stored value is `field` keep the retiree's value.
bool rinne_kept(const RikisiRecord& r, std::int32_t NouryokuBlock::*field);
// The abilities, style and tactic slots by randommodesettei (0 normal, 1
// flat, any other value the sigma pairs).
void recruit_abilities_draw(int slot);

// ---- record completion ----------------------------------------------------------------------
// The fee, the cleared career, the training row (data/dat/training.dat
// rewritten), the tactic defaults, head-to-head and histories, the stable
// bonus, the control mode, full strength, the shown abilities and the
// learning tables. 0, or -1 when the window is gone.
int recruit_record_complete(int slot);

// The whole recruit of slot `slot` after a retirement with last-member mark
// `mark`. 0, or -1 when the pass must end (game_state 1).
int recruit_make(int slot, int mark);
