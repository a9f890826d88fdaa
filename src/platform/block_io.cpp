// Direct I/O on the file's own descriptor: O_DIRECT is switched on for the
// aligned part only (fcntl), the descriptor used at explicit offsets, and the
// stream's position set past the bytes afterwards, so the stream and the
// descriptor agree whatever the caller does next.
#include "platform/block_io.h"

#include <fcntl.h>
#include <sys/types.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>

namespace {

// Memory, file offsets and lengths of a direct transfer are multiples of
// this (the largest logical block size of common disks).
constexpr std::size_t kDirectAlign = 4096;
// Below this a direct transfer saves nothing worth a trip to the disk.
constexpr std::size_t kDirectMin = std::size_t{1} << 20;
// One system call moves at most this much.
constexpr std::size_t kCallBytes = std::size_t{64} << 20;

enum class Way { write, read };

// The aligned head of a transfer that can go direct: 0 when none can.
std::size_t direct_bytes(const void* data, off_t at, std::size_t size) {
  if (size < kDirectMin || reinterpret_cast<std::uintptr_t>(data) % kDirectAlign != 0 ||
      static_cast<std::uint64_t>(at) % kDirectAlign != 0) {
    return 0;
  }
  return size / kDirectAlign * kDirectAlign;
}

// Moves up to `size` bytes at offset `at`; the count moved (short at the end
// of a file when reading, or on an error, with errno set).
std::size_t transfer(Way way, int fd, unsigned char* p, off_t at, std::size_t size) {
  std::size_t done = 0;
  while (done < size) {
    const std::size_t n = std::min(kCallBytes, size - done);
    const off_t where = at + static_cast<off_t>(done);
    const ssize_t got = way == Way::write ? pwrite(fd, p + done, n, where) : pread(fd, p + done, n, where);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) {
      if (got == 0) errno = 0;
      break;
    }
    done += static_cast<std::size_t>(got);
  }
  return done;
}

bool block_move(Way way, std::FILE* f, unsigned char* p, std::size_t size) {
  if (way == Way::write && std::fflush(f) != 0) return false;
  const off_t at = ftello(f);
  if (at < 0) return false;
  const int fd = fileno(f);
  std::size_t done = 0;
  if (const std::size_t direct = direct_bytes(p, at, size); direct > 0) {
    const int flags = fcntl(fd, F_GETFL);
    // A file system without direct I/O refuses the flag or the first
    // transfer (EINVAL): the bytes then go the ordinary way.
    if (flags >= 0 && fcntl(fd, F_SETFL, flags | O_DIRECT) == 0) {
      done = transfer(way, fd, p, at, direct);
      const int error = errno;
      fcntl(fd, F_SETFL, flags);
      if (done < direct && error != EINVAL) return false;
      done = done / kDirectAlign * kDirectAlign;
    }
  }
  done += transfer(way, fd, p + done, at + static_cast<off_t>(done), size - done);
  return done == size && fseeko(f, at + static_cast<off_t>(size), SEEK_SET) == 0;
}

}  // namespace

namespace plat {

bool block_write(std::FILE* f, const void* data, std::size_t size) {
  if (size == 0) return true;
  return block_move(Way::write, f, static_cast<unsigned char*>(const_cast<void*>(data)), size);
}

bool block_read(std::FILE* f, void* data, std::size_t size) {
  if (size == 0) return true;
  return block_move(Way::read, f, static_cast<unsigned char*>(data), size);
}

}  // namespace plat
