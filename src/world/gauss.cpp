#include "world/gauss.h"

#include <cmath>
#include <numbers>

#include "model/shell.h"
#include "model/ui_text.h"
#include "platform/kit.h"
#include "ui/palette.h"
#include "ui/present.h"
#include "ui/prompts.h"

namespace {

constexpr int kQuietTries = 1000;  // no prompt and no progress before this many tries

// A uniform number strictly between 0 and 1 from one GetRand draw.
double uniform_open() { return (GetRand(32766) + 1) / 32767.00001; }

// Asks whether to give up; true on 1.
bool player_gives_up() {
  const std::int32_t answer = number_prompt({{0, 0, ui(9139)}, {0, 100, ui(9140)}, {0, 200, ui(9141)}}, 1, 0);
  if (answer == 1) return true;
  WaitTimer(200);
  return false;
}

void show_progress(std::int32_t tries) {
  ClearDrawScreen();
  DrawString(0, 0, ui(9142), colour_text());
  DrawFormatString(10, 446, colour_text(), ui(9143), tries);
  present_frame();
}

}  // namespace

double gauss_draw(std::int32_t mean, std::int32_t sigma) {
  const double u1 = uniform_open();
  const double u2 = uniform_open();
  const double z = std::sqrt(-2.0 * std::log(u1)) * std::sin(2.0 * std::numbers::pi * u2);
  // Cutting toward zero after the shift by one keeps every value below 0 out.
  return std::trunc(sigma * z + (mean + 1.0)) - 1.0;
}

std::int32_t gauss_int_generate(std::int32_t max, std::int32_t mean, std::int32_t sigma) {
  for (std::int32_t i = 0;;) {
    if (i > kQuietTries && key_held(KEY_INPUT_ESCAPE) == 1 && player_gives_up()) return 0;

    const double r = gauss_draw(mean, sigma);
    if (r >= 0.0 && r <= max) return static_cast<std::int32_t>(r);

    if (i > kQuietTries && i % kQuietTries == 0) {
      show_progress(i);
      if (window_gone_check()) return 0;
    }
    ++i;
    if (i > kGaussTryLimit) {
      ClearDrawScreen();
      DrawString(10, 200, ui(9144), colour_text());
      present_frame();
      WaitTimer(2000);
      return 0;
    }
    if (window_gone_check()) return 0;
  }
}
