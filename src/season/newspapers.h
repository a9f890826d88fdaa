// The two tournament newspapers. The pre-tournament paper (first day, before
// the hub) has three pages: the top division's newsworthy wrestlers, the
// promotion chances, and a ranking of the stables by a measure that changes
// with the tournament of the year. The post-tournament paper reports the
// top-division champion and the wrestlers now in view of promotion. Both
// only read the world; neither is shown while fast-forwarding before the
// target, and then they return at once with game_state 2.
#pragma once

#include <array>
#include <cstdint>

#include "model/shell.h"
#include "model/world_sizes.h"

// The pre-tournament newspaper on page bashomaesinbun_page, which a fresh
// entry sets to 0 and an entry with the mark 15 keeps. Returns with
// game_state 15 and screen_id set when the player turns a page (screen_id 6:
// the season shows the paper again at once) or takes a tab, 2 when he goes
// on, 1 when the window is gone.
void bashomaesinbun();
// The post-tournament newspaper. Returns with game_state 21 and screen_id
// set when the player takes a tab, 2 when he goes on, 1 when the window is
// gone. A champion slot that is no wrestler leaves out the champion's lines.
void bashogosinbun();

// ---- the rules the pages are made from ---------------------------------------------
// The wrestler in `slot` is newsworthy (the front page's test; the caller
// keeps to the top division): of a stable outside the offers, or of the own
// stable, with rank class 3 or better and 10 wins last time; or a favourite.
bool sinbun_newsworthy(std::int32_t slot);
// His specialty: the technique 0-8 of his highest share among the first ten
// (ties to the lower number), -1 when that share is below 10 % or it is
// technique 9.
int sinbun_specialty(std::int32_t slot);

// One row of the stable ranking: the stable, its measure and its rank (equal
// measures share the rank of the first of them: 1, 1, 3).
struct SinbunHeyaRow {
  std::int32_t heya;
  std::int64_t value;
  std::int32_t rank;
};
// The 54 stables ordered by the measure of tournament `b` (month div 2, 0-5),
// highest first, equal measures in stable order.
std::array<SinbunHeyaRow, kHeyaCount> sinbun_heya_ranking(int b);
