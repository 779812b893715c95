// Keys and lines typed on a real terminal (tmux) by a line-oriented program.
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

}  // namespace
