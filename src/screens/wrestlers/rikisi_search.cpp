#include "screens/wrestlers/rikisi_search.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "model/saved.h"
#include "model/shell.h"
#include "model/text_field.h"
#include "model/ui_text.h"
#include "model/world.h"
#include "platform/kit.h"
#include "screens/wrestlers/rikisi_page.h"
#include "ui/fonts.h"
#include "ui/frame.h"
#include "ui/palette.h"
#include "ui/present.h"
#include "ui/prompts.h"

namespace {

constexpr int kShownHits = 100;
constexpr std::int32_t kNumberMax = 2147483646;

std::size_t at(std::int32_t i) { return static_cast<std::size_t>(i); }

// What the two searches differ in.
struct Search {
  std::vector<std::int32_t> candidates;  // in the order they are walked
  std::int32_t unchanged;                // the result when nothing is chosen
  int first_entry;                       // B: its texts are B + offset
  bool number_by_slot;                   // the number criterion walks all slots in slot order
};

// The result list's entries from its first, L: columns L..L+4, over-100
// notice L+5, prompts L+6..L+8, no-hit lines L+9, L+10.
constexpr std::array<int, 3> kListFirst = {7, 24, 38};

void line(const Search& s, int offset, int x, int y) { DrawString(x, y, ui(s.first_entry + offset), colour_text()); }

// The standard screen with the selected wrestler's page and a blank message strip.
void background_draw() {
  ClearDrawScreen();
  ui_frame_draw();
  if (game_state == kGameStateQuit) return;
  rikisi_page_draw(selected_rikisi);
  DrawBox(187, 369, 636, 476, colour_black(), 1);
  ui_font_set(Face::normal);
}

// The three help lines of a criterion at y 417, 433, 449.
void criterion_lines_draw(const Search& s, int first_offset) {
  for (int k = 0; k < 3; ++k) line(s, first_offset + k, 187, 417 + 16 * k);
}

std::string ring_name(std::int32_t slot) { return text_of(ring_name_of(slot)); }
std::string stable_name(std::int32_t slot) {
  const std::int32_t h = rikisi_table[at(slot)].heyaID;
  return heya_id_valid(h) ? text_of(heya_name[at(h)]) : std::string();
}
std::string hometown_name(std::int32_t slot) { return hometown_row_name(rikisi_table[at(slot)].hometown_no); }
bool contains(const std::string& name, std::string_view text) { return name.find(text) != std::string::npos; }

// Nobody was found: the first line on the kit's notice, whose wait line says
// what the second (a press goes on) would.
std::int32_t nobody_found(const Search& s, int first_offset) {
  notice_page({{ui(s.first_entry + first_offset), 250, 208, colour_text()}});
  return s.unchanged;
}

// A numbered list over the frame's whole inside: item k (from 0) in column
// k / 20, row k % 20.
constexpr int kListX = 6, kListY = 6, kListColumn = 126;
int list_x(int k) { return kListX + kListColumn * (k / 20); }
int list_y(int k) { return kListY + 16 * (k % 20); }

// The hits of `matches` shown as a list to pick from by number.
template <class Match>
std::int32_t result_list(const Search& s, int list, Match matches) {
  const int l = kListFirst[at(list)];
  ui_frame_plain_draw();
  ui_font_set(Face::normal);
  std::vector<std::int32_t> hits;
  for (const std::int32_t c : s.candidates) {
    if (!matches(c)) continue;
    const int k = static_cast<int>(hits.size());
    hits.push_back(c);
    if (k < kShownHits) {
      DrawFormatString(list_x(k), list_y(k), colour_text(), ui(s.first_entry + l + k / 20), k + 1,
                       ring_name(c).c_str());
    }
  }
  if (hits.size() > kShownHits) line(s, l + 5, 187, 401);
  for (int k = 0; k < 3; ++k) line(s, l + 6 + k, 187, 417 + 16 * k);
  present_frame();
  if (window_gone_check()) return s.unchanged;
  if (hits.empty()) return nobody_found(s, l + 9);
  std::int32_t n = 0;
  if (!number_entry_at(340, 449, static_cast<std::int32_t>(hits.size()), 1, n)) return s.unchanged;
  return hits[at(n - 1)];
}

// Criteria 1 and 3: a typed text contained in the name.
std::int32_t by_text(const Search& s, int help_offset, int max_bytes, int list, std::string (*name_of)(std::int32_t)) {
  background_draw();
  criterion_lines_draw(s, help_offset);
  std::array<char, 64> typed{};
  if (!text_entry_at(342, 449, max_bytes, typed.data())) return s.unchanged;
  const std::string text(text_field_view(typed.data(), typed.size()));
  return result_list(s, list, [&](std::int32_t c) { return contains(name_of(c), text); });
}

std::int32_t by_stable(const Search& s) {
  ui_frame_plain_draw();
  ui_font_set(Face::normal);
  static constexpr std::array<int, 3> kColumnOffset = {18, 19, 20};
  for (int h = 0; h < kHeyaCount; ++h) {
    DrawFormatString(list_x(h), list_y(h), colour_text(), ui(s.first_entry + kColumnOffset[at(h / 20)]), h + 1,
                     text_of(heya_name[at(h)]).c_str());
  }
  criterion_lines_draw(s, 21);
  std::int32_t n = 0;
  if (!number_entry_at(342, 449, kHeyaCount, 1, n)) return s.unchanged;
  const std::string chosen = text_of(heya_name[at(n - 1)]);
  return result_list(s, 1, [&](std::int32_t c) { return contains(stable_name(c), chosen); });
}

std::int32_t by_number(const Search& s) {
  background_draw();
  criterion_lines_draw(s, 49);
  std::int32_t id = 0;
  if (!number_entry_at(340, 449, kNumberMax, 0, id)) return s.unchanged;
  if (s.number_by_slot) {
    for (std::int32_t slot = 0; slot < kRikisiCount; ++slot) {
      if (rikisi_table[at(slot)].rikisiID == id) return slot;
    }
  } else {
    for (const std::int32_t c : s.candidates) {
      if (rikisi_table[at(c)].rikisiID == id) return c;
    }
  }
  return nobody_found(s, 52);
}

std::int32_t search_run(const Search& s) {
  background_draw();
  line(s, 0, 187, 369);
  line(s, 1, 187, 385);
  line(s, 2, 187, 401);
  line(s, 3, 187, 433);
  std::int32_t criterion = 0;
  if (!number_entry_at(340, 433, 4, 1, criterion)) return s.unchanged;
  switch (criterion) {
    case 1: return by_text(s, 4, 10, 0, &ring_name);
    case 2: return by_stable(s);
    case 3: return by_text(s, 35, 26, 2, &hometown_name);
    default: return by_number(s);
  }
}

}  // namespace

std::int32_t rikisi_search() {
  Search s{{}, selected_rikisi, 8048, true};
  s.candidates.reserve(kRikisiCount);
  for (const std::int32_t slot : banduke_order) {
    if (rikisi_slot_valid(slot)) s.candidates.push_back(slot);
  }
  return search_run(s);
}

std::int32_t rikisi_opponent_search() {
  const bool valid = rikisi_slot_valid(selected_rikisi);
  Search s{{}, valid ? aite_select[at(selected_rikisi)] : selected_rikisi, 8102, false};
  if (valid) {
    const std::int32_t n = aite_list_count[at(selected_rikisi)];
    for (std::int32_t k = 0; k < n && k < kRikisiCount; ++k) {
      const std::int32_t slot = aite_list[at(selected_rikisi)][at(k)];
      if (rikisi_slot_valid(slot)) s.candidates.push_back(slot);
    }
  }
  return search_run(s);
}
