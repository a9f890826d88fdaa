// The charge of a bout: each side's charge plan by its tactic mode, the
// computer's adaptation to a built-in tactic, the finishing of the plans and
// the resolution of the charge. bout_run calls them in this order.
#pragma once

// Charge plans of a, then b, by each side's tactic mode (tatiai_pattern_a/_b).
void charge_plans_choose(int a, int b);
// Adaptation of a computer wrestler to his opponent, a then b; an adapted side
// takes its charge plan from its preset's charge group.
void charge_adapt(int a, int b);
// The bout state's charge fields from both plans, the network's charge
// targets, the plan variations and the side-step bar.
void charge_plans_finish(int a, int b);
// Resolution: who acts first, the starting ring position, balances, postures,
// flags, stamina and training credits, and the charge's day-list entry.
void charge_resolve(int a, int b);
