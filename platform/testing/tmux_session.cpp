// The tmux session of the terminal tests.
#include "platform/testing/tmux_session.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <thread>

#include "platform/testing/test_support.h"

namespace testing_support {
namespace {

// Drives a program inside a detached tmux session and checks what its terminal shows. Each
// operation runs a separate tmux client through RunProgram, and the socket name ties them all to
// the server the constructor started. The waiting methods poll captured screens or terminal modes,
// and report a test failure when the tries run out.
constexpr char kTmux[] = "/usr/bin/tmux";
constexpr int kPolls = 200;
constexpr auto kPollPause = std::chrono::milliseconds(50);

}  // namespace

bool TmuxAvailable() {
  return std::filesystem::exists(kTmux);
}

TmuxSession::TmuxSession(const std::string& command, int rows, int columns) : rows_(rows) {
  static int sessions = 0;
  socket_ = "krolt-test-" + std::to_string(getpid()) + "-" + std::to_string(++sessions);
  // The command stands between single quotes for the shell, so it must not contain one itself.
  Tmux({"-f", "/dev/null", "new-session", "-d", "-x", std::to_string(columns), "-y",
        std::to_string(rows), "-s", "t", "bash --norc --noprofile -c '" + command + "'"});
  // Asked for now because the destructor needs the path after the server has gone.
  socket_path_ = Format("#{socket_path}");
}

TmuxSession::~TmuxSession() {
  Tmux({"kill-server"});
  if (!socket_path_.empty()) {
    std::error_code ignored;
    std::filesystem::remove(socket_path_, ignored);
  }
}

// The -L option must precede the tmux command. TMUX is removed so that tests started inside a tmux
// session do not look nested.
std::string TmuxSession::Tmux(const std::vector<std::string>& args) const {
  std::vector<std::string> all = {"-L", socket_};
  all.insert(all.end(), args.begin(), args.end());
  RunOptions options;
  options.unset_env = {"TMUX"};
  options.env["TERM"] = "xterm-256color";
  options.timeout_seconds = 20;
  return RunProgram(kTmux, all, options).out;
}

void TmuxSession::Resize(int rows, int columns) {
  Tmux({"resize-window", "-t", "t", "-x", std::to_string(columns), "-y", std::to_string(rows)});
  rows_ = rows;
}

// The text is one tmux argument, so a key name such as Enter is sent as that key.
void TmuxSession::SendKeys(const std::string& keys) const {
  Tmux({"send-keys", "-t", "t", keys});
}

std::vector<std::string> TmuxSession::Screen() const {
  std::string text = Tmux({"capture-pane", "-p", "-t", "t"});
  std::vector<std::string> rows;
  size_t start = 0;
  for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
    rows.push_back(text.substr(start, end - start));
  }
  // Gives exactly rows_ entries even when the capture is short or empty, so rows 1 to rows_ can be
  // indexed.
  rows.resize(static_cast<size_t>(rows_));
  return rows;
}

std::string TmuxSession::Dump() const {
  std::string all;
  for (const std::string& row : Screen()) all += row + "\n";
  return all;
}

std::string TmuxSession::Format(const std::string& format) const {
  std::string value = Tmux({"display-message", "-p", "-t", "t", format});
  if (!value.empty() && value.back() == '\n') value.pop_back();
  return value;
}

bool TmuxSession::WaitForScreen(
    const std::function<bool(const std::vector<std::string>& rows)>& ready,
    const std::string& what) const {
  // The pauses alone add up to 200 x 50 ms = 10 seconds; the tmux calls add to that.
  for (int i = 0; i < kPolls; ++i) {
    if (ready(Screen())) return true;
    std::this_thread::sleep_for(kPollPause);
  }
  // Dump captures the screen anew, so it may be later than the last one tested. The failure does
  // not end the test; callers get false.
  ADD_FAILURE() << what << ", screen:\n" << Dump();
  return false;
}

bool TmuxSession::WaitForRow(int row, const std::string& text) const {
  return WaitForScreen(
      [&](const std::vector<std::string>& rows) {
        // Rows count from 1, and the whole row must match, not a part of it.
        return rows[static_cast<size_t>(row - 1)] == text;
      },
      "row " + std::to_string(row) + " never became [" + text + "]");
}

bool TmuxSession::WaitForAnyRow(const std::string& text) const {
  return WaitForScreen(
      [&](const std::vector<std::string>& rows) {
        return std::find(rows.begin(), rows.end(), text) != rows.end();
      },
      "no row became [" + text + "]");
}

bool TmuxSession::WaitForRawMode() const {
  std::string tty = Format("#{pane_tty}");
  for (int i = 0; i < kPolls; ++i) {
    // stty prints a minus before a mode that is off, so "-icanon" means line editing has been
    // switched off.
    std::string modes = RunProgram("/bin/stty", {"-F", tty, "-a"}).out;
    if (modes.find("-icanon") != std::string::npos) return true;
    std::this_thread::sleep_for(kPollPause);
  }
  ADD_FAILURE() << "the terminal never went into raw mode";
  return false;
}

}  // namespace testing_support
