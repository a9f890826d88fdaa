// The place list and the ring-name kanji list: the sources of the hometown
// table (data/hometownstring.dat, data/hometownstring_eng.csv) and of the
// built-in ring-name fragment defaults compiled into the game.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tool {

inline constexpr int place_rows = 2724;
inline constexpr int hometown_row_bytes = 28;
inline constexpr int hometown_groups = 53;
inline constexpr int hometown_group_min_rows = 20;
inline constexpr int fragment_count = 100;
inline constexpr int mid_max_chars = 3;

struct Place {
  std::string group_jpn, group_eng;  // prefecture or country
  std::string name_jpn, name_eng;    // the place itself
  std::string where;                 // "file:line"
  std::string fragment;              // its ring-name fragment, "" where the place's name gives it
};

// Parses "<group>\t<group in English>\t<place>\t<place in English>" lines,
// with "\t<fragment>" after them where a row gives its own; '#' comments and
// blank lines are skipped. Errors carry file:line.
std::vector<Place> places_parse(std::string_view content, const std::string& name, std::vector<std::string>& errors);

// A prefecture's label ends in 都, 道, 府 or 県; every other group is a country.
bool is_prefecture(const Place& p);
// Hometown texts (UTF-8): a prefecture row reads as an address ("北海道札幌市"),
// a foreign row as country and place ("モンゴル・ウランバートル"). In English
// group and place are joined by a space and no word is said twice: the group
// once where the place's name begins with it (a ward of a city named as its
// prefecture: "Kyoto Fushimi"), and a city, town or village named as its
// prefecture by its kind ("Aomori City", "Iwate Town").
std::string hometown_jpn(const Place& p);
std::string hometown_eng(const Place& p);

// The middle fragment of a place in CP932: the row's own fragment where it
// gives one, else a prefecture row's name without its closing 市, 町, 村 or 区
// (a city's ward by the ward's own name). False with `error` set when the
// fragment is not one to three kanji (a place abroad always gives its own,
// holding no two characters in a row of its hometown's text) or does not
// convert. `text`, when given, receives the fragment in UTF-8.
bool mid_fragment(const Place& p, std::string& out, std::string& error, std::string* text = nullptr);

// Group starts of a fixed-row table as the game computes them: adjacent rows
// whose first four bytes (NUL-padded) are equal form a group. The result holds
// the first row of each group, then rows.size().
std::vector<int> group_starts(const std::vector<std::string>& rows);
// Requires exactly `groups` groups of at least `min_rows` rows each.
void groups_check(const std::vector<std::string>& rows, int groups, int min_rows, const std::string& what,
                  std::vector<std::string>& errors);

struct PlaceShape {
  int rows = place_rows;
  int groups = hometown_groups;
  int min_rows = hometown_group_min_rows;
};

struct PlaceTables {
  std::vector<std::string> mid;  // CP932 middle fragments in row order
  std::string hometown_dat;      // rows x 28 bytes, NUL-padded CP932
  std::string hometown_eng_csv;  // one ASCII line per row, CR LF
};
// Builds the tables and checks them all: the row count, every fragment (no
// prefecture's name in it, no temple, no kanji twice in a row, none a fan
// would laugh at, and every place abroad its own), the hometown widths (27
// bytes, English ASCII only), no word twice in an English hometown, no
// hometown twice in either language and no place abroad twice (by either of
// its names, in any of the foreign groups), and the grouping of both
// languages. False when anything is refused.
bool place_tables_build(const std::vector<Place>& places, const PlaceShape& shape, PlaceTables& out,
                        std::vector<std::string>& errors);

// Refuses a place abroad whose middle fragment, joined before or after any
// of the ring-name kanji `kanji` (as the simple scheme joins them), would
// hold two characters in a row of its hometown's text (海 + 南天 in
// 海南省). `mid` is the places' fragments in CP932, row for row.
void abroad_seams_check(const std::vector<Place>& places, const std::vector<std::string>& mid,
                        const std::vector<std::string>& kanji, std::vector<std::string>& errors);

// The short label of every hometown of a group: what a banzuke cell shows.
// A Japanese prefecture row's label is its first six bytes, which the game
// takes itself; a country's rows take the country's label in both languages.
inline constexpr int hometown_label_bytes = 6;
struct PlaceLabel {
  std::string group_jpn, group_eng;  // the group as the place list names it
  std::string label_eng;             // its label in English
  std::string where;                 // "file:line"
  std::string label_jpn;             // its label in Japanese
};
// Parses "<group>\t<group in English>\t<label in English>\t<label in
// Japanese>" lines; '#' comments and blank lines are skipped. Errors carry
// file:line.
std::vector<PlaceLabel> place_labels_parse(std::string_view content, const std::string& name,
                                           std::vector<std::string>& errors);

// The labels as the game looks them up (CP932): for every group the text an
// English hometown row of the group begins with (the group's name and the
// space after it), its label and the group's name; then the same for the
// Japanese rows of every country (its name and the "・" after it).
struct HometownLabels {
  std::vector<std::string> prefixes, labels, groups;
};
// Builds the lookup and checks it: one label row for each group of `places`,
// in the place list's order, and none for another; every English label 1-6
// ASCII characters, every Japanese one 1-6 CP932 bytes, a prefecture's the
// first six bytes of its name; no row prefix the start of another's. False
// when anything is refused.
bool hometown_labels_build(const std::vector<Place>& places, const std::vector<PlaceLabel>& labels, HometownLabels& out,
                           std::vector<std::string>& errors);

// Counts of fragments by length (1 to mid_max_chars characters) and how many distinct
// fragments occur more than once, as one line of text.
std::string mid_summary(const std::vector<std::string>& mid);

// Parses the ring-name kanji list, one kanji a line ('#' comments and blank
// lines skipped): exactly `count` distinct single double-byte characters.
// Returns them in CP932.
std::vector<std::string> fragments_parse(std::string_view content, const std::string& name, int count,
                                         std::vector<std::string>& errors);

// The C++ source defining kFragmentDefaults, kMidDefaults and the hometown
// label lookup (kHometownLabelPrefixes, kHometownLabels, kHometownLabelGroups)
// from CP932 texts, every byte written as an escape.
std::string name_defaults_source(const std::vector<std::string>& fragments, const std::vector<std::string>& mid,
                                 const HometownLabels& labels);

}  // namespace tool
