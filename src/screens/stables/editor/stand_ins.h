// Operations of the elder row menu that show a plain page naming themselves:
// the holder menu and the name exchange.
#pragma once

#include <cstdint>

void tosiyori_holder_menu_run(std::int32_t row);
void tosiyori_name_exchange(std::int32_t row);
