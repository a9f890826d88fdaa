/*
 * Fills in and repairs the global tables of a just-loaded world in place. The markers choose which
 * blocks get defaults; the charge runs are checked whatever the markers say, and the cap whenever
 * the play mode is own training. Order matters: the charge-run pass reads S sets that the tactics
 * step may have just reset, and the play-mode answer is stored before the training reset and the
 * cap test consult the mode. A step that returns false ends the sequence at once.
 */
#include "persist/slot_updates.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "model/heya.h"
#include "model/rikisi.h"
#include "model/sakusen.h"
#include "model/saved.h"
#include "model/shell.h"
#include "model/text_field.h"
#include "model/ui_text.h"
#include "model/world.h"
#include "persist/world_load.h"
#include "platform/kit.h"
#include "ui/choice.h"
#include "ui/frame.h"
#include "ui/palette.h"
#include "ui/present.h"
#include "world/derived_lists.h"
#include "world/training_defaults.h"

namespace {

constexpr const char* kUndefined = "undefined";
constexpr int kTatiaiLast = 19;  // the last charge pattern
constexpr std::int32_t kUnlimited = 999;

// ---- step 1: the K set of a save that ended before the K-set names ----------------------
constexpr int kStyleFirst = 24, kStyleLast = 47;  // the styles that carry a K set
// The style table's blocks of each phase: actions 2 g, use limits 2 g + 1.
constexpr int kOpeningActions = 0, kOpeningLimits = 1, kGripActions = 4, kGripLimits = 5;

// Needs r.sakusen to be a valid row of the style table; the caller admits only 24 to 47. The row
// is taken first because the style is cleared at the end.
void k_set_from_style(int w) {
  RikisiRecord& r = rikisi_table[w];
  SakusenRecord& s = sakusen_table[w];
  const auto row = static_cast<std::size_t>(r.sakusen);
  const auto& blocks = waza_pattern_table.blocks;
  text_field_set(k_name_table[w], text_of(waza_pattern_table.names[row]));
  // Only the first opening slot decides. A limit of 3 gives open style 1; a limit of 999 gives 0
  // when the action is 1, and 2 for another action.
  if (blocks[kOpeningLimits][row][0] != kUnlimited) {
    r.k_open_style = 1;
  } else {
    r.k_open_style = blocks[kOpeningActions][row][0] == 1 ? 0 : 2;
  }
  for (int i = 0; i < 5; ++i) {
    r.k_waza[i] = blocks[kGripActions][row][i];
    r.k_waza_limit[i] = blocks[kGripLimits][row][i];
    // The wrestler's own charge order moves into the K set before the identity order 0 to 4
    // overwrites it; swapping these two lines would lose it.
    s.k_tatiai[i] = r.tatiai_kitei[i];
    r.tatiai_kitei[i] = i;
  }
  r.sakusen = 0;
  s.mode = sakusen_mode::kset;
}

// Unlike the style conversion, this leaves r.sakusen as loaded.
void k_set_default(int w) {
  RikisiRecord& r = rikisi_table[w];
  SakusenRecord& s = sakusen_table[w];
  s.mode = sakusen_mode::kitei;
  text_field_set(k_name_table[w], kUndefined);
  r.k_open_style = 0;
  r.reserved19372 = {2, 3, 4};
  for (int i = 0; i < 5; ++i) {
    r.k_waza[i] = 8;
    r.k_waza_limit[i] = 1;
    s.k_tatiai[i] = i;
  }
}

void tactics_of_shorter_save() {
  for (int w = 0; w < kRikisiCount; ++w) {
    // Must come before the branch below, which sets the final mode over the default one.
    sakusen_record_defaults(sakusen_table[w]);  // the S set, both rule lists and mode
    text_field_set(k_name_table[w], kUndefined);
    const std::int32_t style = rikisi_table[w].sakusen;
    if (style >= kStyleFirst && style <= kStyleLast) {
      k_set_from_style(w);
    } else {
      k_set_default(w);
    }
    refresh_if_stale();
  }
}

// ---- step 2: S-set charge candidates and use limits ---------------------------------------
// A set whose first two candidates are equal becomes a run from the first,
// kept within the charge patterns.
bool tachiai_runs_fix() {
  // Only the first two candidates are compared, so repeats further along stay. Starting from 5
  // gives 5, 6, 7, 8, 9; starting from 18 gives 18, 19, 19, 19, 19.
  for (SakusenRecord& s : sakusen_table) {
    if (s.s_tatiai[0] == s.s_tatiai[1]) {
      const int first = s.s_tatiai[0];
      for (int i = 0; i < 5; ++i) s.s_tatiai[i] = static_cast<std::uint8_t>(std::min(first + i, kTatiaiLast));
    }
    if (window_gone_check()) return false;
  }
  return true;
}

// ---- step 3: the training state ------------------------------------------------------------
constexpr UiRect kTrainZone = kAnswerFirst;
constexpr UiRect kKeepZone = kAnswerSecond;
constexpr UiRect kOwnOnlyZone{500, 449, 612, 465};

// The play-mode question: false when the window is gone.
bool play_mode_question() {
  ClearDrawScreen();
  DrawBox(0, 0, 639, 479, colour_black(), 1);
  ui_frame_draw();
  DrawString(187, 369, ui(1275), colour_text());
  DrawString(187, 385, ui(4631), colour_text());
  DrawString(187, 401, ui(4632), colour_text());
  const bool own_only = game_mode[kGameModeOwnHeyaOnly] == 1;
  DrawString(187, 449, ui(own_only ? 4633 : 4635), colour_choice());
  DrawString(500, 449, ui(own_only ? 4634 : 4636), colour_choice());
  present_frame();
  // The middle zone answers only while own_heya_only is not set.
  const int pick =
      own_only ? ui_choose({kTrainZone, kNoRect, kOwnOnlyZone}) : ui_choose({kTrainZone, kKeepZone, kOwnOnlyZone});
  if (pick < 0) return false;
  // The empty middle zone keeps its position, so the last zone is 2 in both layouts. Pick 1
  // changes nothing.
  if (pick == 0) {
    game_mode[kGameModePlayMode] = kPlayModeOwnTraining;
    rikisi_list_mode = 0;
  } else if (pick == 2) {
    game_mode[kGameModeOwnHeyaOnly] = 1;
  }
  return true;
}

void training_state_reset() {
  game_mode[kGameModeSet] = 1;
  for (HeyaRecord& h : heya_table) h.member_bonus = 0;
  heya_training_capacity.fill(18);
  // own_heya is used as an index below, so a value outside the table leaves every heya at 18.
  if ((play_mode() == kPlayModeOwnTraining || play_mode() == kPlayModeOwnWrestler) && own_heya >= 0 &&
      own_heya < kHeyaCount) {
    heya_training_capacity[static_cast<std::size_t>(own_heya)] = 12;
  }
  for (int w = 0; w < kRikisiCount; ++w) {
    sakusen_pick[w] = 0;
    seichou_kind[w] = 1;
    seichou_work[w] = 1;
    keikoryou_row_defaults(w);
    nouryoku_prev_fill(w);
  }
  for (KeikoItem& k : keiko_item_table) k.item_count = 0;
}

// ---- step 4: the ability cap ----------------------------------------------------------------
constexpr std::int32_t kCapLow = 250, kCapHigh = 600;

bool ability_cap_prompt() {
  ClearDrawScreen();
  DrawBox(0, 0, 639, 479, colour_black(), 1);
  ui_frame_draw();
  for (int n = 0; n <= 6; ++n) DrawString(187, 50 + 24 * n, ui(4637 + n), colour_text());
  for (int n = 0; n <= 4; ++n) DrawString(187, 369 + 16 * n, ui(4644 + n), colour_text());
  present_frame();
  const int value = KeyInputNumber(339, 433, kCapHigh, kCapLow, 0);  // no cancel
  // Accepted numbers start at 250, so a lower result means no entry was made, and the stored cap
  // stays untouched.
  if (value < kCapLow) {                                             // the window is gone
    game_state = kGameStateQuit;
    return false;
  }
  game_mode[kGameModeOwnKeikoLimit] = value;
  return true;
}

}  // namespace

bool slot_world_update(const SlotMarkers& markers) {
  if (!markers.a) tactics_of_shorter_save();
  if (!tachiai_runs_fix()) return false;
  if (!markers.b) {
    for (auto& limits : sakusen_limit_table) limits.fill(0);
  }

  // Computer training forces the reset even when the save held the block. Outside langmode 0 the
  // reset runs without the question.
  if (!markers.c || play_mode() == kPlayModeComputerTraining) {
    if (langmode == 0 && !play_mode_question()) return false;
    training_state_reset();
  }

  // Read after the question, since its answer can switch to own training and make the cap matter.
  // 249 or 601 prompts; 250 and 600 pass.
  const std::int32_t cap = game_mode[kGameModeOwnKeikoLimit];
  if (play_mode() == kPlayModeOwnTraining && (cap < kCapLow || cap > kCapHigh) && !ability_cap_prompt()) return false;

  // Follows the tactics step because that step rewrites wrestler records the lists derive from.
  if (!loaded_lists_rebuild()) return false;

  keiko_item_catalogue_set();
  return true;
}
