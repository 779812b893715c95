// Screen text as a UTF-8 stream on standard output, keyboard lines from standard input.
#include "platform/console_stream.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/console_internal.h"
#include "platform/cp437.h"
#include "platform/halt.h"

namespace platform {
namespace console_internal {

// The buffer only grows and is never destroyed, so that the exit handlers that write (in any
// order) still find it.
constinit PendingText stream_pending;

}  // namespace console_internal

namespace {

using console_internal::stream_pending;

// The text goes to standard output in one write (retried while short), after anything written
// there through stdio.
void WritePending() {
  if (stream_pending.size == 0) return;
  std::fflush(stdout);
  console_internal::TerminalWrite(std::string_view(stream_pending.bytes, stream_pending.size));
  stream_pending.size = 0;
  stream_pending.held_end = 0;
}

bool ToTerminal() {
  if (stream_pending.to_terminal < 0) stream_pending.to_terminal = isatty(STDOUT_FILENO) != 0;
  return stream_pending.to_terminal != 0;
}

}  // namespace

namespace console_internal {

// The first time, the text is also set to go out at exit, and where standard output goes is
// learnt.
void GrowStreamPending(std::size_t n) {
  if (stream_pending.bytes == nullptr) {
    std::atexit(WritePending);
    ToTerminal();
  }
  std::size_t capacity =
      std::max({stream_pending.capacity * 2, stream_pending.size + n, kLongestPending + 4096});
  char* bytes = new char[capacity];
  if (stream_pending.size > 0) std::memcpy(bytes, stream_pending.bytes, stream_pending.size);
  delete[] stream_pending.bytes;
  stream_pending.bytes = bytes;
  stream_pending.capacity = capacity;
}

// On a terminal a finished line is shown at once, with one write, or at the end of the text
// operation that writes it. Elsewhere the text goes out in pieces of 64 KiB, and at every
// flush.
void HandOnStreamPending() {
  PendingText& p = stream_pending;
  if (p.size >= kLongestPending) {
    WritePending();
  } else if (ToTerminal() && p.size > 0 && p.bytes[p.size - 1] == '\n') {
    if (p.holding) {
      p.held_end = p.size;
    } else {
      WritePending();
    }
  }
}

void StreamHoldLines() {
  stream_pending.holding = true;
}

// The held lines go out; the text after them waits as it would have.
void StreamShowHeldLines() {
  PendingText& p = stream_pending;
  p.holding = false;
  std::size_t lines = p.held_end;
  if (lines == 0) return;
  std::size_t rest = p.size - lines;
  p.size = lines;
  WritePending();
  std::memmove(p.bytes, p.bytes + lines, rest);
  p.size = rest;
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
  char* end = console_internal::StreamRoom(utf8.size());
  if (!utf8.empty()) std::memcpy(end, utf8.data(), utf8.size());
  console_internal::StreamPendingEndsAt(end + utf8.size());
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
