// A tmux session on a private server for tests that run programs in a real terminal: keys
// are sent with send-keys, the screen is read with capture-pane. The server is killed when the
// session object goes, and its socket removed.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace testing_support {

// Whether tmux is on the machine.
bool TmuxAvailable();

class TmuxSession {
 public:
  // Starts command (run by bash) in a detached session of columns x rows.
  TmuxSession(const std::string& command, int rows, int columns = 80);
  ~TmuxSession();
  TmuxSession(const TmuxSession&) = delete;
  TmuxSession& operator=(const TmuxSession&) = delete;

  // Runs tmux with args on this session's server and gives its output.
  std::string Tmux(const std::vector<std::string>& args) const;
  // Makes the terminal columns x rows.
  void Resize(int rows, int columns);
  // Sends keys as tmux names them ("x", "Enter", "Escape", "Up", "F5").
  void SendKeys(const std::string& keys) const;
  // The rows of the screen as text (trailing blanks dropped).
  std::vector<std::string> Screen() const;
  // The screen as text, one line a row.
  std::string Dump() const;
  // tmux's value of a format such as "#{alternate_on}", without the line end.
  std::string Format(const std::string& format) const;
  bool AlternateScreen() const { return Format("#{alternate_on}") == "1"; }

  // Wait at most 10 seconds until ready holds for the screen's rows, until row (from 1) of the
  // screen is text, until any row is, or until the program has put the terminal in raw mode;
  // false (with a test failure) when it does not happen.
  bool WaitForScreen(const std::function<bool(const std::vector<std::string>& rows)>& ready,
                     const std::string& what) const;
  bool WaitForRow(int row, const std::string& text) const;
  bool WaitForAnyRow(const std::string& text) const;
  bool WaitForRawMode() const;

 private:
  std::string socket_;
  std::string socket_path_;  // removed with the server
  int rows_;
};

}  // namespace testing_support
