#include "people/own_stable.h"

#include "model/world_sizes.h"
#include "world/derived_lists.h"

void sindesi() {}
