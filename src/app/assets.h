// Loading what the screens draw with: the interface text and the tables copied
// from it, the English ring names, the ranking names, the fonts, the images and
// sounds in their slots and the click tables.
#pragma once

// Each loader returns 0 on success, -1 when its file cannot be opened.
int ui_text_load();           // lang/lang_jpn.dat or lang/lang_eng.dat by langmode
int sikona_eng_load();        // data/sikonastring_eng.csv
void ui_text_tables_copy();   // the fixed-width tables copied out of ui_text
int banduke_name_load();      // data/bandukenamestring.dat (+ _eng in English mode)
void fonts_create();          // font_large and font_small
void assets_load();           // images and sounds into asset_handle
void click_tables_fill();     // win_money_by_class, the button tables, the tournament names
