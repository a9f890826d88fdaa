// The elder row menu: which items each row state offers and where, the clicks
// that run them, and the four field edits with their bounds, cancels and the
// recount; both languages.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "people/stable_counts.h"
#include "platform/cp932.h"
#include "screens/stables/editor/row_menu.h"
#include "../stables_fixture.h"

namespace stables_test {
namespace {

constexpr int kSentinel = 777;

class RowMenu : public StableScreens {
 protected:
  void SetUp() override {
    StableScreens::SetUp();
    elder(3, 5, 2, false);
    elder(4, 5, 2, true);
    elder(150, 6, 2, false);
    elder(250, 7, 2, false);
    elder(350, 8, 2, false);
    heya_tosiyori_recount();
  }
  // A recount since this was set clears it: faction 53 has no elder.
  static void recount_mark() { itimon_tosiyori_count[53] = kSentinel; }
  static bool recounted() { return itimon_tosiyori_count[53] != kSentinel; }
  static void menu_back() { tap_centre(100, 200, 180, 216); }
  static TosiyoriRecord& row(int r) { return tosiyori_table[static_cast<std::size_t>(r)]; }
};

struct Item {
  int entry, x, y;
};
const Item kBack{10186, 100, 200}, kRelease{10187, 250, 200}, kHolder{10188, 400, 200}, kVacate{10189, 400, 150},
    kGive{10190, 400, 200}, kExchange{10191, 400, 250}, kCategory{10192, 250, 250}, kRingName{10193, 250, 275},
    kAge{10194, 250, 300}, kPopularity{10195, 250, 325}, kPost{10196, 250, 375};

TEST_F(RowMenu, ItemsFollowTheRowState) {
  row(3).geneki_rikisiID = 12;  // a holder with a career record
  elder(11, 5, 2, false).keishousha_tosiyoriID = 250;
  elder(10, 5, 2, false).keishousha_rikisi = 40;
  struct Case {
    int row;
    std::vector<Item> shown, hidden;
  };
  const Case cases[] = {
      // attached elder of a stock, career holder: no ring-name edit
      {3, {kBack, kRelease, kHolder, kVacate, kExchange, kCategory, kAge, kPopularity, kPost}, {kGive, kRingName}},
      // the master: no exchange
      {4, {kBack, kRelease, kHolder, kVacate, kCategory, kRingName, kAge, kPost}, {kExchange, kGive}},
      // a stock with a nominated wrestler or elder: no exchange
      {10, {kVacate, kCategory}, {kExchange}},
      {11, {kVacate, kCategory}, {kExchange}},
      // a one-generation name: no category, no exchange
      {250, {kVacate, kRingName, kAge}, {kCategory, kExchange}},
      {350, {kCategory, kRingName}, {kExchange}},
      // vacant: back, release and the holder menu's other entry only
      {20, {kBack, kRelease, kGive}, {kHolder, kVacate, kExchange, kCategory, kRingName, kAge, kPopularity, kPost}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    plat::test::clear_drawn_text();
    menu_back();
    tosiyori_row_menu_run(c.row);
    for (const Item& i : c.shown) EXPECT_TRUE(drawn_at(fmt(i.entry), i.x, i.y)) << i.entry;
    for (const Item& i : c.hidden) EXPECT_EQ(find_drawn(fmt(i.entry)), nullptr) << i.entry;
    expect_drawn(fmt(kBack.entry), kBack.x, kBack.y, GetColor(0, 230, 0));
  }
}

TEST_F(RowMenu, HiddenItemsDoNotAnswer) {
  // Age, popularity and vacate on a vacant row: the clicks pass, back ends.
  tap_centre(250, 300, 314, 316);
  tap_centre(250, 325, 314, 341);
  tap_centre(400, 150, 512, 166);
  menu_back();
  plat::test::clear_drawn_text();
  tosiyori_row_menu_run(20);
  EXPECT_EQ(find_drawn(fmt(10326, 0)), nullptr);
  EXPECT_EQ(find_drawn(fmt(10321, 0)), nullptr);
  EXPECT_EQ(tosiyori_table[20].heyaID, -1);
}

TEST_F(RowMenu, FieldEditsThroughTheMenu) {
  struct Case {
    int row;
    Item item;
    std::vector<std::string> typed;  // entries in turn; "" an empty Enter
    std::int32_t TosiyoriRecord::*field;
    std::int32_t want;
  };
  const Case cases[] = {
      {3, kAge, {"71"}, &TosiyoriRecord::age, 71},
      {3, kAge, {"999999"}, &TosiyoriRecord::age, 999999},
      {3, kPopularity, {"-9999999"}, &TosiyoriRecord::jinbou, -9999999},
      {350, kPopularity, {"9999999"}, &TosiyoriRecord::jinbou, 9999999},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed.front());
    recount_mark();
    tap_centre(c.item.x, c.item.y, c.item.x + 60, c.item.y + 16);
    for (const std::string& t : c.typed) type(t);
    settle();
    tosiyori_row_menu_run(c.row);
    EXPECT_EQ(row(c.row).*c.field, c.want);
    EXPECT_TRUE(recounted());
  }
}

TEST_F(RowMenu, CategoryByRowRange) {
  struct Case {
    int row;
    std::string typed;  // "" asks nothing
    int want;
  };
  const Case cases[] = {{3, "2", 2}, {3, "3", 3}, {150, "6", 6}, {350, "5", 5}, {250, "", 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    row(c.row).cate = 1;
    recount_mark();
    plat::test::clear_drawn_text();
    if (!c.typed.empty()) type(c.typed);
    tosiyori_category_edit(c.row);
    EXPECT_EQ(row(c.row).cate, c.want);
    EXPECT_TRUE(recounted());
  }
  // The prompt of a stock and of another row, each with its current category.
  row(3).cate = 2;
  type("1");
  plat::test::clear_drawn_text();
  tosiyori_category_edit(3);
  EXPECT_TRUE(drawn_at(fmt(10309, 2), 187, 337));
  EXPECT_TRUE(drawn_at(fmt(10310, "T3"), 187, 369));
  type("5");
  tosiyori_category_edit(150);
  EXPECT_TRUE(drawn_at(fmt(10315, 6), 187, 337));
  EXPECT_TRUE(drawn_at(fmt(10320), 187, 449));
}

TEST_F(RowMenu, CancelChangesNothing) {
  const TosiyoriRecord before = row(3);
  recount_mark();
  cancel();
  tosiyori_category_edit(3);
  cancel();
  tosiyori_value_edit_signed(3);
  cancel();
  tosiyori_value_edit_unsigned(3);
  cancel();
  EXPECT_EQ(tosiyori_holder_rename(3), -1);
  EXPECT_EQ(std::memcmp(&before, &row(3), sizeof before), 0);
  EXPECT_FALSE(recounted());
}

TEST_F(RowMenu, HolderRename) {
  // A stock keeps its elder name; an empty entry is asked again.
  recount_mark();
  type("");
  settle();  // the window lives on while the entry is asked again
  type("Nm");
  EXPECT_EQ(tosiyori_holder_rename(3), 0);
  EXPECT_STREQ(row(3).geneki_sikona.data(), "Nm");
  EXPECT_STREQ(row(3).tosiyori_name.data(), "T3");
  EXPECT_TRUE(recounted());
  EXPECT_TRUE(drawn_at(fmt(10332, "T3"), 187, 401));
  // One-generation and period-limited names take the new name as the elder name.
  for (const int r : {250, 350}) {
    type("Ab");
    plat::test::clear_drawn_text();
    EXPECT_EQ(tosiyori_holder_rename(r), 0);
    EXPECT_STREQ(row(r).geneki_sikona.data(), "Ab");
    EXPECT_STREQ(row(r).tosiyori_name.data(), "Ab");
    EXPECT_EQ(find_drawn(fmt(10332, "Ab")), nullptr);
  }
  // Through the menu, for a holder without a career record.
  tap_centre(250, 275, 362, 291);
  type("Xy");
  settle();
  tosiyori_row_menu_run(4);
  EXPECT_STREQ(row(4).geneki_sikona.data(), "Xy");
}

TEST_F(RowMenu, BothLanguagesFit) {
  for (const std::uint8_t lang : {std::uint8_t{0}, std::uint8_t{1}}) {
    SCOPED_TRACE(static_cast<int>(lang));
    ASSERT_TRUE(real_texts_load(lang));
    const std::string name = plat::cp932_from_utf8(lang == 0 ? "大日本山岳" : "Takanohana");
    for (const int r : {4, 150, 250, 350}) {
      text_field_set(row(r).tosiyori_name, name);
      text_field_set(row(r).geneki_sikona, name);
    }
    row(4).jinbou = -9999999;
    row(4).age = 999999;
    for (const int r : {4, 20, 250}) {
      menu_back();
      tosiyori_row_menu_run(r);
    }
    for (const int r : {4, 150}) {
      cancel();
      tosiyori_category_edit(r);
    }
    cancel();
    tosiyori_value_edit_signed(4);
    cancel();
    tosiyori_value_edit_unsigned(4);
    for (const int r : {4, 250}) {
      cancel();
      tosiyori_holder_rename(r);
    }
    check_drawn_text();
    check_format_mismatches();
  }
}

}  // namespace
}  // namespace stables_test
