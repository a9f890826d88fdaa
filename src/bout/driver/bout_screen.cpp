#include "bout/driver/bout_screen.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <numbers>
#include <optional>
#include <string>

#include "bout/driver/bout_run.h"
#include "bout/driver/fight.h"
#include "bout/driver/practice.h"
#include "bout/driver/presentation.h"
#include "bout/engine/bout.h"
#include "model/paths.h"
#include "model/record_files.h"
#include "model/sakusen.h"
#include "model/saved.h"
#include "model/shell.h"
#include "model/text_field.h"
#include "model/ui_text.h"
#include "model/world.h"
#include "platform/format.h"
#include "platform/kit.h"
#include "platform/win_files.h"
#include "ui/assets.h"
#include "ui/fonts.h"
#include "ui/frame.h"
#include "ui/palette.h"
#include "ui/present.h"

namespace {

constexpr int kFilled = 1;
constexpr int kTransparent = 1;
constexpr int kPortraitA = 52, kPortraitB = 53;
constexpr int kFirstDay = 11;
constexpr int kStaminaRowBottom = 136;  // the stamina lines' row, from the ring's top at y 120

// The bout screen's entries that are not read from a table below.
constexpr int kHeader = 5575;
constexpr int kModeFirst = 5576;  // 5577, 5578
constexpr int kYearLine = 5579;
constexpr int kLastTopBout = 5580;
constexpr int kBoutsLeftFirst = 5581;    // c <= 4; 5582..5586 classes 5..9
constexpr int kDateShift = 5593 - 6399;  // the season and day lines: the frame's table moved
constexpr int kRows = 20;

std::size_t at(int i) { return static_cast<std::size_t>(i); }
RikisiRecord& rec(int slot) { return rikisi_table[at(slot)]; }
int day_index() { return std::clamp(day - kFirstDay, 0, kBashoDays - 1); }

const char* ring_name(int slot) {
  const std::int32_t n = rec(slot).sikona_no;
  return sikona_table[at(rikisi_slot_valid(n) ? n : 0)].data();
}
const char* stable_name(int heya) { return heya_id_valid(heya) ? heya_name[at(heya)].data() : ""; }

// ---- the running order ------------------------------------------------------------
// Which twenty bouts the rows show and the pair of entries they are drawn with.
struct OrderWindow {
  int first;
  int left_entry, right_entry;
};

OrderWindow order_window(int n, int count) {
  if (n < 10) return {0, 5587, 5588};
  if (n < count - 11) return {n - 9, 5589, 5590};
  return {std::max(0, count - kRows), 5591, 5592};
}

// One cell: the ring name and, for a winner of the day (or either side of
// the current bout), the red mark on the cell's outer edge.
void order_cell_draw(int cell, int wrestler, int entry, bool current, bool right) {
  if (!rikisi_slot_valid(wrestler)) return;  // a default win's empty side too
  const auto k = at(cell);
  const int left = button_table_a.left[k], top = button_table_a.top[k], right_x = button_table_a.right[k];
  DrawFormatStringToHandle(left + 15, top + 3, colour_black(), font_small, ui(entry), ring_name(wrestler));
  if (current || rec(wrestler).winflag[at(day_index())] == 1) {
    if (right) {
      DrawBox(right_x - 3, top, right_x, top + 17, colour_warning(), kFilled);
    } else {
      DrawBox(left + 1, top, left + 4, top + 17, colour_warning(), kFilled);
    }
  }
}

void running_order_draw(int a, int b, std::int32_t bouts_left) {
  const int c = std::min<int>(rec(a).banduke_nameid, rec(b).banduke_nameid);
  const int x = button_table_a.left[0], y = button_table_a.top[0] - 18;
  if (c <= 4 && bouts_left == 1) {
    DrawStringToHandle(x, y, ui(kLastTopBout), colour_black(), font_small);
  } else {
    const int entry = kBoutsLeftFirst + std::clamp(c - 4, 0, 5);
    DrawFormatStringToHandle(x, y, colour_black(), font_small, ui(entry), bouts_left - 1);
  }
  const int n = day_bout_index, count = day_bout_count;
  const OrderWindow w = order_window(n, count);
  for (int row = 0; row < kRows; ++row) {
    const int bout = w.first + row;
    if (bout >= count || bout >= kRikisiCount) break;
    const bool current = bout == n;
    order_cell_draw(2 * row, day_bout_a[at(bout)], w.left_entry, current, false);
    order_cell_draw(2 * row + 1, day_bout_b[at(bout)], w.right_entry, current, true);
  }
}

// ---- the wrestler lines -------------------------------------------------------------
struct LineEntries {
  int x, rank_x;
  int east, west;                         // side label by touzai
  int rank_plain, rank_one, rank_number;  // banduke_suuji 0, 1, other
  int name_offer, name;
  int age, record, hometown, stable;
};
constexpr LineEntries kLeftLines{187, 203, 5620, 5621, 5622, 5623, 5624, 5630, 5631, 5634, 5636, 5638, 5640};
constexpr LineEntries kRightLines{411, 427, 5625, 5626, 5627, 5628, 5629, 5632, 5633, 5635, 5637, 5639, 5641};

void wrestler_lines_draw(int slot, const LineEntries& e) {
  const RikisiRecord& r = rec(slot);
  const unsigned grey = colour_text();
  DrawString(e.x, 24, ui(r.touzai == 1 ? e.east : e.west), grey);
  const char* rank = rank_class_name(r.banduke_nameid);
  if (r.banduke_suuji == 0) {
    DrawFormatString(e.rank_x, 24, grey, ui(e.rank_plain), rank);
  } else if (r.banduke_suuji == 1) {
    DrawFormatString(e.rank_x, 24, grey, ui(e.rank_one), rank);
  } else {
    DrawFormatString(e.rank_x, 24, grey, ui(e.rank_number), rank, static_cast<int>(r.banduke_suuji));
  }
  DrawFormatString(e.x, 40, colour_choice(), ui(r.offer_today == 1 ? e.name_offer : e.name), ring_name(slot));
  DrawFormatString(e.x, 56, grey, ui(e.age), r.age);
  DrawFormatString(e.x, 72, grey, ui(e.record), basho_win_count(r), basho_loss_count(r));
  DrawFormatString(e.x, 88, grey, ui(e.hometown), hometown_row_name(r.hometown_no));
  DrawFormatString(e.x, 104, grey, ui(e.stable), stable_name(r.heyaID));
}

// ---- the arena ------------------------------------------------------------------------
void quad_draw(int x1, int y1, int x2, int y2, int handle) {
  DrawModiGraph(x1, y1, x2, y1, x2, y2, x1, y2, handle, kTransparent);
}

// One side's figure: the pictures of that side and where it stands.
struct FigureSide {
  int lost, lost2;                 // balance below 1, balance 1..5
  std::array<int, 3> pose, dazed;  // posture 0, 1, other
  int dazed_side;                  // the disp_side value that picks the dazed set
  int apart_x;                     // base while apart
};
constexpr FigureSide kLeftFigure{38, 40, {32, 33, 34}, {42, 43, 44}, 1, 384};
constexpr FigureSide kRightFigure{39, 41, {35, 36, 37}, {45, 46, 47}, 2, 416};

// The picture and base of a figure by the side's balance base, its display
// balance and posture.
std::pair<int, int> figure_of(const FigureSide& f, const ArenaSide& side, const ArenaView& v) {
  if (side.baransu / 10 + 1 > side.balance && side.balance < 6) {
    return {side.balance < 1 ? f.lost : f.lost2, f.apart_x};
  }
  const auto k = at(std::clamp(side.joutai, 0, 2));
  const int slot = v.disp_side == f.dazed_side ? f.dazed[k] : f.pose[k];
  return {slot, v.phase == kHanare ? f.apart_x : 400};
}

// One arm's places and how it is drawn (a view from above).
enum class ArmDraw { plain, turned, rotated_mirrored, rotated };
struct ArmSpot {
  bool left;
  std::int32_t ArenaSide::*grip;
  ArmDraw how;
  int outer_x, outer_y, inner_x, inner_y;
};
constexpr std::array<ArmSpot, 4> kArms = {{
    {true, &ArenaSide::hidarite, ArmDraw::plain, 386, 123, 386, 147},
    {true, &ArenaSide::migite, ArmDraw::rotated_mirrored, 402, 221, 402, 197},
    {false, &ArenaSide::migite, ArmDraw::turned, 405, 123, 405, 147},
    {false, &ArenaSide::hidarite, ArmDraw::rotated, 421, 221, 421, 197},
}};

void arm_draw(const ArmSpot& spot, std::int32_t g, int y_shift) {
  if (!grip_outside(g) && !grip_inside(g)) return;
  const int handle = asset_handle[g == kSoto || g == kSasi ? kSlotHand : kSlotHandOnBelt];
  const bool outer = grip_outside(g);
  const int x = outer ? spot.outer_x : spot.inner_x, y = (outer ? spot.outer_y : spot.inner_y) + y_shift;
  switch (spot.how) {
    case ArmDraw::plain: DrawGraph(x, y, handle, kTransparent); break;
    case ArmDraw::turned: DrawTurnGraph(x, y, handle, kTransparent); break;
    case ArmDraw::rotated_mirrored: DrawRotaGraph(x, y, 1.0, std::numbers::pi, handle, kTransparent, 1); break;
    case ArmDraw::rotated: DrawRotaGraph(x, y, 1.0, std::numbers::pi, handle, kTransparent, 0); break;
  }
}

// The head's top edge: level when both arms are on the same side, else
// shifted by 8 toward the inside arm's half.
int head_y(std::int32_t upper_arm, std::int32_t lower_arm) {
  if (grip_outside(upper_arm) && grip_inside(lower_arm)) return 156;
  if (grip_inside(upper_arm) && grip_outside(lower_arm)) return 172;
  return 164;
}

void grip_diagram_draw(const ArenaSide& left, const ArenaSide& right, int y_shift) {
  for (const ArmSpot& arm : kArms) arm_draw(arm, (arm.left ? left : right).*arm.grip, y_shift);
  const int head = asset_handle[kSlotHead];
  if (left.migite != kNasi && left.hidarite != kNasi) {
    DrawGraph(354, head_y(left.hidarite, left.migite) + y_shift, head, kTransparent);
  }
  if (right.migite != kNasi && right.hidarite != kNasi) {
    DrawTurnGraph(437, head_y(right.migite, right.hidarite) + y_shift, head, kTransparent);
  }
}

// The display copies of the bout state, as bout_display_copies_set left them.
ArenaSide live_side(const RikisiRecord& copy, std::int32_t baransu, bool left) {
  const BoutContext& c = bout_context;
  return {copy.nouryoku.sinchou,
          copy.nouryoku.taijuu,
          baransu,
          left ? c.disp_joutai_left : c.disp_joutai_right,
          left ? c.disp_balance_left : c.disp_balance_right,
          left ? c.disp_migite_left : c.disp_migite_right,
          left ? c.disp_hidarite_left : c.disp_hidarite_right};
}

void arena_draw(int a, int b) {
  bout_display_copies_set(acting_rikisi == a);
  const ArenaView v{live_side(rikisi_bout_copy[0], rec(a).nouryoku.baransu, true),
                    live_side(rikisi_bout_copy[1], rec(b).nouryoku.baransu, false),
                    bout_context.ring_pos,
                    bout_context.phase,
                    disp_side,
                    asset_handle[kPortraitA],
                    asset_handle[kPortraitB]};
  bout_arena_draw(v);
}

// The two stamina values (a's on the left), the pair of entries telling
// which side acts, and the red notes of an exhausted side. In black: the
// lines lie on the ring, where grey does not read. Before the first exchange
// the bout's state holds no stamina yet: each side shows the stamina it
// starts from.
void stamina_lines_draw(int a, int b) {
  const BoutContext& c = bout_context;
  const unsigned black = colour_black(), red = colour_warning();
  const bool a_acts = other_rikisi != a;
  const bool under_way = bout_steps > 0;
  const std::int32_t left = under_way ? (a_acts ? c.stamina_self : c.stamina_opp) : bout_start_stamina(a);
  const std::int32_t right = under_way ? (a_acts ? c.stamina_opp : c.stamina_self) : bout_start_stamina(b);
  DrawFormatString(187, 120, black, ui(a_acts ? 5646 : 5644), left);
  DrawFormatString(535, 120, black, ui(a_acts ? 5647 : 5645), right);
  if (left < 0) DrawString(187, 120, ui(a_acts ? 5650 : 5648), red);
  if (right < 0) DrawString(535, 120, ui(a_acts ? 5649 : 5651), red);
}

}  // namespace

void bout_arena_draw(const ArenaView& v) {
  const PortraitShrink sa = portrait_shrink(v.left.sinchou, v.left.taijuu);
  const PortraitShrink sb = portrait_shrink(v.right.sinchou, v.right.taijuu);
  DrawBox(187, 120, 637, 366, GetColor(99, 137, 66), kFilled);
  // The figures inside the ring's box (one pushed out at its edge would
  // cross the running order and the frame), and the portraits over them, as
  // the panels they stand for: a figure passes behind a portrait.
  SetDrawArea(187, 120, 637, 366);
  const int p = 32 * v.ring_pos;
  const auto [left, lx] = figure_of(kLeftFigure, v.left, v);
  quad_draw(lx - 128 + sa.narrowed + p, 206 + sa.lowered, lx + p, 334, asset_handle[at(left)]);
  const auto [right, rx] = figure_of(kRightFigure, v.right, v);
  quad_draw(rx + p, 206 + sb.lowered, rx + 128 - sb.narrowed + p, 334, asset_handle[at(right)]);
  SetDrawArea(0, 0, 640, 480);
  // A portrait's top edge no higher than the stamina lines' row, which a
  // tall man's would reach.
  const auto top = [](const PortraitShrink& s) { return std::max(120 + s.lowered, kStaminaRowBottom); };
  quad_draw(187 + sa.narrowed, top(sa), 315, 248, v.portrait_left);
  quad_draw(508, top(sb), 636 - sb.narrowed, 248, v.portrait_right);
  grip_diagram_draw(v.left, v.right, 0);
}

void bout_grip_diagram_draw(int y_shift) {
  const BoutContext& c = bout_context;
  const ArenaSide left{0, 0, 0, 0, 0, c.disp_migite_left, c.disp_hidarite_left};
  const ArenaSide right{0, 0, 0, 0, 0, c.disp_migite_right, c.disp_hidarite_right};
  grip_diagram_draw(left, right, y_shift);
}

void bout_screen_draw(int a, int b) {
  if (!rikisi_slot_valid(a) || !rikisi_slot_valid(b)) return;
  if (bout_shown(a, b)) {
    bout_view_draw(a, b);
  } else {
    stamina_lines_draw(a, b);
  }
}

void bout_view_draw(int a, int b) {
  if (!rikisi_slot_valid(a) || !rikisi_slot_valid(b)) return;
  const unsigned black = colour_black();
  DrawBox(0, 0, 639, 479, black, kFilled);
  ui_frame_boxes_draw();
  const bool list_mode = extra_bout_flag != 1 && rec(a).sousaflag != 1 && rec(b).sousaflag != 1;
  if (list_mode) {
    DrawBox(4, 76, 183, 475, GetColor(158, 152, 171), kFilled);
    for (int i = 0; i < 22; ++i) DrawLine(3, 77 + 19 * i, 183, 77 + 19 * i, black);
    DrawLine(91, 96, 91, 476, black);
  }
  DrawStringToHandle(12, 6, ui(kHeader), colour_text(), font_small);
  ui_column_mode_lines_draw(kModeFirst, kYearLine);
  if (list_mode) running_order_draw(a, b, day_bout_count - day_bout_index);
  if (window_gone_check()) return;
  ui_column_date_lines_draw(kDateShift);
  wrestler_lines_draw(a, kLeftLines);
  wrestler_lines_draw(b, kRightLines);
  arena_draw(a, b);
  stamina_lines_draw(a, b);
}

// ---- the side panels ----------------------------------------------------------------------
namespace {

// The entries of one panel: by routine and by side (the strip's only on the
// first wrestler's side; 0 where that panel draws nothing).
struct PanelEntries {
  int hometown;
  int stable, stable_balance, stable_no_balance;
  std::array<int, 3> strip_heads;
  int strip_head, totals;
  int head_93, head_109;       // the plain routine's two headings, the vs routine's of month 8
  int head_running;            // the vs routine's heading above the running-tournament line
  std::array<int, 5> running;  // win mark, win technique, loss mark, loss technique, no meeting
  std::array<int, 5> history;
  int player;
  int own_view, other_view;  // modes 0..4 from these
  int abilities;             // 37 lines from here
};

constexpr PanelEntries kPlainFirst{
    8695, 8696, 8697, 8698, {8699, 8700, 8701}, 8703, 8704, 8705, 8706, 0, {}, {8708, 8709, 8711, 8712, 8713},
    8714, 8715, 8720, 8725};
constexpr PanelEntries kPlainSecond{8762, 8763, 8764, 8765, {}, 0, 0, 0, 0, 0, {}, {}, 8766, 8767, 8772, 8777};
// clang-format off
constexpr PanelEntries kVsFirst{9002, 9003, 9004, 9005, {9006, 9007, 9008}, 9010, 9011, 9012, 9013, 9014,
                                {9017, 9018, 9020, 9021, 9022}, {9024, 9025, 9027, 9028, 9029}, 9030, 9031, 9036,
                                9041};
// clang-format on
constexpr PanelEntries kVsSecond{9078, 9079, 9080, 9081, {}, 0, 0, 0, 0, 0, {}, {}, 9082, 9083, 9088, 9093};

constexpr int kChampionsMonth = 8;
constexpr int kHistoryRows = 15;

// A day's result in the strip at row y, the mark in white and the technique
// in black: a win's mark at the strip's left (x 268) and the technique after
// it, a loss's technique there and its mark ending at the strip's right edge.
void meeting_draw(const std::array<int, 5>& e, int y, bool won, const std::string& technique) {
  marked_line_draw(268, 354, y, won, ui(won ? e[0] : e[2]), colour_white(),
                   format_checked(ui(won ? e[1] : e[3]), {FormatArg(technique)}), colour_black());
}

// The running tournament's meetings of the slot with the opponent.
void running_line_draw(const PanelEntries& e, int slot, int opponent) {
  const RikisiRecord& r = rec(slot);
  bool met = false;
  for (std::size_t d = 0; d < kBashoDays && rikisi_slot_valid(opponent); ++d) {
    if (r.aite[d] != opponent || (r.winflag[d] != 1 && r.lostflag[d] != 1)) continue;
    meeting_draw(e.running, 109, r.winflag[d] == 1, kimarite_shown(r.kimarite[d]));
    met = true;
  }
  if (!met) DrawString(270, 109, ui(e.running[4]), colour_black());
}

// The past tournaments' meetings from the results file: a row for each of
// the last fifteen recorded tournaments the file holds.
void history_rows_draw(const PanelEntries& e, int slot, int opponent) {
  std::FILE* f = plat::open_file(paths.rikisibetukiroku_dat, "rb");
  if (f == nullptr) return;
  const std::int32_t own_id = rec(slot).rikisiID;
  const std::int32_t opponent_id = rikisi_slot_valid(opponent) ? rec(opponent).rikisiID : kAiteNone;
  BashoResultBlock block;
  for (int i = 0; i < kHistoryRows && i + 1 <= basho_count; ++i) {
    if (!basho_result_block_read(f, i + 1, slot, block)) break;  // older tournaments are not in the file either
    const int y = 125 + 16 * i;
    bool met = false;
    for (int j = 0; j < kBashoDays; ++j) {
      if (!rikisi_slot_valid(opponent) || block.aite[j] != opponent || block.aite_id[j] != opponent_id ||
          block.rikisiID[j] != own_id) {
        continue;
      }
      const std::string technique = kimarite_shown(block.kimarite[j]);
      if (block.winflag[j] == 1) {
        meeting_draw(e.history, y, true, technique);
        met = true;
      } else if (block.lostflag[j] == 1) {
        meeting_draw(e.history, y, false, technique);
        met = true;
      }
    }
    if (!met) DrawString(270, y, ui(e.history[4]), colour_black());
  }
  std::fclose(f);
}

// The middle strip of the first wrestler's panel. False when the window went.
bool strip_draw(const PanelEntries& e, int slot, int opponent, bool vs) {
  DrawBox(266, 0, 354, 365, colour_panel(), kFilled);
  if (vs && window_gone_check()) return false;
  const unsigned black = colour_black();
  for (int i = 0; i < 3; ++i) DrawString(266, 12 * i, ui(e.strip_heads[at(i)]), black);
  DrawString(279, 61, ui(e.strip_head), black);
  const bool known = rikisi_slot_valid(opponent);
  DrawFormatString(266, 77, black, ui(e.totals), known ? rec(slot).aite_win[at(opponent)] : 0,
                   known ? rec(slot).aite_lost[at(opponent)] : 0);
  if (!vs || month == kChampionsMonth) {
    DrawString(279, 93, ui(e.head_93), black);
    DrawString(279, 109, ui(e.head_109), black);
  } else {
    DrawString(279, 93, ui(e.head_running), black);
    running_line_draw(e, slot, opponent);
  }
  history_rows_draw(e, slot, opponent);
  return !window_gone_check();
}

// What names the wrestler's tactic in his mode; nothing for a mode without one.
std::optional<std::string> tactic_argument(int slot, const RikisiRecord& copy) {
  switch (sakusen_table[at(slot)].mode) {
    case sakusen_mode::kitei:
      return copy.sakusen >= 0 && copy.sakusen < kStyleRows ? text_of(waza_pattern_table.names[at(copy.sakusen)])
                                                            : std::string();
    case sakusen_mode::kset: return sakusen_set_name_shown(k_name_table[at(slot)]);
    case sakusen_mode::sset: return sakusen_set_name_shown(sakusen_table[at(slot)].s_name);
    case sakusen_mode::gakushuu:
    case sakusen_mode::deep: return text_of(sikona_table[at(slot)]);
    default: return std::nullopt;
  }
}

void tactic_draw(const PanelEntries& e, int slot, int x, const RikisiRecord& copy) {
  if (copy.sousaflag == 1) {
    DrawString(x + 235, 90, ui(e.player), colour_warning());
    return;
  }
  const bool own = copy.heyaID == own_heya;
  const bool own_view = (play_mode() == kPlayModeComputerTraining && show_other_heya_details == 1) ||
                        (play_mode() != kPlayModeOwnWrestler && own);
  const bool other_view = play_mode() != kPlayModeOwnWrestler && show_other_heya_details == 1;
  if (!own_view && !other_view) return;
  const std::optional<std::string> argument = tactic_argument(slot, copy);
  if (!argument) return;
  const int mode = sakusen_table[at(slot)].mode;
  if (own_view) {
    DrawFormatString(x + 235, 90, colour_text(), ui(e.own_view + mode), *argument);
  } else {
    DrawFormatString(x + 187, 90, colour_text(), ui(e.other_view + mode), *argument);
  }
}

// The 37 abilities in the order of the ability files, with the current
// agility and stamina and the stubbornness as shown.
int ability_value(const NouryokuBlock& n, int k) {
  if (nouryoku_csv_columns[at(k)].value == &NouryokuBlock::binnshousei_na) return n.binnshousei;
  if (nouryoku_csv_columns[at(k)].value == &NouryokuBlock::sutamina_na) return n.sutamina;
  if (nouryoku_csv_columns[at(k)].value == &NouryokuBlock::ganko_rev) return 100 - n.ganko_rev;
  return n.*nouryoku_csv_columns[at(k)].value;
}

void abilities_draw(const PanelEntries& e, int x, const RikisiRecord& copy) {
  struct Column {
    int x_offset, first, count;
  };
  constexpr std::array<Column, 3> kColumns = {{{187, 0, 16}, {287, 16, 13}, {387, 29, 8}}};
  for (const Column& col : kColumns) {
    for (int k = 0; k < col.count; ++k) {
      const int line = col.first + k;
      DrawFormatString(x + col.x_offset, 104 + 16 * k, colour_text(), ui(e.abilities + line),
                       ability_value(copy.nouryoku, line));
    }
  }
}

void portrait_draw(int slot, int x, const RikisiRecord& copy) {
  if (portrait_on != 1) return;
  const int handle = LoadGraph(numbered_path(paths.rikisi_n_png, slot).c_str());
  if (handle == -1) return;
  portrait_box_draw(handle, x + 355, 239, x + 483, 367, copy.nouryoku.sinchou, copy.nouryoku.taijuu);
  DeleteGraph(handle);
}

void panel_draw(int slot, int x, int opponent, bool vs) {
  if (!rikisi_slot_valid(slot)) return;
  const bool first = x < 0;
  const PanelEntries& e = vs ? (first ? kVsFirst : kVsSecond) : (first ? kPlainFirst : kPlainSecond);
  const RikisiRecord& copy = rikisi_bout_copy[first ? 0 : 1];
  const int X = x + 187;
  DrawFormatString(X, 56, colour_text(), ui(e.hometown), hometown_row_name(copy.hometown_no));
  const char* stable = stable_name(copy.heyaID);
  const HeyaRecord& mine = heya_table[at(heya_id_valid(own_heya) ? own_heya : 0)];
  const std::int32_t balance = heya_id_valid(copy.heyaID) ? mine.offer_balance[at(copy.heyaID)] : 0;
  if (copy.heyaID == own_heya || mine.offer_flag == 0) {
    DrawFormatString(X, 72, colour_choice(), ui(e.stable), stable);
  } else if (balance != 0) {
    DrawFormatString(X, 72, colour_choice(), ui(e.stable_balance), stable, balance);
  } else {
    DrawFormatString(X, 72, colour_choice(), ui(e.stable_no_balance), stable);
  }
  ui_font_set(Face::small);
  if (window_gone_check()) return;
  if (first && !strip_draw(e, slot, opponent, vs)) return;
  tactic_draw(e, slot, x, copy);
  abilities_draw(e, x, copy);
  portrait_draw(slot, x, copy);
  window_gone_check();
}

}  // namespace

void bout_rikisi_panel_draw(int slot, int x) {
  const int opponent = rikisi_slot_valid(slot) ? rec(slot).aite[at(day_index())] : -1;
  panel_draw(slot, x, opponent, false);
}

void bout_rikisi_panel_draw_vs(int slot, int x, int opponent) { panel_draw(slot, x, opponent, true); }
