// The elder name a retiring wrestler takes in the renewal pass's wrestler
// loop (retire_tosiyori_name_take, declared with the pass in renewal.h): a
// master's nomination, a stock he holds, a hand-over in his own stable, a
// one-generation name or a rented stock, tried in a fixed order by his name
// category. Every name taken is logged and, unless fast-forwarding, shown.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "model/heya.h"
#include "model/rikisi.h"
#include "model/saved.h"
#include "model/text_field.h"
#include "model/world.h"
#include "people/elder_market.h"
#include "people/elder_rows.h"
#include "people/renewal.h"
#include "platform/cp932.h"
#include "platform/format.h"

namespace {

constexpr int kOldElderAge = 60;     // a bearer from this age retires for him
constexpr int kChampionTitles = 20;  // championships that open the distinguished name
constexpr int kCateIchidai = 4;      // distinguished one-generation name
constexpr int kCateYokoduna = 5;     // period-limited name of a former yokoduna
constexpr int kCateOozeki = 6;       // ... of a former oozeki

// What a route step gave.
constexpr int kNoName = 0, kNameTaken = 1, kEnded = -1;

TosiyoriRecord& row_of(int row) { return tosiyori_table[static_cast<std::size_t>(row)]; }
RikisiRecord& rikisi_of(int slot) { return rikisi_table[static_cast<std::size_t>(slot)]; }

// ---- event lines ---------------------------------------------------------------------------
// The arguments a log line prints: G, N, a of the old bearer; H, S, A of the
// retiring wrestler; N the row's elder name; X the rented stock and its
// holder or successor elder.
enum class Args { bearer, taker_name, taker_own, give_up, rerent, rental, none };

struct EventValues {
  std::string bearer_sikona, bearer_name;  // G, N
  std::int32_t bearer_age = 0;             // a
  std::string heya, ring;                  // H, S
  std::int32_t age = 0;                    // A
  std::string rent_name;                   // X's elder name
  std::string other_name;                  // X's holder's ring name or successor elder's name
  std::int32_t other_age = 0;
};

template <class F>
std::string with_args(Args a, const EventValues& v, F f) {
  switch (a) {
    case Args::bearer: return f(v.bearer_sikona, v.bearer_name, v.bearer_age);
    case Args::taker_name: return f(v.heya, v.ring, v.age, v.bearer_name);
    case Args::taker_own: return f(v.heya, v.ring, v.age, v.ring);
    case Args::give_up: return f(v.heya, v.ring, v.bearer_name);
    case Args::rerent: return f(v.bearer_sikona, v.rent_name, v.other_name, v.other_age);
    case Args::rental: return f(v.heya, v.ring, v.age, v.bearer_name, v.other_name, v.other_age);
    case Args::none: return f();
  }
  return {};
}

// The log lines the events are made of.
// clang-format off
enum Line : std::uint8_t {
  kRetiredDot, kRetired, kReturned, kReturnedQuit, kNominated, kDeclined, kDistinguished, kGiveUp, kOwnTaken,
  kRerent, kInherited, kHandedOver, kLimited, kRentHolderA, kRentElderA, kRentHolderB, kRentElderB, kLineCount
};
// clang-format on
struct LineForm {
  const char* utf8;
  Args args;
};
constexpr std::array<LineForm, kLineCount> kLines = {{
    {"元%sの%s親方(%d才)が退職。\n", Args::bearer},
    {"元%sの%s親方(%d才)が退職\n", Args::bearer},
    {"元%sの%s親方(%d才)が借りていた株を返却\n", Args::bearer},
    {"元%sの%s親方(%d才)が借りていた株を返却するため廃業\n", Args::bearer},
    {"後継者指名を受けていた%s部屋の%s(%d才)が年寄%sを襲名\n", Args::taker_name},
    {"なお、功績顕著一代年寄の話もありましたが、断った模様です。\n", Args::none},
    {"%s部屋の%s(%d才)が功績顕著一代年寄%sを襲名\n", Args::taker_own},
    {"%s部屋の%sは保有していた年寄株%sを手放す\n", Args::give_up},
    {"%s部屋の%s(%d才)がすでに取得していた年寄%sを襲名\n", Args::taker_name},
    {"元%sは年寄株%s(所有力士%s(%d才))をレンタルし再襲名\n", Args::rerent},
    {"後継者指名を受けた%s部屋の%s(%d才)が%s部屋を継承、襲名\n", Args::taker_name},
    {"年寄株を譲渡された%s部屋の%s(%d才)が%sを襲名\n", Args::taker_name},
    {"%s部屋の%s(%d才)が期間限定一代年寄%sを襲名\n", Args::taker_own},
    {"%s部屋の%s(%d才)が年寄株%s(所有力士%s(%d才))をレンタルし襲名\n", Args::rental},
    {"%s部屋の%s(%d才)が年寄株%s(所有年寄%s(%d才))をレンタルし襲名\n", Args::rental},
    {"%s部屋の%s(%d才)が年寄株%s(所有者現役力士%s(%d才))をレンタルし襲名\n", Args::rental},
    {"%s部屋の%s(%d才)が年寄株%s(所有者年寄%s(%d才))をレンタルし襲名\n", Args::rental},
}};

const std::string& line_format(Line line) {
  static const std::array<std::string, kLineCount> k = [] {
    std::array<std::string, kLineCount> out;
    for (std::size_t i = 0; i < kLineCount; ++i) out[i] = plat::cp932_from_utf8(kLines[i].utf8);
    return out;
  }();
  return k[line];
}

// An event: up to three log lines, the screen entry of each (-1: not shown),
// the entry drawn last and the failure pair.
struct EventForm {
  int line_count;
  std::array<Line, 3> lines;
  std::array<int, 3> shown;
  int last;
  int fail;
};

// clang-format off
enum Route : std::uint8_t {
  CH1, CH2, CH3,
  A1a, A1b, A1c, A1d, A1dq, A2a, A2b, A3, A4w, A4e,
  B1a, B1b, B1c, B1d, B1dq, B2a, B2b, B3w, B3e,
  C1, C2, kRouteCount
};
// clang-format on
constexpr std::array<EventForm, kRouteCount> kRouteEvents = {{
    /* CH1  */ {3, {kRetiredDot, kNominated, kDeclined}, {11096, 11097, -1}, 11098, 11094},
    /* CH2  */ {1, {kDistinguished}, {11101}, 11102, 11099},
    /* CH3  */ {1, {kGiveUp}, {11105}, 11106, 11103},
    /* A1a  */ {2, {kRetiredDot, kNominated}, {11129, 11130}, 11131, 11127},
    /* A1b  */ {1, {kOwnTaken}, {11134}, 11135, 11132},
    /* A1c  */ {2, {kRetired, kOwnTaken}, {11138, 11139}, 11140, 11136},
    /* A1d  */ {3, {kReturned, kOwnTaken, kRerent}, {11143, 11144, 11145}, 11146, 11141},
    /* A1d′ */ {2, {kReturnedQuit, kOwnTaken}, {11149, 11150}, 11151, 11147},
    /* A2a  */ {2, {kRetiredDot, kInherited}, {11158, 11159}, 11160, 11156},
    /* A2b  */ {2, {kRetiredDot, kHandedOver}, {11163, 11164}, 11165, 11161},
    /* A3   */ {1, {kLimited}, {11168}, 11169, 11166},
    /* A4w  */ {1, {kRentHolderA}, {11172}, 11173, 11170},
    /* A4e  */ {1, {kRentElderA}, {11176}, 11177, 11174},
    /* B1a  */ {2, {kRetiredDot, kNominated}, {11180, 11181}, 11182, 11178},
    /* B1b  */ {1, {kOwnTaken}, {11185}, 11186, 11183},
    /* B1c  */ {2, {kRetired, kOwnTaken}, {11189, 11190}, 11191, 11187},
    /* B1d  */ {3, {kReturned, kOwnTaken, kRerent}, {11194, 11195, 11196}, 11197, 11192},
    /* B1d′ */ {2, {kReturnedQuit, kOwnTaken}, {11200, 11201}, 11202, 11198},
    /* B2a  */ {2, {kRetiredDot, kInherited}, {11209, 11210}, 11211, 11207},
    /* B2b  */ {2, {kRetiredDot, kHandedOver}, {11214, 11215}, 11216, 11212},
    /* B3w  */ {1, {kRentHolderB}, {11219}, 11220, 11217},
    /* B3e  */ {1, {kRentElderB}, {11223}, 11224, 11221},
    /* C1   */ {2, {kRetiredDot, kNominated}, {11227, 11228}, 11229, 11225},
    /* C2   */ {2, {kRetiredDot, kInherited}, {11232, 11233}, 11234, 11230},
}};

// Event `route` with `v`, logged and shown: kEventWritten or kEventEnded.
int route_event(Route route, const EventValues& v) {
  const EventForm& e = kRouteEvents[route];
  std::string line;
  std::vector<std::string> shown;
  for (int k = 0; k < e.line_count; ++k) {
    const LineForm& form = kLines[e.lines[static_cast<std::size_t>(k)]];
    const std::string& fmt = line_format(e.lines[static_cast<std::size_t>(k)]);
    line += with_args(form.args, v, [&](const auto&... a) { return format_checked(fmt.c_str(), {FormatArg(a)...}); });
    const int entry = e.shown[static_cast<std::size_t>(k)];
    if (entry >= 0) shown.push_back(with_args(form.args, v, [&](const auto&... a) { return entry_text(entry, a...); }));
  }
  return event_lines(line, e.fail, shown, e.last);
}

// The retiring wrestler and the old data of row `row`.
EventValues values_of(int slot, int row) {
  const RikisiRecord& r = rikisi_of(slot);
  const TosiyoriRecord& t = row_of(row);
  EventValues v;
  v.bearer_sikona = text_of(t.geneki_sikona);
  v.bearer_name = text_of(t.tosiyori_name);
  v.bearer_age = t.age;
  v.heya = text_of(heya_name_of(r.heyaID));
  v.ring = text_of(ring_name_of(slot));
  v.age = r.age;
  return v;
}

// Rentable stock `x`: its name and the one it is lined up for, its holder
// when it has one, else its successor elder. True for a holder.
bool rental_party(int x, EventValues& v) {
  const TosiyoriRecord& t = row_of(x);
  v.rent_name = text_of(t.tosiyori_name);
  if (t.keishousha_rikisi != -1) {
    if (rikisi_slot_valid(t.keishousha_rikisi)) {
      v.other_name = text_of(ring_name_of(t.keishousha_rikisi));
      v.other_age = rikisi_of(t.keishousha_rikisi).age;
    }
    return true;
  }
  if (tosiyori_row_valid(t.keishousha_tosiyoriID)) {
    const TosiyoriRecord& e = row_of(t.keishousha_tosiyoriID);
    v.other_name = text_of(e.tosiyori_name);
    v.other_age = e.age;
  }
  return false;
}

// ---- taking a row --------------------------------------------------------------------------
// The retiring wrestler's person in row `r` with `cate`, as his named stock;
// `keep_successors` for a rented stock.
void row_take(int r, int slot, int cate, bool keep_successors = false) {
  TosiyoriRecord& t = row_of(r);
  const RikisiRecord& w = rikisi_of(slot);
  std::int32_t itimon = t.itimonID;
  if (heya_faction(w.heyaID, itimon)) t.itimonID = static_cast<std::int8_t>(itimon);
  t.age = w.age;
  t.cate = static_cast<std::int8_t>(cate);
  t.shuuninnen = year;
  t.heyaID = w.heyaID;
  t.geneki_sikona = ring_name_of(slot);
  t.geneki_rikisiID = w.rikisiID;
  t.jinbou = houshoukin[static_cast<std::size_t>(slot)];
  t.riji_flag = 0;
  if (!keep_successors) {
    t.keishousha_rikisi = -1;
    t.keishousha_tosiyoriID = -1;
  }
  tosiyori_mark(r);
  retire_name_marks.kabu_row = r;
}

// As row_take, and the name is his ring name: his one-generation name.
void ichidai_row_take(int r, int slot, int cate) {
  row_take(r, slot, cate);
  TosiyoriRecord& t = row_of(r);
  t.tosiyori_name = ring_name_of(slot);
  t.sisyou_flag = 0;
  retire_name_marks.kabu_row = -1;
  retire_name_marks.ichidai_row = r;
}

// Event `route` about row `r`, then the row taken.
int take_with_event(Route route, int r, int slot, int cate) {
  if (route_event(route, values_of(slot, r)) != kEventWritten) return kEnded;
  row_take(r, slot, cate);
  return kNameTaken;
}

template <class Pred>
int first_row(int begin, int end, Pred pred) {
  for (int row = begin; row < end; ++row) {
    if (pred(row_of(row))) return row;
  }
  return -1;
}

// ---- the routes ----------------------------------------------------------------------------
// The routes of one category for his own stock, a hand-over and a rental.
struct CategoryRoutes {
  int cate;
  Route master, vacant, attached_old, borrowed, borrowed_quit, inherit, handed, rent_holder, rent_elder;
};
constexpr CategoryRoutes kRoutesA{kCateA, A1a, A1b, A1c, A1d, A1dq, A2a, A2b, A4w, A4e};
constexpr CategoryRoutes kRoutesB{kCateB, B1a, B1b, B1c, B1d, B1dq, B2a, B2b, B3w, B3e};

// Route 1: the first named stock he holds decides.
int own_stock_take(int slot, const CategoryRoutes& c) {
  const int r = stock_held_by(slot);
  if (r < 0) return kNoName;
  const TosiyoriRecord& t = row_of(r);
  if (t.sisyou_flag == 1) return take_with_event(c.master, r, slot, c.cate);
  if (!tosiyori_borne(r)) return take_with_event(c.vacant, r, slot, c.cate);
  if (t.age >= kOldElderAge) return take_with_event(c.attached_old, r, slot, c.cate);

  // A borrowed stock: its bearer rents another or leaves the world.
  EventValues v = values_of(slot, r);
  const int x = stock_rentable_first();
  if (x < 0) {
    if (route_event(c.borrowed_quit, v) != kEventWritten) return kEnded;
  } else {
    rental_party(x, v);
    if (route_event(c.borrowed, v) != kEventWritten) return kEnded;
    tosiyori_move_into(x, r, ElderMove{-1, false, true});
    tosiyori_mark(x);
  }
  row_take(r, slot, c.cate);
  return kNameTaken;
}

// Route 2: an elder of 60 or more in his own stable with nobody lined up
// hands over his name, a master (event `inherit`) or, unless
// `masters_only`, an attached elder (event `handed`).
int handover_take(int slot, int cate, Route inherit, Route handed, bool masters_only) {
  const int heya = rikisi_of(slot).heyaID;
  if (!heya_id_valid(heya)) return kNoName;
  const int r = first_row(0, kTosiyoriStockEnd, [&](const TosiyoriRecord& t) {
    return t.heyaID == heya && t.keishousha_rikisi == -1 && t.keishousha_tosiyoriID == -1 && t.age >= kOldElderAge &&
           (!masters_only || t.sisyou_flag == 1);
  });
  if (r < 0) return kNoName;
  return take_with_event(row_of(r).sisyou_flag == 1 ? inherit : handed, r, slot, cate);
}

// The first vacant one-generation row of [begin, end), event `route`.
int ichidai_take(int slot, int begin, int end, Route route, int cate) {
  const int r = first_row(begin, end, [](const TosiyoriRecord& t) { return t.heyaID == -1; });
  if (r < 0) return kNoName;
  if (route_event(route, values_of(slot, r)) != kEventWritten) return kEnded;
  ichidai_row_take(r, slot, cate);
  return kNameTaken;
}

// The rental of the first rentable named stock; its successors stay.
int rental_take(int slot, const CategoryRoutes& c) {
  const int x = stock_rentable_first();
  if (x < 0) return kNoName;
  EventValues v = values_of(slot, x);
  const bool holder = rental_party(x, v);
  if (route_event(holder ? c.rent_holder : c.rent_elder, v) != kEventWritten) return kEnded;
  row_take(x, slot, c.cate, true);
  return kNameTaken;
}

// CH3: the stock he holds given up and offered to his faction, himself excepted.
int held_stock_give_up(int slot) {
  const int r = stock_held_by(slot);
  if (r < 0) return 0;
  if (route_event(CH3, values_of(slot, r)) != kEventWritten) return -1;
  row_of(r).keishousha_rikisi = -1;
  tosiyori_mark(r);
  return tosiyori_kabu_reoffer(r, rikisi_faction(slot), kRetireReofferEntries, slot);
}

// Category A, or B with its own routes: 0, or -1 when the pass must end.
int category_ab_take(int slot, const CategoryRoutes& c) {
  const RikisiRecord& w = rikisi_of(slot);
  int got = kNoName;
  if (c.cate == kCateA && w.yuushoukaisuu >= kChampionTitles) {
    const int nominated = first_row(0, kTosiyoriStockEnd, [&](const TosiyoriRecord& t) {
      return t.keishousha_rikisi == slot && t.sisyou_flag == 1;
    });
    if (nominated >= 0) return take_with_event(CH1, nominated, slot, kCateA) == kEnded ? -1 : 0;
    got = ichidai_take(slot, kTosiyoriIchidaiStart, kTosiyoriLimitedStart, CH2, kCateIchidai);
    if (got == kEnded || held_stock_give_up(slot) != 0) return -1;
  } else {
    got = own_stock_take(slot, c);
    if (got == kNoName) got = handover_take(slot, c.cate, c.inherit, c.handed, false);
    if (got == kNoName && c.cate == kCateA && w.saikoui_nameid >= banduke_class::yokoduna &&
        w.saikoui_nameid <= banduke_class::oozeki) {
      const int cate = w.saikoui_nameid == banduke_class::yokoduna ? kCateYokoduna : kCateOozeki;
      got = ichidai_take(slot, kTosiyoriLimitedStart, kTosiyoriCount, A3, cate);
    }
  }
  if (got == kEnded) return -1;
  if (got == kNoName) got = rental_take(slot, c);
  return got == kEnded ? -1 : 0;
}

// Category C: the stock he holds whatever it is, else his old master's.
int category_c_take(int slot) {
  const int r = stock_held_by(slot);
  const int got = r >= 0 ? take_with_event(C1, r, slot, kCateC) : handover_take(slot, kCateC, C2, C2, true);
  return got == kEnded ? -1 : 0;
}

}  // namespace

int retire_tosiyori_name_take(int slot) {
  retire_name_marks = {};
  if (!rikisi_slot_valid(slot)) return 0;
  switch (name_category(slot)) {
    case kCateA: return category_ab_take(slot, kRoutesA);
    case kCateB: return category_ab_take(slot, kRoutesB);
    case kCateC: return category_c_take(slot);
    default: return 0;
  }
}
