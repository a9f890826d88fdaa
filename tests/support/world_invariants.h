// The world's invariants, checked after every step of a whole-game run: 708
// wrestlers with unique ids, each in a stable with a name and an elder, the
// ranking positions a permutation with banduke_order its inverse, member
// lists that agree with heyaID and hold at most 20 in ranking order, the
// fixed division sizes, the elder rows (no active wrestler bearing or holding
// two named stocks, every holder meeting an elder-name category, successor
// elders that are elder rows, borne rows in named stables, no period-limited
// name kept past its time, the player's stable never closed); every named
// faction headed by a named stable; at most ten directors, three
// vice-directors and 21 judges, and no judge holding a post from 1 to 12;
// retire_count equal to the records of each retired-wrestler archive family;
// every value a save checks within the range the save's own table gives it;
// and, in the working folder, the archives holding whole blocks and the
// record files at their exact sizes.
#pragma once

#include <string>
#include <vector>

namespace testing_support {

// One line per broken invariant; empty when the world is sound.
std::vector<std::string> world_invariant_failures();
// Those of the elder rows, factions and posts alone, which hold after every
// renewal pass too.
std::vector<std::string> elder_invariant_failures();
// Those of the tournament just ended, checked after its last day and before
// the ranking list (on either pairing path): each day's marks agree with its
// card (a fought bout one win and one loss, a default win one win, no bout
// no mark), every sekitori's wins, losses and absent days make fifteen, all
// wins less the default wins equal all losses, and every wrestler's
// opponents-met list holds whom he met, in ranking order.
std::vector<std::string> day_mark_failures();

}  // namespace testing_support
