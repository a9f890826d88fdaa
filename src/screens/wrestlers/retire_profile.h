// The profile of a retired wrestler of this world.
#pragma once

#include <cstdint>

// Shows the retired wrestler `rikisiID` (a plain page for now) and returns on a press.
void retirerikisi_profile_show(std::int32_t rikisiID);
