/*
 * Runs the director election as a chain of steps over one shared working record, riji_election,
 * which the code here reaches as e. Each step reads what the one before it left there: faction
 * sizes and leanings, then candidates, votes, elected directors, the chairman's vote and last the
 * vice-directors. Posts are written straight into the riji_flag of the elder rows, which wipes the
 * old ones, so riji_flag_before_take has to run before the election. Screens and CSV files only
 * read the results. Between steps the window is checked, and once it is gone the run stops with -1
 * and leaves the remaining steps undone.
 */
#include "people/elections.h"

#include <algorithm>
#include <cstdio>
#include <numeric>
#include <string>

#include "model/heya.h"
#include "model/paths.h"
#include "model/shell.h"
#include "model/text_field.h"
#include "model/ui_text.h"
#include "model/world.h"
#include "model/world_reset.h"
#include "people/elder_rows.h"
#include "people/renewal.h"
#include "platform/cp932.h"
#include "platform/format.h"
#include "platform/kit.h"
#include "platform/win_files.h"
#include "tournament_rules/withdrawals.h"
#include "ui/frame.h"
#include "ui/palette.h"
#include "ui/present.h"

std::array<std::uint8_t, kTosiyoriCount> riji_flag_before{};
RijiElection riji_election{};

namespace {

constexpr int kBaseStart = 10;
constexpr int kBaseLimit = 106;  // 106 / base would be 0 beyond it
constexpr int kAttemptLimit = 1000;
constexpr int kVoteDraws = 10002;
// Larger than ordinary popularity values, so an elder with this penalty sorts behind the others
// but is not shut out from standing.
constexpr std::int32_t kBorrowedPenalty = 9'999'999;
// Real ratios are 0 or more, so a faction without elders sorts below each faction that has some.
constexpr std::int32_t kNoRatio = -99'999;
constexpr int kCategoryTextBytes = 11;

// Screen entries.
// Each screen's own line that only asks for a press (11356, 11358, 11359,
// 11369, 11374, 11376, 11379, 11383, 11394) gives way to the kit's wait line.
constexpr int kOpening = 11355;
constexpr int kNoCandidates = 11357;   // with the faction
constexpr int kFactionsTitle = 11360;  // 11361 when more than ten stand
constexpr int kFactionsHeader = 11362;
constexpr int kFactionName = 11363;  // 11363-11366: name, elders, quota, elected
constexpr int kCandidatesTitle = 11367;
constexpr int kCandidatesTie = 11368;
constexpr int kElectedMark = 11370;
constexpr int kCandidateVotes = 11371;  // 11372 without the votes
constexpr int kChairmanVote = 11373;
constexpr int kChairmanVotes = 11375;  // with the row
constexpr int kChairmanTitle = 11377;
constexpr int kChairmanTie = 11378;
constexpr int kChairmanMark = 11380;
constexpr int kChairmanLine = 11381;
constexpr int kPostsTitle = 11382;
constexpr int kPostLine = 11384;
constexpr int kCategoryText = 11385;  // 11385-11391
constexpr int kViceTitle = 11392;
constexpr int kViceLine = 11395;

// A reference and not a copy: election_reset and riji_election_run clear the public riji_election
// by assigning to it.
RijiElection& e = riji_election;

TosiyoriRecord& row_of(int row) { return tosiyori_table[static_cast<std::size_t>(row)]; }
std::size_t at(int i) { return static_cast<std::size_t>(i); }

// A row that holds a stable: it votes and may stand.
bool seated(int row) { return tosiyori_borne(row); }

std::string faction_name(int itimon) {
  const ItimonRecord* f = faction_record(itimon);
  return f == nullptr ? std::string() : text_of(f->itimon_name);
}
bool faction_exists(int f) { return itimon_table[at(f)].omo_heyaID != -1; }

// A stable descending order of `rows` by `key`.
template <class Key>
void order_by(std::array<std::int32_t, kTosiyoriCount>& rows, Key key) {
  // Stability matters here, because rows with equal keys keep the order they came in. A list
  // copied from popularity and sorted by votes therefore settles ties by popularity.
  std::stable_sort(rows.begin(), rows.end(), [&](std::int32_t a, std::int32_t b) { return key(a) > key(b); });
}

// ---- 1. faction sizes and leanings ------------------------------------------------------
bool faction_head(int row) {
  const TosiyoriRecord& t = row_of(row);
  const ItimonRecord* f = faction_record(t.itimonID);
  // The master of the stable named by the faction's omo_heyaID. A faction with omo_heyaID -1 has
  // no head, and more than one row may pass if several masters share that stable.
  return f != nullptr && seated(row) && f->omo_heyaID != -1 && t.heyaID == f->omo_heyaID && t.sisyou_flag == 1;
}

// GetRand includes its upper bound, so a head draws a leaning from 0 to 3. The seated elders of a
// faction then all take over the leaning of one head. Rows outside the factions keep the 0 that
// riji_election_run put there.
void leanings_draw() {
  faction_elder_counts(e.tosiyorisuu);
  for (int row = 0; row < kTosiyoriCount; ++row) {
    if (faction_head(row)) e.senkyo_keikou[at(row)] = static_cast<std::uint8_t>(GetRand(3));
  }
  std::array<int, kItimonCount> first_head;
  first_head.fill(-1);
  // Walking from the last row down lets the lowest head row write last, so it is the one kept when
  // a faction has several.
  for (int row = kTosiyoriCount - 1; row >= 0; --row) {
    if (faction_head(row)) first_head[at(row_of(row).itimonID)] = row;
  }
  for (int row = 0; row < kTosiyoriCount; ++row) {
    if (!seated(row) || faction_record(row_of(row).itimonID) == nullptr) continue;
    const int head = first_head[at(row_of(row).itimonID)];
    // Copying in place is harmless to the source, since the chosen head only copies its own value
    // onto itself. The draws of other heads in the faction are overwritten.
    e.senkyo_keikou[at(row)] = head < 0 ? 0 : e.senkyo_keikou[at(head)];
  }
}

// ---- 2. candidates ------------------------------------------------------------------------
std::int32_t election_popularity(const TosiyoriRecord& t) {
  // Only positive popularity is scaled by age; a negative value counts in full at any age. A
  // popularity of 8000 gives 31 at age 39, 2000 at 44, 4000 at 49 and 8000 at 57, then drops to
  // 8000 / 256 = 31 at 58 and 8000 / 768 = 10 at 60.
  const std::int64_t j = t.jinbou;
  std::int64_t v = j;
  if (j > 0) {
    if (t.age < 40) v = j / 256;
    else if (t.age < 45) v = j / 4;
    else if (t.age < 50) v = j / 2;
    else if (t.age <= 57) v = j;
    else v = j / (256 * (static_cast<std::int64_t>(t.age) - 57));
  }
  if (tosiyori_lined_up(t)) v -= kBorrowedPenalty;
  // The sum is made in 64 bits and held at INT32_MIN, so subtracting the penalty from a very low
  // popularity can't wrap round to a high one.
  return static_cast<std::int32_t>(std::max<std::int64_t>(v, INT32_MIN));
}

// The rikkouho_flag test keeps a row from being taken twice, so the flags have to be cleared
// before each attempt.
bool may_stand(int row, int f) {
  const TosiyoriRecord& t = row_of(row);
  return t.itimonID == f && e.rikkouho_flag[at(row)] == 0 && t.sisyou_flag == 1 && t.cate != 5 && t.cate != 6 &&
         seated(row);
}

// Repeats the whole selection with growing quotas until at least ten candidates stand. If the
// search runs out first, the candidates of the last attempt stay in e and the election goes on
// with them.
void candidates_find() {
  int base = kBaseStart;
  for (int attempt = 0;; ++attempt) {
    e.attempts = attempt + 1;
    for (int f = 0; f < kItimonCount; ++f) {
      // The quota is a share of the faction's elders plus 0 or 1 at random. With base 10 the
      // divisor is 106 / 10 = 10, so 25 elders give 2 or 3. From base 54 on the divisor is 1 and
      // the quota covers the whole faction.
      e.rikkouhosuu[at(f)] = GetRand(1) + e.tosiyorisuu[at(f)] / (kBaseLimit / base);
    }
    for (int row = 0; row < kTosiyoriCount; ++row) e.senkyo_jinbou[at(row)] = election_popularity(row_of(row));
    std::iota(e.popularity.begin(), e.popularity.end(), 0);
    order_by(e.popularity, [](int r) { return e.senkyo_jinbou[at(r)]; });
    e.rikkouho_flag.fill(0);
    e.candidates = 0;
    for (int f = 0; f < kItimonCount; ++f) {
      int standing = 0;
      // Walks the popularity order, so the quota goes to the most popular eligible rows. A faction
      // with too few of them simply fields fewer, and rikkouhosuu still holds the quota and not
      // the number standing.
      for (int k = 0; k < kTosiyoriCount && standing < e.rikkouhosuu[at(f)]; ++k) {
        const int row = e.popularity[at(k)];
        if (!may_stand(row, f)) continue;
        e.rikkouho_flag[at(row)] = 1;
        ++standing;
      }
      e.candidates += standing;
    }
    if (e.candidates >= kDirectorSeats) return;
    // The step is 0 for the first ten attempts, which differ only by the random part of the
    // quotas. After that the base grows faster and faster: it is 20 after attempt 19, 40 after 29,
    // 70 after 39 and 106 after 48. Attempt 49 takes it to 110 and ends the search.
    base += attempt / 10;
    // Returning before the next round keeps the base at 106 or less, so the divisor 106 / base is
    // never 0.
    if (attempt > kAttemptLimit || base > kBaseLimit) return;
  }
}

// ---- 3. votes -------------------------------------------------------------------------------
void vote_cast(int voter, int candidate) {
  // The running tally matters during the voting, because the faction step reads it to spread votes
  // over its candidates.
  e.rijisen_touhyousaki[at(voter)] = candidate;
  ++e.tokuhyousuu[at(candidate)];
}

// The first candidate in election-popularity order that `pick` takes; -1 none.
template <class Pick>
int first_candidate(Pick pick) {
  for (const std::int32_t row : e.popularity) {
    if (e.rikkouho_flag[at(row)] == 1 && pick(row)) return row;
  }
  return -1;
}

// A drawn row that is a candidate `pick` takes, within the draw bound; -1 none.
template <class Pick>
int drawn_candidate(Pick pick) {
  for (int n = 0; n < kVoteDraws; ++n) {
    const int k = GetRand(kTosiyoriCount - 1);
    if (e.rikkouho_flag[at(k)] == 1 && pick(k)) return k;
  }
  return -1;
}

// Each seated elder votes at most once: a rijisen_touhyousaki of -1 marks one who has yet to vote,
// and a later step only sees those whom the earlier ones left over. The steps widen from the
// voter's own stable to the faction, then the same leaning, then any candidate, so their order
// decides the result.
void votes_cast() {
  e.rijisen_touhyousaki.fill(-1);
  e.tokuhyousuu.fill(0);
  auto voting = [](int row) { return seated(row) && e.rijisen_touhyousaki[at(row)] == -1; };
  for (int v = 0; v < kTosiyoriCount; ++v) {
    if (!voting(v)) continue;
    // A candidate matches its own stable too, so it votes for itself unless a more popular
    // candidate shares the stable.
    const int c = first_candidate([v](int r) { return row_of(r).heyaID == row_of(v).heyaID; });
    if (c >= 0) vote_cast(v, c);
  }
  for (int v = 0; v < kTosiyoriCount; ++v) {
    const int f = row_of(v).itimonID;
    // The quota test also guards the division below, as a faction's quota can be 0.
    if (!voting(v) || faction_record(f) == nullptr || e.rikkouhosuu[at(f)] <= 0) continue;
    // With 25 elders and a quota of 3 the share is 8. A candidate still accepts a vote while it
    // has 8, so it can reach 9 here before the votes pass to the next one in popularity order.
    const std::int32_t share = e.tosiyorisuu[at(f)] / e.rikkouhosuu[at(f)];
    const int c =
        first_candidate([f, share](int r) { return row_of(r).itimonID == f && e.tokuhyousuu[at(r)] <= share; });
    if (c >= 0) vote_cast(v, c);
  }
  for (int v = 0; v < kTosiyoriCount; ++v) {
    if (!voting(v)) continue;
    // The draw bound ends the search when no candidate has the voter's leaning. Such a voter is
    // left to the last step.
    const int c = drawn_candidate([v](int k) { return e.senkyo_keikou[at(k)] == e.senkyo_keikou[at(v)]; });
    if (c >= 0) vote_cast(v, c);
  }
  for (int v = 0; v < kTosiyoriCount; ++v) {
    if (!voting(v)) continue;
    const int c = drawn_candidate([](int) { return true; });
    if (c >= 0) vote_cast(v, c);
  }
  // Counts again from the recorded votes, skipping elders whose entry is still -1, so the totals
  // match rijisen_touhyousaki exactly.
  e.tokuhyousuu.fill(0);
  for (const std::int32_t c : e.rijisen_touhyousaki) {
    if (tosiyori_row_valid(c) && e.rikkouho_flag[at(c)] == 1) ++e.tokuhyousuu[at(c)];
  }
}

// ---- 4. directors elected -------------------------------------------------------------------
void directors_elect() {
  // Starting from the popularity order makes popularity the tie-break: of two rows with 7 votes
  // each, the more popular one comes first.
  e.votes = e.popularity;
  order_by(e.votes, [](int r) { return e.tokuhyousuu[at(r)]; });
  e.tousen_flag.fill(0);
  e.tousensuu.fill(0);
  int elected = 0;
  for (int k = 0; k < kTosiyoriCount && elected < kDirectorSeats; ++k) {
    const int row = e.votes[at(k)];
    // Seats go by place in the vote order alone. When fewer than ten rows received votes, the
    // seats left over go to the most popular seated rows with none.
    if (!seated(row)) continue;
    e.tousen_flag[at(row)] = 1;
    ++elected;
    if (faction_record(row_of(row).itimonID) != nullptr) ++e.tousensuu[at(row_of(row).itimonID)];
  }
}

// ---- 6, 7. chairman vote and director posts ---------------------------------------------------
bool elected(int row) { return e.tousen_flag[at(row)] == 1 && seated(row); }

// Each elected director votes for the most popular elected one whose leaning has the same parity,
// so leanings 1 and 3 vote together. A director always matches at least itself and so always casts
// a vote, and the votes gather on at most two rows, one for even and one for odd leanings.
void chairman_elect() {
  e.rijichousen_touhyousaki.fill(-1);
  e.rijichousen_tokuhyousuu.fill(0);
  for (int v = 0; v < kTosiyoriCount; ++v) {
    if (!elected(v)) continue;
    for (const std::int32_t row : e.popularity) {
      if (elected(row) && e.senkyo_keikou[at(row)] % 2 == e.senkyo_keikou[at(v)] % 2) {
        e.rijichousen_touhyousaki[at(v)] = row;
        ++e.rijichousen_tokuhyousuu[at(row)];
        break;
      }
    }
  }
  // Clears the posts of all rows, including those not elected this time. From here on the former
  // posts can be read only from riji_flag_before.
  for (TosiyoriRecord& t : tosiyori_table) post_set(t.riji_flag, kPostNone);
  e.chairman = e.popularity;
  // Directors without votes tie at 0 and keep their popularity order behind those voted for. That
  // order hands out the posts, the first elected row becoming chairman.
  order_by(e.chairman, [](int r) { return e.rijichousen_tokuhyousuu[at(r)]; });
  int post = kPostChairman;
  for (const std::int32_t row : e.chairman) {
    if (e.tousen_flag[at(row)] == 1 && post <= kPostDirectorLast) post_set(row_of(row).riji_flag, post++);
  }
}

// ---- 10. vice-directors ---------------------------------------------------------------------
void vice_directors_choose() {
  // Picks up to three elders, starting with the factions that won the fewest seats for their size.
  // It needs tousensuu from directors_elect and the posts from chairman_elect, since a row that
  // already holds a post is passed over.
  std::array<std::int32_t, kItimonCount> ratio;
  for (int f = 0; f < kItimonCount; ++f) {
    const std::int32_t n = e.tosiyorisuu[at(f)];
    // Seats per 10,000 elders, which keeps the comparison in integers: 2 seats for 30 elders give
    // 666, and 1 seat for 10 gives 1000.
    ratio[at(f)] = n > 0 ? e.tousensuu[at(f)] * 10000 / n : kNoRatio;
  }
  std::array<std::int32_t, kItimonCount> factions;
  std::iota(factions.begin(), factions.end(), 0);
  std::stable_sort(factions.begin(), factions.end(), [&](int a, int b) { return ratio[at(a)] > ratio[at(b)]; });
  jinbou_order_rebuild();
  // The former posts each pass accepts: 1-13, 1-14, any.
  constexpr std::array<int, 3> kFormerLast = {kPostIin, kPostShunin, -1};
  int chosen = 0;
  for (const int former_last : kFormerLast) {
    // Factions with at least three elders are tried first, then those with two, then one. A turn
    // takes at most one elder from a faction, but a large faction gets another chance at each
    // lower t.
    for (int t = 3; t >= 1 && chosen < 3; --t) {
      // The order is descending, so walking it backwards meets the least represented faction
      // first. Factions without elders stand at the very end and are skipped by the size test, as
      // t is at least 1.
      for (int k = kItimonCount - 1; k >= 0 && chosen < 3; --k) {
        const int f = factions[at(k)];
        if (e.tosiyorisuu[at(f)] < t) continue;
        for (const std::int32_t row : jinbou_order) {
          const TosiyoriRecord& r = row_of(row);
          // Taken from the saved flags, because chairman_elect has already cleared the current
          // ones.
          const int former = post_of(riji_flag_before[at(row)]);
          if (r.itimonID != f || !seated(row) || post_of(r.riji_flag) != kPostNone || r.keishousha_rikisi != -1 ||
              r.age > 58 || (former_last > 0 && (former < 1 || former > former_last)))
            continue;
          post_set(row_of(row).riji_flag, kPostViceDirector);
          ++chosen;
          break;
        }
      }
    }
  }
}

// ---- screens --------------------------------------------------------------------------------
// The values a line of the screens shows for an elder row.
struct RowTexts {
  std::string faction, heya, name, sikona;
};
RowTexts row_texts(int row) {
  const TosiyoriRecord& t = row_of(row);
  return {faction_name(t.itimonID), text_of(heya_name_of(t.heyaID)), text_of(t.tosiyori_name),
          text_of(t.geneki_sikona)};
}

// The list pages stand on the frame's border with their columns from the
// notice's margin: a column the layout places at x is drawn at kNoticeLeft +
// x, the title on the notice's top line, and the kit's wait line below. A
// line of names is drawn smaller where long names would run past the margin.
constexpr int kTitleY = kNoticeTop;
constexpr int kTieY = 436;  // a tie's line, clear of the wait line
void text_draw(int x, int y, const std::string& text) {
  fitted_string(kNoticeLeft + x, y, kNoticeRight, text, colour_text());
}
void entry_draw(int x, int y, int entry) { DrawString(kNoticeLeft + x, y, ui(entry), colour_text()); }
void mark_draw(int y, int entry) { DrawString(kNoticeLeft, y, ui(entry), colour_warning()); }
void title_draw(int entry) {
  ui_frame_plain_draw();
  entry_draw(0, kTitleY, entry);
}

// The list page drawn, with the wait line, presented and a press; false
// when the window went.
bool screen_wait() {
  notice_wait_line_draw();
  present_frame();
  wait_input_release_press();
  return !window_gone_check();
}

// A one-line notice on the kit's page.
bool notice_show(const std::string& line) {
  notice_page({{line, 0, 369, colour_text()}});
  return !window_gone_check();
}

bool factions_screen() {
  title_draw(e.candidates <= kDirectorSeats ? kFactionsTitle : kFactionsTitle + 1);
  entry_draw(0, 40, kFactionsHeader);
  for (int f = 0; f < kItimonCount; ++f) {
    if (!faction_exists(f)) continue;
    // The line is fixed by the faction's number, so faction 3 is drawn at y 155 and a faction that
    // doesn't exist leaves a gap.
    const int y = 80 + 25 * f;
    text_draw(0, y, entry_text(kFactionName, faction_name(f)));
    text_draw(100, y, entry_text(kFactionName + 1, e.tosiyorisuu[at(f)]));
    text_draw(200, y, entry_text(kFactionName + 2, e.rikkouhosuu[at(f)]));
    text_draw(300, y, entry_text(kFactionName + 3, e.tousensuu[at(f)]));
  }
  return screen_wait();
}

// Reads the live posts, so it holds for this election only after chairman_elect has run.
bool director(int row) {
  const int p = post_of(row_of(row).riji_flag);
  return p >= kPostChairman && p <= kPostDirectorLast;
}

bool candidates_screen() {
  title_draw(kCandidatesTitle);
  // Places ten and eleven of the vote order: equal counts there mean that the last seat was
  // settled by popularity.
  if (e.tokuhyousuu[at(e.votes[9])] == e.tokuhyousuu[at(e.votes[10])]) entry_draw(100, kTieY, kCandidatesTie);
  int n = 0;
  for (int f = 0; f < kItimonCount; ++f) {
    if (e.rikkouhosuu[at(f)] <= 0) continue;
    for (int row = 0; row < kTosiyoriCount; ++row) {
      if (row_of(row).itimonID != f || e.rikkouho_flag[at(row)] != 1 || !seated(row)) continue;
      // Counts the lines drawn and not the rows passed, so the list closes up at y 60, 85, 110 and
      // so on across factions.
      const int y = 60 + 25 * n++;
      if (director(row)) mark_draw(y, kElectedMark);
      const RowTexts s = row_texts(row);
      const std::int32_t age = row_of(row).age;
      text_draw(20, y,
                e.candidates > kDirectorSeats
                    ? entry_text(kCandidateVotes, s.faction, s.heya, s.name, s.sikona, age, e.tokuhyousuu[at(row)])
                    : entry_text(kCandidateVotes + 1, s.faction, s.heya, s.name, s.sikona, age));
    }
  }
  return screen_wait();
}

bool chairman_screen() {
  title_draw(kChairmanTitle);
  // The first two places of the chairman order have equal votes, so popularity decided between
  // them.
  if (e.rijichousen_tokuhyousuu[at(e.chairman[0])] == e.rijichousen_tokuhyousuu[at(e.chairman[1])]) {
    entry_draw(100, kTieY, kChairmanTie);
  }
  int n = 0;
  for (int f = 0; f < kItimonCount; ++f) {
    if (e.rikkouhosuu[at(f)] <= 0) continue;
    for (int row = 0; row < kTosiyoriCount; ++row) {
      if (row_of(row).itimonID != f || !director(row) || !seated(row)) continue;
      const int y = 60 + 25 * n++;
      if (post_of(row_of(row).riji_flag) == kPostChairman) mark_draw(y, kChairmanMark);
      const RowTexts s = row_texts(row);
      const int voted = e.rijichousen_touhyousaki[at(row)];
      const std::string voted_name = tosiyori_row_valid(voted) ? text_of(row_of(voted).tosiyori_name) : std::string();
      text_draw(20, y,
                entry_text(kChairmanLine, s.faction, s.heya, s.name, s.sikona, row_of(row).age,
                           e.rijichousen_tokuhyousuu[at(row)], voted_name));
    }
  }
  return screen_wait();
}

// Lists the directors in order of post. One row is looked up for each post, and the titles are
// stored from index 0 while the posts count from 1.
bool posts_screen() {
  title_draw(kPostsTitle);
  int n = 0;
  for (int p = kPostChairman; p <= kPostDirectorLast; ++p) {
    for (int row = 0; row < kTosiyoriCount; ++row) {
      if (post_of(row_of(row).riji_flag) != p) continue;
      if (seated(row)) {
        const RowTexts s = row_texts(row);
        text_draw(0, 60 + 25 * n++,
                  entry_text(kPostLine, text_of(riji_title[at(p - 1)]), s.faction, s.heya, s.name, s.sikona,
                             row_of(row).age));
      }
      break;
    }
  }
  return screen_wait();
}

// Runs after chairman_elect, as the later pages show its votes and posts. Each page reports a lost
// window, and the first false ends the whole sequence.
bool election_screens() {
  if (!notice_show(ui(kOpening))) return false;
  for (int f = 0; f < kItimonCount; ++f) {
    if (faction_exists(f) && e.rikkouhosuu[at(f)] == 0 && !notice_show(entry_text(kNoCandidates, faction_name(f))))
      return false;
  }
  if (!factions_screen() || !candidates_screen()) return false;
  if (!notice_show(ui(kChairmanVote))) return false;
  for (int row = 0; row < kTosiyoriCount; ++row) {
    if (!seated(row) || e.rijichousen_tokuhyousuu[at(row)] <= 0) continue;
    const RowTexts s = row_texts(row);
    if (!notice_show(entry_text(kChairmanVotes, s.faction, s.heya, s.name, s.sikona, row_of(row).age))) return false;
  }
  return chairman_screen() && posts_screen();
}

// Relies on the jinbou_order that vice_directors_choose rebuilt, so the lines come out in the same
// order in which the elders were considered.
bool vice_screen() {
  title_draw(kViceTitle);
  int n = 0;
  for (const std::int32_t row : jinbou_order) {
    if (post_of(row_of(row).riji_flag) != kPostViceDirector || !seated(row)) continue;
    const RowTexts s = row_texts(row);
    text_draw(0, 60 + 25 * n++, entry_text(kViceLine, s.faction, s.heya, s.name, s.sikona, row_of(row).age));
  }
  return screen_wait();
}

// ---- the CSV files --------------------------------------------------------------------------
void csv_write(const char* path, const std::string& text) {
  // Binary mode keeps the \r\n already in the text as it is; text mode on Windows would write
  // \r\r\n.
  std::FILE* f = plat::open_file(path, "wb");
  if (f == nullptr) return;  // a diagnostic: skipped
  std::fwrite(text.data(), 1, text.size(), f);
  std::fclose(f);
}

void rijisen_csv_write() {
  static const std::string header = plat::cp932_from_utf8("一門ID,一門名,年寄数,立候補数,当選数\r\n");
  std::string text = header;
  for (int f = 0; f < kItimonCount; ++f) {
    if (!faction_exists(f)) continue;
    text += format_checked("%d,%s,%d,%d,%d\r\n",
                           {f, faction_name(f), e.tosiyorisuu[at(f)], e.rikkouhosuu[at(f)], e.tousensuu[at(f)]});
  }
  csv_write(paths.debug_rijisen_csv, text);
}

std::string category_text(const TosiyoriRecord& t) {
  // A wrestler in keishousha_rikisi takes precedence over cate. Otherwise cate 1 gives entry
  // 11387, cate 4 gives 11390, and 5 or more gives 11391. A cate below 1 leaves the column empty.
  int entry = -1;
  if (t.keishousha_rikisi != -1) entry = t.sisyou_flag == 1 ? kCategoryText : kCategoryText + 1;
  else if (t.cate >= 1 && t.cate <= 4) entry = kCategoryText + 1 + t.cate;
  else if (t.cate >= 5) entry = kCategoryText + 6;
  if (entry < 0) return {};
  const std::string full = ui(entry);
  // The length comes from cp932_cut_length and is not simply 11, since a CP932 character can take
  // two bytes.
  return full.substr(0, plat::cp932_cut_length(full, kCategoryTextBytes));
}

// Header, format string and value list have to keep the same 27 columns in the same order. The
// file is written before the vice-directors are chosen, so its post column doesn't show them, and
// that column is printed as a signed byte.
void rijichousen_csv_write() {
  static const std::string header = plat::cp932_from_utf8(
      "年寄ID,年寄名,年,月,年齢,カテ,就任年,部屋ID,部屋名,一門ID,一門名,現役時通算力士ID,現役時四股名,師匠フラグ,人望,"
      "理事フラグ,継承者通算力士ID,継承予定力士,継承者年寄ID,継承予定年寄,選挙人望,立候補フラグ,当選フラグ,得票数,"
      "理事選投票先,理事長選得票数,理事長選投票先\r\n");
  std::string text = header;
  for (int row = 0; row < kTosiyoriCount; ++row) {
    const TosiyoriRecord& t = row_of(row);
    const bool wrestler = rikisi_slot_valid(t.keishousha_rikisi);
    // A valid slot is turned into the wrestler's rikisiID. Any other value, such as -1, is written
    // as it stands.
    const std::int32_t holder_id = wrestler ? rikisi_table[at(t.keishousha_rikisi)].rikisiID : t.keishousha_rikisi;
    const std::string holder = wrestler ? text_of(ring_name_of(t.keishousha_rikisi)) : std::string();
    const std::string successor =
        tosiyori_row_valid(t.keishousha_tosiyoriID) ? text_of(row_of(t.keishousha_tosiyoriID).tosiyori_name) : "";
    const std::string heya = heya_id_valid(t.heyaID) ? text_of(heya_name[at(t.heyaID)]) : "";
    // clang-format off
    text += format_checked(
        "%d,%s,%d,%d,%d,%s,%d,%d,%s,%d,%s,%d,%s,%d,%d,%d,%d,%s,%d,%s,%d,%d,%d,%d,%d,%d,%d\r\n",
        {row, text_of(t.tosiyori_name), year, month, t.age, category_text(t), t.shuuninnen, t.heyaID, heya,
         t.itimonID, faction_name(t.itimonID), t.geneki_rikisiID, text_of(t.geneki_sikona), t.sisyou_flag, t.jinbou,
         static_cast<std::int8_t>(t.riji_flag), holder_id, holder, t.keishousha_tosiyoriID, successor,
         e.senkyo_jinbou[at(row)], e.rikkouho_flag[at(row)], e.tousen_flag[at(row)], e.tokuhyousuu[at(row)],
         e.rijisen_touhyousaki[at(row)], e.rijichousen_tokuhyousuu[at(row)], e.rijichousen_touhyousaki[at(row)]});
    // clang-format on
  }
  csv_write(paths.debug_rijichousen_csv, text);
}

void election_reset() {
  riji_flag_before.fill(0);
  e = {};
}
// The variable exists for its initialiser, which registers the reset while static objects are set
// up.
[[maybe_unused]] const bool registered = world_reset_register(&election_reset);

}  // namespace

void riji_flag_before_take() {
  for (int row = 0; row < kTosiyoriCount; ++row) riji_flag_before[at(row)] = row_of(row).riji_flag;
}

void faction_elder_counts(std::array<std::int32_t, kItimonCount>& counts) {
  counts.fill(0);
  for (int row = 0; row < kTosiyoriCount; ++row) {
    if (seated(row) && faction_record(row_of(row).itimonID) != nullptr) ++counts[at(row_of(row).itimonID)];
  }
}

bool riji_election_due() { return year % 2 == 1 && month == 1; }

// Clearing e first matters, because several steps write only the rows that concern them and would
// otherwise leave values of an earlier election in the others.
int riji_election_run() {
  e = {};
  leanings_draw();
  if (window_gone_check()) return -1;
  candidates_find();
  if (window_gone_check()) return -1;
  votes_cast();
  if (window_gone_check()) return -1;
  directors_elect();
  if (window_gone_check()) return -1;
  rijisen_csv_write();
  if (window_gone_check()) return -1;
  chairman_elect();
  if (window_gone_check()) return -1;
  // Asked once, so that the pages before and after the choice of vice-directors are either both
  // shown or both left out.
  const bool shown = season_screen_shown();
  if (shown && !election_screens()) return -1;
  rijichousen_csv_write();
  if (window_gone_check()) return -1;
  vice_directors_choose();
  if (window_gone_check()) return -1;
  if (shown && !vice_screen()) return -1;
  return 0;
}
