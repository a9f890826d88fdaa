/*
 * Runs the training screens of the player's own stable, then stores the wrestlers' abilities for
 * later comparison. In own-training mode the shop opens first: facilities raise the stable's
 * training capacity, supplements its wrestlers' potentials, both paid in stable points. The
 * amounts screen then lets each wrestler's nine amounts be set within that capacity, after
 * clearing totals that no longer fit. Pages draw, present, wait for a press and test what it hit.
 * A -1 means the window is gone; it travels up to keikoryou_shori, which then skips the storing.
 */
#include "people/training_items.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "model/paths.h"
#include "model/saved.h"
#include "model/shell.h"
#include "model/text_field.h"
#include "model/ui_text.h"
#include "model/world.h"
#include "model/world_reset.h"
#include "people/own_stable.h"
#include "people/renewal.h"
#include "platform/kit.h"
#include "tournament_rules/withdrawals.h"
#include "ui/assets.h"
#include "ui/fonts.h"
#include "ui/frame.h"
#include "ui/palette.h"
#include "ui/present.h"
#include "ui/stepped_value.h"
#include "world/derived_lists.h"

// 0 the facilities, 1 the supplements. Leaving the shop does not reset it, so the shop reopens on
// the page last shown.
std::int32_t keiko_item_page = 0;
// 0 the amounts, 1 the abilities; this too outlives the screen.
std::int32_t keiko_view = 0;
// 0 for members 0-9, 1 for 10-19. Unlike the view, it goes back to 0 whenever the amounts screen
// opens.
std::int32_t keiko_member_page = 0;

namespace {

void training_items_program_start() {
  keiko_item_page = 0;
  keiko_view = 0;
  keiko_member_page = 0;
}
[[maybe_unused]] const bool registered = world_reset_register(&training_items_program_start);

constexpr int kFilled = 1;
constexpr int kPortraitSlot = 54;  // asset_handle slot of the shown wrestler's portrait
constexpr int kPageMembers = 10;
// Panel buttons stand two to a row, so button 14 is in row 7. Labels are placed by button number
// but clicks are tested by row: a label drawn at button 4 answers to row 2.
constexpr int kLeaveButton = 14;
constexpr int kTabLift = 40;  // the view tabs sit 40 pixels above panel buttons 0 and 1
constexpr int kRowPauseMs = 200;

// No range check: -1 would turn into a huge index, so a slot that may be empty has to be tested
// before it comes through here.
std::size_t at(std::int32_t i) { return static_cast<std::size_t>(i); }
// This and the helpers below index with own_heya directly, so it must name a real stable whenever
// one of these screens runs.
HeyaRecord& own() { return heya_table[at(own_heya)]; }
// Returned by reference, so that buying and selling change the stored capacity itself.
std::int32_t& capacity() { return heya_training_capacity[at(own_heya)]; }
std::int32_t member_count() { return heya_listed_count(own_heya); }
std::int32_t member(std::int32_t i) { return heya_members[at(own_heya)][at(i)]; }
const char* own_heya_name() { return heya_name[at(own_heya)].data(); }
const char* ring_name(std::int32_t slot) { return sikona_table[at(slot)].data(); }
KeikoItem& item(int row) { return keiko_item_table[at(row)]; }
bool enter_held() { return key_held(KEY_INPUT_RETURN) != 0 || key_held(KEY_INPUT_NUMPADENTER) != 0; }
// Enter counts as the leave button for as long as it is held down.
bool leave_clicked() { return ui_panel_row_clicked(kLeaveButton / 2) || enter_held(); }

// An item's text line (0 the name, 1-3 the descriptions) as a string within its field.
std::string item_line(int row, int line) { return text_of(item(row).item_text[at(line)]); }

void panel_text(int button, int entry, unsigned colour) {
  DrawString(button_table_a.left[at(button)], button_table_a.top[at(button)], ui(entry), colour);
}

// The standard frame with the left panel's button field.
void page_start() {
  ui_frame_screen();
  // The tab row stays black: the tabs answer nothing here, and the pages
  // draw their titles in that row.
  DrawBox(3, 3, 637, 21, colour_black(), kFilled);
  DrawBox(3, 76, 183, 475, colour_panel(), kFilled);
}

// The shop's pages and the pages of an item: the frame and the title of the
// shop page (facilities or supplements), small, at (200,6).
constexpr int kFacilitiesTitle = 477, kSupplementsTitle = 490;
void shop_page_start(int title) {
  page_start();
  ui_font_set(Face::small);
  DrawString(200, 6, ui(title), colour_text());
  ui_font_set(Face::normal);
}

void descriptions_draw(int row, int first_entry) {
  ui_font_set(Face::small);
  for (int k = 0; k < 3; ++k)
    DrawFormatString(200, 190 + 20 * k, colour_text(), ui(first_entry + k), item_line(row, 1 + k));
  ui_font_set(Face::normal);
}

// Waits for a press until one of two panel rows is hit: 1 the first, 0 the
// second, -1 when the window went.
int pair_choice(int yes, int no) {
  // A failed wait alone does not end the loop; the window must be gone as well. A press outside
  // both rows simply waits again. The callers act only on 1 and pass 0 and -1 straight on.
  for (;;) {
    if (wait_input_release_press() == -1 && window_gone_check()) return -1;
    if (ui_panel_row_clicked(yes)) return 1;
    if (ui_panel_row_clicked(no)) return 0;
    if (window_gone_check()) return -1;
  }
}

// A refusal over the shop page: the page's message lines blanked, the red
// line and its second line in their place, then a press.
int refusal_show(int red, const std::string& second) {
  DrawBox(187, 369, 637, 477, colour_black(), kFilled);
  DrawString(187, 369, ui(red), colour_warning());
  DrawString(187, 385, second.c_str(), colour_text());
  strip_wait_line_draw();
  present_frame();
  if (wait_input_release_press() == -1 && window_gone_check()) return -1;
  // The shop loop takes 0 as something done and redraws its page, which restores the lines blanked
  // above.
  return 0;
}

// These two range tests guard the public entry points: for a row outside them buying, selling and
// refunding do nothing and give 0.
bool facility_row(int row) { return row >= kFacilityFirst && row < kFacilityFirst + kShopRows; }
bool supplement_row(int row) { return row >= kSupplementFirst && row < kSupplementFirst + kShopRows; }

// ---- supplements ----------------------------------------------------------------------------
using Potential = std::int32_t NouryokuBlock::*;
using N = NouryokuBlock;
struct Supplement {
  // Only the first `count` places are set. The rest are null member pointers, so a loop must stop
  // at count.
  std::array<Potential, 8> potentials;
  int count;
};
// Rows 20-30: the potentials each supplement raises.
const std::array<Supplement, kShopRows> kSupplements = {{
    {{&N::tossinnryoku_senzai}, 1},
    {{&N::migiwakikatasa_senzai, &N::hidariwakikatasa_senzai}, 2},
    {{&N::tatiaijutu_senzai}, 1},
    {{&N::tuki_senzai}, 1},
    {{&N::ategai_senzai}, 1},
    {{&N::migisibori_senzai, &N::hidarisibori_senzai}, 2},
    {{&N::migikaesi_senzai, &N::hidarikaesi_senzai}, 2},
    {{&N::migikakaekomi_senzai, &N::hidarikakaekomi_senzai}, 2},
    {{&N::migiakuryoku_senzai, &N::hidariakuryoku_senzai}, 2},
    {{&N::hikituke_senzai}, 1},
    {{&N::migiuwatenage_senzai, &N::hidariuwatenage_senzai, &N::migisitatenage_senzai, &N::hidarisitatenage_senzai,
      &N::migikotenage_senzai, &N::hidarikotenage_senzai, &N::migisukuinage_senzai, &N::hidarisukuinage_senzai},
     8},
}};

// One potential, hikituke_senzai, has a cap of its own; the others share theirs.
std::int32_t potential_cap(Potential p) { return p == &N::hikituke_senzai ? kHikitukeCap : kPotentialCap; }

// Raises every affected potential of `slot` by `gain`; a potential never
// falls and stops at its cap. True when one of them reached or stood at it.
bool potentials_raise(std::int32_t slot, const Supplement& s, std::int32_t gain) {
  NouryokuBlock& n = rikisi_table[at(slot)].nouryoku;
  bool capped = false;
  for (int k = 0; k < s.count; ++k) {
    const Potential p = s.potentials[at(k)];
    const std::int32_t cap = potential_cap(p);
    // Added in 64 bits, because the gain may be as large as INT32_MAX.
    const std::int64_t raised = std::int64_t{n.*p} + gain;
    if (raised > cap) {
      // A potential already above its cap is kept, not cut down. Landing exactly on the cap takes
      // the other branch and is not reported: three short of it, a gain of 3 fills it silently,
      // while a gain of 4 stops at the cap and returns true.
      n.*p = std::max(n.*p, cap);
      capped = true;
    } else {
      n.*p = static_cast<std::int32_t>(raised);
    }
  }
  return capped;
}

void stable_lines_draw(int name_entry, int points_entry) {
  DrawFormatString(187, 24, colour_text(), ui(name_entry), own_heya_name(), capacity());
  DrawFormatString(440, 24, colour_text(), ui(points_entry), own().points);
}

void supplement_block_draw(int row, int first, int abilities) {
  DrawFormatString(200, 70, colour_text(), ui(first), item_line(row, 0));
  DrawFormatString(200, 90, colour_text(), ui(first + 1), item(row).item_gain);
  DrawFormatString(200, 110, colour_text(), ui(first + 2), item(row).item_price);
  // One text entry per supplement, in row order from `abilities` on, so the entries must follow
  // the order of the rows.
  DrawString(200, 130, ui(abilities + row - kSupplementFirst), colour_text());
}

std::int64_t supplement_cost(int row, std::int32_t k, std::int32_t n) {
  // Price times k portions times n members: at a price of 30, two portions for 12 members cost
  // 720. The product is formed in 64 bits so that large prices cannot wrap round.
  return std::int64_t{item(row).item_price} * k * n;
}

constexpr int kCappedPerRow = 5, kCappedRows = 3, kCappedWidth = 450;

int supplement_result(int row, std::int32_t k, std::int64_t cost, const std::vector<std::int32_t>& capped) {
  shop_page_start(kSupplementsTitle);
  stable_lines_draw(410, 441);
  supplement_block_draw(row, 442, 445);
  descriptions_draw(row, 4139);
  DrawFormatString(187, 369, colour_text(), ui(439), k, static_cast<std::int32_t>(cost));
  if (!capped.empty()) DrawString(187, 385, ui(440), colour_text());
  // The capped names in three rows at most, above the kit's wait line: five
  // to a row 90 pixels apart, more to a row in narrower columns when more
  // than fifteen are capped, each name drawn smaller where it would reach
  // the next column.
  const int per_row = std::max(kCappedPerRow, static_cast<int>((capped.size() + kCappedRows - 1) / kCappedRows));
  // Up to 15 names give five columns of 90 pixels. With 20 names per_row is (20 + 2) / 3 = 7 and a
  // column is 64 pixels wide, so name 7 starts the second row.
  const int column = kCappedWidth / per_row;
  for (std::size_t i = 0; i < capped.size(); ++i) {
    const int x = 187 + column * (static_cast<int>(i) % per_row), y = 401 + 16 * (static_cast<int>(i) / per_row);
    fitted_string(x, y, x + column - ui_half_space(), entry_text(4137, std::string(ring_name(capped[i]))),
                  colour_text());
  }
  strip_wait_line_draw();
  present_frame();
  if (wait_input_release_press() == -1 && window_gone_check()) return -1;
  return 0;
}

int supplement_buy(int row) {
  const std::int32_t n = member_count();
  // One portion for the whole stable is the least that can be bought, so points below that cost
  // mean a refusal at once.
  if (supplement_cost(row, 1, n) > own().points) {
    return refusal_show(416, entry_text(4132, n, item(row).item_price, own().points));
  }
  shop_page_start(kSupplementsTitle);
  stable_lines_draw(410, 424);
  supplement_block_draw(row, 425, 428);
  descriptions_draw(row, 4134);
  for (std::int32_t k = 1; k <= 9; ++k) {
    const std::int64_t cost = supplement_cost(row, k, n);
    // The cost grows with k, so the first portion count that is too dear ends the list.
    if (cost > own().points) break;
    // Portion count k sits on the left button of panel row k - 1, the row tested for it after the
    // press.
    DrawFormatString(button_table_a.left[at(2 * (k - 1))], button_table_a.top[at(2 * (k - 1))], colour_panel_choice(),
                     ui(417), k, n, static_cast<std::int32_t>(cost));
  }
  panel_text(20, 418, colour_panel_choice());
  for (int line = 0; line < 5; ++line) DrawString(187, 369 + 16 * line, ui(419 + line), colour_text());
  present_frame();
  for (;;) {
    if (wait_input_release_press() == -1 && window_gone_check()) return -1;
    if (ui_panel_row_clicked(10)) return 0;
    for (std::int32_t k = 1; k <= 9; ++k) {
      const std::int64_t cost = supplement_cost(row, k, n);
      // The cost is tested again here, so that a row left undrawn because it was too dear does not
      // answer a click.
      if (cost > own().points || !ui_panel_row_clicked(k - 1)) continue;
      const Supplement& s = kSupplements[at(row - kSupplementFirst)];
      // A gain of 5 bought three times raises each affected potential by 15. The product is held
      // to INT32_MAX before it is narrowed for potentials_raise.
      const std::int64_t gain = std::min<std::int64_t>(std::int64_t{item(row).item_gain} * k, INT32_MAX);
      std::vector<std::int32_t> capped;
      for (std::int32_t i = 0; i < n; ++i) {
        // Taken from the stable's member list; places without a valid wrestler are passed over.
        const std::int32_t slot = member(i);
        if (!rikisi_slot_valid(slot)) continue;
        if (potentials_raise(slot, s, static_cast<std::int32_t>(gain))) capped.push_back(slot);
      }
      heya_points_add(own(), -cost);
      return supplement_result(row, k, cost, capped);
    }
    if (window_gone_check()) return -1;
  }
}

// ---- facilities -----------------------------------------------------------------------------
void facility_block_draw(int row, int first) {
  DrawFormatString(200, 70, colour_text(), ui(first), item_line(row, 0));
  DrawFormatString(200, 90, colour_text(), ui(first + 1), item(row).item_gain);
  DrawFormatString(200, 110, colour_text(), ui(first + 2), item(row).item_price);
  DrawFormatString(200, 130, colour_text(), ui(first + 3), item(row).item_upkeep);
}

int facility_buy(int row) {
  KeikoItem& it = item(row);
  // A price equal to the points can still be paid.
  if (it.item_price > own().points) return refusal_show(405, entry_text(4128, it.item_price, own().points));
  shop_page_start(kFacilitiesTitle);
  panel_text(4, 406, colour_panel_choice());
  panel_text(8, 407, colour_panel_choice());
  DrawString(187, 369, ui(408), colour_text());
  DrawString(187, 385, ui(409), colour_text());
  stable_lines_draw(410, 411);
  facility_block_draw(row, 412);
  descriptions_draw(row, 4129);
  present_frame();
  const int choice = pair_choice(2, 4);
  // Both going back (0) and a lost window (-1) leave count, capacity and points as they were.
  if (choice != 1) return choice;
  // Count, capacity and points change together. A sale takes back one count and the same gain, so
  // the capacity follows the facilities owned.
  ++it.item_count;
  capacity() += it.item_gain;
  heya_points_add(own(), -std::int64_t{it.item_price});
  return 0;
}

// ---- the shop page ---------------------------------------------------------------------------
int row_top(int i) { return 60 + 16 * i; }
// The buy and sell boxes are 24 pixels wide and 12 high in rows 16 apart, so a press in the gap
// between two rows hits neither.
bool buy_clicked(int i) { return ui_rect_clicked(190, row_top(i), 214, row_top(i) + 12) != 0; }
bool sell_clicked(int i) { return ui_rect_clicked(220, row_top(i), 244, row_top(i) + 12) != 0; }

// The buy label two pixels left of its button (x 190), a half-width space
// before the next label or name at x 220 in English.
constexpr int kBuyX = 188;

void facility_rows_draw() {
  stable_lines_draw(475, 476);
  for (int k = 0; k < 5; ++k) {
    // The owned and price heads stand a half-width space from the gain head
    // at x 477, where two-kanji heads would otherwise meet.
    constexpr std::array<int, 5> kHeadX = {260, 437, 477, 517, 570};
    DrawString(kHeadX[at(k)], 44, ui(478 + k), colour_text());
  }
  const unsigned grey = GetColor(120, 120, 120);
  for (int i = 0; i < kShopRows; ++i) {
    const int row = kFacilityFirst + i, y = row_top(i);
    // The greyed label is the one that does not answer: the shop loop makes the same ownership
    // test before it buys or sells.
    const bool owned = item(row).item_count > 0;
    DrawString(kBuyX, y, ui(owned ? 486 : 483), owned ? grey : colour_choice());
    DrawString(220, y, ui(owned ? 487 : 484), owned ? colour_choice() : grey);
    DrawString(450, y, ui(owned ? 488 : 485), colour_text());
    DrawFormatString(260, y, colour_text(), ui(4145), item_line(row, 0));
    DrawFormatString(483, y, colour_text(), ui(4146), item(row).item_gain);
    DrawFormatString(510, y, colour_text(), ui(4147), item(row).item_price);
    DrawFormatString(570, y, colour_text(), ui(4148), item(row).item_upkeep);
  }
}

void supplement_rows_draw() {
  DrawFormatString(440, 24, colour_text(), ui(489), own().points);
  constexpr std::array<int, 3> kHeadX = {260, 477, 517};  // the price head as on the facilities page
  for (int k = 0; k < 3; ++k) DrawString(kHeadX[at(k)], 44, ui(491 + k), colour_text());
  for (int i = 0; i < kShopRows; ++i) {
    const int row = kSupplementFirst + i, y = row_top(i);
    DrawString(kBuyX, y, ui(494), colour_choice());
    DrawFormatString(220, y, colour_text(), ui(4157), item_line(row, 0));
    DrawFormatString(483, y, colour_text(), ui(4158), item(row).item_gain);
    DrawFormatString(510, y, colour_text(), ui(4159), item(row).item_price);
  }
}

// ---- the amount screen -----------------------------------------------------------------------
struct AmountRow {
  int column;  // keikoryou entry (CSV order of the abilities)
  int label;
  int format;  // the amount x 10
};
// Listed from top to bottom of the screen. The total, the clearing, the drawing and the clicks all
// walk this table, so the total is the sum of just these columns, whatever else a wrestler's
// keikoryou row holds.
constexpr std::array<AmountRow, kAmountRows> kRows = {{
    {5, 513, 4218},   // kerutikara
    {23, 514, 4220},  // sutamina_na
    {8, 515, 4221},   // baransu
    {25, 516, 4222},  // nebari
    {26, 517, 4223},  // asihakobi
    {6, 518, 4224},   // migiwanryoku
    {7, 519, 4225},   // hidariwanryoku
    {3, 520, 4228},   // binnshousei_na
    {24, 521, 4229},  // konjou
}};

int amount_top(int r) { return 110 + 16 * r; }

// The shown wrestler's portrait, loaded into its slot.
bool portrait_held = false;  // the slot holds a picture this screen loaded
void portrait_release() {
  // Deletes only a picture loaded by portrait_load. The slot is then set to -1 so that no stale
  // handle stays behind.
  if (portrait_held && asset_handle[kPortraitSlot] != -1) DeleteGraph(asset_handle[kPortraitSlot]);
  asset_handle[kPortraitSlot] = -1;
  portrait_held = false;
}
void portrait_load(std::int32_t slot) {
  // Frees the previous picture first, so this screen holds one at a time. LoadGraph gives -1 when
  // it fails, and the release skips that value.
  portrait_release();
  asset_handle[kPortraitSlot] = LoadGraph(numbered_path(paths.rikisi_n_png, slot).c_str());
  portrait_held = true;
}

UiRect view_tab(int v) {
  const auto b = at(v);
  // Used for drawing and for the click test alike, so the area lit is the area that answers.
  return {button_table_a.left[b], button_table_a.top[b] - kTabLift, button_table_a.right[b],
          button_table_a.bottom[b] - kTabLift};
}

void common_draw(std::int32_t slot) {
  for (int v = 0; v < 2; ++v) {
    const UiRect r = view_tab(v);
    if (v == keiko_view) DrawBox(r.x1, r.y1, r.x2, r.y2, colour_panel_lit(), kFilled);
    DrawString(r.x1, r.y1, ui(497 + v), v == keiko_view ? colour_black() : colour_choice());
  }
  panel_text(kLeaveButton, play_mode() == kPlayModeOwnTraining ? 499 : 500, colour_panel_choice());
  // The other modes show the tabs and the leave button but no list of members.
  if (play_mode() != kPlayModeOwnTraining) return;
  for (int i = 0; i < kPageMembers; ++i) {
    // On page 1, button 3 stands for member 13.
    const std::int32_t m = keiko_member_page * kPageMembers + i;
    if (m >= member_count() || !rikisi_slot_valid(member(m))) continue;
    if (member(m) == slot) ui_button_a_fill(i, colour_panel_lit());
    DrawFormatString(button_table_a.left[at(i)], button_table_a.top[at(i)], colour_black(), ui(4167),
                     ring_name(member(m)));
  }
  if (member_count() > kPageMembers) {
    ui_panel_prev_arrow_draw();
    ui_panel_next_arrow_draw();
  }
}

void amounts_draw(std::int32_t slot) {
  const auto s = at(slot);
  DrawString(187, 44, ui(seichou_kind[s] == 1 ? 501 : 502), colour_text());
  const std::int32_t style = sakusen_pick[s];
  // Style 0 and numbers outside the table share one text and never reach the name lookup.
  if (style <= 0 || style >= static_cast<std::int32_t>(waza_pattern_table.names.size())) {
    DrawString(187, 64, ui(503), colour_text());
  } else {
    DrawFormatString(187, 64, colour_text(), ui(504), text_of(waza_pattern_table.names[at(style)]));
  }
  // Amounts, totals and capacity are stored as a tenth of what is shown: a stored 12 reads 120.
  // Only the drawing multiplies, so comparisons elsewhere use the stored units.
  DrawFormatString(420, 24, colour_text(), ui(505), capacity() * 10);
  DrawFormatString(187, 24, colour_text(), ui(506), ring_name(slot), keikoryou[s][kKeikoryouTotal] * 10);
  // Halving turns the odd months 1 to 11 into 0 to 5. The result is checked against the table
  // before the lookup, and an index outside it shows an empty name.
  const std::int32_t basho = month / 2;
  DrawFormatString(187, 369, colour_text(), ui(507),
                   basho >= 0 && basho < static_cast<std::int32_t>(basho_name_table.size())
                       ? basho_name_table[at(basho)].data()
                       : "");
  if (play_mode() == kPlayModeOwnWrestler) {
    DrawFormatString(187, 385, colour_text(), ui(508), ring_name(slot));
  } else {
    DrawString(187, 385, ui(509), colour_text());
  }
  if (play_mode() == kPlayModeOwnTraining) {
    DrawString(187, 401, ui(510), colour_text());
    DrawString(187, 417, ui(511), colour_text());
  }
  DrawString(187, 433, ui(496), colour_text());  // Enter leaves, as the button does
  ui_font_set(Face::small);
  DrawString(260, 6, ui(512), colour_text());
  ui_font_set(Face::normal);
  for (int r = 0; r < kAmountRows; ++r) {
    const AmountRow& row = kRows[at(r)];
    DrawString(187, amount_top(r), ui(row.label), colour_text());
    DrawFormatString(377, amount_top(r), colour_choice(), ui(row.format), keikoryou[s][at(row.column)] * 10);
  }
  for (int k = 0; k < 6; ++k) DrawString(200, 270 + 16 * k, ui(522 + k), colour_text());
}

void abilities_draw(std::int32_t slot) {
  const auto s = at(slot);
  const NouryokuBlock& n = rikisi_table[s].nouryoku;
  ui_font_set(Face::small);
  DrawString(260, 6, ui(528), colour_text());
  struct Column {
    int x, first, count;
  };
  // Thirty-seven abilities in columns of 16, 13 and 8 lines. Line `col` uses text entry 529 + col,
  // so the three ranges have to follow on from one another.
  constexpr std::array<Column, 3> kColumns = {{{187, 0, 16}, {287, 16, 13}, {387, 29, 8}}};
  // The strength mark beside `asihakobi` (26) at x 347; every other line ends
  // before the next column.
  constexpr int kMarkedColumn = 26, kMarkX = 347;
  for (const Column& c : kColumns) {
    for (int k = 0; k < c.count; ++k) {
      const int col = c.first + k;
      // keikoryou_shori refills nouryoku_prev after its screens have closed, so here it still
      // holds the earlier values. A risen ability is drawn bluish, a fallen one reddish, an
      // unchanged one in the text colour.
      const std::int32_t value = nouryoku_shown(n, col), before = nouryoku_prev[s][at(col)];
      const unsigned colour = value > before   ? GetColor(150, 150, 255)
                              : value < before ? GetColor(255, 150, 150)
                                               : colour_text();
      fitted_string(c.x, 104 + 16 * k, col == kMarkedColumn ? kMarkX : c.x + 100,
                    format_checked(ui(529 + col), {FormatArg(value)}), colour);
    }
  }
  const unsigned mark = GetColor(196, 0, 204);
  for (int k = 0; k < 4; ++k) DrawString(187, 184 + 16 * k, ui(566 + k), mark);
  DrawString(287, 264, ui(570), mark);
  // Before the next column, as the column's lines.
  fitted_string(
      287, 328, 387,
      format_checked(ui(571), {FormatArg(n.kerutikara + n.migiwanryoku + n.hidariwanryoku + n.baransu + n.asihakobi)}),
      colour_text());
  fitted_string(287, 344, 387, format_checked(ui(572), {FormatArg(game_mode[kGameModeOwnKeikoLimit])}), colour_text());
  ui_font_set(Face::normal);
  // Under the third column's lines, a half-width space past the second
  // column's, which reach x 387.
  constexpr int kPortraitLeft = 387 + ui_half_space(Face::small);
  if (portrait_on == 1) {
    portrait_box_draw(asset_handle[kPortraitSlot], kPortraitLeft, 239, kPortraitLeft + 128, 367, n.sinchou, n.taijuu);
  }
  DrawFormatString(299, 24, colour_text(), ui(573), rikisi_table[s].age);
  DrawFormatString(187, 24, colour_text(), ui(4289), ring_name(slot));
}

// Every member's total recomputed; one above the capacity loses all nine amounts.
void over_capacity_clear() {
  for (std::int32_t i = 0; i < member_count(); ++i) {
    const std::int32_t slot = member(i);
    if (!rikisi_slot_valid(slot)) continue;
    // All or nothing: with a capacity of 50 a total of 50 stays, while 51 loses every amount
    // instead of being scaled down. The recomputation also refreshes the stored total of those
    // that stay.
    if (keikoryou_total_recompute(slot) <= capacity()) continue;
    for (const AmountRow& row : kRows) keikoryou[at(slot)][at(row.column)] = 0;
    // Zeroed by hand, because no recomputation follows.
    keikoryou[at(slot)][kKeikoryouTotal] = 0;
  }
}

void shown_change(std::int32_t& shown, std::int32_t slot) {
  // The number and the portrait change together; otherwise the abilities page could show one
  // wrestler's figures beside another's picture.
  shown = slot;
  portrait_load(slot);
}

}  // namespace

// ---- the shop ---------------------------------------------------------------------------------
std::int32_t keiko_item_refund(int row) {
  if (!facility_row(row)) return 0;
  const std::int32_t price = item(row).item_price;
  // Integer division drops the remainder, so a price of 100 brings back 33. Row 5 is the exception
  // and brings back its price plus 2.
  return row == 5 ? price + 2 : price / 3;
}

void keiko_item_list_draw() {
  shop_page_start(keiko_item_page == 0 ? kFacilitiesTitle : kSupplementsTitle);
  ui_choice_row_fill(keiko_item_page, colour_panel_lit());
  panel_text(0, 468, colour_black());
  panel_text(2, 469, colour_black());
  panel_text(kLeaveButton, 470, colour_panel_choice());
  for (int k = 0; k < 4; ++k) DrawString(187, 369 + 16 * k, ui(471 + k), colour_text());
  DrawString(187, 433, ui(495), colour_text());  // Enter leaves, as the button does
  if (keiko_item_page == 0) {
    facility_rows_draw();
  } else {
    supplement_rows_draw();
  }
}

int keiko_item_buy(int row) {
  if (supplement_row(row)) return supplement_buy(row);
  return facility_row(row) ? facility_buy(row) : 0;
}

int keiko_item_sell(int row) {
  if (!facility_row(row)) return 0;
  KeikoItem& it = item(row);
  if (it.item_count <= 0) return 0;
  // Worked out once, so that the refund shown on the page is the one paid out.
  const std::int32_t refund = keiko_item_refund(row);
  shop_page_start(kFacilitiesTitle);
  panel_text(4, 456, colour_panel_choice());
  panel_text(8, 457, colour_panel_choice());
  DrawString(187, 369, ui(458), colour_text());
  if (row == 5) {
    DrawString(187, 385, ui(459), colour_text());
  } else {
    DrawString(187, 385, ui(460), colour_text());
    DrawString(187, 401, ui(461), colour_text());
  }
  stable_lines_draw(462, 463);
  DrawFormatString(200, 70, colour_text(), ui(464), item_line(row, 0));
  DrawFormatString(200, 90, colour_text(), ui(465), it.item_gain);
  DrawFormatString(200, 110, colour_text(), ui(row == 5 ? 466 : 467), refund);
  present_frame();
  const int choice = pair_choice(2, 4);
  if (choice != 1) return choice;
  --it.item_count;
  // Amounts set under the larger capacity are not touched here. The amounts screen clears those
  // that no longer fit when it next opens.
  capacity() -= it.item_gain;
  heya_points_add(own(), refund);
  return 0;
}

int keiko_shop_run() {
  keiko_item_list_draw();
  present_frame();
  for (;;) {
    if (wait_input_release_press() == -1 && window_gone_check()) return -1;
    int done = 1;  // -1 gone, 0 acted (redraw), 1 nothing hit
    // The scan stops at the first row that was hit, so one press acts on one row at most.
    for (int i = 0; i < kShopRows && done == 1; ++i) {
      if (keiko_item_page == 0) {
        const int row = kFacilityFirst + i;
        if (buy_clicked(i) && item(row).item_count == 0) done = keiko_item_buy(row);
        else if (sell_clicked(i) && item(row).item_count > 0) done = keiko_item_sell(row);
      } else if (buy_clicked(i)) {
        done = keiko_item_buy(kSupplementFirst + i);
      }
    }
    if (done == -1) return -1;
    // Tabs and the leave button are tried only if no row was hit. Otherwise the input that
    // answered a purchase or sale page could also be read as a tab or as leaving.
    if (done == 1 && keiko_item_page != 0 && ui_panel_row_clicked(0)) {
      keiko_item_page = 0;
      done = 0;
    } else if (done == 1 && keiko_item_page != 1 && ui_panel_row_clicked(1)) {
      keiko_item_page = 1;
      done = 0;
    } else if (done == 1 && leave_clicked()) {
      return 0;
    }
    // Refusals and cancelled purchases arrive here with 0 too, since their pages have replaced the
    // list on screen.
    if (done == 0) {
      keiko_item_list_draw();
      present_frame();
    }
    if (window_gone_check()) return -1;
  }
}

// ---- the amounts ------------------------------------------------------------------------------
std::int32_t keikoryou_total_recompute(int slot) {
  auto& row = keikoryou[at(slot)];
  std::int64_t sum = 0;
  for (const AmountRow& r : kRows) sum += row[at(r.column)];
  // The sum is formed in 64 bits and clamped, so extreme amounts cannot wrap round. The result is
  // stored as well as returned; call this after changing any amount, since the heading shows the
  // stored total.
  row[kKeikoryouTotal] = static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, INT32_MIN, INT32_MAX));
  return row[kKeikoryouTotal];
}

int keikoryou_row_column(int r) { return kRows[at(r)].column; }

StepRule keikoryou_row_rule(int slot, int r) {
  const std::int32_t amount = keikoryou[at(slot)][at(keikoryou_row_column(r))];
  // What the other rows leave free, never negative even if the total is above the capacity. With
  // capacity 50, total 44 and this row at 8 the room is 6, so the row may reach 14.
  const std::int32_t room = std::max(0, capacity() - keikoryou_total_recompute(slot));
  return {0, amount + room, 1, true};
}

void keikoryou_page_draw(int slot) {
  page_start();
  common_draw(slot);
  if (keiko_view == 0) {
    amounts_draw(slot);
  } else {
    abilities_draw(slot);
  }
}

int keikoryou_screen_run() {
  // Done before the first page is drawn, because a facility may have been sold since the amounts
  // were set.
  over_capacity_clear();
  keiko_member_page = 0;
  // With nobody to show, the screen is skipped, and 0 lets the caller carry on.
  if (member_count() == 0 || !rikisi_slot_valid(member(0))) return 0;
  std::int32_t shown = -1;
  shown_change(shown, member(0));
  keikoryou_page_draw(shown);
  present_frame();
  for (;;) {
    if (wait_input_release_press() == -1 && window_gone_check()) break;
    bool redraw = false;
    // The arrows jump straight to page 0 or page 1 and show that page's first member. Member 10
    // exists whenever they answer, because they need more than ten members.
    if (member_count() > kPageMembers && ui_panel_prev_arrow_clicked() != 0) {
      keiko_member_page = 0;
      shown_change(shown, member(0));
      redraw = true;
    } else if (member_count() > kPageMembers && ui_panel_next_arrow_clicked() != 0) {
      keiko_member_page = 1;
      shown_change(shown, member(kPageMembers));
      redraw = true;
    }
    // From here on each test runs only while nothing has been hit, so one press has one effect.
    for (int v = 0; v < 2 && !redraw; ++v) {
      if (ui_rect_clicked(view_tab(v)) == 1) {
        keiko_view = v;
        redraw = true;
      }
    }
    if (!redraw && leave_clicked()) {
      // The other way out, after the loop, frees the portrait as well.
      portrait_release();
      return 0;
    }
    for (int i = 0; i < kPageMembers && !redraw; ++i) {
      const std::int32_t m = keiko_member_page * kPageMembers + i;
      if (m >= member_count() || !rikisi_slot_valid(member(m)) || ui_button_a_clicked(i) == 0) continue;
      shown_change(shown, member(m));
      redraw = true;
    }
    bool changed = false;
    for (int r = 0; r < kAmountRows && !redraw; ++r) {
      // Begins at x 377, where amounts_draw puts the figure, and uses the same row height.
      const UiRect box{377, amount_top(r), 427, amount_top(r) + 12};
      // The rule is built anew for each press, because a change in one row alters the room left to
      // the others.
      const SteppedValue field{box, box, keikoryou_row_rule(shown, r), 0, 0, 0, 0, 0};
      std::int32_t& amount = keikoryou[at(shown)][at(keikoryou_row_column(r))];
      if (!stepped_value_clicked(field, amount)) continue;
      // Brings the stored total into line before the page that shows it is redrawn.
      keikoryou_total_recompute(shown);
      redraw = changed = true;
    }
    if (redraw) {
      keikoryou_page_draw(shown);
      present_frame();
      // Holds the new figure on screen for a moment before the next press is read; other redraws
      // go on without this pause.
      if (changed) WaitTimer(kRowPauseMs);
    }
    if (window_gone_check()) break;
    WaitTimer(1);
  }
  portrait_release();
  return -1;
}

void keikoryou_shori() {
  // The screens wait for the player: a fast forward skips them, so they never stop it.
  if (season_screen_shown()) {
    // The shop comes first, so that capacity bought in it can be used on the amounts screen right
    // after.
    if (play_mode() == kPlayModeOwnTraining && keiko_shop_run() == -1) return;
    if (play_mode() > kPlayModeComputerTraining && keikoryou_screen_run() == -1) return;
  }
  // Runs after the screens, which compare against the older values, and also when they were
  // skipped. Filling it earlier would make every ability look unchanged.
  for (int w = 0; w < kRikisiCount; ++w) nouryoku_prev_fill(w);
}
