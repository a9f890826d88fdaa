// What the system tab sets before it opens the retired-wrestler archive.
#pragma once

#include <cstdint>

#include "model/record_files.h"  // kRikisibetuBlockBytes

// Bytes of one tournament's block of the per-wrestler archive
// (kRikisibetuBlockBytes); the system tab sets it before opening the
// retired-wrestler archive.
extern std::int32_t r_rikisibetu_block_size;
