// The working save format: the version word and then every world table and
// state global as one block each, little-endian, unaligned, back to back,
// 21,545,739 bytes in all. One block table drives the writer, the checks and
// the loader; data/save.dat and the five slot saves use the same format.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/field_table.h"

inline constexpr std::int32_t save_format_version = 401019;
inline constexpr std::size_t kSaveFileBytes = 21'545'739;

enum class SaveBlockKind : std::uint8_t {
  i32,     // signed 32-bit integers, little-endian
  bytes,   // single bytes, kept as they are
  text,    // fixed-width CP932 texts of `width` bytes, terminated when loaded
  record,  // records through their owner's field writer and reader
};

struct SaveBlock {
  const char* name;
  SaveBlockKind kind;
  const void* src;  // the global written
  void* dst;        // the global loaded; nullptr: the block is only checked
  std::uint32_t count;
  std::uint32_t width;                                          // bytes per element
  void (*write)(const void* rec, std::uint8_t* out) = nullptr;  // records only
  void (*read)(void* rec, const std::uint8_t* in) = nullptr;    // records only
  FieldTable fields = nullptr;                                  // records only: the fields of each record
  constexpr std::size_t bytes_total() const { return std::size_t{count} * width; }
};

// Every block in file order, the version word first.
std::span<const SaveBlock> save_block_table();
// The block holding byte `offset` of an image ("" past the end): names the
// first difference when two images are compared.
const char* save_block_name_at(std::size_t offset);
// Offset of the first block called `name` in an image; kSaveFileBytes when
// no block has that name.
std::size_t save_block_offset(std::string_view name);

// The shorter saves of this version that a slot load accepts: files that end
// just before the block of k_name_table, of sakusen_limit_table or of
// keikoryou. A block past the end of such a file is missing.
std::span<const std::size_t> save_short_sizes();
// `size` is the format's or one of the short sizes.
bool save_size_accepted(std::size_t size);
// The block called `name` lies wholly within an image of `size` bytes.
bool save_block_present(std::string_view name, std::size_t size);

// The whole image of the running world.
void save_image_write(std::vector<std::uint8_t>& out);
// One row of the save check: the int32 values of a block, or one field of
// every record of a record block, each within low..high (or, where `allowed`
// is given, a value it allows).
struct SaveRange {
  const char* block;
  const char* field;   // nullptr: the block's own values
  std::size_t offset;  // the field's offset in its record
  bool one_byte;       // the field is a signed byte, else a signed 32-bit integer
  std::int32_t low, high;
  bool (*allowed)(std::int32_t) = nullptr;
};
// The rows save_ranges_check holds an image to, the blocks first.
std::span<const SaveRange> save_range_table();

// The values of an image that steer the game, index a table or grow with it,
// against the ranges of one table: game_state a world's state with the
// calendar it belongs to (a tournament day of an odd month for the running
// world and the day screens' marks, the month step into August for the
// champions tournament's), the calendar up to kYearMax, own_heya, the list
// counts and group starts, the serials and lifetime counts up to
// kLifetimeCountMax, every wrestler's stable, rank classes, hometown and
// ring-name rows, banduke_jun a permutation of 0-707, every stable's
// points within kHeyaPointsLimit and the absence marks (kyuujou_day) 0 or 1.
// The first value outside its range, named
// ("own_heya = 54", "rikisi_table[3].hometown_no = -1",
// "game_state = 10, month = 1, day = 26"), or "" when every one holds. The
// world invariants check the running world by the same table.
// An image of `size` bytes is checked on the blocks it holds.
std::string save_ranges_check(const std::uint8_t* data, std::size_t size = kSaveFileBytes);
// 0 when `size` is the format's, the version matches and every range holds;
// -1 otherwise. Reads only the image.
int save_image_check(const std::uint8_t* data, std::size_t size);
// Loads every block of a checked image into the globals; the memory-mode
// bytes go to memoryfusokuflag_saved and memorykakuchouflag_saved. An image
// of `size` bytes loads the blocks it holds; the others keep their values.
void save_image_apply(const std::uint8_t* data, std::size_t size = kSaveFileBytes);

// Writes the image through a temporary file beside `path` and a rename;
// 0 done, -1 when it cannot be written (the old file stays whole).
int save_file_write(const char* path);
// 0 loaded; -1 the file is missing; -2 refused (wrong size or contents);
// kSaveWrongVersion when its first four bytes are not save_format_version,
// whatever its size. A file that is missing or refused changes nothing.
inline constexpr int kSaveWrongVersion = -3;
int save_file_read(const char* path);
// The first check of save_file_read alone: -1 the file is missing,
// kSaveWrongVersion as there, else 0. Reads only the version word.
int save_file_version_check(const char* path);
