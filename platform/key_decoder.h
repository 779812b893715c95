// Decoding of the bytes a terminal sends for keys (xterm, tmux, the Linux console) into PC
// keys: the cursor keys, Home, End, PgUp, PgDn, Ins, Del, F1 to F12 (also with Shift, Ctrl
// and Alt where the PC had codes for them), keypad 5, Shift-Tab, Alt with a letter or digit,
// Backspace (DEL and BS both), UTF-8 characters mapped back to code page 437. A sequence that
// is not known is dropped whole; a character with no code page 437 form is dropped.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "platform/keyboard.h"

namespace platform {

// Decodes the key at the start of input and appends it to keys (nothing for a dropped
// sequence). Returns the number of bytes it took, or 0 when input is the start of a longer
// sequence whose rest has not come yet. With timed_out (no byte came for about 30 ms) nothing
// more is waited for: a lone ESC is the ESC key and an unfinished sequence is dropped.
size_t DecodeTerminalKey(std::string_view input, bool timed_out, std::vector<Key>& keys);

// Decodes all of input, as if the terminal went quiet after it.
std::vector<Key> DecodeTerminalKeys(std::string_view input);

}  // namespace platform
