// In-process console for the editor's tests: a key queue, a virtual clock and a tone log
// beside the screen model.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "editor/console.h"

namespace editor::stand_in {

// Blank screen in attribute 7, whole-screen window, empty key queue, clock at 0, no tones.
void ResetConsole();
void PushKey(uint8_t ch, uint8_t scan);
// Queues the bytes of text as ordinary keys (scan 32).
void PushText(const std::string& text);
uint64_t VirtualTime();
// Every tone sounded so far: (frequency in Hz, duration in ms).
const std::vector<std::pair<int, int>>& Tones();
// The characters of a screen row (1 to 25).
std::string RowText(int row);
int CursorColumn();
int CursorRow();

}  // namespace editor::stand_in
