// The editor program in-process: the work file on the screen, keys performed until Alt-X,
// and the end of the run.
#include "editor/shell.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "editor/tests/editor_test_support.h"
#include "platform/testing/test_support.h"

namespace editor::testing {
namespace {

using ShellTest = InScratchDirTest;

// Runs the editor inside the test process on queued keys, either whole through EditorMain, which
// returns the exit code and leaves a cleared screen, or through EditorLoop alone on a text the
// test has loaded and drawn. The loop leaves its screen standing, so its cells can be checked
// directly after it returns.
constexpr uint8_t kScanAltX = 45;

TEST_F(ShellTest, EditsTheWorkFileUntilAltX) {
  testing_support::WriteFile(scratch_ / "WORK.KRL", "first\r\nsecond\n");
  Extended(kScanDown);
  Extended(kScanEnd);
  Type("!");
  Extended(kScanAltX);
  // Alt-X must end the run before these are read, so they are still queued afterwards.
  Type("left over");
  EXPECT_EQ(EditorMain({}), 0);
  EXPECT_TRUE(KeyWaiting());
  EXPECT_EQ(GetCell(40, 12), (Cell{' ', 0x0E}));
}

TEST_F(ShellTest, TheLoopShowsTheTextInItsWindowInsideTheFrame) {
  Text text;
  LoadLines(text, {"first", "second"});
  // The frame and the text are drawn before the loop starts.
  DrawScreen(text);
  Extended(kScanDown);
  Type("ab");
  Key(kCtrlB);
  // Esc gives up the Ctrl-B command, so the text stays as typed.
  Key(kKeyEsc);
  Extended(kScanAltX);
  EditorLoop(text);
  EXPECT_EQ(ScreenText(1), std::string(80, ' '));
  EXPECT_EQ(ScreenText(2), " first" + std::string(74, ' '));
  EXPECT_EQ(ScreenText(3), " absecond" + std::string(71, ' '));
  EXPECT_EQ(AttributeAt(1, 3), 0x71);
  EXPECT_EQ(AttributeAt(2, 3), 0x1E);
  EXPECT_EQ(AttributeAt(80, 3), 0x71);
  EXPECT_EQ(AttributeAt(40, 25), 0x71);
  // The frame takes column 1 and the typed ab columns 2 and 3.
  EXPECT_EQ(backend::CursorColumn(), 4);
  EXPECT_EQ(backend::CursorRow(), 3);
}

TEST_F(ShellTest, TheEndOfInputEndsTheRunAsAnAbort) {
  // There is no Alt-X behind these, so the run ends when the keys do.
  Type("abc");
  EXPECT_EQ(EditorMain({}), 5);
  EXPECT_EQ(GetCell(1, 1), (Cell{' ', 0x0E}));
}

TEST_F(ShellTest, AKeyScriptThatCannotBeOpenedEndsWithTheIoError) {
  // The second argument is the key script; the first is left empty.
  EXPECT_EQ(EditorMain({"", "missing.ks"}), 2);
}

}  // namespace
}  // namespace editor::testing
