// Shared logic of the build-time asset tools: text tables, name tables,
// CP932 conversion, and the picture and sound writers.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tool {

// ---- files ----
// Reads a whole file; false when it cannot be opened.
bool file_read(const std::string& path, std::string& out);
// Takes the next line off `rest` (LF or CR LF, the last line without its end)
// and counts it in `line_no`; false when nothing is left.
bool next_line(std::string_view& rest, std::string_view& line, int& line_no);
// The tab-separated columns of a line (one column when it holds no tab).
std::vector<std::string_view> split_tabs(std::string_view line);
// Writes a whole file, creating missing parent folders; false on any failure.
bool file_write(const std::string& path, std::string_view data);
// Creates a folder and its parents; false on failure.
bool dir_make(const std::string& path);

// ---- ASCII ----
// `s` with its ASCII capitals made small (other bytes, CP932 or UTF-8, as they are).
inline std::string lower(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

// ---- CP932 ----
// Converts UTF-8 to CP932 through iconv; false when a character has no CP932
// form or the input is not valid UTF-8.
bool cp932_from_utf8(std::string_view utf8, std::string& out);

// ---- text tables ----
inline constexpr int text_entry_count = 20000;
inline constexpr int text_entry_bytes = 200;

struct TextSource {
  std::string name;     // file name shown in messages
  std::string content;  // UTF-8 text
};

struct TextEntry {
  int number = 0;
  std::string utf8;
  std::string cp932;
  std::string where;  // "file:line"
};

// Printf conversions of a format in order ("%%" excluded), each as written
// (e.g. "%5.1f"). Returns false and sets `error` for a lone '%' or an unknown
// conversion.
bool printf_conversions(std::string_view fmt, std::vector<std::string>& specs, std::string& error);
// The argument signature of a conversion list: what each conversion consumes
// ('*' for a star width or precision, 'i' integer, 'f' floating, 's' text).
std::string printf_signature(const std::vector<std::string>& specs);

// Parses the sources of one language (lines "<number>\t<text>", '#' comments
// and blank lines skipped), converting every entry to CP932. Refuses malformed
// lines, numbers outside 0..19999, duplicates, unconvertible and over-long
// entries; each refusal appends "file:line: message" to `errors`.
std::vector<TextEntry> text_language_parse(const std::vector<TextSource>& sources, std::vector<std::string>& errors);
// Compares two languages: every entry must exist in both with the same printf
// argument signature.
void text_languages_compare(const std::vector<TextEntry>& a, const std::string& a_name, const std::vector<TextEntry>& b,
                            const std::string& b_name, std::vector<std::string>& errors);
// The 4,000,000-byte table file: entry n at 200 * n, NUL-padded.
std::string text_table_image(const std::vector<TextEntry>& entries);

// ---- name tables ----
// A table of fixed-width CP932 rows from UTF-8 texts; false (with errors
// naming the row) when a text does not convert or exceeds row_bytes - 1.
bool fixed_rows_image(const std::vector<std::string>& texts, int row_bytes, const std::string& what, std::string& out,
                      std::vector<std::string>& errors);

struct SyllableLists {
  std::vector<std::string> front;   // stable crests and first elements
  std::vector<std::string> middle;  // readings that stand between them
  std::vector<std::string> back;    // closing elements
};
// Parses "[front]" / "[middle]" / "[back]" sections, one element a line,
// '#' comments. Errors carry file:line.
SyllableLists syllables_parse(std::string_view content, const std::string& name, std::vector<std::string>& errors);
// The syllable of a Hepburn name said twice in a row, as written ("sei" for
// Enhoseisei, "shi" for Hoshishima, "mina" for Minaminami): a run of one to
// three syllables followed by the same run. "" when there is none or when the
// name does not split into syllables.
std::string repeated_syllable(std::string_view name);
// Up to `count` distinct capitalised ring names of at most `max_bytes` bytes,
// in a fixed pseudo-random order, joined as assets/names/eng_syllables.txt
// describes; fewer when the lists cannot give that many.
std::vector<std::string> sikona_names_generate(const SyllableLists& lists, std::size_t count, std::size_t max_bytes);

// ---- elder names, dialogue files, stable fragments ----
inline constexpr std::size_t elder_name_bytes = 10;
inline constexpr std::size_t kaiwa_label_bytes = 20;
// Lines joined, each ending in CR LF.
std::string crlf_lines(const std::vector<std::string>& lines);
// The four elder text files (CP932, CR LF): elder names and the ring names of
// their first holders, in Japanese and English.
struct ElderFiles {
  std::string tosiyori_jpn, tosiyori_eng, sikona_jpn, sikona_eng;
};
// Parses "<elder>\t<English>\t<ring name>\t<English>" rows ('#' comments and
// blank lines skipped): at most `rows` rows, Japanese at most 10 CP932 bytes,
// English 1-10 letters, every column free of repeats. A row may leave both
// elder columns empty (a row the game names itself); the files hold `rows`
// lines, the rows after the last one empty (vacant).
bool elder_files_build(std::string_view content, const std::string& name, int rows, ElderFiles& out,
                       std::vector<std::string>& errors);
// A dialogue label list: exactly `count` labels of at most 20 CP932 bytes.
bool kaiwa_labels_build(std::string_view content, const std::string& name, int count, std::string& out,
                        std::vector<std::string>& errors);
// The dialogue records: two header lines of 14 fields (at most 100 bytes
// each), then records of 14 numbers: number 0-999 (each once), situation 0-15,
// eleven weights 1-100, kind 0-9.
bool kaiwa_records_build(std::string_view content, const std::string& name, std::string& out,
                         std::vector<std::string>& errors);
// Exactly `count` comma-separated numbers 0-127, written as one line.
bool kaiwa_numbers_build(std::string_view content, const std::string& name, int count, std::string& out,
                         std::vector<std::string>& errors);
// The 108-line stable fragment list: the player's stable, stable 1, the
// CP932 fragments in pairs, then stables 52 and 53.
std::string heyabetu_text(const std::vector<std::string>& fragments);

// ---- digits-only settings files ----
// A settings file of `lines` lines: the lines first_value, first_value + 2, ...
// each a number 0..max in ASCII digits, the others help text. Written in
// CP932 with CR LF; false (with errors naming the line) otherwise.
bool settings_values_build(std::string_view content, const std::string& name, int lines, int first_value, int max,
                           std::string& out, std::vector<std::string>& errors);

// ---- deterministic random numbers (xorshift64*) ----
struct Rng {
  std::uint64_t s;
  explicit Rng(std::uint64_t seed) : s(seed * 0x9E3779B97F4A7C15ull + 0x2545F4914F6CDD1Dull) {}
  std::uint64_t next() {
    s ^= s >> 12;
    s ^= s << 25;
    s ^= s >> 27;
    return s * 0x2545F4914F6CDD1Dull;
  }
  // Uniform in [0, 1).
  double unit() { return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0); }
  double range(double lo, double hi) { return lo + (hi - lo) * unit(); }
  int below(int n) { return n <= 0 ? 0 : static_cast<int>(next() % static_cast<std::uint64_t>(n)); }
};

// ---- pictures ----
struct Color {
  float r = 0, g = 0, b = 0, a = 1;  // straight alpha, 0..1
};
Color rgb(int r, int g, int b, float a = 1.0f);
Color mix(Color a, Color b, float t);

// Premultiplied RGBA canvas.
struct Image {
  int w = 0, h = 0;
  std::vector<std::array<float, 4>> px;
  Image(int width, int height) : w(width), h(height), px(static_cast<std::size_t>(width * height)) {}
};

void blend(Image& img, int x, int y, Color c, float coverage);
void image_mirror(Image& img);
bool png_write(const std::string& path, const Image& img);
bool jpeg_write(const std::string& path, const Image& img, int quality);

// Signed distances in pixels (negative inside).
float sd_circle(float x, float y, float cx, float cy, float r);
float sd_ellipse(float x, float y, float cx, float cy, float rx, float ry);
// A segment with radius r0 at (ax,ay) growing linearly to r1 at (bx,by).
float sd_capsule(float x, float y, float ax, float ay, float bx, float by, float r0, float r1);
float sd_round_rect(float x, float y, float x0, float y0, float x1, float y1, float radius);
float sd_polygon(float x, float y, const std::vector<std::array<float, 2>>& pts);

// Fills the shape given by `sdf` (anti-aliased over one pixel) inside the box
// x0..x1, y0..y1 with the colour `paint(x, y)`.
template <class Sdf, class Paint>
void fill(Image& img, float x0, float y0, float x1, float y1, Sdf sdf, Paint paint) {
  const int ix0 = std::max(0, static_cast<int>(x0) - 1), iy0 = std::max(0, static_cast<int>(y0) - 1);
  const int ix1 = std::min(img.w - 1, static_cast<int>(x1) + 1), iy1 = std::min(img.h - 1, static_cast<int>(y1) + 1);
  for (int y = iy0; y <= iy1; ++y) {
    for (int x = ix0; x <= ix1; ++x) {
      const float fx = static_cast<float>(x) + 0.5f, fy = static_cast<float>(y) + 0.5f;
      const float d = sdf(fx, fy);
      const float cov = d <= -0.5f ? 1.0f : (d >= 0.5f ? 0.0f : 0.5f - d);
      if (cov > 0.0f) blend(img, x, y, paint(fx, fy), cov);
    }
  }
}
// Whole-canvas version.
template <class Sdf, class Paint>
void fill(Image& img, Sdf sdf, Paint paint) {
  fill(img, 0.0f, 0.0f, static_cast<float>(img.w), static_cast<float>(img.h), sdf, paint);
}
// A paint of one colour.
inline auto solid(Color c) {
  return [c](float, float) { return c; };
}
// A filled polygon, over its own bounding box.
void fill_polygon(Image& img, const std::vector<std::array<float, 2>>& pts, Color c);

// ---- sounds ----
inline constexpr int sample_rate = 44100;
struct Stereo {
  std::vector<float> l, r;
  explicit Stereo(std::size_t n = 0) : l(n, 0.0f), r(n, 0.0f) {}
  std::size_t size() const { return l.size(); }
};
// Encodes as Ogg Vorbis (44100 Hz stereo) with a fixed stream serial, so the
// same samples always give the same file.
bool ogg_write(const std::string& path, const Stereo& pcm, float quality);

}  // namespace tool
