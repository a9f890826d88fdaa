// The settings screens the system tab opens. Each edit routine runs its
// screen until the player leaves it (a write that fails, or the window
// gone, ends it with game_state 1); each draw routine draws the whole
// screen from the current values and presents it.
#pragma once

// ---- choice settings -------------------------------------------------------------
// The music option (bgm_on, saved with the world): on starts the music when
// it is silent, off stops it when it plays.
void bgm_option_draw();
void bgm_option_edit();
// One of a few values each, the file rewritten on every choice ...
void shuumeijunsettei_draw();
void shuumeijunsettei_edit();
void heyadokuritusettei_draw();
void heyadokuritusettei_edit();
void csvsettei_draw();
void csvsettei_edit();
void areamode_draw();
void areamode_edit();
void langmode_draw();
void langmode_edit();
void windowsettei_draw();
void windowsettei_edit();
void aiguidesettei_draw();
void aiguidesettei_edit();
// ... or on leaving.
void videokirokusettei_draw();
void videokirokusettei_edit();
void rinnesettei_draw();
void rinnesettei_edit();
// The memory mode: a confirmed change writes both memory files and ends the
// program (game_state 1), the new mode taking effect at the next start.
void memorysettei_draw();
void memorysettei_edit();

// ---- stepped number settings (every file written on leaving) ------------------------
void staminaminsettei_draw();
void staminaminsettei_edit();
void warisettei_draw();
void warisettei_edit();
void shousinsettei_draw();
void shousinsettei_edit();
void gyakutensettei_draw();
void gyakutensettei_edit();
void tatiaisettei_draw();
void tatiaisettei_edit();
void retiresettei2_draw();
void retiresettei2_edit();

// ---- the network, the random mode ------------------------------------------------------
void deepaisettei_draw();
void deepaisettei_edit();
void randommodesettei_draw();
void randommodesettei_edit();
