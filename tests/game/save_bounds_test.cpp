// A save with a value at the edge of what the load accepts is either refused
// or continued and played: from the last day of a November tournament through
// the pass and its year roll to the next tournament's first bouts (or from
// the screen its run state names), fast-forwarding, with the sanitizers
// watching every step. None may hang or stop the season.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "app/continue_game.h"
#include "app/dispatch.h"
#include "model/heya.h"
#include "model/le.h"
#include "model/saved.h"
#include "model/settings.h"
#include "model/shell.h"
#include "model/world.h"
#include "persist/save_file.h"
#include "platform/kit.h"
#include "platform/test_support.h"
#include "season/game_main.h"
#include "support/generated_world.h"
#include "support/screen_fixture.h"
#include "support/world_digest.h"

namespace {

using namespace testing_support;

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr int kStretchPolls = 1'000'000;

struct Bound {
  const char* name;
  void (*set)();  // the value at its bound, set on the saved world
  bool plays;     // else the load refuses it
};

// Where a stretch of play stops: the first day's bouts fought on another
// date than the one it started from.
struct Stretch {
  std::int32_t year, month, day;
  bool reached;
};
Stretch stretch;

// The block called `name` of the save table.
const SaveBlock& block_named(std::string_view name) {
  for (const SaveBlock& b : save_block_table()) {
    if (name == b.name) return b;
  }
  ADD_FAILURE() << "no block " << name;
  return save_block_table().front();
}

// Calls `place` with the image offset of every value of a field `bytes` long
// at `offset` in each element of block `b` (at `at` in the image), values of
// `step` bytes each, and the element's index. An int32 block is a table of
// 4-byte elements whose field is the element itself.
void field_places(std::size_t at, const SaveBlock& b, std::size_t offset, std::size_t bytes, std::size_t step,
                  const std::function<void(std::size_t, std::size_t)>& place) {
  for (std::size_t i = 0; i < b.count; ++i) {
    for (std::size_t k = 0; k < bytes; k += step) place(at + i * b.width + offset + k, i);
  }
}

// Value `v` in every value row `r` of the save check covers in `image`:
// every element of its block, or its field in every record.
void range_put(std::vector<std::uint8_t>& image, const SaveRange& r, std::int32_t v) {
  const std::size_t bytes = r.one_byte ? 1 : 4;
  field_places(save_block_offset(r.block), block_named(r.block), r.field == nullptr ? 0 : r.offset, bytes, bytes,
               [&](std::size_t p, std::size_t) {
                 if (r.one_byte) {
                   le::put_i8(&image[p], static_cast<std::int8_t>(v));
                 } else {
                   le::put_i32(&image[p], v);
                 }
               });
}

// An integer field of the save table: a block of int32 values or of bytes,
// or an int32 or byte field of the records of a record block (its field
// table names them).
struct IntField {
  const SaveBlock* block;
  std::size_t at;          // the block's offset in the image
  const FieldDesc* field;  // nullptr: the block's own values
  std::size_t width;       // 4 or 1
  std::string name;        // as the save check names it
};
std::vector<IntField> int_fields() {
  std::vector<IntField> out;
  std::size_t at = 0;
  for (const SaveBlock& b : save_block_table()) {
    if (b.dst != nullptr && (b.kind == SaveBlockKind::i32 || b.kind == SaveBlockKind::bytes))
      out.push_back({&b, at, nullptr, b.width, b.name});
    if (b.kind == SaveBlockKind::record) {
      for (const FieldDesc& f : b.fields()) {
        const bool byte = f.kind == FieldKind::i8 || f.kind == FieldKind::u8;
        if (f.kind == FieldKind::i32 || byte) out.push_back({&b, at, &f, f.width, f.name});
      }
    }
    at += b.bytes_total();
  }
  return out;
}
// The values a sweep run puts in a field: `even` in the even elements and
// records, `odd` in the others; `all_only`: only in the run of every field.
struct Edge {
  const char* name;
  std::int32_t even, odd;
  bool all_only;
};
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr Edge kEdges[] = {
    {"INT_MAX", kMax, kMax, false},
    {"INT_MIN", kMin, kMin, false},
    {"-1", -1, -1, false},
    {"INT_MAX and INT_MIN by turns", kMax, kMin, true},  // one wrestler's value against another's
};

// The edge `e` in every value of field `f` in `image`, a byte field the byte
// at the same edge of its type (INT_MAX 0x7F, INT_MIN 0x80, -1 0xFF); `from`
// puts back what `from` holds there.
void int_field_fill(std::vector<std::uint8_t>& image, const IntField& f, const Edge& e,
                    const std::vector<std::uint8_t>* from = nullptr) {
  const std::size_t offset = f.field != nullptr ? f.field->offset : 0;
  const std::size_t bytes = f.field != nullptr ? f.field->size : f.width;
  field_places(f.at, *f.block, offset, bytes, f.width, [&](std::size_t p, std::size_t i) {
    const std::int32_t v = i % 2 == 0 ? e.even : e.odd;
    if (from != nullptr) {
      std::memcpy(&image[p], &(*from)[p], f.width);
    } else if (f.width == 1) {
      image[p] = static_cast<std::uint8_t>(v >> 24);
    } else {
      le::put_i32(&image[p], v);
    }
  });
}
// The save check's message names the field: "own_heya = -1",
// "heya_member_count[3] = -1", "rikisi_table[0].hometown_no = -1".
bool names(const std::string& refused, const IntField& f) {
  if (f.field != nullptr) return refused.find("]." + f.name + " = ") != std::string::npos;
  return refused.rfind(f.name + " = ", 0) == 0 || refused.rfind(f.name + "[", 0) == 0;
}

// The image a Bound below loads in place of the world.
std::vector<std::uint8_t> bound_image;
void bound_image_load() { save_image_apply(bound_image.data()); }

class SaveBounds : public ScreenTest {
 protected:
  // A generated world on the last day of its November tournament, the bouts
  // of nobody shown, a wrestler of every 48 ranks at the age that retires
  // (so that the pass recruits), as data/save.dat would hold it.
  void SetUp() override {
    ScreenTest::SetUp();
    ASSERT_TRUE(generated_world_found(folder));
    for (RikisiRecord& r : rikisi_table) r.kansenflag = 0;
    for (std::size_t p = 0; p < kRikisiCount; p += 48)
      rikisi_table[static_cast<std::size_t>(banduke_order[p])].age = 41;
    bout_filters.fill(0);
    month = 11;
    day = 25;
    save_image_write(base);
  }

  // The world with the bound set is saved, the running world put back, and
  // the save continued as the system tab does; then the season runs
  // fast-forward until the stretch's end takes the window away.
  void play(const Bound& b) {
    SCOPED_TRACE(b.name);
    if (!continued(b)) return;
    stretch_play(kYearMax, 12);
  }

  // The first half of play: true when the save was continued and the season
  // is next; a refused save changes nothing.
  bool continued(const Bound& b) {
    restart_kit();
    save_image_apply(base.data());
    b.set();
    EXPECT_EQ(save_file_write("data\\save.dat"), 0);
    save_image_apply(base.data());
    game_state = kGameStateNoWorld;
    screen_id = ScreenId::system_tab;
    plat::test::set_close_when_dry(false);
    presses = 0;  // the hook outlives this call: it counts in the fixture
    plat::test::add_present_hook([this](const std::uint32_t*) {
      if (plat::test::queued_events() != 0) return;
      if (++presses > 200) {
        plat::test::queue_close();
        return;
      }
      plat::test::queue_quick_key_press(KEY_INPUT_RETURN);
    });
    std::vector<std::uint8_t> before;
    save_image_write(before);
    saved_game_continue();
    if (!b.plays) {
      EXPECT_EQ(screen_id, ScreenId::system_tab);
      std::vector<std::uint8_t> now;
      save_image_write(now);
      EXPECT_EQ(world_image_difference(before, now), "");
      return false;
    }
    EXPECT_EQ(screen_id, ScreenId::season);
    return screen_id == ScreenId::season;
  }

  // The second half: the season fast-forwarding towards (to_year, to_month).
  void stretch_play(std::int32_t to_year, std::int32_t to_month) {
    fast_forward_mode = kFastForwardOn;
    fast_forward_year = to_year;
    fast_forward_month = to_month;
    stretch = {year, month, day, false};
    season_trace_observer = [](const char* utf8) {
      if (std::string(utf8) != "日ごとループ内fight後\n") return;
      if (year == stretch.year && month == stretch.month && day == stretch.day) return;
      stretch.reached = true;
      plat::test::set_window_gone_after_polls(0);  // the next poll finds the window gone
    };
    // A stretch polls the window some 60,000 times: one that goes on far
    // longer has hung, and the window goes.
    plat::test::set_window_gone_after_polls(kStretchPolls);
    screen_dispatch();
    EXPECT_TRUE(stretch.reached) << "stopped at year " << year << " month " << month << " day " << day;
    EXPECT_FALSE(message_pair_shown(kSeasonStalledMessage));
  }

  std::vector<std::uint8_t> base;
  int presses = 0;  // Enter presses the present hook gave
};

void all_stables(std::int32_t points) {
  for (HeyaRecord& h : heya_table) h.points = points;
}

// The run state with each calendar it may be saved in, at the edges.
TEST_F(SaveBounds, EachRunStateAtTheEdgesOfItsCalendar) {
  const Bound bounds[] = {
      {"running, the first day of a January tournament", [] { month = 1, day = 11; }, true},
      {"running, after the last day", [] { day = 26; }, true},
      {"the hub, first day", [] { game_state = kGameStateHub, month = 1, day = 11; }, true},
      {"the hub, last day", [] { game_state = kGameStateHub; }, true},
      {"the results, last day", [] { game_state = kGameStateResults; }, true},
      {"the title race, last day", [] { game_state = kGameStateTitleRace; }, true},
      {"the pre-tournament newspaper", [] { game_state = kGameStatePreNewspaper, month = 1, day = 11; }, true},
      {"the post-tournament newspaper", [] { game_state = kGameStatePostNewspaper, day = 26; }, true},
      {"the champions tournament's first round", [] { game_state = kGameStateTournamentFirst, month = 8, day = 1; },
       true},
      {"the champions tournament's close", [] { game_state = kGameStateTournamentLast, month = 8, day = 1; }, true},
      {"the hub after the last day", [] { game_state = kGameStateHub, day = 26; }, false},
      {"running in an even month", [] { month = 12, day = 11; }, false},
  };
  for (const Bound& b : bounds) play(b);
}

// The calendar's year, the player's stable and the group starts of the
// hometown table at both ends of their ranges.
TEST_F(SaveBounds, CalendarStableAndHometownGroupsAtTheirBounds) {
  const Bound bounds[] = {
      {"year 1", [] { year = 1; }, true},
      {"the last year", [] { year = kYearMax; }, true},
      {"past the last year", [] { year = kYearMax + 1; }, false},
      {"the last stable the player's", [] { own_heya = kHeyaCount - 1; }, true},
      {"every hometown group empty at the start", [] { hometown_group_start.fill(0); }, true},
      {"every hometown group empty at the end", [] { hometown_group_start.fill(kHometownCount); }, true},
  };
  for (const Bound& b : bounds) play(b);
}

// A fast forward to the next tournament from the last day of November: from
// the year before the last it ends on reaching the January tournament; from
// the last year its target lies past the calendar's end, so the year's end
// stops it and tells the player, and the year stays the last.
TEST_F(SaveBounds, AFastForwardPastTheLastYearStopsAtTheCalendarsEnd) {
  struct Case {
    Bound bound;
    std::int32_t year;
    bool calendar_end;
  };
  const Case cases[] = {
      {{"the year before the last", [] { year = kYearMax - 1; }, true}, kYearMax - 1, false},
      {{"the last year", [] { year = kYearMax; }, true}, kYearMax, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bound.name);
    if (!continued(c.bound)) continue;
    stretch_play(c.year + 1, 1);
    EXPECT_EQ(fast_forward_mode, kFastForwardOff);
    EXPECT_EQ(message_pair_shown(kCalendarEndMessage), c.calendar_end);
    EXPECT_EQ(year, std::min(c.year + 1, kYearMax));
    EXPECT_EQ(month, 1);
  }
}

// The counts of the derived lists, a wrestler's indexes and the money, the
// serials and the counters that grow during play, at both ends.
TEST_F(SaveBounds, CountsIndexesMoneyAndCountersAtTheirBounds) {
  const Bound bounds[] = {
      {"every list count 0",
       [] {
         heya_member_count.fill(0);
         kansen_count = 0;
         aite_list_count.fill(0);
         rinne_count = 0;
         heya_with_tosiyori_count = 0;
         basho_count = retire_count = tournament_count = 0;
       },
       true},
      {"every list count full",
       [] {
         heya_member_count.fill(kHeyaMemberMax);
         kansen_count = kRikisiCount;
         aite_list_count.fill(kRikisiCount);
         rinne_count = kRikisiCount;
         heya_with_tosiyori_count = kHeyaCount;
       },
       true},
      {"the top wrestler's indexes at their lower bounds",
       [] {
         RikisiRecord& r = rikisi_table[static_cast<std::size_t>(banduke_order[0])];
         r.heyaID = 0;
         r.banduke_nameid = 0;
         r.saikoui_nameid = 0;
         r.hometown_no = 0;
         r.sikona_no = 0;
       },
       true},
      {"the top wrestler's indexes at their upper bounds",
       [] {
         RikisiRecord& r = rikisi_table[static_cast<std::size_t>(banduke_order[0])];
         r.heyaID = kHeyaCount - 1;
         r.banduke_nameid = banduke_class::jonokuti;
         r.saikoui_nameid = banduke_class::jonokuti;
         r.hometown_no = kHometownCount - 1;
         r.sikona_no = kRikisiCount - 1;
       },
       true},
      {"every stable as rich as a stable may be", [] { all_stables(kHeyaPointsLimit); }, true},
      {"every stable as deep in debt as a stable may be", [] { all_stables(-kHeyaPointsLimit); }, true},
      {"a stable richer still", [] { heya_table[5].points = kHeyaPointsLimit + 1; }, false},
      {"the last serials and lifetime counts",
       [] {
         for (std::int32_t* v : {&rikisi_serial_next, &heya_serial_next, &itimon_serial_next, &retire_count,
                                 &basho_count, &tournament_count, &yuushou_total, &yokoduna_number}) {
           *v = kLifetimeCountMax;
         }
       },
       true},
      {"a serial past its last", [] { rikisi_serial_next = kLifetimeCountMax + 1; }, false},
      {"every counter that grows during play at its largest",
       [] {
         for (RikisiRecord& r : rikisi_table) {
           r.age = r.wintotal = r.losttotal = r.makuuti_win = r.makuuti_lost = kMax;
           r.now_renshou = r.now_renpai = r.renshou = r.renpai = kMax;
           r.yuushoukaisuu = r.kinbosisuu = r.shukunshousuu = r.kantoushousuu = r.ginoushousuu = kMax;
           r.win_yokoduna = r.win_oozeki = r.tournament_win = kMax;
           r.aite_win.fill(kMax);
           r.aite_lost.fill(kMax);
         }
         for (TosiyoriRecord& t : tosiyori_table) t.age = kMax;
         for (HeyaRecord& h : heya_table) h.yuushou_count = h.yokoduna_count = kMax;
         houshoukin.fill(kMax);
       },
       true},
  };
  for (const Bound& b : bounds) play(b);
}

// Only a stamina running out ends a bout whose actions never take: a save
// whose wrestlers hold the int32 maximum of stamina and whose tactics name
// no action still plays on.
TEST_F(SaveBounds, ABoutWhoseActionsNeverTakeEndsWhateverTheStamina) {
  play({"stamina at the int32 maximum, tactics without an action",
        [] {
          for (RikisiRecord& r : rikisi_table) r.nouryoku.sutamina = kMax;
          for (SakusenRecord& t : sakusen_table) {
            t.mode = std::numeric_limits<std::int8_t>::max();
            t.hanare_waza.fill(std::numeric_limits<std::int8_t>::max());
            t.kumiai_waza.fill(std::numeric_limits<std::int8_t>::max());
          }
        },
        true});
}

// Every row of the save check at the largest value it accepts, in every
// element and record, from two starts: the last day of November (the day's
// bouts and title race, the records, the renewal pass, the year roll) and the
// champions tournament's first round (the tournament, its prize). A row the
// start's run state ties to its calendar (month, day) keeps the start's value.
// After the stretch of play, what the game saves its Continue takes again.
TEST_F(SaveBounds, EveryCheckedValueAtItsLargestIsSavedAndContinuedAfterPlay) {
  const Bound starts[] = {
      {"the last day of November", [] {}, true},
      {"the champions tournament's first round", [] { game_state = kGameStateTournamentFirst, month = 8, day = 1; },
       true},
  };
  for (const Bound& start : starts) {
    SCOPED_TRACE(start.name);
    save_image_apply(base.data());
    start.set();
    save_image_write(bound_image);
    for (const SaveRange& r : save_range_table()) {
      if (r.allowed != nullptr) continue;  // game_state: the start's
      const std::vector<std::uint8_t> kept = bound_image;
      range_put(bound_image, r, r.high);
      const std::string refused = save_ranges_check(bound_image.data());
      if (refused.empty()) continue;
      EXPECT_EQ(refused.rfind("game_state = ", 0), 0u) << r.block << ": " << refused;
      bound_image = kept;
    }
    if (!continued({start.name, bound_image_load, true})) continue;
    stretch_play(kYearMax, 12);
    game_state = kGameStateRunning;  // as the day loop left it, before the window went
    std::vector<std::uint8_t> played;
    save_image_write(played);
    EXPECT_EQ(save_ranges_check(played.data()), "");
    ASSERT_EQ(save_file_write("data\\save.dat"), 0);
    restart_kit();
    plat::test::set_close_when_dry(false);
    plat::test::add_present_hook([](const std::uint32_t*) {
      if (plat::test::queued_events() == 0) plat::test::queue_quick_key_press(KEY_INPUT_RETURN);
    });
    saved_game_continue();
    EXPECT_EQ(screen_id, ScreenId::season);
  }
}

// Every integer field of the save table at INT_MAX, INT_MIN and -1 (a byte
// at 0x7F, 0x80 and 0xFF), in every element and record: the load refuses it
// by name, or the world plays from the last day of November through the
// pass and its renewal to the next tournament's first bouts with the
// sanitizers watching. The fields the load takes are played together, four
// runs for each edge: the blocks', the wrestler records', the other records'
// (stables, elders, factions, tactics, training items) and every one at
// once, where one table's value meets another's (a wrestler's stamina and
// his tactics); then every field at once at INT_MAX and INT_MIN by turns.
TEST_F(SaveBounds, EveryIntegerFieldAtTheEdgesOfItsTypeIsRefusedByNameOrPlayed) {
  const std::vector<IntField> fields = int_fields();
  for (const Edge& e : kEdges) {
    SCOPED_TRACE(std::string("every field at ") + e.name);
    std::array<std::vector<const IntField*>, 4> groups;
    std::vector<std::uint8_t> image = base;
    for (const IntField& f : fields) {
      int_field_fill(image, f, e);
      const std::string refused = save_ranges_check(image.data());
      int_field_fill(image, f, e, &base);
      if (!refused.empty()) {
        EXPECT_TRUE(names(refused, f)) << f.name << " refused as " << refused;
        continue;
      }
      groups[f.field == nullptr ? 0 : std::string_view(f.block->name) == "rikisi_table" ? 1 : 2].push_back(&f);
      groups[3].push_back(&f);
    }
    for (const auto& group : groups) {
      if (e.all_only && &group != &groups.back()) continue;
      bound_image = base;
      std::string listed;
      for (const IntField* f : group) {
        int_field_fill(bound_image, *f, e);
        listed += " " + f->name;
      }
      SCOPED_TRACE("together:" + listed);
      ASSERT_EQ(save_ranges_check(bound_image.data()), "");
      if (!continued({"the fields", bound_image_load, true})) continue;
      stretch_play(kYearMax, 12);
    }
  }
}

}  // namespace
