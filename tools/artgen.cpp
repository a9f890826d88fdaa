// artgen: draws every picture the game loads — frame buttons, bout figures,
// hand and head markers, the title picture, the win by default, the founding
// and promotion-ceremony pictures and one portrait per wrestler slot.
//   artgen <supplied dir>
#include <malloc.h>

#include <array>
#include <cmath>
#include <cstdio>

#include "founding_art.h"
#include "tool_lib.h"

namespace {

using tool::Color;
using tool::Image;
using tool::mix;
using tool::rgb;

constexpr float pi = 3.14159265f;
constexpr int portrait_count = 708;

struct Vec {
  float x = 0, y = 0;
};
Vec operator+(Vec a, Vec b) { return {a.x + b.x, a.y + b.y}; }
Vec operator-(Vec a, Vec b) { return {a.x - b.x, a.y - b.y}; }
Vec operator*(Vec a, float k) { return {a.x * k, a.y * k}; }
float dot(Vec a, Vec b) { return a.x * b.x + a.y * b.y; }
Vec unit(Vec a) {
  const float l = std::hypot(a.x, a.y);
  return l > 0 ? a * (1.0f / l) : Vec{0, -1};
}

Color shade(Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }
Color alpha(Color c, float a) { return {c.r, c.g, c.b, a}; }

// ---- shapes with automatic bounding boxes; `grow` widens the shape (outlines) ----
void circle(Image& img, Vec c, float r, Color col, float grow = 0) {
  const float R = r + grow;
  tool::fill(
      img, c.x - R, c.y - R, c.x + R, c.y + R, [&](float x, float y) { return tool::sd_circle(x, y, c.x, c.y, R); },
      solid(col));
}

// Ellipse with its `ry` axis along `up` (a unit vector).
float sd_ellipse_rot(float x, float y, Vec c, float rx, float ry, Vec up) {
  const Vec p{x - c.x, y - c.y};
  const Vec side{-up.y, up.x};
  return tool::sd_ellipse(dot(p, side), dot(p, up), 0, 0, rx, ry);
}

void ellipse(Image& img, Vec c, float rx, float ry, Vec up, Color col, float grow = 0) {
  const float R = std::max(rx, ry) + grow;
  tool::fill(
      img, c.x - R, c.y - R, c.x + R, c.y + R,
      [&](float x, float y) { return sd_ellipse_rot(x, y, c, rx, ry, up) - grow; }, solid(col));
}

void capsule(Image& img, Vec a, Vec b, float r0, float r1, Color col, float grow = 0) {
  const float R = std::max(r0, r1) + grow;
  tool::fill(
      img, std::min(a.x, b.x) - R, std::min(a.y, b.y) - R, std::max(a.x, b.x) + R, std::max(a.y, b.y) + R,
      [&](float x, float y) { return tool::sd_capsule(x, y, a.x, a.y, b.x, b.y, r0, r1) - grow; }, solid(col));
}

// Vertical gradient through colour stops at fractions of the height.
Color gradient(const std::vector<std::pair<float, Color>>& stops, float t) {
  if (t <= stops.front().first) return stops.front().second;
  for (std::size_t i = 1; i < stops.size(); ++i)
    if (t <= stops[i].first)
      return mix(stops[i - 1].second, stops[i].second,
                 (t - stops[i - 1].first) / (stops[i].first - stops[i - 1].first));
  return stops.back().second;
}

bool save(const std::string& path, const Image& img, std::vector<std::string>& errors) {
  if (!tool::png_write(path, img)) {
    errors.push_back(path + ": cannot write");
    return false;
  }
  return true;
}

// ---- frame buttons ----
struct ButtonLook {
  Color top, bottom, border;
};

// A button face: border, vertical gradient, a soft highlight line at the top.
// `tab` squares the bottom corners so the tab sits on the frame line.
Image button(int w, int h, ButtonLook look, bool tab) {
  Image img(w, h);
  const float W = static_cast<float>(w), H = static_cast<float>(h);
  const float r = tab ? 4.0f : 3.0f;
  const float bottom = tab ? H + r : H;
  tool::fill(
      img, [&](float x, float y) { return tool::sd_round_rect(x, y, 0, 0, W, bottom, r); }, solid(look.border));
  tool::fill(
      img, [&](float x, float y) { return tool::sd_round_rect(x, y, 1, 1, W - 1, tab ? bottom : H - 1, r - 1); },
      [&](float, float y) { return mix(look.top, look.bottom, y / H); });
  tool::fill(
      img, 3, 1, W - 3, 3, [&](float x, float y) { return tool::sd_capsule(x, y, 4, 2.2f, W - 4, 2.2f, 0.6f, 0.6f); },
      solid(rgb(255, 255, 255, 0.55f)));
  return img;
}

const ButtonLook tab_look{rgb(240, 233, 216), rgb(196, 184, 160), rgb(96, 84, 66)};
const ButtonLook tab_active_look{rgb(255, 240, 178), rgb(228, 180, 82), rgb(130, 88, 24)};
const ButtonLook caption_look{rgb(230, 236, 244), rgb(170, 184, 204), rgb(70, 82, 104)};

// A face on a clear picture of w x h, in its top-left corner.
Image on_canvas(const Image& face, int w, int h) {
  Image img(w, h);
  for (int y = 0; y < face.h; ++y) {
    for (int x = 0; x < face.w; ++x) {
      img.px[static_cast<std::size_t>(y * img.w + x)] = face.px[static_cast<std::size_t>(y * face.w + x)];
    }
  }
  return img;
}

// The arrows' pictures are 18 x 18 as their click rectangles, the face 17 x
// 15: the arrow at a panel's right end leaves the panel's outline, and the
// first row of a list below it shows.
Image arrow_button(bool up) {
  Image img = on_canvas(button(17, 15, caption_look, false), 18, 18);
  const float t = up ? 4.0f : 11.0f, b = up ? 11.0f : 4.0f;
  tool::fill_polygon(img, {{4.0f, b}, {13.0f, b}, {8.5f, t}}, rgb(48, 54, 72));
  return img;
}

// ---- bout figures (drawn on 80 x 120, facing right, then set on 128 x 128;
// the west files are mirrored) ----
struct Pose {
  Vec hip, shoulder, head;
  Vec back_knee, back_foot, front_knee, front_foot;
  Vec back_elbow, back_hand, front_elbow, front_hand;
};

// Joint positions of each picture.
const Pose pose_high{{36, 76},  {44, 44}, {51, 30}, {27, 96}, {19, 116}, {50, 96},
                     {57, 116}, {54, 58}, {65, 60}, {57, 54}, {70, 50}};
const Pose pose_middle{{32, 80},  {49, 54}, {59, 43}, {22, 98}, {12, 116}, {49, 99},
                       {58, 116}, {57, 68}, {68, 70}, {61, 63}, {72, 58}};
const Pose pose_low{{30, 86},  {54, 68}, {64, 62}, {18, 101}, {8, 116}, {48, 104},
                    {59, 116}, {60, 82}, {71, 86}, {64, 77},  {74, 72}};
const Pose pose_lost{{40, 80},  {31, 49}, {27, 34}, {29, 99}, {23, 116}, {55, 95},
                     {67, 106}, {19, 44}, {11, 31}, {44, 39}, {55, 28}};
// clang-format off
const Pose pose_lost2{{46, 86}, {27, 64}, {17, 54}, {37, 103}, {31, 117}, {61, 91}, {73, 96},
                      {14, 61}, {6, 50}, {34, 49}, {42, 37}};
// clang-format on

const Color skin_body = rgb(234, 184, 146);
const Color line_body = rgb(92, 56, 40);
const Color mawashi_col = rgb(38, 44, 82);
const Color hair_col = rgb(28, 24, 26);

// A part drawn as an outline pass and a fill pass.
template <class Draw>
void outlined(Draw draw, Color fill, Color line) {
  draw(line, 1.2f);
  draw(fill, 0.0f);
}

void limb(Image& img, Vec a, Vec b, Vec c, float r0, float r1, float r2, Color col) {
  outlined([&](Color k, float g) { capsule(img, a, b, r0, r1, k, g); }, col, line_body);
  outlined([&](Color k, float g) { capsule(img, b, c, r1, r2, k, g); }, col, line_body);
}

Image wrestler(const Pose& p, bool dazed) {
  Image img(80, 120);
  const Vec d = unit(p.shoulder - p.hip);  // up the spine
  const Vec n{-d.y, d.x};                  // towards the front
  const Color back = shade(skin_body, 0.86f);

  // Back leg and arm first, a little darker for depth.
  limb(img, p.hip - n * 4, p.back_knee, p.back_foot, 9, 7.5f, 5.5f, back);
  outlined([&](Color k, float g) { ellipse(img, p.back_foot + Vec{3, -1}, 3, 6.5f, {1, 0}, k, g); }, back, line_body);
  limb(img, p.shoulder - n * 2, p.back_elbow, p.back_hand, 6, 5.5f, 4.5f, back);
  outlined([&](Color k, float g) { circle(img, p.back_hand, 4.5f, k, g); }, back, line_body);

  // Trunk: spine capsule and the belly in front of it.
  outlined([&](Color k, float g) { capsule(img, p.hip, p.shoulder, 16, 13, k, g); }, skin_body, line_body);
  const Vec belly = p.hip + (p.shoulder - p.hip) * 0.42f + n * 6;
  outlined([&](Color k, float g) { ellipse(img, belly, 14, 17, d, k, g); }, skin_body, line_body);
  ellipse(img, belly + n * 3 + d * 6, 5, 6, d, rgb(255, 235, 215, 0.35f));

  // Mawashi: a band round the hips, the knot at the back, sagari in front.
  const Vec band = p.hip + d * 2;
  auto mawashi = [&](float x, float y) {
    const Vec q{x - band.x, y - band.y};
    return tool::sd_round_rect(dot(q, n), dot(q, d), -18, -7, 19, 7, 3);
  };
  tool::fill(
      img, band.x - 22, band.y - 22, band.x + 22, band.y + 22, [&](float x, float y) { return mawashi(x, y) - 1.2f; },
      solid(shade(mawashi_col, 0.6f)));
  tool::fill(img, band.x - 22, band.y - 22, band.x + 22, band.y + 22, mawashi, [&](float x, float y) {
    return mix(mawashi_col, shade(mawashi_col, 0.7f), dot(Vec{x, y} - band, d * -1.0f) / 14.0f + 0.5f);
  });
  outlined([&](Color k, float g) { circle(img, band - n * 17 + d * 1, 4.5f, k, g); }, mawashi_col,
           shade(mawashi_col, 0.6f));
  for (int i = 0; i < 4; ++i) {
    const Vec top = band + n * (6.0f + 3.2f * static_cast<float>(i)) - d * 6;
    capsule(img, top, top + Vec{0.6f, 12}, 0.9f, 0.9f, shade(mawashi_col, 0.75f));
  }

  // Front leg and arm.
  limb(img, p.hip + n * 4, p.front_knee, p.front_foot, 9.5f, 8, 5.5f, skin_body);
  outlined(
      [&](Color k, float g) {
        ellipse(img, p.front_foot + Vec{3, -1}, 3, 6.5f, {1, 0}, k, g);
      },
      skin_body, line_body);
  limb(img, p.shoulder + n * 1, p.front_elbow, p.front_hand, 6.5f, 5.5f, 4.5f, skin_body);
  outlined([&](Color k, float g) { circle(img, p.front_hand, 4.8f, k, g); }, skin_body, line_body);

  // Head: hair at the back of the crown, the topknot, ear and eye.
  const Vec h = p.head;
  outlined([&](Color k, float g) { circle(img, h, 9.5f, k, g); }, skin_body, line_body);
  const Vec hair_dir = unit(d * 0.75f - n * 0.65f);
  tool::fill(
      img, h.x - 11, h.y - 11, h.x + 11, h.y + 11,
      [&](float x, float y) {
        return std::max(tool::sd_circle(x, y, h.x, h.y, 10.2f), 1.5f - dot(Vec{x, y} - h, hair_dir));
      },
      solid(hair_col));
  capsule(img, h + d * 8.5f - n * 4.5f, h + d * 10.5f + n * 3.0f, 2.2f, 3.0f, hair_col);
  outlined([&](Color k, float g) { circle(img, h - n * 1.5f - d * 0.5f, 2.4f, k, g); }, shade(skin_body, 0.9f),
           line_body);
  if (dazed) {
    // Eyes gone round and blank, and a drop of sweat.
    circle(img, h + n * 5.8f + d * 1.5f, 2.6f, line_body);
    circle(img, h + n * 5.8f + d * 1.5f, 1.9f, rgb(255, 255, 255));
    circle(img, h + n * 6.1f + d * 1.5f, 0.8f, rgb(20, 20, 20));
    const Vec drop = h - n * 8 + d * 4;
    capsule(img, drop + d * 3, drop, 0.4f, 2.2f, rgb(150, 200, 245, 0.95f));
  } else {
    capsule(img, h + n * 4.6f + d * 1.6f, h + n * 7.4f + d * 1.0f, 0.8f, 0.8f, rgb(30, 22, 20));
    capsule(img, h + n * 3.8f + d * 4.0f, h + n * 7.6f + d * 3.6f, 0.9f, 0.9f, hair_col);
  }
  return img;
}

// The figure on the 128 x 128 bout picture, stretched to fill it: broad, as
// a wrestler is, with the front hand at the right edge so that two engaged
// figures meet at the middle.
Image figure_picture(const Image& src) {
  constexpr int size = 128;
  Image out(size, size);
  const float kx = static_cast<float>(size) / static_cast<float>(src.w);
  const float ky = static_cast<float>(size) / static_cast<float>(src.h);
  auto at = [&](int x, int y) -> std::array<float, 4> {
    if (x < 0 || y < 0 || x >= src.w || y >= src.h) return {0, 0, 0, 0};
    return src.px[static_cast<std::size_t>(y * src.w + x)];
  };
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const float sx = (static_cast<float>(x) + 0.5f) / kx - 0.5f, sy = (static_cast<float>(y) + 0.5f) / ky - 0.5f;
      const int x0 = static_cast<int>(std::floor(sx)), y0 = static_cast<int>(std::floor(sy));
      const float fx = sx - static_cast<float>(x0), fy = sy - static_cast<float>(y0);
      auto& p = out.px[static_cast<std::size_t>(y * size + x)];
      for (int c = 0; c < 4; ++c) {
        const float top = at(x0, y0)[c] * (1 - fx) + at(x0 + 1, y0)[c] * fx;
        const float bottom = at(x0, y0 + 1)[c] * (1 - fx) + at(x0 + 1, y0 + 1)[c] * fx;
        p[static_cast<std::size_t>(c)] = top * (1 - fy) + bottom * fy;
      }
    }
  }
  return out;
}

// ---- markers ----
Image hand_open() {
  Image img(16, 16);
  const Color line = line_body;
  for (int i = 0; i < 4; ++i) {
    const float x = 4.6f + 2.3f * static_cast<float>(i);
    outlined(
        [&](Color k, float g) {
          capsule(img, {x, 8}, {x + 0.2f * static_cast<float>(i - 1), i == 0 || i == 3 ? 3.2f : 2.2f}, 1.2f, 1.1f, k,
                  g);
        },
        skin_body, line);
  }
  outlined([&](Color k, float g) { capsule(img, {5, 11}, {2, 7.5f}, 1.5f, 1.2f, k, g); }, skin_body, line);
  outlined([&](Color k, float g) { circle(img, {8.6f, 10.2f}, 4.3f, k, g); }, skin_body, line);
  return img;
}

Image hand_on_belt() {
  Image img(16, 16);
  tool::fill(
      img, [](float x, float y) { return tool::sd_round_rect(x, y, 0, 5, 16, 12, 1); },
      solid(shade(mawashi_col, 0.6f)));
  tool::fill(
      img, [](float x, float y) { return tool::sd_round_rect(x, y, 0, 6, 16, 11, 1); }, solid(mawashi_col));
  tool::fill(
      img, [](float x, float y) { return tool::sd_round_rect(x, y, 3, 2, 13, 14, 3.5f); }, solid(line_body));
  tool::fill(
      img, [](float x, float y) { return tool::sd_round_rect(x, y, 4.2f, 3.2f, 11.8f, 12.8f, 2.6f); },
      solid(skin_body));
  for (int i = 0; i < 3; ++i) {
    const float y = 5.6f + 2.5f * static_cast<float>(i);
    capsule(img, {5.5f, y}, {10.5f, y}, 0.45f, 0.45f, shade(line_body, 1.2f));
  }
  return img;
}

Image head_marker() {
  Image img(24, 24);
  const Vec c{12, 13.5f};
  outlined([&](Color k, float g) { circle(img, c + Vec{-9, 1}, 2.5f, k, g); }, skin_body, line_body);
  outlined([&](Color k, float g) { circle(img, c + Vec{9, 1}, 2.5f, k, g); }, skin_body, line_body);
  outlined([&](Color k, float g) { circle(img, c, 9, k, g); }, skin_body, line_body);
  tool::fill(
      img,
      [&](float x, float y) {
        return std::max(tool::sd_circle(x, y, c.x, c.y, 9.6f), y - (c.y - 4.5f) - 0.05f * (x - c.x) * (x - c.x));
      },
      solid(hair_col));
  outlined([&](Color k, float g) { ellipse(img, c + Vec{0, -10}, 3.6f, 2.2f, {0, -1}, k, g); }, hair_col, hair_col);
  circle(img, c + Vec{-3.4f, 0.8f}, 1.1f, rgb(30, 22, 20));
  circle(img, c + Vec{3.4f, 0.8f}, 1.1f, rgb(30, 22, 20));
  capsule(img, c + Vec{-2.2f, 5.2f}, c + Vec{2.2f, 5.2f}, 0.6f, 0.6f, line_body);
  return img;
}

// ---- title picture ----
Image title_picture() {
  Image img(640, 480);
  tool::Rng rng(11);
  // Evening sky over the hall.
  tool::fill(
      img, [](float, float) { return -1.0f; },
      [](float, float y) {
        return gradient({{0.0f, rgb(30, 24, 64)},
                         {0.32f, rgb(112, 48, 96)},
                         {0.58f, rgb(232, 118, 72)},
                         {0.72f, rgb(252, 196, 128)}},
                        y / 480.0f);
      });
  for (int i = 0; i < 60; ++i) {
    const float x = static_cast<float>(rng.range(0, 640)), y = static_cast<float>(rng.range(0, 120));
    circle(img, {x, y}, static_cast<float>(rng.range(0.4, 1.1)),
           rgb(255, 250, 230, static_cast<float>(rng.range(0.3, 0.8))));
  }
  // Low sun with a soft glow.
  for (int i = 12; i >= 1; --i)
    circle(img, {320, 318}, 60.0f + 9.0f * static_cast<float>(i), rgb(255, 214, 150, 0.05f));
  circle(img, {320, 318}, 58, rgb(255, 228, 170));
  // The crowd in the stands, in silhouette.
  for (int row = 0; row < 7; ++row) {
    const float y = 298.0f + 14.0f * static_cast<float>(row);
    const Color c = mix(rgb(96, 44, 70), rgb(36, 20, 32), static_cast<float>(row) / 6.0f);
    tool::fill(
        img, 0, y + 4, 640, y + 20, [&](float, float yy) { return y + 6 - yy; }, solid(c));
    for (float x = -4; x < 644; x += static_cast<float>(rng.range(9, 13))) {
      const float yy = y + static_cast<float>(rng.range(-1.5, 1.5));
      circle(img, {x, yy}, static_cast<float>(rng.range(4.2, 5.4)), c);
    }
  }
  // Dohyo: the raised clay ring, its front face and the straw bales.
  tool::fill_polygon(img, {{118, 352}, {522, 352}, {548, 396}, {92, 396}}, rgb(150, 104, 66));
  tool::fill(
      img, 92, 352, 548, 396,
      [](float x, float y) {
        return tool::sd_polygon(x, y, {{118, 352}, {522, 352}, {548, 396}, {92, 396}});
      },
      [](float, float y) { return mix(rgb(176, 124, 80, 0.0f), rgb(96, 62, 40, 0.7f), (y - 352) / 44); });
  for (int i = 0; i < 3; ++i) {
    const float y = 364.0f + 11.0f * static_cast<float>(i);
    tool::fill(
        img, 90, y - 2, 550, y + 2,
        [&](float x, float yy) {
          return std::max(std::fabs(yy - y) - 0.6f, std::fabs(x - 320) - (205 + (y - 352) * 0.6f));
        },
        solid(rgb(120, 84, 54, 0.6f)));
  }
  ellipse(img, {320, 352}, 204, 26, {0, -1}, rgb(122, 86, 56));
  tool::fill(
      img, 110, 320, 530, 380, [](float x, float y) { return tool::sd_ellipse(x, y, 320, 351, 202, 24.5f); },
      [](float, float y) { return mix(rgb(222, 188, 136), rgb(200, 162, 112), (y - 327) / 48); });
  tool::fill(
      img, 160, 330, 480, 372,
      [](float x, float y) { return std::fabs(tool::sd_ellipse(x, y, 320, 350, 150, 17)) - 2.6f; },
      solid(rgb(236, 218, 160)));
  tool::fill(
      img, 160, 330, 480, 372,
      [](float x, float y) { return std::fabs(tool::sd_ellipse(x, y, 320, 350.8f, 150, 17)) - 0.8f; },
      solid(rgb(176, 150, 96)));
  for (float x : {304.0f, 336.0f}) capsule(img, {x, 346}, {x, 354}, 1.1f, 1.1f, rgb(250, 250, 246));
  // Hall floor below the ring.
  tool::fill(
      img, 0, 394, 640, 480, [](float, float y) { return 396 - y; },
      [](float, float y) { return mix(rgb(46, 30, 26), rgb(20, 14, 12), (y - 396) / 84); });
  // The hanging roof: wires, roof, purple curtain with its rope, and tassels.
  for (float x : {262.0f, 378.0f}) capsule(img, {x, 0}, {x, 40}, 0.7f, 0.7f, rgb(20, 14, 24));
  tool::fill_polygon(img, {{166, 98}, {222, 42}, {418, 42}, {474, 98}}, rgb(46, 30, 30));
  tool::fill(
      img, 166, 42, 474, 98,
      [](float x, float y) {
        return tool::sd_polygon(x, y, {{172, 96}, {224, 46}, {416, 46}, {468, 96}});
      },
      [](float, float y) { return mix(rgb(92, 62, 52), rgb(60, 40, 36), (y - 46) / 50); });
  capsule(img, {222, 42}, {418, 42}, 3.5f, 3.5f, rgb(36, 24, 24));
  for (int i = 0; i < 6; ++i) {
    const float x = 252.0f + 27.0f * static_cast<float>(i);
    capsule(img, {x, 35}, {x + 12, 35}, 3.2f, 3.2f, rgb(70, 46, 40));
  }
  for (const float s : {-1.0f, 1.0f}) {
    const float x = 320 + s * 98;
    capsule(img, {x, 42}, {x + s * 16, 14}, 2.2f, 2.2f, rgb(40, 26, 26));
    capsule(img, {x - s * 6, 42}, {x + s * 6, 16}, 2.2f, 2.2f, rgb(40, 26, 26));
  }
  // Back tassels (red, white) hang behind the curtain.
  auto tassel = [&](float x, float top, float len, Color c) {
    capsule(img, {x, top}, {x, top + len}, 1.6f, 1.6f, shade(c, 0.8f));
    circle(img, {x, top + len}, 4.2f, shade(c, 0.75f));
    capsule(img, {x, top + len}, {x, top + len + 30}, 4.0f, 11.5f, shade(c, 0.7f));
    capsule(img, {x, top + len}, {x, top + len + 29}, 3.0f, 10.3f, c);
    capsule(img, {x - 3, top + len + 4}, {x - 5, top + len + 25}, 0.9f, 2.2f, rgb(255, 255, 255, 0.25f));
    capsule(img, {x - 10, top + len + 37}, {x + 10, top + len + 37}, 1.5f, 1.5f, shade(c, 0.75f));
  };
  tassel(214, 104, 22, rgb(196, 44, 40));
  tassel(426, 104, 22, rgb(240, 238, 232));
  tool::fill(
      img, 172, 98, 468, 122,
      [](float x, float y) {
        float d = tool::sd_round_rect(x, y, 176, 98, 464, 114, 1);
        for (int i = 0; i < 6; ++i)
          d = std::min(d, tool::sd_ellipse(x, y, 200.0f + 48.0f * static_cast<float>(i), 114, 24, 6));
        return std::max(d, std::max(176 - x, x - 464));
      },
      [](float, float y) { return mix(rgb(118, 52, 150), rgb(76, 30, 104), (y - 98) / 22); });
  // Twisted rope along the curtain with zigzag paper streamers.
  capsule(img, {176, 101}, {464, 101}, 3.2f, 3.2f, rgb(206, 180, 112));
  for (float x = 180; x < 462; x += 7) capsule(img, {x, 104}, {x + 4, 98.5f}, 0.7f, 0.7f, rgb(150, 120, 64));
  for (int i = 0; i < 5; ++i) {
    const float x = 214.0f + 53.0f * static_cast<float>(i);
    tool::fill_polygon(
        img, {{x, 104}, {x + 5, 104}, {x + 5, 110}, {x + 9, 110}, {x + 9, 117}, {x + 4, 117}, {x + 4, 111}, {x, 111}},
        rgb(250, 250, 244));
  }
  // Front tassels: blue-green on the east (left), black on the west.
  tassel(180, 110, 44, rgb(40, 132, 118));
  tassel(460, 110, 44, rgb(34, 32, 38));
  // A pale plaque in the lower right corner for the version lines.
  tool::fill(
      img, 586, 390, 640, 452, [](float x, float y) { return tool::sd_round_rect(x, y, 588, 393, 638, 450, 4); },
      solid(rgb(112, 92, 64)));
  tool::fill(
      img, 586, 390, 640, 452,
      [](float x, float y) { return tool::sd_round_rect(x, y, 589.5f, 394.5f, 636.5f, 448.5f, 3); },
      [](float, float y) { return mix(rgb(246, 240, 224), rgb(226, 216, 192), (y - 394) / 54); });
  return img;
}

// ---- portraits (80 x 100), varied by wrestler slot ----
const Color skin_tones[] = {rgb(244, 206, 172), rgb(236, 190, 152), rgb(226, 176, 136),
                            rgb(212, 160, 118), rgb(196, 142, 100), rgb(170, 118, 84)};
const Color backgrounds[] = {rgb(156, 186, 214), rgb(186, 206, 170), rgb(222, 196, 150), rgb(206, 170, 176),
                             rgb(176, 170, 206), rgb(160, 200, 196), rgb(214, 206, 182), rgb(190, 180, 164)};

Image portrait(int slot) {
  tool::Rng rng(static_cast<std::uint64_t>(slot) * 7919u + 17u);
  auto r = [&](double lo, double hi) { return static_cast<float>(rng.range(lo, hi)); };
  Image img(80, 100);
  const Color bg = backgrounds[rng.below(8)];
  tool::fill(
      img, [](float, float) { return -1.0f; },
      [&](float x, float y) {
        const float v = std::hypot(x - 40, y - 40) / 70;
        return mix(shade(bg, 1.1f), shade(bg, 0.78f), v);
      });
  const Color skin = skin_tones[rng.below(6)];
  const Color line = shade(skin, 0.45f);
  const float build = r(0, 1);  // 0 lean .. 1 heavy
  const float face_w = r(14.5, 18.5) + 2.5f * build;
  const float face_h = r(18.5, 22.0);
  const Vec c{40 + r(-1, 1), 44 + r(-1, 1.5)};
  const Color hair = mix(rgb(22, 18, 20), rgb(52, 40, 34), r(0, 1));
  auto part = [&](auto draw, Color fill) {
    draw(line, 1.1f);
    draw(fill, 0.0f);
  };

  // Shoulders and chest, then the thick neck that joins them to the head.
  const float sw = 32 + 9 * build;
  part([&](Color k, float g) { ellipse(img, {40, 110 - 3 * build}, sw, 40 + 4 * build, {0, -1}, k, g); }, skin);
  ellipse(img, {40 - sw * 0.45f, 90}, sw * 0.3f, 8, {0, -1}, rgb(255, 240, 225, 0.2f));
  ellipse(img, {40 + sw * 0.45f, 90}, sw * 0.3f, 8, {0, -1}, rgb(255, 240, 225, 0.2f));
  const float neck = face_w * 0.78f + 2 * build;
  tool::fill(
      img, 40 - neck - 6, c.y, 40 + neck + 6, 82,
      [&](float x, float y) { return std::max(tool::sd_capsule(x, y, 40, c.y, 40, 74, neck, neck + 5), y - 78); },
      solid(skin));
  for (const float s : {-1.0f, 1.0f})
    capsule(img, {40 + s * (neck - 0.8f), c.y + face_h * 0.7f}, {40 + s * (neck + 3.5f), 74}, 0.5f, 0.5f,
            alpha(line, 0.4f));
  capsule(img, {40 - sw * 0.42f, 93}, {40 - sw * 0.1f, 96}, 0.5f, 0.5f, alpha(line, 0.35f));
  capsule(img, {40 + sw * 0.42f, 93}, {40 + sw * 0.1f, 96}, 0.5f, 0.5f, alpha(line, 0.35f));
  // Ears behind the face.
  for (const float s : {-1.0f, 1.0f})
    part(
        [&](Color k, float g) {
          ellipse(img, c + Vec{s * (face_w - 0.5f), 2}, 3.2f, 4.6f, {0, -1}, k, g);
        },
        shade(skin, 0.94f));
  // Face, with a fuller jaw for the heavy men.
  const float jowl = 0.5f + 0.5f * build;
  auto face_sd = [&](float x, float y) {
    const float e = tool::sd_ellipse(x, y, c.x, c.y, face_w, face_h);
    const float j = tool::sd_ellipse(x, y, c.x, c.y + face_h * 0.35f, face_w * (0.82f + 0.1f * jowl), face_h * 0.66f);
    return std::min(e, j);
  };
  tool::fill(
      img, c.x - 25, c.y - 25, c.x + 25, c.y + 28, [&](float x, float y) { return face_sd(x, y) - 1.1f; }, solid(line));
  tool::fill(img, c.x - 25, c.y - 25, c.x + 25, c.y + 28, face_sd, [&](float x, float y) {
    return mix(shade(skin, 1.05f), shade(skin, 0.9f), (std::hypot(x - c.x + 4, y - c.y + 6)) / (face_h * 1.6f));
  });
  if (build > 0.6f)
    capsule(img, c + Vec{-face_w * 0.4f, face_h * 0.92f}, c + Vec{face_w * 0.4f, face_h * 0.92f}, 0.6f, 0.6f,
            alpha(line, 0.45f));
  // Hair: a cap over the crown down to the hairline, with short sideburns.
  const float hairline = c.y - face_h * r(0.56, 0.66);
  tool::fill(
      img, c.x - 25, c.y - 28, c.x + 25, c.y + 10,
      [&](float x, float y) {
        const float cap = std::max(tool::sd_ellipse(x, y, c.x, c.y, face_w + 1.3f, face_h + 1.3f),
                                   y - (hairline + 0.045f * (x - c.x) * (x - c.x)));
        return cap;
      },
      solid(hair));
  for (const float s : {-1.0f, 1.0f})
    capsule(img, c + Vec{s * (face_w - 1.8f), -6}, c + Vec{s * (face_w - 1.0f), r(-1, 2)}, 1.8f, 1.1f, hair);
  // Topknot: a folded chonmage, or the ginkgo-leaf oicho of the top men.
  const Vec crown = c + Vec{0, -face_h - 1};
  if (rng.below(100) < 35) {
    // Seen from the front the oicho spreads like a fan above a tied knot.
    auto fan = [&](float x, float y) {
      return std::max(tool::sd_ellipse(x, y, crown.x, crown.y - 1.5f, 12.5f, 7.0f), y - (crown.y - 1.5f)) - 0.3f;
    };
    tool::fill(
        img, crown.x - 14, crown.y - 12, crown.x + 14, crown.y + 2, [&](float x, float y) { return fan(x, y) - 1.1f; },
        solid(line));
    tool::fill(img, crown.x - 14, crown.y - 12, crown.x + 14, crown.y + 2, fan,
               [&](float, float y) { return mix(shade(hair, 1.5f), hair, (crown.y - y) / 9); });
    for (const float s : {-1.0f, 1.0f})
      capsule(img, crown + Vec{s * 2, -1.5f}, crown + Vec{s * 7.5f, -7}, 0.4f, 0.4f, shade(hair, 2.2f));
    part(
        [&](Color k, float g) {
          capsule(img, crown + Vec{-2.4f, 0.6f}, crown + Vec{2.4f, 0.6f}, 2.0f, 2.0f, k, g);
        },
        hair);
  } else {
    part(
        [&](Color k, float g) {
          capsule(img, crown + Vec{-3.5f, 0.6f}, crown + Vec{3.5f, 0.6f}, 3.3f, 3.3f, k, g);
        },
        hair);
    ellipse(img, crown + Vec{-1.2f, -0.6f}, 2.2f, 1.0f, {0, -1}, rgb(255, 255, 255, 0.18f));
  }
  // Brows: thick or thin, level, stern or kind.
  const float eye_y = c.y + r(-1, 1.5);
  const float eye_dx = face_w * r(0.36, 0.44);
  const float brow_w = r(1.1, 2.1), tilt = r(-2.2, 2.2);
  for (const float s : {-1.0f, 1.0f}) {
    const Vec inner = {c.x + s * (eye_dx - 3.5f), eye_y - 5.2f + tilt * 0.5f};
    const Vec outer = {c.x + s * (eye_dx + 3.8f), eye_y - 5.6f - tilt * 0.5f};
    capsule(img, inner, outer, brow_w, brow_w * 0.75f, hair);
  }
  // Eyes: narrow or round.
  const float eye_h = r(0.8, 1.8);
  for (const float s : {-1.0f, 1.0f}) {
    const Vec e{c.x + s * eye_dx, eye_y};
    if (eye_h < 1.2f) {
      capsule(img, e - Vec{2.2f, 0}, e + Vec{2.2f, 0}, 0.8f, 0.8f, rgb(30, 20, 18));
    } else {
      ellipse(img, e, 2.6f, eye_h + 0.4f, {0, -1}, rgb(250, 248, 242));
      ellipse(img, e + Vec{0, 0.2f}, 1.4f, eye_h, {0, -1}, rgb(34, 24, 20));
    }
  }
  // Nose, mouth, and a flush on the cheeks for some.
  const float nose_y = eye_y + r(5.5, 7.0);
  ellipse(img, {c.x, nose_y}, r(2.2, 3.2), 2.0f, {0, -1}, alpha(shade(skin, 0.78f), 0.8f));
  circle(img, {c.x - 1.3f, nose_y + 1}, 0.6f, alpha(line, 0.7f));
  circle(img, {c.x + 1.3f, nose_y + 1}, 0.6f, alpha(line, 0.7f));
  const float mouth_y = nose_y + r(4.5, 6.0), mw = r(3.0, 5.0), curve = r(-1.2, 1.6);
  capsule(img, {c.x - mw, mouth_y - curve}, {c.x, mouth_y}, 0.7f, 0.8f, shade(line, 1.2f));
  capsule(img, {c.x, mouth_y}, {c.x + mw, mouth_y - curve}, 0.8f, 0.7f, shade(line, 1.2f));
  if (rng.below(100) < 45)
    for (const float s : {-1.0f, 1.0f})
      circle(img, {c.x + s * (eye_dx + 1.5f), eye_y + 6}, 3.2f, rgb(230, 110, 100, 0.18f));
  return img;
}

// A vertical wash from `top` to `bottom` over the whole picture.
void vertical_wash(Image& img, Color top, Color bottom) {
  const float h = static_cast<float>(img.h);
  tool::fill(
      img, [](float, float) { return -1.0f; }, [=](float, float y) { return mix(top, bottom, y / h); });
}

// A soft pool of warm light centred at `c`.
void pool_of_light(Image& img, Vec c, float rx, float ry, float strength) {
  for (int i = 10; i >= 1; --i) {
    const float k = static_cast<float>(i);
    ellipse(img, c, rx + 12.0f * k, ry + 5.0f * k, {0, -1}, rgb(255, 226, 170, strength));
  }
}

// The raised ring seen from the front, its straw bales and the two starting
// lines, centred at `c` and scaled by `s`.
void ring(Image& img, Vec c, float s) {
  auto P = [&](float dx, float dy) { return Vec{c.x + dx * s, c.y + dy * s}; };
  const Vec a = P(-190, 0), b = P(190, 0), d = P(216, 50), e = P(-216, 50);
  tool::fill_polygon(img, {{a.x, a.y}, {b.x, b.y}, {d.x, d.y}, {e.x, e.y}}, rgb(140, 96, 62));
  ellipse(img, c, 192 * s, 52 * s, {0, -1}, rgb(118, 82, 54));
  ellipse(img, P(0, -1), 188 * s, 49 * s, {0, -1}, rgb(220, 186, 134));
  tool::fill(
      img, c.x - 160 * s, c.y - 50 * s, c.x + 160 * s, c.y + 50 * s,
      [&](float x, float y) { return std::fabs(tool::sd_ellipse(x, y, c.x, c.y - s, 150 * s, 38 * s)) - 2.6f * s; },
      solid(rgb(236, 218, 160)));
  for (float x : {-18.0f, 18.0f}) capsule(img, P(x, -6), P(x, 4), 1.2f * s, 1.2f * s, rgb(250, 250, 246));
}

// A wrestler standing tall, feet at `feet`, scaled by `s`; `arms_up` raises
// both hands above the head.
void standing_wrestler(Image& img, Vec feet, float s, Color mawasi, bool arms_up) {
  auto P = [&](float dx, float dy) { return Vec{feet.x + dx * s, feet.y + dy * s}; };
  const Color skin = rgb(226, 176, 140), line = rgb(70, 44, 34);
  capsule(img, P(-14, 0), P(-20, -42), 9 * s, 11 * s, shade(skin, 0.9f));
  capsule(img, P(14, 0), P(20, -42), 9 * s, 11 * s, shade(skin, 0.9f));
  ellipse(img, P(0, -74), 40 * s, 48 * s, {0, -1}, line, 1.2f);
  ellipse(img, P(0, -74), 40 * s, 48 * s, {0, -1}, skin);
  const Vec belly = P(0, -74);
  const float band = feet.y - 44 * s;
  tool::fill(
      img, feet.x - 42 * s, band - 12 * s, feet.x + 42 * s, band + 12 * s,
      [&](float x, float y) {
        return std::max(tool::sd_ellipse(x, y, belly.x, belly.y, 41 * s, 49 * s), std::fabs(y - band) - 11 * s);
      },
      solid(mawasi));
  for (float side : {-1.0f, 1.0f}) {
    const Vec hand = arms_up ? P(28 * side, -196) : P(44 * side, -48);
    capsule(img, P(34 * side, -102), hand, 8 * s, 9 * s, skin);
  }
  circle(img, P(0, -134), 17 * s, line, 1.2f);
  circle(img, P(0, -134), 17 * s, skin);
  ellipse(img, P(0, -150), 13 * s, 6 * s, {0, -1}, rgb(30, 24, 26));
  capsule(img, P(-6, -157), P(6, -157), 4 * s, 4 * s, rgb(30, 24, 26));
}

// The win by default: the ring under its lights with one wrestler in it, and
// the referee raising his fan towards him. Drawn at (90,0), above the strip.
Image default_win_picture() {
  Image img(460, 360);
  vertical_wash(img, rgb(18, 14, 22), rgb(52, 34, 30));
  pool_of_light(img, {230, 250}, 150, 60, 0.035f);
  ring(img, {230, 250}, 1.0f);
  // The wrestler alone on the east side.
  standing_wrestler(img, {172, 252}, 1.0f, rgb(40, 44, 70), false);
  const Color skin = rgb(226, 176, 140);
  // The referee in his robe, the fan raised towards the wrestler.
  const Color robe = rgb(120, 46, 70);
  tool::fill_polygon(img, {{286, 150}, {322, 150}, {338, 262}, {270, 262}}, robe);
  tool::fill_polygon(img, {{294, 150}, {314, 150}, {304, 186}}, rgb(236, 230, 216));
  circle(img, {304, 134}, 14, skin);
  tool::fill(
      img, 288, 112, 320, 132,
      [](float x, float y) { return std::max(tool::sd_ellipse(x, y, 304, 128, 16, 14), y - 124); },
      solid(rgb(24, 20, 22)));
  capsule(img, {290, 160}, {252, 128}, 5, 5, robe);
  capsule(img, {252, 128}, {246, 104}, 1.6f, 1.6f, rgb(60, 40, 20));
  ellipse(img, {246, 96}, 14, 12, {0, -1}, rgb(30, 22, 18), 1.0f);
  ellipse(img, {246, 96}, 14, 12, {0, -1}, rgb(204, 160, 52));
  return img;
}

// ---- the promotion ceremonies (450 x 342, the main area of the frame) ----

void rect_fill(Image& img, float x0, float y0, float x1, float y1, Color c) {
  tool::fill(
      img, x0, y0, x1, y1, [=](float x, float y) { return tool::sd_round_rect(x, y, x0, y0, x1, y1, 0); },
      tool::solid(c));
}

// The ceremony room: tatami, a gold folding screen, the two messengers kneeling
// before the new rank-holder in his formal kimono.
Image ceremony_picture() {
  const int w = 450, h = 342;
  Image img(w, h);
  vertical_wash(img, rgb(206, 178, 112), rgb(150, 120, 70));
  // The gold screen in six panels.
  for (int i = 0; i < 6; ++i) {
    const float x0 = 45.0f + 60.0f * static_cast<float>(i);
    rect_fill(img, x0, 30, x0 + 58, 190, mix(rgb(224, 186, 84), rgb(244, 214, 120), static_cast<float>(i % 2) * 0.6f));
    rect_fill(img, x0 + 57, 30, x0 + 60, 190, rgb(120, 84, 40));
  }
  rect_fill(img, 40, 26, 410, 32, rgb(60, 40, 24));
  // Tatami with dark borders.
  rect_fill(img, 0, 190, 450, 342, rgb(196, 190, 132));
  for (float y : {190.0f, 262.0f}) rect_fill(img, 0, y, 450, y + 5, rgb(40, 52, 40));
  for (float x : {150.0f, 300.0f}) rect_fill(img, x, 195, x + 4, 342, rgb(40, 52, 40));
  // Three kneeling figures: two messengers in dark suits, the wrestler in black kimono.
  struct Figure {
    float x, scale;
    Color body;
  };
  const Figure figures[] = {{110, 0.8f, rgb(40, 44, 60)}, {190, 0.8f, rgb(40, 44, 60)}, {320, 1.1f, rgb(24, 22, 26)}};
  for (const Figure& f : figures) {
    ellipse(img, {f.x, 250}, 34 * f.scale, 44 * f.scale, {0, -1}, f.body);
    circle(img, {f.x, 250 - 58 * f.scale}, 17 * f.scale, rgb(232, 196, 160));
    circle(img, {f.x, 250 - 70 * f.scale}, 9 * f.scale, rgb(20, 18, 18));
  }
  rect_fill(img, 300, 214, 340, 222, rgb(236, 236, 230));  // the wrestler's white crest band
  return img;
}

// The yokoduna certificate on washi: a clear column at x 383-419 for the
// ring name and one at x 210-234 for the date, written by the game.
Image yokoduna_certificate_picture() {
  Image img = tool::certificate_picture();
  rect_fill(img, 372, 80, 432, 320, rgb(244, 236, 214));
  rect_fill(img, 206, 80, 240, 290, rgb(244, 236, 214));
  return img;
}

// The seal pressed over the certificate: a red square stamp, lower right,
// the rest transparent.
Image seal_picture() {
  Image img(450, 342);
  rect_fill(img, 300, 250, 352, 302, rgb(196, 30, 30, 0.85f));
  rect_fill(img, 305, 255, 347, 297, rgb(244, 232, 206, 0.3f));
  for (int i = 0; i < 3; ++i) {
    const float x = 312 + 12.0f * static_cast<float>(i);
    rect_fill(img, x, 260, x + 4, 292, rgb(196, 30, 30, 0.9f));
  }
  return img;
}

// ---- the championship pictures (450 x 342, the main area of the frame) ----

const Color silver = rgb(214, 218, 226);

// Polished metal: a bright streak left of the centre line `cx`, darker edges.
auto metal_paint(Color metal, float cx, float half) {
  return [=](float x, float) {
    const float t = (x - cx) / half;
    const float k = 0.5f + 0.55f * std::exp(-(t + 0.35f) * (t + 0.35f) * 6.0f);
    return Color{std::min(1.0f, metal.r * k), std::min(1.0f, metal.g * k), std::min(1.0f, metal.b * k), 1.0f};
  };
}

// A championship cup on its wooden stand, stand bottom centred at `base`,
// scaled by `s` (about 180 px tall at 1): a deep bowl on a stem, two ring
// handles with ribbons hanging from them.
void championship_cup(Image& img, Vec base, float s, Color metal, Color ribbon) {
  auto P = [&](float dx, float dy) { return Vec{base.x + dx * s, base.y + dy * s}; };
  const auto paint = metal_paint(metal, base.x, 64 * s);
  rect_fill(img, base.x - 50 * s, base.y - 32 * s, base.x + 50 * s, base.y, rgb(62, 36, 24));
  rect_fill(img, base.x - 54 * s, base.y - 36 * s, base.x + 54 * s, base.y - 30 * s, rgb(96, 60, 36));
  const Vec f0 = P(-34, -36), f1 = P(34, -36), f2 = P(14, -58), f3 = P(-14, -58);
  const std::vector<std::array<float, 2>> foot{{f0.x, f0.y}, {f1.x, f1.y}, {f2.x, f2.y}, {f3.x, f3.y}};
  tool::fill(
      img, f0.x, f2.y, f1.x, f0.y, [&](float x, float y) { return tool::sd_polygon(x, y, foot); }, paint);
  const Vec stem0 = P(0, -58), stem1 = P(0, -96), knob = P(0, -78);
  tool::fill(
      img, stem0.x - 10 * s, stem1.y, stem0.x + 10 * s, stem0.y,
      [&](float x, float y) { return tool::sd_capsule(x, y, stem0.x, stem0.y, stem1.x, stem1.y, 9 * s, 6 * s); },
      paint);
  tool::fill(
      img, knob.x - 13 * s, knob.y - 13 * s, knob.x + 13 * s, knob.y + 13 * s,
      [&](float x, float y) { return tool::sd_ellipse(x, y, knob.x, knob.y, 13 * s, 7 * s); }, paint);
  // The handles, ring-shaped, on the outer side of the bowl.
  for (float side : {-1.0f, 1.0f}) {
    const Vec h = P(60 * side, -142);
    tool::fill(
        img, h.x - 32 * s, h.y - 32 * s, h.x + 32 * s, h.y + 32 * s,
        [&](float x, float y) {
          return std::max(std::fabs(tool::sd_circle(x, y, h.x, h.y, 24 * s)) - 4 * s, side * (h.x - x));
        },
        paint);
  }
  const Vec bowl = P(0, -172);
  tool::fill(
      img, bowl.x - 66 * s, bowl.y, bowl.x + 66 * s, bowl.y + 82 * s,
      [&](float x, float y) { return std::max(tool::sd_ellipse(x, y, bowl.x, bowl.y, 64 * s, 80 * s), bowl.y - y); },
      paint);
  ellipse(img, bowl, 66 * s, 12 * s, {0, -1}, shade(metal, 1.05f));
  ellipse(img, bowl, 58 * s, 8 * s, {0, -1}, shade(metal, 0.45f));
  // The ribbons: a bow under each handle and two tails.
  for (float side : {-1.0f, 1.0f}) {
    const Vec knot = P(78 * side, -124);
    capsule(img, knot, P(74 * side, -60), 4 * s, 6 * s, ribbon);
    capsule(img, knot, P(90 * side, -70), 4 * s, 6 * s, shade(ribbon, 0.8f));
    circle(img, knot, 7 * s, shade(ribbon, 1.1f));
  }
}

// The hall in the dark with its ring below and a pool of light; the top stays
// dark for the text written over it.
void hall(Image& img, Color top, Color bottom, float light) {
  vertical_wash(img, top, bottom);
  pool_of_light(img, {225, 300}, 150, 50, light);
  ring(img, {225, 318}, 0.95f);
}

// The title race: the leaders' boards hanging under the roof of the hall in
// the dim, the ring far below; low contrast under the list drawn over it.
Image title_race_picture() {
  Image img(450, 342);
  hall(img, rgb(14, 16, 22), rgb(34, 28, 26), 0.02f);
  // The roof's purple curtain and the hanging name boards on it.
  rect_fill(img, 0, 0, 450, 22, rgb(58, 30, 62));
  for (int i = 0; i < 14; ++i) {
    const float x = 12.0f + 31.0f * static_cast<float>(i);
    const float len = 150.0f + 40.0f * static_cast<float>((i * 5) % 3);
    rect_fill(img, x, 22, x + 24, 22 + len, rgb(112, 92, 64));
    rect_fill(img, x + 2, 26, x + 22, 18 + len, rgb(150, 128, 92));
    for (float y = 40; y < len; y += 22) rect_fill(img, x + 9, y, x + 15, y + 12, rgb(70, 56, 40));
  }
  // The whole picture dimmed for the green rows written over it.
  rect_fill(img, 0, 0, 450, 342, rgb(8, 10, 16, 0.7f));
  return img;
}

// The top-division champion beside the large silver cup under the lights.
Image emperors_cup_picture() {
  Image img(450, 342);
  hall(img, rgb(12, 10, 20), rgb(64, 40, 34), 0.045f);
  rect_fill(img, 0, 0, 450, 14, rgb(70, 34, 76));
  for (float x : {20.0f, 430.0f}) capsule(img, {x, 0}, {x, 90}, 6, 9, rgb(70, 34, 76));
  championship_cup(img, {150, 318}, 1.15f, silver, rgb(150, 30, 40));
  standing_wrestler(img, {310, 318}, 0.95f, rgb(30, 60, 110), false);
  return img;
}

// A sea bream, head to the right, centred at `c`.
void sea_bream(Image& img, Vec c, float s) {
  const Color red = rgb(214, 56, 52);
  tool::fill_polygon(img, {{c.x - 40 * s, c.y}, {c.x - 62 * s, c.y - 18 * s}, {c.x - 62 * s, c.y + 18 * s}},
                     shade(red, 0.85f));
  ellipse(img, c, 20 * s, 46 * s, {1, 0}, red);
  tool::fill_polygon(img, {{c.x - 24 * s, c.y - 16 * s}, {c.x + 14 * s, c.y - 18 * s}, {c.x - 6 * s, c.y - 30 * s}},
                     shade(red, 0.8f));
  circle(img, {c.x + 30 * s, c.y - 5 * s}, 4 * s, rgb(250, 240, 220));
  circle(img, {c.x + 30 * s, c.y - 5 * s}, 2 * s, rgb(20, 16, 16));
}

// The cup won by the own stable: the champion holding a sea bream aloft in
// the practice room, the stable's banner behind and the cup beside him.
Image own_stable_cup_picture() {
  Image img(450, 342);
  vertical_wash(img, rgb(40, 28, 20), rgb(120, 86, 52));
  for (int i = 0; i < 9; ++i)
    rect_fill(img, 50.0f * static_cast<float>(i), 0, 50.0f * static_cast<float>(i) + 3, 240, rgb(30, 20, 14));
  rect_fill(img, 0, 240, 450, 342, rgb(176, 140, 90));
  ellipse(img, {300, 300}, 150, 34, {0, -1}, rgb(196, 160, 104));
  // The stable's banner with its white crest.
  rect_fill(img, 36, 30, 116, 250, rgb(30, 60, 110));
  rect_fill(img, 30, 24, 122, 32, rgb(60, 40, 24));
  circle(img, {76, 90}, 24, rgb(240, 236, 226));
  circle(img, {76, 90}, 12, rgb(30, 60, 110));
  championship_cup(img, {150, 322}, 0.8f, silver, rgb(150, 30, 40));
  pool_of_light(img, {300, 300}, 60, 20, 0.03f);
  standing_wrestler(img, {300, 322}, 1.0f, rgb(30, 60, 110), true);
  sea_bream(img, {300, 114}, 1.0f);
  return img;
}

// The three special prizes: three cups side by side on a red cloth, each with
// its own ribbon colour.
Image special_prizes_picture() {
  Image img(450, 342);
  vertical_wash(img, rgb(16, 14, 24), rgb(50, 36, 40));
  rect_fill(img, 0, 270, 450, 342, rgb(120, 24, 30));
  rect_fill(img, 0, 266, 450, 272, rgb(190, 150, 70));
  const Color ribbons[] = {rgb(196, 40, 44), rgb(40, 110, 60), rgb(40, 70, 150)};
  for (int i = 0; i < 3; ++i) {
    const float x = 80.0f + 145.0f * static_cast<float>(i);
    pool_of_light(img, {x, 300}, 36, 14, 0.03f);
    championship_cup(img, {x, 310}, 0.7f, rgb(226, 196, 120), ribbons[i]);
  }
  return img;
}

// A lower-division championship: a smaller cup under a softer light, the
// background and ribbon in the division's colour. `step` 0 (jyuuryou) to 4
// (jonokuti) gives the descending size.
Image division_cup_picture(int step, Color background, Color ribbon) {
  Image img(450, 342);
  const float k = static_cast<float>(step);
  vertical_wash(img, shade(background, 0.35f), background);
  rect_fill(img, 0, 280, 450, 342, shade(background, 0.6f));
  pool_of_light(img, {225, 300}, 80 - 8 * k, 24 - 2 * k, 0.04f - 0.005f * k);
  championship_cup(img, {225, 316}, 1.0f - 0.1f * k, step < 2 ? silver : rgb(214, 170, 100), ribbon);
  return img;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: artgen <supplied dir>\n");
    return 2;
  }
  // Keep zlib's large work buffers on the heap between the many small files
  // instead of mapping and unmapping them for each one.
  mallopt(M_MMAP_THRESHOLD, 1 << 26);
  mallopt(M_TRIM_THRESHOLD, 1 << 28);
  const std::string out = argv[1];
  const std::string graph = out + "/graph/", portraits = out + "/rikisigraph/";
  std::vector<std::string> errors;
  if (!tool::dir_make(graph) || !tool::dir_make(portraits)) {
    std::fprintf(stderr, "artgen: cannot create the folders under %s\n", out.c_str());
    return 1;
  }

  save(graph + "button.png", button(90, 16, tab_look, true), errors);
  save(graph + "button_mouse.png", button(90, 16, tab_active_look, true), errors);
  // 33 x 16 as its click rectangles, the face 15 high: the line below it shows.
  save(graph + "button_kensaku.png", on_canvas(button(33, 15, caption_look, false), 33, 16), errors);
  save(graph + "button_up.png", arrow_button(true), errors);
  save(graph + "button_down.png", arrow_button(false), errors);

  struct Figure {
    const char* name;
    const Pose* pose;
    bool has_dazed_set;
  };
  const Figure figures[] = {{"rikisi_high", &pose_high, true},
                            {"rikisi_middle", &pose_middle, true},
                            {"rikisi_low", &pose_low, true},
                            {"rikisi_lostbalance", &pose_lost, false},
                            {"rikisi_lostbalance2", &pose_lost2, false}};
  for (const Figure& f : figures) {
    for (const bool dazed : {false, true}) {
      if (dazed && !f.has_dazed_set) continue;
      Image east = figure_picture(wrestler(*f.pose, dazed));
      const std::string suffix = dazed ? "_megaten" : "";
      save(graph + f.name + suffix + ".png", east, errors);
      tool::image_mirror(east);
      save(graph + f.name + "_nisi" + suffix + ".png", east, errors);
    }
  }
  save(graph + "hand.png", hand_open(), errors);
  save(graph + "hand_mawasi.png", hand_on_belt(), errors);
  save(graph + "atama.png", head_marker(), errors);
  if (!tool::jpeg_write(graph + "title.jpg", title_picture(), 92)) errors.push_back(graph + "title.jpg: cannot write");
  if (!tool::jpeg_write(graph + "heyaseturitu.jpg", tool::founding_picture(), 90)) {
    errors.push_back(graph + "heyaseturitu.jpg: cannot write");
  }
  if (!tool::jpeg_write(graph + "heyakyokajou.jpg", tool::certificate_picture(), 90)) {
    errors.push_back(graph + "heyakyokajou.jpg: cannot write");
  }
  if (!tool::jpeg_write(graph + "kyuusaiou.jpg", default_win_picture(), 90))
    errors.push_back(graph + "kyuusaiou.jpg: cannot write");
  if (!tool::jpeg_write(graph + "dentatusiki.jpg", ceremony_picture(), 90))
    errors.push_back(graph + "dentatusiki.jpg: cannot write");
  if (!tool::jpeg_write(graph + "yokodunasuikyojou.jpg", yokoduna_certificate_picture(), 90)) {
    errors.push_back(graph + "yokodunasuikyojou.jpg: cannot write");
  }
  save(graph + "hanko.png", seal_picture(), errors);
  const std::pair<const char*, Image> championships[] = {
      {"yuushouarasoihyoji.jpg", title_race_picture()},
      {"yuushoucup.jpg", emperors_cup_picture()},
      {"yuushoucupjiheya.jpg", own_stable_cup_picture()},
      {"yuushoucup_sanshou.jpg", special_prizes_picture()},
      {"yuushoucup_jyuuryou.jpg", division_cup_picture(0, rgb(70, 40, 90), rgb(170, 40, 60))},
      {"yuushoucup_makusita.jpg", division_cup_picture(1, rgb(30, 60, 90), rgb(40, 90, 170))},
      {"yuushoucup_sandanme.jpg", division_cup_picture(2, rgb(30, 74, 50), rgb(60, 150, 80))},
      {"yuushoucup_jonidan.jpg", division_cup_picture(3, rgb(90, 60, 30), rgb(210, 140, 40))},
      {"yuushoucup_jonokuti.jpg", division_cup_picture(4, rgb(70, 66, 60), rgb(150, 150, 140))}};
  for (const auto& [name, picture] : championships) {
    if (!tool::jpeg_write(graph + name, picture, 90)) errors.push_back(graph + name + ": cannot write");
  }

  for (int i = 0; i < portrait_count; ++i) save(portraits + "rikisi" + std::to_string(i) + ".png", portrait(i), errors);

  for (const std::string& e : errors) std::fprintf(stderr, "%s\n", e.c_str());
  return errors.empty() ? 0 : 1;
}
