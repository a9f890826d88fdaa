// Small binary settings files under data/: fixed-width little-endian fields,
// no header.
#pragma once

#include <cstddef>

// Reads up to `size` bytes of the file into `out`. Returns the number of bytes
// read (a short file gives fewer), or -1 when the file cannot be opened.
long settings_file_read(const char* path, void* out, std::size_t size);
// Rewrites the file with `size` bytes. Returns 0, or -1 on failure.
int settings_file_write(const char* path, const void* data, std::size_t size);
