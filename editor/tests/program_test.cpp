// krl_edit and krl_edit_mono as programs: keys piped in, the screen dump before every key,
// the tone log, key scripts recorded and played back, and the exit codes.
#include <gtest/gtest.h>

#include "editor/tests/editor_test_support.h"
#include "platform/testing/test_support.h"

namespace editor::testing {
namespace {

using testing_support::ProgramPath;
using testing_support::ReadFile;
using testing_support::RunOptions;
using testing_support::RunProgram;
using testing_support::ScratchDir;
using testing_support::WriteFile;

// Piped keys: the byte 0 and a scan code make an extended key.
const std::string kDown = std::string("\0P", 2), kEnd = std::string("\0O", 2),
                  kAltX = std::string("\0-", 2), kAltA = std::string("\0\x1e", 2);

// The lines of a tone log without the clock values before them.
std::vector<std::string> ToneLinesWithoutTimes(const std::string& log) {
  std::vector<std::string> lines;
  // Each line must contain "ms: ", whose 4 characters are skipped: "60 ms: tone 900 Hz, 80 ms"
  // becomes "tone 900 Hz, 80 ms". The length at the end has no colon and is not mistaken for the
  // clock. Text after the last newline is left out.
  for (size_t start = 0, end; (end = log.find('\n', start)) != std::string::npos; start = end + 1)
    lines.push_back(log.substr(log.find("ms: ", start) + 4, end - log.find("ms: ", start) - 4));
  return lines;
}

// The options of a run in dir, with the launcher's record for the work file WORK.KRL.
RunOptions Options(const ScratchDir& dir, const std::string& keys) {
  // The record is written anew for each run, so a second run in the same directory does not start
  // from what the first one left there. The work file is up to the test.
  WriteFile(dir / "KROLTCFG.CFG", RecordBytes(LauncherRecord("WORK.KRL")));
  RunOptions options;
  options.cwd = dir.path();
  options.input = keys;
  // The virtual clock makes the times in the tone log exact, so they can be compared as text.
  options.env = {{"KROLT_SCREEN_DUMP", (dir / "dump").string()},
                 {"KROLT_SOUND", (dir / "tones").string()},
                 {"KROLT_VIRTUAL_TIME", "1"}};
  return options;
}

TEST(EditorProgram, EditsTheWorkFileAndDumpsTheScreenBeforeEveryKey) {
  ScratchDir dir;
  WriteFile(dir / "WORK.KRL", "first\nsecond\n");
  auto result = RunProgram(ProgramPath("krl_edit"), {},
                           Options(dir, kDown + kEnd + "!" + kAltA + kAltX + "n"));
  EXPECT_EQ(result.exit_code, 0) << result.err;
  std::string dump = ReadFile(dir / "dump");
  // Six keys are read: Down, End, !, Alt-A, Alt-X and n. The last dump is taken before the n, when
  // the question has already been asked.
  EXPECT_EQ(DumpedScreens(dump), 6);
  std::vector<std::string> rows = LastDumpedRows(dump);
  ASSERT_EQ(rows.size(), 25u);
  EXPECT_EQ(rows[1], " first");
  EXPECT_EQ(rows[2], " second!");
  // The seven characters of "second!" fill columns 2 to 8 behind the frame, so the cursor is on
  // column 9.
  EXPECT_NE(dump.rfind("cursor 9 3\n"), std::string::npos);
  EXPECT_NE(dump.find(" 3 71*1 1E*78 71*1\n"), std::string::npos);
  // Alt-A is no key of the editor: it beeps; then the not-saved question beeps twice.
  EXPECT_EQ(ReadFile(dir / "tones"),
            "0 ms: tone 700 Hz, 60 ms\n60 ms: tone 900 Hz, 80 ms\n"
            "140 ms: tone 700 Hz, 60 ms\n200 ms: tone 900 Hz, 80 ms\n"
            "280 ms: tone 700 Hz, 60 ms\n340 ms: tone 900 Hz, 80 ms\n");
  // The n gives up the change, so the file keeps its old text.
  EXPECT_EQ(ReadFile(dir / "WORK.KRL"), "first\nsecond\n");
}

TEST(EditorProgram, TheMonochromeProgramUsesTheMonochromeColours) {
  ScratchDir dir;
  WriteFile(dir / "WORK.KRL", "text\n");
  // The text is not modified, so Alt-X leaves without a question and needs no n after it.
  auto result = RunProgram(ProgramPath("krl_edit_mono"), {}, Options(dir, kAltX));
  EXPECT_EQ(result.exit_code, 0) << result.err;
  EXPECT_NE(ReadFile(dir / "dump").find(" 2 70*1 0F*78 70*1\n"), std::string::npos);
}

TEST(EditorProgram, TheEndOfTheKeysEndsTheRunWithCode5) {
  ScratchDir dir;
  // No key leaves the editor here, so the input runs out while it waits for the fourth.
  auto result = RunProgram(ProgramPath("krl_edit"), {}, Options(dir, "abc"));
  EXPECT_EQ(result.exit_code, 5);
}

TEST(EditorProgram, ARecordedRunPlaysBackWithTheSameScreens) {
  ScratchDir dir;
  WriteFile(dir / "WORK.KRL", "one\ntwo\nthree\n");
  // The literals \x02 and 1 are kept apart because a hex escape takes in all the hex digits after
  // it; written together they would be read as one character.
  const std::string keys =
      "ab\b\bxy" + kDown + "\x19" + kEnd + "\x02" + "1\r" + "\x10\x01" + kAltA + "\b" + kAltX + "n";
  auto recorded = RunProgram(ProgramPath("krl_edit"), {"", "x"}, Options(dir, keys));
  EXPECT_EQ(recorded.exit_code, 0) << recorded.err;
  // Backspace and Ctrl-A are written as 264 and 257, since 8 and 1 at the start of a line are
  // script commands. Ctrl-B, Ctrl-P and Ctrl-Y are written plainly as 2, 16 and 25.
  EXPECT_EQ(ReadFile(dir / "x"),
            "97 32\n98 32\n264 32\n264 32\n120 32\n121 32\n0 80\n25 32\n0 79\n2 32\n49 32\n"
            "13 32\n16 32\n257 32\n0 30\n264 32\n0 45\n110 32\n");
  std::string recorded_dump = ReadFile(dir / "dump");
  std::string recorded_tones = ReadFile(dir / "tones");
  // Under the name x the second run would record again instead of playing.
  std::filesystem::rename(dir / "x", dir / "run.ks");
  // The first run's logs are removed so that what is compared below can only come from the second
  // run.
  std::filesystem::remove(dir / "dump");
  std::filesystem::remove(dir / "tones");
  // No keys are piped in, so the script must supply all of them, including the n that ends the
  // run. The first run did not save, so both start from the same work file.
  auto played = RunProgram(ProgramPath("krl_edit"), {"", "run.ks"}, Options(dir, ""));
  EXPECT_EQ(played.exit_code, 0) << played.err;
  // One screen for each of the 18 recorded keys.
  EXPECT_EQ(DumpedScreens(recorded_dump), 18);
  EXPECT_EQ(ReadFile(dir / "dump"), recorded_dump);
  // The same tones; played back they come later, after the script's delays.
  EXPECT_EQ(ToneLinesWithoutTimes(ReadFile(dir / "tones")), ToneLinesWithoutTimes(recorded_tones));
  // A beep is two tones, so these are five beeps.
  EXPECT_EQ(ToneLinesWithoutTimes(recorded_tones).size(), 10u);
}

TEST(EditorProgram, ScriptKeysAndKeyboardKeysAreDumpedInOneCount) {
  ScratchDir dir;
  WriteFile(dir / "WORK.KRL", "one\ntwo\n");
  // The wait of 0 takes away the default delay before the Down key.
  WriteFile(dir / "down.ks", "1 0\n0 80\n");
  auto result = RunProgram(ProgramPath("krl_edit"), {"", "down.ks"}, Options(dir, kAltX));
  EXPECT_EQ(result.exit_code, 0) << result.err;
  std::string dump = ReadFile(dir / "dump");
  EXPECT_EQ(DumpedScreens(dump), 2);
  // Screen 1 belongs to the Down from the script and screen 2 to the piped Alt-X: the number runs
  // on when the input changes over, and the cursor has moved from row 2 to row 3.
  EXPECT_NE(dump.find("screen 1\ncursor 2 2\n"), std::string::npos);
  EXPECT_NE(dump.find("screen 2\ncursor 2 3\n"), std::string::npos);
}

TEST(EditorProgram, AKeyScriptThatCannotBeOpenedEndsTheRun) {
  ScratchDir dir;
  auto result = RunProgram(ProgramPath("krl_edit"), {"", "missing"}, Options(dir, ""));
  EXPECT_EQ(result.exit_code, 2);
  // The message on the error output has to name the script.
  EXPECT_NE(result.err.find("missing"), std::string::npos);
}

TEST(EditorProgram, EscDuringAScriptWaitEndsWithCode5) {
  ScratchDir dir;
  WriteFile(dir / "demo", "1 1000\n7 12\n31 Demonstration\n0 80\n0 45\n");
  // The x interrupts the wait of 1000 ms and the Esc then ends the run, so the Alt-X at the end of
  // the script, which would give code 0, is not played.
  auto result = RunProgram(ProgramPath("krl_edit"), {"", "demo"}, Options(dir, "x\x1b"));
  EXPECT_EQ(result.exit_code, 5);
}

}  // namespace
}  // namespace editor::testing
