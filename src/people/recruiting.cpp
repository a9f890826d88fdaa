/*
 * Runs the recruiting screen and the ability panel on its detail page. sindesi gathers the
 * candidates into a Marks, draws the reveal flags once, then moves between the list page and
 * detail pages until a confirm is accepted or the window goes. Choices stay in Marks until
 * taken_apply charges the points and moves the wrestlers, but a typed name goes into the name
 * tables at once. The panel reads senzai_hyoji_flag, so the flags must be drawn before it is
 * shown. own_heya must be valid throughout, because it indexes the stable tables.
 */
#include "people/recruiting.h"

#include <algorithm>
#include <cstddef>

#include "model/paths.h"
#include "model/saved.h"
#include "model/shell.h"
#include "model/ui_text.h"
#include "model/world.h"
#include "model/world_reset.h"
#include "platform/kit.h"
#include "schedule/banduke_work.h"
#include "ui/assets.h"
#include "ui/frame.h"
#include "ui/name_input.h"
#include "ui/paged_list.h"
#include "ui/palette.h"
#include "ui/present.h"
#include "world/derived_lists.h"
#include "world/styles.h"

// Entries 0 to 30 are the flag numbers of the rows in kPanelRows, and kRevealPortraitFlag controls
// the second portrait. The numbers in that table and this array must stay in step.
std::array<std::int32_t, kRevealFlagCount> senzai_hyoji_flag{};

namespace {

[[maybe_unused]] const bool registered = world_reset_register([] { senzai_hyoji_flag.fill(0); });

// The cast turns a negative index into a huge one, so slots and stable ids have to be checked
// before they come here.
std::size_t at(std::int32_t i) { return static_cast<std::size_t>(i); }
RikisiRecord& rec(std::int32_t slot) { return rikisi_table[at(slot)]; }

unsigned colour_potential() { return GetColor(196, 0, 204); }

// ---- text entries ----------------------------------------------------------------
constexpr int kTextHometown = 11337;     // %s: the hometown
constexpr int kTextTakeSkip = 11340;     // the line of the take and skip areas
constexpr int kTextDetailHelp = 11341;   // two lines
constexpr int kTextNamingFirst = 11343;  // four lines, the last where the entry begins
constexpr int kTextListPage = 13913;     // %d/%d: the page shown and the pages, beside the page arrows

// ---- the ability panel -------------------------------------------------------------
enum class PanelRule { flagged, always_potential, juunansei };

// A row with the flagged rule needs a flag of 0 or more, because shows_potential uses it as an
// index unchecked. Rows with flag -1 must therefore carry one of the other rules.
struct PanelRow {
  int x, y;
  std::int32_t NouryokuBlock::*value;
  std::int32_t NouryokuBlock::*senzai;  // nullptr: the ability has no potential
  int flag;                             // its reveal flag; -1 none
  int potential_entry, current_entry;
  PanelRule rule = PanelRule::flagged;
};

using N = NouryokuBlock;
constexpr int kColumn1 = 187, kColumn2 = 287, kColumn3 = 387;
// The text entries stand potential first, current second. For sinchou that is 11409 with the flag
// set and 11410 without it. The row with always_potential uses one entry for both, and the
// juunansei row has the higher number first.
const std::array<PanelRow, 33> kPanelRows = {{
    {kColumn1, 104, &N::sinchou, &N::sinchou_senzai, 0, 11409, 11410},
    {kColumn1, 120, &N::taijuu, &N::taijuu_senzai, 1, 11411, 11412},
    {kColumn1, 136, &N::sekkyokusei, nullptr, -1, 11413, 11413, PanelRule::always_potential},
    {kColumn1, 168, &N::tossinnryoku, &N::tossinnryoku_senzai, 2, 11414, 11415},
    {kColumn1, 184, &N::kerutikara, &N::kerutikara_senzai, 3, 11416, 11417},
    {kColumn1, 200, &N::migiwanryoku, &N::migiwanryoku_senzai, 4, 11418, 11419},
    {kColumn1, 216, &N::hidariwanryoku, &N::hidariwanryoku_senzai, 5, 11420, 11421},
    {kColumn1, 232, &N::baransu, &N::baransu_senzai, 6, 11422, 11423},
    {kColumn1, 248, &N::tatiaijutu, &N::tatiaijutu_senzai, 7, 11424, 11425},
    {kColumn1, 264, &N::tuki, &N::tuki_senzai, 8, 11426, 11427},
    {kColumn1, 280, &N::migiwakikatasa, &N::migiwakikatasa_senzai, 9, 11428, 11429},
    {kColumn1, 296, &N::hidariwakikatasa, &N::hidariwakikatasa_senzai, 10, 11430, 11431},
    {kColumn1, 312, &N::ategai, &N::ategai_senzai, 11, 11432, 11433},
    {kColumn1, 328, &N::migikaesi, &N::migikaesi_senzai, 12, 11434, 11435},
    {kColumn1, 344, &N::hidarikaesi, &N::hidarikaesi_senzai, 13, 11436, 11437},
    {kColumn2, 104, &N::migisibori, &N::migisibori_senzai, 14, 11438, 11439},
    {kColumn2, 120, &N::hidarisibori, &N::hidarisibori_senzai, 15, 11440, 11441},
    {kColumn2, 136, &N::migikakaekomi, &N::migikakaekomi_senzai, 16, 11442, 11443},
    {kColumn2, 152, &N::hidarikakaekomi, &N::hidarikakaekomi_senzai, 17, 11444, 11445},
    {kColumn2, 168, &N::hikituke, &N::hikituke_senzai, 18, 11446, 11447},
    {kColumn2, 184, &N::migiakuryoku, &N::migiakuryoku_senzai, 19, 11448, 11449},
    {kColumn2, 200, &N::hidariakuryoku, &N::hidariakuryoku_senzai, 20, 11450, 11451},
    {kColumn2, 248, &N::nebari, &N::nebari_senzai, 21, 11452, 11453},
    {kColumn2, 264, &N::asihakobi, &N::asihakobi_senzai, 22, 11454, 11455},
    {kColumn2, 280, &N::juunansei, nullptr, -1, 11457, 11456, PanelRule::juunansei},
    {kColumn3, 104, &N::migiuwatenage, &N::migiuwatenage_senzai, 23, 11458, 11459},
    {kColumn3, 120, &N::hidariuwatenage, &N::hidariuwatenage_senzai, 24, 11460, 11461},
    {kColumn3, 136, &N::migisitatenage, &N::migisitatenage_senzai, 25, 11462, 11463},
    {kColumn3, 152, &N::hidarisitatenage, &N::hidarisitatenage_senzai, 26, 11464, 11465},
    {kColumn3, 168, &N::migikotenage, &N::migikotenage_senzai, 27, 11466, 11467},
    {kColumn3, 184, &N::hidarikotenage, &N::hidarikotenage_senzai, 28, 11468, 11469},
    {kColumn3, 200, &N::migisukuinage, &N::migisukuinage_senzai, 29, 11470, 11471},
    {kColumn3, 216, &N::hidarisukuinage, &N::hidarisukuinage_senzai, 30, 11472, 11473},
}};

// The two special rules are settled by the switch without touching the flags, and only flagged
// rows reach the lookup below it.
bool shows_potential(const PanelRow& row) {
  switch (row.rule) {
    case PanelRule::always_potential: return true;
    case PanelRule::juunansei: return play_mode() != kPlayModeOwnTraining;
    case PanelRule::flagged: break;
  }
  return senzai_hyoji_flag[at(row.flag)] == 1;
}

// A row can count as potential and still have no potential value. It then prints the current
// value, but in the potential colour and with the potential entry.
void panel_row_draw(const PanelRow& row, const NouryokuBlock& n, int x) {
  const bool potential = shows_potential(row);
  const std::int32_t value = potential && row.senzai != nullptr ? n.*row.senzai : n.*row.value;
  DrawFormatStringToHandle(row.x + x, row.y, potential ? colour_potential() : colour_text(), font_small,
                           ui(potential ? row.potential_entry : row.current_entry), value);
}

// One portrait in the box from (left, 239) to (right, 367), shrunk for the
// height and weight given.
void portrait_draw(int slot, int left, int right, std::int32_t height, std::int32_t weight) {
  // The picture is loaded afresh for each call and released after drawing, otherwise every page
  // shown would leave a graph handle behind. LoadGraph gives -1 when it fails, and the box is then
  // left empty.
  const int handle = LoadGraph(numbered_path(paths.rikisi_n_png, slot).c_str());
  if (handle == -1) return;
  portrait_box_draw(handle, left, 239, right, 367, height, weight);
  DeleteGraph(handle);
}

// ---- the screen --------------------------------------------------------------------
enum class Outcome { list, gone };

// take is indexed by wrestler slot, listed by position in the list. Only the first count entries
// of listed mean anything, so go through listed to get from a row to its mark.
struct Marks {
  std::array<std::uint8_t, kRikisiCount> take{};    // 1: taken
  std::array<std::int32_t, kRikisiCount> listed{};  // the candidates' slots in slot order, taken on entry
  std::int32_t count = 0;
  std::int32_t first_shown = 0;  // the first row of the page shown

  std::int32_t taken() const { return static_cast<std::int32_t>(std::count(take.begin(), take.end(), 1)); }
};

constexpr int kListTop = 80, kListStep = 25, kListRows = 16;  // 16 rows fit above the bottom edge
// Only the name column, x 5 to 85, is clickable. Position 0 covers y 80 to 96 and position 15
// covers y 455 to 471.
UiRect list_row_rect(int position) {
  return {5, kListTop + kListStep * position, 85, kListTop + 16 + kListStep * position};
}

// The count is copied, so the list has to be built after the candidates are collected. The page
// position is not part of it and is passed separately as first_shown.
PagedList list_of(const Marks& m) {
  return {.count = m.count,
          .per_page = kListRows,
          .item_rect = list_row_rect,
          .next_arrow = {619, 62, 636, 79},  // the corner's arrows
          .previous_arrow = {601, 62, 618, 79},
          .next_key = KEY_INPUT_DOWN,
          .previous_key = KEY_INPUT_UP};
}

constexpr UiRect kConfirmRect{5, 5, 125, 21};
constexpr UiRect kBackRect{5, 60, 85, 76};
// The take and skip areas lie on the line of kTextTakeSkip, which detail_page draws at (187, 417).
// Moving the text means moving both rectangles.
constexpr UiRect kTakeRect{187, 417, 307, 433};
constexpr UiRect kSkipRect{379, 417, 499, 433};

std::int32_t own_points() { return heya_table[at(own_heya)].points; }
std::int32_t own_members() { return heya_member_count[at(own_heya)]; }

void list_page_draw(const Marks& m) {
  ClearDrawScreen();
  const unsigned grey = colour_text();
  DrawString(5, 5, "Confirm(ENTER)", colour_choice());
  DrawString(250, 5, "You can get newcomers", grey);
  const PagedList list = list_of(m);
  for (int r = 0; r < kListRows; ++r) {
    // A negative item means the row lies past the last candidate, so a short last page ends here.
    const std::int32_t item = paged_list_item(list, m.first_shown, r);
    if (item < 0) break;
    const std::int32_t slot = m.listed[at(item)];
    const int y = kListTop + kListStep * r;
    DrawFormatString(5, y, colour_choice(), "%s", sikona_table[at(slot)].data());
    DrawString(150, y, m.take[at(slot)] == 1 ? "take" : "no", grey);
  }
  if (m.count > kListRows) {
    // Page numbers count from 1. With 40 candidates and first_shown 16 this prints 16 / 16 + 1 = 2
    // and 39 / 16 + 1 = 3.
    DrawFormatString(480, 63, grey, ui(kTextListPage), m.first_shown / kListRows + 1, (m.count - 1) / kListRows + 1);
    ui_corner_prev_arrow_draw();
    ui_corner_next_arrow_draw();
  }
  // The totals are worked out from the marks at every redraw, so they follow each take or skip.
  // Three wrestlers taken show a pay of 300.
  const std::int32_t taken = m.taken();
  const std::int32_t pay = kRecruitPrice * taken;
  const std::int32_t members = own_members() + taken;
  DrawFormatString(300, 100, grey, "now people: %d", own_members());
  DrawFormatString(300, 120, grey, "new       : + %d", taken);
  DrawFormatString(300, 140, members > kRecruitRoom ? colour_warning() : grey, "          : %d", members);
  DrawFormatString(200, 25, grey, "now stable point: %d", own_points());
  DrawFormatString(200, 45, grey, "pay             : - %d", pay);
  DrawFormatString(200, 65, own_points() - pay < 0 ? colour_warning() : grey, "                : %d",
                   own_points() - pay);
  present_frame();
}

// A refusal on the kit's notice, kept until a press.
Outcome refusal_show(const char* text) {
  notice_page({{text, 200, 200, colour_text()}});
  // The notice also ends when the window goes, so this tells a dismissed refusal, which leads back
  // to the list, from the end of the screen.
  return window_gone_check() ? Outcome::gone : Outcome::list;
}

// The naming page: the take mark set, the name typed (or, in English, picked
// on the kanji keyboard) and written to both name tables.
Outcome take_and_name(Marks& m, std::int32_t slot) {
  // The mark is set before the name is known. If the entry ends without a name the whole screen
  // ends too, so the mark is never applied.
  m.take[at(slot)] = 1;
  std::array<char, 12> name{};
  ui_frame_screen();
  for (int i = 0; i < 4; ++i) DrawString(187, 369 + 16 * i, ui(kTextNamingFirst + i), colour_text());
  if (langmode == 0) present_frame();
  if (name_input(name, "     name>", false) != 1) return Outcome::gone;
  // Both tables change here, not at the confirm. A later skip clears the mark and leaves the typed
  // name in place.
  sikona_table[at(slot)] = name;
  sikona_copy[at(slot)] = name;
  return Outcome::list;
}

// The page is drawn once and then only waits. Clicks outside the three areas are ignored, and each
// way out returns to sindesi, which redraws the list with the new marks.
Outcome detail_page(Marks& m, std::int32_t slot) {
  ui_frame_screen();
  if (nouryoku_panel_draw(slot, 0) != 0) return Outcome::gone;
  const unsigned grey = colour_text();
  DrawFormatString(200, 25, grey, "type: %s", style_name(rec(slot).sakusen));
  DrawString(5, 60, " Back", colour_choice());
  DrawString(200, 60, m.take[at(slot)] == 1 ? "condition: take" : "condition: not take", grey);
  DrawFormatString(187, 369, grey, ui(kTextHometown), hometown_name_of_slot(slot));
  DrawFormatString(187, 385, grey, "%s", sikona_table[at(slot)].data());
  DrawString(187, 417, ui(kTextTakeSkip), colour_choice());
  DrawString(187, 433, ui(kTextDetailHelp), grey);
  DrawString(187, 449, ui(kTextDetailHelp + 1), grey);
  present_frame();
  for (;;) {
    wait_input_release_press();
    // Checked before the click areas, so that a wait cut short by the window going is not taken
    // for a choice.
    if (window_gone_check()) return Outcome::gone;
    if (ui_rect_clicked(kBackRect) == 1) return Outcome::list;
    if (ui_rect_clicked(kTakeRect) == 1) return take_and_name(m, slot);
    if (ui_rect_clicked(kSkipRect) == 1) {
      m.take[at(slot)] = 0;
      return Outcome::list;
    }
  }
}

void taken_apply(const Marks& m) {
  // The price is widened to 64 bits before the multiplication. Three wrestlers give -300.
  heya_points_add(heya_table[at(own_heya)], -std::int64_t{kRecruitPrice} * m.taken());
  for (int s = 0; s < kRikisiCount; ++s) {
    if (m.take[at(s)] == 1) rec(s).heyaID = static_cast<std::int8_t>(own_heya);
  }
  // The counts and member lists derive from heyaID, so they are rebuilt only after every move has
  // been written.
  heya_member_count_rebuild();
  heya_members_rebuild();
}

}  // namespace

bool recruit_candidate(int slot) {
  if (!rikisi_slot_valid(slot)) return false;
  const RikisiRecord& r = rec(slot);
  // The id must be known to be valid before it indexes heya_member_count, so the order of these
  // tests matters.
  if (!heya_id_valid(r.heyaID) || r.heyaID == own_heya || heya_member_count[at(r.heyaID)] <= 1) return false;
  // The next tournament is two months on. In month 9 the entry must be month 11 of the same year,
  // while in month 11 it must be month 1 of the next year.
  const bool year_end = month > 10;
  const std::int32_t entry_year = year_end ? year + 1 : year;
  const std::int32_t entry_month = year_end ? 1 : month + 2;
  return r.nyuumon_year == entry_year && r.nyuumon_month == entry_month;
}

int reveal_percent() {
  const int rank_class = heya_table[at(own_heya)].best_rank_class;
  // Class 0 gives 15, classes 1 to 9 give 9 down to 1, and higher ones give nothing. Class 3 with
  // two elders comes to 7 + 5 = 12 percent.
  int percent = rank_class == 0 ? 15 : rank_class <= 9 ? 10 - rank_class : 0;
  const auto elders = std::count_if(tosiyori_table.begin(), tosiyori_table.end(),
                                    [](const TosiyoriRecord& t) { return t.heyaID == own_heya; });
  constexpr std::array<int, 7> kElderBonus = {0, 1, 5, 10, 11, 12, 15};  // by elders, 6 or more the last
  percent += kElderBonus[static_cast<std::size_t>(std::min<std::ptrdiff_t>(elders, 6))];
  return percent;
}

void reveal_flags_draw() {
  const int percent = reveal_percent();
  senzai_hyoji_flag.fill(0);
  // GetRand(99) yields 0 to 99 inclusive, so the comparison gives exactly the percentage: at 12
  // the values 0 to 11 set the flag, and at 0 none does. Each flag is drawn independently.
  for (std::int32_t& flag : senzai_hyoji_flag) flag = GetRand(99) < percent ? 1 : 0;
}

// An invalid slot draws nothing and still returns 0, so callers see a failure only when the window
// is gone. The page is not presented here, which lets the caller add its own text first.
int nouryoku_panel_draw(int slot, int x) {
  if (!rikisi_slot_valid(slot)) return 0;
  const NouryokuBlock& n = rec(slot).nouryoku;
  for (const PanelRow& row : kPanelRows) panel_row_draw(row, n, x);
  portrait_draw(slot, 355 + x, 483 + x, n.sinchou, n.taijuu);
  // The second box starts 100 pixels right of the first and is 128 wide, so it covers the first
  // one's last 28 pixels.
  if (senzai_hyoji_flag[kRevealPortraitFlag] == 1)
    portrait_draw(slot, 455 + x, 583 + x, n.sinchou_senzai, n.taijuu_senzai);
  return window_gone_check() ? -1 : 0;
}

void sindesi() {
  if (!heya_id_valid(own_heya)) return;
  Marks m;
  for (int s = 0; s < kRikisiCount; ++s) {
    if (!recruit_candidate(s)) continue;
    // Slots are scanned upwards, which keeps listed in slot order. It has room for every slot, so
    // count cannot run past it.
    m.listed[at(m.count++)] = s;
  }
  // Drawn once, ahead of the loop. Drawing per detail page would let the player reopen a page
  // until the potentials showed.
  reveal_flags_draw();
  const PagedList list = list_of(m);
  // The outer loop redraws the list and the inner one waits for input. Leaving the inner loop
  // means something may have changed, while continue waits again without a redraw.
  for (;;) {
    list_page_draw(m);
    for (;;) {
      wait_input_release_press();
      if (window_gone_check()) return;
      const std::int32_t item = paged_list_item_hit(list, m.first_shown);
      if (item >= 0) {
        if (detail_page(m, m.listed[at(item)]) == Outcome::gone) return;
        break;
      }
      if (paged_list_turn(list, m.first_shown)) break;
      if (ui_rect_clicked(kConfirmRect) != 1 && key_held(KEY_INPUT_RETURN) == 0 &&
          key_held(KEY_INPUT_NUMPADENTER) == 0) {
        continue;
      }
      const std::int32_t pay = kRecruitPrice * m.taken();
      Outcome refused = Outcome::list;
      // Taking nobody costs nothing and passes this test even when the points are already below
      // zero. With 250 points, three wrestlers leave -50 and are refused.
      if (pay > 0 && own_points() - pay < 0) {
        refused = refusal_show("Not enough money");
      } else if (own_members() + m.taken() > kRecruitRoom) {
        refused = refusal_show("The room is full.");
      } else {
        taken_apply(m);
        return;
      }
      // After a refusal the marks are kept, so the player returns to the list and can skip someone
      // before confirming again.
      if (refused == Outcome::gone) return;
      break;
    }
  }
}
