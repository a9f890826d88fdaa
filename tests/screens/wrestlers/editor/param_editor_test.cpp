// The parameter editor's rules: storing each kind of typed value, fill to
// potentials, the age steps' lower end, and apply and revert with the
// stable's capacity and elder checks, the member lists and the career maxima.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "model/saved.h"
#include "platform/kit.h"
#include "platform/test_support.h"
#include "screens/wrestlers/editor/param_editor.h"
#include "screens/wrestlers/editor/param_sheet.h"
#include "support/world_invariants.h"
#include "editor_world.h"

namespace {

using namespace editor_test;
using testing_support::find_drawn;
namespace t = plat::test;

constexpr int kSlot = 5;  // of stable 5

class ParamEditor : public EditorTest {
 protected:
  void store(int code, std::int32_t v) {
    param_code = code;
    param_value_store(kSlot, v);
  }
  // The editor as entered: the backups taken.
  void entered() {
    rikisi_backup = rec(kSlot);
    sikona_backup = sikona_table[kSlot];
  }
  // Stable `heya` filled to `members` with wrestlers of the stables from 40 up.
  static void stable_fill(int heya, int members) {
    int have = static_cast<int>(std::count_if(rikisi_table.begin(), rikisi_table.end(),
                                              [heya](const RikisiRecord& r) { return r.heyaID == heya; }));
    for (int s = 40; have < members; s += kHeyaCount, ++have) rec(s).heyaID = static_cast<std::int8_t>(heya);
    heya_member_count_rebuild();
    heya_members_rebuild();
  }
  static std::vector<std::int32_t> members(int heya) {
    std::vector<std::int32_t> out;
    for (const std::int32_t s : heya_members[static_cast<std::size_t>(heya)]) {
      if (s >= 0) out.push_back(s);
    }
    return out;
  }
};

TEST_F(ParamEditor, TypedValuesAreStoredByTheirKind) {
  NouryokuBlock& n = abilities(kSlot);
  // Agility worked out again after height, weight and its base, stamina moved by the change.
  n.sinchou = 170;
  n.taijuu = 120;
  binnshousei_derive(n);
  ASSERT_EQ(n.binnshousei, 95);
  n.sutamina = 100;  // spent in a tournament
  store(0, 180);
  EXPECT_EQ(n.binnshousei, 90);
  store(1, 150);
  EXPECT_EQ(n.binnshousei, 84);  // 50 + 60 - 10 - 16, no weight penalty below 156
  EXPECT_EQ(n.sutamina, 89);
  store(103, 60);
  EXPECT_EQ(n.binnshousei_na, 60);
  EXPECT_EQ(n.binnshousei, 94);
  EXPECT_EQ(n.sutamina, 99);
  // A heavy short man: t = 140 + trunc(-27 / 2) = 127, a penalty of 2 x 33.
  store(0, 160);
  store(1, 160);
  store(103, 50);
  EXPECT_EQ(n.binnshousei, 26);
  store(103, 300);
  EXPECT_EQ(n.binnshousei, 99);  // clamped
  const std::int32_t stamina = n.sutamina;

  // The stamina base moves the current stamina by its own change.
  store(123, 50);
  EXPECT_EQ(n.sutamina_na, 50);
  EXPECT_EQ(n.sutamina, stamina + 20);

  // Stubbornness as shown; tenacity and its potential as typed, without the bonus.
  heya_table[kSlot].member_bonus = 3;
  store(28, 70);
  EXPECT_EQ(n.ganko_rev, 30);
  store(25, 55);
  EXPECT_EQ(n.nebari, 55);
  store(125, 50);
  EXPECT_EQ(n.nebari_senzai, 50);
  store(4, 33);
  store(104, 77);
  EXPECT_EQ(n.tossinnryoku, 33);
  EXPECT_EQ(n.tossinnryoku_senzai, 77);
  store(2, 250);
  EXPECT_EQ(n.sekkyokusei, 250);

  // The derived cells take nothing.
  const NouryokuBlock before = n;
  store(3, 12);
  store(23, 12);
  EXPECT_EQ(n.binnshousei, before.binnshousei);
  EXPECT_EQ(n.sutamina, before.sutamina);
}

TEST_F(ParamEditor, FillRaisesTheTrainedValuesOnly) {
  NouryokuBlock& n = abilities(kSlot);
  n.nebari = 10;
  n.nebari_senzai = 70;
  n.hidarisukuinage_senzai = 88;
  n.sutamina = 12;
  const NouryokuBlock before = n;
  param_fill_to_potentials(kSlot);
  EXPECT_EQ(n.tossinnryoku, 60);
  EXPECT_EQ(n.hidarisukuinage, 88);
  EXPECT_EQ(n.nebari, 70);
  EXPECT_EQ(n.asihakobi, 60);
  for (auto kept : {&NouryokuBlock::sinchou, &NouryokuBlock::taijuu, &NouryokuBlock::sekkyokusei,
                    &NouryokuBlock::binnshousei, &NouryokuBlock::sutamina, &NouryokuBlock::konjou,
                    &NouryokuBlock::juunansei, &NouryokuBlock::ganko_rev, &NouryokuBlock::binnshousei_na}) {
    EXPECT_EQ(n.*kept, before.*kept);
  }
}

TEST_F(ParamEditor, AgeStepsReachLowerWithFewerTournaments) {
  const struct { int tournaments, low; } cases[] = {{0, 13}, {5, 14}, {6, 14}, {174, 42}, {179, 43}, {180, 43}};
  for (const auto& c : cases) {
    RikisiRecord& r = rec(kSlot);
    r.hist_touzai.fill(-1);
    std::fill_n(r.hist_touzai.begin(), c.tournaments, std::int8_t{1});
    EXPECT_EQ(param_age_low(r), c.low) << c.tournaments;
  }
}

TEST_F(ParamEditor, ApplyMovesTheWrestlerOrRefuses) {
  entered();
  // Into stable 6: both member lists rebuilt in ranking order, the world sound.
  rec(kSlot).heyaID = 6;
  edited_flag = 1;
  ASSERT_TRUE(param_apply(kSlot, false));
  EXPECT_EQ(edited_flag, 0);
  EXPECT_EQ(rikisi_backup.heyaID, 6);
  const auto six = members(6);
  EXPECT_TRUE(std::is_sorted(six.begin(), six.end()));
  EXPECT_EQ(six.front(), kSlot);
  EXPECT_EQ(std::count(six.begin(), six.end(), kSlot), 1);
  const auto five = members(5);
  EXPECT_EQ(std::count(five.begin(), five.end(), kSlot), 0);
  EXPECT_EQ(heya_member_count[6], 16);
  EXPECT_EQ(heya_member_count[5], 14);
  const auto failures = testing_support::world_invariant_failures();
  EXPECT_TRUE(failures.empty()) << (failures.empty() ? "" : failures.front());

  // Into a stable of 20: refused, the change kept and still marked.
  stable_fill(7, 20);
  rec(kSlot).heyaID = 7;
  edited_flag = 1;
  const auto before = members(7);
  t::clear_drawn_text();
  t::queue_key_press(KEY_INPUT_RETURN);
  EXPECT_FALSE(param_apply(kSlot, false));
  EXPECT_NE(find_drawn("E6534 H7"), nullptr);
  EXPECT_NE(find_drawn("E6535"), nullptr);
  EXPECT_EQ(edited_flag, 1);
  EXPECT_EQ(rec(kSlot).heyaID, 7);
  EXPECT_EQ(rikisi_backup.heyaID, 6);
  EXPECT_EQ(members(7), before);
  t::clear_drawn_text();
  t::queue_key_press(KEY_INPUT_RETURN);
  EXPECT_FALSE(param_apply(kSlot, true));  // the leave dialog's texts
  EXPECT_NE(find_drawn("E6529 H7"), nullptr);
  EXPECT_NE(find_drawn("E6530"), nullptr);

  // Into a stable without an elder row: refused.
  rec(kSlot).heyaID = kStablesWithoutElder;
  for (const bool dialog : {false, true}) {
    t::clear_drawn_text();
    t::queue_key_press(KEY_INPUT_RETURN);
    EXPECT_FALSE(param_apply(kSlot, dialog));
    const int first = dialog ? 6531 : 6536;
    for (int e = first; e < first + 3; ++e) EXPECT_NE(find_drawn("E" + std::to_string(e)), nullptr) << e;
  }
  EXPECT_EQ(edited_flag, 1);
  EXPECT_EQ(rec(kSlot).heyaID, kStablesWithoutElder);
}

TEST_F(ParamEditor, MaximaFollowOnlyAnAppliedLoadAndRevertRestores) {
  entered();
  binnshousei_na_max[kSlot] = 11;
  sutamina_na_max[kSlot] = 12;

  // Applied without a load: the maxima stay.
  abilities(kSlot).binnshousei_na = 70;
  edited_flag = 1;
  ASSERT_TRUE(param_apply(kSlot, false));
  EXPECT_EQ(binnshousei_na_max[kSlot], 11);

  // A load (the abilities and both flags as the loader leaves them), then revert.
  const RikisiRecord applied = rec(kSlot);
  abilities(kSlot).binnshousei_na = 80;
  abilities(kSlot).sutamina_na = 90;
  text_field_set(sikona_table[kSlot], "Other");
  edited_flag = 1;
  rikisi_file_loaded = 1;
  param_revert(kSlot);
  EXPECT_EQ(rikisi_compare(rec(kSlot), applied, kSlot), "");
  EXPECT_EQ(std::string(sikona_table[kSlot].data()), "R5");
  EXPECT_EQ(edited_flag, 0);
  EXPECT_EQ(rikisi_file_loaded, 0);
  EXPECT_EQ(binnshousei_na_max[kSlot], 11);
  EXPECT_EQ(sutamina_na_max[kSlot], 12);

  // A load applied: the maxima copied, the flag cleared.
  abilities(kSlot).binnshousei_na = 80;
  abilities(kSlot).sutamina_na = 90;
  edited_flag = 1;
  rikisi_file_loaded = 1;
  ASSERT_TRUE(param_apply(kSlot, false));
  EXPECT_EQ(binnshousei_na_max[kSlot], 80);
  EXPECT_EQ(sutamina_na_max[kSlot], 90);
  EXPECT_EQ(rikisi_file_loaded, 0);
  EXPECT_EQ(rikisi_backup.nouryoku.sutamina_na, 90);
}

}  // namespace
