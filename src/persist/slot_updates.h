// The last phase of a slot load: the loaded world brought up to date and made
// consistent with itself before the season resumes. In order: the tactics of
// a save that ended before the K-set names, the S-set charge candidates and
// the use limits, the training state (with the play-mode question in the
// Japanese interface), the ability-cap prompt, the lists derived from the
// wrestler records and the training-item catalogue.
#pragma once

// Which of the three late blocks the loaded file held in full: k_name_table
// (a), sakusen_limit_table (b), keikoryou (c).
struct SlotMarkers {
  bool a = true, b = true, c = true;
};

// Runs the six steps. False when the window is gone (game_state 1); the
// steps already done stay done.
bool slot_world_update(const SlotMarkers& markers);
