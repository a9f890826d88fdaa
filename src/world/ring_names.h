// Generated ring names: the fragment tables, the per-stable pattern weights
// (data/heyabetu/sikonakakuritu<stable>.csv) and the one generator that names
// both the computer wrestlers of a new world and the recruits of later years.
#pragma once

#include <array>
#include <cstdint>
#include <set>
#include <string>

// ---- fragment tables ------------------------------------------------------------------
inline constexpr int kFragmentRows = 2724;  // mae, ato and mid rows (mid row x = hometown row x)
inline constexpr int kHeyabetuRows = 108;   // two per stable: rows 2h and 2h + 1

// The working tables of the generator, filled by name_fragments_load. The
// row counts are the rows the files actually supplied (a partial last row
// counts); draws cover only those rows.
struct NameFragments {
  std::array<std::array<char, 5>, kFragmentRows> mae;
  std::array<std::array<char, 5>, kFragmentRows> ato;
  std::array<std::array<char, 9>, kFragmentRows> mid;
  std::array<std::array<char, 5>, kHeyabetuRows> heyabetu;
  int mae_rows, ato_rows, mid_rows, heyabetu_rows;
  int eng_rows;  // rows of sikona_eng up to its last non-empty one
};
extern NameFragments name_fragments;

// The failure messages of the loader: pairs (first, first + 1) for
// namestring_mid.dat, then mae, ato and heyabetu at first + 2, + 4, + 6.
inline constexpr int kNewWorldFragmentMessages = 4582;

// Reads data/namestring_mid.dat, _mae.dat, _ato.dat and
// data/heyabetu/namestring_heyabetu.dat, in that order, with a window check
// after each, and counts the loaded rows of sikona_eng. A missing file shows
// its message pair. Returns 0, or -1 (game_state 1) for a missing file or a
// window that is gone.
int name_fragments_load(int first_message = kNewWorldFragmentMessages);

// ---- pattern weights ------------------------------------------------------------------
// Weights 0-9 are the percentage bands of patterns 1-10, weights 10-12 those
// of the particles of entries 12058, 12059 and 12060.
using RingNameWeights = std::array<std::int32_t, 13>;
inline constexpr RingNameWeights kRingNameWeightDefaults = {10, 10, 10, 0, 0, 0, 20, 20, 10, 20, 0, 45, 0};

// What ring_name_weights_load found.
inline constexpr int kWeightsRead = 0;
inline constexpr int kWeightsDefault = 1;      // neither readable nor creatable: the defaults
inline constexpr int kWeightsWindowGone = -1;  // game_state is 1

// The default text of a weights file (CP932, 26 LF-ended lines).
std::string ring_name_weights_default_text();
// Reads the weights file of stable `heya`, creating it with the default text
// when it is missing (then a window check, then read again), by the
// digits-only line rule with lines of 30 characters. Value lines are lines
// 1, 3, ... 25; missing lines read 0. The caller decides what the defaults
// of an unusable file mean.
int ring_name_weights_load(int heya, RingNameWeights& weights);

// ---- the generator --------------------------------------------------------------------
// The comparison copies (names without their particle) that a new name must
// not repeat; a multiset, so a caller can drop one slot's old copy.
using RingNameKeys = std::multiset<std::string>;

inline constexpr int kRingNameTries = 1001;

// Pattern scheme: names slot `slot` of stable `heya` by `weights` into
// sikona_table and its comparison copy into sikona_copy, drawing again while
// the copy is in `taken` (at most kRingNameTries attempts; the last stays).
// In English mode the name is a loaded row of sikona_eng. Each attempt starts
// with a window check. Returns 0, or -1 when the window is gone (game_state 1).
int ring_name_make(int slot, int heya, const RingNameWeights& weights, const RingNameKeys& taken);

// Simple scheme: mid row `mid_row` and ato row `ato_row` joined, a GetRand(1)
// of 1 putting the ato fragment first. Writes sikona_table only.
void ring_name_simple(int slot, int mid_row, int ato_row);

// Names every wrestler outside own_heya for a new world (the fragment tables
// loaded): by the pattern scheme when sikonasettei is 2, compared with the
// copies of all lower slots; otherwise by the simple scheme from his hometown
// row (sikonasettei 0) or a drawn mid row, and a drawn ato row among the
// first 100. Returns 0, or -1 when the window is gone (game_state 1).
int ring_names_generate_all();
