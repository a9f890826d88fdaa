// The records screens walked in both languages on the world with the longest
// data under the layout check, with every record file full of the longest
// rows a world can leave there: the records tab in every category to its last
// page, both elder-name history browsers in every view, live and past, to
// their last page, the screens the tournament's record keeping shows (the
// stables' accounts with every notice, the year's most wins, the archives'
// progress line and failure) and every message of the records. Besides the
// layout check, two texts of one line must stand apart.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "model/heya.h"
#include "model/paths.h"
#include "model/record_files.h"
#include "model/rikisi.h"
#include "model/saved.h"
#include "model/shell.h"
#include "model/text_field.h"
#include "model/ui_text.h"
#include "model/world.h"
#include "platform/kit.h"
#include "records/bashokousin.h"
#include "records/heya_accounts.h"
#include "records/nenkan_saitashou.h"
#include "schedule/banduke_next.h"
#include "screens/records/kiroku_tab.h"
#include "screens/records/records_screen.h"
#include "screens/records/tosiyori_history.h"
#include "support/longest_world.h"
#include "ui/frame.h"
#include "ui/palette.h"
#include "ui/present.h"

namespace {

using namespace testing_support;

// A world in its thousandth year: three-digit years, page counts and
// yokozuna numbers.
constexpr std::int32_t kYear = 999;
constexpr std::int32_t kMonth = 11;
constexpr std::int32_t kTournaments = 6 * (kYear - 1) + 5;  // every one decided
constexpr std::int32_t kSixDigits = 999'999;
constexpr std::int32_t kYearWins = 90;  // six tournaments of fifteen wins
constexpr std::int32_t kAge = 40;

// Names of the record files differ from the world's.
std::string ring_name(std::uint8_t lang, std::size_t i) { return longest_name(lang, 5000 + static_cast<int>(i % 500)); }
std::string stable_name(std::uint8_t lang, std::size_t i) {
  return longest_name(lang, 6000 + static_cast<int>(i % 54));
}

// Two texts of one line of a presented picture stand at least 4 px apart:
// a column that touches the next reads as one word with it.
void columns_apart(const std::vector<std::vector<DrawnText>>& frames) {
  constexpr int kMinGap = 4;
  for (std::size_t f = 0; f < frames.size(); ++f) {
    std::vector<DrawnText> line(frames[f].begin(), frames[f].end());
    std::sort(line.begin(), line.end(),
              [](const DrawnText& a, const DrawnText& b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
    for (std::size_t i = 1; i < line.size(); ++i) {
      const DrawnText& a = line[i - 1];
      const DrawnText& b = line[i];
      if (a.y != b.y || a.vertical || b.vertical || a.x == b.x) continue;
      EXPECT_GE(b.x - (a.x + a.width), kMinGap)
          << "picture " << f << ": \"" << a.text << "\" at (" << a.x << ", " << a.y << ") and \"" << b.text << "\" at ("
          << b.x << ", " << b.y << ")";
    }
  }
}

class RecordsSweep : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    ASSERT_TRUE(pictures_load());
  }
  static auto keeper(std::uint8_t lang) {
    return [lang](const std::string& what) { frame_keep("RecordsSweep." + what + (lang == 0 ? ".jpn" : ".eng")); };
  }
  template <class R>
  void file_put(const char* path, std::span<const FieldDesc> fields, std::size_t bytes, const std::vector<R>& rows) {
    std::string rel = path;
    for (char& c : rel) c = c == '\\' ? '/' : c;
    folder.write_file(rel, rows_bytes(fields, bytes, rows));
  }
  // `n` rows of a record file, each of year 999 with the i-th ring and
  // stable names, the rest as `fill(row, i)` sets it.
  template <class R, class Fill>
  static std::vector<R> rows_made(std::int32_t n, std::uint8_t lang, Fill fill) {
    std::vector<R> rows(static_cast<std::size_t>(n));
    for (std::size_t i = 0; i < rows.size(); ++i) {
      R& e = rows[i];
      e.year = kYear;
      text_field_set(e.sikona, ring_name(lang, i));
      text_field_set(e.heya_name, stable_name(lang, i));
      fill(e, i);
    }
    return rows;
  }
  // Every record file as full as the world's counters say, each row at its
  // longest: ring and stable names of ten bytes, three-digit years, every
  // tournament and rank class in turn, six-digit record values.
  void records_fill(std::uint8_t lang) {
    year = kYear;
    month = kMonth;
    yuushou_total = kTournaments;
    yokoduna_number = kYear;
    tournament_count = kYear - 1;
    const auto month_of = [](std::size_t i) { return static_cast<std::int32_t>(1 + 2 * (i % 6)); };
    const auto rank_of = [](std::size_t i) { return static_cast<std::int8_t>(i % 5); };  // the top division's

    // The champions, then the three prizes with a prize not awarded now and then.
    for (const bool prize : {false, true}) {
      const auto rows = rows_made<RekidaiPrizeEntry>(kTournaments, lang, [&](RekidaiPrizeEntry& e, std::size_t i) {
        e.month = month_of(i);
        e.wins = prize && i % 7 == 3 ? -1 : static_cast<std::int32_t>(15 - i % 8);
        e.losses = 15 - e.wins;
        e.banduke_nameid = rank_of(i);
      });
      if (!prize) {
        file_put(paths.rekidai_yuushourikisi_dat, rekidai_prize_entry_fields(), kRekidaiPrizeEntryBytes, rows);
        continue;
      }
      for (const char* p :
           {paths.rekidai_shukunshourikisi_dat, paths.rekidai_kantoushourikisi_dat, paths.rekidai_ginoushourikisi_dat})
        file_put(p, rekidai_prize_entry_fields(), kRekidaiPrizeEntryBytes, rows);
    }
    file_put(paths.rekidai_yokoduna_dat, rekidai_yokoduna_fields(), kRekidaiYokodunaEntryBytes,
             rows_made<RekidaiYokodunaEntry>(yokoduna_number, lang, [&](RekidaiYokodunaEntry& e, std::size_t i) {
               e.month = month_of(i);
               e.ordinal = static_cast<std::int32_t>(i + 1);
               e.hometown_no = rikisi_table[0].hometown_no;  // the longest row
             }));
    file_put(paths.rekidai_yuushourikisi_tournament_dat, rekidai_tournament_entry_fields(), kTournamentRecordBytes,
             rows_made<RekidaiTournamentEntry>(tournament_count, lang, [&](RekidaiTournamentEntry& e, std::size_t i) {
               e.banduke_nameid = rank_of(i);
             }));
    file_put(paths.rekidai_saitashourikisi_dat, rekidai_saitashou_entry_fields(), kRekidaiSaitashouEntryBytes,
             rows_made<RekidaiSaitashouEntry>(kYear - 1, lang, [](RekidaiSaitashouEntry& e, std::size_t i) {
               e.wins = kYearWins;
               e.age = kAge;
               e.shared = static_cast<std::uint8_t>(i % 2);
             }));
    // The top tables: a hundred places, ranks up to 100 (pairs tie).
    file_put(paths.rekidai100_saitashourikisi_dat, saitashou_top_entry_fields(), kSaitashouTopEntryBytes,
             rows_made<SaitashouTopEntry>(kSaitashouEntries, lang, [](SaitashouTopEntry& e, std::size_t i) {
               e.wins = kYearWins - static_cast<std::int32_t>(i / 2 % 20);
               e.age = kAge;
               e.rikisiID = static_cast<std::int32_t>(i);
             }));
    const auto kiroku = rows_made<KirokuEntry>(kKirokuEntries, lang, [](KirokuEntry& e, std::size_t i) {
      e.value = kSixDigits - static_cast<std::int32_t>(i / 2);
      e.month = kMonth;
    });
    for (const char* f : kKirokuFiles)
      folder.write_file(std::string("data/") + f, rows_bytes(kiroku_entry_fields(), kKirokuEntryBytes, kiroku));

    for (std::size_t k = 0; k < record_holders.size(); ++k) {
      RecordHolder& h = record_holders[k];
      h.value = kSixDigits;
      h.year = kYear;
      h.month = kMonth;
      text_field_set(h.sikona, ring_name(lang, k));
      text_field_set(h.heya, stable_name(lang, k));
    }
  }
  // Every elder row held, in a stable and a faction: the posts and judges
  // the longest world gives, the other rows plain elders, every other one
  // with a successor nominated and every third one with his active career's
  // record (a green holder).
  static void elders_fill(std::uint8_t lang) {
    for (int row = 0; row < kTosiyoriCount; ++row) {
      TosiyoriRecord& t = tosiyori_table[static_cast<std::size_t>(row)];
      t.heyaID = static_cast<std::int8_t>(row % kHeyaCount);
      t.itimonID = static_cast<std::int8_t>(row % 6);
      t.age = 60 + row % 10;
      t.geneki_rikisiID = row % 3 == 0 ? 100 + row : -1;
      if (row >= 2 * kPostShunin) t.keishousha_rikisi = row % 2 == 0 ? row : -1;
      text_field_set(t.tosiyori_name, longest_name(lang, 7000 + row));
      text_field_set(t.geneki_sikona, longest_name(lang, 7500 + row));
    }
  }
};

// The records tab: each category from its left-panel button; a paged list
// to its last page by the page entry, an arrow past it, one page back and on
// to the last again; a top table to its fifth page and one arrow past it.
// Each category's last page is kept; then the two links.
TEST_F(RecordsSweep, TheRecordsTabInEveryCategoryToItsLastPage) {
  sweep([&](std::uint8_t lang) {
    const auto keep = keeper(lang);
    records_fill(lang);
    keep_frames();
    for (int row = 0; row < 20; ++row) {
      if (row == 8) continue;  // the top tables' caption, no category
      SCOPED_TRACE(row);
      const int category = row < 8 ? row : 2 * row;
      screen_id = ScreenId::kiroku_tab;
      click_button_a(2 * row);
      if (row < 8 && row != 2) {
        const int last = category == 1   ? (kYear - 1) / 6 + 1
                         : category == 6 ? (kYear - 2) / 18 + 1
                         : category == 7 ? (kYear - 2) / 18 + 1
                                         : (kTournaments - 1) / 18 + 1;
        click(200, 428);
        typed(std::to_string(last));
        press(KEY_INPUT_DOWN);
        press(KEY_INPUT_UP);
        press(KEY_INPUT_DOWN);
      } else if (row > 8) {
        for (int k = 0; k < 5; ++k) press(KEY_INPUT_DOWN);
      }
      press(KEY_INPUT_RETURN);
      kiroku_tab_run();
      EXPECT_EQ(kiroku_category, category);
      EXPECT_EQ(screen_id, ScreenId::proceed);
      keep("kiroku." + std::to_string(category));
    }
    columns_apart(frames);
    for (const int x : {240, 340}) {
      screen_id = ScreenId::kiroku_tab;
      click(x, 468);
      kiroku_tab_run();
      EXPECT_NE(screen_id, ScreenId::proceed);
    }
    EXPECT_EQ(game_state, kGameStateRunning);  // every press answered
  });
}

// Both elder-name history browsers. Live: each view, the list to its last
// page. Past: the tournament before, whose snapshot is on file, in each view
// and on the list's second page; the one before it, which the archive lacks;
// year 1's, chosen, in a file that is not there. A line's post editor, and
// the notice shown without a world.
TEST_F(RecordsSweep, TheElderHistoryBrowsersInEveryViewLiveAndPast) {
  sweep([&](std::uint8_t lang) {
    const auto keep = keeper(lang);
    year = kYear;
    month = kMonth;
    elders_fill(lang);
    tosiyori_snapshot_put(folder, kYear, kMonth - 2);
    keep_frames();
    for (const bool directors : {true, false}) {
      SCOPED_TRACE(directors);
      const std::string which = directors ? "directors" : "judges";
      // The view buttons: directors (200,463), list (300,463), counts
      // (80,463) on the directors' browser; counts (200,463) and list on the
      // judges'.
      const std::vector<int> views = directors ? std::vector<int>{232, 340, 128} : std::vector<int>{340, 232};
      for (const bool past : {false, true}) {
        for (const int view : views) {
          SCOPED_TRACE(testing::Message() << (past ? "past " : "live ") << view);
          if (past) click(494, 18);  // the tournament before
          click(view, 471);
          const bool list = view == 340;
          if (list) {
            for (int k = 0; k < (past ? 1 : 50); ++k) click(566, 471);  // on to page 2, or the last page
          }
          click(40, 18);
          directors ? tosiyori_history_browse_b() : tosiyori_history_browse();
          keep(which + (past ? ".past." : ".live.") + std::to_string(view));
        }
      }
      click(494, 18);
      click(494, 18);  // no snapshot
      click(240, 18);  // year 1, tournament 1
      typed("1");
      typed("1");
      click(40, 18);
      directors ? tosiyori_history_browse_b() : tosiyori_history_browse();
      // A right click on the first line: its post editor, left at once.
      plat::test::queue_click(300, 65, MOUSE_INPUT_RIGHT);
      click(10, 55);
      click(40, 18);
      const std::size_t before = frames.size();
      directors ? tosiyori_history_browse_b() : tosiyori_history_browse();
      keep(which + ".post_edit");
      const auto editor_shown = [](const Frame& f) {
        return frame_has(f, ui(9131), button_table_a.left[30], button_table_a.top[30]);
      };
      EXPECT_TRUE(std::any_of(frames.begin() + static_cast<std::ptrdiff_t>(before), frames.end(), editor_shown));
    }
    columns_apart(frames);
    // Without a world: the notice, then the system tab.
    game_state = kGameStateNoWorld;
    for (const bool directors : {true, false}) {
      press(KEY_INPUT_RETURN);
      directors ? tosiyori_history_browse_b() : tosiyori_history_browse();
      EXPECT_EQ(screen_id, ScreenId::system_tab);
    }
    game_state = kGameStateRunning;
    EXPECT_EQ(game_state, kGameStateRunning);
  });
}

// The stables' accounts after a tournament in which every wrestler won every
// day: the income and expense reports, the debt warnings' sale and fresh
// balance, the ceiling and the rescue; then the year's most wins.
TEST_F(RecordsSweep, TheTournamentsRecordScreens) {
  sweep([&](std::uint8_t lang) {
    const auto keep = keeper(lang);
    keep_frames();
    fast_forward_mode = kFastForwardOff;
    month = 11;
    for (int s = 0; s < kRikisiCount; ++s) {
      RikisiRecord& r = rikisi_table[static_cast<std::size_t>(s)];
      for (int d = 0; d < kBashoDays; ++d) {
        r.aite[static_cast<std::size_t>(d)] = s ^ 1;
        r.winflag[static_cast<std::size_t>(d)] = 1;
        r.lostflag[static_cast<std::size_t>(d)] = 0;
      }
    }
    game_mode[kGameModePlayMode] = 1;
    game_mode[kGameModeNegativePointsCount] = 11;
    keiko_item_table[1].item_count = 1;
    keiko_item_table[1].item_price = kSixDigits;
    for (HeyaRecord& h : heya_table) h.points = kSixDigits;  // no other stable rescued
    heya_table[0].points = -2'000'000'000;                   // in debt after the income
    heya_table[9].points = 2'100'000'000;                    // over the ceiling
    heya_table[10].points = -2'000'000'000;                  // rescued
    for (int i = 0; i < 7; ++i) press(KEY_INPUT_RETURN);
    // Each screen's picture is kept as it is presented.
    std::string screens = "accounts";
    int shown = 0;
    plat::test::add_present_hook([&](const std::uint32_t*) { keep(screens + "." + std::to_string(shown++)); });
    ASSERT_TRUE(heya_accounts_settle());
    EXPECT_GE(shown, 6);

    folder.write_file("data/temp_saitashourikisi.dat", "");
    std::filesystem::remove(folder / "data/rekidai100_saitashourikisi.dat");  // begun again, and told
    press(KEY_INPUT_RETURN);
    press(KEY_INPUT_RETURN);
    screens = "year_end";
    shown = 0;
    nenkansaitashouhyoji();
    EXPECT_EQ(game_state, kGameStateRunning);
    ASSERT_FALSE(frames.empty());
    columns_apart(frames);

    // The tournament's records written, with the per-wrestler result file
    // one that cannot be opened: the progress line, then the failure naming
    // the file, and the game ends.
    std::filesystem::create_directories(folder / "data/dat/r_rikisibetu.dat");
    screens = "archives";
    shown = 0;
    press(KEY_INPUT_RETURN);
    bashokousin();
    EXPECT_EQ(game_state, kGameStateQuit);
    ASSERT_FALSE(frames.empty());
    EXPECT_TRUE(std::any_of(frames.back().begin(), frames.back().end(), [](const DrawnText& d) {
      return d.text.find("data/dat/r_rikisibetu.dat") != std::string::npos;
    }));
  });
}

// Every message of two lines the record keeping and the records tab show:
// the top tables', the year's most wins', the result archives' failures, the
// all-time list begun again and each category's file that cannot be opened.
TEST_F(RecordsSweep, EveryMessageAsAPlayerSeesIt) {
  std::vector<int> firsts = {4789, 4828, 4830, 4832, 4834, 4836, 4838, 4840, 4843, 4845,
                             4847, 7338, 7346, 7356, 7370, 7380, 7390, 7400, 7408};
  for (int k = 0; k < 11; ++k) {
    firsts.push_back(4739 + 4 * k);  // a table that cannot be read
    firsts.push_back(4741 + 4 * k);  // or written
  }
  for (int first = 7418; first <= 7478; first += 6) firsts.push_back(first);
  sweep([&](std::uint8_t) {
    for (const int first : firsts) {
      SCOPED_TRACE(first);
      press(KEY_INPUT_RETURN);
      message_pair(first, first + 1, colour_white());
    }
    EXPECT_EQ(game_state, kGameStateRunning);
  });
}

}  // namespace
