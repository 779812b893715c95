// Runs the scanner and Compile in-process on source files written into a scratch directory
// that is made the current directory, and returns the error record and the code list.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>

#include "checker/compile.h"
#include "checker/scanner.h"
#include "platform/testing/test_support.h"
#include "runtime/aspace.h"
#include "runtime/sspace.h"

namespace krolt_test {

struct CheckOutcome {
  std::string message;
  std::string file;
  int line = 0;
  int column = 0;
  krolt::A code = 0;
};

// The error record's file and position before a check: a correct check leaves them.
inline constexpr const char* kUntouchedFile = "untouched.krl";
inline constexpr int kUntouchedPosition = 4321;

// Holds the scratch directory for the check and the current directory to go back to.
class CheckDirectory {
 public:
  CheckDirectory() : previous_(std::filesystem::current_path()) {
    static bool memory_open = false;
    if (!memory_open) {
      krolt::AINIT();
      krolt::SINIT('@');
      memory_open = true;
    }
    std::filesystem::current_path(dir_.path());
  }
  ~CheckDirectory() { std::filesystem::current_path(previous_); }
  CheckDirectory(const CheckDirectory&) = delete;
  CheckDirectory& operator=(const CheckDirectory&) = delete;

  const std::filesystem::path& path() const { return dir_.path(); }

  void Write(const std::string& name, const std::string& text) {
    testing_support::WriteFile(dir_ / name, text);
  }

  // Scans name.krl and compiles it in mode.
  CheckOutcome Check(const std::string& name, krolt::Action mode = krolt::Action::kCheck) {
    krolt::ErrorRecord error{};
    krolt::SetText(error.file, kUntouchedFile);
    krolt::Set(error.position, kUntouchedPosition);
    krolt::A tokens = 0;
    krolt::Scan(name + ".krl", tokens, false, error);
    CheckOutcome outcome;
    if (krolt::Text(error.message).empty()) krolt::Compile(tokens, outcome.code, mode, name, error);
    outcome.message = std::string(krolt::Text(error.message));
    outcome.file = std::string(krolt::Text(error.file));
    int position = krolt::Get(error.position);
    outcome.line = position / 80;
    outcome.column = position % 80;
    return outcome;
  }

 private:
  testing_support::ScratchDir dir_;
  std::filesystem::path previous_;
};

// Checks the program text of main.krl (and any further files) in a fresh directory.
inline CheckOutcome CheckSources(const std::map<std::string, std::string>& files,
                                 krolt::Action mode = krolt::Action::kCheck) {
  CheckDirectory dir;
  for (const auto& [name, text] : files) dir.Write(name, text);
  return dir.Check("main", mode);
}

}  // namespace krolt_test
