// Text-file output: the file specification, the slots, the line-break rule at the record
// length, the flat text forms of objects, the append rule and the run-time errors 11 to 19
// in the print file. Each test runs between PROLOG and EPILOG with a print file.
#include "runtime/text_output.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/console_stream.h"
#include "platform/testing/test_support.h"
#include "runtime/aspace.h"
#include "runtime/lists_trees.h"
#include "runtime/program_frame.h"
#include "runtime/sspace.h"
#include "runtime/tool_kit.h"

namespace {

namespace fs = std::filesystem;
using namespace krolt;
using testing_support::ReadFile;
using testing_support::WriteFile;

class TextOutputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    old_cwd_ = fs::current_path();
    fs::current_path(dir_.path());
    static char program[] = "test", print[] = "PRINT.LST";
    static char* argv[] = {program, print};
    SetProgramParameters(2, argv);
    PROLOG();
  }
  void TearDown() override {
    if (!ended_) EPILOG();
    fs::current_path(old_cwd_);
  }
  // Ends the run; returns what the print file holds.
  std::string End() {
    EPILOG();
    ended_ = true;
    return ReadFile("PRINT.LST");
  }

  testing_support::ScratchDir dir_;
  fs::path old_cwd_;
  bool ended_ = false;
};

const A kOut = PutAtom("OUT");

A Atom(std::string_view text, int type = ATOM) {
  return NewAtom(text, type);
}

TEST_F(TextOutputTest, ItemsWithTheBlankFlagBreakLinesAtTheRecordLength) {
  OPN(kOut, Atom("OUT.TXT"));
  std::string item(30, 'x');
  for (int i = 0; i < 3; ++i) OUTATM(kOut, item, false, true);
  CLSFIL(kOut);
  EXPECT_EQ(ReadFile("OUT.TXT"), item + " " + item + " \n" + item + " \n");
  EXPECT_EQ(End(), "");
}

TEST_F(TextOutputTest, ItemsWithoutTheBlankFlagStayOnOneLine) {
  OPN(kOut, Atom("OUT.TXT"));
  std::string item(30, 'x');
  for (int i = 0; i < 3; ++i) OUTATM(kOut, item, false, false);
  OUTATM(kOut, "next", true, false);
  CLSFIL(kOut);
  EXPECT_EQ(ReadFile("OUT.TXT"), item + item + item + "\nnext\n");
}

// A slot counts the bytes of its current line as they stand in the file, whatever the
// widths the line-break rule counts.
TEST_F(TextOutputTest, TheSlotCountsTheBytesOfItsCurrentLine) {
  OPN(kOut, Atom("OUT.TXT,10"));
  auto line_bytes = [] { return TextSlots()[0].line_bytes; };
  EXPECT_EQ(line_bytes(), 0);
  OUTXT(kOut, NewNumber(-12), false, false);
  OUTXT(kOut, Atom("it's", TATOM), false, false);
  EXPECT_EQ(line_bytes(), 10);
  OUTATM(kOut, "abcdefgh", false, true);  // past the record length: a new line first
  EXPECT_EQ(line_bytes(), 9);
  OUTATM(kOut, "x", true, false);
  EXPECT_EQ(line_bytes(), 1);
  CLSFIL(kOut);
  EXPECT_EQ(ReadFile("OUT.TXT"), "-12'it''s'\nabcdefgh \nx\n");
}

TEST_F(TextOutputTest, AnItemLongerThanTheRecordIsError17AndGoesOnANewLine) {
  OPN(kOut, Atom("OUT.TXT"));
  std::string long_text(85, 'y');
  OUTXT(kOut, Atom(long_text), false, true);
  CLSFIL(kOut);
  // Cut to 80 when written; its 85 characters count, so the blank goes on a line of its own.
  EXPECT_EQ(ReadFile("OUT.TXT"), "\n" + long_text.substr(0, 80) + "\n \n");
  EXPECT_EQ(End(), "*** ERROR 17 Atom length exceeds file record length\n");
}

TEST_F(TextOutputTest, TheSpecificationSetsTheRecordLength) {
  OPN(kOut, Atom("OUT.TXT,10"));
  for (const char* item : {"abc", "defg", "hi"}) OUTATM(kOut, item, false, true);
  CLSFIL(kOut);
  EXPECT_EQ(ReadFile("OUT.TXT"), "abc defg \nhi \n");
  // With several commas the name ends at the first, the length lies between the first two.
  OPN(kOut, Atom("TWO.TXT,5,99"));
  OUTATM(kOut, "abc", false, true);
  OUTATM(kOut, "d", false, true);
  CLSFIL(kOut);
  EXPECT_EQ(ReadFile("TWO.TXT"), "abc d\n \n");
}

TEST_F(TextOutputTest, FlatFormsOfObjects) {
  OPN(kOut, Atom("OUT.TXT,200"));
  A rule;
  MKATOM(PutAtom("rule"), RULEDESC, rule);
  A tree = 0;
  ADDARC(tree, PutAtom("a"), NewNumber(1));
  A special;
  MKATOM(PutAtom("x"), SPECDESC, special);
  A list = ListOf({Atom("a", IDATOM), ListOf({Atom("b"), NewNumber(-12)}), 0, Atom("it's", TATOM),
                   Atom("name", VARDESC), Atom("kw", KEYWORD), tree, special, Atom("end")});
  OUTXT(kOut, list, false, true);
  OUTXT(kOut, list, true, false);
  CLSFIL(kOut);
  EXPECT_EQ(ReadFile("OUT.TXT"),
            "a b -12 'it''s' $name kw  <!<!<*TREE*>!>!>  <!<!<UNK***>!>!> end \n"
            "ab-12'it''s'$namekw <!<!<*TREE*>!>!>  <!<!<UNK***>!>!> end\n");
}

// The widths of the line-break rule: a number without its sign, a text atom with its quotes
// (before doubling), a marker as 20.
TEST_F(TextOutputTest, WidthsOfTheLineBreakRule) {
  struct Case {
    A object;
    int width;
    std::string form;
  };
  A tree = 0;
  ADDARC(tree, PutAtom("a"), NewNumber(1));
  std::string marker = " <!<!<*TREE*>!>!> ";
  for (const Case& c : {Case{NewNumber(-123), 3, "-123 "}, Case{Atom("it's", TATOM), 6, "'it''s' "},
                        Case{tree, 20, marker}, Case{Atom("name", VARDESC), 4, "$name "}}) {
    OPN(kOut, Atom("W.TXT,25"));
    std::string dots(25 - c.width, '.');
    OUTATM(kOut, dots, false, false);
    OUTXT(kOut, c.object, false, true);  // fits exactly
    OUTXT(kOut, c.object, false, true);
    CLSFIL(kOut);
    std::string body = c.form.substr(0, c.form.size() - (c.object == tree ? 0 : 1));
    std::string expected = c.object == tree ? dots + marker + "\n" + marker + "\n"
                                            : dots + body + "\n " + c.form + "\n";
    EXPECT_EQ(ReadFile("W.TXT"), expected);
  }
}

TEST_F(TextOutputTest, TheAppendRuleRecreatesFilesOfThreeBytesOrLess) {
  WriteFile("SHORT.LOG", "abc");
  WriteFile("LONG.LOG", "abcd\n");
  OPN(kOut, Atom("SHORT.LOG+"));
  OUTATM(kOut, "new", false, false);
  CLSFIL(kOut);
  OPN(kOut, Atom("LONG.LOG+"));
  OUTATM(kOut, "more", false, false);
  CLSFIL(kOut);
  OPN(kOut, Atom("FRESH.LOG+"));
  CLSFIL(kOut);
  EXPECT_EQ(ReadFile("SHORT.LOG"), "new\n");
  EXPECT_EQ(ReadFile("LONG.LOG"), "abcd\nmore\n");
  EXPECT_EQ(ReadFile("FRESH.LOG"), "\n");
}

TEST_F(TextOutputTest, TheScreenSlotWritesToStandardOutput) {
  testing::internal::CaptureStdout();
  OPN(kOut, Atom(" ,12"));
  OUTATM(kOut, "on", true, true);
  OUTATM(kOut, "the", false, true);
  OUTATM(kOut, "screen", false, true);
  CLSFIL(kOut);
  platform::StreamFlush();
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "\non the \nscreen \n");
}

TEST_F(TextOutputTest, RunTimeErrorsGoToThePrintFile) {
  A other = PutAtom("OTHER");
  OPN(kOut, NewNumber(3));                  // 11
  OPN(kOut, 0);                             // 11
  OPN(kOut, Atom("KW", KEYWORD));           // 11
  OPN(kOut, Atom(std::string(81, 'n')));    // 12
  OUTATM(kOut, "x", false, false);          // 14
  OUTXT(kOut, NewNumber(1), false, false);  // 14
  OPN(kOut, Atom("nodir/OUT.TXT"));         // 19
  OPN(kOut, Atom("OUT.TXT"));
  OPN(kOut, Atom("AGAIN.TXT"));  // 16
  for (const char* name : {"B", "C", "D", "E"}) OPN(PutAtom(name), Atom(name));
  OPN(other, Atom("SIXTH.TXT"));  // 13
  CLSFIL(other);                  // not open: ignored
  EXPECT_EQ(End(),
            "*** ERROR 11 File specification is not atom\n"
            "*** ERROR 11 File specification is not atom\n"
            "*** ERROR 11 File specification is not atom\n"
            "*** ERROR 12 Too long file specification\n"
            "*** ERROR 14 File not open for output\n"
            "*** ERROR 14 File not open for output\n"
            "*** ERROR 19 Wrong file name in OPEN statement nodir/OUT.TXT\n"
            "*** ERROR 16 File was not closed before new opening\n"
            "*** ERROR 13 Too much open text files\n");
  // The first file stayed open and EPILOG ended it; the refused ones were never made.
  EXPECT_EQ(ReadFile("OUT.TXT"), "\n");
  EXPECT_FALSE(fs::exists("AGAIN.TXT"));
  EXPECT_FALSE(fs::exists("SIXTH.TXT"));
}

}  // namespace
