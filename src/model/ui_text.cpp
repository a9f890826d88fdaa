/*
 * Loads the interface text and name tables from their files into the shell's globals. langmode has
 * to be set first, as it picks the files, and ui_text_load has to run before ui_text_tables_copy,
 * which takes its rows from ui_text.
 */
#include "model/ui_text.h"

#include <cstdio>
#include <string>
#include <vector>

#include "model/file_io.h"
#include "model/paths.h"
#include "model/shell.h"
#include "platform/win_files.h"

// The pointer leads into ui_text itself, so a later ui_text_load changes the text behind it.
const char* ui(int entry) {
  if (entry < 0 || entry >= kUiTextEntries) return "";
  return ui_text[static_cast<std::size_t>(entry)].data();
}

int ui_text_load() {
  ui_text = {};
  std::FILE* f = plat::open_file(langmode != 0 ? paths.lang_eng_dat : paths.lang_jpn_dat, "rb");
  if (f == nullptr) return -1;
  // A shorter file leaves the remaining entries empty.
  const std::size_t got = std::fread(ui_text.data(), 1, sizeof ui_text, f);
  (void)got;
  std::fclose(f);
  // An entry that fills all 200 bytes loses its last one, so that every string ends inside its own
  // entry.
  for (auto& entry : ui_text) entry[kUiTextBytes - 1] = 0;
  return 0;
}

int sikona_eng_load() {
  sikona_eng = {};
  std::vector<std::uint8_t> bytes;
  if (!file_read_all(paths.sikonastring_eng_csv, bytes)) return -1;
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
    // The line end is consumed only after fewer than 11 bytes. An 11-byte line leaves it for the
    // next pass, which stores an empty entry.
    const bool line_end = at + len < text.size() && text[at + len] == '\n' && len < 11;
    const std::size_t kept = len < 10 ? len : 10;
    text_field_set(sikona_eng[i], text_field_view(text.data() + at, kept), kept);
    at += len + (line_end ? 1 : 0);
  }
  return 0;
}

// The last argument is one less than the row width, leaving room for the NUL.
void ui_text_tables_copy() {
  ui_entries_copy(kyuujou_riyuu_text, 12096, 18);
  ui_entries_copy(nouryoku_name_table, 3638, 10);
  ui_entries_copy(prefecture_name_table, 3675, 20);
  ui_entries_copy(sinbun_word_table, 3722, 20);
  ui_entries_copy(waza_name_table, 3732, 30);
  ui_entries_copy(caption_table, 3754, 20);
}

// The file is ten 12-byte fields, so name 3 starts at byte 36. Fields beyond a short file's end
// become empty names.
int banduke_name_load() {
  auto read_block = [](const char* path) {
    std::FILE* f = plat::open_file(path, "rb");
    if (f == nullptr) {
      file_failure_note(path);
      return -1;
    }
    std::array<char, 120> block{};
    const std::size_t got = std::fread(block.data(), 1, block.size(), f);
    (void)got;
    std::fclose(f);
    for (std::size_t i = 0; i < banduke_name.size(); ++i) {
      text_field_set(banduke_name[i], text_field_view(block.data() + 12 * i, 11), 11);
    }
    return 0;
  };
  if (read_block(paths.bandukenamestring_dat) != 0) return -1;
  // The English names overwrite the ones just read, so this mode needs both files; -2 tells that
  // the second failed.
  if (langmode == 1 && read_block(paths.bandukenamestring_eng_dat) != 0) return -2;
  return 0;
}
