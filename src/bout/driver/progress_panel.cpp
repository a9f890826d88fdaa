#include "bout/driver/progress_panel.h"

#include <array>

#include "bout/driver/practice.h"
#include "bout/driver/progress_views.h"
#include "model/saved.h"
#include "model/shell.h"
#include "model/ui_text.h"
#include "model/world.h"
#include "platform/format.h"
#include "platform/kit.h"
#include "ui/palette.h"
#include "ui/present.h"

namespace {

// ---- the panel --------------------------------------------------------------------------
// The status line without a fast forward (year, month, day), towards a day
// and towards a year and month; the caption.
constexpr int kPanelPlain = 9488, kPanelToDay = 9489, kPanelToDate = 9490;
constexpr int kCaption = 9491;
const ResultEntries kOpening = result_entries_from(9492);
const StandingsEntries kPanelStandings = standings_entries_from(9521);
const ReviewEntries kPanelReview = review_entries_from(9537);

// ---- the status screen ------------------------------------------------------------------
// Its two pictures: the one the prompt stands over, and the one left on the
// screen when the player goes on with the fast forward.
struct StatusPicture {
  int to_day, to_date;
  StandingsEntries standings;
  ReviewEntries review;
};
const std::array<StatusPicture, 2> kStatusPictures{{
    {5272, 5273, standings_entries_from(5274), review_entries_from(5294)},
    {5374, 5375, standings_entries_from(5376), review_entries_from(5396)},
}};
constexpr int kPromptLine1 = 5371, kPromptLine2 = 5372, kEndedNotice = 5373;

enum class View { none, opening, standings, review };

// The standings by heya_view_flag, else the review from the third month of
// the first year on.
View chosen_view() {
  if (heya_view_flag == 1) return View::standings;
  return (year >= 1 && month >= 3) || year >= 2 ? View::review : View::none;
}

// Reads the yearly row where the review shows it; it comes before the picture
// is cleared, so that its message leaves the picture whole. False when the
// window went.
bool view_data_load(View v, const ReviewEntries& e, YearLeader& leader) {
  return v != View::review || !year_leader_due() || year_leader_load(leader, e);
}

void view_draw(View v, const StandingsEntries& standings, const ReviewEntries& review, const YearLeader& leader) {
  if (v == View::opening) progress_results_draw(kOpening);
  if (v == View::standings) progress_standings_draw(standings);
  if (v == View::review) progress_review_draw(review, leader);
}

// Clears and draws a picture of the status screen; false when the window went.
bool status_picture_draw(const StatusPicture& p) {
  const View v = chosen_view();
  YearLeader leader;
  if (!view_data_load(v, p.review, leader)) return false;
  ClearDrawScreen();
  progress_line_draw(p.to_day, p.to_date);
  view_draw(v, p.standings, p.review, leader);
  return true;
}

}  // namespace

void progress_panel_draw() {
  if (year == 1 && month == 1 && day == 11) return;
  const View v = day == 11 ? View::opening : chosen_view();
  YearLeader leader;
  if (!view_data_load(v, kPanelReview, leader)) return;
  ClearDrawScreen();
  if (fast_forward_mode == kFastForwardOff && fast_forward_day == kFastForwardNoDay)
    fitted_string(5, 462, 639,
                  format_checked(ui(kPanelPlain), {FormatArg(year), FormatArg(month), FormatArg(day - 10)}),
                  colour_dim());
  else progress_line_draw(kPanelToDay, kPanelToDate);
  DrawString(570, 0, ui(kCaption), GetColor(196, 0, 204));
  view_draw(v, kPanelStandings, kPanelReview, leader);
  present_frame();
  window_gone_check();
}

void fast_forward_status_screen() {
  for (;;) {
    if (!status_picture_draw(kStatusPictures[0])) return;
    const unsigned green = colour_choice();
    // The prompt goes over the picture, each line on its own place blanked.
    for (const auto& [x, y, entry] : {std::array{187, 440, kPromptLine1}, std::array{75, 460, kPromptLine2}}) {
      DrawBox(x, y, x + GetDrawStringWidth(ui(entry), -1), y + GetFontSize(), colour_black(), 1);
      DrawString(x, y, ui(entry), green);
    }
    if (!esc_prompt_present()) return;
    const int answer = esc_prompt_number();
    if (answer < 0) return;
    if (answer == 1) {
      fast_forward_mode = kFastForwardOff;
      fast_forward_day = kFastForwardNoDay;
      ClearDrawScreen();
      DrawString(187, 369, ui(kEndedNotice), green);
      esc_prompt_present();
      return;
    }
    if (answer != 2) {
      if (status_picture_draw(kStatusPictures[1])) esc_prompt_present();
      return;
    }
    heya_view_flag = heya_view_flag == 0 ? 1 : 0;
  }
}
