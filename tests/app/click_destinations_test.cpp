// Every clickable label of the tab screens, the system tab and the settings
// screens, clicked where a player sees it: the middle of its text as drawn,
// found in the picture the screen presents. Each row names the label and
// where the click must land: the screen the tab leaves for, a text that only
// the screen it opens draws, or the effect of its action. A label drawn away
// from its hit box, or a hit box that calls another routine, fails its row.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/system_tab.h"
#include "model/editor_flags.h"
#include "model/le.h"
#include "model/paths.h"
#include "model/record_files.h"
#include "model/sakusen.h"
#include "model/saved.h"
#include "model/settings.h"
#include "model/shell.h"
#include "model/wrestler_page.h"
#include "platform/cp932.h"
#include "screens/records/kiroku_tab.h"
#include "screens/settings/settings_screens.h"
#include "screens/stables/heya_list.h"
#include "screens/stables/heya_tab.h"
#include "screens/stables/links.h"
#include "screens/stables/own_heya_tab.h"
#include "screens/stables/stables_fixture.h"
#include "screens/stables/tosiyori_list.h"
#include "screens/wrestlers/retired/retire_detail.h"
#include "screens/wrestlers/retired/retire_list.h"
#include "support/retired_archive.h"
#include "support/wrestler_slots.h"

namespace stables_test {
namespace {

namespace t = plat::test;

constexpr int kOwn = 54;         // a wrestler of the player's stable 0
constexpr int kMaster = 7;       // the master of stable 5, head of faction 2
constexpr int kElder = 8;        // the other elder of stable 5
constexpr int kOtherMaster = 9;  // the master of stable 6, in faction 2
constexpr int kMasterHeir = 60;  // the wrestler lined up for the master's stock
constexpr int kElderHeir = 61;   // and for the other elder's
constexpr int kFaction = 2;

std::string E(int n) { return entry_name(n); }
using testing_support::rec;

// Where a click must land; a row checks what it gives.
struct Click {
  const char* what;
  std::string label;                     // the text as the screen draws it ("E<n>", its arguments after)
  std::function<void()> before;          // the state the screen opens on
  ScreenId leaves_for = ScreenId::none;  // the screen it leaves for
  int shows = 0;                         // an entry only the screen it opens draws
  std::function<bool()> done;            // the effect of its action
};

// The AI tools of the own-stable tab, replaced: the wrestler each was called for.
std::int32_t keiko_for = -1, scores_for = -1;
int keiko_stub(std::int32_t r) { return keiko_for = r; }
int scores_stub(std::int32_t r) { return scores_for = r; }

class ClickDestinations : public StableScreens {
 protected:
  void SetUp() override {
    StableScreens::SetUp();
    saved_tools = own_heya_tools;
    world_lay();
  }
  void TearDown() override {
    own_heya_tools = saved_tools;
    StableScreens::TearDown();
  }

  // The world of every row: the player's stable 0, stable 5 with a master
  // who heads faction 2 and one other elder, stable 6 in the same faction,
  // each elder with a retired career behind him and a wrestler lined up for
  // his stock; nobody fighting today; empty record files.
  void world_lay() {
    set_entry(6428, "%s");  // a caption button draws its caption alone
    ui_text_tables_copy();  // the captions among them
    game_state = kGameStateRunning;
    langmode = 0;
    own_heya = 0;
    game_mode.fill(0);
    day = 1;
    selected_rikisi = kOwn;
    rikisi_list_mode = 0;
    rikisi_page_training = 0;
    rikisi_page_tab = 0;
    for (auto& r : rikisi_table) {
      r.aite.fill(-1);
      r.kansenflag = 0;
      r.sousaflag = 0;
    }
    for (auto& s : sakusen_table) s.mode = sakusen_mode::kitei;
    faction(kFaction, 5);
    elder(kMaster, 5, kFaction, true).geneki_rikisiID = 3000;
    elder(kElder, 5, kFaction, false).geneki_rikisiID = 3001;
    elder(kOtherMaster, 6, kFaction, true).geneki_rikisiID = 3002;
    tosiyori_table[kMaster].keishousha_rikisi = kMasterHeir;
    tosiyori_table[kElder].keishousha_rikisi = kElderHeir;
    selected_heya = 5;
    heya_panel_page = 0;
    selected_itimon = kFaction;
    itimon_member_page = 0;
    tosiyori_list_row = kMaster;
    tosiyori_history_page = 0;
    kiroku_category = 0;
    for (const char* f : {"rekidai_yuushourikisi.dat", "rekidai_yokoduna.dat", "rekidai100_saitashourikisi.dat",
                          "rekidai_shukunshourikisi.dat", "rekidai_kantoushourikisi.dat", "rekidai_ginoushourikisi.dat",
                          "rekidai_yuushourikisi_tournament.dat", "rekidai_saitashourikisi.dat"})
      folder.write_file(std::string("data/") + f, "");
    for (const char* f : kKirokuFiles) folder.write_file(std::string("data/") + f, "");
    for (const int row : {kMaster, kElder, kOtherMaster})
      folder.write_file("data/dat/hyoji_tosiyori" + std::to_string(row) + ".dat", "");
    own_heya_tools = {&keiko_stub, &scores_stub};
    keiko_for = scores_for = -1;
  }

  // Runs `screen` with a left click queued on `label` the first time a
  // presented picture shows it, at the middle of its first record in that
  // picture. The records drawn from the click on are kept in `after`. False
  // when no picture showed the label.
  bool run_clicking(const std::string& label, const std::function<void()>& screen) {
    struct Search {
      std::size_t picture = 0;  // the first record of the picture presented
      std::size_t clicked = 0;  // the records drawn before the click; 0 none yet
    };
    auto search = std::make_shared<Search>();
    t::clear_drawn_text();
    t::add_present_hook([search, label](const std::uint32_t*) {
      const auto& drawn = t::drawn_text();
      if (search->clicked != 0) return;
      for (std::size_t i = search->picture; i < drawn.size(); ++i) {
        const DrawnText& d = drawn[i];
        if (d.vertical || (d.text != label && d.text.rfind(label + " ", 0) != 0)) continue;
        t::queue_click(d.x + d.width / 2, d.y + d.size / 2);
        t::queue_wait(300);
        search->clicked = drawn.size();
        return;
      }
      search->picture = drawn.size();
    });
    screen();
    if (search->clicked == 0) return false;
    const auto& drawn = t::drawn_text();
    after.assign(drawn.begin() + static_cast<std::ptrdiff_t>(std::min(search->clicked, drawn.size())), drawn.end());
    return true;
  }
  bool shown_after(int entry) const {
    for (const DrawnText& d : after) {
      if (d.text == E(entry) || d.text.rfind(E(entry) + " ", 0) == 0) return true;
    }
    return false;
  }
  std::string after_texts() const {
    std::string s;
    for (const DrawnText& d : after) {
      if (!d.text.empty()) s += plat::utf8_from_cp932(d.text) + " | ";
    }
    return s;
  }

  // Each row on a fresh kit and the world laid again, opened on `own`.
  void clicks_land(ScreenId own, const std::function<void()>& screen, const std::vector<Click>& rows) {
    for (const Click& c : rows) {
      SCOPED_TRACE(c.what);
      restart_kit();
      fonts_create();
      world_lay();
      screen_id = own;
      if (c.before) c.before();
      if (!run_clicking(c.label, screen)) {
        std::string drawn;
        for (const DrawnText& d : t::drawn_text()) drawn += plat::utf8_from_cp932(d.text) + " | ";
        ADD_FAILURE() << "no picture showed \"" << c.label << "\"; drawn: " << drawn;
        continue;
      }
      if (c.leaves_for != ScreenId::none) {
        EXPECT_EQ(screen_id, c.leaves_for);
        EXPECT_NE(game_state, kGameStateQuit) << "the screen did not leave";
      }
      if (c.shows != 0) {
        EXPECT_TRUE(shown_after(c.shows)) << "E" << c.shows << " not drawn after the click; drawn: " << after_texts();
      }
      if (c.done) {
        EXPECT_TRUE(c.done());
      }
    }
  }

  // The tab labels of a tab screen but its own: each leaves for its screen.
  static std::vector<Click> tab_rows(int own_tab) {
    struct Tab {
      int tab, label;
      ScreenId screen;
    };
    const Tab tabs[] = {{kTabSystem, 6429, ScreenId::system_tab},    {kTabHeya, 6430, ScreenId::heya_tab},
                        {kTabOwnHeya, 6431, ScreenId::own_heya_tab}, {kTabBanduke, 6432, ScreenId::banduke_tab},
                        {kTabKiroku, 6433, ScreenId::kiroku_tab},    {kTabGame, 6434, ScreenId::season},
                        {kTabProceed, 6435, ScreenId::proceed}};
    std::vector<Click> rows;
    for (const Tab& tab : tabs) {
      if (tab.tab != own_tab) rows.push_back({"a tab", E(tab.label), {}, tab.screen});
    }
    return rows;
  }
  static std::vector<Click> joined(std::vector<Click> rows, const std::vector<Click>& more) {
    rows.insert(rows.end(), more.begin(), more.end());
    return rows;
  }

  std::vector<DrawnText> after;
  OwnHeyaTools saved_tools{};
};

// ---- the own-stable tab and the wrestler page -------------------------------------------------

TEST_F(ClickDestinations, OwnStableTabAndWrestlerPage) {
  const auto mode_is = [](int m) { return [m] { return rikisi_list_mode == m; }; };
  const auto view_is = [](int v) { return [v] { return rikisi_page_tab == v; }; };
  const std::vector<Click> rows = {
      {"faction list", E(6923), {}, ScreenId::heya_list},
      {"elder-stock list", E(6924), {}, ScreenId::tosiyori_list},
      {"withdrawal history", E(6925), {}, ScreenId::none, 10006},
      {"membership history", E(6926), {}, ScreenId::none, 10073},
      {"learned scores", E(7172), {}, ScreenId::none, 0, [] { return scores_for == kOwn; }},
      {"AI training", E(7123), {}, ScreenId::none, 0, [] { return keiko_for == kOwn; }},
      {"ring name: the name entry", E(6955), {}, ScreenId::none, 7886},
      {"stable line: the stables tab at his stable", E(6713), [] { selected_rikisi = 5; }, ScreenId::heya_tab, 0,
       [] { return selected_heya == 5; }},
      {"bout offer", E(3766),
       [] {
         day = 11;
         rec(kOwn).aite[0] = 100;
       },
       ScreenId::none, 610},
      {"wrestler editor", E(3767), {}, ScreenId::none, 6539},
      {"tactic editor of the standard tactic", E(3768), {}, ScreenId::none, 8271},
      {"tactic mode switch",
       E(3769),
       {},
       ScreenId::none,
       0,
       [] { return sakusen_table[kOwn].mode == sakusen_mode::kset; }},
      {"training view", "training", {}, ScreenId::none, 0, [] { return rikisi_page_training == 1; }},
      {"normal view", "normal", [] { rikisi_page_training = 1; }, ScreenId::none, 0,
       [] { return rikisi_page_training == 0; }},
      {"watch on", E(6930), {}, ScreenId::none, 0, [] { return rec(kOwn).kansenflag == 1; }},
      {"watch off", E(6929), [] { rec(kOwn).kansenflag = 1; }, ScreenId::none, 0,
       [] { return rec(kOwn).kansenflag == 0; }},
      {"banzuke list", E(6933), [] { rikisi_list_mode = 1; }, ScreenId::none, 0, mode_is(0)},
      {"own-stable list", E(6934), {}, ScreenId::none, 0, mode_is(1)},
      {"watched list", E(6935), {}, ScreenId::none, 0, mode_is(2)},
      {"reincarnated list", E(6936), {}, ScreenId::none, 0, mode_is(3)},
      {"withdrawn list", E(6937), {}, ScreenId::none, 0, mode_is(4)},
      {"bouts view", E(6943), [] { rikisi_page_tab = 1; }, ScreenId::none, 0, view_is(0)},
      {"history view", E(6944), {}, ScreenId::none, 0, view_is(1)},
      {"head-to-head view", E(6945), {}, ScreenId::none, 0, view_is(2)},
      {"stats view", E(6946), {}, ScreenId::none, 0, view_is(3)},
      {"techniques view", E(6947), {}, ScreenId::none, 0, view_is(4)},
  };
  clicks_land(ScreenId::own_heya_tab, own_heya_tab_run, joined(rows, tab_rows(kTabOwnHeya)));
}

// The links under the page in the words of both languages: each label's
// middle lies on its hit box (the screens they open name themselves by
// their entry numbers).
TEST_F(ClickDestinations, OwnStableLinksInTheirRealWords) {
  for (const std::uint8_t lang : {std::uint8_t{0}, std::uint8_t{1}}) {
    SCOPED_TRACE(lang == 0 ? "Japanese" : "English");
    ASSERT_TRUE(real_texts_load(lang));
    for (const int n : {10006, 10073}) set_entry(n, E(n) + " %s");
    const auto in_language = [lang] { langmode = lang; };
    std::vector<Click> rows = {
        {"faction list", ui(6923), in_language, ScreenId::heya_list},
        {"elder-stock list", ui(6924), in_language, ScreenId::tosiyori_list},
        {"withdrawal history", ui(6925), in_language, ScreenId::none, 10006},
        {"membership history", ui(6926), in_language, ScreenId::none, 10073},
        {"learned scores", ui(7172), in_language, ScreenId::none, 0, [] { return scores_for == kOwn; }},
    };
    if (lang == 0)
      rows.push_back({"AI training", ui(7123), in_language, ScreenId::none, 0, [] { return keiko_for == kOwn; }});
    clicks_land(ScreenId::own_heya_tab, own_heya_tab_run, rows);
  }
}

// ---- the stables tab, the faction list, the elder-stock list ---------------------------------

TEST_F(ClickDestinations, StablesTab) {
  const auto shown_rikisi = [](int r) { return [r] { return selected_rikisi == r; }; };
  const std::vector<Click> rows = {
      {"faction list", E(6485), {}, ScreenId::heya_list},
      {"elder-stock list", E(6486), {}, ScreenId::tosiyori_list},
      {"retired wrestlers of the stable", E(6484), {}, ScreenId::none, 11825},
      {"the faction it heads", E(6449), {}, ScreenId::heya_list, 0, [] { return selected_itimon == kFaction; }},
      {"the master's stock", E(6456), {}, ScreenId::tosiyori_list, 0, [] { return tosiyori_list_row == kMaster; }},
      {"another elder's stock", E(6470), {}, ScreenId::tosiyori_list, 0, [] { return tosiyori_list_row == kElder; }},
      {"the master's heir", E(6459), {}, ScreenId::own_heya_tab, 0, shown_rikisi(kMasterHeir)},
      {"another elder's heir", E(6473), {}, ScreenId::own_heya_tab, 0, shown_rikisi(kElderHeir)},
      {"the master's career", E(6452), {}, ScreenId::none, 11937},
      {"another elder's career", E(6467), {}, ScreenId::none, 11937},
      {"a wrestler of the stable", E(6492), {}, ScreenId::own_heya_tab, 0, shown_rikisi(5)},
      {"faction change", E(7326), {}, ScreenId::none, 10670},
      {"the faction head's refusal", E(7327), {}, ScreenId::none, 7330},
      {"the faction renamed for its new head", E(7327), [] { selected_heya = 6; }, ScreenId::none, 10703},
      {"per-stable settings", E(3767), {}, ScreenId::none, 653},  // caption row 13
  };
  clicks_land(ScreenId::heya_tab, heya_tab_run, joined(rows, tab_rows(kTabHeya)));
}

TEST_F(ClickDestinations, FactionList) {
  const std::vector<Click> rows = {
      {"elder-stock list", E(10480), {}, ScreenId::tosiyori_list},
      {"the head's career", E(10417), {}, ScreenId::none, 11937},
      {"a master's stable", E(10431), [] { selected_heya = 0; }, ScreenId::heya_tab, 0,
       [] { return selected_heya == 5; }},
      {"a master's stock", E(10434), {}, ScreenId::tosiyori_list, 0, [] { return tosiyori_list_row == kMaster; }},
      {"a master's heir", E(10438), {}, ScreenId::own_heya_tab, 0, [] { return selected_rikisi == kMasterHeir; }},
      {"a master's career", E(10448), {}, ScreenId::none, 11937},
      {"another elder's stock", E(10454), {}, ScreenId::tosiyori_list, 0, [] { return tosiyori_list_row == kElder; }},
      {"another elder's heir", E(10458), {}, ScreenId::own_heya_tab, 0, [] { return selected_rikisi == kElderHeir; }},
      {"another elder's career", E(10465), {}, ScreenId::none, 11937},
  };
  clicks_land(ScreenId::heya_list, heya_list_run, joined(rows, tab_rows(-1)));
}

TEST_F(ClickDestinations, ElderStockList) {
  const std::vector<Click> rows = {
      {"the faction", E(10366), {}, ScreenId::heya_list, 0, [] { return selected_itimon == kFaction; }},
      {"the holder's career", E(10363), {}, ScreenId::none, 11937},
      {"the stable", E(10370), [] { selected_heya = 0; }, ScreenId::heya_tab, 0, [] { return selected_heya == 5; }},
      {"the heir", E(10360), {}, ScreenId::own_heya_tab, 0, [] { return selected_rikisi == kMasterHeir; }},
      {"the row menu", E(10385), {}, ScreenId::none, 10186},
      {"renaming the stock", E(10386), {}, ScreenId::none, 10341},
      {"back to the faction list", E(10391), {}, ScreenId::heya_list},
  };
  clicks_land(ScreenId::tosiyori_list, tosiyori_list_run, joined(rows, tab_rows(-1)));
}

// ---- the records tab ------------------------------------------------------------------------------

TEST_F(ClickDestinations, RecordsTab) {
  std::vector<Click> rows = {
      {"stables", E(7336), {}, ScreenId::heya_list},
      {"elder stocks", E(7337), {}, ScreenId::tosiyori_list},
      {"the page entry", E(7344),
       [this] {
         RekidaiPrizeEntry e{};
         std::string bytes(kRekidaiPrizeEntryBytes, '\0');
         fields_write(rekidai_prize_entry_fields(), &e, reinterpret_cast<std::uint8_t*>(bytes.data()));
         folder.write_file("data/rekidai_yuushourikisi.dat", bytes);
         yuushou_total = 1;
       },
       ScreenId::none, 3},
  };
  // The category labels: entries 7483-7490 on rows 0-7, 7492-7502 on rows 9-19.
  const int categories[] = {0, 1, 2, 3, 4, 5, 6, 7, -1, 18, 20, 22, 24, 26, 28, 30, 32, 34, 36, 38};
  for (int k = 0; k < 20; ++k) {
    const int c = categories[k];
    if (c < 0) continue;
    rows.push_back({"a category", E(7483 + k), [] { kiroku_category = 38; }, ScreenId::none, 0,
                    [c] { return kiroku_category == c; }});
  }
  rows.back().before = [] { kiroku_category = 0; };
  clicks_land(ScreenId::kiroku_tab, kiroku_tab_run, joined(rows, tab_rows(kTabKiroku)));
}

// ---- the retired list ------------------------------------------------------------------------------

TEST_F(ClickDestinations, RetiredList) {
  std::vector<testing_support::Retiree> all;
  for (int i = 1; i <= 3; ++i) {
    all.push_back({testing_support::retired_row(i, 5, static_cast<std::int8_t>(i == 2 ? 4 : 7), 1), {}, true});
  }
  testing_support::retired_archive_write(all);
  testing_support::results_archive_write({testing_support::results_block(1, 1)});
  // The side views' labels short, as in the real texts.
  const auto at_start = [](int tab, int view) {
    return [tab, view] {
      for (int v = 0; v < 5; ++v) set_entry(11564 + v, "V" + std::to_string(v));
      retire_detail_tab = tab;
      retire_side_view = view;
    };
  };
  std::vector<Click> rows = {
      {"back", E(11822), at_start(0, 0), ScreenId::none, 0, [] { return game_state == kGameStateRunning; }},
      {"search", E(6426), at_start(0, 0), ScreenId::none, 7901},
      {"the page entry", E(11518), at_start(0, 0), ScreenId::none, 3},
  };
  // The list opens ranked (mode 2): the other two modes.
  for (int m = 0; m < 2; ++m) {
    rows.push_back(
        {"a list mode", E(11570 + m), at_start(0, 0), ScreenId::none, 0, [m] { return retire_list_mode == m; }});
  }
  for (int tab = 0; tab < 6; ++tab) {
    rows.push_back({"a detail tab", E(11520 + 2 * tab), at_start(tab == 0 ? 1 : 0, 0), ScreenId::none, 0,
                    [tab] { return retire_detail_tab == tab; }});
  }
  for (int v = 0; v < 5; ++v) {
    rows.push_back({"a side view", "V" + std::to_string(v), at_start(0, v == 0 ? 1 : 0), ScreenId::none, 0,
                    [v] { return retire_side_view == v; }});
  }
  clicks_land(
      ScreenId::heya_tab, [] { retirerikisi_list_browse(5); }, rows);
}

// ---- the system tab and the settings screens ------------------------------------------------------

TEST_F(ClickDestinations, SystemTab) {
  const auto japanese = [] { game_state = kGameStateNoWorld; };
  const auto english = [] {
    game_state = kGameStateNoWorld;
    langmode = 1;
  };
  struct Row {
    int label;
    bool english;
    int shows;
  };
  // clang-format off
  const Row table[] = {
      // The left panel.
      {7287, false, 12088}, {7286, true, 987},   {7285, false, 1016},  {7284, true, 1276},  {7282, false, 6226},
      {7281, false, 6259},  {7280, true, 945},   {7279, false, 964},   {7278, false, 784},  {7277, false, 10012},
      {7276, false, 813},   {7275, false, 836},  {7274, false, 898},   {7273, false, 925},  {7272, false, 912},
      {7271, false, 819},   {7270, true, 12009},     {7269, true, 8516},
      // The strip.
      {7263, false, 776},   {7264, true, 269},   {7265, false, 240},   {7266, false, 317},
      // The menu.
      {7249, true, 1146},   {7251, false, 1250}, {7252, true, 3333},   {7253, false, 712},  {7254, true, 1087},
      {7255, false, 737},  {7256, false, 1118}, {7257, false, 791},   {7258, true, 1079},  {7260, true, 7176},
      // The continue caption without a world: the saved world is tried.
      {7268, true, 7290},
  };
  // clang-format on
  folder.write_file("save/savename.dat", std::string(105, '\0'));  // the slot lists are drawn
  std::vector<Click> rows;
  for (const Row& r : table) {
    rows.push_back({"a system-tab row", E(r.label), r.english ? std::function<void()>(english) : japanese,
                    ScreenId::none, r.shows});
  }
  rows.push_back({"back to the season", E(7267), {}, ScreenId::season});
  rows.push_back({"save to a slot", E(7250), {}, ScreenId::none, 4651});
  // Without a world the archive row goes back to the tab, and the fast
  // forward draws the tab again.
  rows.push_back({"retired archive", E(7262), japanese, ScreenId::none, 0,
                  [] { return game_state == kGameStateNoWorld && screen_id == ScreenId::system_tab; }});
  rows.push_back({"fast forward", E(7259), japanese, ScreenId::none, 7247});
  clicks_land(ScreenId::system_tab, system_tab_run, rows);
}

TEST_F(ClickDestinations, SettingsScreens) {
  // A choice row: the value it sets, and the file it writes at once (its
  // bytes, little-endian; "" when it writes none).
  struct Choice {
    void (*screen)();
    int label;
    std::uint8_t* byte;
    std::int32_t* word;
    std::int32_t value;
    const char* file;
  };
  const Choice choices[] = {
      {langmode_edit, 12089, &langmode, nullptr, 0, "data/langmode.dat"},
      {langmode_edit, 12090, &langmode, nullptr, 1, "data/langmode.dat"},
      {windowsettei_edit, 1080, nullptr, &windowsettei, 0, "data/windowsettei.dat"},
      {windowsettei_edit, 1081, nullptr, &windowsettei, 1, "data/windowsettei.dat"},
      {areamode_edit, 1277, &areamode, nullptr, 0, "data/areamode.dat"},
      {areamode_edit, 1278, &areamode, nullptr, 1, "data/areamode.dat"},
      {csvsettei_edit, 806, nullptr, &csvsettei, 0, "data/csvsettei.dat"},
      {csvsettei_edit, 807, nullptr, &csvsettei, 1, "data/csvsettei.dat"},
      {shuumeijunsettei_edit, 779, &shuumeijunsettei, nullptr, 0, "data/shuumeijunsettei.dat"},
      {shuumeijunsettei_edit, 780, &shuumeijunsettei, nullptr, 1, "data/shuumeijunsettei.dat"},
      {heyadokuritusettei_edit, 786, &heyadokuritusettei, nullptr, 0, "data/heyadokuritusettei.dat"},
      {heyadokuritusettei_edit, 787, &heyadokuritusettei, nullptr, 1, "data/heyadokuritusettei.dat"},
      {aiguidesettei_edit, 1119, &aiguidesettei, nullptr, 1, "data/aiguidesettei.dat"},
      {aiguidesettei_edit, 1120, &aiguidesettei, nullptr, 0, "data/aiguidesettei.dat"},
      {videokirokusettei_edit, 949, &videokirokusettei, nullptr, 3, ""},
      {rinnesettei_edit, 974, &rinnesettei, nullptr, 18, ""},
      {bgm_option_edit, 713, nullptr, &bgm_on, 1, ""},
      {bgm_option_edit, 714, nullptr, &bgm_on, 0, ""},
  };
  std::vector<Click> rows;
  for (const Choice& c : choices) {
    const std::function<std::int32_t()> now = [c] { return c.byte != nullptr ? std::int32_t{*c.byte} : *c.word; };
    rows.push_back({"a choice row", E(c.label),
                    [c] {
                      if (c.byte != nullptr) *c.byte = static_cast<std::uint8_t>(c.value == 0 ? 1 : 0);
                      if (c.word != nullptr) *c.word = c.value == 0 ? 1 : 0;
                      if (c.byte == &rinnesettei || c.byte == &videokirokusettei) *c.byte = 0;
                    },
                    ScreenId::none, 0,
                    [this, c, now] {
                      if (now() != c.value) return false;
                      if (std::string(c.file).empty()) return true;
                      const std::string bytes = folder.read_file(c.file);
                      const std::int32_t stored =
                          c.byte != nullptr
                              ? static_cast<std::uint8_t>(bytes.empty() ? 255 : bytes[0])
                              : (bytes.size() == 4 ? le::i32(reinterpret_cast<const std::uint8_t*>(bytes.data())) : -1);
                      return stored == c.value;
                    }});
  }
  // The back labels: the screen returns at once, the window still there.
  struct Back {
    void (*screen)();
    int label;
  };
  // clang-format off
  const Back backs[] = {{langmode_edit, 12091},          {windowsettei_edit, 1082},   {areamode_edit, 1279},
                        {csvsettei_edit, 808},           {shuumeijunsettei_edit, 781}, {heyadokuritusettei_edit, 788},
                        {aiguidesettei_edit, 1121},      {videokirokusettei_edit, 956}, {rinnesettei_edit, 983},
                        {bgm_option_edit, 715},          {memorysettei_edit, 1091},   {staminaminsettei_edit, 815},
                        {warisettei_edit, 830},          {shousinsettei_edit, 895},   {gyakutensettei_edit, 910},
                        {tatiaisettei_edit, 1283},       {retiresettei2_edit, 940},   {deepaisettei_edit, 990},
                        {randommodesettei_edit, 1020}};
  // clang-format on
  for (const Back& b : backs) {
    rows.push_back({"a back label", E(b.label), {}, ScreenId::none, 0, [] { return game_state != kGameStateQuit; }});
  }
  // The memory modes other than the one in use ask first.
  const auto full_memory = [] {
    memoryfusokuflag = 0;
    memorykakuchouflag = 1;
  };
  for (int k = 1; k < 3; ++k) rows.push_back({"a memory mode", E(1088 + k), full_memory, ScreenId::none, 1097 + 7 * k});

  std::vector<std::function<void()>> screens;
  for (const Choice& c : choices) screens.emplace_back(c.screen);
  for (const Back& b : backs) screens.emplace_back(b.screen);
  for (int k = 1; k < 3; ++k) screens.emplace_back(memorysettei_edit);
  // Each row on its own screen.
  for (std::size_t i = 0; i < rows.size(); ++i) clicks_land(ScreenId::system_tab, screens[i], {rows[i]});
}

}  // namespace
}  // namespace stables_test
