// Closing a stable, succession and vacating a stock: the closure guard, the
// transfer rounds and their list, a master joining another stable or an
// empty slot, both successions, each branch of vacating, the files the
// operations write, failures, and both languages.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "model/archive_records.h"
#include "model/le.h"
#include "people/stable_counts.h"
#include "platform/cp932.h"
#include "screens/stables/editor/closing.h"
#include "ui/present.h"
#include "../stables_fixture.h"

namespace stables_test {
namespace {

// Runs the operations that close a stable, hand it on or vacate a stock on tables built by hand,
// and checks the tables, the drawn messages and the written files. A test places masters, attached
// elders and wrestlers, recounts, queues its taps and then calls the operation, which works
// through its forms and notices on those taps. The taps must therefore be queued beforehand, in
// the order in which the forms come. Helpers read the results back from the event log, the list of
// moves in temp_dat.dat and the history files of the stocks.
class Closing : public StableScreens {
 protected:
  void SetUp() override {
    StableScreens::SetUp();
    ASSERT_TRUE(echo_formats("closing"));
    // No wrestler belongs to a stable until members() places him, so a stable's count is exactly
    // what the test gave it.
    for (RikisiRecord& r : rikisi_table) r.heyaID = -1;
    for (int c = 0; c < 10; ++c) text_field_set(banduke_name[static_cast<std::size_t>(c)], "K" + std::to_string(c));
    next_slot = 0;
    // remove_all clears a file and a directory alike, and one of the tests puts directories at
    // these paths. A path that does not exist is no error.
    for (const char* p : {"data/eventlog.txt", "temp_dat.dat"}) std::filesystem::remove_all(folder / p);
    // Rows are counted from the size of these files, so one left over would add to the count of
    // the next run.
    for (int r = 0; r < kTosiyoriStockEnd; ++r)
      std::filesystem::remove(folder / ("data/dat/hyoji_tosiyori" + std::to_string(r) + ".dat"));
  }
  // Stables 0 .. n-1 each with a master (row h) of faction 1, headed by stable 1.
  static void masters(int n) {
    for (int h = 0; h < n; ++h) elder(h, h, 1, true);
    // Row 1 heads the faction and so cannot vacate his stock (see VacateRefusals). The closures
    // use stable 5, whose master heads no faction.
    faction(1, 1);
  }
  // The next `n` wrestlers in ranking order join `heya`; their slots.
  std::vector<int> members(int heya, int n) {
    // next_slot runs on from call to call, so the order of the calls is the ranking order: the
    // wrestlers of a later call stand below those of an earlier one.
    std::vector<int> slots;
    for (int i = 0; i < n; ++i, ++next_slot) {
      rikisi_table[static_cast<std::size_t>(next_slot)].heyaID = static_cast<std::int8_t>(heya);
      slots.push_back(next_slot);
    }
    return slots;
  }
  static TosiyoriRecord& row(int r) { return tosiyori_table[static_cast<std::size_t>(r)]; }
  // Reads the stored count and does not count afresh, so it shows whether an operation kept the
  // count up to date. After a test has written the tables itself it is right only once
  // heya_tosiyori_recount has run.
  static std::int32_t count(int h) { return heya_member_count[static_cast<std::size_t>(h)]; }
  // This and the next two only queue a tap; it takes effect when the operation called afterwards
  // reads it. execute() and cancel_form() hit the two buttons of a confirmation, press_on() a
  // point away from both to pass a notice.
  static void execute() { tap_centre(400, 100, 448, 116); }
  static void cancel_form() { tap_centre(100, 100, 180, 116); }
  static void press_on() { tap(300, 300); }
  // A missing log reads as empty, so a check against "" holds both when nothing was logged and
  // when the file was not created.
  std::string log() const { return folder.exists("data/eventlog.txt") ? folder.read_file("data/eventlog.txt") : ""; }
  std::size_t history_rows(int r) const {
    const std::string p = "data/dat/hyoji_tosiyori" + std::to_string(r) + ".dat";
    if (!folder.exists(p)) return 0;
    const std::size_t bytes = folder.read_file(p).size();
    // The number of rows is taken from the size alone, so a remainder would mean a row cut short.
    EXPECT_EQ(bytes % kHyojiTosiyoriRowBytes, 0u) << r;
    return bytes / kHyojiTosiyoriRowBytes;
  }
  // History rows written, per stock 0-105, as (row, rows) pairs of those written.
  std::vector<std::pair<int, std::size_t>> histories() const {
    std::vector<std::pair<int, std::size_t>> out;
    // Only the stocks are looked at. A row above them, such as 210 or 220, needs its own check
    // that no file exists.
    for (int r = 0; r < kTosiyoriStockEnd; ++r) {
      if (const std::size_t n = history_rows(r); n != 0) out.emplace_back(r, n);
    }
    return out;
  }
  // Decodes the raw bytes without transfer_file_read, which leaves out entries out of range and
  // would hide a bad one. An entry is two little-endian 32-bit numbers, the wrestler's slot at
  // byte 0 and the new stable at byte 4.
  std::vector<TransferEntry> temp_entries() const {
    const std::string b = folder.read_file("temp_dat.dat");
    EXPECT_EQ(b.size() % kTransferEntryBytes, 0u);
    std::vector<TransferEntry> out;
    const auto* p = reinterpret_cast<const std::uint8_t*>(b.data());
    for (std::size_t at = 0; at + 8 <= b.size(); at += 8) out.push_back({le::i32(p + at), le::i32(p + at + 4)});
    return out;
  }
  // The log and the drawn text are compared as CP932 bytes while the literals here are UTF-8, so
  // an expected Japanese text has to pass through this first.
  static std::string cp(const std::string& utf8) { return plat::cp932_from_utf8(utf8); }
  int next_slot = 0;
};

// A line of a move: ring name, closed stable, destination, with its note.
std::string move_line(int slot, const char* closed, const std::string& to, const char* note) {
  // The line is still UTF-8; the caller converts it. The note in the brackets tells why this
  // destination was chosen: same faction, other faction, or following the master.
  return "R" + std::to_string(slot) + "は" + closed + "部屋の消滅に伴い" + to + "部屋に移籍しました(編集：" + note +
         ")\n";
}

TEST_F(Closing, ClosureGuardAtItsBoundary) {
  // With 40 stables one may close, which leaves 39; with 39 the closure is refused. Testing both
  // sides pins the limit exactly.
  for (const int stables : {40, 39}) {
    SCOPED_TRACE(stables);
    restart_program();
    masters(stables);
    members(5, 3);
    // The tables were filled directly, so the stored counts are stale until this call. The number
    // of stables asserted next is the one the guard's boundary is about.
    heya_tosiyori_recount();
    ASSERT_EQ(heya_with_tosiyori_count, stables);
    plat::test::clear_drawn_text();
    // A closure takes three taps: the confirmation, the notice and the transfer list. A refusal
    // only shows a notice, which a single tap passes.
    if (stables == 40) {
      execute();
      press_on();
      press_on();
    } else {
      press_on();
    }
    // Stable 5 has no elder besides its master, so there is nobody to take over and vacating his
    // stock means closing the stable.
    tosiyori_kabu_vacate(5);
    if (stables == 40) {
      EXPECT_TRUE(drawn_at(fmt(10221, "T5", "T5"), 100, 200));
      EXPECT_EQ(row(5).heyaID, -1);
      EXPECT_STREQ(heya_name[5].data(), "");
      EXPECT_EQ(count(5), 0);
      EXPECT_EQ(heya_with_tosiyori_count, 39);
    } else {
      EXPECT_TRUE(drawn_at(fmt(10226), 100, 200));
      EXPECT_TRUE(drawn_at(fmt(10227), 100, 300));
      EXPECT_EQ(row(5).heyaID, 5);
      EXPECT_STREQ(heya_name[5].data(), "H5");
      EXPECT_EQ(count(5), 3);
      EXPECT_EQ(log(), "");
    }
  }
}

// A retiring master of faction 2 with 20 wrestlers: his faction's stables
// first (the full one and stable 0 passed over), then any stable from 1 up.
TEST_F(Closing, TransferOrderAndList) {
  masters(41);
  // Row 2 is made the head of faction 2, not row 5, since a faction's head could not vacate.
  // Besides the closing stable this leaves 0, 2, 12 and 30 in the faction.
  for (const int r : {0, 2, 5, 12, 30}) row(r).itimonID = 2;
  faction(2, 2);
  // A stable is filled up to 20. Stables 1 and 12 are therefore full, 2 has room for two, 3 for
  // three and 30 for fifteen.
  members(1, 20);
  members(2, 18);
  members(3, 17);
  members(12, 20);
  members(30, 5);
  for (int h = 4; h < 41; ++h) {
    if (h != 5 && h != 12 && h != 30) members(h, 5);
  }
  const std::vector<int> closing = members(5, 20);
  RikisiRecord& top = rikisi_table[static_cast<std::size_t>(closing[0])];
  // The two ways of showing a rank: names 0 and 3 appear without a number (entry 10524), name 4
  // with one (entry 10525). The number is set to the index, so that each line of the list differs.
  top.banduke_nameid = 0;
  rikisi_table[static_cast<std::size_t>(closing[1])].banduke_nameid = 3;
  for (std::size_t i = 2; i < closing.size(); ++i) {
    rikisi_table[static_cast<std::size_t>(closing[i])].banduke_nameid = 4;
    rikisi_table[static_cast<std::size_t>(closing[i])].banduke_suuji = static_cast<std::int32_t>(i);
  }
  heya_tosiyori_recount();
  execute();
  press_on();
  press_on();
  tosiyori_kabu_vacate(5);

  // The 20 wrestlers go in ranking order. Within the faction stable 2 takes indexes 0-1 (18 + 2 =
  // 20), 12 is full and 30 takes 2-16 (5 + 15 = 20). The last three go to the other factions: 1 is
  // full, so 17-19 join stable 3 (17 + 3 = 20). Hence the note changes at index 17.
  std::vector<int> expected_to(20, 30);
  expected_to[0] = expected_to[1] = 2;
  expected_to[17] = expected_to[18] = expected_to[19] = 3;
  const std::vector<TransferEntry> entries = temp_entries();
  ASSERT_EQ(entries.size(), 20u);
  std::string expected_log = cp("T5(55才)親方の退職に伴い、T5部屋は消滅しました(編集)\n");
  for (std::size_t i = 0; i < entries.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(entries[i].slot, closing[i]);
    EXPECT_EQ(entries[i].heya, expected_to[i]);
    EXPECT_EQ(rikisi_table[static_cast<std::size_t>(closing[i])].heyaID, expected_to[i]);
    const std::string to = "H" + std::to_string(expected_to[i]);
    expected_log += cp(move_line(closing[i], "H5", to, i < 17 ? "同一門" : "他一門"));
    const std::string ring = sikona(closing[i]);
    const std::string shown = i < 2 ? fmt(10524, "K" + std::to_string(i == 0 ? 0 : 3), ring, to)
                                    : fmt(10525, "K4", static_cast<int>(i), ring, to);
    EXPECT_TRUE(drawn_at(shown, 20, 40 + 20 * static_cast<int>(i)));
  }
  EXPECT_EQ(log(), expected_log);
  EXPECT_TRUE(drawn_at(fmt(10523), 20, 20));
  EXPECT_TRUE(drawn_at(fmt(kNoticeWaitEntry), 3 + kNoticeMargin, 457));
  EXPECT_TRUE(drawn_at(fmt(10499, "T5", 55, "T5"), 3 + kNoticeMargin, 369));
  EXPECT_TRUE(drawn_at(fmt(10500), 3 + kNoticeMargin, 240));
  for (const int h : {1, 2, 3, 12, 30}) EXPECT_EQ(count(h), 20) << h;
  // Stable 0 belongs to the faction and has no wrestlers at all, yet it receives none.
  EXPECT_EQ(count(0), 0);
  EXPECT_EQ(count(5), 0);
  // The retired master keeps his name and flag; only his stock gets a row.
  EXPECT_EQ(row(5).heyaID, -1);
  EXPECT_STREQ(row(5).tosiyori_name.data(), "T5");
  EXPECT_EQ(row(5).sisyou_flag, 1);
  EXPECT_EQ(histories(), (std::vector<std::pair<int, std::size_t>>{{5, 1}}));
}

// A master without a faction (-1, or a number beyond 53) has no faction's
// stables to fill first, not even those of other elders without one.
TEST_F(Closing, FactionlessMasterHasNoSameFaction) {
  for (const std::int8_t none : {std::int8_t{-1}, std::int8_t{60}}) {
    SCOPED_TRACE(static_cast<int>(none));
    restart_program();
    next_slot = 0;
    masters(41);
    row(5).itimonID = none;
    // Row 7 gets the same number as the retiring master. If the numbers were merely compared for
    // equality, stable 7 would count as his faction and be filled first; instead the three
    // wrestlers go to stable 1, noted as another faction.
    row(7).itimonID = none;
    const std::vector<int> closing = members(5, 3);
    heya_tosiyori_recount();
    execute();
    press_on();
    press_on();
    tosiyori_kabu_vacate(5);
    std::string expected = cp("T5(55才)親方の退職に伴い、T5部屋は消滅しました(編集)\n");
    for (const int s : closing) {
      EXPECT_EQ(rikisi_table[static_cast<std::size_t>(s)].heyaID, 1) << s;
      expected += cp(move_line(s, "H5", "H1", "他一門"));
    }
    EXPECT_EQ(log(), expected);
  }
}

// A master leaving for stable 7 or for the empty slot 50, with an attached
// stock (60) and an attached name above the stocks (210).
TEST_F(Closing, MasterJoinsAnotherStable) {
  struct Case {
    int to;
    int with_master;  // wrestlers who follow him
    int faction;      // his faction afterwards
    int master_flag;
  };
  // Stable 7 has 15 wrestlers, so only 20 - 15 = 5 can follow the master; he takes its faction 3
  // and loses his master's flag. Slot 50 is empty, so all 20 follow, and he stays a master of
  // faction 1.
  for (const Case c : {Case{7, 5, 3, 0}, Case{50, 20, 1, 1}}) {
    SCOPED_TRACE(c.to);
    restart_program();
    masters(41);
    row(7).itimonID = 3;
    faction(3, 7);
    elder(60, 5, 1, false);
    elder(210, 5, 1, false);
    for (int h = 0; h < 41; ++h) {
      if (h != 5) members(h, h == 7 ? 15 : 10);
    }
    const std::vector<int> closing = members(5, 20);
    heya_tosiyori_recount();
    // heya_close is called directly and asks for no confirmation, so the taps begin with the
    // results and none goes to a form.
    for (int i = 0; i < 3; ++i) press_on();  // the results of the three elders
    press_on();                              // the transfer list
    heya_close(5, c.to, 5);

    const std::string to = "H" + std::to_string(c.to);
    EXPECT_EQ(row(5).heyaID, c.to);
    EXPECT_EQ(row(5).itimonID, c.faction);
    EXPECT_EQ(row(5).sisyou_flag, c.master_flag);
    for (const int r : {60, 210}) {
      EXPECT_EQ(row(r).heyaID, c.to) << r;
      EXPECT_EQ(row(r).itimonID, c.faction) << r;
      EXPECT_EQ(row(r).sisyou_flag, 0) << r;
    }
    EXPECT_STREQ(heya_name[5].data(), "");
    // The elders come first in the log, in row order, and the wrestlers after them. The first
    // wrestler's line carries the note of following his master.
    const std::string head = cp("部屋の消滅に伴い、T5(55才)親方は" + to + "部屋に移籍しました(編集)\n" +
                                "部屋の消滅に伴い、T60(50才)親方は" + to + "部屋に移籍しました(編集)\n" +
                                "部屋の消滅に伴い、T210(60才)親方は" + to + "部屋に移籍しました(編集)\n");
    const std::string l = log();
    EXPECT_EQ(l.substr(0, head.size()), head);
    EXPECT_EQ(l.substr(head.size(), cp(move_line(closing[0], "H5", to, "親方に随伴して移籍")).size()),
              cp(move_line(closing[0], "H5", to, "親方に随伴して移籍")));
    const std::vector<TransferEntry> entries = temp_entries();
    ASSERT_EQ(entries.size(), 20u);
    // The first with_master wrestlers in ranking order go with the master, and none of the others
    // ends up in his new stable.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(entries[static_cast<std::size_t>(i)].heya == c.to, i < c.with_master) << i;
    EXPECT_EQ(count(c.to), 20);
    EXPECT_EQ(count(5), 0);
    EXPECT_TRUE(drawn_at(fmt(10503, "T5", 55, to), 3 + kNoticeMargin, 369));
    EXPECT_TRUE(drawn_at(fmt(10507, "T60", 50, to), 3 + kNoticeMargin, 369));
    // The moved stocks 5 and 60 get a history row each. Row 210 lies above the stocks and gets
    // none, which histories() cannot show, hence the separate check.
    EXPECT_EQ(histories(), (std::vector<std::pair<int, std::size_t>>{{5, 1}, {60, 1}}));
    EXPECT_FALSE(folder.exists("data/dat/hyoji_tosiyori210.dat"));
  }
}

TEST_F(Closing, StockPassesOn) {
  struct Case {
    int successor_cate, stock_cate;
  };
  // Categories 4 and 5 of the successor become 1 on the stock, while 2 is kept.
  for (const Case c : {Case{5, 1}, Case{2, 2}, Case{4, 1}}) {
    SCOPED_TRACE(c.successor_cate);
    restart_program();
    masters(41);
    TosiyoriRecord& r = row(5);
    // A wrestler reserved for the stock would by itself stop the vacating. With an elder reserved
    // as well the succession goes ahead, and the wrestler's reservation stays on the stock.
    r.keishousha_rikisi = 33;
    r.riji_flag = 3;
    TosiyoriRecord& s = elder(250, 5, 1, false);
    s.cate = static_cast<std::int8_t>(c.successor_cate);
    s.age = 44;
    s.jinbou = 77;
    s.geneki_rikisiID = 900;
    s.riji_flag = 2;
    r.keishousha_tosiyoriID = 250;
    heya_tosiyori_recount();
    plat::test::clear_drawn_text();
    execute();
    press_on();
    tosiyori_kabu_vacate(5);
    EXPECT_TRUE(drawn_at(fmt(10544, "T5", "T250", "T5"), 100, 200));
    // The stock's row stays and takes over the successor's person: his age, popularity and former
    // ring name. The name T5 belongs to the stock and remains. riji_flag ends at 0 although both
    // men had one, and the successor's own row is emptied.
    EXPECT_EQ(r.heyaID, 5);
    EXPECT_EQ(r.sisyou_flag, 1);
    EXPECT_EQ(r.age, 44);
    EXPECT_EQ(r.cate, c.stock_cate);
    EXPECT_EQ(r.shuuninnen, 20);
    EXPECT_EQ(r.jinbou, 77);
    EXPECT_EQ(r.riji_flag, 0);
    EXPECT_EQ(r.geneki_rikisiID, 900);
    EXPECT_STREQ(r.geneki_sikona.data(), "G250");
    EXPECT_STREQ(r.tosiyori_name.data(), "T5");
    EXPECT_EQ(r.keishousha_rikisi, 33);
    EXPECT_EQ(r.keishousha_tosiyoriID, -1);
    EXPECT_EQ(s.heyaID, -1);
    EXPECT_STREQ(s.tosiyori_name.data(), "");
    EXPECT_EQ(log(), cp("T5親方が退職し、T250親方がT5を継承しました(編集)\n"));
    EXPECT_TRUE(drawn_at(cp("T5親方が退職し、T250親方がT5を継承しました"), 3 + kNoticeMargin, 369));
    EXPECT_TRUE(drawn_at(fmt(10552), 3 + kNoticeMargin, 240));
    EXPECT_EQ(histories(), (std::vector<std::pair<int, std::size_t>>{{5, 1}}));
  }
}

// A master of a name above the stocks retires; his successor from his own
// stable, or from another one (stable 11), takes the stable over and names it.
TEST_F(Closing, StableTakesTheSuccessorsName) {
  for (const int from : {9, 11}) {
    SCOPED_TRACE(from);
    restart_program();
    masters(41);
    // The elder of row 220 is to be the master of stable 9, so row 9 gives up its flag and the
    // stable keeps one master.
    row(9).sisyou_flag = 0;
    TosiyoriRecord& r = elder(220, 9, 1, true);
    r.keishousha_rikisi = 40;
    TosiyoriRecord& s = elder(70, from, from == 9 ? 1 : 4, false);
    r.keishousha_tosiyoriID = 70;
    heya_tosiyori_recount();
    plat::test::clear_drawn_text();
    execute();
    press_on();
    tosiyori_kabu_vacate(220);
    EXPECT_TRUE(drawn_at(fmt(10535, "T220", "T70", "T70"), 100, 200));
    // From either stable the successor ends up in stable 9 with its faction 1, even if he came
    // from faction 4. Stable 11 keeps its name and its master, as he was only attached there.
    EXPECT_EQ(s.heyaID, 9);
    EXPECT_EQ(s.itimonID, 1);
    EXPECT_EQ(s.sisyou_flag, 1);
    EXPECT_STREQ(heya_name[9].data(), "T70");
    EXPECT_STREQ(heya_name[11].data(), "H11");
    EXPECT_EQ(row(11).sisyou_flag, 1);
    EXPECT_EQ(r.heyaID, -1);
    EXPECT_STREQ(r.tosiyori_name.data(), "");
    EXPECT_EQ(r.keishousha_rikisi, -1);
    EXPECT_EQ(r.keishousha_tosiyoriID, -1);
    EXPECT_EQ(log(), cp("T220親方が退職し、T70親方が部屋を継承しT70部屋に名称変更しました(編集)\n"));
    EXPECT_TRUE(
        drawn_at(cp("T220親方が退職し、T70親方が部屋を継承しT70部屋に名称変更しました"), 3 + kNoticeMargin, 369));
    EXPECT_TRUE(drawn_at(fmt(10543), 3 + kNoticeMargin, 240));
    EXPECT_EQ(histories(), (std::vector<std::pair<int, std::size_t>>{{70, 1}}));
    EXPECT_FALSE(folder.exists("data/dat/hyoji_tosiyori220.dat"));
  }
  // A cancelled succession changes nothing.
  const std::vector<char> before(reinterpret_cast<const char*>(&tosiyori_table),
                                 reinterpret_cast<const char*>(&tosiyori_table) + sizeof tosiyori_table);
  // The tap on cancel has to be queued before heya_succeed asks. Comparing the whole table byte by
  // byte also finds a change in a row that no one thought of.
  cancel_form();
  heya_succeed(70, 9);
  EXPECT_EQ(std::memcmp(before.data(), &tosiyori_table, sizeof tosiyori_table), 0);
}

// The refusals and notices of vacating: nothing changes, nothing is logged.
TEST_F(Closing, VacateRefusals) {
  struct Case {
    const char* what;
    void (*arrange)();
    int row;
    std::vector<std::pair<int, Point>> shown;
  };
  // Each refusal has its own reason: row 1 heads a faction; row 61 is the reserved heir of row 6;
  // row 6 is reserved for a wrestler with no elder as heir. In the last one each attached elder is
  // ruled out, by category 3, by category 0 and by a reservation for a wrestler. Stable 6 is then
  // not closed but refused, as it still has elders.
  const Case cases[] = {
      {"head of a faction", [] { elder(61, 6, 1, false); }, 1, {{10215, {100, 200}}, {10216, {100, 300}}}},
      {"reserved heir",
       [] {
         elder(61, 6, 1, false);
         tosiyori_table[6].keishousha_tosiyoriID = 61;
         tosiyori_table[6].keishousha_rikisi = 12;
       },
       61,
       {{10217, {100, 200}}, {10218, {100, 300}}}},
      {"wrestler reserved",
       [] {
         elder(61, 6, 1, false);
         tosiyori_table[6].keishousha_rikisi = 100;
       },
       6,
       {{10219, {3 + kNoticeMargin, 200}}, {10220, {3 + kNoticeMargin, 300}}}},
      {"no successor",
       [] {
         elder(61, 6, 1, false).cate = 3;
         elder(62, 6, 1, false).cate = 0;
         elder(63, 6, 1, false).keishousha_rikisi = 5;
       },
       6,
       {{10228, {3 + kNoticeMargin, 200}}, {10229, {3 + kNoticeMargin, 250}}, {10230, {3 + kNoticeMargin, 300}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    restart_program();
    masters(41);
    c.arrange();
    heya_tosiyori_recount();
    // Taken after arrange and the recount, so that only what the vacating itself does would show
    // as a difference.
    const std::vector<char> before(reinterpret_cast<const char*>(&tosiyori_table),
                                   reinterpret_cast<const char*>(&tosiyori_table) + sizeof tosiyori_table);
    plat::test::clear_drawn_text();
    press_on();
    tosiyori_kabu_vacate(c.row);
    for (const auto& [entry, at] : c.shown) EXPECT_TRUE(drawn_at(fmt(entry), at.x, at.y)) << entry;
    EXPECT_EQ(std::memcmp(before.data(), &tosiyori_table, sizeof tosiyori_table), 0);
    EXPECT_EQ(log(), "");
  }
}

// A master's automatic successor: the most popular elder of his stable, ties
// to the lower row, passing over category 0 and 3 and a row reserved for a
// wrestler; a bad reserved heir (itself, out of range, vacant) counts as none.
TEST_F(Closing, AutomaticSuccessor) {
  struct Case {
    const char* what;
    void (*arrange)();
    int successor;
  };
  // clang-format off
  const Case cases[] = {
      {"tie to the lower row", [] {}, 61},
      {"category 3 passed over", [] { tosiyori_table[61].cate = 3; }, 62},
      {"reserved for a wrestler", [] { tosiyori_table[61].keishousha_rikisi = 7; }, 62},
      {"most popular", [] { elder(63, 6, 1, false).jinbou = 80; tosiyori_table[63].cate = 4; }, 63},
      {"heir is the row itself", [] { tosiyori_table[6].keishousha_tosiyoriID = 6; }, 61},
      {"heir out of range", [] { tosiyori_table[6].keishousha_tosiyoriID = 400; }, 61},
      // A vacant elder row holds nothing: it is no heir.
      {"heir vacant", [] { tosiyori_table[6].keishousha_tosiyoriID = 90; }, 61},
      {"reserved heir succeeds", [] { tosiyori_table[6].keishousha_tosiyoriID = 64; }, 64},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    restart_program();
    masters(41);
    // The retiring master is the most popular of his stable; were he not left out of the choice,
    // he would succeed himself.
    row(6).jinbou = 90;
    // Elders 61 and 62 tie at 50, so the lower row wins until a case rules it out. Elder 64
    // belongs to stable 7 and is chosen only as a reserved heir, since the automatic choice stays
    // within stable 6.
    elder(61, 6, 1, false).jinbou = 50;
    elder(62, 6, 1, false).jinbou = 50;
    row(62).cate = 2;
    elder(64, 7, 1, false).jinbou = 10;
    // Runs after the common arrangement, as the cases overwrite single values of it.
    c.arrange();
    heya_tosiyori_recount();
    plat::test::clear_drawn_text();
    execute();
    press_on();
    tosiyori_kabu_vacate(6);
    const std::string sn = "T" + std::to_string(c.successor);
    EXPECT_TRUE(drawn_at(fmt(10544, "T6", sn, "T6"), 100, 200));
    EXPECT_EQ(row(c.successor).heyaID, -1);
    EXPECT_EQ(row(6).heyaID, 6);
    EXPECT_EQ(log(), cp("T6親方が退職し、" + sn + "親方がT6を継承しました(編集)\n"));
  }
}

TEST_F(Closing, AttachedElderVacated) {
  // Row 61 is a stock: its name stays and a history row is written. Row 261 lies above the stocks:
  // its name is cleared and no history is written. In both the reserved wrestler stays on the
  // vacated row, while riji_flag goes to 0.
  for (const int r : {61, 261}) {
    SCOPED_TRACE(r);
    restart_program();
    masters(41);
    elder(r, 6, 1, false).riji_flag = 0x13;
    row(r).keishousha_rikisi = 8;
    const std::string name = "T" + std::to_string(r);
    heya_tosiyori_recount();
    plat::test::clear_drawn_text();
    execute();
    press_on();
    tosiyori_kabu_vacate(r);
    EXPECT_TRUE(drawn_at(fmt(10231, "G" + std::to_string(r), name), 100, 200));
    EXPECT_EQ(row(r).heyaID, -1);
    EXPECT_EQ(row(r).riji_flag, 0);
    EXPECT_EQ(row(r).keishousha_rikisi, 8);
    EXPECT_STREQ(row(r).tosiyori_name.data(), r < 200 ? name.c_str() : "");
    EXPECT_EQ(log(), cp("年寄株" + name + "を空き株にしました(編集)\n"));
    EXPECT_TRUE(drawn_at(fmt(10238, name), 100, 200));
    EXPECT_TRUE(drawn_at(fmt(10239), 100, 240));
    EXPECT_EQ(histories().size(), r < kTosiyoriStockEnd ? 1u : 0u);
  }
  // Cancelled: nothing changes.
  elder(62, 6, 1, false);
  cancel_form();
  tosiyori_kabu_vacate(62);
  EXPECT_EQ(row(62).heyaID, 6);
}

TEST_F(Closing, FilesThatCannotBeOpenedEndTheGame) {
  struct Case {
    const char* blocked;
    int row, pair;
  };
  for (const Case c :
       {Case{"data/eventlog.txt", 61, 10236}, Case{"data/eventlog.txt", 5, 10497}, Case{"temp_dat.dat", 5, 10515}}) {
    SCOPED_TRACE(c.pair);
    restart_program();
    masters(41);
    members(5, 4);
    elder(61, 6, 1, false);
    heya_tosiyori_recount();
    // A directory in the file's place makes opening it fail, on the log for an attached elder and
    // for a closure, and on the list of moves for a closure.
    std::filesystem::create_directories(folder / c.blocked);
    execute();
    for (int i = 0; i < 3; ++i) press_on();
    tosiyori_kabu_vacate(c.row);
    EXPECT_TRUE(message_pair_shown(c.pair));
    EXPECT_EQ(game_state, kGameStateQuit);
    // The tables are changed before the files are written, so a failure leaves the row vacated.
    // The game ends there, and the closing notice or the transfer list that would follow is not
    // drawn.
    EXPECT_EQ(row(c.row).heyaID, -1);  // the change stays
    EXPECT_EQ(find_entry(c.row == 61 ? 10239 : 10523), nullptr);
  }
}

TEST_F(Closing, TransferFileEntriesOutOfRangeAreLeftOut) {
  std::string bytes(32, '\0');
  auto* p = reinterpret_cast<std::uint8_t*>(bytes.data());
  // Four entries of slot and stable: (3, 7) is valid, slot 708 and stables 54 and -1 are out of
  // range. The three bytes added behind them make no whole entry and are ignored.
  const std::int32_t values[] = {3, 7, 708, 7, 4, 54, 5, -1};
  for (int i = 0; i < 8; ++i) le::put_i32(p + 4 * i, values[i]);
  folder.write_file("temp_dat.dat", bytes + "abc");
  std::vector<TransferEntry> entries;
  ASSERT_TRUE(transfer_file_read(entries));
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].slot, 3);
  EXPECT_EQ(entries[0].heya, 7);
  std::filesystem::remove(folder / "temp_dat.dat");
  EXPECT_FALSE(transfer_file_read(entries));
}

TEST_F(Closing, BothLanguagesFit) {
  for (const std::uint8_t lang : {std::uint8_t{0}, std::uint8_t{1}}) {
    SCOPED_TRACE(static_cast<int>(lang));
    restart_program();
    // Replaces the echoing formats of SetUp with the program's texts, whose real lengths are what
    // this test is about.
    ASSERT_TRUE(real_texts_load(lang));
    // Both names take 10 bytes: five characters of two bytes each in CP932, and ten Latin letters.
    const std::string name = cp(lang == 0 ? "大日本山岳" : "Takanohana");
    masters(41);
    for (int h = 0; h < 41; ++h) {
      heya_name[static_cast<std::size_t>(h)].fill('\0');
      text_field_set(heya_name[static_cast<std::size_t>(h)], name);
    }
    for (const int r : {2, 5, 6, 61, 62, 220, 250}) {
      if (row(r).heyaID == -1) elder(r, 6, 1, false);
      text_field_set(row(r).tosiyori_name, name);
      text_field_set(row(r).geneki_sikona, name);
    }
    for (int s = 0; s < 20; ++s) {
      text_field_set(sikona_table[static_cast<std::size_t>(s)], name);
      // The rank names run through all ten and the number has two digits, so the lines of the
      // transfer list vary in length.
      rikisi_table[static_cast<std::size_t>(s)].banduke_nameid = static_cast<std::int8_t>(s % 10);
      rikisi_table[static_cast<std::size_t>(s)].banduke_suuji = 17;
    }
    members(5, 20);
    // Row 220 becomes the master of stable 2 in place of row 2, with 250 as heir, which sets up
    // the later step in which a stable takes its successor's name.
    row(220).heyaID = 2;
    row(220).sisyou_flag = 1;
    row(2).sisyou_flag = 0;
    row(220).keishousha_tosiyoriID = 250;
    heya_tosiyori_recount();
    // From here on the steps build on one another. Each one leaves the tables as the next needs
    // them, so they cannot be reordered freely.
    press_on();
    tosiyori_kabu_vacate(1);  // head of a faction
    row(6).keishousha_tosiyoriID = 61;
    press_on();
    tosiyori_kabu_vacate(61);  // a reserved heir
    row(6).keishousha_tosiyoriID = -1;
    row(6).keishousha_rikisi = 30;
    press_on();
    tosiyori_kabu_vacate(6);  // a wrestler reserved
    row(6).keishousha_rikisi = -1;
    for (const int r : {61, 62, 250}) row(r).cate = 3;
    press_on();
    tosiyori_kabu_vacate(6);  // no successor
    // Elder 61 becomes the only one the automatic choice can take. His row is vacated by this
    // succession, which leaves 62 for the step on an attached elder.
    row(61).cate = 1;
    execute();
    press_on();
    tosiyori_kabu_vacate(6);  // the stock passes on
    execute();
    press_on();
    tosiyori_kabu_vacate(220);  // the stable takes the successor's name
    execute();
    press_on();
    tosiyori_kabu_vacate(62);  // an attached elder
    execute();
    press_on();
    press_on();
    tosiyori_kabu_vacate(5);  // a closure with its transfer list
    // Closing stable 5 took the number of stables from 41 to 40. Emptying row 39 makes it 39, the
    // count at which a closure is refused.
    row(39).heyaID = -1;
    press_on();
    tosiyori_kabu_vacate(40);  // too few stables
    std::filesystem::remove(folder / "data/eventlog.txt");
    // With a directory in place of the log, the last vacating also draws the message for a file
    // that cannot be opened.
    std::filesystem::create_directories(folder / "data/eventlog.txt");
    elder(63, 7, 1, false);
    execute();
    press_on();
    tosiyori_kabu_vacate(63);
    // Checked once at the end, for the messages of the whole sequence in this language.
    check_drawn_text();
    check_format_mismatches();
  }
}

}  // namespace
}  // namespace stables_test
