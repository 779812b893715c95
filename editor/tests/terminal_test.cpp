// The editor in a real terminal: krl_edit runs in a tmux session on a private server, keys
// go in with send-keys, and what the terminal shows (capture-pane) is compared with the
// screen model the program dumps before every key, and with the same keys performed
// in-process on the console test backend; a file is edited, saved with F2 and the editor
// left with Alt-X; Ctrl-C is a key; a signal keeps a modified text in a recovery file.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "editor/main_loop.h"
#include "editor/tests/editor_test_support.h"
#include "platform/testing/test_support.h"
#include "platform/testing/tmux_session.h"

namespace editor::testing {
namespace {

using testing_support::ProgramPath;
using testing_support::ReadFile;
using testing_support::ScratchDir;
using testing_support::TmuxSession;
using testing_support::WriteFile;

constexpr uint8_t kScanAltX = 45;

struct SentKey {
  const char* tmux_name;  // the key as send-keys names it
  KeyPair key;            // the key the editor reads
};

const SentKey kKeys[] = {
    {"Down", {0, 80}},    {"End", {0, 79}},   {"x", {'x', 32}},     {"y", {'y', 32}},
    {"BSpace", {8, 32}},  {"Home", {0, 71}},  {"Right", {0, 77}},   {"Right", {0, 77}},
    {"F5", {0, 63}},      {"M-a", {0, 30}},   {"Escape", {27, 32}}, {"Down", {0, 80}},
    {"End", {0, 79}},     {"NPage", {0, 81}}, {"PPage", {0, 73}},   {"Up", {0, 72}},
    {"Enter", {13, 32}},  {"DC", {0, 83}},    {"IC", {0, 82}},      {"z", {'z', 32}},
    {"Left", {0, 75}},    {"C-y", {25, 32}},  {"F1", {0, 59}},      {"M-f", {0, 33}},
    {"Escape", {27, 32}}, {"M-a", {0, 30}},
};

std::string DumpOf(const std::filesystem::path& file) {
  return std::filesystem::exists(file) ? ReadFile(file) : "";
}

// Waits at most 10 seconds until the dump file holds `screens` screens.
bool WaitForScreens(const std::filesystem::path& file, int screens) {
  for (int i = 0; i < 200; ++i) {
    if (DumpedScreens(DumpOf(file)) >= screens) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return false;
}

int CountOf(const std::string& text, const std::string& part) {
  int count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

class EditorTerminalTest : public EditorTest {
 protected:
  void SetUp() override {
    if (!testing_support::TmuxAvailable()) GTEST_SKIP() << "no tmux";
    EditorTest::SetUp();
  }
};

TEST_F(EditorTerminalTest, KeysInARealTerminalDoWhatTheyDoInProcess) {
  const std::vector<std::string> lines{"first line", "second line", std::string(100, 'L'), "fourth",
                                       "fifth line"};
  ScratchDir dir;
  std::string work;
  for (const std::string& line : lines) work += line + "\n";
  WriteFile(dir / "WORK.KRL", work);
  WriteFile(dir / "KROLTCFG.CFG", RecordBytes(LauncherRecord("WORK.KRL")));
  const std::filesystem::path dump = dir / "dump";
  TmuxSession tmux("cd " + dir.path().string() + " && KROLT_SCREEN_DUMP=" + dump.string() +
                       " KROLT_SOUND=" + (dir / "tones").string() + " " +
                       ProgramPath("krl_edit").string() + "; echo rc=$?; exec sleep 60",
                   kScreenRows);
  ASSERT_TRUE(WaitForScreens(dump, 1));
  int screens = 1;
  for (const SentKey& sent : kKeys) {
    tmux.SendKeys(sent.tmux_name);
    ASSERT_TRUE(WaitForScreens(dump, ++screens)) << "after " << sent.tmux_name;
  }
  EXPECT_TRUE(tmux.AlternateScreen());
  std::vector<std::string> shown = tmux.Screen();
  EXPECT_EQ(shown, LastDumpedRows(DumpOf(dump)));

  {
    testing_support::ScratchWorkDir elsewhere;
    Session session;
    session.record = LauncherRecord((dir / "WORK.KRL").string());
    for (const SentKey& sent : kKeys) backend::PushKey(sent.key.ch, sent.key.scan);
    backend::PushKey(0, kScanAltX);
    backend::PushKey('n', 32);
    EditorLoop(session);
    DumpedScreen last = ScreenOfDump(platform::test_console::ScreenDumps(), screens);
    for (std::string& row : last.rows)
      while (!row.empty() && row.back() == ' ') row.pop_back();
    EXPECT_EQ(last.rows, shown);
  }
  tmux.SendKeys("M-x");
  ASSERT_TRUE(WaitForScreens(dump, ++screens));
  tmux.SendKeys("n");
  ASSERT_TRUE(tmux.WaitForAnyRow("rc=0"));
  EXPECT_FALSE(tmux.AlternateScreen());
  EXPECT_EQ(ReadFile(dir / "WORK.KRL"), work);
  // The same beeps: three keys that do nothing here, and the not-saved question.
  EXPECT_EQ(CountOf(ReadFile(dir / "tones"), "tone 700 Hz"), BeepCount());
  EXPECT_EQ(BeepCount(), 5);
}

TEST_F(EditorTerminalTest, EditsSavesWithF2AndQuitsWithAltX) {
  ScratchDir dir;
  WriteFile(dir / "PROG.KRL", "first\nsecond\n");
  WriteFile(dir / "KROLTCFG.CFG", RecordBytes(LauncherRecord("PROG.KRL")));
  const std::filesystem::path dump = dir / "dump";
  TmuxSession tmux("cd " + dir.path().string() +
                       " && echo before the editor && KROLT_SCREEN_DUMP=" + dump.string() + " " +
                       ProgramPath("krl_edit").string() + "; echo rc=$?; exec sleep 60",
                   kScreenRows);
  ASSERT_TRUE(WaitForScreens(dump, 1));
  int screens = 1;
  for (const char* key : {"End", "x", "y", "z", "F2"}) {
    tmux.SendKeys(key);
    ASSERT_TRUE(WaitForScreens(dump, ++screens)) << "after " << key;
  }
  EXPECT_TRUE(tmux.AlternateScreen());
  std::vector<std::string> shown = tmux.Screen();
  ASSERT_EQ(shown.size(), 25u);
  EXPECT_EQ(shown[1], " firstxyz");
  EXPECT_EQ(shown[23].substr(0, 11), " Workfile= ");
  EXPECT_EQ(ReadFile(dir / "PROG.KRL"), "firstxyz\nsecond\n");
  tmux.SendKeys("M-x");
  ASSERT_TRUE(tmux.WaitForAnyRow("rc=0"));
  EXPECT_FALSE(tmux.AlternateScreen());
  // The terminal shows what it showed before the editor, and nothing of the editor.
  std::string after = tmux.Dump();
  EXPECT_NE(after.find("before the editor"), std::string::npos);
  EXPECT_EQ(after.find("Workfile="), std::string::npos);
  EXPECT_EQ(ReadFile(dir / "PROG.KRL"), "firstxyz\nsecond\n");
  krolt::ConfigRecord record = RecordOf(ReadFile(dir / "KROLTCFG.CFG"));
  EXPECT_EQ(krolt::Text(record.command), krolt::kQuitCommand);
  EXPECT_EQ(record.action, krolt::Action::kQuit);
}

// The command of a tmux session that runs the editor in dir, dumping its screens to dump and
// its tones to tones, and then says how it ended and whether the terminal is as it was.
std::string EditorCommand(const std::filesystem::path& dir) {
  return "cd " + dir.string() + "; s1=$(stty -g); KROLT_SCREEN_DUMP=" + (dir / "dump").string() +
         " KROLT_SOUND=" + (dir / "tones").string() + " " + ProgramPath("krl_edit").string() +
         "; rc=$?; s2=$(stty -g); [ \"$s1\" = \"$s2\" ] && same=yes || same=no; "
         "echo rc=$rc same=$same; exec sleep 60";
}

// Ctrl-C is a key without a command: a beep, and the editor goes on with the text intact.
TEST_F(EditorTerminalTest, CtrlCIsAKeyWithoutACommand) {
  ScratchDir dir;
  WriteFile(dir / "PROG.KRL", "first\n");
  WriteFile(dir / "KROLTCFG.CFG", RecordBytes(LauncherRecord("PROG.KRL")));
  const std::filesystem::path dump = dir / "dump";
  TmuxSession tmux(EditorCommand(dir.path()), kScreenRows);
  ASSERT_TRUE(WaitForScreens(dump, 1)) << tmux.Dump();
  tmux.SendKeys("x");
  ASSERT_TRUE(WaitForScreens(dump, 2));
  tmux.SendKeys("C-c");
  ASSERT_TRUE(WaitForScreens(dump, 3)) << tmux.Dump();
  EXPECT_TRUE(tmux.AlternateScreen());
  EXPECT_EQ(tmux.Screen()[1], " xfirst");
  EXPECT_EQ(CountOf(DumpOf(dir / "tones"), "tone 700 Hz"), 1);
  tmux.SendKeys("F2");
  ASSERT_TRUE(WaitForScreens(dump, 4));
  tmux.SendKeys("M-x");
  ASSERT_TRUE(tmux.WaitForAnyRow("rc=0 same=yes"));
  EXPECT_EQ(ReadFile(dir / "PROG.KRL"), "xfirst\n");
}

// SIGHUP (a closed terminal) or SIGTERM with a modified text: the text goes to a recovery
// file beside the work file, never over an existing one, and after the terminal is put back
// a line names it; the editor ends by the signal. An unmodified text writes nothing.
TEST_F(EditorTerminalTest, ASignalWritesAModifiedTextToARecoveryFile) {
  struct Case {
    int sig;
    bool modify;
    const char* existing;  // a recovery file already there, or nullptr
    const char* expected;  // the recovery file written, or nullptr
  };
  for (const Case& c : {Case{SIGHUP, true, nullptr, "PROG.KRL.save"},
                        Case{SIGTERM, true, "PROG.KRL.save", "PROG.KRL.save1"},
                        Case{SIGTERM, false, nullptr, nullptr}}) {
    SCOPED_TRACE(c.sig);
    ScratchDir dir;
    WriteFile(dir / "PROG.KRL", "first\n");
    if (c.existing != nullptr) WriteFile(dir / c.existing, "an older recovery\n");
    WriteFile(dir / "KROLTCFG.CFG", RecordBytes(LauncherRecord("PROG.KRL")));
    const std::filesystem::path dump = dir / "dump";
    TmuxSession tmux(EditorCommand(dir.path()), kScreenRows);
    ASSERT_TRUE(WaitForScreens(dump, 1)) << tmux.Dump();
    if (c.modify) {
      tmux.SendKeys("x");
      ASSERT_TRUE(WaitForScreens(dump, 2));
    }
    std::string editor =
        testing_support::RunProgram("/usr/bin/pgrep", {"-P", tmux.Format("#{pane_pid}")}).out;
    ASSERT_FALSE(editor.empty());
    ASSERT_EQ(kill(std::stoi(editor), c.sig), 0);
    ASSERT_TRUE(tmux.WaitForAnyRow("rc=" + std::to_string(128 + c.sig) + " same=yes"))
        << tmux.Dump();
    EXPECT_FALSE(tmux.AlternateScreen());
    EXPECT_EQ(ReadFile(dir / "PROG.KRL"), "first\n");
    if (c.existing != nullptr) {
      EXPECT_EQ(ReadFile(dir / c.existing), "an older recovery\n");
    }
    std::vector<std::string> saves;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
      std::string name = entry.path().filename();
      if (name.find(".save") != std::string::npos && (c.existing == nullptr || name != c.existing))
        saves.push_back(name);
    }
    if (c.expected == nullptr) {
      EXPECT_EQ(saves, std::vector<std::string>{});
      continue;
    }
    EXPECT_EQ(saves, std::vector<std::string>{c.expected});
    EXPECT_EQ(ReadFile(dir / c.expected), "xfirst\n");
    std::string shown = (std::filesystem::canonical(dir.path()) / c.expected).string();
    EXPECT_TRUE(tmux.WaitForAnyRow(shown)) << tmux.Dump();
  }
}

}  // namespace
}  // namespace editor::testing
