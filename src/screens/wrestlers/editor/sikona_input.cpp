/*
 * Each of the two entry points checks the slot, draws a whole page, presents it, and only then
 * runs the name entry over it through name_taken. The typed name goes from a local buffer into
 * sikona_table, so a refused or cancelled entry leaves the table as it was. The two pages differ
 * in what they draw and in whether a stored name marks the data as edited.
 */
#include "screens/wrestlers/editor/sikona_input.h"

#include <array>
#include <cstddef>

#include "model/editor_flags.h"
#include "model/shell.h"
#include "model/ui_text.h"
#include "model/world.h"
#include "platform/kit.h"
#include "screens/wrestlers/editor/param_sheet.h"
#include "ui/frame.h"
#include "ui/name_input.h"
#include "ui/palette.h"
#include "ui/present.h"

namespace {

constexpr int kEntryX = 310, kEntryY = 449;
// Added to an editor entry number to reach the sheet's own text: 6540 + 1250 asks for entry 7790.
constexpr int kSheetShift = 1250;    // the sheet's entries over the editor's
constexpr int kCaptionShift = 1172;  // the panel's captions over the editor's

const RikisiRecord& record(int rikisi) { return rikisi_table[static_cast<std::size_t>(rikisi)]; }
const char* heya_of(int rikisi) { return heya_name_of(record(rikisi).heyaID).data(); }
const char* sikona_of(int rikisi) { return ring_name_of(record(rikisi)).data(); }

// The typed name into the wrestler's entry: true when one was stored.
bool name_taken(int rikisi) {
  std::array<char, 12> typed{};
  // Only a result of 1 stores anything. The whole 12-byte array is then assigned, so nothing of a
  // longer old name is left behind the new one.
  if (name_typed(typed, kEntryX, kEntryY, true) != 1) return false;
  sikona_table[static_cast<std::size_t>(rikisi)] = typed;
  return true;
}

}  // namespace

void sikona_input_with_sheet(int rikisi) {
  if (!rikisi_slot_valid(rikisi)) return;
  ClearDrawScreen();
  ui_frame_boxes_draw();
  DrawStringToHandle(260, 6, ui(6540 + kSheetShift), colour_text(), font_small);
  param_rinne_switch_draw(rikisi, kSheetShift);
  param_rows_draw(rikisi, kSheetShift);
  param_portrait_draw(rikisi);
  param_identity_draw(rikisi, {7876, 7874, 7875, 0, 7873});
  param_captions_draw(kCaptionShift, false);
  for (int i = 0; i < 3; ++i) DrawStringToHandle(187, 417 + 16 * i, ui(7883 + i), colour_choice(), font_large);
  present_frame();
  if (name_taken(rikisi)) edited_flag = 1;
}

void sikona_input(int rikisi) {
  if (!rikisi_slot_valid(rikisi)) return;
  ClearDrawScreen();
  const RikisiRecord& r = record(rikisi);
  DrawFormatString(187, 72, colour_text(), ui(7886), heya_of(rikisi));
  DrawFormatString(299, 24, colour_text(), ui(7887), r.age);
  DrawFormatString(187, 24, colour_text(), ui(7888), sikona_of(rikisi));
  for (int i = 0; i < 3; ++i) DrawString(187, 417 + 16 * i, ui(7889 + i), colour_choice());
  present_frame();
  name_taken(rikisi);
}
