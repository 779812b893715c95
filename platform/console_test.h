// The in-process test backend of the console layer: keys come from a queue, the clock is
// virtual (starting at 0), tones are kept in a list, nothing is written to the terminal, and
// the cells are read with GetCell or FormatScreenDump; the screen dumps taken before each key
// read are kept. Tests of full-screen code call Start
// before each case.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/keyboard.h"
#include "platform/speaker.h"

namespace platform::test_console {

// Starts the backend afresh: empty key queue and tone list, virtual clock at 0, random seed
// 0, the screen model blank in stream mode (nothing is streamed while the backend is on).
void Start();
// Goes back to the real keyboard, clock and speaker.
void Stop();

// Queues a key that becomes available when the clock reaches at_ms. When the queue is empty
// the input has ended.
void QueueKey(Key key, uint64_t at_ms = 0);
// Queues each byte of text as an ordinary key.
void QueueText(std::string_view text, uint64_t at_ms = 0);
// Queues an extended key (0 and the scan code).
void QueueExtended(uint8_t scan, uint64_t at_ms = 0);

// The tones sounded since Start, in order.
const std::vector<ToneRecord>& Tones();
void RecordTone(const ToneRecord& record);

// The screen dumps taken since Start, one after the other as in a KROLT_SCREEN_DUMP file.
const std::string& ScreenDumps();
void KeepScreenDump(const std::string& dump);

}  // namespace platform::test_console
