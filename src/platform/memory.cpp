// Large zero-filled allocations. Big blocks are anonymous mappings reserved
// without backing, so their pages stay untouched (and cost nothing) until used;
// small ones come from calloc.
#include "platform/memory.h"

#include <sys/mman.h>

#include <cstdint>
#include <cstdlib>

#include "platform/core.h"
#include "platform/test_support.h"

namespace {

constexpr std::size_t kMapThreshold = std::size_t{1} << 20;

struct AllocState {
  std::int64_t counter = 0;  // allocations since the last fail_allocations
  std::int64_t fail_first = 0;
  std::int64_t fail_count = 0;
};

AllocState& state() {
  static AllocState st;
  return st;
}

bool mapped(std::size_t bytes) { return bytes >= kMapThreshold; }

}  // namespace

namespace plat {

void* alloc_zeroed(std::size_t bytes) {
  AllocState& st = state();
  const std::int64_t number = st.counter++;
  if (number >= st.fail_first && number - st.fail_first < st.fail_count) return nullptr;
  if (!mapped(bytes)) return std::calloc(bytes == 0 ? 1 : bytes, 1);
  void* p = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
  return p == MAP_FAILED ? nullptr : p;
}

void free_zeroed(void* p, std::size_t bytes) {
  if (p == nullptr) return;
  if (mapped(bytes)) {
    munmap(p, bytes);
  } else {
    std::free(p);
  }
}

void reset_alloc_state() { state() = AllocState{}; }

namespace test {

void fail_allocations(int first, int count) {
  AllocState& st = state();
  st.counter = 0;
  st.fail_first = first < 0 ? 0 : first;
  st.fail_count = count < 0 ? 0 : count;
}

}  // namespace test
}  // namespace plat
