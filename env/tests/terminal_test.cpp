// waitbeep and getkey in a real terminal: each runs in a tmux session on a private server,
// keys are sent with send-keys and the screen is read with capture-pane. The terminal is 30
// rows high, so the screen's row 25 is the terminal's last row.
#include <gtest/gtest.h>
#include <signal.h>

#include <string>
#include <vector>

#include "platform/testing/test_support.h"
#include "platform/testing/tmux_session.h"

namespace {

using testing_support::ProgramPath;
using testing_support::RunProgram;
using testing_support::TmuxSession;

constexpr int kRows = 30;

// Runs program in bash, then shows its exit code and whether the terminal modes are the same
// as before it ran.
std::string Checked(const std::string& program_and_args) {
  return "echo MARKER; s1=$(stty -g); " + program_and_args +
         "; rc=$?; s2=$(stty -g); [ \"$s1\" = \"$s2\" ] && same=yes || same=no; "
         "read -r -t 1 -n 3 rest; echo \"rc=$rc same=$same rest=[$rest]\"; exec sleep 60";
}

const std::string kFirstMessage =
    std::string(19, ' ') + "Press any key to suspend execution or ESC to exit";
const std::string kSecondMessage =
    std::string(19, ' ') + "   Press  ENTER  to  continue  or  ESC  to  exit";

class TerminalTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!testing_support::TmuxAvailable()) GTEST_SKIP() << "no tmux";
  }
};

TEST_F(TerminalTest, WaitbeepSuspendedThenEscapeEndsWithThreeAndRestoresTheTerminal) {
  TmuxSession tmux(Checked(ProgramPath("waitbeep").string() + " 50"), kRows);
  ASSERT_TRUE(tmux.WaitForRow(kRows, kFirstMessage));
  EXPECT_TRUE(tmux.AlternateScreen());
  EXPECT_EQ(tmux.Screen()[0], "");  // the program's own screen: blank above its message
  tmux.SendKeys("x");
  ASSERT_TRUE(tmux.WaitForRow(kRows, kSecondMessage));
  tmux.SendKeys("Escape");
  ASSERT_TRUE(tmux.WaitForRow(2, "rc=3 same=yes rest=[]"));
  EXPECT_FALSE(tmux.AlternateScreen());
  EXPECT_EQ(tmux.Screen()[0], "MARKER");
  EXPECT_EQ(tmux.Screen()[kRows - 1], "");
}

TEST_F(TerminalTest, WaitbeepSuspendedThenEnterEndsWithZero) {
  TmuxSession tmux(Checked(ProgramPath("waitbeep").string() + " 100"), kRows);
  ASSERT_TRUE(tmux.WaitForRow(kRows, kFirstMessage));
  tmux.SendKeys("Up");  // an extended key suspends too, and is read whole
  ASSERT_TRUE(tmux.WaitForRow(kRows, kSecondMessage));
  tmux.SendKeys("Enter");
  ASSERT_TRUE(tmux.WaitForRow(2, "rc=0 same=yes rest=[]"));
  EXPECT_FALSE(tmux.AlternateScreen());
}

TEST_F(TerminalTest, WaitbeepTwoEndsAtOnce) {
  TmuxSession tmux(Checked(ProgramPath("waitbeep").string() + " 2"), kRows);
  ASSERT_TRUE(tmux.WaitForRow(2, "rc=0 same=yes rest=[]"));
  EXPECT_EQ(tmux.Screen()[0], "MARKER");
}

TEST_F(TerminalTest, GetkeyTakesAWholeExtendedKeyAndLeavesTheScreenAlone) {
  for (const char* key : {"Up", "F5", "a", "Escape"}) {
    TmuxSession tmux(Checked(ProgramPath("getkey").string()), kRows);
    ASSERT_TRUE(tmux.WaitForRawMode()) << key;
    EXPECT_EQ(tmux.Screen()[0], "MARKER") << key;
    EXPECT_FALSE(tmux.AlternateScreen()) << key;
    tmux.SendKeys(key);
    ASSERT_TRUE(tmux.WaitForRow(2, "rc=0 same=yes rest=[]")) << key;
  }
}

const std::string kTooSmall = "Needs 80 x 25, the terminal has 70 x 20: resize it or press a key";

// On a terminal that is too small, one line says so; a key goes on at once (and is taken).
TEST_F(TerminalTest, ATerminalTooSmallIsNamedAndAKeyGoesOn) {
  TmuxSession tmux(Checked(ProgramPath("getkey").string()), 20, 70);
  ASSERT_TRUE(tmux.WaitForRow(2, kTooSmall));
  EXPECT_FALSE(tmux.AlternateScreen());
  tmux.SendKeys("x");
  ASSERT_TRUE(tmux.WaitForRawMode());
  EXPECT_EQ(tmux.Screen()[2], "");
  tmux.SendKeys("y");
  ASSERT_TRUE(tmux.WaitForRow(3, "rc=0 same=yes rest=[]"));
}

// Made large enough, the terminal shows the program's screen; a size still too small is named
// again in the same place.
TEST_F(TerminalTest, ATerminalTooSmallGoesOnWhenResized) {
  TmuxSession tmux(Checked(ProgramPath("waitbeep").string() + " 50"), 20, 70);
  ASSERT_TRUE(tmux.WaitForRow(2, kTooSmall));
  tmux.Resize(22, 75);
  ASSERT_TRUE(
      tmux.WaitForRow(2, "Needs 80 x 25, the terminal has 75 x 22: resize it or press a key"));
  tmux.Resize(kRows, 80);
  ASSERT_TRUE(tmux.WaitForRow(kRows, kFirstMessage));
  EXPECT_TRUE(tmux.AlternateScreen());
  tmux.SendKeys("Escape");
  ASSERT_TRUE(tmux.WaitForAnyRow("rc=3 same=yes rest=[]"));
}

TEST_F(TerminalTest, WaitbeepEndedBySigtermOrSighupRestoresTheTerminal) {
  for (int sig : {SIGTERM, SIGHUP}) {
    TmuxSession tmux(Checked(ProgramPath("waitbeep").string() + " 300"), kRows);
    ASSERT_TRUE(tmux.WaitForRow(kRows, kFirstMessage)) << sig;
    // The shell of the pane has one child: waitbeep.
    std::string shell = tmux.Format("#{pane_pid}");
    std::string child = RunProgram("/usr/bin/pgrep", {"-P", shell}).out;
    ASSERT_FALSE(child.empty()) << sig;
    ASSERT_EQ(kill(std::stoi(child), sig), 0) << sig;
    // The shell reports the signal ("Terminated", "Hangup") first.
    ASSERT_TRUE(tmux.WaitForAnyRow("rc=" + std::to_string(128 + sig) + " same=yes rest=[]")) << sig;
    EXPECT_EQ(tmux.Screen()[0], "MARKER") << sig;
    EXPECT_FALSE(tmux.AlternateScreen()) << sig;
  }
}

}  // namespace
