// What the action handlers of a bout step share: the wrestlers, the draws,
// the line and tag writers and the ring movement. Only the engine includes it.
#pragma once

#include <cstdint>

#include "bout/engine/bout.h"
#include "model/rikisi.h"

namespace bout {

// The actor's and the opponent's records (slots range-checked by bout_step).
const RikisiRecord& actor();
const RikisiRecord& opponent();

// One draw of the random source, 0..n inclusive (n <= 0 gives 0).
int draw(int n);
// bout_rand_range slot 0..3 as it stands now (rr0..rr3).
int rr(int slot);

// Copies entry n of the text table into bout_line.
void line(int n);
// Copies a NUL-terminated CP932 text into bout_line (for the one line that is
// not a text-table entry).
void line_text(const char* cp932);
// Copies at most the first 8 bytes of entry m into kimarite_tag, never
// ending on a lead byte; bytes 0..8 are zeroed first.
void tag(int m);
// Empties kimarite_tag.
void no_tag();
// Moves ring_pos k toward the opponent's edge (negative k drives the actor back).
void advance(int k);

// The throw-failure gate of actions 14-21: draws GetRand(nagehandan) and,
// when the throw fails at once, writes its outcome and returns true.
bool throw_failure_gate(int action);

// The handlers, one per action family. Each returns 0 after writing an
// outcome and -1 when no block of the action applies.
int action_special();
int action_miai();
int action_osi();
int action_kumi();
int action_yotsu();
int action_grip(int action);          // 4-7
int action_seme();                    // 8
int action_kaesi(int action);         // 10, 11
int action_makikae(int action);       // 12, 13
int action_belt_throw(int action);    // 14-17
int action_arm_throw(int action);     // 18-21

}  // namespace bout
