/*
 * Passes the right to elder stocks from person to person by writing keishousha_rikisi in
 * tosiyori_table, or by moving a bearer from one row to another. A change is made only after its
 * event has been written; any other event result comes back as -1 through the callers and ends the
 * stage. The acquire stage makes popularity_order, and the market stage and the re-offer walk it
 * as they find it, so it must be ready before them. Purchases are charged to the points of the
 * wrestler's stable, and the price is worked out anew for each offer.
 */
#include "people/elder_market.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "model/heya.h"
#include "model/rikisi.h"
#include "model/saved.h"
#include "model/shell.h"
#include "model/text_field.h"
#include "model/world.h"
#include "people/elder_rows.h"
#include "people/elder_stock.h"
#include "people/renewal.h"
#include "platform/cp932.h"
#include "platform/format.h"
#include "platform/kit.h"
#include "ui/present.h"

// Entries by the category of the wrestler who gave the stock up: A, B, C.
const std::array<ReofferEntries, 3> kAcquireReofferEntries = {{
    {{10728, 10730}, {10732, -1}, {10734, 10736}, {10738, 10740}, {10742, 10744}},
    {{10780, 10782}, {10784, -1}, {10786, 10788}, {10790, 10792}, {10794, 10796}},
    {{10832, 10834}, {10836, -1}, {10838, 10840}, {10842, 10844}, {10846, 10848}},
}};
const ReofferEntries kRetireReofferEntries = {
    {11107, 11109}, {11111, -1}, {11113, 11115}, {11117, 11119}, {11121, 11123}};

namespace {

// The acquisition stage's own events, by the wrestler's category A, B, C
// (category C has no transfer).
struct AcquireEntries {
  EventEntries nomination;
  EventEntries give_up;
  EventEntries transfer;
};
// Indexed by category - kCateA. The -1 pair of the last row is not reached, because acquire_one
// returns for category C before its transfer loop.
constexpr std::array<AcquireEntries, 3> kAcquireEntries = {{
    {{10720, 10722}, {10724, 10726}, {10746, 10748}},
    {{10772, 10774}, {10776, 10778}, {10798, 10800}},
    {{10824, 10826}, {10828, 10830}, {-1, -1}},
}};

// The market stage's events, by the buyer's category A, B.
struct MarketEntries {
  EventEntries faction_priority;
  EventEntries cannot_afford;
  EventEntries champion_cut_in;
  EventEntries popularity_cut_in;
  EventEntries independent;
  EventEntries independent_cannot_afford;
};
constexpr std::array<MarketEntries, 2> kMarketEntries = {{
    {{10987, 10989}, {10991, -1}, {10993, 10995}, {10997, 10999}, {11015, 11017}, {11019, -1}},
    {{11001, 11003}, {11005, -1}, {11007, 11009}, {11011, 11013}, {11021, 11023}, {11025, -1}},
}};
constexpr EventEntries kKarikabuPriorityEntries{10983, 10985};
constexpr EventEntries kKarikabuFactionEntries{11027, 11029};
constexpr EventEntries kKarikabuAnyEntries{11031, 11033};

constexpr int kMasterAge = 60;     // a master or attached elder from this age names a wrestler
constexpr int kBearerAgeEnd = 59;  // a bearer younger than this completes his borrowed stock
constexpr int kRateDrawMax = 999;

// The purchase formats share one argument order, which purchase_event supplies: price, stable,
// ring name, age, stock name. Each is converted to CP932 once, on the first call.
const std::string& faction_priority_format() {
  static const std::string k = plat::cp932_from_utf8("%dpで%s部屋の%s(%d才)が年寄株%sを取得(一門優先処理)\n");
  return k;
}
const std::string& cannot_afford_format() {
  static const std::string k =
      plat::cp932_from_utf8("相場が%dpなので%s部屋の%s(%d才)は年寄株%sを取得できず(一門優先処理)\n");
  return k;
}
const std::string& champion_format() {
  static const std::string k =
      plat::cp932_from_utf8("%dpで%s部屋の%s(%d才)が年寄株%sを取得(優勝経験力士割り込み処理)\n");
  return k;
}
// Takes one argument more than the other purchase formats, the popularity threshold, so it must go
// to purchase_event with `with_threshold` set.
const std::string& popularity_format() {
  static const std::string k = plat::cp932_from_utf8(
      "%dpで%s部屋の%s(%d才)が年寄株%sを取得(人望%d以上の力士なので割り込み処理 data/warikomisisuu.csv)\n");
  return k;
}

// Neither this nor rikisi_of checks its index, so a search result of -1 has to be ruled out before
// the call.
TosiyoriRecord& row_of(int row) { return tosiyori_table[static_cast<std::size_t>(row)]; }
RikisiRecord& rikisi_of(int slot) { return rikisi_table[static_cast<std::size_t>(slot)]; }
std::string heya_text(int heya) { return text_of(heya_name_of(heya)); }
std::string ring_text(int slot) { return text_of(ring_name_of(slot)); }

// A wrestler's stable's points (0 for a stable id out of range).
std::int64_t points_of(int slot) {
  // With 0 points for an invalid stable, such a wrestler fails the affordability test at any price
  // above 0.
  const int heya = rikisi_of(slot).heyaID;
  return heya_id_valid(heya) ? heya_table[static_cast<std::size_t>(heya)].points : 0;
}

// `slot` becomes the holder of stock `row`; his stable pays `price`, into
// debt if need be.
void stock_take(int slot, int row, std::int64_t price) {
  const int heya = rikisi_of(slot).heyaID;
  // A wrestler whose stable id is out of range still becomes the holder, but nobody is charged.
  if (heya_id_valid(heya)) heya_points_add(heya_table[static_cast<std::size_t>(heya)], -price);
  // Only the wrestler lined up for the row changes; an elder bearing the stock stays in it, which
  // is how a borrowed stock comes about.
  row_of(row).keishousha_rikisi = slot;
  tosiyori_mark(row);
}

// The market price now; false when the window went meanwhile.
bool market_price(std::int64_t& price) {
  // Worked out on every call, so a caller keeps one value through its points test, event and
  // payment. After false the price must not be used.
  price = tosiyori_kabu_price_calc();
  return game_state != kGameStateQuit;
}

// A purchase event of wrestler `slot` for stock `row` at `price`; the
// popularity cut-in's format also prints the threshold, on screen too when
// `threshold_shown`.
int purchase_event(const std::string& fmt, EventEntries e, std::int64_t price, int slot, int row,
                   bool with_threshold = false, bool threshold_shown = false) {
  const std::string heya = heya_text(rikisi_of(slot).heyaID);
  const std::string ring = ring_text(slot);
  const std::string name = text_of(row_of(row).tosiyori_name);
  const std::int32_t age = rikisi_of(slot).age;
  if (!with_threshold) {
    const std::string line = format_checked(fmt.c_str(), {price, heya, ring, age, name});
    return event_line(line, e.fail, e.show, price, heya, ring, age, name);
  }
  const std::string line = format_checked(fmt.c_str(), {price, heya, ring, age, name, warikomi.jinbou});
  // The log line has the threshold in both cases, but the screen entry receives it only here. The
  // flag has to match the entry's text: the re-offer passes true, the market stage false.
  if (threshold_shown) return event_line(line, e.fail, e.show, price, heya, ring, age, name, warikomi.jinbou);
  return event_line(line, e.fail, e.show, price, heya, ring, age, name);
}

// A cut-in: wrestler `slot` takes `row` at twice the market price, into debt.
int cut_in_take(const std::string& fmt, EventEntries e, int slot, int row, bool with_threshold, bool threshold_shown) {
  std::int64_t price = 0;
  if (!market_price(price)) return -1;
  // No points test follows: at a market price of 300 the stable is charged 600, even if it has
  // only 100.
  price *= 2;
  // The event comes before the payment, so a -1 here leaves the points and the row untouched.
  if (purchase_event(fmt, e, price, slot, row, with_threshold, threshold_shown) != kEventWritten) return -1;
  stock_take(slot, row, price);
  return 0;
}

// Bearer `b` moves into free stock `x` as its own elder, after event `fmt`.
int bearer_move(const std::string& fmt, EventEntries e, int b, int x) {
  const TosiyoriRecord& from = row_of(b);
  // The texts are copied out before the move, since row `b` is vacated at the end.
  const std::string sikona = text_of(from.geneki_sikona);
  const std::string name = text_of(from.tosiyori_name);
  const std::string to_name = text_of(row_of(x).tosiyori_name);
  const std::string line = format_checked(fmt.c_str(), {sikona, name, from.age, to_name});
  if (event_line(line, e.fail, e.show, sikona, name, from.age, to_name) != kEventWritten) return -1;
  tosiyori_mark(b);
  tosiyori_mark(x);
  // Must run before tosiyori_vacate, because the person is taken from row `b`.
  tosiyori_move_into(x, b, ElderMove{-1, false, false});
  tosiyori_vacate(b);
  return 0;
}

// Each bearer in the jinbou order moves into the first free stock of his
// faction (or of any faction); `once` stops after the first move.
int bearers_move(const std::string& fmt, EventEntries e, bool any, bool once) {
  jinbou_order_rebuild();
  for (const std::int32_t b : jinbou_order) {
    // Tested at each turn rather than once beforehand, because earlier moves in this loop change
    // the rows.
    if (!karikabu_bearer(b)) continue;
    const int x = stock_free_first(any, row_of(b).itimonID);
    // Goes on to the next bearer instead of stopping, since he may belong to a faction that does
    // have a free stock.
    if (x < 0) continue;
    if (bearer_move(fmt, e, b, x) != 0) return -1;
    if (once) return 0;
  }
  return 0;
}

// Stage 3 for one wrestler: the nomination by his master; else, in
// categories A and B without a stock, the transfer from an attached elder.
int acquire_one(int w, int category) {
  const AcquireEntries& e = kAcquireEntries[static_cast<std::size_t>(category - kCateA)];
  const RikisiRecord& r = rikisi_of(w);
  const bool held = category != kCateC && stock_held_by(w) != -1;
  // Strictly greater: with a rouka_age of 35 he is not yet declining at 35, but is at 36.
  const bool declining = r.age > r.rouka_age;

  int m = -1;
  // Finds the lowest row whose master is of his stable, is 60 or older and has nobody lined up.
  // The window is polled only on master rows that do not match.
  for (int row = 0; row < kTosiyoriStockEnd && m < 0; ++row) {
    const TosiyoriRecord& t = row_of(row);
    if (t.sisyou_flag != 1) continue;
    if (t.heyaID == r.heyaID && !tosiyori_lined_up(t) && t.age >= kMasterAge && declining) {
      m = row;
    } else if (window_gone_check()) {
      return -1;
    }
  }
  const std::string heya = heya_text(r.heyaID);
  const std::string ring = ring_text(w);
  if (m >= 0) {
    static const std::string kNomination =
        plat::cp932_from_utf8("%s部屋の%s(%d才)が師匠の%s(%d才)親方から後継者として指名される\n");
    const TosiyoriRecord& master = row_of(m);
    const std::string name = text_of(master.tosiyori_name);
    const std::string line = format_checked(kNomination.c_str(), {heya, ring, r.age, name, master.age});
    if (event_line(line, e.nomination.fail, e.nomination.show, heya, ring, r.age, name, master.age) != kEventWritten)
      return -1;
    // Set before the search for another stock, so row `m` is handed to stock_held_by to keep this
    // new nomination from being taken for the old stock.
    row_of(m).keishousha_rikisi = w;
    tosiyori_mark(m);
    const int given = stock_held_by(w, m);
    if (given < 0) return 0;
    static const std::string kGiveUp = plat::cp932_from_utf8("%s部屋の%sは保有していた年寄株%sを手放す\n");
    const std::string given_name = text_of(row_of(given).tosiyori_name);
    const std::string give_line = format_checked(kGiveUp.c_str(), {heya, ring, given_name});
    if (event_line(give_line, e.give_up.fail, e.give_up.show, heya, ring, given_name) != kEventWritten) return -1;
    // The holder is cleared before the re-offer, which expects a stock without one. The wrestler
    // himself is passed over there, so he cannot buy back what he has just given up.
    row_of(given).keishousha_rikisi = -1;
    tosiyori_mark(given);
    return tosiyori_kabu_reoffer(given, row_of(m).itimonID,
                                 kAcquireReofferEntries[static_cast<std::size_t>(category - kCateA)], w);
  }
  // `held` was taken before the nomination search and still applies, as nothing has been assigned
  // on this path. A wrestler of category C can only be nominated.
  if (category == kCateC || held || !declining) return 0;

  for (int row = 0; row < kTosiyoriStockEnd; ++row) {
    const TosiyoriRecord& t = row_of(row);
    if (t.heyaID != r.heyaID || t.sisyou_flag != 0 || tosiyori_lined_up(t) || t.age < kMasterAge) continue;
    static const std::string kTransfer =
        plat::cp932_from_utf8("%s部屋の%s(%d才)が部屋付の%s(%d才)親方から年寄株%sを譲渡される\n");
    const std::string name = text_of(t.tosiyori_name);
    // The name is passed twice because the elder's name is also the name of the stock he hands
    // over.
    const std::string line = format_checked(kTransfer.c_str(), {heya, ring, r.age, name, t.age, name});
    if (event_line(line, e.transfer.fail, e.transfer.show, heya, ring, r.age, name, t.age, name) != kEventWritten)
      return -1;
    row_of(row).keishousha_rikisi = w;
    tosiyori_mark(row);
    return 0;
  }
  return 0;
}

// Sweep 1 of the market for wrestler `w`: the free stocks of his faction,
// then the two cut-ins into any faction's first free stock.
int market_faction_buy(int w, const MarketEntries& e) {
  const std::int32_t faction = rikisi_faction(w);
  // Every free stock of the faction that he cannot pay for writes its own event before the next is
  // tried.
  for (int x = 0; x < kTosiyoriStockEnd; ++x) {
    if (!stock_free(x) || row_of(x).itimonID != faction) continue;
    std::int64_t price = 0;
    if (!market_price(price)) return -1;
    // Points equal to the price are enough: 500 points buy at 500 and leave 0.
    if (points_of(w) >= price) {
      if (purchase_event(faction_priority_format(), e.faction_priority, price, w, x) != kEventWritten) return -1;
      stock_take(w, x, price);
      return 0;
    }
    if (purchase_event(cannot_afford_format(), e.cannot_afford, price, w, x) != kEventWritten) return -1;
  }
  // Reached when his faction had no free stock or none he could pay for. The row found may be one
  // he was just refused, now at twice the price.
  const int x = stock_free_first(true, 0);
  if (x < 0) return 0;
  // Tested before popularity, so a wrestler who meets both conditions is logged as a champion.
  if (warikomi.yuushou == 1 && rikisi_of(w).yuushoukaisuu > 0) {
    return cut_in_take(champion_format(), e.champion_cut_in, w, x, false, false);
  }
  if (houshoukin[static_cast<std::size_t>(w)] >= warikomi.jinbou) {
    return cut_in_take(popularity_format(), e.popularity_cut_in, w, x, true, false);
  }
  return 0;
}

// Sweep 2 of the market for wrestler `w`: any free stock he can pay for.
int market_any_buy(int w, const MarketEntries& e) {
  static const std::string kBought = plat::cp932_from_utf8("%dpで%s部屋の%s(%d才)が年寄株%sを取得(一門無関係処理)\n");
  static const std::string kCannot =
      plat::cp932_from_utf8("相場が%dpなので%s部屋の%s(%d才)は年寄株%sを取得できず(一門無関係処理)\n");
  // Unlike the faction sweep this has no cut-in: a wrestler who can pay for none of the free
  // stocks ends without one.
  for (int x = 0; x < kTosiyoriStockEnd; ++x) {
    if (!stock_free(x)) continue;
    std::int64_t price = 0;
    if (!market_price(price)) return -1;
    if (points_of(w) >= price) {
      if (purchase_event(kBought, e.independent, price, w, x) != kEventWritten) return -1;
      stock_take(w, x, price);
      return 0;
    }
    if (purchase_event(kCannot, e.independent_cannot_afford, price, w, x) != kEventWritten) return -1;
  }
  return 0;
}

// The market's buyers: category A or B without a stock; -1 otherwise, else
// the index into kMarketEntries.
int market_buyer(int w) {
  const int category = name_category(w);
  if (category != kCateA && category != kCateB) return -1;
  // Asked again in each sweep, so a wrestler who bought in the first is no longer a buyer in the
  // second.
  if (stock_held_by(w) != -1) return -1;
  return category - kCateA;
}

}  // namespace

bool karikabu_bearer(int row) {
  if (!tosiyori_stock_row(row) || !tosiyori_borne(row)) return false;
  const TosiyoriRecord& t = row_of(row);
  // With nobody lined up the stock is the bearer's own, not borrowed. The age limit is exclusive:
  // 58 passes, 59 does not.
  if (t.keishousha_rikisi == -1 && t.keishousha_tosiyoriID == -1) return false;
  return t.sisyou_flag == 0 && t.age < kBearerAgeEnd && !named_successor_elder(row);
}

int tosiyori_kabu_reoffer(int row, int faction, const ReofferEntries& entries, int passed_over) {
  if (!tosiyori_stock_row(row)) return 0;
  if (warikomisisuu_read() != 0) return -1;
  // One walk tries everything for a candidate before going to the next. A champion of another
  // faction who stands earlier in the order therefore takes the stock ahead of a later member of
  // `faction`.
  for (const std::int32_t c : popularity_order) {
    if (c == passed_over || !name_category_b(c) || stock_held_by(c) != -1) continue;
    if (rikisi_faction(c) == faction) {
      std::int64_t price = 0;
      if (!market_price(price)) return -1;
      if (points_of(c) >= price) {
        if (purchase_event(faction_priority_format(), entries.faction_priority, price, c, row) != kEventWritten)
          return -1;
        stock_take(c, row, price);
        return 0;
      }
      // A member who cannot pay is not finished: he goes on to the cut-in tests. With 500 points
      // and a price of 600, a champion is refused here and then takes the stock at 1200.
      if (purchase_event(cannot_afford_format(), entries.cannot_afford, price, c, row) != kEventWritten) return -1;
    }
    if (warikomi.yuushou == 1 && rikisi_of(c).yuushoukaisuu > 0) {
      return cut_in_take(champion_format(), entries.champion_cut_in, c, row, false, false);
    }
    if (houshoukin[static_cast<std::size_t>(c)] >= warikomi.jinbou) {
      return cut_in_take(popularity_format(), entries.popularity_cut_in, c, row, true, true);
    }
  }
  // Nobody took the stock. If an elder bears it, only the event is written; the row needs no
  // change, because the caller has already cleared the wrestler who held it.
  if (!tosiyori_borne(row)) return 0;
  static const std::string kKept = plat::cp932_from_utf8(
      "%s部屋の元%sの%s親方は借株状態を解消するため完全取得(一門内現役力士で取得者なかったため)\n");
  const TosiyoriRecord& r = row_of(row);
  const std::string heya = heya_text(r.heyaID);
  const std::string sikona = text_of(r.geneki_sikona);
  const std::string name = text_of(r.tosiyori_name);
  const std::string line = format_checked(kKept.c_str(), {heya, sikona, name});
  return event_line(line, entries.borrowed_kept.fail, entries.borrowed_kept.show, heya, sikona, name) == kEventWritten
             ? 0
             : -1;
}

int tosiyori_kabu_acquire_stage() {
  heya_tosiyori_counts_make();
  popularity_order_make();
  for (const std::int32_t w : popularity_order) {
    const int category = name_category(w);
    // Has to be skipped, because acquire_one uses category - kCateA as a table index.
    if (category == kCateNone) continue;
    if (acquire_one(w, category) != 0) return -1;
  }
  return 0;
}

int karikabu_priority_stage() {
  if (warikomisisuu_karikabu_read() != 0) return -1;
  // A negative rate counts as 0, which no draw can pass. A rate of 1000 or more always passes, as
  // the draw is at most 999.
  const std::int32_t rate = std::max<std::int32_t>(karikabu_rate, 0);
  if (GetRand(kRateDrawMax) >= rate) return 0;
  static const std::string kKarikabu = plat::cp932_from_utf8(
      "年寄株を借りていた元%sの%s親方(%d才)が年寄株%sを取得し襲名(data/warikomisisuu_karikabu.csv処理)\n");
  return bearers_move(kKarikabu, kKarikabuPriorityEntries, false, true);
}

int tosiyori_kabu_market_stage() {
  if (warikomisisuu_read() != 0) return -1;
  for (const std::int32_t w : popularity_order) {
    const int buyer = market_buyer(w);
    if (buyer >= 0 && market_faction_buy(w, kMarketEntries[static_cast<std::size_t>(buyer)]) != 0) return -1;
  }
  // Starts only after the first sweep has served every wrestler, so a less popular member of a
  // faction gets his chance at its stocks before outsiders may buy them at the plain market price.
  for (const std::int32_t w : popularity_order) {
    const int buyer = market_buyer(w);
    if (buyer >= 0 && market_any_buy(w, kMarketEntries[static_cast<std::size_t>(buyer)]) != 0) return -1;
  }
  return 0;
}

int karikabu_complete_stage() {
  static const std::string kFaction =
      plat::cp932_from_utf8("年寄株を借りていた元%sの%s親方(%d才)が年寄株%sを取得し襲名(一門優先処理)\n");
  static const std::string kAny =
      plat::cp932_from_utf8("年寄株を借りていた元%sの%s親方(%d才)が年寄株%sを取得し襲名(一門無関係処理)\n");
  // The faction pass runs through all bearers first; the second pass then takes any free stock for
  // those karikabu_bearer still accepts. Finding no free stock is not an error and also gives 0.
  if (bearers_move(kFaction, kKarikabuFactionEntries, false, false) != 0) {
    return -1;
  }
  return bearers_move(kAny, kKarikabuAnyEntries, true, false);
}
