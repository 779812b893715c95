// Key input of the editor: the one function every part reads keys with, and the key script
// that records every key of a run or plays one back with its delays, waits, message lines
// and tones.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "editor/console.h"
#include "platform/keyboard.h"

namespace editor {

// Character codes and scan codes of the keys the editor knows.
constexpr uint8_t kKeyBackspace = 8;
constexpr uint8_t kKeyEnter = 13;
constexpr uint8_t kKeyEsc = 27;
constexpr uint8_t kCtrlB = 2, kCtrlF = 6, kCtrlP = 16, kCtrlS = 19, kCtrlY = 25;
constexpr uint8_t kOrdinaryScan = 32;
constexpr uint8_t kScanHome = platform::scan::kHome, kScanUp = platform::scan::kUp,
                  kScanPgUp = platform::scan::kPgUp, kScanLeft = platform::scan::kLeft,
                  kScanKeypad5 = platform::scan::kCenter, kScanRight = platform::scan::kRight,
                  kScanEnd = platform::scan::kEnd, kScanDown = platform::scan::kDown,
                  kScanPgDn = platform::scan::kPgDn, kScanIns = platform::scan::kIns,
                  kScanDel = platform::scan::kDel;

// Thrown to end the program with an exit code (ESC during a script wait, no keyboard left,
// a key script that cannot be opened or read); message, when not empty, tells the user why.
struct ProgramEnd {
  int code;
  std::string message;
};

constexpr int kAbortExitCode = 5;

// Chooses the key script from the program's second parameter: empty for none, "x" to record
// into the file x, any other name to play that file back.
void OpenKeyScript(std::string_view parameter);
void CloseKeyScript();

// Reads one key: ch its character and scan 32, or ch 0 and the scan code of an extended key.
KeyPair InKey();

// Clears the screen in the end colour and ends the program with exit code 5.
[[noreturn]] void AbortEditor();

}  // namespace editor
