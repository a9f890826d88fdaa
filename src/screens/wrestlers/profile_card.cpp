#include "screens/wrestlers/profile_card.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <initializer_list>
#include <string>

#include "model/keiko_plan.h"
#include "model/paths.h"
#include "model/sakusen.h"
#include "model/saturate.h"
#include "model/saved.h"
#include "model/shell.h"
#include "model/text_field.h"
#include "model/ui_text.h"
#include "model/world.h"
#include "model/world_reset.h"
#include "platform/format.h"
#include "platform/kit.h"
#include "screens/wrestlers/editor/param_sheet.h"
#include "ui/assets.h"
#include "ui/fonts.h"
#include "ui/palette.h"
#include "ui/present.h"
#include "ui/settings_frame.h"
#include "world/derived_lists.h"

namespace {

// Ability row i's entries: own wrestler 6728 + 3i rose, + 1 fell, + 2
// unchanged; anybody else 6839 + i.
constexpr int kOwnFirstEntry = 6728, kOtherEntry = 6839;
static_assert(kCardAbilityRows == kParamRows && kCardAbilityRows == kNouryokuColumns);

// The tactic line's two forms: the entries for modes kitei .. deep and x.
struct TacticForm {
  int first_entry;
  int x;
};
constexpr TacticForm kFormA = {6718, 235};
constexpr TacticForm kFormB = {6723, 187};

// The training marks over the five basic abilities.
struct TrainingMark {
  int entry, x, y;
};
constexpr std::array<TrainingMark, 5> kTrainingMarks = {{
    {6915, 187, 184},
    {6916, 187, 200},
    {6917, 187, 216},
    {6918, 187, 232},
    {6919, 287, 264},
}};

// Where an ability line of the column at x 187, 287 or 387 ends: a
// half-width space of the small font before its column's training cell value,
// so that the value never reads as a further digit of the ability.
constexpr int ability_line_end(int x) { return keiko_cell_text_x({0, (x - 87) / 100, 0}) - ui_half_space(Face::small); }

int portrait_handle = -1;  // the card's one portrait image
// The furthest left a line of the second column moves to keep clear of the
// portrait: a half-width space after the first column's lines.
constexpr int kClearLeftmost = ability_line_end(187) + ui_half_space(Face::small);

// A new start of the kit holds no image of the card's.
void profile_card_program_start() { portrait_handle = -1; }
[[maybe_unused]] const bool registered = world_reset_register(&profile_card_program_start);

std::size_t at(std::int32_t i) { return static_cast<std::size_t>(i); }
constexpr int kNumberX = 357;  // the wrestler's number, right of the stable line
std::string stable_name(std::int32_t heya) { return text_of(heya_name_of(heya)); }

// The stable line, left of the wrestler's number at a + 357: a long stable
// name with the offers count is drawn smaller.
void stable_line_draw(const RikisiRecord& r, std::int32_t a) {
  const unsigned green = colour_choice();
  const std::string name = stable_name(r.heyaID);
  const HeyaRecord& own = heya_table[at(heya_id_valid(own_heya) ? own_heya : 0)];
  const std::int32_t balance = heya_id_valid(r.heyaID) ? own.offer_balance[at(r.heyaID)] : 0;
  std::string line;
  if (r.heyaID == own_heya || own.offer_flag == 0) {
    line = format_checked(ui(6713), {FormatArg(name)});
  } else if (balance != 0) {
    line = format_checked(ui(6714), {FormatArg(name), FormatArg(balance)});
  } else {
    line = format_checked(ui(6715), {FormatArg(name)});
  }
  fitted_string(a + kCardStableLine.x1, kCardStableLine.y1, a + kCardStableLine.x2, line, green);
}

void tactic_line_draw(std::int32_t rikisi, const RikisiRecord& r, std::int32_t a) {
  if (r.sousaflag == 1) {
    DrawString(a + 235, 90, ui(6717), colour_warning());
    return;
  }
  const bool own = r.heyaID == own_heya;
  const bool shown = show_other_heya_details == 1;
  const TacticForm* form = nullptr;
  if ((play_mode() == kPlayModeComputerTraining && shown) || (play_mode() != kPlayModeOwnWrestler && own)) {
    form = &kFormA;
  } else if (play_mode() == kPlayModeOwnTraining && !own && shown) {
    form = &kFormB;
  }
  if (form == nullptr) return;
  const SakusenRecord& s = sakusen_table[at(rikisi)];
  // Left of the Plan button at x 425.
  const auto line = [&](int entry, const std::string& arg) {
    fitted_string(a + form->x, 90, a + 424, format_checked(ui(entry), {FormatArg(arg.c_str())}), colour_text());
  };
  switch (s.mode) {
    case sakusen_mode::kitei: {
      const bool known = r.sakusen >= 0 && r.sakusen < kStyleRows;
      line(form->first_entry, known ? text_of(waza_pattern_table.names[at(r.sakusen)]) : std::string());
      break;
    }
    case sakusen_mode::kset: line(form->first_entry + 1, sakusen_set_name_shown(k_name_table[at(rikisi)])); break;
    case sakusen_mode::sset: line(form->first_entry + 2, sakusen_set_name_shown(s.s_name)); break;
    case sakusen_mode::gakushuu:
    case sakusen_mode::deep:
      line(form->first_entry + 3 + (s.mode - sakusen_mode::gakushuu), text_of(ring_name_of(r)));
      break;
    default: break;
  }
}

void abilities_draw(std::int32_t rikisi, const RikisiRecord& r, std::int32_t a, int right) {
  const bool own = r.heyaID == own_heya;
  for (int i = 0; i < kCardAbilityRows; ++i) {
    const CardAbilityRow place = card_ability_place(i);
    const std::int32_t v = card_ability_value(rikisi, i);
    // Each line ends before its column's training cell and before `right`.
    const int end = std::min(a + ability_line_end(place.x), right);
    const auto line = [&](int entry, unsigned colour) {
      fitted_string(a + place.x, place.y, end, format_checked(ui(entry), {FormatArg(v)}), colour);
    };
    if (!own) {
      line(kOtherEntry + i, colour_text());
      continue;
    }
    const std::int32_t p = nouryoku_prev[at(rikisi)][at(i)];
    const int own_first = kOwnFirstEntry + 3 * i;
    if (p < v) {
      line(own_first, colour_rise());
    } else if (p > v) {
      line(own_first + 1, colour_fall());
    } else {
      line(own_first + 2, colour_text());
    }
  }
}

void portrait_draw(std::int32_t rikisi, const RikisiRecord& r, std::int32_t a, const CardLimits& limits) {
  if (portrait_handle != -1) DeleteGraph(portrait_handle);
  portrait_handle = LoadGraph(numbered_path(paths.rikisi_n_png, rikisi).c_str());
  // A box that ends higher takes the whole portrait, shorter, as its right
  // limit narrows it: nothing of him is cut off.
  portrait_box_draw(portrait_handle, a + kCardPortraitLeft, 239, a + 483, limits.portrait_bottom, r.nouryoku.sinchou,
                    r.nouryoku.taijuu, limits.portrait_right);
}

// The second column's lines under its rows (the bonus and the strength
// lines). Where a portrait is drawn they end a half-width space before it,
// moved left together by the least that keeps them so (not past a half-width
// space after the first column's lines; only the normal view, which has no
// training cells there, draws a portrait); else they end before the value of
// the column's training cells as its ability lines do. A line still too long
// is drawn smaller. The lines' x is not read: they share the column's.
void beside_portrait_draw(std::int32_t a, bool portrait, std::initializer_list<ShownText> lines) {
  const int column = a + 287, leftmost = portrait ? a + kClearLeftmost : column;
  const int limit = a + (portrait ? kCardPortraitLeft : keiko_cell_text_x({0, 2, 0}));
  int x = column;
  for (const ShownText& l : lines) x = std::min(x, x_clear_of(column, leftmost, limit, l.text));
  for (const ShownText& l : lines) {
    fitted_string(x, l.y, limit - ui_half_space(Face::small), l.text, ink_colour(l.ink));
  }
}

void training_marks_draw(const RikisiRecord& r, std::int32_t a, bool portrait) {
  const unsigned purple = colour_training_mark();
  for (const TrainingMark& m : kTrainingMarks) DrawString(a + m.x, m.y, ui(m.entry), purple);
  const NouryokuBlock& n = r.nouryoku;
  // Two 12-pixel lines between the bonus line (y 312) and the page's
  // normal/training switch (y 350).
  const std::int64_t sum = std::int64_t{n.kerutikara} + n.migiwanryoku + n.hidariwanryoku + n.baransu + n.asihakobi;
  beside_portrait_draw(
      a, portrait,
      {{.y = 325, .text = format_checked(ui(6920), {FormatArg(saturate_i32(sum))}), .ink = Ink::training_mark},
       {.y = 337,
        .text = format_checked(ui(6921), {FormatArg(game_mode[kGameModeOwnKeikoLimit])}),
        .ink = Ink::training_mark}});
}

// The window test between the card's steps: true (game_state 1) when gone.
bool gone() {
  if (!window_gone_check()) return false;
  ui_font_set(Face::normal);
  return true;
}

}  // namespace

CardAbilityRow card_ability_place(int i) { return {param_row_x(i), param_cell_y(i)}; }

std::int32_t card_ability_value(std::int32_t rikisi, int i) {
  return nouryoku_shown(rikisi_table[at(rikisi)].nouryoku, i);
}

bool card_training_marks_shown(std::int32_t rikisi) {
  return play_mode() == kPlayModeOwnTraining && rikisi_table[at(rikisi)].heyaID == own_heya;
}

std::int32_t rikisi_profile_draw(std::int32_t rikisi, std::int32_t a, const CardLimits& limits) {
  if (!rikisi_slot_valid(rikisi)) return 1;
  const RikisiRecord& r = rikisi_table[at(rikisi)];
  // The portrait first: the card's lines beside it stay readable over it.
  const bool portrait = portrait_on == 1 && limits.portrait_right != kCardNoPortrait;
  if (portrait) portrait_draw(rikisi, r, a, limits);
  ui_font_set(Face::normal);
  fitted_string(a + 187, 56, limits.hometown_right,
                format_checked(ui(6712), {FormatArg(hometown_row_name(r.hometown_no))}), colour_text());
  stable_line_draw(r, a);
  if (gone()) return 0;
  ui_font_set(Face::small);
  DrawFormatString(a + kNumberX, 72, colour_text(), ui(6716), r.rikisiID);
  tactic_line_draw(rikisi, r, a);
  abilities_draw(rikisi, r, a, limits.right);
  // Clear of the portrait, on which grey does not read.
  beside_portrait_draw(a, portrait,
                       {{.y = 312, .text = format_checked(ui(6914), {FormatArg(houshoukin[at(rikisi)])})}});
  if (gone()) return 0;
  if (card_training_marks_shown(rikisi)) training_marks_draw(r, a, portrait);
  ui_font_set(Face::normal);
  if (gone()) return 0;
  return 1;
}
