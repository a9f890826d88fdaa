/*
 * Draws the retired-wrestler screen: a list of twenty names to a page on the left, the selected
 * wrestler's header and one of six tabs beside it, and a side view on the tabs that leave room for
 * one. retirerikisi_detail_show picks the byte position for the current list mode and lets
 * draw_once read and paint in one pass. The reads fill shared globals (retire_record,
 * retire_snapshot, the retire_kiroku_ values, the absence totals) and the drawing helpers take
 * their data from there, so a read has to come before the part that shows its result. A read that
 * put up a message box makes draw_once ask for a fresh picture, while a lost window or an
 * unreadable list file gives the picture up. The default values are set twice, once at the
 * definitions and once in the function registered for a world reset.
 */
#include "screens/wrestlers/retired/retire_detail.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "model/paths.h"
#include "model/saved.h"
#include "model/shell.h"
#include "model/ui_text.h"
#include "model/world.h"
#include "model/world_reset.h"
#include "platform/kit.h"
#include "platform/win_files.h"
#include "schedule/archive.h"
#include "screens/wrestlers/career_rows.h"
#include "screens/wrestlers/retired/retire_files.h"
#include "screens/wrestlers/retired/retire_index.h"
#include "screens/wrestlers/retired/retire_pages.h"
#include "ui/frame.h"
#include "ui/palette.h"
#include "ui/present.h"

// List mode: 1 is the jiheya list, 2 the saikoui list, and other values count as the full list
// where a file or count is chosen.
std::int32_t retire_list_mode = 2;
// Tabs 0 and 1 are drawn in this file, and from 2 on retire_tab_page_draw does it. Tabs 2 and 5
// take the side view's place as well.
std::int32_t retire_detail_tab = 0;
std::int32_t retire_side_view = 1;
std::int32_t retirerikisi_profile_page = 0;

RetireRikisiRecord retire_record{};
// Names of the page on show, by row. The size has to match kPerPage, since list_read stores up to
// that many.
std::array<std::array<char, 12>, 20> retire_page_names{};
// Selected record and its page, kept apart for each list mode and worked out anew from the byte
// position by list_read.
std::array<std::int32_t, 3> retire_list_index{};
std::array<std::int32_t, 3> retire_list_page{};
std::int32_t retire_absence_days = 0;
std::int32_t retire_absence_days_makuuti = 0;
TosiyoriSnapshot retire_snapshot{};
bool retire_kiroku_found = false;
// Not a plain copy of the stored record once tab 1 has been drawn: tab1_draw overwrites two of its
// abilities with their peak values.
RikisiRecord retire_kiroku_record{};
RetireKirokuExtra retire_kiroku_extra{};
std::array<char, 12> retire_export_name{};
// The detail_pick values are left behind by the drawing: header_draw sets age, id and ring name,
// tab0_draw the elder row.
std::int32_t detail_pick_age = 0;
std::int32_t detail_pick_rikisiID = 0;
std::array<char, 12> detail_pick_sikona{};
std::int32_t detail_pick_tosiyori_row = -1;
std::int32_t detail_pick_cate = 0;

namespace {

constexpr std::int32_t kRow = static_cast<std::int32_t>(kRetireRikisiRecordBytes);
constexpr int kPerPage = 20;

// ---- texts ---------------------------------------------------------------------------
constexpr int kLoadingNotice = 11490;       // 11490, 11491
// The blocks for the three modes run from 11492 to 11515, right up to the next constant, so the
// spacing of 8 cannot grow without moving the texts after it.
constexpr int kListFileFailed = 11492;      // + 8 per list mode; page pass +0 / +2, record pass +4 / +6
constexpr int kAbsenceIndexFailed = 11516;  // %s the file
constexpr int kAbsenceRowsFailed = 11517;   // %s the file
constexpr int kBackCaptionStrip = 11518;
constexpr int kTabCaption = 11519;           // tab t: 11519 + 2t shown, 11520 + 2t to choose
constexpr int kSnapshotFirstFailed = 11531;  // %d the file number
constexpr int kSnapshotLaterFailed = 11532;
constexpr int kSnapshotMissing = 11533;
constexpr int kHeaderName = 11534;  // ring name, id, stable name, stable slot, stable serial
constexpr int kHeaderHometown = 11535;
constexpr int kHeaderDates = 11536;
constexpr int kHeaderAgeElder = 11537;  // his age, the elder row's age
constexpr int kHeaderAge = 11538;
constexpr int kViewTabLabel = 11564;  // + view
constexpr int kRightPanelCaption = 11569;
constexpr int kListModeLabel = 11570;  // + mode
constexpr int kRankedListNote = 11573;
constexpr int kListHelp = 11574;
constexpr int kPageLine = 11575;           // + mode: page, pages
constexpr int kListRowName = 11578;        // + mode: ring name
constexpr int kKirokuFirstFailed = 11581;  // 11581, 11582; a numbered file 11583, 11584
constexpr int kKirokuLaterFailed = 11583;
constexpr int kBackCaption = 11822;
constexpr int kEmptyList = 14402;  // a list without a wrestler, at its first row

// ---- the fixed parts of the picture ---------------------------------------------------
struct Box {
  int x1, y1, x2, y2;
};
constexpr std::array<Box, 3> kListModeTabs = {{{3, 60, 62, 76}, {63, 60, 126, 76}, {127, 60, 183, 76}}};
constexpr std::array<int, 3> kListModeLabelX = {7, 67, 127};
constexpr std::array<int, 6> kTabCaptionX = {187, 267, 347, 427, 507, 587};

void frame_draw() {
  ui_panel_frame_draw();
  const Box& m = kListModeTabs[static_cast<std::size_t>(std::clamp(retire_list_mode, 0, 2))];
  DrawBox(m.x1, m.y1, m.x2, m.y2, colour_panel(), 1);
  for (int i = 0; i < 3; ++i) {
    DrawStringToHandle(kListModeLabelX[static_cast<std::size_t>(i)], 63, ui(kListModeLabel + i), colour_text(),
                       font_small);
  }
  side_panel_draw(retire_side_view, kViewTabLabel);
  // The corner arrows before the side view's rows, which run beside them.
  if (retire_detail_tab != 2 && retire_detail_tab != 5 && retire_side_view >= 0 && retire_side_view <= 2) {
    ui_corner_prev_arrow_draw();
    ui_corner_next_arrow_draw();
  }
  // The shown tab takes the first text of its pair and the others take the second. With tab 3
  // shown, it uses 11525, while tab 4 uses 11528.
  for (int t = 0; t < 6; ++t) {
    const bool shown = t == retire_detail_tab;
    DrawString(kTabCaptionX[static_cast<std::size_t>(t)], 387, ui(kTabCaption + 2 * t + (shown ? 0 : 1)),
               shown ? colour_text() : colour_choice());
  }
}

void fixed_texts_draw() {
  DrawStringToHandle(187, 450, ui(kBackCaptionStrip), colour_choice(), font_small);
  DrawStringToHandle(230, 5, ui(kRightPanelCaption), colour_text(), font_small);
  if (retire_list_mode == 2) DrawStringToHandle(187, 369, ui(kRankedListNote), colour_text(), font_small);
  DrawStringToHandle(187, 430, ui(kListHelp), colour_text(), font_small);
}

void buttons_draw() {
  ui_panel_caption_button_draw();
  ui_panel_prev_arrow_draw();
  ui_panel_next_arrow_draw();
  DrawString(74, 27, ui(kBackCaption), colour_choice());
}

// ---- reads ------------------------------------------------------------------------------
RetiredFamily list_family(int mode) {
  // The mode must be mapped the same way here, in list_sizes and in retire_list_count, or a list
  // would be read with the file sizes or count of another.
  return mode == 1 ? RetiredFamily::jiheya : mode == 2 ? RetiredFamily::saikoui : RetiredFamily::rikisi;
}
const FamilySizes& list_sizes(int mode) {
  return mode == 1   ? retirerikisi_jiheya_file_size
         : mode == 2 ? retirerikisi_saikoui_file_size
                     : retirerikisi_file_size;
}

// Picks the message pair by mode, pass and whether it was the first file. Mode 2, record pass (4),
// file 3 gives 11492 + 16 + 4 + 2 = 11514, shown with 11515.
void list_file_message(int mode, int pass_offset, int file) {
  const int first = kListFileFailed + 8 * mode + pass_offset + (file == 0 ? 0 : 2);
  message_pair(first, first + 1, colour_white());
}

// empty means there is no such record and still leads to a finished picture; failed ends the
// drawing.
enum class Read { ok, empty, failed };

// The page pass (one read of the page's records) and the record at P.
Read list_read(int mode, std::int32_t position) {
  const std::int32_t count = retire_list_count(mode);
  const std::int32_t index = std::max<std::int32_t>(position, 0) / kRow;
  const std::int32_t page = index / kPerPage;
  const auto m = static_cast<std::size_t>(mode);
  // Stored before the empty check, so that an empty list or a negative position leaves index and
  // page at valid values and not at those of an earlier call.
  retire_list_index[m] = index;
  retire_list_page[m] = page;
  if (count < 1 || position < 0) return Read::empty;
  std::vector<std::uint8_t> bytes;
  // The last page may be short. The upper limit also keeps the loop below inside
  // retire_page_names.
  const std::int32_t on_page = std::clamp(count - page * kPerPage, 0, kPerPage);
  FamilyReadResult got =
      family_read(list_family(mode), list_sizes(mode), std::int64_t{page} * kPerPage * kRow, kRow, on_page, bytes);
  if (got.status == FamilyRead::open_failed) {
    list_file_message(mode, 0, got.failed_file);
    return Read::failed;
  }
  auto row = std::make_unique<RetireRikisiRecord>();
  // Goes by the records really read, so a short read leaves the remaining names as draw_once
  // cleared them.
  for (std::int32_t r = 0; r < got.records; ++r) {
    fields_read(retire_rikisi_fields(), row.get(), bytes.data() + static_cast<std::size_t>(r) * kRow);
    retire_page_names[static_cast<std::size_t>(r)] = row->sikona;
  }
  if (window_gone_check()) return Read::failed;
  got = family_read(list_family(mode), list_sizes(mode), position, kRow, 1, bytes);
  if (got.status == FamilyRead::open_failed) {
    list_file_message(mode, 4, got.failed_file);
    return Read::failed;
  }
  if (got.records != 1) return Read::empty;  // not a record of the list
  // retire_record is filled only here, after both passes have succeeded; an earlier return leaves
  // it as draw_once prepared it.
  fields_read(retire_rikisi_fields(), &retire_record, bytes.data());
  return window_gone_check() ? Read::failed : Read::ok;
}

// Needs retire_record from list_read. The message appears only when the lookup reports a first
// failure, and the totals are taken over in either case.
void absences_read() {
  retire_absence_days = 0;
  retire_absence_days_makuuti = 0;
  const AbsenceTotals t = retired_absence_totals(retire_record.rikisiID);
  if (t.first_failure) {
    const bool index = t.status == AbsenceTotals::index_missing;
    message_line_with_file(index ? kAbsenceIndexFailed : kAbsenceRowsFailed,
                           index ? paths.r_kyuujou_index_dat : paths.r_kyuujou_dat, {}, false, colour_text());
  }
  retire_absence_days = t.days;
  retire_absence_days_makuuti = t.days_makuuti;
}

// The elders' snapshot of the ranking list after his retirement tournament.
// A snapshot that cannot be read is told on the strip's note lines, over
// the notes of the tab drawn after the read (tabs 2 and 5 tell their own).
std::string snapshot_notice;

// Finds the snapshot by its number in the run of archive files. For a retirement in month 5 of
// year 10 the number is 60 + 2 - 5 = 57, one more than that tournament's block number in the
// results archive. On failure retire_snapshot stays cleared and the reason waits in
// snapshot_notice until draw_once puts it on the note lines.
void snapshot_read() {
  snapshot_notice.clear();
  retire_snapshot = {};
  const std::int64_t k = std::int64_t{retire_record.retire_year} * 6 + retire_record.retire_month / 2 - 5;
  // A negative number would lie before the first snapshot, and the divisions below would turn it
  // into a wrong file and offset.
  if (k < 0) {
    snapshot_notice = format_checked(ui(kSnapshotMissing), {FormatArg(0)});
    return;
  }
  const std::int64_t f = k / kTosiyoriSnapshotsPerFile;
  // Limited while still 64 bits wide, so a far too large year cannot wrap into a valid file
  // number. A value equal to kTosiyoriArchiveFiles means past the last file, and nothing is opened
  // for it.
  const int file = static_cast<int>(std::min<std::int64_t>(f, kTosiyoriArchiveFiles));
  const std::string path = tosiyori_archive_path(file + 1);
  std::FILE* in = file < kTosiyoriArchiveFiles ? plat::open_file(path.c_str(), "rb") : nullptr;
  if (in == nullptr) {
    snapshot_notice = format_checked(ui(file == 0 ? kSnapshotFirstFailed : kSnapshotLaterFailed), {FormatArg(file)});
    return;
  }
  std::vector<std::uint8_t> bytes(kTosiyoriSnapshotBytes);
  // Offset inside the one file. f can stand in for file here because a number past the last file
  // has already returned above.
  const long at =
      static_cast<long>((k - f * kTosiyoriSnapshotsPerFile) * static_cast<std::int64_t>(kTosiyoriSnapshotBytes));
  // The snapshot counts only if it was read in full; a part of one is treated as missing and never
  // reaches retire_snapshot.
  const bool whole = std::fseek(in, at, SEEK_SET) == 0 && std::fread(bytes.data(), 1, bytes.size(), in) == bytes.size();
  std::fclose(in);
  if (!whole) {
    snapshot_notice = format_checked(ui(kSnapshotMissing), {FormatArg(file)});
    return;
  }
  fields_read(tosiyori_snapshot_fields(), &retire_snapshot, bytes.data());
}

// 1 read or not found; 0 after its message was shown (the picture is to be drawn again).
int kiroku_read() {
  retire_kiroku_found = false;
  retire_kiroku_record = {};
  retire_kiroku_extra = {};
  auto k = std::make_unique<RetireKirokuRecord>();
  const KirokuLookup got = retired_kiroku_read(retire_record.rikisiID, *k);
  if (got.status == KirokuLookup::open_failed && got.first_failure) {
    const int first = got.failed_file == 0 ? kKirokuFirstFailed : kKirokuLaterFailed;
    message_pair(first, first + 1, colour_white());
    return 0;
  }
  if (got.status != KirokuLookup::found) return 1;
  retire_kiroku_found = true;
  retire_kiroku_record = k->rikisi;
  retire_kiroku_extra = {k->sanyaku_basho, k->makuuti_basho, k->sekitori_basho, k->sutamina_na_max,
                         k->binnshousei_na_max};
  return 1;
}

// ---- the picture's parts -----------------------------------------------------------------
std::int32_t stable_serial(std::int8_t heya) {
  // Looks the stable up in the snapshot and not in the current world, so snapshot_read has to run
  // before header_draw. A slot outside the table gives -1.
  return heya >= 0 && heya < kHeyaCount ? retire_snapshot.heya[static_cast<std::size_t>(heya)].heya_serial : -1;
}

void header_draw() {
  const RetireRikisiRecord& r = retire_record;
  // His age today: someone who retired at 35 in year 10 is 39 in year 14. The header itself prints
  // the age at retirement. The sum is made in 64 bits and limited so that extreme stored years
  // cannot overflow.
  detail_pick_age = static_cast<std::int32_t>(
      std::clamp<std::int64_t>(std::int64_t{r.age} + year - r.retire_year, INT32_MIN, INT32_MAX));
  detail_pick_rikisiID = r.rikisiID;
  detail_pick_sikona = r.sikona;
  DrawFormatString(187, 24, colour_text(), ui(kHeaderName), r.sikona.data(), r.rikisiID, r.heya_name.data(),
                   slot_number_shown(r.heyaID), stable_serial(r.heyaID));
  DrawFormatString(187, 44, colour_text(), ui(kHeaderHometown), r.hometown.data());
  DrawFormatString(187, 64, colour_text(), ui(kHeaderDates), r.nyuumon_year, static_cast<int>(r.nyuumon_month),
                   r.retire_year, r.retire_month);
  // Accepts a row with his id even if its heyaID is -1, unlike tab0_draw, which asks for held rows
  // only. The header can therefore show an elder's age while tab 0 shows the text for no elder.
  const int elder = retired_elder_row(r.rikisiID, false);
  if (elder >= 0) {
    DrawFormatString(187, 84, colour_text(), ui(kHeaderAgeElder), r.age,
                     tosiyori_table[static_cast<std::size_t>(elder)].age);
  } else {
    DrawFormatString(187, 84, colour_text(), ui(kHeaderAge), r.age);
  }
}

constexpr CareerLineTexts kTab0Texts = {11539, 11540, 11543, 11544, 11545, 11546, 11547, 11554, 11555};

void tab0_draw() {
  const RetireRikisiRecord& r = retire_record;
  const unsigned grey = colour_text();
  retired_career_lines_draw(r, retire_absence_days, retire_absence_days_makuuti, kTab0Texts);
  const int elder = retired_elder_row(r.rikisiID, true);
  detail_pick_tosiyori_row = elder;
  if (elder >= 0) {
    const TosiyoriRecord& t = tosiyori_table[static_cast<std::size_t>(elder)];
    // Left of the side panel (x 463), which would cut it.
    fitted_string(187, 344, 462, format_checked(ui(11562), {FormatArg(t.jinbou), FormatArg(t.tosiyori_name.data())}),
                  grey);
  } else {
    DrawString(187, 344, ui(11563), grey);
  }
}

void list_column_draw(int mode) {
  const auto m = static_cast<std::size_t>(mode);
  const std::int32_t count = retire_list_count(mode);
  const std::int32_t page = retire_list_page[m];
  // Rounds up: 40 records make 2 pages and 41 make 3. An empty list does not come here, as
  // draw_once returns before it.
  DrawFormatStringToHandle(3, 78, colour_black(), font_small, ui(kPageLine + mode), page + 1, (count + 19) / 20);
  const int shown = retire_list_index[m] % kPerPage;
  // Drawn ahead of the names so that the selected name lies on top of the bar. Index 45 is row 5,
  // which puts the bar at y 192.
  DrawBox(3, 97 + 19 * shown, 183, 114 + 19 * shown, colour_panel_lit(), 1);
  for (int r = 0; r < kPerPage && page * kPerPage + r < count; ++r) {
    DrawFormatStringToHandle(3, 97 + 19 * r, colour_black(), font_small, ui(kListRowName + mode),
                             retire_page_names[static_cast<std::size_t>(r)].data());
  }
}

// ---- tab 1: abilities at retirement -----------------------------------------------------
struct AbilityRow {
  // Text number of the line. The numbers are not continuous (11594 and 11615 are left out), so
  // they cannot be worked out from the row.
  int entry;
  std::int32_t NouryokuBlock::*value;
  bool reversed;  // shown as 100 - value
};
// clang-format off
constexpr std::array<AbilityRow, 16> kAbilityColumn0 = {{
    {11590, &NouryokuBlock::sinchou_senzai, false},       {11591, &NouryokuBlock::taijuu_senzai, false},
    {11592, &NouryokuBlock::sekkyokusei, false},          {11593, &NouryokuBlock::binnshousei, false},
    {11595, &NouryokuBlock::tossinnryoku_senzai, false},  {11596, &NouryokuBlock::kerutikara_senzai, false},
    {11597, &NouryokuBlock::migiwanryoku_senzai, false},  {11598, &NouryokuBlock::hidariwanryoku_senzai, false},
    {11599, &NouryokuBlock::baransu_senzai, false},       {11600, &NouryokuBlock::tatiaijutu_senzai, false},
    {11601, &NouryokuBlock::tuki_senzai, false},          {11602, &NouryokuBlock::migiwakikatasa_senzai, false},
    {11603, &NouryokuBlock::hidariwakikatasa_senzai, false}, {11604, &NouryokuBlock::ategai_senzai, false},
    {11605, &NouryokuBlock::migikaesi_senzai, false},     {11606, &NouryokuBlock::hidarikaesi_senzai, false},
}};
constexpr std::array<AbilityRow, 13> kAbilityColumn1 = {{
    {11607, &NouryokuBlock::migisibori_senzai, false},      {11608, &NouryokuBlock::hidarisibori_senzai, false},
    {11609, &NouryokuBlock::migikakaekomi_senzai, false},   {11610, &NouryokuBlock::hidarikakaekomi_senzai, false},
    {11611, &NouryokuBlock::hikituke_senzai, false},        {11612, &NouryokuBlock::migiakuryoku_senzai, false},
    {11613, &NouryokuBlock::hidariakuryoku_senzai, false},  {11614, &NouryokuBlock::sutamina, false},
    {11616, &NouryokuBlock::konjou, false},                 {11617, &NouryokuBlock::nebari_senzai, false},
    {11618, &NouryokuBlock::asihakobi_senzai, false},       {11619, &NouryokuBlock::juunansei, false},
    {11620, &NouryokuBlock::ganko_rev, true},
}};
constexpr std::array<AbilityRow, 8> kAbilityColumn2 = {{
    {11621, &NouryokuBlock::migiuwatenage_senzai, false},  {11622, &NouryokuBlock::hidariuwatenage_senzai, false},
    {11623, &NouryokuBlock::migisitatenage_senzai, false}, {11624, &NouryokuBlock::hidarisitatenage_senzai, false},
    {11625, &NouryokuBlock::migikotenage_senzai, false},   {11626, &NouryokuBlock::hidarikotenage_senzai, false},
    {11627, &NouryokuBlock::migisukuinage_senzai, false},  {11628, &NouryokuBlock::hidarisukuinage_senzai, false},
}};
// clang-format on

template <std::size_t N>
void ability_column_draw(int x, const std::array<AbilityRow, N>& rows, const NouryokuBlock& n) {
  for (std::size_t i = 0; i < N; ++i) {
    const std::int32_t v = n.*(rows[i].value);
    // A reversed value of 30 is shown as 70. The subtraction is done in 64 bits because 100 minus
    // a large negative value would overflow 32.
    const std::int32_t shown =
        rows[i].reversed
            ? static_cast<std::int32_t>(std::clamp<std::int64_t>(100 - std::int64_t{v}, INT32_MIN, INT32_MAX))
            : v;
    DrawFormatStringToHandle(x, 104 + 16 * static_cast<int>(i), colour_text(), font_small, ui(rows[i].entry), shown);
  }
}

void tab1_draw() {
  retire_export_name = retire_record.sikona;
  DrawStringToHandle(330, 330, ui(11585), colour_choice(), font_small);
  DrawStringToHandle(187, 404, ui(11586), colour_text(), font_small);
  DrawStringToHandle(187, 416, ui(11587), colour_text(), font_small);
  // Blacks out the age line header_draw has put at y 84 and writes this tab's own heading there,
  // so the header must be drawn first.
  DrawBox(187, 84, 464, 100, colour_black(), 1);
  DrawFormatStringToHandle(187, 84, colour_text(), font_large, ui(11588), retire_record.age);
  // Without a kiroku record only the heading and the fixed notes appear; the ability columns would
  // otherwise show zeros as if they were his values.
  if (!retire_kiroku_found) return;
  // A reference on purpose: the two results written through it below stay in retire_kiroku_record
  // for whatever is drawn later in this picture. kiroku_read loads the record again for each
  // picture, so the change does not build up.
  NouryokuBlock& n = retire_kiroku_record.nouryoku;
  // His agility and stamina at their peak: the derivation on the potentials and the career maxima.
  NouryokuBlock peak = n;
  // The inputs are replaced in the copy only, so the height and weight stored in the record stay
  // as they were. Just the two derived values go back to it.
  peak.sinchou = n.sinchou_senzai;
  peak.taijuu = n.taijuu_senzai;
  peak.binnshousei_na = retire_kiroku_extra.binnshousei_na_max;
  peak.sutamina_na = retire_kiroku_extra.sutamina_na_max;
  binnshousei_derive(peak);
  n.binnshousei = peak.binnshousei;
  n.sutamina = peak.sutamina;
  const std::int32_t style = retire_kiroku_record.sakusen;
  // Left of the side panel's outline (x 463), drawn after the page.
  if (style >= 0 && style < kStyleRows) {
    small_fitted_string(
        310, 86, 463,
        format_checked(ui(11589), {FormatArg(waza_pattern_table.names[static_cast<std::size_t>(style)].data())}),
        colour_text());
  }
  ability_column_draw(187, kAbilityColumn0, n);
  ability_column_draw(287, kAbilityColumn1, n);
  ability_column_draw(387, kAbilityColumn2, n);
}

// again asks the caller for a new picture after a message box; failed ends the attempts.
enum class Drawn { ok, failed, again };

Drawn draw_once(int mode, std::int32_t position) {
  ClearDrawScreen();
  DrawString(100, 300, ui(kLoadingNotice), colour_text());
  DrawString(100, 350, ui(kLoadingNotice + 1), colour_text());
  // Shown before the reads start, so the notice is on the screen while the files are being read.
  present_frame();
  for (auto& name : retire_page_names) name = {};
  // Clears the names and the history ahead of the read, so that an empty result does not leave the
  // previous wrestler's texts behind. The other fields, his id among them, keep their old values
  // in that case, which is why the branch for nothing shown must return before the header and the
  // tabs.
  retire_record.sikona = {};
  retire_record.heya_name = {};
  retire_record.hometown = {};
  retire_record.hist_yuushou = retire_record.hist_touzai = retire_record.hist_nameid = {};
  retire_record.hist_suuji = retire_record.hist_win = retire_record.hist_lost = {};
  const Read read = list_read(mode, position);
  if (read == Read::failed) return Drawn::failed;
  const bool shown = read == Read::ok;
  if (shown) absences_read();
  if (window_gone_check()) return Drawn::failed;
  frame_draw();
  if (shown) snapshot_read();
  // Nothing to select still counts as a good picture: the frame, the fixed texts and the buttons
  // are drawn and the result is ok. The empty-list text appears only when the list has no records,
  // not when the position alone is wrong.
  if (!shown) {
    if (retire_list_count(mode) < 1) DrawStringToHandle(3, 97, ui(kEmptyList), colour_black(), font_small);
    fixed_texts_draw();
    buttons_draw();
    return Drawn::ok;
  }
  header_draw();
  if (retire_detail_tab == 0) tab0_draw();
  fixed_texts_draw();
  list_column_draw(mode);
  // Has to come before tab 1, which works on the record read here. The list and header are already
  // drawn by now, so they are drawn once more if this asks for a new picture.
  if (kiroku_read() == 0) return Drawn::again;
  if (window_gone_check()) return Drawn::failed;
  if (retire_detail_tab == 1) tab1_draw();
  else if (retire_detail_tab >= 2 && !retire_tab_page_draw(retire_detail_tab)) return Drawn::again;
  if (retire_detail_tab != 2 && retire_detail_tab != 5 && !retire_side_view_draw(retire_side_view)) return Drawn::again;
  // Tabs 2 and 5 tell their own files' state on those lines.
  if (!snapshot_notice.empty() && retire_detail_tab != 2 && retire_detail_tab != 5) {
    retire_notes_clear();
    DrawStringToHandle(187, 417, snapshot_notice.c_str(), colour_text(), font_small);
  }
  // Last, so that nothing drawn by the tab pages or the side view can cover the buttons.
  buttons_draw();
  return window_gone_check() ? Drawn::failed : Drawn::ok;
}

// Repeats the initial values given at the definitions, so a change to one of them is needed in
// both places. snapshot_notice is not in here because snapshot_read clears it before each use.
void detail_program_start() {
  retire_list_mode = 2;
  retire_detail_tab = 0;
  retire_side_view = 1;
  retirerikisi_profile_page = 0;
  retire_record = {};
  retire_page_names = {};
  retire_list_index = {};
  retire_list_page = {};
  retire_absence_days = retire_absence_days_makuuti = 0;
  retire_snapshot = {};
  retire_kiroku_found = false;
  retire_kiroku_record = {};
  retire_kiroku_extra = {};
  retire_export_name = {};
  detail_pick_age = detail_pick_rikisiID = 0;
  detail_pick_sikona = {};
  detail_pick_tosiyori_row = -1;
  detail_pick_cate = 0;
}
// The variable exists for its initialiser, which registers the reset at program start; its value
// is not read.
[[maybe_unused]] const bool registered = world_reset_register(&detail_program_start);

}  // namespace

// The share is cut off, not rounded: 7 wins and 8 losses give 7000 / 15 = 466, shown as ".466". So
// 1999 wins and 1 loss stay at ".999", and "1.000" needs a record without losses. No bouts at all
// gives "-".
std::string retired_rate_text(std::int32_t wins, std::int32_t losses) {
  const std::int64_t bouts = std::int64_t{wins} + losses;
  if (bouts <= 0) return "-";
  const std::int64_t thousandths = std::int64_t{wins} * 1000 / bouts;
  if (thousandths >= 1000) return "1.000";
  char text[8];
  // The value is below 1000 here and raised to 0 at least, so the text has a point and three
  // digits and fits the buffer.
  std::snprintf(text, sizeof text, ".%03d", static_cast<int>(std::max<std::int64_t>(thousandths, 0)));
  return text;
}

// Takes the record, the absence days and the text numbers as arguments, so it does not depend on
// the globals of this screen. The lines stand 20 pixels apart from y 104 to 324, and tab0_draw
// adds its elder line at 344.
void retired_career_lines_draw(const RetireRikisiRecord& r, std::int32_t absence_days,
                               std::int32_t absence_days_makuuti, const CareerLineTexts& texts) {
  const unsigned grey = colour_text();
  // Each line ends left of the side panel.
  const auto line = [grey](int y, const std::string& text) { fitted_string(187, y, 465, text, grey); };
  DrawString(187, 104, ui(texts.rank_label), grey);
  rank_text_draw(299, 104, grey, texts.rank, r.saikoui_nameid, r.saikoui_suuji);
  line(124, format_checked(ui(texts.career), {FormatArg(r.wintotal), FormatArg(r.losttotal), FormatArg(absence_days),
                                              FormatArg(retired_rate_text(r.wintotal, r.losttotal))}));
  const std::int64_t makuuti = std::int64_t{r.makuuti_win} + r.makuuti_lost;
  // Without a bout in makuuti there is no rate to give, so a text without that field is used.
  if (makuuti >= 1) {
    line(144, format_checked(ui(texts.makuuti_rate),
                             {FormatArg(r.makuuti_win), FormatArg(r.makuuti_lost), FormatArg(absence_days_makuuti),
                              FormatArg(retired_rate_text(r.makuuti_win, r.makuuti_lost))}));
  } else {
    line(144, format_checked(ui(texts.makuuti),
                             {FormatArg(r.makuuti_win), FormatArg(r.makuuti_lost), FormatArg(absence_days_makuuti)}));
  }
  // Tournaments are derived from days, 15 to each: 70 wins, 65 losses and 15 days absent make 150
  // / 15 = 10. Absent days must be counted in or a tournament he missed would be lost, and a
  // remainder below 15 is dropped.
  DrawFormatString(187, 164, grey, ui(texts.makuuti_basho),
                   static_cast<std::int32_t>((makuuti + absence_days_makuuti) / 15));
  // The order is tied to the texts: count i is printed with text texts.counts + i, so the seven
  // texts must be consecutive and in this order.
  const std::array<std::int32_t, 7> counts = {r.yuushoukaisuu, r.kinbosisuu, r.shukunshousuu, r.kantoushousuu,
                                              r.ginoushousuu,  r.renshou,    r.renpai};
  for (int i = 0; i < 7; ++i)
    DrawFormatString(187, 184 + 20 * i, grey, ui(texts.counts + i), counts[static_cast<std::size_t>(i)]);
  DrawString(187, 324, ui(texts.tournament_label), grey);
  tournament_text_draw(315, 324, grey, texts.tournament, r.tournament_flag, r.tournament_win);
}

std::int32_t retire_list_count(int mode) {
  return mode == 1 ? retirerikisi_jiheya_count : mode == 2 ? retirerikisi_saikoui_count : retire_count;
}

// Returns the first matching row, or -1 if there is none. held_only also demands a heyaID other
// than -1.
int retired_elder_row(std::int32_t id, bool held_only) {
  for (int row = 0; row < kTosiyoriCount; ++row) {
    const TosiyoriRecord& t = tosiyori_table[static_cast<std::size_t>(row)];
    if (t.geneki_rikisiID == id && (!held_only || t.heyaID != -1)) return row;
  }
  return -1;
}

// The three positions are byte offsets, one per list, and only the one of the current mode is
// used. Returns 1 when a picture was completed, an empty list included, and 0 otherwise.
int retirerikisi_detail_show(std::int32_t pos_all, std::int32_t pos_jiheya, std::int32_t pos_saikoui) {
  const int mode = std::clamp(retire_list_mode, 0, 2);
  const std::int32_t position = mode == 1 ? pos_jiheya : mode == 2 ? pos_saikoui : pos_all;
  // Each failure message is shown once; the picture is drawn again after it.
  Drawn d = draw_once(mode, position);
  // Up to five pictures in all. The limit keeps a failure that is reported anew each time from
  // holding the program here; if the fifth still asks for another, the result is 0.
  for (int again = 0; again < 4 && d == Drawn::again; ++again) d = draw_once(mode, position);
  return d == Drawn::ok ? 1 : 0;
}

// Covers the note lines from y 404 down to the list help, which starts at y 430 and must stay
// readable.
void retire_notes_clear() { DrawBox(184, 404, 637, 430, colour_black(), 1); }
