// The wrestler page: the own-stable tab's whole picture around one wrestler
// (the list panel in five modes with this tournament's records, the header,
// the profile card with the training plan over it, a record view, and the
// caption buttons and explanation lines of his tactic). It only draws; its
// callers draw the frame first, test the rectangles it drew and present.
#pragma once

#include <cstdint>

#include "ui/frame.h"

// Draws the page of slot `rikisi` (every caller passes selected_rikisi);
// without `controls`, as the wrestler picker shows it, it leaves out the
// caption buttons, the watch and normal/training switches and the
// learned-scores caption. The training view sets keiko_plan[rikisi][37] to
// the sum of entries 0-36; view 0 of a past tournament fills
// panel_basho_bouts. Returns at once with game_state 1 when the window is
// gone.
void rikisi_page_draw(std::int32_t rikisi, bool controls = true);

// The caption buttons the page draws (caption_table rows; the rectangles
// the own-stable tab tests).
inline constexpr UiRect kPageCornerButton = {600, 370, 632, 385};  // play mode 2 (row 11), today's bout (row 12)
inline constexpr UiRect kPageEditButton = {465, 25, 497, 40};      // row 13
inline constexpr UiRect kPageTacticButton = {425, 89, 457, 104};   // row 14
inline constexpr UiRect kPageModeButton = {187, 89, 219, 104};     // hand operation (row 10) or the tactic mode (15-19)

// The tactic buttons answer for this wrestler: he is of own_heya, or the
// play mode is 0 without the edit lock.
bool rikisi_tactic_access(std::int32_t rikisi);
// Today's bout of a wrestler of own_heya can be asked for (play mode 0 or 1,
// a tournament day, an opponent present and the bout not decided): the
// corner button's bout offer.
bool rikisi_bout_offered(std::int32_t rikisi);

// The list modes of the left panel (rikisi_list_mode).
// clang-format off
enum RikisiListMode : int {
  kListBanduke = 0,   // every wrestler in ranking order
  kListOwnHeya = 1,   // the player's stable
  kListKansen = 2,    // watched wrestlers
  kListRinne = 3,     // marked for reincarnation (play mode 0 only)
  kListKyuujou = 4,   // withdrawn from the running tournament
};
// clang-format on
// Row k (0-19) of the list shown in the panel in mode `mode`: the wrestler
// slot, or -1 when the row is empty.
std::int32_t rikisi_page_list_slot(int mode, int k);
// The remembered place of the list of mode `mode` as the panel shows it: its
// page (nullptr for the own-stable list, which has one page), its doubled
// row, and the entries it shows. All nullptr and 0 for a mode out of range.
struct RikisiListPlace {
  std::int32_t* page;
  std::int32_t* row;
  std::int32_t count;
};
RikisiListPlace rikisi_list_place(int mode);
