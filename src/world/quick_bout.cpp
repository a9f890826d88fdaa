// Instant bout result: push, force-outs and throws, best option per side.
#include "world/quick_bout.h"

#include <algorithm>
#include <array>
#include <limits>

#include "model/world.h"

namespace {

using I64 = std::int64_t;
using Field = std::int32_t NouryokuBlock::*;
using N = NouryokuBlock;

// The values index the array that grips_held returns, so its five entries must stay in this order.
enum class Grip { none, right_in, left_in, both_out, both_in };
enum class Form { push, force_out, nage };

// One row of the option table. Lists shorter than four entries are filled with nullptr by
// aggregate initialisation and term_sum skips those, so a row may name two, three or four
// abilities.
struct QuickOption {
  Grip grip;
  Form form;
  std::array<Field, 4> p;  // abilities of the attacker; nullptr = unused
  std::array<Field, 4> q;  // abilities of the opponent; nullptr = unused
};

// The attack options in evaluation order (only the best score matters).
const std::array<QuickOption, 17> kQuickOptions = {{
    {Grip::none, Form::push, {}, {}},
    {Grip::right_in,
     Form::force_out,
     {&N::migiwanryoku, &N::migikaesi, &N::hidariwakikatasa, &N::hidarisibori},
     {&N::hidariwakikatasa, &N::hidarisibori, &N::migiwanryoku, &N::migikaesi}},
    {Grip::right_in,
     Form::nage,
     {&N::hidariwanryoku, &N::hidariakuryoku, &N::hidariuwatenage},
     {&N::migiwanryoku, &N::migiakuryoku, &N::migisitatenage}},
    {Grip::right_in,
     Form::nage,
     {&N::migiwanryoku, &N::migiakuryoku, &N::migisitatenage},
     {&N::hidariwanryoku, &N::hidariakuryoku, &N::hidariuwatenage}},
    {Grip::right_in, Form::nage, {&N::hidariwanryoku, &N::hidarikotenage}, {&N::migiwanryoku, &N::migisukuinage}},
    {Grip::right_in, Form::nage, {&N::migiwanryoku, &N::migisukuinage}, {&N::hidariwanryoku, &N::hidarikotenage}},
    {Grip::left_in,
     Form::force_out,
     {&N::migiwakikatasa, &N::migisibori, &N::hidariwanryoku, &N::hidarikaesi},
     {&N::hidariwanryoku, &N::hidarikaesi, &N::migiwakikatasa, &N::migisibori}},
    {Grip::left_in,
     Form::nage,
     {&N::migiwanryoku, &N::migiakuryoku, &N::migiuwatenage},
     {&N::hidariwanryoku, &N::hidariakuryoku, &N::hidarisitatenage}},
    {Grip::left_in,
     Form::nage,
     {&N::hidariwanryoku, &N::hidariakuryoku, &N::hidarisitatenage},
     {&N::migiwanryoku, &N::migiakuryoku, &N::migiuwatenage}},
    {Grip::left_in, Form::nage, {&N::migiwanryoku, &N::migikotenage}, {&N::hidariwanryoku, &N::hidarisukuinage}},
    {Grip::left_in, Form::nage, {&N::hidariwanryoku, &N::hidarisukuinage}, {&N::migiwanryoku, &N::migikotenage}},
    {Grip::both_out,
     Form::force_out,
     {&N::migiwakikatasa, &N::migisibori, &N::hidariwakikatasa, &N::hidarisibori},
     {&N::hidariwanryoku, &N::hidarikaesi, &N::migiwanryoku, &N::migikaesi}},
    {Grip::both_out,
     Form::nage,
     {&N::migiwanryoku, &N::migiakuryoku, &N::migiuwatenage},
     {&N::hidariwanryoku, &N::hidariakuryoku, &N::hidarisitatenage}},
    {Grip::both_out,
     Form::nage,
     {&N::hidariwanryoku, &N::hidariakuryoku, &N::hidariuwatenage},
     {&N::migiwanryoku, &N::migiakuryoku, &N::migisitatenage}},
    {Grip::both_out, Form::nage, {&N::migiwanryoku, &N::migikotenage}, {&N::hidariwanryoku, &N::hidarisukuinage}},
    {Grip::both_out, Form::nage, {&N::hidariwanryoku, &N::hidarikotenage}, {&N::migiwanryoku, &N::migisukuinage}},
    {Grip::both_in,
     Form::force_out,
     {&N::migiwanryoku, &N::migikaesi, &N::hidariwanryoku, &N::hidarikaesi},
     {&N::hidariwakikatasa, &N::hidarisibori, &N::migiwakikatasa, &N::migisibori}},
}};

I64 term_sum(const NouryokuBlock& w, const std::array<Field, 4>& fields) {
  I64 s = 0;
  for (Field f : fields)
    if (f != nullptr) s += w.*f;
  return s;
}

// Charge and agility share of both grip strengths.
I64 grip_base(const NouryokuBlock& w) { return I64{w.tatiaijutu} / 2 + I64{w.binnshousei} / 2; }
// Here sinchou counts against its owner, in outside() for him: ten more costs 20 points inside and
// gains 20 outside.
I64 inside(const NouryokuBlock& w, std::int32_t wakikatasa) {
  return I64{wakikatasa} - 2 * I64{w.sinchou} + grip_base(w);
}
I64 outside(const NouryokuBlock& w, std::int32_t wanryoku) { return I64{wanryoku} + 2 * I64{w.sinchou} + grip_base(w); }

// Which grips x gets on y, indexed by Grip; every comparison is strict.
std::array<bool, 5> grips_held(const NouryokuBlock& x, const NouryokuBlock& y) {
  // The sides cross: x's migi meets y's hidari. With the roles swapped the same two values meet
  // again, so x's right_in and y's left_in can't both hold, and on a tie neither does.
  const bool right_in = inside(x, x.migiwakikatasa) > inside(y, y.hidariwakikatasa);
  const bool left_in = inside(x, x.hidariwakikatasa) > inside(y, y.migiwakikatasa);
  // Needs both crossed wanryoku comparisons won. It is judged apart from the inside grips, so it
  // may hold together with them.
  const bool both_out = outside(x, x.migiwanryoku) > outside(y, y.hidariwanryoku) &&
                        outside(x, x.hidariwanryoku) > outside(y, y.migiwanryoku);
  // The first entry is true for everyone, which keeps the push option open even when no grip is
  // won.
  return {true, right_in, left_in, both_out, right_in && left_in};
}

// The two sides count different abilities: x his tuki, y his ategai and half his juunansei. So the
// score of y against x is not simply the negative of this one. Each half is truncated on its own.
I64 push_score(const NouryokuBlock& x, const NouryokuBlock& y) {
  return (I64{x.migiwanryoku} + x.hidariwanryoku) / 2 + x.taijuu + x.tuki + x.kerutikara / 2 -
         ((I64{y.migiwanryoku} + y.hidariwanryoku) / 2 + y.taijuu + y.juunansei / 2 + y.ategai + y.kerutikara / 2);
}

I64 option_score(const QuickOption& o, const NouryokuBlock& x, const NouryokuBlock& y) {
  const I64 p = term_sum(x, o.p);
  const I64 q = term_sum(y, o.q);
  switch (o.form) {
    case Form::push: return push_score(x, y);
    case Form::force_out:
      // The two halvings of x.taijuu each truncate: 151 counts as 75 + 75 = 150, while y's 151
      // counts in full. Joining them would change scores.
      return p + x.taijuu / 2 + x.taijuu / 2 + x.kerutikara / 2 - (I64{y.taijuu} + q + y.kerutikara / 2);
    case Form::nage: {
      // x_bal is baransu rounded down to tens, y_bal only the number of tens: 87 gives 80 for x
      // but 8 for y.
      const I64 x_bal = I64{x.baransu / 10} * 10;
      const I64 y_bal = I64{y.baransu / 10};
      if (!(x_bal + p + x.kerutikara / 4 > y_bal * 10 + q + y.kerutikara / 4)) return kQuickBoutClosed;
      // Once the throw is open, q and x_bal no longer count. An opponent baransu of 75 costs 7 *
      // 27 + 27 = 216 points.
      return p + x.kerutikara / 4 - y_bal * 27 - y.kerutikara / 4 - 27;
    }
  }
  return kQuickBoutClosed;
}

}  // namespace

// Push is always open, so the result is never below push_score(x, y). A closed option still enters
// the maximum as kQuickBoutClosed, so a single one lifts any worse score to -99999.
I64 bout_quick_score(const NouryokuBlock& x, const NouryokuBlock& y) {
  const std::array<bool, 5> held = grips_held(x, y);
  I64 best = std::numeric_limits<I64>::min();
  for (const QuickOption& o : kQuickOptions)
    best = std::max(best, held[static_cast<std::size_t>(o.grip)] ? option_score(o, x, y) : kQuickBoutClosed);
  return best;
}

// Both directions are scored because each side is judged as the attacker with his own open
// options. The slot test has to come before the table reads.
std::int32_t bout_quick_decide(std::int32_t a, std::int32_t b) {
  if (!rikisi_slot_valid(a) || !rikisi_slot_valid(b)) return 0;
  const NouryokuBlock& na = rikisi_table[static_cast<std::size_t>(a)].nouryoku;
  const NouryokuBlock& nb = rikisi_table[static_cast<std::size_t>(b)].nouryoku;
  const I64 sa = bout_quick_score(na, nb);
  const I64 sb = bout_quick_score(nb, na);
  if (sa > sb) return 1;
  if (sb > sa) return 2;
  return 0;
}
