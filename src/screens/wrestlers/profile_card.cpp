#include "screens/wrestlers/profile_card.h"

#include <array>
#include <cstddef>
#include <string>

#include "model/paths.h"
#include "model/saved.h"
#include "model/shell.h"
#include "model/text_field.h"
#include "model/ui_text.h"
#include "model/world.h"
#include "model/world_reset.h"
#include "platform/kit.h"
#include "ui/assets.h"
#include "ui/palette.h"

namespace {

constexpr int kSmallFont = 12, kBodyFont = 16;

// The card's rows in card order: the value shown, its column, and its
// entries (own wrestler: 6728 + 3i rose, + 1 fell, + 2 unchanged; anybody
// else: 6839 + i). Row 28 shows 100 - ganko_rev (value nullptr).
struct CardRow {
  std::int32_t NouryokuBlock::*value;
  int column;  // 0, 1, 2 at x 187, 287, 387
  int own_first;
  int other;
};
using N = NouryokuBlock;
constexpr std::array<CardRow, kCardAbilityRows> kCardRows = {{
    {&N::sinchou, 0, 6728, 6839},          {&N::taijuu, 0, 6731, 6840},
    {&N::sekkyokusei, 0, 6734, 6841},      {&N::binnshousei, 0, 6737, 6842},
    {&N::tossinnryoku, 0, 6740, 6843},     {&N::kerutikara, 0, 6743, 6844},
    {&N::migiwanryoku, 0, 6746, 6845},     {&N::hidariwanryoku, 0, 6749, 6846},
    {&N::baransu, 0, 6752, 6847},          {&N::tatiaijutu, 0, 6755, 6848},
    {&N::tuki, 0, 6758, 6849},             {&N::migiwakikatasa, 0, 6761, 6850},
    {&N::hidariwakikatasa, 0, 6764, 6851}, {&N::ategai, 0, 6767, 6852},
    {&N::migikaesi, 0, 6770, 6853},        {&N::hidarikaesi, 0, 6773, 6854},
    {&N::migisibori, 1, 6776, 6855},       {&N::hidarisibori, 1, 6779, 6856},
    {&N::migikakaekomi, 1, 6782, 6857},    {&N::hidarikakaekomi, 1, 6785, 6858},
    {&N::hikituke, 1, 6788, 6859},         {&N::migiakuryoku, 1, 6791, 6860},
    {&N::hidariakuryoku, 1, 6794, 6861},   {&N::sutamina, 1, 6797, 6862},
    {&N::konjou, 1, 6800, 6863},           {&N::nebari, 1, 6803, 6864},
    {&N::asihakobi, 1, 6806, 6865},        {&N::juunansei, 1, 6809, 6866},
    {nullptr, 1, 6812, 6867},              {&N::migiuwatenage, 2, 6815, 6868},
    {&N::hidariuwatenage, 2, 6818, 6869},  {&N::migisitatenage, 2, 6821, 6870},
    {&N::hidarisitatenage, 2, 6824, 6871}, {&N::migikotenage, 2, 6827, 6872},
    {&N::hidarikotenage, 2, 6830, 6873},   {&N::migisukuinage, 2, 6833, 6874},
    {&N::hidarisukuinage, 2, 6836, 6875},
}};
constexpr std::array<int, 3> kColumnX = {187, 287, 387};
constexpr std::array<int, 3> kColumnFirst = {0, 16, 29};
constexpr bool rows_follow_the_rule() {
  for (int i = 0; i < kCardAbilityRows; ++i) {
    const CardRow& r = kCardRows[static_cast<std::size_t>(i)];
    if (r.own_first != 6728 + 3 * i || r.other != 6839 + i) return false;
  }
  return true;
}
static_assert(rows_follow_the_rule());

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
    {6915, 187, 184}, {6916, 187, 200}, {6917, 187, 216}, {6918, 187, 232}, {6919, 287, 264},
}};

int portrait_handle = -1;  // the card's one portrait image

// A new start of the kit holds no image of the card's.
void profile_card_program_start() { portrait_handle = -1; }
[[maybe_unused]] const bool registered = world_reset_register(&profile_card_program_start);

std::size_t at(std::int32_t i) { return static_cast<std::size_t>(i); }
std::string stable_name(std::int32_t heya) { return text_of(heya_name_of(heya)); }

void stable_line_draw(const RikisiRecord& r, std::int32_t a) {
  const unsigned green = colour_choice();
  const std::string name = stable_name(r.heyaID);
  const HeyaRecord& own = heya_table[at(heya_id_valid(own_heya) ? own_heya : 0)];
  const std::int32_t balance = heya_id_valid(r.heyaID) ? own.offer_balance[at(r.heyaID)] : 0;
  if (r.heyaID == own_heya || own.offer_flag == 0) {
    DrawFormatString(a + 187, 72, green, ui(6713), name.c_str());
  } else if (balance != 0) {
    DrawFormatString(a + 187, 72, green, ui(6714), name.c_str(), balance);
  } else {
    DrawFormatString(a + 187, 72, green, ui(6715), name.c_str());
  }
}

void tactic_line_draw(std::int32_t rikisi, const RikisiRecord& r, std::int32_t a) {
  if (r.sousaflag == 1) {
    DrawString(a + 235, 90, ui(6717), colour_warning());
    return;
  }
  const std::int32_t play_mode = game_mode[kGameModePlayMode];
  const bool own = r.heyaID == own_heya;
  const bool shown = show_other_heya_details == 1;
  const TacticForm* form = nullptr;
  if ((play_mode == 0 && shown) || (play_mode != 2 && own)) {
    form = &kFormA;
  } else if (play_mode == 1 && !own && shown) {
    form = &kFormB;
  }
  if (form == nullptr) return;
  const SakusenRecord& s = sakusen_table[at(rikisi)];
  const int x = a + form->x;
  const unsigned grey = colour_text();
  switch (s.mode) {
    case sakusen_mode::kitei: {
      const bool known = r.sakusen >= 0 && r.sakusen < kStyleRows;
      const std::string style = known ? text_of(waza_pattern_table.names[at(r.sakusen)]) : std::string();
      DrawFormatString(x, 90, grey, ui(form->first_entry), style.c_str());
      break;
    }
    case sakusen_mode::kset:
      DrawFormatString(x, 90, grey, ui(form->first_entry + 1), text_of(k_name_table[at(rikisi)]).c_str());
      break;
    case sakusen_mode::sset: DrawFormatString(x, 90, grey, ui(form->first_entry + 2), text_of(s.s_name).c_str()); break;
    case sakusen_mode::gakushuu:
    case sakusen_mode::deep:
      DrawFormatString(x, 90, grey, ui(form->first_entry + 3 + (s.mode - sakusen_mode::gakushuu)),
                       text_of(ring_name_of(r)).c_str());
      break;
    default: break;
  }
}

void abilities_draw(std::int32_t rikisi, const RikisiRecord& r, std::int32_t a) {
  const bool own = r.heyaID == own_heya;
  for (int i = 0; i < kCardAbilityRows; ++i) {
    const CardRow& row = kCardRows[at(i)];
    const CardAbilityRow place = card_ability_place(i);
    const std::int32_t v = card_ability_value(rikisi, i);
    if (!own) {
      DrawFormatString(a + place.x, place.y, colour_text(), ui(row.other), v);
      continue;
    }
    const std::int32_t p = nouryoku_prev[at(rikisi)][at(i)];
    if (p < v) {
      DrawFormatString(a + place.x, place.y, colour_rise(), ui(row.own_first), v);
    } else if (p > v) {
      DrawFormatString(a + place.x, place.y, colour_fall(), ui(row.own_first + 1), v);
    } else {
      DrawFormatString(a + place.x, place.y, colour_text(), ui(row.own_first + 2), v);
    }
  }
}

void portrait_draw(std::int32_t rikisi, const RikisiRecord& r, std::int32_t a) {
  if (portrait_handle != -1) DeleteGraph(portrait_handle);
  portrait_handle = LoadGraph(numbered_path(paths.rikisi_n_png, rikisi).c_str());
  portrait_box_draw(portrait_handle, a + 355, 239, a + 483, 367, r.nouryoku.sinchou, r.nouryoku.taijuu);
}

void training_marks_draw(const RikisiRecord& r, std::int32_t a) {
  const unsigned purple = colour_training_mark();
  for (const TrainingMark& m : kTrainingMarks) DrawString(a + m.x, m.y, ui(m.entry), purple);
  const NouryokuBlock& n = r.nouryoku;
  DrawFormatString(a + 287, 328, purple, ui(6920), n.kerutikara + n.migiwanryoku + n.hidariwanryoku + n.baransu + n.asihakobi);
  DrawFormatString(a + 287, 344, purple, ui(6921), game_mode[kGameModeOwnKeikoLimit]);
}

// The window test between the card's steps: true (game_state 1) when gone.
bool gone() {
  if (!window_gone_check()) return false;
  SetFontSize(kBodyFont);
  return true;
}

}  // namespace

CardAbilityRow card_ability_place(int i) {
  const int column = kCardRows[at(i)].column;
  return {kColumnX[at(column)], 104 + 16 * (i - kColumnFirst[at(column)])};
}

std::int32_t card_ability_value(std::int32_t rikisi, int i) {
  const NouryokuBlock& n = rikisi_table[at(rikisi)].nouryoku;
  const CardRow& row = kCardRows[at(i)];
  return row.value == nullptr ? 100 - n.ganko_rev : n.*row.value;
}

std::int32_t rikisi_profile_draw(std::int32_t rikisi, std::int32_t a) {
  if (!rikisi_slot_valid(rikisi)) return 1;
  const RikisiRecord& r = rikisi_table[at(rikisi)];
  SetFontSize(kBodyFont);
  const bool known_town = r.hometown_no >= 0 && r.hometown_no < kHometownCount;
  const std::string town = known_town ? text_of(hometown_table[at(r.hometown_no)]) : std::string();
  DrawFormatString(a + 187, 56, colour_text(), ui(6712), town.c_str());
  stable_line_draw(r, a);
  if (gone()) return 0;
  SetFontSize(kSmallFont);
  DrawFormatString(a + 357, 72, colour_text(), ui(6716), r.rikisiID);
  tactic_line_draw(rikisi, r, a);
  abilities_draw(rikisi, r, a);
  DrawFormatString(a + 287, 312, colour_text(), ui(6914), houshoukin[at(rikisi)]);
  if (portrait_on == 1) portrait_draw(rikisi, r, a);
  if (gone()) return 0;
  if (game_mode[kGameModePlayMode] == 1 && r.heyaID == own_heya) training_marks_draw(r, a);
  SetFontSize(kBodyFont);
  if (gone()) return 0;
  return 1;
}
