#include "bout/presets/sakusen_rules.h"

#include "bout/engine/bout.h"
#include "model/world.h"
#include "model/world_reset.h"
#include "platform/kit.h"

SakusenUseCount sakusen_use_count{};

void sakusen_use_count_reset() {
  for (auto& side : sakusen_use_count)
    for (auto& list : side) list.fill(0);
}

namespace {

[[maybe_unused]] const bool registered = world_reset_register(&sakusen_use_count_reset);

// The ring classes of c_ring 1..5: the actor's position p in lo..hi. The
// classes overlap; p = -4 or 4 (a wrestler already out) falls in none.
struct RingClass {
  int lo;
  int hi;
};
constexpr std::array<RingClass, 6> kRingClasses = {{
    {0, -1},   // 0: unused (no condition)
    {-3, -3},  // 1: at his own edge
    {-3, -2},  // 2: near his own edge
    {-1, 1},   // 3: in the middle
    {2, 3},    // 4: near the opponent's edge
    {3, 3},    // 5: at the opponent's edge
}};

bool ring_holds(int code, int p) {
  if (code < 1 || code > 5) return false;
  return p >= kRingClasses[code].lo && p <= kRingClasses[code].hi;
}

// c_joutai: the actor's posture (left) against the opponent's (right).
bool joutai_holds(int code, int self, int opp) {
  switch (code) {
    case 1: return self > opp;
    case 2: return self >= opp;
    case 3: return self == opp;
    case 4: return self <= opp;
    case 5: return self < opp;
    default: return false;
  }
}

// A belt-grip condition: 1 the arm does not hold `grip`, 2 it does.
bool grip_holds(int code, int arm, int grip) {
  if (code == 1) return arm != grip;
  if (code == 2) return arm == grip;
  return false;
}

// The rows of one list of a record, read where they stand.
struct ListRows {
  const SakusenRow& waza;
  const std::array<SakusenRow, kSakusenConditions>& cond;
  const SakusenRow& percent;
  const std::int8_t* limit;  // the list's 100 bytes of the limit row
};

ListRows list_rows(int actor, int list) {
  const SakusenRecord& s = sakusen_table[actor];
  const std::int8_t* limits = sakusen_limit_table[actor].data() + list * kSakusenSlots;
  if (list == kHanareList) return {s.hanare_waza, s.hanare_cond, s.hanare_percent, limits};
  return {s.kumiai_waza, s.kumiai_cond, s.kumiai_percent, limits};
}

bool matches(const ListRows& rows, int side, int slot) {
  using namespace sakusen_cond;
  const BoutContext& c = bout_context;
  const auto cond = [&](int row) -> int { return rows.cond[row][slot]; };
  const auto test = [&](int row, bool holds) { return cond(row) == 0 || holds; };
  const int p = side == 1 ? c.ring_pos : -c.ring_pos;
  return test(c_ring, ring_holds(cond(c_ring), p)) &&
         test(c_joutai, joutai_holds(cond(c_joutai), c.joutai_self, c.joutai_opp)) &&
         test(c_yotsu, cond(c_yotsu) == yotsu_class(c.migite_self, c.hidarite_self)) &&
         test(c_uwate_migi, grip_holds(cond(c_uwate_migi), c.migite_self, kUwate)) &&
         test(c_uwate_hidari, grip_holds(cond(c_uwate_hidari), c.hidarite_self, kUwate)) &&
         test(c_sitate_migi, grip_holds(cond(c_sitate_migi), c.migite_self, kSitate)) &&
         test(c_sitate_hidari, grip_holds(cond(c_sitate_hidari), c.hidarite_self, kSitate)) &&
         test(c_uwate_migi_opp, grip_holds(cond(c_uwate_migi_opp), c.migite_opp, kUwate)) &&
         test(c_uwate_hidari_opp, grip_holds(cond(c_uwate_hidari_opp), c.hidarite_opp, kUwate)) &&
         test(c_sitate_migi_opp, grip_holds(cond(c_sitate_migi_opp), c.migite_opp, kSitate)) &&
         test(c_sitate_hidari_opp, grip_holds(cond(c_sitate_hidari_opp), c.hidarite_opp, kSitate));
}

bool args_valid(int side, int actor) { return (side == 1 || side == 2) && rikisi_slot_valid(actor); }

}  // namespace

bool sakusen_rule_matches(int side, int actor, int list, int slot) {
  if (!args_valid(side, actor) || (list != kHanareList && list != kKumiaiList)) return false;
  if (slot < 0 || slot >= kSakusenSlots) return false;
  return matches(list_rows(actor, list), side, slot);
}

SakusenChoice sakusen_choose_action(int side, int actor, SakusenUseCount& use_count) {
  constexpr SakusenChoice kNone{-1, kSakusenSlots};
  if (!args_valid(side, actor)) return kNone;
  const int phase = bout_context.phase;
  if (phase == kSekkin) return {kYotsu, kSakusenSlots};
  if (phase != kHanare && phase != kKumiai) return kNone;

  const int list = phase == kHanare ? kHanareList : kKumiaiList;
  const ListRows rows = list_rows(actor, list);
  auto& counts = use_count[side - 1][list];
  for (int slot = 0; slot < kSakusenSlots; ++slot) {
    if (!matches(rows, side, slot)) continue;
    if (GetRand(99) >= rows.percent[slot]) continue;
    const int limit = rows.limit[slot];
    if (limit != 0 && limit <= counts[slot]) continue;
    // The action byte fires as stored; the bout step refuses one it cannot play.
    ++counts[slot];
    return {rows.waza[slot], slot};
  }
  return kNone;
}
