// The fatal stop and the exit handler, seen from outside: a small program on the library
// run with its screen and keyboard on pipes.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/testing/test_support.h"
#include "runtime/sspace.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ProgramPath;
using testing_support::ReadFile;
using testing_support::RunOptions;
using testing_support::RunProgram;
using testing_support::RunResult;
using testing_support::ScratchDir;

// The frame of a fatal stop on the screen; its bell goes to the speaker.
std::string Framed(const std::string& message) {
  // The tests compare the whole screen with this string, so a second frame, a missing line break
  // or any stray output makes them fail.
  return "\n--------------------------\n" + message + "\n------ PRESS ENTER ------ \n";
}

// The probe runs inside the scratch directory because it leaves closers.log in its current
// directory. With the default input the keyboard is at its end at once, so a run that asks for
// ENTER has to go on without one.
RunResult RunProbe(const ScratchDir& dir, const std::vector<std::string>& args,
                   const std::string& input = "") {
  RunOptions options;
  options.cwd = dir.path();
  options.input = input;
  return RunProgram(ProgramPath("runtime_probe"), args, options);
}

TEST(FatalStop, ReportsOnceFramedAndEndsWithCode5) {
  // The stop must come out the same when the keyboard is at its end, when it holds just ENTER, and
  // when it holds more text than the stop needs.
  for (const std::string input : {"", "\n", "more than\none line\n"}) {
    ScratchDir dir;
    RunOptions options;
    options.cwd = dir.path();
    options.input = input;
    options.env["KROLT_SOUND"] = (dir / "tones.log").string();
    RunResult r = RunProgram(ProgramPath("runtime_probe"), {"fatal-atoms"}, options);
    EXPECT_EQ(r.exit_code, 5) << input;
    // MatchesRegex has to match the entire log, so exactly one bell passes; its time differs from
    // run to run and is left open.
    EXPECT_THAT(ReadFile(dir / "tones.log"), testing::MatchesRegex("[0-9]+ ms: bell\n")) << input;
    EXPECT_EQ(r.out, Framed("1008 - Atomic memory overflow")) << input;
    EXPECT_EQ(r.err, "");
    // The log shows each closer run once and in this order, the slots before the print file.
    EXPECT_EQ(ReadFile(dir / "closers.log"), "slots\nprint file\n");
  }
}

TEST(FatalStop, AStopWhileClosingReportsTheFirstMessageOnly) {
  ScratchDir dir;
  // Here a closer stops fatally while the first stop is already closing things. The second stop
  // must neither print a frame of its own nor change the exit code.
  RunResult r = RunProbe(dir, {"fatal-in-closer"});
  EXPECT_EQ(r.exit_code, 5);
  EXPECT_EQ(r.out, Framed("first message"));
}

// The names in dir other than the probe's log of closers.
std::vector<std::string> FilesBesideTheLog(const fs::path& dir) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir)) {
    if (entry.path().filename() != "closers.log") names.push_back(entry.path().filename());
  }
  // The directory is read in no fixed order, which does no harm as long as the callers compare
  // with an empty list.
  return names;
}

TEST(FatalStop, TemporaryFilesLeaveNothingBehind) {
  ScratchDir dir;
  RunOptions options;
  options.cwd = dir.path();
  // Room for three frames and 32768 bytes more is little enough that the probe has to page to
  // disk, so there are temporary files to remove.
  options.env["KROLT_HEAP"] = std::to_string(3 * krolt::kFrameHeapBytes + 32768);
  RunResult r = RunProgram(ProgramPath("runtime_probe"), {"paging-then-fatal"}, options);
  EXPECT_EQ(r.exit_code, 5);
  EXPECT_EQ(r.out, Framed("1014 - Internal error - wrong Spointer (bad S-code)"));
  EXPECT_EQ(FilesBesideTheLog(dir.path()), std::vector<std::string>{});

  // The same small heap again, but with a normal end in a fresh directory, so that files left by
  // the first run could not be mistaken for files of this one.
  ScratchDir closed;
  options.cwd = closed.path();
  r = RunProgram(ProgramPath("runtime_probe"), {"paging-then-close"}, options);
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(FilesBesideTheLog(closed.path()), std::vector<std::string>{});
}

TEST(FatalStop, AFailedPageWriteStopsWithItsFileMessage) {
  struct Case {
    const char* file;
    const char* message;
  };
  // The letter tells the probe which page write is to fail. Only "d" is reported as the virtual
  // disk; "s" and "a" give the message of the current disk.
  const Case cases[] = {
      {"s", "1005 - Current disk write error (disk is full)"},
      {"a", "1005 - Current disk write error (disk is full)"},
      {"d", "1006 - Virtual disk write error"},
  };
  for (const Case& c : cases) {
    ScratchDir dir;
    // The directory has to exist before the run, since KROLT_DRIVE_D names it as drive D. It is
    // made for all three cases, so that they differ in the letter alone.
    fs::create_directory(dir / "disk");
    RunOptions options;
    options.cwd = dir.path();
    options.env["KROLT_HEAP"] = std::to_string(3 * krolt::kFrameHeapBytes + 32768);
    options.env["KROLT_DRIVE_D"] = (dir / "disk").string();
    RunResult r = RunProgram(ProgramPath("runtime_probe"), {"page-write-fails", c.file}, options);
    EXPECT_EQ(r.exit_code, 5) << c.file;
    EXPECT_EQ(r.out, Framed(c.message)) << c.file;
  }
}

TEST(ExitHandler, ANormalEndPassesWithoutOutput) {
  ScratchDir dir;
  RunResult r = RunProbe(dir, {"normal"});
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(FilesBesideTheLog(dir.path()), std::vector<std::string>{});
}

TEST(ExitHandler, AFailedWriteBecomesAFatalStop) {
  ScratchDir dir;
  // On Linux every write to /dev/full fails for lack of space, which gives the disk write text
  // without filling a real disk.
  RunResult r = RunProbe(dir, {"write", "/dev/full"});
  EXPECT_EQ(r.exit_code, 5);
  EXPECT_EQ(r.out, Framed("Disk write error; possible disk overflow. Program aborted."));
  // The backslash separates directories here, and nodir does not exist, so the open fails on the
  // path and not on the file.
  r = RunProbe(dir, {"write", "nodir\\x.txt"});
  EXPECT_EQ(r.exit_code, 5);
  EXPECT_EQ(r.out, Framed("Path not found. Program aborted."));
}

TEST(ExitHandler, CtrlBreakIsActedOnAtTheNextIo) {
  ScratchDir dir;
  RunResult r = RunProbe(dir, {"break"});
  EXPECT_EQ(r.exit_code, 5);
  EXPECT_EQ(r.out, Framed("Terminated by Ctrl-Break. Program aborted."));
}

TEST(ExitHandler, ExitCodesBecomeTheirTexts) {
  struct Case {
    std::vector<std::string> args;
    std::string message;
  };
  // The code asked for survives only in the text: a request for 200 prints "Division by zero", yet
  // the process ends with 5 like any fatal stop.
  const Case cases[] = {
      {{"exit", "1"}, "Exit code=1. Program aborted."},
      {{"exit", "2"}, "File not found. Program aborted."},
      {{"exit", "200"}, "Division by zero. Program aborted."},
      {{"recurse"}, "Stack overflow; possible infinite recursion. Program aborted."},
  };
  for (const Case& c : cases) {
    ScratchDir dir;
    RunResult r = RunProbe(dir, c.args);
    EXPECT_EQ(r.exit_code, 5) << c.args[0];
    EXPECT_EQ(r.out, Framed(c.message)) << c.args[0];
  }
}

TEST(ExitHandler, ExhaustedMemoryIsAHeapOverflow) {
#if defined(__SANITIZE_ADDRESS__)
  // GTEST_SKIP returns from the test, so under the sanitizer the probe is never started.
  GTEST_SKIP() << "the address sanitizer ends a failed allocation itself";
#endif
  ScratchDir dir;
  RunResult r = RunProbe(dir, {"exhaust-memory"});
  EXPECT_EQ(r.exit_code, 5);
  EXPECT_EQ(r.out, Framed("Heap overflow error. Program aborted."));
}

TEST(ExitHandler, AReportedExitKeepsItsCode) {
  ScratchDir dir;
  // An exit marked as reported is passed through: 3 stays 3 with no frame, whereas a plain "exit"
  // with 2 in the test above turns into 5 with a text.
  RunResult r = RunProbe(dir, {"reported", "3"});
  EXPECT_EQ(r.exit_code, 3);
  EXPECT_EQ(r.out, "");
}

}  // namespace
