// The working folder's locks: flock on the folder and on its lock file, both
// kept open (and so held) for the rest of the process. A lock taken with
// flock belongs to the open file, so a second open of the same folder or file
// in another process, or in this one, finds it held; the descriptors are not
// passed on to programs started from here. The folder's lock is what counts:
// nothing done to the lock file reaches it, and a folder moved away takes it
// along (the one then put at its path is another folder, which the check
// before a commit tells apart). The file's lock keeps out a copy that looks
// only at the file, and stands alone where the file system keeps no lock on
// a folder.
#include "platform/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

#include "platform/core.h"

namespace {

enum class Locked { yes, elsewhere, unsupported };

Locked lock(int fd) {
  if (flock(fd, LOCK_EX | LOCK_NB) == 0) return Locked::yes;
  // A file system that keeps no locks cannot tell of another copy.
  return errno == EWOULDBLOCK ? Locked::elsewhere : Locked::unsupported;
}

struct Held {
  int folder = -1;  // the folder whose lock this process holds, open
  int file = -1;    // its lock file, open (-1: none could be made)
  bool folder_locked = false;
  bool file_locked = false;
  std::string path;  // the folder's absolute path when its lock was taken
};
Held g_held;

void release(Held& h) {
  if (h.file >= 0) close(h.file);
  if (h.folder >= 0) close(h.folder);
  h = Held{};
}

bool same(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

bool same_file(int a, int b) {
  struct stat sa {
  }, sb{};
  return fstat(a, &sa) == 0 && fstat(b, &sb) == 0 && same(sa, sb);
}

// The entry at `path` (not followed when it is a link) is the open file `fd`.
bool names(const char* path, int fd) {
  struct stat at {
  }, open{};
  return lstat(path, &at) == 0 && fstat(fd, &open) == 0 && same(at, open);
}

// Opens the lock file, making it when missing: a link, a pipe or any other
// non-file at its name goes first and the file is made in its place (a link
// is never followed). -1 with errno when it cannot be opened (EISDIR: a
// folder stands at the name).
int lock_file_open() {
  struct stat st {};
  if (lstat(plat::kFolderLockFile, &st) == 0 && !S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode)) {
    unlink(plat::kFolderLockFile);
  }
  return open(plat::kFolderLockFile, O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
}

// The lock file of the held folder made again and locked, where nothing
// stands at its name.
void lock_file_remake(Held& h) {
  struct stat st {};
  if (lstat(plat::kFolderLockFile, &st) == 0 || errno != ENOENT) return;
  const int fd = lock_file_open();
  if (fd < 0) return;
  if (h.file >= 0) close(h.file);
  h.file = fd;
  h.file_locked = lock(fd) == Locked::yes;
}

}  // namespace

namespace plat {

FolderLock folder_lock_take() {
  Held h;
  h.folder = open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (h.folder < 0) return FolderLock::unwritable;
  if (g_held.folder >= 0 && same_file(h.folder, g_held.folder)) {
    close(h.folder);
    lock_file_remake(g_held);
    return FolderLock::taken;
  }
  switch (lock(h.folder)) {
    case Locked::elsewhere: release(h); return FolderLock::in_use;
    case Locked::yes: h.folder_locked = true; break;
    case Locked::unsupported: break;
  }
  h.file = lock_file_open();
  if (h.file < 0 && errno != EISDIR) {
    const int error = errno;
    release(h);
    errno = error;
    return FolderLock::unwritable;
  }
  if (h.file >= 0) {
    switch (lock(h.file)) {
      case Locked::elsewhere: release(h); return FolderLock::in_use;
      case Locked::yes: h.file_locked = true; break;
      case Locked::unsupported: break;
    }
  }
  h.path = working_folder_host();
  release(g_held);
  g_held = h;
  return FolderLock::taken;
}

bool folder_lock_held() {
  Held& h = g_held;
  if (h.folder_locked) {
    struct stat at {
    }, open{};
    if (stat(h.path.c_str(), &at) != 0 || fstat(h.folder, &open) != 0 || !same(at, open)) return false;
    lock_file_remake(h);
    return true;
  }
  if (h.file_locked) return names(kFolderLockFile, h.file);
  return true;
}

std::string working_folder_host() {
  std::vector<char> buffer(4096);
  while (getcwd(buffer.data(), buffer.size()) == nullptr) {
    if (errno != ERANGE || buffer.size() > (std::size_t{1} << 20)) return ".";
    buffer.resize(buffer.size() * 2);
  }
  return buffer.data();
}

void reset_folder_lock_state() { release(g_held); }

}  // namespace plat
