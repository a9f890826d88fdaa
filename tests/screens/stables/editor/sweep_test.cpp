// The manual editor's forms walked in both languages on the world with the
// longest data under the layout check: vacating and closing (each refusal,
// both successions, the closure with its transfer list, a master joining
// another stable), the heir submenu with a release and an elder reserved,
// the holder changes (the exchange, the holder submenus, a holder typed in
// and one taken from the retired list), the four field edits at their widest
// values, and every faction operation with its result, the change screen's
// member pages walked to their end.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "model/saved.h"
#include "model/shell.h"
#include "model/text_field.h"
#include "model/world.h"
#include "people/stable_counts.h"
#include "platform/cp932.h"
#include "screens/stables/editor/closing.h"
#include "screens/stables/editor/factions.h"
#include "screens/stables/editor/heirs.h"
#include "screens/stables/editor/holders.h"
#include "screens/stables/editor/row_menu.h"
#include "screens/stables/links.h"
#include "support/longest_world.h"
#include "support/retired_archive.h"
#include "ui/frame.h"
#include "../stables_fixture.h"

namespace stables_test {
namespace {

// The longest world: rows 0-53 the masters of stables 0-53 (faction row mod
// 6, stables 0-5 the heads), rows 54-59 vacant stocks, the rest empty.
class EditorSweep : public StableSweeps {
 protected:
  static TosiyoriRecord& row(int r) { return tosiyori_table[static_cast<std::size_t>(r)]; }
  // Row `r` held in `heya` (faction as the stable's master), named the longest way.
  static TosiyoriRecord& held(std::uint8_t lang, int r, int heya, bool master) {
    TosiyoriRecord& t = row(r);
    t = {};
    t.heyaID = static_cast<std::int8_t>(heya);
    t.itimonID = row(heya).itimonID;
    t.sisyou_flag = master ? 1 : 0;
    t.age = 99;
    t.shuuninnen = 99;
    t.cate = 1;
    t.jinbou = 100;
    t.geneki_rikisiID = -1;
    t.keishousha_rikisi = -1;
    t.keishousha_tosiyoriID = -1;
    text_field_set(t.tosiyori_name, longest_name(lang, 900 + r));
    text_field_set(t.geneki_sikona, longest_name(lang, 950 + r));
    return t;
  }
  // Every stock's history, empty.
  void histories_write() {
    for (int r = 0; r < 106; ++r) folder.write_file("data/dat/hyoji_tosiyori" + std::to_string(r) + ".dat", "");
  }
  static std::string typed_name(std::uint8_t lang, int n) { return plat::utf8_from_cp932(longest_name(lang, n)); }
  // Row `r` vacated (the input for it queued), its last picture kept, and
  // entry `shown` (one without conversions) drawn last; 0 checks none.
  static void vacate(std::uint8_t lang, int r, int shown) {
    tosiyori_kabu_vacate(r);
    keep(lang, "vacate." + std::to_string(r) + "." + std::to_string(shown));
    if (shown != 0) reached(shown);
  }
  // The operation drew entry n (one without conversions) last before it returned.
  static void reached(int n) { EXPECT_NE(find_entry(n), nullptr) << n; }
  static void execute() { tap_centre(400, 100, 448, 116); }
  static void back() { tap_centre(5, 30, 85, 46); }
  static void decide() { tap_centre(120, 30, 152, 46); }
  static void press_on() { tap(300, 300); }
  static void target(int t) {
    selected_itimon = t;
    itimon_list_page = t / 40;
    itimon_list_pos = t % 40;
  }
  // The retired archive: 45 wrestlers of the longest ring names.
  static void archive_write(std::uint8_t lang) {
    std::vector<testing_support::Retiree> all;
    for (int i = 1; i <= 45; ++i) {
      RetireRikisiRecord r =
          testing_support::retired_row(i, static_cast<std::int8_t>(i % 5), static_cast<std::int8_t>(i % 5 == 0 ? 4 : 7),
                                       static_cast<std::int8_t>(i % 17 + 1));
      text_field_set(r.sikona, longest_name(lang, 600 + i));
      text_field_set(r.heya_name, longest_name(lang, 650 + i % 5));
      all.push_back({r, {}, true});
    }
    testing_support::retired_archive_write(all);
  }
};

TEST_F(EditorSweep, VacatingAndClosing) {
  sweep([&](std::uint8_t lang) {
    histories_write();
    held(lang, 60, 7, false);
    held(lang, 61, 9, false).cate = 3;
    held(lang, 62, 11, false);
    held(lang, 63, 14, false);
    row(10).sisyou_flag = 0;  // row 220 is stable 10's master, row 250 his heir
    held(lang, 220, 10, true).keishousha_tosiyoriID = 250;
    held(lang, 250, 10, false).cate = 5;
    heya_tosiyori_recount();
    press_on();
    vacate(lang, 0, 10215);  // the head of a faction
    row(7).keishousha_tosiyoriID = 60;
    press_on();
    vacate(lang, 60, 10217);  // a reserved heir
    execute();
    press_on();
    vacate(lang, 7, 10552);  // the stock passes to his heir
    row(8).keishousha_rikisi = 8;
    press_on();
    vacate(lang, 8, 10219);  // a wrestler reserved
    press_on();
    vacate(lang, 9, 10228);  // no successor
    row(61).cate = 1;
    execute();
    press_on();
    vacate(lang, 9, 10552);  // the most popular elder succeeds
    execute();
    press_on();
    vacate(lang, 220, 10543);  // the stable takes the heir's name
    execute();
    press_on();
    vacate(lang, 62, 10239);  // an attached elder
    execute();
    press_on();
    press_on();
    vacate(lang, 12, 0);  // a closure, its result and transfer list
    EXPECT_EQ(heya_name[12][0], '\0');
    for (int i = 0; i < 3; ++i) press_on();
    heya_close(14, 15, 14);  // a master, his elder and wrestlers join another stable
    keep(lang, "heya_close.10");
    EXPECT_EQ(row(63).heyaID, 15);
    for (int r = 30; r < 54; ++r) row(r).heyaID = -1;
    press_on();
    vacate(lang, 13, 10226);                   // too few stables
    EXPECT_EQ(game_state, kGameStateRunning);  // every press answered
  });
}

TEST_F(EditorSweep, HeirsHoldersAndFieldEdits) {
  sweep([&](std::uint8_t lang) {
    held(lang, 64, 17, false);
    held(lang, 65, 18, false);
    held(lang, 66, 19, false);
    held(lang, 300, 20, false).cate = 6;
    for (const int r : {54, 55, 56}) row(r).age = 99;
    heya_tosiyori_recount();
    histories_write();
    archive_write(lang);

    // The heir submenu: each chooser left by its back, the elder chooser's
    // reservation, then the release.
    tosiyori_list_row = 66;
    selected_rikisi = 17;
    for (const UiRect chooser : {UiRect{250, 200, 346, 216}, UiRect{400, 200, 528, 216}}) {
      tap_centre(chooser.x1, chooser.y1, chooser.x2, chooser.y2);
      back();
      tosiyori_kabu_release(64);
      keep(lang, "chooser." + std::to_string(chooser.x1));
    }
    tap_centre(250, 200, 346, 216);
    decide();
    execute();
    press_on();
    tosiyori_kabu_release(64);
    keep(lang, "tosiyori_kabu_release.1");
    tap_centre(400, 150, 528, 166);
    execute();
    press_on();
    tosiyori_kabu_release(64);
    keep(lang, "tosiyori_kabu_release.2");
    reached(10308);

    // The exchange: a reserved master, a master beyond the stocks, then done.
    row(17).keishousha_rikisi = 17;
    press_on();
    tosiyori_name_exchange(64);
    keep(lang, "tosiyori_name_exchange.3");
    reached(10197);
    row(17).keishousha_rikisi = -1;
    execute();
    press_on();
    tosiyori_name_exchange(64);
    keep(lang, "tosiyori_name_exchange.4");
    reached(10209);
    // The holder submenu of a master, an attached elder and a vacant stock.
    for (const int r : {18, 65, 54}) {
      tap_centre(100, 200, 180, 216);
      tosiyori_holder_menu_run(r);
      keep(lang, "tosiyori_holder_menu_run." + std::to_string(r));
    }
    // A holder typed in, at the widest values, and his result.
    for (const std::string& s :
         {typed_name(lang, 700), std::string("999999"), std::string("3"), std::string("-9999999")}) {
      typed(s);
    }
    press_on();
    tosiyori_kabu_give_retired(55);
    keep(lang, "tosiyori_kabu_give_retired.6");
    reached(10340);
    // The retired list's pages walked to their end (the whole list, its
    // page arrow past the last page, a row, the page number typed), then
    // one taken from it: the holder refused, then taken.
    tap(30, 65);
    const UiRect next = ui_fixed_button_rect(kPanelNextArrow);
    for (int i = 0; i < 3; ++i) tap_centre(next.x1, next.y1, next.x2, next.y2);
    tap_button_a(2 * 4);
    tap_centre(187, 450, 340, 466);
    typed("3");
    back();
    tosiyori_kabu_give_from_retired_list(56);
    keep(lang, "retired_list_pages");
    row(18).geneki_rikisiID = 35;
    decide();
    press_on();
    back();
    tosiyori_kabu_give_from_retired_list(56);
    keep(lang, "tosiyori_kabu_give_from_retired_list.7");
    row(18).geneki_rikisiID = -1;
    decide();
    execute();
    press_on();
    tosiyori_kabu_give_from_retired_list(56);
    keep(lang, "tosiyori_kabu_give_from_retired_list.8");
    reached(10669);

    // The field edits of a stock and of a period-limited name, each value
    // at its widest.
    for (const int r : {19, 300}) {
      row(r).jinbou = -9999999;
      row(r).age = 999999;
      typed(r == 19 ? "2" : "6");
      tosiyori_category_edit(r);
      keep(lang, "tosiyori_category_edit." + std::to_string(r));
      typed("-9999999");
      tosiyori_value_edit_signed(r);
      keep(lang, "tosiyori_value_edit_signed." + std::to_string(r));
      typed("999999");
      tosiyori_value_edit_unsigned(r);
      keep(lang, "tosiyori_value_edit_unsigned." + std::to_string(r));
      typed(typed_name(lang, 710 + r));
      tosiyori_holder_rename(r);
      keep(lang, "tosiyori_holder_rename." + std::to_string(r));
      EXPECT_EQ(row(r).cate, r == 19 ? 2 : 6);
      EXPECT_EQ(row(r).jinbou, -9999999);
      EXPECT_EQ(row(r).age, 999999);
      EXPECT_EQ(row(r).geneki_sikona.data(), longest_name(lang, 710 + r));
    }
    EXPECT_EQ(game_state, kGameStateRunning);
  });
}

TEST_F(EditorSweep, FactionOperationsAndTheirResults) {
  sweep([&](std::uint8_t lang) {
    for (int r = 60; r < 72; ++r) held(lang, r, 19, false);  // faction 1: 21 lines, three pages
    heya_tosiyori_recount();
    histories_write();
    itimon_member_page = 0;
    // Stable 7 (faction 1): its own faction refused; the member pages walked
    // past their end and back; a move into faction 2.
    target(1);
    decide();
    press_on();
    for (int i = 0; i < 3; ++i) tap_centre(296, 350, 320, 362);
    for (int i = 0; i < 2; ++i) tap_centre(200, 350, 224, 362);
    back();
    itimon_edit(7);
    keep(lang, "itimon_edit.1");
    EXPECT_EQ(itimon_member_page, 0);
    target(2);
    decide();
    execute();
    press_on();
    itimon_edit(7);
    keep(lang, "itimon_edit.2");
    EXPECT_EQ(row(7).itimonID, 2);
    // Stable 0 heads faction 0: an empty slot refused, then a merge.
    target(10);
    decide();
    press_on();
    back();
    itimon_edit(0);
    keep(lang, "itimon_edit.3");
    reached(10683);
    target(3);
    decide();
    execute();
    press_on();
    itimon_edit(0);
    keep(lang, "itimon_edit.4");
    EXPECT_EQ(itimon_table[0].omo_heyaID, -1);
    // Stable 8 founds a faction in an empty slot; stable 13 heads its own.
    target(20);
    decide();
    execute();
    press_on();
    itimon_edit(8);
    keep(lang, "itimon_edit.5");
    EXPECT_EQ(itimon_table[20].omo_heyaID, 8);
    execute();
    press_on();
    itimon_rename_on_leader_change(13);
    keep(lang, "itimon_rename_on_leader_change.6");
    EXPECT_EQ(itimon_table[1].omo_heyaID, 13);
    press_on();
    itimon_dissolve(4);
    keep(lang, "itimon_dissolve.7");
    reached(10534);
    EXPECT_EQ(game_state, kGameStateRunning);
  });
}

}  // namespace
}  // namespace stables_test
