#include "ui/assets.h"

#include "model/shell.h"
#include "model/ui_text.h"
#include "platform/kit.h"

namespace {

struct SlotFile {
  AssetSlot slot;
  const char* path;
};

// Images in load order (42-47 before 38-41), then the sounds, music last.
constexpr SlotFile kImageSlots[] = {
    {kSlotButton, "graph\\button.png"},
    {kSlotButtonActive, "graph\\button_mouse.png"},
    {kSlotCaptionButton, "graph\\button_kensaku.png"},
    {kSlotPanelUpArrow, "graph\\button_up.png"},
    {kSlotPanelDownArrow, "graph\\button_down.png"},
    {kSlotCornerUpArrow, "graph\\button_up.png"},
    {kSlotCornerDownArrow, "graph\\button_down.png"},
    {kSlotPoseHigh, "graph\\rikisi_high.png"},
    {kSlotPoseMiddle, "graph\\rikisi_middle.png"},
    {kSlotPoseLow, "graph\\rikisi_low.png"},
    {kSlotPoseHighWest, "graph\\rikisi_high_nisi.png"},
    {kSlotPoseMiddleWest, "graph\\rikisi_middle_nisi.png"},
    {kSlotPoseLowWest, "graph\\rikisi_low_nisi.png"},
    {kSlotPoseHighDazed, "graph\\rikisi_high_megaten.png"},
    {kSlotPoseMiddleDazed, "graph\\rikisi_middle_megaten.png"},
    {kSlotPoseLowDazed, "graph\\rikisi_low_megaten.png"},
    {kSlotPoseHighWestDazed, "graph\\rikisi_high_nisi_megaten.png"},
    {kSlotPoseMiddleWestDazed, "graph\\rikisi_middle_nisi_megaten.png"},
    {kSlotPoseLowWestDazed, "graph\\rikisi_low_nisi_megaten.png"},
    {kSlotLostBalance, "graph\\rikisi_lostbalance.png"},
    {kSlotLostBalanceWest, "graph\\rikisi_lostbalance_nisi.png"},
    {kSlotLostBalance2, "graph\\rikisi_lostbalance2.png"},
    {kSlotLostBalance2West, "graph\\rikisi_lostbalance2_nisi.png"},
    {kSlotHand, "graph\\hand.png"},
    {kSlotHandOnBelt, "graph\\hand_mawasi.png"},
    {kSlotHead, "graph\\atama.png"},
};
constexpr SlotFile kSoundSlots[] = {
    {kSlotCrowdLow, "sound\\kansei_low.ogg"},
    {kSlotCrowdMiddleRight, "sound\\kansei_middle_r.ogg"},
    {kSlotCrowdMiddleLeft, "sound\\kansei_middle_l.ogg"},
    {kSlotCrowdHighRight, "sound\\kansei_high_r.ogg"},
    {kSlotCrowdHighLeft, "sound\\kansei_high_l.ogg"},
    {kSlotMusic, "sound\\bgm.ogg"},
};

}  // namespace

void fonts_create() {
  font_large = CreateFontToHandle(nullptr, 16, -1, -1);
  font_small = CreateFontToHandle(nullptr, 12, -1, -1);
}

void assets_load() {
  for (const SlotFile& s : kImageSlots) asset_handle[s.slot] = LoadGraph(s.path);
  for (const SlotFile& s : kSoundSlots) asset_handle[s.slot] = LoadSoundMem(s.path, 3);
}

void click_tables_fill() {
  for (int k = 0; k < 10; ++k) win_money_by_class[k] = win_money[9 - k];
  for (int i = 0; i < 40; ++i) {
    const int r = i / 2;
    const int c = i % 2;
    button_table_a.left[i] = c == 0 ? 3 : 92;
    button_table_a.right[i] = c == 0 ? 90 : 183;
    button_table_a.top[i] = 97 + 19 * r;
    button_table_a.bottom[i] = 114 + 19 * r;
    button_table_b.left[i] = c == 0 ? 476 : 556;
    button_table_b.right[i] = c == 0 ? 555 : 635;
    button_table_b.top[i] = 45 + 16 * r;
    button_table_b.bottom[i] = 60 + 16 * r;
  }
  ui_entries_copy(basho_name_table, 213, 6);
  ui_entries_copy(basho_short_name_table, 219, 2);
}
