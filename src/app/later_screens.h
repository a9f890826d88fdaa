// Screens the system tab opens that show a plain page: each names itself with
// its row's caption of the system tab and returns on a press.
#pragma once

#include <cstdint>

#include "model/record_files.h"  // kRikisibetuBlockBytes

// Bytes of one tournament's block of the per-wrestler archive
// (kRikisibetuBlockBytes); the system tab sets it before opening the
// retired-wrestler archive.
extern std::int32_t r_rikisibetu_block_size;

// ---- settings screens ------------------------------------------------------------------
void bgm_option_edit();
void memorysettei_edit();
void aiguidesettei_edit();
void csvsettei_edit();
void windowsettei_edit();
void shuumeijunsettei_edit();
void langmode_edit();
void deepaisettei_edit();
void randommodesettei_edit();
void areamode_edit();
void videokirokusettei_edit();
void rinnesettei_edit();
void heyadokuritusettei_edit();
void staminaminsettei_edit();
void shousinsettei_edit();
void gyakutensettei_edit();
void retiresettei2_edit();
void tatiaisettei_edit();
void warisettei_edit();
void blsettei_edit();

// ---- history, archive and the elder stock --------------------------------------------
// `heya` -1: the retired wrestlers of every stable.
void retirerikisi_list_browse(std::int32_t heya);
