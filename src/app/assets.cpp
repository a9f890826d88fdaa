/*
 * Fills the shared tables and handles that the screens draw from, using fixed-width CP932 text
 * read from files and fixed slot numbers. The language flag must be settled before the interface
 * text and ranking names are loaded, because it picks their files. The interface text must be
 * loaded before the smaller name tables are copied, since those are cut out of its entries, the
 * tournament names in the click-table step included. Nearly all text passes through one bounded
 * copy, so a short or unterminated field still ends in a NUL.
 */
#include "app/assets.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "model/file_io.h"
#include "model/shell.h"
#include "platform/cp932.h"
#include "platform/kit.h"
#include "platform/win_files.h"

namespace {

// Copies at most `n` bytes of `src` into `dst` (n + 1 bytes wide), cut on a
// character boundary and NUL-terminated.
template <std::size_t W>
void copy_cut(std::array<char, W>& dst, const char* src, std::size_t n) {
  static_assert(W >= 1);
  // strnlen stops after n bytes, so src needs no terminator as long as n bytes are readable. The
  // limit falls to W - 1 when n would leave no room for the NUL.
  const std::size_t len = plat::cp932_cut_length(std::string_view(src, strnlen(src, n)), n < W ? n : W - 1);
  // Clearing the whole field supplies the terminator and removes the tail of a longer earlier
  // value.
  dst.fill(0);
  std::memcpy(dst.data(), src, len);
}

// The table's own length N decides how many consecutive ui_text entries are taken, so resizing a
// table also moves the end of the range it reads.
template <std::size_t W, std::size_t N>
void copy_entries(std::array<std::array<char, W>, N>& table, int first_entry, std::size_t n) {
  for (std::size_t i = 0; i < N; ++i) copy_cut(table[i], ui_text[first_entry + i].data(), n);
}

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

// The table is emptied before the open, so a failure leaves blank texts, not those of the previous
// language.
int ui_text_load() {
  ui_text = {};
  std::FILE* f = plat::open_file(langmode != 0 ? "lang\\lang_eng.dat" : "lang\\lang_jpn.dat", "rb");
  if (f == nullptr) return -1;
  // A shorter file leaves the remaining entries empty.
  const std::size_t got = std::fread(ui_text.data(), 1, sizeof ui_text, f);
  (void)got;
  std::fclose(f);
  // An entry that fills its whole width in the file has no NUL; this forces one at the cost of its
  // last byte.
  for (auto& entry : ui_text) entry[kUiTextBytes - 1] = 0;
  return 0;
}

int sikona_eng_load() {
  sikona_eng = {};
  std::vector<std::uint8_t> bytes;
  if (!file_read_all("data\\sikonastring_eng.csv", bytes)) return -1;
  // Read as a text stream (CR LF counts as one line end), one line per entry
  // at most 11 bytes at a time: a longer line goes on into the next entry.
  std::string text;
  text.reserve(bytes.size());
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') continue;
    text.push_back(static_cast<char>(bytes[i]));
  }
  std::size_t at = 0;
  for (int i = 0; i < kSikonaEngEntries && at < text.size(); ++i) {
    std::size_t len = 0;
    while (len < 11 && at + len < text.size() && text[at + len] != '\n') ++len;
    // Only a newline reached within 11 bytes is consumed here. A 13-character line gives its first
    // 10 characters to entry i, drops the 11th, and puts the last two in entry i + 1. A blank line
    // still uses up one entry.
    const bool line_end = at + len < text.size() && text[at + len] == '\n' && len < 11;
    copy_cut(sikona_eng[i], text.data() + at, len < 10 ? len : 10);
    at += len + (line_end ? 1 : 0);
  }
  return 0;
}

void ui_text_tables_copy() {
  copy_entries(kyuujou_riyuu_text, 12096, 18);
  copy_entries(nouryoku_name_table, 3638, 10);
  copy_entries(prefecture_name_table, 3675, 20);
  copy_entries(sinbun_word_table, 3722, 20);
  copy_entries(waza_name_table, 3732, 30);
  copy_entries(caption_table, 3754, 20);
}

int banduke_name_load() {
  auto read_block = [](const char* path) {
    std::FILE* f = plat::open_file(path, "rb");
    if (f == nullptr) return -1;
    std::array<char, 120> block{};
    const std::size_t got = std::fread(block.data(), 1, block.size(), f);
    (void)got;
    std::fclose(f);
    // Names lie 12 bytes apart in the 120-byte block, so banduke_name may have at most 10 rows.
    for (std::size_t i = 0; i < banduke_name.size(); ++i) {
      copy_cut(banduke_name[i], block.data() + 12 * i, 11);
    }
    return 0;
  };
  if (read_block("data\\bandukenamestring.dat") != 0) return -1;
  // The English names overwrite the Japanese ones row by row; if their file cannot be opened, the
  // Japanese names stay and the result is -1.
  if (langmode == 1 && read_block("data\\bandukenamestring_eng.dat") != 0) return -1;
  return 0;
}

void fonts_create() {
  font_large = CreateFontToHandle(nullptr, 16, -1, -1);
  font_small = CreateFontToHandle(nullptr, 12, -1, -1);
}

void assets_load() {
  for (const SlotFile& s : kImageSlots) asset_handle[s.slot] = LoadGraph(s.path);
  for (const SlotFile& s : kSoundSlots) asset_handle[s.slot] = LoadSoundMem(s.path, 3);
}

void click_tables_fill() {
  // The order is reversed: class 0 takes win_money[9] and class 9 takes win_money[0].
  for (int k = 0; k < 10; ++k) win_money_by_class[k] = win_money[9 - k];
  for (int i = 0; i < 40; ++i) {
    // Even indexes are the left column and odd ones the right, so index / 2 is the row. Button 5
    // is row 2, right: table a gives x 92 to 183, y 135 to 152, and table b x 556 to 635, y 77 to
    // 92.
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
  copy_entries(basho_name_table, 213, 6);
  copy_entries(basho_short_name_table, 219, 2);
}
