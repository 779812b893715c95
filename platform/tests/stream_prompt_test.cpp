// A line-oriented program whose output and input are pipes: the prompt before a key wait
// reaches the output before the key is typed, while more keys can still come.
#include <gtest/gtest.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>

#include "platform/testing/test_support.h"

extern char** environ;

namespace {

using testing_support::ProgramPath;

// Reads from fd until text holds expected or the time runs out.
void ReadUntil(int fd, const std::string& expected, std::string& text) {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (text.find(expected) == std::string::npos && std::chrono::steady_clock::now() < deadline) {
    pollfd ready{fd, POLLIN, 0};
    if (poll(&ready, 1, 100) <= 0) continue;
    char buffer[256];
    ssize_t n = read(fd, buffer, sizeof buffer);
    if (n <= 0) return;
    text.append(buffer, static_cast<size_t>(n));
  }
}

TEST(StreamPrompt, ThePromptIsShownBeforeTheKeyIsTyped) {
  int out[2];
  int in[2];
  ASSERT_EQ(pipe(out), 0);
  ASSERT_EQ(pipe(in), 0);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
  for (int fd : {out[0], out[1], in[0], in[1]}) posix_spawn_file_actions_addclose(&actions, fd);
  std::string program = ProgramPath("console_demo").string();
  char* argv[] = {program.data(), const_cast<char*>("keyline"), nullptr};
  pid_t pid = 0;
  ASSERT_EQ(posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ), 0);
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  close(in[0]);

  std::string text;
  ReadUntil(out[0], "key? ", text);
  EXPECT_EQ(text, "key? ");
  std::string keys = "\r\nhello\r\n";
  EXPECT_EQ(write(in[1], keys.data(), keys.size()), static_cast<ssize_t>(keys.size()));
  close(in[1]);
  ReadUntil(out[0], "line=hello\n", text);
  close(out[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_EQ(text, "key? 13\nline? line=hello\n");
}

}  // namespace
