// Helpers for the tests of every folder: running a built program on real files with a
// given input, environment and working directory, and scratch directories and files.
#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace testing_support {

struct RunResult {
  int exit_code = -1;  // the program's exit code, or 128 + signal when it was killed
  std::string out;     // everything written to standard output
  std::string err;     // everything written to standard error
};

struct RunOptions {
  std::string input;                       // bytes fed to standard input, then end of input
  std::filesystem::path cwd;               // working directory; empty keeps the test's own
  std::map<std::string, std::string> env;  // variables set on top of the test's environment
  std::vector<std::string> unset_env;      // variables removed from the environment
  int timeout_seconds = 60;                // the program is killed after this long
  std::size_t stack_limit_bytes = 0;       // the program's stack limit (ulimit -s); 0 keeps it
};

// A stable name for case number index of a table-driven test: the letters and digits of the
// first words of text (at most 24), then "_" and the index.
std::string CaseName(std::string_view text, std::size_t index);

// Path of a program built by this project (in the build's bin folder).
std::filesystem::path ProgramPath(const std::string& name);

// Path of a file in the source tree, given relative to its top.
std::filesystem::path SourcePath(const std::string& relative);

// Runs program with args and waits for it.
RunResult RunProgram(const std::filesystem::path& program, const std::vector<std::string>& args,
                     const RunOptions& options = {});

// A fresh empty directory under the system's temporary folder, removed when destroyed.
class ScratchDir {
 public:
  ScratchDir();
  ~ScratchDir();
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;
  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

// A scratch directory that is the current directory while it lives.
class ScratchWorkDir {
 public:
  ScratchWorkDir();
  ~ScratchWorkDir();
  ScratchWorkDir(const ScratchWorkDir&) = delete;
  ScratchWorkDir& operator=(const ScratchWorkDir&) = delete;
  const std::filesystem::path& path() const { return dir_.path(); }
  std::filesystem::path operator/(const std::string& name) const { return dir_ / name; }

 private:
  ScratchDir dir_;
  std::filesystem::path old_cwd_;
};

std::string ReadFile(const std::filesystem::path& path);
void WriteFile(const std::filesystem::path& path, const std::string& bytes);

}  // namespace testing_support
