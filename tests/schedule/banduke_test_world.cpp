/*
 * Builds deterministic ranking worlds for tests and turns the text table into short recognisable
 * entries. ranks_make lays out positions first and writes the records through slot_at, and
 * list_make calls it before adding best ranks, names and stables, since it copies the ranks just
 * made. The result helpers then overwrite the win and loss flags, so they can follow either
 * builder. SetUp works on the same global tables and settings, and drawn_starting later finds the
 * drawn entries by their leading text.
 */
#include "banduke_test_world.h"

#include <filesystem>
#include <fstream>
#include <regex>

#include "model/saved.h"
#include "model/settings.h"
#include "model/shell.h"
#include "platform/test_support.h"

namespace banduke_test {

namespace fs = std::filesystem;

void ranks_make(const Shape& shape) {
  std::vector<int> classes;
  const int top[] = {shape.y, shape.o, shape.s, shape.k};
  for (int c = 0; c < 4; ++c) classes.insert(classes.end(), static_cast<std::size_t>(top[c]), c);
  // The top four ranks may number at most 40 together, because the unsigned subtraction would
  // otherwise wrap. Shape 1,2,2,2 leaves 33 maegasira.
  classes.insert(classes.end(), 40 - classes.size(), 4);
  for (int div = 1; div < 6; ++div) {
    classes.insert(classes.end(), static_cast<std::size_t>(kDivisionStart[div + 1] - kDivisionStart[div]), 4 + div);
  }
  int in_class = 0;
  for (int p = 0; p < kRikisiCount; ++p) {
    in_class = (p > 0 && classes[p] == classes[p - 1]) ? in_class + 1 : 0;
    const int s = slot_at(p);
    banduke_order[p] = s;
    RikisiRecord& r = rikisi_table[s];
    r.banduke_jun = p;
    r.banduke_nameid = static_cast<std::int8_t>(classes[p]);
    r.touzai = static_cast<std::int8_t>(in_class % 2 == 0 ? 1 : 2);
    // Two wrestlers share a number, east then west: the fifth maegasira has in_class 4 and becomes
    // number 3 east. The four top classes carry number 0.
    r.banduke_suuji = static_cast<std::int8_t>(classes[p] < 4 ? 0 : in_class / 2 + 1);
  }
}

void list_make(const Shape& shape) {
  ranks_make(shape);
  for (int s = 0; s < kRikisiCount; ++s) {
    RikisiRecord& r = rikisi_table[s];
    r.saikoui_nameid = r.banduke_nameid;
    r.saikoui_suuji = r.banduke_suuji;
    r.sikona_no = s;
    r.heyaID = static_cast<std::int8_t>(s % kHeyaCount);
    r.age = 20 + s % 15;
    r.rikisiID = s;
    const std::string name = "R" + std::to_string(s);
    // string::copy adds no terminator, so the zero fill ends the name.
    sikona_table[s].fill('\0');
    name.copy(sikona_table[s].data(), name.size());
  }
  for (int h = 0; h < kHeyaCount; ++h) {
    const std::string name = "H" + std::to_string(h);
    heya_name[h].fill('\0');
    name.copy(heya_name[h].data(), name.size());
    // Class 9 is the lowest that ranks_make assigns, and its numbers stop well short of 99.
    heya_table[h].best_rank_class = 9;
    heya_table[h].best_rank_number = 99;
  }
  rikisi_serial_next = kRikisiCount;
}

void result_set(int slot, int wins, int losses) {
  RikisiRecord& r = rikisi_table[slot];
  r.winflag.fill(0);
  r.lostflag.fill(0);
  for (int d = 0; d < wins; ++d) r.winflag[d] = 1;
  for (int d = wins; d < wins + losses; ++d) r.lostflag[d] = 1;
}

void results_even() {
  for (int p = 0; p < kRikisiCount; ++p) {
    if (p < 68) {
      result_set(slot_at(p), 8, 7);
    } else {
      result_set(slot_at(p), 4, 3);
    }
  }
}

void BandukeTest::SetUp() {
  ScreenTest::SetUp();
  // Entry n reads "E<n>" followed by the conversions of the shipped entry.
  std::ifstream tsv(std::string(SORELUND_SOURCE_DIR) + "/assets/text/eng/banduke_next.tsv");
  const std::regex conversion("%[-+ 0#]*[0-9]*(\\.[0-9]+)?[diuxXoscfFeEgG]");
  for (std::string line; std::getline(tsv, line);) {
    if (line.empty() || line[0] == '#') continue;
    const int n = std::stoi(line);
    std::string text = testing_support::entry_name(n);
    const std::string body = line.substr(line.find('\t') + 1);
    // Keeping the conversions in order lets the caller's arguments still match: a body "%s has %d"
    // leaves " %s %d" after the name.
    for (auto it = std::sregex_iterator(body.begin(), body.end(), conversion); it != std::sregex_iterator(); ++it) {
      text += " " + it->str();
    }
    testing_support::set_entry(n, text);
  }
  shousinsettei = kShousinsetteiDefault;
  shousinsettei2 = kShousinsettei2Default;
  shousinsettei3 = 0;
  game_state = kGameStateRunning;
  year = 5;
  month = 3;
  tukedasi_rikisi = -1;
  fs::create_directories(folder / "data/dat");
  for (const char* f : {"data/dat/bandukekiroku.dat", "data/dat/tosiyori.dat"}) folder.write_file(f, "");
}

std::vector<std::string> BandukeTest::drawn_starting(const std::string& prefix) {
  std::vector<std::string> out;
  for (const auto& d : plat::test::drawn_text()) {
    // Searching backwards from index 0 can match at the very start and nowhere else.
    if (d.text.rfind(prefix, 0) == 0) out.push_back(d.text);
  }
  return out;
}

void BandukeTest::fast_forward_far() {
  fast_forward_mode = kFastForwardOn;
  fast_forward_year = year + 10;
  fast_forward_month = 1;
}

}  // namespace banduke_test
