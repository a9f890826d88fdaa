// The parameter editor's tests: the screen fixture on a small consistent
// world (708 wrestlers ranked by slot in stables slot mod 50, every stable
// named and given one elder row but stables 50-53, which are empty, none of
// them with a bonus) and the text table echoing the editor's formats.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "model/editor_flags.h"
#include "model/heya.h"
#include "model/rikisi.h"
#include "model/shell.h"
#include "model/text_field.h"
#include "model/ui_text.h"
#include "model/world.h"
#include "platform/cp932.h"
#include "support/screen_fixture.h"
#include "support/sjis.h"
#include "support/wrestler_slots.h"
#include "ui/assets.h"
#include "world/derived_lists.h"

namespace editor_test {

using testing_support::rec;
using testing_support::sjis;

inline constexpr int kStablesWithoutElder = 50;  // stables 50-53 have no elder row and no wrestler

// Wrestler `slot` with every potential 60, current values 40, height 180 of
// 190, weight 150 of 160, agility base 50, stamina base 30, ganko_rev 30.
inline void abilities_set(int slot) {
  NouryokuBlock& n = rikisi_table[static_cast<std::size_t>(slot)].nouryoku;
  for (const NouryokuColumn& c : nouryoku_csv_columns) {
    n.*c.value = 40;
    if (c.senzai != nullptr) n.*c.senzai = 60;
  }
  n.sinchou = 180;
  n.sinchou_senzai = 190;
  n.taijuu = 150;
  n.taijuu_senzai = 160;
  n.binnshousei_na = 50;
  n.sutamina_na = 30;
  n.ganko_rev = 30;
  binnshousei_derive(n);
}

inline void small_world() {
  rikisi_serial_next = kRikisiCount;
  for (int s = 0; s < kRikisiCount; ++s) {
    RikisiRecord& r = rikisi_table[static_cast<std::size_t>(s)];
    r.rikisiID = s;
    r.sikona_no = s;
    r.hometown_no = s;
    r.heyaID = static_cast<std::int8_t>(s % kStablesWithoutElder);
    r.banduke_jun = s;
    banduke_order[static_cast<std::size_t>(s)] = s;
    int division = 0;
    while (s >= kDivisionStart[static_cast<std::size_t>(division + 1)]) ++division;
    r.banduke_nameid = static_cast<std::int8_t>(division == 0 ? banduke_class::maegasira : 4 + division);
    r.age = 25;
    r.rouka_age = 30;
    r.hist_touzai.fill(-1);
    text_field_set(sikona_table[static_cast<std::size_t>(s)], "R" + std::to_string(s));
    text_field_set(hometown_table[static_cast<std::size_t>(s)], "T" + std::to_string(s));
    abilities_set(s);
  }
  for (int h = 0; h < kHeyaCount; ++h) text_field_set(heya_name[static_cast<std::size_t>(h)], "H" + std::to_string(h));
  for (int t = 0; t < kTosiyoriCount; ++t) {
    TosiyoriRecord& e = tosiyori_table[static_cast<std::size_t>(t)];
    e.heyaID = static_cast<std::int8_t>(t < kStablesWithoutElder ? t : -1);
    e.geneki_rikisiID = -1;
    e.keishousha_rikisi = -1;
    e.keishousha_tosiyoriID = -1;
  }
  game_state = kGameStateRunning;
  own_heya = 0;
  year = 3;
  month = 5;
  day = 11;  // a tournament day, as a running world is saved
  heya_member_count_rebuild();
  heya_members_rebuild();
}

// The longest names a screen shows, in Japanese or English: wrestler
// `slot`'s ring name and stable, and hometown row `hometown`.
inline void long_names_set(int slot, int hometown, bool jp) {
  auto cp = [](const char* utf8) { return plat::cp932_from_utf8(utf8); };
  text_field_set(sikona_table[static_cast<std::size_t>(slot)], cp(jp ? "大日本山岳" : "Wakatakaxx"));
  const int heya = rikisi_table[static_cast<std::size_t>(slot)].heyaID;
  text_field_set(heya_name[static_cast<std::size_t>(heya)], cp(jp ? "大日本山岳" : "Takanohana"));
  text_field_set(hometown_table[static_cast<std::size_t>(hometown)],
                 cp(jp ? "北海道札幌市中央区南" : "Kitakyushu, Fukuoka, Japan"));
}

class EditorTest : public testing_support::ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    for (const char* module : {"param_editor", "founding", "copied"}) {
      ASSERT_TRUE(testing_support::echo_formats(module));
    }
    ui_text_tables_copy();
    fonts_create();
    click_tables_fill();
    small_world();
    edited_flag = 0;
    rikisi_file_loaded = 0;
  }

  static NouryokuBlock& abilities(int slot) { return rec(slot).nouryoku; }
};

}  // namespace editor_test
