// The text window and the editing commands: cursor and window bookkeeping, typing, split
// and join, line deletion, the block, find and substitute.
#include "editor/editing.h"

#include <gtest/gtest.h>

#include "editor/tests/editor_test_support.h"

namespace editor::testing {
namespace {

class EditingTest : public EditorTest {
 protected:
  // The window must be set before Redraw, which draws into the window in force. Loading again
  // within a test replaces the text but does not reset the beep count, so later counts in a test
  // are running totals.
  void Load(const std::vector<std::string>& lines) {
    LoadLines(text_, lines);
    SetTextAttribute(Palette().text);
    UseTextWindow();
    Redraw(text_);
  }
  void Press(uint8_t ch) { EditKey(text_, ch, kOrdinaryScan); }
  void PressExtended(uint8_t scan, int times = 1) {
    // Character 0 marks an extended key, for which the scan code decides.
    for (int i = 0; i < times; ++i) EditKey(text_, 0, scan);
  }
  void TypeText(const std::string& s) {
    for (char c : s) Press(static_cast<uint8_t>(c));
  }
  // A key that reads answers from boxes: the answers are queued first.
  void PressWithAnswers(uint8_t ch, const std::string& answers) {
    // The answers go in first because EditKey does not return until its boxes are answered. A key
    // left over afterwards means that fewer questions were asked than the test expects.
    Type(answers);
    Press(ch);
    EXPECT_FALSE(KeyWaiting());
  }
  std::vector<std::string> Lines() const { return TextLines(text_); }
  // The text shown in window row `row` (screen columns 2 to 79).
  std::string WindowRow(int row) { return ScreenText(row + 1, 2, 79); }
  // Column counts in the line and x in the window; they are tied by column = offset + x - 1, so
  // offset 25 and x 77 give column 101.
  void ExpectCursor(int line_number, int column, int x, int y) {
    EXPECT_EQ(text_.line_number, line_number);
    EXPECT_EQ(text_.column, column);
    EXPECT_EQ(text_.x, x);
    EXPECT_EQ(text_.y, y);
  }

  Text text_;
};

std::vector<std::string> Numbered(int count) {
  std::vector<std::string> lines;
  for (int i = 1; i <= count; ++i) lines.push_back("line " + std::to_string(i));
  return lines;
}

// s must not be longer than width: the unsigned difference would wrap and the string constructor
// would throw.
std::string Padded(const std::string& s, size_t width = 78) {
  return s + std::string(width - s.size(), ' ');
}

TEST_F(EditingTest, NewTextAndRedraw) {
  NewBuffer(text_);
  AppendSpareLines(text_);
  ResetPosition(text_);
  // A new text is one line holding a single blank, not an empty list, so there is a line for the
  // cursor to stand on.
  EXPECT_EQ(Lines(), std::vector<std::string>{" "});
  Load({"alpha", "beta"});
  EXPECT_EQ(WindowRow(1), Padded("alpha"));
  EXPECT_EQ(WindowRow(2), Padded("beta"));
  EXPECT_EQ(WindowRow(22), Padded(""));
  EXPECT_EQ(AttributeAt(2, 2), 0x1E);
  EXPECT_EQ(AttributeAt(79, 23), 0x1E);
  // Columns 1 and 80 belong to the frame; Redraw leaves them alone.
  EXPECT_EQ(AttributeAt(80, 2), 0x07);
  EXPECT_EQ(AttributeAt(1, 2), 0x07);
  ExpectCursor(1, 1, 1, 1);
  // Counting starts at 1 for the top line itself. The text has two lines, so bottom is a spare
  // line here: the window needs 22 linked lines even for a short text.
  int shown = 1;
  for (const Line* line = text_.top; line != text_.bottom; line = line->next) ++shown;
  EXPECT_EQ(shown, 22);
}

TEST_F(EditingTest, ALongLineShowsTheMarkUntilEnd) {
  std::string line;
  for (int i = 0; i < 100; ++i) line += static_cast<char>('A' + i % 26);
  Load({line, "short"});
  // The window is 78 columns wide; a line that goes on beyond it shows 77 characters and the mark
  // in the last column.
  EXPECT_EQ(ScreenText(2, 2, 78), line.substr(0, 77));
  EXPECT_EQ(CharAt(79, 2), kContinuationMark);
  PressExtended(kScanEnd);
  // End puts the cursor after the last character, column 101, and x goes no further than 77, so
  // the offset is 101 - 77 + 1 = 25.
  EXPECT_EQ(text_.offset, 25);
  ExpectCursor(1, 101, 77, 1);
  // From character 25 on, 76 characters are left; they fit, so no mark is shown.
  EXPECT_EQ(ScreenText(2, 2, 79), Padded(line.substr(24)));
  // The sideways offset holds for the whole window, and "short" has nothing at column 25.
  EXPECT_EQ(ScreenText(3, 2, 79), Padded(""));
  PressExtended(kScanHome);
  EXPECT_EQ(text_.offset, 1);
  ExpectCursor(1, 1, 1, 1);
  EXPECT_EQ(CharAt(79, 2), kContinuationMark);
}

TEST_F(EditingTest, RightAndLeftScrollTheWindowSideways) {
  Load({std::string(90, 'x') + "END"});
  // 76 steps from column 1 reach x = 77, the last place before the window has to scroll.
  PressExtended(kScanRight, 76);
  ExpectCursor(1, 77, 77, 1);
  EXPECT_EQ(text_.offset, 1);
  PressExtended(kScanRight);
  ExpectCursor(1, 78, 77, 1);
  EXPECT_EQ(text_.offset, 2);
  EXPECT_EQ(CharAt(79, 2), kContinuationMark);
  // Now at column 93, the last character of the line; 17 + 77 - 1 = 93.
  PressExtended(kScanRight, 15);
  EXPECT_EQ(text_.offset, 17);
  EXPECT_EQ(ScreenText(2, 76, 79), "END ");
  // Going left, the window stands still until x is 1, and then scrolls by one column for each
  // step.
  PressExtended(kScanLeft, 76);
  ExpectCursor(1, 17, 1, 1);
  PressExtended(kScanLeft);
  ExpectCursor(1, 16, 1, 1);
  EXPECT_EQ(text_.offset, 16);
  EXPECT_EQ(BeepCount(), 0);
  PressExtended(kScanHome);
  PressExtended(kScanLeft);
  EXPECT_EQ(BeepCount(), 1);
  // From column 1, 127 steps reach column 128; the other 3 beep, which with the earlier beep makes
  // 4.
  PressExtended(kScanRight, 130);
  EXPECT_EQ(text_.column, 128);
  EXPECT_EQ(BeepCount(), 4);
}

TEST_F(EditingTest, DownScrollsFromRow20AndKeypad5IsDown) {
  Load(Numbered(40));
  PressExtended(kScanDown, 18);
  ExpectCursor(19, 1, 1, 19);
  PressExtended(kScanDown);
  ExpectCursor(20, 1, 1, 20);
  EXPECT_EQ(text_.top->text, "line 1");
  // Row 20 is the lowest row Down moves to while more text follows: the line changes, y stays and
  // the window moves, with two lines still in view below the cursor.
  PressExtended(kScanDown);
  ExpectCursor(21, 1, 1, 20);
  EXPECT_EQ(text_.top->text, "line 2");
  EXPECT_EQ(text_.bottom->text, "line 23");
  EXPECT_EQ(WindowRow(1), Padded("line 2"));
  EXPECT_EQ(WindowRow(22), Padded("line 23"));
  PressExtended(kScanKeypad5);
  ExpectCursor(22, 1, 1, 20);
  EXPECT_EQ(WindowRow(1), Padded("line 3"));
  EXPECT_EQ(WindowRow(22), Padded("line 24"));
  // Up scrolls back from window row 3 on.
  PressExtended(kScanUp, 16);
  ExpectCursor(6, 1, 1, 4);
  PressExtended(kScanUp);
  ExpectCursor(5, 1, 1, 3);
  EXPECT_EQ(text_.top->text, "line 3");
  // At row 3 Up scrolls instead of moving, as long as there are lines above the window.
  PressExtended(kScanUp);
  ExpectCursor(4, 1, 1, 3);
  EXPECT_EQ(text_.top->text, "line 2");
  EXPECT_EQ(WindowRow(1), Padded("line 2"));
  EXPECT_EQ(WindowRow(22), Padded("line 23"));
  PressExtended(kScanUp, 3);
  ExpectCursor(1, 1, 1, 1);
  EXPECT_EQ(BeepCount(), 0);
  PressExtended(kScanUp);
  EXPECT_EQ(BeepCount(), 1);
}

TEST_F(EditingTest, TheCursorStaysOnTheTextAndTheSpareLinesShowBelowIt) {
  Load({"one", "two"});
  // One step moves to "two"; the other two beep, because the spare lines are shown but cannot be
  // entered.
  PressExtended(kScanDown, 3);
  ExpectCursor(2, 1, 1, 2);
  EXPECT_EQ(BeepCount(), 2);
  PressExtended(kScanPgDn);
  EXPECT_EQ(BeepCount(), 3);
  ExpectCursor(2, 1, 1, 2);
  EXPECT_EQ(WindowRow(22), Padded(""));
}

TEST_F(EditingTest, PageDownAndPageUpMoveFifteenLines) {
  Load(Numbered(50));
  PressExtended(kScanDown, 2);
  PressExtended(kScanPgDn);
  // Cursor and top both move by 15, from 3 to 18 and from 1 to 16, so the cursor keeps its window
  // row.
  ExpectCursor(18, 1, 1, 3);
  EXPECT_EQ(text_.top->text, "line 16");
  EXPECT_EQ(WindowRow(1), Padded("line 16"));
  PressExtended(kScanPgDn, 2);
  ExpectCursor(48, 1, 1, 3);
  PressExtended(kScanPgDn);
  ExpectCursor(50, 1, 1, 3);
  EXPECT_EQ(BeepCount(), 1);
  PressExtended(kScanPgUp);
  ExpectCursor(35, 1, 1, 3);
  PressExtended(kScanPgUp, 3);
  ExpectCursor(3, 1, 1, 3);
  EXPECT_EQ(text_.top, text_.first);
  EXPECT_EQ(BeepCount(), 2);
}

TEST_F(EditingTest, TypingInsertsOverwritesAndPadsWithBlanks) {
  Load({"abc"});
  // The cursor may go past the end of a line: column 10 here, with 3 characters in the line.
  // Typing fills the gap with 6 blanks; moving alone changes nothing.
  PressExtended(kScanRight, 9);
  TypeText("X");
  EXPECT_EQ(Lines()[0], "abc      X");
  ExpectCursor(1, 11, 11, 1);
  PressExtended(kScanHome);
  TypeText("12");
  EXPECT_EQ(Lines()[0], "12abc      X");
  PressExtended(kScanIns);
  TypeText("34");
  EXPECT_EQ(Lines()[0], "1234c      X");
  EXPECT_EQ(WindowRow(1), Padded("1234c      X"));
  EXPECT_TRUE(text_.modified);
  PressExtended(kScanDel);
  EXPECT_EQ(Lines()[0], "1234      X");
  PressExtended(kScanEnd);
  // After End there is no character under the cursor, so Del neither shortens the line nor joins
  // it with the next.
  PressExtended(kScanDel);
  EXPECT_EQ(Lines()[0], "1234      X");
  // A character code above 127 is text too and is stored as it is.
  TypeText("\xE9");
  EXPECT_EQ(Lines()[0], "1234      X\xE9");
}

TEST_F(EditingTest, InsertingIntoA127CharacterLineBeepsAndStillMovesRight) {
  Load({std::string(127, 'a')});
  // Inserting in the middle stops at 127 characters, while a character typed at the end may be the
  // 128th, as the next test shows.
  TypeText("b");
  EXPECT_EQ(Lines()[0], std::string(127, 'a'));
  EXPECT_EQ(BeepCount(), 1);
  EXPECT_EQ(text_.column, 2);
  PressExtended(kScanIns);
  // Overwriting does not lengthen the line, so it works at this length. The character lands in
  // column 2, where the refused one left the cursor.
  TypeText("b");
  EXPECT_EQ(Lines()[0], "ab" + std::string(125, 'a'));
}

TEST_F(EditingTest, NoCharacterIsAddedPastColumn128) {
  Load({std::string(127, 'a')});
  PressExtended(kScanEnd);
  TypeText("b");
  EXPECT_EQ(Lines()[0], std::string(127, 'a') + "b");
  // The cursor cannot step right from column 128, so it stays on the b just typed; End can still
  // put it at 129.
  ExpectCursor(1, 128, 77, 1);
  PressExtended(kScanEnd);
  EXPECT_EQ(text_.column, 129);
  TypeText("c");
  EXPECT_EQ(Lines()[0].size(), 128u);
  EXPECT_EQ(text_.column, 129);
  EXPECT_EQ(BeepCount(), 2);
}

TEST_F(EditingTest, EnterSplitsInInsertModeAndOnlyGoesHomeInOverwriteMode) {
  Load({"hello world", "next"});
  PressExtended(kScanRight, 5);
  Press(kKeyEnter);
  // The split is at the cursor, column 6, so the blank goes to the new line and is not trimmed.
  EXPECT_EQ(Lines(), (std::vector<std::string>{"hello", " world", "next"}));
  ExpectCursor(2, 1, 1, 2);
  EXPECT_EQ(WindowRow(2), Padded(" world"));
  // In column 1 the split leaves an empty line behind and the text moves down with the cursor.
  Press(kKeyEnter);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"hello", "", " world", "next"}));
  ExpectCursor(3, 1, 1, 3);
  PressExtended(kScanIns);
  PressExtended(kScanEnd);
  Press(kKeyEnter);
  EXPECT_EQ(Lines().size(), 4u);
  ExpectCursor(3, 1, 1, 3);
}

TEST_F(EditingTest, BackspaceDeletesAndJoinsBelowTheLimit) {
  Load({"abcdef"});
  PressExtended(kScanRight, 3);
  Press(kKeyBackspace);
  EXPECT_EQ(Lines()[0], "abdef");
  ExpectCursor(1, 3, 3, 1);

  // 66 + 60 = 126 characters may be joined; the 127 of the next case are refused with a beep and
  // nothing moves.
  Load({std::string(66, 'p'), std::string(60, 'c')});
  PressExtended(kScanDown);
  Press(kKeyBackspace);
  EXPECT_EQ(Lines(), std::vector<std::string>{std::string(66, 'p') + std::string(60, 'c')});
  // The cursor stands on the first character that came from the lower line, column 66 + 1.
  ExpectCursor(1, 67, 67, 1);

  Load({std::string(66, 'p'), std::string(61, 'c')});
  PressExtended(kScanDown);
  Press(kKeyBackspace);
  EXPECT_EQ(Lines().size(), 2u);
  ExpectCursor(2, 1, 1, 2);
  EXPECT_EQ(BeepCount(), 1);

  Load({"first"});
  // There is no line above to join with, so the key beeps; the count includes the refused join.
  Press(kKeyBackspace);
  EXPECT_EQ(Lines(), std::vector<std::string>{"first"});
  EXPECT_EQ(BeepCount(), 2);
}

TEST_F(EditingTest, JoiningAtTheTopOfTheWindowScrollsItBack) {
  Load(Numbered(30));
  PressExtended(kScanPgDn);
  ExpectCursor(16, 1, 1, 1);
  // The line above is out of view, so the join must move the top as well; otherwise top would
  // point to the removed line.
  ASSERT_EQ(text_.top, text_.current);
  Press(kKeyBackspace);
  EXPECT_EQ(text_.current->text, "line 15line 16");
  ExpectCursor(15, 8, 8, 1);
  EXPECT_EQ(text_.top, text_.current);
  EXPECT_EQ(WindowRow(1), Padded("line 15line 16"));
  EXPECT_EQ(WindowRow(2), Padded("line 17"));
  EXPECT_EQ(Lines().size(), 29u);
}

TEST_F(EditingTest, CtrlYDeletesLines) {
  Load({"a", "b", "c"});
  PressExtended(kScanDown);
  Press(kCtrlY);
  // The line below takes the place of the deleted one, so the line number stays 2.
  EXPECT_EQ(Lines(), (std::vector<std::string>{"a", "c"}));
  ExpectCursor(2, 1, 1, 2);
  EXPECT_EQ(text_.current->text, "c");
  Press(kCtrlY);
  // After the last line is deleted there is none below, so the cursor goes up to the line before.
  EXPECT_EQ(Lines(), (std::vector<std::string>{"a"}));
  ExpectCursor(1, 1, 1, 1);
  Press(kCtrlY);
  // The only line is emptied, not removed: the text keeps at least one line.
  EXPECT_EQ(Lines(), (std::vector<std::string>{""}));
  EXPECT_TRUE(text_.modified);

  Load({"a", "b"});
  Press(kCtrlY);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"b"}));
  // Deleting the first line must move first, top and current together, as all three pointed to it.
  EXPECT_EQ(text_.first, text_.current);
  EXPECT_EQ(text_.top, text_.current);
  EXPECT_EQ(WindowRow(1), Padded("b"));
  EXPECT_EQ(WindowRow(2), Padded(""));
}

TEST_F(EditingTest, CtrlYOnTheTopLineMakesTheNextLineTheTop) {
  Load(Numbered(40));
  PressExtended(kScanPgDn);
  // The cursor is in row 1, above the scrolling row, so each Up scrolls and the current line stays
  // the top one.
  PressExtended(kScanUp, 3);
  ASSERT_EQ(text_.current, text_.top);
  ASSERT_EQ(text_.current->text, "line 13");
  ExpectCursor(13, 1, 1, 1);
  Press(kCtrlY);
  EXPECT_EQ(text_.top->text, "line 14");
  EXPECT_EQ(text_.current, text_.top);
  EXPECT_EQ(WindowRow(1), Padded("line 14"));
  // The window fills up from below: 14 + 21 = 35.
  EXPECT_EQ(WindowRow(22), Padded("line 35"));
  ExpectCursor(13, 1, 1, 1);
  PressExtended(kScanUp);
  EXPECT_EQ(text_.current->text, "line 12");
  EXPECT_EQ(WindowRow(1), Padded("line 12"));
  EXPECT_EQ(WindowRow(2), Padded("line 14"));

  // The last text line on the window's top row: the cursor moves up onto the line before it.
  Load(Numbered(16));
  PressExtended(kScanPgDn);
  ASSERT_EQ(text_.current->next, text_.end_marker);
  ASSERT_EQ(text_.current, text_.top);
  Press(kCtrlY);
  EXPECT_EQ(Lines(), Numbered(15));
  EXPECT_EQ(text_.current->text, "line 15");
  EXPECT_EQ(text_.top, text_.current);
  ExpectCursor(15, 1, 1, 1);
  EXPECT_EQ(WindowRow(1), Padded("line 15"));
  EXPECT_EQ(WindowRow(2), Padded(""));
}

TEST_F(EditingTest, BlockOfMoreRowsThanTheTextCutsItAllAndPastesItBack) {
  Load({"one", "two"});
  PressWithAnswers(kCtrlB, "3\r");
  // Cutting everything leaves the same single blank line as a new text. Pasting goes before the
  // current line, so that blank line ends up last.
  EXPECT_EQ(Lines(), std::vector<std::string>{" "});
  EXPECT_TRUE(text_.modified);
  Press(kCtrlP);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"one", "two", " "}));
  ExpectCursor(1, 1, 1, 1);
  EXPECT_EQ(text_.find_text, "");
}

TEST_F(EditingTest, BlockMovesAndCopiesLines) {
  Load({"a", "b", "c", "d", "e"});
  PressExtended(kScanDown);
  PressWithAnswers(kCtrlB, "2\r");
  EXPECT_EQ(Lines(), (std::vector<std::string>{"a", "d", "e"}));
  ExpectCursor(2, 1, 1, 2);
  PressExtended(kScanDown);
  Press(kCtrlP);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"a", "d", "b", "c", "e"}));
  ExpectCursor(3, 1, 1, 3);
  EXPECT_EQ(WindowRow(3), Padded("b"));
  PressExtended(kScanUp, 2);
  Press(kCtrlP);
  // Pasting does not empty the block, so the same lines can be inserted again, here before the
  // first line, which moves `first`.
  EXPECT_EQ(Lines(), (std::vector<std::string>{"b", "c", "a", "d", "b", "c", "e"}));
  EXPECT_EQ(text_.first, text_.current);
  EXPECT_EQ(WindowRow(1), Padded("b"));

  // A block reaching the end of the text leaves the cursor on the line before it.
  PressExtended(kScanDown, 5);
  // The count 9 is more than the two lines from the cursor to the end, so it takes what is there.
  PressWithAnswers(kCtrlB, "9\r");
  EXPECT_EQ(Lines(), (std::vector<std::string>{"b", "c", "a", "d", "b"}));
  ExpectCursor(5, 1, 1, 5);
  // A count below 1 takes one line; 0 takes none.
  PressExtended(kScanUp, 4);
  PressWithAnswers(kCtrlB, "-4\r");
  EXPECT_EQ(Lines(), (std::vector<std::string>{"c", "a", "d", "b"}));
  PressWithAnswers(kCtrlB, "0\r");
  EXPECT_EQ(Lines().size(), 4u);
  // The last paste gives "b", so a count of 0 also left the earlier block in place.
  Press(kCtrlP);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"b", "c", "a", "d", "b"}));
}

TEST_F(EditingTest, BlockQuestionNumbersTheRowsAndAsksUntilANumber) {
  Load(Numbered(30));
  PressExtended(kScanDown, 9);
  Type("abc\r");
  Type("\r");
  Type("1 2\r");
  Type("2\r");
  Press(kCtrlB);
  EXPECT_FALSE(KeyWaiting());
  EXPECT_EQ(Lines().size(), 28u);
  EXPECT_EQ(text_.current->text, "line 12");

  // The numbers stand in column 1 from the current line to screen row 23; ESC ends.
  Key(kKeyEsc);
  Press(kCtrlB);
  // The cursor is in window row 10, which is screen row 11, and the numbers start there.
  EXPECT_EQ(CharAt(1, 11), '1');
  EXPECT_EQ(AttributeAt(1, 11), 0x4F);
  EXPECT_EQ(CharAt(1, 19), '9');
  // Row 20 has number 10 and row 23 number 13; the check looks at their first digit.
  EXPECT_EQ(CharAt(1, 20), '1');
  EXPECT_EQ(CharAt(1, 23), '1');
  EXPECT_EQ(CharAt(1, 10), ' ');
  EXPECT_EQ(Lines().size(), 28u);
  EXPECT_EQ(WindowRow(1), Padded("line 1"));
}

TEST_F(EditingTest, CutBlockOnTheTopLineMakesTheNextLineTheTop) {
  Load(Numbered(40));
  PressExtended(kScanPgDn);
  PressExtended(kScanUp, 3);
  ASSERT_EQ(text_.current, text_.top);
  PressWithAnswers(kCtrlB, "2\r");
  EXPECT_EQ(text_.top->text, "line 15");
  EXPECT_EQ(text_.current, text_.top);
  EXPECT_EQ(WindowRow(1), Padded("line 15"));
  PressExtended(kScanUp);
  EXPECT_EQ(WindowRow(1), Padded("line 12"));
  EXPECT_EQ(WindowRow(2), Padded("line 15"));
}

TEST_F(EditingTest, FindMovesToTheNextMatchAfterTheCursor) {
  Load(Numbered(30));
  PressWithAnswers(kCtrlF, "ne 2\r");
  ExpectCursor(2, 3, 3, 2);
  // The box starts with the last search text, so Enter alone searches on after the current match.
  PressWithAnswers(kCtrlF, "\r");
  ExpectCursor(20, 3, 3, 20);
  EXPECT_EQ(text_.find_text, "ne 2");
  PressWithAnswers(kCtrlF, "\r");
  ExpectCursor(21, 3, 3, 20);
  EXPECT_EQ(WindowRow(1), Padded("line 2"));
  EXPECT_EQ(BeepCount(), 0);
}

TEST_F(EditingTest, FindWithoutAMatchBeepsTwiceAndEndsOnTheLastCharacter) {
  Load({"abc", "LINE", "last line"});
  PressWithAnswers(kCtrlF, "line\r");
  // Case counts: "LINE" is passed over and the match is at column 6 of "last line".
  ExpectCursor(3, 6, 6, 3);
  PressWithAnswers(kCtrlF, "\r");
  ExpectCursor(3, 9, 9, 3);
  EXPECT_EQ(BeepCount(), 2);
  // ESC gives up the search itself, so there is neither a beep nor a move.
  PressWithAnswers(kCtrlF, "\x1b");
  EXPECT_EQ(BeepCount(), 2);
  ExpectCursor(3, 9, 9, 3);
}

TEST_F(EditingTest, SubstituteReplacesEveryMatchAfterTheCursor) {
  Load({"a a"});
  PressWithAnswers(kCtrlS, "a\raa\r");
  // The first a is under the cursor and the search starts after it, so it stays. The cursor then
  // stands on the last character put in, so the new "aa" is not searched again; otherwise
  // replacing a by aa would never end. The two beeps are those of the final search without a
  // match.
  EXPECT_EQ(Lines(), std::vector<std::string>{"a aa"});
  EXPECT_EQ(BeepCount(), 2);
  ExpectCursor(1, 4, 4, 1);

  Load({"x cat", "cat cat", "dog"});
  PressWithAnswers(kCtrlS, "cat\rdog\r");
  EXPECT_EQ(Lines(), (std::vector<std::string>{"x dog", "dog dog", "dog"}));
  ExpectCursor(3, 3, 3, 3);
  EXPECT_EQ(WindowRow(2), Padded("dog dog"));
  EXPECT_EQ(text_.find_text, "cat");
  EXPECT_EQ(text_.replacement_text, "dog");

  Load({"xabab"});
  // The boxes start with the last answers and typing overwrites them: "ab" typed over "cat" would
  // search for "abt".
  text_.find_text.clear();
  text_.replacement_text.clear();
  // An empty replacement leaves the cursor on the character after the match, and the next
  // search starts after it.
  PressWithAnswers(kCtrlS, "ab\r\r");
  // Removing the first "ab" leaves the cursor on the a of the second, so the search starts at its
  // b and finds nothing more.
  EXPECT_EQ(Lines(), std::vector<std::string>{"xab"});
  EXPECT_EQ(BeepCount(), 6);
}

TEST_F(EditingTest, SubstituteThatWouldPassColumn128BeepsAndKeepsTheLine) {
  // 2 + 125 + 1 = 128 characters with two matches; each replacement would make 129.
  std::string full = "xa" + std::string(125, '-') + "a";
  Load({full, "xa"});
  PressWithAnswers(kCtrlS, "a\rbb\r");
  EXPECT_EQ(Lines(), (std::vector<std::string>{full, "xbb"}));
  // One beep for each refused match and two for the end of the search. A refusal does not stop the
  // run: the second line is still changed.
  EXPECT_EQ(BeepCount(), 4);
  EXPECT_TRUE(text_.modified);
}

TEST_F(EditingTest, SubstituteCancelledChangesNothing) {
  Load({"a a"});
  PressWithAnswers(kCtrlS, "\x1b");
  // ESC in the second box also cancels, although the search text was already given.
  PressWithAnswers(kCtrlS, "a\r\x1b");
  EXPECT_EQ(Lines(), std::vector<std::string>{"a a"});
  EXPECT_FALSE(text_.modified);
  EXPECT_EQ(WindowRow(1), Padded("a a"));
}

TEST_F(EditingTest, UnknownKeysBeep) {
  Load({"a"});
  Press(1);
  Press(9);
  Press(kKeyEsc);
  // An extended key without an editing command beeps just as the three characters above do.
  PressExtended(59);
  EXPECT_EQ(BeepCount(), 4);
  EXPECT_EQ(Lines(), std::vector<std::string>{"a"});
  EXPECT_FALSE(text_.modified);
}

TEST_F(EditingTest, RedrawReportsALineListShorterThanTheWindow) {
  Load({"a"});
  // Drop the spare lines after the third: the list ends before row 22.
  Line* third_spare = text_.end_marker->next->next;
  // The rest is freed before the link to it is cleared, so nothing is lost and the list ends
  // properly. One text line and three spare lines are too few for 22 rows.
  FreeChain(third_spare->next);
  third_spare->next = nullptr;
  // The report is written at the cursor; row 1 of the text window is screen row 2.
  GotoXY(1, 1);
  Redraw(text_);
  EXPECT_NE(backend::RowText(2).find("  ERROR S1  "), std::string::npos);
}

TEST_F(EditingTest, RedrawReportsALinkThatDoesNotPointBack) {
  Load({"a", "b", "c"});
  Line* second = text_.first->next;
  // The forward links stay whole, so it is the check of `prev` that must notice the break.
  second->prev = nullptr;
  SetWindow(1, 1, kScreenColumns, kScreenRows);
  // With the window on the whole screen, the report goes to row 25, clear of the text rows.
  GotoXY(1, 25);
  Redraw(text_);
  // The link is mended before the fixture goes on with the list.
  second->prev = text_.first;
  EXPECT_EQ(ScreenText(25, 1, 11), " ERROR S2  ");
}

}  // namespace
}  // namespace editor::testing
