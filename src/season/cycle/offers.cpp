/*
 * The day's offers are an empty step that changes no state.
 */
#include "season/cycle/offers.h"

void bout_offer_day_run() {}
