// Every file and folder the game names, relative to the working folder and
// spelled with the backslash of the game's own files (the platform layer
// takes '/' too, but the game always writes '\'). A numbered family is one
// format with a single %d, built by numbered_path; a folder is named without
// its closing separator and joined to a name by path_join.
#pragma once

#include <array>
#include <string>
#include <string_view>

struct GamePaths {
  // ---- the working folder ----------------------------------------------------------
  const char* bug_txt = "bug.txt";                                            // start-up's memory-plan trace
  const char* debug_tosiyori_shokidata_txt = "debug_tosiyori_shokidata.txt";  // errors found in the elder stock CSV
  const char* torikumisakusei_csv = "torikumisakusei.csv";      // the plain last evening's schedule by position
  const char* torikumisakusei2_txt = "torikumisakusei2.txt";    // the plain last evening's pairing order
  const char* temp_folder = "temp";                             // where a typed file name is tried out
  const char* user_rikisi_folder = "user_rikisi";               // the user wrestler files r_<name>.qvr
  const char* user_sakusen_k_folder = "user_sakusen_k";         // the user K-set files k_<name>.qvk
  const char* user_sakusen_s_folder = "user_sakusen_s";         // the user S-set files s_<name>.qvs
  const char* deep_history_csv = "deep_history.csv";            // the network's statistics, one line per tournament day
  const char* debug_rijisen_csv = "debug_rijisen.csv";          // the last director election, by faction
  const char* debug_rijichousen_csv = "debug_rijichousen.csv";  // the last director election, by elder row
  const char* debuglog_txt = "debuglog.txt";                    // stable sizes around the moves out of a closed stable
  const char* temp_dat_dat = "temp_dat.dat";                    // those moves, 8 bytes each: wrestler slot, new stable

  // ---- lang\ -----------------------------------------------------------------------
  const char* lang_jpn_dat = "lang\\lang_jpn.dat";  // interface text, Japanese
  const char* lang_eng_dat = "lang\\lang_eng.dat";  // interface text, English

  // ---- data\: the settings files, each holding the setting of its name ---------------
  const char* langmode_dat = "data\\langmode.dat";                      // interface language
  const char* areamode_dat = "data\\areamode.dat";                      // screen size
  const char* memorysettei_dat = "data\\memorysettei.dat";              // memory-short mode
  const char* memorysettei2_dat = "data\\memorysettei2.dat";            // memory extension
  const char* sigma_dat = "data\\sigma.dat";                            // the random mode's spreads
  const char* aiguidesettei_dat = "data\\aiguidesettei.dat";            // learned-action hint
  const char* shuumeijunsettei_dat = "data\\shuumeijunsettei.dat";      // elder list order
  const char* heyadokuritusettei_dat = "data\\heyadokuritusettei.dat";  // stable independence
  const char* csvsettei_dat = "data\\csvsettei.dat";                    // CSV histories on or off
  const char* warisettei_dat = "data\\warisettei.dat";                  // pairing rule
  const char* aikotesukui_dat = "data\\AIkotesukui.dat";                // arm-lock and beltless throws start at 0
  const char* aiwazarandomritu_dat = "data\\AIwazarandomritu.dat";      // random-action rates
  const char* aihyoka_updownkakuritu_dat = "data\\AIhyoka_updownkakuritu.dat";  // score-update chances
  const char* deepaisettei_dat = "data\\deepAIsettei.dat";                      // the network's settings
  const char* randommodesettei_dat = "data\\randommodesettei.dat";              // random mode
  const char* windowsettei_dat = "data\\windowsettei.dat";                      // window or full screen
  const char* tournament_year_settei_dat = "data\\tournament_year_settei.dat";  // champions-tournament period
  const char* kyuujousettei_dat = "data\\kyuujousettei.dat";                    // withdrawals on or off
  const char* kyuujoushousaisettei_dat = "data\\kyuujoushousaisettei.dat";      // withdrawal details
  const char* sikonasettei_dat = "data\\sikonasettei.dat";                      // ring-name generation
  const char* videokirokusettei_dat = "data\\videokirokusettei.dat";            // lowest class whose bouts are recorded
  const char* rinnesettei_dat = "data\\rinnesettei.dat";                        // reincarnated recruits' names
  const char* retiresettei2_dat = "data\\retiresettei2.dat";                    // retirement rules
  const char* maxmodesettei_dat = "data\\maxmodesettei.dat";                    // wrestlers start at their maxima
  const char* staminaminsettei_dat = "data\\staminaminsettei.dat";              // least stamina
  const char* warihenshousaisettei_dat = "data\\warihenshousaisettei.dat";      // pairing details
  const char* gyakutensettei_dat = "data\\gyakutensettei.dat";                  // reversal chances
  const char* tatiaisettei_dat = "data\\tatiaisettei.dat";                      // charge percentages
  const char* shousinsettei3_dat = "data\\shousinsettei3.dat";                  // promotion option
  const char* shousinsettei2_dat = "data\\shousinsettei2.dat";                  // wins a promotion needs
  const char* shousinsettei_dat = "data\\shousinsettei.dat";                    // promotion rules
  const char* blsettei_dat = "data\\blsettei.dat";                              // ability ratios and bout ranges

  // ---- data\: tuning CSVs, written with their defaults when missing ------------------
  const char* nagehandan_csv = "data\\nagehandan.csv";                      // how often throws misfire
  const char* cateyouken_csv = "data\\cateyouken.csv";                      // elder-name requirements
  const char* makekosibandukesisuu_csv = "data\\makekosibandukesisuu.csv";  // make-koshi limits of the ranking list
  const char* rinnenouryoku_csv = "data\\rinnenouryoku.csv";                // abilities a reincarnated recruit keeps
  const char* mahou_csv = "data\\mahou.csv";                  // each rank class's ability percentage, read every day
  const char* intiki_csv = "data\\intiki.csv";                // the top classes' charge bonus, read every day
  const char* warikomisisuu_csv = "data\\warikomisisuu.csv";  // the cut-ins of a stock offer
  const char* warikomisisuu_karikabu_csv = "data\\warikomisisuu_karikabu.csv";  // borrowed-stock bearers' priority
  const char* tosiyoridokuritusisuu_csv = "data\\tosiyoridokuritusisuu.csv";    // elders founding stables, by age
  const char* itimondokuritusisuu_csv = "data\\itimondokuritusisuu.csv";        // new factions, by faction count

  // ---- data\: supplied tables ----------------------------------------------------------
  const char* sinpankijun_csv = "data\\sinpankijun.csv";                      // the judges' limits by best rank
  const char* sikonastring_eng_csv = "data\\sikonastring_eng.csv";            // English ring names
  const char* bandukenamestring_dat = "data\\bandukenamestring.dat";          // rank names
  const char* bandukenamestring_eng_dat = "data\\bandukenamestring_eng.dat";  // rank names, English
  const char* hometownstring_dat = "data\\hometownstring.dat";                // hometown table
  const char* hometownstring_eng_csv = "data\\hometownstring_eng.csv";        // hometown names, English
  const char* tatiaipattern_dat = "data\\tatiaipattern.dat";                  // charge patterns
  const char* tatiaipattern_eng_dat = "data\\tatiaipattern_eng.dat";          // charge patterns, English
  const char* wazapattern_dat = "data\\wazapattern.dat";                      // fighting styles
  const char* wazapattern_eng_dat = "data\\wazapattern_eng.dat";              // fighting styles, English
  const char* tosiyori_shokidata_csv = "data\\tosiyori_shokidata.csv";        // the elder stocks of a new world
  const char* tosiyori_shokidata2_csv = "data\\tosiyori_shokidata2.csv";      // their popularity

  // ---- data\: name texts and the fixed-row tables converted from them -----------------
  const char* namestring_mae_csv = "data\\namestring_mae.csv";                    // ring-name first fragments
  const char* namestring_mae_dat = "data\\namestring_mae.dat";                    // their table
  const char* namestring_ato_csv = "data\\namestring_ato.csv";                    // ring-name last fragments
  const char* namestring_ato_dat = "data\\namestring_ato.dat";                    // their table
  const char* namestring_mid_csv = "data\\namestring_mid.csv";                    // ring-name middle fragments
  const char* namestring_mid_dat = "data\\namestring_mid.dat";                    // their table
  const char* namestring_riji_csv = "data\\namestring_riji.csv";                  // director titles
  const char* namestring_riji_eng_csv = "data\\namestring_riji_eng.csv";          // director titles, English
  const char* namestring_riji_dat = "data\\namestring_riji.dat";                  // their table
  const char* namestring_tosiyori_csv = "data\\namestring_tosiyori.csv";          // elder names
  const char* namestring_tosiyori_eng_csv = "data\\namestring_tosiyori_eng.csv";  // elder names, English
  const char* namestring_tosiyori_dat = "data\\namestring_tosiyori.dat";          // their table
  // The elders' ring names while active, Japanese and English, and their table.
  const char* namestring_tosiyori_genekisikona_csv = "data\\namestring_tosiyori_genekisikona.csv";
  const char* namestring_tosiyori_genekisikona_eng_csv = "data\\namestring_tosiyori_genekisikona_eng.csv";
  const char* namestring_tosiyori_genekisikona_dat = "data\\namestring_tosiyori_genekisikona.dat";

  // ---- data\heyabetu\: per-stable ring names -------------------------------------------
  const char* namestring_heyabetu_csv = "data\\heyabetu\\namestring_heyabetu.csv";  // stable name fragments
  const char* namestring_heyabetu_dat = "data\\heyabetu\\namestring_heyabetu.dat";  // their table
  const char* sikonakakuritu_n_csv = "data\\heyabetu\\sikonakakuritu%d.csv";        // fragment weights of stable n

  // ---- data\: the running world ---------------------------------------------------------
  const char* data_folder = "data";                   // also holds the top-100 record files (kKirokuFiles)
  const char* save_dat = "data\\save.dat";            // the working save
  const char* save_journal = "data\\save.journal";    // the files of a save being committed
  const char* commit_folder = "data\\commit";         // the committed world: its manifest and a link to each file
  const char* commit_manifest_name = "manifest.txt";  // in commit_folder: each file's committed length
  const char* deep_dat = "data\\deep.dat";            // the network's weights
  const char* eventlog_txt = "data\\eventlog.txt";    // the event log
  const char* rekidai_saitashourikisi_dat = "data\\rekidai_saitashourikisi.dat";        // most wins in a year, by year
  const char* rekidai100_saitashourikisi_dat = "data\\rekidai100_saitashourikisi.dat";  // most wins in a year, top 100
  const char* temp_saitashourikisi_dat = "data\\temp_saitashourikisi.dat";              // this year's wins so far
  const char* rekidai_yuushourikisi_dat = "data\\rekidai_yuushourikisi.dat";            // champions
  const char* rekidai_ginoushourikisi_dat = "data\\rekidai_ginoushourikisi.dat";        // technique prizes
  const char* rekidai_kantoushourikisi_dat = "data\\rekidai_kantoushourikisi.dat";      // fighting-spirit prizes
  const char* rekidai_shukunshourikisi_dat = "data\\rekidai_shukunshourikisi.dat";  // outstanding-performance prizes
  const char* rekidai_yokoduna_dat = "data\\rekidai_yokoduna.dat";                  // the yokoduna
  const char* rekidai_yuushourikisi_tournament_dat =
      "data\\rekidai_yuushourikisi_tournament.dat";                           // tournament winners
  const char* rikisibetukiroku_dat = "data\\rikisibetukiroku.dat";            // every tournament's results, by slot
  const char* temp_rikisibetukiroku_dat = "data\\temp_rikisibetukiroku.dat";  // its copy while it is cut back
  const char* temp_sibetu_dat = "data\\temp_sibetu.dat";  // the last retired wrestler's opponents, TaisenEntry rows

  // ---- input\ and output\: the wrestler CSV exchange ---------------------------------
  const char* output_namestring_rikisi_csv = "output\\namestring_rikisi.csv";  // exported ring names
  const char* output_rikisiuwagakidata_csv = "output\\rikisiuwagakidata.csv";  // exported values
  const char* output_journal = "output\\wrestler_csv.journal";                 // the exported pair being put in place
  const char* input_namestring_rikisi_csv = "input\\namestring_rikisi.csv";    // ring names to import
  const char* input_namestring_rikisi_dat = "input\\namestring_rikisi.dat";    // their 12-byte table
  const char* input_rikisiuwagakidata_csv = "input\\rikisiuwagakidata.csv";    // values to import

  // ---- data\csv\: the running world's CSV histories ----------------------------------
  const char* data_csv_folder = "data\\csv";                             // the folder
  const char* taisen_new_csv = "data\\csv\\taisen_new.csv";              // bouts, with the running records
  const char* taisen_csv = "data\\csv\\taisen.csv";                      // bouts
  const char* nouryoku_csv = "data\\csv\\nouryoku.csv";                  // abilities
  const char* banduke_csv = "data\\csv\\banduke.csv";                    // ranks
  const char* sikona_csv = "data\\csv\\sikona.csv";                      // ring names
  const char* shozoku_csv = "data\\csv\\shozoku.csv";                    // memberships
  const char* prize_csv = "data\\csv\\prize.csv";                        // champions and prizes
  const char* heyadata_csv = "data\\csv\\heyadata.csv";                  // stable names
  const char* tosiyori_csv = "data\\csv\\tosiyori.csv";                  // elders
  const char* itimon_csv = "data\\csv\\itimon.csv";                      // factions
  const char* taisen_temp_csv = "data\\csv\\taisen_temp.csv";            // the last tournament's days
  const char* itimon_temp_csv = "data\\csv\\itimon_temp.csv";            // factions as they stand
  const char* tosiyori_temp_csv = "data\\csv\\tosiyori_temp.csv";        // elders as they stand
  const char* nouryoku_temp_csv = "data\\csv\\nouryoku_temp.csv";        // abilities as they stand
  const char* maxnouryoku_temp_csv = "data\\csv\\maxnouryoku_temp.csv";  // ability maxima as they stand

  // ---- data\dat\: the running world's archives -------------------------------------------
  const char* data_dat_folder = "data\\dat";                         // the folder
  const char* training_dat = "data\\dat\\training.dat";              // the own stable's training plan
  const char* retirerikisi_dat = "data\\dat\\retirerikisi.dat";      // retired wrestlers
  const char* r_kiroku_dat = "data\\dat\\r_kiroku.dat";              // retired wrestlers' records
  const char* retirerikisi_n_dat = "data\\dat\\retirerikisi%d.dat";  // retired wrestlers, file n from 2
  const char* r_kiroku_n_dat = "data\\dat\\r_kiroku%d.dat";          // their records, file n from 2
  const char* r_rikisibetu_dat = "data\\dat\\r_rikisibetu.dat";  // every wrestler's tournament results, the first file
  const char* r_rikisibetu_n_dat = "data\\dat\\r_rikisibetu%d.dat";            // the same, file n from 2
  const char* bandukekiroku_dat = "data\\dat\\bandukekiroku.dat";              // ranking lists, the first file
  const char* bandukekiroku_n_dat = "data\\dat\\bandukekiroku%d.dat";          // ranking lists, file n from 2
  const char* shozoku_dat = "data\\dat\\shozoku.dat";                          // memberships of each list
  const char* tosiyori_dat = "data\\dat\\tosiyori.dat";                        // elder snapshots, the first file
  const char* tosiyori_n_dat = "data\\dat\\tosiyori%d.dat";                    // elder snapshots, file n from 2
  const char* hyoji_tosiyori_n_dat = "data\\dat\\hyoji_tosiyori%d.dat";        // history of named stock n
  const char* kyuujou_n_dat = "data\\dat\\kyuujou%d.dat";                      // withdrawals of wrestler slot n
  const char* r_kyuujou_index_dat = "data\\dat\\r_kyuujou_index.dat";          // retired wrestlers' withdrawals, index
  const char* r_kyuujou_dat = "data\\dat\\r_kyuujou.dat";                      // retired wrestlers' withdrawals
  const char* r_kyuujou_n_dat = "data\\dat\\r_kyuujou%d.dat";                  // the same, file n from 2
  const char* retirerikisi_jiheya_dat = "data\\dat\\retirerikisi_jiheya.dat";  // retired wrestlers of one stable
  const char* retirerikisi_jiheya_n_dat = "data\\dat\\retirerikisi_jiheya%d.dat";    // the same, file n from 2
  const char* retirerikisi_saikoui_dat = "data\\dat\\retirerikisi_saikoui.dat";      // retired sekitori by highest rank
  const char* retirerikisi_saikoui_n_dat = "data\\dat\\retirerikisi_saikoui%d.dat";  // the same, file n from 2
  const char* video_n_dat = "data\\dat\\video%d.dat";          // bout step recordings, file n from 1
  const char* video_index_dat = "data\\dat\\video_index.dat";  // their index, one entry per day
  const char* v_n_dat = "data\\dat\\v%d.dat";                  // bout summaries, file n from 1
  const char* v_index_dat = "data\\dat\\v_index.dat";          // their index, one entry per day

  // ---- graph\: pictures; the bout view's bodies are east-side files, _nisi the west ------
  const char* title_jpg = "graph\\title.jpg";                                            // title page
  const char* heyaseturitu_jpg = "graph\\heyaseturitu.jpg";                              // founding a stable
  const char* heyakyokajou_jpg = "graph\\heyakyokajou.jpg";                              // the founding certificate
  const char* dentatusiki_jpg = "graph\\dentatusiki.jpg";                                // the promotion ceremony
  const char* yokodunasuikyojou_jpg = "graph\\yokodunasuikyojou.jpg";                    // the yokoduna certificate
  const char* hanko_png = "graph\\hanko.png";                                            // the certificate's seal
  const char* button_png = "graph\\button.png";                                          // tab button
  const char* button_mouse_png = "graph\\button_mouse.png";                              // tab button of the active tab
  const char* button_kensaku_png = "graph\\button_kensaku.png";                          // caption button
  const char* button_up_png = "graph\\button_up.png";                                    // previous-page arrow
  const char* button_down_png = "graph\\button_down.png";                                // next-page arrow
  const char* rikisi_high_png = "graph\\rikisi_high.png";                                // body, upper body high
  const char* rikisi_middle_png = "graph\\rikisi_middle.png";                            // body, upper body middle
  const char* rikisi_low_png = "graph\\rikisi_low.png";                                  // body, upper body low
  const char* rikisi_high_nisi_png = "graph\\rikisi_high_nisi.png";                      // west
  const char* rikisi_middle_nisi_png = "graph\\rikisi_middle_nisi.png";                  // west
  const char* rikisi_low_nisi_png = "graph\\rikisi_low_nisi.png";                        // west
  const char* rikisi_high_megaten_png = "graph\\rikisi_high_megaten.png";                // second set
  const char* rikisi_middle_megaten_png = "graph\\rikisi_middle_megaten.png";            // second set
  const char* rikisi_low_megaten_png = "graph\\rikisi_low_megaten.png";                  // second set
  const char* rikisi_high_nisi_megaten_png = "graph\\rikisi_high_nisi_megaten.png";      // second set, west
  const char* rikisi_middle_nisi_megaten_png = "graph\\rikisi_middle_nisi_megaten.png";  // second set, west
  const char* rikisi_low_nisi_megaten_png = "graph\\rikisi_low_nisi_megaten.png";        // second set, west
  const char* rikisi_lostbalance_png = "graph\\rikisi_lostbalance.png";                  // body off balance
  const char* rikisi_lostbalance_nisi_png = "graph\\rikisi_lostbalance_nisi.png";        // west
  const char* rikisi_lostbalance2_png = "graph\\rikisi_lostbalance2.png";            // body off balance, second picture
  const char* rikisi_lostbalance2_nisi_png = "graph\\rikisi_lostbalance2_nisi.png";  // west
  const char* hand_png = "graph\\hand.png";                                          // hand
  const char* hand_mawasi_png = "graph\\hand_mawasi.png";                            // hand on the belt
  const char* atama_png = "graph\\atama.png";                                        // head
  const char* kyuusaiou_jpg = "graph\\kyuusaiou.jpg";                                // a win by default
  const char* yuushouarasoihyoji_jpg = "graph\\yuushouarasoihyoji.jpg";              // the title race
  const char* yuushoucup_jpg = "graph\\yuushoucup.jpg";                              // the top-division cup
  const char* yuushoucupjiheya_jpg = "graph\\yuushoucupjiheya.jpg";                  // the cup won by the own stable
  const char* yuushoucup_sanshou_jpg = "graph\\yuushoucup_sanshou.jpg";              // the special prizes
  const char* yuushoucup_jyuuryou_jpg = "graph\\yuushoucup_jyuuryou.jpg";            // the jyuuryou championship
  const char* yuushoucup_makusita_jpg = "graph\\yuushoucup_makusita.jpg";            // the makusita championship
  const char* yuushoucup_sandanme_jpg = "graph\\yuushoucup_sandanme.jpg";            // the sandanme championship
  const char* yuushoucup_jonidan_jpg = "graph\\yuushoucup_jonidan.jpg";              // the jonidan championship
  const char* yuushoucup_jonokuti_jpg = "graph\\yuushoucup_jonokuti.jpg";            // the jonokuti championship
  const char* rikisi_n_png = "rikisigraph\\rikisi%d.png";                            // the portrait of wrestler slot n

  // ---- sound\ ----------------------------------------------------------------------------
  const char* opening_ogg = "sound\\opening.ogg";                  // opening music
  const char* bgm_ogg = "sound\\bgm.ogg";                          // background music
  const char* kansei_low_ogg = "sound\\kansei_low.ogg";            // crowd cheer, low
  const char* kansei_middle_r_ogg = "sound\\kansei_middle_r.ogg";  // crowd cheer, middle
  const char* kansei_middle_l_ogg = "sound\\kansei_middle_l.ogg";  // the other channel
  const char* kansei_high_r_ogg = "sound\\kansei_high_r.ogg";      // crowd cheer, high
  const char* kansei_high_l_ogg = "sound\\kansei_high_l.ogg";      // the other channel

  // ---- kaiwadata\: dialogue --------------------------------------------------------------
  const char* str_hyoujou_csv = "kaiwadata\\str_hyoujou.csv";        // expression labels
  const char* str_hyoujou_dat = "kaiwadata\\str_hyoujou.dat";        // their table
  const char* str_jflag_csv = "kaiwadata\\str_jflag.csv";            // condition labels
  const char* str_jflag_dat = "kaiwadata\\str_jflag.dat";            // their table
  const char* str_type_csv = "kaiwadata\\str_type.csv";              // type labels
  const char* str_type_dat = "kaiwadata\\str_type.dat";              // their table
  const char* str_human_csv = "kaiwadata\\str_human.csv";            // speaker labels
  const char* str_human_dat = "kaiwadata\\str_human.dat";            // their table
  const char* aikaiwadata_csv = "kaiwadata\\aikaiwadata.csv";        // the computer's lines
  const char* humankaiwadata_csv = "kaiwadata\\humankaiwadata.csv";  // the player's lines

  // ---- aidata\: the learning tables, by file name --------------------------------------
  const char* aidata_now_folder = "aidata\\now";              // the running world's
  const char* aidata_slot_folder = "aidata\\s%d";             // save slot n's
  const char* aidata_dat = "aidata.dat";                      // learned scores
  const char* aidata_tatiai_dat = "aidata_tatiai.dat";        // learned charge scores
  const char* rbetuwdata_kouka_dat = "rbetuwdata_kouka.dat";  // per-opponent action successes
  const char* rbetuwdata_bosuu_dat = "rbetuwdata_bosuu.dat";  // per-opponent action tries
  const char* rbetutdata_kouka_dat = "rbetutdata_kouka.dat";  // per-opponent charge successes
  const char* rbetutdata_bosuu_dat = "rbetutdata_bosuu.dat";  // per-opponent charge tries

  // ---- save\: the save slots --------------------------------------------------------------
  const char* slot_folder = "save\\save%d";              // slot n: the top-100 record files (kKirokuFiles)
  const char* slot_csv_folder = "save\\save%d\\csv";     // slot n's CSV histories (kSlotCsvFiles)
  const char* slot_dat_folder = "save\\save%d\\dat";     // slot n's archives
  const char* slot_save_dat = "save\\save%d\\save.dat";  // slot n's world
  const char* savename_dat = "save\\savename.dat";       // the five slots' names, 21 bytes each
  // A slot save is written whole beside the slot, then swapped in for it.
  const char* slot_stage_folder = "save\\save%d.new";        // slot n being written
  const char* slot_old_folder = "save\\save%d.old";          // slot n's old folder during the swap
  const char* aidata_slot_stage_folder = "aidata\\s%d.new";  // slot n's learning tables being written
  const char* aidata_slot_old_folder = "aidata\\s%d.old";    // its old learning tables during the swap
  const char* slot_journal = "save\\save%d.swap";            // the new name of slot n while its swap runs
  // A slot load copies the slot's files beside the working ones, then puts them in place.
  const char* load_stage_folder = "data\\load.new";         // the slot's data files being copied back
  const char* load_old_folder = "data\\load.old";           // the working data files they replace, meanwhile
  const char* aidata_now_stage_folder = "aidata\\now.new";  // the slot's learning tables being copied back
  const char* aidata_now_old_folder = "aidata\\now.old";    // the working tables they replace, meanwhile
};
inline constexpr GamePaths paths{};

// The eleven top-100 record files, by name: in data\ for the running world
// and in each slot folder.
// clang-format off
inline constexpr std::array<const char*, 11> kKirokuFiles = {
    "kiroku_yuushoukaisuu.dat", "makuutitotal.dat", "makuuti_win.dat", "kinbosisuu.dat",
    "shukunshousuu.dat",        "kantoushousuu.dat", "ginoushousuu.dat", "totaltotal.dat",
    "wintotal.dat",             "kiroku_renshou.dat", "kiroku_renpai.dat"};
// clang-format on
// The CSV histories every slot's csv folder holds, by name (the running
// world's are named above).
// clang-format off
inline constexpr std::array<const char*, 8> kSlotCsvFiles = {"nouryoku.csv", "banduke.csv",    "heyadata.csv",
                                                             "prize.csv",    "shozoku.csv",    "sikona.csv",
                                                             "taisen_new.csv", "taisen.csv"};
// clang-format on

// `folder` and `name` joined by the separator.
std::string path_join(std::string_view folder, std::string_view name);
// Member n of a numbered family: `format` with its %d replaced by n.
std::string numbered_path(std::string_view format, int n);
// The name at the end of a path (all of it when it has no separator).
std::string_view path_name(std::string_view path);
// A path as the player reads it in a message: '/' for every backslash (data/...).
std::string path_shown(std::string_view path);
// `name` (CP932) names one entry of a folder: not empty, not "." or "..",
// and without a separator ('\\' or '/' outside a double-byte character).
bool path_is_bare_name(std::string_view name);
