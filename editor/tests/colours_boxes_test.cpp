// Boxes, titles, the colour tables and the error sound.
#include "editor/colours_boxes.h"

#include <gtest/gtest.h>

#include "editor/tests/editor_test_support.h"

namespace editor::testing {
namespace {

using ScreenTest = EditorTest;

// The box covers both corner points, so the attribute loop runs over the edges and the inside
// alike.
TEST_F(ScreenTest, BoxHasCornersEdgesBlanksAndCentredTitle) {
  DrawBox(33, 18, 79, 23, " Error ", 0x4F);
  EXPECT_EQ(CharAt(33, 18), 218);
  EXPECT_EQ(CharAt(79, 18), 191);
  EXPECT_EQ(CharAt(33, 23), 192);
  EXPECT_EQ(CharAt(79, 23), 217);
  EXPECT_EQ(CharAt(34, 23), 196);
  EXPECT_EQ(CharAt(33, 20), 179);
  EXPECT_EQ(CharAt(79, 20), 179);
  EXPECT_EQ(CharAt(50, 20), ' ');
  // The title has 7 characters and (33 + 79 - 7) div 2 = 52, so character i stands at column 52 +
  // i: columns 53 to 59, with the edge going on at 52 and 60.
  EXPECT_EQ(ScreenText(18, 52, 60), "\xC4 Error \xC4");
  for (int row = 18; row <= 23; ++row)
    for (int column = 33; column <= 79; ++column) ASSERT_EQ(AttributeAt(column, row), 0x4F);
  // The neighbouring cells keep the attribute of the reset screen, and the cursor checks below
  // show that drawing goes straight to the cells without moving it.
  EXPECT_EQ(AttributeAt(32, 18), 0x07);
  EXPECT_EQ(AttributeAt(80, 23), 0x07);
  EXPECT_EQ(backend::CursorColumn(), 1);
  EXPECT_EQ(backend::CursorRow(), 1);
}

// The cases are a box one column wide, one row high, starting at column 0 or row 0, ending at
// column 81 or row 26, and one with its columns reversed. Each is refused as a whole rather than
// clipped.
TEST_F(ScreenTest, BoxesOutsideTheGuardWriteNothing) {
  struct Case {
    int x1, y1, x2, y2;
  };
  for (Case c : {Case{5, 5, 5, 9}, Case{5, 5, 9, 5}, Case{0, 5, 9, 9}, Case{5, 0, 9, 9},
                 Case{5, 5, 81, 9}, Case{5, 5, 9, 26}, Case{9, 5, 5, 9}}) {
    // A fresh screen for each case, so that a stray write is reported with the coordinates that
    // caused it.
    backend::ResetConsole();
    DrawBox(c.x1, c.y1, c.x2, c.y2, "T", 0x71);
    FillBox(c.x1, c.y1, c.x2, c.y2, 0x71);
    BlankBorder(c.x1, c.y1, c.x2, c.y2, 0x71);
    for (int row = 1; row <= kScreenRows; ++row)
      for (int column = 1; column <= kScreenColumns; ++column)
        ASSERT_EQ(GetCell(column, row), Cell{})
            << c.x1 << " " << c.y1 << " " << c.x2 << " " << c.y2;
  }
}

TEST_F(ScreenTest, LongTitleIsCentredPastTheEdgesAndClippedAtTheScreen) {
  DrawBox(10, 3, 14, 5, "ABCDEFGHIJ", 0x71);
  // (10 + 14 - 10) div 2 = 7: character i at column 7 + i.
  EXPECT_EQ(ScreenText(3, 8, 17), "ABCDEFGHIJ");
  // The cells on both sides of the title are outside the box (columns 10 to 14) and must stay
  // blank.
  EXPECT_EQ(CharAt(7, 3), ' ');
  EXPECT_EQ(CharAt(18, 3), ' ');

  backend::ResetConsole();
  DrawBox(1, 1, 3, 3, std::string(80, 'x') + "yyyy", 0x71);
  // (1 + 3 - 80) div 2 = -38: only columns 1 to 42 are on the screen; the title stops at 80
  // characters.
  EXPECT_EQ(ScreenText(1, 1, 42), std::string(42, 'x'));
  // The title is cut to 80 characters before it is centred. Centring all 84 would start at (1 + 3
  // - 84) div 2 = -40 and show the first y at column 41.
  EXPECT_EQ(CharAt(43, 1), ' ');
  EXPECT_EQ(AttributeAt(43, 1), 0x07);
}

TEST_F(ScreenTest, FillBoxAndBlankBorder) {
  // A background of # shows which cells were blanked and which were left alone.
  for (int row = 1; row <= 6; ++row)
    for (int column = 1; column <= 10; ++column) PutCell(column, row, Cell{'#', 0x07});
  FillBox(2, 2, 4, 3, 0x1E);
  EXPECT_EQ(ScreenText(2, 1, 5), "#   #");
  // Both corners belong to the filled area: column 4 of row 3 is the last cell, column 5 is
  // untouched.
  EXPECT_EQ(AttributeAt(4, 3), 0x1E);
  EXPECT_EQ(AttributeAt(5, 3), 0x07);
  BlankBorder(6, 1, 10, 6, 0x71);
  EXPECT_EQ(ScreenText(1, 6, 10), "     ");
  // Row 3 crosses the border at columns 6 and 10; columns 7 to 9 inside it keep their # and, as
  // checked below, their attribute.
  EXPECT_EQ(ScreenText(3, 5, 10), "# ### ");
  EXPECT_EQ(ScreenText(6, 6, 10), "     ");
  EXPECT_EQ(AttributeAt(10, 4), 0x71);
  EXPECT_EQ(AttributeAt(8, 4), 0x07);
}

TEST_F(ScreenTest, ColourAndMonochromeTables) {
  struct Row {
    // A pointer to member lets one loop check the same colour in both tables and in Palette().
    uint8_t Colours::*use;
    uint8_t colour, monochrome;
  };
  const Row rows[] = {
      {&Colours::frame, 0x71, 0x70},    {&Colours::marked, 0x70, 0x7F},
      {&Colours::selected, 0x1F, 0x0B}, {&Colours::text, 0x1E, 0x0F},
      {&Colours::error, 0x4F, 0x70},    {&Colours::cleared, 0x0E, 0x0E},
      {&Colours::message, 0x1E, 0x1E},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(kColourTable.*row.use, row.colour);
    EXPECT_EQ(kMonochromeTable.*row.use, row.monochrome);
    // Palette() is called anew after each switch, since the switch decides which table it gives.
    UseMonochrome(false);
    EXPECT_EQ(Palette().*row.use, row.colour);
    UseMonochrome(true);
    EXPECT_EQ(Palette().*row.use, row.monochrome);
  }
}

TEST_F(ScreenTest, BeepIsTwoTones) {
  Beep();
  std::vector<std::pair<int, int>> expected{{700, 60}, {900, 80}};
  EXPECT_EQ(backend::Tones(), expected);
  // The sound takes its time on the virtual clock: 60 + 80 = 140.
  EXPECT_EQ(backend::VirtualTime(), 140u);
}

}  // namespace
}  // namespace editor::testing
