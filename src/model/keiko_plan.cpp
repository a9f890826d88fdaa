/*
 * Keeps the training plan in memory, converts it to and from its file image, and applies clicks to
 * it. Loading is split into stage and commit, so a file that fails the size test or the read
 * leaves the plan untouched. The click and stamina tests use the total stored in slot 37, so
 * keiko_total_recompute has to run after steps change.
 */
#include "model/keiko_plan.h"

#include "model/file_io.h"
#include "model/le.h"
#include "model/paths.h"
#include "model/rikisi.h"
#include "model/saturate.h"
#include "model/world.h"

std::array<std::array<std::int32_t, kKeikoPlanCols>, kRikisiCount> keiko_plan{};

std::vector<std::uint8_t> keiko_plan_bytes() {
  std::vector<std::uint8_t> bytes(kKeikoPlanBytes);
  std::uint8_t* at = bytes.data();
  for (const auto& row : keiko_plan) {
    for (const std::int32_t v : row) {
      le::put_i32(at, v);
      at += 4;
    }
  }
  return bytes;
}

// The length is tested first, so a file of the wrong size is never read; the second size test
// covers what the read delivered.
bool keiko_plan_stage(const char* path, std::vector<std::uint8_t>& raw) {
  if (file_length(path) != static_cast<std::int64_t>(kKeikoPlanBytes)) return false;
  return file_read_all(path, raw) && raw.size() == kKeikoPlanBytes;
}

// Does no bounds check: raw must hold kKeikoPlanBytes, which a true result from keiko_plan_stage
// guarantees. Slot 37 comes from the file too, not from a new sum.
void keiko_plan_commit(const std::vector<std::uint8_t>& raw) {
  const std::uint8_t* at = raw.data();
  for (auto& row : keiko_plan) {
    for (auto& cell : row) {
      cell = le::i32(at);
      at += 4;
    }
  }
}

namespace {
int batch_depth = 0;
bool batch_due = false;

int plan_file_write() {
  const std::vector<std::uint8_t> bytes = keiko_plan_bytes();
  return file_write_swapped(paths.training_dat, bytes.data(), bytes.size());
}
}  // namespace

int keiko_plan_write() {
  if (batch_depth > 0) {
    batch_due = true;
    return 0;
  }
  return plan_file_write();
}

KeikoPlanWriteBatch::KeikoPlanWriteBatch() { ++batch_depth; }

KeikoPlanWriteBatch::~KeikoPlanWriteBatch() {
  // With two batches nested, the inner end takes the depth from 2 to 1 and returns; the outer
  // reaches 0 and writes.
  if (--batch_depth > 0 || !batch_due) return;
  batch_due = false;
  plan_file_write();  // a failure leaves the file for the next write
}

std::int32_t keiko_total_recompute(int rikisi) {
  if (!rikisi_slot_valid(rikisi)) return 0;
  auto& row = keiko_plan[static_cast<std::size_t>(rikisi)];
  std::int64_t sum = 0;
  for (int s = 0; s < kKeikoTotalSlot; ++s) sum += row[static_cast<std::size_t>(s)];
  row[kKeikoTotalSlot] = saturate_i32(sum);
  return row[kKeikoTotalSlot];
}

void keiko_plan_cell_click(int rikisi, int slot) {
  if (!rikisi_slot_valid(rikisi) || slot < 0 || slot >= kKeikoTotalSlot) return;
  auto& row = keiko_plan[static_cast<std::size_t>(rikisi)];
  std::int32_t& step = row[static_cast<std::size_t>(slot)];
  // Widened to 64 bits because a total loaded from a file can be any 32-bit value. A total of 39
  // gives 195, below 200, so a step of 2 becomes 3; a total of 40 gives 200 and the step drops to
  // 0.
  const std::int64_t total_points = std::int64_t{kKeikoPointsPerStep} * row[kKeikoTotalSlot];
  if (step >= kKeikoStepMax || total_points >= std::int64_t{kKeikoPointsPerStep} * kKeikoTotalMax) {
    step = 0;
  } else {
    ++step;
  }
}

bool keiko_total_over_stamina(int rikisi) {
  if (!rikisi_slot_valid(rikisi)) return false;
  const auto i = static_cast<std::size_t>(rikisi);
  // Equality counts: a total of 20 makes 100, which is true at a stamina of 100.
  return std::int64_t{kKeikoPointsPerStep} * keiko_plan[i][kKeikoTotalSlot] >= rikisi_table[i].nouryoku.sutamina;
}
