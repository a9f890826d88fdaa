// Canvas, signed-distance shapes and the PNG / JPEG writers.
#include <cmath>
#include <cstddef>
#include <cstdio>

// jpeglib.h needs size_t and FILE declared first.
#include <jpeglib.h>
#include <png.h>

#include "tool_lib.h"

namespace tool {

namespace {
// std::hypot guards against overflow we never meet here, and is much slower.
float length(float x, float y) { return std::sqrt(x * x + y * y); }
}  // namespace

// Colour parts are given as 0 to 255 and stored as 0 to 1 without clamping; alpha is already a
// fraction.
Color rgb(int r, int g, int b, float a) {
  return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f, a};
}

Color mix(Color a, Color b, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// Lays c over the pixel and stores the result with colour already multiplied by alpha. Half-opaque
// red on an empty pixel gives 0.5, 0, 0, 0.5, so a reader must divide by alpha to get the plain
// colour back.
void blend(Image& img, int x, int y, Color c, float coverage) {
  // Pixels off the canvas are dropped, so a shape may hang over an edge.
  if (x < 0 || y < 0 || x >= img.w || y >= img.h) return;
  const float a = std::clamp(c.a * coverage, 0.0f, 1.0f);
  auto& p = img.px[static_cast<std::size_t>(y * img.w + x)];
  p[0] = c.r * a + p[0] * (1.0f - a);
  p[1] = c.g * a + p[1] * (1.0f - a);
  p[2] = c.b * a + p[2] * (1.0f - a);
  p[3] = a + p[3] * (1.0f - a);
}

void image_mirror(Image& img) {
  // Only the left half is walked, since going further would swap the pairs back. With an odd width
  // the middle column stays in place.
  for (int y = 0; y < img.h; ++y)
    for (int x = 0; x < img.w / 2; ++x)
      std::swap(img.px[static_cast<std::size_t>(y * img.w + x)],
                img.px[static_cast<std::size_t>(y * img.w + img.w - 1 - x)]);
}

namespace {

unsigned char to_byte(float v) { return static_cast<unsigned char>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

// Straight-alpha 8-bit samples, `channels` 4 (RGBA) or 3 (RGB over black).
std::vector<unsigned char> image_bytes(const Image& img, int channels) {
  std::vector<unsigned char> out(static_cast<std::size_t>(img.w * img.h * channels));
  for (std::size_t i = 0; i < img.px.size(); ++i) {
    const auto& p = img.px[i];
    const float a = p[3];
    // Undoes the multiplication made in blend, except at alpha 0, where it would divide by zero.
    // For three channels the stored values are already the colour over black.
    const float k = (channels == 4 && a > 0.0f) ? 1.0f / a : 1.0f;
    for (int c = 0; c < 3; ++c)
      out[i * static_cast<std::size_t>(channels) + static_cast<std::size_t>(c)] = to_byte(p[c] * k);
    if (channels == 4) out[i * 4 + 3] = to_byte(a);
  }
  return out;
}

}  // namespace

bool png_write(const std::string& path, const Image& img) {
  const std::vector<unsigned char> bytes = image_bytes(img, 4);
  png_image pi{};
  pi.version = PNG_IMAGE_VERSION;
  pi.width = static_cast<png_uint_32>(img.w);
  pi.height = static_cast<png_uint_32>(img.h);
  pi.format = PNG_FORMAT_RGBA;
  // The zero stride tells libpng that the rows are packed without padding, as image_bytes lays
  // them out.
  const int ok = png_image_write_to_file(&pi, path.c_str(), 0, bytes.data(), 0, nullptr);
  png_image_free(&pi);
  return ok != 0;
}

bool jpeg_write(const std::string& path, const Image& img, int quality) {
  std::vector<unsigned char> bytes = image_bytes(img, 3);
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  jpeg_compress_struct cinfo{};
  jpeg_error_mgr jerr{};
  // The error manager must be in place before the compressor is created, since creation itself may
  // report an error.
  cinfo.err = jpeg_std_error(&jerr);
  jpeg_create_compress(&cinfo);
  jpeg_stdio_dest(&cinfo, f);
  cinfo.image_width = static_cast<JDIMENSION>(img.w);
  cinfo.image_height = static_cast<JDIMENSION>(img.h);
  cinfo.input_components = 3;
  cinfo.in_color_space = JCS_RGB;
  // The defaults depend on the input colour space, so that is set first, and they would overwrite
  // a quality set earlier.
  jpeg_set_defaults(&cinfo);
  jpeg_set_quality(&cinfo, quality, TRUE);
  jpeg_start_compress(&cinfo, TRUE);
  // jpeg_write_scanlines advances next_scanline itself, which is what ends the loop.
  while (cinfo.next_scanline < cinfo.image_height) {
    JSAMPROW row = bytes.data() + static_cast<std::size_t>(cinfo.next_scanline) * static_cast<std::size_t>(img.w) * 3;
    jpeg_write_scanlines(&cinfo, &row, 1);
  }
  jpeg_finish_compress(&cinfo);
  jpeg_destroy_compress(&cinfo);
  // Closing flushes buffered data, so a write that fails this late still turns the result false.
  return std::fclose(f) == 0;
}

// As in the other shapes here, the result is negative inside, zero on the outline and positive
// outside.
float sd_circle(float x, float y, float cx, float cy, float r) { return length(x - cx, y - cy) - r; }

float sd_ellipse(float x, float y, float cx, float cy, float rx, float ry) {
  const float px = (x - cx) / rx, py = (y - cy) / ry;
  const float k0 = length(px, py);
  const float k1 = length(px / rx, py / ry);
  // At the centre both lengths are zero and the division below has no value, so the smaller radius
  // stands in as the depth.
  if (k1 <= 1e-6f) return -std::min(rx, ry);
  // An estimate that is exact on the axes: with rx 26, a point 52 along x has k0 = 2 and k1 =
  // 2/26, giving 26. Elsewhere it is only close.
  return k0 * (k0 - 1.0f) / k1;
}

float sd_capsule(float x, float y, float ax, float ay, float bx, float by, float r0, float r1) {
  const float px = x - ax, py = y - ay, dx = bx - ax, dy = by - ay;
  const float len2 = dx * dx + dy * dy;
  // h is the nearest place on the segment, 0 at a and 1 at b, and also blends the radius. When
  // both ends coincide it stays 0, leaving a circle of radius r0.
  const float h = len2 > 0.0f ? std::clamp((px * dx + py * dy) / len2, 0.0f, 1.0f) : 0.0f;
  return length(px - dx * h, py - dy * h) - (r0 + (r1 - r0) * h);
}

float sd_round_rect(float x, float y, float x0, float y0, float x1, float y1, float radius) {
  const float cx = (x0 + x1) * 0.5f, cy = (y0 + y1) * 0.5f;
  const float hx = (x1 - x0) * 0.5f - radius, hy = (y1 - y0) * 0.5f - radius;
  const float qx = std::fabs(x - cx) - hx, qy = std::fabs(y - cy) - hy;
  // The first term measures outside the shrunken box, the second inside it, and taking off the
  // radius rounds the corners. For a box 0 to 10 with radius 2, the point (12, 5) gives 4 + 0 - 2
  // = 2.
  return length(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - radius;
}

float sd_polygon(float x, float y, const std::vector<std::array<float, 2>>& v) {
  if (v.size() < 3) return 1e9f;
  float d = (x - v[0][0]) * (x - v[0][0]) + (y - v[0][1]) * (y - v[0][1]);
  float s = 1.0f;
  // j starts at the last point, so the closing edge is included without repeating the first point
  // in the list.
  for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
    const float ex = v[j][0] - v[i][0], ey = v[j][1] - v[i][1];
    const float wx = x - v[i][0], wy = y - v[i][1];
    const float h = std::clamp((wx * ex + wy * ey) / (ex * ex + ey * ey), 0.0f, 1.0f);
    const float bx = wx - ex * h, by = wy - ey * h;
    d = std::min(d, bx * bx + by * by);
    // An edge counts only if it spans y, with one end inclusive and the other not, so a corner
    // shared by two edges is not counted twice. Each crossing on the tested side flips the sign,
    // which makes the direction of the points irrelevant.
    const bool c1 = y >= v[i][1], c2 = y<v[j][1], c3 = ex * wy> ey * wx;
    if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
  }
  return s * std::sqrt(d);
}

void fill_polygon(Image& img, const std::vector<std::array<float, 2>>& pts, Color c) {
  // The box starts inside out so that the first point sets all four sides.
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  for (const auto& p : pts) {
    x0 = std::min(x0, p[0]);
    y0 = std::min(y0, p[1]);
    x1 = std::max(x1, p[0]);
    y1 = std::max(y1, p[1]);
  }
  fill(
      img, x0, y0, x1, y1, [&](float x, float y) { return sd_polygon(x, y, pts); }, solid(c));
}

}  // namespace tool
