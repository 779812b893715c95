// krl_lint end to end: the program run on the sources of a case directory in a scratch
// folder; its screen text, report and print file compared byte for byte with the case's
// reviewed goldens (KROLT_UPDATE_GOLDENS=1 writes them instead).
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/testing/test_support.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ReadFile;
using testing_support::RunResult;
using testing_support::WriteFile;

struct LintCase {
  const char* directory;  // under lint/tests/cases
  const char* print;      // the print destination
  const char* name;       // the program name parameter
};

const LintCase kCases[] = {
    {"no_warnings", "print.txt", "hello"},
    {"three_passes", "print.txt", "chain"},
    {"return_later", "print.txt", "calls"},
    {"forall_kinds", "print.txt", "loops"},
    {"copy_before_header", "print.txt", "copy"},
    {"call_sets", "print.txt", "sets"},
    {"missing_source", "print.txt", "absent"},
    {"unparsable", "print.txt", "branches"},
    {"number_name", "s", "007"},
    {"no_warnings", "NUL", "hello"},
};

std::string CaseName(const testing::TestParamInfo<LintCase>& info) {
  std::string print = info.param.print;
  std::string destination = print == "s" ? "Screen" : print == "NUL" ? "Nul" : "PrintFile";
  std::string name;
  bool upper = true;
  for (char c : std::string(info.param.directory)) {
    if (c == '_') {
      upper = true;
      continue;
    }
    name += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
    upper = false;
  }
  return name + "To" + destination;
}

// Cases print as their directory and destination, the same on every run.
void PrintTo(const LintCase& c, std::ostream* os) {
  *os << c.directory << " " << c.print;
}

bool Updating() {
  const char* update = std::getenv("KROLT_UPDATE_GOLDENS");
  return update != nullptr && std::string(update) == "1";
}

// Compares an output with its golden file, or writes the golden when updating.
void ExpectGolden(const fs::path& golden, const std::string& actual) {
  if (Updating()) {
    WriteFile(golden, actual);
    return;
  }
  ASSERT_TRUE(fs::exists(golden)) << golden;
  EXPECT_EQ(actual, ReadFile(golden)) << golden;
}

class LintRunTest : public testing::TestWithParam<LintCase> {};

TEST_P(LintRunTest, WritesTheGoldenScreenReportAndPrintFile) {
  const LintCase& c = GetParam();
  fs::path sources = testing_support::SourcePath("lint/tests/cases") / c.directory;
  testing_support::ScratchDir dir;
  for (const fs::directory_entry& entry : fs::directory_iterator(sources)) {
    if (entry.path().extension() == ".krl")
      fs::copy(entry.path(), dir / entry.path().filename().string());
  }
  testing_support::RunOptions options;
  options.cwd = dir.path();
  RunResult run = testing_support::RunProgram(testing_support::ProgramPath("krl_lint"),
                                              {c.print, c.name}, options);
  EXPECT_EQ(run.exit_code, 0);
  std::string tag = std::string(c.print) == "print.txt" ? "" : std::string("-") + c.print;
  ExpectGolden(sources / ("screen" + tag), run.out);
  ExpectGolden(sources / ("report" + tag + ".lnt"), ReadFile(dir / (std::string(c.name) + ".lnt")));
  if (std::string(c.print) == "print.txt")
    ExpectGolden(sources / "print", ReadFile(dir / "print.txt"));
}

INSTANTIATE_TEST_SUITE_P(Cases, LintRunTest, testing::ValuesIn(kCases), CaseName);

// The warning table: small programs that raise one or a few codes each, together every code
// and every statement and expression form of the report.
const char* const kWarningPrograms[] = {
    "assignments", "concat_trap", "output",   "files",    "forall",
    "operators",   "selection",   "naming",   "builtins", "call_trap",
    "statements",  "expressions", "patterns", "wrapping", "empty_bodies",
};

class LintWarningTest : public testing::TestWithParam<const char*> {};

TEST_P(LintWarningTest, WritesTheGoldenReportAndCount) {
  std::string name = GetParam();
  fs::path sources = testing_support::SourcePath("lint/tests/warnings");
  testing_support::ScratchDir dir;
  fs::copy(sources / (name + ".krl"), dir / (name + ".krl"));
  testing_support::RunOptions options;
  options.cwd = dir.path();
  RunResult run =
      testing_support::RunProgram(testing_support::ProgramPath("krl_lint"), {"NUL", name}, options);
  EXPECT_EQ(run.exit_code, 0);
  ExpectGolden(sources / (name + ".screen"), run.out);
  ExpectGolden(sources / (name + ".lnt"), ReadFile(dir / (name + ".lnt")));
}

INSTANTIATE_TEST_SUITE_P(Programs, LintWarningTest, testing::ValuesIn(kWarningPrograms),
                         [](const testing::TestParamInfo<const char*>& info) {
                           std::string name = info.param;
                           name.erase(std::remove(name.begin(), name.end(), '_'), name.end());
                           return name;
                         });

class LintNameTest : public testing::Test {
 protected:
  RunResult Lint(const std::vector<std::string>& args, const fs::path& cwd = {}) {
    testing_support::RunOptions options;
    options.cwd = cwd.empty() ? dir_.path() : cwd;
    return testing_support::RunProgram(testing_support::ProgramPath("krl_lint"), args, options);
  }
  std::vector<std::string> Entries() const {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(dir_.path())) {
      names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }
  testing_support::ScratchDir dir_;
};

const char kProgram[] = "#M\n  $X := 1\n##\n";
const char kReport[] = "\n   LINT  diagnostics: \n*** no warnings discovered \n";

TEST_F(LintNameTest, AMissingOrEmptyNameIsRefusedAndNothingIsWritten) {
  const std::string refusal = "Use parametres : <print-file-name> <program-name>\n";
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"print.txt"}, {"print.txt", ""}, {}}) {
    RunResult run = Lint(args);
    EXPECT_EQ(run.exit_code, 0);
    EXPECT_EQ(run.out, refusal);
    EXPECT_TRUE(Entries().empty());
  }
}

// A name longer than 80 characters is used whole; one whose source name cannot be fitted
// into the scanner's 80 characters, even relative to the current directory, is refused.
TEST_F(LintNameTest, ALongNameIsUsedWholeAndOneThatCannotBeFittedIsRefused) {
  fs::path deep = dir_.path() / std::string(60, 'd') / std::string(60, 'e');
  fs::create_directories(deep);
  WriteFile(deep / "m.krl", kProgram);
  std::string name = (deep / "m").string();
  RunResult run = Lint({"NUL", name}, deep);
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(ReadFile(deep / "m.lnt"), kReport);

  std::string too_long(120, 'n');
  WriteFile(dir_ / (too_long + ".krl"), kProgram);
  run = Lint({"NUL", too_long});
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(run.out, " Too long program name: " + std::string(40, 'n') + "...\n");
  EXPECT_FALSE(fs::exists(dir_ / (too_long + ".lnt")));
}

// A program of many pages linted with room for four page frames writes the same report and
// table prints as with the whole heap: the lint keeps no address across the paging.
TEST_F(LintNameTest, PagingChangesNothingTheLintWrites) {
  std::string part;
  constexpr int kRules = 300;
  for (int i = 0; i < kRules; ++i) {
    std::string n = std::to_string(i);
    part += "#R" + n + "\n  (. $A (* $E *) .) / $X := #R" + std::to_string((i + 1) % kRules) +
            "($A); $T := <. a: $X, b: " + n + " .>;\n" +
            "    FORALL $K IN $T DO $L !.:= $K OD; RETURN $L !! $X / ;;\n" +
            "  $O / $N := #LEN($O) + $X; RETURN $N /\n##\n";
    if (i % 150 == 149) {
      WriteFile(dir_ / ("part" + std::to_string(i / 150) + ".krl"), part);
      part.clear();
    }
  }
  WriteFile(dir_ / "m.krl",
            "#MAIN\n  $R := #R0((. 1 2 .))\n##\n%INCLUDE part0.krl\n"
            "%INCLUDE part1.krl\n");
  RunResult whole = Lint({"whole.txt", "m"});
  std::string report = ReadFile(dir_ / "m.lnt");
  testing_support::RunOptions options;
  options.cwd = dir_.path();
  options.env["KROLT_HEAP"] = "150000";
  RunResult paged = testing_support::RunProgram(testing_support::ProgramPath("krl_lint"),
                                                {"paged.txt", "m"}, options);
  EXPECT_EQ(paged.exit_code, 0);
  EXPECT_NE(paged.out.find("S-Space:"), std::string::npos);  // it did page
  EXPECT_EQ(paged.out.substr(0, paged.out.find("S-Space:")), whole.out);
  EXPECT_EQ(ReadFile(dir_ / "m.lnt"), report);
  EXPECT_EQ(ReadFile(dir_ / "paged.txt"), ReadFile(dir_ / "whole.txt"));
  EXPECT_NE(whole.out.find("\n600 warnings discovered \n"), std::string::npos);
}

// Expressions nested past the platform's depth guard end in the stack-overflow report, and
// the report begun before the stop is erased: no report is left that looks whole.
TEST_F(LintNameTest, NestingPastTheDepthGuardEndsInTheStackOverflowReport) {
  std::string nested = std::string(1000, '(') + "1" + std::string(1000, ')');
  std::string source = "#M\n  $X :=\n";
  for (std::size_t i = 0; i < nested.size(); i += 100) source += nested.substr(i, 100) + "\n";
  WriteFile(dir_ / "m.krl", source + "##\n");
  RunResult run = Lint({"NUL", "m"});
  EXPECT_EQ(run.exit_code, 5);
  EXPECT_NE(run.out.find("Stack overflow; possible infinite recursion. Program aborted."),
            std::string::npos);
  EXPECT_EQ(Entries(), std::vector<std::string>{"m.krl"});
}

TEST_F(LintNameTest, AReportThatCannotBeCreatedIsNamedOnTheScreen) {
  WriteFile(dir_ / "m.krl", kProgram);
  fs::create_directory(dir_ / "m.lnt");
  RunResult run = Lint({"print.txt", "m"});
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(run.out, "*** ERROR 19 Wrong file name in OPEN statement m.lnt\n");
  EXPECT_EQ(ReadFile(dir_ / "print.txt"), "*** ERROR 19 Wrong file name in OPEN statement m.lnt\n");
  EXPECT_TRUE(fs::is_directory(dir_ / "m.lnt"));
}

}  // namespace
