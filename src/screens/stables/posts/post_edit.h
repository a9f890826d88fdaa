// The post editor of one elder row: his association post and judge mark.
#pragma once

#include <cstdint>

// The post editor of elder row `row` (a plain page for now).
void tosiyori_post_edit(std::int32_t row);
