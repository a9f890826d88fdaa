/*
 * Draws the ranking list of a past tournament from the archive: each picture reads one list block
 * with its result block into a shared list, publishes page bounds clamped from it, checks the
 * layout and only then draws. The cells go in two passes over the wrestlers, names first, then
 * marks and records, with texts picked from a table by rank class and display mode. A list that is
 * not found still gives a titled picture without rows, while a closed window ends the drawing
 * early.
 */
#include "screens/wrestlers/banzuke/banduke_archived.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>

#include "model/archive_records.h"
#include "model/rikisi.h"
#include "model/saved.h"
#include "model/settings.h"
#include "model/shell.h"
#include "model/ui_text.h"
#include "platform/format.h"
#include "platform/kit.h"
#include "schedule/archive.h"
#include "screens/wrestlers/banzuke/banduke_layout.h"
#include "screens/wrestlers/banzuke/banduke_page.h"
#include "screens/wrestlers/tournament_rows.h"
#include "ui/fonts.h"
#include "ui/frame.h"
#include "ui/palette.h"
#include "ui/present.h"

namespace {

inline constexpr int kMsgFirstFile = 7617;     // and 7618
inline constexpr int kMsgNumberedFile = 7619;  // and 7620
inline constexpr int kTitle = 7621;
inline constexpr int kEastHeading = 7622;
inline constexpr int kWestHeading = 7623;
inline constexpr int kTabCurrent = 7624;
inline constexpr int kTabArchived = 7625;
inline constexpr int kPanelDate = 7626;
inline constexpr int kHelp = 7775;
inline constexpr int kLists = 7776;      // and 7777
inline constexpr int kDivisions = 7778;  // to 7783
inline constexpr int kModes = 7784;      // and 7785

// The champion's entry, and the first of the five prize entries (all three,
// two, outstanding performance, fighting spirit, technique); 0 none.
struct MarkEntries {
  // The first_ entries serve maegasira with banduke_suuji 1 and the classes above; the other_
  // entries serve the remaining maegasira. A prize entry is only the start of a run of five
  // consecutive texts in PrizeMark order.
  int first_champion, first_prizes, other_champion, other_prizes;
};

// One rank class's texts for both display modes. Each nonzero graded entry is its uniform one plus
// 74, as 7627 and 7701. The first four rows repeat the same entries for first and other, and the
// last five have no marks.
struct CellRow {
  BandukeNameEntries name_uniform, name_graded;
  MarkEntries marks_uniform, marks_graded;
  BandukeRecordEntries record_uniform, record_graded;
};
// By rank class, yokoduna .. jonokuti.
// clang-format off
inline constexpr std::array<CellRow, 10> kCells = {{
    {{7627, 7627}, {7701, 7701}, {7643, 0, 7643, 0}, {7717, 0, 7717, 0}, {7644, 7645, 7644, 7645}, {7718, 7719, 7718, 7719}},
    {{7628, 7628}, {7702, 7702}, {7646, 0, 7646, 0}, {7720, 0, 7720, 0}, {7647, 7648, 7647, 7648}, {7721, 7722, 7721, 7722}},
    {{7629, 7629}, {7703, 7703}, {7649, 7650, 7649, 7650}, {7723, 7724, 7723, 7724}, {7655, 7656, 7655, 7656}, {7729, 7730, 7729, 7730}},
    {{7630, 7630}, {7704, 7704}, {7657, 7658, 7657, 7658}, {7731, 7732, 7731, 7732}, {7663, 7664, 7663, 7664}, {7737, 7738, 7737, 7738}},
    {{7631, 7632}, {7705, 7706}, {7665, 7666, 7673, 7674}, {7739, 7740, 7747, 7748}, {7671, 7672, 7679, 7680}, {7745, 7746, 7753, 7754}},
    {{7633, 7634}, {7707, 7708}, {0, 0, 0, 0}, {0, 0, 0, 0}, {7681, 7682, 7683, 7684}, {7755, 7756, 7757, 7758}},
    {{7635, 7636}, {7709, 7710}, {0, 0, 0, 0}, {0, 0, 0, 0}, {7685, 7686, 7687, 7688}, {7759, 7760, 7761, 7762}},
    {{7637, 7638}, {7711, 7712}, {0, 0, 0, 0}, {0, 0, 0, 0}, {7689, 7690, 7691, 7692}, {7763, 7764, 7765, 7766}},
    {{7639, 7640}, {7713, 7714}, {0, 0, 0, 0}, {0, 0, 0, 0}, {7693, 7694, 7695, 7696}, {7767, 7768, 7769, 7770}},
    {{7641, 7642}, {7715, 7716}, {0, 0, 0, 0}, {0, 0, 0, 0}, {7697, 7698, 7699, 7700}, {7771, 7772, 7773, 7774}},
}};
// clang-format on

// Prize marks, as offsets from the first prize entry.
enum PrizeMark : int { kAllThree = 0, kTwo = 1, kShukunshou = 2, kKantoushou = 3, kGinoushou = 4 };

// The list of one picture, read afresh every time.
struct ArchivedList {
  BandukeBlock block;
  BandukeTrailer trailer;
};
// Filled by archived_list_read alone. A failed read leaves the previous list in it, so the cells
// may be drawn only after Read::found.
ArchivedList shown;

// After not_found the picture is still drawn, without cells; after window_gone nothing more is
// drawn.
enum class Read { found, not_found, window_gone };

// The archive read with its failures: a file that cannot be read shows its
// message and counts as not found. Off the withdrawal-aware path no list is
// archived after a tournament, only its results, so the archive's offsets
// do not find the tournaments and nothing is read.
Read archived_list_read() {
  const std::int32_t index = banduke_archive_pick;
  if (index < 1 || index > basho_count || kyuujousettei != 1) return Read::not_found;
  static std::array<std::uint8_t, kBandukeBlockBytes + kBandukeTrailerBytes> bytes;
  // The offset leaves one list block, without results, at the end of the file. Index 1 therefore
  // starts two list blocks and one result block before the end, and each further index goes back
  // one more list block and result block.
  const std::int64_t from_end =
      std::int64_t{index} * static_cast<std::int64_t>(bytes.size()) + static_cast<std::int64_t>(kBandukeBlockBytes);
  int message = 0;
  switch (banduke_archive_tail_read(from_end, bytes.data(), bytes.size(), true)) {
    case kBandukeTailRead: break;
    // A tail too short for this index is no file error, so it gets no message.
    case kBandukeTailShort: return Read::not_found;
    case kBandukeTailWindowGone: return Read::window_gone;
    case kBandukeTailFirstFailed: message = kMsgFirstFile; break;
    case kBandukeTailNumberedFailed: message = kMsgNumberedFile; break;
  }
  if (message != 0) {
    message_pair(message, message + 1, colour_white());
    // The window may have closed while the message was up, so this is checked before the picture
    // without rows is begun.
    return window_gone_check() ? Read::window_gone : Read::not_found;
  }
  fields_read(banduke_block_fields(), &shown.block, bytes.data());
  fields_read(banduke_trailer_fields(), &shown.trailer, bytes.data() + kBandukeBlockBytes);
  return Read::found;
}

// A stored winner outside the valid slots becomes -1, which equals no slot counted from 0, so no
// cell gets that mark.
std::int32_t slot_checked(std::int32_t slot) { return rikisi_slot_valid(slot) ? slot : -1; }

// The mark entry of slot `s` of class `c` (0 none) and its colour.
int mark_entry(const MarkEntries& e, int c, std::int32_t suuji, std::int32_t s, unsigned& colour) {
  if (c < banduke_class::yokoduna || c > banduke_class::maegasira) return 0;
  const bool other = c == banduke_class::maegasira && suuji != 1;
  const BandukeTrailer& t = shown.trailer;
  // The champion is tested first, so one who also won prizes shows the champion's mark alone.
  if (s == slot_checked(t.yuushou)) {
    colour = colour_warning();
    return other ? e.other_champion : e.first_champion;
  }
  const int first = other ? e.other_prizes : e.first_prizes;
  // The table's top two rows have no prize texts; without this test the offsets below would be
  // added to 0.
  if (first == 0) return 0;
  const bool shukun = s == slot_checked(t.shukunshou);
  const bool kantou = s == slot_checked(t.kantoushou);
  const bool ginou = s == slot_checked(t.ginoushou);
  const int won = (shukun ? 1 : 0) + (kantou ? 1 : 0) + (ginou ? 1 : 0);
  if (won == 0) return 0;
  colour = GetColor(196, 0, 204);
  // With first at 7650, all three prizes give 7650, two give 7651 whichever they are, and fighting
  // spirit alone gives 7650 + 3 = 7653.
  if (won == 3) return first + kAllThree;
  if (won == 2) return first + kTwo;
  return first + (shukun ? kShukunshou : kantou ? kKantoushou : kGinoushou);
}

// Name lines, then marks and record lines, of the cells on the shown page.
bool cells_draw(std::int32_t mode) {
  const BandukeBlock& b = shown.block;
  const BandukeLayout& l = b.layout;
  const bool graded = mode == kBandukeGraded;
  for (int line = 0; line < 2; ++line) {
    for (std::size_t s = 0; s < kRikisiCount; ++s) {
      const int c = banduke_class_checked(b.banduke_nameid[s]);
      // The class indexes kCells below, so a wrestler without a checked class must be skipped
      // here, as are those on other pages.
      if (c < 0 || l.page[s] != banduke_archive_scroll) continue;
      const CellRow& row = kCells[static_cast<std::size_t>(c)];
      const BandukeCellFonts fonts = banduke_cell_fonts(c, l.size[s], l.page[s], banduke_archive_division_row, mode);
      const std::int32_t suuji = b.banduke_suuji[s];
      if (line == 0) {
        banduke_name_line_draw(
            l.x[s], l.y[s], fonts.name,
            banduke_name_text(graded ? row.name_graded : row.name_uniform, c, suuji, b.sikona[s].data(), b.age[s]),
            colour_text());
      } else {
        // mark_entry sets the colour only along with a nonzero mark, the one case in which it is
        // used.
        unsigned colour = 0;
        const int mark =
            mark_entry(graded ? row.marks_graded : row.marks_uniform, c, suuji, static_cast<std::int32_t>(s), colour);
        if (mark != 0) banduke_mark_draw(l.x[s], l.y[s], l.size[s], fonts.record, ui(mark), colour);
        // The result block supplies wins and losses; the absences are worked out from these two
        // and the rank class.
        const std::int32_t wins = shown.trailer.wins[s];
        const std::int32_t losses = shown.trailer.losses[s];
        banduke_record_line_draw(
            l.x[s], l.y[s], l.size[s], fonts.record, b.hometown[s].data(), [&](const char* hometown) {
              return banduke_record_text(graded ? row.record_graded : row.record_uniform, c, suuji, wins, losses,
                                         stored_absences(c, wins, losses), hometown, b.heya_name[s].data());
            });
      }
      // Asked after each drawn cell, so a closed window stops the picture within one cell and the
      // caller skips the closing part.
      if (window_gone_check()) return false;
    }
  }
  return true;
}

}  // namespace

void banduke_archived_draw() {
  const Read read = archived_list_read();
  if (read == Read::window_gone) return;
  const bool found = read == Read::found;
  if (found) {
    // These page numbers come from a file, so they are held to 0..kBandukePageBound before the
    // layout check uses them; a stored -3 would become 0.
    banduke_archive_row_count = std::clamp(shown.block.last_page, std::int32_t{0}, kBandukePageBound);
    for (std::size_t k = 0; k < banduke_archive_division_row.size(); ++k)
      banduke_archive_division_row[k] = std::clamp(shown.block.division_page[k], std::int32_t{0}, kBandukePageBound);
    // Must pass before cells_draw takes pages, positions and sizes from the block. A refused
    // layout ends here with no picture begun, though the bounds are already set.
    if (!banduke_layout_check(shown.block.layout, banduke_archive_division_row, banduke_archive_row_count,
                              shown.block.banduke_nameid))
      return;
  } else {
    // Without this the bounds of the list shown before would stay in force for a picture that has
    // no rows.
    banduke_archive_row_count = 0;
    banduke_archive_division_row.fill(0);
  }
  const std::int32_t mode = banduke_display_mode_checked();

  // The date is worked out from the pick and not from the archive, so the title and panel can name
  // the tournament even when its list is not found.
  const BashoBack when = basho_back(banduke_archive_pick);
  const char* name = basho_name_table[static_cast<std::size_t>(when.name_row)].data();
  if (!banduke_picture_begin(271, format_checked(ui(kTitle), {FormatArg(when.year), FormatArg(name)}), kEastHeading,
                             kWestHeading, 1))
    return;
  banduke_view_tabs_draw(kTabCurrent, kTabArchived);
  ui_panel_caption_button_draw();
  ui_panel_prev_arrow_draw();
  ui_panel_next_arrow_draw();
  DrawString(3, 78, format_checked(ui(kPanelDate), {FormatArg(when.year), FormatArg(name)}).c_str(), colour_black());
  ui_font_set(Face::normal);
  if (found && !cells_draw(mode)) return;
  banduke_picture_end(kHelp, kLists, banduke_page_division(banduke_archive_scroll, banduke_archive_division_row),
                      kDivisions, kModes, mode);
}
