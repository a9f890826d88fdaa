#include "ui/assets.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "model/file_io.h"
#include "model/paths.h"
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
    {18, paths.button_png},
    {19, paths.button_mouse_png},
    {20, paths.button_kensaku_png},
    {22, paths.button_up_png},
    {23, paths.button_down_png},
    {26, paths.button_up_png},
    {27, paths.button_down_png},
    {32, paths.rikisi_high_png},
    {33, paths.rikisi_middle_png},
    {34, paths.rikisi_low_png},
    {35, paths.rikisi_high_nisi_png},
    {36, paths.rikisi_middle_nisi_png},
    {37, paths.rikisi_low_nisi_png},
    {42, paths.rikisi_high_megaten_png},
    {43, paths.rikisi_middle_megaten_png},
    {44, paths.rikisi_low_megaten_png},
    {45, paths.rikisi_high_nisi_megaten_png},
    {46, paths.rikisi_middle_nisi_megaten_png},
    {47, paths.rikisi_low_nisi_megaten_png},
    {38, paths.rikisi_lostbalance_png},
    {39, paths.rikisi_lostbalance_nisi_png},
    {40, paths.rikisi_lostbalance2_png},
    {41, paths.rikisi_lostbalance2_nisi_png},
    {49, paths.hand_png},
    {50, paths.hand_mawasi_png},
    {51, paths.atama_png},
};
constexpr SlotFile kSoundSlots[] = {
    {56, paths.kansei_low_ogg},      {57, paths.kansei_middle_r_ogg},
    {58, paths.kansei_middle_l_ogg}, {59, paths.kansei_high_r_ogg},
    {60, paths.kansei_high_l_ogg},   {55, paths.bgm_ogg},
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
