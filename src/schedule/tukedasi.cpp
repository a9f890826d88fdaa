// The tsukedashi debut: at most one recruit a season starts at the foot of
// sandanme or in the middle of makusita, chosen here from the season's
// recruits by their potentials and chance unless the recruiting step named
// one, then practises with the maegasira.
#include <string>

#include "bout/driver/practice.h"
#include "model/file_io.h"
#include "model/paths.h"
#include "model/saved.h"
#include "model/shell.h"
#include "model/ui_text.h"
#include "model/world.h"
#include "platform/cp932.h"
#include "platform/format.h"
#include "platform/kit.h"
#include "schedule/banduke_work.h"
#include "tournament_rules/withdrawals.h"
#include "ui/palette.h"
#include "ui/present.h"
#include "world/growth.h"

namespace {

std::size_t at(int i) { return static_cast<std::size_t>(i); }

constexpr int kSandanmeKind = 1;
constexpr int kSandanmeDebutPos = 387;  // sandanme 100 west
constexpr int kMakusitaDebutPos = 98;   // makusita 16 east

bool debut_qualifies(int slot) {
  const NouryokuBlock& n = rikisi_table[at(slot)].nouryoku;
  const bool right = n.migiwanryoku_senzai > 50;
  const bool left = n.hidariwanryoku_senzai > 50;
  return n.tatiaijutu_senzai > 50 && n.juunansei > 50 && n.kerutikara_senzai > 140 && n.tossinnryoku_senzai > 40 &&
         ((right && (n.migikaesi_senzai > 50 || n.migisibori_senzai > 50)) ||
          (left && (n.hidarikaesi_senzai > 50 || n.hidarisibori_senzai > 50))) &&
         ((right && n.migiakuryoku_senzai > 50) || (left && n.hidariakuryoku_senzai > 50));
}

// Chooses the season's debutant among the recruits and grows him; false when
// the window went at the notice.
bool debutant_choose() {
  for (int i = 0; i < sindesi_count && i < kRikisiCount; ++i) {
    const int x = sindesi_list[at(i)];
    if (!rikisi_slot_valid(x) || !debut_qualifies(x) || GetRand(99) >= 50) continue;
    tukedasi_rikisi = x;
    tukedasi_kind = static_cast<std::int8_t>(GetRand(1));
    if (season_screen_shown()) {
      // Entry 9930, which only says to press a key, gives way to the notice's wait line.
      notice_page({{format_checked(ui(9929), {FormatArg(heya_name_of_slot(x)), FormatArg(sikona_of_slot(x))}), 100, 369,
                    colour_text()}});
      if (window_gone_check()) return false;
    }
    const int n = GetRand(6);
    const bool sandanme = tukedasi_kind == kSandanmeKind;
    const int steps = n * 6 + (sandanme ? 36 : 72);
    for (int k = 0; k < steps; ++k) rikisi_growth_apply(x);
    rikisi_table[at(x)].age = sandanme ? 18 : 21;
    return true;
  }
  return true;
}

}  // namespace

bool tukedasi_debut(BandukeWork& w) {
  if (tukedasi_rikisi == -1 && !debutant_choose()) return false;
  const int d = tukedasi_rikisi;
  if (!rikisi_slot_valid(d)) return true;

  int p = 0;
  while (p < kRikisiCount && w.list[at(p)] != d) ++p;
  const int t = tukedasi_kind == kSandanmeKind ? kSandanmeDebutPos : kMakusitaDebutPos;
  if (p < kRikisiCount && t < p) w.move_up(p, t);

  static const std::string format = plat::cp932_from_utf8("%s部屋から%sが付け出しデビューしました！！");
  if (!eventlog_write(format_checked(format.c_str(), {FormatArg(heya_name_of_slot(d)), FormatArg(sikona_of_slot(d))}) +
                      "\n")) {
    message_pair_file_end(9931, paths.eventlog_txt);
    return false;
  }
  if (window_gone_check()) return false;

  if (memoryfusokuflag != 1) {
    ClearDrawScreen();
    DrawString(100, 240, ui(9933), colour_text());
    present_frame();
    keiko_maegasira_run(d);
    if (game_state == kGameStateQuit) return false;
  }
  tukedasi_rikisi = -1;
  return true;
}
