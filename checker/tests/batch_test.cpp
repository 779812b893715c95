// The driver end to end, through a small program that scans and compiles one source: TOL.BAT
// and KRLCOMP.TMP in batch mode, the progress rows of the rules and the closing line of a
// correct check, as the screen stream shows them.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/testing/test_support.h"

namespace {

using testing_support::ProgramPath;
using testing_support::ReadFile;
using testing_support::RunProgram;
using testing_support::ScratchDir;
using testing_support::WriteFile;

// Runs the probe on main.krl in directory with mode; returns its screen. error receives the
// error record as three lines: message, file, position.
std::string Probe(const std::filesystem::path& directory, const std::string& mode,
                  std::string& error, const std::string& name = "main") {
  testing_support::RunOptions options;
  options.cwd = directory;
  testing_support::RunResult result =
      RunProgram(ProgramPath("compile_probe"), {name, mode}, options);
  EXPECT_EQ(result.exit_code, 0);
  error = ReadFile(directory / "ERROR.TXT");
  return result.out;
}

std::string HomeOfTheProbe() {
  return std::filesystem::canonical(ProgramPath("compile_probe")).parent_path().string() + "/";
}

TEST(BatchMode, WritesTheBatchFileAndTheModuleList) {
  ScratchDir dir;
  WriteFile(dir / "main.krl", "#M ##\n%INCLUDE a.krl\n");
  WriteFile(dir / "a.krl", "#A ##\n%INCLUDE b.krl\n");
  WriteFile(dir / "b.krl", "#B ##\n");
  std::string error;
  std::string screen = Probe(dir.path(), "b", error);
  EXPECT_EQ(error, "\n\n0\n");
  std::string home = HomeOfTheProbe();
  std::string cwd = std::filesystem::canonical(dir.path()).string();
  EXPECT_EQ(ReadFile(dir / "TOL.BAT"), "@call " + home + "tol0.bat main " + home + "\n");
  EXPECT_EQ(ReadFile(dir / "KRLCOMP.TMP"), "main\n" + cwd + "/a\n" + cwd + "/b\n");
  std::string rows = "Makes batch file TOL.BAT\nRule 1:  #M\nRule 2:  #A\nRule 3:  #B";
  ASSERT_GE(screen.size(), rows.size());
  EXPECT_EQ(screen.substr(screen.size() - rows.size()), rows);
}

TEST(BatchMode, BatchFileIsWrittenAlsoAfterAnError) {
  ScratchDir dir;
  WriteFile(dir / "main.krl", "#M ##\n%INCLUDE a.krl\n#Z ( ) ##\n");
  WriteFile(dir / "a.krl", "#A ##\n");
  std::string error;
  Probe(dir.path(), "b", error);
  EXPECT_EQ(error, "59 EMPTY ALTERNATIVE IN (..!..) OR EMPTY () ARE NOT ALLOWED\nmain.krl\n246\n");
  EXPECT_TRUE(std::filesystem::exists(dir / "TOL.BAT"));
}

TEST(BatchMode, CheckModeWritesNoBatchFiles) {
  ScratchDir dir;
  WriteFile(dir / "main.krl", "#M ##\n");
  std::string error;
  Probe(dir.path(), "c", error);
  EXPECT_FALSE(std::filesystem::exists(dir / "TOL.BAT"));
  EXPECT_FALSE(std::filesystem::exists(dir / "KRLCOMP.TMP"));
}

TEST(BatchMode, ModuleNameTooLongForItsLineIsRefused) {
  ScratchDir dir;
  std::filesystem::path deep = std::filesystem::canonical(dir.path());
  while (deep.string().size() < 260) deep /= std::string(40, 'x');
  std::filesystem::create_directories(deep);
  WriteFile(deep / "main.krl", "#M ##\n%INCLUDE a.krl\n");
  WriteFile(deep / "a.krl", "#A ##\n");
  std::string error;
  Probe(deep, "b", error);
  EXPECT_EQ(error,
            "INCLUDE FILE NAME TOO LONG FOR KRLCOMP.TMP (MORE THAN 255 CHARACTERS)\na.krl\n0\n");
  EXPECT_EQ(ReadFile(deep / "KRLCOMP.TMP"), "main\n");
}

// TOL.BAT's line is split on blanks and tabs and "%" starts a parameter there, so a program
// name holding one of them would make the compile script run something else.
TEST(BatchMode, ANameThatTheBatchLineWouldSplitIsRefused) {
  for (const std::string name : {"my prog", "my\tprog", "prog%1"}) {
    ScratchDir dir;
    WriteFile(dir / (name + ".krl"), "#M ##\n");
    std::string error;
    Probe(dir.path(), "b", error, name);
    EXPECT_EQ(error,
              "PROGRAM NAME WITH BLANK, TAB OR % NOT ALLOWED IN TOL.BAT\n" + name + ".krl\n0\n")
        << name;
    EXPECT_FALSE(std::filesystem::exists(dir / "TOL.BAT")) << name;
    EXPECT_FALSE(std::filesystem::exists(dir / "KRLCOMP.TMP")) << name;
  }
}

TEST(CheckMode, ShowsEachRuleAndTheSavingLine) {
  ScratchDir dir;
  WriteFile(dir / "main.krl", "#Main #R() ##\n#R ##\n#S ##\n");
  std::string error;
  EXPECT_EQ(Probe(dir.path(), "c", error),
            "Rule 1:  #Main\nRule 2:  #R\nRule 3:  #S\n... saving code ..." + std::string(33, ' ') +
                "\n");
  EXPECT_EQ(error, "\n\n0\n");
}

TEST(CheckMode, AnErrorEndsTheProgressRowsWithoutTheSavingLine) {
  ScratchDir dir;
  WriteFile(dir / "main.krl", "#M ##\n#R ##\n#S ( a ##\n");
  std::string error;
  EXPECT_EQ(Probe(dir.path(), "c", error), "Rule 1:  #M\nRule 2:  #R\nRule 3:  #S");
  EXPECT_EQ(error, "83 UNEXPECTED SYMBOL IN PATTERN (..!..!..!..)\nmain.krl\n248\n");
}

}  // namespace
