// The preset application: its one draw, its comparisons, the bytes each preset
// writes and the bytes it must leave alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <ostream>
#include <utility>
#include <vector>

#include "bout/engine/bout.h"
#include "bout/presets/sakusen_presets.h"
#include "model/world.h"
#include "model/world_reset.h"
#include "platform/test_support.h"

namespace {

// Both numbers index rikisi_table, sakusen_table and sakusen_limit_table. They differ so that a
// write to the wrong wrestler lands in a record that the tests compare as well.
constexpr int kSelf = 11;
constexpr int kOpp = 12;
// It must fit a signed byte, because it fills records and limit rows byte by byte and is then
// compared with the signed cells. If a preset ever wrote 111 as a real value, the EXPECT_NE checks
// would take that cell for unwritten.
constexpr std::int8_t kMarker = 111;  // no preset writes it

using Limits = std::array<std::int8_t, kSakusenLimitBytes>;

// One kumiai_list slot as read back: action, the eleven conditions, percent, limit.
struct Row {
  int action;
  // Indexed by the sakusen_cond constants, so the order here has to match the record's condition
  // rows: ring, joutai, yotsu, four own grips, four opponent grips.
  std::array<int, kSakusenConditions> cond;
  int percent;
  // The limit is not part of SakusenRecord. It lives in the separate limit row, whose first
  // kSakusenSlots entries belong to the hanare list and whose following entries belong to the
  // kumiai list.
  int limit;
  bool operator==(const Row&) const = default;
};
// GoogleTest finds this function through the type's namespace and uses it in failure messages,
// which would otherwise show a Row as raw bytes. The fields are int, so they print as numbers and
// not as characters.
void PrintTo(const Row& r, std::ostream* os) {
  *os << "{" << r.action << " |";
  for (int c : r.cond) *os << " " << c;
  *os << " | " << r.percent << " " << r.limit << "}";
}

// A rule is stored as a column: kumiai_cond is indexed by condition first and slot second, so one
// slot has to be gathered across all condition rows. Limit entry kSakusenSlots + slot completes
// it.
Row kumiai_row(const SakusenRecord& s, const Limits& l, int slot) {
  Row r{s.kumiai_waza[slot], {}, s.kumiai_percent[slot], l[kSakusenSlots + slot]};
  for (int c = 0; c < kSakusenConditions; ++c) r.cond[c] = s.kumiai_cond[c][slot];
  return r;
}
// The exact inverse of kumiai_row, used to build expected records. The values are narrowed to
// signed bytes, so a Row must stay within -128..127; the largest used here is 100.
void put_kumiai_row(SakusenRecord& s, Limits& l, int slot, const Row& r) {
  s.kumiai_waza[slot] = static_cast<std::int8_t>(r.action);
  for (int c = 0; c < kSakusenConditions; ++c) s.kumiai_cond[c][slot] = static_cast<std::int8_t>(r.cond[c]);
  s.kumiai_percent[slot] = static_cast<std::int8_t>(r.percent);
  l[kSakusenSlots + slot] = static_cast<std::int8_t>(r.limit);
}

// The comparisons an ability setting makes hold; each one set alone moves
// only its own comparison (everything else ties and so fails).
struct Flags {
  // The order matters because the tests fill this struct by position and leave trailing flags out,
  // which makes them false: Flags{false, true} sets mu alone. mu and hu stand for the migiuwate
  // and hidariuwate comparisons, ms and hs for migisitate and hidarisitate.
  bool konjou_low, mu, hu, ms, hs, taller;
};
constexpr Flags kAllTrue{true, true, true, true, true, true};
constexpr Flags kAllFalse{};

// Starts from a complete tie, where no comparison holds, and then shifts one ability by one point
// for each flag. All the abilities it uses are assigned again on every call, so settings from an
// earlier call do not add up.
void set_pair(const Flags& f) {
  NouryokuBlock& s = rikisi_table[kSelf].nouryoku;
  NouryokuBlock& o = rikisi_table[kOpp].nouryoku;
  for (NouryokuBlock* n : {&s, &o}) {
    n->sinchou = 180;
    n->konjou = 50;
    n->migiwanryoku = n->hidariwanryoku = n->migiakuryoku = n->hidariakuryoku = 10;
    n->migikaesi = n->hidarikaesi = n->migiwakikatasa = n->hidariwakikatasa = 10;
    n->migisibori = n->hidarisibori = 10;
  }
  // 49 is one below the starting value of 50, and 50 itself does not count as low.
  if (f.konjou_low) o.konjou = 49;
  // The four grip flags lower an opponent's kaesi or sibori because each of those feeds one
  // comparison only. Raising the wrestler's own right arm to 11 would turn on migiuwate and
  // migisitate together, so the flags could no longer be set one by one.
  if (f.mu) o.hidarikaesi = 9;
  if (f.hu) o.migikaesi = 9;
  if (f.ms) o.hidarisibori = 9;
  if (f.hs) o.migisibori = 9;
  if (f.taller) s.sinchou = 181;
}

// Number of kumiai slots a preset fills, for types 3 to 19. The plain presets 4, 9 and 14 have 63;
// the presets with two throw rows have 63 + 2 = 65; preset 19 has an eight-row block in place of a
// four-row one, giving 63 + 4 = 67.
int kumiai_length(int type) {
  if (type == 3) return 27;
  if (type == 4 || type == 9 || type == 14) return 63;
  if (type == 19) return 67;
  return 65;
}

class PresetsTest : public testing::Test {
 protected:
  // Runs before each test, and some loops call it again to get untouched records between
  // applications. The markers go in last so that the world reset cannot replace them.
  void SetUp() override {
    plat::test::reset();
    world_reset_all();
    for (int slot : {kSelf, kOpp}) {
      std::memset(&sakusen_table[slot], kMarker, sizeof(SakusenRecord));
      sakusen_limit_table[slot].fill(kMarker);
    }
  }

  // Sets the abilities, scripts the draw and applies the preset to kSelf. Records are deliberately
  // not cleared here, so whatever an earlier application left outside the new extent is still
  // there. The random record is cleared just before the call, so the check proves exactly one
  // draw, with bound 1.
  void apply(int type, int draw, const Flags& f) {
    set_pair(f);
    plat::test::script_rand({draw});
    plat::test::clear_rand_record();
    sakusen_preset_apply_a(BoutDecision{type}, kSelf, kOpp);
    EXPECT_EQ(plat::test::rand_bounds(), std::vector<int>{1});
  }

  // These return references to the live tables: tests can restore a record by assigning through
  // them, but must copy the value to keep it across another apply.
  SakusenRecord& rec() { return sakusen_table[kSelf]; }
  Limits& lim() { return sakusen_limit_table[kSelf]; }
  Row row(int slot) { return kumiai_row(rec(), lim(), slot); }
};

// Every byte of every record and limit row, for "nothing changed".
struct World {
  std::array<SakusenRecord, kRikisiCount> records;
  std::array<Limits, kRikisiCount> limits;
};
// Built on the heap: two megabytes are too much for a test's stack.
std::unique_ptr<World> capture() {
  auto w = std::make_unique<World>();
  w->records = sakusen_table;
  w->limits = sakusen_limit_table;
  return w;
}
// Walks all wrestlers and not just the two in the bout, so a stray write to a third record is
// found too.
void expect_same(const World& a) {
  for (int i = 0; i < kRikisiCount; ++i) {
    EXPECT_EQ(sakusen_compare(a.records[i], sakusen_table[i], i), "");
    EXPECT_EQ(a.limits[i], sakusen_limit_table[i]) << "limits " << i;
  }
}

// Types 2, 20 and -3 lie outside the presets 3 to 19, kRikisiCount is one past the last valid
// slot, and -1 is below the first. None of these calls may change a record or a limit row.
TEST_F(PresetsTest, DrawComesFirstAndUnknownTypesOrSlotsWriteNothing) {
  const struct {
    int type, self, opp;
  } cases[] = {{2, kSelf, kOpp}, {20, kSelf, kOpp}, {-3, kSelf, kOpp}, {3, kRikisiCount, kOpp}, {4, kSelf, -1}};
  for (const auto& k : cases) {
    SCOPED_TRACE(testing::Message() << k.type << " " << k.self << " " << k.opp);
    const auto before = capture();
    plat::test::script_rand({1});
    plat::test::clear_rand_record();
    sakusen_preset_apply_a(BoutDecision{k.type}, k.self, k.opp);
    // Even a rejected call uses up its one random number, so later draws keep their place in the
    // sequence whether or not the preset was applied.
    EXPECT_EQ(plat::test::rand_bounds(), std::vector<int>{1});
    expect_same(*before);
  }
}

TEST_F(PresetsTest, ComparisonsAreStrictAndReadTheirOwnAbilities) {
  struct Case {
    const char* what;
    // The pointer to member lets each table row name the one ability it changes; of_self then
    // selects whose block receives the value.
    std::int32_t NouryokuBlock::*field;
    bool of_self;
    int value;
    PresetComparisons expected;
  };
  using N = NouryokuBlock;
  // One point in a single ability decides a comparison. For migiuwate, the wrestler's own right
  // arm or right grip at 11 is enough, and so is the opponent's left arm or left kaesi at 9. The
  // opponent's armpit and sibori count only for the sitate comparisons, while the wrestler's own
  // strength counts for both kinds, hence the rows with two true values.
  const Case cases[] = {
      {"all tie", &N::konjou, false, 50, {}},
      {"konjou 49", &N::konjou, false, 49, {true, false, false, false, false, false}},
      {"konjou 51", &N::konjou, false, 51, {}},
      {"opp left arm", &N::hidariwanryoku, false, 9, {false, true, false, false, false, false}},
      {"opp left kaesi", &N::hidarikaesi, false, 9, {false, true, false, false, false, false}},
      {"opp right arm", &N::migiwanryoku, false, 9, {false, false, true, false, false, false}},
      {"opp right kaesi", &N::migikaesi, false, 9, {false, false, true, false, false, false}},
      {"opp left armpit", &N::hidariwakikatasa, false, 9, {false, false, false, true, false, false}},
      {"opp left sibori", &N::hidarisibori, false, 9, {false, false, false, true, false, false}},
      {"opp right armpit", &N::migiwakikatasa, false, 9, {false, false, false, false, true, false}},
      {"opp right sibori", &N::migisibori, false, 9, {false, false, false, false, true, false}},
      {"self right arm", &N::migiwanryoku, true, 11, {false, true, false, true, false, false}},
      {"self right grip", &N::migiakuryoku, true, 11, {false, true, false, true, false, false}},
      {"self left arm", &N::hidariwanryoku, true, 11, {false, false, true, false, true, false}},
      {"self left grip", &N::hidariakuryoku, true, 11, {false, false, true, false, true, false}},
      {"self taller", &N::sinchou, true, 181, {false, false, false, false, false, true}},
      {"opp taller", &N::sinchou, false, 181, {}},
      {"self weaker", &N::migiwanryoku, true, 9, {}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    // Returns both wrestlers to the tie before each case, so that only the ability named in this
    // row can move a comparison.
    set_pair(kAllFalse);
    (rikisi_table[k.of_self ? kSelf : kOpp].nouryoku.*k.field) = k.value;
    const PresetComparisons c = preset_comparisons(rikisi_table[kSelf], rikisi_table[kOpp]);
    EXPECT_EQ(c.opp_konjou_low, k.expected.opp_konjou_low);
    EXPECT_EQ(c.migiuwate_ok, k.expected.migiuwate_ok);
    EXPECT_EQ(c.hidariuwate_ok, k.expected.hidariuwate_ok);
    EXPECT_EQ(c.migisitate_ok, k.expected.migisitate_ok);
    EXPECT_EQ(c.hidarisitate_ok, k.expected.hidarisitate_ok);
    EXPECT_EQ(c.self_taller, k.expected.self_taller);
  }
}

// Preset 3 is checked byte for byte against a literal table, with both draws and with all
// comparisons true or all false. The result must be the same in all four runs.
TEST_F(PresetsTest, OsizumouIsTheSameWhateverTheOpponentOrDraw) {
  // action | ring joutai yotsu, own uwate R L, own sitate R L, opp uwate R L, opp sitate R L | percent limit
  // clang-format off
  const Row kKumiai[27] = {
      {8, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 100, 3},   {14, {0, 5, 0, 2, 0, 0, 0, 0, 0, 0, 0}, 70, 3},
      {15, {0, 5, 0, 0, 2, 0, 0, 0, 0, 0, 0}, 70, 3},   {16, {0, 5, 0, 0, 0, 2, 0, 0, 0, 0, 0}, 70, 3},
      {17, {0, 5, 0, 0, 0, 0, 2, 0, 0, 0, 0}, 70, 3},   {18, {0, 5, 2, 1, 1, 1, 1, 0, 0, 0, 0}, 50, 1},
      {18, {0, 5, 3, 1, 1, 1, 1, 0, 0, 0, 0}, 50, 1},   {19, {0, 5, 1, 1, 1, 1, 1, 0, 0, 0, 0}, 50, 1},
      {19, {0, 5, 3, 1, 1, 1, 1, 0, 0, 0, 0}, 70, 1},   {20, {0, 5, 1, 1, 1, 1, 1, 0, 0, 0, 0}, 70, 1},
      {20, {0, 5, 4, 1, 1, 1, 1, 0, 0, 0, 0}, 50, 1},   {21, {0, 5, 2, 1, 1, 1, 1, 0, 0, 0, 0}, 70, 1},
      {21, {0, 5, 4, 1, 1, 1, 1, 0, 0, 0, 0}, 70, 1},   {8, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 80, 2},
      {14, {0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0}, 70, 3},   {15, {0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0}, 70, 3},
      {16, {0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0}, 70, 3},   {17, {0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0}, 70, 3},
      {18, {0, 0, 2, 1, 1, 1, 1, 0, 0, 0, 0}, 50, 1},   {18, {0, 0, 3, 1, 1, 1, 1, 0, 0, 0, 0}, 50, 1},
      {19, {0, 0, 1, 1, 1, 1, 1, 0, 0, 0, 0}, 50, 1},   {19, {0, 0, 3, 1, 1, 1, 1, 0, 0, 0, 0}, 80, 1},
      {20, {0, 0, 1, 1, 1, 1, 1, 0, 0, 0, 0}, 80, 1},   {20, {0, 0, 4, 1, 1, 1, 1, 0, 0, 0, 0}, 50, 1},
      {21, {0, 0, 2, 1, 1, 1, 1, 0, 0, 0, 0}, 80, 1},   {21, {0, 0, 4, 1, 1, 1, 1, 0, 0, 0, 0}, 80, 1},
      {8, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 100, 99},
  };
  // clang-format on
  const SakusenRecord before = rec();
  const Limits before_limits = lim();
  for (int draw : {0, 1}) {
    for (const Flags& f : {kAllTrue, kAllFalse}) {
      // Back to the marked record before every run. Otherwise the correct bytes of the previous
      // run would hide a cell that this one failed to write.
      rec() = before;
      lim() = before_limits;
      apply(3, draw, f);
      // The expected record also starts from the markers, so hanare conditions other than ring and
      // joutai, hanare slots after 0 and kumiai slots from 27 on must come out unchanged.
      SakusenRecord expected = before;
      Limits expected_limits = before_limits;
      expected.hanare_waza[0] = kOsi;
      expected.hanare_cond[sakusen_cond::c_ring][0] = 0;
      expected.hanare_cond[sakusen_cond::c_joutai][0] = 0;
      expected.hanare_percent[0] = 100;
      expected_limits[0] = 99;
      for (int slot = 0; slot < 27; ++slot) put_kumiai_row(expected, expected_limits, slot, kKumiai[slot]);
      EXPECT_EQ(sakusen_compare(expected, rec(), kSelf), "");
      EXPECT_EQ(expected_limits, lim());
    }
  }
}

// Checks the extent of each write, not its values: every cell inside must have lost its marker and
// every cell outside must still hold it. The values themselves are checked only for the closing
// rules.
TEST_F(PresetsTest, EveryPresetWritesItsWholeExtentAndNothingElse) {
  for (int type = 3; type <= 19; ++type)
    for (bool low : {true, false})
      for (int draw : {0, 1}) {
        SCOPED_TRACE(testing::Message() << "type " << type << " low " << low << " draw " << draw);
        // Each combination needs fresh markers, because the one before has already written over
        // them.
        SetUp();
        const auto opp_before = std::make_pair(sakusen_table[kOpp], sakusen_limit_table[kOpp]);
        Flags f = kAllTrue;
        f.konjou_low = low;
        apply(type, draw, f);
        // The condition groups as (type == 3 || !low) ? 1 : 4. Four opening rules are written only
        // when the opponent's konjou is low and the type is not 3; otherwise a single rule is
        // written.
        const int hanare_n = type == 3 || !low ? 1 : 4;
        const int kumiai_n = kumiai_length(type);

        // Copy the extent into an untouched record: the rest must then agree.
        SakusenRecord expected;
        std::memset(&expected, kMarker, sizeof expected);
        Limits expected_limits;
        expected_limits.fill(kMarker);
        for (int slot = 0; slot < hanare_n; ++slot) {
          // Only these two condition rows of the hanare list are written; the remaining ones keep
          // the marker, and the record comparison below confirms it.
          for (int row : {sakusen_cond::c_ring, sakusen_cond::c_joutai}) {
            expected.hanare_cond[row][slot] = rec().hanare_cond[row][slot];
            EXPECT_NE(rec().hanare_cond[row][slot], kMarker);
          }
          expected.hanare_waza[slot] = rec().hanare_waza[slot];
          expected.hanare_percent[slot] = rec().hanare_percent[slot];
          expected_limits[slot] = lim()[slot];
          EXPECT_NE(rec().hanare_waza[slot], kMarker);
          EXPECT_NE(rec().hanare_percent[slot], kMarker);
          EXPECT_NE(lim()[slot], kMarker);
        }
        for (int slot = 0; slot < kumiai_n; ++slot) {
          const Row r = row(slot);
          put_kumiai_row(expected, expected_limits, slot, r);
          EXPECT_NE(r.action, kMarker);
          EXPECT_NE(r.percent, kMarker);
          EXPECT_NE(r.limit, kMarker);
          for (int c : r.cond) EXPECT_NE(c, kMarker);
        }
        // Inside the extent this holds by construction, since the cells were copied from the
        // result. A difference therefore means a write beyond the expected slots.
        EXPECT_EQ(sakusen_compare(expected, rec(), kSelf), "");
        EXPECT_EQ(expected_limits, lim());
        EXPECT_EQ(sakusen_compare(opp_before.first, sakusen_table[kOpp], kOpp), "");
        EXPECT_EQ(opp_before.second, sakusen_limit_table[kOpp]);

        // Each list ends with its catch-all rule.
        const int last_hanare = hanare_n - 1;
        EXPECT_EQ(rec().hanare_waza[last_hanare], type == 3 ? kOsi : kKumi);
        EXPECT_EQ(rec().hanare_cond[sakusen_cond::c_ring][last_hanare], 0);
        EXPECT_EQ(rec().hanare_cond[sakusen_cond::c_joutai][last_hanare], 0);
        EXPECT_EQ(rec().hanare_percent[last_hanare], 100);
        EXPECT_EQ(lim()[last_hanare], 99);
        // The extra parentheses keep the macro from splitting the braced Row at its commas. The
        // empty braces set all eleven conditions to 0.
        EXPECT_EQ(row(kumiai_n - 1), (Row{kSeme, {}, 100, 99}));
      }
}

// The first application writes four opening rules and the second only one. Slot 0 is replaced by
// the catch-all kKumi rule, while slots 1 to 3 keep the two kOsi rules and the closing kKumi rule,
// because an application does not clear slots it does not use.
TEST_F(PresetsTest, OneRuleOpeningLeavesAnEarlierPushingOpeningBehind) {
  apply(9, 0, Flags{true});  // slots 1..3 below come from this application
  apply(9, 0, Flags{false});
  const struct {
    int action, ring, joutai, percent, limit;
  } expected[] = {{kKumi, 0, 0, 100, 99}, {kOsi, 3, 5, 100, 1}, {kOsi, 4, 5, 100, 1}, {kKumi, 0, 0, 100, 99}};
  for (int slot = 0; slot < 4; ++slot) {
    SCOPED_TRACE(slot);
    EXPECT_EQ(rec().hanare_waza[slot], expected[slot].action);
    EXPECT_EQ(rec().hanare_cond[sakusen_cond::c_ring][slot], expected[slot].ring);
    EXPECT_EQ(rec().hanare_cond[sakusen_cond::c_joutai][slot], expected[slot].joutai);
    EXPECT_EQ(rec().hanare_percent[slot], expected[slot].percent);
    EXPECT_EQ(lim()[slot], expected[slot].limit);
  }
}

TEST_F(PresetsTest, SwitchedPercentsFollowTheirComparisons) {
  // Preset 4's grip attempts: slots 0, 2, 4, 6 (openings: migiuwate,
  // hidariuwate, migisitate, hidarisitate) and 21, 25, 29, 33 (the same, 70 %).
  constexpr int kSlots[] = {0, 2, 4, 6, 21, 25, 29, 33};
  // The two uwate switches also need the wrestler to be taller; the two sitate switches do not.
  // With mu and hs set but taller unset, only the hidarisitate entries are on, at 100 in the
  // opening and 70 later. The percents stand in the order of kSlots.
  const struct {
    const char* what;
    Flags f;
    std::array<int, 8> percents;
  } cases[] = {
      {"none", kAllFalse, {0, 0, 0, 0, 0, 0, 0, 0}},
      {"all", kAllTrue, {100, 100, 100, 100, 70, 70, 70, 70}},
      {"right outer, not taller", {false, true}, {0, 0, 0, 0, 0, 0, 0, 0}},
      {"right outer, taller", {false, true, false, false, false, true}, {100, 0, 0, 0, 70, 0, 0, 0}},
      {"left outer, not taller", {false, false, true}, {0, 0, 0, 0, 0, 0, 0, 0}},
      {"left outer, taller", {false, false, true, false, false, true}, {0, 100, 0, 0, 0, 70, 0, 0}},
      {"right inner", {false, false, false, true}, {0, 0, 100, 0, 0, 0, 70, 0}},
      {"left inner, right outer", {false, true, false, false, true}, {0, 0, 0, 100, 0, 0, 0, 70}},
      {"taller alone", {false, false, false, false, false, true}, {0, 0, 0, 0, 0, 0, 0, 0}},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    apply(4, 1, k.f);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(rec().kumiai_percent[kSlots[i]], k.percents[i]) << "slot " << kSlots[i];
    // The twin of each listed slot (the other formation) follows the same switch.
    for (int i = 0; i < 8; ++i) EXPECT_EQ(rec().kumiai_percent[kSlots[i] + 1], k.percents[i]);
  }
}

// The drawn number is copied into the four opponent grip conditions of opening slots 0 to 15,
// which makes 4 * 16 = 64 cells. Changing the draw from 0 to 1 must change those cells and nothing
// else, limits included.
TEST_F(PresetsTest, DrawReachesOnlyTheOpeningOpponentGripCells) {
  for (int type = 4; type <= 19; ++type) {
    SCOPED_TRACE(type);
    apply(type, 0, kAllTrue);
    // Has to be a copy, since the second application overwrites the record that rec() refers to.
    const SakusenRecord with0 = rec();
    const Limits limits0 = lim();
    apply(type, 1, kAllTrue);
    SakusenRecord expected = with0;
    // Relies on the four opponent grip constants being consecutive.
    for (int c = sakusen_cond::c_uwate_migi_opp; c <= sakusen_cond::c_sitate_hidari_opp; ++c)
      for (int slot = 0; slot < 16; ++slot) {
        EXPECT_EQ(with0.kumiai_cond[c][slot], 0);
        expected.kumiai_cond[c][slot] = 1;
      }
    EXPECT_EQ(sakusen_compare(expected, rec(), kSelf), "");
    EXPECT_EQ(limits0, lim());
  }
}

TEST_F(PresetsTest, GripAttemptsRepeatOnePatternPerAction) {
  // Each grip action with its two formations and the own-grip cell it needs
  // free: the opening attempts (slots 0..15: ring 4 then 3, actions in turn)
  // and the later attempts (slots 21..36: by action, ring 4 then 3).
  const struct {
    int action, yotsu[2], own_cell;
  } kActions[] = {{kMigiUwate, {2, 3}, sakusen_cond::c_uwate_migi},
                  {kHidariUwate, {1, 3}, sakusen_cond::c_uwate_hidari},
                  {kMigiSitate, {1, 4}, sakusen_cond::c_sitate_migi},
                  {kHidariSitate, {2, 4}, sakusen_cond::c_sitate_hidari}};
  // All comparisons true makes every switched percent show its full 100 or 70, and a draw of 1
  // puts 1 into the opponent grip cells of the opening rows.
  apply(14, 1, kAllTrue);
  for (int a = 0; a < 4; ++a)
    for (int r = 0; r < 2; ++r)
      for (int y = 0; y < 2; ++y) {
        const int ring = r == 0 ? 4 : 3;
        Row opening{kActions[a].action, {ring, 0, kActions[a].yotsu[y], 0, 0, 0, 0, 1, 1, 1, 1}, 100, 1};
        // An opening attempt tests only the grip it is about to take; the later attempts below
        // have all four own-grip cells at 1.
        opening.cond[kActions[a].own_cell] = 1;
        // For ring 3, kMigiSitate and its second formation (r = 1, a = 2, y = 1) this gives slot 8
        // + 4 + 1 = 13.
        EXPECT_EQ(row(8 * r + 2 * a + y), opening) << "action " << kActions[a].action;
        const Row later{kActions[a].action, {ring, 0, kActions[a].yotsu[y], 1, 1, 1, 1, 1, 1, 1, 1}, 70, 1};
        // Here the action is the outer step and the ring the inner one, so the same choice gives
        // slot 21 + 8 + 2 + 1 = 32. The range ends at 21 + 12 + 2 + 1 = 36.
        EXPECT_EQ(row(21 + 4 * a + 2 * r + y), later) << "action " << kActions[a].action;
      }
}

// These rows have fixed percents that ignore the comparisons: zeroed rows stay at 0 with every
// flag true, and the opened and throw rows keep 50 and 100 with every flag false.
TEST_F(PresetsTest, VariantRowsMatchTheirTablesUnderEveryComparison) {
  constexpr int D = 1;  // the draw of these applications
  // Preset 5: the changed opening rows and the two hidariuwatenage rows.
  // clang-format off
  const struct {
    int slot;
    Row row;
  } kPreset5[] = {
      {0, {4, {4, 0, 2, 1, 0, 0, 0, D, D, D, D}, 0, 1}},   {1, {4, {4, 0, 3, 1, 0, 0, 0, D, D, D, D}, 0, 1}},
      {2, {5, {0, 0, 1, 0, 1, 0, 0, D, D, D, D}, 50, 99}}, {3, {5, {0, 0, 3, 0, 1, 0, 0, D, D, D, D}, 50, 99}},
      {4, {6, {4, 0, 1, 0, 0, 1, 0, D, D, D, D}, 0, 1}},   {5, {6, {4, 0, 4, 0, 0, 1, 0, D, D, D, D}, 0, 1}},
      {8, {4, {3, 0, 2, 1, 0, 0, 0, D, D, D, D}, 0, 1}},   {9, {4, {3, 0, 3, 1, 0, 0, 0, D, D, D, D}, 0, 1}},
      {12, {6, {3, 0, 1, 0, 0, 1, 0, D, D, D, D}, 0, 1}},  {13, {6, {3, 0, 4, 0, 0, 1, 0, D, D, D, D}, 0, 1}},
      {16, {15, {0, 0, 1, 0, 2, 0, 0, 0, 0, 0, 0}, 100, 3}}, {17, {15, {0, 0, 3, 0, 2, 0, 0, 0, 0, 0, 0}, 100, 3}},
  };
  // clang-format on
  // Preset 11: the same with right and left exchanged, around hidarisitatenage.
  // clang-format off
  const struct {
    int slot;
    Row row;
  } kPreset11[] = {
      {0, {4, {4, 0, 2, 1, 0, 0, 0, D, D, D, D}, 0, 1}},   {1, {4, {4, 0, 3, 1, 0, 0, 0, D, D, D, D}, 0, 1}},
      {4, {6, {4, 0, 1, 0, 0, 1, 0, D, D, D, D}, 0, 1}},   {5, {6, {4, 0, 4, 0, 0, 1, 0, D, D, D, D}, 0, 1}},
      {6, {7, {0, 0, 2, 0, 0, 0, 1, D, D, D, D}, 50, 99}}, {7, {7, {0, 0, 4, 0, 0, 0, 1, D, D, D, D}, 50, 99}},
      {8, {4, {3, 0, 2, 1, 0, 0, 0, D, D, D, D}, 0, 1}},   {9, {4, {3, 0, 3, 1, 0, 0, 0, D, D, D, D}, 0, 1}},
      {12, {6, {3, 0, 1, 0, 0, 1, 0, D, D, D, D}, 0, 1}},  {13, {6, {3, 0, 4, 0, 0, 1, 0, D, D, D, D}, 0, 1}},
      {16, {17, {0, 0, 2, 0, 0, 0, 2, 0, 0, 0, 0}, 100, 3}}, {17, {17, {0, 0, 4, 0, 0, 0, 2, 0, 0, 0, 0}, 100, 3}},
  };
  // clang-format on
  for (const Flags& f : {kAllTrue, kAllFalse}) {
    apply(5, D, f);
    for (const auto& k : kPreset5) EXPECT_EQ(row(k.slot), k.row) << "preset 5 slot " << k.slot;
    // The Ring-3 pair at the throwing grip keeps its switch.
    EXPECT_EQ(rec().kumiai_percent[10], f.hu ? 100 : 0);
    // The opening rows that the preset does not change still follow their comparison. Testing one
    // flag is enough here because both flag sets give all flags the same value, including the
    // taller condition that the uwate rows also need.
    EXPECT_EQ(rec().kumiai_percent[6], f.hs ? 100 : 0);
    apply(11, D, f);
    for (const auto& k : kPreset11) EXPECT_EQ(row(k.slot), k.row) << "preset 11 slot " << k.slot;
    EXPECT_EQ(rec().kumiai_percent[14], f.hs ? 100 : 0);
    EXPECT_EQ(rec().kumiai_percent[2], f.hu ? 100 : 0);
  }
}

// Preset 4 with the same draw and flags serves as the baseline, and each variant is described by
// its differences. Opened slots lose their ring condition and get 50 percent with limit 99; zeroed
// slots change only their percent.
TEST_F(PresetsTest, VariantsOpenZeroAndInsertAsTheirSummaryTables) {
  struct Case {
    int type;
    std::vector<int> opened, zeroed;
    int throw_action;
    std::array<int, 2> throw_yotsu;
    // The draw is 0 throughout this test, so a 1 in these cells belongs to the throw rows
    // themselves and does not come from the draw.
    int throw_opp_grips;  // the four opponent cells of the throw rows
  };
  // The opening slots of kMigiUwate (0, 1, 8, 9) and kMigiSitate (4, 5, 12, 13). The list below
  // holds those of the two left-hand actions.
  const std::vector<int> kRightArm = {0, 1, 4, 5, 8, 9, 12, 13};
  const std::vector<int> kLeftArm = {2, 3, 6, 7, 10, 11, 14, 15};
  // clang-format off
  const Case cases[] = {
      {5, {2, 3}, kRightArm, kHidariUwatenage, {1, 3}, 0},  {6, {4, 5}, kLeftArm, kMigiSitatenage, {1, 4}, 0},
      {7, {}, {}, kHidariKotenage, {1, 3}, 1},              {8, {}, {}, kMigiSukuinage, {1, 4}, 1},
      {10, {0, 1}, kLeftArm, kMigiUwatenage, {2, 3}, 0},    {11, {6, 7}, kRightArm, kHidariSitatenage, {2, 4}, 0},
      {12, {}, {}, kMigiKotenage, {2, 3}, 1},               {13, {}, {}, kHidariSukuinage, {2, 4}, 1},
      {15, {0, 1}, kLeftArm, kMigiUwatenage, {2, 3}, 0},    {16, {2, 3}, kRightArm, kHidariUwatenage, {1, 3}, 0},
      {17, {}, {}, kMigiKotenage, {2, 3}, 1},               {18, {}, {}, kHidariKotenage, {1, 3}, 1},
  };
  // clang-format on
  apply(4, 0, kAllTrue);
  // Read out before the loop, because the next application overwrites the same slots.
  std::array<Row, 16> base{};
  for (int slot = 0; slot < 16; ++slot) base[slot] = row(slot);
  for (const Case& k : cases) {
    SCOPED_TRACE(k.type);
    apply(k.type, 0, kAllTrue);
    for (int slot = 0; slot < 16; ++slot) {
      Row expected = base[slot];
      // Slots in neither list must equal the baseline. Preset 5 opens 2 and 3 and zeroes the
      // right-arm slots, so 6, 7, 10, 11, 14 and 15 stay as in preset 4. With both lists empty,
      // all sixteen do.
      if (std::find(k.opened.begin(), k.opened.end(), slot) != k.opened.end()) {
        expected.cond[sakusen_cond::c_ring] = 0;
        expected.percent = 50;
        expected.limit = 99;
      } else if (std::find(k.zeroed.begin(), k.zeroed.end(), slot) != k.zeroed.end()) {
        expected.percent = 0;
      }
      EXPECT_EQ(row(slot), expected) << "slot " << slot;
    }
    for (int i = 0; i < 2; ++i) {
      const Row r = row(16 + i);
      EXPECT_EQ(r.action, k.throw_action);
      EXPECT_EQ(r.cond[sakusen_cond::c_yotsu], k.throw_yotsu[i]);
      EXPECT_EQ(r.cond[sakusen_cond::c_ring], 0);
      EXPECT_EQ(r.cond[sakusen_cond::c_joutai], 0);
      for (int c = sakusen_cond::c_uwate_migi_opp; c <= sakusen_cond::c_sitate_hidari_opp; ++c)
        EXPECT_EQ(r.cond[c], k.throw_opp_grips);
      EXPECT_EQ(r.percent, 100);
      EXPECT_EQ(r.limit, 3);
    }
  }
}

// Checks where each part of the list starts. The first attack stands at slot 16, or at 18 after
// two throw rows, the family block follows it, and the later rows shift by the same amount.
TEST_F(PresetsTest, FamilyBlocksAndTheAttacksStandInTheirSlots) {
  // Holds only what differs between block rows. The remaining values are the same for all of them:
  // joutai 0, every grip condition 1, 30 percent and limit 1, whatever the comparisons say.
  struct BlockRow {
    int action, ring, yotsu;
  };
  const std::vector<BlockRow> kMigiMakikae = {{12, 4, 2}, {12, 4, 3}, {12, 3, 2}, {12, 3, 3}};
  const std::vector<BlockRow> kHidariMakikae = {{13, 4, 1}, {13, 4, 3}, {13, 3, 1}, {13, 3, 3}};
  const std::vector<BlockRow> kRyouuwate = {{10, 4, 4}, {11, 4, 4}, {10, 3, 4}, {11, 3, 4}};
  const std::vector<BlockRow> kMigiKaesi = {{10, 4, 1}, {10, 4, 4}, {10, 3, 1}, {10, 3, 4}};
  const std::vector<BlockRow> kHidariKaesi = {{11, 4, 2}, {11, 4, 4}, {11, 3, 2}, {11, 3, 4}};
  // Preset 19 uses both makikae blocks, right before left. Its eight rows push everything after
  // them four slots further, so the attacks at 49 and 62 in preset 4 stand at 53 and 66 here.
  std::vector<BlockRow> morozasi = kMigiMakikae;
  morozasi.insert(morozasi.end(), kHidariMakikae.begin(), kHidariMakikae.end());
  struct Case {
    int type;
    const std::vector<BlockRow>* block;
    int first_slot;
    std::array<int, 3> seme_slots;  // the attacks at 100/4, 80/2 and 100/99
  };
  // clang-format off
  const Case cases[] = {
      {4, &kMigiMakikae, 17, {16, 49, 62}},   {5, &kMigiMakikae, 19, {18, 51, 64}},
      {8, &kMigiMakikae, 19, {18, 51, 64}},   {9, &kHidariMakikae, 17, {16, 49, 62}},
      {12, &kHidariMakikae, 19, {18, 51, 64}}, {14, &kRyouuwate, 17, {16, 49, 62}},
      {15, &kMigiKaesi, 19, {18, 51, 64}},    {17, &kMigiKaesi, 19, {18, 51, 64}},
      {16, &kHidariKaesi, 19, {18, 51, 64}},  {18, &kHidariKaesi, 19, {18, 51, 64}},
      {19, &morozasi, 17, {16, 53, 66}},
  };
  // clang-format on
  for (const Flags& f : {kAllTrue, kAllFalse})
    for (const Case& k : cases) {
      SCOPED_TRACE(k.type);
      apply(k.type, 1, f);
      for (std::size_t i = 0; i < k.block->size(); ++i) {
        const BlockRow& b = (*k.block)[i];
        const Row expected{b.action, {b.ring, 0, b.yotsu, 1, 1, 1, 1, 1, 1, 1, 1}, 30, 1};
        EXPECT_EQ(row(k.first_slot + static_cast<int>(i)), expected) << "block row " << i;
      }
      // Core row 21 follows the block directly.
      const Row core21{kMigiUwate, {4, 0, 2, 1, 1, 1, 1, 1, 1, 1, 1}, f.mu && f.taller ? 70 : 0, 1};
      EXPECT_EQ(row(k.first_slot + static_cast<int>(k.block->size())), core21);
      EXPECT_EQ(row(k.seme_slots[0]), (Row{kSeme, {}, 100, 4}));
      EXPECT_EQ(row(k.seme_slots[1]), (Row{kSeme, {}, 80, 2}));
      EXPECT_EQ(row(k.seme_slots[2]), (Row{kSeme, {}, 100, 99}));
    }
}

// The second entry takes the opponent before the wrestler whose record is written. With the
// arguments given in that order it must leave the whole world exactly as the first entry does.
TEST_F(PresetsTest, SecondWrestlersEntryWritesItsThirdArgument) {
  for (int draw : {0, 1}) {
    SetUp();
    // The flags are mixed on purpose: with right and left or the two wrestlers exchanged, the
    // percents would no longer agree.
    set_pair(Flags{true, true, false, true, false, true});
    plat::test::script_rand({draw});
    sakusen_preset_apply_a(BoutDecision{15}, kSelf, kOpp);
    const auto by_a = capture();

    // Starting again from fresh markers and the same abilities ensures that the comparison sees
    // only what the second entry wrote, not what remained from the first.
    SetUp();
    set_pair(Flags{true, true, false, true, false, true});
    plat::test::script_rand({draw});
    plat::test::clear_rand_record();
    sakusen_preset_apply_b(BoutDecision{15}, kOpp, kSelf);
    EXPECT_EQ(plat::test::rand_bounds(), std::vector<int>{1});
    expect_same(*by_a);
  }
}

// Presets fall into the groups 3, 4 to 8, 9 to 13, 14 to 18 and 19, with four patterns each, so
// the result is 4 * group + offset: type 13 with offset 3 gives 4 * 2 + 3 = 11. Out-of-range input
// is held at the edges: type 2 counts as the first group, type 40 as the last, offset 4 acts as 3
// and offset -1 as 0.
TEST_F(PresetsTest, ChargePlanComesFromThePresetsGroup) {
  // clang-format off
  const struct {
    int type, offset, pattern;
  } cases[] = {{3, 0, 0},   {3, 3, 3},   {4, 0, 4},   {8, 3, 7},   {9, 0, 8},   {13, 3, 11}, {14, 0, 12},
               {18, 3, 15}, {19, 0, 16}, {19, 3, 19}, {19, 4, 19}, {2, 1, 1},   {40, 3, 19}, {3, -1, 0}};
  // clang-format on
  for (const auto& k : cases)
    EXPECT_EQ(preset_tatiai_pattern(k.type, k.offset), k.pattern) << k.type << "+" << k.offset;
}

}  // namespace
