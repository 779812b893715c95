// The PC keyboard: keys as pairs of character and scan code, read one code at a time as the
// BIOS gave them. An ordinary key is its code page 437 character; an extended key (function
// and cursor keys, Alt with a letter) is the code 0 followed by its scan code.
//
// On a terminal the keys are read in raw mode and decoded from what xterm, tmux and the Linux
// console send (see key_decoder.h). When standard input is not a terminal its bytes are the
// keys: a byte 0 and the byte after it make an extended key, CR, LF and CR LF are each one
// Enter (13); a key test there waits until a byte or the end of input is there, so a run on
// a file of keys does the same every time. At the end of input no key is pressed, and a read
// gives Enter, so every wait and every "press ENTER" ends.
#pragma once

#include <cstdint>
#include <string>

namespace platform {

// A key: ch is the character, or 0 for an extended key, whose scan code is then scan.
struct Key {
  uint8_t ch = 0;
  uint8_t scan = 0;
  bool operator==(const Key&) const = default;
};

// Scan codes of the extended keys.
namespace scan {
constexpr uint8_t kF1 = 59;  // F1..F10 are 59..68
constexpr uint8_t kF10 = 68;
constexpr uint8_t kHome = 71;
constexpr uint8_t kUp = 72;
constexpr uint8_t kPgUp = 73;
constexpr uint8_t kLeft = 75;
constexpr uint8_t kCenter = 76;  // keypad 5
constexpr uint8_t kRight = 77;
constexpr uint8_t kEnd = 79;
constexpr uint8_t kDown = 80;
constexpr uint8_t kPgDn = 81;
constexpr uint8_t kIns = 82;
constexpr uint8_t kDel = 83;
}  // namespace scan

// Waits for a key and gives its first code: the character, or 0 for an extended key, whose
// scan code the next call gives. Shows the screen model first; writes the screen dump
// (KROLT_SCREEN_DUMP) before it starts on a new key. At the end of input gives 13 (Enter).
uint8_t ReadKey();

// Whether a key (or the scan code of an extended key) is waiting to be read. Shows the
// screen model first.
bool KeyPressed();

// Makes Ctrl-C on the terminal a key (character 3) from now on, instead of the interrupt:
// for a program that gives every key its meaning, or none (the editor).
void TakeCtrlCAsKey();

// Writes out a program's unsaved work when SIGTERM or SIGHUP asks it to end; gives a line
// to show once the terminal is put back (empty for none).
using TerminationSaver = std::string (*)();

// From now on SIGTERM and SIGHUP do not end the program inside the signal handler: at the
// next key read or key test (a wait for a key ends for it) saver runs, the terminal is put
// back, saver's line is shown, and the program ends by the signal as it would have.
// nullptr goes back to ending at once.
void SetTerminationSaver(TerminationSaver saver);

// Whether the input has ended and no key is left to read.
bool KeyInputEnded();

}  // namespace platform
