#include "screens/stables/own_heya_tab.h"

#include <array>
#include <cstddef>

#include "model/editor_flags.h"
#include "model/heya.h"
#include "model/keiko_plan.h"
#include "model/sakusen.h"
#include "model/saved.h"
#include "model/shell.h"
#include "model/world.h"
#include "model/wrestler_page.h"
#include "people/retire_cards.h"
#include "platform/kit.h"
#include "screens/settings/ai/ai_tools.h"
#include "screens/stables/editor/shozoku_history.h"
#include "screens/stables/links.h"
#include "screens/stables/training_plan.h"
#include "screens/wrestlers/browser.h"
#include "screens/wrestlers/editor/param_editor.h"
#include "screens/wrestlers/editor/sikona_input.h"
#include "screens/wrestlers/rikisi_page.h"
#include "screens/wrestlers/tactics/sakusen_k.h"
#include "screens/wrestlers/tactics/sakusen_preset.h"
#include "screens/wrestlers/tactics/sakusen_s.h"
#include "season/head_to_head.h"
#include "tournament_rules/withdrawal_screens.h"
#include "ui/frame.h"
#include "ui/name_input.h"
#include "ui/present.h"
#include "ui/settings_frame.h"
#include "world/derived_lists.h"

OwnHeyaTools own_heya_tools{&ai_keiko_run, &ai_score_browse};

namespace {

constexpr int kPauseMs = 200;
constexpr int kEditorPauseMs = 300;

constexpr UiRect kViewNormal{280, 350, 329, 365};
constexpr UiRect kViewTraining{330, 350, 380, 365};
constexpr UiRect kRenameLine{187, 24, 267, 40};
constexpr UiRect kAiTraining{575, 433, 623, 449};
constexpr UiRect kLearnedScores{400, 230, 448, 246};
constexpr UiRect kItimonLink{200, 460, 280, 476};
constexpr UiRect kTosiyoriLink{300, 460, 380, 476};
constexpr UiRect kKyuujouHistory{400, 460, 480, 476};
constexpr UiRect kShozokuHistory{500, 460, 580, 476};
constexpr UiRect kHeyaLink{187, 72, 298, 87};

// What a control did: nothing (not hit, or not offered), acted (the pass
// goes on with the next control), the tab is left, the window is gone.
enum class Step { none, acted, leave, gone };

std::size_t at(std::int32_t i) { return static_cast<std::size_t>(i); }
RikisiRecord& selected() { return rikisi_table[at(selected_rikisi)]; }
SakusenRecord& selected_sakusen() { return sakusen_table[at(selected_rikisi)]; }

// ---- the picture ----------------------------------------------------------------------
// When the season opens the stable's own screens, after every tournament:
// the training-item shop and the training amounts with play mode 1, the
// amounts alone with play mode 2; with play mode 0 the computer trains.
constexpr std::array<int, 3> kSeasonScreensLine = {0, 14664, 14665};
constexpr int kSeasonScreensX = 187, kSeasonScreensY = 417;

void season_screens_line_draw() {
  const std::int32_t m = play_mode();
  if (m < 1 || m >= static_cast<std::int32_t>(kSeasonScreensLine.size())) return;
  screen_text_draw(
      {.entry = kSeasonScreensLine[at(m)], .x = kSeasonScreensX, .y = kSeasonScreensY, .face = Face::small});
}

// The list shown first made to hold the wrestler shown.
void page_draw() {
  rikisi_list_selected_follow();
  ClearDrawScreen();
  ui_frame_draw();
  rikisi_page_draw(selected_rikisi);
  season_screens_line_draw();
}
void page_show() {
  page_draw();
  present_frame();
}
// The page drawn again after an effect, then its pause (none for 0).
Step shown(int pause_ms) {
  page_show();
  if (pause_ms > 0) WaitTimer(pause_ms);
  return window_gone_check() ? Step::gone : Step::acted;
}

// ---- leaving ----------------------------------------------------------------------------
// The tab left for the screen already in screen_id: the watch flags in
// line, the plan written (a failed write leaves the old file; the tab is
// left all the same).
Step left() {
  kansen_sousa_restore();
  keiko_plan_write();
  return Step::leave;
}

// ---- the browser places the AI tools may move ------------------------------------------
// The list shown among them: with the wrestler and the list places put back
// but another list left showing (the picker's browsing), the list would light
// another wrestler than the page shows, and the next pass act on him.
// clang-format off
constexpr std::array<std::int32_t*, 11> kBrowserPlaces = {
    &selected_rikisi, &rikisi_page_no,  &rikisi_page_row,  &own_list_row,      &kansen_page_no,
    &kansen_page_row, &rinne_page_no,   &rinne_page_row,   &kyuujou_list_page, &kyuujou_list_row,
    &rikisi_list_mode,
};
// clang-format on
// Runs `tool` for the selected wrestler with the places put back afterwards.
void with_places_kept(int (*tool)(std::int32_t)) {
  std::array<std::int32_t, kBrowserPlaces.size()> kept{};
  for (std::size_t i = 0; i < kept.size(); ++i) kept[i] = *kBrowserPlaces[i];
  tool(selected_rikisi);
  for (std::size_t i = 0; i < kept.size(); ++i) *kBrowserPlaces[i] = kept[i];
}

// ---- the tactic mode switch ---------------------------------------------------------------
// One step of the switch from a mode not operated by hand; the English
// interface and memory-short mode take their own next mode where one is
// given (-1: the same as the rest).
struct ModeStep {
  std::int8_t from, next, next_english, next_memory_short;
  std::int8_t sousaflag_after;  // 1: the player operates him from then on
};
using namespace sakusen_mode;
constexpr std::array<ModeStep, 5> kModeSteps = {{
    {kitei, kset, sset, -1, 0},
    {kset, sset, -1, -1, 0},
    {sset, gakushuu, -1, deep, 0},
    {gakushuu, deep, -1, -1, 0},
    {deep, kitei, -1, -1, 1},
}};
std::int8_t next_mode(const ModeStep& s) {
  if (langmode != 0 && s.next_english >= 0) return s.next_english;
  if (memoryfusokuflag != 0 && s.next_memory_short >= 0) return s.next_memory_short;
  return s.next;
}

// ---- the controls, each after its hit test and condition -------------------------------
Step training_grid() { return keiko_grid_click(selected_rikisi) ? shown(0) : Step::none; }

Step view_normal() {
  rikisi_page_training = 0;
  return shown(0);
}
Step view_training() {
  rikisi_page_training = 1;
  return shown(0);
}

// Japanese: the typed entry. English: the kanji keyboard or the typed entry,
// as the player chooses.
Step ring_name_change() {
  const std::int32_t r = selected_rikisi;
  const auto typed = [r] {
    sikona_input(r);
    return game_state == kGameStateQuit ? -1 : 1;
  };
  if (name_input(sikona_table[at(r)], typed, true) == -1 || window_gone_check()) return Step::gone;
  return shown(kPauseMs);
}

Step ai_training() {
  with_places_kept(own_heya_tools.ai_keiko);
  if (window_gone_check()) return Step::gone;
  return shown(0);
}
// The press that ends the wait after the viewer goes on through the pass.
Step learned_scores() {
  with_places_kept(own_heya_tools.ai_scores);
  if (window_gone_check()) return Step::gone;
  page_show();
  if (wait_input_release_press() == -1 && window_gone_check()) return Step::gone;
  return Step::acted;
}

Step faction_list() {
  screen_id = ScreenId::heya_list;
  return left();
}
Step elder_list() {
  screen_id = ScreenId::tosiyori_list;
  return left();
}

Step withdrawal_history() {
  kyuujou_history_show(selected_rikisi);
  if (window_gone_check()) return Step::gone;
  if (screen_id != ScreenId::own_heya_tab) return left();  // a tab of the history's frame
  return shown(kPauseMs);
}
Step membership_history() {
  shozoku_history_show(selected_rikisi);
  if (window_gone_check()) return Step::gone;
  return shown(kPauseMs);
}

Step bout_offer() {
  head_to_head_show(selected_rikisi, selected().aite[at(day - 11)]);
  if (window_gone_check()) return Step::gone;
  return shown(0);
}

// Retired, the game ends at once: nothing is written on the way out.
Step own_wrestler_retire() {
  own_rikisi_retire_prompt();
  if (game_state == kGameStateQuit) return Step::gone;
  return shown(0);
}

// After the editor: the reincarnation list again (list 3 shown: the entry at
// its place selected) and every hometown label.
Step wrestler_editor() {
  rikisi_param_edit(selected_rikisi);
  if (window_gone_check()) return Step::gone;
  rinne_list_rebuild();
  if (rikisi_list_mode == kListRinne) rikisi_list_place_select(kListRinne);
  hometown_labels_rebuild();
  return shown(kEditorPauseMs);
}

Step tactic_editor() {
  switch (selected_sakusen().mode) {
    case kitei: sakusen_preset_choose(selected_rikisi); break;
    case kset: sakusen_k_edit(selected_rikisi); break;
    default: sakusen_s_edit(selected_rikisi); break;
  }
  sakusen_edited = 0;
  if (window_gone_check()) return Step::gone;
  return shown(0);
}

// Hand operation first, its click ending the switch for this pass; then the
// steps in order, each on the mode as it stands, so a button held through
// the pause goes on to the next.
Step mode_switch() {
  RikisiRecord& r = selected();
  SakusenRecord& s = selected_sakusen();
  if (r.sousaflag == 1) {
    if (ui_rect_clicked(kPageModeButton) != 1) return Step::none;
    s.mode = kitei;
    r.sousaflag = 0;
    return shown(kPauseMs);
  }
  Step done = Step::none;
  for (const ModeStep& m : kModeSteps) {
    if (s.mode != m.from || ui_rect_clicked(kPageModeButton) != 1) continue;
    s.mode = next_mode(m);
    r.sousaflag = m.sousaflag_after;
    done = shown(kPauseMs);
    if (done == Step::gone) return done;
  }
  return done;
}

Step browser() {
  const int answer = rikisi_browser_input({true, true}, &page_draw);
  if (answer == -1) return Step::gone;
  return answer == 1 ? Step::acted : Step::none;
}

Step heya_link() {
  if (!heya_id_valid(selected().heyaID)) return Step::none;
  heya_tab_open(selected().heyaID);
  return left();
}

Step tabs_and_enter() { return tab_or_enter_chosen(kTabOwnHeya) ? left() : Step::none; }

// ---- the conditions -----------------------------------------------------------------------
bool always() { return true; }
bool wrestler_shown() { return rikisi_slot_valid(selected_rikisi); }
bool training_shown() { return rikisi_page_training == 1; }
bool japanese() { return langmode == 0 && wrestler_shown(); }
bool bout_offered() { return rikisi_bout_offered(selected_rikisi); }
// In own-wrestler mode the player may end the career of his own wrestler.
bool retire_offered() {
  return play_mode() == kPlayModeOwnWrestler && wrestler_shown() && selected().heyaID == own_heya;
}
bool editor_offered() { return editors_offered() && wrestler_shown(); }
bool tactic_access() { return rikisi_tactic_access(selected_rikisi); }
bool tactic_editable() {
  const std::int8_t mode = selected_sakusen().mode;
  return tactic_access() && selected().sousaflag == 0 && (mode == kitei || mode == kset || mode == sset);
}

// A control of the tab: its rectangle (kNoRect: the control tests its own
// places), its condition and its effect.
struct TabControl {
  UiRect rect;
  bool (*offered)();
  Step (*act)();
};
// In the order the tab tests them in each pass.
const std::array<TabControl, 18> kControls = {{
    {kNoRect, training_shown, training_grid},
    {kViewNormal, always, view_normal},
    {kViewTraining, always, view_training},
    {kRenameLine, wrestler_shown, ring_name_change},
    {kAiTraining, japanese, ai_training},
    {kLearnedScores, wrestler_shown, learned_scores},
    {kItimonLink, always, faction_list},
    {kTosiyoriLink, always, elder_list},
    {kKyuujouHistory, wrestler_shown, withdrawal_history},
    {kShozokuHistory, wrestler_shown, membership_history},
    {kPageCornerButton, bout_offered, bout_offer},
    {kPageCornerButton, retire_offered, own_wrestler_retire},
    {kPageEditButton, editor_offered, wrestler_editor},
    {kPageTacticButton, tactic_editable, tactic_editor},
    {kNoRect, tactic_access, mode_switch},
    {kNoRect, always, browser},
    {kHeyaLink, wrestler_shown, heya_link},
    {kNoRect, always, tabs_and_enter},
}};

ScreenAnswer own_heya_tab_input() {
  for (const TabControl& c : kControls) {
    if (!c.offered()) continue;
    if (!(c.rect == kNoRect) && ui_rect_clicked(c.rect) != 1) continue;
    const Step s = c.act();
    if (s == Step::leave) return ScreenAnswer::leave;
    if (s == Step::gone || window_gone_check()) return ScreenAnswer::leave;
  }
  return ScreenAnswer::none;
}

}  // namespace

void own_heya_tab_run() { screen_loop(own_heya_tab_input, page_show, 0, false); }
