/*
 * Turns one finished bout into learning: it first updates the meeting and charge-pattern counters,
 * then moves the learned scores up for the winner and down for the loser. The score part covers
 * the opening charge and then the logged actions, and runs only when the learned scores are
 * present. The bout's patterns and log are read from shared state, so they must still describe
 * this bout when the call is made.
 */
#include "ai/bout_learn.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "ai/bout_log.h"
#include "ai/learned_scores.h"
#include "bout/engine/bout.h"

namespace {
bool pattern_valid(int p) { return p >= 0 && p < kTatiaiPatterns; }

// The situations one side has already been judged in during this call; a
// bout logs at most 100 entries, so a short list is enough.
struct SeenKeys {
  std::array<int, kBoutLogEntries> keys{};
  int count = 0;
  bool insert(int key) {  // false when the key was there already
    if (std::find(keys.begin(), keys.begin() + count, key) != keys.begin() + count) return false;
    // No bounds check is needed: a side inserts at most once per log entry, and the array has room
    // for kBoutLogEntries keys.
    keys[static_cast<std::size_t>(count++)] = key;
    return true;
  }
};

// The range test relies on the action codes from kMigiKaesi to kHidariMakikae staying contiguous.
bool judged_after_bout(int action) {
  return action == kOsi || action == kKumi || (action >= kMigiKaesi && action <= kHidariMakikae);
}

void charge_score_step(int w, int o, int pattern, bool raise, int percent) {
  std::uint8_t* record = tatiai_record(w, o);
  const int score = record_score(record, pattern);
  record_score_store(record, pattern, raise ? score_raise(score, percent) : score_lower(score, percent));
}

void action_score_step(int w, int o, int n, bool raise, int percent) {
  std::uint8_t* record = learned_record(w, o);
  const int score = record_score(record, n);
  record_score_store(record, n, raise ? score_raise(score, percent) : score_lower(score, percent));
}

int entry_key(std::size_t i) {
  const BoutLog& log = bout_log;
  return situation_key(log.log_waza[i], log.log_yotsu[i], log.log_belt_mr[i], log.log_belt_hr[i], log.log_belt_mo[i],
                       log.log_belt_ho[i], log.log_joutai_class[i]);
}
}  // namespace

// Invalid slots, a wrestler paired with himself, or a winner who is neither side leave everything
// untouched.
void bout_result_learn(int a, int b, int winner) {
  if (!rikisi_slot_valid(a) || !rikisi_slot_valid(b) || a == b || (winner != a && winner != b)) return;
  const int w = winner;
  const int l = winner == a ? b : a;
  const int pa = tatiai_pattern_a;
  const int pb = tatiai_pattern_b;
  const int pw = winner == a ? pa : pb;
  const int pl = winner == a ? pb : pa;
  const int g = rank_gap_class(w, l);
  const int up = rank_gap_up(g);
  const int down = rank_gap_down(g);
  const auto sa = static_cast<std::size_t>(a);
  const auto sb = static_cast<std::size_t>(b);
  const auto sw = static_cast<std::size_t>(w);

  count_up(meet_count[sa][sb]);
  count_up(meet_count[sb][sa]);

  const bool extension = learning_extension_present();
  // Each side is counted with its own pattern; an invalid one skips that side alone.
  for (auto [self, opp, p] : {std::array{a, b, pa}, std::array{b, a, pb}}) {
    if (!pattern_valid(p)) continue;
    count_up(tatiai_bosuu[static_cast<std::size_t>(self)][static_cast<std::size_t>(p)]);
    count_up(tatiai_bosuu_run[static_cast<std::size_t>(self)][static_cast<std::size_t>(p)]);
    if (extension) count_up(rbetut_bosuu_at(self, opp, p));
  }
  if (pattern_valid(pw)) {
    count_up(tatiai_kouka[sw][static_cast<std::size_t>(pw)]);
    count_up(tatiai_kouka_run[sw][static_cast<std::size_t>(pw)]);
    if (extension) count_up(rbetut_kouka_at(w, l, pw));
  }

  if (!learned_scores_present()) return;
  if (pattern_valid(pw)) charge_score_step(w, l, pw, true, up);
  if (pattern_valid(pl)) charge_score_step(l, w, pl, false, down);
  // The diagonal record takes the same step whoever the opponent was; since a and b differ, it
  // never clashes with a real pairing. If 9 beats 4, records (9,4) and (9,9) rise while (4,9) and
  // (4,4) fall.
  if (pattern_valid(pw)) charge_score_step(w, w, pw, true, up);
  if (pattern_valid(pl)) charge_score_step(l, l, pl, false, down);

  SeenKeys winner_seen;
  SeenKeys loser_seen;
  for (std::size_t i = 0; i < kBoutLogEntries && bout_log.log_actor[i] != -1; ++i) {
    const int actor = bout_log.log_actor[i];
    const int other = bout_log.log_other[i];
    if (!rikisi_slot_valid(actor) || !rikisi_slot_valid(other)) continue;
    if (!judged_after_bout(bout_log.log_waza[i])) continue;
    const int key = entry_key(i);
    if (key < 0 || key >= kSituationKeys) continue;
    const int n = ai_index_table[static_cast<std::size_t>(key)];
    if (n < 0 || n >= kSituationSlots) continue;
    if (actor == w) {
      // A situation repeated in the bout moves the scores once per side. The sets are separate, so
      // one key can be raised for the winner and lowered for the loser.
      if (!winner_seen.insert(key)) continue;
      action_score_step(w, other, n, true, up);
      action_score_step(w, w, n, true, up);
    } else {
      if (!loser_seen.insert(key)) continue;
      action_score_step(actor, other, n, false, down);
      action_score_step(actor, actor, n, false, down);
    }
  }
}
