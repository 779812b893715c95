// krl_crf end to end: programs copied from xref/tests/cases/<case>/input into a scratch
// folder, the cross-referencer run on them, and the screen and every file it writes compared
// byte for byte with xref/tests/cases/<case>/expected (screen.txt is the screen). Set
// KROLT_UPDATE_GOLDENS=1 to write the expected files from a run, then review them.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "platform/testing/test_support.h"

extern char** environ;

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

// Every regular file under dir, by its path relative to dir, with its bytes.
std::map<std::string, std::string> FilesIn(const fs::path& dir) {
  std::map<std::string, std::string> files;
  if (!fs::exists(dir)) return files;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(dir)) {
    if (entry.is_regular_file()) {
      files[fs::relative(entry.path(), dir).string()] = ReadFile(entry.path());
    }
  }
  return files;
}

// The screen's text with the line ends of its 80-column rows taken out.
std::string OnOneLine(std::string text) {
  std::erase(text, '\n');
  return text;
}

RunResult RunCrf(const fs::path& dir, const std::vector<std::string>& args) {
  RunOptions options;
  options.cwd = dir;
  return RunProgram(ProgramPath("krl_crf"), args, options);
}

struct GoldenCase {
  const char* folder;   // xref/tests/cases/<folder>
  const char* program;  // the name parameter
};

void PrintTo(const GoldenCase& c, std::ostream* os) {
  *os << c.folder;
}

class CrossReferenceGolden : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(CrossReferenceGolden, ScreenAndReportsMatch) {
  const GoldenCase& c = GetParam();
  const fs::path case_dir = SourcePath(std::string("xref/tests/cases/") + c.folder);
  ScratchDir dir;
  const std::map<std::string, std::string> input = FilesIn(case_dir / "input");
  for (const auto& [name, bytes] : input) WriteFile(dir / name, bytes);

  RunResult run = RunCrf(dir.path(), {"s", c.program});
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(run.err, "");

  std::map<std::string, std::string> written = FilesIn(dir.path());
  for (const auto& [name, bytes] : input) {
    EXPECT_EQ(written[name], bytes) << name << " was changed";
    written.erase(name);
  }
  written["screen.txt"] = run.out;
  const fs::path expected_dir = case_dir / "expected";
  if (std::getenv("KROLT_UPDATE_GOLDENS") != nullptr) {
    fs::remove_all(expected_dir);
    fs::create_directories(expected_dir);
    for (const auto& [name, bytes] : written) WriteFile(expected_dir / name, bytes);
  }
  const std::map<std::string, std::string> expected = FilesIn(expected_dir);
  for (const auto& [name, bytes] : expected) {
    ASSERT_TRUE(written.contains(name)) << name << " was not written";
    EXPECT_EQ(written[name], bytes) << name;
  }
  for (const auto& [name, bytes] : written) {
    EXPECT_TRUE(expected.contains(name)) << name << " was written too";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Programs, CrossReferenceGolden,
    ::testing::Values(GoldenCase{"includes", "MAIN"}, GoldenCase{"last_targets", "GLOBALS"},
                      GoldenCase{"many_calls", "CALLS"}, GoldenCase{"recursion", "REC"},
                      GoldenCase{"walk_ends", "STRAY"}, GoldenCase{"lexical_error", "LEX"},
                      GoldenCase{"number_name", "007"}, GoldenCase{"missing_source", "ABSENT"},
                      GoldenCase{"markers_in_rules", "INC"}),
    [](const ::testing::TestParamInfo<GoldenCase>& info) {
      return std::string(info.param.folder);
    });

const char kSmallProgram[] = "#MAIN $X ;; #PART($X) ##\n#PART $Y ##\n";

// A name of more than 80 characters is used whole for both reports; the source is read
// under its name relative to the current folder, which fits the scanner's field.
TEST(CrossReferenceNames, ALongNameIsUsedWhole) {
  ScratchDir dir;
  const std::string stem = std::string(70, 's');
  WriteFile(dir / (stem + ".KRL"), kSmallProgram);
  const std::string name = fs::canonical(dir.path()).string() + "/" + stem;
  ASSERT_GT(name.size(), 80u);

  RunResult run = RunCrf(dir.path(), {"s", name});
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_NE(OnOneLine(run.out).find("O.K.  CROSS REFERENCE READY IN   " + name + ".CRF & .CRT"),
            std::string::npos)
      << run.out;
  const std::map<std::string, std::string> files = FilesIn(dir.path());
  ASSERT_EQ(files.size(), 3u);
  EXPECT_EQ(files.at(stem + ".CRT"),
            "\nSTART OF CROSS REFERENCE  FOR   " + name +
                ".KRL\nR1---> R2\n****************************** \nR2<---- R1\n");
  EXPECT_TRUE(files.at(stem + ".CRF")
                  .starts_with("\nSTART OF CROSS REFERENCE  FOR   " + name + ".KRL\n---"));
}

struct BadReportCase {
  const char* title;
  std::string name;  // the name parameter
  std::string bad;   // the report that cannot be created
  bool crt_is_a_folder;
};

void PrintTo(const BadReportCase& c, std::ostream* os) {
  *os << c.title;
}

class CrossReferenceBadReport : public ::testing::TestWithParam<BadReportCase> {};

// A report that cannot be created is named on the screen; nothing is left behind, not even
// the report that could be created.
TEST_P(CrossReferenceBadReport, IsNamedAndNothingIsWritten) {
  const BadReportCase& c = GetParam();
  ScratchDir dir;
  WriteFile(dir / "PROG.KRL", kSmallProgram);
  if (c.crt_is_a_folder) fs::create_directory(dir / (c.name + ".CRT"));
  const std::map<std::string, std::string> before = FilesIn(dir.path());

  RunResult run = RunCrf(dir.path(), {"s", c.name});
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_TRUE(
      OnOneLine(run.out).ends_with("*** ERROR 19 Wrong file name in OPEN statement " + c.bad))
      << run.out;
  EXPECT_EQ(run.out.find("START OF CROSS REFERENCE"), std::string::npos) << run.out;
  EXPECT_EQ(FilesIn(dir.path()), before);
}

INSTANTIATE_TEST_SUITE_P(
    Names, CrossReferenceBadReport,
    ::testing::Values(BadReportCase{"name_too_long_for_the_file_system", std::string(300, 'n'),
                                    std::string(300, 'n') + ".CRF", false},
                      BadReportCase{"second_report_fails", "PROG", "PROG.CRT", true}),
    [](const ::testing::TestParamInfo<BadReportCase>& info) {
      return std::string(info.param.title);
    });

// Ctrl-Break while the tables are gathered ends the run with the fatal stop, and the
// reports begun are erased: no report is left that looks whole.
TEST(CrossReferenceStop, CtrlBreakDuringTheWalkLeavesNoReport) {
  ScratchDir dir;
  std::string main;
  int rule = 0;
  for (int part = 0; part < 5; ++part) {
    std::string text;
    for (int i = 0; i < 790; ++i, ++rule) {
      text += "#R" + std::to_string(rule) + " $X ;; #R" + std::to_string(rule + 1) + "($X) ##\n";
    }
    WriteFile(dir / ("part" + std::to_string(part) + ".krl"), text);
    main += "%INCLUDE part" + std::to_string(part) + ".krl\n";
  }
  WriteFile(dir / "BIG.KRL", main);
  const std::map<std::string, std::string> before = FilesIn(dir.path());

  int out[2];
  ASSERT_EQ(pipe(out), 0);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  const std::string program = fs::absolute(ProgramPath("krl_crf")).string();
  const std::string cwd = dir.path().string();
  std::vector<char*> argv = {const_cast<char*>(program.c_str()), const_cast<char*>("s"),
                             const_cast<char*>("BIG"), nullptr};
  const fs::path old_cwd = fs::current_path();
  fs::current_path(dir.path());
  pid_t pid = 0;
  int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
  fs::current_path(old_cwd);
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  ASSERT_EQ(spawned, 0);
  // The second rule's progress line comes after both reports are open.
  std::string shown;
  char buffer[4096];
  while (shown.find("2 **prawilo #R1") == std::string::npos) {
    ssize_t n = read(out[0], buffer, sizeof buffer);
    ASSERT_GT(n, 0) << shown;
    shown.append(buffer, static_cast<size_t>(n));
  }
  kill(pid, SIGINT);
  for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) {
    shown.append(buffer, static_cast<size_t>(n));
  }
  close(out[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 5) << status;
  EXPECT_NE(OnOneLine(shown).find("Terminated by Ctrl-Break. Program aborted."), std::string::npos)
      << shown;
  EXPECT_EQ(OnOneLine(shown).find("O.K."), std::string::npos);
  EXPECT_EQ(FilesIn(dir.path()), before);
}

TEST(CrossReferenceNames, WithoutANameTheUsageIsShownAndNothingWritten) {
  ScratchDir dir;
  RunResult run = RunCrf(dir.path(), {"s"});
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(run.out, "Use parametres : <print-file-name> <program-name>\n");
  EXPECT_TRUE(FilesIn(dir.path()).empty());
}

}  // namespace
