// krl_anl end to end: the checker in batch mode writes the module list, then krl_anl runs in
// the same scratch folder. The screen text, the exit code, the files left and every saved
// tree printed by krl_pnt are compared with a reviewed golden file of the case
// (goldens/<case>.txt); KROLT_UPDATE_GOLDENS=1 writes the goldens instead.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "platform/testing/test_support.h"
#include "runtime/aspace.h"
#include "runtime/sspace.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ProgramPath;
using testing_support::ReadFile;
using testing_support::RunProgram;
using testing_support::SourcePath;
using testing_support::WriteFile;

// The module list holds absolute names, and the screen rows show them where they fall on
// the 80 columns: a work folder whose name always has the same length keeps the rows alike.
struct WorkFolder {
  WorkFolder() {
    char name[] = "/tmp/krl-anl-XXXXXX";
    path = mkdtemp(name);
  }
  ~WorkFolder() { fs::remove_all(path); }
  WorkFolder(const WorkFolder&) = delete;
  WorkFolder& operator=(const WorkFolder&) = delete;
  fs::path path;
};

using Files = std::vector<std::pair<std::string, std::string>>;

struct ChainCase {
  const char* name;
  Files sources;      // written before the check; "@name" is the file sources/name
  Files after_check;  // written after it; an empty text removes the file
  bool check = true;  // run KRLCHECK prog B first
};

void PrintTo(const ChainCase& c, std::ostream* os) {
  *os << c.name;
}

// Every occurrence of from in text replaced by to.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at)) {
    text.replace(at, from.size(), to);
    at += to.size();
  }
  return text;
}

// The object file printed by krl_pnt into a print file.
std::string Printed(const fs::path& dir, const std::string& file) {
  testing_support::RunOptions options;
  options.cwd = dir;
  auto run = RunProgram(ProgramPath("krl_pnt"), {"print.lst", "NUL", "p", file}, options);
  EXPECT_EQ(run.exit_code, 0) << run.out << run.err;
  std::string text = ReadFile(dir / "print.lst");
  fs::remove(dir / "print.lst");
  return text;
}

std::string Source(const std::string& name) {
  return ReadFile(SourcePath("compiler/analysis/tests/sources/" + name));
}

// The chain of one case: the exit code and the screen of krl_anl, then the files it left
// and every saved tree printed, with the work folder's name written <DIR>.
struct ChainResult {
  std::string screen;
  std::string files_and_trees;
};

ChainResult RunChain(const ChainCase& c, const std::map<std::string, std::string>& env) {
  WorkFolder folder;
  const fs::path& work = folder.path;
  for (const auto& [name, text] : c.sources) {
    WriteFile(work / name, text.starts_with("@") ? Source(text.substr(1)) : text);
  }
  testing_support::RunOptions options;
  options.cwd = work;
  if (c.check) {
    auto check = RunProgram(ProgramPath("KRLCHECK"), {"prog", "B"}, options);
    EXPECT_EQ(check.exit_code, 0) << check.out;
  }
  for (const auto& [name, text] : c.after_check) {
    if (text.empty()) {
      fs::remove(work / name);
    } else {
      WriteFile(work / name, text);
    }
  }
  options.env = env;
  auto run = RunProgram(ProgramPath("krl_anl"), {"s"}, options);
  ChainResult result;
  result.screen = "exit code " + std::to_string(run.exit_code) + "\n-- screen\n" + run.out;
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(work)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  std::string& rest = result.files_and_trees;
  rest = "-- files\n";
  for (const std::string& name : names) rest += name + "\n";
  for (const std::string& name : names) {
    std::string extension = fs::path(name).extension().string();
    if (extension == ".KD2" || extension == ".KD4") {
      rest += "-- " + name + "\n" + Printed(work, name) + "\n";
    }
  }
  result.screen = Replaced(result.screen, work.string(), "<DIR>");
  rest = Replaced(rest, work.string(), "<DIR>");
  return result;
}

class KrlAnlChain : public ::testing::TestWithParam<ChainCase> {};

TEST_P(KrlAnlChain, ScreenExitCodeFilesAndTrees) {
  const ChainCase& c = GetParam();
  ChainResult run = RunChain(c, {});
  std::string result = run.screen + run.files_and_trees;
  fs::path golden = SourcePath("compiler/analysis/tests/goldens/" + std::string(c.name) + ".txt");
  const char* update = std::getenv("KROLT_UPDATE_GOLDENS");
  if (update != nullptr && std::string(update) == "1") {
    WriteFile(golden, result);
    return;
  }
  EXPECT_EQ(result, ReadFile(golden));
}

INSTANTIATE_TEST_SUITE_P(
    Programs, KrlAnlChain,
    ::testing::Values(
        ChainCase{"OneModule", {{"prog.krl", "@one_module.krl"}}, {}},
        ChainCase{"ThreeModules",
                  {{"prog.krl",
                    "#prog\n  $X := #first($X)\n##\n%INCLUDE mid.krl\n"
                    "%INCLUDE Last.krl\n"},
                   {"mid.krl", "#first\n  $A / RETURN LAST #second $B / ##\n#other\n##\n"},
                   {"last.krl", "#second\n  $B :: (. $C .) / RETURN $C / ;;\n  ##\n"}},
                  {}},
        ChainCase{"FailingMiddleModule",
                  {{"prog.krl",
                    "#prog\n  $X := #first($X)\n##\n%INCLUDE mid.krl\n"
                    "%INCLUDE last.krl\n"},
                   {"mid.krl", "#first\n  $A / RETURN $A / ##\n"},
                   {"last.krl", "#second\n  $B / RETURN LAST #first $A / ##\n"}},
                  {{"mid.krl", "#first\n  $A / RETURN ) / ##\n"}, {"mid.KD2", "stale"}}},
        ChainCase{"EmptyInclude",
                  {{"prog.krl", "#prog\n##\n%INCLUDE wrap.krl\n%INCLUDE empty.krl\n"},
                   {"wrap.krl", "%INCLUDE inner.krl\n"},
                   {"inner.krl", "#inner\n##\n"},
                   {"empty.krl", ""}},
                  {}},
        ChainCase{"MissingSecondSource",
                  {{"prog.krl", "#prog\n##\n%INCLUDE a.krl\n%INCLUDE b.krl\n"},
                   {"a.krl", "#a\n##\n"},
                   {"b.krl", "#b\n##\n"}},
                  {{"a.krl", ""}}},
        ChainCase{"MissingModuleList", {{"prog.krl", "#prog\n##\n"}}, {}, false}),
    [](const ::testing::TestParamInfo<ChainCase>& info) { return std::string(info.param.name); });

// A program of 300 rules in three modules, run with room for only 3 page frames: the
// structure space pages, the memory rebuilds run on paged memory, and the files and trees
// are those of a run that never pages.
TEST(KrlAnlPaging, TheSameTreesWhenTheMemoryPages) {
  ChainCase c{"Paging", {}, {}};
  std::string main = "#prog\n  $X := #r1(1)\n##\n%INCLUDE a.krl\n%INCLUDE b.krl\n";
  std::string modules[2];
  for (int n = 1; n <= 300; ++n) {
    std::string next = "#r" + std::to_string(n % 300 + 1);
    std::string rule = "#r" + std::to_string(n) + " (. $A (* $B *) .) / $C := " + next +
                       "($A) !! (. $B 'text' .); IF $C = abc -> RETURN $C + 1 FI / ;;\n" +
                       "  $X :: <. key : $Y .> / RETURN LAST " + next + " $C / ##\n";
    (n <= 100 ? main : modules[(n - 101) / 100]) += rule;
  }
  c.sources = {{"prog.krl", main}, {"a.krl", modules[0]}, {"b.krl", modules[1]}};
  std::string heap = std::to_string(3 * krolt::kFrameHeapBytes + krolt::kABufferBytes);
  ChainResult paged = RunChain(c, {{"KROLT_HEAP", heap}});
  EXPECT_NE(paged.screen.find("S-Space:"), std::string::npos) << paged.screen;
  EXPECT_EQ(paged.files_and_trees, RunChain(c, {}).files_and_trees);
}

// Parentheses nested deeper than the platform's recursion guard: the stack-overflow report
// and exit code 5, never a crash.
TEST(KrlAnlNesting, TooDeepAnExpressionEndsInTheStackOverflowReport) {
  WorkFolder folder;
  std::string source = "#prog\n  $A :=\n";
  for (int line = 0; line < 300; ++line) source += std::string(10, '(') + "\n";
  source += "1\n";
  for (int line = 0; line < 300; ++line) source += std::string(10, ')') + "\n";
  WriteFile(folder.path / "prog.krl", source + "##\n");
  WriteFile(folder.path / "KRLCOMP.TMP", "prog\n");
  testing_support::RunOptions options;
  options.cwd = folder.path;
  auto run = RunProgram(ProgramPath("krl_anl"), {"s"}, options);
  EXPECT_EQ(run.exit_code, 5);
  EXPECT_NE(run.out.find("Stack overflow; possible infinite recursion. Program aborted."),
            std::string::npos)
      << run.out;
  EXPECT_FALSE(fs::exists(folder.path / "prog.KD2"));
}

}  // namespace
