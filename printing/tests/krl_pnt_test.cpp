// The print tool end to end: object files saved by the test program, then krl_pnt with
// steps and layouts; the screen, the message file and the print file compared byte for byte.
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "platform/cp437.h"
#include "platform/testing/test_support.h"
#include "runtime/tests/damaged_object_files.h"

namespace {

using testing_support::ProgramPath;
using testing_support::ReadFile;
using testing_support::RunProgram;

// One run of krl_pnt: its command line and the full text expected in each place it can write to.
// The texts are compared whole, so a stray space or line end fails the row. An empty messages or
// print is met by a missing file as well as by an empty one, because both are read through
// FileOrNothing.
struct ToolCase {
  const char* name;
  // The order is positional, and a step starts from what the step before it selected. With
  // obj.sav, the steps 2 and A take element 2 of the list, which is a tree, and then its arc A, so
  // the list (.'a' 5 .) is printed. NoParameters and TooFewParameters stop short of a file on
  // purpose.
  std::vector<std::string> args;  // print destination, message destination, layout, file, steps
  // Standard output: it gets the messages when the second argument is s and the printed object
  // when the first is. Layout g draws here even with a print file given, so GraphOnTheScreen
  // passes out.lst and expects print to be empty.
  std::string screen;
  std::string messages;  // msg.txt, when the messages go there
  // Numbered run-time errors land here next to the object. For IndexPastTheEnd this file has ERROR
  // 5 and then NULL, while msg.txt has the tool's own words, "object's length-only  3".
  std::string print;     // out.lst, when printing goes there
};

// Test names show the case name, not its bytes.
void PrintTo(const ToolCase& c, std::ostream* os) {
  *os << c.name;
}

// Two object files: obj.sav holds (first, <.A:(.'a' 5 .),B:2.>, -3), named.sav the tree
// 'n'::<.X:1,Y:'b'.>.
void SaveObjects(const std::filesystem::path& dir) {
  testing_support::RunOptions options;
  options.cwd = dir;
  // Each pair is a case name known to print_fixture and the file it is saved to. The rows rely on
  // these shapes: three elements in obj.sav, with the tree in the middle.
  for (auto [name, file] : {std::pair{"walk", "obj.sav"}, std::pair{"named_tree", "named.sav"}}) {
    // SAVE prints nothing, so the print destination only fills the first place; entry, case and
    // file must follow in this order.
    auto run = RunProgram(ProgramPath("print_fixture"), {"NUL", "SAVE", name, file}, options);
    // ASSERT_EQ needs a function that returns void, and it leaves this function only, not the test
    // that called it.
    ASSERT_EQ(run.exit_code, 0) << run.err;
  }
}

// The tool's echo of its arguments. The print destination is not among them, so items starts with
// the message destination, and each item is followed by three spaces, the last one too.
std::string Parameters(const std::string& items) {
  return "\nparameters : " + items + "\n";
}

// PRINT of a constant text writes the text itself and a line end.
const std::string kWarning = " Use \" ? \" only if output to screen allowed !\n";
// Comes before NULL in the print file when an index fits no element. For the three elements of
// obj.sav that is 4, -4, 65537 and also 0, for which the tool adds no length message of its own.
const std::string kIndexError = "*** ERROR 5 Index value exceeds list bounds\n";

// Lets a row say "nothing was written here" without knowing whether the file was created at all.
std::string FileOrNothing(const std::filesystem::path& path) {
  return std::filesystem::exists(path) ? ReadFile(path) : "";
}

class KrlPntTest : public ::testing::TestWithParam<ToolCase> {};

// The exit code is 0 even for rows with failed steps, a missing file or an unknown layout: these
// show only in the texts. The checks are EXPECT, so one run reports every output that differs.
TEST_P(KrlPntTest, ScreenMessagesAndPrintFile) {
  const ToolCase& c = GetParam();
  testing_support::ScratchDir dir;
  SaveObjects(dir.path());
  testing_support::RunOptions options;
  // The rows use bare file names, so the tool must run where SaveObjects wrote; msg.txt and
  // out.lst are looked for in the same place.
  options.cwd = dir.path();
  auto run = RunProgram(ProgramPath("krl_pnt"), c.args, options);
  EXPECT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(run.out, c.screen);
  EXPECT_EQ(FileOrNothing(dir / "msg.txt"), c.messages);
  EXPECT_EQ(FileOrNothing(dir / "out.lst"), c.print);
}

// Each valid step adds a message line with the path so far. A failed step leaves NULL and the walk
// goes on: after the missing selector C, index 1 reports "object is not list !" and NULL is
// printed. Malformed steps are reported first and skipped, so 1.5, a.b, 3 prints element 3. A "?"
// replaces the printing with a report, and the step after it in the named tree row leaves no
// trace. The code page 437 literals are split before A, B, 5 and 2, because a hex escape would
// swallow a following hex digit.
INSTANTIATE_TEST_SUITE_P(
    Steps, KrlPntTest,
    ::testing::Values(
        ToolCase{"IndexThenSelector",
                 {"out.lst", "msg.txt", "p", "obj.sav", "2", "A"},
                 "",
                 Parameters("( msg.txt )   ( p )   ( obj.sav )   ( 2 )   ( A )   ") +
                     "\" obj.sav \" [ 2 ] \n\" obj.sav \" [ 2 ] . A \n\n\n\n",
                 "\n(.'a' 5 .) "},
        ToolCase{"PathOnTheScreen",
                 {"s", "s", "p", "obj.sav", "2", "A", "1"},
                 Parameters("( s )   ( p )   ( obj.sav )   ( 2 )   ( A )   ( 1 )   ") +
                     "\" obj.sav \" [ 2 ] \n\" obj.sav \" [ 2 ] . A \n"
                     "\" obj.sav \" [ 2 ] . A [ 1 ] \n\n\n'a' \nPress ENTER\n",
                 "",
                 ""},
        ToolCase{"NegativeIndexFromTheEnd",
                 {"out.lst", "msg.txt", "p", "obj.sav", "-1"},
                 "",
                 Parameters("( msg.txt )   ( p )   ( obj.sav )   ( -1 )   ") +
                     "\" obj.sav \" [ -1 ] \n\n\n\n",
                 "\n-3 "},
        ToolCase{"IndexPastTheEnd",
                 {"out.lst", "msg.txt", "p", "obj.sav", "4"},
                 "",
                 Parameters("( msg.txt )   ( p )   ( obj.sav )   ( 4 )   ") +
                     "\" obj.sav \" [ 4 ] \nobject's length-only  3 \n\n\n\n\n\n",
                 kIndexError + "\n NULL  "},
        ToolCase{"NegativeIndexPastTheStart",
                 {"out.lst", "msg.txt", "p", "obj.sav", "-4"},
                 "",
                 Parameters("( msg.txt )   ( p )   ( obj.sav )   ( -4 )   ") +
                     "\" obj.sav \" [ -4 ] \nobject's length-only  3 \n\n\n\n\n\n",
                 kIndexError + "\n NULL  "},
        // 65537 is 1 in 16 bits: the step still selects nothing.
        ToolCase{"IndexBeyondSixteenBits",
                 {"out.lst", "msg.txt", "p", "obj.sav", "65537"},
                 "",
                 Parameters("( msg.txt )   ( p )   ( obj.sav )   ( 65537 )   ") +
                     "\" obj.sav \" [ 65537 ] \nobject's length-only  3 \n\n\n\n\n\n",
                 kIndexError + "\n NULL  "},
        ToolCase{"IndexZeroIsLeftToTheIndexOperation",
                 {"out.lst", "msg.txt", "p", "obj.sav", "0"},
                 "",
                 Parameters("( msg.txt )   ( p )   ( obj.sav )   ( 0 )   ") +
                     "\" obj.sav \" [ 0 ] \n\n\n\n",
                 kIndexError + "\n NULL  "},
        ToolCase{"SelectorOnAnAtom",
                 {"out.lst", "msg.txt", "p", "obj.sav", "1", "A"},
                 "",
                 Parameters("( msg.txt )   ( p )   ( obj.sav )   ( 1 )   ( A )   ") +
                     "\" obj.sav \" [ 1 ] \n\" obj.sav \" [ 1 ] . A \nobject is not tree ! "
                     "\n\n\n\n\n\n",
                 "*** ERROR 23 Not tree before \".\" operation \n\n NULL  "},
        ToolCase{"MissingSelectorThenIndex",
                 {"out.lst", "msg.txt", "p", "obj.sav", "2", "C", "1"},
                 "",
                 Parameters("( msg.txt )   ( p )   ( obj.sav )   ( 2 )   ( C )   ( 1 )   ") +
                     "\" obj.sav \" [ 2 ] \n\" obj.sav \" [ 2 ] . C \n"
                     "object has no such selector ! \n\n\n\" obj.sav \" [ 2 ] . C [ 1 ] \n"
                     "object is not list ! \n\n\n\n\n\n",
                 "\n NULL  "},
        ToolCase{"WrongStepsAreSkipped",
                 {"out.lst", "msg.txt", "p", "obj.sav", "1.5", "a.b", "3"},
                 "",
                 Parameters("( msg.txt )   ( p )   ( obj.sav )   ( 1.5 )   ( a.b )   ( 3 )   ") +
                     " wrong element in parameters = 1.5 \n wrong element in parameters = a.b \n"
                     "\" obj.sav \" [ 3 ] \n\n\n\n",
                 "\n-3 "},
        ToolCase{"QuestionOnAList",
                 {"out.lst", "msg.txt", "p", "obj.sav", "2", "A", "?"},
                 "",
                 Parameters("( msg.txt )   ( p )   ( obj.sav )   ( 2 )   ( A )   ( ? )   ") +
                     "\" obj.sav \" [ 2 ] \n\" obj.sav \" [ 2 ] . A \n\" obj.sav \" [ 2 ] . A \n"
                     " list without name :  \nlist length 2 \nlist is ID-ATOM= a NUMBER-ATOM= 5 \n",
                 kWarning},
        ToolCase{"QuestionOnATree",
                 {"out.lst", "msg.txt", "p", "obj.sav", "2", "?"},
                 "",
                 Parameters("( msg.txt )   ( p )   ( obj.sav )   ( 2 )   ( ? )   ") +
                     "\" obj.sav \" [ 2 ] \n\" obj.sav \" [ 2 ] \ntree without name :  \n"
                     "A :  list  \nB : NUMBER-ATOM= 2 \n",
                 kWarning},
        ToolCase{"QuestionOnANamedTreeOnTheScreen",
                 {"out.lst", "s", "p", "named.sav", "?", "1"},
                 Parameters("( s )   ( p )   ( named.sav )   ( ? )   ( 1 )   ") +
                     "\" named.sav \" \ntree with name  :  n \nX : NUMBER-ATOM= 1 \n"
                     "Y : ID-ATOM= b Press ENTER\n",
                 "",
                 ""},
        ToolCase{"QuestionAfterAFailedStep",
                 {"out.lst", "msg.txt", "p", "obj.sav", "5", "?"},
                 "",
                 Parameters("( msg.txt )   ( p )   ( obj.sav )   ( 5 )   ( ? )   ") +
                     "\" obj.sav \" [ 5 ] \nobject's length-only  3 \n\n\n\" obj.sav \" [ 5 ] \n"
                     " NULL  \n",
                 kIndexError + kWarning},
        // The screen row is 80 characters wide: the two prompts run over into the next row.
        ToolCase{"MissingFile",
                 {"out.lst", "s", "p", "nofile.sav"},
                 Parameters("( s )   ( p )   ( nofile.sav )   ") +
                     "\" nofile.sav \"   no such file !!!  No such file=\"nofile.sav\" Press "
                     "ENTERPress EN\nTER\n",
                 "",
                 "*** ERROR 18 Not exist file in LOAD statement nofile.sav\n"},
        ToolCase{"GraphOnTheScreen",
                 {"out.lst", "msg.txt", "g", "obj.sav", "2"},
                 "\n┬A─╥─'a'\n│  ╙─5\n└B─2",
                 Parameters("( msg.txt )   ( g )   ( obj.sav )   ( 2 )   ") +
                     "\" obj.sav \" [ 2 ] \n\n\n\n",
                 ""},
        ToolCase{"GraphIntoThePrintFile",
                 {"out.lst", "msg.txt", "v", "obj.sav"},
                 "",
                 Parameters("( msg.txt )   ( v )   ( obj.sav )   ") + "\n\n\n",
                 "\n\xD2\xC4'first'\n\xC7\xC4\xC2"
                 "A\xC4\xD2\xC4'a'\n\xBA \xB3  \xD3\xC4"
                 "5\n"
                 "\xBA \xC0"
                 "B\xC4"
                 "2\n\xD3\xC4-3\n"},
        ToolCase{"TooFewParameters",
                 {"out.lst", "msg.txt", "p"},
                 "",
                 Parameters("( msg.txt )   ( p )   "),
                 ""},
        ToolCase{"UnknownLayout",
                 {"out.lst", "msg.txt", "x", "obj.sav"},
                 "",
                 Parameters("( msg.txt )   ( x )   ( obj.sav )   "),
                 ""},
        ToolCase{"NoParameters",
                 {"out.lst"},
                 "",
                 "",
                 "*** ERROR 11 File specification is not atom\n"
                 "*** ERROR 14 File not open for output\n*** ERROR 14 File not open for output\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// The code file of a checked program holds operation words (raw values) as list names and
// elements: the "?" report writes each as the text output writes a value without a form.
class KrlPntCodeFileTest : public ::testing::TestWithParam<ToolCase> {};

// Two programs run in turn in one directory: KRLCHECK turns mysum.krl into mysum.KOD, and krl_pnt
// then walks that file like any saved object.
TEST_P(KrlPntCodeFileTest, OperationWordsAreWrittenAsValuesWithoutAForm) {
  const ToolCase& c = GetParam();
  testing_support::ScratchDir dir;
  testing_support::WriteFile(dir / "mysum.krl",
                             "#MYSUM\n  $S := 0;\n  FORALL $X IN (. 1 2 3 .) DO $S := $S + $X OD;\n"
                             "  PRINT $S\n##\n");
  testing_support::RunOptions options;
  options.cwd = dir.path();
  // Without the code file the comparisons below would mean nothing, so a failure here ends the
  // test. The output of KRLCHECK is not compared.
  ASSERT_EQ(RunProgram(ProgramPath("KRLCHECK"), {"mysum"}, options).exit_code, 0);
  auto run = RunProgram(ProgramPath("krl_pnt"), c.args, options);
  EXPECT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(run.out, c.screen);
  EXPECT_EQ(FileOrNothing(dir / "msg.txt"), c.messages);
  EXPECT_EQ(FileOrNothing(dir / "out.lst"), c.print);
}

// Step 5 selects the FORALL list of the source above. Its 11 elements include $X, NULL, the
// numbers 1, 2 and 3, each after an operation word, and a closing list. The line ends inside are
// row breaks, so a longer or shorter item can move them. The text stops without a line end because
// the two rows below finish it differently.
const std::string kForallReport =
    "\" mysum.KOD \" [ 5 ] \n\" mysum.KOD \" [ 5 ] \nlist with name :   <!<!<UNK***>!>!> \n"
    "list length 11 \nlist is VAR-DESK= $X  NULL  ATOM=  <!<!<UNK***>!>!> NUMBER-ATOM= 1 ATOM= \n"
    " <!<!<UNK***>!>!> NUMBER-ATOM= 2 ATOM=  <!<!<UNK***>!>!> NUMBER-ATOM= 3 \n"
    "ATOM=  <!<!<UNK***>!>!> ATOM=  <!<!<UNK***>!>!>  list  ";

// The same report is expected in both places; only the ending differs, and the print file gets the
// warning when it is the print destination.
INSTANTIATE_TEST_SUITE_P(
    Question, KrlPntCodeFileTest,
    ::testing::Values(ToolCase{"OnTheScreen",
                               {"s", "s", "p", "mysum.KOD", "5", "?"},
                               Parameters("( s )   ( p )   ( mysum.KOD )   ( 5 )   ( ? )   ") +
                                   kForallReport + "Press ENTER\n",
                               "",
                               ""},
                      ToolCase{
                          "IntoTheMessageFile",
                          {"out.lst", "msg.txt", "p", "mysum.KOD", "5", "?"},
                          "",
                          Parameters("( msg.txt )   ( p )   ( mysum.KOD )   ( 5 )   ( ? )   ") +
                              kForallReport + "\n",
                          kWarning}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(KrlPnt, GraphIntoThePrintFileWritesNothingWhenPrintingToTheScreen) {
  testing_support::ScratchDir dir;
  SaveObjects(dir.path());
  testing_support::RunOptions options;
  options.cwd = dir.path();
  // Element 2 is a tree with arcs to draw, so an empty screen cannot come from an empty object.
  auto run = RunProgram(ProgramPath("krl_pnt"), {"s", "msg.txt", "v", "obj.sav", "2"}, options);
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(run.out, "");
  // Read directly, not through FileOrNothing: the message file must exist and show that the step
  // was taken.
  EXPECT_EQ(ReadFile(dir / "msg.txt"), Parameters("( msg.txt )   ( v )   ( obj.sav )   ( 2 )   ") +
                                           "\" obj.sav \" [ 2 ] \n\n\n\n");
}

// A damaged object file is refused by LOAD in every layout, so the tool ends instead of
// walking a list that never ends.
class KrlPntDamagedFileTest
    : public ::testing::TestWithParam<std::tuple<damaged_files::DamagedFile, std::string>> {};

// Unlike a missing file, which ends with code 0, a damaged one ends the program with code 5.
TEST_P(KrlPntDamagedFileTest, EndsWithTheLoadError) {
  const auto& [damaged, layout] = GetParam();
  testing_support::ScratchDir dir;
  // The name is the same for every kind of damage because the expected error text contains it.
  testing_support::WriteFile(dir / "BAD.KOD", damaged.bytes);
  testing_support::RunOptions options;
  options.cwd = dir.path();
  auto run = RunProgram(ProgramPath("krl_pnt"), {"s", "s", layout, "BAD.KOD"}, options);
  EXPECT_EQ(run.exit_code, 5);
  // The echo comes first, so the arguments are written before the load fails. Nothing of the
  // object may follow it, only the error box.
  EXPECT_EQ(run.out, Parameters("( s )   ( " + layout + " )   ( BAD.KOD )   ") +
                         std::string(26, '-') + "\n1009 - Disk error during LOAD (BAD.KOD )\n" +
                         "------ PRESS ENTER ------ \n");
}

// Every damaged file is tried with all three layouts, so a new entry in DamagedFiles() adds three
// tests.
INSTANTIATE_TEST_SUITE_P(Layouts, KrlPntDamagedFileTest,
                         ::testing::Combine(::testing::ValuesIn(damaged_files::DamagedFiles()),
                                            ::testing::Values(std::string("p"), std::string("v"),
                                                              std::string("g"))),
                         [](const auto& info) {
                           // Makes names of the form file_layout. GoogleTest wants them unique and
                           // made of letters, digits and underscores, so the names of the damaged
                           // files must keep to that.
                           return std::string(std::get<0>(info.param).name) + "_" +
                                  std::get<1>(info.param);
                         });

}  // namespace
