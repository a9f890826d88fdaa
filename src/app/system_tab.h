// The system tab: the menu hub of the game.
#pragma once

void system_tab_run();
