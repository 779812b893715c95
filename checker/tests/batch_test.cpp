// The driver's files and screen lines: TOL.BAT and KRLCOMP.TMP in batch mode, the progress
// lines of the rules and the closing line of a correct check.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "checker/tests/check_harness.h"
#include "platform/console_stream.h"
#include "platform/files.h"

namespace {

using krolt_test::CheckDirectory;
using testing_support::ReadFile;

// Checks name.krl in mode and returns what the check wrote on the screen.
std::string CheckShowing(CheckDirectory& dir, char mode, krolt_test::CheckOutcome& outcome) {
  testing::internal::CaptureStdout();
  outcome = dir.Check("main", mode);
  platform::StreamFlush();
  return testing::internal::GetCapturedStdout();
}

void WriteIncludeChain(CheckDirectory& dir) {
  dir.Write("main.krl", "#M ##\n%INCLUDE a.krl\n");
  dir.Write("a.krl", "#A ##\n%INCLUDE b.krl\n");
  dir.Write("b.krl", "#B ##\n");
}

TEST(BatchMode, WritesTheBatchFileAndTheModuleList) {
  CheckDirectory dir;
  WriteIncludeChain(dir);
  krolt_test::CheckOutcome outcome;
  std::string screen = CheckShowing(dir, 'b', outcome);
  EXPECT_EQ(outcome.message, "");
  std::string home = platform::HomeDirectory();
  EXPECT_EQ(ReadFile(dir.path() / "TOL.BAT"), "@call " + home + "tol0.bat main " + home + "\n");
  std::string cwd = std::filesystem::current_path().string();
  EXPECT_EQ(ReadFile(dir.path() / "KRLCOMP.TMP"), "main\n" + cwd + "/a\n" + cwd + "/b\n");
  EXPECT_NE(screen.find("Makes batch file TOL.BAT\n"), std::string::npos);
  EXPECT_EQ(screen.find("... saving code ..."), std::string::npos);
}

TEST(BatchMode, BatchFileIsWrittenAlsoAfterAnError) {
  CheckDirectory dir;
  dir.Write("main.krl", "#M ##\n%INCLUDE a.krl\n#Z ( ) ##\n");
  dir.Write("a.krl", "#A ##\n");
  krolt_test::CheckOutcome outcome = dir.Check("main", 'b');
  EXPECT_EQ(outcome.message, "59 EMPTY ALTERNATIVE IN (..!..) OR EMPTY () ARE NOT ALLOWED");
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "TOL.BAT"));
}

TEST(BatchMode, CheckModeWritesNoBatchFiles) {
  CheckDirectory dir;
  WriteIncludeChain(dir);
  EXPECT_EQ(dir.Check("main", 'c').message, "");
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "TOL.BAT"));
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "KRLCOMP.TMP"));
}

TEST(BatchMode, ModuleNameTooLongForItsLineIsRefused) {
  CheckDirectory dir;
  std::filesystem::path deep = std::filesystem::current_path();
  while (deep.string().size() < 260) deep /= std::string(40, 'x');
  std::filesystem::create_directories(deep);
  std::filesystem::current_path(deep);
  testing_support::WriteFile(deep / "main.krl", "#M ##\n%INCLUDE a.krl\n");
  testing_support::WriteFile(deep / "a.krl", "#A ##\n");
  krolt_test::CheckOutcome outcome = dir.Check("main", 'b');
  EXPECT_EQ(outcome.message,
            "INCLUDE FILE NAME TOO LONG FOR KRLCOMP.TMP (MORE THAN 255 CHARACTERS)");
  EXPECT_EQ(outcome.file, "a.krl");
  EXPECT_EQ(ReadFile(deep / "KRLCOMP.TMP"), "main\n");
}

TEST(CheckMode, ShowsEachRuleAndTheSavingLine) {
  CheckDirectory dir;
  dir.Write("main.krl", "#M #R() ##\n#R ##\n#Other ##\n");
  krolt_test::CheckOutcome outcome;
  std::string screen = CheckShowing(dir, 'c', outcome);
  EXPECT_EQ(outcome.message, "");
  EXPECT_EQ(screen, "Rule 1:  #M\nRule 2:  #R\nRule 3:  #Other\n... saving code ..." +
                        std::string(33, ' ') + "\n");
}

TEST(CheckMode, AnErrorEndsTheProgressLinesWithoutTheSavingLine) {
  CheckDirectory dir;
  dir.Write("main.krl", "#M ##\n#R ##\n#S ( a ##\n");
  krolt_test::CheckOutcome outcome;
  std::string screen = CheckShowing(dir, 'c', outcome);
  EXPECT_EQ(outcome.message, "83 UNEXPECTED SYMBOL IN PATTERN (..!..!..!..)");
  EXPECT_EQ(screen, "Rule 1:  #M\nRule 2:  #R\nRule 3:  #S\n");
}

}  // namespace
