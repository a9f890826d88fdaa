/*
 * Saves, loads and deletes the three kinds of user file against the live tables of a wrestler's
 * slot. A save checks the slot and the name, builds the whole image in memory and hands it to
 * save_bytes; a load goes through load_bytes, then a check of the kind's size and ranges, and only
 * then writes to the tables and raises the edit flags. Folder, prefix and extension come from one
 * table indexed by kind, so every operation builds the same path for the same name.
 */
#include "persist/user_sets.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <filesystem>
#include <vector>

#include "model/editor_flags.h"
#include "model/field_table.h"
#include "model/file_io.h"
#include "model/le.h"
#include "model/paths.h"
#include "model/sakusen.h"
#include "model/saturate.h"
#include "model/world.h"
#include "persist/user_rikisi_file.h"
#include "platform/win_files.h"
#include "ui/prompts.h"
#include "world/growth.h"

namespace {

// Indexed by UserSetKind, so the rows must stay in the order of its values 0, 1, 2.
const std::array<UserSetPlace, 3> kUserSetPlaces = {{
    {paths.user_sakusen_k_folder, "k_", ".qvk"},
    {paths.user_sakusen_s_folder, "s_", ".qvs"},
    {paths.user_rikisi_folder, "r_", ".qvr"},
}};

// These maxima are inclusive, and 0 is accepted for every field they guard.
constexpr int kActionMax = 21;
constexpr int kChargeMax = 19;
constexpr int kPercentMax = 100;
constexpr int kSLimitMax = 127;
constexpr int kKLimitMax = 999;
// As the first opening limit in a K file this value marks styles 0 and 2; any other value there
// reads back as style 1.
constexpr int kKUnlimited = 999;
// The highest code of each condition row, in stored order; 0 = not tested.
constexpr std::array<int, kSakusenConditions> kConditionMax = {
    5,                       // c_ring: ring-position class
    5,                       // c_joutai: comparison
    4,                       // c_yotsu: YotsuClass
    2, 2, 2, 2, 2, 2, 2, 2,  // the eight grips: 1 not held, 2 held
};

// The K-set file's opening block, spelled out from k_open_style.
struct KOpening {
  std::array<std::int32_t, 5> waza;
  std::array<std::int32_t, 5> limit;
};
// Each style gives a distinct first pair of action and limit, from which the load recovers it: (1,
// 999) is style 0, (2, 999) style 2 and (1, 1) style 1. A style outside 0 to 2 is written as 1 and
// so comes back as 1.
KOpening k_opening_of(std::int32_t style) {
  if (style == 0) return {{1, 1, 1, 1, 1}, {999, 999, 999, 999, 999}};
  if (style == 2) return {{2, 2, 2, 2, 2}, {999, 999, 999, 999, 999}};
  return {{1, 2, 1, 2, 1}, {1, 1, 1, 1, 1}};
}

// Offsets of the K-set file.
constexpr std::size_t kKName = 0, kKOpenWaza = 32, kKOpenLimit = 52, kKWaza = 72, kKWazaLimit = 92, kKTatiai = 112;
// Offsets of the S-set file.
constexpr std::size_t kSName = 0, kSTatiai = 32, kSWaza = 37, kSPercent = 237, kSCond = 437, kSLimit = 2637;

bool slot_valid(int slot) { return slot >= 0 && slot < kRikisiCount; }

std::string user_set_stem(UserSetKind kind, std::string_view name) {
  return std::string(kUserSetPlaces[kind].prefix) + std::string(name);
}

bool folder_exists(const char* folder) {
  std::error_code ec;
  // The error_code overload reports a failed query as false instead of throwing.
  return std::filesystem::is_directory(plat::host_path(folder), ec);
}

// The folder, made when missing. False when it is neither found nor made.
bool folder_ready(const char* folder) {
  if (folder_exists(folder)) return true;
  // The call's result is ignored because the second look decides: a folder that appeared meanwhile
  // counts as ready, while a plain file of that name does not.
  CreateDirectoryA(folder, nullptr);
  return folder_exists(folder);
}

// The typed name with its prefix, tried by check_file_name (which shows its refusal).
int save_name_check(UserSetKind kind, const char* name) {
  // The prefix is added before the check, so the name is judged as it will stand on disk, apart
  // from its extension.
  const std::string stem = user_set_stem(kind, name);
  return check_file_name(stem.c_str()) == 0 ? user_file_ok : user_file_bad_name;
}

int save_bytes(UserSetKind kind, const char* name, const std::vector<std::uint8_t>& bytes) {
  // Callers check the name first, so a refused name does not leave a newly made folder behind.
  if (!folder_ready(kUserSetPlaces[kind].folder)) return user_file_cannot_write;
  const std::string path = user_set_path(kind, name);
  return file_write_replace(path.c_str(), bytes.data(), bytes.size()) == 0 ? user_file_ok : user_file_cannot_write;
}

// The whole file of a listed name, or why there is none to use.
int load_bytes(UserSetKind kind, const char* name, std::vector<std::uint8_t>& bytes) {
  const std::string stem = user_set_stem(kind, name);
  // A name that is not allowed is reported like a missing file, and a load never makes the folder.
  if (!file_name_allowed(stem) || !folder_exists(kUserSetPlaces[kind].folder)) return user_file_no_file;
  const std::string path = user_set_path(kind, name);
  switch (file_read_within(path.c_str(), kUserFileMaxBytes, bytes)) {
    case file_read_ok: return user_file_ok;
    case file_read_missing: return user_file_no_file;
    case file_read_refused: return user_file_refused;
    default: return user_file_cannot_open;  // a folder of the name, or a failed read
  }
}

bool within(std::int32_t v, int max) { return v >= 0 && v <= max; }
// The bytes are unsigned, so an upper bound is enough.
bool bytes_within(const std::uint8_t* p, std::size_t n, int max) {
  return std::all_of(p, p + n, [max](std::uint8_t b) { return b <= max; });
}
// Reads five consecutive integers, 20 bytes; the caller must have checked the size.
bool i32s_within(const std::uint8_t* p, int max) {
  for (int i = 0; i < 5; ++i)
    if (!within(le::i32(p + 4 * i), max)) return false;
  return true;
}

bool k_file_valid(const std::vector<std::uint8_t>& b) {
  // The size test stands first so that the short-circuit keeps the later reads inside the buffer.
  // The name and the opening block are not tested: the load terminates the name and maps any
  // opening to one of the three styles.
  return b.size() == kUserKFileBytes && i32s_within(&b[kKWaza], kActionMax) &&
         i32s_within(&b[kKWazaLimit], kKLimitMax) && i32s_within(&b[kKTatiai], kChargeMax);
}

bool s_file_valid(const std::vector<std::uint8_t>& b) {
  // Past this line at least 2,637 bytes are there, which covers every block before the limits.
  if (b.size() != kUserSFileBytes && b.size() != kUserSLegacyBytes) return false;
  if (!bytes_within(&b[kSTatiai], 5, kChargeMax)) return false;
  if (!bytes_within(&b[kSWaza], 2 * kSakusenSlots, kActionMax)) return false;
  if (!bytes_within(&b[kSPercent], 2 * kSakusenSlots, kPercentMax)) return false;
  for (int list = 0; list < 2; ++list)
    for (int c = 0; c < kSakusenConditions; ++c) {
      // Rows run through all conditions of the first list, then those of the second. With 100
      // slots and 11 conditions, list 1 and condition 2 start at 437 + 13 * 100 = 1737.
      const std::size_t row = kSCond + static_cast<std::size_t>(list * kSakusenConditions + c) * kSakusenSlots;
      if (!bytes_within(&b[row], kSakusenSlots, kConditionMax[c])) return false;
    }
  // The older size ends where the limits would begin, so the row is read only in the full size.
  return b.size() == kUserSLegacyBytes || bytes_within(&b[kSLimit], kSakusenLimitBytes, kSLimitMax);
}

// The S-set file's blocks in file order: where each lies in the record and
// at which offset of the file. The limit row is handled apart (older files end before it).
struct SBlock {
  // Points into the live record, not at a copy: a save reads through it and a load writes through
  // it, so one list serves both directions.
  std::uint8_t* field;
  std::size_t offset;
  std::size_t bytes;
};
std::vector<SBlock> s_blocks(SakusenRecord& s) {
  auto at = [](auto& f) { return reinterpret_cast<std::uint8_t*>(f.data()); };
  std::vector<SBlock> blocks = {
      {at(s.s_name), kSName, kSakusenNameBytes},
      {at(s.s_tatiai), kSTatiai, 5},
      {at(s.hanare_waza), kSWaza, kSakusenSlots},
      {at(s.kumiai_waza), kSWaza + kSakusenSlots, kSakusenSlots},
      {at(s.hanare_percent), kSPercent, kSakusenSlots},
      {at(s.kumiai_percent), kSPercent + kSakusenSlots, kSakusenSlots},
  };
  std::size_t cond = kSCond;
  // The offset moves on by one row per condition, hanare rows before kumiai rows, which must match
  // the row order s_file_valid assumes.
  for (auto* rows : {&s.hanare_cond, &s.kumiai_cond})
    for (SakusenRow& row : *rows) blocks.push_back({at(row), cond, kSakusenSlots}), cond += kSakusenSlots;
  return blocks;
}

}  // namespace

const UserSetPlace& user_set_place(UserSetKind kind) { return kUserSetPlaces[kind]; }

int user_set_folder_ready(UserSetKind kind) {
  const char* folder = kUserSetPlaces[kind].folder;
  // Tested before folder_ready, which alone could not tell a folder found from one just made.
  if (folder_exists(folder)) return 1;
  return folder_ready(folder) ? 2 : 0;
}

bool user_set_exists(UserSetKind kind, const char* name) { return file_exists(user_set_path(kind, name)); }

std::string user_set_path(UserSetKind kind, std::string_view name) {
  const UserSetPlace& place = kUserSetPlaces[kind];
  // The name "abc" of the K kind becomes k_abc.qvk in that kind's folder.
  return path_join(place.folder, user_set_stem(kind, name) + place.extension);
}

int user_set_k_save(int slot, const char* name) {
  if (!slot_valid(slot)) return user_file_cannot_write;
  if (save_name_check(user_set_k, name) != user_file_ok) return user_file_bad_name;
  const RikisiRecord& r = rikisi_table[slot];
  // The record holds just a style number; the file carries it as five actions and five limits.
  const KOpening opening = k_opening_of(r.k_open_style);
  std::vector<std::uint8_t> b(kUserKFileBytes);
  // The K set is gathered from three tables: the name from k_name_table, actions and limits from
  // rikisi_table, and k_tatiai from sakusen_table.
  std::memcpy(&b[kKName], k_name_table[slot].data(), kSakusenNameBytes);
  for (int i = 0; i < 5; ++i) {
    le::put_i32(&b[kKOpenWaza + 4 * i], opening.waza[i]);
    le::put_i32(&b[kKOpenLimit + 4 * i], opening.limit[i]);
    le::put_i32(&b[kKWaza + 4 * i], r.k_waza[i]);
    le::put_i32(&b[kKWazaLimit + 4 * i], r.k_waza_limit[i]);
    le::put_i32(&b[kKTatiai + 4 * i], sakusen_table[slot].k_tatiai[i]);
  }
  return save_bytes(user_set_k, name, b);
}

int user_set_s_save(int slot, const char* name) {
  if (!slot_valid(slot)) return user_file_cannot_write;
  if (save_name_check(user_set_s, name) != user_file_ok) return user_file_bad_name;
  // A save always produces the full size with limits, even for a set that was loaded from an older
  // file.
  std::vector<std::uint8_t> b(kUserSFileBytes);
  for (const SBlock& block : s_blocks(sakusen_table[slot])) std::memcpy(&b[block.offset], block.field, block.bytes);
  std::memcpy(&b[kSLimit], sakusen_limit_table[slot].data(), kSakusenLimitBytes);
  return save_bytes(user_set_s, name, b);
}

int user_set_k_load(int slot, const char* name) {
  if (!slot_valid(slot)) return user_file_cannot_open;
  std::vector<std::uint8_t> b;
  if (const int got = load_bytes(user_set_k, name, b); got != user_file_ok) return got;
  // Nothing in the tables has been touched up to here, so every earlier return leaves the wrestler
  // as he was.
  if (!k_file_valid(b)) return user_file_cannot_open;
  RikisiRecord& r = rikisi_table[slot];
  std::memcpy(k_name_table[slot].data(), &b[kKName], kSakusenNameBytes);
  // The file's name bytes may fill all 32 places without an end, so the copy is terminated in the
  // table.
  text_terminate(k_name_table[slot].data(), kSakusenNameBytes);
  for (int i = 0; i < 5; ++i) {
    r.k_waza[i] = le::i32(&b[kKWaza + 4 * i]);
    r.k_waza_limit[i] = le::i32(&b[kKWazaLimit + 4 * i]);
    sakusen_table[slot].k_tatiai[i] = le::i32(&b[kKTatiai + 4 * i]);
  }
  // Only the first opening slot decides the style.
  if (le::i32(&b[kKOpenLimit]) == kKUnlimited) r.k_open_style = le::i32(&b[kKOpenWaza]) == 1 ? 0 : 2;
  else r.k_open_style = 1;
  // The S load has no such step and leaves the mode as it stands.
  sakusen_table[slot].mode = sakusen_mode::kset;
  sakusen_edited = 1;
  return user_file_ok;
}

int user_set_s_load(int slot, const char* name) {
  if (!slot_valid(slot)) return user_file_cannot_open;
  std::vector<std::uint8_t> b;
  if (const int got = load_bytes(user_set_s, name, b); got != user_file_ok) return got;
  if (!s_file_valid(b)) return user_file_cannot_open;
  for (const SBlock& block : s_blocks(sakusen_table[slot])) std::memcpy(block.field, &b[block.offset], block.bytes);
  text_terminate(sakusen_table[slot].s_name.data(), kSakusenNameBytes);
  auto& limits = sakusen_limit_table[slot];
  // The limits must be written in either case, or those of the previous set would stay attached to
  // the new rules.
  if (b.size() == kUserSFileBytes) std::memcpy(limits.data(), &b[kSLimit], kSakusenLimitBytes);
  else limits.fill(0);  // an older file without limits: every rule unlimited
  sakusen_edited = 1;
  return user_file_ok;
}

int user_set_delete(UserSetKind kind, const char* name) {
  const std::string stem = user_set_stem(kind, name);
  if (!file_name_allowed(stem) || !folder_exists(kUserSetPlaces[kind].folder)) return user_file_no_file;
  const std::string path = user_set_path(kind, name);
  // Asked beforehand so that a missing file is told apart from one that cannot be deleted.
  if (!file_exists(path)) return user_file_no_file;
  return DeleteFileA(path.c_str()) ? user_file_ok : user_file_cannot_write;
}

int user_rikisi_save(int slot, const char* name) {
  if (!slot_valid(slot)) return user_file_cannot_write;
  // The temporary array lives until the end of this full expression, so its pointer stays valid
  // throughout the call.
  return user_rikisi_bytes_write(name, user_rikisi_file_bytes(rikisi_table[slot].nouryoku).data());
}

int user_rikisi_bytes_write(const char* name, const std::uint8_t* bytes) {
  if (save_name_check(user_set_rikisi, name) != user_file_ok) return user_file_bad_name;
  // Reads exactly 280 bytes from the pointer and does not check their values.
  return save_bytes(user_set_rikisi, name, std::vector<std::uint8_t>(bytes, bytes + kUserRikisiFileBytes));
}

int user_rikisi_load(int slot, const char* name) {
  if (!slot_valid(slot)) return user_file_cannot_open;
  std::vector<std::uint8_t> b;
  if (const int got = load_bytes(user_set_rikisi, name, b); got != user_file_ok) return got;
  // A record of this world may carry the largest stable bonus of the world.
  std::int64_t bonus = 0;
  // Starting from 0, the bonus can widen the ranges but never narrow them. The product is formed
  // in 64 bits and cut to 32 only for the check.
  for (const HeyaRecord& h : heya_table) bonus = std::max(bonus, std::int64_t{h.member_bonus} * kHeyaBonusFactor);
  if (!user_rikisi_file_valid(b.data(), b.size(), saturate_i32(bonus))) return user_file_cannot_open;
  // Follows the check of all 70 values, so a file with a single bad value changes no ability.
  user_rikisi_file_apply(b.data(), rikisi_table[slot].nouryoku);
  edited_flag = 1;
  rikisi_file_loaded = 1;
  return user_file_ok;
}
