#include "app/later_screens.h"

#include "model/world_reset.h"
#include "ui/plain_page.h"

std::int32_t r_rikisibetu_block_size = kRikisibetuBlockBytes;

namespace {
void r_rikisibetu_block_size_program_start() { r_rikisibetu_block_size = kRikisibetuBlockBytes; }
[[maybe_unused]] const bool registered = world_reset_register(&r_rikisibetu_block_size_program_start);
}  // namespace

void bgm_option_edit() { plain_page_run(7253); }
void memorysettei_edit() { plain_page_run(7254); }
void aiguidesettei_edit() { plain_page_run(7256); }
void csvsettei_edit() { plain_page_run(7257); }
void windowsettei_edit() { plain_page_run(7258); }
void shuumeijunsettei_edit() { plain_page_run(7263); }
void langmode_edit() { plain_page_run(7287); }
void deepaisettei_edit() { plain_page_run(7286); }
void randommodesettei_edit() { plain_page_run(7285); }
void areamode_edit() { plain_page_run(7284); }
void videokirokusettei_edit() { plain_page_run(7280); }
void rinnesettei_edit() { plain_page_run(7279); }
void heyadokuritusettei_edit() { plain_page_run(7278); }
void staminaminsettei_edit() { plain_page_run(7276); }
void shousinsettei_edit() { plain_page_run(7275); }
void gyakutensettei_edit() { plain_page_run(7274); }
void retiresettei2_edit() { plain_page_run(7273); }
void tatiaisettei_edit() { plain_page_run(7272); }
void warisettei_edit() { plain_page_run(7271); }
void blsettei_edit() { plain_page_run(7269); }

void retirerikisi_list_browse(std::int32_t /*heya*/) { plain_page_run(7262); }
