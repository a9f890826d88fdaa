// Text drawing: FreeType renders glyphs of the two IPA faces into a cache keyed
// by face, orientation, pixel size and code point; drawing blends the cached
// coverage over the frame. Face names from the game are mapped to the faces.
#include <ft2build.h>
#include FT_FREETYPE_H
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/core.h"
#include "platform/kit.h"
#include "platform/text_internal.h"

namespace plat {
namespace {

// Turns CP932 strings into pixels in the frame. A drawing call resolves a style, from the plain
// font or from a handle, then walks the text character by character, moving a pen by each glyph's
// advance. A glyph is rendered through FreeType the first time it is needed and afterwards comes
// from the cache, which the measuring calls fill and read as well. All of this shares one state:
// code points lead to glyph indices, and glyph records lead into one pool of coverage bytes that
// grows as glyphs are added.
constexpr int kMinSize = 6;
// Also fixes the length of the strike table, which is indexed by pixel size, so a size must go
// through clamp_size before it gets into a Style.
constexpr int kMaxSize = 36;
constexpr int kDefaultSize = 16;

// The values index the face arrays and the strike table; kFaceCount must stay last, as it gives
// their length.
enum Face { kGothic = 0, kMincho = 1, kFaceCount = 2 };

// How a font draws: its face, its size and whether the face is a vertical one
// (an '@' face), which draws top to bottom whichever call draws it.
struct Style {
  int face = kGothic;
  int size = kDefaultSize;
  bool vertical = false;
};

// Placement and extent of one cached glyph. Its w * h coverage bytes lie row by row without
// padding; a glyph with no pixels has w and h of 0, draws nothing and still advances the pen.
struct Glyph {
  std::int16_t dx = 0;  // coverage position relative to the character box
  std::int16_t dy = 0;
  std::int16_t w = 0;
  std::int16_t h = 0;
  std::int16_t advance = 0;
  // An offset and not a pointer, because the pool may move in memory whenever another glyph is
  // added.
  std::uint32_t offset = 0;  // into the coverage pool
};

// Marks an empty page entry; 0 cannot serve, as it is the index of the first glyph cached.
constexpr std::int32_t kNotCached = -1;
using Page = std::array<std::int32_t, 256>;

// The glyphs of one face, orientation and size: a two-level table by code
// point (all CP932 characters are in the basic plane).
struct Strike {
  // The outer index is the high byte of the code point and the inner one the low byte: U+3042 is
  // entry 0x42 of page 0x30. Pages are made on first use.
  std::array<std::unique_ptr<Page>, 256> pages;
  int ascent = 0;
};

// A handle is its index in the vector, so a deleted one stays in place with `used` false until a
// new font takes the slot.
struct FontHandle {
  bool used = false;
  Style style;
};

struct FontState {
  FT_Library library = nullptr;
  // Set at the first attempt, successful or not, so a failed start of FreeType is not repeated for
  // each face.
  bool library_tried = false;
  std::array<FT_Face, kFaceCount> faces{};
  std::array<bool, kFaceCount> face_tried{};
  // One slot for each face, orientation and size from 0 to kMaxSize; strike_of computes the index
  // and fills the slot on demand.
  std::array<std::unique_ptr<Strike>, kFaceCount * 2 * (kMaxSize + 1)> strikes;
  // The page entries are indices into this vector, so its elements must keep their order and none
  // may be removed alone.
  std::vector<Glyph> glyphs;
  std::vector<std::uint8_t> coverage;
  std::vector<std::uint8_t> scratch;  // rotation of a glyph being cached
  // Kept apart from `plain` so that changing the face leaves the size as it was, and the other way
  // round.
  int size = kDefaultSize;
  Style plain;  // face of the plain drawing calls (size taken from `size`)
  std::vector<FontHandle> handles;
};

FontState& state() {
  static FontState s;
  return s;
}

int clamp_size(int size) { return std::clamp(size, kMinSize, kMaxSize); }

// ---- faces -----------------------------------------------------------------

// The file of a family through fontconfig, or the fallback path when no
// font of that family is installed.
std::string font_file(const char* family, const char* fallback) {
  // fontconfig answers with the nearest font it has even when the family is not installed. The
  // name of the match is therefore compared with the one asked for, and a substitute is refused in
  // favour of the fallback path.
  std::string path;
  if (FcConfig* config = FcInitLoadConfigAndFonts()) {
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
    // Both substitutions must come before the match: FcFontMatch expects a pattern completed by
    // them.
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    if (FcPattern* match = FcFontMatch(config, pattern, &result)) {
      FcChar8* matched_family = nullptr;
      FcChar8* file = nullptr;
      if (FcPatternGetString(match, FC_FAMILY, 0, &matched_family) == FcResultMatch &&
          FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch &&
          std::strcmp(reinterpret_cast<const char*>(matched_family), family) == 0) {
        // The string belongs to the match, so it is copied before the pattern is destroyed.
        path = reinterpret_cast<const char*>(file);
      }
      FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    FcConfigDestroy(config);
  }
  return path.empty() ? fallback : path;
}

// Opens a face once and remembers the outcome. A failure is remembered too: later calls get
// nullptr at once without another font search, and the callers then fall back to computed metrics.
FT_Face face_of(int face) {
  FontState& s = state();
  if (s.face_tried[face]) return s.faces[face];
  s.face_tried[face] = true;
  if (!s.library_tried) {
    s.library_tried = true;
    if (FT_Init_FreeType(&s.library) != 0) s.library = nullptr;
  }
  if (s.library == nullptr) return nullptr;
  const std::string path = face == kMincho
                               ? font_file("IPAMincho", "/usr/share/fonts/opentype/ipafont-mincho/ipam.ttf")
                               : font_file("IPAGothic", "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf");
  FT_Face f = nullptr;
  if (FT_New_Face(s.library, path.c_str(), 0, &f) != 0) f = nullptr;
  s.faces[face] = f;
  return f;
}

bool is_space(char32_t c) { return c == U' ' || c == U'\u3000'; }

// Full-width Latin letters compare as their ASCII forms, case folded.
char32_t fold(char32_t c) {
  // U+FF21 (full-width A) becomes 0x41 here and 0x61 on the next line. The full-width at sign
  // becomes '@' the same way, so it also marks a vertical face.
  if (c >= 0xFF01 && c <= 0xFF5E) c = c - 0xFF01 + 0x21;
  if (c >= U'A' && c <= U'Z') c = c - U'A' + U'a';
  return c;
}

// Sets face and direction only; the size stays at the default for the caller to replace. A null or
// unrecognised name gives horizontal Gothic, and a leading '@' gives vertical Mincho whatever name
// follows it.
Style style_of_face(const char* face_name) {
  Style st;
  if (face_name == nullptr) return st;
  std::u32string name;
  for (char32_t c : codepoints_from_cp932(face_name)) {
    if (!is_space(c)) name += fold(c);
  }
  if (!name.empty() && name[0] == U'@') {
    st.face = kMincho;
    st.vertical = true;
  } else if (name.find(U"明朝") != std::u32string::npos || name.find(U"mincho") != std::u32string::npos) {
    st.face = kMincho;
  }
  return st;
}

// ---- glyph cache -------------------------------------------------------------

// Characters turned a quarter clockwise in vertical text (long marks, dashes,
// brackets), and the ones moved towards the upper right (comma, full stop,
// small kana).
bool turned_in_vertical(char32_t c) {
  static constexpr char32_t kTurned[] = {U'ー', U'～', U'〜', U'－', U'‐',  U'—',  U'―',  U'…',  U'‥',  U'（', U'）',
                                         U'［', U'］', U'｛', U'｝', U'「', U'」', U'『', U'』', U'【', U'】', U'〈',
                                         U'〉', U'《', U'》', U'〔', U'〕', U'＜', U'＞', U'＝', U'ｰ'};
  return std::find(std::begin(kTurned), std::end(kTurned), c) != std::end(kTurned);
}
bool stop_mark(char32_t c) { return c == U'、' || c == U'。' || c == U'，' || c == U'．'; }
bool small_kana(char32_t c) {
  static constexpr char32_t kSmall[] = {U'ぁ', U'ぃ', U'ぅ', U'ぇ', U'ぉ', U'っ', U'ゃ', U'ゅ', U'ょ', U'ゎ', U'ァ',
                                        U'ィ', U'ゥ', U'ェ', U'ォ', U'ッ', U'ャ', U'ュ', U'ョ', U'ヮ', U'ヵ', U'ヶ'};
  return std::find(std::begin(kSmall), std::end(kSmall), c) != std::end(kSmall);
}

// Picks the advance for a glyph that FreeType does not deliver: half a cell for codes below 0x100
// and half-width katakana, a full cell otherwise.
bool half_width(char32_t c) { return c < 0x100 || (c >= 0xFF61 && c <= 0xFF9F); }

Strike& strike_of(int face, bool vertical, int size) {
  FontState& s = state();
  // Vertical Mincho at size 16 is slot (1 * 2 + 1) * 37 + 16 = 127 of 148.
  std::unique_ptr<Strike>& slot = s.strikes[(face * 2 + (vertical ? 1 : 0)) * (kMaxSize + 1) + size];
  if (!slot) {
    slot = std::make_unique<Strike>();
    // Stands in when the face cannot be opened: 14 of 16 pixels above the baseline.
    slot->ascent = size * 7 / 8;
    if (FT_Face f = face_of(face); f != nullptr && f->ascender - f->descender > 0) {
      // The descender is negative below the baseline, so the difference is the full height. With
      // 880 and -120, size 16 gives 14.08, rounded to 14.
      slot->ascent =
          static_cast<int>(std::lround(static_cast<double>(size) * f->ascender / (f->ascender - f->descender)));
    }
  }
  return *slot;
}

// Renders one glyph into the pool and returns its index.
std::int32_t cache_glyph(int face, bool vertical, int size, int ascent, char32_t cp) {
  FontState& s = state();
  Glyph g;
  // Taken before the pool grows, so it is where this glyph's bytes will start. If rendering fails,
  // w and h stay 0, and the empty glyph is cached like any other and not tried again.
  g.offset = static_cast<std::uint32_t>(s.coverage.size());
  int advance = half_width(cp) ? size / 2 : size;
  FT_Face f = face_of(face);
  // The face object is shared by all sizes, so the size has to be set before every load. A width
  // of 0 means the same as the height.
  if (f != nullptr && FT_Set_Pixel_Sizes(f, 0, static_cast<FT_UInt>(size)) == 0 &&
      FT_Load_Char(f, cp, FT_LOAD_RENDER | FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) == 0) {
    const FT_GlyphSlot slot = f->glyph;
    const FT_Bitmap& bm = slot->bitmap;
    // Advances are in 1/64 pixel and are rounded to the nearest: 520 (8.125) gives 8, 544 (8.5)
    // gives 9.
    advance = static_cast<int>((slot->advance.x + 32) >> 6);
    g.w = static_cast<std::int16_t>(bm.width);
    g.h = static_cast<std::int16_t>(bm.rows);
    g.dx = static_cast<std::int16_t>(slot->bitmap_left);
    // bitmap_top counts upwards from the baseline, while dy counts down from the top of the
    // character box: ascent 14 and top 12 give 2.
    g.dy = static_cast<std::int16_t>(ascent - slot->bitmap_top);
    s.coverage.resize(g.offset + static_cast<std::size_t>(g.w) * g.h);
    // Fetched only after the resize, which may have moved the pool.
    std::uint8_t* dst = s.coverage.data() + g.offset;
    for (int row = 0; row < g.h; ++row) {
      // Source rows are `pitch` bytes apart, which can differ from the width; the pool packs them
      // tightly.
      const unsigned char* src = bm.buffer + static_cast<std::ptrdiff_t>(row) * bm.pitch;
      for (int col = 0; col < g.w; ++col) {
        // One-bit bitmaps hold eight pixels a byte, highest bit first: column 10 is bit 5 of byte
        // 1. Set bits become full coverage, so blit needs to know one format only.
        dst[row * g.w + col] =
            bm.pixel_mode == FT_PIXEL_MODE_MONO ? ((src[col >> 3] >> (7 - (col & 7))) & 1 ? 255 : 0) : src[col];
      }
    }
  }
  if (vertical) {
    // Within a size x size cell: centred across, turned or moved as vertical
    // typesetting places it.
    g.dx = static_cast<std::int16_t>(g.dx + (size - advance) / 2);
    if (turned_in_vertical(cp)) {
      const int w = g.w;
      const int h = g.h;
      std::uint8_t* src = s.coverage.data() + g.offset;
      // The turned glyph overwrites the same w * h bytes, so the rotation has to read from a copy.
      s.scratch.assign(src, src + static_cast<std::size_t>(w) * h);
      for (int j = 0; j < h; ++j) {
        // Row j becomes column h - 1 - j, counted in rows of the new width h; the top left pixel
        // ends at the top right.
        for (int i = 0; i < w; ++i) src[i * h + (h - 1 - j)] = s.scratch[static_cast<std::size_t>(j) * w + i];
      }
      const int dx = g.dx;
      // The gap below the glyph becomes the gap to its left, and the old left gap the one above.
      // In a cell of 16, dy 7, h 2 and dx 1 give dx 7 and dy 1.
      g.dx = static_cast<std::int16_t>(size - g.dy - h);
      g.dy = static_cast<std::int16_t>(dx);
      g.w = static_cast<std::int16_t>(h);
      g.h = static_cast<std::int16_t>(w);
    } else if (stop_mark(cp)) {
      // At size 16 this is 10 pixels right and 10 up, from the lower left of the cell to its upper
      // right.
      g.dx = static_cast<std::int16_t>(g.dx + size * 5 / 8);
      g.dy = static_cast<std::int16_t>(g.dy - size * 5 / 8);
    } else if (small_kana(cp)) {
      g.dx = static_cast<std::int16_t>(g.dx + size / 8);
      g.dy = static_cast<std::int16_t>(g.dy - size / 8);
    }
    // Down the column each character takes a full cell, half-width ones included.
    advance = size;
  }
  g.advance = static_cast<std::int16_t>(advance);
  s.glyphs.push_back(g);
  return static_cast<std::int32_t>(s.glyphs.size() - 1);
}

// Finds the glyph, rendering it on a miss. The reference points into a vector that the next miss
// may reallocate, so it must be used before another glyph is asked for.
const Glyph& glyph_of(Strike& st, int face, bool vertical, int size, char32_t cp) {
  std::unique_ptr<Page>& page = st.pages[(cp >> 8) & 0xFF];
  if (!page) {
    page = std::make_unique<Page>();
    page->fill(kNotCached);
  }
  std::int32_t& index = (*page)[cp & 0xFF];
  if (index == kNotCached) index = cache_glyph(face, vertical, size, st.ascent, cp);
  return state().glyphs[static_cast<std::size_t>(index)];
}

// ---- drawing -------------------------------------------------------------------

void blit(const Glyph& g, int x, int y, std::uint32_t color) {
  const DrawArea& area = draw_area();
  const int x0 = std::max(x, area.x1);
  const int y0 = std::max(y, area.y1);
  const int x1 = std::min(x + g.w, area.x2);
  const int y1 = std::min(y + g.h, area.y2);
  if (x0 >= x1 || y0 >= y1) return;
  const std::uint8_t* cov = state().coverage.data() + g.offset;
  std::uint32_t* fb = frame();
  const std::uint32_t rb = color & 0xFF00FF;
  const std::uint32_t gg = color & 0x00FF00;
  for (int row = y0; row < y1; ++row) {
    // Skips the clipped rows and columns: with x = -3 and a left edge of 0, reading starts at
    // column 3.
    const std::uint8_t* src = cov + (row - y) * g.w + (x0 - x);
    std::uint32_t* dst = fb + row * kScreenWidth + x0;
    for (int col = x0; col < x1; ++col, ++src, ++dst) {
      const std::uint32_t a = *src;
      if (a == 0) continue;
      if (a == 255) {
        *dst = color;
        continue;
      }
      const std::uint32_t d = *dst;
      const std::uint32_t na = 255 - a;
      // Red and blue are blended in one multiplication: each has 16 bits to itself, enough for 255
      // * 255, so neither spills into the other. Green goes separately because it lies between
      // them.
      std::uint32_t mrb = rb * a + (d & 0xFF00FF) * na;
      std::uint32_t mg = gg * a + (d & 0x00FF00) * na;
      // Division by 255 with rounding, done by shifts in both halves at once: white over black at
      // coverage 128 is 32640, then (32640 + 128 + 127) >> 8 = 128.
      mrb = ((mrb + 0x800080 + ((mrb >> 8) & 0xFF00FF)) >> 8) & 0xFF00FF;
      mg = ((mg + 0x008000 + ((mg >> 8) & 0x00FF00)) >> 8) & 0x00FF00;
      *dst = mrb | mg;
    }
  }
}

// Draws the whole characters of `text` (up to its NUL) and returns 0.
int draw_text(int x, int y, const char* text, unsigned int color, const Style& style, bool vertical) {
  if (text == nullptr) return -1;
  vertical = vertical || style.vertical;
  const Cp932Tables& tables = cp932_tables();
  Strike& st = strike_of(style.face, vertical, style.size);
  const auto* s = reinterpret_cast<const unsigned char*>(text);
  const std::uint32_t c = color & 0xFFFFFF;
  int pen = 0;
  for (std::size_t i = 0; s[i] != 0;) {
    char32_t cp = 0;
    i += cp932_next(tables, s, SIZE_MAX, i, cp);
    // A lead byte with no second byte ends the text; what came before it stays drawn.
    if (cp == kDanglingLead) break;
    const Glyph& g = glyph_of(st, style.face, vertical, style.size, cp);
    if (vertical) {
      blit(g, x + g.dx, y + pen + g.dy, c);
    } else {
      blit(g, x + pen + g.dx, y + g.dy, c);
    }
    pen += g.advance;
  }
  // The pen now holds the whole length along the text's direction, for the record.
  record_text(text, x, y, color, style.size, vertical, pen);
  return 0;
}

// Advance of the whole characters in the first byte_len bytes (all of the
// text when byte_len is negative), along the text's direction.
int text_width(const char* text, int byte_len, const Style& style) {
  if (text == nullptr) return 0;
  const std::size_t limit = byte_len < 0 ? SIZE_MAX : static_cast<std::size_t>(byte_len);
  const Cp932Tables& tables = cp932_tables();
  Strike& st = strike_of(style.face, style.vertical, style.size);
  const auto* s = reinterpret_cast<const unsigned char*>(text);
  int width = 0;
  for (std::size_t i = 0; i < limit && s[i] != 0;) {
    char32_t cp = 0;
    const std::size_t len = cp932_next(tables, s, SIZE_MAX, i, cp);
    // Tested before the character is added, so one that straddles the limit is not counted: 3
    // bytes over two double-byte characters measure only the first.
    if (cp == kDanglingLead || i + len > limit) break;
    i += len;
    width += glyph_of(st, style.face, style.vertical, style.size, cp).advance;
  }
  return width;
}

// The size inside `plain` is never used; the one set by SetFontSize replaces it here.
Style plain_style() {
  Style st = state().plain;
  st.size = state().size;
  return st;
}

// The style of a font handle (the default handle is the plain font); false
// for a handle that does not exist.
bool handle_style(int font, Style& out) {
  // Checked ahead of the range test, since the default handle stands for the plain font and has no
  // slot in the vector.
  if (font == DX_DEFAULT_FONT_HANDLE) {
    out = plain_style();
    return true;
  }
  const std::vector<FontHandle>& handles = state().handles;
  if (font < 0 || static_cast<std::size_t>(font) >= handles.size() || !handles[static_cast<std::size_t>(font)].used) {
    return false;
  }
  out = handles[static_cast<std::size_t>(font)].style;
  return true;
}

}  // namespace

// Puts back the settings and forgets the handles, so numbering starts at 0 again. Faces and cached
// glyphs stay: they depend on face, direction, size and character alone, not on what is reset.
void reset_font_state() {
  FontState& s = state();
  s.size = kDefaultSize;
  s.plain = Style{};
  s.handles.clear();
}

}  // namespace plat

using plat::Style;

// Out-of-range sizes are clamped, not refused: 50 becomes 36 and 0 becomes 6. Handles made earlier
// keep their own size.
int SetFontSize(int size) {
  plat::record_call("SetFontSize");
  plat::state().size = plat::clamp_size(size);
  return 0;
}

int GetFontSize() { return plat::state().size; }

// Changes face and direction for the plain calls; the current size stays.
int ChangeFont(const char* face, int /*char_set*/) {
  plat::record_call("ChangeFont");
  plat::state().plain = plat::style_of_face(face);
  return 0;
}

// Only the face name and size have an effect. A negative size asks for the default of 16, while 0
// is clamped to 6.
int CreateFontToHandle(const char* face, int size, int /*thick*/, int /*font_type*/, int /*char_set*/,
                       int /*edge_size*/, int /*italic*/) {
  plat::record_call("CreateFontToHandle");
  Style st = plat::style_of_face(face);
  st.size = size < 0 ? plat::kDefaultSize : plat::clamp_size(size);
  std::vector<plat::FontHandle>& handles = plat::state().handles;
  // The lowest freed slot is taken first, so the number of a deleted font can come back for a new
  // one.
  auto free_slot = std::find_if(handles.begin(), handles.end(), [](const plat::FontHandle& h) { return !h.used; });
  // Inserting may reallocate the vector, so the iterator is replaced by the one insert returns.
  if (free_slot == handles.end()) free_slot = handles.insert(handles.end(), plat::FontHandle{});
  free_slot->used = true;
  free_slot->style = st;
  return static_cast<int>(free_slot - handles.begin());
}

int DeleteFontToHandle(int font) {
  plat::record_call("DeleteFontToHandle");
  std::vector<plat::FontHandle>& handles = plat::state().handles;
  if (font < 0 || static_cast<std::size_t>(font) >= handles.size() || !handles[static_cast<std::size_t>(font)].used) {
    return -1;
  }
  // The slot is only marked free: erasing it would shift the later fonts and change their handles.
  // A second delete of the same handle returns -1.
  handles[static_cast<std::size_t>(font)].used = false;
  return 0;
}

int DrawString(int x, int y, const char* text, unsigned int color) {
  plat::record_call("DrawString");
  return plat::draw_text(x, y, text, color, plat::plain_style(), false);
}

// Sets the text top to bottom even when the plain face is a horizontal one.
int DrawVString(int x, int y, const char* text, unsigned int color) {
  plat::record_call("DrawVString");
  return plat::draw_text(x, y, text, color, plat::plain_style(), true);
}

// An unknown or deleted handle draws nothing and returns -1. A handle of a vertical face still
// draws downwards here.
int DrawStringToHandle(int x, int y, const char* text, unsigned int color, int font) {
  plat::record_call("DrawStringToHandle");
  Style st;
  if (!plat::handle_style(font, st)) return -1;
  return plat::draw_text(x, y, text, color, st, false);
}

int DrawVStringToHandle(int x, int y, const char* text, unsigned int color, int font) {
  plat::record_call("DrawVStringToHandle");
  Style st;
  if (!plat::handle_style(font, st)) return -1;
  return plat::draw_text(x, y, text, color, st, true);
}

int GetDrawStringWidth(const char* text, int byte_len) { return plat::text_width(text, byte_len, plat::plain_style()); }

// An unknown handle gives -1, a null text 0.
int GetDrawStringWidthToHandle(const char* text, int byte_len, int font) {
  Style st;
  if (!plat::handle_style(font, st)) return -1;
  return plat::text_width(text, byte_len, st);
}
