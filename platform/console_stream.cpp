// Screen text as a UTF-8 stream on standard output, keyboard lines from standard input.
#include "platform/console_stream.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "platform/console_internal.h"
#include "platform/cp437.h"
#include "platform/halt.h"

namespace platform {

void StreamWrite(std::string_view bytes) {
  PollBreak();
  std::string utf8 = Cp437ToUtf8Stream(bytes);
  std::fwrite(utf8.data(), 1, utf8.size(), stdout);
}

void StreamWriteUtf8(std::string_view utf8) {
  std::fwrite(utf8.data(), 1, utf8.size(), stdout);
}

void StreamFlush() {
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
