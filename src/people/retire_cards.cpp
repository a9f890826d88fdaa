// The retirement card, the career card and the own-wrestler retirement
// prompt. Both cards draw the same career lines from the same offsets, each
// from its own first entry; the retirement card adds the tournaments spent at
// high rank and has up to three pages.
#include "people/retire_cards.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "model/paths.h"
#include "model/rikisi.h"
#include "model/saved.h"
#include "model/shell.h"
#include "model/text_field.h"
#include "model/ui_text.h"
#include "model/world.h"
#include "people/renewal.h"
#include "platform/kit.h"
#include "schedule/banduke_work.h"
#include "tournament_rules/withdrawals.h"
#include "ui/assets.h"
#include "ui/choice.h"
#include "ui/fonts.h"
#include "ui/frame.h"
#include "ui/palette.h"
#include "ui/present.h"

namespace {

constexpr int kLineX = 187;
constexpr int kValueX = 299;       // the best rank, right of its label
constexpr int kTournamentX = 315;  // the champions-tournament result, right of its label
constexpr int kPortraitLeft = 483;

// Offsets from a card's first entry.
constexpr int kName = 0, kFrom = 1, kDates = 2, kRankLabel = 4;
constexpr int kRankNumbered = 5, kRankHead = 6, kRankPlain = 7;
constexpr int kRecord = 8, kMakuutiRecord = 9;
constexpr int kTournamentLabel = 17, kTournamentNone = 18, kTournamentRound = 19, kTournamentChampion = 23;

// One number from the record on one line.
struct CountLine {
  int y, offset;
  std::int32_t RikisiRecord::*value;
};
constexpr std::array<CountLine, 8> kCountLines = {{
    {72, 3, &RikisiRecord::age},
    {136, 10, &RikisiRecord::yuushoukaisuu},
    {152, 11, &RikisiRecord::kinbosisuu},
    {168, 12, &RikisiRecord::shukunshousuu},
    {184, 13, &RikisiRecord::kantoushousuu},
    {200, 14, &RikisiRecord::ginoushousuu},
    {216, 15, &RikisiRecord::renshou},
    {232, 16, &RikisiRecord::renpai},
}};

// The tournaments at high rank (retirement card only), per slot.
struct BashoLine {
  int y, offset;
  std::array<std::int32_t, kRikisiCount>* value;
};
const std::array<BashoLine, 3> kBashoLines = {{
    {264, 24, &sanyaku_basho},
    {280, 25, &makuuti_basho},
    {296, 26, &sekitori_basho},
}};

// The retirement card's pages: the first entry of each, and its bottom lines
// (each page's own click line, 11264, 11294 and 11325, gives way to the kit's
// wait line).
constexpr std::array<int, 3> kRetirePageBase = {11235, 11265, 11295};
constexpr int kRetireFarewell = 11262;  // stable name, ring name
constexpr int kRetireThanks = 11263;
constexpr int kOwnFarewell = 11292;  // ring name
constexpr int kOwnMemory = 11293;    // ring name
constexpr int kIchidaiName = 11322;  // ring name, one-generation name
constexpr int kStockName = 11323;    // ring name, the stock's name

// The career card: its closing lines over the kit's wait line (its own
// click line, 4099, gives way to it).
constexpr int kCareerBase = 4072;
constexpr int kCareerClose1 = 4097, kCareerClose2 = 4098;

// The prompt.
constexpr int kPromptAsk1 = 4069, kPromptAsk2 = 4070, kPromptAnswers = 4071;

constexpr int kCardSekitoriBasho = 20;  // sekitori tournaments that earn a card

RikisiRecord& rec(int slot) { return rikisi_table[static_cast<std::size_t>(slot)]; }
std::string ring_of(int slot) { return text_of(sikona_table[static_cast<std::size_t>(slot)]); }

template <class... Args>
void line(int x, int y, int entry, const Args&... args) {
  DrawString(x, y, entry_text(entry, args...).c_str(), colour_text());
}

// The best rank's entry: with its number above 1, the head of the rank
// (number 1), or the rank alone.
int best_rank_offset(int suuji) { return suuji > 1 ? kRankNumbered : suuji == 1 ? kRankHead : kRankPlain; }

// The champions-tournament result by the furthest round reached: none; the
// round; quarter-final, semi-final, final; champion.
int tournament_offset(int flag) {
  if (flag == 0) return kTournamentNone;
  if (flag >= 1 && flag <= 6) return kTournamentRound;
  if (flag >= 7 && flag <= 9) return kTournamentRound + flag - 6;
  return kTournamentChampion;
}

void career_lines_draw(int base, int slot, bool with_basho) {
  const RikisiRecord& r = rec(slot);
  line(kLineX, 24, base + kName, ring_of(slot));
  line(kLineX, 40, base + kFrom, std::string(hometown_name_of_slot(slot)), std::string(heya_name_of_slot(slot)));
  line(kLineX, 56, base + kDates, r.nyuumon_year, static_cast<std::int32_t>(r.nyuumon_month), year, month);
  for (const CountLine& c : kCountLines) line(kLineX, c.y, base + c.offset, r.*c.value);
  line(kLineX, 88, base + kRankLabel);
  const int rank = best_rank_offset(r.saikoui_suuji);
  if (rank == kRankNumbered) {
    line(kValueX, 88, base + rank, rank_class_name(r.saikoui_nameid), static_cast<std::int32_t>(r.saikoui_suuji));
  } else {
    line(kValueX, 88, base + rank, rank_class_name(r.saikoui_nameid));
  }
  line(kLineX, 104, base + kRecord, r.wintotal, r.losttotal);
  line(kLineX, 120, base + kMakuutiRecord, r.makuuti_win, r.makuuti_lost);
  const std::string label = entry_text(base + kTournamentLabel);
  DrawString(kLineX, 248, label.c_str(), colour_text());
  const int result = tournament_offset(r.tournament_flag);
  const std::string shown = result == kTournamentRound      ? entry_text(base + result, std::int32_t{r.tournament_flag})
                            : result == kTournamentChampion ? entry_text(base + result, r.tournament_win)
                                                            : entry_text(base + result);
  // Clear of the portrait's edge, moved left by the least that keeps it so
  // (not up to its label), or drawn smaller.
  const int half = ui_half_space();
  string_clear_of(kTournamentX, kLineX + GetDrawStringWidth(label.c_str(), -1) + half, 248, kPortraitLeft, shown,
                  colour_text());
  if (!with_basho) return;
  for (const BashoLine& b : kBashoLines) line(kLineX, b.y, base + b.offset, (*b.value)[static_cast<std::size_t>(slot)]);
}

// The portrait stretched into the box (483,239)-(611,367), right of the
// card's lines (the wrestler screens' box at x 355 would cover the
// champions-tournament result at (315,248)): a shorter wrestler's top edge
// lower, a lighter one's right edge further left.
void portrait_draw(int handle, const RikisiRecord& r) {
  portrait_box_draw(handle, kPortraitLeft, 239, 611, 367, r.nouryoku.sinchou, r.nouryoku.taijuu);
}

int portrait_load(int slot) { return LoadGraph(numbered_path(paths.rikisi_n_png, slot).c_str()); }

bool retire_card_due(int slot) {
  const RikisiRecord& r = rec(slot);
  return r.kansenflag == 1 || r.heyaID == own_heya || r.saikoui_nameid <= banduke_class::maegasira ||
         sekitori_basho[static_cast<std::size_t>(slot)] >= kCardSekitoriBasho;
}

// One page of the retirement card, presented, and a press. False when the
// window is gone (game_state 1).
bool retire_page_show(int page, int slot, int portrait) {
  ClearDrawScreen();
  ui_frame_draw();
  career_lines_draw(kRetirePageBase[static_cast<std::size_t>(page)], slot, true);
  portrait_draw(portrait, rec(slot));
  const std::string ring = ring_of(slot);
  switch (page) {
    case 0:
      line(kLineX, 369, kRetireFarewell, std::string(heya_name_of_slot(slot)), ring);
      line(kLineX, 385, kRetireThanks);
      break;
    case 1:
      line(kLineX, 369, kOwnFarewell, ring);
      line(kLineX, 385, kOwnMemory, ring);
      break;
    default: {
      const bool ichidai = retire_name_marks.ichidai_row >= 0;
      const int row = ichidai ? retire_name_marks.ichidai_row : retire_name_marks.kabu_row;
      line(kLineX, 369, ichidai ? kIchidaiName : kStockName, ring,
           text_of(tosiyori_table[static_cast<std::size_t>(row)].tosiyori_name));
    }
  }
  ui_tab_game_draw_active();
  strip_wait_line_draw();
  present_frame();
  wait_input_release_press();
  return !window_gone_check();
}

bool name_mark_set() {
  const auto valid = [](std::int32_t row) { return row >= 0 && row < kTosiyoriCount; };
  return valid(retire_name_marks.ichidai_row) || valid(retire_name_marks.kabu_row);
}

}  // namespace

void retire_card_show(int slot) {
  if (!rikisi_slot_valid(slot) || !season_screen_shown() || !retire_card_due(slot)) return;
  const std::array<bool, 3> pages = {true, rec(slot).heyaID == own_heya, name_mark_set()};
  const int portrait = portrait_load(slot);
  for (int page = 0; page < 3; ++page) {
    if (pages[static_cast<std::size_t>(page)] && !retire_page_show(page, slot, portrait)) break;
  }
  if (portrait != -1) DeleteGraph(portrait);
}

void rikisi_career_card_show(int slot) {
  if (rikisi_slot_valid(slot)) {
    ClearDrawScreen();
    ui_frame_draw();
    career_lines_draw(kCareerBase, slot, false);
    line(kLineX, 385, kCareerClose1);
    line(kLineX, 401, kCareerClose2);
    const int portrait = portrait_load(slot);
    portrait_draw(portrait, rec(slot));
    if (portrait != -1) DeleteGraph(portrait);
    strip_wait_line_draw();
    present_frame();
    wait_input_release_press();
  }
  game_state = kGameStateQuit;
}

void own_rikisi_retire_prompt() {
  if (game_state == kGameStateQuit) return;
  const int music = asset_handle[kSlotMusic];
  if (CheckSoundMem(music) == 1) StopSoundMem(music);
  ui_frame_screen();
  line(kLineX, 369, kPromptAsk1);
  line(kLineX, 385, kPromptAsk2);
  const int pick = ui_answers_choose(kPromptAnswers);  // retire, or back
  if (pick < 0) return;
  if (pick == 0) {
    rikisi_career_card_show(selected_rikisi);
    game_state = kGameStateQuit;
    return;
  }
  if (bgm_on == 1) PlaySoundMem(music, DX_PLAYTYPE_LOOP, 1);
}
