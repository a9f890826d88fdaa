// Loading what the screens draw with: the fonts, the images and sounds in
// their slots and the click tables; a portrait drawn to a wrestler's size.
#pragma once

#include <string_view>

// The slots of asset_handle that hold something, by what they hold. The
// slot numbers are fixed; the rest of the 61 slots stay empty.
// clang-format off
enum AssetSlot : int {
  kSlotButton = 18,             // a tab and a button in their normal look
  kSlotButtonActive = 19,       // a tab in its active look
  kSlotCaptionButton = 20,      // the small caption button
  kSlotPanelUpArrow = 22,       // the left panel's page arrows
  kSlotPanelDownArrow = 23,
  kSlotCornerUpArrow = 26,      // the top-right corner's page arrows
  kSlotCornerDownArrow = 27,
  kSlotPoseHigh = 32,           // the east wrestler standing high, middle, low
  kSlotPoseMiddle = 33,
  kSlotPoseLow = 34,
  kSlotPoseHighWest = 35,       // the same, west side
  kSlotPoseMiddleWest = 36,
  kSlotPoseLowWest = 37,
  kSlotLostBalance = 38,        // off balance, east and west
  kSlotLostBalanceWest = 39,
  kSlotLostBalance2 = 40,       // falling, east and west
  kSlotLostBalance2West = 41,
  kSlotPoseHighDazed = 42,      // the poses of a dazed wrestler, east then west
  kSlotPoseMiddleDazed = 43,
  kSlotPoseLowDazed = 44,
  kSlotPoseHighWestDazed = 45,
  kSlotPoseMiddleWestDazed = 46,
  kSlotPoseLowWestDazed = 47,
  kSlotHand = 49,               // an arm without a belt grip
  kSlotHandOnBelt = 50,         // an arm holding the belt
  kSlotHead = 51,
  kSlotEditorPortrait = 54,     // the portrait of the wrestler the parameter editor shows
  kSlotMusic = 55,              // the background music
  kSlotCrowdLow = 56,           // the crowd: murmur, reactions right and left, cheers
  kSlotCrowdMiddleRight = 57,
  kSlotCrowdMiddleLeft = 58,
  kSlotCrowdHighRight = 59,
  kSlotCrowdHighLeft = 60,
};
// clang-format on

void fonts_create();       // font_large and font_small
void assets_load();        // images and sounds into asset_handle
void click_tables_fill();  // win_money_by_class, the button tables, the tournament names

// A smaller man's portrait: lowered by max(0, (220 - sinchou) * 2 / 3) at
// the top and narrowed by max(0, (250 - taijuu) / 2).
struct PortraitShrink {
  int lowered;
  int narrowed;
};
PortraitShrink portrait_shrink(int sinchou, int taijuu);
// The portrait `handle` in the box (left, top)-(right, bottom), transparent,
// shrunk on its top and right edges for a man of that height and weight,
// and its right edge no further than `limit` (a panel beside the box);
// nothing for the handle -1.
void portrait_box_draw(int handle, int left, int top, int right, int bottom, int sinchou, int taijuu, int limit = 640);
// The portrait as portrait_box_draw draws it in a 128-pixel square box,
// scaled whole to a `size`-pixel square with its bottom-left corner at
// (left, bottom): where no full box fits, the man keeps his shape.
void portrait_scaled_draw(int handle, int left, int bottom, int size, int sinchou, int taijuu);

// What the picture loaded from `game_path` shows: a wrestler's portrait;
// another picture that shows something no text is to be written over (a
// bout figure, a cup, a certificate, the founding, a ceremony, the win by
// default); or a plain one (the buttons, tabs and arrows, the hand, belt and
// head marks, the seal, the title page, the title race's board dimmed to
// carry its list).
enum class PictureKind { plain, portrait, content };
PictureKind picture_kind(std::string_view game_path);
