// The recordings of a tournament day's bouts: every fought bout is captured
// into fixed tables while the day runs (k = day_record_count, its place among
// the day's fought bouts), and at the end of the day the whole day is
// appended to two families of numbered files under data\dat\, each with its
// index:
//   video<N>.dat + video_index.dat  the step recordings of the recorded bouts
//                                   (a VideoBoutHeader, then its steps);
//   v<N>.dat + v_index.dat          one VideoBoutSummary per fought bout.
// Each family takes one VideoIndexEntry per day, naming the data file N the
// day went to and the bytes it appended there.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "bout/driver/day_lists.h"
#include "model/field_table.h"

// ---- the stored records (headerless, little-endian, field by field) ----------------
struct [[gnu::packed]] VideoBoutHeader {
  std::int32_t year;            // 0
  std::uint8_t month;           // 4
  std::uint8_t day;             // 5 day of the month 11-25
  std::uint8_t step_count;      // 6 step records that follow, 0-99
  std::int32_t id_a;            // 7 rikisiID of the first wrestler
  std::int32_t id_b;            // 11 of the second
  std::int32_t sinchou_a;       // 15 heights and weights before the day's raise
  std::int32_t sinchou_b;       // 19
  std::int32_t taijuu_a;        // 23
  std::int32_t taijuu_b;        // 27
  std::int32_t balance_base_a;  // 31 baransu scaled by blsettei 16 / 17
  std::int32_t balance_base_b;  // 35
};
inline constexpr std::size_t kVideoBoutHeaderBytes = 39;
static_assert(sizeof(VideoBoutHeader) == kVideoBoutHeaderBytes);
static_assert(offsetof(VideoBoutHeader, id_a) == 7);
static_assert(offsetof(VideoBoutHeader, balance_base_b) == 35);

// One step: low bytes of the bout state as the step left it; _self is the actor's.
struct [[gnu::packed]] VideoStepRecord {
  std::int32_t actor_id;      // 0 rikisiID of the acting wrestler
  std::int8_t joutai_self;    // 4
  std::int8_t joutai_opp;     // 5
  std::int8_t balance_self;   // 6
  std::int8_t balance_opp;    // 7
  std::int8_t migite_self;    // 8
  std::int8_t migite_opp;     // 9
  std::int8_t hidarite_self;  // 10
  std::int8_t hidarite_opp;   // 11
  std::int8_t ring_pos;       // 12 seen from the first wrestler
  std::int8_t phase;          // 13
  std::int8_t disp_side;      // 14
  std::uint8_t event;         // 15 the applied action 0-21, or an event 101-118
};
inline constexpr std::size_t kVideoStepRecordBytes = 16;
inline constexpr int kVideoStepStateBytes = 12;  // offsets 4-15, as captured
static_assert(sizeof(VideoStepRecord) == kVideoStepRecordBytes);
static_assert(offsetof(VideoStepRecord, joutai_self) == 4);
static_assert(offsetof(VideoStepRecord, event) == 15);

struct [[gnu::packed]] VideoBoutSummary {
  std::int32_t year;   // 0
  std::uint8_t month;  // 4
  std::uint8_t day;    // 5
  std::int32_t id_a;   // 6
  std::int32_t id_b;   // 10
  // The charge block, per side: aim, power, acting first, formation at the
  // second step, and the charge's four changes.
  std::uint8_t nerai_a, power_a, first_a, yotsu_a;                                    // 14
  std::uint8_t power_raised_a, power_lowered_a, power_switched_a, sidestep_barred_a;  // 18
  std::uint8_t nerai_b, power_b, first_b, yotsu_b;                                    // 22
  std::uint8_t power_raised_b, power_lowered_b, power_switched_b, sidestep_barred_b;  // 26
  std::array<char, kKimariteBytes> kimarite;                                          // 30 8 bytes and a NUL
  // The result block.
  std::uint8_t time, result, day_offer_a, day_offer_b;                                            // 39
  std::uint8_t count_osi_a, count_seme_a, count_nage_a, count_mawasi_a, count_makikae_a;          // 43
  std::uint8_t count_osi_b, count_seme_b, count_nage_b, count_mawasi_b, count_makikae_b;          // 48
  std::uint8_t count_ev109_a, count_ev108_a, count_ev102_a, count_ev104_a;                        // 53
  std::uint8_t grip_migi_uwate_a, grip_migi_sitate_a, grip_hidari_uwate_a, grip_hidari_sitate_a;  // 57
  std::uint8_t count_ev109_b, count_ev108_b, count_ev102_b, count_ev104_b;                        // 61
  std::uint8_t grip_migi_uwate_b, grip_migi_sitate_b, grip_hidari_uwate_b, grip_hidari_sitate_b;  // 65
};
inline constexpr std::size_t kVideoBoutSummaryBytes = 69;
static_assert(sizeof(VideoBoutSummary) == kVideoBoutSummaryBytes);
static_assert(offsetof(VideoBoutSummary, nerai_a) == 14);
static_assert(offsetof(VideoBoutSummary, nerai_b) == 22);
static_assert(offsetof(VideoBoutSummary, kimarite) == 30);
static_assert(offsetof(VideoBoutSummary, time) == 39);
static_assert(offsetof(VideoBoutSummary, count_osi_b) == 48);
static_assert(offsetof(VideoBoutSummary, count_ev109_a) == 53);
static_assert(offsetof(VideoBoutSummary, count_ev109_b) == 61);
static_assert(offsetof(VideoBoutSummary, grip_hidari_sitate_b) == 68);

struct [[gnu::packed]] VideoIndexEntry {
  std::int32_t year;     // 0
  std::uint8_t month;    // 4
  std::uint8_t day;      // 5
  std::uint8_t file_no;  // 6 N of the data file, from 1
  std::int32_t bytes;    // 7 bytes the day appended to it
};
inline constexpr std::size_t kVideoIndexEntryBytes = 11;
static_assert(sizeof(VideoIndexEntry) == kVideoIndexEntryBytes);
static_assert(offsetof(VideoIndexEntry, bytes) == 7);

std::span<const FieldDesc> video_bout_header_fields();
std::span<const FieldDesc> video_step_record_fields();
std::span<const FieldDesc> video_bout_summary_fields();
std::span<const FieldDesc> video_index_entry_fields();

// ---- the capture -------------------------------------------------------------------
inline constexpr int kVideoStepSlots = 100;
inline constexpr int kVideoStepsKept = 99;  // the hundredth slot takes every later step
inline constexpr int kVideoFileLast = 255;  // file_no is one byte
inline constexpr int kVideoHeaderValues = 8;

extern std::int32_t video_year;
extern std::uint8_t video_month;
extern std::uint8_t video_day;
extern DayList video_record_flag;  // 1: bout k gets a step recording
extern DayList video_step_count;   // steps captured for bout k, 0-99
// id_a, id_b, sinchou_a, sinchou_b, taijuu_a, taijuu_b, balance_base_a, balance_base_b.
extern std::array<std::array<std::int32_t, kVideoHeaderValues>, kRikisiCount> video_header_values;
extern std::array<std::array<std::int32_t, kVideoStepSlots>, kRikisiCount> video_step_actor;
extern std::array<std::array<std::array<std::uint8_t, kVideoStepStateBytes>, kVideoStepSlots>, kRikisiCount>
    video_step_bytes;
extern std::array<std::int32_t, kRikisiCount> summary_id_a, summary_id_b;
// The size from which a data file takes no more days (rolling_file_limit at
// program start).
extern std::int32_t video_file_limit;
extern std::uint8_t video_file_no;  // data file of the family being appended
extern std::int32_t video_bytes;    // bytes appended to it so far

// The date of the day, and no data file chosen yet.
void bout_video_day_begin();
// Before fought bout k of a against b runs: the ids and the header values
// from the stored records, the bout's charge and result blocks in the day
// lists cleared, no step captured, and whether its steps are recorded (a
// wrestler of the player's stable, or a rank class up to videokirokusettei).
void bout_video_bout_begin(int k, int a, int b);
// One step of the running bout at k = day_record_count: the acting wrestler,
// the bout state's low bytes and the event code, or for 0 the applied action
// (chosen_waza). At most 99 steps are kept; the hundredth slot is overwritten.
void bout_video_step_record(int event);
// The day's append to both families: for each, the data file is chosen
// (video1.dat, video2.dat, ... up to 255: the first missing one or the first
// below video_file_limit), the data block and its index entry are written
// both or neither (a failed open skips both; a failed write cuts the data
// file back to its size before the day). The first file of a run that cannot
// be opened or written is said, with what to do, on standard error and in a
// page held until a press; the season goes on. False when the window went
// (game_state 1): what was written stays.
bool bout_video_day_append();

// ---- the readers' lookup -----------------------------------------------------------
// A bout is named by its tournament (year, month) and its two rikisiIDs in
// either order. The index is read whole and scanned in memory, keeping the
// running offset of each data file (an entry of the same file_no as the one
// before adds its bytes, another restarts at them); every day the index names
// for the tournament is read from its own data file, so a tournament split
// between two files is read whole. A day's block that is not wholly in its
// file is passed over; in a block the records are read in order while each is
// of the day its entry names (and a step recording holds 1-99 steps that fit
// in the block), until the wanted pair. The window's messages are pumped
// before the index is read and before each day's block.
enum VideoLookup : int {
  kVideoFound = 0,
  kVideoNoIndex = 1,       // the index file cannot be opened
  kVideoNoTournament = 2,  // the index names no day of the tournament
  kVideoNoData = 3,        // not found, and a data file of the tournament cannot be opened
  kVideoNotFound = 4,      // not in the tournament's data
  kVideoWindowGone = -1,   // game_state 1
};

// The summary of the bout, from v_index.dat and v<N>.dat.
int video_summary_find(std::int32_t year, std::int32_t month, std::int32_t id_a, std::int32_t id_b,
                       VideoBoutSummary& found);

// A step recording as read: its header and its header.step_count steps.
struct VideoRecording {
  VideoBoutHeader header;
  std::array<VideoStepRecord, kVideoStepSlots> steps;
};
// The step recording of the bout, from video_index.dat and video<N>.dat.
int video_recording_find(std::int32_t year, std::int32_t month, std::int32_t id_a, std::int32_t id_b,
                         VideoRecording& found);
