// The grip fights: kaesi turns an inside arm outside the opponent's arm,
// makikae works an outside arm inside it. Each is one procedure for the right
// arm, with the left arm as the mirror: the arms and their abilities swap.
#include <array>
#include <cstddef>
#include <cstdint>

#include "bout/engine/step.h"

namespace bout {
namespace {

// The actor's working arm and the opponent's arm that meets it.
struct Side {
  Field work;
  Field work_pose;
  Field opposing;
  Field opposing_pose;
  Arm actor;     // the working arm's abilities
  Arm opponent;  // the opposing arm's abilities
};
constexpr Side kRightSide{&C::migite_self,     &C::pose_migi_self, &C::hidarite_opp,
                          &C::pose_hidari_opp, kRightArmAbilities, kLeftArmAbilities};
constexpr Side kLeftSide{&C::hidarite_self, &C::pose_hidari_self, &C::migite_opp,
                         &C::pose_migi_opp, kLeftArmAbilities,    kRightArmAbilities};

// A fight's working-arm states (g = 0, 1) and opposing-arm states (h = 0, 1).
struct Situations {
  std::array<int, 2> work;
  std::array<int, 2> opposing;
};

// The situation number 18g + 6*joutai_self + 2*joutai_opp + h, or -1 when the
// fight does not apply: not engaged, an arm in neither of its states, or a
// posture level outside 0..2.
int situation(const Side& side, const Situations& s) {
  const C& c = bout_context;
  if (c.phase != kKumiai) return -1;
  if (!posture_ok(c.joutai_self) || !posture_ok(c.joutai_opp)) return -1;
  const int g = index_of(s.work, c.*side.work);
  const int h = index_of(s.opposing, c.*side.opposing);
  if (g < 0 || h < 0) return -1;
  return 18 * g + 6 * c.joutai_self + 2 * c.joutai_opp + h;
}

// One contest on rr2, the actor drawing first; a tie goes to the actor.
bool actor_wins(std::int64_t actor_terms, std::int64_t opponent_terms) {
  const std::int64_t actor_sum = draw(rr(2)) + actor_terms;
  const std::int64_t opponent_sum = draw(rr(2)) + opponent_terms;
  return actor_sum >= opponent_sum;
}

std::int64_t sum(const N& n, Ability a, Ability b) { return std::int64_t{n.*a} + n.*b; }

// The first-contest terms a posture grid picks: W armpit and squeeze, K arm
// and arm-wrap.
enum Terms { W, K };

// Pose taken from the posture grid instead of a fixed code.
constexpr int kGridPose = -1;

// One row of a fight's outcome table.
struct Outcome {
  int work;
  int work_pose;
  int opposing;  // kKeep: the opposing arm keeps its grip
  int opposing_pose;
};
constexpr int kKeep = -1;

// Writes an outcome: both arms, the actor's flags, the line, no tag.
void finish(const Side& side, const Outcome& o, int grid_pose, int line_entry) {
  C& c = bout_context;
  c.*side.work = o.work;
  c.*side.work_pose = o.work_pose == kGridPose ? grid_pose : o.work_pose;
  if (o.opposing != kKeep) c.*side.opposing = o.opposing;
  c.*side.opposing_pose = o.opposing_pose == kGridPose ? grid_pose : o.opposing_pose;
  c.kuzure_self = 1;
  c.muki_self = 1;
  line(line_entry);
  no_tag();
}

// ---- kaesi -----------------------------------------------------------------------------

constexpr Situations kKaesiSituations{{kSasi, kSitate}, {kSoto, kUwate}};

struct KaesiCell {
  Terms defence;     // the opponent's first-contest terms
  int success_pose;  // the actor's working arm after a success
  int failure_pose;  // the opponent's arm after a failure against soto
};
// [joutai_self][joutai_opp]
constexpr std::array<std::array<KaesiCell, 3>, 3> kKaesiGrid = {{
    {{{W, 10, 10}, {W, 11, 10}, {W, 11, 10}}},
    {{{K, 10, 11}, {W, 10, 10}, {W, 11, 10}}},
    {{{K, 10, 11}, {K, 10, 11}, {W, 10, 11}}},
}};

// [h][won]: the opposing arm soto or uwate, the attempt foiled or made.
constexpr std::array<std::array<Outcome, 2>, 2> kKaesiOutcomes = {{
    {{{kSasi, 6, kKeep, kGridPose}, {kSoto, kGridPose, kSasi, 12}}},
    {{{kSasi, 6, kKeep, 14}, {kSoto, kGridPose, kSitate, 14}}},
}};

constexpr std::array<int, 2> kKaesiBase = {2646, 2718};

// ---- makikae ---------------------------------------------------------------------------

constexpr Situations kMakikaeSituations{{kSoto, kUwate}, {kSasi, kSitate}};

struct MakikaeCell {
  Terms attack;      // the actor's first-contest terms
  int success_pose;  // the opponent's arm after a success from sasi
};
// [joutai_self][joutai_opp]
constexpr std::array<std::array<MakikaeCell, 3>, 3> kMakikaeGrid = {{
    {{{W, 10}, {K, 10}, {K, 10}}},
    {{{W, 11}, {W, 10}, {K, 10}}},
    {{{W, 11}, {W, 11}, {W, 10}}},
}};

// [h][won]: the opposing arm sasi or sitate, the attempt foiled or made.
constexpr std::array<std::array<Outcome, 2>, 2> kMakikaeOutcomes = {{
    {{{kSoto, 7, kKeep, 12}, {kSasi, 12, kSoto, kGridPose}}},
    {{{kSoto, 7, kKeep, 14}, {kSasi, 12, kUwate, 14}}},
}};

constexpr std::array<int, 2> kMakikaeBase = {2790, 2862};

}  // namespace

// Actions 10 and 11: arm work, then turning the arm over by strength and height.
int action_kaesi(int action) {
  if (action != kMigiKaesi && action != kHidariKaesi) return -1;
  const int left = action - kMigiKaesi;
  const Side& side = left ? kLeftSide : kRightSide;
  const int k = situation(side, kKaesiSituations);
  if (k < 0) return -1;

  const C& c = bout_context;
  const N& a = actor().nouryoku;
  const N& o = opponent().nouryoku;
  const KaesiCell& cell = kKaesiGrid[static_cast<std::size_t>(c.joutai_self)][static_cast<std::size_t>(c.joutai_opp)];
  const std::int64_t defence = cell.defence == K ? sum(o, side.opponent.wanryoku, side.opponent.kakaekomi)
                                                 : sum(o, side.opponent.wakikatasa, side.opponent.sibori);
  const bool won = actor_wins(sum(a, side.actor.wanryoku, side.actor.kaesi), defence) &&
                   actor_wins(sum(a, side.actor.wanryoku, &N::sinchou), sum(o, side.opponent.wanryoku, &N::sinchou));

  const std::size_t h = static_cast<std::size_t>(k % 2);
  finish(side, kKaesiOutcomes[h][won], won ? cell.success_pose : cell.failure_pose,
         kKaesiBase[static_cast<std::size_t>(left)] + 2 * k + (won ? 0 : 1));
  return 0;
}

// Actions 12 and 13: arm work, then getting inside, where height tells against a wrestler.
int action_makikae(int action) {
  if (action != kMigiMakikae && action != kHidariMakikae) return -1;
  const int left = action - kMigiMakikae;
  const Side& side = left ? kLeftSide : kRightSide;
  const int k = situation(side, kMakikaeSituations);
  if (k < 0) return -1;

  const C& c = bout_context;
  const N& a = actor().nouryoku;
  const N& o = opponent().nouryoku;
  const MakikaeCell& cell =
      kMakikaeGrid[static_cast<std::size_t>(c.joutai_self)][static_cast<std::size_t>(c.joutai_opp)];
  const std::int64_t attack = cell.attack == K ? sum(a, side.actor.wanryoku, side.actor.kakaekomi)
                                               : sum(a, side.actor.wakikatasa, side.actor.sibori);
  // Each wrestler's own agility (halved) and height (twice, against him).
  auto getting_inside = [](const N& n, Ability wakikatasa) {
    return std::int64_t{n.tatiaijutu} + n.*wakikatasa + n.binnshousei / 2 - 2 * std::int64_t{n.sinchou};
  };
  const std::int64_t reversal = std::int64_t{o.tatiaijutu} + sum(o, side.opponent.wanryoku, side.opponent.kaesi);
  const bool won = actor_wins(a.tatiaijutu + attack, reversal) &&
                   actor_wins(getting_inside(a, side.actor.wakikatasa), getting_inside(o, side.opponent.wakikatasa));

  const std::size_t h = static_cast<std::size_t>(k % 2);
  finish(side, kMakikaeOutcomes[h][won], cell.success_pose,
         kMakikaeBase[static_cast<std::size_t>(left)] + 2 * k + (won ? 0 : 1));
  return 0;
}

}  // namespace bout
