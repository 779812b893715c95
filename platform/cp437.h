// Code page 437, the PC's character set: its Unicode look-alikes for showing bytes on a
// UTF-8 terminal or log, and the way back for keys typed as UTF-8.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

// The Unicode character the PC showed for byte b in a text cell (0 shows as a blank, the
// control codes 1..31 and 127 as their graphic symbols).
char32_t Cp437Glyph(uint8_t b);

// Appends the UTF-8 form of code point c.
void AppendUtf8(std::string& out, char32_t c);

// The bytes as UTF-8 for a line-oriented stream: bytes below 128 (line ends, the bell and
// the other control codes among them) stay as they are, bytes from 128 up become their glyphs.
std::string Cp437ToUtf8Stream(std::string_view bytes);

// The byte of code page 437 that shows code point c, or -1 when there is none.
int UnicodeToCp437(char32_t c);

}  // namespace platform
