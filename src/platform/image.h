// Decoded images and their handle table (internal to the platform layer).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace plat {

// Pixels row by row, 0xAARRGGBB (alpha not premultiplied).
struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;
  // The game path it was loaded from, for the tests' drawing record.
  std::string path;
  // For the tests' drawing record: the smallest rectangle (x1, y1, x2, y2,
  // end exclusive) holding every pixel that is not wholly transparent, found
  // when first asked for.
  mutable std::array<int, 4> opaque{};
  mutable bool opaque_found = false;
};
// That rectangle of the image.
const std::array<int, 4>& opaque_part(const Image& img);

// Decodes a PNG or JPEG held in memory, chosen by its magic bytes. False on
// any failure (unknown format, garbled or truncated data, absurd size).
bool decode_image(const std::uint8_t* data, std::size_t size, Image& out);

// Loads a game path into a new handle (>= 0), or -1.
int image_load(const char* game_path);
// The live image of a handle, or nullptr.
const Image* image_get(int handle);
bool image_release(int handle);
void image_release_all();

}  // namespace plat
