#include "ui/assets.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "model/file_io.h"
#include "model/shell.h"
#include "model/ui_text.h"
#include "platform/cp932.h"
#include "platform/kit.h"
#include "platform/win_files.h"

namespace {

struct SlotFile {
  int slot;
  const char* path;
};

// Images in load order (42-47 before 38-41), then the sounds, music last.
constexpr SlotFile kImageSlots[] = {
    {18, "graph\\button.png"},
    {19, "graph\\button_mouse.png"},
    {20, "graph\\button_kensaku.png"},
    {22, "graph\\button_up.png"},
    {23, "graph\\button_down.png"},
    {26, "graph\\button_up.png"},
    {27, "graph\\button_down.png"},
    {32, "graph\\rikisi_high.png"},
    {33, "graph\\rikisi_middle.png"},
    {34, "graph\\rikisi_low.png"},
    {35, "graph\\rikisi_high_nisi.png"},
    {36, "graph\\rikisi_middle_nisi.png"},
    {37, "graph\\rikisi_low_nisi.png"},
    {42, "graph\\rikisi_high_megaten.png"},
    {43, "graph\\rikisi_middle_megaten.png"},
    {44, "graph\\rikisi_low_megaten.png"},
    {45, "graph\\rikisi_high_nisi_megaten.png"},
    {46, "graph\\rikisi_middle_nisi_megaten.png"},
    {47, "graph\\rikisi_low_nisi_megaten.png"},
    {38, "graph\\rikisi_lostbalance.png"},
    {39, "graph\\rikisi_lostbalance_nisi.png"},
    {40, "graph\\rikisi_lostbalance2.png"},
    {41, "graph\\rikisi_lostbalance2_nisi.png"},
    {49, "graph\\hand.png"},
    {50, "graph\\hand_mawasi.png"},
    {51, "graph\\atama.png"},
};
constexpr SlotFile kSoundSlots[] = {
    {56, "sound\\kansei_low.ogg"},      {57, "sound\\kansei_middle_r.ogg"},
    {58, "sound\\kansei_middle_l.ogg"}, {59, "sound\\kansei_high_r.ogg"},
    {60, "sound\\kansei_high_l.ogg"},   {55, "sound\\bgm.ogg"},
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
