/*
 * Fills in the starting training data: the catalogue fields of the item table and one wrestler's
 * row of amounts. The catalogue is cleared and then written from a constant table, with its texts
 * fetched through ui() on each call. The row is edited as a byte image, because its two runs of
 * defaults differ in width.
 */
#include "world/training_defaults.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "model/heya.h"
#include "model/le.h"
#include "model/rikisi.h"
#include "model/text_field.h"
#include "model/ui_text.h"
#include "model/world.h"

namespace {

// ---- the built-in training items --------------------------------------------------------
// Items 0-10 raise the player's training capacity, 20-30 his members'
// abilities. The text lines come from `lines` consecutive entries.
struct ItemDefault {
  int item;
  int first_entry;
  int lines;
  std::int32_t gain, price, upkeep;
};
// clang-format off
constexpr std::array<ItemDefault, 22> kItemDefaults = {{
    // item  entries    gain  price  upkeep
    {0,  1154, 4,  1,    10,    1},
    {1,  1158, 4,  2,    50,    0},
    {2,  1162, 4,  1,    30,    0},
    {3,  1166, 4,  1,    20,    2},
    {4,  1170, 4,  2,   100,   10},
    {5,  1174, 4,  2,     3,    0},
    {6,  1178, 4,  6,  2000,  150},
    {7,  1182, 4,  3, 10000,  200},
    {8,  1186, 4,  5,  3000,  100},
    {9,  1190, 4,  3,    50,   50},
    {10, 1194, 4,  4,  5000,  300},
    {20, 1198, 4, 10,    50,    0},
    {21, 1202, 4, 10,   100,    0},
    {22, 1206, 4, 10,    50,    0},
    {23, 1210, 4, 10,    50,    0},
    {24, 1214, 4, 10,    50,    0},
    {25, 1218, 4, 10,   100,    0},
    {26, 1222, 3, 10,   100,    0},
    {27, 1225, 4, 10,   100,    0},
    {28, 1229, 4, 10,   100,    0},
    {29, 1233, 4, 10,    50,    0},
    {30, 1237, 4, 10,   400,    0},
}};
// clang-format on

}  // namespace

void keiko_item_catalogue_set() {
  // Clearing first leaves ids without a default, such as 11 to 19, and the fourth line of item 26
  // empty instead of holding older values.
  for (KeikoItem& k : keiko_item_table) {
    k.item_gain = k.item_price = k.item_upkeep = 0;
    for (auto& line : k.item_text) line.fill('\0');
  }
  for (const ItemDefault& d : kItemDefaults) {
    KeikoItem& k = keiko_item_table[d.item];
    k.item_gain = d.gain;
    k.item_price = d.price;
    k.item_upkeep = d.upkeep;
    for (int l = 0; l < d.lines; ++l) text_field_set(k.item_text[l], ui(d.first_entry + l));  // cut to 50 bytes
  }
}

void keikoryou_row_defaults(int slot) {
  if (!rikisi_slot_valid(slot)) return;
  auto& row = keikoryou[slot];
  std::array<std::uint8_t, kKeikoryouCols * 4> bytes{};
  // The old row is loaded first so that whatever the two fills don't reach is written back
  // unchanged.
  for (int c = 0; c < kKeikoryouCols; ++c) le::put_i32(bytes.data() + 4 * c, row[c]);
  for (int c = 0; c < 50; ++c) le::put_i32(bytes.data() + 4 * c, 1);
  // This run ends inside a column: columns 50 to 61 become 0x05050505, while column 62 gets 5 in
  // its two low bytes and keeps its two high ones.
  std::fill(bytes.begin() + 200, bytes.begin() + 250, std::uint8_t{5});
  for (int c = 0; c < kKeikoryouCols; ++c) row[c] = le::i32(bytes.data() + 4 * c);
}
