// The lists derived from the records, rebuilt on a small synthetic world:
// ranking order, labels, opponent lists, the three lists, member lists, the
// history pages, the abilities shown and the browsing state.
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/saved.h"
#include "model/shell.h"
#include "model/text_field.h"
#include "model/ui_text.h"
#include "model/world.h"
#include "platform/cp932.h"
#include "platform/test_support.h"
#include "support/screen_fixture.h"
#include "support/sjis.h"
#include "support/working_folder.h"
#include "world/derived_lists.h"
#include "world/generation.h"
#include "world/growth.h"

namespace {

using namespace testing_support;

template <std::size_t W>
void put(std::array<char, W>& a, const std::string& s) {
  a.fill('\0');
  s.copy(a.data(), W - 1);
}

class DerivedLists : public ::testing::Test {
 protected:
  // Slot s stands at position 707 - s; stables 1..53 hold slots by s % 53 + 1,
  // the player's stable 0 holds slots 700 and 705.
  void SetUp() override {
    program_restart();
    put(banduke_name[0], sjis("横綱"));
    put(banduke_name[8], sjis("序二段"));
    put(banduke_name[9], sjis("序ノ口"));
    put(ui_text[6394], sjis("二"));
    for (int s = 0; s < kRikisiCount; ++s) {
      RikisiRecord& r = rikisi_table[static_cast<std::size_t>(s)];
      r.banduke_jun = 707 - s;
      r.heyaID = static_cast<std::int8_t>(s % 53 + 1);
      r.banduke_nameid = 9;
      r.banduke_suuji = static_cast<std::int8_t>(s % 40 + 1);
      r.hometown_no = s;
      r.hist_touzai.fill(1);
    }
    rikisi_table[700].heyaID = 0;
    rikisi_table[705].heyaID = 0;
    put(hometown_table[3], sjis("あいうえお"));    // 10 bytes: the label keeps three characters
    put(hometown_table[4], "abcde" + sjis("か"));  // the cut falls inside the last character
  }
};

TEST_F(DerivedLists, OrderMembersAndLists) {
  rikisi_table[3].kansenflag = 1;
  rikisi_table[10].kansenflag = 1;
  rikisi_table[10].rinne = 1;
  kyuujou_flag[500] = 1;
  kyuujou_flag[2] = 1;
  // Wrestler 0 met 5 (a win), 600 (a loss) and 7 (both); 8 only drew level at 0.
  rikisi_table[0].aite_win[5] = 1;
  rikisi_table[0].aite_lost[600] = 2;
  rikisi_table[0].aite_win[7] = 1;
  rikisi_table[0].aite_lost[7] = 1;
  own_list_row = 2;  // the second row of the own stable's list

  derived_lists_rebuild();

  EXPECT_EQ(banduke_order[0], 707);
  EXPECT_EQ(banduke_order[707], 0);
  // Members in ranking order (higher slot = higher place), -1 after the last.
  EXPECT_EQ(heya_members[0][0], 705);
  EXPECT_EQ(heya_members[0][1], 700);
  EXPECT_EQ(heya_members[0][2], -1);
  EXPECT_EQ(heya_member_count[0], 2);
  EXPECT_EQ(heya_member_count[1], 14);  // slots 0, 53, ..., 689
  EXPECT_EQ(heya_members[1][0], 689);
  // Opponents in ranking order; the first is selected.
  EXPECT_EQ(aite_list_count[0], 3);
  EXPECT_EQ(aite_list[0][0], 600);
  EXPECT_EQ(aite_list[0][1], 7);
  EXPECT_EQ(aite_list[0][2], 5);
  EXPECT_EQ(aite_select[0], 600);
  EXPECT_EQ(aite_list_count[1], 0);
  // The three lists in ranking order.
  EXPECT_EQ(kansen_count, 2);
  EXPECT_EQ(kansen_list[0], 10);
  EXPECT_EQ(kansen_list[1], 3);
  EXPECT_EQ(rinne_count, 1);
  EXPECT_EQ(rinne_list[0], 10);
  EXPECT_EQ(kyuujou_count, 2);
  EXPECT_EQ(kyuujou_list[0], 500);
  EXPECT_EQ(kyuujou_list[1], 2);
  // The wrestler pages browse the own stable at its second row.
  EXPECT_EQ(rikisi_list_mode, 1);
  EXPECT_EQ(selected_rikisi, 700);
  // Stables start their honours again from their first member's rank.
  EXPECT_EQ(heya_table[0].best_rank_class, 9);
  EXPECT_EQ(heya_table[0].best_rank_number, 705 % 40 + 1);
  EXPECT_EQ(heya_table[0].yuushou_count, 0);
}

// The opponent lists alone, as the day's end rebuilds them: ranking order
// over the positions holding a slot, a meeting being a win or a loss above 0,
// and only the first count entries of a row written.
TEST_F(DerivedLists, OpponentListsFollowTheRankingAndKeepTheRestOfEachRow) {
  banduke_order_rebuild();
  std::swap(banduke_order[1], banduke_order[2]);  // slot 705 now ranks above 706
  banduke_order[3] = -1;                          // slot 704's position holds no slot
  for (auto& row : aite_list) row.fill(9999);
  RikisiRecord& r = rikisi_table[0];
  r.aite_win[705] = 1;
  r.aite_lost[706] = 3;
  r.aite_win[704] = 2;  // met, but at no ranked position
  r.aite_lost[0] = 1;   // himself, ranked last
  r.aite_win[9] = -1;   // a negative count is no meeting
  r.aite_lost[9] = 0;
  rikisi_table[1].aite_win[2] = INT32_MAX;

  // Row w's count and entries, and the entry after them.
  const auto row = [](std::size_t w, std::size_t entries) {
    return std::vector<std::int32_t>(aite_list[w].begin(), aite_list[w].begin() + static_cast<std::ptrdiff_t>(entries));
  };
  aite_lists_rebuild();

  EXPECT_EQ(aite_list_count[0], 3);
  EXPECT_EQ(row(0, 4), (std::vector<std::int32_t>{705, 706, 0, 9999}));
  EXPECT_EQ(aite_select[0], 705);
  EXPECT_EQ(aite_list_count[1], 1);
  EXPECT_EQ(aite_list[1][0], 2);
  EXPECT_EQ(aite_list_count[2], 0);
  EXPECT_EQ(aite_select[2], 9999);  // an empty row selects what its first entry held

  // A slot at two positions is listed at both.
  banduke_order[4] = 705;
  aite_lists_rebuild();
  EXPECT_EQ(aite_list_count[0], 4);
  EXPECT_EQ(row(0, 4), (std::vector<std::int32_t>{705, 706, 705, 0}));
}

// The day's end refresh writes again only the rows whose meetings it was told
// of since the last rebuild, unless the ranking, the lists' counts or the
// whole records were replaced since: then every row is read again.
TEST_F(DerivedLists, TheRefreshReadsTheMarkedRowsOrAllWhenTheWorldWasReplaced) {
  struct Case {
    const char* name;
    void (*between)();
    bool all_rows;
  };
  const Case cases[] = {
      {"only meetings marked", [] {}, false},
      {"a ranking changed", [] { std::swap(banduke_order[100], banduke_order[101]); }, true},
      {"the lists' counts reset", [] { aite_list_count.fill(0); }, true},
      {"the lists forgotten (a save loaded)", [] { aite_lists_forget(); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    banduke_order_rebuild();
    rikisi_table[0].aite_win[5] = 1;
    aite_lists_rebuild();
    rikisi_table[0].aite_lost[600] = 1;  // told, as a bout's result tells of both sides
    rikisi_table[600].aite_win[0] = 1;
    aite_pair_met_changed(600, 0);
    rikisi_table[1].aite_win[7] = 1;  // not told
    c.between();
    aite_select[0] = 9;  // the head-to-head view's choice: the refresh sets it again

    aite_lists_refresh();

    EXPECT_EQ(aite_list_count[0], 2);
    EXPECT_EQ(aite_list[0][0], 600);
    EXPECT_EQ(aite_list[0][1], 5);
    EXPECT_EQ(aite_select[0], 600);
    EXPECT_EQ(aite_list_count[600], 1);
    EXPECT_EQ(aite_list[600][0], 0);
    EXPECT_EQ(aite_list_count[1], c.all_rows ? 1 : 0);
  }
}

// The short rank label, which stands in for a rank name too long for its
// column ("M 20"), tells each of the ten classes from the others in both
// languages with the supplied rank names: in English the banzuke's
// abbreviations (Maegashira and Makushita both began "Ma").
TEST_F(DerivedLists, ShortRankLabelsTellTheTenClassesApartInBothLanguages) {
  WorkingFolder folder;
  ASSERT_TRUE(folder.copy_supplied("data")) << "build 'supplied' first";
  const char* english[10] = {"Y", "O", "S", "K", "M", "J", "Ms", "Sd", "Jd", "Jk"};
  // Japanese: no label a fan reads as another division's (幕 as makuuchi, 序 as either 序).
  const char* japanese[10] = {"横", "大", "関", "小", "前", "十", "下", "三", "二", "口"};
  for (int c = 0; c < 10; ++c) rikisi_table[static_cast<std::size_t>(c)].banduke_nameid = static_cast<std::int8_t>(c);
  for (const std::uint8_t lang : {std::uint8_t{0}, std::uint8_t{1}}) {
    SCOPED_TRACE(lang == 0 ? "Japanese" : "English");
    langmode = lang;
    ASSERT_EQ(banduke_name_load(), 0);
    derived_lists_rebuild();
    std::set<std::string> seen;
    for (int c = 0; c < 10; ++c) {
      const std::string label = text_of(banduke_label[static_cast<std::size_t>(c)]);
      EXPECT_FALSE(label.empty()) << "class " << c;
      EXPECT_TRUE(seen.insert(label).second) << "class " << c << " shares its label " << plat::utf8_from_cp932(label);
      EXPECT_EQ(label, lang == 1 ? std::string(english[c]) : plat::cp932_from_utf8(japanese[c])) << "class " << c;
    }
  }
}

TEST_F(DerivedLists, LabelsHistoryPagesAndShownAbilities) {
  rikisi_table[1].banduke_nameid = 0;
  rikisi_table[2].banduke_nameid = 8;
  rikisi_table[1].hist_touzai[0] = -1;   // no tournament yet: page 0
  rikisi_table[2].hist_touzai[19] = -1;  // 19 tournaments: pages 0 and 1
  rikisi_table[2].hist_touzai[40] = -1;  // only the first empty entry counts
  history_last_page[3] = 9;              // a full history keeps its value
  history_page[2] = 4;
  rikisi_table[5].tournament_flag = 1;
  rikisi_table[5].tournament_win = 3;
  NouryokuBlock& n = rikisi_table[4].nouryoku;
  n.sinchou = 181;
  n.binnshousei = 55;
  n.binnshousei_na = 20;
  n.sutamina = 140;
  n.sutamina_na = 5;
  n.ganko_rev = 30;
  n.hidarisukuinage = 44;
  n.hidariakuryoku = 61;
  nouryoku_prev[4][37] = 123;
  keiko_sum_a.fill(-1);

  derived_lists_rebuild();

  EXPECT_EQ(text_of(banduke_label[1]), sjis("横"));
  EXPECT_EQ(text_of(banduke_label[2]), sjis("二"));
  EXPECT_EQ(text_of(banduke_label[0]), sjis("口"));  // jonokuchi: 序 is jonidan's too
  EXPECT_EQ(text_of(hometown_label[3]), sjis("あいう"));
  EXPECT_EQ(text_of(hometown_label[4]), "abcde");
  EXPECT_EQ(history_last_page[1], 0);
  EXPECT_EQ(history_last_page[2], 1);
  EXPECT_EQ(history_last_page[3], 9);
  EXPECT_EQ(history_page[2], 0);
  EXPECT_EQ(rikisi_table[5].tournament_flag, 0);
  EXPECT_EQ(rikisi_table[5].tournament_win, 0);
  EXPECT_EQ(rikisi_table[5].saikoui_nameid, 9);
  EXPECT_EQ(rikisi_table[5].saikoui_suuji, 6);
  // Current agility and stamina, ganko as shown, the throws last; the rest of the row kept.
  EXPECT_EQ(nouryoku_prev[4][0], 181);
  EXPECT_EQ(nouryoku_prev[4][3], 55);
  EXPECT_EQ(nouryoku_prev[4][22], 61);  // hidariakuryoku, just before the stamina
  EXPECT_EQ(nouryoku_prev[4][23], 140);
  EXPECT_EQ(nouryoku_prev[4][28], 70);
  EXPECT_EQ(nouryoku_prev[4][36], 44);
  EXPECT_EQ(nouryoku_prev[4][37], 123);
  // The strength totals are those of the growth step.
  const int a = keiko_sum_a[4];
  keiko_sums_compute(4);
  EXPECT_EQ(keiko_sum_a[4], a);
  EXPECT_NE(a, -1);
}

TEST_F(DerivedLists, ContinueIndexesKeepUnclaimedPositionsAndListTwentyOfAStableOverItsLimit) {
  // Two records claim position 0 (the lower slot wins); nobody claims 707.
  rikisi_table[0].banduke_jun = 1;
  banduke_order[707] = 42;
  for (RikisiRecord& r : rikisi_table) r.heyaID = 7;
  rikisi_table[30].heyaID = -1;
  banduke_order_rebuild();
  heya_members_rebuild();
  heya_member_count_rebuild();
  EXPECT_EQ(banduke_order[1], 0);
  EXPECT_EQ(banduke_order[707], 42);
  EXPECT_EQ(heya_member_count[7], 707);  // every member counted, the list its best 20
  EXPECT_EQ(heya_listed_count(7), 20);
  EXPECT_EQ(heya_member_count[0], 0);
  EXPECT_EQ(heya_listed_count(0), 0);
  EXPECT_EQ(heya_listed_count(-1), 0);
  EXPECT_EQ(heya_listed_count(kHeyaCount), 0);
  EXPECT_EQ(heya_members[7][0], 707);
  EXPECT_EQ(heya_members[7][1], 0);
  EXPECT_EQ(heya_members[7][19], 688);
}

}  // namespace

namespace {

// The labels of assets/names/place_labels.tsv, one row per group: English,
// then Japanese (CP932).
std::vector<std::pair<std::string, std::string>> authored_labels() {
  std::vector<std::pair<std::string, std::string>> out;
  std::FILE* f = std::fopen((std::string(SORELUND_SOURCE_DIR) + "/assets/names/place_labels.tsv").c_str(), "rb");
  if (f == nullptr) return out;
  char buf[512];
  while (std::fgets(buf, sizeof buf, f) != nullptr) {
    std::string line(buf);
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    const std::size_t jpn = line.rfind('\t'), eng = line.rfind('\t', jpn - 1);
    out.emplace_back(line.substr(eng + 1, jpn - eng - 1), sjis(line.substr(jpn + 1)));
  }
  std::fclose(f);
  return out;
}

// Every row of the supplied hometown tables is labelled: a Japanese
// prefecture's row by its first six bytes (the prefecture with its 県, 府 or
// 都), a Japanese row abroad and an English one by its group's authored label
// (never a cut of its name).
// A Japanese row's prefecture without 県, 府 or 都, as the banzuke writes it
// (北海道 as it is).
std::string prefecture_as_banzuke(std::string_view town) {
  const std::string utf8 = plat::utf8_from_cp932(std::string(town));
  for (const char* p : {"北海道", "東京都", "京都府", "大阪府"})
    if (utf8.rfind(p, 0) == 0)
      return plat::cp932_from_utf8(std::string(p) == "北海道" ? p : std::string(p).substr(0, std::strlen(p) - 3));
  const std::size_t ken = utf8.find("県");
  return plat::cp932_from_utf8(utf8.substr(0, ken));
}

TEST(HometownLabels, EverySuppliedRowIsLabelledAsItsLanguageWants) {
  program_restart();
  WorkingFolder folder;
  ASSERT_TRUE(folder.copy_supplied("data")) << "build 'supplied' first";
  const auto labels = authored_labels();
  ASSERT_EQ(labels.size(), static_cast<std::size_t>(kHometownGroups));
  for (const std::uint8_t lang : {std::uint8_t{0}, std::uint8_t{1}}) {
    langmode = lang;
    ASSERT_EQ(hometown_table_load(), 1);
    for (int g = 0; g < kHometownGroups; ++g) {
      for (int row = hometown_group_start[static_cast<std::size_t>(g)];
           row < hometown_group_start[static_cast<std::size_t>(g) + 1]; ++row) {
        const char* town = hometown_table[static_cast<std::size_t>(row)].data();
        const std::string_view whole(town);
        const auto& [eng, jpn] = labels[static_cast<std::size_t>(g)];
        const std::string want = lang == 1 ? eng : g >= 47 ? jpn : prefecture_as_banzuke(whole);
        std::array<char, 7> label{};
        hometown_label_set(label, row);
        ASSERT_EQ(text_of(label), want) << "language " << int{lang} << ", row " << row << " (" << town << ")";
      }
    }
  }
  // The prefecture as the banzuke writes it, without its suffix: one of two
  // characters and one of three alike.
  langmode = 0;
  ASSERT_EQ(hometown_table_load(), 1);
  std::array<char, 7> label{};
  hometown_label_set(label, hometown_group_start[36]);
  EXPECT_EQ(text_of(label), sjis("香川"));
  hometown_label_set(label, hometown_group_start[45]);
  EXPECT_EQ(text_of(label), sjis("鹿児島"));
  // Mongolia's label stands for its name in full, where a banzuke has room.
  hometown_label_set(label, hometown_group_start[47]);
  EXPECT_EQ(text_of(label), sjis("蒙古"));
  EXPECT_EQ(hometown_group_of_label(label.data()), sjis("モンゴル"));
  EXPECT_EQ(hometown_group_of_label(sjis("香川").c_str()), "");
}

}  // namespace
