// The promotion ceremonies of the next ranking list: the oozeki ceremony
// (first promotion or return), the yokoduna ceremony with its row in
// data/rekidai_yokoduna.dat and, for the player's own wrestler, the brush-
// lettered certificate dated in kanji numerals.
#include <array>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "model/field_table.h"
#include "model/file_io.h"
#include "model/paths.h"
#include "model/saturate.h"
#include "model/saved.h"
#include "model/shell.h"
#include "model/ui_text.h"
#include "model/world.h"
#include "platform/cp932.h"
#include "platform/kit.h"
#include "platform/win_files.h"
#include "schedule/banduke_next.h"
#include "schedule/banduke_work.h"
#include "tournament_rules/withdrawals.h"
#include "ui/fonts.h"
#include "ui/frame.h"
#include "ui/palette.h"
#include "ui/present.h"

namespace {

std::size_t at(int i) { return static_cast<std::size_t>(i); }
RikisiRecord& rec(int slot) { return rikisi_table[at(slot)]; }

// The byte layout of one row in the yokoduna file. Rows are written through this table below and
// read back by the records tab through rekidai_yokoduna_fields, so a changed order or width would
// make rows already on disk come out wrong.
constexpr std::array<FieldDesc, 6> kRekidaiYokodunaFields = {{
    FIELD_DESC(RekidaiYokodunaEntry, year, i32, 0),
    FIELD_DESC(RekidaiYokodunaEntry, month, i32, 0),
    FIELD_DESC(RekidaiYokodunaEntry, ordinal, i32, 0),
    FIELD_DESC(RekidaiYokodunaEntry, heya_name, text, 12),
    FIELD_DESC(RekidaiYokodunaEntry, hometown_no, i32, 0),
    FIELD_DESC(RekidaiYokodunaEntry, sikona, text, 12),
}};
static_assert(fields_cover(kRekidaiYokodunaFields, kRekidaiYokodunaEntryBytes));

// Converts a literal once and keeps the result. The key is the pointer, not the text, so pass
// literals or other storage whose address and content stay put. A call with a new key may grow the
// vector and move short strings, so use or copy the returned pointer before the next such call.
const char* cp932_of(const char* utf8) {
  static std::vector<std::pair<const char*, std::string>> cache;
  for (const auto& [key, text] : cache) {
    if (key == utf8) return text.c_str();
  }
  cache.emplace_back(utf8, plat::cp932_from_utf8(utf8));
  return cache.back().second.c_str();
}

constexpr std::array<const char*, 10> kKanjiDigits = {"〇", "一", "二", "三", "四", "五", "六", "七", "八", "九"};

// The promoted wrestler becomes the selected one, his page of the ranking list shown.
void select(int slot) {
  // Twenty places fill one page and each place takes two row units: banduke_jun 45 gives page 2
  // and row 10.
  const std::int32_t jun = rec(slot).banduke_jun;
  selected_rikisi = slot;
  rikisi_page_no = jun / 20;
  rikisi_page_row = 2 * (jun % 20);
}

void shoushin_add(int slot) {
  if (shoushin_count < kRikisiCount) shoushin_list[at(shoushin_count)] = slot;
  ++shoushin_count;
}

// The five lines of a ceremony screen: entries first .. first + 4, the second
// with the stable and the hometown, the third with the ring name.
void ceremony_lines(int first, int slot) {
  // Draws four of the five lines; the caller adds the fifth at y 433 because its entry depends on
  // the case. Entries first + 1 and first + 2 are format strings, so their placeholders must match
  // the names passed here.
  const unsigned grey = colour_text();
  DrawString(187, 369, ui(first), grey);
  DrawFormatString(187, 385, grey, ui(first + 1), heya_name_of_slot(slot), hometown_name_of_slot(slot));
  DrawFormatString(187, 401, grey, ui(first + 2), sikona_of_slot(slot));
  DrawString(187, 417, ui(first + 3), grey);
}

// The event-log line; on a failure its message, game_state 1 and false.
bool ceremony_log(const std::string& line, int failure_entry) {
  if (eventlog_write("\n" + line)) return true;
  message_pair_file_end(failure_entry, paths.eventlog_txt);
  return false;
}

// The line under a ceremony's five that says what ends its wait.
constexpr int kProceedLine = 9857;

// Presents the screen and waits on it unless fast-forwarding before the
// target; a screen waited on says what to press.
void ceremony_present_wait() {
  const bool waited = season_screen_shown();
  if (waited) DrawString(187, 449, ui(kProceedLine), colour_text());
  present_frame();
  if (window_gone_check() || !waited) return;
  proceed_wait();
}

// The certificate writes the ring name in the brush font at its largest size.
constexpr int kNameFontSize = 36;

// The layers go from back to front: picture, texts, then the seal with transparency on. The font
// is shared drawing state, so the brush face is put back to normal before the date is written.
void certificate_show(int slot) {
  LoadGraphScreen(187, 24, paths.yokodunasuikyojou_jpg, FALSE);
  ChangeFont(cp932_of("@HG行書体"));
  SetFontSize(kNameFontSize);
  DrawFormatVString(570, 120, colour_black(), "%s", sikona_of_slot(slot));
  ui_font_set(Face::normal);
  std::array<char, 8> year_text{}, month_text{};
  certificate_year_text(year, year_text);
  certificate_month_text(month, month_text);
  DrawVString(405, 110, year_text.data(), colour_black());
  DrawVString(405, 170, month_text.data(), colour_black());
  DrawVString(405, 225, cp932_of("三十"), colour_black());
  LoadGraphScreen(187, 24, paths.hanko_png, TRUE);
  ChangeFont(langmode == 0 ? cp932_of("MS 明朝") : "MS Gothic");
  ui_font_set(Face::normal);
  DrawString(187, 369, ui(1137), colour_text());
  strip_wait_line_draw();
  present_frame();
  wait_input_release_press();
}

}  // namespace

std::span<const FieldDesc> rekidai_yokoduna_fields() { return kRekidaiYokodunaFields; }

// A digit is one double-byte character plus its terminator, hence three bytes. The buffer is
// static: a second call overwrites the first result, so copy it before asking for another digit. A
// value outside 0 to 9 leaves the buffer as it was.
const char* kanji_digit_get(std::int32_t digit) {
  static std::array<char, 3> text{};
  if (digit >= 0 && digit <= 9) std::memcpy(text.data(), cp932_of(kKanjiDigits[at(digit)]), 3);
  return text.data();
}

void certificate_month_text(std::int32_t m, std::array<char, 8>& out) {
  out.fill('\0');
  if (m >= 10) {
    std::snprintf(out.data(), out.size(), "%s", cp932_of("一一"));
  } else {
    std::snprintf(out.data(), out.size(), "%s", kanji_digit_get(m));
  }
}

void certificate_year_text(std::int32_t y, std::array<char, 8>& out) {
  out.fill('\0');
  if (y >= 100) {
    std::snprintf(out.data(), out.size(), "%s", cp932_of("無限"));
    return;
  }
  if (y < 10) {
    std::snprintf(out.data(), out.size(), "%s", kanji_digit_get(y));
    return;
  }
  // Digits stand side by side without a sign for ten: 47 becomes 四七 and 10 becomes 一〇. The tens
  // digit is copied out first because the second kanji_digit_get call reuses the same buffer.
  std::array<char, 3> tens{};
  std::memcpy(tens.data(), kanji_digit_get(y / 10), tens.size());
  std::snprintf(out.data(), out.size(), "%s%s", tens.data(), kanji_digit_get(y % 10));
}

void dentatusiki_show(std::int32_t rikisi) {
  if (!rikisi_slot_valid(rikisi)) return;
  RikisiRecord& r = rec(rikisi);
  // A first promotion joins shoushin_list and shows the picture; with the flag already 1 the texts
  // from 1131 are used and both are skipped. The flag is set before the log is written, so a
  // failed write does not make the next ceremony a first one again.
  const bool first = r.dentatusiki_flag != 1;
  if (first) {
    shoushin_add(rikisi);
    r.dentatusiki_flag = 1;
  }
  select(rikisi);
  frame_screen_begin();
  if (first) LoadGraphScreen(187, 24, paths.dentatusiki_jpg, FALSE);
  ceremony_lines(first ? 1125 : 1131, rikisi);
  DrawString(187, 433, ui(first ? 1129 : 1135), colour_text());
  const std::string line =
      format_checked(ui(first ? 1130 : 1136),
                     {FormatArg(heya_name_of_slot(rikisi)), FormatArg(sikona_of_slot(rikisi)), FormatArg(r.age)});
  if (!ceremony_log(line, first ? 4510 : 4512)) return;
  ceremony_present_wait();
}

// yokoduna_number is taken as this wrestler's own number, so it must already count him when this
// is called. The file row is appended before the stable's count is raised and anything is drawn:
// if that fails, neither happens.
void yokoduna_suikyojou_show(std::int32_t rikisi) {
  if (!rikisi_slot_valid(rikisi)) return;
  RikisiRecord& r = rec(rikisi);
  shoushin_add(rikisi);

  RekidaiYokodunaEntry entry{};
  entry.year = year;
  entry.month = month;
  entry.ordinal = yokoduna_number;
  // Copying size - 1 bytes into a zeroed entry leaves the last byte 0, so a long name is cut but
  // still terminated.
  std::strncpy(entry.heya_name.data(), heya_name_of_slot(rikisi), entry.heya_name.size() - 1);
  entry.hometown_no = r.hometown_no;
  std::strncpy(entry.sikona.data(), sikona_of_slot(rikisi), entry.sikona.size() - 1);
  std::array<std::uint8_t, kRekidaiYokodunaEntryBytes> bytes{};
  fields_write(kRekidaiYokodunaFields, &entry, bytes.data());
  if (file_append_checked(paths.rekidai_yokoduna_dat, bytes.data(), bytes.size()) != 0) {
    message_pair_file_end(4514, paths.rekidai_yokoduna_dat);
    return;
  }

  if (heya_id_valid(r.heyaID)) saturating_add(heya_table[at(r.heyaID)].yokoduna_count, 1);
  select(rikisi);
  frame_screen_begin();
  // The certificate paints over the frame, so a new one is begun before the ceremony picture.
  if (r.heyaID == own_heya) {
    certificate_show(rikisi);
    if (window_gone_check()) return;
    frame_screen_begin();
  }

  LoadGraphScreen(187, 24, paths.dentatusiki_jpg, FALSE);
  ceremony_lines(1138, rikisi);
  if (yokoduna_number == 1) {
    DrawString(187, 433, ui(1142), colour_text());
  } else {
    DrawFormatString(187, 433, colour_text(), ui(1144), yokoduna_number);
  }
  const FormatArg stable(heya_name_of_slot(rikisi)), ring(sikona_of_slot(rikisi)), age(r.age);
  const std::string line = yokoduna_number == 1
                               ? format_checked(ui(1143), {stable, ring, age})
                               : format_checked(ui(1145), {FormatArg(yokoduna_number), stable, ring, age});
  if (!ceremony_log(line, yokoduna_number == 1 ? 4516 : 4518)) return;
  ceremony_present_wait();
}
