// The recruiting screen between the renewal pass and the next ranking list:
// the newcomers of other stables listed, each one's detail page, taking him
// into the player's stable under a name the player gives, and the ability
// panel it shares with the renewal pass's offers.
#pragma once

#include <array>
#include <cstdint>

inline constexpr int kRevealFlagCount = 37;
inline constexpr int kRevealPortraitFlag = 32;  // the second portrait, at the potential height and weight
inline constexpr int kRecruitPrice = 100;       // points for each wrestler taken
inline constexpr int kRecruitRoom = 20;         // members a stable may hold

// 1: the panel shows that ability's potential. Drawn anew by each recruiting
// screen; all 0 at program start; not saved.
extern std::array<std::int32_t, kRevealFlagCount> senzai_hyoji_flag;

// The candidate rule: a wrestler of another stable with more than one member
// who enters at the next tournament.
bool recruit_candidate(int slot);
// The chance in percent (0-30) that a flag is set: by the player's stable's
// best rank class and the elders attached to it.
int reveal_percent();
// Every flag drawn again with GetRand(99) against reveal_percent(): the
// screen's only draws.
void reveal_flags_draw();

// Slot `slot`'s abilities in three columns, each the potential in purple when
// its flag is set, else the current value in grey, and his portrait; a second
// portrait at the potential size with flag 32. `x` moves it all sideways.
// 0, or -1 when the window is gone (game_state is then 1).
int nouryoku_panel_draw(int slot, int x);

// The recruiting screen. It ends only by confirming (or when the window goes,
// with nothing applied); confirming moves the wrestlers taken into own_heya
// for kRecruitPrice each and rebuilds the member counts and lists.
void sindesi();
