/*
 * Arranges bouts in a wrestler's favour before the day's fighting. The day's entry point marks
 * favourites on day 11; from day 12 on it walks the stables and puts their members' bouts to an
 * eligibility check, which passes a request to the opponent's stable. That stable answers by rule,
 * or on a screen when it is the player's, and the answer comes back as a code saying whose bout to
 * mark. Stable points, the paired favour counters and the per-day marks carry the state between
 * steps, so a bout arranged early in the walk limits the later ones.
 */
#include "season/offers.h"

#include <cstddef>
#include <cstdio>
#include <string>

#include "model/rikisi.h"
#include "model/saturate.h"
#include "model/saved.h"
#include "model/shell.h"
#include "model/text_field.h"
#include "model/ui_text.h"
#include "model/world.h"
#include "platform/kit.h"
#include "season/head_to_head.h"
#include "tournament_rules/withdrawals.h"
#include "ui/frame.h"
#include "ui/palette.h"
#include "ui/present.h"

namespace {

constexpr std::int32_t kNoBout = -1, kAbsentOpponent = 999;
constexpr int kFirstDay = 11, kLastDay = 25;
constexpr int kMaxFavourites = 3, kFavouriteDraws = 1001;
constexpr int kFavouriteClassBelow = 3;  // yokoduna, oozeki, sekiwake

std::size_t at(std::int32_t i) { return static_cast<std::size_t>(i); }
RikisiRecord& rec(std::int32_t slot) { return rikisi_table[at(slot)]; }
int rank_class(std::int32_t slot) { return rec(slot).banduke_nameid; }
HeyaRecord& stable_of(std::int32_t slot) { return heya_table[at(rec(slot).heyaID)]; }
bool favourite(std::int32_t slot) { return rec(slot).offer_target == 1; }

void settle(std::int32_t x, std::int32_t y) { offer_settle(x, y); }

// Smaller is higher: the rank class first, then the number.
bool highest_rank_above(std::int32_t b, std::int32_t a) {
  const RikisiRecord& rb = rec(b);
  const RikisiRecord& ra = rec(a);
  if (rb.saikoui_nameid != ra.saikoui_nameid) return rb.saikoui_nameid < ra.saikoui_nameid;
  // Equal class and number give false, so a tie does not refuse the request.
  return rb.saikoui_suuji < ra.saikoui_suuji;
}

// b needs his own wins: fewer than (his slot mod 6) + L - 2, short of a
// winning record of his division.
bool in_trouble(std::int32_t b, const OfferCounts& w, const OfferCounts& l) {
  const std::int32_t wins = w[at(b)];
  const std::int32_t majority = rank_class(b) >= 6 ? 4 : 8;
  // The slot remainder gives each wrestler a fixed leaning of 0 to 5. Slot 14 (remainder 2) with 5
  // losses has a limit of 2 + 5 - 2 = 5: with 4 wins he refuses, with 5 he does not.
  return wins < (b % 6) + l[at(b)] - 2 && wins < majority;
}

// The asking rule of a's rank class on his record.
bool asks_by_record(std::int32_t a, const OfferCounts& w, const OfferCounts& l) {
  const std::int32_t wins = w[at(a)], losses = l[at(a)];
  const int c = rank_class(a);
  if (c == 0) return losses >= 2 && losses <= 6;
  if (c == 1) return losses >= 4 && losses <= 7;
  // A record of 3-4 asks and 4-3 does not; the eighth loss ends the asking, since a majority is
  // then out of reach. 0-0 passes as well.
  if (c >= 2 && c <= 5) return wins < 8 && wins <= losses && losses < 8;
  if (c >= 6 && c <= 9) return wins < 4 && wins <= losses && losses < 4;
  return false;
}

void counts_fill(OfferCounts& w, OfferCounts& l) {
  for (std::int32_t s = 0; s < kRikisiCount; ++s) {
    w[at(s)] = basho_win_count(rec(s));
    l[at(s)] = basho_loss_count(rec(s));
  }
}

void favourites_choose() {
  for (RikisiRecord& r : rikisi_table) r.offer_target = 0;
  // GetRand includes its upper bound, so 0 to 3 favourites are wanted.
  const int wanted = GetRand(kMaxFavourites);
  int chosen = 0;
  for (int tries = 0; tries < kFavouriteDraws && chosen < wanted; ++tries) {
    // Draws run from 1 to kHeyaCount - 1; stable 0 never comes up. The limit on draws ends the
    // loop when too few stables qualify.
    const std::int32_t h = GetRand(kHeyaCount - 2) + 1;
    if (heya_member_count[at(h)] < 1) continue;  // an empty stable has no candidate
    const std::int32_t s = heya_members[at(h)][0];
    if (!rikisi_slot_valid(s) || favourite(s)) continue;
    if (heya_table[at(h)].offer_flag != 1 || rank_class(s) >= kFavouriteClassBelow) continue;
    rec(s).offer_target = 1;
    ++chosen;
  }
}

// A bout arranged for a wrestler of the partner's own stable costs no bonus.
void arranged(std::int32_t slot, bool pays_bonus) {
  if (pays_bonus) {
    offer_grant(slot);
    return;
  }
  // The same two marks offer_grant sets, repeated here so that houshoukin stays untouched; a
  // change to one belongs in the other.
  rec(slot).offer_today = 1;
  rec(slot).offer_day[at(day - kFirstDay)] = 1;
}

void offers_of_the_day() {
  OfferCounts w{}, l{};
  counts_fill(w, l);
  // The starting stable is drawn because order matters: earlier requests spend points and use up
  // bouts. With 54 stables and a start of 50 the walk goes 50 to 53, then 0 to 49.
  const std::int32_t first = GetRand(kHeyaCount - 1);
  for (std::int32_t i = 0; i < kHeyaCount; ++i) {
    const std::int32_t h = (first + i) % kHeyaCount;
    if (h == own_heya || heya_table[at(h)].offer_flag == 0) continue;
    for (std::int32_t m = 0; m < heya_listed_count(h); ++m) {
      const std::int32_t a = heya_members[at(h)][at(m)];
      if (!rikisi_slot_valid(a)) continue;
      const std::int32_t b = rec(a).aite[at(day - kFirstDay)];
      if (b == kNoBout || b == kAbsentOpponent || !rikisi_slot_valid(b)) continue;
      // The same bout can come up again from the opponent's side. After a refusal he may ask in
      // turn; after an arrangement offer_today stops him.
      const std::int32_t r = bout_offer_check(a, b, w, l);
      if (r == 1) arranged(a, true);
      if (r == 2) arranged(b, false);
    }
  }
}

constexpr std::int32_t kKeyEnter = 28, kKeyPadEnter = 156, kKeyY = 21;
constexpr std::int32_t kPause = 200;

std::string ring_name(std::int32_t slot) {
  const std::int32_t row = rec(slot).sikona_no;
  return rikisi_slot_valid(row) ? text_of(sikona_table[at(row)]) : std::string();
}

// What an unowed favour costs the asking stable (%d: the price), credited
// to no stable: under the offer, and once it is accepted.
constexpr int kPriceLine = 14950;
constexpr int kPaidLine = 14951;

// The offer screen's picture; after a replay the same lines come from the
// second set of entries (580-586 for 574-579 and 4290). Presses made before
// it is drawn (passing the notices before it) are not its answers.
void offer_screen_draw(std::int32_t a, std::int32_t b, bool credit, bool again) {
  const int shift = again ? 6 : 0;
  const std::string x_name = text_of(heya_name[at(rec(a).heyaID)]);
  const std::int32_t price_a = offer_price(rank_class(a));
  plat::input_backlog_mark();
  head_to_head_draw(a, b);
  DrawFormatString(0, 369, colour_text(), ui(574 + shift), ring_name(b).c_str(), x_name.c_str(), ring_name(a).c_str());
  // Without credit the price follows b's class, as the asker buys b's loss. With credit it follows
  // a's class, being what a refusal may cost the player.
  if (!credit) {
    DrawFormatString(0, 385, colour_text(), ui(578 + shift), x_name.c_str());
    DrawFormatString(0, 401, colour_text(), ui(kPriceLine), offer_price(rank_class(b)));
  } else {
    DrawFormatString(0, 385, colour_text(), ui(575 + shift), x_name.c_str());
    DrawFormatString(0, 401, colour_text(), ui(576 + shift), price_a);
    DrawFormatString(0, 417, colour_text(), ui(577 + shift), price_a);
  }
  DrawString(0, 419, ui(579 + shift), colour_choice());
  DrawString(0, 459, ui(again ? 586 : 4290), colour_text());
  present_frame();
}

// An answer on the picture: the given lines from (0,369) down, the closing
// line at (0,459), then a press.
void offer_answer(std::int32_t a, std::int32_t b, const std::string& l1, const std::string& l2, const std::string& l3,
                  int last) {
  head_to_head_draw(a, b);
  DrawString(0, 369, l1.c_str(), colour_text());
  if (!l2.empty()) DrawString(0, 385, l2.c_str(), colour_text());
  if (!l3.empty()) DrawString(0, 401, l3.c_str(), colour_text());
  DrawString(0, 459, ui(last), colour_text());
  present_frame();
  wait_input_release_press();
}

// The entry serves as the format string, so it may hold one %s at most; the result is cut at 255
// bytes.
std::string formatted(int entry, const std::string& text) {
  char out[256];
  std::snprintf(out, sizeof out, ui(entry), text.c_str());
  return out;
}
std::string formatted(int entry, std::int32_t value) {
  char out[256];
  std::snprintf(out, sizeof out, ui(entry), value);
  return out;
}

// The player's stable is asked on the offer screen.
std::int32_t offer_screen(std::int32_t a, std::int32_t b) {
  const std::int32_t x = rec(a).heyaID, y = rec(b).heyaID;
  HeyaRecord& hx = heya_table[at(x)];
  HeyaRecord& hy = heya_table[at(y)];
  // A counter of 1 or more means that y owes x a favour.
  const bool credit = hx.offer_balance[at(y)] >= 1;
  const std::int32_t price_a = offer_price(rank_class(a)), price_b = offer_price(rank_class(b));
  if (!season_screen_shown()) return 0;
  // The asker's means are checked before the player is asked, so accepting below can charge
  // price_b without another test.
  if (!credit && hx.points < price_b) return 0;
  const std::string x_name = text_of(heya_name[at(x)]);
  bool again = false;
  for (;;) {
    offer_screen_draw(a, b, credit, again);
    if (game_state == kGameStateQuit) return 0;
    const std::int32_t key = wait_input_release_press();
    if (ProcessMessage() != 0) {
      game_state = kGameStateQuit;
      return 0;
    }
    if (head_to_head_replay_click(a, b) == 1) {
      again = true;
      WaitTimer(kPause);
      continue;
    }
    if (ui_rect_clicked(160, 419, 300, 435) == 1 || key == kKeyEnter || key == kKeyPadEnter) {
      // Refusing an owed favour does not always work. An asker with 300 points or more insists,
      // and so does one whose debtor cannot pay price_a; both return 1. Otherwise the player's
      // stable buys itself out. The favour is used up in all three cases.
      if (credit) {
        if (hx.points > 299) {
          offer_answer(a, b, ui(587), ui(591), ui(592), 4295);
          settle(x, y);
          return 1;
        }
        if (hy.points < price_a) {
          offer_answer(a, b, ui(587), ui(589), ui(590), 4294);
          settle(x, y);
          return 1;
        }
        heya_points_add(hy, -price_a);
        heya_points_add(hx, price_a);
        settle(x, y);
        offer_answer(a, b, ui(587), formatted(588, price_a), "", 4296);
        return 0;
      }
      // With nothing owed, a refusal moves neither points nor counters.
      offer_answer(a, b, ui(587), "", "", 4296);
      return 0;
    }
    if (ui_rect_clicked(0, 419, 100, 435) == 1 || key == kKeyY) {
      if (credit) {
        offer_answer(a, b, ui(593), formatted(594, x_name), "", 4297);
      } else {
        offer_answer(a, b, ui(595), formatted(596, x_name), formatted(kPaidLine, price_b), 4298);
        heya_points_add(hx, -price_b);
      }
      settle(x, y);
      return 1;
    }
  }
}

}  // namespace

void offer_settle(std::int32_t x, std::int32_t y) {
  // From 0 and 0 the counters go to -1 and 1, so y can later call on x; that call brings both back
  // to 0.
  saturating_add(heya_table[at(x)].offer_balance[at(y)], -1);
  saturating_add(heya_table[at(y)].offer_balance[at(x)], 1);
}

void offer_grant(std::int32_t slot) {
  RikisiRecord& r = rec(slot);
  r.offer_today = 1;
  r.offer_day[at(day - kFirstDay)] = 1;
  // Higher ranks lose more: class 0 gives 10 * 10 = 100, class 3 gives 49, class 9 gives 1.
  const std::int32_t step = 10 - r.banduke_nameid;
  saturating_add(houshoukin[at(slot)], -step * step);
}

std::int32_t offer_price(int c) {
  if (c < 0 || c > 9) return 0;
  return win_money_by_class[at(c)] * offer_price_factor;
}

void bout_offer_day_run() {
  if (day == kFirstDay) {
    favourites_choose();
    return;
  }
  // These bounds also keep day - kFirstDay within 1 to 14 for the per-day arrays.
  if (day > kFirstDay && day <= kLastDay) offers_of_the_day();
}

std::int32_t bout_offer_check(std::int32_t a, std::int32_t b, const OfferCounts& w, const OfferCounts& l) {
  // Only b's stable is tested for its flag, because the walk has already passed over askers whose
  // stable has 0.
  if (stable_of(b).offer_flag == 0 || rec(a).offer_today == 1 || rec(b).offer_today == 1) return 0;
  // Within one stable no points or counters move. b is tested first, so two favourites give 2.
  if (rec(a).heyaID == rec(b).heyaID) return favourite(b) ? 2 : favourite(a) ? 1 : 0;
  // A favourite asks whatever his record, but not against another favourite.
  if (favourite(a)) return favourite(b) ? 0 : bout_offer_show(a, b, w, l);
  if (favourite(b)) return 0;
  return asks_by_record(a, w, l) ? bout_offer_show(a, b, w, l) : 0;
}

std::int32_t bout_offer_show(std::int32_t a, std::int32_t b, const OfferCounts& w, const OfferCounts& l) {
  const std::int32_t x = rec(a).heyaID, y = rec(b).heyaID;
  if (y == own_heya) return offer_screen(a, b);
  HeyaRecord& hx = heya_table[at(x)];
  HeyaRecord& hy = heya_table[at(y)];
  const int ca = rank_class(a), cb = rank_class(b);
  if (hx.offer_balance[at(y)] < 1) {
    const std::int32_t price = offer_price(cb);
    if (hx.points < price) return 0;
    // A favourite needs only the price. For others rank decides first: class 2 cannot buy from
    // class 1, while class 1 may ask class 1 and goes on to the highest-rank and record tests.
    if (!favourite(a)) {
      if (ca >= 4 && cb <= 3) return 0;
      if (ca >= 2 && cb <= 1) return 0;
      if (ca >= 1 && cb == 0) return 0;
      if (highest_rank_above(b, a)) return 0;
      if (in_trouble(b, w, l)) return 0;
    }
    // The price leaves x and is not added to y, whose gain is the favour.
    heya_points_add(hx, -price);
    settle(x, y);
    return 1;
  }
  const std::int32_t price = offer_price(ca);
  // The debtor buys itself out if it can afford a's price and either a is class 2 or lower against
  // class 0 or 1, or the stables are far apart in points, such as 6000 against 900. Otherwise it
  // grants the bout.
  const bool pays = hy.points >= price && ((ca >= 2 && cb <= 1) || (hy.points > 5000 && hx.points < 1000));
  if (pays) {
    heya_points_add(hy, -price);
    heya_points_add(hx, price);
  }
  settle(x, y);
  return pays ? 0 : 1;
}
