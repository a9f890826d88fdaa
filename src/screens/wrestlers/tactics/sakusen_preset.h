// The preset chooser: one of the built-in styles 3..19 made a wrestler's
// style, with its default tachiai candidates.
#pragma once

#include <array>
#include <cstdint>

inline constexpr int kPresetFirst = 3;  // style of preset row 0
inline constexpr int kPresetRows = 17;  // styles 3..19

// The tachiai group each preset writes into tatiai_kitei: styles
// first..last take group `group` (candidates 4 group .. 4 group + 4).
struct PresetGroup {
  std::int32_t first, last, group;
};
inline constexpr std::array<PresetGroup, 5> kPresetGroups{{
    {3, 3, 0},
    {4, 8, 1},
    {9, 13, 2},
    {14, 18, 3},
    {19, 19, 4},
}};

// The chooser's picture, presented; game_state 1 when the window is gone.
void sakusen_preset_draw(std::int32_t rikisi);
// The chooser: returns with sakusen and tatiai_kitei changed or restored as
// the player decides; sakusen_edited is left to the caller.
void sakusen_preset_choose(std::int32_t rikisi);
