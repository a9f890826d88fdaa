/*
 * Turns the world's globals into one fixed-size image and back. kBlocks lists the stored globals
 * in file order; the writer, the loader, the offsets and the checks all work from it, so the table
 * is the format. Saving builds the image in memory and hands it over whole. Loading tests version,
 * size, value ranges and calendar first, and only then lets save_image_apply overwrite the
 * globals, so a refused file leaves the world as it was. Compile-time asserts pin the size and
 * many offsets, which stops the build when a stored size shifts them.
 */
#include "persist/save_file.h"

#include <array>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "bout/engine/bout.h"
#include "model/field_table.h"
#include "model/file_io.h"
#include "model/heya.h"
#include "model/le.h"
#include "model/learning.h"
#include "model/rikisi.h"
#include "model/sakusen.h"
#include "model/saved.h"
#include "model/shell.h"
#include "model/world.h"
#include "platform/win_files.h"
#include "world/derived_lists.h"

namespace {

// ---- block builders ------------------------------------------------------------
template <class T>
struct leaf {
  using type = T;
};
// Peels one array level at a time until a plain type is left: an array of ten arrays of four int32
// ends at int32.
template <class T, std::size_t N>
struct leaf<std::array<T, N>> {
  using type = typename leaf<T>::type;
};
template <class T>
using leaf_t = typename leaf<T>::type;

// True for int32 and for enums stored as int32.
template <class T>
constexpr bool int32_like() {
  if constexpr (std::is_enum_v<T>) {
    return std::is_same_v<std::underlying_type_t<T>, std::int32_t>;
  } else {
    return std::is_same_v<T, std::int32_t>;
  }
}

// A global (or a table of any nesting) of int32 values.
template <class T>
constexpr SaveBlock ints(const char* name, T& v) {
  // The table is treated as one flat run of four-byte values, whatever its nesting: ten rows of
  // four int32 give a count of 40. Any other element type stops the build here.
  static_assert(int32_like<leaf_t<T>>() && sizeof(T) % 4 == 0);
  return {name, SaveBlockKind::i32, &v, &v, sizeof(T) / 4, 4};
}
// Only the first element of an int32 table.
template <std::size_t N>
constexpr SaveBlock first_int(const char* name, std::array<std::int32_t, N>& v) {
  // With a count of 1, saving takes element 0 and loading sets only element 0; the rest of the
  // global keeps its values through a load.
  return {name, SaveBlockKind::i32, &v, &v, 1, 4};
}
template <class T>
constexpr SaveBlock bytes(const char* name, T& v) {
  // char is refused so that text has to go through texts(), whose blocks are terminated on load; a
  // plain byte block is copied as it is.
  static_assert(sizeof(leaf_t<T>) == 1 && !std::is_same_v<leaf_t<T>, char>);
  return {name, SaveBlockKind::bytes, &v, &v, sizeof(T), 1};
}
// A byte written from one global and loaded into another.
constexpr SaveBlock byte_into(const char* name, const std::uint8_t& live, std::uint8_t& loaded) {
  // Source and destination differ, so a load leaves the live flag of the running program alone and
  // puts the file's value beside it.
  return {name, SaveBlockKind::bytes, &live, &loaded, 1, 1};
}
template <std::size_t W, std::size_t N>
constexpr SaveBlock texts(const char* name, std::array<std::array<char, W>, N>& v) {
  return {name, SaveBlockKind::text, &v, &v, N, W};
}
template <std::size_t W>
constexpr SaveBlock texts(const char* name, std::array<char, W>& v) {
  // A single string is a block of one text of width W, so block_read terminates it just like an
  // entry of a table.
  return {name, SaveBlockKind::text, &v, &v, 1, W};
}

template <class R, auto Write>
void record_write(const void* rec, std::uint8_t* out) {
  // SaveBlock keeps plain function pointers over void. The record type and its writer are fixed as
  // template arguments, so the cast matches the table that records() was given.
  Write(*static_cast<const R*>(rec), out);
}
template <class R, auto Read>
void record_read(void* rec, const std::uint8_t* in) {
  Read(*static_cast<R*>(rec), in);
}
// The in-memory records keep their stored layout, so the stride is the stored size.
template <auto Write, auto Read, class R, std::size_t N>
constexpr SaveBlock records(const char* name, std::array<R, N>& v, FieldTable fields) {
  // sizeof(R) serves as the step both through memory and through the file, so a record type whose
  // size grows moves the blocks after it.
  return {name, SaveBlockKind::record, &v, &v, N, sizeof(R), &record_write<R, Write>, &record_read<R, Read>, fields};
}

// ---- the block table, in file order --------------------------------------------------
// Where the format's name for a block differs from the global that holds it:
//   torikumi_makuuti_work        = torikumi_top_count
//   hometown_area_start          = hometown_group_start
//   banduke_row_count            = banduke_last_page
//   banduke_division_row         = banduke_division_page
//   hometown_count               = hometown_use_count
//   GameCalendar day/month/year  = day, month, year
inline constexpr std::size_t kBlockCount = 234;

// The position in this table is the position in the file: inserting, dropping or moving a line
// shifts everything behind it. The table is built at compile time, so one block too many would
// index past the array and fail to compile, and one too few leaves the last name null, which an
// assert below catches.
constexpr std::array<SaveBlock, kBlockCount> kBlocks = [] {
  std::array<SaveBlock, kBlockCount> t{};
  std::size_t n = 0;
  auto add = [&](const SaveBlock& b) { t[n++] = b; };

  // Has no destination: the version is written and compared but never loaded. It must stay first,
  // because version_read and save_image_check take it from the first four bytes of the file.
  add({"save_format_version", SaveBlockKind::i32, &save_format_version, nullptr, 1, 4});
  add(ints("torikumi_makuuti_work", torikumi_top_count));
  add(texts("kyuujou_riyuu", kyuujou_riyuu));
  add(ints("kyuujou_day", kyuujou_day));
  add(bytes("kyuujou_flag", kyuujou_flag));
  add(texts("sikona_copy", sikona_copy));
  add(ints("houshoukin", houshoukin));
  add(ints("tukedasi_rikisi", tukedasi_rikisi));
  add(ints("heya_serial_next", heya_serial_next));
  add(ints("binnshousei_na_max", binnshousei_na_max));
  add(ints("sutamina_na_max", sutamina_na_max));  // 10
  add(ints("heya_tosiyori_count", heya_tosiyori_count));
  add(ints("heya_with_tosiyori_count", heya_with_tosiyori_count));
  add(ints("sanyaku_basho", sanyaku_basho));
  add(ints("makuuti_basho", makuuti_basho));
  add(ints("sekitori_basho", sekitori_basho));
  add(records<tosiyori_write, tosiyori_read>("tosiyori_table", tosiyori_table, tosiyori_fields));
  add(records<itimon_write, itimon_read>("itimon_table", itimon_table, itimon_fields));
  add(ints("torikumi_work_b", torikumi_work_b));
  add(ints("torikumi_work_a", torikumi_work_a));
  add(ints("torikumi_genan", torikumi_genan));  // 20
  add(ints("player_choice_timeout_ms", player_choice_timeout_ms));
  add(ints("itimon_serial_next", itimon_serial_next));
  add(ints("portrait_on", portrait_on));
  add(ints("bgm_on", bgm_on));
  add(ints("bashomaesinbun_page", bashomaesinbun_page));
  add(ints("tournament_keep_sutamina", tournament_keep_sutamina));
  add(ints("tournament_keep_sekkyokusei", tournament_keep_sekkyokusei));
  add(ints("tournament_keep_nebari", tournament_keep_nebari));
  add(ints("tournament_keep_konjou", tournament_keep_konjou));
  add(ints("tournament_winner", tournament_winner));  // 30
  add(ints("tournament_stage", tournament_stage));
  add(ints("tournament_bracket_score", tournament_bracket_score));
  add(ints("tournament_finalists", tournament_finalists));
  add(ints("tournament_cursor", tournament_cursor));
  add(ints("tournament_bracket", tournament_bracket));
  add(ints("hometown_area_start", hometown_group_start));
  add(ints("auto_advance_wait_ms", auto_advance_wait_ms));
  add(ints("screen_id", screen_id));
  add(ints("game_state", game_state));
  add(ints("game_mode", game_mode));  // 40
  add(ints("own_heya", own_heya));
  add(ints("day_bout_index", day_bout_index));
  // Champions of the other divisions are not in the image and keep their values through a load.
  add(first_int("yuushou_rikisi", yuushou_rikisi));  // the makuuti champion only
  add(ints("rikisi_serial_next", rikisi_serial_next));
  add(ints("day", day));
  add(ints("month", month));
  add(ints("year", year));
  add(ints("reserved_calendar", reserved_calendar));
  add(ints("kiroku_category", kiroku_category));
  // Each element becomes a block of its own under the same name. Lookups by name, such as
  // offset_of, find only the first of such blocks.
  for (auto& page : kiroku_page) add(ints("kiroku_page", page));  // 50-54
  add(ints("retire_count", retire_count));
  add(ints("tournament_kiroku_page", tournament_kiroku_page));
  add(ints("tournament_count", tournament_count));
  add(ints("yuushou_total", yuushou_total));
  add(ints("yokoduna_number", yokoduna_number));
  // 60-69: the two streak records stored as pairs, field by field.
  for (int k = 0; k < 2; ++k) add(ints("record_holders.value", record_holders[k].value));
  for (int k = 0; k < 2; ++k) add(ints("record_holders.year", record_holders[k].year));
  for (int k = 0; k < 2; ++k) add(ints("record_holders.month", record_holders[k].month));
  for (int k = 0; k < 2; ++k) add(texts("record_holders.sikona", record_holders[k].sikona));
  for (int k = 0; k < 2; ++k) add(texts("record_holders.heya", record_holders[k].heya));
  // 70-114: the other nine, one after the other.
  for (int k = 2; k < kRecordKindCount; ++k) {
    add(ints("record_holders.value", record_holders[k].value));
    add(ints("record_holders.year", record_holders[k].year));
    add(ints("record_holders.month", record_holders[k].month));
    add(texts("record_holders.sikona", record_holders[k].sikona));
    add(texts("record_holders.heya", record_holders[k].heya));
  }
  add(ints("rikisi_page_no", rikisi_page_no));  // 115
  add(ints("rikisi_page_row", rikisi_page_row));
  add(ints("selected_rikisi", selected_rikisi));
  add(ints("rikisi_list_mode", rikisi_list_mode));
  add(ints("heya_page_no", heya_page_no));
  add(ints("heya_page_row", heya_page_row));  // 120
  add(ints("selected_heya", selected_heya));
  add(ints("own_list_row", own_list_row));
  add(ints("kansen_count", kansen_count));
  add(ints("kansen_page_no", kansen_page_no));
  add(ints("kansen_page_row", kansen_page_row));
  add(ints("rikisi_page_tab", rikisi_page_tab));
  add(ints("banduke_scroll", banduke_scroll));
  add(ints("banduke_row_count", banduke_last_page));
  for (auto& row : banduke_division_page) add(ints("banduke_division_row", row));  // 129-133
  add(ints("banduke_layout.page", banduke_layout.page));
  add(ints("banduke_layout.x", banduke_layout.x));
  add(ints("banduke_layout.y", banduke_layout.y));
  add(ints("banduke_layout.size", banduke_layout.size));
  add(ints("banduke_archive_pick", banduke_archive_pick));
  add(ints("banduke_view_archived", banduke_view_archived));
  add(ints("banduke_archive_row_count", banduke_archive_row_count));  // 140
  for (auto& row : banduke_archive_division_row) add(ints("banduke_archive_division_row", row));
  add(ints("banduke_archive_scroll", banduke_archive_scroll));
  add(ints("history_page", history_page));
  add(ints("history_last_page", history_last_page));
  add(ints("history_pick", history_pick));
  add(ints("basho_count", basho_count));  // 150
  add(ints("aite_list_count", aite_list_count));
  add(ints("aite_select", aite_select));
  add(ints("banduke_order", banduke_order));
  add(ints("aite_list", aite_list));
  add(ints("kansen_list", kansen_list));
  add(ints("heya_members", heya_members));
  add(ints("heya_member_count", heya_member_count));
  add(texts("hometown_label", hometown_label));
  add(texts("banduke_label", banduke_label));
  add(texts("sikona_table", sikona_table));  // 160
  add(texts("hometown_table", hometown_table));
  add(ints("hometown_count", hometown_use_count));
  add(texts("heya_name", heya_name));
  add(ints("reserved_heya", reserved_heya));
  add(texts("banduke_name", banduke_name));
  add(bytes("reserved_bytes_a", reserved_bytes_a));
  add(bytes("reserved_bytes_b", reserved_bytes_b));
  add(bytes("reserved_bytes_c", reserved_bytes_c));
  add(ints("reserved_word_a", reserved_word_a));
  add(ints("bout_steps", bout_steps));  // 170
  add(ints("acting_side", acting_side));
  add(ints("acting_rikisi", acting_rikisi));
  add(ints("other_rikisi", other_rikisi));
  add(ints("sakusen_a", sakusen_a));
  add(ints("sakusen_b", sakusen_b));
  add(ints("chosen_waza", chosen_waza));
  add(ints("tatiai_pattern_a", tatiai_pattern_a));
  add(ints("tatiai_pattern_b", tatiai_pattern_b));
  add(texts("bout_line", bout_line));
  add(texts("kimarite_tag", kimarite_tag));  // 180
  add(ints("keiko_sum_a", keiko_sum_a));
  add(ints("keiko_sum_b", keiko_sum_b));
  add(ints("reserved_word_b", reserved_word_b));
  add(texts("waza_pattern_table.names", waza_pattern_table.names));
  // 185-193: each phase's action and limit blocks, then that phase's use counts.
  for (int g = 0; g < kStylePhases; ++g) {
    // A phase owns two neighbouring entries of `blocks`: phase 1 uses entry 2 for its actions and
    // entry 3 for its limits. The use counts follow directly, making three blocks a phase and nine
    // in all.
    add(ints("waza_pattern_table.actions", waza_pattern_table.blocks[2 * g]));
    add(ints("waza_pattern_table.limits", waza_pattern_table.blocks[2 * g + 1]));
    add(ints("waza_pattern_used", waza_pattern_used[g]));
  }
  add(ints("tatiai_pattern_table.power", tatiai_pattern_table.power));
  add(ints("tatiai_pattern_table.nerai", tatiai_pattern_table.nerai));
  add(texts("tatiai_pattern_table.names", tatiai_pattern_table.names));
  add(ints("reserved_style_table", reserved_style_table));
  add(records<rikisi_write, rikisi_read>("rikisi_table", rikisi_table, rikisi_fields));
  add(records<heya_write, heya_read>("heya_table", heya_table, heya_fields));
  for (auto& filter : bout_filters) add(ints("bout_filters", filter));  // 200-206
  add(ints("show_other_heya_details", show_other_heya_details));
  add(texts("k_name_table", k_name_table));
  add(records<sakusen_write, sakusen_read>("sakusen_table", sakusen_table, sakusen_fields));
  add(bytes("sakusen_limit_table", sakusen_limit_table));  // 210
  add(ints("keikoryou", keikoryou));
  add(ints("heya_training_capacity", heya_training_capacity));
  add(ints("nouryoku_prev", nouryoku_prev));
  add(records<keiko_item_write, keiko_item_read>("keiko_item_table", keiko_item_table, keiko_item_fields));
  add(ints("seichou_kind", seichou_kind));
  add(ints("seichou_work", seichou_work));
  add(ints("sakusen_pick", sakusen_pick));
  add(ints("rinne_count", rinne_count));
  add(ints("rinne_page_no", rinne_page_no));
  add(ints("rinne_page_row", rinne_page_row));  // 220
  add(ints("rinne_list", rinne_list));
  add(bytes("heya_control_mode", heya_control_mode));
  add(ints("tatiai_kouka", tatiai_kouka));
  add(ints("tatiai_bosuu", tatiai_bosuu));
  add(ints("waza_bosuu", waza_bosuu));
  add(ints("waza_kouka", waza_kouka));
  add(bytes("ai_keiko_done", ai_keiko_done));
  // The live flag is saved, but a load fills memoryfusokuflag_saved instead.
  add(byte_into("memoryfusokuflag", memoryfusokuflag, memoryfusokuflag_saved));
  add(bytes("ai_keiko_count_default", ai_keiko_count_default));
  add(ints("meet_count", meet_count));  // 230
  add(ints("learn_threshold", learn_threshold));
  add(ints("learn_threshold_default", learn_threshold_default));
  add(byte_into("memorykakuchouflag", memorykakuchouflag, memorykakuchouflag_saved));
  return t;
}();

// Adds up the sizes of the blocks before `index`. Passing kBlockCount gives the length of the
// whole image, which the first size assert below uses.
constexpr std::size_t block_offset(std::size_t index) {
  std::size_t at = 0;
  for (std::size_t i = 0; i < index; ++i) at += kBlocks[i].bytes_total();
  return at;
}
// Offset of the block called `name` (the end of the image when there is none).
constexpr std::size_t offset_of(std::string_view name) {
  // The first match wins. An unknown name gives the end of the image, a value no listed block
  // starts at, and ranges_name_blocks relies on that to find misspelt names.
  for (std::size_t i = 0; i < kBlockCount; ++i) {
    if (name == kBlocks[i].name) return block_offset(i);
  }
  return kSaveFileBytes;
}

// A null name in the last entry means that fewer than kBlockCount blocks were added.
static_assert(kBlocks.back().name != nullptr, "every block is listed");
static_assert(block_offset(kBlockCount) == kSaveFileBytes);
// Fixed points through the file: when a block changes size, the first of these to fail shows
// between which two points to look. The 396 bytes from block 60 to block 115, for example, are
// eleven record holders of 36 bytes each.
static_assert(block_offset(16) == 83'936);
static_assert(block_offset(60) == 175'000);
static_assert(block_offset(115) == 175'396);
static_assert(block_offset(154) == 201'004);
static_assert(block_offset(170) == 2'320'376);
static_assert(block_offset(184) == 2'326'314);
static_assert(block_offset(198) == 2'350'294);
static_assert(block_offset(209) == 16'433'310);
static_assert(block_offset(230) == 19'537'846);
// The last block is one byte at this offset, so the whole image is 21,545,739 bytes.
static_assert(block_offset(233) == 21'545'738);

// Lengths of shorter images, each ending just before the named block. The first, 16,410,654 bytes,
// still holds show_other_heya_details but nothing from k_name_table on. save_size_accepted takes
// these lengths, while save_file_read takes the full length only.
constexpr std::array<std::size_t, 3> kShortSizes = {offset_of("k_name_table"), offset_of("sakusen_limit_table"),
                                                    offset_of("keikoryou")};
static_assert(kShortSizes[0] == 16'410'654 && kShortSizes[1] == 18'316'590 && kShortSizes[2] == 18'458'190);

constexpr std::size_t kRikisiBlockOffset = offset_of("rikisi_table");
static_assert(kRikisiBlockOffset == 2'350'294);

// ---- one block -----------------------------------------------------------------------
void block_write(const SaveBlock& b, std::uint8_t* out) {
  const auto* src = static_cast<const std::uint8_t*>(b.src);
  switch (b.kind) {
    case SaveBlockKind::i32:
      for (std::size_t i = 0; i < b.count; ++i) {
        // Copied through a local because the block may be an enum or a nested array behind a void
        // pointer; put_i32 then sets the byte order of the file independently of the machine.
        std::int32_t v = 0;
        std::memcpy(&v, src + 4 * i, 4);
        le::put_i32(out + 4 * i, v);
      }
      break;
    case SaveBlockKind::bytes:
    // Text goes out at its full width, including whatever bytes stand after its end, so the image
    // size never depends on the contents.
    case SaveBlockKind::text: std::memcpy(out, src, b.bytes_total()); break;
    case SaveBlockKind::record:
      // Memory and file advance by the same width, and the record's own writer handles the fields
      // inside it.
      for (std::size_t i = 0; i < b.count; ++i) b.write(src + i * b.width, out + i * b.width);
      break;
  }
}

void block_read(const SaveBlock& b, const std::uint8_t* in) {
  auto* dst = static_cast<std::uint8_t*>(b.dst);
  switch (b.kind) {
    case SaveBlockKind::i32:
      for (std::size_t i = 0; i < b.count; ++i) {
        const std::int32_t v = le::i32(in + 4 * i);
        std::memcpy(dst + 4 * i, &v, 4);
      }
      break;
    case SaveBlockKind::bytes: std::memcpy(dst, in, b.bytes_total()); break;
    case SaveBlockKind::text:
      std::memcpy(dst, in, b.bytes_total());
      // Bytes from a file may fill the whole width without an end, and later readers would run
      // into the next entry; each string is therefore terminated on its own.
      for (std::size_t i = 0; i < b.count; ++i) text_terminate(reinterpret_cast<char*>(dst + i * b.width), b.width);
      break;
    case SaveBlockKind::record:
      for (std::size_t i = 0; i < b.count; ++i) b.read(dst + i * b.width, in + i * b.width);
      break;
  }
}

}  // namespace

std::span<const SaveBlock> save_block_table() { return kBlocks; }

std::span<const std::size_t> save_short_sizes() { return kShortSizes; }

bool save_size_accepted(std::size_t size) {
  // Only the exact lengths count; a file a few bytes longer or shorter than one of them is
  // refused.
  if (size == kSaveFileBytes) return true;
  for (const std::size_t s : kShortSizes) {
    if (size == s) return true;
  }
  return false;
}

bool save_block_present(std::string_view name, std::size_t size) {
  for (std::size_t i = 0; i < kBlockCount; ++i) {
    // The block must fit completely: one that starts inside `size` but ends beyond it counts as
    // absent. For a name used by several blocks, the answer is for the first one.
    if (name == kBlocks[i].name) return block_offset(i) + kBlocks[i].bytes_total() <= size;
  }
  return false;
}

std::size_t save_block_offset(std::string_view name) { return offset_of(name); }

const char* save_block_name_at(std::size_t offset) {
  std::size_t at = 0;
  for (const SaveBlock& b : kBlocks) {
    // `at` is already the end of the block when compared, so the first end above the offset names
    // its block: 83,935 gives "sekitori_basho" and 83,936 gives "tosiyori_table". An offset past
    // the image gives "".
    at += b.bytes_total();
    if (offset < at) return b.name;
  }
  return "";
}

void save_image_write(std::vector<std::uint8_t>& out) {
  out.resize(kSaveFileBytes);  // every byte is written below: the blocks leave no gaps
  // The running pointer takes the place of block_offset, which would add up the table again for
  // each block.
  std::uint8_t* at = out.data();
  for (const SaveBlock& b : kBlocks) {
    block_write(b, at);
    at += b.bytes_total();
  }
}

// ---- the values that steer the game or index a table ---------------------------------
namespace {

// The run states a world is saved in, each with the calendar it belongs to:
// month 0 stands for any odd (tournament) month.
struct SeasonState {
  // Both ends are included. Most rows name a single state twice; the tournament row spans a run of
  // states.
  std::int32_t state_low, state_high;
  std::int32_t month;
  std::int32_t day_low, day_high;
};
// A state missing from this table makes a save invalid, since world_state accepts only what is
// found here. A new state in which the world can be saved needs a row with its calendar.
constexpr std::array<SeasonState, 7> kSeasonStates = {{
    {kGameStateRunning, kGameStateRunning, 0, 11, 26},  // a tournament day, or its end before the newspaper
    {kGameStateHub, kGameStateHub, 0, 11, 25},
    {kGameStateResults, kGameStateResults, 0, 11, 25},
    {kGameStateTitleRace, kGameStateTitleRace, 0, 11, 25},
    {kGameStatePreNewspaper, kGameStatePreNewspaper, 0, 11, 11},     // on the first day
    {kGameStatePostNewspaper, kGameStatePostNewspaper, 0, 26, 26},   // after the last day
    {kGameStateTournamentFirst, kGameStateTournamentLast, 8, 1, 1},  // after the month step into August
}};

const SeasonState* season_state_of(std::int32_t v) {
  for (const SeasonState& s : kSeasonStates) {
    // The first row that matches is taken, so the state ranges must not overlap.
    if (v >= s.state_low && v <= s.state_high) return &s;
  }
  return nullptr;
}
// A world is running: the running state or a season re-entry mark.
bool world_state(std::int32_t v) { return season_state_of(v) != nullptr; }
bool season_calendar_fits(const SeasonState& s, std::int32_t m, std::int32_t d) {
  // The hub state in month 5 on day 12 fits; in month 6 it does not, whatever the day.
  const bool month_fits = s.month == 0 ? m % 2 == 1 : m == s.month;
  return month_fits && d >= s.day_low && d <= s.day_high;
}

// The rows of the check, the blocks of int32 values first and then the
// fields of the record blocks (a field row names its record block).
#define BLOCK_RANGE(block, low, high) \
  SaveRange { block, nullptr, 0, false, low, high }
// offsetof is applied to raw image bytes, before anything is loaded. That works because the
// in-memory records have the stored layout.
#define FIELD_RANGE(block, R, field, one_byte, low, high) \
  SaveRange { block, #field, offsetof(R, field), one_byte, low, high }
// A block listed here must hold int32 values, because the check reads four bytes for each element
// and applies the same limits to all of them. Limits are inclusive. For game_state the function
// decides and the two zeros are not used.
constexpr std::array<SaveRange, 26> kRanges = {{
    {"game_state", nullptr, 0, false, 0, 0, world_state},
    BLOCK_RANGE("own_heya", 0, kHeyaCount - 1),
    BLOCK_RANGE("year", 1, kYearMax),
    BLOCK_RANGE("month", 1, 12),
    BLOCK_RANGE("day", 1, 31),
    BLOCK_RANGE("basho_count", 0, kLifetimeCountMax),
    BLOCK_RANGE("rikisi_serial_next", 0, kLifetimeCountMax),
    BLOCK_RANGE("heya_serial_next", 0, kLifetimeCountMax),
    BLOCK_RANGE("itimon_serial_next", 0, kLifetimeCountMax),
    BLOCK_RANGE("retire_count", 0, kLifetimeCountMax),
    BLOCK_RANGE("tournament_count", 0, kLifetimeCountMax),
    BLOCK_RANGE("yuushou_total", 0, kLifetimeCountMax),
    BLOCK_RANGE("yokoduna_number", 0, kLifetimeCountMax),
    BLOCK_RANGE("hometown_area_start", 0, kHometownCount),  // group starts, then the end of the table
    BLOCK_RANGE("heya_member_count", 0, kRikisiCount),
    BLOCK_RANGE("kansen_count", 0, kRikisiCount),
    BLOCK_RANGE("aite_list_count", 0, kRikisiCount),
    BLOCK_RANGE("rinne_count", 0, kRikisiCount),
    BLOCK_RANGE("heya_with_tosiyori_count", 0, kHeyaCount),
    BLOCK_RANGE("kyuujou_day", 0, 1),  // absence marks, counted as losses
    FIELD_RANGE("rikisi_table", RikisiRecord, heyaID, true, 0, kHeyaCount - 1),
    FIELD_RANGE("rikisi_table", RikisiRecord, banduke_nameid, true, 0, banduke_class::jonokuti),
    FIELD_RANGE("rikisi_table", RikisiRecord, saikoui_nameid, true, 0, banduke_class::jonokuti),
    FIELD_RANGE("rikisi_table", RikisiRecord, hometown_no, false, 0, kHometownCount - 1),
    FIELD_RANGE("rikisi_table", RikisiRecord, sikona_no, false, 0, kRikisiCount - 1),
    FIELD_RANGE("heya_table", HeyaRecord, points, false, -kHeyaPointsLimit, kHeyaPointsLimit),
}};
#undef BLOCK_RANGE
#undef FIELD_RANGE

constexpr bool ranges_name_blocks() {
  for (const SaveRange& r : kRanges) {
    // Also protects the name search in save_ranges_check, which has no end test of its own and
    // would run past the table on an unknown name.
    if (offset_of(r.block) == kSaveFileBytes) return false;
  }
  return true;
}
static_assert(ranges_name_blocks(), "every range names a block of the table");
// The check walks the records of these two blocks.
constexpr bool field_rows_checked() {
  for (const SaveRange& r : kRanges) {
    // A row for another record block would compile but never be applied, as save_ranges_check
    // calls fields_check for these two names only.
    if (r.field != nullptr && std::string_view(r.block) != "rikisi_table" && std::string_view(r.block) != "heya_table")
      return false;
  }
  return true;
}
static_assert(field_rows_checked(), "every field row names a record block the check walks");

constexpr std::size_t kHeyaBlockOffset = offset_of("heya_table");

std::string out_of_range(const std::string& what, std::int32_t v) { return what + " = " + std::to_string(v); }

// The first field of record `rec` of `block` outside its range, named after
// `who`; "" when all hold.
std::string fields_check(const std::uint8_t* rec, std::string_view block, const std::string& who) {
  for (const SaveRange& f : kRanges) {
    if (f.field == nullptr || block != f.block) continue;
    // The width follows the field's storage: reading four bytes from a one-byte field would mix in
    // its neighbours.
    const std::int32_t v = f.one_byte ? le::i8(rec + f.offset) : le::i32(rec + f.offset);
    if (v < f.low || v > f.high) return out_of_range(who + f.field, v);
  }
  return {};
}

}  // namespace

std::span<const SaveRange> save_range_table() { return kRanges; }

// Works on the raw image and changes no global. The order is plain blocks, then calendar, then
// wrestlers, then stables, and the first failure is returned as text, such as "month = 13"; an
// empty string means that everything present passed.
std::string save_ranges_check(const std::uint8_t* data, std::size_t size) {
  for (const SaveRange& r : kRanges) {
    if (r.field != nullptr) continue;  // checked record by record below
    std::size_t index = 0;
    while (std::string_view(kBlocks[index].name) != r.block) ++index;  // every range names a block
    const std::size_t at = block_offset(index);
    // A shorter image is judged only by the blocks it holds completely.
    if (at + kBlocks[index].bytes_total() > size) continue;  // missing from a shorter image
    for (std::size_t i = 0; i < kBlocks[index].count; ++i) {
      const std::int32_t v = le::i32(data + at + 4 * i);
      const bool ok = r.allowed != nullptr ? r.allowed(v) : v >= r.low && v <= r.high;
      if (ok) continue;
      // An element of a table is reported with its index, such as "hometown_area_start[3]"; a
      // single value by its name alone.
      const std::string name =
          kBlocks[index].count == 1 ? r.block : std::string(r.block) + "[" + std::to_string(i) + "]";
      return out_of_range(name, v);
    }
  }
  // Each block alone is in range (game_state a world's state); the run state
  // must go with the calendar too.
  if (save_block_present("game_state", size) && save_block_present("month", size) && save_block_present("day", size)) {
    const std::int32_t state = le::i32(data + offset_of("game_state"));
    const std::int32_t m = le::i32(data + offset_of("month"));
    const std::int32_t d = le::i32(data + offset_of("day"));
    // The pointer cannot be null here: the game_state row above has already refused any state
    // without a season entry. Without that row this line would dereference null.
    if (!season_calendar_fits(*season_state_of(state), m, d)) {
      return "game_state = " + std::to_string(state) + ", month = " + std::to_string(m) +
             ", day = " + std::to_string(d);
    }
  }
  if (!save_block_present("rikisi_table", size)) return {};
  // Marks the ranking places already taken. There are as many slots as places, so valid values
  // without a repeat mean that each place is held exactly once.
  std::array<bool, kRikisiCount> placed{};
  for (std::size_t slot = 0; slot < kRikisiCount; ++slot) {
    const std::uint8_t* rec = data + kRikisiBlockOffset + slot * kRikisiRecordBytes;
    const std::string who = "rikisi_table[" + std::to_string(slot) + "].";
    const std::int32_t jun = le::i32(rec + offsetof(RikisiRecord, banduke_jun));
    // The range test comes first because the value then indexes `placed`. If two slots both hold
    // place 7, the later slot is the one reported.
    if (!rikisi_slot_valid(jun) || placed[static_cast<std::size_t>(jun)]) return out_of_range(who + "banduke_jun", jun);
    placed[static_cast<std::size_t>(jun)] = true;
    if (std::string bad = fields_check(rec, "rikisi_table", who); !bad.empty()) return bad;
  }
  if (!save_block_present("heya_table", size)) return {};
  for (std::size_t h = 0; h < kHeyaCount; ++h) {
    // Stables need no uniqueness test like the wrestlers' ranking place; only their field ranges
    // are looked at.
    const std::uint8_t* rec = data + kHeyaBlockOffset + h * kHeyaRecordBytes;
    if (std::string bad = fields_check(rec, "heya_table", "heya_table[" + std::to_string(h) + "]."); !bad.empty())
      return bad;
  }
  return {};
}

int save_image_check(const std::uint8_t* data, std::size_t size) {
  // Shorter images fail here, although save_ranges_check could judge them; a null pointer is
  // refused before anything is read.
  if (data == nullptr || size != kSaveFileBytes) return -1;
  if (le::i32(data) != save_format_version) return -1;
  return save_ranges_check(data).empty() ? 0 : -1;
}

// Checks no values, so the image must have passed save_ranges_check beforehand. Blocks go into the
// globals one after the other, and nothing restores the earlier contents.
void save_image_apply(const std::uint8_t* data, std::size_t size) {
  aite_lists_forget();  // the records and the lists are the save's
  std::size_t at = 0;
  for (const SaveBlock& b : kBlocks) {
    // Stops at the first block that does not fit completely; globals from there on keep the values
    // they had before the call.
    if (at + b.bytes_total() > size) return;
    // A block without a destination is skipped, but its bytes are still counted so that the next
    // block is read from the right place.
    if (b.dst != nullptr) block_read(b, data + at);
    at += b.bytes_total();
  }
}

int save_file_write(const char* path) {
  // The image is complete before the file is touched, so nothing about the world can fail halfway
  // through the writing.
  std::vector<std::uint8_t> image;
  save_image_write(image);
  return file_write_replace(path, image.data(), image.size());
}

namespace {

// The version word of an open save read: kSaveWrongVersion when the file
// holds four bytes that are not this program's version, else 0.
int version_read(std::FILE* f) {
  std::uint8_t version[4] = {};
  // A file of fewer than four bytes is not called a wrong version; it gives 0 here and
  // save_file_read then refuses it for its size.
  if (std::fread(version, 1, sizeof version, f) == sizeof version && le::i32(version) != save_format_version) {
    return kSaveWrongVersion;
  }
  return 0;
}

}  // namespace

// A quick look at the version alone: -1 when the file cannot be opened. A result of 0 does not
// promise that the save can be loaded, since size and values are not looked at.
int save_file_version_check(const char* path) {
  std::FILE* f = plat::open_file(path, "rb");
  if (f == nullptr) return -1;
  const int checked = version_read(f);
  std::fclose(f);
  return checked;
}

// Returns -1 when the file cannot be opened, kSaveWrongVersion for another version, and -2 for a
// wrong size, a short read or values that fail the check. Only a return of 0 has changed the
// world.
int save_file_read(const char* path) {
  std::FILE* f = plat::open_file(path, "rb");
  if (f == nullptr) return -1;
  // The version first, as a save of another version is told apart by it.
  if (version_read(f) != 0) {
    std::fclose(f);
    return kSaveWrongVersion;
  }
  // The size is known before anything is read: a wrong-sized file is never read whole.
  std::vector<std::uint8_t> image;
  // The seek to the end lets ftell give the length. The seek back is needed for that and because
  // version_read has already consumed four bytes, which belong to the image.
  bool sized = std::fseek(f, 0, SEEK_END) == 0 && std::ftell(f) == static_cast<long>(kSaveFileBytes) &&
               std::fseek(f, 0, SEEK_SET) == 0;
  if (sized) {
    image.resize(kSaveFileBytes);
    sized = std::fread(image.data(), 1, image.size(), f) == image.size();
  }
  std::fclose(f);
  // `sized` is tested first, so an empty or partly filled buffer never reaches the check.
  if (!sized || save_image_check(image.data(), image.size()) != 0) return -2;
  save_image_apply(image.data());
  return 0;
}
