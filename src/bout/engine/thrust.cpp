// The actions played from a distance and the way into the grapple: the thrust
// (osi), closing in (kumi) and the engagement (yotsu).
#include <array>
#include <cstdint>

#include "bout/engine/step.h"

namespace bout {

namespace {

// Both arms pushing together: the two strengths added, then halved.
I64 arms_term(const N& n) { return (I64{n.migiwanryoku} + n.hidariwanryoku) / 2; }

// Against an off-balance opponent the actor straightens up by one level.
void rise_posture() {
  if (bout_context.joutai_self < 2) ++bout_context.joutai_self;
}

// What every outcome of the thrust and of closing in leaves on the actor.
void free_arms(int pose) {
  BoutContext& c = bout_context;
  c.kuzure_self = 0;
  c.muki_self = 1;
  c.migite_self = kNasi;
  c.hidarite_self = kNasi;
  c.pose_migi_self = pose;
  c.pose_hidari_self = pose;
}

}  // namespace

// Action 1: up to three thrusts, each against more of the opponent's weight
// counted less (3, 2, 1); the first that lands advances 3, 2 or 1.
int action_osi() {
  BoutContext& c = bout_context;
  if (c.phase != kHanare || !posture_ok(c.joutai_self) || !posture_ok(c.joutai_opp) || !flag_ok(c.kuzure_opp))
    return -1;
  const N& a = actor().nouryoku;
  const N& o = opponent().nouryoku;
  const bool steady = c.kuzure_opp == 0;
  const int first = 1285 + 7 * (6 * c.joutai_self + 2 * c.joutai_opp + c.kuzure_opp);
  constexpr std::array<int, 3> kWeight = {3, 2, 1};

  int outcome = 3;  // the attempt that landed; 3: none did
  for (int i = 0; i < 3 && outcome == 3; ++i) {
    const I64 mine = draw(rr(0)) + I64{a.taijuu} + arms_term(a) + a.tuki + leg_term(a, c.joutai_self);
    const I64 his = draw(rr(0)) + I64{kWeight[static_cast<std::size_t>(i)]} * o.taijuu + o.juunansei / 2 +
                    (steady ? leg_term(o, c.joutai_opp) : 0);
    if (mine < his) continue;
    // A steady opponent must still be caught by the thrust itself.
    if (steady && draw(150) >= I64{a.tuki} + 30) continue;
    outcome = i;
  }

  if (!steady) rise_posture();
  free_arms(1);
  line(first + 2 * outcome);
  if (outcome < 3) {
    advance(kWeight[static_cast<std::size_t>(outcome)]);
    tag(first + 2 * outcome + 1);
  } else {
    no_tag();
  }
  return 0;
}

// Action 2: close in. An opponent still at rest, or reaching for the grapple
// himself, is closed on at once; a thrusting one must be beaten first.
int action_kumi() {
  BoutContext& c = bout_context;
  if (c.phase != kHanare) return -1;
  int n = 0;
  bool closed = true;
  if (c.pose_migi_opp == 0 && c.pose_hidari_opp == 0) {
    n = 1411;
  } else if (c.pose_migi_opp == 2 && c.pose_hidari_opp == 2) {
    n = 1412;
  } else {
    if (!posture_ok(c.joutai_self) || !posture_ok(c.joutai_opp) || !flag_ok(c.kuzure_opp)) return -1;
    const N& a = actor().nouryoku;
    const N& o = opponent().nouryoku;
    const bool steady = c.kuzure_opp == 0;
    const I64 mine = draw(rr(0)) + I64{a.taijuu} + arms_term(a) + a.ategai + leg_term(a, c.joutai_self);
    const I64 his = draw(rr(0)) + I64{o.taijuu} + arms_term(o) + o.tuki + (steady ? leg_term(o, c.joutai_opp) : 0);
    closed = mine >= his;
    n = 1413 + 4 * (3 * c.joutai_self + c.joutai_opp) + 2 * (1 - c.kuzure_opp) + (closed ? 0 : 1);
    if (!steady) rise_posture();
  }
  if (closed) c.phase = kSekkin;
  free_arms(2);
  line(n);
  no_tag();
  return 0;
}

// ---- action 3, the engagement ---------------------------------------------------------

namespace {

// The grapple formations, named from the actor's side.
enum Formation : int { kMigiyotsu, kHidariyotsu, kInside11, kInside10, kOutside11, kOutside10 };

struct ArmSet {
  int grip, pose;
};
// Actor's right, actor's left, opponent's right, opponent's left.
constexpr std::array<std::array<ArmSet, 4>, 6> kFormations = {{
    {{{kSasi, 12}, {kSoto, 10}, {kSasi, 12}, {kSoto, 10}}},  // migiyotsu
    {{{kSoto, 10}, {kSasi, 12}, {kSoto, 10}, {kSasi, 12}}},  // hidariyotsu
    {{{kSasi, 12}, {kSasi, 12}, {kSoto, 11}, {kSoto, 11}}},  // actor inside, outside arms 11
    {{{kSasi, 12}, {kSasi, 12}, {kSoto, 10}, {kSoto, 10}}},  // actor inside, outside arms 10
    {{{kSoto, 11}, {kSoto, 11}, {kSasi, 12}, {kSasi, 12}}},  // actor outside, outside arms 11
    {{{kSoto, 10}, {kSoto, 10}, {kSasi, 12}, {kSasi, 12}}},  // actor outside, outside arms 10
}};

void form(int f) {
  BoutContext& c = bout_context;
  const auto& arms = kFormations[static_cast<std::size_t>(f)];
  c.phase = kKumiai;
  c.migite_self = arms[0].grip;
  c.pose_migi_self = arms[0].pose;
  c.hidarite_self = arms[1].grip;
  c.pose_hidari_self = arms[1].pose;
  c.migite_opp = arms[2].grip;
  c.pose_migi_opp = arms[2].pose;
  c.hidarite_opp = arms[3].grip;
  c.pose_hidari_opp = arms[3].pose;
}

// One arm contest of the engagement: the actor's arm ability against the
// opponent's facing one, height counting for (+2) or against (-2) each side.
struct YotsuContest {
  Ability mine, his;
  int height;
};
constexpr YotsuContest kRightArmpit = {&N::migiwakikatasa, &N::hidariwakikatasa, -2};
constexpr YotsuContest kLeftArmpit = {&N::hidariwakikatasa, &N::migiwakikatasa, -2};
constexpr YotsuContest kRightArm = {&N::migiwanryoku, &N::hidariwanryoku, 2};
constexpr YotsuContest kLeftArm = {&N::hidariwanryoku, &N::migiwanryoku, 2};

// Which side, aiming at the double inside grip, fights with the weighted terms.
enum Weighted : int { kEven, kActorWeighted, kOpponentWeighted };

I64 yotsu_sum(const N& n, Ability ability, int height, bool weighted) {
  const I64 own = weighted ? (I64{2} * (n.*ability)) / 3 : I64{n.*ability};
  const I64 charge = weighted ? n.tatiaijutu / 3 : n.tatiaijutu / 2;
  return draw(rr(1)) + own + I64{height} * n.sinchou + charge + n.binnshousei / 2;
}

// True when the actor wins (a tie is his).
bool yotsu_contest(const YotsuContest& k, Weighted w = kEven) {
  const I64 mine = yotsu_sum(actor().nouryoku, k.mine, k.height, w == kActorWeighted);
  const I64 his = yotsu_sum(opponent().nouryoku, k.his, k.height, w == kOpponentWeighted);
  return mine >= his;
}

// A row of the aim table. kNone rows settle without a contest; kContest rows
// fight one contest (drawn whenever the row is reached); kSeries rows fight
// the attempts of a series; kChance is the formation draw of two aimless
// wrestlers.
enum RowKind : int { kNone, kContest, kSeries, kChance };
struct AimRow {
  int self, opp;
  RowKind kind;
  const YotsuContest* contest;
  Weighted weighted;
  int won_formation, won_line;    // the outcome without a contest, or the contest won
  int lost_formation, lost_line;  // the contest lost
};

constexpr std::array<AimRow, 25> kAimRows = {{
    {0, 0, kChance, nullptr, kEven, 0, 0, 0, 0},
    {0, 1, kNone, nullptr, kEven, kMigiyotsu, 1450, 0, 0},
    {1, 0, kNone, nullptr, kEven, kMigiyotsu, 1451, 0, 0},
    {0, 2, kNone, nullptr, kEven, kHidariyotsu, 1452, 0, 0},
    {2, 0, kNone, nullptr, kEven, kHidariyotsu, 1453, 0, 0},
    {0, 3, kNone, nullptr, kEven, kInside11, 1454, 0, 0},
    {3, 0, kNone, nullptr, kEven, kOutside11, 1455, 0, 0},
    {0, 4, kNone, nullptr, kEven, kOutside10, 1456, 0, 0},
    {4, 0, kNone, nullptr, kEven, kInside10, 1457, 0, 0},
    {1, 1, kNone, nullptr, kEven, kMigiyotsu, 1458, 0, 0},
    {1, 2, kContest, &kRightArmpit, kEven, kMigiyotsu, 1459, kHidariyotsu, 1460},
    {2, 1, kContest, &kLeftArmpit, kEven, kHidariyotsu, 1461, kMigiyotsu, 1462},
    {1, 3, kContest, &kLeftArm, kEven, kMigiyotsu, 1463, kInside11, 1464},
    {3, 1, kContest, &kRightArm, kEven, kOutside11, 1465, kMigiyotsu, 1466},
    {1, 4, kContest, &kRightArmpit, kOpponentWeighted, kMigiyotsu, 1467, kOutside10, 1468},
    {4, 1, kContest, &kLeftArmpit, kActorWeighted, kInside10, 1469, kMigiyotsu, 1470},
    {2, 2, kNone, nullptr, kEven, kHidariyotsu, 1471, 0, 0},
    {2, 3, kContest, &kRightArm, kEven, kHidariyotsu, 1472, kInside11, 1473},
    {3, 2, kContest, &kLeftArm, kEven, kOutside11, 1474, kHidariyotsu, 1475},
    {2, 4, kContest, &kLeftArmpit, kOpponentWeighted, kHidariyotsu, 1476, kOutside10, 1477},
    {4, 2, kContest, &kRightArmpit, kActorWeighted, kInside10, 1478, kHidariyotsu, 1479},
    {3, 3, kSeries, nullptr, kEven, 0, 0, 0, 0},
    {3, 4, kNone, nullptr, kEven, kOutside11, 1484, 0, 0},
    {4, 3, kNone, nullptr, kEven, kInside10, 1485, 0, 0},
    {4, 4, kSeries, nullptr, kEven, 0, 0, 0, 0},
}};
constexpr int kNoAimLine = 1490;  // aims that no charge plan gives

// A series of up to three attempts of two contests: the right-side contest
// first, and the left-side one only when the first went the way the attempt
// needs; the first attempt whose two results match settles the formation.
struct SeriesAttempt {
  bool first_won, second_won;
  int formation, line;
};
struct Series {
  const YotsuContest* right;
  const YotsuContest* left;
  std::array<SeriesAttempt, 3> attempts;
  int fallback_formation, fallback_line;
};
constexpr Series kBothOutside = {
    &kRightArm,
    &kLeftArm,
    {{{true, true, kOutside11, 1480}, {false, true, kMigiyotsu, 1481}, {true, false, kHidariyotsu, 1482}}},
    kInside11,
    1483};
// clang-format off
constexpr Series kBothInside = {&kRightArmpit,
                                &kLeftArmpit,
                                {{{true, true, kInside10, 1486},
                                  {true, false, kMigiyotsu, 1487},
                                  {false, true, kHidariyotsu, 1488}}},
                                kOutside10,
                                1489};
// clang-format on

void play_series(const Series& s) {
  for (const SeriesAttempt& t : s.attempts) {
    if (yotsu_contest(*s.right) != t.first_won) continue;
    if (yotsu_contest(*s.left) != t.second_won) continue;
    form(t.formation);
    line(t.line);
    return;
  }
  form(s.fallback_formation);
  line(s.fallback_line);
}

// The formation that two aimless wrestlers fall into, by GetRand(3).
constexpr std::array<int, 4> kChanceFormations = {kMigiyotsu, kHidariyotsu, kInside11, kOutside11};
// Its line is not a text-table entry: the same Japanese words (CP932) in
// every interface language.
constexpr const char* kChanceLine =
    "\x82\xa8\x82\xc1\x82\xc6\x8e\x6c\x82\xc2\x82\xc9\x91\x67\x82\xf1\x82\xbe\x82\xbc";  // おっと四つに組んだぞ

}  // namespace

// Action 3: the aims of the two charge plans set the four arms.
int action_yotsu() {
  BoutContext& c = bout_context;
  if (c.phase != kSekkin) return -1;
  no_tag();
  for (const AimRow& row : kAimRows) {
    // A contest row fights its contest as soon as it is reached, matching or not.
    const bool won = row.kind == kContest ? yotsu_contest(*row.contest, row.weighted) : true;
    if (row.self != c.nerai_self || row.opp != c.nerai_opp) continue;
    switch (row.kind) {
      case kChance:
        form(kChanceFormations[static_cast<std::size_t>(draw(3) & 3)]);
        line_text(kChanceLine);
        break;
      case kSeries: play_series(row.self == kNeraiRyouuwate ? kBothOutside : kBothInside); break;
      default:
        form(won ? row.won_formation : row.lost_formation);
        line(won ? row.won_line : row.lost_line);
        break;
    }
    return 0;
  }
  line(kNoAimLine);
  return 0;
}

}  // namespace bout
