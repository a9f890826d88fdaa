// A stable screen may not reach a library it does not use, even one below it.
#pragma once

#include "screens/wrestlers/banduke_tab.h"
#include "ui/frame.h"
