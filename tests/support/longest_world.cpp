/*
 * Builds a world in which names, hometowns, points, prize money and abilities are as long as one
 * language allows, and walks a screen over it once per language. The builder works on the shared
 * global tables: it loads the language's tables, lays out a plain world if none is there yet,
 * overwrites the texts and numbers, and rebuilds the derived lists last. The sweep prepares texts,
 * fonts and click tables before the world, then turns on the layout check, runs the caller's walk
 * and checks what was drawn.
 */
#include "support/longest_world.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "model/heya.h"
#include "model/rikisi.h"
#include "model/saved.h"
#include "model/shell.h"
#include "model/text_field.h"
#include "model/ui_text.h"
#include "model/world.h"
#include "platform/cp932.h"
#include "support/screen_fixture.h"
#include "ui/assets.h"
#include "world/derived_lists.h"
#include "world/generation.h"
#include "world/name_tables.h"

namespace testing_support {
namespace {

// A negative i would turn into a huge index, so a "none" value of -1 must be tested before it gets
// here.
inline std::size_t at(int i) { return static_cast<std::size_t>(i); }

constexpr std::int32_t kLongAbility = 999;
constexpr std::int32_t kSixDigits = 999'999;
constexpr std::int32_t kFiveDigits = 99'999;
constexpr int kFactions = 6;

// Names of one table start at different places of the kind, so that a ring
// name and a stable name do not read alike.
constexpr int kStableNames = 1000;
constexpr int kElderNames = 2000;
constexpr int kActiveNames = 3000;
constexpr int kFactionNames = 4000;

// Rank class, number and side of ranking position p in the plain list.
struct Rank {
  // suuji is 0 for the ranks above maegashira; touzai is 1 at even positions and 2 at odd ones.
  std::int8_t nameid, suuji, touzai;
};
Rank plain_rank(int p) {
  const auto side = static_cast<std::int8_t>(p % 2 == 0 ? 1 : 2);
  if (p < kDivisionStart[1]) {
    // 1 yokozuna, 1 ozeki, 2 sekiwake, 2 komusubi, then maegashira 1 to 17.
    static constexpr std::int8_t kTop[] = {banduke_class::yokoduna, banduke_class::oozeki,   banduke_class::sekiwake,
                                           banduke_class::sekiwake, banduke_class::komusubi, banduke_class::komusubi};
    if (p < 6) return {kTop[p], 0, side};
    // Two positions share a number, one on each side: p = 6 and 7 both give maegashira 1, p = 8
    // gives 2.
    return {banduke_class::maegasira, static_cast<std::int8_t>((p - 6) / 2 + 1), side};
  }
  // Finds the last division starting at or before p. p must lie below the final entry of
  // kDivisionStart, or the loop runs past the table.
  int d = 1;
  while (p >= kDivisionStart[at(d + 1)]) ++d;
  return {static_cast<std::int8_t>(banduke_class::maegasira + d),
          static_cast<std::int8_t>((p - kDivisionStart[at(d)]) / 2 + 1), side};
}

// The world at program start laid out as a plain running world.
void plain_world_lay() {
  for (int s = 0; s < kRikisiCount; ++s) {
    RikisiRecord& r = rikisi_table[at(s)];
    const Rank rank = plain_rank(s);
    r.rikisiID = 1000 + s;
    // Slot, name row and ranking position are all s, so each wrestler gets a ring name of his own.
    r.sikona_no = s;
    r.heyaID = static_cast<std::int8_t>(s % kHeyaCount);
    r.age = 18 + s % 20;
    r.rouka_age = 35;
    // Gives years 1 to 19, so everyone entered before the current year, 20.
    r.nyuumon_year = 1 + s % 19;
    r.nyuumon_month = 1;
    r.banduke_jun = s;
    r.touzai = rank.touzai;
    r.banduke_nameid = rank.nameid;
    r.banduke_suuji = rank.suuji;
    r.hist_touzai.fill(-1);
    r.hist_nameid.fill(-1);
    r.hist_suuji.fill(-1);
    for (auto& day : r.hist_aite) day.fill(-1);
    for (auto& t : r.recent_time) t.fill(-1);
    r.aite.fill(-1);
  }
  for (int h = 0; h < kHeyaCount; ++h) {
    HeyaRecord& heya = heya_table[at(h)];
    heya.heya_serial = h;
    heya.founded_year = 1;
    heya.founded_month = 1;
  }
  for (int f = 0; f < kItimonCount; ++f) {
    ItimonRecord& i = itimon_table[at(f)];
    // -1 marks no head stable, since 0 is a valid stable index.
    i.omo_heyaID = -1;
    if (f >= kFactions) continue;
    i.omo_heyaID = static_cast<std::int8_t>(f);
    i.itimon_serial = f;
    i.founded_year = 1;
    i.founded_month = 1;
    // A placeholder: longest_world_make renames only factions whose name is not empty.
    text_field_set(i.itimon_name, "F");
  }
  for (int row = 0; row < kTosiyoriCount; ++row) {
    TosiyoriRecord& t = tosiyori_table[at(row)];
    t.heyaID = -1;
    t.itimonID = -1;
    t.geneki_rikisiID = -1;
    t.keishousha_rikisi = -1;
    t.keishousha_tosiyoriID = -1;
    if (row >= kHeyaCount + kFactions) continue;
    // A master for each stable, then stocks held by no stable.
    const bool master = row < kHeyaCount;
    t.age = 50 + row % 15;
    t.cate = 1;
    t.shuuninnen = 10;
    t.jinbou = 50;
    t.heyaID = static_cast<std::int8_t>(master ? row : -1);
    // Stable 7 falls in faction 1. Stables 0 to 5 fall in factions 0 to 5, which agrees with the
    // head stable given to each faction above.
    t.itimonID = static_cast<std::int8_t>(master ? row % kFactions : -1);
    t.sisyou_flag = master ? 1 : 0;
    // The association's posts, each held once, the judges marked.
    if (row <= kPostShunin) post_set(t.riji_flag, row);
    if (row > kPostShunin && row < 2 * kPostShunin) t.riji_flag = kSinpanMark;
    text_field_set(t.tosiyori_name, "T");
  }
  game_state = kGameStateRunning;
  own_heya = 0;
  year = 20;
  month = 3;
  day = 11;
  basho_count = 114;
  rikisi_serial_next = 1000 + kRikisiCount;
  heya_serial_next = kHeyaCount;
  itimon_serial_next = kFactions;
}

// No wrestler has an id or a ranking position.
bool world_at_program_start() {
  // One wrestler with an id or a position is enough to keep the world as it stands. The plain
  // layout gives every slot an id of at least 1000, so it is not laid out twice.
  return std::all_of(rikisi_table.begin(), rikisi_table.end(),
                     [](const RikisiRecord& r) { return r.rikisiID == 0 && r.banduke_jun == 0; });
}

// The longest row of the hometown table as loaded.
int longest_hometown() {
  int best = 0;
  for (int row = 1; row < kHometownCount; ++row) {
    // Length is counted in bytes, and the first of equally long rows wins.
    if (std::strlen(hometown_table[at(row)].data()) > std::strlen(hometown_table[at(best)].data())) best = row;
  }
  return best;
}

void abilities_lengthen(NouryokuBlock& n) {
  for (const NouryokuColumn& c : nouryoku_csv_columns) {
    n.*c.value = kLongAbility;
    if (c.senzai != nullptr) n.*c.senzai = kLongAbility;
  }
  n.ganko_rev = 0;  // stubbornness shown as 100 - ganko_rev: 100
  // Has to follow the loop, so that the derived ability is worked out from the lengthened values.
  binnshousei_derive(n);
}

}  // namespace

std::string longest_name(std::uint8_t lang, int n) {
  if (lang == 0) {
    // Five kanji, one of ten at each place.
    static const char* const kKanji[] = {"龍", "鳳", "鷲", "鵬", "麗", "響", "闘", "鬼", "巌", "嶽"};
    std::string utf8;
    // The decimal digits of n pick the kanji, lowest digit first: 1234 gives 麗鵬鷲鳳龍. n must not be
    // negative.
    for (int place = 0, v = n; place < 5; ++place, v /= 10) utf8 += kKanji[v % 10];
    return plat::cp932_from_utf8(utf8);
  }
  // A capital and nine small letters, the widest of each.
  std::string name(1, (n >> 9) % 2 == 0 ? 'W' : 'M');
  // Bits 0 to 8 of n choose the small letters and bit 9 the capital: 1000 gives Mmmmwmwwww. The
  // pattern repeats every 1024.
  for (int place = 0; place < 9; ++place) name += ((n >> place) & 1) == 0 ? 'm' : 'w';
  return name;
}

std::string longest_kimarite_tag() {
  std::string tag, name;
  for (int k = 0; k < kKimariteNamePairs; ++k) {
    const std::string stored = ui(kKimariteNameEntry + 2 * k);
    if (stored.empty()) break;
    const std::string shown = kimarite_shown(stored.c_str(), stored.size());
    // Compares the names as shown but keeps the stored text; the first of equal length stays.
    if (shown.size() > name.size()) {
      tag = stored;
      name = shown;
    }
  }
  return tag;
}

bool longest_world_make(std::uint8_t lang, WorkingFolder& folder) {
  langmode = lang;
  if (!folder.copy_supplied("data")) return false;
  // hometown_table_load reports success with 1, the other loads with 0.
  if (hometown_table_load() != 1 || banduke_name_load() != 0) return false;
  if (namestring_riji_build() != 0 || riji_title_load() != 0) return false;
  if (world_at_program_start()) plain_world_lay();

  for (int row = 0; row < kRikisiCount; ++row) text_field_set(sikona_table[at(row)], longest_name(lang, row));
  for (int h = 0; h < kHeyaCount; ++h) {
    text_field_set(heya_name[at(h)], longest_name(lang, kStableNames + h));
    const std::int32_t kinds[] = {kFiveDigits, kSixDigits, -kFiveDigits};
    // With own_heya 0, stables 1, 2 and 3 get 999999, -99999 and 99999.
    heya_table[at(h)].points = h == own_heya ? kSixDigits : kinds[h % 3];
  }
  for (int row = 0; row < kTosiyoriCount; ++row) {
    TosiyoriRecord& t = tosiyori_table[at(row)];
    // Rows without a name are unused and stay empty.
    if (t.tosiyori_name[0] == '\0') continue;
    text_field_set(t.tosiyori_name, longest_name(lang, kElderNames + row));
    text_field_set(t.geneki_sikona, longest_name(lang, kActiveNames + row));
  }
  for (int f = 0; f < kItimonCount; ++f) {
    ItimonRecord& i = itimon_table[at(f)];
    if (i.itimon_name[0] != '\0') text_field_set(i.itimon_name, longest_name(lang, kFactionNames + f));
  }

  const int hometown = longest_hometown();
  int lowest_maegasira = -1;
  for (int s = 0; s < kRikisiCount; ++s) {
    RikisiRecord& r = rikisi_table[at(s)];
    r.hometown_no = hometown;
    abilities_lengthen(r.nouryoku);
    houshoukin[at(s)] = kSixDigits;
    // The lowest maegashira is the one with the largest banduke_jun; -1 means none found yet.
    if (r.banduke_nameid == banduke_class::maegasira &&
        (lowest_maegasira < 0 || r.banduke_jun > rikisi_table[at(lowest_maegasira)].banduke_jun)) {
      lowest_maegasira = s;
    }
  }
  if (lowest_maegasira >= 0) rikisi_table[at(lowest_maegasira)].banduke_suuji = 17;
  // Must stay last: a record changed after this would leave the lists out of date.
  derived_lists_rebuild();
  return true;
}

// ---- the sweep of the screen fixture -------------------------------------------------
void ScreenTest::sweep(const std::function<void(std::uint8_t lang)>& walk) {
  for (const std::uint8_t lang : {std::uint8_t{0}, std::uint8_t{1}}) {
    if (lang != 0) restart_program();
    SCOPED_TRACE(lang == 0 ? "Japanese" : "English");
    // A failed ASSERT leaves sweep at once, so a failure in the Japanese setup also skips the
    // English pass.
    ASSERT_TRUE(real_texts_load(lang));
    fonts_create();
    click_tables_fill();
    ASSERT_TRUE(longest_world_make(lang, folder));
    layout_check(true);
    // A fatal failure inside walk returns only from walk, so the checks below still run.
    walk(lang);
    check_drawn_text();
    check_format_mismatches();
  }
}

// For a restart in the middle of a walk: it repeats the fonts, click tables and layout check of
// sweep, but does not itself call longest_world_make.
void ScreenTest::sweep_restart_kit() {
  restart_kit();
  fonts_create();
  click_tables_fill();
  layout_check(true);
  game_state = kGameStateRunning;
}

}  // namespace testing_support
