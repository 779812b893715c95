// krl_cod end to end: each case folder of tests/cases holds a program (prog.krl and the
// files it includes) and, in expected/, every file the chain KRLCHECK prog B, krl_anl s,
// krl_cod s [option] must write, byte for byte, with krl_cod's screen text as screen.txt
// (the scratch folder's path written as <dir>). The unit form of each case is compiled
// with the Pascal compiler against the run-time units, and a case with expected/run.txt is
// run with the screen as print destination; a case run with option N or S keeps its files in
// expected_N or expected_S. KROLT_UPDATE_GOLDENS=1 writes what
// the programs wrote into the case folders instead, for review.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "platform/testing/test_support.h"

namespace coding_test {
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

struct PassCase {
  const char* name;    // the case folder, and with an option its expected/ is expected_<option>
  const char* option;  // krl_cod's option: "", "N" or "S"
};

void PrintTo(const PassCase& c, std::ostream* os) {
  *os << c.name;
}

std::string CaseName(const ::testing::TestParamInfo<PassCase>& info) {
  std::string option = info.param.option;
  return info.param.name + (option.empty() ? "" : "_option_" + option);
}

bool Updating() {
  const char* update = std::getenv("KROLT_UPDATE_GOLDENS");
  return update != nullptr && std::string(update) == "1";
}

bool IsGenerated(const std::string& name) {
  return name == "TOLP_C.PAS" || name == "TOLP_N.PAS" || name == "tolp.pas" ||
         name == "tolp_c.inc" || name == "tolp_n.inc" ||
         (name.rfind("tolp_", 0) == 0 && name.size() > 9 && name.substr(name.size() - 4) == ".pas");
}

std::set<std::string> GeneratedFiles(const fs::path& dir) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir)) {
    std::string name = entry.path().filename().string();
    if (IsGenerated(name)) names.insert(name);
  }
  return names;
}

// The screen text with the scratch folder's path written as <dir>; the blanks that fill
// such a row up to the rule name's column are one blank, as their count depends on the path
// (and a long path leaves none).
std::string WithoutDir(const std::string& text, const fs::path& dir) {
  std::string path = dir.string();
  std::string result;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size() - 1;
    std::string line = text.substr(start, end + 1 - start);
    start = end + 1;
    std::size_t at = line.find(path);
    if (at == std::string::npos) {
      result += line;
      continue;
    }
    line.replace(at, path.size(), "<dir>");
    std::size_t mark = line.find('#', at);
    if (mark != std::string::npos) {
      std::size_t text_end = line.find_last_not_of(' ', mark - 1) + 1;
      line.replace(text_end, mark - text_end, " ");
    }
    result += line;
  }
  return result;
}

RunResult RunTool(const std::string& program, const std::vector<std::string>& args,
                  const fs::path& dir) {
  RunOptions options;
  options.cwd = dir;
  return RunProgram(ProgramPath(program), args, options);
}

// Copies the case's sources into dir and runs the checker and the analysis pass there.
void Prepare(const fs::path& folder, const fs::path& dir) {
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.is_regular_file()) fs::copy_file(entry.path(), dir / entry.path().filename());
  }
  RunResult check = RunTool("KRLCHECK", {"prog", "B"}, dir);
  ASSERT_EQ(check.exit_code, 0) << check.out;
  RunResult analysis = RunTool("krl_anl", {"s"}, dir);
  ASSERT_EQ(analysis.exit_code, 0) << analysis.out;
}

// Compares (or with KROLT_UPDATE_GOLDENS writes) the generated files and the screen text.
void Compare(const fs::path& folder, const std::string& option, const fs::path& dir,
             const std::string& screen) {
  fs::path expected = folder / (option.empty() ? "expected" : "expected_" + option);
  std::set<std::string> written = GeneratedFiles(dir);
  if (Updating()) {
    fs::remove_all(expected);
    fs::create_directories(expected);
    for (const std::string& name : written) fs::copy_file(dir / name, expected / name);
    WriteFile(expected / "screen.txt", screen);
    return;
  }
  std::set<std::string> wanted = GeneratedFiles(expected);
  EXPECT_EQ(written, wanted);
  for (const std::string& name : wanted) {
    if (written.count(name) == 0) continue;
    EXPECT_EQ(ReadFile(dir / name), ReadFile(expected / name)) << name;
  }
  EXPECT_EQ(screen, ReadFile(expected / "screen.txt"));
}

// Compiles tolp.pas in dir with the Pascal compiler and the options file of the run-time
// units; the compiler says nothing when the units are correct.
void CompilePascal(const fs::path& dir) {
  fs::path options_file = ProgramPath("pascal/krolt.cfg");
  if (!fs::exists("/usr/bin/fpc") || !fs::exists(options_file)) {
    GTEST_SKIP() << "no Pascal compiler (fpc) or run-time units to compile the units with";
  }
  RunOptions options;
  options.cwd = dir;
  RunResult r =
      RunProgram("/usr/bin/env", {"fpc", "@" + options_file.string(), "tolp.pas"}, options);
  EXPECT_EQ(r.exit_code, 0) << r.out << r.err;
  EXPECT_TRUE(fs::exists(dir / "tolp")) << r.out;
}

class CodingPassTest : public ::testing::TestWithParam<PassCase> {};

TEST_P(CodingPassTest, WritesTheReviewedPascal) {
  const PassCase& c = GetParam();
  fs::path folder = SourcePath(std::string("compiler/coding/tests/cases/") + c.name);
  ScratchDir dir;
  ASSERT_NO_FATAL_FAILURE(Prepare(folder, dir.path()));
  std::vector<std::string> args = {"s"};
  if (*c.option != '\0') args.push_back(c.option);
  RunResult coding = RunTool("krl_cod", args, dir.path());
  EXPECT_EQ(coding.exit_code, 0) << coding.out;
  Compare(folder, c.option, dir.path(), WithoutDir(coding.out, dir.path()));
  if (std::string(c.option) == "S") return;
  CompilePascal(dir.path());
  if (IsSkipped() || HasFailure()) return;
  fs::path run_text = folder / "expected" / "run.txt";
  if (!fs::exists(run_text)) return;
  RunOptions options;
  options.cwd = dir.path();
#ifdef KROLT_SANITIZER_PRELOAD
  options.env["LD_PRELOAD"] = KROLT_SANITIZER_PRELOAD;
#endif
  RunResult run = RunProgram(dir.path() / "tolp", {"s"}, options);
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(run.out, ReadFile(run_text));
}

// One case a line.
const PassCase kCases[] = {
    {"main_only", ""},           //
    {"call_arguments", ""},      //
    {"last_variables", ""},      //
    {"odd_names", ""},           //
    {"labels", ""},              //
    {"empty_branch", ""},        //
    {"constants_50", ""},        //
    {"constants_51", ""},        //
    {"three_files", ""},         //
    {"empty_include", ""},       //
    {"if_loop", ""},             //
    {"forall_kinds", ""},        //
    {"output_files", ""},        //
    {"assignments", ""},         //
    {"expressions_places", ""},  //
    {"expressions_logic", ""},   //
    {"long_constructor", ""},    //
    {"call_pas", ""},            //
    {"onfail_fail", ""},         //
    {"decisions", ""},           //
    {"three_files", "S"},        //
    {"labels", "N"},             //
};

INSTANTIATE_TEST_SUITE_P(Programs, CodingPassTest, ::testing::ValuesIn(kCases), CaseName);

// Module names are used whole: in a folder whose path is longer than 80 characters the
// included files' trees are found and coded as in a short one.
TEST(CodingPassNames, IncludedFilesInALongFolderAreCodedWhole) {
  fs::path folder = SourcePath("compiler/coding/tests/cases/three_files");
  ScratchDir scratch;
  fs::path dir = scratch.path() / std::string(90, 'd');
  fs::create_directories(dir);
  ASSERT_NO_FATAL_FAILURE(Prepare(folder, dir));
  RunResult r = RunTool("krl_cod", {"s"}, dir);
  EXPECT_EQ(r.exit_code, 0) << r.out;
  for (const std::string& name : GeneratedFiles(folder / "expected")) {
    EXPECT_EQ(ReadFile(dir / name), ReadFile(folder / "expected" / name)) << name;
  }
}

// Between source files the pass prints the line "Compiler reopen" to the print destination.
TEST(CodingPassNames, EachFurtherFileIsAnnouncedInThePrintFile) {
  fs::path folder = SourcePath("compiler/coding/tests/cases/three_files");
  ScratchDir dir;
  ASSERT_NO_FATAL_FAILURE(Prepare(folder, dir.path()));
  RunResult r = RunTool("krl_cod", {"print.txt"}, dir.path());
  EXPECT_EQ(r.exit_code, 0) << r.out;
  EXPECT_EQ(ReadFile(dir / "print.txt"), "Compiler reopen\nCompiler reopen\n");
}

// The failure table: what is on the screen, which files are left, the exit code.
TEST(CodingPassFailures, WithoutAModuleListNothingIsWritten) {
  ScratchDir dir;
  RunResult r = RunTool("krl_cod", {"s"}, dir.path());
  EXPECT_EQ(r.out, "\n Compilation aborted - no file KRLCOMP.TMP  \n");
  EXPECT_EQ(r.exit_code, 3);
  EXPECT_TRUE(GeneratedFiles(dir.path()).empty());
}

TEST(CodingPassFailures, AMissingTableFileErasesTheOldModulesAndWritesNothing) {
  ScratchDir dir;
  WriteFile(dir / "KRLCOMP.TMP", "prog\n");
  WriteFile(dir / "tolp_0.pas", "old\n");
  RunResult r = RunTool("krl_cod", {"print.txt"}, dir.path());
  EXPECT_EQ(r.out, "\n Compilation aborted - no file prog.KD4 \n");
  EXPECT_EQ(r.exit_code, 3);
  EXPECT_TRUE(GeneratedFiles(dir.path()).empty());
  EXPECT_EQ(ReadFile(dir / "print.txt"),
            "*** ERROR 18 Not exist file in LOAD statement prog.KD4\n");
}

TEST(CodingPassFailures, AMissingLaterTreeFileKeepsTheFilesWrittenBeforeIt) {
  fs::path folder = SourcePath("compiler/coding/tests/cases/three_files");
  ScratchDir dir;
  ASSERT_NO_FATAL_FAILURE(Prepare(folder, dir.path()));
  fs::remove(dir / "two.KD2");
  WriteFile(dir / "tolp_2.pas", "old\n");
  RunResult r = RunTool("krl_cod", {"s"}, dir.path());
  EXPECT_EQ(WithoutDir(r.out, dir.path()),
            "KROLT v.2.45 prog\nCompiler reopen\nCoding <dir>/one (2 of 3 files) #ONE\n"
            "Compiler reopen\n\n Compilation aborted - no file <dir>/two.KD2 \n");
  EXPECT_EQ(r.exit_code, 3);
  std::set<std::string> left = {"TOLP_C.PAS", "TOLP_N.PAS", "tolp.pas", "tolp_0.pas", "tolp_1.pas"};
  EXPECT_EQ(GeneratedFiles(dir.path()), left);
}

// Damaged tree files are refused: the unit being written is erased and the run ends with
// exit code 3. huge_count: a rule's flag count turned into millions (it wrote without end);
// other_program: the rule trees of another program beside this one's tables;
// unnumbered_variable: a main rule whose variables the tables do not number (it wrote LOC0);
// holds_itself: a list of the main rule's tree that holds itself (the walk overflowed the
// stack); other_tables: the tables of a program with two rules beside the trees of one with
// only its main rule (the rule table unit named an R2 that no unit holds); cursor_past_count: a
// cursor number past the rule's MAXPL (it used a PL it never declared).
struct DamagedCase {
  const char* name;
  const char* out;   // what krl_cod shows
  const char* left;  // the generated files left, one blank after each
};

void PrintTo(const DamagedCase& c, std::ostream* os) {
  *os << c.name;
}

class DamagedTreeTest : public ::testing::TestWithParam<DamagedCase> {};

TEST_P(DamagedTreeTest, IsRefusedAndItsUnitErased) {
  fs::path folder = SourcePath("compiler/coding/tests/damaged") / GetParam().name;
  ScratchDir dir;
  for (const auto& entry : fs::directory_iterator(folder)) {
    fs::copy_file(entry.path(), dir / entry.path().filename());
  }
  WriteFile(dir / "KRLCOMP.TMP", "prog\n");
  WriteFile(dir / "tolp.pas", "old\n");
  WriteFile(dir / "tolp_0.pas", "old\n");
  RunResult r = RunTool("krl_cod", {"s"}, dir.path());
  EXPECT_EQ(r.out, GetParam().out);
  EXPECT_EQ(r.exit_code, 3);
  std::string left;
  for (const std::string& name : GeneratedFiles(dir.path())) left += name + " ";
  EXPECT_EQ(left, GetParam().left);
}

const char kRefused[] = "KROLT v.2.45 prog\n Compilation aborted - tree not coded prog.KD2 \n";

const DamagedCase kDamaged[] = {
    {"huge_count", kRefused, "TOLP_C.PAS TOLP_N.PAS "},
    {"other_program", kRefused, "TOLP_C.PAS TOLP_N.PAS "},
    {"unnumbered_variable", kRefused, "TOLP_C.PAS TOLP_N.PAS "},
    {"holds_itself", "\n Compilation aborted - tree not coded prog.KD2 \n", ""},
    {"cursor_past_count", kRefused, "TOLP_C.PAS TOLP_N.PAS "},
    {"other_tables", "KROLT v.2.45 prog\n Compilation aborted - tree not coded prog.KD4 \n",
     "TOLP_C.PAS TOLP_N.PAS "},
};

INSTANTIATE_TEST_SUITE_P(Files, DamagedTreeTest, ::testing::ValuesIn(kDamaged),
                         [](const ::testing::TestParamInfo<DamagedCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace coding_test
