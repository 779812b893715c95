// Run-time error texts and reports, and the exit handler's texts.
#include "runtime/errors.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Holds the report lines that the hook below receives. It outlives a single test, so a test that
// reads it has to clear it first.
std::vector<std::string> g_print_file;
// Each line is copied into a string of its own, so it can be compared later whatever becomes of
// the buffer behind the view.
void CapturePrintLine(std::string_view line) {
  g_print_file.emplace_back(line);
}

TEST(Errors, TextsByNumber) {
  struct Case {
    int n;
    const char* text;
  };
  // Numbers outside 2 to 26, here 0, 27 and -1, get the same text as 20. The spaces at the end of
  // texts such as 15, 18 and 19 belong to them: ERFIL puts the file name directly behind.
  const Case cases[] = {
      {2, "Assignment left side is not list or tree"},
      {3, "List index is not number"},
      {4, "Using [..] not for list"},
      {5, "Index value exceeds list bounds"},
      {6, "Not list or tree after \"::\""},
      {7, "Not atomic name before \"::\""},
      {8, "NULL in left side of assignment"},
      {9, "Not numerical value in left side of \"+:=\" statement"},
      {10, "Not numerical value in right side of \"+:=\" statement"},
      {11, "File specification is not atom"},
      {12, "Too long file specification"},
      {13, "Too much open text files"},
      {14, "File not open for output"},
      {15, "Wrong file name in SAVE statement "},
      {16, "File was not closed before new opening"},
      {17, "Atom length exceeds file record length"},
      {18, "Not exist file in LOAD statement "},
      {19, "Wrong file name in OPEN statement "},
      {20, "Unknown error"},
      {21, "Selector after \".\" is not identifier "},
      {22, "Selector in tree constructor is not identifier "},
      {23, "Not tree before \".\" operation "},
      {24, "Not tree or list as base of FORALL-IN statement "},
      {25, "Atom length more than 80 bytes in #IMPLODE "},
      {26, "\"BRANCHES\" option cannot be used for lists "},
      {0, "Unknown error"},
      {27, "Unknown error"},
      {-1, "Unknown error"},
  };
  for (const Case& c : cases) {
    std::string text;
    krolt::ERTEXT(c.n, text);
    EXPECT_EQ(text, c.text) << c.n;
  }
}

TEST(Errors, ReportsGoToThePrintFileOnlyWhenOneIsOpen) {
  g_print_file.clear();
  // With no hook set, a report must be dropped and not kept for a hook that is set later.
  krolt::SetPrintFile(nullptr);
  krolt::ER(5);
  EXPECT_TRUE(g_print_file.empty());
  krolt::SetPrintFile(CapturePrintLine);
  krolt::ER(5);
  krolt::ERFIL(18, "X.KD2");
  krolt::ERFIL(19, std::string(100, 'n'));
  krolt::SetPrintFile(nullptr);
  // This report comes after the hook is taken away again, so the count of three below also shows
  // that it was not passed on.
  krolt::ER(3);
  ASSERT_EQ(g_print_file.size(), 3u);
  EXPECT_EQ(g_print_file[0], "*** ERROR 5 Index value exceeds list bounds");
  EXPECT_EQ(g_print_file[1], "*** ERROR 18 Not exist file in LOAD statement X.KD2");
  // The number and text take 47 characters, so of the 100 letters 33 are left in a line cut at 80.
  std::string cut = "*** ERROR 19 Wrong file name in OPEN statement " + std::string(100, 'n');
  EXPECT_EQ(g_print_file[2], cut.substr(0, 80));
}

TEST(Errors, ExitCodeTexts) {
  struct Case {
    int code;
    const char* text;
  };
  // Codes without a text of their own, such as 1 and 208, fall back to their number, while 102 and
  // 105 share one text.
  const Case cases[] = {
      {1, "Exit code=1"},
      {2, "File not found"},
      {3, "Path not found"},
      {4, "Too many open files"},
      {5, "File access denied"},
      {100, "Disk read error"},
      {101, "Disk write error; possible disk overflow"},
      {102, "File not open"},
      {105, "File not open"},
      {106, "Invalid numeric format"},
      {200, "Division by zero"},
      {201, "Internal range check error"},
      {202, "Stack overflow; possible infinite recursion"},
      {203, "Heap overflow error"},
      {204, "Invalid internal pointer operation"},
      {205, "Overflow in floating point arithmetics"},
      {206, "Underflow in floating point arithmetics"},
      {207, "Invalid (overflow) floating point operation"},
      {208, "Exit code=208"},
      {255, "Terminated by Ctrl-Break"},
  };
  for (const Case& c : cases) EXPECT_EQ(krolt::ExitCodeText(c.code), c.text) << c.code;
}

}  // namespace
