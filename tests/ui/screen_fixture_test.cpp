// The screen-test fixture's own checks: a mismatched format argument and a
// text past the right edge fail the test, and a failed test keeps its frame.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "model/shell.h"
#include "model/text_field.h"
#include "model/ui_text.h"
#include "platform/cp932.h"
#include "platform/kit.h"
#include "platform/test_support.h"
#include "support/screen_fixture.h"
#include "ui/frame.h"
#include "ui/palette.h"
#include "ui/present.h"

namespace {

using namespace testing_support;

// Tests the checks the screen fixture makes on what a test draws: format arguments, the right
// edge, and the layout, clicks, notices and wording of presented pictures. Layout cases draw on a
// cleared screen and call ScreenFlip, where the check reports; a click is judged at the hit test,
// a notice at the next present. failures_of catches those reports so that they do not fail the
// test, and expect_failures compares them in order. Tests of text geometry must load a real text
// table first, because with the "E<n>" table that part is skipped. The check reports a given case
// once per test.
class ScreenFixture : public ScreenTest {};

TEST_F(ScreenFixture, TheTableNamesEveryEntryAndTakesSetTexts) {
  EXPECT_STREQ(ui(0), "E0");
  // Entries count from 0, so the last index is the table's size less one: 19999 for 20000 entries.
  EXPECT_STREQ(ui(kUiTextEntries - 1), "E19999");
  set_entry(694, "E694 %d %d");
  DrawFormatString(187, 24, GetColor(0, 230, 0), ui(694), 5, 3);
  EXPECT_TRUE(drawn_at("E694 5 3", 187, 24));
  DrawString(3, 97, ui(7239), GetColor(190, 190, 190));
  // The lookup here is by entry number, where drawn_at above goes by the finished words and their
  // place; both read the record of drawn texts.
  const DrawnText* d = find_entry(7239);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->x, 3);
  EXPECT_EQ(d->y, 97);
  EXPECT_EQ(d->color, GetColor(190, 190, 190));
}

TEST_F(ScreenFixture, AMismatchedFormatArgumentFailsTheTest) {
  // The entry asks for a number and the draw below passes a text. The draw itself reports nothing;
  // the mismatch is kept until check_format_mismatches is called.
  set_entry(697, "E697 %d");
  DrawFormatString(0, 0, GetColor(255, 255, 255), ui(697), "a text");
  // The macro passes only when the call gives exactly one non-fatal failure containing these
  // words, and it keeps that failure out of this test's own result.
  EXPECT_NONFATAL_FAILURE(check_format_mismatches(),
                          "\"E697 %d\": conversion 1 (%d) is given a text; passed text \"a text\"");
  // The record is cleared: the check at the end finds nothing more.
  DrawFormatString(0, 0, GetColor(255, 255, 255), ui(697), 7);
  // Entry 5 reads "E5" and has no conversion at all, so the 7 is left over, which is not a
  // mismatch.
  DrawFormatString(0, 0, GetColor(255, 255, 255), ui(5), 7);  // more arguments than asked for
}

TEST_F(ScreenFixture, TextPastTheRightEdgeFailsTheTest) {
  const unsigned white = GetColor(255, 255, 255);
  const std::string text = "E12345";
  const int width = GetDrawStringWidth(text.c_str(), -1);
  // Six half-width characters at size 16 take 6 * 8 = 48 pixels, so the text starts at 592 and
  // ends at 640, the last place that fits. One pixel further on, at 593, it ends at 641 and fails.
  DrawString(640 - width, 10, text.c_str(), white);  // ends at the edge
  check_drawn_text();
  DrawString(641 - width, 30, text.c_str(), white);
  DrawString(641 - width, 30, text.c_str(), white);  // the same text again is reported once
  plat::test::clear_drawn_text();                    // clearing the record loses nothing
  // Exactly one failure is accepted here, so this also proves that the two equal draws above were
  // merged: two reports would fail the macro.
  EXPECT_NONFATAL_FAILURE(check_drawn_text(), "\"E12345\" at (" + std::to_string(641 - width) + ", 30), " +
                                                  std::to_string(width) + " pixels long in size 16");
  DrawVString(624, 50, "E1", white);  // vertical text is as wide as its size
  // A second call finds nothing, so the report made above has been dropped from the record and 624
  // + 16 = 640 still fits. From 625 the same column ends at 641.
  check_drawn_text();
  DrawVString(625, 50, "E1", white);
  EXPECT_NONFATAL_FAILURE(check_drawn_text(), "runs past the right edge: \"E1\" at (625, 50), vertical");
}

// ---- the layout check ------------------------------------------------------------

// The failures `statement` reports, kept from the test's result.
template <typename Statement>
std::vector<std::string> failures_of(Statement statement) {
  ::testing::TestPartResultArray results;
  {
    // While this object lives, failures raised on this thread go into results instead of the
    // running test. The inner block ends its life, and so restores normal reporting, before the
    // results are read.
    const ::testing::ScopedFakeTestPartResultReporter reporter(
        ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
    statement();
  }
  std::vector<std::string> messages;
  for (int i = 0; i < results.size(); ++i) messages.emplace_back(results.GetTestPartResult(i).message());
  return messages;
}

// Each expected failure is found, in order, in the messages, and there are no others.
void expect_failures(const std::vector<std::string>& messages, const std::vector<std::string>& expected) {
  // The sizes must agree before the loop indexes messages by the positions of expected. ASSERT_EQ
  // returns from this helper alone, so the calling test goes on with its next case and still
  // reaches its clean-up.
  ASSERT_EQ(messages.size(), expected.size()) << ::testing::PrintToString(messages);
  for (std::size_t i = 0; i < expected.size(); ++i) {
    // A part of the message is enough, so a case can give just the words that matter to it. The
    // order still counts: message i is compared with expectation i.
    EXPECT_NE(messages[i].find(expected[i]), std::string::npos) << messages[i] << "\nwants: " << expected[i];
  }
}

// Helpers for cases that draw one picture and list the failures it should give. Those that need no
// folder are static, so lambdas without a captured object can call them too.
class LayoutCheck : public ScreenTest {
 protected:
  static void text(int x, int y, int entry) { DrawString(x, y, ui(entry), GetColor(190, 190, 190)); }
  // The last argument asks for a filled box. In black it hides what was drawn before it, which is
  // how the cases take a text or a picture off the screen.
  static void blank(int x1, int y1, int x2, int y2) { DrawBox(x1, y1, x2, y2, GetColor(0, 0, 0), 1); }
  // "E<n>" of three digits in the 16-pixel font.
  static int width() { return GetDrawStringWidth("E100", -1); }
  // Writes a rectangle as the failure messages do, with the right and bottom ends just past the
  // last pixel: a 16-pixel text at y 100 runs from 100 to 116.
  static std::string box(int x, int y, int x2, int y2) {
    return "(" + std::to_string(x) + ", " + std::to_string(y) + ")-(" + std::to_string(x2) + ", " + std::to_string(y2) +
           ")";
  }
  // A supplied picture loaded, with its size.
  int picture(const std::string& path, int& w, int& h) {
    // EXPECT_TRUE is used because the ASSERT macros return without a value and so cannot stand in
    // a function that returns int. A missing picture therefore fails the test but does not stop it
    // here.
    EXPECT_TRUE(folder.copy_supplied(path)) << "build the 'supplied' target first";
    std::string game_path = path;
    // The folder helper takes forward slashes and the game's own calls are given backslashes. The
    // failure messages show the second form, as in graph\button.png.
    std::replace(game_path.begin(), game_path.end(), '/', '\\');
    const int handle = LoadGraph(game_path.c_str());
    EXPECT_EQ(GetGraphSize(handle, &w, &h), 0) << path;
    return handle;
  }
  struct Case {
    // what names the case in a failure's trace, draw makes the picture, and failures lists a part
    // of each expected message in order. An empty list means that the picture must pass.
    const char* what;
    std::function<void()> draw;
    std::vector<std::string> failures;
  };
  // Each case drawn on a cleared screen and presented: the failures it gives.
  static void run(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.what);
      // Without the clear, the texts and pictures of the case before would still count as showing
      // and could overlap this one's.
      ClearDrawScreen();
      // The drawing is outside failures_of on purpose: a failure in the drawing code itself
      // reaches the test, and only what the check says at the present is compared.
      c.draw();
      expect_failures(failures_of([] { ScreenFlip(); }), c.failures);
    }
  }
};

TEST_F(LayoutCheck, EachPresentedPictureFailsForWhatShowsOverlappingOrCut) {
  // A real table, its entries the cases draw reading "E<n>".
  ASSERT_TRUE(real_texts_load(1)) << "build the 'supplied' target first";
  // The geometry is judged only with a real table, so with a synthetic one the cases that expect
  // no failure would pass without testing anything.
  ASSERT_FALSE(texts_synthetic());
  for (int n = 101; n <= 125; ++n) set_entry(n, entry_name(n));
  set_entry(5644, entry_name(5644));
  set_entry(5648, entry_name(5648));
  set_entry(126, "E126 %d");
  // Entries 127 and 128 hold the same words. A message that names entry 128 thus shows that the
  // entry is known from what was drawn, not found again by its text.
  set_entry(127, "vs");
  set_entry(128, "vs");
  // Drawn at x 200, the blanks take 8 + 8 + 16 = 32 pixels, so the star stands at 232 while "vs"
  // ends at 216. The check must measure from the first visible character, or the two would count
  // as overlapping.
  set_entry(129, "  \x81\x40*");  // two half-width blanks and a full-width one before the mark
  // Four half-widths make 32 pixels, so entry 104 covers x 200 to 232 and entry 105, drawn at 231,
  // overlaps it by one pixel. At 208 + w = 240 a text stands a half-width space clear.
  const int w = width();
  int button_w = 0, button_h = 0, portrait_w = 0, portrait_h = 0, cup_w = 0, cup_h = 0;
  const int button = picture("graph/button.png", button_w, button_h);
  const int portrait = picture("rikisigraph/rikisi0.png", portrait_w, portrait_h);
  // The call is needed for the file it puts in the folder: the award case hands the path to
  // LoadGraphScreen, so the handle is not kept.
  picture("graph/yuushoucup_jyuuryou.jpg", cup_w, cup_h);
  // clang-format off
  run({
      {"a space apart and one line below",
       [&] { text(200, 100, 101); text(208 + w, 100, 102); text(200, 116, 103); }, {}},
      {"one pixel into the text before",
       [&] { text(200, 100, 104); text(200 + w - 1, 100, 105); },
       {"texts overlap: entry 104 \"E104\" at " + box(200, 100, 200 + w, 116) + " and entry 105 \"E105\" at " +
        box(199 + w, 100, 199 + 2 * w, 116)}},
      {"named by the entry drawn, a format by its own",
       [&] { text(200, 100, 128); DrawFormatString(205, 100, GetColor(190, 190, 190), ui(126), 5); },
       {"texts overlap: entry 128 \"vs\" at " + box(200, 100, 200 + GetDrawStringWidth("vs", -1), 116) +
        " and entry 126 \"E126 5\" at " + box(205, 100, 205 + GetDrawStringWidth("E126 5", -1), 116)}},
      {"a mark placed by the blanks before it", [&] { text(200, 100, 127); text(200, 100, 129); }, {}},
      {"drawn again after a clear", [&] { text(200, 100, 106); ClearDrawScreen(); text(205, 100, 107); }, {}},
      {"drawn again over a blanked box",
       [&] { text(200, 100, 108); blank(200, 100, 200 + w, 116); text(205, 100, 109); }, {}},
      {"the same text twice", [&] { text(200, 100, 110); text(200, 100, 110); }, {}},
      {"a note the bout screen draws over a line on purpose", [&] { text(187, 120, 5644); text(187, 120, 5648); }, {}},
      {"both hidden before the present",
       [&] { text(200, 100, 111); text(205, 100, 112); blank(190, 90, 300, 130); }, {}},
      {"over what a box left visible",
       [&] { text(200, 100, 113); blank(200, 100, 210, 116); text(205, 100, 114); },
       {"texts overlap: entry 113 \"E113\" at " + box(200, 100, 200 + w, 116) + " and entry 114"}},
      {"in the frame's panels",
       [&] { ui_panel_frame_draw(); text(3, 24, 115); text(187, 24, 116); text(187, 461, 117); text(3, 459, 118); },
       {}},
      {"across the left column into the main area",
       [&] { ui_frame_boxes_draw(); text(180, 100, 119); },
       {"crosses the edge of the left column (3, 24)-(184, 477): entry 119 \"E119\" at " +
            box(180, 100, 180 + w, 116),
        "crosses the edge of the main area (187, 24)-(637, 366): entry 119"}},
      {"across the right panel drawn and then covered by the main area's box",
       [&] { DrawBox(465, 60, 636, 365, colour_panel(), 1); DrawBox(187, 24, 637, 366, colour_black(), 1);
             // The text covers x 440 to 472 and so passes 465, the panel's left edge. It is
             // accepted because the black box covers the whole panel first, and an edge that no
             // longer shows cannot be crossed.
             text(440, 100, 119); },
       {}},
      {"across the message strip's top", [&] { ui_frame_boxes_draw(); text(300, 360, 120); },
       {"crosses the edge of the main area", "crosses the edge of the message strip (187, 369)-(637, 477): entry 120"}},
      {"past the bottom and the left of the screen", [&] { text(300, 470, 121); text(-2, 200, 122); },
       {"crosses the edge of the screen: entry 121", "crosses the edge of the screen: entry 122 \"E122\" at " +
                                                          box(-2, 200, w - 2, 216)}},
      {"a picture over a text",
       [&] { text(200, 100, 123); DrawGraph(200 + w - 1, 100, button, 0); },
       {"a picture " + box(199 + w, 100, 199 + w + button_w, 100 + button_h) + " is drawn over entry 123"}},
      {"a text over a picture it stands out from, and a picture over a blanked text",
       [&] { DrawGraph(200, 100, button, 1); DrawString(200, 100, ui(124), GetColor(0, 0, 0)); text(300, 200, 125);
             // The blank covers x 300 to 400 and the text ends at 332, so nothing of it is left
             // for the picture to cover. Without the blank this would be the failure of the case
             // before.
             blank(300, 200, 400, 216); DrawGraph(300, 200, button, 1); },
       {}},
      {"a text over a picture of about its colour",
       [&] { DrawGraph(200, 100, button, 1); text(200, 100, 124); },
       {"a text does not stand out from the picture " + box(200, 100, 200 + button_w, 100 + button_h) +
        " under it: entry 124"}},
      {"a text over a portrait",
       [&] { DrawGraph(470, 60, portrait, 0); text(480, 120, 124); },
       {"a text is drawn over a portrait " + box(470, 60, 470 + portrait_w, 60 + portrait_h) +
        ": entry 124 \"E124\" at " + box(480, 120, 480 + w, 136)}},
      {"a caption over a button, a text beside a portrait and one over a portrait blanked before it",
       [&] { DrawGraph(200, 100, button, 1); DrawString(205, 100, ui(124), colour_black());
             // The portrait starts at (470, 60), inside the blanked area, so the text at x 480
             // lands on black. The text at x 300 ends at 332, well to the left of the portrait.
             DrawGraph(470, 60, portrait, 1); text(300, 120, 125); blank(465, 60, 637, 366); text(480, 120, 123); },
       {}},
      {"a text partly on a button drawn before it",
       [&] { DrawGraph(200, 100, button, 0); DrawString(195 + button_w, 100, ui(125), colour_black()); },
       {"a text crosses the edge of the picture graph\\button.png " + box(200, 100, 200 + button_w, 100 + button_h) +
        ": entry 125"}},
      {"the line of an award on its cup picture, the main area's background",
       [&] { LoadGraphScreen(187, 24, "graph\\yuushoucup_jyuuryou.jpg", 0); text(347, 24, 124); }, {}},
      {"black, and a switch's dim half, over the panel's fill",
       [&] { DrawBox(465, 60, 637, 366, colour_panel(), 1); DrawString(476, 61, ui(124), colour_black());
             DrawString(556, 61, ui(125), colour_caption_off()); },
       {}},
      {"the choice green over the panel's fill, as bright as the fill",
       [&] { DrawBox(465, 60, 637, 366, colour_panel(), 1); DrawString(476, 109, ui(124), colour_choice()); },
       {"a text does not stand out from the fill " + box(465, 60, 637, 366) + " under it: entry 124"}},
      {"the choice green on the left column's button field, and on a lit row of it",
       [&] { ui_panel_frame_draw(); DrawString(3, 97, ui(124), colour_choice()); ui_choice_row_fill(2, colour_panel_lit());
             // Row 2 is filled from y 135 to 152, over the button field. The text there is judged
             // against the fill right under it, so the second failure names the row's box and not
             // the field's.
             DrawString(3, 135, ui(125), colour_choice()); },
       {"a text does not stand out from the fill " + box(3, 76, 183, 475) + " under it: entry 124",
        "a text does not stand out from the fill " + box(3, 135, 183, 152) + " under it: entry 125"}},
      {"black on the button field and its lit row, and a text on a fill wholly hidden before it",
       [&] { ui_panel_frame_draw(); DrawString(3, 97, ui(124), colour_black()); ui_choice_row_fill(2, colour_panel_lit());
             DrawString(3, 135, ui(125), colour_black()); DrawBox(200, 100, 300, 116, colour_panel(), 1);
             // The blank has the same corners as the fill drawn before it, so the grey text stands
             // on black. A fill that is fully hidden must not be taken for the text's background.
             blank(200, 100, 300, 116); text(200, 100, 123); },
       {}},
  });
  // clang-format on
  // A case is reported once in a test, however often it is presented.
  ClearDrawScreen();
  text(200, 100, 104);
  // The same two entries at the same places gave a failure in the table above, so this present
  // must add none. A new case that repeats an earlier fault exactly would go unseen for the same
  // reason.
  text(200 + w - 1, 100, 105);
  expect_failures(failures_of([] { ScreenFlip(); }), {});
  // With the "E<n>" table the texts' geometry is not looked at.
  text_table_fill();
  ASSERT_TRUE(texts_synthetic());
  ClearDrawScreen();
  ui_frame_boxes_draw();
  // With a real table these draws would fail several times over: entry 130 covers x 200 to 232 and
  // 131 starts at 201, 132 crosses the column's edge at 184, and the button is drawn over the
  // texts.
  text(200, 100, 130);
  text(201, 100, 131);
  text(180, 200, 132);
  DrawGraph(200, 100, button, 0);
  expect_failures(failures_of([] { ScreenFlip(); }), {});
}

TEST_F(LayoutCheck, TextsThatRunTogetherFail) {
  ASSERT_TRUE(real_texts_load(0)) << "build the 'supplied' target first";
  for (int n = 101; n <= 110; ++n) set_entry(n, entry_name(n));
  // A symbol or a kanji standing alone may touch the word after it, as 111 at x 200 does with the
  // text at 216. A digit alone, entry 113, has no such leave and must keep its space.
  set_entry(111, "\x81\x9b");  // a mark, ○
  set_entry(112, "\x93\x8c");  // a kanji alone, 東
  set_entry(113, "2");
  // With w at 32, entry 101 ends at 232: a text at 240 passes and one at 239 fails. A text at y
  // 109 shares only 7 of the 16 rows, less than half, so it counts as the next line. The label cut
  // at 224 is measured by what is left visible, and so touches the typed text there.
  const int w = width();
  auto small = [](int x, int y, int entry) {
    // At size 12 a half-width is 6 pixels, so a small text may stand 6 pixels off and fails at 5.
    // The size goes back to 16 afterwards because later draws and width() use the font size then
    // set.
    SetFontSize(12);
    text(x, y, entry);
    SetFontSize(16);
  };
  // clang-format off
  run({
      {"a half-width space apart", [&] { text(200, 100, 101); text(208 + w, 100, 102); }, {}},
      {"one pixel short of a space",
       [&] { text(200, 100, 103); text(207 + w, 100, 104); },
       {"texts run together: entry 103 \"E103\" at " + box(200, 100, 200 + w, 116) + " and entry 104 \"E104\" at " +
        box(207 + w, 100, 207 + 2 * w, 116)}},
      {"a small text closer than its own space",
       [&] { text(200, 100, 105); small(205 + w, 102, 106); }, {"texts run together: entry 105"}},
      {"a small text its own space apart", [&] { text(200, 100, 105); small(206 + w, 102, 106); }, {}},
      {"on the next line, sharing less than half the height", [&] { text(200, 100, 107); text(200 + w, 109, 108); }, {}},
      {"a mark, and a kanji alone, before a word",
       [&] { text(200, 100, 111); text(216, 100, 109); text(300, 100, 112); text(316, 100, 110); }, {}},
      {"a digit alone after a word", [&] { text(200, 100, 103); text(200 + w, 100, 113); },
       {"texts run together: entry 103 \"E103\" at " + box(200, 100, 200 + w, 116) + " and entry 113 \"2\""}},
      {"on either side of a panel's edge",
       [&] { ui_frame_boxes_draw(); text(184 - w, 100, 110); text(187, 100, 101); }, {}},
      {"a label cut by a field's box, the typed text at the box's edge",
       [&] { text(200, 100, 101); blank(192 + w, 100, 300, 116); text(192 + w, 100, 102); },
       {"texts run together: entry 101"}},
      {"one hidden before the present",
       [&] { text(200, 100, 102); text(200 + w, 100, 103); blank(200 + w, 100, 300, 116); }, {}},
  });
  // clang-format on
}

TEST_F(LayoutCheck, APictureAcrossAPanelOrAPortraitFails) {
  ASSERT_TRUE(real_texts_load(0)) << "build the 'supplied' target first";
  // The sizes come from the supplied pictures, so the expected boxes are worked out from them and
  // hold no fixed picture size.
  int bw = 0, bh = 0, pw = 0, ph = 0;
  const int button = picture("graph/button.png", bw, bh);
  const int portrait = picture("rikisigraph/rikisi0.png", pw, ph);
  // clang-format off
  run({
      {"across the left column's edge into the main area",
       [&] { ui_frame_boxes_draw(); DrawGraph(170, 100, button, 0); },
       {"the picture graph\\button.png " + box(170, 100, 170 + bw, 100 + bh) +
            " crosses the edge of the left column (3, 24)-(184, 477)",
        "crosses the edge of the main area (187, 24)-(637, 366)"}},
      {"inside the main area", [&] { ui_frame_boxes_draw(); DrawGraph(200, 100, button, 1); }, {}},
      {"across the edge before the panels are drawn", [&] { DrawGraph(170, 100, button, 0); ui_frame_boxes_draw(); }, {}},
      {"across the edge, its part in the main area blanked",
       [&] { ui_frame_boxes_draw(); DrawGraph(170, 100, button, 0); blank(184, 90, 300, 140); }, {}},
      {"across a portrait drawn before it",
       [&] { DrawGraph(400, 100, portrait, 0); DrawGraph(400 + pw - 5, 100, button, 0); },
       {"the picture graph\\button.png " + box(395 + pw, 100, 395 + pw + bw, 100 + bh) +
        " is drawn across a portrait " + box(400, 100, 400 + pw, 100 + ph)}},
      {"a cell's filled box across a portrait",
       [&] { DrawGraph(400, 100, portrait, 0); DrawBox(390 + pw, 120, 410 + pw, 140, GetColor(30, 30, 30), 1); },
       {"a filled box " + box(390 + pw, 120, 410 + pw, 140) + " is drawn across a portrait"}},
      {"beside a portrait, and a portrait over a picture",
       [&] { DrawGraph(400, 100, portrait, 0); DrawGraph(400 + pw, 100, button, 0); DrawGraph(400 - bw + 5, 300, button, 0);
             // The button reaches 5 pixels into the portrait's place but is drawn first. The order
             // decides: a picture or box drawn later across a portrait fails, and a portrait laid
             // over a picture does not.
             DrawGraph(400, 300, portrait, 0); }, {}},
  });
  // clang-format on
}

TEST_F(LayoutCheck, AClickAnsweredWhereNothingIsDrawnFails) {
  // press_at empties the event queue before each hit test, and an empty queue must not be taken
  // here for a closed window.
  plat::test::set_close_when_dry(false);
  // The left button held at (x, y), as a press that a wait has just returned on.
  auto press_at = [](int x, int y) {
    Sleep(1);  // the wait the press comes in, which lets the one before go
    // The release comes first so that the button goes down anew each time, and the move comes
    // before the press so that the press is made at (x, y).
    plat::test::queue_mouse_up(MOUSE_INPUT_LEFT);
    plat::test::queue_mouse_move(x, y);
    plat::test::queue_mouse_down(MOUSE_INPUT_LEFT);
    // The loop goes on until no event is queued, so the hit test that follows finds the press
    // already made and has no event of this press still to come.
    while (plat::test::queued_events() > 0) {
      GetMouseInput();
      ProcessMessage();
    }
  };
  ui_panel_frame_draw();
  text(300, 100, 101);  // clear of the allow-list's regions
  // The label fills only the left part of its row, x 3 to 35. It answers for the whole row, so a
  // click in the right slot from x 92 passes.
  text(3, 97, 102);     // the label of the button table's first row
  // A choice line over two click rectangles: in this table "E6287", its
  // supplied texts reach 36 half-widths (288 pixels), to x 488.
  text(200, 130, 6287);
  DrawLine(300, 200, 340, 200, GetColor(190, 190, 190));
  // The box ends at y 210 and the click rectangle tried on it starts at 205: something drawn in a
  // part of the rectangle is enough.
  DrawBox(400, 200, 420, 210, GetColor(0, 230, 0), 1);
  // Clicks are judged against the picture last presented, so the drawing above counts only from
  // this call on.
  ScreenFlip();
  struct Click {
    // The place pressed and the rectangle asked about are separate, because a rectangle that the
    // press misses is not answered and so gives no failure, even with nothing drawn in it.
    Point press;
    UiRect rect;
    std::vector<std::string> failures;
  };
  // clang-format off
  const Click cases[] = {
      {{305, 100}, {290, 95, 310, 105}, {}},  // a text
      {{315, 200}, {310, 195, 320, 205}, {}},  // a line
      {{415, 205}, {410, 205, 430, 215}, {}},  // a box
      {{150, 105}, {92, 97, 183, 114}, {}},    // the row's right slot, its label in the left one
      {{50, 310}, {20, 300, 80, 316},          // only the button field's box
       {"a click is answered at (20, 300)-(80, 316) (inclusive), where nothing is drawn"}},
      {{500, 300}, {600, 400, 620, 420}, {}},  // a rectangle the press is not in
      {{480, 135}, {475, 130, 485, 146}, {}},  // where the choice line's real words reach
      {{495, 135}, {490, 130, 505, 146},       // past them
       {"a click is answered at (490, 130)-(505, 146) (inclusive), where nothing is drawn"}},
  };
  // clang-format on
  for (const Click& c : cases) {
    press_at(c.press.x, c.press.y);
    // The overload with a UiRect is called here and the one with four numbers further down, so
    // both ways into the hit test are checked.
    expect_failures(failures_of([&] { ui_rect_clicked(c.rect); }), c.failures);
  }
  // The text blanked in black before the next picture.
  blank(300, 100, 400, 116);
  // The black box takes the text's place only once it is presented; the press at (305, 105) then
  // falls where nothing shows.
  ScreenFlip();
  press_at(305, 105);
  expect_failures(failures_of([] { ui_rect_clicked(300, 100, 310, 110); }),
                  {"a click is answered at (300, 100)-(310, 110)"});
  // After a kit reset the picture the check holds is no longer the screen's.
  plat::test::reset();
  ASSERT_EQ(DxLib_Init(), 0);
  plat::test::set_close_when_dry(false);
  press_at(225, 105);
  // Nothing is drawn at this place, yet no failure is expected: the check has no current picture
  // to judge the click by and must not use the one from before the reset.
  expect_failures(failures_of([] { ui_rect_clicked(220, 100, 230, 110); }), {});
}

TEST_F(LayoutCheck, ANoticeWithoutItsFrameOrWaitLineFailsAndSoDoesATextAtTheEdge) {
  // A picture waited on, after which the screen asks no input, is a notice:
  // it is judged when the next picture comes.
  layout_check_notices(true);
  struct NoticeCase {
    const char* what;
    std::function<void()> show;  // draws, presents and waits
    bool asks;                   // a hit test after the wait
    std::vector<std::string> failures;
  };
  // draw is captured by value because the returned function runs later, from the table, when the
  // parameter of this call is gone.
  const auto waited = [](std::function<void()> draw) {
    return [draw] {
      ClearDrawScreen();
      draw();
      ScreenFlip();
      wait_input_release_press();
    };
  };
  const std::vector<NoticeCase> cases = {
      {"a black notice",
       waited([] { text(250, 208, 101); }),
       false,
       {"a notice waited on without the kit's frame", "a notice waited on without the kit's wait line"}},
      {"a framed notice that does not say a press goes on",
       waited([] {
         ui_frame_boxes_draw();
         text(250, 208, 102);
       }),
       false,
       {"a notice waited on without the kit's wait line"}},
      {"a black screen whose press is asked for by a hit test", waited([] { text(250, 208, 101); }), true, {}},
      {"the kit's notice",
       [] {
         notice_page({{ui(101), 250, 208, colour_text()}});
       },
       false,
       {}},
      {"the standard message", [] { message_pair(101, 102, colour_white()); }, false, {}},
      {"a failure's lines", [] { file_failure_notice(13870, "data/save.dat"); }, false, {}},
  };
  for (const NoticeCase& c : cases) {
    SCOPED_TRACE(c.what);
    // The click is queued before the notice is shown, so that the wait inside show finds a press
    // and returns.
    click(400, 300);
    c.show();
    // The rectangle lies away from the click at (400, 300) and is not hit. Asking is enough to
    // make the picture a screen that takes input, which needs neither frame nor wait line.
    if (c.asks) ui_rect_clicked(0, 0, 10, 10);
    // The picture shown above is judged only when this one is presented. The screen is cleared
    // first so that the new picture brings no failure of its own.
    expect_failures(failures_of([] {
                      ClearDrawScreen();
                      ScreenFlip();
                    }),
                    c.failures);
  }
  // A notice's text against the window's edge.
  for (const int x : {2, 3}) {
    SCOPED_TRACE(x);
    click(400, 300);
    ClearDrawScreen();
    ui_frame_boxes_draw();
    // The frame and the wait line are both drawn by hand, so the two other notice failures cannot
    // occur and only the place of the text at x is tested.
    text(195, 457, kNoticeWaitEntry);
    text(x, 100, 103);
    ScreenFlip();
    wait_input_release_press();
    expect_failures(failures_of([] { ScreenFlip(); }),
                    x < 3 ? std::vector<std::string>{"a notice's text starts at the window's edge, left of x 3"}
                          : std::vector<std::string>{});
  }
}

TEST_F(LayoutCheck, ACountOrSumThatReadsWrongFails) {
  ASSERT_TRUE(real_texts_load(1)) << "build the 'supplied' target first";
  // The number is what decides: 1 fails before a plural, 3 passes, and 11 passes too although "11
  // years" contains the words "1 years".
  set_entry(101, "Every %d years");
  set_entry(102, "%d loss(es)");
  set_entry(103, "Prize %d to the %s stable");
  set_entry(104, "Prize of %d points to the %s stable");
  set_entry(105, plat::cp932_from_utf8("賞金%dが%s部屋に"));
  set_entry(106, plat::cp932_from_utf8("賞金%d点が%s部屋に"));
  // Drawn texts are in code page 932 while this source is in UTF-8, so the name is converted
  // before use. The failure messages are compared in UTF-8.
  const std::string kise = plat::cp932_from_utf8("木瀬");
  const unsigned grey = GetColor(190, 190, 190);
  // clang-format off
  run({
      {"a count of one with a plural", [&] { DrawFormatString(200, 100, grey, ui(101), 1); },
       {"a count or sum reads wrong (one with a plural: '1 years'): entry 101 \"Every 1 years\""}},
      {"a count of many, and eleven", [&] { DrawFormatString(200, 100, grey, ui(101), 3);
                                            DrawFormatString(200, 120, grey, ui(101), 11); }, {}},
      {"a plural left open", [&] { DrawFormatString(200, 100, grey, ui(102), 4); },
       {"(a plural left open: 'loss(es)'): entry 102"}},
      {"a prize without its unit, in both languages",
       [&] { DrawFormatString(200, 100, grey, ui(103), 500, "Kise");
             DrawFormatString(200, 120, grey, ui(105), 500, kise.c_str()); },
       {"(a sum without its unit: 'Prize 500'): entry 103",
        "(a sum without its unit: '賞金500'): entry 105"}},
      {"a prize that names its unit", [&] { DrawFormatString(200, 100, grey, ui(104), 500, "Kise");
                                             DrawFormatString(200, 120, grey, ui(106), 500, kise.c_str()); },
       {}},
  });
  // clang-format on
}

TEST_F(LayoutCheck, WordsThatReadGluedOrTwiceFail) {
  ASSERT_TRUE(real_texts_load(1)) << "build the 'supplied' target first";
  // The rank names are shared by the whole program. They are copied here and put back at the end,
  // so that the two names set below do not reach other tests.
  const auto saved = banduke_name;
  // The check takes its rank names from this table. "Jonidan81" is a known rank run into a number
  // and fails, while "Kise2" starts with no rank and passes as a ring name.
  text_field_set(banduke_name[0], "Ozeki");
  text_field_set(banduke_name[1], "Jonidan");
  const unsigned grey = GetColor(190, 190, 190);
  // The words are drawn directly and not from a table entry, so the messages call them text and
  // give their place instead of an entry number.
  const auto say = [&](int x, int y, const char* t) { DrawString(x, y, t, grey); };
  // Nineteen half-widths make 152 pixels, so the sentence ends at x 352. "Offer" at 354 reads as
  // joined to the stop, and at 360, a full half-width space on, it passes.
  const int stop = GetDrawStringWidth("See the conditions.", -1);
  // Seven half-widths make 56 pixels, so the first "Default" ends at 256 and the next text starts
  // at 266. Ten pixels are more than a space, so only the repeated word is reported.
  const int dflt = GetDrawStringWidth("Default", -1);
  // clang-format off
  run({
      {"a rank name glued to its number, and a short label joined",
       [&] { DrawFormatString(200, 100, grey, "%s%d 8-7", "Jonidan", 81); say(200, 140, "M3 J14 Ms12"); },
       {"words read wrong (a word and a number run together: 'Jonidan81')"}},
      {"a ring name glued to a number is his own",
       [&] { say(200, 100, "Kise2 8-7"); }, {}},
      {"one word closing a text and opening the next",
       [&] { say(200, 100, "Default"); say(210 + dflt, 100, "Default push"); },
       {"words read wrong (a word twice: 'Default')"}},
      {"cells of one value side by side", [&] { say(200, 100, "-"); say(220, 100, "-"); }, {}},
      {"a stop meeting the next text's word",
       [&] { say(200, 100, "See the conditions."); say(202 + stop, 100, "Offer"); },
       {"words read wrong (two words run together: 'conditions.Offer')",}},
      {"a stop a space before the next text's word",
       [&] { say(200, 100, "See the conditions."); say(208 + stop, 100, "Offer"); }, {}},
      {"a column mixing a rank name and a short label",
       [&] { say(200, 100, "Ozeki Kawa"); say(200, 120, "M3 Yama"); },
       {"a column mixes rank names and short labels: text \"Ozeki Kawa\" at (200, 100)"}},
      {"a column of short labels, and a name in another column",
       [&] { say(200, 100, "O Kawa"); say(200, 120, "M3 Yama"); say(400, 120, "Ozeki Mori"); }, {}},
  });
  // clang-format on
  banduke_name = saved;
}

// Run on request by the test KeptFrame.IsNamedInTheOutput: it fails on
// purpose, so that the frame it drew is kept.
TEST_F(ScreenFixture, DISABLED_FailsAfterDrawing) {
  // The whole 640 by 480 screen is filled with one colour, so the kept frame has a content that is
  // easy to tell from an empty one.
  DrawBox(0, 0, 640, 480, GetColor(0, 0, 255), 1);
  ScreenFlip();
  // The failure comes after the present, so there is a finished frame to keep. The DISABLED_
  // prefix leaves this test out of ordinary runs, where it would fail the whole program.
  ADD_FAILURE() << "failed on purpose";
}

}  // namespace
