// The screen model after many scrolls: every row keeps its place, read cell by cell or as the
// whole of text video memory, also when windows of whole rows and narrower windows scroll and
// rows are inserted and deleted in turn; text written with an attribute for every byte. On the
// test backend, in stream mode.
#include <gtest/gtest.h>

#include <string>

#include "platform/console_test.h"
#include "platform/screen.h"

namespace {

using namespace platform;

// The characters of row, without the blanks at its end, read cell by cell.
std::string Row(int row) {
  std::string text;
  for (int c = 1; c <= kScreenColumns; ++c) text += static_cast<char>(GetCell(c, row).ch);
  return text.substr(0, text.find_last_not_of(' ') + 1);
}

// The same read from the whole of text video memory.
std::string RowOfCells(int row) {
  const auto& cells = ScreenCells();
  std::string text;
  for (int c = 1; c <= kScreenColumns; ++c) {
    text += static_cast<char>(cells[(row - 1) * kScreenColumns + c - 1].ch);
  }
  return text.substr(0, text.find_last_not_of(' ') + 1);
}

void WriteLines(const std::string& prefix, int from, int to) {
  for (int n = from; n <= to; ++n) ScreenWrite(prefix + std::to_string(n) + "\n");
}

class ScreenRowsTest : public ::testing::Test {
 protected:
  void SetUp() override { test_console::Start(); }
  void TearDown() override { test_console::Stop(); }
};

TEST_F(ScreenRowsTest, TheWholeScreenScrolledManyTimesShowsItsLastRowsInOrder) {
  WriteLines("line ", 1, 40);
  for (int r = 1; r <= 24; ++r) {
    EXPECT_EQ(Row(r), "line " + std::to_string(r + 16)) << "row " << r;
    EXPECT_EQ(RowOfCells(r), Row(r)) << "row " << r;
  }
  EXPECT_EQ(Row(25), "");
  EXPECT_EQ(CursorRow(), 25);
  // Reading the whole memory leaves the rows where they are for further writes and scrolls.
  WriteLines("more ", 1, 3);
  EXPECT_EQ(Row(1), "line 20");
  EXPECT_EQ(Row(24), "more 3");
  EXPECT_EQ(RowOfCells(22), "more 1");
}

TEST_F(ScreenRowsTest, AWindowOfWholeRowsScrollsOnlyItsRows) {
  WriteLines("screen ", 1, 30);  // the whole screen has scrolled 6 rows
  SetTextAttribute(0x1E);
  SetWindow(1, 5, kScreenColumns, 9);
  WriteLines("window ", 1, 12);
  EXPECT_EQ(Row(4), "screen 10");
  for (int r = 5; r <= 8; ++r) EXPECT_EQ(Row(r), "window " + std::to_string(r + 4)) << r;
  EXPECT_EQ(Row(9), "");
  EXPECT_EQ(GetCell(1, 9).attribute, 0x1E);  // the row that came in last takes the attribute
  EXPECT_EQ(Row(10), "screen 16");
  EXPECT_EQ(Row(24), "screen 30");
  for (int r = 1; r <= kScreenRows; ++r) EXPECT_EQ(RowOfCells(r), Row(r)) << "row " << r;
}

TEST_F(ScreenRowsTest, NarrowWindowsAndInsertedAndDeletedRowsFollowTheTurnedRows) {
  WriteLines("screen ", 1, 27);  // rows 1..24 show screen 4..27
  SetWindow(1, 1, kScreenColumns, kScreenRows);
  GotoXY(1, 3);
  DelLine();  // screen 6 goes, the rows below move up
  GotoXY(1, 10);
  InsLine();  // a blank row at 10
  SetWindow(11, 20, 20, 22);
  WriteLines("w", 1, 4);  // the window's columns scroll, the rest of the rows stays
  EXPECT_EQ(Row(2), "screen 5");
  EXPECT_EQ(Row(3), "screen 7");
  EXPECT_EQ(Row(9), "screen 13");
  EXPECT_EQ(Row(10), "");
  EXPECT_EQ(Row(11), "screen 14");
  EXPECT_EQ(Row(20), "screen 23 w3");
  EXPECT_EQ(Row(21), "screen 24 w4");
  EXPECT_EQ(Row(22), "screen 25");
  EXPECT_EQ(Row(24), "screen 27");
  for (int r = 1; r <= kScreenRows; ++r) EXPECT_EQ(RowOfCells(r), Row(r)) << "row " << r;
}

// Each byte is written in its own attribute: the cells take it, a row that a line end or a
// wrap brings in is blanked in the attribute of the byte that brought it, and the last byte's
// attribute stays set.
TEST_F(ScreenRowsTest, TextWithAnAttributeForEveryByte) {
  SetWindow(1, 24, 4, 25);
  GotoXY(1, 2);
  ScreenWriteInAttributes("ab\ncdefg", std::string("\x1E\x1F\x4F\x70\x71\x72\x73\x74"));
  // "ab" scrolled up, the line end blanked row 25 in 4F; "cdef" filled it and wrapped in 73
  // (the attribute of "f"), "g" is on the new row 25.
  EXPECT_EQ(Row(24), "cdef");
  EXPECT_EQ(GetCell(1, 24), (Cell{'c', 0x70}));
  EXPECT_EQ(GetCell(4, 24), (Cell{'f', 0x73}));
  EXPECT_EQ(GetCell(1, 25), (Cell{'g', 0x74}));
  EXPECT_EQ(GetCell(2, 25), (Cell{' ', 0x73}));
  EXPECT_EQ(GetCell(5, 25), (Cell{' ', 0x07}));  // outside the window
  EXPECT_EQ(TextAttribute(), 0x74);
  EXPECT_EQ(CursorColumn(), 2);
  // Bytes past the attributes are left out.
  ScreenWriteInAttributes("xyz", std::string("\x1E"));
  EXPECT_EQ(GetCell(2, 25), (Cell{'x', 0x1E}));
  EXPECT_EQ(GetCell(3, 25), (Cell{' ', 0x73}));
}

}  // namespace
