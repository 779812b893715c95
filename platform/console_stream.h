// The stream side of the screen and keyboard, for line-oriented programs: screen text goes
// to standard output as UTF-8 (the bytes are code page 437), lines are read from standard
// input. End of input ends every read.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// Writes screen text (code page 437 bytes; LF ends a line). Buffered until the next read,
// flush or program end. A pending Ctrl-Break halts first.
void StreamWrite(std::string_view bytes);

// Writes text that is already UTF-8 (glyphs of the screen model), buffered like StreamWrite.
void StreamWriteUtf8(std::string_view utf8);

// Sends what StreamWrite buffered.
void StreamFlush();

// Reads one line from the keyboard (standard input) without its line end (LF or CR LF).
// Returns false at end of input, with line empty. Ctrl-Break pressed before or during the
// read halts (see platform/halt.h); while a halt reports, it ends the read instead.
bool StreamReadLine(std::string& line);

// The wait for Enter: reads one line and drops it (ends at end of input too).
void WaitForEnter();

}  // namespace platform
