/*
 * Collects a day's bouts in memory and appends them to two families of numbered data files: the
 * step-by-step records of selected bouts, and a summary of each bout. bout_video_day_begin stamps
 * the date, bout_video_bout_begin prepares a bout's entry, bout_video_step_record adds to it while
 * the bout runs, and bout_video_day_append writes the result out. Until then everything lies in
 * global lists indexed by the bout's place in the day, partly here and partly in the engine's own
 * day lists. A family's data block and its index row succeed or are taken back together.
 */
#include "bout/driver/recording.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "bout/driver/bout_run.h"
#include "bout/engine/bout.h"
#include "model/file_io.h"
#include "model/paths.h"
#include "model/saved.h"
#include "model/settings.h"
#include "model/shell.h"
#include "model/world.h"
#include "model/world_reset.h"
#include "model/zero_fill.h"
#include "platform/win_files.h"
#include "ui/palette.h"
#include "ui/present.h"
#include "ui/prompts.h"

std::int32_t video_year = 0;
std::uint8_t video_month = 0;
std::uint8_t video_day = 0;
// 1 where the bout's steps go to the video file. The summary is written whatever the flag says.
DayList video_record_flag{};
DayList video_step_count{};
// Eight values per bout, read back by position in video_block_build: the two ids, then the a and b
// values of sinchou, taijuu and adjusted balance. A change of order must be made in both places.
std::array<std::array<std::int32_t, kVideoHeaderValues>, kRikisiCount> video_header_values{};
std::array<std::array<std::int32_t, kVideoStepSlots>, kRikisiCount> video_step_actor{};
std::array<std::array<std::array<std::uint8_t, kVideoStepStateBytes>, kVideoStepSlots>, kRikisiCount>
    video_step_bytes{};
std::array<std::int32_t, kRikisiCount> summary_id_a{}, summary_id_b{};
std::int32_t video_file_limit = rolling_file_limit;
// The file number and block size of the family handled last. Both families pass through the same
// two variables, so after a complete append they describe the summary family, unless its files
// were full.
std::uint8_t video_file_no = 0;
std::int32_t video_bytes = 0;

namespace {

bool unwritable_said = false;  // a recording file that could not be written has been said this run

// Puts the globals back to the values they are defined with. A new global that outlives a day
// needs its line here too, or it carries over through a world reset.
void recording_program_start() {
  video_year = 0;
  video_month = video_day = 0;
  zero_fill(video_record_flag);
  zero_fill(video_step_count);
  zero_fill(video_header_values);
  zero_fill(video_step_actor);
  zero_fill(video_step_bytes);
  zero_fill(summary_id_a);
  zero_fill(summary_id_b);
  video_file_limit = rolling_file_limit;
  video_file_no = 0;
  video_bytes = 0;
  unwritable_said = false;
}
// The initialiser does the registering, before main uses the module; the constant itself is not
// read.
[[maybe_unused]] const bool registered = world_reset_register(&recording_program_start);

// ---- field tables ------------------------------------------------------------------
#define F(T, field, kind) FIELD_DESC(T, field, kind, kKimariteBytes)
// clang-format off
constexpr FieldDesc kHeaderFields[] = {
    F(VideoBoutHeader, year, i32),      F(VideoBoutHeader, month, u8),          F(VideoBoutHeader, day, u8),
    F(VideoBoutHeader, step_count, u8), F(VideoBoutHeader, id_a, i32),          F(VideoBoutHeader, id_b, i32),
    F(VideoBoutHeader, sinchou_a, i32), F(VideoBoutHeader, sinchou_b, i32),     F(VideoBoutHeader, taijuu_a, i32),
    F(VideoBoutHeader, taijuu_b, i32),  F(VideoBoutHeader, balance_base_a, i32), F(VideoBoutHeader, balance_base_b, i32),
};
// clang-format on
static_assert(fields_cover(kHeaderFields, kVideoBoutHeaderBytes));

// clang-format off
constexpr FieldDesc kStepFields[] = {
    F(VideoStepRecord, actor_id, i32),     F(VideoStepRecord, joutai_self, i8),   F(VideoStepRecord, joutai_opp, i8),
    F(VideoStepRecord, balance_self, i8),  F(VideoStepRecord, balance_opp, i8),   F(VideoStepRecord, migite_self, i8),
    F(VideoStepRecord, migite_opp, i8),    F(VideoStepRecord, hidarite_self, i8), F(VideoStepRecord, hidarite_opp, i8),
    F(VideoStepRecord, ring_pos, i8),      F(VideoStepRecord, phase, i8),         F(VideoStepRecord, disp_side, i8),
    F(VideoStepRecord, event, u8),
};
// clang-format on
static_assert(fields_cover(kStepFields, kVideoStepRecordBytes));

#define S(field) F(VideoBoutSummary, field, u8)
// clang-format off
constexpr FieldDesc kSummaryFields[] = {
    F(VideoBoutSummary, year, i32), S(month), S(day), F(VideoBoutSummary, id_a, i32), F(VideoBoutSummary, id_b, i32),
    S(nerai_a), S(power_a), S(first_a), S(yotsu_a),
    S(power_raised_a), S(power_lowered_a), S(power_switched_a), S(sidestep_barred_a),
    S(nerai_b), S(power_b), S(first_b), S(yotsu_b),
    S(power_raised_b), S(power_lowered_b), S(power_switched_b), S(sidestep_barred_b),
    F(VideoBoutSummary, kimarite, text),
    S(time), S(result), S(day_offer_a), S(day_offer_b),
    S(count_osi_a), S(count_seme_a), S(count_nage_a), S(count_mawasi_a), S(count_makikae_a),
    S(count_osi_b), S(count_seme_b), S(count_nage_b), S(count_mawasi_b), S(count_makikae_b),
    S(count_ev109_a), S(count_ev108_a), S(count_ev102_a), S(count_ev104_a),
    S(grip_migi_uwate_a), S(grip_migi_sitate_a), S(grip_hidari_uwate_a), S(grip_hidari_sitate_a),
    S(count_ev109_b), S(count_ev108_b), S(count_ev102_b), S(count_ev104_b),
    S(grip_migi_uwate_b), S(grip_migi_sitate_b), S(grip_hidari_uwate_b), S(grip_hidari_sitate_b),
};
// clang-format on
static_assert(fields_cover(kSummaryFields, kVideoBoutSummaryBytes));
#undef S

// One row per appended day: the date, the number of the data file that took the block, and the
// block's length. The widths add up to 4 + 1 + 1 + 1 + 4 = 11 bytes.
constexpr FieldDesc kIndexFields[] = {
    F(VideoIndexEntry, year, i32),   F(VideoIndexEntry, month, u8),  F(VideoIndexEntry, day, u8),
    F(VideoIndexEntry, file_no, u8), F(VideoIndexEntry, bytes, i32),
};
static_assert(fields_cover(kIndexFields, kVideoIndexEntryBytes));
#undef F

// ---- the summary's byte fields and the day lists that hold them ----------------
struct SummaryByte {
  // Pairing the record's field with its day list lets one table serve both ends:
  // bout_video_bout_begin clears the lists through it and summary_block_build copies them out. A
  // byte field without a row here would be written as 0.
  std::uint8_t VideoBoutSummary::*field;
  DayList* list;
};
DaySideLists& side(int s) { return day_side_lists[static_cast<std::size_t>(s)]; }
// The charge block and the result block, in the summary's order.
const std::array<SummaryByte, 46> kSummaryBytes = {{
    {&VideoBoutSummary::nerai_a, &day_tatiai_nerai_a},
    {&VideoBoutSummary::power_a, &day_tatiai_power_a},
    {&VideoBoutSummary::first_a, &day_first_a},
    {&VideoBoutSummary::yotsu_a, &side(0).yotsu},
    {&VideoBoutSummary::power_raised_a, &day_charge_raised_a},
    {&VideoBoutSummary::power_lowered_a, &day_charge_softened_a},
    {&VideoBoutSummary::power_switched_a, &day_charge_changed_a},
    {&VideoBoutSummary::sidestep_barred_a, &day_henka_barred_a},
    {&VideoBoutSummary::nerai_b, &day_tatiai_nerai_b},
    {&VideoBoutSummary::power_b, &day_tatiai_power_b},
    {&VideoBoutSummary::first_b, &day_first_b},
    {&VideoBoutSummary::yotsu_b, &side(1).yotsu},
    {&VideoBoutSummary::power_raised_b, &day_charge_raised_b},
    {&VideoBoutSummary::power_lowered_b, &day_charge_softened_b},
    {&VideoBoutSummary::power_switched_b, &day_charge_changed_b},
    {&VideoBoutSummary::sidestep_barred_b, &day_henka_barred_b},
    {&VideoBoutSummary::time, &day_time},
    {&VideoBoutSummary::result, &day_result},
    {&VideoBoutSummary::day_offer_a, &day_offer_a},
    {&VideoBoutSummary::day_offer_b, &day_offer_b},
    {&VideoBoutSummary::count_osi_a, &side(0).osi},
    {&VideoBoutSummary::count_seme_a, &side(0).seme},
    {&VideoBoutSummary::count_nage_a, &side(0).nage},
    {&VideoBoutSummary::count_mawasi_a, &side(0).grip},
    {&VideoBoutSummary::count_makikae_a, &side(0).gripfight},
    {&VideoBoutSummary::count_osi_b, &side(1).osi},
    {&VideoBoutSummary::count_seme_b, &side(1).seme},
    {&VideoBoutSummary::count_nage_b, &side(1).nage},
    {&VideoBoutSummary::count_mawasi_b, &side(1).grip},
    {&VideoBoutSummary::count_makikae_b, &side(1).gripfight},
    {&VideoBoutSummary::count_ev109_a, &side(0).miai},
    {&VideoBoutSummary::count_ev108_a, &side(0).special},
    {&VideoBoutSummary::count_ev102_a, &side(0).edge_save},
    {&VideoBoutSummary::count_ev104_a, &side(0).edge_escape},
    {&VideoBoutSummary::grip_migi_uwate_a, &side(0).uwate_migi},
    {&VideoBoutSummary::grip_migi_sitate_a, &side(0).sitate_migi},
    {&VideoBoutSummary::grip_hidari_uwate_a, &side(0).uwate_hidari},
    {&VideoBoutSummary::grip_hidari_sitate_a, &side(0).sitate_hidari},
    {&VideoBoutSummary::count_ev109_b, &side(1).miai},
    {&VideoBoutSummary::count_ev108_b, &side(1).special},
    {&VideoBoutSummary::count_ev102_b, &side(1).edge_save},
    {&VideoBoutSummary::count_ev104_b, &side(1).edge_escape},
    {&VideoBoutSummary::grip_migi_uwate_b, &side(1).uwate_migi},
    {&VideoBoutSummary::grip_migi_sitate_b, &side(1).sitate_migi},
    {&VideoBoutSummary::grip_hidari_uwate_b, &side(1).uwate_hidari},
    {&VideoBoutSummary::grip_hidari_sitate_b, &side(1).sitate_hidari},
}};

// A negative number would turn into a huge index, so callers check or clamp first.
std::size_t at(int k) { return static_cast<std::size_t>(k); }
const RikisiRecord& rec(int slot) { return rikisi_table[at(slot)]; }
constexpr std::size_t kBalancePair = 8;  // blsettei 16 / 17

// The setting is an inclusive limit: at 5, a wrestler with banduke_nameid 5 is recorded, and one
// with 6 is recorded if he belongs to the own stable.
bool recorded(const RikisiRecord& r) { return r.heyaID == own_heya || r.banduke_nameid <= videokirokusettei; }

template <class R>
void record_append(std::vector<std::uint8_t>& out, std::span<const FieldDesc> fields, const R& rec) {
  // The old length is kept as an offset, not a pointer, because resize may move the buffer.
  const std::size_t at_end = out.size();
  out.resize(at_end + sizeof(R));
  fields_write(fields, &rec, out.data() + at_end);
}

void video_block_build(std::vector<std::uint8_t>& out) {
  // A count outside the lists is cut to their size; zero or less gives an empty block.
  const int n = std::clamp(day_record_count, 0, kRikisiCount);
  for (int k = 0; k < n; ++k) {
    if (video_record_flag[at(k)] != 1) continue;
    const auto& v = video_header_values[at(k)];
    const VideoBoutHeader h = {
        video_year, video_month, video_day, video_step_count[at(k)], v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]};
    record_append(out, kHeaderFields, h);
    // Records follow one another without separators: bouts of 3 and 5 steps give a header, 3
    // steps, a header, 5 steps. The step count in the header is what tells where the next header
    // begins.
    for (int s = 0; s < video_step_count[at(k)]; ++s) {
      VideoStepRecord step{};
      step.actor_id = video_step_actor[at(k)][at(s)];
      // Copies the state bytes in one piece over the fields from joutai_self to event. This holds
      // only while those twelve fields stay adjacent and in the order bout_video_step_record
      // stores them.
      std::memcpy(reinterpret_cast<std::uint8_t*>(&step) + offsetof(VideoStepRecord, joutai_self),
                  video_step_bytes[at(k)][at(s)].data(), kVideoStepStateBytes);
      record_append(out, kStepFields, step);
    }
  }
}

// Takes all bouts of the day, without looking at video_record_flag, so the two families may hold
// different numbers of bouts for the same day.
void summary_block_build(std::vector<std::uint8_t>& out) {
  const int n = std::clamp(day_record_count, 0, kRikisiCount);
  for (int k = 0; k < n; ++k) {
    VideoBoutSummary s{};
    s.year = video_year;
    s.month = video_month;
    s.day = video_day;
    s.id_a = summary_id_a[at(k)];
    s.id_b = summary_id_b[at(k)];
    for (const SummaryByte& b : kSummaryBytes) s.*b.field = (*b.list)[at(k)];
    std::memcpy(s.kimarite.data(), day_kimarite[at(k)].data(), kKimariteBytes);
    record_append(out, kSummaryFields, s);
  }
}

// ---- the append of one family ------------------------------------------------------
struct Family {
  // The format makes one path per file number, while a single index serves all numbers of the
  // family. The builder adds to the vector it is given.
  const char* data_format;
  const char* index_path;
  void (*build)(std::vector<std::uint8_t>&);
};
constexpr Family kFamilies[] = {
    {paths.video_n_dat, paths.video_index_dat, &video_block_build},
    {paths.v_n_dat, paths.v_index_dat, &summary_block_build},
};

// Opens for appending and tells the size the file had.
std::FILE* open_append(const char* path, long& size_before) {
  std::FILE* f = plat::open_file(path, "ab");
  if (f == nullptr) return nullptr;
  // In append mode the position before the first write is not dependable, so the end is sought
  // explicitly. A file whose size cannot be told is refused, since a failed write could not be cut
  // back.
  size_before = std::fseek(f, 0, SEEK_END) == 0 ? std::ftell(f) : -1;
  if (size_before < 0) {
    std::fclose(f);
    return nullptr;
  }
  return f;
}

bool write_closed(std::FILE* f, const std::uint8_t* data, std::size_t size) {
  // An empty block counts as written, so a day without recorded bouts still gets an index row,
  // with 0 bytes.
  const bool written = size == 0 || std::fwrite(data, 1, size, f) == size;
  // fclose stands first so that the file is closed even after a failed write. Its result counts
  // because buffered bytes may reach the disk, and fail, only at this point.
  return std::fclose(f) == 0 && written;
}

inline constexpr int kMsgRecordingsFull = 13862;
inline constexpr int kMsgRecordingsFullFile = 13863;
inline constexpr int kMsgRecordingUnwritable = 13893;  // and the two lines of what to do after the file

// A recording file that could not be written: the day goes unrecorded in its
// family, and the season goes on. The player is told the first time in a run
// (the file and what to do); a later day records again once it can.
void unwritable_say(const std::string& path) {
  // The flag is shared by both families, so a second failure on the same day stays silent as well.
  if (unwritable_said) return;
  unwritable_said = true;
  file_failure_notice(kMsgRecordingUnwritable, path);
}

// The number of the data file the day goes to: 0 when every number up to
// the last is full, -1 when the window went (game_state 1).
int data_file_choose(const char* format) {
  return numbered_file_pick([format](int n) { return numbered_path(format, n); }, kVideoFileLast, video_file_limit - 1,
                            0, true);
}

// False when the window went.
bool family_append(const Family& family) {
  // Tested before any file is touched, so a closing window leaves this family as it was.
  if (window_gone_check()) return false;
  const int n = data_file_choose(family.data_format);
  if (n < 0) return false;
  if (n == 0) {
    // Every numbered file is full: the day goes unrecorded, and the player
    // is told so.
    message_pair_file(kMsgRecordingsFull, kMsgRecordingsFullFile,
                      numbered_path(family.data_format, kVideoFileLast).c_str(), colour_white());
  } else {
    // The number is kept in one byte, here and in the index row, so kVideoFileLast must not exceed
    // 255.
    video_file_no = static_cast<std::uint8_t>(n);
    video_bytes = 0;
    const std::string data_path = numbered_path(family.data_format, n);
    long index_before = 0;
    long data_before = 0;
    // Both files are opened before either is written, so an index that cannot be opened is found
    // before the data file has grown.
    std::FILE* index = open_append(family.index_path, index_before);
    std::FILE* data = index == nullptr ? nullptr : open_append(data_path.c_str(), data_before);
    // A null data file stands for either failure, as it is not tried when the index failed; the
    // index pointer tells which path to name.
    if (data == nullptr) {
      if (index != nullptr) std::fclose(index);
      unwritable_say(index == nullptr ? family.index_path : data_path);
    } else {
      std::vector<std::uint8_t> block;
      family.build(block);
      // The data goes first, so that no index row describes a block that is not there. If a file
      // of 5000 bytes gets 300 of 800 bytes before the disk is full, it is cut back to 5000 and
      // the index gets no row.
      if (!write_closed(data, block.data(), block.size())) {
        std::fclose(index);
        file_cut_back(data_path, data_before);
        unwritable_say(data_path);
      } else {
        video_bytes = static_cast<std::int32_t>(block.size());
        // No offset is stored. Blocks are appended in the order of their rows: after rows of 300
        // and 450 bytes for the same file, the next block begins at 750.
        const VideoIndexEntry entry = {video_year, video_month, video_day, video_file_no, video_bytes};
        std::array<std::uint8_t, kVideoIndexEntryBytes> bytes{};
        fields_write(kIndexFields, &entry, bytes.data());
        // Without its row the block could not be found and would shift the start of those after
        // it, so both files go back to their earlier sizes.
        if (!write_closed(index, bytes.data(), bytes.size())) {
          file_cut_back(family.index_path, index_before);
          file_cut_back(data_path, data_before);
          unwritable_say(family.index_path);
        }
      }
    }
  }
  // The messages above may have seen the window close. A file that was full or unwritable does not
  // count as failure here.
  return !window_gone_check();
}

}  // namespace

// This and the three spans below refer to constant tables with static lifetime, so callers may
// keep them.
std::span<const FieldDesc> video_bout_header_fields() { return kHeaderFields; }
std::span<const FieldDesc> video_step_record_fields() { return kStepFields; }
std::span<const FieldDesc> video_bout_summary_fields() { return kSummaryFields; }
std::span<const FieldDesc> video_index_entry_fields() { return kIndexFields; }

// Copies the date, so the records keep it even if the game's calendar moves on before the append.
// The bout entries are not cleared here; bout_video_bout_begin does that one by one.
void bout_video_day_begin() {
  video_year = year;
  video_month = static_cast<std::uint8_t>(month);
  video_day = static_cast<std::uint8_t>(day);
  video_file_no = 0;
  video_bytes = 0;
}

void bout_video_bout_begin(int k, int a, int b) {
  // k is checked against the same range as the two wrestlers' slots; if one of the three is
  // invalid, the entry stays untouched.
  if (!rikisi_slot_valid(k) || !rikisi_slot_valid(a) || !rikisi_slot_valid(b)) return;
  const std::size_t e = at(k);
  const RikisiRecord& ra = rec(a);
  const RikisiRecord& rb = rec(b);
  summary_id_a[e] = ra.rikisiID;
  summary_id_b[e] = rb.rikisiID;
  // Taken at the start of the bout, so later changes to a wrestler's body or balance do not reach
  // the record.
  video_header_values[e] = {ra.rikisiID,
                            rb.rikisiID,
                            ra.nouryoku.sinchou,
                            rb.nouryoku.sinchou,
                            ra.nouryoku.taijuu,
                            rb.nouryoku.taijuu,
                            blsettei_ratio_apply(ra.nouryoku.baransu, kBalancePair),
                            blsettei_ratio_apply(rb.nouryoku.baransu, kBalancePair)};
  // These are the engine's live lists for the day. The call must come before the bout writes to
  // them, or its results would be wiped.
  for (const SummaryByte& s : kSummaryBytes) (*s.list)[e] = 0;
  video_step_count[e] = 0;
  // One wrestler who qualifies is enough to record the bout.
  video_record_flag[e] = recorded(ra) || recorded(rb) ? 1 : 0;
}

// A nonzero event is stored as the step's last byte; with 0 the chosen_waza takes its place.
void bout_video_step_record(int event) {
  const std::size_t k = day_entry();
  // Steps are kept for unflagged bouts too and dropped at the append. The count stops at
  // kVideoStepsKept, and later steps overwrite the one slot after the kept ones, which is not
  // written out. With 3 kept, the fourth and fifth step both land in slot 3, so kVideoStepSlots
  // must be larger than kVideoStepsKept.
  const std::size_t s = video_step_count[k];
  // An acting slot outside the table is recorded as id 0.
  video_step_actor[k][s] = rikisi_slot_valid(acting_rikisi) ? rec(acting_rikisi).rikisiID : 0;
  const BoutContext& c = bout_context;
  // Keeps the low eight bits. -1 becomes 255 and reads as -1 again in a signed field, but 300
  // would become 44.
  const auto low = [](std::int32_t v) { return static_cast<std::uint8_t>(v & 0xFF); };
  // clang-format off
  video_step_bytes[k][s] = {low(c.joutai_self),   low(c.joutai_opp),    low(c.balance_self), low(c.balance_opp),
                            low(c.migite_self),   low(c.migite_opp),    low(c.hidarite_self), low(c.hidarite_opp),
                            low(c.ring_pos),      low(c.phase),         low(disp_side),       low(event != 0 ? event : chosen_waza)};
  // clang-format on
  if (video_step_count[k] < kVideoStepsKept) ++video_step_count[k];
}

bool bout_video_day_append() {
  for (const Family& f : kFamilies) {
    // When the window goes during the first family, the second is not begun; what the first has
    // already written stays. True means the season can go on, not that both files were written.
    if (!family_append(f)) return false;
  }
  return true;
}
