// The terminal under the console layer: raw input mode, the alternate screen, the terminal's
// size, and putting everything back at exit and on SIGTERM, SIGHUP (and SIGINT when nothing
// else handles it); a program with unsaved work may first write it out on SIGTERM or SIGHUP.
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>

#include "platform/console_internal.h"
#include "platform/halt.h"
#include "platform/keyboard.h"
#include "platform/screen.h"

namespace platform::console_internal {
namespace {

constexpr char kEnterAlternate[] = "\x1b[?1049h\x1b[?7l\x1b[0m\x1b[H\x1b[2J";
constexpr char kLeaveAlternate[] = "\x1b[0m\x1b[?7h\x1b[?25h\x1b[?1049l";

// Read by the signal handler, so kept as plain flags.
struct TerminalState {
  termios saved{};
  volatile sig_atomic_t raw = 0;
  volatile sig_atomic_t alternate = 0;
  bool installed = false;
  bool suspended_raw = false;
  bool suspended_alternate = false;
};

TerminalState terminal_state;
volatile sig_atomic_t resized = 0;

void WriteAll(int fd, const char* bytes, size_t size) {
  while (size > 0) {
    ssize_t n = write(fd, bytes, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    bytes += n;
    size -= static_cast<size_t>(n);
  }
}

// Async-signal-safe: only write and tcsetattr.
void PutTerminalBack() {
  if (terminal_state.alternate) {
    WriteAll(STDOUT_FILENO, kLeaveAlternate, sizeof kLeaveAlternate - 1);
    terminal_state.alternate = 0;
  }
  if (terminal_state.raw) {
    tcsetattr(STDIN_FILENO, TCSANOW, &terminal_state.saved);
    terminal_state.raw = 0;
  }
}

// Set by SetTerminationSaver: SIGTERM and SIGHUP are then noted and acted on at the next key
// read, where the program's unsaved work can be written out.
TerminationSaver termination_saver = nullptr;
volatile sig_atomic_t termination_deferred = 0;
volatile sig_atomic_t termination_signal = 0;
volatile sig_atomic_t ctrl_c_is_key = 0;

void OnFatalSignal(int sig) {
  if (termination_deferred && sig != SIGINT) {
    termination_signal = sig;
    return;
  }
  PutTerminalBack();
  signal(sig, SIG_DFL);
  raise(sig);
}

void OnResize(int) {
  resized = 1;
}

void AtExit() {
  ScreenSync();
  PutTerminalBack();
}

// The calls a handler interrupts go on (a write to standard output would otherwise fail and
// lose its text); a wait for a key in poll still ends, so a change of size is drawn at once.
void Catch(int sig, void (*handler)(int)) {
  struct sigaction action {};
  action.sa_handler = handler;
  action.sa_flags = SA_RESTART;
  sigemptyset(&action.sa_mask);
  sigaction(sig, &action, nullptr);
}

}  // namespace

bool OutputIsTerminal() {
  return !TestBackendActive() && isatty(STDOUT_FILENO);
}
bool InputIsTerminal() {
  return !TestBackendActive() && isatty(STDIN_FILENO);
}

void TerminalWrite(std::string_view bytes) {
  WriteAll(STDOUT_FILENO, bytes.data(), bytes.size());
}

void TerminalSize(int& rows, int& columns) {
  winsize size{};
  rows = kScreenRows;
  columns = kScreenColumns;
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0) {
    rows = size.ws_row;
    columns = size.ws_col;
  }
}

bool TerminalResized() {
  if (!resized) return false;
  resized = 0;
  return true;
}

void InstallTerminalRestore() {
  if (terminal_state.installed || TestBackendActive()) return;
  terminal_state.installed = true;
  std::atexit(AtExit);
  Catch(SIGTERM, OnFatalSignal);
  Catch(SIGHUP, OnFatalSignal);
  struct sigaction current {};
  if (sigaction(SIGINT, nullptr, &current) == 0 && current.sa_handler == SIG_DFL) {
    Catch(SIGINT, OnFatalSignal);
  }
  Catch(SIGWINCH, OnResize);
}

void EnterRawInput() {
  if (terminal_state.raw || !InputIsTerminal()) return;
  InstallTerminalRestore();
  if (tcgetattr(STDIN_FILENO, &terminal_state.saved) != 0) return;
  termios raw = terminal_state.saved;
  // Every key reaches the program as typed: no line editing, no echo, CR stays CR, Ctrl-S
  // and Ctrl-Q are keys. Ctrl-C still interrupts unless the program takes it as a key;
  // Ctrl-Z and Ctrl-\ are keys.
  raw.c_iflag &= ~static_cast<tcflag_t>(ICRNL | INLCR | IGNCR | IXON | ISTRIP);
  raw.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | IEXTEN);
  raw.c_cc[VSUSP] = _POSIX_VDISABLE;
  raw.c_cc[VQUIT] = _POSIX_VDISABLE;
  if (ctrl_c_is_key) raw.c_cc[VINTR] = _POSIX_VDISABLE;
  raw.c_cc[VMIN] = 1;
  raw.c_cc[VTIME] = 0;
  if (tcsetattr(STDIN_FILENO, TCSANOW, &raw) == 0) terminal_state.raw = 1;
}

void LeaveRawInput() {
  if (!terminal_state.raw) return;
  tcsetattr(STDIN_FILENO, TCSANOW, &terminal_state.saved);
  terminal_state.raw = 0;
}

void EnterAlternateScreen() {
  if (terminal_state.alternate) return;
  InstallTerminalRestore();
  terminal_state.alternate = 1;
  TerminalWrite(kEnterAlternate);
}

bool AlternateScreenActive() {
  return terminal_state.alternate;
}

void ActOnTermination() {
  int sig = termination_signal;
  if (sig == 0 || termination_saver == nullptr) return;
  TerminationSaver saver = termination_saver;
  termination_saver = nullptr;
  termination_deferred = 0;
  std::string line = saver();
  PutTerminalBack();
  if (!line.empty()) TerminalWrite(line + "\n");
  signal(sig, SIG_DFL);
  raise(sig);
}

void SuspendTerminal() {
  terminal_state.suspended_raw = terminal_state.raw;
  terminal_state.suspended_alternate = terminal_state.alternate;
  PutTerminalBack();
}

void ResumeTerminal() {
  if (terminal_state.suspended_raw) EnterRawInput();
  if (terminal_state.suspended_alternate) EnterAlternateScreen();
  terminal_state.suspended_raw = false;
  terminal_state.suspended_alternate = false;
}

namespace {

std::string SizeMessage(int rows, int columns) {
  return "Needs " + std::to_string(kScreenColumns) + " x " + std::to_string(kScreenRows) +
         ", the terminal has " + std::to_string(columns) + " x " + std::to_string(rows) +
         ": resize it or press a key";
}

}  // namespace

void WaitForTerminalSize() {
  if (!OutputIsTerminal() || !InputIsTerminal()) return;
  int rows = 0;
  int columns = 0;
  TerminalSize(rows, columns);
  if (rows >= kScreenRows && columns >= kScreenColumns) return;
  // The line is written where the cursor stands and written again there after each resize.
  TerminalWrite(
      "\x1b"
      "7" +
      SizeMessage(rows, columns));
  for (;;) {
    pollfd fd{STDIN_FILENO, POLLIN, 0};
    int ready = poll(&fd, 1, -1);
    if (ready > 0) {
      // The key goes: the bytes of one key come together.
      char bytes[32];
      if (read(STDIN_FILENO, bytes, sizeof bytes) < 0 && errno == EINTR) PollBreak();
      break;
    }
    if (ready < 0 && errno != EINTR) break;
    PollBreak();
    if (!TerminalResized()) continue;
    TerminalSize(rows, columns);
    if (rows >= kScreenRows && columns >= kScreenColumns) break;
    TerminalWrite(
        "\x1b"
        "8\x1b[J" +
        SizeMessage(rows, columns));
  }
  TerminalWrite("\r\n");
}

}  // namespace platform::console_internal

namespace platform {

namespace ci = console_internal;

void TakeCtrlCAsKey() {
  ci::ctrl_c_is_key = 1;
  if (ci::terminal_state.raw) {
    ci::LeaveRawInput();
    ci::EnterRawInput();
  }
}

void SetTerminationSaver(TerminationSaver saver) {
  ci::termination_saver = saver;
  ci::termination_deferred = saver != nullptr;
  if (saver != nullptr) ci::InstallTerminalRestore();
}

}  // namespace platform
