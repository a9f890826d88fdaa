/*
 * Holds the archive's block size and registers a callback that puts it back to its initial value.
 */
#include "app/later_screens.h"

#include "model/world_reset.h"

std::int32_t r_rikisibetu_block_size = kRikisibetuBlockBytes;

namespace {
void r_rikisibetu_block_size_program_start() { r_rikisibetu_block_size = kRikisibetuBlockBytes; }
[[maybe_unused]] const bool registered = world_reset_register(&r_rikisibetu_block_size_program_start);
}  // namespace
