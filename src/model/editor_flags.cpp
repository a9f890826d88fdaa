#include "model/editor_flags.h"

std::int32_t sakusen_edited = 0;
