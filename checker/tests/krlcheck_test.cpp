// KRLCHECK end to end: the program run on fixture directories, its files and screen text
// compared byte for byte.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "checker/tests/check_fixtures.h"
#include "platform/testing/test_support.h"

namespace {

namespace fs = std::filesystem;
using check_fixtures::AnnotationLines;
using check_fixtures::Entries;
using check_fixtures::HeaderLine;
using check_fixtures::KodOfEmptyMainRule;
using testing_support::ReadFile;
using testing_support::RunResult;
using testing_support::WriteFile;

const std::string kBanner = "Krolt Checker/Compiler V.2.46 (1994)  ";
const std::string kSaving = "... saving code ..." + std::string(33, ' ') + "\n";
// The parser's message for a ")" where a statement should begin.
const std::string kNoStatement = "323 UNEXPECTED SYMBOL (END OF '<<'-STATEMENT NOT FOUND)";

class KrlcheckTest : public ::testing::Test {
 protected:
  RunResult Check(const std::vector<std::string>& args, const fs::path& cwd = {}) {
    testing_support::RunOptions options;
    options.cwd = cwd.empty() ? dir_.path() : cwd;
    return testing_support::RunProgram(testing_support::ProgramPath("KRLCHECK"), args, options);
  }
  // The absolute name of a file in the scratch directory, as the error report shows it.
  std::string Absolute(const std::string& name) const {
    return (fs::canonical(dir_.path()) / name).string();
  }
  // The three report lines of an error. The first shows the file's absolute name when the
  // line fits 80 characters with it, else the name relative to the scratch directory.
  std::string Report(const std::string& file, int line, int column, const std::string& message) {
    std::string rest = "(" + std::to_string(line) + "): Error " + message;
    std::string place = Absolute(file) + rest;
    if (place.size() > 80) place = file + rest;
    return place + "\n column = " + std::to_string(column) + "\n" +
           std::string(column >= 2 ? column - 1 : 0, ' ') + "^\n";
  }
  testing_support::ScratchDir dir_;
};

TEST_F(KrlcheckTest, ACorrectProgramLosesItsOldAnnotationsAndIsSaved) {
  WriteFile(dir_ / "m.krl", HeaderLine(1) + "#M\n" + AnnotationLines(1, "22 OLD") + "##\n");
  RunResult run = Check({"m"});
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(run.out, kBanner + "m.krl\nRule 1:  #M\n" + kSaving + "No errors found\n");
  EXPECT_EQ(ReadFile(dir_ / "m.krl"), "#M\n##\n");
  // The rule name stands in line 2 of the checked source, column 1.
  EXPECT_EQ(ReadFile(dir_ / "m.KOD"), KodOfEmptyMainRule("M", 2 * 80 + 1));
  EXPECT_EQ(Entries(dir_.path()), (std::vector<std::string>{"m.KOD", "m.krl"}));
}

TEST_F(KrlcheckTest, ACorrectSourceWithoutAnnotationsIsNotRewritten) {
  WriteFile(dir_ / "m.krl", "#M ##");
  struct stat before;
  ASSERT_EQ(stat((dir_ / "m.krl").c_str(), &before), 0);
  RunResult run = Check({"m"});
  EXPECT_EQ(run.exit_code, 0);
  struct stat after;
  ASSERT_EQ(stat((dir_ / "m.krl").c_str(), &after), 0);
  EXPECT_EQ(after.st_ino, before.st_ino);
  EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
  EXPECT_EQ(ReadFile(dir_ / "m.krl"), "#M ##");
  std::string kod = ReadFile(dir_ / "m.KOD");
  EXPECT_EQ(kod.size(), 1024u);
  EXPECT_EQ(kod, KodOfEmptyMainRule("M", 81));
}

// An error in line 12, column 7 of a source whose line 5 holds an old annotation.
TEST_F(KrlcheckTest, TheFirstErrorIsWrittenIntoTheSourceAtItsPlace) {
  std::string head = "#MAIN\n  $A := 2;\n  $A := 3;\n  $A := 4;\n";
  std::string middle = "  $B := 6;\n  $B := 7;\n  $B := 8;\n  $B := 9;\n  $B := 10;\n  $B := 11;\n";
  std::string tail = "  $C := 1\n##\n";
  WriteFile(dir_ / "p.krl", head + "--:** old annotation\n" + middle + "      ) ;\n" + tail);
  RunResult run = Check({"p"});
  EXPECT_EQ(run.exit_code, 3);
  const std::string& message = kNoStatement;
  EXPECT_EQ(run.out, kBanner + "p.krl\n" + Report("p.krl", 12, 7, message));
  EXPECT_EQ(ReadFile(dir_ / "p.krl"),
            HeaderLine(12) + head + middle + "      ) ;\n" + AnnotationLines(7, message) + tail);
  EXPECT_EQ(Entries(dir_.path()), std::vector<std::string>{"p.krl"});
}

TEST_F(KrlcheckTest, AnErrorAtPositionZeroComesBeforeTheWholeSource) {
  WriteFile(dir_ / "z.krl", "#M\n  $A :=\n");
  RunResult run = Check({"z"});
  EXPECT_EQ(run.exit_code, 3);
  const std::string message = "699 UNEXPECTED END OF PROGRAM";
  EXPECT_EQ(run.out, kBanner + "z.krl\n" + Report("z.krl", 0, 0, message));
  EXPECT_EQ(ReadFile(dir_ / "z.krl"),
            HeaderLine(0) + AnnotationLines(0, message) + "#M\n  $A :=\n");
}

TEST_F(KrlcheckTest, AnErrorInAnIncludedFileAnnotatesThatFileOnly) {
  const std::string main_source =
      "--: an old note stays in the main source\n#M ##\n%INCLUDE inc.krl\n";
  WriteFile(dir_ / "main.krl", main_source);
  WriteFile(dir_ / "inc.krl", "#R\n  $X ) ##\n");
  RunResult run = Check({"main"});
  EXPECT_EQ(run.exit_code, 3);
  const std::string message = "61 SYMBOL ';;' OR '##' EXPECTED";
  // The progress rows go on from where the include file's row left the cursor.
  EXPECT_EQ(run.out, kBanner + "main.krl\n      SOURCE  FILE  =inc.krlRule 1:  #M\nRule 2:  #R\n" +
                         Report("inc.krl", 2, 6, message));
  EXPECT_EQ(ReadFile(dir_ / "main.krl"), main_source);
  EXPECT_EQ(ReadFile(dir_ / "inc.krl"),
            HeaderLine(2) + "#R\n  $X ) ##\n" + AnnotationLines(6, message));
}

TEST_F(KrlcheckTest, ASourceInAnotherDirectory) {
  fs::create_directory(dir_ / "sub");
  WriteFile(dir_ / "sub/bad.krl", "#M\n  )\n##\n");
  WriteFile(dir_ / "sub/good.krl", "--:old\n#M ##\n");
  RunResult run = Check({"sub/bad"});
  EXPECT_EQ(run.exit_code, 3);
  const std::string& message = kNoStatement;
  EXPECT_EQ(run.out, kBanner + "sub/bad.krl\n" + Report("sub/bad.krl", 2, 3, message));
  EXPECT_EQ(ReadFile(dir_ / "sub/bad.krl"),
            HeaderLine(2) + "#M\n  )\n" + AnnotationLines(3, message) + "##\n");

  run = Check({"sub/good"});
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(ReadFile(dir_ / "sub/good.krl"), "#M ##\n");
  EXPECT_EQ(ReadFile(dir_ / "sub/good.KOD"), KodOfEmptyMainRule("M", 2 * 80 + 1));
  EXPECT_EQ(Entries(dir_.path()), std::vector<std::string>{"sub"});
  EXPECT_EQ(Entries(dir_ / "sub"), (std::vector<std::string>{"bad.krl", "good.KOD", "good.krl"}));
}

// Write permission is taken from the file's mode, so a read-only source is refused even for
// the superuser, who may write any file. The error found is shown before the failure.
TEST_F(KrlcheckTest, AReadOnlySourceStaysUntouchedAndTheFailureIsReported) {
  const std::string source = "--:old\n#M\n  )\n##\n";
  WriteFile(dir_ / "ro.krl", source);
  fs::permissions(dir_ / "ro.krl", fs::perms(0444));
  RunResult run = Check({"ro"});
  EXPECT_EQ(run.exit_code, 5);
  EXPECT_EQ(run.out, kBanner + "ro.krl\n" + Report("ro.krl", 3, 3, kNoStatement) +
                         "\n--------------------------\nFile access denied. Program "
                         "aborted.\n------ PRESS ENTER ------ \n");
  EXPECT_EQ(ReadFile(dir_ / "ro.krl"), source);
  EXPECT_EQ(fs::status(dir_ / "ro.krl").permissions(), fs::perms(0444));
  EXPECT_EQ(Entries(dir_.path()), std::vector<std::string>{"ro.krl"});
}

// A name too long for the report line beside the message is shown by its end.
TEST_F(KrlcheckTest, ALongNameInTheReportLineKeepsTheMessage) {
  const std::string folder = std::string(40, 'a') + "/" + std::string(30, 'b');
  fs::create_directories(dir_ / folder);
  WriteFile(dir_ / folder / "bad.krl", "#M\n  )\n##\n");
  RunResult run = Check({folder + "/bad"});
  EXPECT_EQ(run.exit_code, 3);
  // The first line runs over into the next row; 14 characters are left beside the 66 of the
  // line number and the message.
  const std::string first = kBanner + folder + "/bad.krl";
  EXPECT_EQ(run.out, first.substr(0, 80) + "\n" + first.substr(80) + "\nbbbbbb/bad.krl(2): Error " +
                         kNoStatement + "\n column = 3\n  ^\n");
}

TEST_F(KrlcheckTest, ACrLfSourceKeepsItsLineEnds) {
  WriteFile(dir_ / "c.krl", "--:old\r\n#M\r\n  $A := \"x\"\r\n##");
  RunResult run = Check({"c"});
  EXPECT_EQ(run.exit_code, 3);
  const std::string message = "THIS CHARACTER NOT ALLOWED ";
  EXPECT_EQ(run.out, kBanner + "c.krl\n LEXICAL ERROR : " + message + "\n LINE=3  SYMBOL=9\n" +
                         Report("c.krl", 3, 9, message));
  EXPECT_EQ(ReadFile(dir_ / "c.krl"), HeaderLine(3, "\r\n") + "#M\r\n  $A := \"x\"\r\n" +
                                          AnnotationLines(9, message, "\r\n") + "##");
}

TEST_F(KrlcheckTest, AnySecondParameterSelectsBatchMode) {
  const std::string home =
      fs::canonical(testing_support::ProgramPath("KRLCHECK")).parent_path().string() + "/";
  for (const char* second : {"B", "x"}) {
    SCOPED_TRACE(second);
    WriteFile(dir_ / "prog.krl", "#M ##\n");
    RunResult run = Check({"prog", second});
    EXPECT_EQ(run.exit_code, 0);
    EXPECT_EQ(run.out,
              kBanner + "prog.krl\nMakes batch file TOL.BAT\nRule 1:  #M\nNo errors found\n");
    EXPECT_EQ(ReadFile(dir_ / "TOL.BAT"), "@call " + home + "tol0.bat prog " + home + "\n");
    EXPECT_EQ(ReadFile(dir_ / "KRLCOMP.TMP"), "prog\n");
    EXPECT_EQ(Entries(dir_.path()),
              (std::vector<std::string>{"KRLCOMP.TMP", "TOL.BAT", "prog.krl"}));
    fs::remove(dir_ / "TOL.BAT");
    fs::remove(dir_ / "KRLCOMP.TMP");
  }
}

TEST_F(KrlcheckTest, BatchModeWritesTheBatchFileAfterAnErrorToo) {
  WriteFile(dir_ / "bad.krl", "#M\n  )\n##\n");
  RunResult run = Check({"bad", "B"});
  EXPECT_EQ(run.exit_code, 3);
  const std::string& message = kNoStatement;
  EXPECT_EQ(run.out,
            kBanner + "bad.krl\nMakes batch file TOL.BAT\n" + Report("bad.krl", 2, 3, message));
  EXPECT_EQ(ReadFile(dir_ / "bad.krl"),
            HeaderLine(2) + "#M\n  )\n" + AnnotationLines(3, message) + "##\n");
  EXPECT_TRUE(fs::exists(dir_ / "TOL.BAT"));
}

TEST_F(KrlcheckTest, WithoutParametersTheUsageIsShown) {
  RunResult run = Check({});
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(run.out,
            " Krolt Checker and Compiler v.2.46\n KRLCHECK name [ B ]  [ > error-file ]\n B means "
            "to make batch file ; <name> without extension\n        Press ENTER   \n");
  EXPECT_TRUE(Entries(dir_.path()).empty());
}

TEST_F(KrlcheckTest, AMissingSourceIsABadName) {
  RunResult run = Check({"none"});
  EXPECT_EQ(run.exit_code, 3);
  EXPECT_EQ(run.out, kBanner + " Bad source file name =none.krl\n        Press ENTER   \n");
  EXPECT_TRUE(Entries(dir_.path()).empty());
  // A directory is no source either.
  fs::create_directory(dir_ / "dir.krl");
  run = Check({"dir"});
  EXPECT_EQ(run.exit_code, 3);
  EXPECT_EQ(run.out, kBanner + " Bad source file name =dir.krl\n        Press ENTER   \n");
}

// A name too long for the 80 characters of a stored file name is refused, never cut; an
// absolute name that is too long is taken relative to the current directory when that fits.
TEST_F(KrlcheckTest, LongNamesAreRefusedOrMadeRelative) {
  const std::string long_name(77, 'a');
  WriteFile(dir_ / (long_name + ".krl"), "#M ##\n");
  RunResult run = Check({long_name});
  EXPECT_EQ(run.exit_code, 3);
  // The line goes on to the next screen row after 80 columns.
  std::string line = kBanner + " Bad source file name =" + long_name + ".krl";
  EXPECT_EQ(run.out, line.substr(0, 80) + "\n" + line.substr(80) + "\n        Press ENTER   \n");

  fs::path deep = dir_ / std::string(70, 'd');
  fs::create_directory(deep);
  WriteFile(deep / "p.krl", "#M ##\n");
  std::string absolute = (fs::canonical(deep) / "p").string();
  ASSERT_GT(absolute.size() + 4, 80u);
  run = Check({absolute}, deep);
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(run.out, kBanner + "p.krl\nRule 1:  #M\n" + kSaving + "No errors found\n");
  EXPECT_EQ(ReadFile(deep / "p.KOD"), KodOfEmptyMainRule("M", 81));
}

// A long name made relative still names the file that the system finds: a ".." after a
// link leads out of the link's target, not back to where the link stands.
TEST_F(KrlcheckTest, ALongNameMadeRelativeNamesTheSameFile) {
  fs::path deep = dir_ / std::string(70, 'd');
  fs::create_directories(deep / "target/inner");
  fs::create_directory_symlink("target/inner", deep / "link");
  WriteFile(deep / "target/p.krl", "#M ##\n");
  const std::string beside_the_link = "#M\n  )\n##\n";
  WriteFile(deep / "p.krl", beside_the_link);
  std::string absolute = (fs::canonical(deep) / "link/../p").string();
  ASSERT_GT(absolute.size() + 4, 80u);
  RunResult run = Check({absolute}, deep);
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(run.out, kBanner + "target/p.krl\nRule 1:  #M\n" + kSaving + "No errors found\n");
  EXPECT_EQ(ReadFile(deep / "target/p.KOD"), KodOfEmptyMainRule("M", 81));
  EXPECT_EQ(ReadFile(deep / "p.krl"), beside_the_link);
  EXPECT_FALSE(fs::exists(deep / "p.KOD"));
}

// Nesting too deep for the stack ends in the stack-overflow report, whatever the stack: the
// guard counts the levels and watches the stack that is left.
TEST_F(KrlcheckTest, FiveThousandNestedParenthesesGiveTheStackOverflowReport) {
  std::string source = "#M $X :=\n";
  for (int i = 1; i <= 5000; ++i) source += i % 100 == 0 ? "(\n" : "(";
  source += "1";
  for (int i = 1; i <= 5000; ++i) source += i % 100 == 0 ? ")\n" : ")";
  source += " ##\n";
  WriteFile(dir_ / "deep.krl", source);
  for (std::size_t stack : {std::size_t{0}, std::size_t{512 * 1024}, std::size_t{256 * 1024}}) {
    SCOPED_TRACE(stack);
    testing_support::RunOptions options;
    options.cwd = dir_.path();
    options.stack_limit_bytes = stack;
    RunResult run =
        testing_support::RunProgram(testing_support::ProgramPath("KRLCHECK"), {"deep"}, options);
    EXPECT_EQ(run.exit_code, 5);
    EXPECT_EQ(run.out, kBanner + "deep.krl\n\n" + std::string(26, '-') +
                           "\nStack overflow; possible infinite recursion. Program aborted.\n"
                           "------ PRESS ENTER ------ \n");
    EXPECT_EQ(ReadFile(dir_ / "deep.krl"), source);
  }
}

// The rewrite of a source keeps what the system lets it keep: the owner and group, every
// name of a file with two links; a temporary file of an earlier rewrite is removed only when
// the process that wrote it no longer runs.
TEST_F(KrlcheckTest, AnAnnotatedSourceKeepsItsOwnerGroupAndLinks) {
  const std::string source = "#M\n  )\n##\n";
  WriteFile(dir_ / "p.krl", source);
  ASSERT_EQ(chown((dir_ / "p.krl").c_str(), 1234, 5678), 0);
  ASSERT_EQ(chmod((dir_ / "p.krl").c_str(), 0640), 0);
  fs::create_hard_link(dir_ / "p.krl", dir_ / "other.krl");
  pid_t gone = fork();
  if (gone == 0) _exit(0);
  ASSERT_EQ(waitpid(gone, nullptr, 0), gone);
  const std::string stale = ".p.krl." + std::to_string(gone) + ".krolt-rewrite";
  const std::string running = ".p.krl." + std::to_string(getpid()) + ".krolt-rewrite";
  WriteFile(dir_ / stale, "left by a kill");
  WriteFile(dir_ / running, "being written");
  struct stat before;
  ASSERT_EQ(stat((dir_ / "p.krl").c_str(), &before), 0);

  RunResult run = Check({"p"});
  EXPECT_EQ(run.exit_code, 3);
  std::string annotated = ReadFile(dir_ / "p.krl");
  EXPECT_EQ(annotated.rfind(HeaderLine(2), 0), 0u) << annotated;
  EXPECT_EQ(ReadFile(dir_ / "other.krl"), annotated);
  struct stat after;
  ASSERT_EQ(stat((dir_ / "p.krl").c_str(), &after), 0);
  EXPECT_EQ(after.st_ino, before.st_ino);
  EXPECT_EQ(after.st_nlink, 2u);
  EXPECT_EQ(after.st_uid, 1234u);
  EXPECT_EQ(after.st_gid, 5678u);
  EXPECT_EQ(after.st_mode & 07777, 0640u);
  EXPECT_EQ(Entries(dir_.path()), (std::vector<std::string>{running, "other.krl", "p.krl"}));

  // A source with one name is replaced by its new text, with the owner and group kept.
  fs::remove(dir_ / "other.krl");
  WriteFile(dir_ / "p.krl", source);
  ASSERT_EQ(chown((dir_ / "p.krl").c_str(), 1234, 5678), 0);
  run = Check({"p"});
  EXPECT_EQ(run.exit_code, 3);
  EXPECT_EQ(ReadFile(dir_ / "p.krl"), annotated);
  ASSERT_EQ(stat((dir_ / "p.krl").c_str(), &after), 0);
  EXPECT_EQ(after.st_uid, 1234u);
  EXPECT_EQ(after.st_gid, 5678u);
}

}  // namespace
