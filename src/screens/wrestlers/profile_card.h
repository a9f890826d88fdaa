// The profile card of one wrestler: hometown, stable with the bout-offer
// balance, number, tactic, the 37 abilities with their change marks, bonus
// account, portrait and, in the player's training mode, the basic-ability
// sum against its limit. Drawn at a horizontal offset (0 on the wrestler
// page, -187 and 172 side by side on the head-to-head picture).
#pragma once

#include <cstdint>

// Draws the card of slot `rikisi` with `a` added to every x; its ability
// lines end before x `right` and its portrait before `portrait_right`
// (where a page draws something beside the card; kCardNoPortrait: none). 1 after drawing; 0
// (game_state 1) when the window was found gone. Neither clears nor
// presents; changes no table.
inline constexpr int kCardNoRight = 640;
inline constexpr int kCardNoPortrait = -1;  // as portrait_right: no portrait
std::int32_t rikisi_profile_draw(std::int32_t rikisi, std::int32_t a, int right = kCardNoRight,
                                 int portrait_right = kCardNoRight);

// The card's ability rows, laid out as the parameter sheet's current values:
// row i's value as nouryoku_shown gives it (so that it compares with the
// wrestler's nouryoku_prev row), its x without the offset (187, 287 or 387)
// and its y.
struct CardAbilityRow {
  int x, y;
};
inline constexpr int kCardAbilityRows = 37;
CardAbilityRow card_ability_place(int i);
std::int32_t card_ability_value(std::int32_t rikisi, int i);
