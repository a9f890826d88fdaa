// The action of one exchange, chosen for the acting wrestler by his tactic
// mode: the learned scores, the rule program, the network, the default action
// plan of his style, or the player's buttons and keys. The live bout and the
// silent practice bout share every branch; BoutKind names their differences.
#pragma once

#include <array>
#include <cstdint>

// Which bout runs the rules: a live bout of bout_run, or a silent practice bout
// (no hand and no network branch, no kumi bar in the learning branch, no
// bookkeeping, no messages).
enum BoutKind : int {
  kBoutLive = 0,
  kBoutPractice = 1,
};

// The branch that chooses an exchange's action.
enum ChoiceBranch : int {
  kBranchNone = -1,  // practice bout, tactic mode without a branch: nothing is chosen
  kBranchLearning = 0,
  kBranchRule = 1,
  kBranchNetwork = 2,
  kBranchPlan = 3,
  kBranchHand = 4,
};

// ---- the default action plans ----------------------------------------------------
inline constexpr int kPlanSlots = 5;
using PlanRow = std::array<std::int32_t, kPlanSlots>;
// One side's plan for the bout: actions and use limits while apart and in grips.
struct DefaultPlan {
  PlanRow hanare_waza;
  PlanRow hanare_limit;
  PlanRow kumiai_waza;
  PlanRow kumiai_limit;
};
// [side - 1]; filled before the charge is finished for a side in mode kitei or
// kset, all 0 (no usable slot) for a side in any other mode.
extern std::array<DefaultPlan, 2> default_plans;
inline constexpr std::int32_t kPlanUnlimited = 999;

// The plan of `side` (1 a, 2 b) for wrestler `slot` by his tactic mode as it
// now stands: kitei takes row `style` (0..23) of the style table's apart and
// grip pairs, kset builds it from his opening style and his own five actions.
void default_plan_fill(int side, int slot, int style);

// The plan's use counts of the bout ([phase block] rows 1 and 2 of
// waza_pattern_used), all five slots of `side` in `phase` (kHanare, kKumiai).
std::int32_t* plan_counts(int side, int phase);

// Where one exchange stands in the plan: the slot to try and the attempts made.
struct PlanCursor {
  int slot = 0;
  int attempts = 0;
  bool tried = false;  // the last action given was tried and did not apply
};
// The next action of the plan of `side` in the present phase, its use counted;
// -1 when the exchange has no action: five attempts failed, or one pass over
// the five slots found none usable. Sekkin gives yotsu and counts nothing.
// Call again after a step that did not apply.
int plan_next_action(int side, PlanCursor& cursor);

// ---- branches --------------------------------------------------------------------
// The branch for the acting wrestler `actor`: by his tactic mode (the learning
// mode plays as kitei while the learned scores are not held); the hand branch
// only in a live bout, not fast-forwarding, for a hand-operated kitei or kset
// wrestler, whether the bout is shown or not (the prompt draws itself).
ChoiceBranch choice_branch(int actor, BoutKind kind);

// The learning branch's scan over the 22 actions from a drawn start: the best
// learned score of the actor against the other in the present situation
// (ties to the first met), skipping what his charge plan bars (`kumi_bar`:
// also kumi for a plan aimed at no formation); -1 when no action has a score.
int learning_scan(int side, bool kumi_bar);
// The scan, then the random action by the actor's recent losses against the
// other: one GetRand(99); below AIwazarandomritu[k] an action drawn among those
// that have a score slot (grip fights excluded) replaces the scan's, when any.
int learning_choose(int side, bool kumi_bar);

// The hand branch: the suggestion, the prompt, then the buttons and keys of
// the present phase until one yields an action, or the time limit gives
// special. -1 when the window went (game_state 1).
int hand_choose(int a, int b);
// True when the last hand_choose's action came from the time limit, not
// from the player.
extern bool hand_choice_timed_out;
// The key digit the hand prompt shows beside its suggestion `action`: one
// per action, whatever the phase and grips (0 for actions never suggested).
int hand_key_number(int action);
