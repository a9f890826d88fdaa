// What a bout shows: the show test and the screens and messages that
// bout_run calls at fixed points of its stages. Presentation never
// changes a bout: no draw, no field of the bout state and no result depends on
// what these routines do. Every routine that can wait returns false when the
// window went during it (game_state is then 1) and true otherwise. For a bout
// that is not shown every screen and message routine does nothing and returns
// true; only the hand prompt and the player's charge menus are drawn whether
// the bout is shown or not, and the Esc test runs in every bout.
#pragma once

#include <cstdint>
#include <optional>

#include "bout/driver/bout_screen.h"
#include "bout/driver/choice.h"

// True when the bout of a and b is shown: either wrestler's kansenflag is 1
// or a switched-on viewing group matches the bout at its place in the day
// (day_bout_count and day_bout_index). The fast-forward mode is not looked
// at: a kansenflag wrestler's bout is shown while fast-forwarding too.
bool bout_shown(int a, int b);
// The same for a default win, by its one wrestler.
bool bout_shown(int a);

// The ring name of a wrestler slot (the first name for a bad name number).
const char* bout_ring_name(int slot);

// The wait after a message presented just now, `limit` ms at most: until
// nothing is held (at most auto_advance_wait_ms), then until something is
// pressed (the same bound), then until a proceed input (the proceed tab,
// Enter or keypad Enter, a button down in the bout area) or `limit`. Stale
// frames are presented again. False when the window went.
bool message_wait(std::int32_t limit);

// The intro screen of a shown bout, before the computer's adaptation.
bool bout_intro_screen(int a, int b);
// The player's charge menus of a hand-operated a, then b (bout_run leaves them
// out while fast-forwarding); a choice replaces that side's charge plan.
bool player_charge_menus(int a, int b);
// The charge result of a shown bout (both sides' charge events, powers, aims).
bool charge_result_display(int a, int b);
// The message after the charge: the bout decided at the charge, or the first actor.
bool charge_outcome_message(int a, int b, bool decided);
// The Esc test at the head of every exchange (the quit prompt, or while
// fast-forwarding the status screen). False when the program is to end.
bool bout_esc_check(int a, int b);

// The applied step of an exchange: the crowd reaction (ring_pos against
// `ring_pos_before`), the bout view, the actor's name and bout_line.
bool exchange_step_message(int a, int b, ChoiceBranch branch, int ring_pos_before);
// An exchange without an applied action: the branch's notice; `scan_count` is
// the rule branch's scan count (100 after a full scan).
bool exchange_notice(int a, int b, ChoiceBranch branch, int scan_count);
// The hand prompt for the actor in the present phase, with the suggested
// action (-1 none); drawn and presented.
bool hand_prompt_show(int a, int b, int suggestion);

// One message of the end of an exchange: `first` with the ring name of wrestler
// `name_slot`, and `second` (0 none) drawn with bout_line as its argument when
// `second_with_line`, else as plain text.
bool bout_message(int a, int b, int first, int name_slot, int second, bool second_with_line);

// ---- the wrestler panel view ------------------------------------------------------
// The first of nine text entries of each drawing of the view: a's and b's name
// lines, a's stable line (plain, with the offer balance, offers taken but
// balance 0), b's the same, the back label.
struct PanelEntries {
  int first;          // opened
  int after_current;  // after this tournament's bout of the pair was shown
  int after_earlier;  // after an earlier tournament's bout was shown
};
// Both wrestlers' panels with the meeting rows between them, until the back
// label is clicked; a right click on a meeting row opens that tournament's
// recorded bout of the pair. False when the window went.
bool wrestler_panel_view(int a, int b, const PanelEntries& entries);

struct PastTournament {
  std::int32_t year;
  std::int32_t month;
  friend constexpr bool operator==(const PastTournament&, const PastTournament&) = default;
};
// The tournament of meeting row k (0-14): the (k + 1)-th before the current
// one (in month 8 the (k + 1)-th most recent); none before year 1.
std::optional<PastTournament> meeting_row_tournament(int k);
