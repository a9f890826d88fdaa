/*
 * Plays back one recorded bout as a series of still pictures that the user steps through.
 * bout_video_replay copies the event texts, looks the recording up and fills a Replay, which
 * replay_run then holds until the user leaves or the window closes. That loop turns clicks, keys
 * and the timer into changes of the step index, and step_draw repaints the whole screen from the
 * record at that index. Left and right on screen follow the recording's a and b, while first and
 * second follow the caller's order, so the two may be crossed.
 */
#include <array>
#include <cstddef>
#include <cstring>
#include <string>

#include "bout/driver/bout_screen.h"
#include "bout/driver/past_bout.h"
#include "bout/driver/presentation_parts.h"
#include "bout/driver/recording.h"
#include "model/paths.h"
#include "model/saved.h"
#include "model/shell.h"
#include "model/ui_text.h"
#include "model/world.h"
#include "platform/kit.h"
#include "ui/frame.h"
#include "ui/palette.h"
#include "ui/present.h"

namespace {

constexpr std::int32_t kAdvanceMs = 2000;   // the auto-advance's interval
constexpr std::int32_t kStepPauseMs = 150;  // after a toggle and after a step without Shift
// A click here steps the replay: ui_rect_clicked's result 1 goes forward, 2 goes back.
constexpr UiRect kArea{187, 24, 639, 367};
constexpr std::array<int, 3> kForwardKeys = {KEY_INPUT_RIGHT, KEY_INPUT_NUMPADENTER, KEY_INPUT_RETURN};
constexpr std::array<int, 2> kBackKeys = {KEY_INPUT_LEFT, KEY_INPUT_TAB};
constexpr int kBackRect = 0, kAdvanceLabelRect = 8, kAdvanceStateRect = 10;
constexpr std::array<int, 4> kAdvanceRects = {8, 9, 10, 11};

// The messages.
constexpr int kNoTournament = 8957;  // 8958; 8959 the press, said by the kit's wait line
constexpr int kNotFound = 8960;      // 8961; 8962 the press, said by the kit's wait line

// The event texts: row r from entry 12069 + r, cut to 30 bytes; rows 1-18
// name events 101-118.
constexpr int kEventTexts = 12069;
constexpr int kEventFirst = 101, kEventLast = 118;
// Each row holds 30 bytes of text and a terminating zero. Event 105 reads row 5, which comes from
// entry 12074.
std::array<std::array<char, 31>, 19> event_text_table{};

std::size_t at(int i) { return static_cast<std::size_t>(i); }
int len(const std::string& s) { return static_cast<int>(s.size()); }

// What the replay was given and what it read.
struct Replay {
  VideoRecording rec;
  std::int32_t first_id;
  // Borrowed from the caller of bout_video_replay, so the strings must outlive the replay.
  const char *first_name, *second_name, *kimarite;
  const char *first_aim, *second_aim, *first_power, *second_power;
  int portrait_left = -1, portrait_right = -1;
  // Zero-based, kept within 0 and steps() - 1 by the tests in replay_run.
  int step = 0;
  bool advance = false;
  // GetNowCount at the last presented picture; the auto-advance measures its interval from here.
  std::int32_t drawn_at = 0;
  int steps() const { return rec.header.step_count; }
  const VideoStepRecord& current() const { return rec.steps[at(step)]; }
  bool left_acts() const { return current().actor_id == rec.header.id_a; }
};

// The current picture of a wrestler still active, or none.
int portrait_of(std::int32_t id) {
  if (portrait_on != 1) return -1;
  // The recording knows wrestlers by id, but the picture files are numbered by table slot, hence
  // the search. The caller owns the returned handle and must delete it.
  for (int slot = 0; slot < kRikisiCount; ++slot) {
    if (rikisi_table[at(slot)].rikisiID == id) return LoadGraph(numbered_path(paths.rikisi_n_png, slot).c_str());
  }
  return -1;
}

// The name lines of one side: ring name and id, charge aim, charge power.
struct NameLines {
  int name, aim, power;
};
constexpr NameLines kGivenFirstLeft{8974, 8975, 8976}, kGivenSecondRight{8977, 8978, 8979};
constexpr NameLines kGivenSecondLeft{8980, 8981, 8982}, kGivenFirstRight{8983, 8984, 8985};

void name_lines_draw(int x, const NameLines& e, const char* name, std::int32_t id, const char* aim, const char* power) {
  const unsigned grey = colour_text();
  DrawFormatString(x, 24, grey, ui(e.name), name, static_cast<int>(id));
  DrawFormatString(x, 54, grey, ui(e.aim), aim);
  DrawFormatString(x, 74, grey, ui(e.power), power);
}

ArenaSide arena_side(const VideoRecording& r, const VideoStepRecord& st, bool left, bool left_acts) {
  const VideoBoutHeader& h = r.header;
  // A step stores its values as actor and opponent, not as left and right. If the right wrestler
  // acts, the left side gets false == true here and so takes the opp values.
  const bool self = left == left_acts;
  return {left ? h.sinchou_a : h.sinchou_b,           left ? h.taijuu_a : h.taijuu_b,
          left ? h.balance_base_a : h.balance_base_b, self ? st.joutai_self : st.joutai_opp,
          self ? st.balance_self : st.balance_opp,    self ? st.migite_self : st.migite_opp,
          self ? st.hidarite_self : st.hidarite_opp};
}

// The step's action or event on the actor's side, the other side or the middle.
void event_draw(const Replay& r) {
  constexpr int kY = 370, kLeftX = 190, kRightEdge = 623;
  const unsigned grey = colour_text();
  const int event = r.current().event;
  const bool actor_left = r.left_acts();
  // Right-hand text ends at x 623, counting 8 pixels a byte: a 10-byte text starts at 623 - 80 =
  // 543.
  const auto side_put = [grey](bool on_left, const std::string& text) {
    DrawString(on_left ? kLeftX : kRightEdge - 8 * len(text), kY, text.c_str(), grey);
  };
  // Tested before the name table, whose range check would otherwise claim this value.
  if (event == 3) {
    DrawString(366, kY, ui(8991), grey);
    return;
  }
  if (event < static_cast<int>(waza_name_table.size())) {
    side_put(actor_left, bout_present::entry_with(actor_left ? 8989 : 8990, waza_name_table[at(event)].data()));
    return;
  }
  // Values between the end of the name table and 101, or above 118, leave the line empty.
  if (event < kEventFirst || event > kEventLast) return;
  const char* row = event_text_table[at(event - 100)].data();
  switch (event) {
    case 105:
    case 110:
    // These events are written on the side opposite the actor.
    case 112: side_put(!actor_left, bout_present::entry_with(actor_left ? 8992 : 8993, row)); break;
    case 108:
    case 109:
    case 111:
    case 113:
    case 114:
    case 117:
    case 118: side_put(actor_left, bout_present::entry_with(actor_left ? 8994 : 8995, row)); break;
    // The rest, 101-104, 106, 107, 115 and 116, are centred on x 414: half of 8 pixels a byte is
    // 4, so 20 bytes start at 334.
    default: {
      const std::string text = bout_present::entry_with(8996, row);
      DrawString(414 - 4 * len(text), kY, text.c_str(), grey);
    }
  }
}

void rect_label(int rect, int entry, unsigned colour) {
  DrawString(button_table_a.left[at(rect)], button_table_a.top[at(rect)], ui(entry), colour);
}

// Draws step r.step and presents it. False when the window went.
bool step_draw(Replay& r) {
  const VideoBoutHeader& h = r.rec.header;
  const unsigned grey = colour_text();
  ClearDrawScreen();
  DrawBox(0, 0, 639, 479, colour_black(), 1);
  ui_frame_boxes_draw();
  DrawStringToHandle(12, 6, ui(8963), grey, font_small);
  ui_column_mode_lines_draw(8964, 8967, h.year);
  for (int i = 0; i < 4; ++i) DrawStringToHandle(187, 426 + 13 * i, ui(8968 + i), grey, font_small);
  // Integer division turns the odd months into rows: 1 gives 0, 3 gives 1, 11 gives 5. A row past
  // the table prints an empty name.
  const int month_row = h.month / 2;
  DrawFormatString(3, 36, grey, ui(8972),
                   month_row < static_cast<int>(basho_name_table.size()) ? basho_name_table[at(month_row)].data() : "");
  // Stored days start at 11, so day 11 is shown as 1.
  DrawFormatString(111, 36, grey, ui(8973), h.day - 10);
  // When the caller's first wrestler is the recording's b, the names, aims and powers change
  // sides; the ids come from the header and need no swap.
  const bool given_first_left = r.first_id == h.id_a;
  if (given_first_left) {
    name_lines_draw(187, kGivenFirstLeft, r.first_name, h.id_a, r.first_aim, r.first_power);
    name_lines_draw(411, kGivenSecondRight, r.second_name, h.id_b, r.second_aim, r.second_power);
  } else {
    name_lines_draw(187, kGivenSecondLeft, r.second_name, h.id_a, r.second_aim, r.second_power);
    name_lines_draw(411, kGivenFirstRight, r.first_name, h.id_b, r.first_aim, r.first_power);
  }
  const VideoStepRecord& st = r.current();
  const bool left_acts = r.left_acts();
  bout_arena_draw({arena_side(r.rec, st, true, left_acts), arena_side(r.rec, st, false, left_acts), st.ring_pos,
                   st.phase, st.disp_side, r.portrait_left, r.portrait_right});
  DrawFormatString(378, 401, colour_warning(), ui(8986), r.step + 1, r.steps());
  if (r.step + 1 == r.steps()) {
    // A black copy two pixels right and down goes first, so that the coloured text over it gets a
    // shadow.
    DrawFormatString(382, 349, colour_black(), ui(8987), r.kimarite);
    DrawFormatString(380, 347, colour_rise(), ui(8988), r.kimarite);
  }
  event_draw(r);
  rect_label(kBackRect, 8997, colour_choice());
  rect_label(kAdvanceLabelRect, r.advance ? 8998 : 8999, colour_choice());
  rect_label(kAdvanceStateRect, r.advance ? 9000 : 9001, r.advance ? colour_rise() : colour_warning());
  present_frame();
  if (window_gone_check()) return false;
  // Taken after presenting, so that drawing time does not shorten the time a step stays visible.
  r.drawn_at = GetNowCount();
  return true;
}

bool any_key(const auto& keys) {
  for (const int k : keys) {
    if (key_held(k) != 0) return true;
  }
  return false;
}

bool advance_clicked() {
  for (const int rect : kAdvanceRects) {
    if (ui_button_a_clicked(rect) == 1) return true;
  }
  return false;
}

// The input loop: one pass a millisecond until the back button or a gone window.
void replay_run(Replay& r) {
  if (!step_draw(r)) return;
  const int last = r.steps() - 1;
  for (;;) {
    refresh_if_stale();
    if (window_gone_check()) return;
    idle_hook();
    Sleep(1);
    bool draw = false;
    const bool shift = key_held(KEY_INPUT_LSHIFT) != 0 || key_held(KEY_INPUT_RSHIFT) != 0;
    const std::int32_t area = ui_rect_clicked(kArea);
    const bool forward = area == 1 || any_key(kForwardKeys);
    const bool back = area == 2 || any_key(kBackKeys);
    // The timer is tested first, and a pass that advances ignores keys and clicks. On the last
    // step this branch is closed but the setting stays on, so stepping back lets it run again.
    if (r.advance && GetNowCount() - r.drawn_at > kAdvanceMs && r.step < last) {
      ++r.step;
      draw = true;
    } else if (key_held(KEY_INPUT_SPACE) != 0 || advance_clicked()) {
      r.advance = !r.advance;
      // Without the pause a space bar still held would switch the setting back on the next pass.
      // The redraw updates the labels and also restarts the interval.
      WaitTimer(kStepPauseMs);
      draw = true;
    } else if (shift && (forward || back)) {
      // With Shift there is no pause, so a held key runs through the steps as fast as they draw.
      // Forward wins when both directions are pressed, and at either end nothing is redrawn.
      draw = forward ? r.step < last : r.step >= 1;
      if (draw) r.step += forward ? 1 : -1;
    } else if (forward || back) {
      draw = forward ? r.step < last : r.step >= 1;
      if (draw) {
        // Paces a held key to one step per pause; at the first or last step there is no move and
        // no wait.
        WaitTimer(kStepPauseMs);
        r.step += forward ? 1 : -1;
      }
    } else if (ui_button_a_clicked(kBackRect) == 1) {
      return;
    }
    if (draw && !step_draw(r)) return;
  }
}

}  // namespace

void bout_video_replay(std::int32_t first_id, std::int32_t second_id, std::int32_t basho_year, std::int32_t basho_month,
                       const char* first_name, const char* second_name, const char* kimarite, const char* first_aim,
                       const char* second_aim, const char* first_power, const char* second_power) {
  // The size less one leaves room for the terminating zero.
  ui_entries_copy(event_text_table, kEventTexts, event_text_table[0].size() - 1);
  if (window_gone_check()) return;
  Replay r{};
  const int found = video_recording_find(basho_year, basho_month, first_id, second_id, r.rec);
  if (found == kVideoWindowGone) return;
  if (found == kVideoNoIndex || found == kVideoNoTournament) {
    notice_page({{ui(kNoTournament), 250, 176, colour_white()}, {ui(kNoTournament + 1), 250, 208, colour_white()}});
    window_gone_check();
    return;
  }
  // Any other result but success is reported as a bout that was not found.
  if (found != kVideoFound) {
    notice_page({{ui(kNotFound), 187, 369, colour_white()}, {ui(kNotFound + 1), 187, 385, colour_white()}});
    window_gone_check();
    return;
  }
  r.first_id = first_id;
  r.first_name = first_name;
  r.second_name = second_name;
  r.kimarite = kimarite;
  r.first_aim = first_aim;
  r.second_aim = second_aim;
  r.first_power = first_power;
  r.second_power = second_power;
  // Looked up by the header's ids, so each portrait matches its side whatever order the caller
  // gave.
  r.portrait_left = portrait_of(r.rec.header.id_a);
  r.portrait_right = portrait_of(r.rec.header.id_b);
  replay_run(r);
  // replay_run returns here on every exit, a closed window included, so the handles are released
  // in one place.
  if (r.portrait_left != -1) DeleteGraph(r.portrait_left);
  if (r.portrait_right != -1) DeleteGraph(r.portrait_right);
}
