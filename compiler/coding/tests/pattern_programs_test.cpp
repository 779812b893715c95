// Programs with patterns of every kind compiled end to end: KRLCHECK in batch mode, krl_anl
// and krl_cod in a scratch folder, every Pascal file krl_cod writes compared byte for byte
// with a reviewed golden (pattern_programs/goldens/<case>.txt); the unit form then compiled
// with fpc and run, and what the program prints compared too. KROLT_UPDATE_GOLDENS=1
// writes the goldens instead. And the Pascal of the pattern writer cases compiles.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "compiler/coding/tests/pattern_cases.h"
#include "platform/testing/test_support.h"
#include "runtime/pascal/tests/compiled_program_runs.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ProgramPath;
using testing_support::ReadFile;
using testing_support::RunOptions;
using testing_support::RunProgram;
using testing_support::RunResult;
using testing_support::ScratchDir;
using testing_support::SourcePath;
using testing_support::WriteFile;

struct ProgramCase {
  const char* name;
  const char* program;               // the main source, without .krl
  std::vector<const char*> sources;  // files of pattern_programs/ copied into the folder
  const char* option;                // krl_cod's option: "", "N" or "S"
};

void PrintTo(const ProgramCase& c, std::ostream* os) {
  *os << c.name;
}

// Runs one of the project's programs in dir.
RunResult RunIn(const fs::path& dir, const std::string& program,
                const std::vector<std::string>& args) {
  RunOptions options;
  options.cwd = dir;
  return RunProgram(ProgramPath(program), args, options);
}

// The Pascal files in dir, in name order.
std::vector<std::string> PascalFiles(const fs::path& dir) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir)) {
    std::string extension = entry.path().extension().string();
    if (extension == ".PAS" || extension == ".pas" || extension == ".inc") {
      names.push_back(entry.path().filename().string());
    }
  }
  std::sort(names.begin(), names.end());
  return names;
}

class PatternPrograms : public ::testing::TestWithParam<ProgramCase> {};

TEST_P(PatternPrograms, CompileToTheGoldenPascalThatRunsAsWritten) {
  std::string why_not = compiled_programs::WhyProgramsCannotBeCompiled();
  if (!why_not.empty()) GTEST_SKIP() << why_not;
  const ProgramCase& c = GetParam();
  ScratchDir dir;
  for (const char* source : c.sources) {
    WriteFile(dir / source,
              ReadFile(SourcePath("compiler/coding/tests/pattern_programs/") / source));
  }
  RunResult check = RunIn(dir.path(), "KRLCHECK", {c.program, "B"});
  ASSERT_EQ(check.exit_code, 0) << check.out;
  RunResult analysis = RunIn(dir.path(), "krl_anl", {"s"});
  ASSERT_EQ(analysis.exit_code, 0) << analysis.out;
  std::vector<std::string> cod_args = {"s"};
  if (*c.option != '\0') cod_args.push_back(c.option);
  RunResult coding = RunIn(dir.path(), "krl_cod", cod_args);
  ASSERT_EQ(coding.exit_code, 0) << coding.out;

  std::string result;
  for (const std::string& name : PascalFiles(dir.path())) {
    result += "-- " + name + "\n" + ReadFile(dir / name);
  }
  if (std::string(c.option) != "S") {
    std::string messages;
    ASSERT_TRUE(compiled_programs::CompileTolp(dir.path(), messages)) << messages;
    RunResult run = compiled_programs::RunTolp(dir.path(), {"print.lst"});
    ASSERT_EQ(run.exit_code, 0) << run.out << run.err;
    result += "-- the program's print file\n" + ReadFile(dir / "print.lst");
  }
  fs::path golden =
      SourcePath("compiler/coding/tests/pattern_programs/goldens/" + std::string(c.name) + ".txt");
  const char* update = std::getenv("KROLT_UPDATE_GOLDENS");
  if (update != nullptr && std::string(update) == "1") {
    WriteFile(golden, result);
    return;
  }
  EXPECT_EQ(result, ReadFile(golden));
}

INSTANTIATE_TEST_SUITE_P(
    Programs, PatternPrograms,
    ::testing::Values(ProgramCase{"EveryKind", "patterns", {"patterns.krl"}, ""},
                      ProgramCase{"EveryKindOptionN", "patterns", {"patterns.krl"}, "N"},
                      ProgramCase{"EveryKindOptionS", "patterns", {"patterns.krl"}, "S"},
                      ProgramCase{"WithAnInclude", "main", {"main.krl", "words.krl"}, ""},
                      ProgramCase{"FixedFaults", "faults", {"faults.krl"}, ""}),
    [](const ::testing::TestParamInfo<ProgramCase>& info) { return std::string(info.param.name); });

// The Pascal of every pattern writer case, each in a procedure of its own with the places,
// cursors and labels it names, compiles with fpc into a program on the run-time units.
TEST(PatternFragments, CompileWithTheRunTimeUnits) {
  std::string why_not = compiled_programs::WhyProgramsCannotBeCompiled();
  if (!why_not.empty()) GTEST_SKIP() << why_not;
  std::string program =
      "PROGRAM MAIN;\nUSES DEFINE,DEFPAGE,USEPASU,NEF,C1,C2,C3,C4;\n"
      "VAR ACNST:ARRAY[1..10] OF A;GLOB2_1:V;\n"
      "MR:ARRAY[2..5] OF PROCEDURE(VAR REZ:A;VAR SUCCESS:BOOLEAN;VAR PL:PTR);\n"
      "PROCEDURE R5(VAR REZ:A;VAR SUCCESS:BOOLEAN;VAR PL:PTR);BEGIN END;\n";
  int n = 0;
  for (const coding_test::PatternTable& table : coding_test::kPatternTables) {
    for (int i = 0; i < table.count; ++i) {
      program += "PROCEDURE P" + std::to_string(++n) + ";(* " + table.cases[i].name + " *)\n";
      program += "LABEL 98,99";
      for (int label = 101; label <= 130; ++label) program += "," + std::to_string(label);
      program +=
          ";\nVAR REZ1:A;SUCCESS1:BOOLEAN;K:INTEGER;X:MPD;LOC0,LOC1,LOC2,LOC3,LOC4,LOC5,LOC6,"
          "WRK1,WRK2:V;PL1,PL2,PL3,PL4,PL5:PTR;FLAG1:BOOLEAN;\nBEGIN";
      program += table.cases[i].expected;
      program += "GOTO 99;101:;98:;99:\nEND;\n";
    }
  }
  program += "BEGIN END.\n";
  ScratchDir dir;
  WriteFile(dir / "tolp.pas", program);
  std::string messages;
  EXPECT_TRUE(compiled_programs::CompileTolp(dir.path(), messages)) << messages;
}

}  // namespace
