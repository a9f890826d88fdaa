// Software drawing into the one 640x480 frame: boxes, lines, pixels and images
// (plain, mirrored, rotated and scaled, mapped onto four corners).
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <utility>

#include "platform/core.h"
#include "platform/image.h"
#include "platform/kit.h"
#include "platform/system_internal.h"

namespace plat {
namespace {

__extension__ typedef __int128 Wide;

constexpr int W = kScreenWidth;
constexpr int H = kScreenHeight;

std::array<std::uint32_t, std::size_t{W} * H> g_frame{};
bool g_frame_touched = true;  // handed out for writing since the last present

std::uint32_t* row_of(int y) {
  g_frame_touched = true;
  return g_frame.data() + std::size_t(y) * W;
}

// Image pixel (0xAARRGGBB) onto a frame pixel: with trans, blended by the
// pixel's alpha; without, copied opaque.
inline void put(std::uint32_t& d, std::uint32_t s, bool trans) {
  if (!trans) {
    d = s & 0xFFFFFFu;
    return;
  }
  const std::uint32_t a = s >> 24;
  if (a == 0) return;
  if (a == 255) {
    d = s & 0xFFFFFFu;
    return;
  }
  const std::uint32_t ia = 255 - a;
  auto mix = [&](int shift) {
    return ((((s >> shift) & 0xFFu) * a + ((d >> shift) & 0xFFu) * ia + 127) / 255) << shift;
  };
  d = mix(16) | mix(8) | mix(0);
}

// Half-open range [lo, hi) of a span starting at `start` with `len` pixels,
// clipped to [0, limit).
struct Span {
  int lo, hi;
  bool empty() const { return lo >= hi; }
};
Span clip_span(long long start, long long len, int lo_limit, int hi_limit) {
  const long long lo = std::max(start, static_cast<long long>(lo_limit));
  const long long hi = std::min(start + len, static_cast<long long>(hi_limit));
  return lo < hi ? Span{static_cast<int>(lo), static_cast<int>(hi)} : Span{0, 0};
}

DrawArea g_area;

// Spans across and down, clipped to the drawing area.
Span clip_x(long long start, long long len) { return clip_span(start, len, g_area.x1, g_area.x2); }
Span clip_y(long long start, long long len) { return clip_span(start, len, g_area.y1, g_area.y2); }

// ---- the tests' drawing record -------------------------------------------------

using Kind = test::DrawOp::Kind;

int to_int(long long v) {
  return static_cast<int>(std::clamp<long long>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

void note(Kind kind, long long x1, long long y1, long long x2, long long y2, std::uint32_t color = 0,
          const Image* picture = nullptr) {
  if (kind == Kind::box || kind == Kind::picture) {
    // What the drawing area lets show. Texts and lines are recorded whole:
    // what draws inside an area (the bout's figures) is pictures.
    x1 = std::max(x1, static_cast<long long>(g_area.x1));
    y1 = std::max(y1, static_cast<long long>(g_area.y1));
    x2 = std::min(x2, static_cast<long long>(g_area.x2));
    y2 = std::min(y2, static_cast<long long>(g_area.y2));
    if (x1 >= x2 || y1 >= y2) return;
  }
  test::DrawOp op;
  op.kind = kind;
  op.x1 = to_int(x1);
  op.y1 = to_int(y1);
  op.x2 = to_int(x2);
  op.y2 = to_int(y2);
  op.color = color;
  if (picture) op.picture = picture->path;
  record_drawing_op(std::move(op));
}

// The part of an image drawn at (x, y), mirrored or not, that shows.
void note_picture(long long x, long long y, const Image& img, bool trans, bool mirror) {
  std::array<int, 4> part = {0, 0, img.width, img.height};
  if (trans) part = opaque_part(img);
  if (part[0] >= part[2] || part[1] >= part[3]) return;
  if (mirror) part = {img.width - part[2], part[1], img.width - part[0], part[3]};
  note(Kind::picture, x + part[0], y + part[1], x + part[2], y + part[3], 0, &img);
}

void fill_rect(Span xs, Span ys, std::uint32_t color) {
  if (xs.empty() || ys.empty()) return;
  for (int y = ys.lo; y < ys.hi; ++y) std::fill(row_of(y) + xs.lo, row_of(y) + xs.hi, color);
}

void box(long long x1, long long y1, long long x2, long long y2, std::uint32_t color, bool fill) {
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  const long long w = x2 - x1, h = y2 - y1;
  if (w <= 0 || h <= 0) return;
  const bool solid = fill || w <= 2 || h <= 2;
  if (drawing_recorded()) note(solid ? Kind::box : Kind::outline, x1, y1, x2, y2, color);
  if (solid) {
    fill_rect(clip_x(x1, w), clip_y(y1, h), color);
    return;
  }
  const Span xs = clip_x(x1, w);
  fill_rect(xs, clip_y(y1, 1), color);
  fill_rect(xs, clip_y(y2 - 1, 1), color);
  const Span inner = clip_y(y1 + 1, h - 2);
  fill_rect(clip_x(x1, 1), inner, color);
  fill_rect(clip_x(x2 - 1, 1), inner, color);
}

// Bresenham from (x1, y1) towards (x2, y2), the end point left out. Point k of
// the major axis sits at minor offset round(k * minor / major) (halves up), so
// the steps outside the frame are skipped without walking them.
void line(long long x1, long long y1, long long x2, long long y2, std::uint32_t color) {
  const long long dx = x2 - x1, dy = y2 - y1;
  if (dx == 0 && dy == 0) return;
  if (drawing_recorded()) note(Kind::line, x1, y1, x2, y2, color);
  if (dy == 0) {
    if (dx > 0) fill_rect(clip_x(x1, dx), clip_y(y1, 1), color);
    else fill_rect(clip_x(x2 + 1, -dx), clip_y(y1, 1), color);
    return;
  }
  if (dx == 0) {
    if (dy > 0) fill_rect(clip_x(x1, 1), clip_y(y1, dy), color);
    else fill_rect(clip_x(x1, 1), clip_y(y2 + 1, -dy), color);
    return;
  }
  const bool x_major = std::llabs(dx) >= std::llabs(dy);
  const long long major = x_major ? std::llabs(dx) : std::llabs(dy);
  const long long minor = x_major ? std::llabs(dy) : std::llabs(dx);
  const long long smaj = (x_major ? dx : dy) > 0 ? 1 : -1;
  const long long smin = (x_major ? dy : dx) > 0 ? 1 : -1;
  const long long maj0 = x_major ? x1 : y1;
  const long long min0 = x_major ? y1 : x1;
  const long long maj_limit = x_major ? W : H;
  const long long min_limit = x_major ? H : W;

  // Steps k in [k_lo, k_hi) keep the major coordinate inside the frame.
  long long k_lo = 0, k_hi = major;
  if (smaj > 0) {
    k_lo = std::max(k_lo, -maj0);
    k_hi = std::min(k_hi, maj_limit - maj0);
  } else {
    k_lo = std::max(k_lo, maj0 - (maj_limit - 1));
    k_hi = std::min(k_hi, maj0 + 1);
  }
  if (k_lo >= k_hi) return;

  // The first step may lie far outside the frame: its product needs 128 bits.
  const long long den = 2 * major;
  const Wide num = Wide{2} * k_lo * minor + major;
  long long off = static_cast<long long>(num / den);
  long long rem = static_cast<long long>(num % den);
  for (long long k = k_lo; k < k_hi; ++k) {
    const long long a = maj0 + smaj * k;
    const long long b = min0 + smin * off;
    if (b >= 0 && b < min_limit) {
      const auto px = static_cast<int>(x_major ? a : b), py = static_cast<int>(x_major ? b : a);
      if (g_area.holds(px, py)) row_of(py)[px] = color;
    }
    rem += 2 * minor;
    if (rem >= den) {
      rem -= den;
      ++off;
    }
  }
}

// Image at (x, y) unscaled, optionally mirrored left to right.
void blit(long long x, long long y, const Image& img, bool trans, bool mirror) {
  if (drawing_recorded()) note_picture(x, y, img, trans, mirror);
  const Span xs = clip_x(x, img.width);
  const Span ys = clip_y(y, img.height);
  if (xs.empty() || ys.empty()) return;
  for (int dy = ys.lo; dy < ys.hi; ++dy) {
    const std::uint32_t* src = img.pixels.data() + std::size_t(dy - y) * img.width;
    std::uint32_t* dst = row_of(dy);
    if (mirror) {
      const std::uint32_t* s = src + (img.width - 1 - (xs.lo - x));
      for (int dx = xs.lo; dx < xs.hi; ++dx) put(dst[dx], *s--, trans);
    } else {
      const std::uint32_t* s = src + (xs.lo - x);
      for (int dx = xs.lo; dx < xs.hi; ++dx) put(dst[dx], *s++, trans);
    }
  }
}

struct Pt {
  double x, y;
};

// Edge function of a -> b at p, in the expanded form c + cx*p.x + cy*p.y: it is
// exactly negated for b -> a, so a pixel on the diagonal shared by two
// triangles goes to exactly one of them.
struct Edge {
  double c, cx, cy;
  bool take_ties;  // top or left edge: a pixel centre exactly on it is inside
};
Edge make_edge(Pt a, Pt b) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  return Edge{a.x * b.y - a.y * b.x, a.y - b.y, b.x - a.x, dy < 0 || (dy == 0 && dx > 0)};
}

// Fraction of a pixel added before truncating a texture coordinate, so that
// coordinates landing exactly on a texel border pick the same texel whatever
// the rounding of the mapping.
constexpr double kTexelBias = 1e-9;

// Triangle p[0..2] of the frame textured from image coordinates t[0..2]
// (pixels, 0..width and 0..height), nearest texel at each pixel centre.
void triangle(std::array<Pt, 3> p, std::array<Pt, 3> t, const Image& img, bool trans) {
  const double area = (p[1].x - p[0].x) * (p[2].y - p[0].y) - (p[1].y - p[0].y) * (p[2].x - p[0].x);
  if (!(std::abs(area) > 0)) return;
  if (area < 0) {
    std::swap(p[1], p[2]);
    std::swap(t[1], t[2]);
  }
  const std::array<Edge, 3> e = {make_edge(p[1], p[2]), make_edge(p[2], p[0]), make_edge(p[0], p[1])};
  // Barycentric weights are e[i](p) / area; the texture coordinates are
  // affine in the pixel position.
  const double sum = e[0].c + e[1].c + e[2].c;
  auto affine = [&](double Pt::*coord) {
    std::array<double, 3> k{};
    for (int i = 0; i < 3; ++i) {
      k[0] += e[i].c * (t[i].*coord);
      k[1] += e[i].cx * (t[i].*coord);
      k[2] += e[i].cy * (t[i].*coord);
    }
    for (double& v : k) v /= sum;
    return k;
  };
  const std::array<double, 3> u = affine(&Pt::x), v = affine(&Pt::y);

  const double min_x = std::min({p[0].x, p[1].x, p[2].x}), max_x = std::max({p[0].x, p[1].x, p[2].x});
  const double min_y = std::min({p[0].y, p[1].y, p[2].y}), max_y = std::max({p[0].y, p[1].y, p[2].y});
  const int x0 =
      static_cast<int>(std::clamp(std::floor(min_x), static_cast<double>(g_area.x1), static_cast<double>(g_area.x2)));
  const int x1 =
      static_cast<int>(std::clamp(std::ceil(max_x), static_cast<double>(g_area.x1), static_cast<double>(g_area.x2)));
  const int y0 =
      static_cast<int>(std::clamp(std::floor(min_y), static_cast<double>(g_area.y1), static_cast<double>(g_area.y2)));
  const int y1 =
      static_cast<int>(std::clamp(std::ceil(max_y), static_cast<double>(g_area.y1), static_cast<double>(g_area.y2)));
  const int tw = img.width, th = img.height;

  for (int y = y0; y < y1; ++y) {
    const double py = y + 0.5;
    std::array<double, 3> row{};
    for (int i = 0; i < 3; ++i) row[i] = e[i].c + e[i].cy * py;
    const double u_row = u[0] + u[2] * py, v_row = v[0] + v[2] * py;
    std::uint32_t* dst = row_of(y);
    for (int x = x0; x < x1; ++x) {
      const double px = x + 0.5;
      bool inside = true;
      for (int i = 0; i < 3 && inside; ++i) {
        const double w = row[i] + e[i].cx * px;
        inside = w > 0 || (w == 0 && e[i].take_ties);
      }
      if (!inside) continue;
      const int su = std::clamp(static_cast<int>(std::floor(u_row + u[1] * px + kTexelBias)), 0, tw - 1);
      const int sv = std::clamp(static_cast<int>(std::floor(v_row + v[1] * px + kTexelBias)), 0, th - 1);
      put(dst[x], img.pixels[std::size_t(sv) * tw + su], trans);
    }
  }
}

// The image mapped onto a quad: corners for its top-left, top-right,
// bottom-right and bottom-left, split along the top-right/bottom-left diagonal.
void quad(const std::array<Pt, 4>& q, const Image& img, bool trans) {
  for (const Pt& c : q) {
    if (!std::isfinite(c.x) || !std::isfinite(c.y)) return;
  }
  const double w = img.width, h = img.height;
  const std::array<Pt, 4> t = {Pt{0, 0}, Pt{w, 0}, Pt{w, h}, Pt{0, h}};
  triangle({q[0], q[1], q[3]}, {t[0], t[1], t[3]}, img, trans);
  triangle({q[1], q[2], q[3]}, {t[1], t[2], t[3]}, img, trans);
}

// A picture mapped onto a quad: the pixels its corners enclose.
void note_quad(const std::array<Pt, 4>& q, const Image& img) {
  double x1 = q[0].x, y1 = q[0].y, x2 = q[0].x, y2 = q[0].y;
  for (const Pt& c : q) {
    if (!std::isfinite(c.x) || !std::isfinite(c.y)) return;
    x1 = std::min(x1, c.x);
    y1 = std::min(y1, c.y);
    x2 = std::max(x2, c.x);
    y2 = std::max(y2, c.y);
  }
  auto whole = [](double v) { return static_cast<long long>(std::clamp(v, -1e9, 1e9)); };
  note(Kind::picture, whole(std::floor(x1)), whole(std::floor(y1)), whole(std::ceil(x2)), whole(std::ceil(y2)), 0,
       &img);
}

}  // namespace

const DrawArea& draw_area() { return g_area; }

std::uint32_t* frame() {
  g_frame_touched = true;
  return g_frame.data();
}

const std::uint32_t* frame_pixels() { return g_frame.data(); }

const std::array<int, 4>& opaque_part(const Image& img) {
  if (img.opaque_found) return img.opaque;
  std::array<int, 4> r = {img.width, img.height, 0, 0};
  for (int y = 0; y < img.height; ++y) {
    const std::uint32_t* row = img.pixels.data() + std::size_t(y) * img.width;
    for (int x = 0; x < img.width; ++x) {
      if ((row[x] >> 24) == 0) continue;
      r = {std::min(r[0], x), std::min(r[1], y), std::max(r[2], x + 1), std::max(r[3], y + 1)};
    }
  }
  img.opaque = r;
  img.opaque_found = true;
  return img.opaque;
}

bool take_frame_touched() { return std::exchange(g_frame_touched, false); }
bool frame_touched() { return g_frame_touched; }

void reset_draw_state() {
  g_area = DrawArea{};
  g_frame.fill(0);
  g_frame_touched = true;
  image_release_all();
}

}  // namespace plat

int SetDrawScreen(int screen) {
  plat::record_call("SetDrawScreen");
  // Front and back both name the one frame.
  return screen == DX_SCREEN_BACK || screen == DX_SCREEN_FRONT ? 0 : -1;
}

int ClearDrawScreen() {
  plat::record_call("ClearDrawScreen");
  if (plat::drawing_recorded()) plat::note(plat::Kind::clear, 0, 0, plat::kScreenWidth, plat::kScreenHeight);
  std::fill_n(plat::frame(), plat::kScreenWidth * plat::kScreenHeight, 0u);
  return 0;
}

unsigned int GetColor(int r, int g, int b) {
  plat::record_call("GetColor");
  auto c = [](int v) { return static_cast<unsigned int>(std::clamp(v, 0, 255)); };
  return c(r) << 16 | c(g) << 8 | c(b);
}

int DrawBox(int x1, int y1, int x2, int y2, unsigned int color, int fill) {
  plat::record_call("DrawBox");
  plat::box(x1, y1, x2, y2, color & 0xFFFFFFu, fill != 0);
  return 0;
}

int DrawLine(int x1, int y1, int x2, int y2, unsigned int color) {
  plat::record_call("DrawLine");
  plat::line(x1, y1, x2, y2, color & 0xFFFFFFu);
  return 0;
}

int DrawPixel(int x, int y, unsigned int color) {
  plat::record_call("DrawPixel");
  if (plat::drawing_recorded()) plat::note(plat::Kind::line, x, y, x + 1LL, y, color & 0xFFFFFFu);
  if (plat::draw_area().holds(x, y)) plat::frame()[std::size_t(y) * plat::kScreenWidth + x] = color & 0xFFFFFFu;
  return 0;
}

int SetDrawArea(int x1, int y1, int x2, int y2) {
  plat::record_call("SetDrawArea");
  auto in = [](int v, int limit) { return std::clamp(v, 0, limit); };
  plat::g_area = {in(std::min(x1, x2), plat::W), in(std::min(y1, y2), plat::H), in(std::max(x1, x2), plat::W),
                  in(std::max(y1, y2), plat::H)};
  return 0;
}

int LoadGraphScreen(int x, int y, const char* path, int trans) {
  plat::record_call("LoadGraphScreen");
  const int handle = plat::image_load(path);
  const plat::Image* img = plat::image_get(handle);
  if (!img) return -1;
  plat::blit(x, y, *img, trans != 0, false);
  plat::image_release(handle);
  return 0;
}

int DrawGraph(int x, int y, int handle, int trans) {
  plat::record_call("DrawGraph");
  const plat::Image* img = plat::image_get(handle);
  if (!img) return -1;
  plat::blit(x, y, *img, trans != 0, false);
  return 0;
}

int DrawTurnGraph(int x, int y, int handle, int trans) {
  plat::record_call("DrawTurnGraph");
  const plat::Image* img = plat::image_get(handle);
  if (!img) return -1;
  plat::blit(x, y, *img, trans != 0, true);
  return 0;
}

// The image centre is its pixel corner (width / 2, height / 2), so an image of
// even size at angle 0 and scale 1 lands on whole pixels, and a half turn maps
// each pixel exactly onto its point mirror.
int DrawRotaGraph(int cx, int cy, double scale, double angle, int handle, int trans, int turn) {
  plat::record_call("DrawRotaGraph");
  const plat::Image* img = plat::image_get(handle);
  if (!img) return -1;
  if (!(scale > 0) || !std::isfinite(scale) || !std::isfinite(angle)) return 0;
  const double c = std::cos(angle), s = std::sin(angle);
  const double half_w = img->width / 2, half_h = img->height / 2;
  auto place = [&](double u, double v) {
    double lx = (u - half_w) * scale, ly = (v - half_h) * scale;
    if (turn) lx = -lx;
    return plat::Pt{cx + lx * c - ly * s, cy + lx * s + ly * c};
  };
  const double w = img->width, h = img->height;
  if (plat::drawing_recorded()) {
    std::array<int, 4> part = {0, 0, img->width, img->height};
    if (trans != 0) part = plat::opaque_part(*img);
    if (part[0] < part[2] && part[1] < part[3]) {
      plat::note_quad(
          {place(part[0], part[1]), place(part[2], part[1]), place(part[2], part[3]), place(part[0], part[3])}, *img);
    }
  }
  plat::quad({place(0, 0), place(w, 0), place(w, h), place(0, h)}, *img, trans != 0);
  return 0;
}

int DrawModiGraph(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4, int handle, int trans) {
  plat::record_call("DrawModiGraph");
  const plat::Image* img = plat::image_get(handle);
  if (!img) return -1;
  const std::array<plat::Pt, 4> corners = {plat::Pt{double(x1), double(y1)}, plat::Pt{double(x2), double(y2)},
                                           plat::Pt{double(x3), double(y3)}, plat::Pt{double(x4), double(y4)}};
  if (plat::drawing_recorded()) {
    // With its transparency: the part that is not wholly transparent, placed
    // between the corners as the image is (exact for a parallelogram).
    std::array<int, 4> part = {0, 0, img->width, img->height};
    if (trans != 0) part = plat::opaque_part(*img);
    if (part[0] < part[2] && part[1] < part[3]) {
      const double w = img->width, h = img->height;
      auto place = [&](double u, double v) {
        u /= w;
        v /= h;
        return plat::Pt{(1 - u) * (1 - v) * x1 + u * (1 - v) * x2 + u * v * x3 + (1 - u) * v * x4,
                        (1 - u) * (1 - v) * y1 + u * (1 - v) * y2 + u * v * y3 + (1 - u) * v * y4};
      };
      plat::note_quad(
          {place(part[0], part[1]), place(part[2], part[1]), place(part[2], part[3]), place(part[0], part[3])}, *img);
    }
  }
  plat::quad(corners, *img, trans != 0);
  return 0;
}
