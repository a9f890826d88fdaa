#include "model/file_io.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "model/paths.h"
#include "model/shell.h"
#include "platform/win_files.h"

bool file_read_all(const char* path, std::vector<std::uint8_t>& out) {
  std::FILE* f = plat::open_file(path, "rb");
  if (f == nullptr) return false;
  out.clear();
  std::uint8_t buf[65536];
  std::size_t n = 0;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) out.insert(out.end(), buf, buf + n);
  const bool ok = std::ferror(f) == 0;
  std::fclose(f);
  return ok;
}

int file_write_replace(const char* path, const void* data, std::size_t size) {
  const std::string target = plat::host_path(path);
  const std::string temp = target + ".tmp";
  std::FILE* f = std::fopen(temp.c_str(), "wb");
  if (f == nullptr) return -1;
  const bool written = size == 0 || std::fwrite(data, 1, size, f) == size;
  const bool closed = std::fclose(f) == 0;
  std::error_code ec;
  if (!written || !closed) {
    std::filesystem::remove(temp, ec);
    return -1;
  }
  std::filesystem::rename(temp, target, ec);
  if (ec) {
    std::filesystem::remove(temp, ec);
    return -1;
  }
  return 0;
}

void bug_flags_trace(const char* mode, const char* line) {
  std::FILE* bug = plat::open_file(paths.bug_txt, mode);
  if (bug == nullptr) return;
  std::fputs(line, bug);
  std::fprintf(bug, "memoryfusokuflag=%d,memorykakuchouflag=%d\n", memoryfusokuflag, memorykakuchouflag);
  std::fclose(bug);
}

bool eventlog_write(const std::string& text) {
  std::FILE* f = plat::open_file(paths.eventlog_txt, "ab");
  if (f == nullptr) return false;
  const bool written = std::fwrite(text.data(), 1, text.size(), f) == text.size();
  return std::fclose(f) == 0 && written;
}
