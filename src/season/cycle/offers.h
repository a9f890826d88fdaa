// Bout-arrangement offers made before a tournament day's bouts.
#pragma once

// The day's offers: returns at once.
void bout_offer_day_run();
