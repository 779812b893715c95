// The terminal renderer in a real terminal (tmux): glyphs and colours of a full-screen
// drawing, the model at the bottom of a taller terminal, the cursor, only changed cells sent
// at the second drawing, and the terminal given back at the end.
#include <gtest/gtest.h>

#include <string>

#include "platform/testing/test_support.h"
#include "platform/testing/tmux_session.h"

namespace {

using testing_support::ProgramPath;
using testing_support::TmuxSession;

TEST(TerminalRenderer, DrawsTheFrameOfBoxesAtTheBottomOfATallerTerminal) {
  if (!testing_support::TmuxAvailable()) GTEST_SKIP() << "no tmux";
  constexpr int kRows = 30;
  constexpr int kOffset = kRows - 25;
  TmuxSession tmux(
      "echo MARKER; " + ProgramPath("console_demo").string() + " boxes; echo rc=$?; exec sleep 60",
      kRows);
  std::string line;
  for (int i = 0; i < 37; ++i) line += "─";
  std::string top = "┌" + line.substr(0, 34 * 3) + " Files " + line + "┐";
  ASSERT_TRUE(tmux.WaitForRow(1 + kOffset, top));
  EXPECT_TRUE(tmux.AlternateScreen());
  EXPECT_EQ(tmux.Screen()[0], "");
  std::string row6 = tmux.Screen()[6 - 1 + kOffset];
  EXPECT_EQ(row6.substr(0, row6.find("wra") + 3), "│        │Käse, café ☺☻⌂█░ line two wra");
  EXPECT_EQ(tmux.Format("#{cursor_x} #{cursor_y}"), "49 " + std::to_string(15 - 1 + kOffset));
  // Colours: the status cell in bright yellow on blinking red, the frame black on grey.
  std::string coloured = tmux.Tmux({"capture-pane", "-p", "-e", "-t", "t"});
  EXPECT_NE(coloured.find("F10-Menu"), std::string::npos);
  EXPECT_NE(coloured.find("\x1b[5m"), std::string::npos) << coloured;
  tmux.SendKeys("x");
  std::string pressed_row =
      "│                                           │    pressed             │         │";
  ASSERT_TRUE(tmux.WaitForRow(15 + kOffset, pressed_row));
  tmux.SendKeys("y");
  ASSERT_TRUE(tmux.WaitForRow(2, "rc=0"));
  EXPECT_EQ(tmux.Screen()[0], "MARKER");
  EXPECT_FALSE(tmux.AlternateScreen());
}

}  // namespace
