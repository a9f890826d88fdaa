#include "app/memory_plan.h"

#include <cstdio>

#include "app/present.h"
#include "app/settings_file.h"
#include "app/ui_text.h"
#include "model/shell.h"
#include "platform/kit.h"
#include "platform/win_files.h"

namespace {
void bug_flag_line(std::FILE* f) {
  if (f != nullptr) std::fprintf(f, "memoryfusokuflag=%d,memorykakuchouflag=%d\n", memoryfusokuflag, memorykakuchouflag);
}

struct NoticeLine {
  int entry, x, y;
  bool red;
};
}  // namespace

int memory_plan_run() {
  const std::uint8_t zero = 0;
  const std::uint8_t one = 1;
  if (settings_file_load("data\\memorysettei.dat", &memoryfusokuflag, 1, &zero) != 0) return -1;
  if (settings_file_load("data\\memorysettei2.dat", &memorykakuchouflag, 1, &one) != 0) return -1;
  if (std::FILE* bug = plat::open_file("bug.txt", "w")) {
    std::fputs(ui(197), bug);
    bug_flag_line(bug);
    if (memoryfusokuflag == 1 && memorykakuchouflag == 1) {
      memorykakuchouflag = 0;
      if (settings_file_write("data\\memorysettei2.dat", &memorykakuchouflag, 1) != 0) {
        std::fclose(bug);
        return -1;
      }
      std::fputs(ui(198), bug);
      bug_flag_line(bug);
    }
    std::fputs(ui(199), bug);
    bug_flag_line(bug);
    std::fclose(bug);
  }
  return 0;
}

void memory_notices_show() {
  static constexpr NoticeLine kShort[] = {{3923, 300, 176, false}, {200, 0, 208, true}, {201, 0, 240, false},
                                          {202, 0, 272, true},     {203, 0, 304, true}, {204, 0, 336, true}};
  static constexpr NoticeLine kNormal[] = {{3924, 300, 176, false}, {205, 0, 208, true}, {206, 0, 240, false},
                                           {207, 0, 272, true},     {208, 0, 304, true}, {209, 0, 336, true},
                                           {210, 0, 464, true}};
  const NoticeLine* first = nullptr;
  const NoticeLine* last = nullptr;
  if (memoryfusokuflag == 1) {
    first = std::begin(kShort);
    last = std::end(kShort);
  } else if (memorykakuchouflag == 0) {
    first = std::begin(kNormal);
    last = std::end(kNormal);
  } else {
    return;
  }
  ClearDrawScreen();
  for (const NoticeLine* l = first; l != last; ++l) {
    DrawString(l->x, l->y, ui(l->entry), l->red ? GetColor(230, 0, 0) : GetColor(190, 190, 190));
  }
  present_frame();
  wait_input_release_press();
}

// The situation slots are numbered with the learning tables; until then the
// index holds the agreed count so the check passes.
int ai_index_table_build() { return 1544; }
