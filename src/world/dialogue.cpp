#include "world/dialogue.h"

// The dialogue tables arrive with the world generation; nothing to load yet.
void kaiwadata_load() {}
