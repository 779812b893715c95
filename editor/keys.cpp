// Key input with recording and playback of key scripts.
//
// A script file holds lines of two decimal numbers. Recorded, each line is one key: its
// character and scan code. Played back, lines whose first number is 1, 3, 4, 5, 7 or 8 are
// commands (delay, wait, sounds off, sounds on, two forms of message line); every other line
// delivers a key. So that a recorded key whose character is one of those numbers plays back
// as a key, it is recorded with 256 added: playback keeps only the low byte.
#include "editor/keys.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "editor/colours_boxes.h"
#include "platform/files.h"
#include "platform/screen_dump.h"

namespace editor {
namespace {

enum class ScriptMode { kNone, kRecord, kPlayback };

constexpr int kInitialDelay = 100;
constexpr int kPeriod = 100;
constexpr int kLongDelay = 3000;
constexpr int kToneMs = 100;
constexpr size_t kNameLength = 20;
constexpr size_t kMessageLength = 79;
constexpr int kMessageColumn = 45;
constexpr int kInvalidNumericFormat = 106;

struct KeyScript {
  ScriptMode mode = ScriptMode::kNone;
  std::FILE* file = nullptr;
  std::string name;
  int line = 1;  // line of the file being read, for messages
  int delay = kInitialDelay;
  bool sounds = true;
};

KeyScript script;

bool IsPlaybackCommand(int ch) {
  return ch == 1 || ch == 3 || ch == 4 || ch == 5 || ch == 7 || ch == 8;
}

[[noreturn]] void ScriptFormatError() {
  throw ProgramEnd{kInvalidNumericFormat, "key script " + script.name + ", line " +
                                              std::to_string(script.line) +
                                              ": Invalid numeric format"};
}

// The next byte of the script; a byte 0x1A ends the file as the end of the file does.
int ReadChar() {
  int c = std::fgetc(script.file);
  if (c == 0x1A) {
    std::fseek(script.file, 0, SEEK_END);
    return EOF;
  }
  if (c == '\n') ++script.line;
  return c;
}

void UnreadChar(int c) {
  if (c == EOF) return;
  if (c == '\n') --script.line;
  std::ungetc(c, script.file);
}

bool IsBlank(int c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Reads a decimal integer the way a text-file read of a number does: blanks and line ends
// before it are skipped, a sign may precede the digits, and a blank, line end or the end of
// the file must follow. Returns false at the end of the file before any number.
bool ReadNumber(long& value) {
  int c;
  do c = ReadChar();
  while (IsBlank(c));
  if (c == EOF) return false;
  bool negative = c == '-';
  if (c == '-' || c == '+') c = ReadChar();
  if (c < '0' || c > '9') ScriptFormatError();
  value = 0;
  for (int digits = 0; c >= '0' && c <= '9'; c = ReadChar(), ++digits) {
    if (digits == 9) ScriptFormatError();
    value = value * 10 + (c - '0');
  }
  if (c != EOF && !IsBlank(c)) ScriptFormatError();
  UnreadChar(c);
  if (negative) value = -value;
  return true;
}

void SkipRestOfLine() {
  int c;
  do c = ReadChar();
  while (c != EOF && c != '\n');
}

std::string ReadRestOfLine() {
  std::string text;
  for (int c = ReadChar(); c != EOF && c != '\n'; c = ReadChar()) text += static_cast<char>(c);
  if (!text.empty() && text.back() == '\r') text.pop_back();
  return text.substr(0, kMessageLength);
}

void ScriptTone() {
  Tone(400 + platform::Random(600), kToneMs);
}

void EndPlayback() {
  std::fclose(script.file);
  script.file = nullptr;
  script.mode = ScriptMode::kNone;
}

// A message line on screen row `row`: centred (form 7) or from column 45 (form 8). It is
// written cell by cell, so nothing lands outside the screen and nothing scrolls.
void ShowMessageLine(long form, long row) {
  ScreenState saved = SaveScreenState();
  int r = row < 1 || row > kScreenRows ? 0 : static_cast<int>(row);
  if (form == 7)
    for (int column = 2; column <= 79; ++column) PutCell(column, r, Cell{' ', Palette().message});
  long attribute = 0;
  if (!ReadNumber(attribute)) ScriptFormatError();
  std::string text = ReadRestOfLine();
  int column = form == 7 ? 30 - static_cast<int>(text.size()) / 2 : kMessageColumn;
  if (script.sounds) ScriptTone();
  PutText(column, r, " " + text + " ", static_cast<uint8_t>(attribute));
  if (script.sounds) ScriptTone();
  RestoreScreenState(saved);
}

// Waits the delay in periods of 100 ms. A key pressed meanwhile suspends the wait until
// Enter (which ends it, without the closing tones) or ESC (which ends the program); the end
// of input ends it as Enter does.
void ScriptWait() {
  for (int period = 0; period < script.delay / kPeriod; ++period) {
    platform::DelayMs(kPeriod);
    if (!KeyWaiting()) continue;
    for (;;) {
      KeyPair key;
      if (!ReadKeyPair(key) || key.ch == kKeyEnter) return;
      if (key.ch == kKeyEsc) AbortEditor();
    }
  }
  if (script.delay > kLongDelay && script.sounds) {
    ScriptTone();
    ScriptTone();
  }
}

// A key delivered from the script counts as a key read: the terminal is brought up to date
// and, with KROLT_SCREEN_DUMP, the screen is dumped, as the keyboard does before each key.
void ShowScreenBeforeScriptKey() {
  platform::ScreenSync();
  platform::DumpScreenBeforeKey();
}

// Reads script lines until one delivers a key; false at the end of the script.
bool PlaybackKey(KeyPair& key) {
  for (;;) {
    long a = 0, b = 0;
    if (!ReadNumber(a)) return false;
    if (!ReadNumber(b)) ScriptFormatError();
    SkipRestOfLine();
    if (a == 1) {
      script.delay = static_cast<int>(b);
    } else if (a == 7 || a == 8) {
      ShowMessageLine(a, b);
    } else {
      ScriptWait();
      if (a == 3) continue;
      if (a == 4) script.sounds = false;
      if (a == 5) script.sounds = true;
      key = KeyPair{static_cast<uint8_t>(a & 0xFF), static_cast<uint8_t>(b & 0xFF)};
      ShowScreenBeforeScriptKey();
      return true;
    }
  }
}

}  // namespace

void OpenKeyScript(std::string_view parameter) {
  CloseKeyScript();
  script = KeyScript{};
  platform::Randomize();
  script.name = std::string(parameter.substr(0, kNameLength));
  if (script.name.empty()) return;
  bool record = script.name == "x";
  platform::ResolvedName resolved = platform::ResolveName(script.name);
  int error = ENOENT;
  if (resolved.dos_error == 0) {
    script.file = std::fopen(resolved.path.c_str(), record ? "wb" : "rb");
    error = errno;
  }
  if (script.file == nullptr) {
    int code =
        resolved.dos_error != 0 ? resolved.dos_error : platform::OpenErrorCode(resolved, error);
    throw ProgramEnd{code, "key script " + script.name + ": " + std::strerror(error)};
  }
  script.mode = record ? ScriptMode::kRecord : ScriptMode::kPlayback;
}

void CloseKeyScript() {
  if (script.file != nullptr) std::fclose(script.file);
  script.file = nullptr;
  script.mode = ScriptMode::kNone;
}

KeyPair InKey() {
  KeyPair key;
  if (script.mode == ScriptMode::kPlayback) {
    if (PlaybackKey(key)) return key;
    EndPlayback();
  }
  if (!ReadKeyPair(key)) AbortEditor();
  if (key.ch != 0) key.scan = kOrdinaryScan;
  if (script.mode == ScriptMode::kRecord) {
    int ch = IsPlaybackCommand(key.ch) ? key.ch + 256 : key.ch;
    std::fprintf(script.file, "%d %d\n", ch, key.scan);
    std::fflush(script.file);
  }
  return key;
}

void AbortEditor() {
  SetTextAttribute(Palette().cleared);
  SetWindow(1, 1, kScreenColumns, kScreenRows);
  ClrScr();
  throw ProgramEnd{kAbortExitCode, ""};
}

}  // namespace editor
