/*
 * Settles the stables' money after a tournament, with heya_table's points as the running balance.
 * Wins bring income to the stables and the wrestlers, then board for each stable and item upkeep
 * for the player's own are taken off, and last come debts, the ceiling and the rescue of poor
 * stables. The ledger carries the balances from before each half, from which the two reports work
 * out their totals. Reports cover the own stable only, and a false from a step ends the settlement
 * with the changes so far kept.
 */
#include "records/heya_accounts.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>

#include "model/saturate.h"
#include "model/saved.h"
#include "model/shell.h"
#include "model/ui_text.h"
#include "model/world.h"
#include "platform/kit.h"
#include "tournament_rules/withdrawals.h"
#include "ui/fonts.h"
#include "ui/frame.h"
#include "ui/palette.h"
#include "ui/present.h"
#include "ui/settings_frame.h"

namespace {

inline constexpr int kItemKinds = 11;      // the capacity items 0-10
inline constexpr int kFullRefundKind = 5;  // sold back at its price plus 2
inline constexpr int kFullRefundBonus = 2;
inline constexpr int kDebtWarnings = 3;  // tournaments in debt warned before sales begin
inline constexpr int kDebtFreshBalance = 12;
inline constexpr int kFreshBase = 450, kFreshRange = 99;
inline constexpr int kRescueBase = 2000, kRescueRange = 3000;
inline constexpr int kCeilingShownLess = 50'000;

inline constexpr int kTitleX = 200, kTitleY = 30;

// Report and notice entries. The notices' own press lines (4822-4827) give
// way to the kit's wait line; the income report's (4820) says what comes next.
inline constexpr int kIncomeTitle = 3364, kIncomeRow = 3365, kIncomeTotal = 3366, kIncomePoints = 3367;
inline constexpr int kIncomeDone = 3368, kIncomePress = 4820;
inline constexpr int kExpenseTitle = 3369, kBoardHeading = 3370, kBodyWeight = 3371, kBoardCost = 3372;
inline constexpr int kItemHeading = 3373, kItemUpkeep = 3374, kExpensePoints = 3375, kExpenseDone = 3376;
inline constexpr int kWarning1 = 3377, kWarning2 = 3378;
inline constexpr int kSaleHead = 3382, kSaleStable = 3379, kSaleRefund = 3380, kSalePoints = 3381;
inline constexpr int kFreshHead = 3386, kFreshStable = 3383, kFreshLine = 3384, kFreshPoints = 3385;
inline constexpr int kCeilingHead = 3390, kCeilingLine = 3389, kCeilingStable = 3387, kCeilingPoints = 3388;
inline constexpr int kRescueHead = 3394, kRescueStable = 3391, kRescueLine = 3392, kRescuePoints = 3393;

// A reference into game_mode, so what debts_settle writes through it carries over to the next
// tournament.
std::int32_t& debt_basho_count() { return game_mode[kGameModeNegativePointsCount]; }
// Falls back to stable 0 when own_heya is not valid, so the result can index the tables without a
// further test.
int own() { return heya_id_valid(own_heya) ? own_heya : 0; }
const char* heya_text(int h) { return heya_name[h].data(); }
// win_money runs opposite to the rank classes: class 0 reads win_money[9] and class 9 reads
// win_money[0]. A class outside 0-9 earns nothing.
std::int32_t win_money_of(int rank_class) { return rank_class >= 0 && rank_class < 10 ? win_money[9 - rank_class] : 0; }

// The lines of a report or notice: the main area's grey lines, a number
// saturated to the 32 bits a format takes.
ScreenText numbered(int y, int entry, std::int64_t n) { return main_line(y, entry, saturate_i32(n)); }

ScreenText title(int entry, const char* stable) {
  ScreenText l = main_line(kTitleY, entry, stable);
  l.x = kTitleX;
  return l;
}

void screen_begin() {
  ClearDrawScreen();
  ui_frame_draw();
  ui_font_set(Face::normal);
}

// Presents the picture with the kit's wait line and waits for a press,
// testing the window before and after the wait. False when it is gone.
bool screen_wait() {
  if (window_gone_check()) return false;
  strip_wait_line_draw();
  present_frame();
  wait_input_release_press();
  return !window_gone_check();
}

// A notice in the normal size; true when not shown.
bool notice(std::initializer_list<ScreenText> lines) {
  // Unshown notices count as success, so the money moves the same way whether or not the screens
  // are on.
  if (!season_screen_shown()) return true;
  return frame_notice(std::span<const ScreenText>(lines.begin(), lines.size()));
}

// Income is kept per stable and rank class in 64 bits, and narrowed only for display. upkeep_paid
// is zero or negative: it holds the change to the points, not the size of the cost.
struct Ledger {
  std::array<std::int32_t, kHeyaCount> points_before{};
  std::array<std::array<std::int64_t, 10>, kHeyaCount> income{};
  std::int64_t upkeep_paid = 0;
};

void income_collect(Ledger& g) {
  for (int s = 0; s < kRikisiCount; ++s) {
    const RikisiRecord& r = rikisi_table[s];
    // Both values index the ledger below, so a wrestler without a valid stable or with a class
    // outside 0-9 is passed over and earns no prize money here either.
    if (!heya_id_valid(r.heyaID) || r.banduke_nameid < 0 || r.banduke_nameid > 9) continue;
    const std::int32_t money = win_money_of(r.banduke_nameid);
    for (int d = 0; d < kBashoDays; ++d) {
      if (r.winflag[d] != 1) continue;
      // The same money goes to both sides: 8 wins at 100 add 800 to the stable's income and 800 to
      // the wrestler's houshoukin. The stable's points are not touched until heya_accounts_settle
      // adds up the classes.
      g.income[r.heyaID][r.banduke_nameid] += money;
      saturating_add(houshoukin[s], money);
    }
  }
}

bool income_report(const Ledger& g) {
  if (!season_screen_shown()) return true;
  const int h = own();
  screen_begin();
  screen_text_draw(title(kIncomeTitle, heya_text(h)));
  ui_font_set(Face::small);
  for (int row = 0; row < 10; ++row) {
    // Rows run from class 9 at y 60 to class 0 at y 168.
    const int cls = 9 - row;
    DrawFormatString(kMainAreaX, 60 + 12 * row, colour_text(), ui(kIncomeRow), banduke_name[cls].data(),
                     static_cast<int>(win_money_of(cls)), static_cast<int>(saturate_i32(g.income[h][cls])));
  }
  // Taken from the change in points, not from the rows, so the income must already be credited and
  // points_before must still hold the balance from before it.
  screen_text_draw(numbered(192, kIncomeTotal, std::int64_t{heya_table[h].points} - g.points_before[h]));
  screen_text_draw(numbered(246, kIncomePoints, heya_table[h].points));
  ui_font_set(Face::normal);
  if (window_gone_check()) return false;
  screen_text_draw(main_line(369, kIncomeDone));
  screen_text_draw(main_line(401, kIncomePress));
  return screen_wait();
}

// Sums the listed members whose slots are valid; a stable with none gives 0 and so pays no board.
std::int64_t body_weight(int h) {
  std::int64_t sum = 0;
  const int count = heya_listed_count(h);
  for (int k = 0; k < count; ++k) {
    const std::int32_t s = heya_members[h][k];
    if (rikisi_slot_valid(s)) sum += rikisi_table[s].nouryoku.taijuu;
  }
  return sum;
}

bool expense_report(const Ledger& g) {
  if (!season_screen_shown()) return true;
  const int h = own();
  screen_begin();
  screen_text_draw(title(kExpenseTitle, heya_text(h)));
  ui_font_set(Face::small);
  screen_text_draw(main_line(60, kBoardHeading));
  screen_text_draw(numbered(72, kBodyWeight, body_weight(h)));
  // Takes the upkeep back out of the total change, leaving the board. From 1000 points, board of
  // 150 and upkeep of 40 leave 810, and 810 + 40 - 1000 shows -150.
  screen_text_draw(numbered(84, kBoardCost, std::int64_t{heya_table[h].points} - g.upkeep_paid - g.points_before[h]));
  screen_text_draw(main_line(108, kItemHeading));
  screen_text_draw(numbered(120, kItemUpkeep, g.upkeep_paid));
  screen_text_draw(numbered(156, kExpensePoints, heya_table[h].points));
  ui_font_set(Face::normal);
  screen_text_draw(main_line(369, kExpenseDone));
  return screen_wait();
}

std::int32_t item_refund(int kind, std::int32_t price) {
  // The plain kinds return a third of the price, rounded down: 100 gives 33. The bonus is added in
  // 64 bits so that a price near the limit saturates instead of overflowing.
  return kind == kFullRefundKind ? saturate_i32(std::int64_t{price} + kFullRefundBonus) : price / 3;
}

bool forced_sale() {
  const int h = own();
  std::int64_t refunds = 0;
  for (int k = 0; k < kItemKinds; ++k) {
    KeikoItem& item = keiko_item_table[k];
    if (item.item_count <= 0) continue;
    // One piece of each kind held is sold per call, and the training capacity it gave goes with
    // it. Further pieces wait for the next tournament in debt.
    --item.item_count;
    saturating_add(heya_training_capacity[h], -std::int64_t{item.item_gain});
    const std::int32_t refund = item_refund(k, item.item_price);
    heya_points_add(heya_table[h], refund);
    refunds += refund;
  }
  // Nothing was held, or the prices were too low to return anything (a price of 2 gives 0), so
  // there is no sale to announce.
  if (refunds <= 0) return true;
  return notice({main_line(369, kSaleHead), main_line(385, kSaleStable, heya_text(h)),
                 numbered(401, kSaleRefund, refunds), numbered(417, kSalePoints, heya_table[h].points)});
}

bool debts_settle() {
  const int h = own();
  std::int32_t& debt = debt_basho_count();
  // Counts tournaments in a row that end below zero; one that ends at 0 or more starts the count
  // afresh.
  if (heya_table[h].points >= 0) {
    debt = 0;
  } else {
    saturating_add(debt, 1);
  }
  if (play_mode() == kPlayModeOwnTraining && heya_table[h].points < 0) {
    // The count already includes this tournament, so the first and second in a row bring the
    // warning and the third begins the sales.
    if (debt < kDebtWarnings) {
      if (!notice({main_line(369, kWarning1), main_line(385, kWarning2)})) return false;
    } else if (!forced_sale()) {
      return false;
    }
  }
  // Goes by the count alone, in any play mode. The new balance is 450 plus a random part of up to
  // 99, and the count is left for the next settlement to clear.
  if (debt >= kDebtFreshBalance) {
    heya_table[h].points = kFreshBase + GetRand(kFreshRange);
    if (!notice({main_line(369, kFreshHead), main_line(401, kFreshStable, heya_text(h)), main_line(417, kFreshLine),
                 numbered(433, kFreshPoints, heya_table[h].points)})) {
      return false;
    }
  }
  return true;
}

bool ceiling_and_rescue() {
  for (int h = 0; h < kHeyaCount; ++h) {
    if (heya_table[h].points <= kPointsCeilingTrigger) continue;
    if (!notice({main_line(369, kCeilingHead), main_line(385, kCeilingLine),
                 main_line(401, kCeilingStable, heya_text(h)),
                 numbered(417, kCeilingPoints, std::int64_t{heya_table[h].points} - kCeilingShownLess)})) {
      return false;
    }
    heya_table[h].points = kPointsCeiling;
  }
  // Starts at 1, so stable 0 is never rescued. Here the points are set before the notice, which
  // shows the new balance.
  for (int h = 1; h < kHeyaCount; ++h) {
    if (heya_table[h].points >= kRescueBelow) continue;
    heya_table[h].points = kRescueBase + GetRand(kRescueRange);
    if (!notice({main_line(369, kRescueHead), main_line(401, kRescueStable, heya_text(h)), main_line(417, kRescueLine),
                 numbered(433, kRescuePoints, heya_table[h].points)})) {
      return false;
    }
  }
  return true;
}

}  // namespace

bool heya_accounts_settle() {
  Ledger g;
  for (int h = 0; h < kHeyaCount; ++h) g.points_before[h] = heya_table[h].points;
  income_collect(g);
  if (window_gone_check()) return false;
  for (int h = 0; h < kHeyaCount; ++h) {
    std::int64_t sum = 0;
    for (std::int64_t v : g.income[h]) sum += v;
    heya_points_add(heya_table[h], sum);
  }
  if (window_gone_check()) return false;
  if (!income_report(g)) return false;

  // Taken again after the income, so that the expense report measures the costs alone.
  for (int h = 0; h < kHeyaCount; ++h) g.points_before[h] = heya_table[h].points;
  // Each stable pays a tenth of its members' total weight, rounded down: 1234 costs 123.
  for (int h = 0; h < kHeyaCount; ++h) heya_points_add(heya_table[h], -(body_weight(h) / 10));
  const int own_h = own();
  for (int k = 0; k < kItemKinds; ++k) {
    const KeikoItem& item = keiko_item_table[k];
    if (item.item_count <= 0) continue;
    // Multiplied in 64 bits and then held to 32, so a large stock cannot overflow the product.
    const std::int64_t cost = saturate_i32(std::int64_t{item.item_upkeep} * item.item_count);
    heya_points_add(heya_table[own_h], -cost);
    g.upkeep_paid -= cost;
  }
  if (window_gone_check()) return false;
  if (!expense_report(g)) return false;

  // Debts are judged only once the costs are off, since these can push the balance below zero; the
  // ceiling and the rescue then see any refunds or fresh balance.
  if (!debts_settle()) return false;
  return ceiling_and_rescue();
}
