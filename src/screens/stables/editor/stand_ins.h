// Operations of the elder row menu that show a plain page naming themselves:
// the two heir choosers.
#pragma once

#include <cstdint>

void tosiyori_kabu_reserve_for_tosiyori(std::int32_t row);
void tosiyori_kabu_reserve_for_rikisi(std::int32_t row);
