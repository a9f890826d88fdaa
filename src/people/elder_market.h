// The market of named elder stocks in the renewal pass: active wrestlers
// coming to hold stocks (nomination by the master, transfer from an attached
// elder, the re-offer of a stock given up), the borrowed-stock bearers'
// priority, the wrestlers' purchases and the bearers completing their stocks.
// Every stage returns 0, or -1 when the pass must end (game_state 1).
#pragma once

#include <array>

// The text entries of one event: its failure pair and its display entry
// (-1: logged only).
struct EventEntries {
  int fail;
  int show;
};

// The entries of the events a re-offer writes.
struct ReofferEntries {
  EventEntries faction_priority;
  EventEntries cannot_afford;
  EventEntries champion_cut_in;
  EventEntries popularity_cut_in;
  EventEntries borrowed_kept;
};
// Those of the acquisition stage, by the name category of the wrestler who
// gave the stock up (A, B, C), and those of a retiring wrestler's give-up.
extern const std::array<ReofferEntries, 3> kAcquireReofferEntries;
extern const ReofferEntries kRetireReofferEntries;

// Offers named stock `row`, which has just lost its holder, to the
// wrestlers in popularity order, members of faction `faction` first at the
// market price, with the champion and popularity cut-ins at twice the price;
// `passed_over` (a slot, or -1) is never a candidate. Reads
// data/warikomisisuu.csv first. 0, or -1 when the pass must end.
int tosiyori_kabu_reoffer(int row, int faction, const ReofferEntries& entries, int passed_over = -1);

// Stage 3: the elder counts per stable and the popularity order, then the
// nominations, transfers and re-offers of the wrestlers in that order.
int tosiyori_kabu_acquire_stage();

// A borrowed-stock bearer: an attached elder under 59 bearing named stock
// `row` that a holder or successor elder is lined up for, himself no
// stock's successor elder.
bool karikabu_bearer(int row);

// Stage 6, in this order: one borrowed-stock bearer by chance takes a free
// stock of his faction; the wrestlers buy free stocks; every bearer left
// takes a free stock of his own.
int karikabu_priority_stage();
int tosiyori_kabu_market_stage();
int karikabu_complete_stage();
