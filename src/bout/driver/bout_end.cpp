// The end of an exchange: the wrestler at the edge gets his chances, the end
// test, the wear of the exchange, who acts next (with the interludes in which
// one wrestler keeps the initiative), exhaustion and the stamina collapse.
#include <algorithm>
#include <climits>

#include "ai/bout_log.h"
#include "bout/driver/bout_run.h"
#include "bout/driver/charge.h"
#include "bout/driver/presentation.h"
#include "bout/driver/recording.h"
#include "bout/engine/bout.h"
#include "model/saturate.h"
#include "model/saved.h"
#include "model/settings.h"
#include "model/world.h"
#include "platform/kit.h"

namespace {

// Replay events of the sequence.
constexpr int kEvReversalNoBelt = 101, kEvEdgeSave = 102, kEvEdgeReversal = 103, kEvEdgeEscape = 104,
              kEvPostureBroken = 105, kEvUnsteady = 106, kEvUnsteadySpecial = 107, kEvSpeedSpecial = 108,
              kEvSpeedSpecialOffer = 118, kEvWaiting = 109, kEvExhaustedOther = 110, kEvExhaustedActor = 111,
              kEvCollapseOther = 112, kEvCollapseActor = 113;

// Text entries: technique tags and messages.
constexpr int kTagReversalNoBeltA = 5520, kMsgReversalNoBeltA = 5521;  // a at the edge (message names b)
constexpr int kTagReversalNoBeltB = 5522, kMsgReversalNoBeltB = 5523;  // b at the edge (message names a)
constexpr std::array<std::array<int, 3>, 2> kMsgEdgeSave = {{{5524, 5525, 5526}, {5527, 5528, 5529}}};
constexpr std::array<int, 2> kTagEdgeReversal = {5530, 5533};
constexpr std::array<int, 2> kMsgEdgeReversal = {5531, 5534};
constexpr std::array<int, 2> kMsgEdgeEscape = {5532, 5535};
constexpr int kMsgPostureBroken = 5536;
constexpr int kMsgUnsteady = 5540, kMsgKeepsInitiative = 5541;
constexpr int kMsgSpeed = 5542, kMsgSpeedLine = 5543;
constexpr std::array<int, 2> kMsgWaiting = {5544, 5546};  // second line is the entry after
constexpr std::array<int, 2> kMsgExhaustedOther = {5548, 5550};
constexpr std::array<int, 2> kMsgExhaustedActor = {5552, 5554};
constexpr int kTagCollapseOther = 5556, kMsgCollapseOther = 5557;
constexpr int kTagCollapseActor = 5559, kMsgCollapseActor = 5560;

constexpr int kDayCountMax = 99;

const RikisiRecord& rec(int slot) { return rikisi_table[static_cast<std::size_t>(slot)]; }
const NouryokuBlock& ab(int slot) { return rec(slot).nouryoku; }
bool on_belt(int grip) { return grip == kUwate || grip == kSitate; }
// A draw over a range that may exceed 32 bits (an ability times a setting).
int draw64(std::int64_t n) { return GetRand(static_cast<int>(std::clamp<std::int64_t>(n, 0, INT32_MAX))); }

void day_count(DayList& list) {
  std::uint8_t& v = list[day_entry()];
  if (v < kDayCountMax) ++v;
}

// The side (0 a, 1 b) of a wrestler slot.
std::size_t side_of(int a, int slot) { return slot == a ? 0 : 1; }

// The sequence of one exchange: which bout runs, its wrestlers, and the
// bookkeeping that only a live bout keeps.
struct EndRun {
  int a;
  int b;
  bool live;

  void record(int event) const {
    if (live) bout_video_step_record(event);
  }
  void tag(int entry) const {
    if (live) kimarite_tag_set(entry);
  }
  void count(DayList& list) const {
    if (live) day_count(list);
  }
  // False when the window went during the message.
  bool say(int first, int name_slot, int second = 0, bool with_line = false) const {
    return !live || bout_message(a, b, first, name_slot, second, with_line);
  }
};

// F below 50 needs two draws above it and a third below 50; from 50 up, one
// draw over G2 below the band's bound (98 and above: exactly 0).
bool reversal_no_belt_draw(int footwork) {
  const int g2 = gyakutensettei[2];
  if (footwork < 50) return GetRand(100) > footwork && GetRand(100) > footwork && GetRand(g2) < 50;
  struct Band {
    int below;
    int bound;
  };
  constexpr std::array<Band, 6> kBands = {{{60, 10}, {70, 9}, {80, 7}, {90, 5}, {95, 3}, {98, 2}}};
  for (const Band& band : kBands) {
    if (footwork < band.below) return GetRand(g2) < band.bound;
  }
  return GetRand(g2) == 0;
}

// A wrestler at the edge against an actor without a belt grip.
bool edge_reversal_no_belt(const EndRun& run) {
  BoutContext& c = bout_context;
  if (on_belt(c.migite_self) || on_belt(c.hidarite_self)) return true;
  const bool a_at_edge = c.ring_pos < -3;
  if (!a_at_edge && c.ring_pos <= 3) return true;
  if (!reversal_no_belt_draw(ab(a_at_edge ? run.b : run.a).asihakobi)) return true;
  if (on_belt(c.migite_opp) && on_belt(c.hidarite_opp)) {
    std::int32_t& arm = GetRand(1) == 0 ? c.migite_opp : c.hidarite_opp;
    arm = arm == kUwate ? kSoto : kSasi;
  }
  c.ring_pos = a_at_edge ? -3 : 3;
  c.balance_self = -1;
  run.tag(a_at_edge ? kTagReversalNoBeltA : kTagReversalNoBeltB);
  run.record(kEvReversalNoBelt);
  return a_at_edge ? run.say(kMsgReversalNoBeltA, run.b) : run.say(kMsgReversalNoBeltB, run.a);
}

// In a grapple, the wrestler at the edge holds on by his tenacity.
bool edge_save(const EndRun& run) {
  BoutContext& c = bout_context;
  if (c.ring_pos >= -3 && c.ring_pos <= 3) return true;
  const bool a_at_edge = c.ring_pos < -3;
  const int w = a_at_edge ? run.a : run.b;
  const int opp = a_at_edge ? run.b : run.a;
  const std::size_t s = a_at_edge ? 0 : 1;
  const std::int32_t n = edge_saves[s];
  const std::int64_t heavier = std::max<std::int64_t>(0, std::int64_t{ab(opp).taijuu} - ab(w).taijuu);
  const int extra = n == 0 ? 100 : n == 1 ? 150 : 200;
  if (draw64(heavier + extra) >= ab(w).nebari) return true;
  if (edge_saves[s] < INT32_MAX) ++edge_saves[s];
  run.count(day_side_lists[s].edge_save);
  if (n < 2) {
    c.ring_pos = a_at_edge ? -3 : 3;
  } else {
    c.ring_pos = 0;
    c.balance_opp = start_balance(other_rikisi);
    c.joutai_opp = 2;
  }
  run.record(kEvEdgeSave);  // the replay step shows the position after the save
  return run.say(kMsgEdgeSave[s][static_cast<std::size_t>(std::min(n, 2))], w);
}

// Apart, the agile wrestler at the edge reverses or slips away.
bool edge_agility(const EndRun& run) {
  BoutContext& c = bout_context;
  const bool a_at_edge = c.ring_pos < -3;
  if (!a_at_edge && c.ring_pos <= 3) return true;
  const std::int64_t va = ab(run.a).binnshousei;
  const std::int64_t vb = ab(run.b).binnshousei;
  const std::int64_t g0 = gyakutensettei[0];
  const std::int64_t g1 = gyakutensettei[1];
  const int x = draw64(va);
  const int y = draw64(vb);
  if (a_at_edge ? x <= y : y <= x) return true;
  const std::size_t s = a_at_edge ? 0 : 1;
  const int w = a_at_edge ? run.a : run.b;
  // Each contest draws a's number first; the wrestler at the edge must beat the other.
  const auto wins = [&](std::int64_t own_factor, std::int64_t setting) {
    if (a_at_edge) {
      const int mine = draw64(own_factor * va);
      return mine > draw64(vb * setting);
    }
    const int theirs = draw64(va * setting);
    return draw64(own_factor * vb) > theirs;
  };
  if (wins(5, g0)) {
    c.ring_pos = a_at_edge ? -3 : 3;
    c.balance_self = -1;
    run.tag(kTagEdgeReversal[s]);
    run.record(kEvEdgeReversal);
    return run.say(kMsgEdgeReversal[s], w);
  }
  if (wins(10, g1)) {
    c.ring_pos = a_at_edge ? -2 : 2;
    run.count(day_side_lists[s].edge_escape);
    run.record(kEvEdgeEscape);
    return run.say(kMsgEdgeEscape[s], w);
  }
  return true;
}

// Who acts in the next exchange. False when the window went.
bool next_actor(const EndRun& run) {
  BoutContext& c = bout_context;
  const int full_other = start_balance(other_rikisi);
  if (c.balance_opp < full_other && c.balance_opp < 6) {
    run.record(kEvUnsteady);
    if (!run.say(kMsgUnsteady, other_rikisi)) return false;
    actor_switch(run.a, run.b);
    bout_step(kSpecial, run.a, run.b);
    run.record(kEvUnsteadySpecial);
    if (!run.say(kMsgKeepsInitiative, other_rikisi)) return false;
    actor_switch(run.a, run.b);
    return true;
  }
  const int quick = ab(acting_rikisi).binnshousei;
  const int slow = ab(other_rikisi).binnshousei;
  if (slow < quick && GetRand(150) < quick - slow && c.phase != kSekkin) {
    if (run.live) disp_side = acting_side == 2 ? 1 : 2;
    actor_switch(run.a, run.b);
    bout_step(kSpecial, run.a, run.b);
    run.count(day_side_lists[side_of(run.a, acting_rikisi)].special);
    run.record(rec(other_rikisi).offer_today == 1 ? kEvSpeedSpecialOffer : kEvSpeedSpecial);
    const bool alive = run.say(kMsgSpeed, acting_rikisi, kMsgSpeedLine, true);
    if (run.live) disp_side = 0;
    actor_switch(run.a, run.b);
    return alive;
  }
  const int r = GetRand(300);
  if (r <= std::int64_t{ab(other_rikisi).sekkyokusei} + 200 || c.phase == kSekkin || rec(other_rikisi).sousaflag == 1) {
    actor_switch(run.a, run.b);
    return true;
  }
  // The other may wait instead of attacking, unless he stands near his own edge.
  const bool other_is_a = acting_side == 2;
  if (other_is_a ? c.ring_pos <= -2 : c.ring_pos >= 2) {
    actor_switch(run.a, run.b);
    return true;
  }
  const std::size_t s = other_is_a ? 0 : 1;
  actor_switch(run.a, run.b);
  bout_step(kMiai, run.a, run.b);
  run.count(day_side_lists[s].miai);
  run.record(kEvWaiting);
  const bool alive = run.say(kMsgWaiting[s], acting_rikisi, kMsgWaiting[s] + 1, true);
  actor_switch(run.a, run.b);
  return alive;
}

// Exhaustion of one wrestler: the leg drive halves each exchange his stamina stays
// below 0; his message once per bout.
bool exhaustion(const EndRun& run, int slot, bool is_actor) {
  BoutContext& c = bout_context;
  std::int32_t& k = rikisi_table[static_cast<std::size_t>(slot)].nouryoku.kerutikara;
  k = k / 2 + 1;
  (is_actor ? c.joutai_self : c.joutai_opp) = 0;
  (is_actor ? c.kuzure_self : c.kuzure_opp) = 1;
  (is_actor ? c.muki_self : c.muki_opp) = 1;
  run.record(is_actor ? kEvExhaustedActor : kEvExhaustedOther);
  const std::size_t s = side_of(run.a, slot);
  if (!run.live || exhaustion_shown[s] == 1 || !bout_shown(run.a, run.b)) return true;
  exhaustion_shown[s] = 1;
  const int first = (is_actor ? kMsgExhaustedActor : kMsgExhaustedOther)[s];
  return run.say(first, slot, first + 1, false);
}

}  // namespace

void actor_switch(int a, int b) {
  bout_context_swap_sides();
  if (acting_side == 1) {
    acting_side = 2;
    acting_rikisi = b;
    other_rikisi = a;
  } else {
    acting_side = 1;
    acting_rikisi = a;
    other_rikisi = b;
  }
}

int bout_loser_result(int a, bool actor_loses) {
  const int loser = actor_loses ? acting_rikisi : other_rikisi;
  return loser == a ? 2 : 1;
}

int exchange_end(int a, int b, BoutKind kind) {
  const EndRun run{a, b, kind == kBoutLive};
  BoutContext& c = bout_context;

  // Steps 1 and 2: a bout settled by an accepted offer keeps no edge chance.
  const bool offer = run.live && (rec(a).offer_today == 1 || rec(b).offer_today == 1);
  if (!offer) {
    if (!edge_reversal_no_belt(run)) return kBoutWindowGone;
    if (c.phase == kKumiai && !edge_save(run)) return kBoutWindowGone;
    if (c.phase == kHanare && !edge_agility(run)) return kBoutWindowGone;
  }

  // Ring-out, then a fall.
  if (const int r = charge_end_result(); r != 0) return r;

  // Unsteadiness marks.
  if (c.balance_opp < start_balance(other_rikisi) && c.balance_opp < 6) c.kuzure_opp = 1;
  if (c.balance_self < start_balance(acting_rikisi) && c.balance_self < 6) c.kuzure_self = 1;

  // A push may break the other's posture.
  if (chosen_waza == kOsi && c.joutai_opp != 0 && GetRand(100) > ab(other_rikisi).konjou) {
    --c.joutai_opp;
    run.record(kEvPostureBroken);
    if (!run.say(kMsgPostureBroken, other_rikisi)) return kBoutWindowGone;
  }

  // The stamina the exchange costs.
  saturating_add(c.stamina_self, -(GetRand(ab(acting_rikisi).taijuu / 30) + 1));
  saturating_add(c.stamina_opp, -(GetRand(ab(other_rikisi).taijuu / 60) + 1));

  // The other recovers some balance.
  const int full_other = start_balance(other_rikisi);
  if (c.balance_opp < full_other) {
    const int d = ab(other_rikisi).baransu - GetRand(100);
    if (d > 0) c.balance_opp = std::min(c.balance_opp + d / 10 + 1, full_other);
  }

  if (!next_actor(run)) return kBoutWindowGone;

  // Exhaustion of the other, then of the actor.
  if (c.stamina_opp < 0 && !exhaustion(run, other_rikisi, false)) return kBoutWindowGone;
  if (c.stamina_self < 0 && !exhaustion(run, acting_rikisi, true)) return kBoutWindowGone;

  // Stamina collapse, the other first.
  if (c.stamina_opp < -5) {
    c.balance_opp = 0;
    run.tag(kTagCollapseOther);
    run.record(kEvCollapseOther);
    if (!run.say(kMsgCollapseOther, other_rikisi, kMsgCollapseOther + 1)) return kBoutWindowGone;
    return bout_loser_result(a, false);
  }
  if (c.stamina_self < -5) {
    c.balance_self = 0;
    run.tag(kTagCollapseActor);
    run.record(kEvCollapseActor);
    if (!run.say(kMsgCollapseActor, acting_rikisi, kMsgCollapseActor + 1)) return kBoutWindowGone;
    return bout_loser_result(a, true);
  }
  return kBoutGoesOn;
}
