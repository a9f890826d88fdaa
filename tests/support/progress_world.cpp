/*
 * Fills the global world tables with values computed from the ranking position, so a test can work
 * out what a picture should show for it. progress_world_make lays the base world;
 * progress_long_names writes longer names, honours and marks over it, so it has to run second or
 * the base would overwrite part of its work. progress_messages_check leaves these tables alone and
 * draws message pairs from the text table.
 */
#include "support/progress_world.h"

#include <cstddef>
#include <cstdio>

#include "bout/driver/prev_banduke.h"
#include "model/saved.h"
#include "model/settings.h"
#include "model/shell.h"
#include "model/text_field.h"
#include "model/world.h"
#include "platform/cp932.h"
#include "platform/kit.h"
#include "platform/test_support.h"
#include "support/screen_fixture.h"
#include "tournament_rules/prizes.h"
#include "ui/palette.h"
#include "ui/present.h"

namespace testing_support {

namespace {
std::size_t u(int i) { return static_cast<std::size_t>(i); }
}  // namespace

// Position 0 lives in slot 707 and position 707 in slot 0, so `p` must lie in 0 to 707.
RikisiRecord& progress_at(int p) { return rikisi_table[u(progress_slot(p))]; }
// Positions 0 to 7 share classes 0 to 3 in pairs (p 7 gives 3), 8 to 39 are class 4, 40 to 67
// class 5, and the rest class 6.
int progress_class_of(int p) { return p < 8 ? p / 2 : p < 40 ? 4 : p < 68 ? 5 : 6; }
// Two positions share a number. The count runs on across the classes (p 39 gives 16, p 40 gives
// 17) and starts again after 60: p 127 gives 60, p 128 gives 1.
int progress_number_of(int p) { return p < 8 ? 0 : 1 + (p - 8) / 2 % 60; }

void progress_world_make() {
  for (int p = 0; p < kRikisiCount; ++p) {
    RikisiRecord& r = progress_at(p);
    // banduke_order leads from position to slot and banduke_jun from slot back to position; the
    // two must stay inverse to each other.
    banduke_order[u(p)] = progress_slot(p);
    r.banduke_jun = p;
    r.banduke_nameid = static_cast<std::int8_t>(progress_class_of(p));
    r.banduke_suuji = static_cast<std::int8_t>(progress_number_of(p));
    r.touzai = static_cast<std::uint8_t>(1 + p % 2);
    r.hist_nameid[0] = r.banduke_nameid;
    r.hist_suuji[0] = r.banduke_suuji;
    r.sikona_no = progress_slot(p);
    r.heyaID = static_cast<std::int8_t>(1 + p % 20);
    r.age = 20 + p % 15;
    std::snprintf(sikona_table[u(progress_slot(p))].data(), 12, "R%d", p);
  }
  for (int h = 0; h < kHeyaCount; ++h) {
    std::snprintf(heya_name[u(h)].data(), 12, "H%d", h);
    heya_member_count[u(h)] = 0;
    heya_members[u(h)].fill(-1);
  }
  for (int c = 0; c < 10; ++c) std::snprintf(banduke_name[u(c)].data(), 12, "K%d", c);
  for (int b = 0; b < 6; ++b) std::snprintf(basho_name_table[u(b)].data(), 7, "B%d", b);
  own_heya = 0;
  year = 3;
  month = 5;
  day = 11;
  fast_forward_mode = kFastForwardOn;
  fast_forward_year = 9;
  fast_forward_month = 1;
  fast_forward_day = kFastForwardNoDay;
  // -1 stands for nobody, because 0 is a real slot.
  yuushou_rikisi[0] = -1;
  shukunshou_rikisi = kantoushou_rikisi = ginoushou_rikisi = -1;
  progress_own_rikisi = -1;
  game_state = kGameStateRunning;
}

std::string progress_long_names(std::uint8_t lang) {
  auto cp = [](const char* utf8) { return plat::cp932_from_utf8(utf8); };
  const bool jp = lang == 0;
  // Both names take ten bytes in CP932: five double-byte characters or ten letters.
  const std::string name = cp(jp ? "大日本山岳" : "Wakatakaxx");
  for (int s = 0; s < kRikisiCount; ++s) text_field_set(sikona_table[u(s)], name);
  for (int c = 0; c < 10; ++c) text_field_set(banduke_name[u(c)], cp(jp ? "序ノ口" : "Maegashira"));
  for (int h = 0; h < kHeyaCount; ++h) text_field_set(heya_name[u(h)], name);
  for (const int p : {50, 51, 52, 53}) {
    RikisiRecord& r = progress_at(p);
    // These positions rank in class 5 now, so the class 4 history also tells last time's rank from
    // the present one.
    r.hist_nameid[0] = 4;
    r.hist_suuji[0] = 15;
    r.hist_win[0] = 11;
    r.hist_lost[0] = 3;
    r.yuushoukaisuu = r.shukunshousuu = r.kantoushousuu = r.ginoushousuu = 12;
  }
  // The winners are stored as slots, so position 50 goes in as 657.
  yuushou_rikisi[0] = progress_slot(50);
  shukunshou_rikisi = progress_slot(51);
  kantoushou_rikisi = progress_slot(52);
  ginoushou_rikisi = progress_slot(53);
  for (int k = 0; k < 10; ++k) kyuujou_flag[u(progress_slot(k))] = 1;
  // A mark against every line of the review: retired on each line then (the
  // top ten and every highlighted position the tests take), and on the lines
  // now kadoban, promoted and new ozeki in turn.
  sindesi_count = 0;
  // The count doubles as the write index, which is why it is set to 0 first; it ends at 12.
  for (const int p : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 20, 90}) sindesi_list[u(sindesi_count++)] = progress_slot(p);
  shoushin_count = ozeki_count = 0;
  for (int p = 0; p < 10; ++p) {
    // Positions 0 to 3 become kadoban, 4 to 6 go on the shoushin list and 7 to 9 on the ozeki
    // list.
    if (p < 4) progress_at(p).kadoban = 1;
    else if (p < 7) shoushin_list[u(shoushin_count++)] = progress_slot(p);
    else ozeki_list[u(ozeki_count++)] = progress_slot(p);
  }
  return name;
}

void progress_messages_check(std::initializer_list<int> firsts) {
  for (const int first : firsts) {
    plat::test::queue_wait(50);  // an Enter typed just before is let go first
    // Queued before message_pair, which takes the Enter while it runs.
    press(KEY_INPUT_RETURN);
    message_pair(first, first + 1, colour_white());
    check_drawn_text();
  }
}

}  // namespace testing_support
