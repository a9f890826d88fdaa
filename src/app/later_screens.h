// Screens the system tab opens that show a plain page: each names itself with
// its row's caption of the system tab and returns on a press.
#pragma once

#include <cstdint>

#include "model/record_files.h"  // kRikisibetuBlockBytes

// Bytes of one tournament's block of the per-wrestler archive
// (kRikisibetuBlockBytes); the system tab sets it before opening the
// retired-wrestler archive.
extern std::int32_t r_rikisibetu_block_size;

