// The random mode: how new wrestlers' abilities are drawn, the six normal
// pairs shown and entered as base + offset, and their preview.
#include "screens/settings/random_mode.h"

#include <array>
#include <cmath>
#include <cstdint>

#include "model/paths.h"
#include "model/settings.h"
#include "model/shell.h"
#include "model/ui_text.h"
#include "platform/kit.h"
#include "screens/settings/settings_screens.h"
#include "ui/frame.h"
#include "ui/palette.h"
#include "ui/present.h"
#include "ui/settings_screen.h"
#include "world/gauss.h"

// Runs a settings screen for one choice and for twelve numbers kept in sigma, plus a sampling
// preview of any pair of them. random_screen hands the shared settings screen its rows, files and
// two hooks: pairs_draw paints the numbers and pairs_pressed routes a press to element_entry or
// gauss_preview_draw. The preview goes in a fixed order, sample, statistics, then histogram_draw,
// and passes its data through the shared histogram and stored arrays, which must be cleared before
// sampling.
PreviewStats gauss_preview_stats;

namespace {

constexpr std::array<GaussPair, kGaussPairs> kPairs = {{{50, 170}, {140, 110}, {39, 1}, {30, 0}, {98, 1}, {98, 1}}};
constexpr int kFilled = 1;  // DrawBox: a filled box
// Must stay above the largest max in kPairs: bins run from 0 to max inclusive, so the pair with
// max 140 needs 141.
constexpr int kBins = 150;
constexpr int kProgressEvery = 1000;

// The working state of a preview (kept out of the stack: 10000 draws).
std::array<std::int32_t, kBins> histogram;
std::array<double, kPreviewDraws> stored;

enum class Sampling { done, window_gone };

// Fills histogram and stored, which the caller has cleared. Esc ends the sampling early but still
// returns done, so the draws made so far are shown.
Sampling sample(const GaussPair& p, std::int32_t offset, std::int32_t spread, PreviewStats& st) {
  for (;;) {
    if (key_held(KEY_INPUT_ESCAPE) == 1) {
      ClearDrawScreen();
      DrawString(100, 200, ui(9145), colour_warning());
      present_frame();
      WaitTimer(3000);
      return Sampling::done;
    }
    const double v = gauss_draw(offset, spread);
    // The range is tested before the base is added, and the cast drops the fraction: 12.7 counts
    // in bin 12. A draw outside it is not clamped, it only uses up a try.
    if (v >= 0.0 && v <= p.max) {
      ++histogram[static_cast<std::size_t>(v)];
      ++st.accepted;
    }
    // Rejected draws are stored too. accepted cannot exceed tries, so reaching 10000 accepted or
    // the try limit means the array is already full.
    if (st.tries < kPreviewDraws) stored[static_cast<std::size_t>(st.tries)] = v;
    ++st.tries;
    if (st.tries > kPreviewTryLimit || st.accepted >= kPreviewDraws) return Sampling::done;
    if (st.tries % kProgressEvery == 0) {
      ClearDrawScreen();
      DrawString(10, 0, ui(9147), colour_text());
      DrawFormatString(10, 446, colour_text(), ui(9148), st.accepted, st.tries - st.accepted, st.tries);
      DrawString(10, 300, ui(9149), colour_text());
      DrawString(10, 330, ui(9150), colour_text());
      present_frame();
    }
    if (window_gone_check()) return Sampling::window_gone;
  }
}

// Expects st.peak at 0 and the bins filled by sample. The accepted figures come from whole-number
// bins, the stored ones from the unrounded draws.
void statistics(const GaussPair& p, PreviewStats& st) {
  double sum = 0;
  bool any = false;
  for (int k = 0; k <= p.max; ++k) {
    const std::int32_t n = histogram[static_cast<std::size_t>(k)];
    if (n > st.peak) st.peak = n;
    if (n == 0) continue;
    if (!any) st.lowest = p.base + k;
    st.highest = p.base + k;
    any = true;
    sum += static_cast<double>(n) * (p.base + k);
  }
  // With every bin empty the peak stays 0, so the search below matches bin 0 and the mode becomes
  // the base as well.
  if (!any) st.lowest = st.highest = p.base;
  for (int k = 0; k <= p.max; ++k) {
    if (histogram[static_cast<std::size_t>(k)] == st.peak) {
      st.mode = p.base + k;
      // Stopping at the first match gives a tie to the lowest value.
      break;
    }
  }
  st.accepted_mean = st.accepted > 0 ? sum / st.accepted : 0.0;
  double total = 0;
  for (const double v : stored) total += p.base + v;
  st.stored_mean = total / kPreviewDraws;
  double squares = 0;
  // Needs the finished stored_mean, hence the second pass; the sum is divided by the full count,
  // not by one less.
  for (const double v : stored) squares += (p.base + v - st.stored_mean) * (p.base + v - st.stored_mean);
  st.stored_sd = std::sqrt(squares / kPreviewDraws);
}

void axis_label(int entry, int x, std::int32_t value) {
  DrawFormatStringToHandle(x, 415, colour_text(), font_small, ui(entry), value);
}

void histogram_draw(int type, const GaussPair& p, const PreviewStats& st) {
  ClearDrawScreen();
  const unsigned bar = GetColor(196, 0, 204);
  // With no accepted draw there is no bar to scale.
  if (st.peak > 0) {
    for (int k = 0; k <= p.max; ++k) {
      const std::int32_t n = histogram[static_cast<std::size_t>(k)];
      // Scales the fullest bin to 400 pixels. With a peak of 200, a bin of 50 gives 50 / 0.5 =
      // 100, so its top is at y 300.
      int y = 400 - static_cast<int>(std::trunc(n / (st.peak * 0.0025)));
      // A bin too small for one pixel would have no height: 1 draw against a peak of 800 gives
      // 0.5, cut to 0. Moving y to 401 keeps it apart from an empty bin.
      if (n != 0 && y == 400) y = 401;
      DrawBox(200 + 3 * k, y, 203 + 3 * k, 400, bar, kFilled);
    }
  }
  DrawLine(0, 400, 640, 400, colour_text());
  // Marks the multiples of ten between the two ends, which get their own labels below. With base
  // 110, k = 10 is labelled 120 at x 231.
  for (int k = 1; k < p.max; ++k) {
    if ((p.base + k) % 10 != 0) continue;
    axis_label(9151, 201 + 3 * k, p.base + k);
    DrawLine(201 + 3 * k, 0, 201 + 3 * k, 410, GetColor(120, 120, 120));
  }
  axis_label(9152, 201, p.base);
  DrawLine(201, 0, 201, 410, colour_text());
  axis_label(9153, 201 + 3 * p.max, p.base + p.max);
  DrawLine(201 + 3 * p.max, 0, 201 + 3 * p.max, 410, colour_text());

  const unsigned grey = colour_text();
  DrawFormatStringToHandle(5, 5, grey, font_small, ui(9155), st.peak);
  DrawFormatStringToHandle(5, 25, grey, font_small, ui(9156), st.mode);
  DrawFormatStringToHandle(5, 85, grey, font_small, ui(9157), st.highest);
  DrawFormatStringToHandle(5, 105, grey, font_small, ui(9158), st.lowest);
  DrawFormatStringToHandle(5, 125, grey, font_small, ui(9159), st.accepted_mean);
  DrawFormatStringToHandle(5, 145, grey, font_small, ui(9160), st.stored_mean);
  DrawFormatStringToHandle(5, 165, grey, font_small, ui(9161), st.stored_sd);
  DrawStringToHandle(0, 185, ui(9162), grey, font_small);
  DrawFormatString(110, 460, grey, ui(9163), st.accepted, st.tries - st.accepted, st.tries);
  if (type >= 0 && type < kGaussPairs) DrawString(110, 436, ui(9164 + type), grey);
  DrawString(5, 464, ui(9170), colour_choice());
  present_frame();
}

}  // namespace

GaussPair gauss_pair(int type) {
  return type >= 0 && type < kGaussPairs ? kPairs[static_cast<std::size_t>(type)] : GaussPair{0, 0};
}

void gauss_preview_draw(int type, std::int32_t mean_offset, std::int32_t spread) {
  const GaussPair p = gauss_pair(type);
  histogram.fill(0);
  stored.fill(0.0);
  // Reset before any early return, so a preview cut short by the window closing leaves zeros, not
  // the previous figures.
  gauss_preview_stats = {};
  if (window_gone_check()) return;
  PreviewStats st;
  if (sample(p, mean_offset, spread, st) == Sampling::window_gone) return;
  statistics(p, st);
  gauss_preview_stats = st;
  histogram_draw(type, p, st);
  for (;;) {
    if (wait_input_release_press() == -1 && window_gone_check()) return;
    if (ui_rect_clicked(5, 460, 100, 480) != 0) return;
  }
}

// ---- the random-mode screen ------------------------------------------------------------
namespace {

constexpr std::array<ChoiceRow, 3> kRows = {{{0, 0, 1017}, {1, 1, 1018}, {2, 2, 1019}}};
constexpr std::array<ScreenText, 5> kHelp = {
    {{1021, 187, 369}, {1022, 187, 385}, {1023, 187, 401}, {1024, 187, 417}, {1025, 187, 433}}};
constexpr std::array<const char*, 1> kFiles = {paths.sigma_dat};

// The first twelve lines stand 20 pixels apart from y 40, level with the values in pairs_draw.
// Entry 1038 is left out because it labels the preview buttons.
constexpr std::array<ScreenText, 16> kPairLines = [] {
  std::array<ScreenText, 16> a{};
  for (int k = 0; k < 11; ++k) a[static_cast<std::size_t>(k)] = {1026 + k, 200, 40 + 20 * k};
  a[11] = {1037, 200, 260};
  a[12] = {1039, 200, 290};
  a[13] = {1040, 200, 310};
  a[14] = {1041, 200, 330, Ink::red};
  a[15] = {1042, 200, 350};
  return a;
}();

bool mode_normal() { return randommodesettei == 2; }
// sigma alternates: element 2k is the mean offset of pair k and 2k + 1 its spread, so i / 2 gives
// the pair.
bool is_mean(int i) { return i % 2 == 0; }
std::int32_t base_of(int i) { return gauss_pair(i / 2).base; }
std::int32_t& element(int i) { return sigma[static_cast<std::size_t>(i)]; }
// The value as the screen shows it: a mean as base + offset, a spread as stored.
std::int32_t shown(int i) { return is_mean(i) ? base_of(i) + element(i) : element(i); }

void pairs_draw() {
  if (!mode_normal()) return;
  screen_texts_draw(kPairLines);
  for (int i = 0; i < 12; ++i) DrawFormatString(470, 40 + 20 * i, colour_choice(), ui(4476 + i), shown(i));
  for (int k = 0; k < kGaussPairs; ++k) DrawString(565, 40 + 40 * k, ui(1038), colour_choice());
}

// Asks for one value in the form the screen shows. The limits for a mean apply to the shown
// number, not to the stored offset, and a spread must be at least 1.
void element_entry(int i) {
  std::int32_t n = 0;
  const std::string first = format_checked(ui(1043 + 3 * i), {FormatArg(shown(i))});
  const std::int32_t low = is_mean(i) ? -kSigmaShownMeanMax : 1;
  const std::int32_t high = is_mean(i) ? kSigmaShownMeanMax : kSigmaSpreadMax;
  if (!settings_number_entry(187, 400, {{187, 329, first}, {187, 349, ui(1044 + 3 * i)}, {187, 369, ui(1045 + 3 * i)}},
                             low, high, n)) {
    // An entry that returns false leaves the element unchanged.
    return;
  }
  // Undoes the addition made in shown: 200 entered for pair 0, whose base is 170, is stored as 30.
  element(i) = is_mean(i) ? n - base_of(i) : n;
}

// The value fields and the preview buttons, only in the normal mode.
bool pairs_pressed() {
  // Outside the normal mode the fields are not drawn, so a press there must not reach them.
  if (!mode_normal()) return false;
  bool hit = false;
  // The hit flag ends both loops, so one press opens at most one entry or preview.
  for (int i = 0; i < 12 && !hit; ++i) {
    if (ui_rect_clicked(470, 40 + 20 * i, 500, 56 + 20 * i) == 0) continue;
    element_entry(i);
    hit = true;
  }
  for (int k = 0; k < kGaussPairs && !hit; ++k) {
    if (ui_rect_clicked(560, 40 + 40 * k, 640, 60 + 40 * k) == 0) continue;
    // Passes the stored offset, not the shown mean, because the preview samples before the base is
    // added.
    gauss_preview_draw(k, element(2 * k), element(2 * k + 1));
    hit = true;
  }
  return hit;
}

// Both the draw and the edit routine build their screen here, so the two cannot differ in rows,
// texts or hooks.
SettingsScreen random_screen() {
  SettingsScreen s{.title = 1016};
  s.more_draw = pairs_draw;
  s.rows = kRows;
  s.choice = setting_of(randommodesettei);
  s.other_row = 2;
  s.choice_file = paths.randommodesettei_dat;
  s.press = pairs_pressed;
  s.back_label = 1020;
  s.help = kHelp;
  s.leave_files = kFiles;
  return s;
}

}  // namespace

void randommodesettei_draw() { settings_screen_draw(random_screen()); }
void randommodesettei_edit() { settings_screen_run(random_screen()); }
