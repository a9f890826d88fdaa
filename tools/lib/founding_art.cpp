/*
 * Paints two fixed-size scenes in code, a building front and a sheet of written paper, out of
 * rectangles, round-ended strokes, polygons and distance functions. Each public function makes its
 * own canvas and its own generator with a constant seed, then paints from back to front, so a
 * later shape covers an earlier one and the order of the statements is part of the picture. The
 * helpers pass flat shapes to fill, and glyph builds its characters from line. Random draws share
 * one generator within a picture, so adding or removing one shifts the details drawn after it.
 */
#include "founding_art.h"

#include <algorithm>
#include <cmath>

namespace tool {

namespace {

// The corners must come in ascending order, because sd_round_rect takes half sizes from x1 - x0
// and y1 - y0.
void rect(Image& img, float x0, float y0, float x1, float y1, Color c) {
  fill(
      img, x0, y0, x1, y1, [=](float x, float y) { return sd_round_rect(x, y, x0, y0, x1, y1, 0); }, solid(c));
}
void line(Image& img, float ax, float ay, float bx, float by, float r, Color c) {
  // The ends may come in either order; the box grows by r on each side because the round caps
  // reach that far past them.
  fill(
      img, std::min(ax, bx) - r, std::min(ay, by) - r, std::max(ax, bx) + r, std::max(ay, by) + r,
      [=](float x, float y) { return sd_capsule(x, y, ax, ay, bx, by, r, r); }, solid(c));
}

// A brushed character: a few short strokes inside a size x size cell.
void glyph(Image& img, float x, float y, float size, Rng& rng, Color c, float width) {
  const int strokes = 2 + rng.below(3);
  for (int i = 0; i < strokes; ++i) {
    const float ax = x + size * static_cast<float>(rng.range(0.05, 0.6));
    const float ay = y + size * static_cast<float>(rng.range(0.05, 0.7));
    // Each stroke makes five draws whichever way it runs: bx draws only for a stroke down, by only
    // for one across.
    const bool across = rng.below(2) == 0;
    const float len = size * static_cast<float>(rng.range(0.35, 0.8));
    // Only the far end is held to the cell: with size 14, a start at 0.6 and a length of 0.8 would
    // reach 19.6 and is cut to 14. The sideways drift is not cut.
    const float bx = across ? std::min(x + size, ax + len) : ax + size * static_cast<float>(rng.range(-0.15, 0.15));
    const float by = across ? ay + size * static_cast<float>(rng.range(-0.05, 0.1)) : std::min(y + size, ay + len);
    line(img, ax, ay, bx, by, width, c);
  }
}

}  // namespace

Image founding_picture() {
  const int w = founding_picture_w, h = founding_picture_h;
  Image img(w, h);
  Rng rng(27);
  // Morning sky and a pale street.
  fill(
      img, [](float, float) { return -1.0f; },
      [h](float, float y) {
        // The lower colour is reached at y = 0.62 * 342, about 212, and holds from there down.
        return mix(rgb(150, 196, 232), rgb(236, 228, 210), std::min(1.0f, y / (0.62f * static_cast<float>(h))));
      });
  rect(img, 0, 262, 450, 342, rgb(196, 180, 150));
  for (int i = 0; i < 40; ++i) {
    const float x = static_cast<float>(rng.range(0, 450)), y = static_cast<float>(rng.range(268, 340));
    line(img, x, y, x + static_cast<float>(rng.range(4, 14)), y, 0.6f, rgb(170, 152, 120, 0.5f));
  }
  // The stable: plastered walls, dark timber, a tiled gable roof.
  rect(img, 70, 120, 380, 266, rgb(238, 232, 218));
  for (float x : {70.0f, 150.0f, 300.0f, 376.0f}) rect(img, x, 120, x + 5, 266, rgb(84, 56, 38));
  rect(img, 70, 186, 380, 191, rgb(84, 56, 38));
  fill_polygon(img, {{40, 126}, {225, 52}, {410, 126}, {396, 134}, {225, 66}, {54, 134}}, rgb(58, 62, 72));
  // The peak at 60 lies between the band's outer edge at 52 and its inner edge at 66, so the tiles
  // overlap the band and leave no gap.
  fill_polygon(img, {{54, 126}, {225, 60}, {396, 126}}, rgb(78, 84, 96));
  for (int i = 1; i < 12; ++i) {
    const float t = static_cast<float>(i) / 12.0f;
    // Eleven seams fan out from the peak; i = 6 gives x = 225, straight down. Steps 0 and 12 are
    // left out, as they would fall on the slopes.
    line(img, 225, 62, 54 + 342 * t, 126, 0.8f, rgb(54, 58, 66, 0.8f));
  }
  line(img, 40, 128, 410, 128, 3.0f, rgb(46, 50, 58));
  // Windows with lattices on both sides of the door.
  for (float x0 : {88.0f, 318.0f}) {
    rect(img, x0, 204, x0 + 46, 244, rgb(60, 44, 34));
    // Six bars 7.6 apart span 38, which leaves 4 at either side of the 46 wide window.
    for (int i = 0; i <= 5; ++i)
      line(img, x0 + 4 + 7.6f * static_cast<float>(i), 206, x0 + 4 + 7.6f * static_cast<float>(i), 242, 1.0f,
           rgb(196, 170, 120));
  }
  // The entrance with its indigo noren bearing a white circle crest.
  rect(img, 170, 170, 282, 266, rgb(52, 36, 28));
  rect(img, 172, 172, 280, 226, rgb(40, 52, 104));
  for (float x : {198.0f, 226.0f, 254.0f}) line(img, x, 190, x, 226, 0.8f, rgb(24, 32, 70));
  // Taking fabs of the distance turns the disc into a ring, here from radius 9.8 to 14.2. It is
  // drawn after the slits so that the middle one does not cut it.
  fill(
      img, 206, 180, 246, 214, [](float x, float y) { return std::fabs(sd_circle(x, y, 226, 197, 12)) - 2.2f; },
      solid(rgb(238, 236, 228)));
  // The wooden name board above the door.
  rect(img, 176, 140, 276, 166, rgb(92, 62, 36));
  rect(img, 180, 143, 272, 163, rgb(214, 186, 134));
  for (int i = 0; i < 4; ++i)
    glyph(img, 192.0f + 18.0f * static_cast<float>(i), 146, 14, rng, rgb(40, 28, 20, 0.9f), 1.3f);
  // Two banners (nobori) and a pine on the left.
  for (const auto& [x, c] : {std::pair{30.0f, rgb(196, 50, 46)}, std::pair{410.0f, rgb(46, 104, 170)}}) {
    line(img, x, 96, x, 290, 1.6f, rgb(70, 50, 36));
    rect(img, x + 2, 100, x + 22, 250, c);
    for (int i = 0; i < 5; ++i)
      rect(img, x + 8, 112 + 26.0f * static_cast<float>(i), x + 16, 124 + 26.0f * static_cast<float>(i),
           rgb(250, 246, 236, 0.8f));
  }
  line(img, 12, 300, 20, 206, 4.0f, rgb(92, 66, 44));
  for (int i = 0; i < 5; ++i) {
    const float y = 200.0f + 16.0f * static_cast<float>(i);
    // The ellipses narrow from 26 to 18 going down, and their 8 half-height at a step of 16 makes
    // neighbours just touch. The box starts at 0 because the widest would reach x = -4.
    fill(
        img, 0, y - 14, 60, y + 14,
        [=](float x, float yy) { return sd_ellipse(x, yy, 22, y, 26 - 2.0f * static_cast<float>(i), 8); },
        solid(rgb(46, 96, 58)));
  }
  return img;
}

Image certificate_picture() {
  const int w = founding_picture_w, h = founding_picture_h;
  Image img(w, h);
  Rng rng(41);
  // Washi: a warm cream ground with soft mottling and long pale fibres.
  fill(
      img, [](float, float) { return -1.0f; },
      [](float x, float y) {
        // The two waves keep m between 0 and 1, so the darker tone is mixed in by 60% at most.
        const float m = 0.5f + 0.25f * std::sin(x * 0.045f + y * 0.02f) + 0.25f * std::sin(y * 0.07f - x * 0.013f);
        return mix(rgb(244, 236, 214), rgb(232, 220, 192), m * 0.6f);
      });
  for (int i = 0; i < 260; ++i) {
    const float x = static_cast<float>(rng.range(0, w)), y = static_cast<float>(rng.range(0, h));
    const float a = static_cast<float>(rng.range(0, 6.283));
    const float len = static_cast<float>(rng.range(6, 22));
    line(img, x, y, x + len * std::cos(a), y + len * std::sin(a), 0.45f, rgb(252, 248, 236, 0.7f));
  }
  // The frame: a dark red outer line, a gold band, a thin inner line.
  auto border = [&](float inset, float width, Color c) {
    fill(
        img,
        [=](float x, float y) {
          // d is negative inside the frame, so the band covers d from -width to 0 and grows inward
          // from the inset. Inset 8 with width 5 fills 8 to 13, leaving 2 before the gold band at
          // 15.
          const float d =
              sd_round_rect(x, y, inset, inset, static_cast<float>(w) - inset, static_cast<float>(h) - inset, 2);
          return std::fabs(d + width / 2) - width / 2;
        },
        solid(c));
  };
  border(8, 5, rgb(140, 36, 32));
  border(15, 3, rgb(196, 160, 78));
  border(21, 1.2f, rgb(140, 36, 32));
  // These centres are 22 from each edge of a 450 x 342 sheet and are written out, so they do not
  // follow a change of size as the borders do.
  for (const auto& [cx, cy] :
       {std::pair{22.0f, 22.0f}, std::pair{428.0f, 22.0f}, std::pair{22.0f, 320.0f}, std::pair{428.0f, 320.0f}}) {
    fill(
        img, cx - 9, cy - 9, cx + 9, cy + 9,
        [=](float x, float y) { return std::fabs(sd_circle(x, y, cx, cy, 6)) - 1.4f; }, solid(rgb(140, 36, 32)));
  }
  // Columns of brushed writing on the left of the name column, read right to left.
  for (int col = 0; col < 8; ++col) {
    const float x = 336.0f - 36.0f * static_cast<float>(col);
    // The last column, at x = 84, stands above the seal. Its length of 90 gives six characters
    // ending at 145, well clear of the seal's top at 244.
    const float len = col == 7 ? 90.0f : static_cast<float>(rng.range(150, 250));
    // The first column spans about 329 to 343, short of the strip from 375 that the header
    // promises to keep clear.
    for (float y = 46; y < 46 + len; y += 17) glyph(img, x - 7, y, 14, rng, rgb(40, 34, 30, 0.85f), 1.2f);
  }
  // The association's red seal, lower left.
  rect(img, 44, 244, 100, 300, rgb(196, 44, 36, 0.92f));
  rect(img, 49, 249, 95, 295, rgb(244, 232, 206));
  rect(img, 52, 252, 92, 292, rgb(196, 44, 36, 0.92f));
  for (int i = 0; i < 3; ++i) {
    const float y = 260.0f + 12.0f * static_cast<float>(i);
    line(img, 58, y, 86, y, 1.6f, rgb(244, 232, 206));
    line(img, 62 + 10.0f * static_cast<float>(i), 256, 62 + 10.0f * static_cast<float>(i), 288, 1.2f,
         rgb(244, 232, 206));
  }
  return img;
}

}  // namespace tool
