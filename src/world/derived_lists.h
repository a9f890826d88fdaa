// The lists derived from the wrestler records that the screens read: ranking
// order, stable member lists, the watched / reincarnated / withdrawn lists,
// labels, opponent lists, the last shown abilities and the strength totals.
// A new world rebuilds all of them at its end; continuing a save and loading
// a slot rebuild the record-derived indexes with the same routines.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "model/rikisi.h"

// Every stable's member count from the records' heyaID, every member counted
// (a stable over its limit of 20 lists only 20 in heya_members).
void heya_member_count_rebuild();
// banduke_order: for each position p the lowest slot whose banduke_jun is p;
// a position no record claims keeps its entry.
void banduke_order_rebuild();
// heya_members: every entry -1, then each stable's wrestlers in ranking order
// (at most 20 each).
void heya_members_rebuild();
// The same for stable `heya` alone; nothing for a stable id out of range.
void heya_member_list_rebuild(int heya);
// kansen_list, rinne_list and kyuujou_list with their counts, in ranking order.
void ranking_lists_rebuild();
// kansen_list alone: the slots whose kansenflag is 1, in ranking order.
void kansen_list_rebuild();
// rinne_list alone: the slots whose rinne mark is 1, in ranking order.
void rinne_list_rebuild();
// kyuujou_list alone: the slots whose kyuujou_flag is 1, walking banduke_order from the top.
void kyuujou_list_rebuild();
// aite_list of every wrestler: everyone he has won or lost against, in
// ranking order, with aite_list_count and aite_select (the first of them).
void aite_lists_rebuild();
// The same lists where only the rows whose meetings aite_pair_met_changed
// was told of since the last rebuild are written again, from the meetings it
// took (the day's end: only the day's wrestlers met anyone); a whole rebuild
// when the ranking or the lists' counts changed since, or when the lists were
// forgotten. Every aite_select is set again.
void aite_lists_refresh();
// Slot a's wins or losses against slot b changed, or b's against a: the
// meetings of both are taken from their records.
void aite_pair_met_changed(std::int32_t a, std::int32_t b);
// The records or the lists were replaced (a save loaded): the next refresh
// rebuilds every row.
void aite_lists_forget();
// `label` for hometown row `row`: the authored label of the row's group for
// an English row or a Japanese row abroad (it begins with the group's name,
// kHometownLabelPrefixes), else the first 6 bytes of the row cut on a
// character boundary ("香川県"); empty for a row out of range.
void hometown_label_set(std::array<char, 7>& label, std::int32_t row);
// The full name of the group an authored hometown label stands for
// ("Saitama" for "Saita.", "モンゴル" for "蒙古"); "" for any other label (a
// Japanese prefecture's).
std::string hometown_group_of_label(const char* label);
// hometown_label of every slot, by hometown_label_set.
void hometown_labels_rebuild();
// The 37 current abilities of slot `rikisi` into his nouryoku_prev row (CSV
// order, current agility and stamina, ganko as shown); the rest of the row
// is kept.
void nouryoku_prev_fill(int rikisi);
// Ability `column` (0-36, CSV order) as the screens show it: the current
// agility and stamina in place of their bases, ganko as 100 - ganko_rev; 0
// for a column out of range.
std::int32_t nouryoku_shown(const NouryokuBlock& n, int column);

// Everything above and the rest of the founding's list rebuild, in order:
// abilities shown, best ranks, history pages, labels, ranking order,
// opponent lists, the three lists, member lists, the wrestler pages' browsing
// state, the stables' best ranks and the strength totals.
// With `stop_music` the music stops once the abilities are filled.
void derived_lists_rebuild(bool stop_music = false);
