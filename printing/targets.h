// Where the printers write: the screen (with its text colour and key waits) and the print
// file of the program frame.
#pragma once

#include <string_view>

namespace printing {

bool PrintFileOpen();
void WritePrintFile(std::string_view bytes);

// Screen text in code page 437 bytes; a line end is "\n".
void WriteScreen(std::string_view bytes);
void SetScreenColour(int colour);
// Waits until a key is pressed and reads it; returns at once at end of input.
void WaitForKey();

// PRINT of a constant text: the text and a line end, on the screen when the print
// destination is the screen, else in the print file.
void PrintLine(std::string_view text);

}  // namespace printing
