// The keyboard: keys from the terminal (raw mode, decoded sequences), from a file or pipe on
// standard input (its bytes), or from the test backend's queue. Input is read a byte at a time,
// so a program takes exactly the bytes of the keys it reads and leaves the rest.
#include "platform/keyboard.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <deque>
#include <string>
#include <vector>

#include "platform/console_internal.h"
#include "platform/halt.h"
#include "platform/key_decoder.h"
#include "platform/screen.h"
#include "platform/screen_dump.h"

namespace platform {
namespace {

namespace ci = console_internal;

constexpr int kLoneEscapeMs = 30;
constexpr uint8_t kEnter = 13;

struct KeyboardState {
  std::deque<Key> keys;     // decoded keys not read yet
  int pending_scan = -1;    // scan code still to be given of an extended key
  std::string undecoded;    // terminal bytes of a sequence not complete yet
  bool after_cr = false;    // piped input: the last byte was CR (an LF after it is dropped)
  bool after_zero = false;  // piped input: the last byte was 0 (the next one is a scan code)
  bool ended = false;
};

KeyboardState& State() {
  static KeyboardState state;
  return state;
}

enum class Input { kByte, kQuiet, kEnd };

// Reads one byte of standard input, waiting at most timeout_ms (-1: as long as it takes).
Input ReadByte(int timeout_ms, uint8_t& byte) {
  for (;;) {
    ci::ActOnTermination();
    pollfd fd{STDIN_FILENO, POLLIN, 0};
    int ready = poll(&fd, 1, timeout_ms);
    // A closed terminal ends the input and sends SIGHUP: the signal is acted on first.
    ci::ActOnTermination();
    if (ready < 0 && errno == EINTR) {
      PollBreak();   // Ctrl-Break acts now, not when the next key comes
      ScreenSync();  // the terminal may have changed its size
      continue;
    }
    if (ready == 0) return Input::kQuiet;
    ssize_t n = read(STDIN_FILENO, &byte, 1);
    if (n < 0 && errno == EINTR) {
      PollBreak();
      continue;
    }
    if (n <= 0) ci::ActOnTermination();
    if (n < 0 && errno == EAGAIN) return Input::kQuiet;
    return n == 1 ? Input::kByte : Input::kEnd;
  }
}

// Terminal input: decodes what has come; reads more when wait is set or a byte is ready.
void FillFromTerminal(bool wait) {
  KeyboardState& s = State();
  ci::EnterRawInput();
  std::vector<Key> keys;
  while (keys.empty() && !s.ended) {
    if (!s.undecoded.empty()) {
      size_t used = DecodeTerminalKey(s.undecoded, false, keys);
      if (used > 0) {
        s.undecoded.erase(0, used);
        continue;
      }
    }
    uint8_t byte = 0;
    int timeout = !s.undecoded.empty() ? kLoneEscapeMs : wait ? -1 : 0;
    Input got = ReadByte(timeout, byte);
    if (got == Input::kByte) {
      s.undecoded += static_cast<char>(byte);
    } else if (!s.undecoded.empty()) {
      s.undecoded.erase(0, DecodeTerminalKey(s.undecoded, true, keys));
      if (got == Input::kEnd) s.ended = s.undecoded.empty();
    } else if (got == Input::kEnd) {
      s.ended = true;
    } else {
      break;
    }
  }
  s.keys.insert(s.keys.end(), keys.begin(), keys.end());
}

// Piped input: its bytes are the keys. Waits for a byte or the end of input.
void FillFromPipe() {
  KeyboardState& s = State();
  while (s.keys.empty() && !s.ended) {
    uint8_t byte = 0;
    if (ReadByte(-1, byte) != Input::kByte) {
      s.ended = true;
      break;
    }
    bool after_cr = s.after_cr;
    s.after_cr = false;
    if (s.after_zero) {
      s.after_zero = false;
      s.keys.push_back(Key{0, byte});
    } else if (byte == 0) {
      s.after_zero = true;
    } else if (byte == '\r') {
      s.after_cr = true;
      s.keys.push_back(Key{kEnter, 0});
    } else if (byte == '\n') {
      if (!after_cr) s.keys.push_back(Key{kEnter, 0});
    } else {
      s.keys.push_back(Key{byte, 0});
    }
  }
}

void Fill(bool wait) {
  KeyboardState& s = State();
  if (!s.keys.empty() || s.ended) return;
  if (ci::TestBackendActive()) {
    Key key;
    if (ci::TestTakeKey(wait, key)) {
      s.keys.push_back(key);
    } else if (wait) {
      s.ended = true;
    }
  } else if (ci::InputIsTerminal()) {
    FillFromTerminal(wait);
  } else {
    FillFromPipe();
  }
}

}  // namespace

uint8_t ReadKey() {
  KeyboardState& s = State();
  ScreenSync();
  ci::EndToneGroup();
  if (s.pending_scan >= 0) {
    auto code = static_cast<uint8_t>(s.pending_scan);
    s.pending_scan = -1;
    return code;
  }
  DumpScreenBeforeKey();
  ci::ActOnTermination();
  while (s.keys.empty() && !s.ended) {
    PollBreak();
    Fill(true);
  }
  PollBreak();
  if (s.keys.empty()) return kEnter;
  Key key = s.keys.front();
  s.keys.pop_front();
  if (key.ch == 0) s.pending_scan = key.scan;
  return key.ch;
}

bool KeyPressed() {
  KeyboardState& s = State();
  ScreenSync();
  ci::EndToneGroup();
  if (s.pending_scan >= 0) return true;
  PollBreak();
  ci::ActOnTermination();
  Fill(false);
  return !s.keys.empty();
}

bool KeyInputEnded() {
  const KeyboardState& s = State();
  return s.ended && s.keys.empty() && s.pending_scan < 0;
}

namespace console_internal {

bool TakeCrOfLastKey() {
  bool after_cr = State().after_cr;
  State().after_cr = false;
  return after_cr;
}

void ResetKeyboard() {
  State() = KeyboardState{};
}

}  // namespace console_internal
}  // namespace platform
