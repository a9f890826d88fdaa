// The association's posts before the pass, and the director election of
// every second year: the faction leanings, the candidates by faction quota,
// the four voting steps, the ten directors and their chairman, and the three
// vice-directors from the least represented factions, with its screens and
// its two diagnostic CSV files.
#pragma once

#include <array>
#include <cstdint>

#include "model/heya.h"
#include "model/world_sizes.h"

// Every row's riji_flag as the pass found it; taken by every pass.
extern std::array<std::uint8_t, kTosiyoriCount> riji_flag_before;
void riji_flag_before_take();

// The working values of the last election.
inline constexpr int kDirectorSeats = 10;
struct RijiElection {
  std::array<std::uint8_t, kTosiyoriCount> senkyo_keikou;
  std::array<std::int32_t, kTosiyoriCount> senkyo_jinbou;
  std::array<std::uint8_t, kTosiyoriCount> rikkouho_flag;
  std::array<std::int32_t, kTosiyoriCount> tokuhyousuu;
  std::array<std::int32_t, kTosiyoriCount> rijisen_touhyousaki;
  std::array<std::uint8_t, kTosiyoriCount> tousen_flag;
  std::array<std::int32_t, kTosiyoriCount> rijichousen_tokuhyousuu;
  std::array<std::int32_t, kTosiyoriCount> rijichousen_touhyousaki;
  std::array<std::int32_t, kItimonCount> tosiyorisuu;
  std::array<std::int32_t, kItimonCount> rikkouhosuu;
  std::array<std::int32_t, kItimonCount> tousensuu;
  std::array<std::int32_t, kTosiyoriCount> popularity;  // rows by senkyo_jinbou
  std::array<std::int32_t, kTosiyoriCount> votes;       // rows by tokuhyousuu
  std::array<std::int32_t, kTosiyoriCount> chairman;    // rows by rijichousen_tokuhyousuu
  int candidates;
  int attempts;  // candidate searches made
};
extern RijiElection riji_election;

// The elders of each faction who hold a stable (rows in no faction count nowhere).
void faction_elder_counts(std::array<std::int32_t, kItimonCount>& counts);

// The pass holds an election: month 1 of an odd year.
bool riji_election_due();
// The election, its screens (while season screens are shown) and its CSV
// files. 0, or -1 when the window went (game_state 1).
int riji_election_run();
