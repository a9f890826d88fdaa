// The show test, the message form and its wait, the crowd sounds, the charge
// and exchange messages, the hand prompt and the Esc test of every exchange.
#include "bout/driver/presentation.h"

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <utility>

#include "bout/driver/charge.h"
#include "bout/driver/choice.h"
#include "bout/driver/fight.h"
#include "bout/driver/presentation_parts.h"
#include "bout/driver/progress_panel.h"
#include "bout/driver/viewing_filters.h"
#include "bout/engine/bout.h"
#include "model/saved.h"
#include "model/settings.h"
#include "model/shell.h"
#include "model/ui_text.h"
#include "model/world.h"
#include "platform/format.h"
#include "platform/kit.h"
#include "ui/assets.h"
#include "ui/frame.h"
#include "ui/palette.h"
#include "ui/present.h"

// Puts a live bout's messages on screen and paces them. A message is first put to the day's
// viewing filters; a filtered bout returns true at once, with no drawing and no pause. Otherwise
// the screen is cleared, the bout view and text lines are drawn, the frame is presented and
// message_wait holds it until a time limit or a proceed input. The bool results mean "carry on":
// false tells the caller that the window went or the player quit. Names and move text come from
// shared state such as acting_rikisi, bout_line and bout_context, which must be up to date before
// a call.
bool bout_shown(int a, int b) { return bout_passes_filters(a, b, day_bout_count, day_bout_index); }
bool bout_shown(int a) { return bout_passes_filters(a, day_bout_count, day_bout_index); }

// The result points into sikona_table and is not a copy. A sikona_no outside the slot range falls
// back to row 0, so the index stays inside the table.
const char* bout_ring_name(int slot) {
  const std::int32_t n = rikisi_table[static_cast<std::size_t>(slot)].sikona_no;
  return sikona_table[static_cast<std::size_t>(rikisi_slot_valid(n) ? n : 0)].data();
}

namespace bout_present {

std::string entry_with(int entry, const char* text) { return format_checked(ui(entry), {FormatArg(text)}); }
std::string entry_with(int entry, const char* first, const char* second) {
  return format_checked(ui(entry), {FormatArg(first), FormatArg(second)});
}
std::string entry_with(int entry, std::int32_t value) { return format_checked(ui(entry), {FormatArg(value)}); }

// Text too wide for the space between its x and kStripRight is broken into rows, each kLineStep
// below the last, with the same ink and face. The caller is not told how many rows were used.
void line_draw(const ShownText& l) {
  int y = l.y;
  for (std::string& line : text_lines_wrapped(l.text, kStripRight - l.x)) {
    shown_text_draw({l.x, y, std::move(line), l.ink, l.face});
    y += kLineStep;
  }
}

void lines_draw(std::initializer_list<ShownText> lines) {
  for (const ShownText& l : lines) line_draw(l);
}

bool enter_or_bout_area() {
  return key_held(KEY_INPUT_NUMPADENTER) != 0 || key_held(KEY_INPUT_RETURN) != 0 || ui_rect_clicked(kBoutArea) != 0;
}

}  // namespace bout_present

using namespace bout_present;

namespace {

// Subtracting as unsigned keeps the elapsed time right when the millisecond counter wraps: from
// 2147483647 to -2147483648 gives 1, where a signed subtraction would overflow.
std::int32_t since(std::int32_t t0) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(GetNowCount()) - static_cast<std::uint32_t>(t0));
}

bool proceed_input() { return ui_tab_proceed_clicked() == 1 || enter_or_bout_area(); }

unsigned grey() { return colour_text(); }
const char* name(int slot) { return bout_ring_name(slot); }
ShownText strip(int row_y, std::string text) { return {kStripX, row_y, std::move(text)}; }

// The message form: the show test, the bout view, the lines, the present
// and the wait for `limit` ms.
bool message_show(int a, int b, std::initializer_list<ShownText> lines, std::int32_t limit) {
  // A hidden bout counts as success, because false would make the caller believe the window had
  // gone.
  if (!bout_shown(a, b)) return true;
  ClearDrawScreen();
  bout_screen_draw(a, b);
  lines_draw(lines);
  present_frame();
  return message_wait(limit);
}

// Compares the ring position from before the step with the current one, so the caller must save
// the old value before the move is played. An unchanged position makes no sound, and the
// background play type lets the message appear without waiting for the sound to end.
void crowd_reaction(int ring_pos_before) {
  if (bgm_on != 1) return;
  const int now = bout_context.ring_pos;
  if (now > ring_pos_before) PlaySoundMem(asset_handle[kSlotCrowdMiddleLeft], DX_PLAYTYPE_BACK);
  if (now < ring_pos_before) PlaySoundMem(asset_handle[kSlotCrowdMiddleRight], DX_PLAYTYPE_BACK);
}

// ---- the charge result -------------------------------------------------------------
struct ChargeSide {
  const ChargeEvents& events;
  int slot;
  std::int32_t power;
  std::int32_t nerai;
  int notice_first;  // raised; softened, changed and henka_barred follow two apart
  int power_first;   // powers 0, 1, 2, other
  int aim_first;     // aims 0-3, other
  int notice_y, power_y, aim_y;
};

// Every notice of one side is drawn at the same place, in event order, each
// on its line blanked first: the last one shows.
void charge_side_draw(const ChargeSide& s) {
  // The order here must match the text entries, since the index picks the entry: for the first
  // side, changed is index 2 and gives 5237 + 2 * 2 = 5241. The second side starts at 5238, so the
  // two sides' notices alternate.
  const std::array<std::uint8_t, 4> happened = {s.events.raised, s.events.softened, s.events.changed,
                                                s.events.henka_barred};
  for (std::size_t i = 0; i < happened.size(); ++i) {
    if (happened[i] != 1) continue;
    DrawBox(kStripX, s.notice_y, kStripRight, s.notice_y + kLineStep, colour_black(), 1);
    line_draw(strip(s.notice_y, entry_with(s.notice_first + 2 * static_cast<int>(i), name(s.slot))));
  }
  // A power outside 0-2 takes the fourth entry, so the first side shows 5245 + 3 = 5248 for it;
  // the aim below falls back to its fifth entry in the same way.
  const int power = s.power >= 0 && s.power <= 2 ? s.power : 3;
  const int aim = s.nerai >= 0 && s.nerai <= 3 ? s.nerai : 4;
  line_draw(strip(s.power_y, entry_with(s.power_first + power, name(s.slot))));
  line_draw(strip(s.aim_y, entry_with(s.aim_first + aim, name(s.slot))));
}

// ---- the quit prompt ----------------------------------------------------------------
bool bout_quit_prompt(int a, int b) {
  ClearDrawScreen();
  lines_draw({{kStripX, 369, ui(5266), Ink::green},
              {kStripX, 385, ui(5267), Ink::red},
              {kStripX, 401, ui(5268), Ink::red},
              {kStripX, 433, ui(5269), Ink::green}});
  ScreenFlip();
  const int answer = KeyInputNumber(584, 433, 1, 0, 0);
  // A negative answer is handled as a closed window: the game state is set to quit so that the
  // callers unwind.
  if (answer < 0) {
    game_state = kGameStateQuit;
    return false;
  }
  if (answer == 1) {
    ClearDrawScreen();
    DrawString(kStripX, kStripY, ui(5270), colour_choice());
    ScreenFlip();
    ProcessMessage();
    game_state = kGameStateQuit;
    return false;
  }
  // A watched bout keeps the prompt up until its next message.
  if (rikisi_table[static_cast<std::size_t>(a)].kansenflag == 1 ||
      rikisi_table[static_cast<std::size_t>(b)].kansenflag == 1)
    return true;
  ClearDrawScreen();
  ui_frame_draw();
  DrawString(kStripX, kStripY, ui(5271), grey());
  present_frame();
  return !window_gone_check();
}

// ---- the hand prompt ----------------------------------------------------------------
struct PromptLabel {
  int button;
  int entry;
  int key;
  int held_entry;  // drawn grey in its place when the button's arm holds the belt; 0 none
  // Names the bout_context field to test for this label. Null marks a label without a held form,
  // and must be checked before the pointer is used.
  const std::int32_t BoutContext::*arm;
};

// The label list does not own its elements; they live as long as the variable initialised in place
// with them. Returning or storing a copy of a PromptPhase beyond that variable would leave the
// list dangling.
struct PromptPhase {
  int first;  // name line, plain line, caption with the name
  std::initializer_list<PromptLabel> labels;
  int suggestion_first;
};

void button_label(int button, const std::string& text, unsigned colour) {
  const auto i = static_cast<std::size_t>(button);
  DrawString(button_table_a.left[i], button_table_a.top[i], text.c_str(), colour);
}

bool on_belt(std::int32_t grip) { return grip == kUwate || grip == kSitate; }

// A message's pause between two looks at the input.
void message_turn() {
  refresh_if_stale();
  idle_hook();
  Sleep(1);
}

}  // namespace

// Waits in two stages measured from the same start, so limit is the total time and not an addition
// to the first stage. With a setting of 1000 and a limit of 2000, the first stage's condition
// fails after 1000 ms and the loop gives up after 2000 ms. When limit equals the setting, a first
// stage that ran its full time leaves the loop at its first time test. False means the window has
// gone.
bool message_wait(std::int32_t limit) {
  const std::int32_t t0 = GetNowCount();
  const std::int32_t w = auto_advance_wait_ms;
  wait_input_release_press_while([&] { return since(t0) <= w; }, &message_turn);
  // The proceed test before the pause: a press the wait saw is held until
  // the game waits.
  for (;;) {
    refresh_if_stale();
    // Running out of time is a normal end, so the result depends only on whether the window is
    // still there.
    if (since(t0) > limit) return !window_gone_check();
    if (proceed_input()) return true;
    idle_hook();
    Sleep(1);
    if (window_gone_check()) return false;
  }
}

// Draws both sides on one picture, the first in the rows from 369 and the second in the rows from
// 428. It builds the picture itself because charge_side_draw has to blank and overdraw notices,
// which message_show's plain list of lines cannot do. With two wrestlers to read about, it waits
// twice the usual time.
bool charge_result_display(int a, int b) {
  if (!bout_shown(a, b)) return true;
  const BoutContext& c = bout_context;
  ClearDrawScreen();
  bout_screen_draw(a, b);
  charge_side_draw({charge_events_a, a, c.tatiai_power_a, c.tatiai_nerai_a, 5237, 5245, 5253, 369, 385, 401});
  charge_side_draw({charge_events_b, b, c.tatiai_power_b, c.tatiai_nerai_b, 5238, 5249, 5258, 428, 444, 460});
  present_frame();
  return message_wait(2 * auto_advance_wait_ms);
}

// A decided charge names both wrestlers, in the order a, b; an undecided one names only
// acting_rikisi, which must be set by then.
bool charge_outcome_message(int a, int b, bool decided) {
  const std::string line = decided ? entry_with(5264, name(a), name(b)) : entry_with(5265, name(acting_rikisi));
  return message_show(a, b, {strip(kStripY, line)}, auto_advance_wait_ms);
}

// Only peeks at the key, and returns true at once when Esc is up. Outside fast forward the quit
// prompt decides whether the bout goes on.
bool bout_esc_check(int a, int b) {
  refresh_if_stale();
  if (key_peek(KEY_INPUT_ESCAPE) == 0) return true;
  if (fast_forward_mode != kFastForwardOn) return bout_quit_prompt(a, b);
  fast_forward_status_screen();
  return game_state != kGameStateQuit;
}

bool exchange_step_message(int a, int b, ChoiceBranch branch, int ring_pos_before) {
  // Tested here as well as in message_show, so that a hidden bout makes no crowd sound either.
  if (!bout_shown(a, b)) return true;
  int first = 5514;  // the rule and the network branch
  if (branch == kBranchLearning) first = 5480;
  // A hand choice the time limit made is told as the computer's moves are.
  if (branch == kBranchHand) first = hand_choice_timed_out ? 5512 : 5508;
  if (branch == kBranchPlan) first = 5512;
  crowd_reaction(ring_pos_before);
  // The entries come in pairs, the first taking the actor's name and the next the move text in
  // bout_line. A timed-out hand choice therefore uses 5512 and 5513, the same pair as a plan.
  return message_show(a, b,
                      {strip(kStripY, entry_with(first, name(acting_rikisi))),
                       strip(kStripY + kLineStep, entry_with(first + 1, bout_line.data()))},
                      auto_advance_wait_ms);
}

bool exchange_notice(int a, int b, ChoiceBranch branch, int scan_count) {
  const std::int32_t w = auto_advance_wait_ms;
  const char* actor = name(acting_rikisi);
  switch (branch) {
    case kBranchLearning:
      return message_show(a, b, {strip(kStripY, entry_with(5482, actor)), {kStripX, 405, ui(5483), Ink::red}}, w);
    case kBranchHand: return message_show(a, b, {strip(kStripY, entry_with(5510, actor))}, w);
    case kBranchPlan: return message_show(a, b, {strip(kStripY, entry_with(5511, actor))}, w);
    case kBranchRule:
      return message_show(
          a, b,
          {strip(kStripY, entry_with(5516, actor)), strip(401, entry_with(5518, scan_count)), strip(417, ui(5519))}, w);
    case kBranchNetwork: return message_show(a, b, {strip(kStripY, entry_with(5516, actor)), strip(417, ui(5517))}, w);
    default: return true;
  }
}

// Only draws the prompt and returns true without waiting; it applies no show test and reads no
// input. A phase other than kKumiai gets the short form with two labels.
bool hand_prompt_show(int a, int b, int suggestion) {
  const bool kumiai = bout_context.phase == kKumiai;
  const PromptPhase hanare{5484, {{0, 5487, 8, 0, nullptr}, {2, 5488, 5, 0, nullptr}}, 5489};
  const PromptPhase grapple{5492,
                            {{0, 5495, 8, 0, nullptr},
                             {2, 5496, 5, 0, nullptr},
                             {6, 5497, 9, 0, nullptr},
                             {8, 5498, 6, 5499, &BoutContext::migite_self},
                             {10, 5500, 3, 0, nullptr},
                             {14, 5501, 7, 0, nullptr},
                             {16, 5502, 4, 5503, &BoutContext::hidarite_self},
                             {18, 5504, 1, 0, nullptr}},
                            5505};
  const PromptPhase& p = kumiai ? grapple : hanare;
  const char* actor = name(acting_rikisi);
  ClearDrawScreen();
  bout_screen_draw(a, b);
  lines_draw({strip(kStripY, entry_with(p.first, actor)),
              strip(kStripY + kLineStep, ui(p.first + 1)),
              {3, 65, entry_with(p.first + 2, actor)}});
  for (const PromptLabel& l : p.labels) {
    // Only buttons 8 and 16 name an arm. When that arm has either belt grip, the label switches to
    // its held text and turns grey, but keeps its place and key number.
    const bool held = l.arm != nullptr && on_belt(bout_context.*l.arm);
    button_label(l.button, entry_with(held ? l.held_entry : l.entry, l.key),
                 held ? GetColor(120, 120, 120) : colour_choice());
  }
  // A negative suggestion means there is none to show. The guide also needs its setting at 1 and
  // memory-short mode off.
  if (suggestion >= 0 && memoryfusokuflag == 0 && aiguidesettei == 1) {
    // The clamp keeps the name lookup inside the table: a suggestion past the end shows the last
    // row's name.
    const auto row = static_cast<std::size_t>(std::clamp(suggestion, 0, static_cast<int>(waza_name_table.size()) - 1));
    button_label(22, ui(p.suggestion_first), grey());
    button_label(24, entry_with(p.suggestion_first + 1, waza_name_table[row].data()), grey());
    DrawString(84, 344, entry_with(p.suggestion_first + 2, hand_key_number(suggestion)).c_str(), GetColor(196, 0, 204));
  }
  present_frame();
  return true;
}

// Shows one or two lines. A second entry of 0 means there is no second line; otherwise
// second_with_line says whether bout_line is formatted into that entry or its text is used as it
// stands.
bool bout_message(int a, int b, int first, int name_slot, int second, bool second_with_line) {
  const std::string line = entry_with(first, name(name_slot));
  if (second == 0) return message_show(a, b, {strip(kStripY, line)}, auto_advance_wait_ms);
  const std::string next = second_with_line ? entry_with(second, bout_line.data()) : std::string(ui(second));
  return message_show(a, b, {strip(kStripY, line), strip(kStripY + kLineStep, next)}, auto_advance_wait_ms);
}
