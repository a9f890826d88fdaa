/*
 * Fills the shared tables the screens draw from: fonts, image and sound handles by slot, button
 * rectangles and tournament names. The image table that drives loading is searched again by
 * picture_kind, which classes a picture by its path alone. Both portrait routines take their
 * offsets from portrait_shrink, so a man keeps the same proportions in a full box and in a scaled
 * one.
 */
#include "ui/assets.h"

#include <algorithm>
#include <iterator>
#include <string_view>

#include "model/paths.h"
#include "model/shell.h"
#include "model/ui_text.h"
#include "platform/kit.h"
#include "ui/fonts.h"

namespace {

// A file and the asset_handle index its handle goes to. Two slots may name the same file, as the
// panel and corner arrows do; it is then loaded once for each.
struct SlotFile {
  AssetSlot slot;
  const char* path;
};

// Images in load order (42-47 before 38-41), then the sounds, music last.
constexpr SlotFile kImageSlots[] = {
    {kSlotButton, paths.button_png},
    {kSlotButtonActive, paths.button_mouse_png},
    {kSlotCaptionButton, paths.button_kensaku_png},
    {kSlotPanelUpArrow, paths.button_up_png},
    {kSlotPanelDownArrow, paths.button_down_png},
    {kSlotCornerUpArrow, paths.button_up_png},
    {kSlotCornerDownArrow, paths.button_down_png},
    {kSlotPoseHigh, paths.rikisi_high_png},
    {kSlotPoseMiddle, paths.rikisi_middle_png},
    {kSlotPoseLow, paths.rikisi_low_png},
    {kSlotPoseHighWest, paths.rikisi_high_nisi_png},
    {kSlotPoseMiddleWest, paths.rikisi_middle_nisi_png},
    {kSlotPoseLowWest, paths.rikisi_low_nisi_png},
    {kSlotPoseHighDazed, paths.rikisi_high_megaten_png},
    {kSlotPoseMiddleDazed, paths.rikisi_middle_megaten_png},
    {kSlotPoseLowDazed, paths.rikisi_low_megaten_png},
    {kSlotPoseHighWestDazed, paths.rikisi_high_nisi_megaten_png},
    {kSlotPoseMiddleWestDazed, paths.rikisi_middle_nisi_megaten_png},
    {kSlotPoseLowWestDazed, paths.rikisi_low_nisi_megaten_png},
    {kSlotLostBalance, paths.rikisi_lostbalance_png},
    {kSlotLostBalanceWest, paths.rikisi_lostbalance_nisi_png},
    {kSlotLostBalance2, paths.rikisi_lostbalance2_png},
    {kSlotLostBalance2West, paths.rikisi_lostbalance2_nisi_png},
    {kSlotHand, paths.hand_png},
    {kSlotHandOnBelt, paths.hand_mawasi_png},
    {kSlotHead, paths.atama_png},
};
// The pictures that show something, beside the portraits and the bout
// figures (the slots kSlotPoseHigh to kSlotPoseLowWestDazed).
// clang-format off
constexpr const char* kContentPictures[] = {
    paths.heyaseturitu_jpg,       paths.heyakyokajou_jpg,        paths.dentatusiki_jpg,
    paths.yokodunasuikyojou_jpg,  paths.kyuusaiou_jpg,           paths.yuushoucup_jpg,
    paths.yuushoucupjiheya_jpg,   paths.yuushoucup_sanshou_jpg,  paths.yuushoucup_jyuuryou_jpg,
    paths.yuushoucup_makusita_jpg, paths.yuushoucup_sandanme_jpg, paths.yuushoucup_jonidan_jpg,
    paths.yuushoucup_jonokuti_jpg,
};
// clang-format on
constexpr SlotFile kSoundSlots[] = {
    {kSlotCrowdLow, paths.kansei_low_ogg},
    {kSlotCrowdMiddleRight, paths.kansei_middle_r_ogg},
    {kSlotCrowdMiddleLeft, paths.kansei_middle_l_ogg},
    {kSlotCrowdHighRight, paths.kansei_high_r_ogg},
    {kSlotCrowdHighLeft, paths.kansei_high_l_ogg},
    {kSlotMusic, paths.bgm_ogg},
};

}  // namespace

void fonts_create() {
  font_large = CreateFontToHandle(nullptr, ui_font_size(Face::normal), -1, -1);
  font_small = CreateFontToHandle(nullptr, ui_font_size(Face::small), -1, -1);
}

void assets_load() {
  // A failed load does not stop the loop: whatever LoadGraph returned, -1 on an error, stands in
  // the slot.
  for (const SlotFile& s : kImageSlots) asset_handle[s.slot] = LoadGraph(s.path);
  for (const SlotFile& s : kSoundSlots) asset_handle[s.slot] = LoadSoundMem(s.path, 3);
}

void click_tables_fill() {
  // Reverses the order: class 0 takes win_money[9] and class 9 takes win_money[0].
  for (int k = 0; k < 10; ++k) win_money_by_class[k] = win_money[9 - k];
  // Twenty rows of a left and a right button. Entry 5 is row 2, right: x 92-183, y 135-152 in
  // table a, and x 556-635, y 77-92 in table b.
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

// Height 180 and weight 150 give 40 * 2 / 3 = 26 lowered and 100 / 2 = 50 narrowed; from 220 and
// 250 upwards both are 0.
PortraitShrink portrait_shrink(int sinchou, int taijuu) {
  return {std::max(0, (220 - sinchou) * 2 / 3), std::max(0, (250 - taijuu) / 2)};
}

namespace {
void portrait_quad_draw(int handle, int left, int top, int right, int bottom) {
  // The corners run clockwise from the top left. The whole picture is stretched onto them, so
  // moving an edge squeezes the man and cuts nothing off.
  DrawModiGraph(left, top, right, top, right, bottom, left, bottom, handle, 1);
}
}  // namespace

void portrait_box_draw(int handle, int left, int top, int right, int bottom, int sinchou, int taijuu, int limit) {
  if (handle == -1) return;
  const PortraitShrink s = portrait_shrink(sinchou, taijuu);
  portrait_quad_draw(handle, left, top + s.lowered, std::min(right - s.narrowed, limit), bottom);
}

void portrait_scaled_draw(int handle, int left, int bottom, int size, int sinchou, int taijuu) {
  if (handle == -1) return;
  constexpr int kBox = 128;
  const PortraitShrink s = portrait_shrink(sinchou, taijuu);
  // The offsets are meant for the 128-pixel box and shrink with it: at size 64, lowered 26 becomes
  // 13 and narrowed 50 becomes 25. Multiplying before dividing keeps the integer division from
  // losing them.
  portrait_quad_draw(handle, left, bottom - size + s.lowered * size / kBox, left + size - s.narrowed * size / kBox,
                     bottom);
}

PictureKind picture_kind(std::string_view game_path) {
  // The kit takes either separator.
  auto begins_with = [game_path](std::string_view path) {
    // The length test comes first because std::equal would otherwise read past the end of a
    // shorter game_path.
    return game_path.size() >= path.size() &&
           std::equal(path.begin(), path.end(), game_path.begin(),
                      [](char a, char b) { return a == b || ((a == '\\' || a == '/') && (b == '\\' || b == '/')); });
  };
  auto is = [&](std::string_view path) { return game_path.size() == path.size() && begins_with(path); };
  const std::string_view portraits(paths.rikisi_n_png);
  // The folder is cut from one portrait's path, up to and including its first backslash, so
  // whatever lies under it counts as a portrait. That path must contain a backslash: without one
  // the prefix would be empty and match every picture.
  if (begins_with(portraits.substr(0, portraits.find('\\') + 1))) return PictureKind::portrait;
  for (const SlotFile& s : kImageSlots) {
    // The range goes by slot number, 32 to 47, so it also takes in the off-balance and falling
    // figures at 38-41, wherever they stand in the table.
    if (s.slot >= kSlotPoseHigh && s.slot <= kSlotPoseLowWestDazed && is(s.path)) return PictureKind::content;
  }
  // A path that matches nothing counts as plain, so a new picture that text must not cover has to
  // be added to kContentPictures.
  return std::any_of(std::begin(kContentPictures), std::end(kContentPictures), is) ? PictureKind::content
                                                                                   : PictureKind::plain;
}
