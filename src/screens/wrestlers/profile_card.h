// The profile card of one wrestler: hometown, stable with the bout-offer
// balance, number, tactic, the 37 abilities with their change marks, bonus
// account, portrait and, in the player's training mode, the basic-ability
// sum against its limit. Drawn at a horizontal offset (0 on the wrestler
// page, -187 and 172 side by side on the head-to-head picture).
#pragma once

#include <cstdint>

#include "ui/fonts.h"
#include "ui/frame.h"

// Where the card's stable line lies (at the card's x 0), left of the
// wrestler's number at x 357.
inline constexpr UiRect kCardStableLine = {187, 72, 353, 88};
// The portrait's box's left edge (at the card's x 0): a half-width space of
// the small font after the second column's training mark, which ends at 353.
inline constexpr int kCardPortraitLeft = 353 + ui_half_space(Face::small);
inline constexpr int kCardNoRight = 640;
inline constexpr int kCardNoPortrait = -1;  // as portrait_right: no portrait
inline constexpr int kCardPortraitBottom = 367;

// Where a page draws something beside the card, what the card's parts end
// before (on the screen; the card's offset is not added): its ability lines
// at x `right`, its portrait at x `portrait_right` (kCardNoPortrait: it draws
// none) and y `portrait_bottom` (the whole portrait above it), its hometown line at x
// `hometown_right`.
struct CardLimits {
  int right = kCardNoRight;
  int portrait_right = kCardNoRight;
  int portrait_bottom = kCardPortraitBottom;
  int hometown_right = kCardNoRight;
};

// Draws the card of slot `rikisi` with `a` added to every x, inside
// `limits`. 1 after drawing; 0 (game_state 1) when the window was found gone.
// Neither clears nor presents; changes no table.
std::int32_t rikisi_profile_draw(std::int32_t rikisi, std::int32_t a, const CardLimits& limits = {});

// Whether the card of slot `rikisi` draws the training marks and the
// strength lines under the bonus line: the player's training mode, his
// stable's wrestler.
bool card_training_marks_shown(std::int32_t rikisi);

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
