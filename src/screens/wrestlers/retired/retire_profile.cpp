/*
 * Shows one retired wrestler on a full screen of his own, looked up by id. The archive files are
 * searched once for his record and his absences are added up; both are held in a Profile while the
 * screen is open, so turning a page redraws from memory without reading again. The page comes from
 * the shared retirerikisi_profile_page, which is not reset here and so opens where it was left. A
 * failed search still ends in a drawn page, with its message on it and the back button working.
 */
#include "screens/wrestlers/retired/retire_profile.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "model/le.h"
#include "model/paths.h"
#include "model/record_files.h"
#include "model/shell.h"
#include "model/ui_text.h"
#include "model/world.h"
#include "platform/format.h"
#include "platform/kit.h"
#include "screens/wrestlers/career_rows.h"
#include "screens/wrestlers/retired/retire_detail.h"
#include "screens/wrestlers/retired/retire_files.h"
#include "screens/wrestlers/retired/retire_index.h"
#include "ui/frame.h"
#include "ui/palette.h"
#include "ui/present.h"

namespace {

constexpr std::int32_t kRow = static_cast<std::int32_t>(kRetireRikisiRecordBytes);
constexpr std::int32_t kBlockRecords = 870;  // about 1 MiB a read
constexpr int kPause = 150;
constexpr int kLoadingNotice = 11937;   // 11937, 11938
constexpr int kArchiveMissing = 11939;  // 11939, 11940
constexpr int kNotFound = 11941;        // 11941, 11942
constexpr int kIndexMissing = 11943;    // %s the file
constexpr int kRowsMissing = 11944;     // %s the file
constexpr CareerLineTexts kCareerTexts = {11950, 11951, 11954, 11955, 11956, 11957, 11958, 11965, 11966};
constexpr int kCareerRow = 11982;  // 11982-11990, the career row's texts
constexpr int kPageLabel = 11991;  // page, pages
constexpr int kBackCaption = 11995;
constexpr int kStrip = 11996;  // 11996; 11997 stable slot and name; 11998

// `failure` holds the first text number of a pair, the second being the next one. `found` false
// with `failure` 0 is possible too, when the files could not be measured, and then the page shows
// neither message nor wrestler.
struct Profile {
  bool found = false;
  int failure = 0;  // the message pair of the look-up, 0 none
  RetireRikisiRecord record{};
  AbsenceTotals absences;
};

// The first archive record of `id`, one large read at a time.
void record_find(std::int32_t id, Profile& p) {
  FamilySizes sizes;
  if (!family_measure(RetiredFamily::rikisi, sizes)) return;
  // A negative size stands for a file that is not there. Without the first file there is no
  // archive at all, which has its own message.
  if (sizes[0] < 0) {
    p.failure = kArchiveMissing;
    return;
  }
  // Set before the search and cleared on a hit, so each way out below without a hit already
  // carries the right message.
  p.failure = kNotFound;
  // A negative id is not looked for, so it cannot match a record that happens to hold the same
  // negative number.
  if (id < 0) return;
  std::vector<std::uint8_t> block;
  std::int64_t before = 0;
  for (int j = 0; j < kFamilyFiles && sizes[static_cast<std::size_t>(j)] >= 0; ++j) {
    // The division drops an incomplete record at the end of a file.
    const std::int32_t in_file = sizes[static_cast<std::size_t>(j)] / kRow;
    for (std::int32_t r = 0; r < in_file; r += kBlockRecords) {
      // The offset runs through the files as if they were joined: `before` is the total size of
      // the earlier files, and 64 bits keep that sum from overflowing. The last read of a file
      // asks just for the records left, so 1000 records are read as 870 and 130.
      const FamilyReadResult got = family_read(RetiredFamily::rikisi, sizes, before + std::int64_t{r} * kRow, kRow,
                                               std::min(kBlockRecords, in_file - r), block);
      for (std::int32_t i = 0; i < got.records; ++i) {
        const std::uint8_t* row = block.data() + static_cast<std::size_t>(i) * kRow;
        // Compares the id straight from the raw bytes and decodes the whole record on a hit alone.
        // The offset is taken from the struct, so rikisiID must lie at the same place in the
        // struct and in the file.
        if (le::i32(row + offsetof(RetireRikisiRecord, rikisiID)) != id) continue;
        fields_read(retire_rikisi_fields(), &p.record, row);
        p.found = true;
        p.failure = 0;
        return;
      }
      // A short read ends the search in this file, but the next one is still tried; `before` moves
      // on by the full measured size either way, so later offsets stay right.
      if (got.records < std::min(kBlockRecords, in_file - r)) break;
    }
    before += sizes[static_cast<std::size_t>(j)];
    if (window_gone_check()) return;
  }
}

void profile_lines_draw(const Profile& p) {
  const RetireRikisiRecord& r = p.record;
  const unsigned grey = colour_text();
  DrawFormatString(187, 24, grey, ui(11946), r.sikona.data());
  DrawFormatString(187, 44, grey, ui(11947), r.hometown.data(), r.heya_name.data());
  DrawFormatString(187, 64, grey, ui(11948), r.nyuumon_year, static_cast<int>(r.nyuumon_month), r.retire_year,
                   r.retire_month);
  DrawFormatString(187, 84, grey, ui(11949), r.age);
  retired_career_lines_draw(r, p.absences.days, p.absences.days_makuuti, kCareerTexts);
  // A row of 0 or more adds the elder name from tosiyori_table to the id line; a negative one uses
  // the text with the id alone.
  const int elder = retired_elder_row(r.rikisiID, true);
  // Left of the career table (x 463), whose rows run beside it.
  if (elder >= 0) {
    fitted_string(187, 344, 462,
                  format_checked(ui(11973), {FormatArg(r.rikisiID),
                                             FormatArg(tosiyori_table[static_cast<std::size_t>(elder)].jinbou)}),
                  grey);
  } else {
    fitted_string(187, 344, 462, format_checked(ui(11974), {FormatArg(r.rikisiID)}), grey);
  }
}

// The 18 tournaments of the page, newest first; a tournament before his
// first banzuke (hist_touzai -1) is left empty.
void career_table_draw(const RetireRikisiRecord& r) {
  const std::int64_t retired = std::int64_t{r.retire_year} * 12 + r.retire_month;
  std::vector<CareerRow> rows;
  for (int i = 0; i < 18; ++i) {
    const int k = 18 * retirerikisi_profile_page + i;
    if (k < 0 || k >= kHistBasho) continue;
    const auto h = static_cast<std::size_t>(k);
    if (r.hist_touzai[h] == -1) continue;
    // Two months back for each tournament: a retirement in 2010 month 1 gives (24121 - 2) / 12 =
    // 2009 for k 1.
    const std::int64_t year = (retired - 2 * k) / 12;
    // Tournament row 0 to 5 of the year. For retirement in month 1, i 0 gives (2 + 22) % 6 = 0 and
    // i 1 gives 23 % 6 = 5, the last of the year before. `i` can stand in for `k` because a page
    // of 18 is exactly three years, and the 22 keeps the sum positive down to i 17.
    const std::int64_t row = ((std::int64_t{r.retire_month} + 3) / 2 - i + 22) % 6;
    // clang-format off
    rows.push_back({77 + 16 * i, static_cast<int>(year % 100), static_cast<int>(row < 0 ? row + 6 : row),
                    r.hist_touzai[h], r.hist_nameid[h], r.hist_suuji[h], r.hist_win[h], r.hist_lost[h],
                    r.hist_yuushou[h]});
    // clang-format on
  }
  career_rows_draw(kCareerRow, rows, colour_text(), colour_choice());
}

// Builds the whole picture from `p` and presents it at the end. When the window goes on the way it
// returns without presenting, and the caller's next check notices.
void page_draw(const Profile& p) {
  ui_panel_frame_draw();
  DrawBox(464, 76, 639, 367, GetColor(158, 152, 171), 0);
  DrawBox(463, 75, 639, 367, GetColor(158, 152, 171), 0);
  if (p.failure != 0) {
    DrawString(250, 208, ui(p.failure), colour_white());
    DrawString(250, 240, ui(p.failure + 1), colour_white());
  }
  // The corner arrows before the career table, whose first row runs beside them.
  ui_corner_prev_arrow_draw();
  ui_corner_next_arrow_draw();
  if (p.found) {
    profile_lines_draw(p);
    if (window_gone_check()) return;
    career_table_draw(p.record);
    if (window_gone_check()) return;
    const RetireRikisiRecord& r = p.record;
    // The months between entry and retirement become tournaments and then pages: 36 months are 19
    // tournaments and so 2 pages. The sum is made in 64 bits and clamped before it is narrowed, so
    // odd dates cannot wrap around.
    const std::int64_t span =
        (std::int64_t{r.retire_year} * 12 + r.retire_month) - (std::int64_t{r.nyuumon_year} * 12 + r.nyuumon_month);
    // Small, and left of the corner arrows.
    small_fitted_string(552, 64, 600,
                        format_checked(ui(kPageLabel), {FormatArg(retirerikisi_profile_page + 1),
                                                        FormatArg(static_cast<std::int32_t>(std::clamp<std::int64_t>(
                                                            (span + 2) / 2 / 18 + 1, INT32_MIN, INT32_MAX)))}),
                        colour_text());
  }
  DrawString(74, 27, ui(kBackCaption), colour_choice());
  DrawString(187, 369, ui(kStrip), colour_text());
  if (p.found) {
    const std::int8_t h = p.record.heyaID;
    // A stable slot outside the table gives an empty name instead of reading past heya_name; the
    // slot number is printed all the same.
    const char* name = h >= 0 && h < kHeyaCount ? heya_name[static_cast<std::size_t>(h)].data() : "";
    DrawFormatString(187, 385, colour_text(), ui(kStrip + 1), slot_number_shown(h), name);
  }
  DrawString(187, 401, ui(kStrip + 2), colour_text());
  present_frame();
}

void absence_message(AbsenceTotals::Status status) {
  // Any status other than a missing index is reported as the rows file, so this must be called for
  // failures alone.
  const bool index = status == AbsenceTotals::index_missing;
  message_line_with_file(index ? kIndexMissing : kRowsMissing, index ? paths.r_kyuujou_index_dat : paths.r_kyuujou_dat,
                         {}, false, colour_text());
}

}  // namespace

int retirerikisi_profile_show(std::int32_t rikisiID) {
  // The notice is presented before the search starts, since the search may read through every
  // archive file before the page can be drawn.
  ClearDrawScreen();
  DrawString(100, 300, ui(kLoadingNotice), colour_text());
  DrawString(100, 350, ui(kLoadingNotice + 1), colour_text());
  present_frame();
  auto p = std::make_unique<Profile>();
  record_find(rikisiID, *p);
  // Tested before the messages: a search cut short by the closing window has left the not-found
  // message in `failure`, which would be wrong to show.
  if (window_gone_check()) return 0;
  if (p->failure != 0) message_pair(p->failure, p->failure + 1, colour_white());
  if (p->found) {
    // Dropped first so that the totals do not rest on an index kept from an earlier wrestler or
    // list.
    retired_absence_index_drop();
    p->absences = retired_absence_totals(rikisiID);
    if (p->absences.first_failure) absence_message(p->absences.status);
  }
  if (window_gone_check()) return 0;
  page_draw(*p);
  for (;;) {
    wait_input_release_press();
    if (window_gone_check()) {
      game_state = kGameStateQuit;
      return 0;
    }
    if (ui_rect_clicked(74, 27, 138, 43) == 1) return 0;
    bool turned = false;
    // The page limit is tested first, so on page 0 the click on this arrow is not even asked for.
    if (retirerikisi_profile_page > 0 && ui_corner_prev_arrow_clicked() == 1) {
      --retirerikisi_profile_page;
      turned = true;
    }
    // Stops at page index 9, ten pages in all, whatever number of pages the label shows; pages
    // beyond his career have an empty table.
    if (retirerikisi_profile_page < 9 && ui_corner_next_arrow_clicked() == 1) {
      ++retirerikisi_profile_page;
      turned = true;
    }
    if (turned) {
      page_draw(*p);
      // A short rest after the redraw, so that one press does not run on through several pages.
      WaitTimer(kPause);
    }
  }
}
