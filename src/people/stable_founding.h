// Stages 8 and 9 of the renewal pass (heya_itimon_stages_run, declared in
// people/renewal.h): attached elders founding stables of their own with a
// few of their old stable's wrestlers, and masters of several stables
// forming a new faction. Their chances come from two user-editable files.
#pragma once

#include <array>
#include <cstdint>
#include <string>

// data/tosiyoridokuritusisuu.csv: the founding chance by age, in
// thousandths a pass, for the one-generation names and the category-A stocks.
struct TosiyoriDokurituSisuu {
  std::int32_t itidai_age1 = 0;
  std::int32_t itidai_rate1 = 0;
  std::int32_t itidai_age2 = 0;
  std::int32_t itidai_rate2 = 0;
  std::int32_t acate_age1 = 0;
  std::int32_t acate_rate1 = 0;
  std::int32_t acate_age2 = 0;
  std::int32_t acate_rate2 = 0;
};
extern TosiyoriDokurituSisuu tosiyori_dokuritu;

// data/itimondokuritusisuu.csv: the chance of a new faction in ten-thousandths
// a pass by the number of factions (two or fewer, 3, ..., 9, ten or more),
// and the bounds of the draws that must come out 0 for a stable to join and
// for an attached elder to follow.
struct ItimonDokurituSisuu {
  std::array<std::int32_t, 9> dokuritu_sisuu{};
  std::int32_t kettei_sisuu_heya = 0;
  std::int32_t kettei_sisuu_oyakata = 0;
};
extern ItimonDokurituSisuu itimon_dokuritu;

std::string tosiyoridokuritusisuu_default_text();
std::string itimondokuritusisuu_default_text();

// Stable slot `heya` starts afresh: the next serial, 1000 + GetRand(2000)
// points, no offer balances, member bonus or titles, founded this month. Its
// name and best rank are the caller's; its other fields stay.
void heya_record_start(int heya);

// Stage 8: elders of rows 200-299, then of rows 0-105, founding stables.
// 0; -1 when the pass must end (game_state 1).
int heya_dokuritu_stage();
// Stage 9: at most one new faction. 0; -1 when the pass must end.
int itimon_dokuritu_stage();
