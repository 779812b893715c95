// The whole environment in a real terminal: krl_env runs from the build's bin folder (its
// home, where it finds krl_edit, krl_che, krl_crf and krl_lint) in a tmux session on a private
// server, on a program with an error. The editor opens, F6 checks, the editor comes back at
// the error with its message, the line is fixed, F6 finds no errors, Enter, the
// cross-referencer and then the lint from the Special menu show their reports, Alt-X; then
// the source, the code file, the reports and
// the configuration record are checked, and the terminal is as it was. The script of
// "make run" starts the same on the bundled example, in a work directory of its own, where
// the compile key leaves the compiled program.
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "config/records.h"
#include "platform/testing/test_support.h"
#include "platform/testing/tmux_session.h"
#include "runtime/pascal/tests/compiled_program_runs.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ProgramPath;
using testing_support::ReadFile;
using testing_support::RunOptions;
using testing_support::RunProgram;
using testing_support::ScratchDir;
using testing_support::SourcePath;
using testing_support::TmuxSession;
using testing_support::WriteFile;

constexpr int kRows = 25;
using Rows = std::vector<std::string>;

const char kWithError[] = "#HELLO\n  $X := 1;\n  $Y := ;\n##\n";
const char kFixed[] = "#HELLO\n  $X := 1;\n  $Y := 2;\n##\n";
const char kMessageRow[] = " 323 UNEXPECTED SYMBOL (END OF '<<'-STATEMENT NOT FOUND)";

bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// Whether the editor's status row names file: the name shown before the line number is the
// whole name or its end (relative to the work directory, or cut at its start).
bool StatusNames(const std::string& row, const fs::path& file) {
  const std::string label = " Workfile= ";
  size_t line = row.find(" Line=");
  if (!row.starts_with(label) || line == std::string::npos) return false;
  std::string shown = row.substr(label.size(), row.find_last_not_of(' ', line) + 1 - label.size());
  return !shown.empty() && file.string().ends_with(shown);
}

// The code file KRLCHECK writes for source, made in a directory of its own.
std::string CodeFileOf(const std::string& source) {
  ScratchDir dir;
  WriteFile(dir / "PROG.KRL", source);
  RunOptions options;
  options.cwd = dir.path();
  EXPECT_EQ(RunProgram(ProgramPath("KRLCHECK"), {"PROG"}, options).exit_code, 0);
  return ReadFile(dir / "PROG.KOD");
}

std::set<std::string> NamesIn(const fs::path& dir) {
  std::set<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(dir)) {
    names.insert(entry.path().filename().string());
  }
  return names;
}

TEST(Environment, EditCheckSeeTheErrorFixCheckAgainAndLeave) {
  if (!testing_support::TmuxAvailable()) GTEST_SKIP() << "no tmux";
  ScratchDir scripts;
  ScratchDir work_dir;
  const fs::path work = fs::canonical(work_dir.path());
  const std::string home = fs::canonical(ProgramPath("krl_env")).parent_path().string() + "/";
  WriteFile(work / "PROG.KRL", kWithError);
  WriteFile(scripts / "run.sh", "cd " + work.string() +
                                    "\n"
                                    "s1=$(stty -g); echo MARKER\n" +
                                    home +
                                    "krl_env PROG.KRL\n"
                                    "rc=$?; s2=$(stty -g)\n"
                                    "[ \"$s1\" = \"$s2\" ] && same=yes || same=no\n"
                                    "echo \"rc=$rc same=$same\"\n"
                                    "exec sleep 60\n");
  TmuxSession tmux("bash " + (scripts / "run.sh").string(), kRows);
  auto cursor = [&] { return tmux.Format("#{cursor_x},#{cursor_y}"); };

  // The editor on the work file, the cursor on the first character of the text.
  ASSERT_TRUE(tmux.WaitForScreen(
      [&](const Rows& rows) {
        return rows[1] == " #HELLO" && rows[3] == "   $Y := ;" &&
               StatusNames(rows[23], work / "PROG.KRL");
      },
      "the editor never showed the work file"));
  ASSERT_TRUE(tmux.WaitForRawMode());
  EXPECT_TRUE(tmux.AlternateScreen());
  EXPECT_EQ(cursor(), "1,1");

  // F6: the check finds the error, and the editor opens again at it, with its message.
  tmux.SendKeys("F6");
  ASSERT_TRUE(tmux.WaitForScreen(
      [&](const Rows& rows) {
        return rows[22] == kMessageRow && Contains(rows[23], "Line= 3 Col= 9");
      },
      "the editor never showed the error"));
  EXPECT_TRUE(tmux.AlternateScreen());
  EXPECT_EQ(tmux.Screen()[3], "   $Y := ;");
  EXPECT_EQ(cursor(), "9,3");  // line 3, column 9 of the text
  EXPECT_FALSE(fs::exists(work / "PROG.KOD"));

  // The fix: the message goes with the first key.
  tmux.SendKeys("2");
  ASSERT_TRUE(tmux.WaitForScreen(
      [&](const Rows& rows) { return rows[3] == "   $Y := 2;" && rows[22].empty(); },
      "the line was never fixed"));

  // F6 again: no errors, and the checker waits for Enter outside the editor's screen.
  tmux.SendKeys("F6");
  ASSERT_TRUE(tmux.WaitForAnyRow("No errors found, press ENTER"));
  EXPECT_FALSE(tmux.AlternateScreen());
  EXPECT_EQ(ReadFile(work / "PROG.KRL"), kFixed);
  tmux.SendKeys("Enter");
  ASSERT_TRUE(tmux.WaitForScreen(
      [&](const Rows& rows) {
        return rows[1] == " #HELLO" && rows[3] == "   $Y := 2;" && rows[22].empty() &&
               tmux.AlternateScreen();
      },
      "the editor never came back after the check"));

  // Special, Cross-Referencer: the launcher runs krl_crf on the program and the editor comes
  // back on its cross-reference.
  const std::string crf_header = " START OF CROSS REFERENCE  FOR   " + (work / "PROG.KRL").string();
  tmux.SendKeys("M-s");
  tmux.SendKeys("Enter");
  ASSERT_TRUE(tmux.WaitForScreen(
      [&](const Rows& rows) {
        return rows[1].empty() && crf_header.starts_with(rows[2]) &&
               rows[4] == " [1] RULE #HELLO" && StatusNames(rows[23], work / "PROG.CRF") &&
               tmux.AlternateScreen();
      },
      "the editor never showed the cross-reference"));
  EXPECT_EQ(ReadFile(work / "PROG.CRT"), "\nSTART OF CROSS REFERENCE  FOR   " +
                                             (work / "PROG.KRL").string() +
                                             "\n****************************** \n");

  // The pick list's entry before the newest is the source again.
  tmux.SendKeys("F4");
  tmux.SendKeys("Enter");
  ASSERT_TRUE(tmux.WaitForScreen(
      [&](const Rows& rows) {
        return rows[1] == " #HELLO" && StatusNames(rows[23], work / "PROG.KRL");
      },
      "the editor never came back to the source"));

  // Special, LINT: the launcher runs krl_lint on the program and the editor comes back on
  // its report.
  tmux.SendKeys("M-s");
  tmux.SendKeys("Down");
  tmux.SendKeys("Enter");
  ASSERT_TRUE(tmux.WaitForScreen(
      [&](const Rows& rows) {
        return rows[1].empty() && rows[2] == "    LINT  diagnostics:" &&
               rows[3] == " *** no warnings discovered" &&
               StatusNames(rows[23], work / "PROG.LNT") && tmux.AlternateScreen();
      },
      "the editor never showed the lint's report"));
  EXPECT_EQ(ReadFile(work / "PROG.lnt"), "\n   LINT  diagnostics: \n*** no warnings discovered \n");

  // Alt-X: the editor asks to quit and the launcher ends; the terminal is as it was.
  tmux.SendKeys("M-x");
  ASSERT_TRUE(tmux.WaitForAnyRow("rc=0 same=yes"));
  EXPECT_FALSE(tmux.AlternateScreen());
  std::string shown = tmux.Dump();
  EXPECT_EQ(tmux.Screen()[0], "MARKER");
  EXPECT_TRUE(Contains(shown, "No errors found, press ENTER"));
  EXPECT_FALSE(Contains(shown, "Workfile="));

  EXPECT_EQ(ReadFile(work / "PROG.KRL"), kFixed);
  EXPECT_EQ(ReadFile(work / "PROG.KOD"), CodeFileOf(kFixed));
  // Nothing else is left: no temporary file of the object memory or of a save. The print
  // destination "n" of the cross-referencer and the lint is a file of that name.
  EXPECT_EQ(NamesIn(work),
            (std::set<std::string>{"KROLT.PCK", "KROLTCFG.CFG", "PROG.CRF", "PROG.CRT", "PROG.KOD",
                                   "PROG.KRL", "PROG.lnt", "n"}));

  std::string bytes = ReadFile(work / "KROLTCFG.CFG");
  krolt::ConfigRecord record;
  ASSERT_EQ(bytes.size(), sizeof record);
  std::memcpy(&record, bytes.data(), sizeof record);
  EXPECT_EQ(std::string(record.signature, sizeof record.signature), krolt::kConfigSignature);
  EXPECT_EQ(krolt::Text(record.command), krolt::kQuitCommand);
  EXPECT_EQ(record.action, krolt::Action::kQuit);
  EXPECT_EQ(krolt::Text(record.home), home);
  EXPECT_EQ(record.disk, '@');
  // The editor came back on the lint's report last; the checker named the source.
  EXPECT_EQ(krolt::Text(record.work_file), (work / "PROG.LNT").string());
  EXPECT_EQ(krolt::Text(record.error.message), "");
  EXPECT_EQ(krolt::Text(record.error.file), (work / "PROG.krl").string());
  EXPECT_EQ(krolt::Get(record.error.position), 3 * 80 + 9);
  EXPECT_EQ(krolt::Text(record.run_parameters), "");
  EXPECT_EQ(krolt::Get(record.debug_level), 2);
  EXPECT_EQ(krolt::Get(record.memory_size), 999);
}

// The script runs on a bin folder that is a link to the build's, so that its work directory
// (beside the bin folder) is a scratch one.
TEST(Environment, TheExampleScriptWorksOnACopyOfTheExampleInItsOwnDirectory) {
  if (!testing_support::TmuxAvailable()) GTEST_SKIP() << "no tmux";
  ScratchDir dir;
  fs::create_directory_symlink(fs::canonical(ProgramPath("krl_env")).parent_path(), dir / "bin");
  const fs::path work = dir / "example";
  const std::string example = ReadFile(SourcePath("examples/hello.krl"));
  const std::string command = "bash " + SourcePath("examples/run.sh").string() + " " +
                              (dir / "bin").string() + "; echo rc=$?; exec sleep 60";
  const std::string first_row = " -- hello.krl: a small KROLT program.";
  {
    TmuxSession tmux(command, kRows);
    ASSERT_TRUE(tmux.WaitForScreen(
        [&](const Rows& rows) {
          return rows[1] == first_row && StatusNames(rows[23], work / "hello.krl");
        },
        "the editor never showed the example"));
    tmux.SendKeys("F6");
    ASSERT_TRUE(tmux.WaitForAnyRow("No errors found, press ENTER"));
    tmux.SendKeys("Enter");
    ASSERT_TRUE(tmux.WaitForScreen(
        [&](const Rows& rows) { return rows[1] == first_row && tmux.AlternateScreen(); },
        "the editor never came back after the check"));
    tmux.SendKeys("M-x");
    ASSERT_TRUE(tmux.WaitForAnyRow("rc=0"));
    EXPECT_EQ(tmux.Screen()[0], "Work directory: " + work.string());
  }
  EXPECT_EQ(ReadFile(work / "hello.krl"), example);
  EXPECT_EQ(ReadFile(work / "hello.KOD"), CodeFileOf(example));
  EXPECT_EQ(NamesIn(SourcePath("examples")), (std::set<std::string>{"hello.krl", "run.sh"}));

  // The next run works on the copy as the user left it.
  WriteFile(work / "hello.krl", "-- changed\n" + example);
  TmuxSession tmux(command, kRows);
  ASSERT_TRUE(tmux.WaitForRow(2, " -- changed"));
  tmux.SendKeys("M-x");
  ASSERT_TRUE(tmux.WaitForAnyRow("rc=0"));
  EXPECT_EQ(ReadFile(work / "hello.krl"), "-- changed\n" + example);
}

// F8 on the example: the checker writes the compile batch, the launcher runs it (both passes
// and fpc) and ends, and the user finds the program tolp beside the example; it runs.
TEST(Environment, TheCompileKeyLeavesTheCompiledProgramBesideTheExample) {
  if (!testing_support::TmuxAvailable()) GTEST_SKIP() << "no tmux";
  std::string why = compiled_programs::WhyProgramsCannotBeCompiled();
  if (!why.empty()) GTEST_SKIP() << why;
  ScratchDir dir;
  fs::create_directory_symlink(fs::canonical(ProgramPath("krl_env")).parent_path(), dir / "bin");
  const fs::path work = dir / "example";
  const std::string command = "bash " + SourcePath("examples/run.sh").string() + " " +
                              (dir / "bin").string() + "; echo rc=$?; exec sleep 60";
  {
    TmuxSession tmux(command, kRows);
    ASSERT_TRUE(tmux.WaitForScreen(
        [&](const Rows& rows) { return StatusNames(rows[23], work / "hello.krl"); },
        "the editor never showed the example"));
    tmux.SendKeys("F8");
    // Both passes and fpc may take longer than a screen wait on a loaded machine.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!Contains(tmux.Dump(), "rc=0") && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    ASSERT_TRUE(Contains(tmux.Dump(), "rc=0")) << tmux.Dump();
    EXPECT_FALSE(tmux.AlternateScreen());
    EXPECT_FALSE(Contains(tmux.Dump(), "Compile step failed")) << tmux.Dump();
  }
  ASSERT_TRUE(fs::exists(work / "tolp"));
  testing_support::RunResult run = compiled_programs::RunTolp(work, {"s"});
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(run.out,
            "\nHello, world!\nThe sentence has 5 words. \nBackwards: language rule a is KROLT \n");
}

}  // namespace
