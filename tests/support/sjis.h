// The CP932 form of a UTF-8 text, as the game's tables and files hold it.
#pragma once

#include <string>
#include <string_view>

#include "platform/cp932.h"

namespace testing_support {

inline std::string sjis(std::string_view utf8) { return plat::cp932_from_utf8(utf8); }

}  // namespace testing_support
