// The editor program in-process: the work file from the configuration record on the screen,
// keys performed until the hand-over, and the end of the run.
#include "editor/main_loop.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "editor/tests/editor_test_support.h"
#include "platform/testing/test_support.h"

namespace editor::testing {
namespace {

using ShellTest = InScratchDirTest;

// Runs the editor inside the test process on keys queued beforehand. EditorMain takes the work
// file from the stored configuration record and returns the exit code, while EditorLoop works on a
// session that the test fills itself. The keys must be queued before the call, since running out
// of them ends the run with code 5.
constexpr uint8_t kScanAltX = 45;

TEST_F(ShellTest, EditsTheWorkFileUntilAltX) {
  testing_support::WriteFile(scratch_ / "WORK.KRL", "first\r\nsecond\n");
  krolt::CfgWrite(LauncherRecord("WORK.KRL"));
  Extended(kScanDown);
  Extended(kScanEnd);
  Type("!");
  Extended(kScanAltX);
  // The n answers the question about the unsaved text; the rest must still be queued after the
  // run.
  Type("nleft over");
  EXPECT_EQ(EditorMain({}), 0);
  EXPECT_TRUE(KeyWaiting());
  EXPECT_EQ(GetCell(40, 12), (Cell{' ', 0x0E}));
  EXPECT_EQ(testing_support::ReadFile(scratch_ / "WORK.KRL"), "first\r\nsecond\n");
}

TEST_F(ShellTest, TheLoopShowsTheTextInItsWindowInsideTheFrame) {
  testing_support::WriteFile(scratch_ / "WORK.KRL", "first\nsecond\n");
  Session session;
  session.record = LauncherRecord("WORK.KRL");
  Extended(kScanDown);
  Type("ab");
  Key(kCtrlB);
  Key(kKeyEsc);
  Extended(kScanAltX);
  Type("n");
  EditorLoop(session);
  // Screens are dumped before each key is read, so the sixth shows the text after Esc and before
  // Alt-X, without the question that follows.
  DumpedScreen screen = ScreenOfDump(platform::test_console::ScreenDumps(), 6);
  ASSERT_EQ(screen.rows.size(), 25u);
  EXPECT_EQ(screen.rows[1], " first" + std::string(74, ' '));
  EXPECT_EQ(screen.rows[2], " absecond" + std::string(71, ' '));
  EXPECT_EQ(screen.attributes[2], "71*1 1E*78 71*1");
  EXPECT_EQ(screen.attributes[1], "71*1 1E*78 71*1");
  // Column 1 is the frame, a and b fill columns 2 and 3, and the cursor stands on column 4.
  EXPECT_EQ(screen.cursor, "4 3");
  EXPECT_EQ(session.record.action, krolt::Action::kQuit);
}

TEST_F(ShellTest, TheEndOfInputEndsTheRunAsAnAbort) {
  // The record names a work file that this test does not create.
  krolt::CfgWrite(LauncherRecord("WORK.KRL"));
  Type("abc");
  EXPECT_EQ(EditorMain({}), 5);
  EXPECT_EQ(GetCell(1, 1), (Cell{' ', 0x0E}));
}

TEST_F(ShellTest, AKeyScriptThatCannotBeOpenedEndsWithTheIoError) {
  EXPECT_EQ(EditorMain({"", "missing.ks"}), 2);
}

}  // namespace
}  // namespace editor::testing
