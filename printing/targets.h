// Where the printers write: the screen (with its text colour and key waits) and the print
// file of the program frame.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace printing {

bool PrintFileOpen();
void WritePrintFile(std::string_view bytes);

// Screen text in code page 437 bytes; a line end is "\n".
void WriteScreen(std::string_view bytes);
void SetScreenColour(int colour);

// Where screen text changes its colour: from offset on it is in colour.
struct ColourChange {
  std::size_t offset;
  int colour;
};
// Screen text written as SetScreenColour at each change and WriteScreen of the text up to the
// next one would write it (the text before the first change in the colour set now), in one
// write; the colour of the last change stays set.
void WriteScreenInColours(std::string_view bytes, const std::vector<ColourChange>& changes);
// Waits until a key is pressed and reads it; returns at once at end of input.
void WaitForKey();

// PRINT of a constant text: the text and a line end, on the screen when the print
// destination is the screen, else in the print file.
void PrintLine(std::string_view text);

}  // namespace printing
