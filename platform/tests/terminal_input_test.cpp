// A line-oriented program on a real terminal (tmux): keys and lines typed, and the terminal's
// colours at its end.
#include <gtest/gtest.h>

#include <string>

#include "platform/testing/test_support.h"
#include "platform/testing/tmux_session.h"

namespace {

using testing_support::ProgramPath;
using testing_support::TmuxSession;

TEST(TerminalInput, ALineReadAfterAKeyReadIsEchoedAndEndsAtEnter) {
  if (!testing_support::TmuxAvailable()) GTEST_SKIP() << "no tmux";
  TmuxSession tmux("s1=$(stty -g); " + ProgramPath("console_demo").string() +
                       " keyline; rc=$?; [ \"$s1\" = \"$(stty -g)\" ] && same=yes || same=no; "
                       "echo rc=$rc same=$same; exec sleep 60",
                   25);
  ASSERT_TRUE(tmux.WaitForRawMode());
  tmux.SendKeys("x");
  ASSERT_TRUE(tmux.WaitForRow(2, "line?"));
  tmux.SendKeys("hello");
  ASSERT_TRUE(tmux.WaitForRow(2, "line? hello"));  // typed text is echoed
  tmux.SendKeys("Enter");
  ASSERT_TRUE(tmux.WaitForRow(3, "line=hello"));
  ASSERT_TRUE(tmux.WaitForRow(4, "rc=0 same=yes"));  // the terminal's modes are given back
  EXPECT_EQ(tmux.Screen()[0], "key? 120");
}

TEST(TerminalInput, ColoursOfTheLastTextAreResetWhenTheProgramEnds) {
  if (!testing_support::TmuxAvailable()) GTEST_SKIP() << "no tmux";
  TmuxSession tmux(
      ProgramPath("console_demo").string() + " colour; echo; echo after; exec sleep 60", 25);
  ASSERT_TRUE(tmux.WaitForRow(2, "after"));
  std::string coloured = tmux.Tmux({"capture-pane", "-p", "-e", "-t", "t"});
  size_t yellow = coloured.find("yellow");
  size_t after = coloured.find("after");
  ASSERT_NE(yellow, std::string::npos) << coloured;
  // The shell's text comes after a change of colour back to the terminal's own.
  EXPECT_NE(coloured.substr(yellow, after - yellow).find("\x1b["), std::string::npos) << coloured;
}

}  // namespace
