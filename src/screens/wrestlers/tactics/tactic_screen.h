// What the three tactic screens share: the apply-and-undo set-up on
// sakusen_edited, the notice on a cleared screen, the tachiai group step, the
// names drawn from their tables and the file buttons' calls.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

#include "ui/apply_undo.h"
#include "ui/stepped_value.h"

// The file operations a tactic screen's buttons call. Tests put a routine of
// their own in place of one (a load writing the record as a load would).
struct SakusenFileCalls {
  void (*save)(std::int32_t rikisi);
  void (*load)(std::int32_t rikisi);
  void (*remove)();
};
extern SakusenFileCalls sakusen_k_files;
extern SakusenFileCalls sakusen_s_files;

// The tachiai group's step on its first candidate: 0, 4, ..., 16 and round.
// A pattern is 0..19, so no candidate ends above 19.
inline constexpr StepRule kTatiaiGroupStep{0, 16, 4, true};
inline constexpr std::int32_t kTatiaiLast = 19;
// Candidate i (0-4) of tachiai group g: 4g + i, kept at 19 at most.
std::int32_t sakusen_group_candidate(int group, int i);

// The text entries in `colour` one under another from (x, y) every 16
// pixels on the kit's notice (notice_page), and a press. kFixGone when the
// window is gone (game_state is then 1), else kFixDone.
int sakusen_notice(std::initializer_list<int> entries, int x, int y, unsigned colour);
// The same in grey from (187,369): the notices of apply and of leaving.
int sakusen_notice(std::initializer_list<int> entries);

// The apply-and-undo routine on sakusen_edited with the labels from
// `labels` (back, apply, undo) and the confirmation's texts from `confirm`
// (title, keep, restore, back to editing); the screen adds its callbacks.
ApplyUndo sakusen_apply_undo(int labels, int confirm);

// Names from their tables, empty for a number outside the table.
std::string sakusen_tatiai_name(std::int32_t pattern);
std::string sakusen_waza_name(std::int32_t action);
std::string sakusen_style_name(std::int32_t style);
// The wrestler's ring name.
std::string sakusen_ring_name(std::int32_t rikisi);

// The left panel's file buttons of `calls` (save at row 12, load at 16,
// delete at 20), tested in that order: a clicked one waits 200 ms, runs its
// call, redraws the screen with `redraw` and waits `settle_ms` more.
void sakusen_file_buttons(const SakusenFileCalls& calls, std::int32_t rikisi, void (*redraw)(std::int32_t),
                          int settle_ms);
