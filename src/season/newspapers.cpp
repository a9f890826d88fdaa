#include "season/newspapers.h"

#include <algorithm>
#include <initializer_list>
#include <limits>
#include <numeric>
#include <string>
#include <vector>

#include "model/saved.h"
#include "model/shell.h"
#include "model/ui_text.h"
#include "model/world.h"
#include "platform/format.h"
#include "platform/kit.h"
#include "schedule/banduke_work.h"
#include "tournament_rules/withdrawals.h"
#include "ui/fonts.h"
#include "ui/frame.h"
#include "ui/palette.h"
#include "ui/present.h"

namespace {

std::size_t at(int i) { return static_cast<std::size_t>(i); }
RikisiRecord& rec(std::int32_t slot) { return rikisi_table[at(slot)]; }
int rank_class(std::int32_t slot) { return rec(slot).banduke_nameid; }
// The stable's offer flag; a wrestler without a valid stable counts as outside the offers.
int offer_flag_of(std::int32_t slot) {
  const int h = rec(slot).heyaID;
  return heya_id_valid(h) ? heya_table[at(h)].offer_flag : 0;
}
const char* name_of(std::int32_t slot) { return sikona_of_slot(slot); }
const char* basho_name() { return basho_name_of_month(month); }
const char* technique_name(int t) {
  return t >= 0 && t < static_cast<int>(sinbun_word_table.size()) ? sinbun_word_table[at(t)].data() : "";
}
std::int32_t wins_now(std::int32_t slot) { return basho_win_count(rec(slot)); }
constexpr int kTopDivisionPlaces = 40;
// The top division's wrestlers in ranking order.
std::vector<std::int32_t> top_division() {
  std::vector<std::int32_t> slots;
  for (int p = 0; p < kTopDivisionPlaces; ++p)
    if (rikisi_slot_valid(banduke_order[at(p)])) slots.push_back(banduke_order[at(p)]);
  return slots;
}

// ---- drawing ---------------------------------------------------------------------------
constexpr int kFontHeadline = 24, kFontBig = 32;
constexpr int kRow = 15;          // rows of body lines
constexpr int kAreaRight = 636;   // the main area's last column
constexpr int kAreaBottom = 365;  // the main area's last row
constexpr int kBodyX = 190;

using Args = std::initializer_list<FormatArg>;
std::string text_of(int entry, Args args) { return format_checked(ui(entry), args); }
// A line at the present size; one that would run below the main area is
// left out, so a long list stops at the paper's edge.
void line(int x, int y, int entry, Args args = {}) {
  if (y + GetFontSize() > kAreaBottom + 1) return;
  DrawString(x, y, text_of(entry, args).c_str(), colour_text());
}
// A headline at x, or left of it as far as the body lines' margin where the
// names it holds would carry it closer to the frame's border than a
// half-width space of its size; smaller only where it still would.
void headline(int x, int y, int entry, Args args = {}) {
  string_clear_of(x, kBodyX, y, kAreaRight + 1, text_of(entry, args), colour_text());
}

// The frame of either paper with its title entry.
void paper_frame(int title) {
  frame_screen_begin();
  DrawBox(187, 24, 637, 366, GetColor(50, 50, 50), 1);
  ui_font_set(Face::normal);
  DrawString(363, 25, ui(title), colour_text());
}
// The closing line of either paper on a cleared frame.
void paper_close(int entry) {
  frame_screen_begin();
  ui_font_set(Face::normal);
  DrawString(187, 369, ui(entry), colour_text());
  present_frame();
}

// ---- the front page ------------------------------------------------------------------------
struct NewsItem {
  std::int32_t slot;
  bool champion;  // won the last tournament
  bool fixer;     // a favourite, or of a stable in the offers
  bool strong;    // 10 wins or more in each of the last two tournaments
  int specialty;  // technique, -1 none
};

std::vector<NewsItem> newsworthy_items() {
  std::vector<NewsItem> items;
  for (const std::int32_t s : top_division()) {
    if (!sinbun_newsworthy(s)) continue;
    const RikisiRecord& r = rec(s);
    items.push_back({s, r.hist_yuushou[0] == 1, r.offer_target == 1 || offer_flag_of(s) == 1,
                     r.hist_win[0] >= 10 && r.hist_win[1] >= 10, sinbun_specialty(s)});
  }
  return items;
}

// The entries of one wrestler's story: the lead line (last champion and a
// fixer, last champion, a fixer, neither; each with his name), the specialty
// line (with the technique), the strong-run line after a specialty line and
// the strong-run line in its place.
struct Story {
  int champion_fixer, champion, fixer, neither, specialty, strong_after_specialty, strong_alone;
};
constexpr Story story_from(int first) {
  return {first, first + 1, first + 2, first + 3, first + 4, first + 5, first + 6};
}

// One newsworthy wrestler: headline, tournament line and name line chosen by
// whether he won the last tournament (each with his name, the second with
// the tournament's), then his story from y 110.
struct SoleStoryHead {
  int headline, tournament, name_line;
};
constexpr SoleStoryHead kSoleChampion{3432, 3433, 3434};
constexpr SoleStoryHead kSoleOther{3437, 3438, 3439};
constexpr Story kSoleStory{3435, 3436, 3440, 3441, 3442, 3443, 3444};

// Two to four: a headline (with every name when asked), the tournament line,
// the names line, and one story each with a separator between stories.
struct StoryPage {
  int headline, headline_x;
  bool headline_names;
  int tournament, names;
  std::array<int, 4> story;      // first entry of each story
  std::array<int, 3> separator;  // between story i and i + 1
};
constexpr std::array<StoryPage, 3> kStoryPages = {{
    /* 2 */ {3445, 243, true, 3446, 3447, {3448, 3456, 0, 0}, {3455, 0, 0}},
    /* 3 */ {3463, 291, false, 3464, 3465, {3466, 3474, 3482, 0}, {3473, 3481, 0}},
    /* 4 */ {3489, 291, false, 3490, 3491, {3492, 3500, 3508, 3516}, {3499, 3507, 3515}},
}};

// None, and five or more.
constexpr int kNoneHeadline = 3429, kNoneFirst = 3430, kNoneSecond = 3431;
constexpr int kManyHeadline = 3523, kManyTournament = 3524, kManyLead = 3525, kManyFixer = 3526, kManyOther = 3527,
              kManyClose = 3528;

// A story's lines from row y; the row after them.
int story_draw(const Story& e, const NewsItem& w, int y) {
  const int lead = w.champion ? (w.fixer ? e.champion_fixer : e.champion) : (w.fixer ? e.fixer : e.neither);
  line(kBodyX, y, lead, {name_of(w.slot)});
  y += kRow;
  if (w.specialty >= 0) {
    line(kBodyX, y, e.specialty, {technique_name(w.specialty)});
    y += kRow;
    if (w.strong) {
      line(kBodyX, y, e.strong_after_specialty);
      y += kRow;
    }
  } else if (w.strong) {
    line(kBodyX, y, e.strong_alone);
    y += kRow;
  }
  return y;
}

// The names of the items, as arguments of one line.
void names_line(int y, int entry, const std::vector<NewsItem>& items) {
  std::vector<const char*> n;
  for (const NewsItem& w : items) n.push_back(name_of(w.slot));
  switch (n.size()) {
    case 2: line(kBodyX, y, entry, {n[0], n[1]}); break;
    case 3: line(kBodyX, y, entry, {n[0], n[1], n[2]}); break;
    default: line(kBodyX, y, entry, {n[0], n[1], n[2], n[3]}); break;
  }
}

void front_page_draw() {
  const std::vector<NewsItem> items = newsworthy_items();
  const std::size_t n = items.size();
  if (n == 0) {
    SetFontSize(kFontHeadline);
    headline(291, 50, kNoneHeadline, {basho_name()});
    ui_font_set(Face::small);
    line(kBodyX, 80, kNoneFirst);
    line(kBodyX, 95, kNoneSecond);
  } else if (n == 1) {
    const NewsItem& w = items[0];
    const SoleStoryHead& e = w.champion ? kSoleChampion : kSoleOther;
    SetFontSize(kFontHeadline);
    headline(291, 50, e.headline, {name_of(w.slot)});
    ui_font_set(Face::small);
    line(kBodyX, 80, e.tournament, {basho_name()});
    line(kBodyX, 95, e.name_line, {name_of(w.slot)});
    story_draw(kSoleStory, w, 110);
  } else if (n <= 4) {
    const StoryPage& e = kStoryPages[n - 2];
    SetFontSize(kFontHeadline);
    if (e.headline_names) headline(e.headline_x, 50, e.headline, {name_of(items[0].slot), name_of(items[1].slot)});
    else headline(e.headline_x, 50, e.headline);
    ui_font_set(Face::small);
    line(kBodyX, 80, e.tournament, {basho_name()});
    names_line(95, e.names, items);
    int y = 110;
    for (std::size_t i = 0; i < n; ++i) {
      if (i > 0) {
        line(kBodyX, y, e.separator[i - 1]);
        y += kRow;
      }
      y = story_draw(story_from(e.story[i]), items[i], y);
    }
  } else {
    SetFontSize(kFontHeadline);
    headline(291, 50, kManyHeadline);
    ui_font_set(Face::small);
    line(kBodyX, 80, kManyTournament, {basho_name()});
    line(kBodyX, 95, kManyLead);
    int y = 110;
    for (const NewsItem& w : items) {
      line(kBodyX, y, w.fixer ? kManyFixer : kManyOther, {name_of(w.slot)});
      y += kRow;
    }
    line(kBodyX, y + kRow, kManyClose);
  }
}

// ---- the promotion page ------------------------------------------------------------------
// Yokoduna runs: one oozeki (headline with his name and the tournament's;
// two lines for a win, the first with his name, two for a runner-up place),
// or several (headline with the tournament's; per oozeki the same pairs of
// their own entries, a separator between).
struct RunLines {
  int won_first, won_second, runner_up_first, runner_up_second;
};
constexpr int kYokodunaOneHeadline = 3529, kYokodunaManyHeadline = 3534, kYokodunaManySeparator = 3539;
constexpr RunLines kYokodunaOne{3530, 3531, 3532, 3533};
constexpr RunLines kYokodunaMany{3535, 3536, 3537, 3538};
// Oozeki runs: headline with the tournament's; the first candidate's line and
// the others' (name, two-tournament wins), a separator between.
constexpr int kOozekiHeadline = 3540, kOozekiFirst = 3541, kOozekiOther = 3542, kOozekiSeparator = 3543;
constexpr int kOozekiRunWins = 18;
// Nobody: a line and one of three by (month div 2) mod 3.
constexpr int kNoRunsLine = 3544;
constexpr std::array<int, 3> kNoRunsSecond = {3545, 3546, 3547};
constexpr int kRunsX = 219;

std::int32_t two_tournament_wins(std::int32_t s) { return rec(s).sanyaku_win[1] + rec(s).sanyaku_win[2]; }
bool winning_record(std::int32_t s, int k) { return rec(s).hist_win[at(k)] > rec(s).hist_lost[at(k)]; }

void promotion_page_draw() {
  std::vector<std::int32_t> yokoduna_runs, oozeki_runs;
  for (const std::int32_t s : top_division()) {
    const int c = rank_class(s);
    if (c == banduke_class::oozeki && rec(s).oozeki_yuushou[1] >= 1) yokoduna_runs.push_back(s);
    if ((c == banduke_class::sekiwake || c == banduke_class::komusubi) && two_tournament_wins(s) >= kOozekiRunWins &&
        winning_record(s, 0) && winning_record(s, 1))
      oozeki_runs.push_back(s);
  }
  auto run_pair = [](const RunLines& e, std::int32_t s, int y) {
    const bool won = rec(s).oozeki_yuushou[1] == 1;
    line(kBodyX, y, won ? e.won_first : e.runner_up_first, {name_of(s)});
    line(kBodyX, y + kRow, won ? e.won_second : e.runner_up_second);
    return y + 2 * kRow;
  };
  int y = 50;
  if (yokoduna_runs.size() == 1) {
    SetFontSize(kFontHeadline);
    headline(kRunsX, y, kYokodunaOneHeadline, {name_of(yokoduna_runs[0]), basho_name()});
    ui_font_set(Face::small);
    y = run_pair(kYokodunaOne, yokoduna_runs[0], y + 30);
  } else if (!yokoduna_runs.empty()) {
    SetFontSize(kFontHeadline);
    headline(kRunsX, y, kYokodunaManyHeadline, {basho_name()});
    ui_font_set(Face::small);
    y += 30;
    for (std::size_t i = 0; i < yokoduna_runs.size(); ++i) {
      if (i > 0) {
        line(kBodyX, y, kYokodunaManySeparator);
        y += kRow;
      }
      y = run_pair(kYokodunaMany, yokoduna_runs[i], y);
    }
  }
  if (!oozeki_runs.empty()) {
    SetFontSize(kFontHeadline);
    if (y + kFontHeadline <= kAreaBottom + 1) headline(kRunsX, y, kOozekiHeadline, {basho_name()});
    ui_font_set(Face::small);
    y += 30;
    for (std::size_t i = 0; i < oozeki_runs.size(); ++i) {
      if (i > 0) {
        line(kBodyX, y, kOozekiSeparator);
        y += kRow;
      }
      line(kBodyX, y, i == 0 ? kOozekiFirst : kOozekiOther,
           {name_of(oozeki_runs[i]), two_tournament_wins(oozeki_runs[i])});
      y += kRow;
    }
  }
  if (yokoduna_runs.empty() && oozeki_runs.empty()) {
    ui_font_set(Face::small);
    line(kBodyX, 160, kNoRunsLine);
    line(kBodyX, 175, kNoRunsSecond[at((month / 2) % 3)]);
  }
}

// ---- the stable ranking ----------------------------------------------------------------------
std::int64_t points_of(int h) { return heya_table[at(h)].points; }
std::int64_t members_of(int h) { return heya_member_count[at(h)]; }
std::int64_t offer_balance_of(int h) {
  const auto& b = heya_table[at(h)].offer_balance;
  return std::accumulate(b.begin(), b.end(), std::int64_t{0});
}
std::int64_t sekitori_of(int h) {
  std::int64_t n = 0;
  const int count = heya_listed_count(h);
  for (int j = 0; j < count; ++j) {
    const std::int32_t s = heya_members[at(h)][at(j)];
    if (rikisi_slot_valid(s) && rank_class(s) >= 0 && rank_class(s) <= banduke_class::jyuuryou) ++n;
  }
  return n;
}
std::int64_t yuushou_of(int h) { return heya_table[at(h)].yuushou_count; }
std::int64_t yokoduna_of(int h) { return heya_table[at(h)].yokoduna_count; }

// By tournament of the year (month div 2): the measure and its entries h
// (headline), h + 1 (the line below), h + 2 (the first row), h + 3 (the
// other rows; rank, stable name, value).
struct StableMeasure {
  std::int64_t (*measure)(int heya);
  int first_entry;
};
constexpr std::array<StableMeasure, 6> kStableMeasures = {{
    /* month 1  */ {points_of, 3568},
    /* month 3  */ {members_of, 3548},
    /* month 5  */ {offer_balance_of, 3564},
    /* month 7  */ {sekitori_of, 3552},
    /* month 9  */ {yuushou_of, 3556},
    /* month 11 */ {yokoduna_of, 3560},
}};
constexpr int kRankingRows = 10;

int tournament_of_year() { return std::clamp(month / 2, 0, 5); }

void ranking_page_draw() {
  const int b = tournament_of_year();
  const int h = kStableMeasures[at(b)].first_entry;
  SetFontSize(kFontHeadline);
  headline(190, 50, h);
  ui_font_set(Face::normal);
  DrawString(190, 80, ui(h + 1), colour_text());
  const auto rows = sinbun_heya_ranking(b);
  for (int i = 0; i < kRankingRows; ++i) {
    const SinbunHeyaRow& r = rows[at(i)];
    DrawFormatString(190, 100 + 20 * i, colour_text(), ui(i == 0 ? h + 2 : h + 3), r.rank, heya_name[at(r.heya)].data(),
                     r.value);
  }
}

// ---- the pre-tournament paper's frame and wait ---------------------------------------------
constexpr int kPreTitle = 3428;
constexpr int kPreFooter = 3572, kPreFooterTournament = 3573, kPreClose = 3577;
constexpr std::array<int, 3> kPreFooterPage = {3574, 3575, 3576};
constexpr int kPages = 3;

void pre_paper_draw() {
  paper_frame(kPreTitle);
  switch (bashomaesinbun_page) {
    case 0: front_page_draw(); break;
    case 1: promotion_page_draw(); break;
    default: ranking_page_draw(); break;
  }
  ui_font_set(Face::normal);
  DrawString(187, 369, ui(kPreFooter), colour_text());
  DrawFormatString(187, 385, colour_text(), ui(kPreFooterTournament), basho_name());
  DrawString(187, 449, ui(kPreFooterPage[at(bashomaesinbun_page)]), colour_text());
  ui_tab_game_draw_active();
  present_frame();
}

// The tabs that leave a paper, in the order they are tested.
constexpr std::array<int, 5> kLeavingTabs = {kTabSystem, kTabHeya, kTabOwnHeya, kTabBanduke, kTabKiroku};
// Stores `mark` and the tab's screen when a leaving tab is hit.
bool tab_left(std::int32_t mark) {
  for (const int tab : kLeavingTabs) {
    if (ui_tab_clicked(tab) == 0) continue;
    game_state = mark;
    screen_id = ui_tab_screen_id(tab);
    return true;
  }
  return false;
}
bool proceed_pressed() {
  return ui_tab_proceed_clicked() != 0 || key_held(KEY_INPUT_RETURN) != 0 || key_held(KEY_INPUT_NUMPADENTER) != 0;
}

void pre_paper_wait() {
  for (;;) {
    if (wait_input_release_press() == -1 && window_gone_check()) return;
    int turn = 0;
    if (bashomaesinbun_page > 0 && key_held(KEY_INPUT_UP) != 0) turn = -1;
    else if (bashomaesinbun_page < kPages - 1 && key_held(KEY_INPUT_DOWN) != 0) turn = 1;
    if (turn != 0) {
      bashomaesinbun_page += turn;
      game_state = kGameStatePreNewspaper;
      screen_id = ScreenId::season;
      return;
    }
    if (tab_left(kGameStatePreNewspaper)) return;
    if (proceed_pressed()) {
      paper_close(kPreClose);
      game_state = kGameStateRunning;
      return;
    }
    WaitTimer(1);
  }
}

// ---- the post-tournament paper -----------------------------------------------------------------
constexpr int kPostTitle = 3400, kPostHeadline = 3401, kPostHometown = 3421;
constexpr int kPostFooter = 3426, kPostClose = 3427;

// The title-count line by his earlier titles k: the entry, and whether it
// names him after the count (every entry takes k + 1).
struct TitleCountRow {
  std::int32_t from, to;
  int entry;
  bool with_name;
};
constexpr int kFirstTitle = 3402;  // k = 0, no arguments
constexpr std::array<TitleCountRow, 11> kTitleCounts = {{
    {1, 3, 3403, false},
    {4, 4, 3404, true},
    {5, 8, 3405, true},
    {9, 9, 3406, true},
    {10, 13, 3407, true},
    {14, 18, 3408, true},
    {19, 19, 3409, true},
    {20, 23, 3410, true},
    {24, 24, 3411, false},
    {25, 25, 3412, false},
    {26, std::numeric_limits<std::int32_t>::max(), 3413, false},
}};

// The streak line by his run r of titles in a row (with r).
struct StreakRow {
  std::int32_t from, to;
  int entry;
};
constexpr std::array<StreakRow, 7> kStreaks = {{
    {2, 2, 3414},
    {3, 3, 3415},
    {4, 4, 3416},
    {5, 5, 3417},
    {6, 6, 3418},
    {7, 7, 3419},
    {8, kHistBasho + 1, 3420},
}};

// The candidates' rows and their heading.
constexpr int kYokodunaInView = 3422, kOozekiInView = 3423, kOozekiNear = 3424, kCandidatesHeading = 3425;
constexpr int kOozekiInViewWins = 35, kOozekiNearWins = 31, kCandidateWins = 10;

void champion_lines(std::int32_t c) {
  const RikisiRecord& r = rec(c);
  SetFontSize(kFontBig);
  // The headline names the champion by his rank and ring name.
  headline(200, 50, kPostHeadline, {basho_name(), rank_class_name(r.banduke_nameid), name_of(c)});
  ui_font_set(Face::normal);
  const std::int32_t k = std::max(r.yuushoukaisuu, 0);
  if (k == 0) {
    line(kBodyX, 90, kFirstTitle);
  } else {
    for (const TitleCountRow& t : kTitleCounts) {
      if (k < t.from || k > t.to) continue;
      if (t.with_name) line(kBodyX, 90, t.entry, {k + 1, name_of(c)});
      else line(kBodyX, 90, t.entry, {k + 1});
    }
  }
  if (r.hist_yuushou[0] >= 1) {
    std::int32_t run = 1;
    while (run <= kHistBasho && r.hist_yuushou[at(run - 1)] >= 1) ++run;
    for (const StreakRow& t : kStreaks)
      if (run >= t.from && run <= t.to) line(kBodyX, 110, t.entry, {run});
  }
  line(kBodyX, 130, kPostHometown, {hometown_name_of_slot(c)});
}

void candidates_draw() {
  ui_font_set(Face::normal);
  int y = 230;
  auto row = [&](int entry, std::int32_t s) {
    line(kBodyX, y, entry, {name_of(s)});
    y += 20;
  };
  auto sekiwake_or_komusubi = [](std::int32_t s) {
    return rank_class(s) == banduke_class::sekiwake || rank_class(s) == banduke_class::komusubi;
  };
  auto three_tournaments = [](std::int32_t s) { return wins_now(s) + two_tournament_wins(s); };
  const std::vector<std::int32_t> top = top_division();
  for (const std::int32_t s : top) {
    const auto& m = rec(s).oozeki_yuushou;
    if (rank_class(s) == banduke_class::oozeki && ((m[0] == 1 && m[1] >= 1) || (m[0] >= 1 && m[1] == 1)))
      row(kYokodunaInView, s);
    else if (sekiwake_or_komusubi(s) && three_tournaments(s) >= kOozekiInViewWins && wins_now(s) >= kCandidateWins)
      row(kOozekiInView, s);
  }
  for (const std::int32_t s : top) {
    const std::int32_t sum = three_tournaments(s);
    if (sekiwake_or_komusubi(s) && sum >= kOozekiNearWins && sum < kOozekiInViewWins && wins_now(s) >= kCandidateWins)
      row(kOozekiNear, s);
  }
  if (y > 230) {
    SetFontSize(kFontHeadline);
    DrawString(356, 200, ui(kCandidatesHeading), colour_text());
  }
}

}  // namespace

bool sinbun_newsworthy(std::int32_t slot) {
  if (!rikisi_slot_valid(slot)) return false;
  const RikisiRecord& r = rec(slot);
  const bool upper_winner = r.banduke_nameid >= 0 && r.banduke_nameid <= banduke_class::komusubi && r.hist_win[0] >= 10;
  return (offer_flag_of(slot) == 0 && upper_winner) || r.offer_target == 1 || (r.heyaID == own_heya && upper_winner);
}

int sinbun_specialty(std::int32_t slot) {
  constexpr int kTechniques = 10, kNoSpecialty = 9, kLeastRate = 10;
  const auto& rate = rec(slot).kimarite_rate;
  const int best = static_cast<int>(std::max_element(rate.begin(), rate.begin() + kTechniques) - rate.begin());
  return rate[at(best)] < kLeastRate || best == kNoSpecialty ? -1 : best;
}

std::array<SinbunHeyaRow, kHeyaCount> sinbun_heya_ranking(int b) {
  const StableMeasure& m = kStableMeasures[at(std::clamp(b, 0, 5))];
  std::array<SinbunHeyaRow, kHeyaCount> rows{};
  for (int h = 0; h < kHeyaCount; ++h) rows[at(h)] = {h, m.measure(h), 0};
  std::stable_sort(rows.begin(), rows.end(),
                   [](const SinbunHeyaRow& a, const SinbunHeyaRow& c) { return a.value > c.value; });
  for (int i = 0; i < kHeyaCount; ++i)
    rows[at(i)].rank = i > 0 && rows[at(i)].value == rows[at(i - 1)].value ? rows[at(i - 1)].rank : i + 1;
  return rows;
}

void bashomaesinbun() {
  const bool resumed = game_state == kGameStatePreNewspaper;
  game_state = kGameStateRunning;
  if (!season_screen_shown()) return;
  if (!resumed || bashomaesinbun_page < 0 || bashomaesinbun_page >= kPages) bashomaesinbun_page = 0;
  pre_paper_draw();
  if (window_gone_check()) return;
  pre_paper_wait();
}

void bashogosinbun() {
  game_state = kGameStateRunning;
  if (!season_screen_shown()) return;
  const std::int32_t c = yuushou_rikisi[0];
  paper_frame(kPostTitle);
  if (rikisi_slot_valid(c)) champion_lines(c);
  candidates_draw();
  ui_font_set(Face::normal);
  DrawString(187, 369, ui(kPostFooter), colour_text());
  ui_tab_game_draw_active();
  present_frame();
  if (window_gone_check()) return;
  for (;;) {
    if (wait_input_release_press() == -1 && window_gone_check()) return;
    if (tab_left(kGameStatePostNewspaper)) return;
    if (proceed_pressed()) {
      paper_close(kPostClose);
      return;
    }
    WaitTimer(1);
  }
}
