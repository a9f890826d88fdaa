#include "bout/driver/past_bout.h"

#include <array>
#include <cstddef>
#include <cstring>
#include <memory>
#include <numbers>
#include <string>

#include "bout/driver/presentation_parts.h"
#include "bout/driver/recording.h"
#include "model/rikisi.h"
#include "model/saved.h"
#include "model/shell.h"
#include "model/ui_text.h"
#include "model/world.h"
#include "platform/format.h"
#include "platform/kit.h"
#include "ui/assets.h"
#include "ui/fonts.h"
#include "ui/frame.h"
#include "ui/palette.h"
#include "ui/present.h"
#include "ui/settings_frame.h"

using bout_present::entry_with;

namespace {

using S = VideoBoutSummary;
using Field = std::uint8_t S::*;

constexpr int kLeftX = 200, kMiddleX = 280, kRightX = 400;
constexpr UiRect kBackButton{0, 20, 80, 36};
constexpr UiRect kReplayButton{0, 50, 128, 66};
constexpr int kTransparent = 1;

// The messages.
constexpr int kNoIndex = 8814;       // and 8815
constexpr int kNoTournament = 8816;  // and 8817
constexpr int kNoData = 8818;        // and 8819
constexpr int kNotFound = 8820;      // 8821 the press, said by the kit's wait line

// The names the replay gets: aim n (0-4) and power p (0-3) of a side.
constexpr int kAimNames = 12022, kAimCount = 5;
constexpr int kPowerNames = 12027, kPowerCount = 4;
using ShortName = std::array<char, 12>;  // at most 11 bytes of text

std::size_t at(int i) { return static_cast<std::size_t>(i); }
int len(const std::string& s) { return static_cast<int>(s.size()); }
int len(const char* s) { return static_cast<int>(std::strlen(s)); }

// One side of the page: the recording's first wrestler (left) or second.
struct Side {
  Field nerai, power, first, yotsu;
  std::array<Field, 4> changes;  // raised, lowered, switched, side-step barred
  std::array<Field, 9> counts;   // osi, seme, nage, mawasi, makikae, ev109, ev108, ev102, ev104
  Field offer;
  int x;
  int nerai_first, power_first, first_yes, first_no, yotsu_first, change_first;
};
constexpr Side kLeft{&S::nerai_a,
                     &S::power_a,
                     &S::first_a,
                     &S::yotsu_a,
                     {&S::power_raised_a, &S::power_lowered_a, &S::power_switched_a, &S::sidestep_barred_a},
                     {&S::count_osi_a, &S::count_seme_a, &S::count_nage_a, &S::count_mawasi_a, &S::count_makikae_a,
                      &S::count_ev109_a, &S::count_ev108_a, &S::count_ev102_a, &S::count_ev104_a},
                     &S::day_offer_a,
                     kLeftX,
                     8867,
                     8878,
                     8887,
                     8888,
                     8892,
                     8903};
// clang-format off
constexpr Side kRight{&S::nerai_b, &S::power_b, &S::first_b, &S::yotsu_b,
                      {&S::power_raised_b, &S::power_lowered_b, &S::power_switched_b, &S::sidestep_barred_b},
                      {&S::count_osi_b, &S::count_seme_b, &S::count_nage_b, &S::count_mawasi_b, &S::count_makikae_b,
                       &S::count_ev109_b, &S::count_ev108_b, &S::count_ev102_b, &S::count_ev104_b},
                      &S::day_offer_b, kRightX, 8872, 8882, 8889, 8890, 8897, 8908};
// clang-format on

// The rows of the charge: y, the label at the middle, and the side's value
// range (an entry per value from the side's first entry).
struct ChargeRow {
  int y, label;
  Field Side::*value;
  int Side::*first_entry;
  int count;
};
constexpr std::array<ChargeRow, 3> kChargeRows = {{
    {84, 8866, &Side::nerai, &Side::nerai_first, 5},
    {106, 8877, &Side::power, &Side::power_first, 4},
    {150, 8891, &Side::yotsu, &Side::yotsu_first, 5},
}};
constexpr int kFirstRowY = 128, kFirstLabel = 8886;
constexpr int kChangeRowY = 172, kChangeLabel = 8902;

// The count rows: y, the label at the middle, the formats of the two sides'
// counts, and which count.
struct CountRow {
  int y, label, format_left, format_right;
  int count;  // index into Side::counts
};
// clang-format off
constexpr std::array<CountRow, 9> kCountRows = {{
    {216, 8914, 8915, 8916, 0}, {238, 8917, 8918, 8919, 1}, {260, 8920, 8921, 8922, 2},
    {282, 8923, 8924, 8925, 3}, {304, 8926, 8927, 8928, 4}, {326, 8929, 8930, 8931, 5},
    {348, 8932, 8933, 8934, 6}, {370, 8935, 8936, 8937, 7}, {392, 8938, 8939, 8940, 8},
}};
// clang-format on
constexpr int kCountLeftX = 235, kCountRightX = 380;

// The belt-grip labels, each drawn when its flag is 1.
struct GripLabel {
  ScreenText text;
  Field flag;
};
// clang-format off
constexpr std::array<GripLabel, 8> kGripLabels = {{
    {{8944, 50, 304}, &S::grip_hidari_sitate_a}, {{8943, 100, 304}, &S::grip_hidari_uwate_a},
    {{8945, 500, 304}, &S::grip_migi_uwate_b},   {{8946, 550, 304}, &S::grip_migi_sitate_b},
    {{8947, 50, 326}, &S::grip_migi_sitate_a},   {{8948, 100, 326}, &S::grip_migi_uwate_a},
    {{8949, 500, 326}, &S::grip_hidari_uwate_b}, {{8950, 550, 326}, &S::grip_hidari_sitate_b},
}};
// clang-format on

// The hand diagram by the first wrestler's formation 1-4: his upper and lower
// hand, then the second wrestler's, each at its place with the flag that
// puts it on the belt.
struct Hand {
  int x, y;
  Field flag;
};
// clang-format off
constexpr std::array<std::array<Hand, 4>, 4> kHands = {{
    {{{156, 123, &S::grip_hidari_uwate_a}, {172, 197, &S::grip_migi_sitate_a},
      {455, 147, &S::grip_migi_sitate_b}, {471, 221, &S::grip_hidari_uwate_b}}},
    {{{156, 147, &S::grip_hidari_sitate_a}, {172, 221, &S::grip_migi_uwate_a},
      {455, 123, &S::grip_migi_uwate_b}, {471, 197, &S::grip_hidari_sitate_b}}},
    {{{156, 123, &S::grip_hidari_uwate_a}, {172, 221, &S::grip_migi_uwate_a},
      {455, 147, &S::grip_migi_sitate_b}, {471, 197, &S::grip_hidari_sitate_b}}},
    {{{156, 147, &S::grip_hidari_sitate_a}, {172, 197, &S::grip_migi_sitate_a},
      {455, 123, &S::grip_migi_uwate_b}, {471, 221, &S::grip_hidari_uwate_b}}},
}};
// clang-format on

// The control lines of a side by its control code: two fixed lines each
// placed by a measured entry, or for a built-in preset or a style three
// lines placed by the style's name, the last naming it.
struct ControlLines {
  int code;
  std::array<int, 2> left, left_measured, right;
};
constexpr std::array<ControlLines, 4> kModeLines = {{
    {96, {12061, 12062}, {8829, 8830}, {8843, 8844}},
    {97, {12063, 12064}, {8831, 8832}, {8845, 8846}},
    {99, {12065, 12066}, {8833, 8834}, {8847, 8848}},
    {98, {12067, 12068}, {8835, 8836}, {8849, 8850}},
}};
struct StyleLines {
  int first_code, last_code, row_shift;
  std::array<int, 3> left, right;
};
constexpr std::array<StyleLines, 2> kStyleLines = {{
    {3, 19, 0, {8826, 8827, 8828}, {8840, 8841, 8842}},
    {30, 53, -30, {8837, 8838, 8839}, {8851, 8852, 8853}},  // styles 0-23
}};
// The control lines end a pixel above the first help line at y 410.
constexpr std::array<int, 3> kControlY = {367, 382, 397};
constexpr int kControlCentreX = 216, kControlRightX = 420;

void control_lines_draw(int code, bool left) {
  const unsigned grey = colour_text();
  const auto place = [left](int measured_length) {
    return left ? kControlCentreX - 6 * measured_length : kControlRightX;
  };
  for (const ControlLines& m : kModeLines) {
    if (m.code != code) continue;
    for (std::size_t i = 0; i < 2; ++i) {
      const int entry = left ? m.left[i] : m.right[i];
      DrawStringToHandle(place(len(ui(m.left_measured[i]))), kControlY[i], ui(entry), grey, font_small);
    }
    return;
  }
  for (const StyleLines& st : kStyleLines) {
    if (code < st.first_code || code > st.last_code) continue;
    const int row = code + st.row_shift;
    if (row < 0 || row >= kStyleRows) return;
    const std::string name = text_of(waza_pattern_table.names[at(row)]);
    const auto& e = left ? st.left : st.right;
    const int x = place(len(name));
    DrawStringToHandle(x, kControlY[0], ui(e[0]), grey, font_small);
    DrawStringToHandle(x, kControlY[1], ui(e[1]), grey, font_small);
    DrawFormatStringToHandle(x, kControlY[2], grey, font_small, ui(e[2]), name.c_str());
    return;
  }
}

// The entry of a value in a range of entries; 0 outside it.
int entry_of(int first, int count, int value) { return value >= 0 && value < count ? first + value : 0; }

void side_draw(const S& s, const Side& side) {
  const unsigned grey = colour_text();
  // A value ends a half-width space before the labels in the middle (the
  // left side's) or at the main area's edge, in a smaller size where it would not.
  const int right = side.x == kLeftX ? kMiddleX - ui_half_space() : 637;
  const auto put = [grey, right](int x, int y, int entry) {
    if (entry != 0) fitted_string(x, y, right, ui(entry), grey);
  };
  for (const ChargeRow& r : kChargeRows) {
    put(side.x, r.y, entry_of(side.*r.first_entry, r.count, s.*(side.*r.value)));
  }
  put(side.x, kFirstRowY, s.*side.first == 1 ? side.first_yes : side.first_no);
  int change = 4;  // none of the four
  for (int i = 3; i >= 0; --i) {
    if (s.*side.changes[at(i)] == 1) change = i;
  }
  put(side.x, kChangeRowY, side.change_first + change);
  for (const CountRow& r : kCountRows) {
    const bool left = side.x == kLeftX;
    DrawFormatString(left ? kCountLeftX : kCountRightX, r.y, grey, ui(left ? r.format_left : r.format_right),
                     static_cast<int>(s.*side.counts[at(r.count)]));
  }
  if (s.*side.offer > 2) control_lines_draw(s.*side.offer, side.x == kLeftX);
}

void hands_draw(const S& s) {
  if (s.yotsu_a < 1 || s.yotsu_a > 4) return;
  const auto& hands = kHands[at(s.yotsu_a - 1)];
  const auto handle = [&s](const Hand& h) { return asset_handle[s.*h.flag == 1 ? kSlotHandOnBelt : kSlotHand]; };
  DrawGraph(hands[0].x, hands[0].y, handle(hands[0]), kTransparent);
  DrawRotaGraph(hands[1].x, hands[1].y, 1.0, std::numbers::pi, handle(hands[1]), kTransparent, 1);
  DrawTurnGraph(hands[2].x, hands[2].y, handle(hands[2]), kTransparent);
  DrawRotaGraph(hands[3].x, hands[3].y, 1.0, std::numbers::pi, handle(hands[3]), kTransparent, 0);
}

// The wrestlers as the page shows them: the recording's first on the left.
struct Names {
  const char* left;
  const char* right;
  std::int32_t left_id, right_id;
  bool given_first_left;  // first_id is the recording's first wrestler
};

// The replay button is green only for a bout with a step recording.
void page_draw(const S& s, const Names& n, const std::string& kimarite, bool recorded) {
  ClearDrawScreen();
  const unsigned grey = colour_text();
  DrawFormatString(260, 0, grey, ui(8822), s.year, basho_name_of_month(s.month), s.day - 10);
  DrawString(216, 20, ui(8823), grey);
  DrawString(416, 20, ui(8824), grey);
  const int name_left = n.given_first_left ? 8858 : 8862;
  const int id_left = n.given_first_left ? 8859 : 8863;
  const int name_right = n.given_first_left ? 8860 : 8864;
  const int id_right = n.given_first_left ? 8861 : 8865;
  DrawFormatString(kLeftX - 8 * len(n.left) + 48, 40, grey, ui(name_left), n.left);
  DrawFormatString(kLeftX, 56, grey, ui(id_left), n.left_id);
  DrawFormatString(kRightX, 40, grey, ui(name_right), n.right);
  DrawFormatString(kRightX, 56, grey, ui(id_right), n.right_id);
  if (s.result == 1) DrawString(260, 40, ui(s.day_offer_a == 1 ? 8854 : 8855), grey);
  constexpr int kSecondMarkX = 370;
  if (s.result == 2) DrawString(kSecondMarkX, 40, ui(s.day_offer_b == 1 ? 8856 : 8857), grey);
  // Smaller where the kimarite would reach the second's mark or, a half-width space short, his name.
  fitted_string(kMiddleX, 40, s.result == 2 ? kSecondMarkX : kRightX - ui_half_space(),
                format_checked(ui(8825), {FormatArg(kimarite), FormatArg(static_cast<int>(s.time))}), grey);
  for (const ChargeRow& r : kChargeRows) DrawString(kMiddleX, r.y, ui(r.label), grey);
  DrawString(kMiddleX, kFirstRowY, ui(kFirstLabel), grey);
  DrawString(kMiddleX, kChangeRowY, ui(kChangeLabel), grey);
  DrawString(kMiddleX, 196, ui(8913), grey);
  for (const CountRow& r : kCountRows) DrawString(kMiddleX, r.y, ui(r.label), grey);
  DrawString(50, 282, ui(8941), grey);
  DrawString(500, 282, ui(8942), grey);
  for (const GripLabel& g : kGripLabels) {
    if (s.*g.flag == 1) screen_text_draw(g.text);
  }
  side_draw(s, kLeft);
  side_draw(s, kRight);
  hands_draw(s);
  for (int j = 0; j < 4; ++j) DrawString(0, 410 + 18 * j, ui(8951 + j), grey);
  DrawString(kBackButton.x1, kBackButton.y1, ui(8955), colour_choice());
  DrawString(kReplayButton.x1, kReplayButton.y1, ui(8956), recorded ? colour_choice() : grey);
  present_frame();
}

ShortName short_name(int first, int count, int value) {
  ShortName name{};
  if (const int entry = entry_of(first, count, value); entry != 0) text_field_set(name, ui(entry));
  return name;
}

// The lookup's failure message; nothing for a gone window.
void failure_show(int code) {
  switch (code) {
    case kVideoNoIndex: message_pair(kNoIndex, kNoIndex + 1, colour_white()); break;
    case kVideoNoTournament: message_pair(kNoTournament, kNoTournament + 1, colour_white()); break;
    case kVideoNoData: message_pair(kNoData, kNoData + 1, colour_white()); break;
    // The kit's wait line says what the second line (a press goes back) would.
    case kVideoNotFound: notice_page({{ui(kNotFound), 187, 369, colour_white()}}); break;
    default: return;
  }
  window_gone_check();  // a window gone during the message leaves game_state 1
}

}  // namespace

void past_bout_show(std::int32_t first_id, std::int32_t second_id, std::int32_t basho_year, std::int32_t basho_month,
                    const char* first_name, const char* second_name) {
  VideoBoutSummary s{};
  const int found = video_summary_find(basho_year, basho_month, first_id, second_id, s);
  if (found != kVideoFound) {
    failure_show(found);
    return;
  }
  const std::string kimarite = kimarite_shown(s.kimarite);
  const bool first_left = s.id_a == first_id;
  const Names names = first_left ? Names{first_name, second_name, first_id, second_id, true}
                                 : Names{second_name, first_name, second_id, first_id, false};
  // The first wrestler's charge in the recording is first_id's when he stood first.
  const int aim_first = first_left ? s.nerai_a : s.nerai_b, aim_second = first_left ? s.nerai_b : s.nerai_a;
  const int power_first = first_left ? s.power_a : s.power_b, power_second = first_left ? s.power_b : s.power_a;
  const ShortName first_aim = short_name(kAimNames, kAimCount, aim_first);
  const ShortName second_aim = short_name(kAimNames, kAimCount, aim_second);
  const ShortName first_power = short_name(kPowerNames, kPowerCount, power_first);
  const ShortName second_power = short_name(kPowerNames, kPowerCount, power_second);
  // A bout fought but not recorded step by step has nothing to replay.
  auto recording = std::make_unique<VideoRecording>();
  const int recorded = video_recording_find(basho_year, basho_month, first_id, second_id, *recording);
  if (recorded == kVideoWindowGone) return;
  page_draw(s, names, kimarite, recorded == kVideoFound);
  for (;;) {
    wait_input_release_press();
    if (ui_rect_clicked(kBackButton) == 1) {
      WaitTimer(200);
      return;
    }
    if (recorded == kVideoFound && ui_rect_clicked(kReplayButton) == 1) {
      bout_video_replay(first_id, second_id, basho_year, basho_month, first_name, second_name, kimarite.c_str(),
                        first_aim.data(), second_aim.data(), first_power.data(), second_power.data());
      if (game_state == kGameStateQuit) return;
      page_draw(s, names, kimarite, true);
      continue;
    }
    if (window_gone_check()) return;
    idle_hook();
    Sleep(1);
  }
}
