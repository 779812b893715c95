// Where the printers write: the screen (with its text colour and key waits) and the print
// file of the program frame.
#pragma once

#include <cstdint>
#include <string_view>

namespace printing {

bool PrintFileOpen();
void WritePrintFile(std::string_view bytes);

// Screen text in code page 437 bytes; a line end is "\n".
void WriteScreen(std::string_view bytes);
void SetScreenColour(int colour);

// The text attribute now, and the one that SetScreenColour(colour) would set now.
uint8_t ScreenAttribute();
uint8_t ScreenColourAttribute(int colour);
// Screen text written as WriteScreen would write it with the text attribute set to
// attributes[i] before byte i, in one write; the text attribute is then after.
void WriteScreenInAttributes(std::string_view bytes, std::string_view attributes, uint8_t after);
// Waits until a key is pressed and reads it; returns at once at end of input.
void WaitForKey();

// PRINT of a constant text: the text and a line end, on the screen when the print
// destination is the screen, else in the print file.
void PrintLine(std::string_view text);

}  // namespace printing
