// The two pictures of the stable founding: the stable building shown on its
// screens and the founding certificate on washi paper (both 450 x 342, the
// main area of the screen frame).
#pragma once

#include "tool_lib.h"

namespace tool {

inline constexpr int founding_picture_w = 450;
inline constexpr int founding_picture_h = 342;

Image founding_picture();
// Leaves a clear column at x 375-425 from y 90 for the stable's name, which
// the game writes vertically over it.
Image certificate_picture();

}  // namespace tool
