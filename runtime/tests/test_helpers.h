// Helpers of the object-memory tests: death tests of fatal stops (the child's screen goes to
// standard error, where the death test matches it, and its keyboard is at end of input), the
// memory statistics as one value and the size of a page file, which has no name on disk.
#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>

namespace krolt_test {

// Page reads, page writes and pages, as SSTAT and ASTAT give them.
struct Stats {
  std::uint32_t reads, writes, pages;
  bool operator==(const Stats&) const = default;
};

inline Stats StatsOf(void (*statistics)(std::uint32_t&, std::uint32_t&, std::uint32_t&)) {
  Stats s;
  statistics(s.reads, s.writes, s.pages);
  return s;
}

// The size in bytes of the file open as fd (a page file, which has no name to ask by).
inline std::uint64_t OpenFileSize(int fd) {
  struct stat st;
  return fstat(fd, &st) == 0 ? static_cast<std::uint64_t>(st.st_size) : 0;
}

inline void ScreenToStderr() {
  dup2(2, 1);
  int null_input = open("/dev/null", O_RDONLY);
  dup2(null_input, 0);
}

}  // namespace krolt_test

// Expects statement to end in a fatal stop (exit code 5) whose screen matches regex.
#define EXPECT_FATAL_STOP(statement, regex) \
  EXPECT_EXIT(                              \
      {                                     \
        krolt_test::ScreenToStderr();       \
        statement;                          \
      },                                    \
      ::testing::ExitedWithCode(5), regex)
