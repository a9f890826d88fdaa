// Loading what the screens draw with: the fonts, the images and sounds in
// their slots and the click tables.
#pragma once

void fonts_create();          // font_large and font_small
void assets_load();           // images and sounds into asset_handle
void click_tables_fill();     // win_money_by_class, the button tables, the tournament names
