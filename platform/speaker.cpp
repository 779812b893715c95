// The speaker: tones logged to KROLT_SOUND's file, kept by the test backend, or shown as one
// terminal bell per group of tones.
#include "platform/speaker.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "platform/clock.h"
#include "platform/console_internal.h"
#include "platform/console_test.h"
#include "platform/screen.h"

namespace platform {
namespace {

namespace ci = console_internal;

// Set by the first bell of a group; until EndToneGroup or ResetSpeaker clears it, further tones
// ring nothing.
bool bell_rung_in_group = false;

void RingTerminalBell() {
  if (bell_rung_in_group) return;
  // Set before looking for a terminal, so a group counts as rung even when neither output is one.
  bell_rung_in_group = true;
  if (ci::OutputIsTerminal()) {
    ci::TerminalWrite("\a");
  } else if (!ci::TestBackendActive() && isatty(STDERR_FILENO)) {
    ssize_t ignored = write(STDERR_FILENO, "\a", 1);
    (void)ignored;
  }
}

// The screen is synchronised before the tone goes anywhere. The test backend comes first, then the
// log; the terminal bell rings only when KROLT_SOUND is unset or empty, not when its file fails to
// open.
void Sound(const ToneRecord& record) {
  ScreenSync();
  if (ci::TestBackendActive()) {
    test_console::RecordTone(record);
    return;
  }
  const char* log = std::getenv("KROLT_SOUND");
  if (log == nullptr || *log == '\0') {
    RingTerminalBell();
    return;
  }
  if (FILE* file = std::fopen(log, "ab")) {
    std::string line = FormatToneRecord(record);
    std::fwrite(line.data(), 1, line.size(), file);
    std::fclose(file);
  }
}

}  // namespace

void Tone(int frequency, int duration_ms) {
  // The clock is read before PassTime, so at_ms is the tone's start.
  Sound(ToneRecord{NowMs(), frequency, duration_ms});
  ci::PassTime(duration_ms);
}

void Bell() {
  Sound(ToneRecord{NowMs(), 0, 0});
}

// A frequency of 0 makes a bell line and drops the duration; {1500, 440, 200} gives "1500 ms: tone
// 440 Hz, 200 ms".
std::string FormatToneRecord(const ToneRecord& record) {
  std::string line = std::to_string(record.at_ms) + " ms: ";
  if (record.frequency == 0) return line + "bell\n";
  return line + "tone " + std::to_string(record.frequency) + " Hz, " +
         std::to_string(record.duration_ms) + " ms\n";
}

namespace console_internal {

void EndToneGroup() {
  bell_rung_in_group = false;
}

void ResetSpeaker() {
  bell_rung_in_group = false;
}

}  // namespace console_internal
}  // namespace platform
