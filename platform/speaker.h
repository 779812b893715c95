// The PC speaker. A tone sounds for its duration and then stops. With KROLT_SOUND=<file> each
// tone (and each bell of a BEL written on the screen) is appended to that file as a line:
//   <clock ms> ms: tone <frequency> Hz, <duration> ms
//   <clock ms> ms: bell
// Otherwise a group of tones (tones with no key read, key test or delay between them) rings
// the terminal bell once, on the terminal of standard output or of standard error.
#pragma once

#include <cstdint>
#include <string>

namespace platform {

struct ToneRecord {
  uint64_t at_ms = 0;  // the clock when the tone started
  int frequency = 0;   // in Hz; 0 for the bell
  int duration_ms = 0;
  bool operator==(const ToneRecord&) const = default;
};

// Sounds frequency Hz for duration_ms milliseconds, then silence.
void Tone(int frequency, int duration_ms);

// The bell of a BEL written on the screen.
void Bell();

// The line of the tone log for a record, with its line end.
std::string FormatToneRecord(const ToneRecord& record);

}  // namespace platform
