// The player's own run of a year as the game does it, one process each: the
// release program started headless in a working folder with a saved world
// in full memory mode (made by its first start), played from the checked-in
// input scripts. Each row is the processor time of the child (user plus
// system, from wait4) with its page faults; the in-process year of
// season_bench (season_split.h) runs first in the same process, and the
// year's row gives its run over that year.
//   StartToTitle  start, the title, end: what every run pays
//   Continue      Continue alone: start, Continue, end, less StartToTitle
//   SaveAndEnd    save-and-end alone: start, Continue, save and end, less
//                 start, Continue, end
//   PlayerYear    start, Continue, a fast-forwarded year, save and end
// Every case starts from a copy of the same saved world, written out to the
// disk before the run. --benchmark_repetitions=N with
// --benchmark_enable_random_interleaving=true gives min and median.
//
// The rows marked warm run on memory just taken and given back by this
// process. A virtual machine may hand memory that stays free for a few
// seconds back to its host, and then the first touch of each page costs the
// host's fault (on this machine about 2.5 ms of system time per 2 MB, a
// second for the learning tables): the rows without the mark show the runs
// as the machine gives them, the warm ones what the program itself costs.
// SaveAndEnd, a difference of two runs that both pay that cost, is taken on
// warm memory only, where it does not swamp the difference.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "model/learning.h"
#include "bench_support.h"
#include "season_split.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

const std::string kProgram = std::string(SORELUND_BUILD_DIR) + "/sorelund-sumo";
const std::string kSupplied = std::string(SORELUND_BUILD_DIR) + "/supplied";
const std::string kScripts = std::string(SORELUND_SOURCE_DIR) + "/tests/game/scripts/";
// The title passed (full memory mode shows no memory notice), then the
// script ends: the window counts as closed.
constexpr const char* kTitleOnly = "key enter\nkey enter\n";

// What wait4 reports of one child.
struct ChildRun {
  bool ok = false;
  double user = 0, sys = 0, wall = 0;
  long minflt = 0, majflt = 0;
  double cpu() const { return user + sys; }
};

double seconds(const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6; }

// Runs `argv` in `folder` with the extra environment `env` (NAME=value),
// its output thrown away.
ChildRun child_run(const fs::path& folder, const std::vector<std::string>& argv, const std::vector<std::string>& env) {
  std::vector<std::string> vars = env;
  for (char** e = environ; *e != nullptr; ++e) {
    const std::string var(*e);
    const std::string name = var.substr(0, var.find('='));
    if (std::none_of(env.begin(), env.end(), [&](const std::string& v) { return v.starts_with(name + "="); })) {
      vars.push_back(var);
    }
  }
  std::vector<char*> args, envp;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  for (const std::string& v : vars) envp.push_back(const_cast<char*>(v.c_str()));
  args.push_back(nullptr);
  envp.push_back(nullptr);
  ChildRun run;
  const auto since = std::chrono::steady_clock::now();
  const pid_t pid = fork();
  if (pid < 0) return run;
  if (pid == 0) {
    const int null = open("/dev/null", O_WRONLY);
    if (null < 0 || dup2(null, 1) < 0 || dup2(null, 2) < 0 || chdir(folder.c_str()) != 0) _exit(127);
    execve(args[0], args.data(), envp.data());
    _exit(127);
  }
  int status = 0;
  rusage ru{};
  if (wait4(pid, &status, 0, &ru) != pid) return run;
  run.wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
  run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  run.user = seconds(ru.ru_utime);
  run.sys = seconds(ru.ru_stime);
  run.minflt = ru.ru_minflt;
  run.majflt = ru.ru_majflt;
  return run;
}

// The program's run: headless, its draws seeded, played from `script`.
std::vector<std::string> program_env(const std::string& script) {
  return {"SORELUND_HEADLESS=1", "SORELUND_SEED=1", "SORELUND_INPUT=" + script};
}

bool shell(const std::string& command) { return child_run(fs::current_path(), {"/bin/sh", "-c", command}, {}).ok; }

// The scratch folder: the saved world (`world`) and the folder each run plays in.
struct Scratch {
  fs::path root;
  fs::path world;
  fs::path play;
  bool ready = false;
};

// The scratch folder's root once made, removed at the program's end.
fs::path scratch_made;
[[maybe_unused]] const struct ScratchRemoval {
  ~ScratchRemoval() {
    std::error_code ec;
    if (!scratch_made.empty()) fs::remove_all(scratch_made, ec);
  }
} scratch_removal;

// The world made once per process: a new world saved by the program's own
// first start, in English and full memory mode.
Scratch& scratch() {
  static Scratch s = [] {
    Scratch made;
    std::string templ = (fs::temp_directory_path() / "sorelund-player-XXXXXX").string();
    if (mkdtemp(templ.data()) == nullptr) return made;
    made.root = templ;
    scratch_made = made.root;
    made.world = made.root / "world";
    made.play = made.root / "play";
    std::ofstream(made.root / "title.txt") << kTitleOnly;
    if (!shell(std::string(SORELUND_SOURCE_DIR) + "/tools/lay_out_working_folder.sh '" + kSupplied + "' '" +
               made.world.string() + "'")) {
      return made;
    }
    std::ofstream(made.world / "data/langmode.dat", std::ios::binary) << '\001';
    std::ofstream(made.world / "data/memorysettei.dat", std::ios::binary) << '\000';
    std::ofstream(made.world / "data/memorysettei2.dat", std::ios::binary) << '\001';
    const ChildRun first = child_run(made.world, {kProgram}, program_env(kScripts + "first_start.txt"));
    made.ready = first.ok && fs::exists(made.world / "data/save.dat");
    return made;
  }();
  return s;
}

// The runs, by their input scripts.
enum class Run { none, title, continued, saved, year };
std::string script_of(Run r) {
  switch (r) {
    case Run::title: return (scratch().root / "title.txt").string();
    case Run::continued: return kScripts + "continue_and_play.txt";
    case Run::saved: return kScripts + "continue_and_save.txt";
    case Run::year: return kScripts + "fast_forward_year.txt";
    case Run::none: break;
  }
  return {};
}

// Memory for a whole run of the program (the tables and the rest) taken,
// touched and given back, so that the run finds it held by the system.
void memory_warm() {
  constexpr std::size_t kBytes = std::size_t{1} << 30;
  void* p = mmap(nullptr, kBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (p == MAP_FAILED) return;
  madvise(p, kBytes, MADV_HUGEPAGE);
  auto* bytes = static_cast<volatile unsigned char*>(p);
  for (std::size_t at = 0; at < kBytes; at += 4096) bytes[at] = 1;
  munmap(p, kBytes);
}

enum class Memory { as_found, warm };

// One run of the program on a fresh copy of the saved world (hard links
// kept, the copy on the disk before the clock starts); none costs nothing.
ChildRun play(Run r, Memory memory) {
  if (r == Run::none) return {true};
  const Scratch& s = scratch();
  std::error_code ec;
  fs::remove_all(s.play, ec);
  if (!shell("cp -a '" + s.world.string() + "' '" + s.play.string() + "' && sync")) return {};
  if (memory == Memory::warm) memory_warm();
  return child_run(s.play, {kProgram}, program_env(script_of(r)));
}

// The latest in-process year's processor time, for the year's ratio.
double in_process_year_cpu = 0;

void BM_InProcessYear(benchmark::State& state) {
  const bench_support::Folder folder(bench_support::Holds::supplied);
  for (auto _ : state) {
    if (!bench_support::season_world_years_run(state, 1)) break;
    in_process_year_cpu = bench_support::season_split.cpu_seconds;
    state.SetIterationTime(in_process_year_cpu);
    state.counters["wall_s"] = bench_support::season_split.total();
  }
  learning_state_reset();
}

// The run `r`, less the run `less`.
void BM_Child(benchmark::State& state, Run r, Run less, Memory memory) {
  if (!scratch().ready) {
    state.SkipWithError("the first start made no saved world");
    return;
  }
  for (auto _ : state) {
    const ChildRun base = play(less, memory);
    const ChildRun run = play(r, memory);
    if (!base.ok || !run.ok) {
      state.SkipWithError("a run of the program failed");
      break;
    }
    state.SetIterationTime(std::max(run.cpu() - base.cpu(), 1e-6));
    state.counters["user_s"] = run.user - base.user;
    state.counters["sys_s"] = run.sys - base.sys;
    state.counters["minflt"] = static_cast<double>(run.minflt - base.minflt);
    state.counters["majflt"] = static_cast<double>(run.majflt - base.majflt);
    state.counters["wall_s"] = run.wall - base.wall;
    if (r == Run::year && in_process_year_cpu > 0) {
      state.counters["x_in_process_year"] = run.cpu() / in_process_year_cpu;
    }
  }
}

double minimum(const std::vector<double>& v) { return v.empty() ? 0 : *std::min_element(v.begin(), v.end()); }

void each(benchmark::internal::Benchmark* b) {
  b->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond)->ComputeStatistics("min", minimum);
}

BENCHMARK(BM_InProcessYear)->Apply(each);
BENCHMARK_CAPTURE(BM_Child, StartToTitle, Run::title, Run::none, Memory::as_found)->Apply(each);
BENCHMARK_CAPTURE(BM_Child, Continue_warm, Run::continued, Run::title, Memory::warm)->Apply(each);
BENCHMARK_CAPTURE(BM_Child, Continue, Run::continued, Run::title, Memory::as_found)->Apply(each);
BENCHMARK_CAPTURE(BM_Child, SaveAndEnd_warm, Run::saved, Run::continued, Memory::warm)->Apply(each);
BENCHMARK_CAPTURE(BM_Child, PlayerYear_warm, Run::year, Run::none, Memory::warm)->Apply(each);
BENCHMARK_CAPTURE(BM_Child, PlayerYear, Run::year, Run::none, Memory::as_found)->Apply(each);

}  // namespace

BENCHMARK_MAIN();
