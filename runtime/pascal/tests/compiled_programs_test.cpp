// KROLT programs compiled and run end to end: KRLCHECK prog B writes the compile batch, the
// project's batch runner runs TOL.BAT (the analysis pass, the coding pass and fpc through the
// compile script), and ./tolp runs with a print file and user parameters. The files it writes
// are compared byte for byte with what the programs mean; every program runs a second time
// with a heap of three frames, paging underneath the compiled code, and writes the same files.
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <utility>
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
using testing_support::SourcePath;

struct ProgramCase {
  std::string name;  // runtime/pascal/tests/programs/<name>.krl (and <name>.usepasu.pas)
  std::vector<std::string> args;
  int exit_code;
  std::string screen;
  std::vector<std::pair<std::string, std::string>> files;  // name, bytes
};

const ProgramCase kCases[] = {
    {"arith",
     {"out.lst"},
     0,
     "",
     {{"out.txt",
       "\nSum: 46 Div: 3 Mod: 2 Neg: -7 \n"
       "Fact: 3628800 Less: yes no \n"
       "Big: 20000 20000 10000 200010000 \n"},
      {"out.lst", ""}}},
    {"objects",
     {"out.lst"},
     0,
     "",
     {{"out.txt",
       "\nit's a b it's \n"
       "a b c d e f 6 b f \n"
       "z b c d e f a b c d \n"
       "5 2 3 q 3 \n"
       "equal \n"
       "different \n"
       "empty \n"
       "a b c d y b c d \n"}}},
    {"patterns",
     {"out.lst"},
     0,
     "",
     {{"out.txt",
       "\na b c \n"
       "num id list tree other \n"
       "n1 9 n2 \n"
       "7 none \n"
       "7 \n"
       "p 1 \n"
       "q 2 \n"
       "5 \n"}}},
    {"builtins",
     {"out.lst", "one", "2"},
     0,
     "",
     {{"out.lst",
       "\n(.'one' 2 .) loaded equal\n"
       "\n'abcd12' \n"
       "(.'x' 'y' 'z' .) 4\n"
       "*** ERROR 5 Index value exceeds list bounds\n"
       "\n NULL  "},
      {"wide.txt",
       "a long-item b long-item c long-item d long-item e long-item f long-item g \n"
       "long-item h long-item i long-item j long-item k long-item l long-item m \n"
       "long-item n long-item o long-item p long-item q long-item r long-item s \n"
       "long-item t long-item u long-item v long-item w long-item x long-item y \n"
       "long-item z long-item \n"}}},
    {"bltargs",
     {"out.lst", "one", "2"},
     0,
     "",
     {{"out.txt",
       "\none 2 2 \n"
       "0 end \n"
       "2 1 a1b \n"}}},
    {"parms",
     {"out.lst", "-3", "+4", "x1", "2147483647", "2147483648", "-2147483648", "-2147483649",
      "4294967297"},
     0,
     "",
     {{"out.txt",
       "\n-3 -3 \n"
       "4 4 \n"
       "x1 x1 \n"
       "2147483647 2147483647 \n"
       "2147483648 \n"
       "-2147483648 -2147483648 \n"
       "-2147483649 \n"
       "4294967297 \n"}}},
    {"explodepat", {"out.lst"}, 0, "", {{"out.txt", "\na b cd none x y z \n"}}},
    {"callpas",
     {"out.lst/M77"},
     0,
     "77\nmemory size 77\nUSE_1 got Hello! 6\n",
     {{"out.lst", "\n'Hello!' "}}},
    {"deep",
     {"out.lst"},
     5,
     "\n--------------------------\nStack overflow; possible infinite recursion. Program "
     "aborted.\n------ PRESS ENTER ------ \n",
     {{"out.lst", "before\n"}}},
    {"fatal",
     {"out.lst"},
     5,
     "\n--------------------------\nDivision by zero. Program aborted.\n"
     "------ PRESS ENTER ------ \n",
     {{"out.lst", "before\n"}}},
    {"divzero",
     {"out.lst"},
     5,
     "\n--------------------------\nDivision by zero. Program aborted.\n"
     "------ PRESS ENTER ------ \n",
     {{"out.lst", "1\nbefore\n"}}},
};

// The case's name stands for it in the test's name.
void PrintTo(const ProgramCase& c, std::ostream* os) {
  *os << c.name;
}

class CompiledProgram : public testing::TestWithParam<ProgramCase> {};

TEST_P(CompiledProgram, WritesWhatItMeansAlsoWhenItPages) {
  std::string why = compiled_programs::WhyProgramsCannotBeCompiled();
  if (!why.empty()) GTEST_SKIP() << why;
  const ProgramCase& c = GetParam();
  ScratchDir dir;
  fs::path source = SourcePath("runtime/pascal/tests/programs/" + c.name);
  fs::copy_file(source.string() + ".krl", dir / (c.name + ".krl"));
  // A program's own user-procedure unit lies beside it as <name>.usepasu.pas.
  if (fs::exists(source.string() + ".usepasu.pas")) {
    fs::copy_file(source.string() + ".usepasu.pas", dir / "usepasu.pas");
  }
  RunOptions options;
  options.cwd = dir.path();
  RunResult check = RunProgram(ProgramPath("KRLCHECK"), {c.name, "B"}, options);
  ASSERT_EQ(check.exit_code, 0) << check.out;
  RunResult batch = RunProgram(ProgramPath("process_probe"), {"--batch", "TOL.BAT"}, options);
  ASSERT_TRUE(batch.out.ends_with("start_error=0 exit_code=0\n")) << batch.out << batch.err;
  ASSERT_TRUE(fs::exists(dir / "tolp")) << batch.out;

  for (const std::string& heap : {std::string(), compiled_programs::ThreeFrames()}) {
    for (const auto& [name, bytes] : c.files) fs::remove(dir / name);
    RunResult r = compiled_programs::RunTolp(dir.path(), c.args, heap);
    EXPECT_EQ(r.exit_code, c.exit_code) << heap;
    // Paging adds the statistics lines to the screen; the files stay the same.
    if (heap.empty()) {
      EXPECT_EQ(r.out, c.screen);
    }
    for (const auto& [name, bytes] : c.files) EXPECT_EQ(ReadFile(dir / name), bytes) << name;
  }
}

INSTANTIATE_TEST_SUITE_P(Programs, CompiledProgram, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<ProgramCase>& info) {
                           return info.param.name;
                         });

}  // namespace
