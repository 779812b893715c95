// The text window and the editing commands: drawing lines with the horizontal offset and the
// mark for long lines, the redraw with its checks of the line list, and one key at a time.
#pragma once

#include <cstdint>

#include "editor/buffer.h"

namespace editor {

// The text window on the screen: rows 2 to 23, columns 2 to 79.
constexpr int kWindowLeft = 2, kWindowTop = 2, kWindowRight = 79, kWindowBottom = 23;
constexpr int kWindowRows = 22;
constexpr int kVisibleColumns = 77;
constexpr uint8_t kContinuationMark = 222;

// Makes the text window the output window.
void UseTextWindow();
// Draws `line` in window row `row` from the text's offset on, with the continuation mark.
void DrawLine(const Text& text, const Line* line, int row);
// Draws the whole window from the top line on (moving it to the current line when that is
// not in it), sets y and the bottom line, and reports a damaged line list.
void Redraw(Text& text);
// Performs one key on the text; a key it does not know, or one that cannot act, beeps.
void EditKey(Text& text, uint8_t ch, uint8_t scan);

}  // namespace editor
