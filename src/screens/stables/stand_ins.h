// A screen the own-stable tab opens that shows a plain page naming itself:
// the membership history.
#pragma once

#include <cstdint>

// The stables wrestler `rikisi` has belonged to.
void shozoku_history_show(std::int32_t rikisi);
