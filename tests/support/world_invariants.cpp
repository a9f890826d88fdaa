/*
 * Cross-checks the running world's tables against each other and against the files in the working
 * folder, and returns a line of text for each contradiction. The check functions append to one
 * shared list and carry on after a fault, so a single call can report several. Stored ids and
 * slots are tested before they index a table; a bad one is reported or passed over, and the check
 * goes on with the next entry. The public functions at the end only choose which checks run: the
 * whole world, the elder rows with factions and posts, or the marks of one tournament.
 */
#include "support/world_invariants.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "bout/driver/fight.h"
#include "model/heya.h"
#include "model/le.h"
#include "model/paths.h"
#include "model/record_files.h"
#include "model/rikisi.h"
#include "model/saved.h"
#include "model/shell.h"
#include "model/world.h"
#include "persist/save_file.h"
#include "platform/win_files.h"
#include "world/elders.h"

namespace testing_support {

namespace {

// The cast turns a negative number into a huge index, so a stored id has to pass a range test
// before it comes through here.
std::size_t at(int i) { return static_cast<std::size_t>(i); }

// Slots run from 0 to kRikisiCount - 1. The -1 that marks an empty entry fails, and so does
// kRikisiCount itself.
bool slot_valid(std::int32_t s) { return s >= 0 && s < kRikisiCount; }

// The division (0 makuuti .. 5 jonokuti) of a rank class; -1 for none.
int division_of_class(int rank_class) {
  if (rank_class < 0 || rank_class > banduke_class::jonokuti) return -1;
  // All classes up to maegasira share division 0; below that each class is a division of its own,
  // so maegasira + 1 gives 1 and maegasira + 5 gives 5.
  return rank_class <= banduke_class::maegasira ? 0 : rank_class - banduke_class::maegasira;
}

// Finds the first division whose successor starts after p. The last entry of kDivisionStart serves
// only as an end mark, so a position at or beyond it gets -1.
int division_of_position(int p) {
  for (int d = 0; d + 1 < static_cast<int>(kDivisionStart.size()); ++d) {
    if (p < kDivisionStart[at(d + 1)]) return d;
  }
  return -1;
}

void wrestlers_check(std::vector<std::string>& out) {
  std::set<std::int32_t> ids;
  for (int s = 0; s < kRikisiCount; ++s) {
    const RikisiRecord& r = rikisi_table[at(s)];
    const std::string who = "wrestler " + std::to_string(s);
    if (r.rikisiID < 0 || r.rikisiID >= rikisi_serial_next) {
      out.push_back(who + ": rikisiID " + std::to_string(r.rikisiID) + " outside 0.." +
                    std::to_string(rikisi_serial_next - 1));
    }
    // The insert fails when an earlier slot already holds the id, so the line names the later slot
    // of a pair. Ids out of range go into the set too, and a repeated one is reported on both
    // counts.
    if (!ids.insert(r.rikisiID).second) out.push_back(who + ": rikisiID " + std::to_string(r.rikisiID) + " repeated");
    if (r.heyaID < 0 || r.heyaID >= kHeyaCount) out.push_back(who + ": heyaID " + std::to_string(r.heyaID));
  }
}

// Every wrestler's stable is open: it has a name and at least one elder.
void stables_open_check(std::vector<std::string>& out) {
  // Built once over the elder rows, so the wrestler loop below needs only a lookup. Stables are
  // reached through their wrestlers: one without wrestlers is not examined here, and a closed one
  // yields a line for each wrestler still in it.
  std::array<bool, kHeyaCount> has_elder{};
  for (const TosiyoriRecord& t : tosiyori_table) {
    if (heya_id_valid(t.heyaID)) has_elder[at(t.heyaID)] = true;
  }
  for (int s = 0; s < kRikisiCount; ++s) {
    const int h = rikisi_table[at(s)].heyaID;
    if (!heya_id_valid(h)) continue;  // named by wrestlers_check
    const std::string who = "wrestler " + std::to_string(s) + ": stable " + std::to_string(h);
    if (heya_name[at(h)][0] == '\0') out.push_back(who + " has no name");
    if (!has_elder[at(h)]) out.push_back(who + " has no elder");
  }
}

// Every slot must have a position in range that no other slot has. As there are as many positions
// as slots, passing both tests makes the positions a permutation, and the comparison with
// banduke_order then proves it the exact inverse.
void ranking_check(std::vector<std::string>& out) {
  std::array<bool, kRikisiCount> seen{};
  for (int s = 0; s < kRikisiCount; ++s) {
    const std::int32_t jun = rikisi_table[at(s)].banduke_jun;
    const std::string who = "wrestler " + std::to_string(s);
    if (!slot_valid(jun)) {
      out.push_back(who + ": banduke_jun " + std::to_string(jun) + " outside 0..707");
      // Without a valid position there is nothing to look up in seen or banduke_order, so the
      // slot's other tests are skipped.
      continue;
    }
    if (seen[at(jun)]) out.push_back(who + ": banduke_jun " + std::to_string(jun) + " repeated");
    seen[at(jun)] = true;
    if (banduke_order[at(jun)] != s) {
      out.push_back("banduke_order[" + std::to_string(jun) + "] is " + std::to_string(banduke_order[at(jun)]) +
                    ", not wrestler " + std::to_string(s));
    }
  }

  // Division sizes, and each position holding a rank of its own division.
  std::array<int, 6> sizes{};
  for (const RikisiRecord& r : rikisi_table) {
    // A class that belongs to no division gives -1 and is counted nowhere, so it shows up as a
    // division that is too small.
    const int d = division_of_class(r.banduke_nameid);
    if (d >= 0) ++sizes[at(d)];
  }
  for (int d = 0; d < 6; ++d) {
    // A division's size is the distance between two neighbouring starts; for division 5 this reads
    // entry 6, the end mark.
    const int want = kDivisionStart[at(d + 1)] - kDivisionStart[at(d)];
    if (sizes[at(d)] != want) {
      out.push_back("division " + std::to_string(d) + " holds " + std::to_string(sizes[at(d)]) + ", not " +
                    std::to_string(want));
    }
  }
  for (int p = 0; p < kRikisiCount; ++p) {
    const std::int32_t s = banduke_order[at(p)];
    if (!slot_valid(s)) continue;  // named above
    const int rank_class = rikisi_table[at(s)].banduke_nameid;
    // The sizes can be right while two wrestlers stand in each other's division, so the class is
    // also compared position by position.
    if (division_of_class(rank_class) != division_of_position(p)) {
      out.push_back("position " + std::to_string(p) + " holds rank class " + std::to_string(rank_class) +
                    " of another division");
      // Only the first such position is reported, since one wrestler out of place can put many
      // positions after him in the wrong division.
      break;
    }
  }
}

// Tests the member lists from both sides: each entry must name a wrestler whose heyaID is this
// stable, and each wrestler must turn up exactly once over all lists.
void members_check(std::vector<std::string>& out) {
  std::array<int, kRikisiCount> listed{};
  for (int h = 0; h < kHeyaCount; ++h) {
    const std::string stable = "stable " + std::to_string(h);
    const std::int32_t count = heya_member_count[at(h)];
    if (count < 0 || count > kHeyaMemberMax) {
      out.push_back(stable + ": member count " + std::to_string(count));
      // A stable with a bad count is left out entirely, so its wrestlers are also reported below
      // as listed 0 times.
      continue;
    }
    // Lies below any valid position, so the first member passes even at position 0.
    std::int32_t previous_jun = -1;
    for (int k = 0; k < kHeyaMemberMax; ++k) {
      const std::int32_t s = heya_members[at(h)][at(k)];
      const std::string entry = stable + " member " + std::to_string(k);
      if (k >= count) {
        // The unused tail must be filled with -1: with a count of 3, entries 3 and up may hold
        // nothing else.
        if (s != -1) out.push_back(entry + ": " + std::to_string(s) + " after the last");
        continue;
      }
      if (!slot_valid(s)) {
        out.push_back(entry + ": slot " + std::to_string(s));
        continue;
      }
      ++listed[at(s)];
      const RikisiRecord& r = rikisi_table[at(s)];
      if (r.heyaID != h)
        out.push_back(entry + ": wrestler " + std::to_string(s) + " of stable " + std::to_string(r.heyaID));
      // The order is strict, so two members with equal positions fail as well. Each entry is
      // compared with the one just before it: positions 5, 2, 4 give one line, for the 2.
      if (r.banduke_jun <= previous_jun) out.push_back(entry + ": not in ranking order");
      previous_jun = r.banduke_jun;
    }
  }
  for (int s = 0; s < kRikisiCount; ++s) {
    if (listed[at(s)] != 1) {
      out.push_back("wrestler " + std::to_string(s) + " listed " + std::to_string(listed[at(s)]) + " times");
    }
  }
}

// The association: no active wrestler bears or holds two named stocks;
// every holder meets an elder-name category (no recruit inherits a stock);
// every successor elder is an elder row; every borne row names a stable with
// a name; no period-limited name is kept past its bearer's departure year.
void elders_check(std::vector<std::string>& out) {
  std::set<std::int32_t> bearers;
  std::array<int, kRikisiCount> held{};
  // Holding and bearing are tested only for the rows below kTosiyoriStockEnd; the second loop goes
  // over all rows.
  for (int t = 0; t < kTosiyoriStockEnd; ++t) {
    const TosiyoriRecord& e = tosiyori_table[at(t)];
    const std::string row = "elder row " + std::to_string(t);
    // Bearers are tracked by rikisiID and holders by slot number, hence a set for the one and an
    // array for the other.
    if (e.geneki_rikisiID >= 0 && !bearers.insert(e.geneki_rikisiID).second) {
      out.push_back(row + ": rikisiID " + std::to_string(e.geneki_rikisiID) + " holds a second stock");
    }
    if (e.keishousha_rikisi == -1) continue;
    if (!slot_valid(e.keishousha_rikisi)) {
      out.push_back(row + ": holder " + std::to_string(e.keishousha_rikisi) + " is no wrestler");
      continue;
    }
    // Comparing with exactly 2 gives one line for a wrestler, at his second row; a third row adds
    // none.
    if (++held[at(e.keishousha_rikisi)] == 2) {
      out.push_back(row + ": wrestler " + std::to_string(e.keishousha_rikisi) + " is the holder of a second stock");
    }
    if (name_category(e.keishousha_rikisi) == kCateNone) {
      out.push_back(row + ": holder " + std::to_string(e.keishousha_rikisi) + " meets no elder-name category");
    }
  }
  for (int t = 0; t < kTosiyoriCount; ++t) {
    const TosiyoriRecord& e = tosiyori_table[at(t)];
    const std::string row = "elder row " + std::to_string(t);
    if (e.keishousha_tosiyoriID < -1 || e.keishousha_tosiyoriID >= kTosiyoriCount) {
      out.push_back(row + ": successor elder " + std::to_string(e.keishousha_tosiyoriID) + " is no elder row");
    }
    if (e.heyaID == -1) continue;
    if (e.heyaID < 0 || e.heyaID >= kHeyaCount || heya_name[at(e.heyaID)][0] == '\0') {
      out.push_back(row + ": borne in stable " + std::to_string(e.heyaID) + ", which has no name");
    }
    // Category 5 may be kept five years and category 6 three; -1 means no limit. With shuuninnen
    // 10 and category 6, year 13 still passes and year 14 is reported as kept 4 years.
    const int limit = e.cate == 5 ? 5 : e.cate == 6 ? 3 : -1;
    if (t >= kTosiyoriLimitedStart && limit >= 0 && year - e.shuuninnen > limit) {
      out.push_back(row + ": period-limited name kept " + std::to_string(year - e.shuuninnen) + " years");
    }
  }
  if (heya_id_valid(own_heya) && heya_name[at(own_heya)][0] == '\0') out.push_back("the player's stable has closed");
}

// Factions and posts: every faction with a name is headed by a stable with
// a name; at most ten directors, three vice-directors and 21 judges, and no
// judge among the directors and the posts up to 12.
void association_check(std::vector<std::string>& out) {
  for (int f = 0; f < kItimonCount; ++f) {
    const ItimonRecord& i = itimon_table[at(f)];
    if (i.itimon_name[0] == '\0') continue;
    if (!heya_id_valid(i.omo_heyaID) || heya_name[at(i.omo_heyaID)][0] == '\0') {
      out.push_back("faction " + std::to_string(f) + ": head stable " + std::to_string(i.omo_heyaID) + " has no name");
    }
  }
  int directors = 0, vice = 0, judges = 0;
  for (int t = 0; t < kTosiyoriCount; ++t) {
    const TosiyoriRecord& e = tosiyori_table[at(t)];
    if (e.heyaID == -1) continue;
    // riji_flag packs two things: the low four bits hold the post number, and bit 0x10 marks a
    // judge. A value of 0x13 is therefore a judge with post 3, which is reported.
    const int post = e.riji_flag & 0x0f;
    const bool judge = (e.riji_flag & 0x10) != 0;
    // The comparisons add 0 or 1. Post 12 enters neither the director nor the vice-director count,
    // yet it still excludes being a judge.
    directors += post >= 1 && post <= 10;
    vice += post == 11;
    judges += judge;
    if (judge && post >= 1 && post <= 12) {
      out.push_back("elder row " + std::to_string(t) + ": a judge with post " + std::to_string(post));
    }
  }
  if (directors > 10) out.push_back(std::to_string(directors) + " directors");
  if (vice > 3) out.push_back(std::to_string(vice) + " vice-directors");
  if (judges > 21) out.push_back(std::to_string(judges) + " judges");
}

// Bytes in a numbered family: the first file, then file 2, 3 ... while they
// exist (at most 1000); 0 when there is none.
std::uintmax_t family_bytes(const char* first, const char* numbered) {
  std::uintmax_t bytes = 0;
  std::error_code ec;
  for (int n = 1; n <= 1000; ++n) {
    const std::string path = n == 1 ? first : numbered_path(numbered, n);
    const auto host = plat::host_path(path.c_str());
    if (!std::filesystem::is_regular_file(host, ec)) {
      // Only a missing first file is passed over, and only in a numbered family; any later gap
      // ends the count, so files beyond it are not added.
      if (n == 1 && numbered != nullptr) continue;  // the family may start at file 2
      break;
    }
    bytes += std::filesystem::file_size(host, ec);
    // A null pattern means the family is a single file.
    if (numbered == nullptr) break;
  }
  return bytes;
}

// retire_count counts the records of each retired-wrestler family.
void retire_archives_check(std::vector<std::string>& out) {
  struct Family {
    const char* name;
    const char* first;
    const char* numbered;
    std::uintmax_t record_bytes;
  };
  const Family families[] = {
      {"retirerikisi", paths.retirerikisi_dat, paths.retirerikisi_n_dat, 1205},
      {"r_kiroku", paths.r_kiroku_dat, paths.r_kiroku_n_dat, 19864},
      {"r_kyuujou_index", paths.r_kyuujou_index_dat, nullptr, 8},
  };
  for (const Family& f : families) {
    const std::uintmax_t bytes = family_bytes(f.first, f.numbered);
    // Both tests are needed, because the division drops a remainder: with retire_count 2,
    // retirerikisi must hold exactly 2410 bytes, and 2411 would still divide to 2. With no files
    // the total is 0, which agrees only with a retire_count of 0.
    if (bytes % f.record_bytes != 0 || bytes / f.record_bytes != static_cast<std::uintmax_t>(retire_count)) {
      out.push_back(std::string(f.name) + ": " + std::to_string(bytes) + " bytes for retire_count " +
                    std::to_string(retire_count));
    }
  }
}

// The values a save must hold within their ranges, by the save's own table;
// the run state aside (a run that ended holds game_state 1 over its world).
void save_ranges_hold(std::vector<std::string>& out) {
  std::vector<std::uint8_t> image;
  save_image_write(image);
  // The state is overwritten in this local image only; the world's own game_state stays as it is.
  le::put_i32(&image[save_block_offset("game_state")], kGameStateRunning);
  if (const std::string bad = save_ranges_check(image.data()); !bad.empty()) out.push_back("save range: " + bad);
}

// ---- the files kept after each tournament -----------------------------------------------
// The size of a file in the working folder; -1 when it is missing.
std::int64_t size_of(const std::string& game_path) {
  std::error_code ec;
  const std::uintmax_t n = std::filesystem::file_size(plat::host_path(game_path.c_str()), ec);
  return ec ? -1 : static_cast<std::int64_t>(n);
}

// A missing file (-1) and an empty one both pass, as neither holds a broken record.
void whole_records(std::vector<std::string>& out, const std::string& path, std::int64_t record) {
  const std::int64_t n = size_of(path);
  if (n > 0 && n % record != 0) {
    out.push_back(path + ": " + std::to_string(n) + " bytes, not whole records of " + std::to_string(record));
  }
}

// A missing file passes. An empty one passes only with empty_allowed, which the caller sets for
// lists that exist before they have entries.
void exact_size(std::vector<std::string>& out, const std::string& path, std::int64_t size, bool empty_allowed) {
  const std::int64_t n = size_of(path);
  if (n < 0 || n == size || (empty_allowed && n == 0)) return;
  out.push_back(path + ": " + std::to_string(n) + " bytes, not " + std::to_string(size));
}

// Archives hold whole blocks: every ranking-list file a run of lists each
// followed by its results (the newest list possibly still without them).
void archives_check(std::vector<std::string>& out) {
  whole_records(out, paths.rikisibetukiroku_dat, kBashoResultTournamentBytes);
  for (int n = 1; n <= 1000; ++n) {
    const std::string path = n == 1 ? paths.r_rikisibetu_dat : numbered_path(paths.r_rikisibetu_n_dat, n);
    // The first file may be absent while file 2 exists, so only a gap from file 2 on ends the
    // walk.
    if (n > 1 && size_of(path) < 0) break;
    whole_records(out, path, kRikisibetuBlockBytes);
  }
  // These files are numbered by wrestler slot, from 0, and a missing one does not end the loop.
  for (int s = 0; s < kRikisiCount; ++s) whole_records(out, numbered_path(paths.kyuujou_n_dat, s), kKyuujouEntryBytes);
  whole_records(out, paths.rekidai_saitashourikisi_dat, kRekidaiSaitashouEntryBytes);
  constexpr std::int64_t pair = kBandukeBlockBytes + kBandukeResultBlockBytes;
  for (int n = 1; n <= 1000; ++n) {
    const std::string path = n == 1 ? paths.bandukekiroku_dat : numbered_path(paths.bandukekiroku_n_dat, n);
    const std::int64_t size = size_of(path);
    if (size < 0) break;
    // Remainder 0 means every list has its results; a remainder of one list block means the newest
    // list still waits for them. Three finished tournaments and a new list leave exactly
    // kBandukeBlockBytes. Any other remainder is a torn block.
    if (size % pair != 0 && size % pair != static_cast<std::int64_t>(kBandukeBlockBytes)) {
      out.push_back(path + ": " + std::to_string(size) + " bytes, not whole ranking lists and results");
    }
  }
  // Record files at their exact sizes (the year lists are empty until the first tournament).
  for (const char* f : kKirokuFiles) exact_size(out, path_join(paths.data_folder, f), 4500, false);
  for (const char* f : {paths.temp_saitashourikisi_dat, paths.rekidai100_saitashourikisi_dat}) {
    exact_size(out, f, std::int64_t{kSaitashouTopEntryBytes} * kSaitashouEntries, true);
  }
}

// The marks of day d of wrestler s against the day's card.
void day_card_check(std::vector<std::string>& out, int s, std::size_t d) {
  const RikisiRecord& r = rikisi_table[at(s)];
  const bool won = r.winflag[d] == 1, lost = r.lostflag[d] == 1;
  const std::int32_t o = r.aite[d];
  const std::string who = "wrestler " + std::to_string(s) + " day " + std::to_string(d + 1);
  if (slot_valid(o)) {
    const RikisiRecord& other = rikisi_table[at(o)];
    // Equal marks mean either both or none, and a fought bout needs exactly one. If both wrestlers
    // are marked as losers the card passes here, and the totals in day_mark_failures show it.
    if (won == lost) out.push_back(who + ": " + (won ? "both a win and a loss" : "no mark") + " for a bout");
    // The pairing must be mutual: if wrestler 3 has opponent 8 on this day, wrestler 8 must have
    // opponent 3.
    if (other.aite[d] != s) out.push_back(who + ": opponent " + std::to_string(o) + " has another card");
    if (won && other.winflag[d] == 1)
      out.push_back(who + ": a win over opponent " + std::to_string(o) + ", who won too");
  } else if (o == kNoOpponent) {
    if (!won || lost) out.push_back(who + ": a default win not marked as one win");
  } else if (won || lost) {
    out.push_back(who + ": a mark on a day without a bout");
  }
}

// Every wrestler's opponents-met list as the plain walk gives it: each ranked
// slot he won or lost against, in ranking order.
void opponent_lists_check(std::vector<std::string>& out) {
  for (int w = 0; w < kRikisiCount; ++w) {
    const RikisiRecord& r = rikisi_table[at(w)];
    std::vector<std::int32_t> expected;
    // Walking banduke_order instead of the slots puts the expected list in ranking order, so a
    // stored list with the right men in another order fails.
    for (const std::int32_t s : banduke_order) {
      if (rikisi_slot_valid(s) && (r.aite_win[at(s)] > 0 || r.aite_lost[at(s)] > 0)) expected.push_back(s);
    }
    const std::int32_t n = aite_list_count[at(w)];
    // The lengths are compared first, so the element comparison runs only when they agree. The
    // report gives the two counts alone; equal numbers in it mean that the entries or their order
    // differ.
    const bool same = n == static_cast<std::int32_t>(expected.size()) &&
                      std::equal(expected.begin(), expected.end(), aite_list[at(w)].begin());
    if (!same) {
      out.push_back("wrestler " + std::to_string(w) + ": " + std::to_string(n) + " opponents listed, " +
                    std::to_string(expected.size()) + " met");
    }
  }
}

}  // namespace

std::vector<std::string> day_mark_failures() {
  std::vector<std::string> out;
  int wins = 0, losses = 0, default_wins = 0;
  for (int s = 0; s < kRikisiCount; ++s) {
    const RikisiRecord& r = rikisi_table[at(s)];
    int absent = 0;
    for (std::size_t d = 0; d < kBashoDays; ++d) {
      day_card_check(out, s, d);
      absent += kyuujou_day[at(s)][d] == 1;
      // Default wins are counted apart because they have no loser on the other side.
      default_wins += r.aite[d] == kNoOpponent && r.winflag[d] == 1;
    }
    const int w = basho_win_count(r), l = basho_loss_count(r);
    wins += w;
    losses += l;
    // Only ranks down to jyuuryou must account for every day, for example 8 wins, 5 losses and 2
    // absent days; lower ranks also have days without a bout.
    if (r.banduke_nameid <= banduke_class::jyuuryou && w + l + absent != kBashoDays) {
      out.push_back("sekitori " + std::to_string(s) + ": " + std::to_string(w) + " wins, " + std::to_string(l) +
                    " losses and " + std::to_string(absent) + " absent days");
    }
  }
  // Every fought bout gives one win and one loss, so the sums must balance once default wins are
  // taken out: 3 wins, 1 of them by default, go with 2 losses.
  if (wins - default_wins != losses) {
    out.push_back(std::to_string(wins) + " wins less " + std::to_string(default_wins) + " default wins against " +
                  std::to_string(losses) + " losses");
  }
  opponent_lists_check(out);
  return out;
}

// Covers the tables and the files but not the marks of the tournament, which day_mark_failures
// checks at its own moment.
std::vector<std::string> world_invariant_failures() {
  std::vector<std::string> out;
  save_ranges_hold(out);
  wrestlers_check(out);
  stables_open_check(out);
  ranking_check(out);
  members_check(out);
  elders_check(out);
  association_check(out);
  archives_check(out);
  retire_archives_check(out);
  return out;
}

// Reads only tables in memory, not the working folder, so it does not depend on the archives
// having been written.
std::vector<std::string> elder_invariant_failures() {
  std::vector<std::string> out;
  elders_check(out);
  association_check(out);
  return out;
}

}  // namespace testing_support
