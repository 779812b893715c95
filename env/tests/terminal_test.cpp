// waitbeep and getkey in a real terminal: each runs in a tmux session on a private server,
// keys are sent with send-keys and the screen is read with capture-pane. The terminal is 30
// rows high, so the screen's row 25 is the terminal's last row.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "platform/testing/test_support.h"

namespace {

using testing_support::ProgramPath;
using testing_support::RunOptions;
using testing_support::RunProgram;

constexpr char kTmux[] = "/usr/bin/tmux";
constexpr int kRows = 30;

class TmuxSession {
 public:
  // Starts command (run by bash) in a detached 80 x 30 session.
  explicit TmuxSession(const std::string& command) {
    static int sessions = 0;
    socket_ = "krolt-console-" + std::to_string(getpid()) + "-" + std::to_string(++sessions);
    Tmux({"-f", "/dev/null", "new-session", "-d", "-x", "80", "-y", std::to_string(kRows), "-s",
          "t", "bash --norc --noprofile -c '" + command + "'"});
  }
  ~TmuxSession() { Tmux({"kill-server"}); }
  TmuxSession(const TmuxSession&) = delete;
  TmuxSession& operator=(const TmuxSession&) = delete;

  std::string Tmux(const std::vector<std::string>& args) const {
    std::vector<std::string> all = {"-L", socket_};
    all.insert(all.end(), args.begin(), args.end());
    RunOptions options;
    options.unset_env = {"TMUX"};
    options.env["TERM"] = "xterm-256color";
    options.timeout_seconds = 20;
    return RunProgram(kTmux, all, options).out;
  }

  void SendKeys(const std::string& keys) const { Tmux({"send-keys", "-t", "t", keys}); }

  std::vector<std::string> Screen() const {
    std::string text = Tmux({"capture-pane", "-p", "-t", "t"});
    std::vector<std::string> rows;
    size_t start = 0;
    for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
      rows.push_back(text.substr(start, end - start));
    }
    rows.resize(kRows);
    return rows;
  }

  bool AlternateScreen() const {
    return Tmux({"display-message", "-p", "-t", "t", "#{alternate_on}"}) == "1\n";
  }

  // Waits (at most 10 seconds) until row (from 1) of the screen is text.
  bool WaitForRow(int row, const std::string& text) const {
    for (int i = 0; i < 200; ++i) {
      if (Screen()[row - 1] == text) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    ADD_FAILURE() << "row " << row << " never became [" << text << "], screen:\n" << Dump();
    return false;
  }

  // Waits (at most 10 seconds) until the program in the session has put its terminal in
  // raw mode, so that keys sent now reach it as keys.
  bool WaitForRawMode() const {
    std::string tty = Tmux({"display-message", "-p", "-t", "t", "#{pane_tty}"});
    if (!tty.empty() && tty.back() == '\n') tty.pop_back();
    for (int i = 0; i < 200; ++i) {
      std::string modes = RunProgram("/bin/stty", {"-F", tty, "-a"}).out;
      if (modes.find("-icanon") != std::string::npos) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    ADD_FAILURE() << "the terminal never went into raw mode";
    return false;
  }

  std::string Dump() const {
    std::string all;
    for (const std::string& row : Screen()) all += row + "\n";
    return all;
  }

 private:
  std::string socket_;
};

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
    if (!std::filesystem::exists(kTmux)) GTEST_SKIP() << "no tmux";
  }
};

TEST_F(TerminalTest, WaitbeepSuspendedThenEscapeEndsWithThreeAndRestoresTheTerminal) {
  TmuxSession tmux(Checked(ProgramPath("waitbeep").string() + " 50"));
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
  TmuxSession tmux(Checked(ProgramPath("waitbeep").string() + " 100"));
  ASSERT_TRUE(tmux.WaitForRow(kRows, kFirstMessage));
  tmux.SendKeys("Up");  // an extended key suspends too, and is read whole
  ASSERT_TRUE(tmux.WaitForRow(kRows, kSecondMessage));
  tmux.SendKeys("Enter");
  ASSERT_TRUE(tmux.WaitForRow(2, "rc=0 same=yes rest=[]"));
  EXPECT_FALSE(tmux.AlternateScreen());
}

TEST_F(TerminalTest, WaitbeepTwoEndsAtOnce) {
  TmuxSession tmux(Checked(ProgramPath("waitbeep").string() + " 2"));
  ASSERT_TRUE(tmux.WaitForRow(2, "rc=0 same=yes rest=[]"));
  EXPECT_EQ(tmux.Screen()[0], "MARKER");
}

TEST_F(TerminalTest, GetkeyTakesAWholeExtendedKeyAndLeavesTheScreenAlone) {
  for (const char* key : {"Up", "F5", "a", "Escape"}) {
    TmuxSession tmux(Checked(ProgramPath("getkey").string()));
    ASSERT_TRUE(tmux.WaitForRawMode()) << key;
    EXPECT_EQ(tmux.Screen()[0], "MARKER") << key;
    EXPECT_FALSE(tmux.AlternateScreen()) << key;
    tmux.SendKeys(key);
    ASSERT_TRUE(tmux.WaitForRow(2, "rc=0 same=yes rest=[]")) << key;
  }
}

}  // namespace
