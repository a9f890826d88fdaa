#include "screens/wrestlers/retired/retire_search.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "model/le.h"
#include "model/record_files.h"
#include "model/shell.h"
#include "model/ui_text.h"
#include "model/world.h"
#include "platform/kit.h"
#include "platform/win_files.h"
#include "screens/wrestlers/retired/retire_index.h"
#include "ui/frame.h"
#include "ui/palette.h"
#include "ui/present.h"
#include "ui/prompts.h"

namespace {

constexpr std::int32_t kRow = static_cast<std::int32_t>(kRetireRikisiRecordBytes);
constexpr int kPageHits = 100;
constexpr int kPause = 200;

enum SearchMode : int { kByName = 1, kByStable = 2, kByHometown = 3, kById = 4 };

// The texts of one kind of search, as its table gives them.
struct ModeTexts {
  int prompt;        // three lines
  int hit_forward;   // + column
  int hit_backward;  // + column
  int no_hit;        // two lines: the second the press, said by the kit's wait line
  int next_backward, previous_backward;
  int next_forward, previous_forward;
  int page_label;  // %d the page
  int line;
  int back;
  int jump;
  int first_file_failed;     // two lines: retirerikisi.dat
  int numbered_file_failed;  // two lines: a numbered file
};
constexpr std::array<ModeTexts, 5> kModeTexts = {{
    {},
    {7908, 7919, 7928, 7933, 7935, 7936, 7937, 7938, 7939, 7940, 7941, 7942, 7911, 7913},
    {7954, 7965, 7974, 7980, 7982, 7983, 7984, 7985, 7986, 7987, 7988, 7989, 7957, 7959},
    {8005, 8016, 8025, 8030, 8032, 8033, 8034, 8035, 8036, 8037, 8038, 8039, 8008, 8010},
    {7998, 0, 0, 8003, 0, 0, 0, 0, 0, 0, 0, 0, 8001, 0},  // a later missing file ends the walk
}};
constexpr int kMenuLines = 7901;    // 7901, 7902
constexpr int kModeCaption = 7903;  // + mode - 1
constexpr int kMenuBack = 7907;
constexpr int kStableRow = 7951;  // + column: stable number, its name

using Hit = RetiredRecordFields;

struct Search {
  int mode = kByName;
  std::string text;                           // modes 1 and 3
  std::int32_t number = 0;                    // modes 2 and 4
  const std::vector<Hit>* records = nullptr;  // running number f is (*records)[f - 1]
  // The page shown.
  std::int32_t page = 1;
  bool forward = true;
  std::int32_t f = 1;
  std::int32_t page_start = 1;
  int hits = 0;
  std::array<std::int32_t, kPageHits + 1> hit_position{};
  std::array<const Hit*, kPageHits + 1> hit{};
};

bool matches(const Search& s, const Hit& h) {
  switch (s.mode) {
    case kByName: return std::strstr(h.sikona.data(), s.text.c_str()) != nullptr;
    case kByStable: return h.heyaID == s.number - 1;
    case kByHometown: return std::strstr(h.hometown.data(), s.text.c_str()) != nullptr;
    default: return h.id == s.number;
  }
}

void black_screen() {
  ClearDrawScreen();
  DrawBox(0, 0, 639, 479, colour_black(), 1);
}

// No record matched: the first line of the search's message on the kit's
// notice, whose wait line says what the second (a press goes on) would.
void no_hit_show(int first) { notice_page({{ui(first), 250, 208, colour_text()}}); }

// Waits `ms` when the window lives; false when it is gone (game_state 1).
bool pause_ok(int ms) {
  WaitTimer(ms);
  return !window_gone_check();
}

// The archive's records as the opening read them, or read now. After the
// message of a file that cannot be read, the records before it stay. False
// when the first file cannot be read (its message shown) or the window went.
bool records_read(Search& s) {
  const ModeTexts& t = kModeTexts[static_cast<std::size_t>(s.mode)];
  int failed_file = -1;
  const int r = retired_record_fields_read(failed_file);
  if (r == -1) return false;
  if (r == 0) {
    const int message = failed_file == 0 ? t.first_file_failed : t.numbered_file_failed;
    if (message != 0) message_pair(message, message + 1, colour_white());
    if (failed_file == 0 || window_gone_check()) return false;
  }
  s.records = &retired_record_fields();
  return true;
}

void slot_draw(const Search& s, int j, const Hit& h) {
  const ModeTexts& t = kModeTexts[static_cast<std::size_t>(s.mode)];
  const int c = j / 20;
  const int entry = (s.forward ? t.hit_forward : t.hit_backward) + c;
  DrawFormatString(128 * c, 16 * (j % 20), colour_choice(), ui(entry), kPageHits * (s.page - 1) + j + 1,
                   h.sikona.data());
}

// The hits of one page from s.f on, one record at a time in direction
// `step` (+1 forward, -1 back), up to the 101st, where s.f stays: that hit
// begins the next page forward, or ends the page before going back. With
// `draw` each hit of a forward page is drawn into its slot as it is found.
void scan(Search& s, int step, bool draw) {
  s.hits = 0;
  s.forward = step > 0;
  if (draw) black_screen();
  s.page_start = s.f;
  const auto n = static_cast<std::int32_t>(s.records->size());
  for (; s.f >= 1 && s.f <= n; s.f += step) {
    const Hit& h = (*s.records)[static_cast<std::size_t>(s.f - 1)];
    if (!matches(s, h)) continue;
    s.hit_position[static_cast<std::size_t>(s.hits)] = h.position;
    s.hit[static_cast<std::size_t>(s.hits)] = &h;
    if (draw && s.forward && s.hits < kPageHits) slot_draw(s, s.hits, h);
    if (++s.hits > kPageHits) return;
  }
}

void scan_forward(Search& s, bool draw) { scan(s, +1, draw); }

// A page scanned back, its hits shown in file order (the farthest of 101 left out).
void scan_backward(Search& s) {
  scan(s, -1, true);
  const int shown = std::min(s.hits, kPageHits);
  std::reverse(s.hit_position.begin(), s.hit_position.begin() + shown);
  std::reverse(s.hit.begin(), s.hit.begin() + shown);
  for (int j = 0; j < shown; ++j) slot_draw(s, j, *s.hit[static_cast<std::size_t>(j)]);
}

// Runs the hit list until a hit, a back or the window's end.
std::int32_t hit_list(Search& s, std::int32_t given) {
  const ModeTexts& t = kModeTexts[static_cast<std::size_t>(s.mode)];
  for (;;) {
    if (s.hits == 0) {
      no_hit_show(t.no_hit);
      return window_gone_check() ? -1 : given;
    }
    const bool has_next = !s.forward || s.hits > kPageHits;
    const bool has_previous = s.page > 1;
    if (has_next) DrawString(575, 401, ui(s.forward ? t.next_forward : t.next_backward), colour_choice());
    if (has_previous) DrawString(0, 401, ui(s.forward ? t.previous_forward : t.previous_backward), colour_choice());
    DrawFormatString(300, 401, colour_text(), ui(t.page_label), s.page);
    DrawString(187, 360, ui(t.line), colour_text());
    DrawString(280, 449, ui(t.back), colour_choice());
    DrawString(550, 449, ui(t.jump), colour_choice());
    present_frame();
    const int shown = std::min(s.hits, kPageHits);
    for (bool rescanned = false; !rescanned;) {
      if (window_gone_check()) return -1;
      refresh_if_stale();
      if (ui_rect_clicked(550, 449, 630, 464) == 1) {
        const std::int32_t n = prompt_number();
        if (n == -1 || window_gone_check()) return -1;
        if (n == kPromptCancelled) {
          s.f = s.page_start;
          if (s.forward) {
            scan_forward(s, true);
          } else {
            scan_backward(s);
          }
        } else {
          const std::int32_t target = std::max(n, 1);
          s.page = 1;
          s.f = 1;
          for (;;) {
            if (window_gone_check()) return -1;
            scan_forward(s, false);
            if (s.page == target || s.hits <= kPageHits) break;
            ++s.page;
          }
          s.f = s.page_start;
          scan_forward(s, true);
        }
        rescanned = true;
      } else if (ui_rect_clicked(280, 449, 360, 464) == 1) {
        return pause_ok(kPause) ? given : -1;
      } else if (has_next && ui_rect_clicked(575, 401, 639, 416) == 1) {
        if (!s.forward) s.f = s.page_start + 1;
        ++s.page;
        if (!pause_ok(kPause)) return -1;
        scan_forward(s, true);
        rescanned = true;
      } else if (has_previous && ui_rect_clicked(0, 401, 64, 416) == 1) {
        if (s.forward) s.f = s.page_start - 1;
        --s.page;
        if (!pause_ok(kPause)) return -1;
        scan_backward(s);
        rescanned = true;
      } else {
        for (int j = 0; j < shown; ++j) {
          const int c = j / 20;
          const int y = 16 * (j % 20);
          if (ui_rect_clicked(128 * c, y, 128 * c + 100, y + 15) == 1) {
            return pause_ok(kPause) ? s.hit_position[static_cast<std::size_t>(j)] : -1;
          }
        }
        Sleep(1);
      }
    }
  }
}

// The entry of the kind's value; false on a cancel.
bool value_entry(Search& s) {
  const ModeTexts& t = kModeTexts[static_cast<std::size_t>(s.mode)];
  if (s.mode == kByName) {
    ui_panel_frame_draw();
  } else {
    ClearDrawScreen();
  }
  if (s.mode == kByStable) {
    for (int h = 0; h < kHeyaCount; ++h) {
      const int c = h / 20;
      DrawFormatString(128 * c, 16 * (h % 20), colour_text(), ui(kStableRow + c), h + 1,
                       heya_name[static_cast<std::size_t>(h)].data());
    }
  }
  for (int i = 0; i < 3; ++i) DrawString(187, 417 + 16 * i, ui(t.prompt + i), colour_text());
  present_frame();
  if (s.mode == kByName || s.mode == kByHometown) {
    std::array<char, 28> buffer{};
    const int bytes = s.mode == kByName ? 10 : 26;
    if (KeyInputString(342, 449, bytes, buffer.data(), 1) != 1) return false;
    buffer.back() = '\0';
    s.text = buffer.data();
    return true;
  }
  const std::int32_t max = s.mode == kByStable ? 54 : 10'000'000;
  const std::int32_t min = s.mode == kByStable ? 1 : 0;
  const int n = KeyInputNumber(342, 449, max, min, 1);
  if (n < min || n > max) return false;
  s.number = n;
  return true;
}

// The menu; the kind picked, 0 for back, -1 when the window went.
int menu() {
  ui_panel_frame_draw();
  DrawString(187, 369, ui(kMenuLines), colour_text());
  DrawString(187, 385, ui(kMenuLines + 1), colour_text());
  for (int m = 0; m < 4; ++m) DrawString(187 + 100 * m, 403, ui(kModeCaption + m), colour_choice());
  DrawString(280, 449, ui(kMenuBack), colour_choice());
  present_frame();
  for (;;) {
    if (window_gone_check()) return -1;
    refresh_if_stale();
    if (ui_rect_clicked(280, 449, 360, 464) == 1) return pause_ok(kPause) ? 0 : -1;
    for (int m = 0; m < 4; ++m) {
      if (ui_rect_clicked(187 + 100 * m, 401, 237 + 100 * m, 416) == 1) return pause_ok(kPause) ? m + 1 : -1;
    }
    Sleep(1);
  }
}

}  // namespace

std::int32_t retirerikisi_search(std::int32_t position) {
  const int picked = menu();
  if (picked <= 0) return picked == 0 ? position : -1;
  auto s = std::make_unique<Search>();
  s->mode = picked;
  if (!value_entry(*s)) return window_gone_check() ? -1 : position;
  if (!records_read(*s)) return game_state == kGameStateQuit ? -1 : position;
  if (s->mode == kById) {
    for (const Hit& h : *s->records) {
      if (h.id == s->number) return h.position;
    }
    no_hit_show(kModeTexts[kById].no_hit);
    return window_gone_check() ? -1 : position;
  }
  s->page = 1;
  s->f = 1;
  scan_forward(*s, true);
  return hit_list(*s, position);
}
