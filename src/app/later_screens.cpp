#include "app/later_screens.h"

#include "model/world_reset.h"
#include "ui/placeholder_page.h"

std::int32_t r_rikisibetu_block_size = kRikisibetuBlockBytes;

namespace {
void r_rikisibetu_block_size_program_start() { r_rikisibetu_block_size = kRikisibetuBlockBytes; }
[[maybe_unused]] const bool registered = world_reset_register(&r_rikisibetu_block_size_program_start);
}  // namespace

void slot_save_run() { placeholder_page_run("slot_save_run"); }
void slot_load_run() { placeholder_page_run("slot_load_run"); }
void rikisi_csv_export() { placeholder_page_run("rikisi_csv_export"); }

void bgm_option_edit() { placeholder_page_run("bgm_option_edit"); }
void memorysettei_edit() { placeholder_page_run("memorysettei_edit"); }
void aiguidesettei_edit() { placeholder_page_run("aiguidesettei_edit"); }
void csvsettei_edit() { placeholder_page_run("csvsettei_edit"); }
void windowsettei_edit() { placeholder_page_run("windowsettei_edit"); }
void shuumeijunsettei_edit() { placeholder_page_run("shuumeijunsettei_edit"); }
void langmode_edit() { placeholder_page_run("langmode_edit"); }
void deepaisettei_edit() { placeholder_page_run("deepaisettei_edit"); }
void randommodesettei_edit() { placeholder_page_run("randommodesettei_edit"); }
void areamode_edit() { placeholder_page_run("areamode_edit"); }
void videokirokusettei_edit() { placeholder_page_run("videokirokusettei_edit"); }
void rinnesettei_edit() { placeholder_page_run("rinnesettei_edit"); }
void heyadokuritusettei_edit() { placeholder_page_run("heyadokuritusettei_edit"); }
void staminaminsettei_edit() { placeholder_page_run("staminaminsettei_edit"); }
void shousinsettei_edit() { placeholder_page_run("shousinsettei_edit"); }
void gyakutensettei_edit() { placeholder_page_run("gyakutensettei_edit"); }
void retiresettei2_edit() { placeholder_page_run("retiresettei2_edit"); }
void tatiaisettei_edit() { placeholder_page_run("tatiaisettei_edit"); }
void warisettei_edit() { placeholder_page_run("warisettei_edit"); }
void blsettei_edit() { placeholder_page_run("blsettei_edit"); }
void kyuujoushousaisettei_edit() { placeholder_page_run("kyuujoushousaisettei_edit"); }

void tosiyori_history_browse() { placeholder_page_run("tosiyori_history_browse"); }
void tosiyori_history_browse_b() { placeholder_page_run("tosiyori_history_browse_b"); }
void tosiyori_kabu_price_option_edit() { placeholder_page_run("tosiyori_kabu_price_option_edit"); }
void retirerikisi_list_browse(std::int32_t /*heya*/) { placeholder_page_run("retirerikisi_list_browse"); }
