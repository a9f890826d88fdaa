// The recorded bout of two wrestlers in one tournament, offered for replay.
#pragma once

#include <cstdint>

// Returns at once.
inline void past_bout_show(std::int32_t /*first_id*/, std::int32_t /*second_id*/, std::int32_t /*year*/,
                           std::int32_t /*month*/, const char* /*first_name*/, const char* /*second_name*/) {}
