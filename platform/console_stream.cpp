// Screen text as a UTF-8 stream on standard output, keyboard lines from standard input.
#include "platform/console_stream.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/console_internal.h"
#include "platform/cp437.h"
#include "platform/halt.h"

namespace platform {
namespace {

// The stream's text not yet handed to standard output. It is never destroyed, so the exit
// handlers that write (in any order) still find it.
std::string& Pending() {
  static std::string& pending = *new std::string;
  return pending;
}

void WritePending() {
  std::string& pending = Pending();
  if (pending.empty()) return;
  std::fwrite(pending.data(), 1, pending.size(), stdout);
  pending.clear();
}

}  // namespace

namespace console_internal {

std::string& StreamPending() {
  static const bool written_at_exit = std::atexit(WritePending) == 0;
  (void)written_at_exit;
  return Pending();
}

bool ToTerminal() {
  static const bool to_terminal = isatty(STDOUT_FILENO) != 0;
  return to_terminal;
}

// On a terminal a finished line is shown at once, with one write. Elsewhere the text goes
// out in pieces of 64 KiB, and at every flush.
void StreamPendingGrew() {
  constexpr std::size_t kLongestPending = 64 * 1024;
  const std::string& pending = Pending();
  if (pending.size() >= kLongestPending ||
      (ToTerminal() && !pending.empty() && pending.back() == '\n')) {
    WritePending();
  }
}

bool StreamShownAtOnce() {
  return ToTerminal() || TestBackendActive();
}

}  // namespace console_internal

void StreamWrite(std::string_view bytes) {
  PollBreak();
  StreamWriteUtf8(Cp437ToUtf8Stream(bytes));
}

void StreamWriteUtf8(std::string_view utf8) {
  console_internal::StreamPending().append(utf8);
  console_internal::StreamPendingGrew();
}

void StreamFlush() {
  WritePending();
  std::fflush(stdout);
}

// Reads byte by byte, so that no input beyond the line is taken from other readers of
// standard input. A terminal that a key read put in raw mode reads the line in its own mode,
// so that the line is echoed and Enter ends it.
bool StreamReadLine(std::string& line) {
  PollBreak();
  StreamFlush();
  console_internal::LeaveRawInput();
  bool after_cr = console_internal::TakeCrOfLastKey();
  line.clear();
  for (;;) {
    char c;
    ssize_t n = read(0, &c, 1);
    if (n == 1) {
      if (after_cr) {
        after_cr = false;
        if (c == '\n') continue;  // the end of the CR LF that a key read ended at its CR
      }
      if (c == '\n') {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        return true;
      }
      line += c;
      continue;
    }
    if (n < 0 && errno == EINTR) {
      PollBreak();
      if (!BreakPending()) continue;
      // Ctrl-Break while a halt reports: the wait ends.
    }
    return !line.empty();
  }
}

void WaitForEnter() {
  std::string line;
  StreamReadLine(line);
}

}  // namespace platform
