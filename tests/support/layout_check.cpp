// The layout check of the screen fixture: each presented picture is rebuilt
// from the kit's drawing record (what is still visible of each text after the
// boxes and pictures drawn over it), and every click rectangle in which a hit
// test finds the press is held against the picture presented last (in the
// synthetic table, with each text of an entry as long as its real words). The
// texts' geometry is checked only while the real text table is loaded: the
// synthetic one's texts are not as long as the real ones.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "model/shell.h"
#include "model/ui_text.h"
#include "platform/cp932.h"
#include "platform/test_support.h"
#include "support/count_words.h"
#include "support/glued_words.h"
#include "support/screen_fixture.h"
#include "ui/assets.h"
#include "ui/frame.h"
#include "ui/palette.h"
#include "ui/present.h"

// A test program built with SORELUND_LAYOUT_CHECK=0 has the check off unless
// a test puts it on; tests/CMakeLists.txt builds none so.
#ifndef SORELUND_LAYOUT_CHECK
#define SORELUND_LAYOUT_CHECK 1
#endif

namespace testing_support {
namespace {

namespace t = plat::test;
using Kind = t::DrawOp::Kind;

constexpr int kWidth = 640;
constexpr int kHeight = 480;

// A rectangle, end exclusive.
struct Box {
  int x1, y1, x2, y2;
  bool empty() const { return x1 >= x2 || y1 >= y2; }
};
Box meet(const Box& a, const Box& b) {
  return {std::max(a.x1, b.x1), std::max(a.y1, b.y1), std::min(a.x2, b.x2), std::min(a.y2, b.y2)};
}
bool within(const Box& inner, const Box& outer) {
  return inner.x1 >= outer.x1 && inner.y1 >= outer.y1 && inner.x2 <= outer.x2 && inner.y2 <= outer.y2;
}
Box box_of(const UiBox& b) { return {b.x1, b.y1, b.x2, b.y2}; }
constexpr Box kScreen{0, 0, kWidth, kHeight};

enum class Fault {
  overlap,
  picture,
  crossing,
  empty_click,
  faint,
  over_content,
  counts,
  glued,
  run_together,
  picture_crossing,
  portrait_edge,
  notice,
  margin
};

// What a screen draws deliberately although the check would fail it. A row
// holds when the entries concerned lie in its ranges (an overlap: one text in
// each; a picture over a text or a crossing text: in the first; a click
// answered where nothing is drawn concerns none; a text over a content
// picture: the text) and every rectangle
// concerned lies inside `region`.
struct Entries {
  int first, last;
};
constexpr int kAnyText = -1;  // a range {kAnyText, kAnyText}: any text, an entry's or not
struct Allowance {
  Fault fault;
  Entries one, other;
  Box region;
  const char* reason;
};
const Allowance kAllowances[] = {
    {Fault::picture_crossing,
     {0, 0},
     {0, 0},
     {0, 366, 640, 367},
     "the layout the game is given: a portrait's box ends at y 367 (the wrestler page, the editors, the retirement "
     "card, the bout's side panels), its last row on the main area's border and the frame's rule (y 366)"},
    {Fault::overlap,
     {6429, 6435},
     {6441, 6445},
     {3, 3, 637, 21},
     "a tab's active look is drawn over its normal look, the same caption in both (formats that differ only in "
     "the test's table)"},
    {Fault::empty_click,
     {0, 0},
     {0, 0},
     {187, 194, 638, 259},
     "the system tab's menu rows 6 to 8, not drawn in English, still answer a click: it returns to the dispatcher "
     "without calling anything"},
    {Fault::overlap,
     {654, 654},
     {kAnyText, kAnyText},
     {476, 30, 637, 61},
     "the per-stable settings draw the right column's caption (y 30, 16 pixels) one pixel into its first row "
     "(y 45) as the screen lays them out"},
    {Fault::overlap,
     {5644, 5647},
     {5648, 5651},
     {187, 120, 637, 136},
     "the bout screen draws an exhausted side's red note over that side's stamina line"},
    {Fault::overlap,
     {6713, 6715},
     {598, 600},
     {0, 72, 637, 88},
     "the head-to-head page draws its favours line over the two profile cards' stable lines"},
    {Fault::empty_click,
     {0, 0},
     {0, 0},
     {470, 125, 487, 142},
     "the kanji keyboard's key for the ideographic space shows its character, which is blank"},
    {Fault::empty_click,
     {0, 0},
     {0, 0},
     {187, 55, 216, 148},
     "the pairing screen's three detail fields, drawn only while the pairing changes are on, answer their clicks "
     "in either case: the values changed are written and shown once the changes are on"},
    {Fault::overlap,
     {4904, 4915},
     {4904, 4915},
     {0, 0, 40, 480},
     "the progress screen's review draws a wrestler's retired mark "
     "and then his champion's or prize mark over it at one place"},
    {Fault::overlap,
     {9546, 9557},
     {9546, 9557},
     {0, 0, 40, 480},
     "the progress panel's review (its first texts) draws a wrestler's retired mark "
     "and then his champion's or prize mark over it at one place"},
    {Fault::overlap,
     {5303, 5314},
     {5303, 5314},
     {0, 0, 40, 480},
     "the progress panel's review (its second texts) draws a wrestler's retired mark "
     "and then his champion's or prize mark over it at one place"},
    {Fault::overlap,
     {5405, 5416},
     {5405, 5416},
     {0, 0, 40, 480},
     "the progress panel's review (its third texts) draws a wrestler's retired mark "
     "and then his champion's or prize mark over it at one place"},
    {Fault::empty_click,
     {0, 0},
     {0, 0},
     {556, 77, 636, 317},
     "the side panel's day rows of a past tournament answer a right click for the replay on a day without a bout, "
     "whose row shows nothing there: the bout reader then tells that none was recorded"},
    {Fault::over_content,
     {7172, 7172},
     {0, 0},
     {400, 230, 448, 246},
     "the layout the game is given: the wrestler page's learned-scores caption at (400, 230), 16 pixels high, "
     "lies in the portrait's box from y 239, which a wrestler of 220 cm or more fills to its top"},
};

// A text of the picture, in drawing order.
struct Shown {
  t::DrawnText text;
  const char* source;
  Box box;
  long seq;
};
// A filled box or a picture: it hides what was drawn before it.
struct Cover {
  Box box;
  long seq;
  bool picture;
  // A filled box a text may be drawn on (fill_judged): its colour is held
  // against the text's.
  bool fill;
  std::uint32_t colour;  // a box's
  // A picture that shows something (picture_kind) and is not the screen's
  // or a panel's background: no text is to be drawn over it.
  PictureKind kind;
  std::string path;                       // a picture's file
  bool backdrop;                          // the whole screen's or a whole panel's background
  std::vector<std::size_t> panels_under;  // the panels drawn before it
};

struct State {
  bool on = false;
  const ::testing::TestInfo* test = nullptr;  // the test `reported` belongs to
  bool presented = false;
  long seq = 0;
  std::vector<Shown> texts;
  std::vector<Cover> covers;
  std::vector<std::size_t> panels;  // rows of ui_frame_panels() drawn
  // Whether something is drawn at each pixel (a text's box, a mark, a line,
  // a box or a picture), leaving out what fills a whole panel or the screen
  // and what is blanked in black.
  std::vector<std::uint8_t> content = std::vector<std::uint8_t>(std::size_t{kWidth} * kHeight);
  std::set<std::string> reported;  // one failure per case and test
  // The click rectangles looked at since the last present (a screen polls
  // its hit tests many times between two pictures).
  std::set<std::array<int, 4>> clicks_seen;
  // A picture on which a press was taken, while the screen has asked no
  // input since: it is a notice once the next picture, the next press or the
  // end of the test comes first, judged from that picture, still the last
  // one taken in then.
  bool notices_judged = false;      // layout_check_notices
  bool notice_wait_judged = false;  // its wait line too
  bool notice_pending = false;
  int notice_picture = 0;
};

State& state() {
  static State s;
  return s;
}

// ---- the picture -------------------------------------------------------------

void content_fill(const Box& b, std::uint8_t v) {
  const Box c = meet(b, kScreen);
  if (c.empty()) return;
  std::vector<std::uint8_t>& m = state().content;
  for (int y = c.y1; y < c.y2; ++y) {
    std::fill(m.begin() + y * kWidth + c.x1, m.begin() + y * kWidth + c.x2, v);
  }
}

void content_line(const t::DrawOp& op) {
  const int steps = std::max(std::abs(op.x2 - op.x1), std::abs(op.y2 - op.y1));
  for (int k = 0; k < steps; ++k) {
    const int x = op.x1 + static_cast<int>(std::lround(static_cast<double>(op.x2 - op.x1) * k / steps));
    const int y = op.y1 + static_cast<int>(std::lround(static_cast<double>(op.y2 - op.y1) * k / steps));
    content_fill({x, y, x + 1, y + 1}, 1);
  }
}

// A box or picture over the whole screen or a whole panel is a background.
bool background(const Box& b) {
  if (within(kScreen, b)) return true;
  for (const UiPanel& p : ui_frame_panels()) {
    if (within(box_of(p.box), b)) return true;
  }
  return false;
}

void wipe() {
  State& s = state();
  s.texts.clear();
  s.covers.clear();
  s.panels.clear();
  std::fill(s.content.begin(), s.content.end(), std::uint8_t{0});
}

// Whether some of `region` stays visible after the covers drawn between the
// sequence numbers `after` and `before` (both left out).
bool shows(const Box& region, long after, long before) {
  std::vector<Box> left{region};
  for (const Cover& c : state().covers) {
    if (c.seq <= after || c.seq >= before) continue;
    std::vector<Box> next;
    for (const Box& b : left) {
      const Box m = meet(b, c.box);
      if (m.empty()) {
        next.push_back(b);
        continue;
      }
      // What of b lies above, below, left and right of the cover.
      const Box parts[] = {
          {b.x1, b.y1, b.x2, m.y1}, {b.x1, m.y2, b.x2, b.y2}, {b.x1, m.y1, m.x1, m.y2}, {m.x2, m.y1, b.x2, m.y2}};
      for (const Box& p : parts) {
        if (!p.empty()) next.push_back(p);
      }
    }
    left.swap(next);
    if (left.empty()) return false;
  }
  return true;
}

// ---- reports -------------------------------------------------------------------

// Where the text after the last conversion of a format begins.
std::size_t after_conversions(const std::string& format) {
  std::size_t end = 0;
  for (std::size_t i = format.find('%'); i != std::string::npos; i = format.find('%', i)) {
    ++i;
    while (i < format.size() && std::string_view("-+ #0123456789.*lhz").find(format[i]) != std::string_view::npos) ++i;
    if (i < format.size()) ++i;  // the conversion (or a second '%')
    end = i;
  }
  return end;
}

// The entry whose text the screen passed (its text or format), or -1.
int source_entry(const char* source) {
  const auto at = reinterpret_cast<std::uintptr_t>(source);
  const auto base = reinterpret_cast<std::uintptr_t>(ui_text.data());
  if (at >= base && at < base + sizeof ui_text && (at - base) % kUiTextBytes == 0) {
    return static_cast<int>((at - base) / kUiTextBytes);
  }
  return -1;
}

// The entry a text was drawn from: the one its source (the text or format
// the screen passed) lies at the start of; else the entries whose text is
// the drawn text, or a format whose text before its first conversion begins
// the drawn text and whose text after its last one ends it (a format of
// conversions only would fit any text and names none).
std::vector<int> entries_of(const Shown& shown) {
  if (const int n = source_entry(shown.source); n >= 0) return {n};
  const std::string& text = shown.text.text;
  std::vector<int> found;
  for (int n = 0; n < kUiTextEntries && found.size() < 4; ++n) {
    const std::string entry = entry_text(n);
    if (entry.empty()) continue;
    const std::size_t first = entry.find('%');
    if (first == std::string::npos) {
      if (entry == text) found.push_back(n);
      continue;
    }
    const std::string head = entry.substr(0, first);
    const std::string tail = entry.substr(after_conversions(entry));
    if (head.empty() && tail.empty()) continue;
    if (text.size() >= head.size() + tail.size() && text.compare(0, head.size(), head) == 0 &&
        text.compare(text.size() - tail.size(), tail.size(), tail) == 0) {
      found.push_back(n);
    }
  }
  return found;
}

std::string box_text(const Box& b) {
  std::ostringstream out;
  out << "(" << b.x1 << ", " << b.y1 << ")-(" << b.x2 << ", " << b.y2 << ")";
  return out.str();
}

std::string describe(const Shown& s) {
  const std::vector<int> entries = entries_of(s);
  std::string d = entries.empty() ? "text " : entries.size() == 1 ? "entry " : "entries ";
  for (std::size_t i = 0; i < entries.size(); ++i)
    d += (i == 0 ? "" : ", ") + std::to_string(entries[i]) + (i + 1 == entries.size() ? " " : "");
  return d + "\"" + plat::utf8_from_cp932(s.text.text) + "\" at " + box_text(s.box);
}

bool is_entry(const Shown& s, const Entries& range) {
  if (range.first == kAnyText) return true;
  const std::vector<int> entries = entries_of(s);
  return std::any_of(entries.begin(), entries.end(), [&](int n) { return n >= range.first && n <= range.last; });
}

bool allowed(Fault fault, const std::vector<const Shown*>& texts, const std::vector<Box>& boxes) {
  for (const Allowance& a : kAllowances) {
    if (a.fault != fault) continue;
    bool holds = true;
    for (const Shown* s : texts) holds = holds && within(s->box, a.region);
    for (const Box& b : boxes) holds = holds && within(b, a.region);
    if (texts.size() == 2) {
      holds = holds && ((is_entry(*texts[0], a.one) && is_entry(*texts[1], a.other)) ||
                        (is_entry(*texts[0], a.other) && is_entry(*texts[1], a.one)));
    } else if (texts.size() == 1) {
      holds = holds && is_entry(*texts[0], a.one);
    }
    if (holds) return true;
  }
  return false;
}

// `picture`: the number of the presented picture, counted from 1 in the test.
void report(Fault fault, const std::string& what, const std::vector<const Shown*>& texts, const std::vector<Box>& boxes,
            int picture) {
  State& s = state();
  const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
  if (test != s.test) {
    s.test = test;
    s.reported.clear();
  }
  if (!s.reported.insert(what).second || allowed(fault, texts, boxes)) return;
  ADD_FAILURE() << "layout: " << what << " (picture " << picture << ")";
}

// ---- notices -------------------------------------------------------------------

// A text drawn left of this x lies on the frame's border or at the
// window's edge.
constexpr int kLeftMargin = 3;

// A text past the edge is a crossing.
bool at_edge(const Shown& s) { return s.box.x1 >= 0 && s.box.x1 < kLeftMargin && s.text.x < kLeftMargin; }

// A picture waited on after which the screen asks no input is a notice: it
// stands on the kit's frame (a panel of it drawn, or a picture over the whole
// screen), says that a press goes on (the kit's wait line) and has no text
// at the window's edge.
// The notices the game draws over a page of its own although the rule would
// fail them: one holds when a text of the notice lies in its entries.
struct NoticeAllowance {
  Fault fault;
  Entries entries;
  const char* reason;
};
const NoticeAllowance kNoticeAllowances[] = {
    {Fault::notice,
     {3932, 3932},
     "the title page is the game's picture over the whole screen, and its own line says that a press or a click "
     "begins"},
    {Fault::notice,
     {624, 640},
     "the layout the game is given: an answer to a bout offer is drawn in the message strip over the head-to-head "
     "page, whose two profile cards fill the screen from its left edge"},
    {Fault::margin,
     {624, 640},
     "the layout the game is given: an answer to a bout offer is drawn from x 0 over the head-to-head page, whose "
     "two profile cards fill the screen from its left edge"},
    {Fault::notice,
     {4294, 4298},
     "the layout the game is given: what came of the player's own answer to an offer (declined, accepted) is drawn "
     "in the message strip over the head-to-head page, its own last line saying to press a key"},
    {Fault::margin,
     {4294, 4298},
     "the layout the game is given: what came of the player's own answer to an offer is drawn from x 0 over the "
     "head-to-head page, whose two profile cards fill the screen from its left edge"},
    {Fault::notice,
     {617, 617},
     "the layout the game is given: the note that a bout is already arranged is drawn in the message strip over "
     "the head-to-head page, its own last line saying to press a key"},
    {Fault::margin,
     {617, 617},
     "the layout the game is given: the note that a bout is already arranged is drawn from x 0 over the "
     "head-to-head page, whose two profile cards fill the screen from its left edge"},
};

bool notice_allowed(Fault fault) {
  for (const NoticeAllowance& a : kNoticeAllowances) {
    if (a.fault != fault) continue;
    for (const Shown& t : state().texts) {
      if (is_entry(t, a.entries)) return true;
    }
  }
  return false;
}

// The notice named by its first texts below the tab row (the frame's own
// labels say nothing of which notice it is).
std::string notice_name(const std::vector<Shown>& texts) {
  std::string name;
  int named = 0;
  for (const Shown& t : texts) {
    if (t.box.y1 < 24 || ++named > 3) continue;
    name += (named > 1 ? " | " : "") + describe(t);
  }
  if (!name.empty()) return name;
  return texts.empty() ? std::string("no text") : describe(texts.front());
}

// Judges the picture a press was taken on. It is still the last one taken
// in: every way here (the next picture, the next press, the end) comes
// before another picture is.
void notice_judge() {
  State& s = state();
  if (!s.notice_pending) return;
  s.notice_pending = false;
  const bool framed = !s.panels.empty() || std::any_of(s.covers.begin(), s.covers.end(), [](const Cover& c) {
    return c.picture && within(kScreen, c.box);
  });
  const bool waits = std::any_of(s.texts.begin(), s.texts.end(),
                                 [](const Shown& t) { return source_entry(t.source) == kNoticeWaitEntry; });
  if (!framed && !notice_allowed(Fault::notice))
    report(Fault::notice, "a notice waited on without the kit's frame (notice_page): " + notice_name(s.texts), {}, {},
           s.notice_picture);
  if (s.notice_wait_judged && !waits && !notice_allowed(Fault::notice))
    report(Fault::notice, "a notice waited on without the kit's wait line (notice_page): " + notice_name(s.texts), {},
           {}, s.notice_picture);
  const auto edge = std::find_if(s.texts.begin(), s.texts.end(), [](const Shown& t) {
    return at_edge(t) && shows(t.box, t.seq, std::numeric_limits<long>::max());
  });
  if (edge != s.texts.end() && !notice_allowed(Fault::margin))
    report(Fault::margin,
           "a notice's text starts at the window's edge, left of x " + std::to_string(kLeftMargin) + ": " +
               describe(*edge),
           {}, {}, s.notice_picture);
}

void press_taken() {
  State& s = state();
  if (!s.on || !s.notices_judged || !s.presented || !t::drawing_recording()) return;
  notice_judge();
  s.notice_pending = true;
  s.notice_picture = t::present_count();
}

void input_asked() { state().notice_pending = false; }

// ---- the checks of one presented picture ----------------------------------------

void check_crossing(const Shown& s) {
  const Box& b = s.box;
  // The right edge of the screen is the drawn-text check's (check_drawn_text).
  if (b.x1 < 0 || b.y1 < 0 || b.y2 > kHeight) {
    report(Fault::crossing, "a text crosses the edge of the screen: " + describe(s), {&s}, {}, t::present_count() + 1);
  }
  for (const std::size_t row : state().panels) {
    const UiPanel& p = ui_frame_panels()[row];
    const Box panel = box_of(p.box);
    if (meet(b, panel).empty() || within(b, panel)) continue;
    report(Fault::crossing,
           std::string("a text crosses the edge of ") + p.name + " " + box_text(panel) + ": " + describe(s), {&s}, {},
           t::present_count() + 1);
  }
  // A text partly on a button or mark picture drawn before it (a caption
  // lies wholly on its button).
  for (const Cover& c : state().covers) {
    if (!c.picture || c.backdrop || c.kind != PictureKind::plain || c.seq > s.seq) continue;
    const Box m = meet(b, c.box);
    if (m.empty() || within(b, c.box) || !shows(m, c.seq, s.seq)) continue;
    report(Fault::crossing,
           "a text crosses the edge of the picture " + c.path + " " + box_text(c.box) + ": " + describe(s), {&s}, {},
           t::present_count() + 1);
  }
}

// The same text drawn again a pixel or two away in another colour: its
// shadow, one look with it.
bool shadow(const t::DrawnText& a, const t::DrawnText& b) {
  constexpr int kShadowReach = 2;
  return a.text == b.text && a.size == b.size && a.vertical == b.vertical && a.color != b.color &&
         std::abs(a.x - b.x) <= kShadowReach && std::abs(a.y - b.y) <= kShadowReach;
}

void check_overlap(const Shown& under, const Shown& over) {
  if (shadow(under.text, over.text)) return;
  const Box m = meet(under.box, over.box);
  if (m.empty() || !shows(m, under.seq, std::numeric_limits<long>::max())) return;
  report(Fault::overlap, "texts overlap: " + describe(under) + " and " + describe(over), {&under, &over}, {},
         t::present_count() + 1);
}

// Whether a panel drawn in the picture holds one of the two boxes and not the
// other: its edge stands between them.
bool panel_between(const Box& a, const Box& b) {
  for (const std::size_t row : state().panels) {
    const Box panel = box_of(ui_frame_panels()[row].box);
    if (within(a, panel) != within(b, panel)) return true;
  }
  return false;
}

// Whether a CP932 character belongs to a word: a letter or a digit (half-
// or full-width), kana, a kanji, or a kanji's repeat, length or zero mark. A
// mark (○, ●, *, ↑, a bracket, a colon) begins or ends no word.
bool word_char(unsigned char lead, unsigned char trail, bool double_byte) {
  if (!double_byte) return std::isalnum(lead) != 0 || (lead >= 0xA6 && lead <= 0xDF);
  if (lead == 0x81) return trail >= 0x52 && trail <= 0x5B;
  return (lead >= 0x82 && lead <= 0x84) || lead >= 0x88;
}

// Whether the first and the last inked characters of a text belong to
// words. A text of one letter, kana or kanji alone is a mark too (a side, a
// class, a result or a prize mark: E, o, 東, 参, 優, 対), standing beside the
// word next to it; a digit alone is a number.
struct WordEnds {
  bool first = false, last = false;
};
WordEnds word_ends(const std::string& s) {
  WordEnds ends;
  int inked = 0;
  bool digit = false;
  for (std::size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    const bool double_byte = ((c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC)) && i + 1 < s.size();
    const auto trail = double_byte ? static_cast<unsigned char>(s[i + 1]) : 0;
    const bool blank = c == ' ' || (double_byte && c == 0x81 && trail == 0x40);
    if (!blank) {
      ends.last = word_char(c, trail, double_byte);
      digit = double_byte ? c == 0x82 && trail >= 0x4F && trail <= 0x58 : std::isdigit(c) != 0;
      if (inked++ == 0) ends.first = ends.last;
    }
    i += double_byte ? 2 : 1;
  }
  if (inked == 1 && !digit) ends = {};
  return ends;
}

// Two texts on one line (sharing at least half the smaller one's height)
// read as one word where the gap between their boxes is narrower than a
// half-width space of the smaller one's size and both of the characters that
// meet belong to words, unless a panel's edge stands between them. Boxes
// that meet where both show are the overlap check's.
void check_run_together(const Shown& a, const Shown& b) {
  if (a.text.vertical || b.text.vertical || shadow(a.text, b.text)) return;
  const int size = std::min(a.text.size, b.text.size);
  const int shared = std::min(a.box.y2, b.box.y2) - std::max(a.box.y1, b.box.y1);
  if (shared * 2 < size) return;
  const bool a_first = a.box.x1 <= b.box.x1;
  const Shown& left = a_first ? a : b;
  const Shown& right = a_first ? b : a;
  // A box drawn over the left text's end (a text entry's field over its
  // label) cuts it there, inside a word.
  int left_end = left.box.x2;
  for (const Cover& c : state().covers) {
    if (c.seq > left.seq && c.box.y1 <= left.box.y1 && c.box.y2 >= left.box.y2 && c.box.x1 > left.box.x1 &&
        c.box.x1 < left_end && c.box.x2 >= left.box.x2) {
      left_end = c.box.x1;
    }
  }
  const bool cut = left_end < left.box.x2;
  const int gap = right.box.x1 - left_end;
  if (gap < 0 || gap * 2 >= size || panel_between(left.box, right.box)) return;
  if ((!cut && !word_ends(left.text.text).last) || !word_ends(right.text.text).first) return;
  if (!shows(left.box, left.seq, std::numeric_limits<long>::max()) ||
      !shows(right.box, right.seq, std::numeric_limits<long>::max())) {
    return;
  }
  report(Fault::run_together, "texts run together: " + describe(left) + " and " + describe(right), {&left, &right}, {},
         t::present_count() + 1);
}

void check_picture(const Cover& picture, const Shown& text) {
  const Box m = meet(picture.box, text.box);
  if (m.empty() || !shows(m, text.seq, picture.seq)) return;
  report(Fault::picture, "a picture " + box_text(picture.box) + " is drawn over " + describe(text), {&text},
         {picture.box}, t::present_count() + 1);
}

// The parts of `region` outside `inner` (above, below, left and right of it).
std::array<Box, 4> outside(const Box& region, const Box& inner) {
  const Box m = meet(region, inner);
  return {{{region.x1, region.y1, region.x2, m.y1},
           {region.x1, m.y2, region.x2, region.y2},
           {region.x1, m.y1, m.x1, m.y2},
           {m.x2, m.y1, region.x2, m.y2}}};
}

// A picture crosses what was drawn before it as a text would: the edge of a
// panel whose box the picture drew, and a portrait (one picture's edge, or a
// filled box such as a cell, over another's face); both sides of the edge
// still show. The failure names the
// part that crosses: the picture's part outside the panel, or the part over
// the portrait.
void check_picture_crossing(const Cover& picture) {
  const long after = picture.seq;
  const long end = std::numeric_limits<long>::max();
  const std::string name = (picture.picture ? "the picture " + picture.path : "a filled box") + " ";
  for (const std::size_t row : picture.panels_under) {
    if (!picture.picture) break;  // a box across a panel's edge is the panel's fill or a bar
    const std::vector<std::size_t>& now = state().panels;
    if (std::find(now.begin(), now.end(), row) == now.end()) continue;
    const UiPanel& p = ui_frame_panels()[row];
    const Box panel = box_of(p.box);
    const Box m = meet(picture.box, panel);
    if (m.empty() || within(picture.box, panel) || !shows(m, after, end)) continue;
    Box out{kWidth, kHeight, 0, 0};  // the bounds of what shows outside the panel
    for (const Box& part : outside(picture.box, panel)) {
      if (part.empty() || !shows(part, after, end)) continue;
      out = {std::min(out.x1, part.x1), std::min(out.y1, part.y1), std::max(out.x2, part.x2),
             std::max(out.y2, part.y2)};
    }
    if (out.empty()) continue;
    report(Fault::picture_crossing,
           name + box_text(picture.box) + " crosses the edge of " + p.name + " " + box_text(panel) + " by " +
               box_text(out),
           {}, {out}, t::present_count() + 1);
  }
  for (const Cover& under : state().covers) {
    if (under.seq >= picture.seq || under.kind != PictureKind::portrait || picture.kind == PictureKind::portrait)
      continue;
    const Box m = meet(picture.box, under.box);
    if (m.empty() || within(picture.box, under.box) || !shows(m, after, end)) continue;
    report(Fault::picture_crossing,
           name + box_text(picture.box) + " is drawn across a portrait " + box_text(under.box) + " at " + box_text(m),
           {}, {m}, t::present_count() + 1);
  }
}

// A portrait is named as one: one failure for the screen, whoever it shows.
std::string picture_name(const Cover& picture) {
  return picture.kind == PictureKind::portrait ? "a portrait" : "the picture " + picture.path;
}

void check_over_content(const Cover& picture, const Shown& text) {
  const Box m = meet(picture.box, text.box);
  if (m.empty() || !shows(m, picture.seq, std::numeric_limits<long>::max())) return;
  report(Fault::over_content,
         "a text is drawn over " + picture_name(picture) + " " + box_text(picture.box) + ": " + describe(text), {&text},
         {m}, t::present_count() + 1);
}

// A text on a portrait's line (sharing at least half the text's height)
// that ends or starts less than a half-width space of its size from the
// portrait's edge runs into it, unless a panel's edge stands between them.
void check_portrait_edge(const Cover& portrait, const Shown& text) {
  if (text.text.vertical) return;
  const Box& p = portrait.box;
  const Box& b = text.box;
  const int top = std::max(p.y1, b.y1), bottom = std::min(p.y2, b.y2);
  if ((bottom - top) * 2 < text.text.size) return;
  const int gap = b.x2 <= p.x1 ? p.x1 - b.x2 : b.x1 >= p.x2 ? b.x1 - p.x2 : -1;
  if (gap < 0 || gap * 2 >= text.text.size || !shows(b, text.seq, std::numeric_limits<long>::max())) return;
  // The portrait's column nearest the text, on the text's rows (a portrait
  // may reach past its panel's border below).
  const int near = b.x2 <= p.x1 ? p.x1 : p.x2 - 1;
  if (panel_between(b, {near, top, near + 1, bottom})) return;
  report(Fault::portrait_edge, "a text runs into " + picture_name(portrait) + " " + box_text(p) + ": " + describe(text),
         {&text}, {p}, t::present_count() + 1);
}

// How far apart two colours are: the length of their difference in RGB.
int colour_distance(std::uint32_t a, std::uint32_t b) {
  int sum = 0;
  for (const int shift : {16, 8, 0}) {
    const int d = static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF);
    sum += d * d;
  }
  return static_cast<int>(std::lround(std::sqrt(sum)));
}

// Brightness (Rec. 601 luma) of a colour.
int luma(std::uint32_t c) {
  return static_cast<int>(std::lround(0.299 * ((c >> 16) & 0xFF) + 0.587 * ((c >> 8) & 0xFF) + 0.114 * (c & 0xFF)));
}

// A text drawn over a picture must stand out from it where it meets what
// still shows of the picture: its colour is held against the median colour
// (channel by channel) of the presented pixels there (the median is the
// picture's: a text's glyphs ink less than half of its box), and the colours
// must lie apart.
void check_faint(const Cover& cover, const Shown& text, const std::uint32_t* frame) {
  constexpr int kLeast = 64;  // the least distance of colours that reads over a picture
  const Box m = meet(meet(cover.box, text.box), kScreen);
  if (m.empty() || frame == nullptr || !shows(m, text.seq, std::numeric_limits<long>::max())) return;
  std::array<std::vector<int>, 3> under;
  for (int y = m.y1; y < m.y2; ++y) {
    for (int x = m.x1; x < m.x2; ++x) {
      const bool covered = std::any_of(state().covers.begin(), state().covers.end(), [&](const Cover& c) {
        return c.seq > cover.seq && c.seq < text.seq && within({x, y, x + 1, y + 1}, c.box);
      });
      if (covered) continue;
      const std::uint32_t p = frame[y * kWidth + x];
      for (int k = 0; k < 3; ++k) under[k].push_back(static_cast<int>((p >> (16 - 8 * k)) & 0xFF));
    }
  }
  if (under[0].empty()) return;
  const std::uint32_t colour = text.text.color & 0xFFFFFF;
  std::uint32_t median = 0;
  for (std::vector<int>& channel : under) {
    const auto mid = channel.begin() + static_cast<std::ptrdiff_t>(channel.size() / 2);
    std::nth_element(channel.begin(), mid, channel.end());
    median = (median << 8) | static_cast<std::uint32_t>(*mid);
  }
  if (colour_distance(colour, median) >= kLeast) return;
  report(Fault::faint,
         "a text does not stand out from the picture " + box_text(cover.box) + " under it: " + describe(text), {&text},
         {cover.box}, t::present_count() + 1);
}

// ---- a text on a filled box ------------------------------------------------------

// The boxes whose fill is held against the texts drawn on them: every filled
// box but one over the whole screen, a blank in black (a black box wipes
// what is under it; a text is not set on it for its colour) and the frame's
// grey borders (a text reaches them only across a panel's edge, a crossing).
bool fill_judged(const t::DrawOp& op) {
  const std::uint32_t c = op.color & 0xFFFFFF;
  return op.kind == Kind::box && !op.whole_screen() && c != 0 && c != (colour_frame() & 0xFFFFFF);
}

// A text drawn on a filled box must stand out from the fill where some of
// the box still shows under it: their brightness must lie apart (the choice
// green lies far from the olive panel in colour, not in brightness).
void check_fill_contrast(const Cover& fill, const Shown& text) {
  constexpr int kLeastLuma = 32;  // the least difference of brightness that reads on a fill
  const Box m = meet(meet(fill.box, text.box), kScreen);
  if (m.empty() || !shows(m, fill.seq, text.seq) || !shows(m, text.seq, std::numeric_limits<long>::max())) return;
  if (std::abs(luma(text.text.color & 0xFFFFFF) - luma(fill.colour)) >= kLeastLuma) return;
  report(Fault::faint, "a text does not stand out from the fill " + box_text(fill.box) + " under it: " + describe(text),
         {&text}, {m}, t::present_count() + 1);
}

// The texts of a picture from `first_text` on against the fills drawn before
// them. Checked in either table: a text is set on a fill at its place, and
// the "E<n>" text stands where the real one does.
void check_fills(const std::vector<Shown>& texts, std::size_t first_text, const std::vector<Cover>& covers) {
  for (std::size_t i = first_text; i < texts.size(); ++i) {
    for (const Cover& c : covers) {
      if (c.fill && c.seq < texts[i].seq) check_fill_contrast(c, texts[i]);
    }
  }
}

// ---- counts and sums ------------------------------------------------------------

// A count or a sum that reads wrong (support/count_words.h): one failure for
// each fault of the text.
void check_counts(const Shown& s) {
  for (const std::string& fault : count_faults(plat::utf8_from_cp932(s.text.text))) {
    report(Fault::counts, "a count or sum reads wrong (" + fault + "): " + describe(s), {&s}, {},
           t::present_count() + 1);
  }
}

// ---- words glued or twice --------------------------------------------------------

// A text whose words run together or stand twice (support/glued_words.h),
// in the interface's language: one failure for each fault of the text. Its
// names are the world's data: of its words only the rank names, which the
// code joins to their numbers, are held to a number after them.
void check_glued(const Shown& s) {
  std::vector<std::string> rank_names;
  for (const auto& name : banduke_name) rank_names.push_back(plat::utf8_from_cp932(name.data()));
  for (const std::string& fault : glued_faults(plat::utf8_from_cp932(s.text.text), langmode != 0, &rank_names)) {
    report(Fault::glued, "words read wrong (" + fault + "): " + describe(s), {&s}, {}, t::present_count() + 1);
  }
}

// Two texts on one line (as check_run_together tells it), the right one
// starting within two characters of the left one's end with no panel's edge
// between them, read as one phrase: the left one's last word is not the
// right one's first (cells of one value side by side, a row of "-", are no
// phrase); and in English a text that ends in a stop after a word does not
// meet the next text's word closer than a half-width space
// ("conditions." against an "Offer" button reads "conditions.Offer").
void check_pair_words(const Shown& a, const Shown& b) {
  if (a.text.vertical || b.text.vertical || shadow(a.text, b.text)) return;
  const int size = std::min(a.text.size, b.text.size);
  const int shared = std::min(a.box.y2, b.box.y2) - std::max(a.box.y1, b.box.y1);
  if (shared * 2 < size) return;
  const Shown& left = a.box.x1 <= b.box.x1 ? a : b;
  const Shown& right = a.box.x1 <= b.box.x1 ? b : a;
  const int gap = right.box.x1 - left.box.x2;
  if (gap < 0 || gap >= 2 * size || panel_between(left.box, right.box)) return;
  if (!shows(left.box, left.seq, std::numeric_limits<long>::max()) ||
      !shows(right.box, right.seq, std::numeric_limits<long>::max())) {
    return;
  }
  const std::string l = plat::utf8_from_cp932(left.text.text), r = plat::utf8_from_cp932(right.text.text);
  const auto trimmed = [](const std::string& t) {
    const std::size_t first = t.find_first_not_of(' '), last = t.find_last_not_of(' ');
    return first == std::string::npos ? std::string() : t.substr(first, last - first + 1);
  };
  const std::string lt = trimmed(l), rt = trimmed(r);
  const std::string last = last_word(l);
  if (lt != rt && same_word(last, first_word(r))) {
    report(Fault::glued,
           "words read wrong (a word twice: '" + last + "'): " + describe(left) + " and " + describe(right),
           {&left, &right}, {}, t::present_count() + 1);
  }
  const auto letter = [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; };
  const bool stop_after_word = lt.size() >= 2 && std::string_view(".,;:!?").find(lt.back()) != std::string_view::npos &&
                               letter(lt[lt.size() - 2]);
  if (langmode != 0 && gap * 2 < size && stop_after_word && !rt.empty() && letter(rt.front()) && l.back() != ' ' &&
      r.front() != ' ') {
    report(Fault::glued,
           "words read wrong (two words run together: '" + last + first_word(r) + "'): " + describe(left) + " and " +
               describe(right),
           {&left, &right}, {}, t::present_count() + 1);
  }
}

// In English the neighbouring texts of one column (drawn from one x in one
// size, a line or two apart) that begin with a rank take one form: the rank
// names, or the short labels where a name does not fit ("Ozeki" above "M3"
// fails). Japanese lists write 大関 above 前3 as the banzuke's tables do.
void check_rank_forms(const std::vector<Shown>& texts, std::size_t first_new) {
  if (langmode == 0) return;
  std::vector<std::string> names;
  for (const auto& name : banduke_name)
    if (name[0] != '\0') names.push_back(plat::utf8_from_cp932(name.data()));
  const std::vector<std::string>& labels = english_rank_labels();
  const auto form = [&](const Shown& s) {
    const std::string w = leading_word(plat::utf8_from_cp932(s.text.text));
    if (std::find(names.begin(), names.end(), w) != names.end()) return 1;
    return std::find(labels.begin(), labels.end(), w) != labels.end() ? 2 : 0;
  };
  for (std::size_t i = first_new; i < texts.size(); ++i) {
    const Shown& a = texts[i];
    const int fa = form(a);
    if (fa == 0 || a.text.vertical) continue;
    for (const Shown& b : texts) {
      const int apart = std::abs(a.text.y - b.text.y);
      if (b.text.x != a.text.x || b.text.size != a.text.size || apart == 0 || apart > 2 * a.text.size) continue;
      const int fb = form(b);
      if (fb == 0 || fb == fa) continue;
      const Shown& name = fa == 1 ? a : b;
      const Shown& label = fa == 1 ? b : a;
      report(Fault::glued, "a column mixes rank names and short labels: " + describe(name) + " and " + describe(label),
             {&name, &label}, {}, t::present_count() + 1);
      return;
    }
  }
}

// Calls `f(double_byte, blank)` for each character of a CP932 text; the
// blanks are the half-width space and the full-width one.
template <typename F>
void each_char(const std::string& s, F f) {
  for (std::size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    const bool double_byte = ((c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC)) && i + 1 < s.size();
    const bool blank = c == ' ' || (double_byte && c == 0x81 && static_cast<unsigned char>(s[i + 1]) == 0x40);
    f(double_byte, blank);
    i += double_byte ? 2 : 1;
  }
}

// The box of what a text inks: its leading and trailing blanks (the
// half-width space, half the size wide, and the full-width one, the whole
// size) draw nothing, as where a screen pads a text to place its words.
Box inked(const t::DrawOp& op) {
  const Box b{op.x1, op.y1, op.x2, op.y2};
  if (op.text.vertical) return b;
  const int size = op.text.size;
  int lead = 0, trail = 0;  // the blanks' widths before the first and after the last inked character
  bool inked_yet = false;
  each_char(op.text.text, [&](bool double_byte, bool blank) {
    if (blank) {
      (inked_yet ? trail : lead) += double_byte ? size : size / 2;
    } else {
      inked_yet = true;
      trail = 0;
    }
  });
  if (!inked_yet) return {b.x1, b.y1, b.x1, b.y2};
  return {b.x1 + lead, b.y1, std::max(b.x1 + lead, b.x2 - trail), b.y2};
}

// In the "E<n>" table a text is as long as its number, so the clicks are
// held against a text of an entry as far as its real words would reach:
// for each entry, the longer of its two supplied texts up to the last inked
// character, in half-width widths (a double-byte character two), a format's
// conversions counted as written.
int reach_units(const std::string& s) {
  int units = 0, reach = 0;
  each_char(s, [&](bool double_byte, bool blank) {
    units += double_byte ? 2 : 1;
    if (!blank) reach = units;
  });
  return reach;
}

const std::vector<int>& supplied_reach() {
  static const std::vector<int> reach = [] {
    std::vector<int> r(kUiTextEntries, 0);
    for (const char* lang : {"eng", "jpn"}) {
      const std::filesystem::path dir = std::filesystem::path(SORELUND_SOURCE_DIR) / "assets/text" / lang;
      std::error_code ec;
      for (const auto& file : std::filesystem::directory_iterator(dir, ec)) {
        if (file.path().extension() != ".tsv") continue;
        std::ifstream in(file.path());
        std::string line;
        while (std::getline(in, line)) {
          const std::size_t tab = line.find('\t');
          if (line.empty() || line[0] == '#' || tab == std::string::npos) continue;
          const int n = std::atoi(line.c_str());
          if (n < 0 || n >= kUiTextEntries) continue;
          const int units = reach_units(plat::cp932_from_utf8(line.substr(tab + 1)));
          r[static_cast<std::size_t>(n)] = std::max(r[static_cast<std::size_t>(n)], units);
        }
      }
    }
    return r;
  }();
  return reach;
}

// What a text shows to the clicks: its inked box, and in the "E<n>" table
// for a text of an entry as far as the entry's supplied texts reach.
Box click_reach(const t::DrawOp& op, const Box& ink, bool synthetic) {
  const int n = synthetic && !op.text.vertical ? source_entry(op.source) : -1;
  if (n < 0) return ink;
  const int x2 = op.x1 + supplied_reach()[static_cast<std::size_t>(n)] * op.text.size / 2;
  return {ink.x1, ink.y1, std::max(ink.x2, x2), ink.y2};
}

bool same_text(const t::DrawnText& a, const t::DrawnText& b) {
  return a.text == b.text && a.x == b.x && a.y == b.y && a.size == b.size && a.vertical == b.vertical;
}

// Takes the operations of the picture being presented.
void take(const std::vector<t::DrawOp>& ops, const std::uint32_t* frame) {
  State& s = state();
  notice_judge();
  std::size_t new_texts = s.texts.size();
  std::size_t new_covers = s.covers.size();
  const bool synthetic = texts_synthetic();
  for (const t::DrawOp& op : ops) {
    const long seq = ++s.seq;
    const Box b{op.x1, op.y1, op.x2, op.y2};
    switch (op.kind) {
      case Kind::clear:
        wipe();
        new_texts = new_covers = 0;
        break;
      case Kind::box:
      case Kind::picture:
        if (op.whole_screen()) {
          wipe();
          new_texts = new_covers = 0;
          if (op.kind == Kind::box) break;
        }
        // A larger box or picture over a panel takes its edges out of the
        // picture; the box of a panel puts them in.
        std::erase_if(s.panels, [&b](std::size_t row) {
          const Box panel = box_of(ui_frame_panels()[row].box);
          return within(panel, b) && !(panel.x1 == b.x1 && panel.y1 == b.y1 && panel.x2 == b.x2 && panel.y2 == b.y2);
        });
        if (op.kind == Kind::box) {
          for (std::size_t row = 0; row < ui_frame_panels().size(); ++row) {
            if (ui_frame_panels()[row].box == UiBox{b.x1, b.y1, b.x2, b.y2} &&
                std::find(s.panels.begin(), s.panels.end(), row) == s.panels.end()) {
              s.panels.push_back(row);
            }
          }
        }
        s.covers.push_back({b, seq, op.kind == Kind::picture, fill_judged(op), op.color & 0xFFFFFF,
                            op.kind == Kind::picture && !background(b) ? picture_kind(op.picture) : PictureKind::plain,
                            op.picture, background(b), s.panels});
        content_fill(b, background(b) || (op.kind == Kind::box && op.color == 0) ? 0 : 1);
        break;
      case Kind::outline:
        content_fill({b.x1, b.y1, b.x2, b.y1 + 1}, 1);
        content_fill({b.x1, b.y2 - 1, b.x2, b.y2}, 1);
        content_fill({b.x1, b.y1, b.x1 + 1, b.y2}, 1);
        content_fill({b.x2 - 1, b.y1, b.x2, b.y2}, 1);
        break;
      case Kind::line: content_line(op); break;
      case Kind::text: {
        const Box ink = inked(op);
        if (ink.empty()) break;
        // The same text again at the same place draws the same glyphs.
        for (std::size_t i = 0; i < s.texts.size(); ++i) {
          if (!same_text(s.texts[i].text, op.text)) continue;
          s.texts.erase(s.texts.begin() + static_cast<std::ptrdiff_t>(i));
          if (i < new_texts) --new_texts;
          break;
        }
        s.texts.push_back({op.text, op.source, ink, seq});
        content_fill(click_reach(op, ink, synthetic), 1);
        break;
      }
    }
  }
  s.presented = true;
  s.clicks_seen.clear();
  check_fills(s.texts, new_texts, s.covers);
  if (synthetic) return;
  for (std::size_t i = new_texts; i < s.texts.size(); ++i) {
    if (!shows(s.texts[i].box, s.texts[i].seq, std::numeric_limits<long>::max())) continue;
    check_crossing(s.texts[i]);
    for (std::size_t j = 0; j < i; ++j) {
      check_overlap(s.texts[j], s.texts[i]);
      check_run_together(s.texts[j], s.texts[i]);
      check_pair_words(s.texts[j], s.texts[i]);
    }
    check_counts(s.texts[i]);
    check_glued(s.texts[i]);
  }

  check_rank_forms(s.texts, new_texts);
  for (std::size_t k = new_covers; k < s.covers.size(); ++k) {
    if (!s.covers[k].backdrop) check_picture_crossing(s.covers[k]);
    if (!s.covers[k].picture) continue;
    for (const Shown& text : s.texts) {
      if (text.seq < s.covers[k].seq) check_picture(s.covers[k], text);
    }
  }
  for (std::size_t i = new_texts; i < s.texts.size(); ++i) {
    for (const Cover& c : s.covers) {
      if (c.seq > s.texts[i].seq) continue;
      if (c.kind != PictureKind::plain) check_over_content(c, s.texts[i]);
      if (c.picture) check_faint(c, s.texts[i], frame);
    }
  }
  for (const Cover& c : s.covers) {
    if (c.kind != PictureKind::portrait || !shows(c.box, c.seq, std::numeric_limits<long>::max())) continue;
    for (const Shown& text : s.texts) check_portrait_edge(c, text);
  }
}

// What shows a control: its rectangle, or for a slot of the left panel's
// button table the slot's whole row (the screens answer a row by either slot
// and draw its label from the left one).
Box control_of(const UiRect& r) {
  const ButtonTable& a = button_table_a;
  for (std::size_t i = 0; i < a.left.size(); ++i) {
    if (UiRect{a.left[i], a.top[i], a.right[i], a.bottom[i]} != r) continue;
    const std::size_t first = i & ~std::size_t{1};
    return {a.left[first], a.top[first], a.right[first + 1] + 1, a.bottom[first + 1] + 1};
  }
  return {r.x1, r.y1, r.x2 + 1, r.y2 + 1};
}

// A click rectangle a hit test found the press in, against the picture
// presented last.
void hit(const UiRect& r) {
  State& s = state();
  // A kit reset since the check was put on takes the record off: what the
  // check holds is no longer the picture on the screen.
  if (!s.on || !s.presented || !t::drawing_recording()) return;
  if (!s.clicks_seen.insert({r.x1, r.y1, r.x2, r.y2}).second) return;
  const Box b = meet(control_of(r), kScreen);
  if (b.empty()) return;
  for (int y = b.y1; y < b.y2; ++y) {
    const auto row = s.content.begin() + y * kWidth;
    if (std::any_of(row + b.x1, row + b.x2, [](std::uint8_t v) { return v != 0; })) return;
  }
  report(Fault::empty_click,
         "a click is answered at (" + std::to_string(r.x1) + ", " + std::to_string(r.y1) + ")-(" +
             std::to_string(r.x2) + ", " + std::to_string(r.y2) + ") (inclusive), where nothing is drawn",
         {}, {b}, t::present_count());
}

}  // namespace

void layout_check_attach() {
  State& s = state();
  s.on = SORELUND_LAYOUT_CHECK != 0;
  s.presented = false;
  s.seq = 0;
  s.clicks_seen.clear();
  wipe();
  t::record_drawing(true);
  t::add_present_hook([](const std::uint32_t* frame) {
    if (state().on) take(t::drawing_ops(), frame);
  });
  ui_hit_test_hook = &hit;
  s.notices_judged = true;
  s.notice_wait_judged = true;
  s.notice_pending = false;
  ui_press_taken_hook = &press_taken;
  ui_input_asked_hook = &input_asked;
}

void layout_check_detach() {
  if (state().on) notice_judge();
  state().notice_pending = false;
  ui_press_taken_hook = nullptr;
  ui_input_asked_hook = nullptr;
  state().on = false;
  t::record_drawing(false);
  ui_hit_test_hook = nullptr;
}

void layout_check_notices(bool on, bool wait_line) {
  state().notices_judged = on;
  state().notice_wait_judged = on && wait_line;
  state().notice_pending = false;
}

void layout_check(bool on) {
  state().notice_pending = false;
  state().on = on;
  if (on) {
    state().presented = false;
    wipe();
  }
}

}  // namespace testing_support
