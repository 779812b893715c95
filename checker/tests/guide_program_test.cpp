// The first program of the language description (docs/LANGDESC.TXT, between its marker
// lines) does what the guide says: it checks clean, and compiled through the checker's batch
// mode, the two compiler passes and the Pascal compiler, it shows the lines the guide shows.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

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

std::string Guide() {
  return ReadFile(testing_support::SourcePath("docs/LANGDESC.TXT"));
}

// The text between the line begin and the line end of the guide.
std::string Between(const std::string& text, const std::string& begin, const std::string& end) {
  size_t start = text.find(begin + "\n");
  size_t stop = text.find(end + "\n", start);
  EXPECT_NE(start, std::string::npos) << begin;
  EXPECT_NE(stop, std::string::npos) << end;
  if (start == std::string::npos || stop == std::string::npos) return "";
  start += begin.size() + 1;
  return text.substr(start, stop - start);
}

std::string FirstProgram() {
  return Between(Guide(), "---- first.krl ----", "---- end of first.krl ----");
}

RunResult RunIn(const fs::path& program, const std::vector<std::string>& args,
                const fs::path& dir) {
  RunOptions options;
  options.cwd = dir;
  return RunProgram(program, args, options);
}

TEST(GuideProgram, ChecksClean) {
  ScratchDir dir;
  const std::string program = FirstProgram();
  testing_support::WriteFile(dir / "first.krl", program);
  RunResult run = RunIn(ProgramPath("KRLCHECK"), {"first"}, dir.path());
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(run.out,
            "Krolt Checker/Compiler V.2.46 (1994)  first.krl\nRule 1:  #FIRST\nRule 2:  #KIND\n"
            "... saving code ..." +
                std::string(33, ' ') + "\nNo errors found\n");
  EXPECT_EQ(ReadFile(dir / "first.krl"), program);
}

// The lines after "It shows:" in the guide, up to its next paragraph, less their indent of
// six blanks, as the program writes them: a line end before each, a blank after each.
std::string ShownLines() {
  const std::string guide = Guide();
  size_t start = guide.find("It shows:\n");
  EXPECT_NE(start, std::string::npos);
  std::istringstream lines(guide.substr(start + 10));
  std::string shown;
  for (std::string line; std::getline(lines, line);) {
    if (line.empty()) continue;
    if (!line.starts_with("      ")) break;
    shown += "\n" + line.substr(6) + " ";
  }
  return shown + "\n";
}

TEST(GuideProgram, CompiledItShowsWhatTheGuideShows) {
  std::string why = compiled_programs::WhyProgramsCannotBeCompiled();
  if (!why.empty()) GTEST_SKIP() << why;
  ScratchDir dir;
  testing_support::WriteFile(dir / "first.krl", FirstProgram());
  ASSERT_EQ(RunIn(ProgramPath("KRLCHECK"), {"first", "B"}, dir.path()).exit_code, 0);
  // The steps of the compile script that TOL.BAT calls.
  for (const char* pass : {"krl_anl", "krl_cod"}) {
    RunResult run = RunIn(ProgramPath(pass), {"s"}, dir.path());
    ASSERT_EQ(run.exit_code, 0) << pass << run.out;
  }
  std::string messages;
  ASSERT_TRUE(compiled_programs::CompileTolp(dir.path(), messages)) << messages;
  RunResult run = compiled_programs::RunTolp(dir.path(), {"s"});
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(run.out, ShownLines());
}

}  // namespace
