// The working folder's lock: flock on its file, kept open (and so held) for
// the rest of the process. A lock taken with flock belongs to the open file,
// so a second open of the same file in another process, or in this one,
// finds it held; the descriptor is not passed on to programs started from
// here.
#include "platform/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace {

int g_lock_fd = -1;  // the open lock file of the folder whose lock this process holds

bool same_file(int a, int b) {
  struct stat sa {
  }, sb{};
  return fstat(a, &sa) == 0 && fstat(b, &sb) == 0 && sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

}  // namespace

namespace plat {

FolderLock folder_lock_take() {
  int fd = open(kFolderLockFile, O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
  // A link at the name is never followed: it goes, and the file is made in its place.
  if (fd < 0 && errno == ELOOP && unlink(kFolderLockFile) == 0) {
    fd = open(kFolderLockFile, O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
  }
  if (fd < 0) return FolderLock::unwritable;
  if (g_lock_fd >= 0 && same_file(fd, g_lock_fd)) {
    close(fd);
    return FolderLock::taken;
  }
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int error = errno;
    // A file system that keeps no locks cannot tell of another copy: the
    // game plays on without one.
    if (error == EWOULDBLOCK) {
      close(fd);
      return FolderLock::in_use;
    }
  }
  if (g_lock_fd >= 0) close(g_lock_fd);
  g_lock_fd = fd;
  return FolderLock::taken;
}

}  // namespace plat
