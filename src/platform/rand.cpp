// GetRand: xoshiro256** seeded through splitmix64, from SORELUND_SEED when set
// or else from the clock, with a scripted source and a bound record for tests.
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/core.h"
#include "platform/kit.h"
#include "platform/test_support.h"

namespace {

struct RandState {
  std::uint64_t s[4] = {};
  bool seeded = false;
  bool recording = false;
  std::vector<int> script;
  std::size_t script_pos = 0;
  std::vector<int> bounds;
};

// Constant-initialised, so GetRand pays no guard for a function-local static.
constinit RandState g_rand;

RandState& state() { return g_rand; }

std::uint64_t splitmix64(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

void seed_state(std::uint64_t seed) {
  RandState& st = state();
  for (std::uint64_t& word : st.s) word = splitmix64(seed);
  st.seeded = true;
}

// SORELUND_SEED as a decimal (or 0x hex) number; any other text is hashed, so
// every value still gives a repeatable sequence.
std::uint64_t initial_seed() {
  if (const char* env = std::getenv("SORELUND_SEED"); env != nullptr && *env != '\0') {
    char* end = nullptr;
    std::uint64_t value = std::strtoull(env, &end, 0);
    if (end != nullptr && *end == '\0') return value;
    std::uint64_t hash = 0xCBF29CE484222325ull;  // FNV-1a
    for (const char* p = env; *p != '\0'; ++p) hash = (hash ^ static_cast<unsigned char>(*p)) * 0x100000001B3ull;
    return hash;
  }
  auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
  return static_cast<std::uint64_t>(now) ^ reinterpret_cast<std::uintptr_t>(&state());
}

inline std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

inline std::uint64_t next_u64(RandState& st) {
  std::uint64_t* s = st.s;
  const std::uint64_t result = rotl(s[1] * 5, 7) * 9;
  const std::uint64_t t = s[1] << 17;
  s[2] ^= s[0];
  s[3] ^= s[1];
  s[1] ^= s[2];
  s[0] ^= s[3];
  s[2] ^= t;
  s[3] = rotl(s[3], 45);
  return result;
}

// Unbiased draw in 0..range-1 by Lemire's multiply-shift with rejection of the
// few low products that would favour some values.
inline std::uint32_t bounded(RandState& st, std::uint32_t range) {
  std::uint64_t m = (next_u64(st) >> 32) * range;
  auto low = static_cast<std::uint32_t>(m);
  if (low < range) {
    const std::uint32_t threshold = (0u - range) % range;
    while (low < threshold) {
      m = (next_u64(st) >> 32) * range;
      low = static_cast<std::uint32_t>(m);
    }
  }
  return static_cast<std::uint32_t>(m >> 32);
}

constexpr std::size_t kRecordReserve = 1 << 16;

}  // namespace

int GetRand(int n) {
  RandState& st = state();
  if (st.recording) st.bounds.push_back(n);
  if (st.script_pos < st.script.size()) return st.script[st.script_pos++];
  if (!st.seeded) seed_state(initial_seed());
  if (n <= 0) {
    next_u64(st);  // still one draw
    return 0;
  }
  return static_cast<int>(bounded(st, static_cast<std::uint32_t>(n) + 1u));
}

namespace plat {

void reset_rand_state() {
  RandState& st = state();
  st.seeded = false;
  st.recording = false;
  st.script.clear();
  st.script_pos = 0;
  st.bounds.clear();
}

namespace test {

void seed_rand(std::uint64_t seed) { seed_state(seed); }

void record_rand_bounds(bool on) {
  RandState& st = state();
  if (on && st.bounds.capacity() < kRecordReserve) st.bounds.reserve(kRecordReserve);
  st.recording = on;
}

void script_rand(const std::vector<int>& values) {
  RandState& st = state();
  st.script = values;
  st.script_pos = 0;
  record_rand_bounds(true);
}

int scripted_left() {
  const RandState& st = state();
  return static_cast<int>(st.script.size() - st.script_pos);
}

const std::vector<int>& rand_bounds() { return state().bounds; }

void clear_rand_record() { state().bounds.clear(); }

}  // namespace test
}  // namespace plat
