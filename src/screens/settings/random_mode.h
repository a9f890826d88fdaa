// The random mode's distribution preview: 10000 accepted draws of one pair
// by the game's own draw, shown as a histogram with their statistics.
#pragma once

#include <array>
#include <cstdint>

inline constexpr int kGaussPairs = 6;
inline constexpr int kPreviewDraws = 10000;
inline constexpr std::int32_t kPreviewTryLimit = 1000000;  // tries after the first

// Each pair's draw range before its base (0..max) and its base.
struct GaussPair {
  std::int32_t max, base;
};
// Pair `type` (0-5); any other type draws over 0..0 from 0.
GaussPair gauss_pair(int type);

// The statistics of a preview, every value counted as base + draw.
struct PreviewStats {
  std::int32_t tries = 0, accepted = 0;
  std::int32_t peak = 0;  // the highest bin count
  std::int32_t mode = 0, lowest = 0, highest = 0;
  double accepted_mean = 0;               // 0 when no draw was accepted
  double stored_mean = 0, stored_sd = 0;  // over the first 10000 draws, accepted or not
};
// The statistics of the last preview.
extern PreviewStats gauss_preview_stats;

// Draws until 10000 are accepted, 1,000,001 tries were made or Esc is held,
// shows the histogram and waits for its back button (or the window gone:
// game_state 1).
void gauss_preview_draw(int type, std::int32_t mean_offset, std::int32_t spread);
