// Image loading (PNG, JPEG, bad files) and image drawing: alpha, mirror,
// rotation and four-corner mapping.
#include <gtest/gtest.h>

#include <cstdio>
// jpeglib.h needs <cstdio> first.
#include <jpeglib.h>
#include <png.h>
#include <unistd.h>

#include <array>
#include <cmath>
#include <csetjmp>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "platform/core.h"
#include "platform/image.h"
#include "platform/kit.h"
#include "platform/test_support.h"

namespace fs = std::filesystem;

namespace {

constexpr int W = plat::kScreenWidth;
constexpr int H = plat::kScreenHeight;
using Bytes = std::vector<std::uint8_t>;

std::uint32_t px(int x, int y) { return plat::frame()[y * W + x]; }

// ---- fixture encoders -------------------------------------------------------

struct PngSpec {
  int width, height, color_type, depth;
  Bytes rows;  // packed rows as stored in the file
  std::vector<png_color> palette = {};
  Bytes trns = {};
  bool interlaced = false;
};

void png_append(png_structp png, png_bytep data, png_size_t n) {
  auto* out = static_cast<Bytes*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + n);
}

Bytes encode_png(const PngSpec& s) {
  Bytes out;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  std::vector<png_bytep> rows(static_cast<std::size_t>(s.height));
  Bytes data = s.rows;
  const std::size_t stride = data.size() / static_cast<std::size_t>(s.height);
  for (int y = 0; y < s.height; ++y) rows[static_cast<std::size_t>(y)] = data.data() + y * stride;
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    ADD_FAILURE() << "fixture PNG could not be written";
    return {};
  }
  png_set_write_fn(png, &out, png_append, nullptr);
  png_set_IHDR(png, info, static_cast<png_uint_32>(s.width), static_cast<png_uint_32>(s.height), s.depth, s.color_type,
               s.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  if (!s.palette.empty()) png_set_PLTE(png, info, s.palette.data(), static_cast<int>(s.palette.size()));
  if (!s.trns.empty()) png_set_tRNS(png, info, s.trns.data(), static_cast<int>(s.trns.size()), nullptr);
  png_write_info(png, info);
  png_write_image(png, rows.data());
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return out;
}

// An RGBA PNG of 0xAARRGGBB pixels.
Bytes encode_argb(int w, int h, const std::vector<std::uint32_t>& argb) {
  Bytes rows;
  for (std::uint32_t p : argb) {
    rows.insert(rows.end(), {std::uint8_t(p >> 16), std::uint8_t(p >> 8), std::uint8_t(p), std::uint8_t(p >> 24)});
  }
  return encode_png({w, h, PNG_COLOR_TYPE_RGBA, 8, rows});
}

// A flat-coloured JPEG, or with `textured` a busy one whose file is mostly
// scan data.
Bytes encode_jpeg(int w, int h, int components, std::uint8_t value0, std::uint8_t value1, std::uint8_t value2,
                  bool textured = false) {
  jpeg_compress_struct cinfo{};
  jpeg_error_mgr err{};
  cinfo.err = jpeg_std_error(&err);
  jpeg_create_compress(&cinfo);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&cinfo, &buffer, &size);
  cinfo.image_width = static_cast<JDIMENSION>(w);
  cinfo.image_height = static_cast<JDIMENSION>(h);
  cinfo.input_components = components;
  cinfo.in_color_space = components == 3 ? JCS_RGB : JCS_GRAYSCALE;
  jpeg_set_defaults(&cinfo);
  jpeg_set_quality(&cinfo, 95, TRUE);
  jpeg_start_compress(&cinfo, TRUE);
  while (cinfo.next_scanline < cinfo.image_height) {
    Bytes row;
    for (int x = 0; x < w; ++x) {
      const std::uint8_t grain = textured ? std::uint8_t((x * 37 + cinfo.next_scanline * 91) % 61) : 0;
      row.push_back(std::uint8_t(value0 + grain));
      if (components == 3) row.insert(row.end(), {std::uint8_t(value1 + grain), std::uint8_t(value2 + grain)});
    }
    JSAMPROW r = row.data();
    jpeg_write_scanlines(&cinfo, &r, 1);
  }
  jpeg_finish_compress(&cinfo);
  jpeg_destroy_compress(&cinfo);
  Bytes out(buffer, buffer + size);
  std::free(buffer);
  return out;
}

// ---- fixture ----------------------------------------------------------------

class ImageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    plat::test::reset();
    dir_ = fs::temp_directory_path() / ("sorelund_image_" + std::to_string(getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
  }
  void TearDown() override {
    plat::test::reset();
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }

  std::string write(const std::string& name, const Bytes& bytes) {
    const fs::path p = dir_ / name;
    std::ofstream(p, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return p.string();
  }
  int load_argb(int w, int h, const std::vector<std::uint32_t>& argb) {
    const int handle = LoadGraph(write("img" + std::to_string(++files_) + ".png", encode_argb(w, h, argb)).c_str());
    EXPECT_GE(handle, 0);
    return handle;
  }
  // An opaque w x h image whose every pixel has its own colour.
  int load_pattern(int w, int h) {
    std::vector<std::uint32_t> argb;
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) argb.push_back(pattern(x, y));
    }
    return load_argb(w, h, argb);
  }
  static std::uint32_t pattern(int x, int y) {
    return 0xFF000000u | std::uint32_t(x + 1) << 16 | std::uint32_t(y + 1) << 8 | 0x40;
  }

  // Every frame pixel equals `want` (0 where it returns nothing to draw).
  static void expect_frame(const std::function<std::uint32_t(int, int)>& want, const std::string& what) {
    int wrong = 0;
    for (int y = 0; y < H; ++y) {
      for (int x = 0; x < W; ++x) {
        if (px(x, y) != want(x, y) && ++wrong <= 5) {
          ADD_FAILURE() << what << ": pixel (" << x << ", " << y << ") is " << std::hex << px(x, y) << ", want "
                        << want(x, y);
        }
      }
    }
    EXPECT_EQ(wrong, 0) << what;
  }

  fs::path dir_;
  int files_ = 0;
};

// ---- loading ----------------------------------------------------------------

TEST_F(ImageTest, PngFormatsBecomeArgb) {
  struct Case {
    const char* what;
    PngSpec spec;
    std::vector<std::uint32_t> want;  // 0xAARRGGBB, row by row
  };
  const std::vector<png_color> palette = {{255, 0, 0}, {0, 0, 255}, {1, 2, 3}};
  const Case cases[] = {
      {"rgba", {2, 1, PNG_COLOR_TYPE_RGBA, 8, {10, 20, 30, 40, 50, 60, 70, 255}}, {0x280A141E, 0xFF323C46}},
      {"rgb", {2, 1, PNG_COLOR_TYPE_RGB, 8, {1, 2, 3, 4, 5, 6}}, {0xFF010203, 0xFF040506}},
      {"rgb interlaced",
       {3, 2, PNG_COLOR_TYPE_RGB, 8, {1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 5, 5, 5, 6, 6, 6}, {}, {}, true},
       {0xFF010101, 0xFF020202, 0xFF030303, 0xFF040404, 0xFF050505, 0xFF060606}},
      {"gray", {2, 1, PNG_COLOR_TYPE_GRAY, 8, {7, 200}}, {0xFF070707, 0xFFC8C8C8}},
      {"gray alpha", {2, 1, PNG_COLOR_TYPE_GRAY_ALPHA, 8, {7, 0, 200, 128}}, {0x00070707, 0x80C8C8C8}},
      {"gray 1-bit", {2, 1, PNG_COLOR_TYPE_GRAY, 1, {0x40}}, {0xFF000000, 0xFFFFFFFF}},
      {"palette with transparency",
       {3, 1, PNG_COLOR_TYPE_PALETTE, 8, {0, 1, 2}, palette, {0, 99}},
       {0x00FF0000, 0x630000FF, 0xFF010203}},
      {"palette 4-bit", {2, 1, PNG_COLOR_TYPE_PALETTE, 4, {0x21}, palette}, {0xFF010203, 0xFF0000FF}},
      {"rgba 16-bit", {1, 1, PNG_COLOR_TYPE_RGBA, 16, {0x0A, 0x0A, 0x14, 0x14, 0xFF, 0xFF, 0x80, 0x80}}, {0x800A14FF}},
  };
  for (const Case& c : cases) {
    const Bytes file = encode_png(c.spec);
    plat::Image img;
    ASSERT_TRUE(plat::decode_image(file.data(), file.size(), img)) << c.what;
    EXPECT_EQ(img.width, c.spec.width) << c.what;
    EXPECT_EQ(img.height, c.spec.height) << c.what;
    EXPECT_EQ(img.pixels, c.want) << c.what;
  }
}

TEST_F(ImageTest, LoadGraphReadsPngAndJpegByContent) {
  // The JPEG named .png and the PNG named .jpg: the magic bytes decide.
  const int png = LoadGraph(write("a.jpg", encode_argb(3, 2, std::vector<std::uint32_t>(6, 0xFF102030))).c_str());
  const int color = LoadGraph(write("b.png", encode_jpeg(16, 8, 3, 200, 100, 50)).c_str());
  const int gray = LoadGraph(write("c.jpg", encode_jpeg(8, 16, 1, 90, 0, 0)).c_str());
  ASSERT_GE(png, 0);
  ASSERT_GE(color, 0);
  ASSERT_GE(gray, 0);
  EXPECT_NE(png, color);

  int w = 0, h = 0;
  EXPECT_EQ(GetGraphSize(color, &w, &h), 0);
  EXPECT_EQ(w, 16);
  EXPECT_EQ(h, 8);
  EXPECT_EQ(GetGraphSize(gray, &w, &h), 0);
  EXPECT_EQ(w, 8);
  EXPECT_EQ(h, 16);

  DrawGraph(0, 0, png, 1);
  DrawGraph(10, 0, color, 1);
  DrawGraph(30, 0, gray, 1);
  EXPECT_EQ(px(2, 1), 0x102030u);
  auto near = [](std::uint32_t p, int r, int g, int b) {
    return std::abs(int(p >> 16 & 0xFF) - r) <= 3 && std::abs(int(p >> 8 & 0xFF) - g) <= 3 &&
           std::abs(int(p & 0xFF) - b) <= 3;
  };
  EXPECT_TRUE(near(px(10, 0), 200, 100, 50)) << std::hex << px(10, 0);
  EXPECT_TRUE(near(px(25, 7), 200, 100, 50)) << std::hex << px(25, 7);
  EXPECT_TRUE(near(px(37, 15), 90, 90, 90)) << std::hex << px(37, 15);
  EXPECT_EQ(px(26, 0), 0u);
}

TEST_F(ImageTest, BadFilesGiveMinusOne) {
  const Bytes png = encode_argb(8, 8, std::vector<std::uint32_t>(64, 0xFF00FF00));
  const Bytes jpeg = encode_jpeg(64, 64, 3, 1, 2, 3, true);
  Bytes png_bad_crc = png;
  png_bad_crc[png.size() / 2] ^= 0x55;  // inside the image data
  Bytes png_huge = png;
  png_huge[16] = 0x7F;  // width far beyond any limit
  Bytes jpeg_garbled = jpeg;
  for (std::size_t i = jpeg.size() / 3; i < jpeg.size() - 2; i += 7) jpeg_garbled[i] = 0xFF;
  const struct {
    const char* what;
    Bytes bytes;
  } cases[] = {
      {"empty", {}},
      {"text", {'h', 'e', 'l', 'l', 'o'}},
      {"png magic only", Bytes(png.begin(), png.begin() + 8)},
      {"png truncated", Bytes(png.begin(), png.begin() + static_cast<std::ptrdiff_t>(png.size() / 2))},
      {"png without its end", Bytes(png.begin(), png.end() - 12)},
      {"png damaged", png_bad_crc},
      {"png huge header", png_huge},
      {"jpeg magic only", {0xFF, 0xD8, 0xFF}},
      {"jpeg truncated", Bytes(jpeg.begin(), jpeg.begin() + static_cast<std::ptrdiff_t>(jpeg.size() / 2))},
      {"jpeg garbled", jpeg_garbled},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(LoadGraph(write("bad.img", c.bytes).c_str()), -1) << c.what;
  }
  EXPECT_EQ(LoadGraph((dir_ / "missing.png").string().c_str()), -1);
  EXPECT_EQ(LoadGraph(nullptr), -1);
  EXPECT_EQ(LoadGraphScreen(0, 0, (dir_ / "missing.png").string().c_str(), 1), -1);
}

TEST_F(ImageTest, InvalidHandlesDrawNothing) {
  const int h = load_pattern(4, 4);
  EXPECT_EQ(DeleteGraph(h), 0);
  EXPECT_EQ(DeleteGraph(h), -1);
  for (int bad : {-1, 0, h, 12345}) {
    EXPECT_EQ(DrawGraph(0, 0, bad, 1), -1);
    EXPECT_EQ(DrawTurnGraph(0, 0, bad, 1), -1);
    EXPECT_EQ(DrawRotaGraph(10, 10, 1.0, 0.0, bad, 1), -1);
    EXPECT_EQ(DrawModiGraph(0, 0, 4, 0, 4, 4, 0, 4, bad, 1), -1);
    EXPECT_EQ(GetGraphSize(bad, nullptr, nullptr), -1);
  }
  expect_frame([](int, int) { return 0u; }, "nothing drawn");
  // A released slot is reused by the next load.
  EXPECT_EQ(load_pattern(2, 2), h);
}

// ---- drawing ----------------------------------------------------------------

TEST_F(ImageTest, DrawGraphBlendsByAlphaOnlyWhenTransparent) {
  const int h = load_argb(4, 1, {0x00FFFFFF, 0x80FFFFFF, 0x80000000, 0xFF336699});
  DrawBox(0, 0, W, H, GetColor(255, 0, 0), 1);
  DrawGraph(0, 0, h, 1);
  EXPECT_EQ(px(0, 0), 0xFF0000u);  // alpha 0 leaves the frame alone
  EXPECT_EQ(px(1, 0) >> 16, 0xFFu);
  EXPECT_NEAR(int(px(1, 0) >> 8 & 0xFF), 128, 1);
  EXPECT_NEAR(int(px(2, 0) >> 16), 127, 1);
  EXPECT_EQ(px(2, 0) & 0xFFFF, 0u);
  EXPECT_EQ(px(3, 0), 0x336699u);
  DrawGraph(0, 1, h, 0);  // opaque copy ignores alpha
  EXPECT_EQ(px(0, 1), 0xFFFFFFu);
  EXPECT_EQ(px(1, 1), 0xFFFFFFu);
  EXPECT_EQ(px(2, 1), 0x000000u);
}

TEST_F(ImageTest, PlainAndMirroredDrawsClipAtTheFrame) {
  const int h = load_pattern(6, 5);
  for (const auto& [x, y] : {std::pair{10, 20}, std::pair{-3, -2}, std::pair{W - 4, H - 2}}) {
    auto inside = [&](int fx, int fy) { return fx >= x && fx < x + 6 && fy >= y && fy < y + 5; };
    ClearDrawScreen();
    DrawGraph(x, y, h, 0);
    expect_frame([&](int fx, int fy) { return inside(fx, fy) ? pattern(fx - x, fy - y) & 0xFFFFFF : 0; }, "plain");
    ClearDrawScreen();
    DrawTurnGraph(x, y, h, 0);
    expect_frame([&](int fx, int fy) { return inside(fx, fy) ? pattern(5 - (fx - x), fy - y) & 0xFFFFFF : 0; },
                 "mirrored");
  }
  ClearDrawScreen();
  EXPECT_EQ(LoadGraphScreen(100, 50, write("s.png", encode_argb(2, 1, {0xFF010203, 0x00040506})).c_str(), 1), 0);
  EXPECT_EQ(px(100, 50), 0x010203u);
  EXPECT_EQ(px(101, 50), 0u);
}

TEST_F(ImageTest, RotaGraphMapsCentreScaleAngleAndMirror) {
  const int h = load_pattern(6, 4);  // centre (3, 2)
  const double pi = std::numbers::pi;
  struct Case {
    const char* what;
    double scale, angle;
    int turn;
    int left, top, width, height;                  // the covered rectangle
    std::function<std::uint32_t(int, int)> texel;  // the pattern pixel at offset (i, j) in it
  };
  const Case cases[] = {
      {"identity", 1, 0, 0, 97, 48, 6, 4, [](int i, int j) { return pattern(i, j); }},
      {"mirror", 1, 0, 1, 97, 48, 6, 4, [](int i, int j) { return pattern(5 - i, j); }},
      {"half turn", 1, pi, 0, 97, 48, 6, 4, [](int i, int j) { return pattern(5 - i, 3 - j); }},
      {"half turn mirrored", 1, pi, 1, 97, 48, 6, 4, [](int i, int j) { return pattern(i, 3 - j); }},
      {"quarter turn clockwise", 1, pi / 2, 0, 98, 47, 4, 6, [](int i, int j) { return pattern(j, 3 - i); }},
      {"double size", 2, 0, 0, 94, 46, 12, 8, [](int i, int j) { return pattern(i / 2, j / 2); }},
  };
  for (const Case& c : cases) {
    ClearDrawScreen();
    EXPECT_EQ(DrawRotaGraph(100, 50, c.scale, c.angle, h, 0, c.turn), 0);
    expect_frame(
        [&](int x, int y) {
          const int i = x - c.left, j = y - c.top;
          return i >= 0 && i < c.width && j >= 0 && j < c.height ? c.texel(i, j) & 0xFFFFFF : 0u;
        },
        c.what);
  }
  // Rotated part way and partly off the frame: no crash, something drawn.
  ClearDrawScreen();
  DrawRotaGraph(2, 2, 40.0, 0.3, h, 0);
  EXPECT_NE(px(0, 0), 0u);
  EXPECT_EQ(DrawRotaGraph(100, 50, 0.0, 0.0, h, 0), 0);
}

TEST_F(ImageTest, ModiGraphMapsTheFourCorners) {
  const int h = load_pattern(4, 2);
  // An axis-aligned rectangle gives the scaled copy: pixel i of W' takes texel
  // floor((i + 1/2) * w / W').
  ClearDrawScreen();
  DrawModiGraph(20, 30, 30, 30, 30, 36, 20, 36, h, 0);
  expect_frame(
      [](int x, int y) {
        const int i = x - 20, j = y - 30;
        if (i < 0 || i >= 10 || j < 0 || j >= 6) return 0u;
        return pattern((2 * i + 1) * 4 / 20, (2 * j + 1) * 2 / 12) & 0xFFFFFF;
      },
      "scaled rectangle");
  // Corners given right to left mirror the image.
  ClearDrawScreen();
  DrawModiGraph(24, 30, 20, 30, 20, 32, 24, 32, h, 0);
  expect_frame(
      [](int x, int y) {
        const int i = x - 20, j = y - 30;
        return i >= 0 && i < 4 && j >= 0 && j < 2 ? pattern(3 - i, j) & 0xFFFFFF : 0u;
      },
      "mirrored rectangle");
  // A skewed quad: each corner pixel takes its corner texel.
  ClearDrawScreen();
  DrawModiGraph(100, 100, 180, 110, 200, 170, 90, 150, h, 0);
  EXPECT_EQ(px(100, 100), pattern(0, 0) & 0xFFFFFF);
  EXPECT_EQ(px(178, 110), pattern(3, 0) & 0xFFFFFF);
  EXPECT_EQ(px(198, 169), pattern(3, 1) & 0xFFFFFF);
  EXPECT_EQ(px(91, 149), pattern(0, 1) & 0xFFFFFF);
  EXPECT_EQ(px(99, 100), 0u);
  EXPECT_EQ(px(200, 170), 0u);
}

// The two triangles of a quad share a diagonal; pixel centres lying exactly on
// it must be blended once, not twice or never.
TEST_F(ImageTest, ModiGraphBlendsEveryPixelOnce) {
  const int h = load_argb(2, 2, std::vector<std::uint32_t>(4, 0x80FFFFFF));
  DrawModiGraph(10, 10, 20, 10, 20, 20, 10, 20, h, 1);
  const std::uint32_t once = px(10, 10);
  EXPECT_NE(once, 0u);
  expect_frame([&](int x, int y) { return x >= 10 && x < 20 && y >= 10 && y < 20 ? once : 0u; }, "one blend");
  ClearDrawScreen();
  DrawRotaGraph(50, 50, 5.0, std::numbers::pi / 4, h, 1);
  int blended = 0;
  for (int i = 0; i < W * H; ++i) {
    const std::uint32_t p = plat::frame()[i];
    EXPECT_TRUE(p == 0 || p == once) << std::hex << p;
    blended += p == once;
  }
  EXPECT_NEAR(blended, 100, 12);  // area of the 10 x 10 square
}

// The drawing record holds what of a picture shows: with its transparency,
// only the part that is not wholly transparent, placed as the image is.
TEST_F(ImageTest, TheDrawingRecordHoldsTheOpaquePartOfAPicture) {
  // 4 x 4, only the bottom-right 2 x 2 opaque.
  std::vector<std::uint32_t> argb(16, 0x00FFFFFF);
  for (int i : {10, 11, 14, 15}) argb[std::size_t(i)] = 0xFFFFFFFF;
  const int h = load_argb(4, 4, argb);
  struct Case {
    const char* what;
    std::function<void()> draw;
    std::array<int, 4> recorded;
  };
  const Case cases[] = {
      {"plain, transparent", [&] { DrawGraph(10, 10, h, 1); }, {12, 12, 14, 14}},
      {"plain, opaque", [&] { DrawGraph(10, 10, h, 0); }, {10, 10, 14, 14}},
      {"mapped, transparent", [&] { DrawModiGraph(10, 10, 50, 10, 50, 30, 10, 30, h, 1); }, {30, 20, 50, 30}},
      {"mapped, opaque", [&] { DrawModiGraph(10, 10, 50, 10, 50, 30, 10, 30, h, 0); }, {10, 10, 50, 30}},
  };
  plat::test::record_drawing(true);
  for (const Case& c : cases) {
    c.draw();
    const auto& ops = plat::test::drawing_ops();
    ASSERT_FALSE(ops.empty()) << c.what;
    const plat::test::DrawOp& op = ops.back();
    EXPECT_EQ(op.kind, plat::test::DrawOp::Kind::picture) << c.what;
    EXPECT_EQ((std::array<int, 4>{op.x1, op.y1, op.x2, op.y2}), c.recorded) << c.what;
  }
}

// A drawing area keeps every picture, box and pixel inside it, and the
// drawing record holds what of them it lets show.
TEST_F(ImageTest, TheDrawingAreaClipsPicturesBoxesAndTheRecord) {
  const int h = load_argb(4, 4, std::vector<std::uint32_t>(16, 0xFF102030));
  plat::test::record_drawing(true);
  SetDrawArea(12, 12, 30, 30);
  ClearDrawScreen();
  DrawGraph(10, 10, h, 0);
  DrawModiGraph(26, 10, 34, 10, 34, 18, 26, 18, h, 0);
  DrawBox(28, 28, 40, 40, 0x405060, 1);
  DrawPixel(31, 20, 0x405060);
  const auto& ops = plat::test::drawing_ops();
  ASSERT_GE(ops.size(), 4u);
  EXPECT_EQ((std::array<int, 4>{ops[1].x1, ops[1].y1, ops[1].x2, ops[1].y2}), (std::array<int, 4>{12, 12, 14, 14}));
  EXPECT_EQ((std::array<int, 4>{ops[2].x1, ops[2].y1, ops[2].x2, ops[2].y2}), (std::array<int, 4>{26, 12, 30, 18}));
  EXPECT_EQ((std::array<int, 4>{ops[3].x1, ops[3].y1, ops[3].x2, ops[3].y2}), (std::array<int, 4>{28, 28, 30, 30}));
  expect_frame(
      [](int x, int y) -> std::uint32_t {
        if ((x >= 12 && x < 14 && y >= 12 && y < 14) || (x >= 26 && x < 30 && y >= 12 && y < 18)) return 0x102030;
        return x >= 28 && x < 30 && y >= 28 && y < 30 ? 0x405060 : 0;
      },
      "clipped to the area");
  // The whole screen again.
  SetDrawArea(0, 0, W, H);
  DrawPixel(31, 20, 0x405060);
  EXPECT_EQ(px(31, 20), 0x405060u);
}

}  // namespace
