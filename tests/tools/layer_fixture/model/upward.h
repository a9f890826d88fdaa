// The world tables may not reach the screen kit above them.
#pragma once

#include "platform/kit.h"
#include "ui/present.h"
