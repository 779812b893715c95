// The screen model's text-mode operations and direct cell writes, on the test backend.
#include "platform/screen.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/clock.h"
#include "platform/console_test.h"
#include "platform/keyboard.h"
#include "platform/screen_dump.h"
#include "platform/speaker.h"

namespace {

using namespace platform;

// The characters of columns from..to of row.
std::string Row(int row, int from = 1, int to = kScreenColumns) {
  // Blanks at the end are kept, so comparisons also check that the cells behind a text are empty.
  std::string text;
  for (int c = from; c <= to; ++c) text += static_cast<char>(GetCell(c, row).ch);
  return text;
}

class ScreenTest : public ::testing::Test {
 protected:
  // The test backend must be on before full screen starts. Every test gets a fresh start, so no
  // cursor, window or tone is carried over.
  void SetUp() override {
    test_console::Start();
    StartFullScreen();
  }
  void TearDown() override { test_console::Stop(); }
};

// Does not use the fixture, because that would switch to full screen and this is about stream
// mode.
TEST(ScreenStreamTest, NothingIsStreamedWhileTheTestBackendIsOn) {
  test_console::Start();
  ::testing::internal::CaptureStdout();
  SetTextAttribute(0x1E);
  ScreenWrite("a line\nanother");
  GotoXY(1, 1);
  ClrEol();
  ScreenSync();
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
  EXPECT_EQ(Row(2, 1, 7), "another");
  test_console::Stop();
}

TEST_F(ScreenTest, StartsBlankWithTheCursorTopLeft) {
  EXPECT_EQ(Row(1), std::string(80, ' '));
  EXPECT_EQ(GetCell(80, 25), (Cell{' ', 0x07}));
  EXPECT_EQ(WhereX(), 1);
  EXPECT_EQ(WhereY(), 1);
  EXPECT_EQ(TextAttribute(), 0x07);
  EXPECT_EQ(CurrentWindow(), (TextWindow{1, 1, 80, 25}));
}

TEST_F(ScreenTest, WriteWrapsAtTheWindowEdgeAndScrollsTheWindow) {
  // The window holds 15 characters, so the 16th, "p", is the one that scrolls it. The rows are
  // read from column 9 to 15, one more on each side, to show that nothing spills over the edges.
  SetWindow(10, 5, 14, 7);
  SetTextAttribute(0x1E);
  ScreenWrite("abcdefghijklmnopq");
  // 5 columns by 3 rows: "abcde" scrolled away, then "fghij", "klmno", "pq".
  EXPECT_EQ(Row(5, 9, 15), " fghij ");
  EXPECT_EQ(Row(6, 9, 15), " klmno ");
  EXPECT_EQ(Row(7, 9, 15), " pq    ");
  EXPECT_EQ(GetCell(10, 5).attribute, 0x1E);
  EXPECT_EQ(GetCell(12, 7).attribute, 0x1E);  // the row that came in takes the attribute
  EXPECT_EQ(GetCell(9, 5).attribute, 0x07);
  EXPECT_EQ(WhereX(), 3);
  EXPECT_EQ(WhereY(), 3);
  // The same place in screen coordinates: 10 + 3 - 1 = 12, and row 5 + 3 - 1 = 7.
  EXPECT_EQ(CursorColumn(), 12);
  EXPECT_EQ(CursorRow(), 7);
}

TEST_F(ScreenTest, ControlCodesMoveTheCursorOrRingAndOthersAreCells) {
  // The backspace moves without erasing, so X replaces c; the return lets Y replace a; the line
  // feed also goes to column 1. The bell takes no cell, while 01 and the tab are stored as glyphs.
  ScreenWrite("abc\bX\rY\nZ\x07\x01\t");
  EXPECT_EQ(Row(1, 1, 4), "YbX ");
  EXPECT_EQ(Row(2, 1, 4), "Z\x01\t ");
  ScreenWrite("\b\b\b\b\b");
  EXPECT_EQ(WhereX(), 1);  // not past the window's edge
  // Has to be an ASSERT, since the next lines read the first element. A frequency of 0 marks a
  // bell.
  ASSERT_EQ(test_console::Tones().size(), 1u);
  EXPECT_EQ(test_console::Tones()[0].frequency, 0);
  EXPECT_EQ(FormatToneRecord(test_console::Tones()[0]), "0 ms: bell\n");
}

TEST_F(ScreenTest, GotoAndWhereAreRelativeToTheWindow) {
  SetWindow(2, 2, 79, 23);
  GotoXY(5, 3);
  EXPECT_EQ(CursorColumn(), 6);
  EXPECT_EQ(CursorRow(), 4);
  EXPECT_EQ(WhereX(), 5);
  EXPECT_EQ(WhereY(), 3);
  // The window is 78 columns by 22 rows, so 79 and 23 are each just one too far. An ignored call
  // changes neither coordinate, even if the other one is valid.
  GotoXY(79, 1);  // outside the window: ignored
  GotoXY(0, 1);
  GotoXY(1, 23);
  EXPECT_EQ(WhereX(), 5);
  EXPECT_EQ(WhereY(), 3);
  SetWindow(5, 5, 4, 6);  // empty: ignored
  SetWindow(1, 1, 81, 25);
  EXPECT_EQ(CurrentWindow(), (TextWindow{2, 2, 79, 23}));
}

TEST_F(ScreenTest, ClearToEndOfLineAndClearUseTheAttributeInsideTheWindow) {
  ScreenWrite(std::string(80, 'x'));
  SetWindow(11, 1, 20, 3);
  SetTextAttribute(0x4F);
  // Column 4 of the window is column 14 of the screen, so ClrEol blanks 14 to 20 and leaves the x
  // at 21 and beyond.
  GotoXY(4, 1);
  ClrEol();
  EXPECT_EQ(Row(1, 9, 22), "xxxxx       xx");
  EXPECT_EQ(GetCell(14, 1), (Cell{' ', 0x4F}));
  EXPECT_EQ(GetCell(13, 1), (Cell{'x', 0x07}));
  EXPECT_EQ(WhereX(), 4);
  ClrScr();
  EXPECT_EQ(Row(1, 9, 22), "xx          xx");
  EXPECT_EQ(GetCell(11, 3), (Cell{' ', 0x4F}));
  EXPECT_EQ(GetCell(10, 3), (Cell{' ', 0x07}));
  // ClrScr also takes the cursor to the window's top left corner, which ClrEol does not.
  EXPECT_EQ(CursorColumn(), 11);
  EXPECT_EQ(CursorRow(), 1);
}

TEST_F(ScreenTest, InsertAndDeleteLineMoveTheRowsBelowInsideTheWindow) {
  for (char c : std::string("abcd")) {
    ScreenWrite(std::string(3, c));
    ScreenWrite("\n");
  }
  // Only columns 2 and 3 move; the first letter of each row stays. InsLine pushes "dd" out at the
  // bottom for good, so the two DelLine calls bring up "cc" and then blanks.
  SetWindow(2, 1, 3, 4);
  GotoXY(1, 2);
  InsLine();
  EXPECT_EQ(Row(1, 1, 3) + Row(2, 1, 3) + Row(3, 1, 3) + Row(4, 1, 3), "aaab  cbbdcc");
  DelLine();
  DelLine();
  EXPECT_EQ(Row(1, 1, 3) + Row(2, 1, 3) + Row(3, 1, 3) + Row(4, 1, 3), "aaabccc  d  ");
  EXPECT_EQ(WhereY(), 2);
}

TEST_F(ScreenTest, ColoursSetPartsOfTheAttribute) {
  // The low four bits are the text colour, the next three the background and the top bit blinking.
  // Adding 128 to colour 14 therefore turns 4F into CE, with the background kept.
  SetTextAttribute(0x1E);
  SetTextColor(15);
  EXPECT_EQ(TextAttribute(), 0x1F);
  SetTextBackground(4);
  EXPECT_EQ(TextAttribute(), 0x4F);
  SetTextColor(14 + 128);
  EXPECT_EQ(TextAttribute(), 0xCE);
}

TEST_F(ScreenTest, DirectCellWritesStayOnTheScreenAndLeaveTheCursor) {
  // Text is cut at the screen's edges, not wrapped: three of the four glyphs fit in 78 to 80. From
  // column -1, only the third character reaches column 1.
  PutText(78, 2, "\xDA\xC4\xC4\xBF", 0x71);
  PutText(-1, 3, "abc", 0x70);
  PutCell(81, 1, Cell{'x', 0x70});
  PutCell(1, 26, Cell{'x', 0x70});
  EXPECT_EQ(Row(2, 77, 80), " \xDA\xC4\xC4");
  EXPECT_EQ(GetCell(78, 2).attribute, 0x71);
  EXPECT_EQ(Row(3, 1, 2), "c ");
  EXPECT_EQ(Row(1, 80, 80), " ");
  // Video memory runs row by row, so this cell has index 80 + 77 = 157.
  EXPECT_EQ(ScreenCells()[(2 - 1) * 80 + (78 - 1)].ch, 0xDA);
  // Reading outside the screen is allowed and gives a default cell.
  EXPECT_EQ(GetCell(0, 0), Cell{});
  EXPECT_EQ(CursorColumn(), 1);
  EXPECT_EQ(CursorRow(), 1);
}

TEST_F(ScreenTest, SavedStateComesBack) {
  SetWindow(5, 5, 20, 10);
  GotoXY(3, 4);
  SetTextAttribute(0x1E);
  ScreenState saved = SaveScreenState();
  SetWindow(1, 1, 80, 25);
  SetTextAttribute(0x70);
  // This place lies outside the saved window, which is 16 by 6, so the restore has to bring back
  // window and cursor together.
  GotoXY(40, 20);
  RestoreScreenState(saved);
  EXPECT_EQ(CurrentWindow(), (TextWindow{5, 5, 20, 10}));
  EXPECT_EQ(WhereX(), 3);
  EXPECT_EQ(WhereY(), 4);
  EXPECT_EQ(TextAttribute(), 0x1E);
}

TEST_F(ScreenTest, DumpShowsGlyphsCursorWindowAndAttributeRuns) {
  // These bytes are glyph codes of the text screen; the dump writes them as UTF-8.
  PutText(1, 1, "\xC9\xCD\xBB\x01", 0x1E);
  SetWindow(2, 3, 40, 20);
  // The dump gives the cursor in screen coordinates: 2, 2 in a window that starts at 2, 3 is 3, 4.
  GotoXY(2, 2);
  SetTextAttribute(0x4A);
  std::string dump = FormatScreenDump(7);
  std::string blank_row = "|" + std::string(80, ' ') + "|\n";
  std::string expected = "screen 7\ncursor 3 4\nwindow 2 3 40 20\nattribute 4A\n";
  expected += " 1|╔═╗☺" + std::string(76, ' ') + "|\n";
  for (int r = 2; r <= 25; ++r) expected += (r < 10 ? " " : "") + std::to_string(r) + blank_row;
  // Runs are attribute*length and add up to 80 columns. Attribute 4A is not among them, as setting
  // it changes no cell already there.
  expected += " 1 1E*4 07*76\n";
  for (int r = 2; r <= 25; ++r) expected += (r < 10 ? " " : "") + std::to_string(r) + " 07*80\n";
  EXPECT_EQ(dump, expected + "\n");
}

TEST_F(ScreenTest, KeysComeFromTheQueueAtTheirTimesAndEndAsEnter) {
  test_console::QueueText("a");
  // An extended key is read in two steps, first 0 and then its scan code, and KeyPressed stays
  // true in between.
  test_console::QueueExtended(scan::kF10, 500);
  EXPECT_TRUE(KeyPressed());
  EXPECT_EQ(ReadKey(), 'a');
  EXPECT_FALSE(KeyPressed());  // F10 comes at 500 ms
  DelayMs(400);
  EXPECT_FALSE(KeyPressed());
  EXPECT_EQ(ReadKey(), 0);  // waits until 500 ms
  EXPECT_EQ(NowMs(), 500u);
  EXPECT_TRUE(KeyPressed());
  EXPECT_EQ(ReadKey(), scan::kF10);
  EXPECT_FALSE(KeyInputEnded());
  EXPECT_FALSE(KeyPressed());
  // With the queue used up, ReadKey returns Enter instead of waiting forever, and only that read
  // makes KeyInputEnded true.
  EXPECT_EQ(ReadKey(), 13);
  EXPECT_TRUE(KeyInputEnded());
}

TEST_F(ScreenTest, TonesAndDelaysMoveTheVirtualClock) {
  DelayMs(250);
  Tone(700, 60);
  Tone(900, 80);
  // A negative delay does not turn the clock back: 250 + 60 + 80 = 390. Each tone is recorded with
  // its starting time and moves the clock on by its length.
  DelayMs(-5);
  EXPECT_EQ(NowMs(), 390u);
  std::vector<ToneRecord> expected = {{250, 700, 60}, {310, 900, 80}};
  EXPECT_EQ(test_console::Tones(), expected);
  EXPECT_EQ(FormatToneRecord(expected[1]), "310 ms: tone 900 Hz, 80 ms\n");
}

TEST_F(ScreenTest, RandomNumbersStayInRangeAndRepeatWithTheSeed) {
  SetRandomSeed(42);
  std::vector<int> first;
  for (int i = 0; i < 50; ++i) first.push_back(Random(600));
  SetRandomSeed(42);
  for (int i = 0; i < 50; ++i) {
    EXPECT_EQ(Random(600), first[i]);
    EXPECT_GE(first[i], 0);
    EXPECT_LT(first[i], 600);
  }
  // An empty range gives 0.
  EXPECT_EQ(Random(0), 0);
}

}  // namespace
