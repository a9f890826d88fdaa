/*
 * Asks for a new name for the tactic set the wrestler's mode selects and stores it in that set's
 * field. A first page shows the present name under a title; the key entry then redraws the page
 * with typing prompts and hands back the text and how it ended.
 */
#include "screens/wrestlers/tactics/sakusen_name.h"

#include <string>

#include "model/editor_flags.h"
#include "model/sakusen.h"
#include "model/text_field.h"
#include "model/ui_text.h"
#include "model/world.h"
#include "platform/kit.h"
#include "ui/fonts.h"
#include "ui/frame.h"
#include "ui/key_entry.h"
#include "ui/palette.h"
#include "ui/present.h"

namespace {

constexpr int kTitle = 8156;
constexpr int kKName = 8158, kSName = 8159;
constexpr std::array<int, 4> kFirstPrompts{8160, 8161, 8163, 8164};
constexpr std::array<int, 4> kTypingPrompts{8169, 8170, 8172, 8173};
constexpr KeyEntrySpec kEntry{kSakusenNameTextBytes, true, false, 280, 417};

void name_page(int name_entry, const std::string& stored, const std::array<int, 4>& prompts) {
  ClearDrawScreen();
  ui_frame_boxes_draw();
  ui_font_set(Face::normal);
  // The four prompts stand at y 369, 385, 401 and 417, the last level with the typing position in
  // kEntry. Nothing is presented here; that is left to the caller.
  DrawFormatString(187, 48, colour_text(), ui(name_entry), stored);
  for (std::size_t i = 0; i < prompts.size(); ++i) {
    DrawString(187, 369 + 16 * static_cast<int>(i), ui(prompts[i]), colour_choice());
  }
}

}  // namespace

void sakusen_name_edit(std::int32_t rikisi) {
  if (!rikisi_slot_valid(rikisi)) return;
  const auto slot = static_cast<std::size_t>(rikisi);
  const bool kset = sakusen_table[slot].mode == sakusen_mode::kset;
  // A reference into the table itself, so storing the text below changes the set directly.
  auto& field = kset ? k_name_table[slot] : sakusen_table[slot].s_name;
  const int name_entry = kset ? kKName : kSName;
  // The placeholder of a set never named ("undefined") presets nothing.
  const std::string stored = sakusen_set_name_given(field);

  // A separate copy from the stored name: an unnamed set still shows its placeholder, while typing
  // starts from empty text.
  const std::string shown = sakusen_set_name_shown(field);
  name_page(name_entry, shown, kFirstPrompts);
  ui_font_set(Face::small);
  DrawString(250, 5, ui(kTitle), colour_text());
  ui_font_set(Face::normal);
  present_frame();

  std::string typed;
  const KeyEntryEnd end = key_entry_run(
      kEntry, stored, true, [&] { name_page(name_entry, shown, kTypingPrompts); }, typed);
  // A failed entry counts as a confirmation only when it gave a text.
  if (end == KeyEntryEnd::confirmed || (end == KeyEntryEnd::failed && !typed.empty())) {
    text_field_set(field, typed, kSakusenNameTextBytes);
    sakusen_edited = 1;
  }
}
