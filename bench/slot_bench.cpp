// A save slot in full memory mode: the slot save (the world, the six
// learning tables written into aidata/now and the slot, the copies of data/)
// and the slot load (the checks, the world, the learning tables and the
// copies back), each through its screen, beside a plain copy of the same
// files from one folder to another and a plain write of the six tables.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "model/file_io.h"
#include "model/learning.h"
#include "model/paths.h"
#include "model/shell.h"
#include "model/world.h"
#include "persist/slot_screens.h"
#include "platform/kit.h"
#include "platform/test_support.h"
#include "support/saved_world.h"
#include "ui/assets.h"
#include "world/training_defaults.h"
#include "bench_support.h"

namespace {

namespace fs = std::filesystem;

constexpr int kArchiveFiles = 8;
constexpr std::size_t kArchiveBytes = std::size_t{1} << 20;

// The running world in full memory mode, in a folder laid out as the game's
// with a few archives and CSV files in data/.
class SlotWorld {
 public:
  SlotWorld() {
    for (const char* d : {"data/csv", "aidata/now", "save/save1/dat", "save/save1/csv", "aidata/s1"}) {
      fs::create_directories(d);
    }
    plat::test::start();
    click_tables_fill();
    learning_state_reset();
    world_state_reset();
    testing_support::consistent_world();
    for (auto& s : sakusen_table) {
      for (int i = 0; i < 5; ++i) s.s_tatiai[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i);
    }
    game_mode[kGameModePlayMode] = 1;
    game_mode[kGameModeOwnKeikoLimit] = 400;
    keiko_item_catalogue_set();
    langmode = 1;
    memoryfusokuflag = 0;
    memorykakuchouflag = 1;
    ok_ = true;
    for (const auto& ref : kScoreTables) ok_ = ok_ && learning_table_take(ref);
    for (const auto& ref : kExtensionTables) ok_ = ok_ && learning_table_take(ref);
    // A running world has learned: every page of the tables is in use.
    if (ok_) {
      for (const auto& ref : kScoreTables) std::memset(*ref.table, 0x11, ref.bytes);
      for (const auto& ref : kExtensionTables) std::memset(*ref.table, 0x22, ref.bytes);
    }
    std::ofstream(fs::path("data/dat/training.dat"), std::ios::binary) << std::string(kKeikoPlanBytes, '\1');
    for (int k = 2; k < 2 + kArchiveFiles; ++k) {
      std::ofstream(fs::path("data/dat/r_rikisibetu" + std::to_string(k) + ".dat"), std::ios::binary)
          << std::string(kArchiveBytes, 'r');
    }
    std::ofstream(fs::path("data/csv/taisen.csv"), std::ios::binary) << std::string(kArchiveBytes, 't');
  }
  ~SlotWorld() { learning_tables_release(); }
  bool ok() const { return ok_; }

 private:
  bench_support::Folder folder_;
  bool ok_ = false;
};

void slot_save() {
  game_state = kGameStateRunning;
  plat::test::queue_click(300, 58);  // slot 1
  plat::test::queue_text("bench");
  plat::test::queue_wait(1);
  plat::test::queue_key_press(KEY_INPUT_SPACE);  // the closing notice
  slot_save_run();
}

void slot_load() {
  plat::test::queue_click(300, 58);  // slot 1
  plat::test::queue_click(300, 82);  // load it
  plat::test::queue_key_press(KEY_INPUT_SPACE);
  slot_load_run();
}

std::int64_t folder_bytes(const char* folder) {
  std::int64_t bytes = 0;
  for (const auto& e : fs::recursive_directory_iterator(folder)) {
    if (e.is_regular_file()) bytes += static_cast<std::int64_t>(e.file_size());
  }
  return bytes;
}

// The bytes of slot 1: its folder and its learning tables.
std::int64_t slot_bytes() { return folder_bytes("save/save1") + folder_bytes("aidata/s1"); }

// `body` once per iteration in a fresh full-memory world (slot 1 saved first
// when `saved`); `body` returns false when its work failed.
template <class Body>
void slot_bench_run(benchmark::State& state, bool saved, Body body) {
  SlotWorld world;
  if (!world.ok()) state.SkipWithError("the learning tables could not be held");
  if (saved) slot_save();
  for (auto _ : state) {
    if (!body()) state.SkipWithError("the slot was not saved or loaded");
  }
  state.SetBytesProcessed(state.iterations() * slot_bytes());
}

void BM_SlotSave(benchmark::State& state) {
  slot_bench_run(state, false, [] {
    slot_save();
    return screen_id == ScreenId::season;
  });
}
BENCHMARK(BM_SlotSave)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_SlotLoad(benchmark::State& state) {
  slot_bench_run(state, true, [] {
    slot_load();
    return screen_id == ScreenId::season;
  });
}
BENCHMARK(BM_SlotLoad)->Unit(benchmark::kMillisecond)->Iterations(3);

// The slot's files copied whole to another folder: the floor both stand beside.
void BM_PlainCopyOfTheSlot(benchmark::State& state) {
  slot_bench_run(state, true, [] {
    for (const char* from : {"save/save1", "aidata/s1"}) {
      const fs::path to = fs::path("copy") / from;
      fs::remove_all(to);
      fs::create_directories(to.parent_path());
      fs::copy(from, to, fs::copy_options::recursive);
    }
    return true;
  });
}
BENCHMARK(BM_PlainCopyOfTheSlot)->Unit(benchmark::kMillisecond)->Iterations(3);

// The six learning tables written from memory once, as the save must do at
// least: the floor of the save's own writing.
void BM_PlainWriteOfTheTables(benchmark::State& state) {
  SlotWorld world;
  if (!world.ok()) state.SkipWithError("the learning tables could not be held");
  std::int64_t bytes = 0;
  for (auto _ : state) {
    bytes = 0;
    auto write = [&](const auto& refs) {
      for (const auto& ref : refs) {
        if (file_write_replace(path_join("aidata\\now", ref.file).c_str(), *ref.table, ref.bytes) != 0) {
          state.SkipWithError("a table could not be written");
        }
        bytes += static_cast<std::int64_t>(ref.bytes);
      }
    };
    write(kScoreTables);
    write(kExtensionTables);
  }
  state.SetBytesProcessed(state.iterations() * bytes);
}
BENCHMARK(BM_PlainWriteOfTheTables)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
