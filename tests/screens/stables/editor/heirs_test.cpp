// The heir submenu: its items by the row's reservation, the release with its
// event line and history row, the cancel, the log failure and both languages.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "model/archive_records.h"
#include "people/stable_counts.h"
#include "platform/cp932.h"
#include "screens/stables/editor/heirs.h"
#include "ui/present.h"
#include "../stables_fixture.h"

namespace stables_test {
namespace {

// Runs the heir submenu of an elder row through tosiyori_kabu_release and checks the release of a
// reservation. Taps are queued before each call and used up in order: the release item, the
// confirmation, then the result. SetUp gives row 3 a wrestler as heir, row 4 an elder, and row 150
// a wrestler on a row that keeps no history. The tests then read the two reservation fields, the
// event log, the history file's size and the drawn text.
class Heirs : public StableScreens {
 protected:
  void SetUp() override {
    StableScreens::SetUp();
    elder(3, 5, 2, true).keishousha_rikisi = 40;
    elder(4, 5, 2, false).keishousha_tosiyoriID = 250;
    elder(150, 6, 2, false).keishousha_rikisi = 41;
    heya_tosiyori_recount();
    std::filesystem::remove(folder / "data/eventlog.txt");
  }
  static void open_release() { tap_centre(400, 150, 528, 166); }
  static void confirm() { tap_centre(400, 100, 448, 116); }
  static void press_on() { tap(300, 300); }
  static void back() { tap_centre(100, 200, 180, 216); }
  std::string log() const { return folder.exists("data/eventlog.txt") ? folder.read_file("data/eventlog.txt") : ""; }
  std::size_t history_bytes(int row) const {
    const std::string p = "data/dat/hyoji_tosiyori" + std::to_string(row) + ".dat";
    return folder.exists(p) ? folder.read_file(p).size() : 0;
  }
  static TosiyoriRecord& row(int r) { return tosiyori_table[static_cast<std::size_t>(r)]; }
};

// Row 20 has no reservation, so its release item is not drawn, the first tap hits nothing and the
// second leaves the submenu.
TEST_F(Heirs, ReleaseItemOnlyWithAReservation) {
  for (const int r : {3, 4, 20}) {
    SCOPED_TRACE(r);
    plat::test::clear_drawn_text();
    open_release();  // answers only where drawn
    back();
    tosiyori_kabu_release(r);
    EXPECT_TRUE(drawn_at(fmt(10296), 100, 200));
    EXPECT_TRUE(drawn_at(fmt(10297), 250, 200));
    EXPECT_TRUE(drawn_at(fmt(10298), 400, 200));
    EXPECT_EQ(drawn_at(fmt(10299), 400, 150), r != 20);
  }
  // The confirmation for row 20 must not have opened.
  EXPECT_EQ(find_drawn(fmt(10300, "T20")), nullptr);
}

// Each row has just one of the two fields set, yet both must read -1 afterwards, whichever kind of
// heir it was.
TEST_F(Heirs, ReleaseClearsBothFields) {
  struct Case {
    int row;
    std::size_t history;  // bytes written to the stock's history
  };
  for (const Case c : {Case{3, kHyojiTosiyoriRowBytes}, Case{4, kHyojiTosiyoriRowBytes}, Case{150, 0}}) {
    SCOPED_TRACE(c.row);
    // The log is compared whole, so the line of the previous case has to go first.
    std::filesystem::remove(folder / "data/eventlog.txt");
    open_release();
    confirm();
    press_on();
    // Cleared just before the call, so the texts found below come from this case.
    plat::test::clear_drawn_text();
    tosiyori_kabu_release(c.row);
    EXPECT_EQ(row(c.row).keishousha_rikisi, -1);
    EXPECT_EQ(row(c.row).keishousha_tosiyoriID, -1);
    const std::string name = "T" + std::to_string(c.row);
    EXPECT_EQ(log(), plat::cp932_from_utf8("年寄株" + name + "の被所有状態を解消しました(編集)\n"));
    EXPECT_EQ(history_bytes(c.row), c.history);
    EXPECT_TRUE(drawn_at(fmt(10300, name.c_str()), 100, 200));
    // The result stands where the confirmation stood; both are found because drawn text is kept
    // across screens.
    EXPECT_TRUE(drawn_at(fmt(10307, name.c_str()), 100, 200));
    EXPECT_TRUE(drawn_at(fmt(10308), 100, 240));
  }
}

TEST_F(Heirs, CancelAndLogFailure) {
  open_release();
  // Taps the cancel button of the confirmation, not the submenu's back button lower down.
  tap_centre(100, 100, 180, 116);
  tosiyori_kabu_release(3);
  EXPECT_EQ(row(3).keishousha_rikisi, 40);
  EXPECT_EQ(log(), "");
  EXPECT_EQ(history_bytes(3), 0u);
  // The cancelled release wrote no log, so the path is free for a directory, which makes opening
  // the log fail.
  std::filesystem::create_directories(folder / "data/eventlog.txt");
  open_release();
  confirm();
  press_on();
  tosiyori_kabu_release(3);
  EXPECT_TRUE(message_pair_shown(10305));
  EXPECT_EQ(game_state, kGameStateQuit);
  EXPECT_EQ(row(3).keishousha_rikisi, -1);  // the change stays
}

TEST_F(Heirs, BothLanguagesFit) {
  for (const std::uint8_t lang : {std::uint8_t{0}, std::uint8_t{1}}) {
    SCOPED_TRACE(static_cast<int>(lang));
    ASSERT_TRUE(real_texts_load(lang));
    text_field_set(row(3).tosiyori_name, plat::cp932_from_utf8(lang == 0 ? "大日本山岳" : "Takanohana"));
    // The release in the first language clears the reservation, and without one the second pass
    // would have no release item to tap.
    row(3).keishousha_rikisi = 40;
    open_release();
    confirm();
    press_on();
    tosiyori_kabu_release(3);
    check_drawn_text();
    check_format_mismatches();
  }
}

}  // namespace
}  // namespace stables_test
