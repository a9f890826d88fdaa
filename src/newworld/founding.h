// Founding the player's stable: the second half of making a new world. Runs
// the population's generation, loads the charge-pattern, style and rank-name
// tables, takes the player through the options of the new world, the name of
// his stable, the hometown and ring name of its first wrestler and the
// founding certificate, and rebuilds the derived lists.
#pragma once

// 0 when the stable is founded; -1 when the window is gone or a table is
// missing (its message has been shown; game_state is then 1).
int own_heya_establish();

// The pattern files the interface's language reads.
const char* tatiai_pattern_path();
const char* waza_pattern_path();

// The charge-pattern table (data/tatiaipattern.dat, English
// data/tatiaipattern_eng.dat) into tatiai_pattern_table. False, with the
// table untouched, when the file is missing or short. Aims and powers outside
// their ranges take the values the pattern number gives.
bool tatiai_pattern_load();
// The style table (data/wazapattern.dat, English data/wazapattern_eng.dat)
// into waza_pattern_table; the use counts are cleared. False, with the table
// untouched, when the file is missing or short. An action outside 0..21 or a
// negative limit makes its slot unusable (limit 0).
bool waza_pattern_load();

// The founding certificate writes "<stable>部屋" in one vertical column of
// the brush font, kCertificateFontSize pixels, from kCertificateColumnTop
// down; a longer text is written smaller so that it ends within
// kCertificateColumnLength pixels, above the certificate's border.
inline constexpr int kCertificateFontSize = 36;
inline constexpr int kCertificateColumnTop = 120;
inline constexpr int kCertificateColumnLength = 216;
// The size for `text` (CP932) in the vertical font currently chosen.
int certificate_font_size(const char* text);
