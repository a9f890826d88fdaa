#include "newworld/new_world.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "ai/learned_scores.h"
#include "model/file_io.h"
#include "model/keiko_plan.h"
#include "model/le.h"
#include "model/paths.h"
#include "model/pattern_files.h"
#include "model/saved.h"
#include "model/settings.h"
#include "model/settings_files.h"
#include "model/shell.h"
#include "model/text_field.h"
#include "model/ui_text.h"
#include "model/world.h"
#include "newworld/founding.h"
#include "persist/csv_snapshot.h"
#include "persist/folders.h"
#include "persist/working_set.h"
#include "persist/wrestler_csv.h"
#include "platform/cp932.h"
#include "platform/kit.h"
#include "platform/win_files.h"
#include "schedule/archive.h"
#include "schedule/draft.h"
#include "tournament_rules/withdrawals.h"
#include "ui/confirm_page.h"
#include "ui/palette.h"
#include "ui/present.h"
#include "world/derived_lists.h"
#include "world/elders.h"
#include "world/generation.h"
#include "world/ring_names.h"
#include "world/training_defaults.h"

namespace {

constexpr ConfirmPage kConfirmation{1146, 250, 1147, 1148, 1149, 1150};

constexpr int kNoticeX = 187;
constexpr int kNoticeY = 369;
constexpr int kLineHeight = 16;

// ---- the files a new world writes ------------------------------------------------------
static_assert(kKeikoPlanBytes == sizeof keiko_plan && kKeikoPlanBytes == 566'400);

// A file of the step that writes the histories: its content is the slot CSV
// default of the same name, the given header line, or nothing; `message`
// is the first of the two entries shown when it cannot be written.
struct WorldFile {
  const char* path;
  bool slot_csv;              // content as the slot folders' file of this name
  const char* const* header;  // its UTF-8 header line, or nullptr
  int message;
};
constexpr std::array<WorldFile, 14> kFilesBeforeLog = {{
    {paths.taisen_new_csv, true, nullptr, 4524},
    {paths.taisen_csv, true, nullptr, 4526},
    {paths.nouryoku_csv, true, nullptr, 4528},
    {paths.banduke_csv, true, nullptr, 4530},
    {paths.sikona_csv, true, nullptr, 4532},
    {paths.shozoku_csv, true, nullptr, 4534},
    {paths.prize_csv, true, nullptr, 4536},
    {paths.heyadata_csv, true, nullptr, 4538},
    {paths.rekidai_saitashourikisi_dat, false, nullptr, 4540},
    {paths.rekidai100_saitashourikisi_dat, false, nullptr, 4542},
    {paths.temp_saitashourikisi_dat, false, nullptr, 4544},
    {paths.rekidai_yuushourikisi_dat, false, nullptr, 4546},
    {paths.tosiyori_csv, false, &kCsvTosiyoriHeader, 4548},
    {paths.itimon_csv, false, &kCsvItimonHeader, 4550},
}};
constexpr const char* kEventlogPath = paths.eventlog_txt;
constexpr int kEventlogMessage = 4552;
constexpr int kTrainingMessage = 4578;    // data/dat/training.dat cannot be written
constexpr int kSaveRemoveMessage = 4580;  // the old data/save.dat cannot be removed
constexpr std::array<WorldFile, 12> kFilesAfterLog = {{
    {paths.rekidai_yuushourikisi_tournament_dat, false, nullptr, 4554},
    {paths.rekidai_ginoushourikisi_dat, false, nullptr, 4556},
    {paths.rekidai_kantoushourikisi_dat, false, nullptr, 4558},
    {paths.rekidai_shukunshourikisi_dat, false, nullptr, 4560},
    {paths.rekidai_yokoduna_dat, false, nullptr, 4562},
    {paths.temp_rikisibetukiroku_dat, false, nullptr, 4564},
    {paths.rikisibetukiroku_dat, false, nullptr, 4566},
    {paths.retirerikisi_dat, false, nullptr, 4568},
    {paths.r_kiroku_dat, false, nullptr, 4570},
    {paths.tosiyori_dat, false, nullptr, 4572},
    {paths.r_rikisibetu_dat, false, nullptr, 4574},
    {paths.bandukekiroku_dat, false, nullptr, 4576},
}};

// ---- the inputs checked before anything changes ------------------------------------
// A file the sequence reads later, the size below which it is unusable, and
// the message pair the step that reads it would show.
struct Input {
  const char* path;
  std::size_t min_bytes;
  int message;
  bool names_file = false;  // the message's second line names the file read (%s)
};

// The inputs in the order the sequence reads them; English mode reads the
// English pattern tables and the English hometown and rank-name files too.
std::vector<Input> inputs_needed() {
  const bool english = langmode == 1;
  std::vector<Input> in = {
      {paths.hometownstring_dat, sizeof hometown_table, 6291},
  };
  if (english) in.push_back({paths.hometownstring_eng_csv, 1, 6293});
  in.push_back({tatiai_pattern_path(), kTatiaiPatternFileBytes, 6295, true});
  in.push_back({waza_pattern_path(), kWazaPatternFileBytes, 6297, true});
  in.push_back({paths.bandukenamestring_dat, sizeof banduke_name, 6301, true});
  if (english) in.push_back({paths.bandukenamestring_eng_dat, sizeof banduke_name, 6301, true});
  // The name tables hold rows of their own width; one row is usable.
  in.push_back({paths.namestring_tosiyori_dat, 12, 6279});
  in.push_back({paths.namestring_tosiyori_genekisikona_dat, 12, 6281});
  in.push_back({paths.namestring_mid_dat, 9, kNewWorldFragmentMessages});
  in.push_back({paths.namestring_mae_dat, 5, kNewWorldFragmentMessages + 2});
  in.push_back({paths.namestring_ato_dat, 5, kNewWorldFragmentMessages + 4});
  in.push_back({paths.namestring_heyabetu_dat, 5, kNewWorldFragmentMessages + 6});
  return in;
}

bool file_has_bytes(const char* path, std::size_t min_bytes) {
  std::FILE* f = plat::open_file(path, "rb");
  if (f == nullptr) return false;
  const bool sized = std::fseek(f, 0, SEEK_END) == 0;
  const long size = sized ? std::ftell(f) : -1;
  std::fclose(f);
  return size >= 0 && static_cast<std::size_t>(size) >= min_bytes;
}

// False (after the message, game_state 1) when an input is missing or short.
bool inputs_check() {
  for (const Input& in : inputs_needed()) {
    if (file_has_bytes(in.path, in.min_bytes)) continue;
    if (in.names_file) {
      message_pair_file_quit(in.message, in.path, colour_white());
    } else {
      message_pair_quit(in.message, colour_white());
    }
    return false;
  }
  return true;
}

// ---- small helpers ---------------------------------------------------------------------

void notice_draw(std::initializer_list<int> entries) {
  ClearDrawScreen();
  int y = kNoticeY;
  for (int e : entries) {
    DrawString(kNoticeX, y, ui(e), colour_text());
    y += kLineHeight;
  }
  present_frame();
}

std::string world_file_content(const WorldFile& f) {
  if (f.slot_csv) return slot_csv_default_text(path_name(f.path));
  if (f.header != nullptr) return plat::cp932_from_utf8(*f.header) + kCsvLineEnd;
  return {};
}

// Writes the file; on failure shows its message pair and ends the program.
bool world_file_write(const char* path, const std::string& content, int message) {
  if (file_write_replace(path, content.data(), content.size()) == 0) return true;
  message_pair_file_end(message, path);
  return false;
}

template <std::size_t N>
bool world_files_write(const std::array<WorldFile, N>& files) {
  for (const WorldFile& f : files) {
    if (!world_file_write(f.path, world_file_content(f), f.message)) return false;
  }
  return true;
}

// Creates the empty files 0..count-1 of a numbered family (one that cannot
// be created is skipped), checking the window after each.
bool empty_files_create(const char* family, int count) {
  for (int n = 0; n < count; ++n) {
    file_write_replace(numbered_path(family, n).c_str(), "", 0);
    if (window_gone_check()) return false;
  }
  return true;
}

// ---- steps ------------------------------------------------------------------------------
// True when the player confirmed; false when he declined, went back
// to the running game or the window is gone.
bool confirmation_run() {
  switch (confirm_page(kConfirmation)) {
    case ConfirmChoice::gone:
    case ConfirmChoice::back: return false;
    case ConfirmChoice::resume: screen_id = ScreenId::season; return false;
    case ConfirmChoice::confirm: break;
  }
  screen_id = ScreenId::season;
  ClearDrawScreen();
  DrawString(kNoticeX, kNoticeY, ui(1151), colour_text());
  present_frame();
  return !window_gone_check();
}

// The training plan, the AI training memo, the action statistics and
// the learning tables.
bool learning_reset() {
  for (auto& row : keiko_plan) row.fill(0);
  waza_stats_clear();
  waza_run_stats_and_ai_keiko_clear();
  if (memoryfusokuflag != 1) {
    notice_draw({1152});
    if (window_gone_check()) return false;
    learning_new_world_fill();
  }
  for (auto& row : meet_count) row.fill(0);
  learn_threshold.fill(learn_threshold_default);
  return true;
}

// The saved world's archives are about to be emptied. A save whose commit is
// whole stays, with its commit, until the new world's first save replaces
// both: however the program ends before that, the next start brings the saved
// world's files back. So does one whose commit Continue refuses as damaged:
// the save and its commit stay as they were, refused as before. A save without
// a commit goes first, so that no later start continues it over the new
// world's files; a save that stays then (it cannot be removed) stops the new
// world before anything is emptied.
bool old_save_invalidate() {
  if (working_set_held()) return true;
  if (DeleteFileA(paths.save_dat) != FALSE || GetLastError() == ERROR_FILE_NOT_FOUND ||
      GetLastError() == ERROR_PATH_NOT_FOUND) {
    working_set_forget();  // the old world's committed files go with it
    return true;
  }
  message_pair_file_end(kSaveRemoveMessage, paths.save_dat);
  return false;
}

// The old save, the two data folders, then the zeroed training plan. False
// (after its message, game_state 1) when the save stays or the plan cannot
// be written: a world without its plan cannot be continued.
bool folders_clear() {
  if (!old_save_invalidate()) return false;
  if (data_csv_folder_clear() != 1) notice_page({{ui(4522), kNoticeX, kNoticeY, colour_text()}});
  if (data_dat_folder_clear() != 1) notice_page({{ui(4523), kNoticeX, kNoticeY, colour_text()}});
  if (keiko_plan_write() == 0) return true;
  message_pair_file_end(kTrainingMessage, file_failure_last());
  return false;
}

// The eleven top-100 record files, 100 placeholder rows each.
void record_files_write() {
  text_field_set(sikona_table[0], "none");
  text_field_set(heya_name[0], "none");
  for (const char* file : kKirokuFiles) {
    kiroku_placeholder_file_write(path_join(paths.data_folder, file).c_str());  // a failure is skipped
  }
}

// Economy and the saved scalars of the other screens.
void economy_and_scalars_reset() {
  for (auto& item : keiko_item_table) item.item_count = 0;
  keiko_item_catalogue_set();
  heya_training_capacity.fill(18);
  for (int w = 0; w < kRikisiCount; ++w) {
    houshoukin[w] = 0;
    seichou_kind[w] = 1;
    seichou_work[w] = 1;
    keikoryou_row_defaults(w);
    nouryoku_prev[w].fill(0);
  }
  for (auto& row : reserved_style_table) row.fill(kReservedStyleFill);

  fast_forward_mode = kFastForwardOff;
  fast_forward_day = kFastForwardNoDay;
  day_bout_index = 0;
  yuushou_rikisi[0] = 0;
  shoushin_count = 0;
  ozeki_count = 0;
  rikisi_serial_next = 0;
  heya_serial_next = 0;
  itimon_serial_next = 0;
  tournament_count = 0;
  day = 1;
  month = 1;
  year = 1;
  // The saved positions of the wrestler, stable, banzuke, records and archive screens.
  for (std::int32_t* v : {&selected_rikisi, &rikisi_page_no, &rikisi_page_row, &rikisi_list_mode, &heya_page_no,
                          &heya_page_row, &selected_heya, &own_list_row, &kansen_page_no, &kansen_page_row,
                          &rikisi_page_tab, &rinne_page_no, &rinne_page_row, &banduke_scroll, &banduke_view_archived,
                          &banduke_archive_scroll, &history_pick, &kiroku_category, &tournament_kiroku_page}) {
    *v = 0;
  }
  kiroku_page.fill(0);
  history_page.fill(0);
  yuushou_total = 0;
  yokoduna_number = 0;
  for (RecordHolder& r : record_holders) {
    r.value = 0;
    r.year = 0;
    r.month = 0;
    text_field_set(r.sikona, "none");
    text_field_set(r.heya, "none");
  }
  banduke_archive_pick = 1;
  basho_count = 0;
  game_mode.fill(0);
  hometown_use_count.fill(0);
  reserved_heya.fill(0);
}

// Every wrestler slot's flags, tactics, career counters and histories.
void wrestlers_reset() {
  sakusen_table_defaults();
  for (int w = 0; w < kRikisiCount; ++w) {
    kyuujou_flag[w] = 0;
    binnshousei_na_max[w] = 0;
    sutamina_na_max[w] = 0;

    RikisiRecord& r = rikisi_table[w];
    r.sakusen = 0;
    rikisi_tactic_defaults(r);  // with style 0 the charge candidates are 0-4
    r.kimarite_rate.fill(0);
    r.kimarite_count.fill(0);
    r.renshou = r.renpai = r.now_renshou = r.now_renpai = 0;
    r.ai_keiko_count = 0;
    r.kansenflag = r.sousaflag = 0;
    r.wintotal = r.losttotal = r.makuuti_win = r.makuuti_lost = 0;
    r.ginoushousuu = r.kantoushousuu = r.shukunshousuu = r.kinbosisuu = r.yuushoukaisuu = 0;
    r.win_yokoduna = r.win_oozeki = 0;
    r.offer_today = r.offer_target = r.rinne = r.kadoban = r.moto_oozeki = 0;
    r.oozeki_yuushou.fill(0);
    r.sanyaku_win.fill(0);
    r.sindesi_flag = 0;
    r.aite_win.fill(0);
    r.aite_lost.fill(0);

    kyuujou_day[w].fill(0);
    r.offer_day.fill(0);
    r.winflag.fill(0);
    r.lostflag.fill(0);
    for (auto& k : r.kimarite) k.fill('\0');

    rikisi_histories_clear(r);
  }
}

// Every stable's money and its part in bout-arrangement offers.
void offers_reset() {
  for (HeyaRecord& h : heya_table) {
    h.points = 0;
    h.member_bonus = 0;
  }
  for (HeyaRecord& h : heya_table) {
    h.offer_flag = GetRand(99) < kOfferHeyaPercent ? 1 : 0;
    h.points = 1000 + GetRand(2000);
    h.offer_balance.fill(0);
  }
  const int p = GetRand(kHeyaCount - 2) + 1;
  heya_table[p].offer_flag = 1;
  for (int h = 0; h < kHeyaCount; ++h) {
    const std::int32_t d = GetRand(4) - 2;
    if (heya_table[h].offer_flag == 1 && h != own_heya) {
      heya_table[p].offer_balance[h] = d;
      heya_table[h].offer_balance[p] = -d;
    }
  }
  if (heya_id_valid(own_heya)) {
    heya_table[own_heya].offer_flag = 1;
    heya_table[own_heya].points = 1000;
  }
}

// The history files, the per-stock and per-wrestler files and the archives.
bool history_files_write() {
  if (!world_files_write(kFilesBeforeLog)) return false;
  char log[32];
  std::snprintf(log, sizeof log, "%d年%d月\n", year, month);
  if (!world_file_write(kEventlogPath, plat::cp932_from_utf8(log), kEventlogMessage)) return false;
  if (!empty_files_create(paths.hyoji_tosiyori_n_dat, kTosiyoriStockEnd)) return false;
  if (!empty_files_create(paths.kyuujou_n_dat, kRikisiCount)) return false;
  for (const char* path : {paths.r_kyuujou_index_dat, paths.r_kyuujou_dat}) {
    file_write_replace(path, "", 0);
    if (window_gone_check()) return false;
  }
  return world_files_write(kFilesAfterLog);
}

// Computer stables take their masters' names; elder row 0 and
// faction 0 carry the player's stable name.
void stable_names_set() {
  for (int t = 1; t < kTosiyoriCount; ++t) {
    const TosiyoriRecord& row = tosiyori_table[t];
    if (row.sisyou_flag == 1 && heya_id_valid(row.heyaID)) heya_name[row.heyaID] = row.tosiyori_name;
  }
  tosiyori_table[0].tosiyori_name = heya_name[0];
  itimon_table[0].itimon_name = heya_name[0];
}

// Stables without an elder or a name hand their wrestlers to stables with
// both (each taking them while it has fewer than 20).
void memberships_settle() {
  heya_member_count_rebuild();
  heya_members_rebuild();
  const HeyaMarks open = heya_open_marks();
  for (int h = 0; h < kHeyaCount; ++h) {
    if (open[h]) continue;
    int next = 0;
    for (int i = 1; i < kHeyaCount && heya_member_count[h] > 0; ++i) {
      if (!open[i]) continue;
      while (heya_member_count[i] < kHeyaMemberMax && heya_member_count[h] > 0 && next < kHeyaMemberMax) {
        const std::int32_t slot = heya_members[h][next++];
        if (!rikisi_slot_valid(slot)) break;
        rikisi_table[slot].heyaID = static_cast<std::int8_t>(i);
        ++heya_member_count[i];
        --heya_member_count[h];
      }
    }
  }
  heya_member_count_rebuild();
}

// The pre-tournament withdrawals and their list in ranking order.
void withdrawals_decide() {
  if (kyuujousettei != 1) return;
  kyuujou_before_basho_decide();
  ranking_lists_rebuild();
}

// Serials of the stables with members and of every faction slot.
void serials_set() {
  heya_member_count_rebuild();
  heya_serial_next = 0;
  for (int h = 0; h < kHeyaCount; ++h) {
    HeyaRecord& r = heya_table[h];
    if (heya_member_count[h] > 0) {
      r.heya_serial = heya_serial_next++;
      r.founded_year = 1;
      r.founded_month = 1;
    } else {
      r.heya_serial = -1;
    }
  }
  itimon_serial_next = 0;
  for (ItimonRecord& i : itimon_table) {
    i.itimon_serial = itimon_serial_next++;
    i.founded_year = 1;
    i.founded_month = 1;
  }
}

// The computer's tactic mode of every wrestler by his stable's control mode.
void computer_tactics_set() {
  const bool player_trains = play_mode() == kPlayModeOwnTraining;
  for (int w = 0; w < kRikisiCount; ++w) {
    const int h = rikisi_table[w].heyaID;
    if (!heya_id_valid(h)) continue;
    std::int8_t& mode = sakusen_table[w].mode;
    const std::uint8_t control = heya_control_mode[h];
    if (control == heya_control::gakushuu) {
      if (memoryfusokuflag == 0) mode = sakusen_mode::gakushuu;
    } else if (control == heya_control::deep) {
      mode = sakusen_mode::deep;
    } else {
      continue;
    }
    if (h == own_heya && player_trains) mode = sakusen_mode::kitei;
  }
}

}  // namespace

// ---- the screens -------------------------------------------------------------------------
void new_game_start() {
  if (!confirmation_run()) return;
  if (!inputs_check() || !folder_lock_kept()) return;
  plat::input_backlog_mark();

  // No world while it is built.
  game_state = kGameStateNoWorld;
  year = 0;
  month = 0;
  game_mode[kGameModeOwnHeyaOnly] = 0;

  if (!learning_reset()) return;
  refresh_if_stale();
  if (!folders_clear()) return;
  refresh_if_stale();
  record_files_write();
  economy_and_scalars_reset();
  wrestlers_reset();
  offers_reset();
  refresh_if_stale();

  // The history files.
  notice_draw({1241, 1242});
  if (!history_files_write()) return;

  // The founding (with the generation of the wrestlers), then the elders.
  if (window_gone_check()) return;
  if (own_heya_establish() != 0 || game_state == kGameStateQuit) return;
  if (window_gone_check()) return;
  if (tosiyori_init() != 0) return;
  refresh_if_stale();

  stable_names_set();
  memberships_settle();
  refresh_if_stale();

  // Ring names of the computer stables' wrestlers, unless they came
  // from a wrestler CSV file during the founding.
  if (name_fragments_load() != 0) return;
  const bool imported = csv_import_on_founding == 1;
  csv_import_on_founding = 0;
  if (!imported && ring_names_generate_all() != 0) return;

  heya_members_rebuild();
  notice_draw({1243, 1244});
  if (window_gone_check()) return;

  withdrawals_decide();
  serials_set();
  refresh_if_stale();

  // The first archive entries, the first draft schedule, the snapshots.
  if (banduke_archive_write() != 1) return;
  if (kyuujousettei == 1) {
    torikumi_plan_next_kyuujou();
  } else {
    torikumi_plan_next();
  }
  if (game_state == kGameStateQuit) return;
  csv_temp_write();

  if (window_gone_check() || game_state == kGameStateQuit) return;
  computer_tactics_set();
  day = 11;
  game_state = kGameStateRunning;
}
