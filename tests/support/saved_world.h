// A small world that a save accepts: every value the load checks within its
// range, as in a running game.
#pragma once

namespace testing_support {

// Every slot ranked (slot s at position 707 - s) in stable s mod 54 with its
// own hometown and ring-name rows; a running game on a tournament day of year 3,
// its serials, lifetime counts and stable points plausible for that age, the
// absence marks 0 or 1.
void consistent_world();

}  // namespace testing_support
