// The lowest drawing layer of the editor: the colour table (colour and monochrome builds),
// boxes written straight into the screen cells, and the error sound.
#pragma once

#include <cstdint>
#include <string_view>

namespace editor {

// The attribute of every use the editor draws in.
struct Colours {
  uint8_t frame;     // frame, menu bar, menu and input boxes, information boxes, status line
  uint8_t marked;    // marked letters: first letters of menu items, legend digits and the like
  uint8_t selected;  // the selected menu item
  uint8_t text;      // the text window and the text written after a box closes
  uint8_t error;     // error box, not-saved box, error message line, block row numbers
  uint8_t cleared;   // the screen cleared when the editor ends or a script is aborted
  uint8_t message;   // the cleared row of a script message line
};

extern const Colours kColourTable;
extern const Colours kMonochromeTable;

// The table in use: the colour one unless the program chose the monochrome one.
const Colours& Palette();
void UseMonochrome(bool monochrome);

// A framed box of blanks in attribute, with title centred on its top edge (the title is
// not cut to the box). Nothing is drawn unless 1 <= x1 < x2 <= 80 and 1 <= y1 < y2 <= 25;
// the cursor does not move.
void DrawBox(int x1, int y1, int x2, int y2, std::string_view title, uint8_t attribute);
// Every cell of the rectangle becomes a blank in attribute (same guard).
void FillBox(int x1, int y1, int x2, int y2, uint8_t attribute);
// The cells of the rectangle's edges become blanks in attribute (same guard).
void BlankBorder(int x1, int y1, int x2, int y2, uint8_t attribute);

// The error sound: 700 Hz for 60 ms, then 900 Hz for 80 ms.
void Beep();

}  // namespace editor
