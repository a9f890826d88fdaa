// The season cycle: one tournament and the two months after it per pass.
#pragma once

void game_main();
