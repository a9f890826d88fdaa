// The season may not reach a library it does not use, even one below it.
#pragma once

#include "ui/frame.h"
#include "world/elders.h"
