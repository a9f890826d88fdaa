// The parameter editor: the player rewrites one wrestler by hand on the
// parameter sheet (every ability and potential, age, decline age, stable,
// hometown, ring name and reincarnation mark), can raise his abilities to
// their potentials and save, load and delete user wrestler files. Every
// change goes into his record at once; apply makes the changes the new
// starting point once his stable has room and an elder, revert goes back to
// it, and leaving with changes asks which of the two, or back to the sheet.
#pragma once

#include <array>
#include <cstdint>

#include "model/rikisi.h"

// The wrestler as he was on entry or at the last apply, and his ring name then.
extern RikisiRecord rikisi_backup;
extern std::array<char, 12> sikona_backup;

// Results of one input cycle above param_max: leave, delete files, load a
// file, save a file, fill to potentials (param_max + 1 .. + 5); -1 when the
// window is gone.
enum ParamInput : int {
  kParamLeave = 1,
  kParamFilesDelete = 2,
  kParamFileLoad = 3,
  kParamFileSave = 4,
  kParamFill = 5,
};

// Runs the editor for the wrestler in slot `rikisi` until the player leaves
// or the window is gone (game_state is then 1).
void rikisi_param_edit(int rikisi);
// Runs the sheet until one input ends the cycle: a typed number within
// param_min..param_max, param_max + a ParamInput, or -1 when the window is
// gone. The number entry of `entry_length` digits is drawn at (entry_x,
// entry_y) and deleted before it returns.
int rikisi_param_input_run(int rikisi, int entry_x, int entry_y, int entry_length);

// The picture of one pass of the input cycle: cleared, the cursor box, the
// sheet, the bounds line and the number entry `handle` at (entry_x, entry_y)
// (none for -1), presented.
void param_sheet_pass_draw(int rikisi, int entry_x, int entry_y, int handle);

// Stores a typed value `v` for param_code into the wrestler's record.
void param_value_store(int rikisi, std::int32_t v);
// Raises the 29 trained current values to their potentials.
void param_fill_to_potentials(int rikisi);
// The code a held cursor key (KEY_INPUT_UP, _RIGHT, _DOWN, _LEFT) moves the
// selection from `code` to; -1 when it does not move.
int param_cursor_moved(int key, int code);
// The lowest age the age steps reach: 43 less one for each six tournaments
// short of 180 on the record.
std::int32_t param_age_low(const RikisiRecord& r);
// Applies the changes after the capacity checks, `from_dialog` choosing the
// refusals' texts; false (a refusal shown, a key pressed, nothing applied)
// when the stable has more than 20 members or no elder.
bool param_apply(int rikisi, bool from_dialog);
// The same without the new backups; param_backup_take takes them.
bool param_apply_checked(int rikisi, bool from_dialog);
void param_backup_take(int rikisi);
// Puts the record and ring name back as they were at entry or the last apply.
void param_revert(int rikisi);
