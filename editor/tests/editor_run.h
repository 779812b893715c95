// Runs of the real krl_edit for the end-to-end tests: a fixture directory with the
// launcher's configuration record, a key script played back on the virtual clock, and what
// the run leaves: its exit code, the screens it dumped and the record it wrote.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "editor/tests/editor_test_support.h"
#include "platform/testing/test_support.h"

namespace editor::testing {

inline constexpr const char* kHome = "/opt/krolt/";

// Key-script lines: an ordinary character, or an extended key by its scan code. A character
// whose code is a playback command is written with 256 added.
inline std::string Ch(uint8_t ch) {
  int code = ch == 1 || ch == 3 || ch == 4 || ch == 5 || ch == 7 || ch == 8 ? ch + 256 : ch;
  return std::to_string(code) + " 32\n";
}
inline std::string Typed(const std::string& text) {
  std::string lines;
  for (char ch : text) lines += Ch(static_cast<uint8_t>(ch));
  return lines;
}
inline std::string Ext(uint8_t scan) {
  return "0 " + std::to_string(scan) + "\n";
}

// Scan codes of the keys the tests press.
inline constexpr uint8_t kF1 = 59, kF2 = 60, kF3 = 61, kF4 = 62, kF5 = 63, kF6 = 64, kF7 = 65,
                         kF8 = 66, kF9 = 67, kF10 = 68, kAltE = 18, kAltR = 19, kAltS = 31,
                         kAltF = 33, kAltX = 45, kAltC = 46, kUp = 72, kDown = 80, kRight = 77;
inline const std::string kEnter = Ch(13), kEsc = Ch(27);

struct EditorRunResult {
  int exit_code = -1;
  std::string err;
  std::string dump;    // every screen dumped
  std::string record;  // KROLTCFG.CFG afterwards
  DumpedScreen Screen(int number) const { return ScreenOfDump(dump, number); }
  int Screens() const { return DumpedScreens(dump); }
};

// A fixture directory for runs of the editor.
class EditorRunTest : public ::testing::Test {
 protected:
  std::filesystem::path Path(const std::string& name) const { return dir_ / name; }
  std::string Full(const std::string& name) const { return (dir_ / name).string(); }
  void Write(const std::string& name, const std::string& bytes) const {
    testing_support::WriteFile(dir_ / name, bytes);
  }
  std::string Read(const std::string& name) const { return testing_support::ReadFile(dir_ / name); }
  void WriteRecord(const krolt::ConfigRecord& record) const {
    Write("KROLTCFG.CFG", RecordBytes(record));
  }

  // Plays script (after a line that makes its delay 0) in krl_edit with the record in the
  // directory; env adds variables to the run's environment.
  EditorRunResult Run(const std::string& script,
                      const std::map<std::string, std::string>& env = {}) const {
    Write("keys.ks", "1 0\n" + script);
    std::filesystem::remove(dir_ / "dump");
    testing_support::RunOptions options;
    options.cwd = dir_.path();
    options.env = {{"KROLT_SCREEN_DUMP", Full("dump")},
                   {"KROLT_SOUND", Full("tones")},
                   {"KROLT_VIRTUAL_TIME", "1"},
                   {"TZ", "UTC"}};
    for (const auto& [name, value] : env) options.env[name] = value;
    auto result = testing_support::RunProgram(testing_support::ProgramPath("krl_edit"),
                                              {"", "keys.ks"}, options);
    EditorRunResult run;
    run.exit_code = result.exit_code;
    run.err = result.err;
    if (std::filesystem::exists(dir_ / "dump")) run.dump = Read("dump");
    if (std::filesystem::exists(dir_ / "KROLTCFG.CFG")) run.record = Read("KROLTCFG.CFG");
    return run;
  }

  testing_support::ScratchDir dir_;
};

}  // namespace editor::testing
