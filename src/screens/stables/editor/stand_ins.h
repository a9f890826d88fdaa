// Operations of the elder row menu that show a plain page naming themselves:
// releasing a stock, the holder menu, vacating and the name exchange.
#pragma once

#include <cstdint>

void tosiyori_kabu_release(std::int32_t row);
void tosiyori_holder_menu_run(std::int32_t row);
void tosiyori_kabu_vacate(std::int32_t row);
void tosiyori_name_exchange(std::int32_t row);
