// The console utilities for batch files: waitbeep (a pause with a message on the bottom row
// that a key suspends and ESC aborts, then beeps) and getkey (waits for one key). Both work
// on the console layer alone; the programs of those names call these.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace env {

// A waitbeep parameter: its first 5 characters as a decimal 16-bit number, an optional sign
// first; taken modulo 65536 as a signed number. Anything else counts as 0.
int16_t WaitbeepParameter(std::string_view text);

// waitbeep n [m]: pauses about n * m - 300 ms (m is 100 when missing or empty). Returns the
// exit code: 3 when aborted with ESC, else 0.
int Waitbeep(const std::vector<std::string>& args);

// getkey: reads one key (for an extended key only its first code) and returns exit code 0.
int Getkey();

}  // namespace env
