// End-to-end tests of the console layer: a program draws boxes and colours full-screen and is
// seen through its screen dump; a line-oriented one writes progress rows, colours and glyphs
// as a log; keys come from a pipe.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

#include "platform/testing/test_support.h"

namespace {

using testing_support::ProgramPath;
using testing_support::ReadFile;
using testing_support::RunOptions;
using testing_support::RunProgram;
using testing_support::ScratchDir;
using testing_support::SourcePath;

TEST(ConsoleProgram, ScreenDumpOfAFrameOfBoxesAndColours) {
  ScratchDir dir;
  RunOptions options;
  options.input = "ab";
  options.env["KROLT_SCREEN_DUMP"] = (dir / "screen.dump").string();
  auto result = RunProgram(ProgramPath("console_demo"), {"boxes"}, options);
  EXPECT_EQ(result.exit_code, 0);
  EXPECT_EQ(result.out, "");  // not a terminal: a full-screen program draws nothing
  EXPECT_EQ(ReadFile(dir / "screen.dump"), ReadFile(SourcePath("platform/tests/data/boxes.dump")));
}

TEST(ConsoleProgram, StreamKeepsEveryStateOfAnOverwrittenRowAsALine) {
  auto result = RunProgram(ProgramPath("console_demo"), {"stream"});
  EXPECT_EQ(result.exit_code, 0);
  std::string pad(54 - 15, ' ');
  std::string beta_pad(54 - 14, ' ');
  EXPECT_EQ(result.out, "Analysing alpha" + pad + "#first\n" + "Analysing alpha" + pad +
                            "#second\n" + "Analysing beta" + beta_pad + "#first\n" +
                            "Analysing beta" + beta_pad + "#second\n" + "╥─1 ☺⌂\n" +
                            std::string(80, '=') + "\nlast\nL\n");
}

TEST(ConsoleProgram, PipedBytesAreTheKeys) {
  RunOptions options;
  options.input = std::string("a\0H\r\n\n\x1b\xc4\0", 9);
  auto result = RunProgram(ProgramPath("console_demo"), {"keys"}, options);
  EXPECT_EQ(result.exit_code, 0);
  EXPECT_EQ(result.out, "97\n0 72\n13\n13\n27\n196\n");
}

TEST(ConsoleProgram, ALineReadAfterAnEnterKeyOfCrLfStartsAfterTheLf) {
  RunOptions options;
  options.input = "\r\nhello\r\n";
  auto result = RunProgram(ProgramPath("console_demo"), {"keyline"}, options);
  EXPECT_EQ(result.exit_code, 0);
  EXPECT_EQ(result.out, "key? 13\nline? line=hello\n");
}

TEST(ConsoleProgram, NoInputMeansNoKey) {
  auto result = RunProgram(ProgramPath("console_demo"), {"keys"});
  EXPECT_EQ(result.exit_code, 0);
  EXPECT_EQ(result.out, "");
}

// A change of the terminal's size (SIGWINCH) while the output blocks on a full pipe loses
// nothing of it.
TEST(ConsoleProgram, OutputBlockedWhileTheTerminalChangesSizeIsWhole) {
  int pipe_ends[2];
  ASSERT_EQ(pipe(pipe_ends), 0);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipe_ends[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipe_ends[0]);
  posix_spawn_file_actions_addclose(&actions, pipe_ends[1]);
  std::string program = ProgramPath("console_demo").string();
  char* argv[] = {program.data(), const_cast<char*>("bulk"), nullptr};
  pid_t pid = 0;
  ASSERT_EQ(posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ), 0);
  posix_spawn_file_actions_destroy(&actions);
  close(pipe_ends[1]);
  // The program fills the pipe and waits in its write while the size changes.
  for (int i = 0; i < 5; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    kill(pid, SIGWINCH);
  }
  size_t total = 0;
  char buffer[65536];
  ssize_t n = 0;
  while ((n = read(pipe_ends[0], buffer, sizeof buffer)) > 0) total += static_cast<size_t>(n);
  close(pipe_ends[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_EQ(total, size_t{1} << 20);
}

}  // namespace
