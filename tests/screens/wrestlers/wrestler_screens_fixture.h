// The fixture of the wrestler card, page, record view and search tests: the
// screen fixture with the click tables, the modules' texts echoing their
// arguments ("E<n>" and the values), names that tell the rows apart, and a
// results file written through the record's field table.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "model/record_files.h"
#include "model/saved.h"
#include "model/shell.h"
#include "model/text_field.h"
#include "model/ui_text.h"
#include "model/world.h"
#include "platform/test_support.h"
#include "support/screen_fixture.h"
#include "support/wrestler_slots.h"
#include "ui/assets.h"
#include "world/derived_lists.h"

namespace wrestler_screens {

using testing_support::entry_name;

inline std::size_t at(int i) { return static_cast<std::size_t>(i); }
using testing_support::rec;
inline std::string echo_value(const std::string& s) { return s; }
inline std::string echo_value(const char* s) { return s; }
inline std::string echo_value(int v) { return std::to_string(v); }
// "E<n>" followed by the values, as an echoed entry draws them.
template <class... Args>
std::string echoed(int n, const Args&... args) {
  std::string s = entry_name(n);
  ((s += " " + echo_value(args)), ...);
  return s;
}

// Some text drawn since the last clear is entry n's, with or without values.
inline bool drawn_entry(int n) {
  const std::string name = entry_name(n);
  for (const auto& d : plat::test::drawn_text()) {
    if (d.text == name || d.text.rfind(name + " ", 0) == 0) return true;
  }
  return false;
}

// Texts drawn since the last clear that begin with `prefix`.
inline int times_drawn_prefix(const std::string& prefix) {
  int n = 0;
  for (const auto& d : plat::test::drawn_text()) n += d.text.rfind(prefix, 0) == 0;
  return n;
}

// One tournament block of the results file: 708 records, each filled by
// the test or left holding the slot's own id with no bouts.
struct ResultsBlock {
  std::vector<BashoResultBlock> slots = std::vector<BashoResultBlock>(kRikisiCount);
};

// data/rikisibetukiroku.dat in `folder` holding `blocks`, oldest first.
inline void results_file_write(testing_support::WorkingFolder& folder, const std::vector<ResultsBlock>& blocks) {
  std::string bytes;
  std::array<std::uint8_t, kBashoResultBlockBytes> rec_bytes{};
  for (const ResultsBlock& b : blocks) {
    for (const BashoResultBlock& r : b.slots) {
      fields_write(basho_result_block_fields(), &r, rec_bytes.data());
      bytes.append(reinterpret_cast<const char*>(rec_bytes.data()), rec_bytes.size());
    }
  }
  folder.write_file("data/rikisibetukiroku.dat", bytes);
}
// A block in which every slot is held by its wrestler now, with no bouts.
inline ResultsBlock block_of_today() {
  ResultsBlock b;
  for (int s = 0; s < kRikisiCount; ++s) {
    BashoResultBlock& r = b.slots[at(s)];
    r = {};
    for (int d = 0; d < kBashoDays; ++d) {
      r.rikisiID[d] = rec(s).rikisiID;
      r.aite[d] = -1;
      r.aite_id[d] = -1;
    }
  }
  return b;
}
// Day d of slot s's record: a bout with opponent slot o (id `id`, stored
// name `name`), won or lost by `technique` in `time`.
inline void bout_set(BashoResultBlock& r, int d, int o, int id, const char* name, bool won, const char* technique,
                     int time) {
  r.aite[d] = o;
  r.aite_id[d] = id;
  std::memset(r.aite_sikona[d], 0, 12);
  std::strncpy(r.aite_sikona[d], name, 11);
  r.winflag[d] = won ? 1 : 0;
  r.lostflag[d] = won ? 0 : 1;
  std::memset(r.kimarite[d], 0, kKimariteBytes);
  std::strncpy(r.kimarite[d], technique, kKimariteBytes - 1);
  r.time[d] = time;
}

class WrestlerScreens : public testing_support::ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    click_tables_fill();
    // The frame's arrow buttons and the portraits are pictures.
    ASSERT_TRUE(pictures_load()) << "build the 'supplied' target first";
    for (const char* m : {"profile_card", "rikisi_page", "record_views", "rikisi_search"}) {
      ASSERT_TRUE(testing_support::echo_formats(m)) << m;
    }
    testing_support::set_entry(6428, "%s");  // a caption button draws its caption alone
    ui_text_tables_copy();
    for (int s = 0; s < kRikisiCount; ++s) {
      text_field_set(sikona_table[at(s)], "R" + std::to_string(s));
      text_field_set(banduke_label[at(s)], "K" + std::to_string(s % 100));
      rec(s).sikona_no = s;
      rec(s).rikisiID = 1000 + s;
      rec(s).heyaID = static_cast<std::int8_t>(s % 50);
      rec(s).hometown_no = s;
      banduke_order[at(s)] = s;
      rec(s).banduke_jun = s;
      for (auto& a : rec(s).aite) a = -1;
    }
    for (int h = 0; h < kHeyaCount; ++h) text_field_set(heya_name[at(h)], "H" + std::to_string(h));
    for (int t = 0; t < kHometownCount; ++t) text_field_set(hometown_table[at(t)], "T" + std::to_string(t));
    for (int c = 0; c < 10; ++c) text_field_set(banduke_name[at(c)], "C" + std::to_string(c));
    for (int b = 0; b < 6; ++b) {
      text_field_set(basho_name_table[at(b)], "B" + std::to_string(b));
      text_field_set(basho_short_name_table[at(b)], "b" + std::to_string(b));
    }
    for (int k = 0; k < 20; ++k) text_field_set(caption_table[at(k)], "P" + std::to_string(k));
    year = 10;
    month = 3;
    day = 1;
    game_state = kGameStateRunning;
    own_heya = 0;
  }

  // The echoed texts run longer than the authored ones in the narrow
  // cells: their fit is checked by the tests in both languages.
  void TearDown() override {
    plat::test::clear_text_past_right_edge();
    ScreenTest::TearDown();
  }

  // The browser's screens: `module`'s texts echoing too, the stables' member
  // lists built from the records, no tournament in any history, and slot `w`
  // selected at its place on the banzuke list.
  void browser_world(const char* module, int w) {
    ASSERT_TRUE(testing_support::echo_formats(module)) << module;
    ui_text_tables_copy();
    heya_members_rebuild();
    heya_member_count_rebuild();
    for (RikisiRecord& r : rikisi_table) r.hist_touzai.fill(-1);
    selected_rikisi = w;
    rikisi_page_no = w / 20;
    rikisi_page_row = 2 * (w % 20);
  }

  void results_write(const std::vector<ResultsBlock>& blocks) { results_file_write(folder, blocks); }
};

}  // namespace wrestler_screens
