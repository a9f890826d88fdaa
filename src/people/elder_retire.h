// The elders' own changes in the renewal pass: retirement at the age limit
// with the succession to a stable and its faction, the period-limited
// one-generation names finding a stock or leaving, and the masters naming a
// successor among their attached elders. Every stage returns 0, or -1 when
// the pass must end (game_state 1).
#pragma once

// Stage 4: the elders of rows 0-105 and 200-299 aged 65 or more.
int tosiyori_retire_stage();
// Stage 5: the period-limited names (rows 300-399) acquiring or renting a stock.
int kikangentei_kabu_stage();
// Stage 7, in this order: the masters' nominations, then the period-limited
// names whose time has run out leaving.
int koukeisha_nominate_stage();
int kikangentei_haigyou_stage();

// The closure of stable `heya` at the retirement of its only elder, row
// `row`, once the stage's guard holds (people/stable_closure.h): the stable
// and possibly its faction gone, the row freed or taken by the faction's new
// leader, the wrestlers moved. 0; -1 when the pass must end.
int heya_close_by_retirement(int row, int heya);
