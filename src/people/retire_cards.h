// The cards of a retiring wrestler's career and the prompt that lets the
// player retire his own wrestler. The two cards the renewal pass shows,
// retire_card_show and rikisi_career_card_show, are declared with the pass in
// people/renewal.h and defined here.
#pragma once

// Asks whether to retire the wrestler in selected_rikisi. On "retire" his
// career card is shown and game_state is 1: the game ends, nothing saved.
// "Back" returns with the game running, the background music started again
// from its top when bgm_on is 1. Clicks elsewhere are ignored. game_state is
// 1 too when the window is gone; an ended game returns at once.
void own_rikisi_retire_prompt();
