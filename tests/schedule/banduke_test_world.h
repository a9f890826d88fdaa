// The small worlds the next-ranking-list tests run on: a list of a given
// shape (slots run against positions), results written by hand, and the
// fixture's text table carrying the real entries' conversions.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "model/world.h"
#include "support/screen_fixture.h"

namespace banduke_test {

// Yokoduna, oozeki, sekiwake and komusubi at the top; maegasira fill makuuti.
struct Shape {
  int y, o, s, k;
};

// The ranks of `shape`: slot 707 - p at position p, east and west in turn
// within each class, and banduke_order.
void ranks_make(const Shape& shape);
// The same with stables by slot mod 54, ring names "R<slot>" and every
// stable's best rank at the bottom.
void list_make(const Shape& shape);
inline int slot_at(int pos) { return kRikisiCount - 1 - pos; }
// Days won and lost from the first day (lost after the wins).
void result_set(int slot, int wins, int losses);
// Every sekitori 8-7, every lower-division wrestler 4-3.
void results_even();

class BandukeTest : public testing_support::ScreenTest {
 protected:
  void SetUp() override;
  // The drawn texts that start with `prefix` (CP932), in drawing order.
  static std::vector<std::string> drawn_starting(const std::string& prefix);
  // Fast-forwarding towards a later year: the notices and ceremonies do not wait.
  static void fast_forward_far();
};

}  // namespace banduke_test
