// Colour table, boxes and the error sound.
#include "editor/colours_boxes.h"

#include "editor/console.h"

namespace editor {

// Draws boxes, fills and blank borders as cells put straight on the screen, with attributes that
// callers take from one of two tables. UseMonochrome just moves a pointer, so Palette gives the
// new attributes from its next call on, while cells already drawn keep theirs. The three drawing
// functions share one bounds test and do nothing when it fails.
const Colours kColourTable{0x71, 0x70, 0x1F, 0x1E, 0x4F, 0x0E, 0x1E};
const Colours kMonochromeTable{0x70, 0x7F, 0x0B, 0x0F, 0x70, 0x0E, 0x1E};

namespace {

const Colours* palette = &kColourTable;

constexpr uint8_t kTopLeft = 218, kTopRight = 191, kBottomLeft = 192, kBottomRight = 217;
constexpr uint8_t kHorizontal = 196, kVertical = 179;

// The corner comparisons are strict, so a rectangle one cell wide or one cell high is refused, as
// is one that leaves the screen.
bool BoxOnScreen(int x1, int y1, int x2, int y2) {
  return 1 <= x1 && x1 < x2 && x2 <= kScreenColumns && 1 <= y1 && y1 < y2 && y2 <= kScreenRows;
}

}  // namespace

const Colours& Palette() {
  return *palette;
}
void UseMonochrome(bool monochrome) {
  palette = monochrome ? &kMonochromeTable : &kColourTable;
}

void DrawBox(int x1, int y1, int x2, int y2, std::string_view title, uint8_t attribute) {
  if (!BoxOnScreen(x1, y1, x2, y2)) return;
  for (int row = y1; row <= y2; ++row) {
    for (int column = x1; column <= x2; ++column) {
      bool edge_row = row == y1 || row == y2, edge_column = column == x1 || column == x2;
      uint8_t ch = ' ';
      if (edge_row && edge_column)
        ch = row == y1 ? (column == x1 ? kTopLeft : kTopRight)
                       : (column == x1 ? kBottomLeft : kBottomRight);
      else if (edge_row)
        ch = kHorizontal;
      else if (edge_column)
        ch = kVertical;
      PutCell(column, row, Cell{ch, attribute});
    }
  }
  title = title.substr(0, kScreenColumns);
  // Half of the two edges' sum less the title's length centres it: edges 33 and 79 with 7
  // characters give 52, so the title fills columns 53 to 59. It overwrites part of the top edge
  // and therefore has to come after the cells.
  int start = (x1 + x2 - static_cast<int>(title.size())) / 2;
  PutText(start + 1, y1, title, attribute);
}

void FillBox(int x1, int y1, int x2, int y2, uint8_t attribute) {
  if (!BoxOnScreen(x1, y1, x2, y2)) return;
  for (int row = y1; row <= y2; ++row)
    for (int column = x1; column <= x2; ++column) PutCell(column, row, Cell{' ', attribute});
}

void BlankBorder(int x1, int y1, int x2, int y2, uint8_t attribute) {
  if (!BoxOnScreen(x1, y1, x2, y2)) return;
  for (int row = y1; row <= y2; ++row) {
    PutCell(x1, row, Cell{' ', attribute});
    PutCell(x2, row, Cell{' ', attribute});
  }
  for (int column = x1; column <= x2; ++column) {
    PutCell(column, y1, Cell{' ', attribute});
    PutCell(column, y2, Cell{' ', attribute});
  }
}

void Beep() {
  Tone(700, 60);
  Tone(900, 80);
}

}  // namespace editor
