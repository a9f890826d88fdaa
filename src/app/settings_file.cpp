/*
 * Moves settings between memory and disk as raw bytes, without interpreting them.
 */
#include "app/settings_file.h"

#include <cstdio>
#include <cstring>

#include "model/file_io.h"
#include "platform/win_files.h"

long settings_file_read(const char* path, void* out, std::size_t size) {
  std::FILE* f = plat::open_file(path, "rb");
  if (f == nullptr) return -1;
  // With an element size of 1, fread's result counts bytes, even for a short file.
  const std::size_t got = std::fread(out, 1, size, f);
  std::fclose(f);
  return static_cast<long>(got);
}

int settings_file_write(const char* path, const void* data, std::size_t size) {
  return file_write_replace(path, data, size);
}
