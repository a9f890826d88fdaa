// PNG and JPEG decoding and the image handle table.
//
// Both libraries report errors by longjmp. Each decoder keeps everything it
// changes after setjmp in a job struct owned by its caller, and nothing with a
// destructor lives in the frame that calls setjmp, so a longjmp out of the
// library skips no destructor and leaves no local indeterminate.
#include "platform/image.h"

#include <algorithm>
#include <array>
#include <csetjmp>
#include <cstdio>
#include <cstring>

#include "platform/core.h"
#include "platform/kit.h"
// Before jpeglib.h, whose TRUE and FALSE macros would clash with its constants.
#include "platform/win_files.h"

#include <jpeglib.h>
#include <png.h>

namespace plat {
namespace {

// Limits against absurd headers in garbled files.
constexpr std::uint32_t kMaxSide = 16384;
// 16384 by 2048 just fits, while 16384 on both sides passes the side limit and fails here. The PNG
// path holds two buffers of 4 bytes a pixel at once, so the cap means up to 256 MiB there.
constexpr std::uint64_t kMaxPixels = 32ull * 1024 * 1024;
constexpr std::size_t kMaxFileBytes = 256u * 1024 * 1024;

// The 64-bit parameters keep w * h from wrapping, whatever 32-bit sides a header claims.
bool size_ok(std::uint64_t w, std::uint64_t h) {
  return w > 0 && h > 0 && w <= kMaxSide && h <= kMaxSide && w * h <= kMaxPixels;
}

// Each channel must already be within 0..255, since nothing is masked: (255, 128, 0, 255) gives
// 0xFFFF8000.
std::uint32_t argb(std::uint32_t r, std::uint32_t g, std::uint32_t b, std::uint32_t a) {
  return a << 24 | r << 16 | g << 8 | b;
}

// ---- PNG --------------------------------------------------------------------

struct PngJob {
  const std::uint8_t* data = nullptr;
  std::size_t size = 0;
  // Never exceeds size, which lets png_read_memory subtract the two without wrapping.
  std::size_t pos = 0;
  png_structp png = nullptr;
  png_infop info = nullptr;
  std::vector<std::uint8_t> rgba;
  std::vector<png_bytep> rows;
  Image* out = nullptr;
};

// libpng requires that its error handler does not return; this one lands in the setjmp of png_run,
// which then returns false.
[[noreturn]] void png_fail(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void png_quiet(png_structp, png_const_charp) {}

// libpng expects exactly n bytes or no return at all, so a short buffer goes through png_error.
void png_read_memory(png_structp png, png_bytep dst, png_size_t n) {
  auto* job = static_cast<PngJob*>(png_get_io_ptr(png));
  if (n > job->size - job->pos) png_error(png, "truncated");
  std::memcpy(dst, job->data + job->pos, n);
  job->pos += n;
}

bool png_run(PngJob& job) {
  if (setjmp(png_jmpbuf(job.png))) return false;
  png_set_read_fn(job.png, &job, png_read_memory);
  png_set_user_limits(job.png, kMaxSide, kMaxSide);
  png_read_info(job.png, job.info);

  png_uint_32 w = 0, h = 0;
  int depth = 0, color = 0;
  png_get_IHDR(job.png, job.info, &w, &h, &depth, &color, nullptr, nullptr, nullptr);
  // The user limits above bound only the sides; this adds the pixel cap before the buffers are
  // sized.
  if (!size_ok(w, h)) return false;

  // Everything becomes 8-bit RGBA.
  const bool has_trns = png_get_valid(job.png, job.info, PNG_INFO_tRNS) != 0;
  // The transforms combine by source type. For example, 16-bit grey without tRNS is scaled to 8
  // bits, spread to RGB and given a filler byte, while a palette image with tRNS becomes RGB plus
  // real alpha.
  if (depth == 16) png_set_scale_16(job.png);
  if (color == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(job.png);
  if (color == PNG_COLOR_TYPE_GRAY && depth < 8) png_set_expand_gray_1_2_4_to_8(job.png);
  if (has_trns) png_set_tRNS_to_alpha(job.png);
  if (color == PNG_COLOR_TYPE_GRAY || color == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(job.png);
  // Only sources with no transparency of their own get the constant opaque fourth byte.
  if (!(color & PNG_COLOR_MASK_ALPHA) && !has_trns) png_set_filler(job.png, 0xFF, PNG_FILLER_AFTER);
  // Has to be requested before png_read_update_info; png_read_image then runs all the passes of an
  // interlaced file.
  png_set_interlace_handling(job.png);
  png_read_update_info(job.png, job.info);
  // The row pointers below are spaced w * 4 bytes apart, so any other row length would make libpng
  // write outside its row.
  if (png_get_rowbytes(job.png, job.info) != std::size_t{w} * 4) return false;

  job.rgba.resize(std::size_t{w} * h * 4);
  job.rows.resize(h);
  // These pointers aim into rgba, which must not be resized from here until the image is read.
  for (png_uint_32 y = 0; y < h; ++y) job.rows[y] = job.rgba.data() + std::size_t{y} * w * 4;
  png_read_image(job.png, job.rows.data());
  // Reads on to the end of the PNG stream, so a file cut off after its pixel data still fails.
  png_read_end(job.png, nullptr);

  Image& out = *job.out;
  out.width = static_cast<int>(w);
  out.height = static_cast<int>(h);
  out.pixels.resize(std::size_t{w} * h);
  const std::uint8_t* s = job.rgba.data();
  for (std::uint32_t& p : out.pixels) {
    p = argb(s[0], s[1], s[2], s[3]);
    s += 4;
  }
  return true;
}

bool decode_png(const std::uint8_t* data, std::size_t size, Image& out) {
  PngJob job;
  job.data = data;
  job.size = size;
  job.out = &out;
  job.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, png_fail, png_quiet);
  if (!job.png) return false;
  job.info = png_create_info_struct(job.png);
  const bool ok = job.info && png_run(job);
  // Reached on success and failure alike, because png_run comes back here even after a longjmp.
  png_destroy_read_struct(&job.png, job.info ? &job.info : nullptr, nullptr);
  return ok;
}

// ---- JPEG -------------------------------------------------------------------

struct JpegJob {
  jpeg_decompress_struct cinfo{};
  jpeg_error_mgr err{};
  // libjpeg keeps no jump buffer of its own, so the handlers find this one through client_data.
  std::jmp_buf jump{};
  std::vector<std::uint8_t> row;
  Image* out = nullptr;
};

JpegJob* jpeg_job(j_common_ptr c) { return static_cast<JpegJob*>(c->client_data); }

// libjpeg's error_exit must not return to the library, so this jumps back into jpeg_run.
[[noreturn]] void jpeg_fail(j_common_ptr c) { std::longjmp(jpeg_job(c)->jump, 1); }
// Corrupt or truncated data is only a warning to libjpeg (it pads with grey);
// here it fails the load.
void jpeg_message(j_common_ptr c, int level) {
  // Levels from 0 up are trace messages and are ignored.
  if (level < 0) std::longjmp(jpeg_job(c)->jump, 1);
}
void jpeg_quiet(j_common_ptr) {}

// May return at any stage without cleaning up, since decode_jpeg destroys the decompressor
// afterwards.
bool jpeg_run(JpegJob& job, const std::uint8_t* data, std::size_t size) {
  if (setjmp(job.jump)) return false;
  jpeg_create_decompress(&job.cinfo);
  jpeg_mem_src(&job.cinfo, data, static_cast<unsigned long>(size));
  if (jpeg_read_header(&job.cinfo, TRUE) != JPEG_HEADER_OK) return false;
  if (!size_ok(job.cinfo.image_width, job.cinfo.image_height)) return false;
  // jpeg_read_header fills in the default output settings, so this must come after it and before
  // jpeg_start_decompress.
  job.cinfo.out_color_space = JCS_RGB;
  jpeg_start_decompress(&job.cinfo);
  const JDIMENSION w = job.cinfo.output_width;
  const JDIMENSION h = job.cinfo.output_height;
  // The row buffer is sized for 3 bytes a pixel, so another component count cannot be accepted.
  if (job.cinfo.output_components != 3 || !size_ok(w, h)) return false;

  Image& out = *job.out;
  out.width = static_cast<int>(w);
  out.height = static_cast<int>(h);
  out.pixels.resize(std::size_t{w} * h);
  job.row.resize(std::size_t{w} * 3);
  while (job.cinfo.output_scanline < h) {
    JSAMPROW rows[1] = {job.row.data()};
    const JDIMENSION y = job.cinfo.output_scanline;
    if (jpeg_read_scanlines(&job.cinfo, rows, 1) != 1) return false;
    std::uint32_t* d = out.pixels.data() + std::size_t{y} * w;
    const std::uint8_t* s = job.row.data();
    for (JDIMENSION x = 0; x < w; ++x, s += 3) d[x] = argb(s[0], s[1], s[2], 255);
  }
  jpeg_finish_decompress(&job.cinfo);
  return true;
}

bool decode_jpeg(const std::uint8_t* data, std::size_t size, Image& out) {
  JpegJob job;
  job.out = &out;
  job.cinfo.client_data = &job;  // kept by jpeg_create_decompress
  job.cinfo.err = jpeg_std_error(&job.err);
  // The overrides must follow jpeg_std_error, which fills in every handler with its default.
  job.err.error_exit = jpeg_fail;
  job.err.emit_message = jpeg_message;
  job.err.output_message = jpeg_quiet;
  const bool ok = jpeg_run(job, data, size);
  jpeg_destroy_decompress(&job.cinfo);  // no-op when creation never happened
  return ok;
}

// ---- files and handles ------------------------------------------------------

bool read_whole_file(const char* game_path, std::vector<std::uint8_t>& bytes) {
  std::FILE* f = open_file(game_path, "rb");
  if (!f) return false;
  std::array<std::uint8_t, 65536> chunk;
  bool ok = true;
  for (;;) {
    const std::size_t n = std::fread(chunk.data(), 1, chunk.size(), f);
    if (n == 0) break;
    if (bytes.size() + n > kMaxFileBytes) {
      ok = false;
      break;
    }
    bytes.insert(bytes.end(), chunk.begin(), chunk.begin() + static_cast<std::ptrdiff_t>(n));
  }
  // fread returns 0 both at the end of the file and on an error; only ferror tells them apart.
  if (std::ferror(f)) ok = false;
  std::fclose(f);
  return ok;
}

struct Slot {
  bool live = false;
  Image image;
};

// Handle h is slot h - 1, so a zero-initialised handle variable never names an
// image. Released slots are reused.
std::vector<Slot>& slots() {
  static std::vector<Slot> table;
  return table;
}

// The pointer holds only until the table grows or is cleared, so it should not be kept across a
// load.
Slot* slot_of(int handle) {
  auto& table = slots();
  if (handle < 1 || static_cast<std::size_t>(handle) > table.size()) return nullptr;
  Slot& s = table[static_cast<std::size_t>(handle) - 1];
  return s.live ? &s : nullptr;
}

}  // namespace

bool decode_image(const std::uint8_t* data, std::size_t size, Image& out) {
  static constexpr std::array<std::uint8_t, 8> kPngMagic = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
  static constexpr std::array<std::uint8_t, 3> kJpegMagic = {0xFF, 0xD8, 0xFF};
  out = Image{};
  bool ok = false;
  if (data && size >= kPngMagic.size() && std::equal(kPngMagic.begin(), kPngMagic.end(), data)) {
    ok = decode_png(data, size, out);
  } else if (data && size >= kJpegMagic.size() && std::equal(kJpegMagic.begin(), kJpegMagic.end(), data)) {
    ok = decode_jpeg(data, size, out);
  }
  // A decoder can fail after setting the size and some of the pixels, so the partial image is
  // wiped.
  if (!ok) out = Image{};
  return ok;
}

// Decodes into a local image first, so a failed load leaves the table untouched. The lowest free
// slot is taken: with handles 1 to 3 live and 2 released, the next load returns 2 again.
int image_load(const char* game_path) {
  if (!game_path) return -1;
  std::vector<std::uint8_t> bytes;
  Image image;
  if (!read_whole_file(game_path, bytes) || !decode_image(bytes.data(), bytes.size(), image)) return -1;
  auto& table = slots();
  auto free_slot = std::find_if(table.begin(), table.end(), [](const Slot& s) { return !s.live; });
  // Inserting may move the table, so the iterator is replaced with the one insert returns.
  if (free_slot == table.end()) free_slot = table.insert(table.end(), Slot{});
  image.path = game_path;
  free_slot->live = true;
  free_slot->image = std::move(image);
  return static_cast<int>(free_slot - table.begin()) + 1;
}

const Image* image_get(int handle) {
  const Slot* s = slot_of(handle);
  return s ? &s->image : nullptr;
}

// The emptied slot stays in the table, so other handles keep their positions; releasing the same
// handle again returns false.
bool image_release(int handle) {
  Slot* s = slot_of(handle);
  if (!s) return false;
  *s = Slot{};
  return true;
}

// All handles and image pointers become invalid, and numbering starts again at 1.
void image_release_all() { slots().clear(); }

}  // namespace plat

int LoadGraph(const char* path) {
  plat::record_call("LoadGraph");
  return plat::image_load(path);
}

int DeleteGraph(int handle) {
  plat::record_call("DeleteGraph");
  return plat::image_release(handle) ? 0 : -1;
}

// Either output pointer may be null, and neither target is written when the handle is not live.
int GetGraphSize(int handle, int* width, int* height) {
  plat::record_call("GetGraphSize");
  const plat::Image* img = plat::image_get(handle);
  if (!img) return -1;
  if (width) *width = img->width;
  if (height) *height = img->height;
  return 0;
}
