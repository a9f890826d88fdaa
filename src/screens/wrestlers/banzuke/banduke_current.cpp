/*
 * Draws the current ranking list from the live wrestler records: it counts the results, checks the
 * layout against the rank classes, then draws the opening part, the cells of the scrolled page and
 * the closing part. The tally and the class array are shared at file level and refilled for each
 * picture, so both must be filled before the layout check and the cells. A failed count, check or
 * opening, or a closed window, returns false.
 */
#include "screens/wrestlers/banzuke/banduke_current.h"

#include <array>
#include <cstddef>
#include <cstdint>

#include "model/rikisi.h"
#include "model/saved.h"
#include "model/shell.h"
#include "model/ui_text.h"
#include "model/world.h"
#include "platform/kit.h"
#include "screens/wrestlers/banzuke/banduke_layout.h"
#include "screens/wrestlers/banzuke/banduke_page.h"
#include "screens/wrestlers/tournament_rows.h"
#include "ui/fonts.h"
#include "ui/palette.h"

namespace {

inline constexpr int kTitle = 7503;
inline constexpr int kEastHeading = 7504;
inline constexpr int kWestHeading = 7505;
inline constexpr int kTabCurrent = 7506;
inline constexpr int kTabArchived = 7507;
inline constexpr int kHelp = 7604;
inline constexpr int kLists = 7605;      // and 7606
inline constexpr int kDivisions = 7607;  // to 7612
inline constexpr int kModes = 7613;      // and 7614

// One rank class's texts for both display modes. Each graded entry is its uniform one plus 48, as
// 7508 and 7556. The first four rows repeat one set of entries; the other six have a second set.
struct CellRow {
  BandukeNameEntries name_uniform, name_graded;
  BandukeRecordEntries record_uniform, record_graded;
};
// By rank class, yokoduna .. jonokuti.
inline constexpr std::array<CellRow, 10> kCells = {{
    {{7508, 7508}, {7556, 7556}, {7524, 7525, 7524, 7525}, {7572, 7573, 7572, 7573}},
    {{7509, 7509}, {7557, 7557}, {7526, 7527, 7526, 7527}, {7574, 7575, 7574, 7575}},
    {{7510, 7510}, {7558, 7558}, {7528, 7529, 7528, 7529}, {7576, 7577, 7576, 7577}},
    {{7511, 7511}, {7559, 7559}, {7530, 7531, 7530, 7531}, {7578, 7579, 7578, 7579}},
    {{7512, 7513}, {7560, 7561}, {7532, 7533, 7534, 7535}, {7580, 7581, 7582, 7583}},
    {{7514, 7515}, {7562, 7563}, {7536, 7537, 7538, 7539}, {7584, 7585, 7586, 7587}},
    {{7516, 7517}, {7564, 7565}, {7540, 7541, 7542, 7543}, {7588, 7589, 7590, 7591}},
    {{7518, 7519}, {7566, 7567}, {7544, 7545, 7546, 7547}, {7592, 7593, 7594, 7595}},
    {{7520, 7521}, {7568, 7569}, {7548, 7549, 7550, 7551}, {7596, 7597, 7598, 7599}},
    {{7522, 7523}, {7570, 7571}, {7552, 7553, 7554, 7555}, {7600, 7601, 7602, 7603}},
}};

BashoTally tally;
// Each wrestler's banduke_nameid by slot, gathered from the records because the layout check takes
// the classes as one array.
std::array<std::int8_t, kRikisiCount> rank_classes;

// Two passes over the slots, all names and then all records; false as soon as the window is gone.
bool cells_draw(std::int32_t mode) {
  const BandukeLayout& l = banduke_layout;
  const bool graded = mode == kBandukeGraded;
  for (int line = 0; line < 2; ++line) {
    for (std::size_t s = 0; s < kRikisiCount; ++s) {
      const RikisiRecord& r = rikisi_table[s];
      const int c = banduke_class_checked(r.banduke_nameid);
      // The class indexes kCells, so a wrestler without a checked class has to be skipped before
      // the row is taken.
      if (c < 0 || l.page[s] != banduke_scroll) continue;
      const CellRow& row = kCells[static_cast<std::size_t>(c)];
      const BandukeCellFonts fonts = banduke_cell_fonts(c, l.size[s], l.page[s], banduke_division_page, mode);
      if (line == 0) {
        banduke_name_line_draw(l.x[s], l.y[s], fonts.name,
                               banduke_name_text(graded ? row.name_graded : row.name_uniform, c, r.banduke_suuji,
                                                 ring_name_of(r).data(), r.age),
                               colour_choice());
      } else {
        banduke_record_line_draw(
            l.x[s], l.y[s], l.size[s], fonts.record, hometown_label[s].data(), [&](const char* hometown) {
              // All three counts come from the tally filled by banduke_current_draw, so none is
              // derived here.
              return banduke_record_text(graded ? row.record_graded : row.record_uniform, c, r.banduke_suuji,
                                         tally.wins[s], tally.losses[s], tally.absences[s], hometown,
                                         heya_name_of(r.heyaID).data());
            });
      }
      if (window_gone_check()) return false;
    }
  }
  return true;
}

}  // namespace

bool banduke_current_draw() {
  if (!basho_tally_count(tally)) return false;
  for (std::size_t s = 0; s < kRikisiCount; ++s) rank_classes[s] = rikisi_table[s].banduke_nameid;
  // Comes before any drawing, since cells_draw takes pages, positions and sizes straight from
  // banduke_layout.
  if (!banduke_layout_check(banduke_layout, banduke_division_page, banduke_last_page, rank_classes)) return false;
  const std::int32_t mode = banduke_display_mode_checked();
  if (!banduke_picture_begin(330, ui(kTitle), kEastHeading, kWestHeading, 0)) return false;
  banduke_view_tabs_draw(kTabCurrent, kTabArchived);
  ui_font_set(Face::normal);
  // Leaving here skips banduke_picture_end, so an interrupted picture gets no closing part.
  if (!cells_draw(mode)) return false;
  banduke_picture_end(kHelp, kLists, banduke_page_division(banduke_scroll, banduke_division_page), kDivisions, kModes,
                      mode);
  return true;
}
