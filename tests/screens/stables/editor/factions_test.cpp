// The faction operations: each outcome of a faction change with its tables,
// event line and history rows, the refusals, cancels, making a head,
// dissolving, a log that cannot be written, and both languages.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "model/archive_records.h"
#include "people/stable_counts.h"
#include "platform/cp932.h"
#include "screens/stables/editor/factions.h"
#include "screens/stables/links.h"
#include "ui/present.h"
#include "../stables_fixture.h"

namespace stables_test {
namespace {

// Drives the faction operations of the stables editor and checks everything a change leaves
// behind. Each test queues its taps first and then calls the operation, which uses them up in
// order as its screens open, so the order of the helper calls is the order of the screens.
// Afterwards the tests compare the elder and faction tables, the event log, the size of the
// per-stock history files and the drawn text. SetUp builds faction 2, headed by stable 4 with
// stable 5 as a plain member, and faction 7, headed by stable 9.
class Factions : public StableScreens {
 protected:
  void SetUp() override {
    StableScreens::SetUp();
    // The arguments are the slot and its head stable; for an elder they are row, stable, faction
    // and whether he is the master.
    faction(2, 4);
    faction(7, 9);
    elder(3, 5, 2, true);
    elder(4, 4, 2, true);
    elder(20, 5, 2, false).heyaID = -1;  // a vacant stock of faction 2
    elder(120, 9, 7, true);
    elder(121, 5, 2, false);  // beyond the stocks: no history row
    // An empty name makes slot 10 free for a founding, and the serial set below is the one the
    // first founding takes.
    itimon_table[10].itimon_name.fill('\0');
    itimon_serial_next = 60;
    heya_tosiyori_recount();
    std::filesystem::remove(folder / "data/eventlog.txt");
    // History is measured by file size, so a file left by an earlier run would falsify the counts.
    for (const int r : {3, 4, 20})
      std::filesystem::remove(folder / ("data/dat/hyoji_tosiyori" + std::to_string(r) + ".dat"));
  }
  // The chooser keeps the chosen slot in three variables that must agree. With 40 slots to a page,
  // slot 10 is page 0, position 10.
  static void target(int t) {
    selected_itimon = t;
    itimon_list_page = t / 40;
    itimon_list_pos = t % 40;
  }
  // Accepts the chosen faction and must be queued before the taps for the confirmation form, which
  // opens after it.
  static void decide() { tap_centre(120, 30, 152, 46); }
  static void execute() { tap_centre(400, 100, 448, 116); }
  static void cancel_form() { tap_centre(100, 100, 180, 116); }
  static void back() { tap_centre(5, 30, 85, 46); }
  // Dismisses a notice or result; the point lies outside the buttons used above.
  static void press_on() { tap(300, 300); }
  std::string log() const { return folder.exists("data/eventlog.txt") ? folder.read_file("data/eventlog.txt") : ""; }
  // History rows written for stock `row`.
  std::size_t history_rows(int row) const {
    // A stock without a file counts as zero rows.
    const std::string p = "data/dat/hyoji_tosiyori" + std::to_string(row) + ".dat";
    return folder.exists(p) ? folder.read_file(p).size() / kHyojiTosiyoriRowBytes : 0;
  }
  static std::int8_t faction_of(int row) { return tosiyori_table[static_cast<std::size_t>(row)].itimonID; }
};

// What moves depends on the stable. Stable 4 heads faction 2, so its move takes every row of the
// faction, even the vacant stock 20 and stable 5's elders. Stable 5 is only a member, so just its
// own rows 3 and 121 go.
TEST_F(Factions, ChangeOutcomes) {
  struct Case {
    const char* what;
    int heya, t;
    bool faction_less;
    std::vector<int> rows_to_t, rows_kept;
    const char* line;  // UTF-8
    std::string result;
  };
  // clang-format off
  const Case cases[] = {
      {"merge", 4, 7, false, {3, 4, 20, 121}, {120}, "F2一門はF7一門に合流しました(編集)\n", fmt(10682, "F2", "F7")},
      {"move", 5, 7, false, {3, 121}, {4, 20}, "F2一門H5部屋がF7一門に移籍しました(編集)\n", fmt(10692, "F2", "H5", "F7")},
      {"new", 5, 10, false, {3, 121}, {4, 20}, "F2一門H5部屋が離脱し、H5一門を新設しました(編集)\n", fmt(10700, "F2", "H5", "H5")},
      {"faction-less move", 5, 7, true, {3, 121}, {4}, "一門H5部屋がF7一門に移籍しました(編集)\n", fmt(10692, "", "H5", "F7")},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    restart_program();
    // Only the master's row loses its faction. Row 121 still says 2 but moves with the stable, and
    // the messages leave the old faction's name blank.
    if (c.faction_less) tosiyori_table[3].itimonID = -1;
    // Read after the override and before the operation, so the kept rows are compared with their
    // real starting value.
    const std::int8_t kept = faction_of(c.rows_kept.front());
    target(c.t);
    decide();
    execute();
    press_on();
    itimon_edit(c.heya);
    for (const int r : c.rows_to_t) EXPECT_EQ(faction_of(r), c.t) << r;
    for (const int r : c.rows_kept) EXPECT_EQ(faction_of(r), kept) << r;
    EXPECT_EQ(log(), plat::cp932_from_utf8(c.line));
    // Rows 3, 4 and 20 are stocks and get one history row each when they move; 121 lies past
    // kTosiyoriStockEnd and gets none.
    for (const int r : c.rows_to_t) EXPECT_EQ(history_rows(r), r < kTosiyoriStockEnd ? 1u : 0u) << r;
    EXPECT_EQ(history_rows(c.rows_kept.front()), 0u);
    EXPECT_TRUE(drawn_at(c.result, 100, 200));
  }
}

TEST_F(Factions, MergeAndNewFactionSlots) {
  target(7);
  decide();
  execute();
  press_on();
  itimon_edit(4);
  // A merge frees the slot that was left: no head and an empty name. The receiving faction keeps
  // its head.
  EXPECT_EQ(itimon_table[2].omo_heyaID, -1);
  EXPECT_STREQ(itimon_table[2].itimon_name.data(), "");
  EXPECT_EQ(itimon_table[7].omo_heyaID, 9);
  // Two foundings in turn take consecutive serials and today's date.
  for (const int t : {10, 11}) {
    target(t);
    decide();
    execute();
    press_on();
    itimon_edit(t == 10 ? 5 : 6);
  }
  // Stable 6 has no elder: its faction counts as 0, F2's old slot, now empty.
  EXPECT_EQ(itimon_table[10].omo_heyaID, 5);
  EXPECT_STREQ(itimon_table[10].itimon_name.data(), "H5");
  // SetUp put the next serial at 60, so slot 10 takes 60, slot 11 takes 61 and the counter ends at
  // 62.
  EXPECT_EQ(itimon_table[10].itimon_serial, 60);
  EXPECT_EQ(itimon_table[11].itimon_serial, 61);
  EXPECT_EQ(itimon_table[11].founded_year, 20);
  EXPECT_EQ(itimon_table[11].founded_month, 5);
  EXPECT_EQ(itimon_serial_next, 62);
}

TEST_F(Factions, RefusalsAndCancelsChangeNothing) {
  // Copies both tables byte for byte into one buffer, so a change in any field shows, not only in
  // those a test names.
  const auto tables = [] {
    std::vector<char> b(sizeof tosiyori_table + sizeof itimon_table);
    std::memcpy(b.data(), &tosiyori_table, sizeof tosiyori_table);
    std::memcpy(b.data() + sizeof tosiyori_table, &itimon_table, sizeof itimon_table);
    return b;
  };
  const auto before = tables();
  struct Case {
    int heya, t, refusal;  // 0: a cancelled confirmation
  };
  // A stable cannot choose the faction it is in (10673), and the head of a faction cannot found a
  // new one (10683). The other three reach the confirmation and are cancelled there.
  for (const Case c :
       {Case{5, 2, 10673}, Case{4, 2, 10673}, Case{4, 10, 10683}, Case{4, 7, 0}, Case{5, 7, 0}, Case{5, 10, 0}}) {
    // The trace number joins both values: stable 5 with target 2 gives 502.
    SCOPED_TRACE(c.heya * 100 + c.t);
    plat::test::clear_drawn_text();
    target(c.t);
    decide();
    // After a refusal the chooser is still open, so the notice is dismissed and then the chooser
    // left. A cancelled confirmation needs no further tap.
    if (c.refusal != 0) {
      press_on();
      back();
    } else {
      cancel_form();
    }
    itimon_edit(c.heya);
    if (c.refusal != 0) {
      EXPECT_TRUE(drawn_at(fmt(c.refusal), 100, 200));
      EXPECT_TRUE(drawn_at(fmt(c.refusal + 1), 100, 300));
    }
    EXPECT_TRUE(tables() == before);
    EXPECT_EQ(log(), "");
  }
  // Making a head: cancelled, and for a stable whose first row has no faction.
  cancel_form();
  itimon_rename_on_leader_change(5);
  // Row 3 is the first row of stable 5. No input is queued for the next call, because no
  // confirmation should open.
  tosiyori_table[3].itimonID = 60;
  plat::test::clear_drawn_text();
  itimon_rename_on_leader_change(5);
  EXPECT_EQ(find_drawn(fmt(10703, "H5", "")), nullptr);
  // Put back so that the comparison with the snapshot covers only what the operations did.
  tosiyori_table[3].itimonID = 2;
  EXPECT_TRUE(tables() == before);
  EXPECT_EQ(log(), "");
}

TEST_F(Factions, MakeHead) {
  // A value unlike the next serial, 60, shows that renaming keeps the old serial instead of taking
  // a new one.
  const std::int32_t serial = itimon_table[2].itimon_serial = 17;
  // Making a head has no chooser, so the first tap already answers the confirmation.
  execute();
  press_on();
  plat::test::clear_drawn_text();
  itimon_rename_on_leader_change(5);
  EXPECT_TRUE(drawn_at(fmt(10703, "H5", "F2"), 100, 200));
  EXPECT_EQ(itimon_table[2].omo_heyaID, 5);
  EXPECT_STREQ(itimon_table[2].itimon_name.data(), "H5");
  EXPECT_EQ(itimon_table[2].itimon_serial, serial);
  EXPECT_EQ(log(), plat::cp932_from_utf8("F2一門は一門主の変更でH5一門に改称しました(編集)\n"));
  EXPECT_TRUE(drawn_at(fmt(10710, "F2", "H5"), 100, 200));
  // Held rows of the faction get a history row; the vacant stock none.
  EXPECT_EQ(history_rows(3), 1u);
  EXPECT_EQ(history_rows(4), 1u);
  EXPECT_EQ(history_rows(20), 0u);
}

TEST_F(Factions, Dissolve) {
  // Dissolving asks nothing; the one tap dismisses its notice.
  press_on();
  plat::test::clear_drawn_text();
  itimon_dissolve(7);
  EXPECT_EQ(log(), plat::cp932_from_utf8("F7一門は消滅します(編集)\n"));
  // The notice shows the log's sentence without the editor mark and line end.
  EXPECT_TRUE(drawn_at(plat::cp932_from_utf8("F7一門は消滅します"), 3 + kNoticeMargin, 369));
  EXPECT_TRUE(drawn_at(fmt(10534), 3 + kNoticeMargin, 240));
  EXPECT_EQ(itimon_table[7].omo_heyaID, -1);
  EXPECT_STREQ(itimon_table[7].itimon_name.data(), "");
  EXPECT_EQ(faction_of(120), 7);  // its rows are left to the caller
}

TEST_F(Factions, LogThatCannotBeOpenedEndsTheGame) {
  // A directory at the log's path makes opening the file fail.
  std::filesystem::create_directories(folder / "data/eventlog.txt");
  target(7);
  decide();
  execute();
  press_on();
  itimon_edit(5);
  EXPECT_TRUE(message_pair_shown(10690));
  EXPECT_EQ(game_state, kGameStateQuit);
  EXPECT_EQ(faction_of(3), 7);  // the change stays
  // The result screen is not reached after the failure.
  EXPECT_EQ(find_entry(10692), nullptr);
}

TEST_F(Factions, BothLanguagesFit) {
  for (const std::uint8_t lang : {std::uint8_t{0}, std::uint8_t{1}}) {
    SCOPED_TRACE(static_cast<int>(lang));
    restart_program();
    ASSERT_TRUE(real_texts_load(lang));
    // Both names fill 10 bytes in CP932: five double-byte characters or ten Latin letters.
    const std::string name = plat::cp932_from_utf8(lang == 0 ? "大日本山岳" : "Takanohana");
    for (const int h : {4, 5, 9}) heya_name[static_cast<std::size_t>(h)] = {};
    for (const int h : {4, 5, 9}) text_field_set(heya_name[static_cast<std::size_t>(h)], name);
    for (const int f : {2, 7}) text_field_set(itimon_table[static_cast<std::size_t>(f)].itimon_name, name);
    struct Step {
      int heya, t;
    };
    // These come first because stable 4 is refused a founding only while it still heads faction 2,
    // which the merge below ends.
    for (const Step s : {Step{5, 2}, Step{4, 10}}) {  // the refusals
      target(s.t);
      decide();
      press_on();
      back();
      itimon_edit(s.heya);
    }
    for (const Step s : {Step{5, 10}, Step{6, 7}, Step{4, 7}}) {  // new, move, merge
      target(s.t);
      decide();
      execute();
      press_on();
      itimon_edit(s.heya);
    }
    execute();
    press_on();
    itimon_rename_on_leader_change(9);
    press_on();
    itimon_dissolve(10);
    std::filesystem::remove(folder / "data/eventlog.txt");
    // The log written so far has to be removed first, since a directory cannot replace an existing
    // file. The last call then shows the failure message too.
    std::filesystem::create_directories(folder / "data/eventlog.txt");
    execute();
    press_on();
    // Stable 5's rows still point to slot 10, as dissolving leaves them alone.
    itimon_rename_on_leader_change(5);
    check_drawn_text();
    check_format_mismatches();
  }
}

}  // namespace
}  // namespace stables_test
