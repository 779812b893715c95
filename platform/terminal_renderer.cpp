// The terminal renderer of full-screen programs: draws the screen model on the alternate
// screen, sending only the runs of cells that changed since the last drawing. Cells show their
// code page 437 glyphs and their attributes as ANSI colours. Row 25 is the terminal's last
// row: on a taller terminal the model stands at the bottom, on a lower one its top rows are
// not shown; columns past the terminal's width are not shown.
#include <array>
#include <string>

#include "platform/console_internal.h"
#include "platform/cp437.h"
#include "platform/screen.h"

namespace platform::console_internal {
namespace {

// Unchanged cells between two changed ones shorter than this are resent rather than jumped
// over with a cursor movement.
constexpr int kJoinGap = 6;

struct RendererState {
  std::array<Cell, kScreenColumns * kScreenRows> shown{};  // what the terminal shows
  bool valid = true;  // shown is right (a cleared alternate screen shows blank default cells)
  int rows = 0;       // terminal size at the last drawing
  int columns = 0;
  int cursor_row = 0;  // where the terminal's cursor was put, 0 when hidden
  int cursor_column = 0;
};

RendererState& State() {
  static RendererState state;
  return state;
}

void MoveTo(std::string& out, int row, int column) {
  out += "\x1b[" + std::to_string(row) + ";" + std::to_string(column) + "H";
}

}  // namespace

std::string SgrForAttribute(uint8_t attribute) {
  // The PC's colour numbers in the order of the ANSI ones.
  static constexpr int kAnsi[8] = {0, 4, 2, 6, 1, 5, 3, 7};
  int foreground = attribute & 0x0F;
  int background = (attribute >> 4) & 0x07;
  std::string sgr = "\x1b[0;";
  if (foreground == 7) {
    sgr += "39";
  } else if (foreground < 8) {
    sgr += std::to_string(30 + kAnsi[foreground]);
  } else {
    sgr += std::to_string(90 + kAnsi[foreground - 8]);
  }
  sgr += background == 0 ? ";49" : ";" + std::to_string(40 + kAnsi[background]);
  if (attribute & 0x80) sgr += ";5";
  return sgr + "m";
}

void InvalidateTerminalScreen() {
  State().valid = false;
}

void RenderFullScreen() {
  if (!FullScreen() || !OutputIsTerminal()) return;
  RendererState& s = State();
  const auto& cells = ScreenCells();
  if (!AlternateScreenActive()) {
    // The alternate screen is taken only once there is something to show, so a program that
    // only reads keys leaves the user's screen as it is.
    bool changed = false;
    for (const Cell& cell : cells) changed = changed || !(cell == Cell{});
    if (!changed) return;
    EnterAlternateScreen();
    s.shown.fill(Cell{});
    s.valid = true;
  }
  int rows = 0;
  int columns = 0;
  TerminalSize(rows, columns);
  if (TerminalResized() || rows != s.rows || columns != s.columns) s.valid = false;
  s.rows = rows;
  s.columns = columns;

  std::string out = "\x1b[?25l";
  bool cleared = !s.valid;
  if (cleared) {
    out += "\x1b[0m\x1b[2J";
    s.shown.fill(Cell{});
    s.valid = true;
  }
  uint8_t current = 0xFF;  // attribute the terminal is set to; unknown at first
  int offset = rows - kScreenRows;
  int visible_columns = columns < kScreenColumns ? columns : kScreenColumns;
  for (int row = 1; row <= kScreenRows; ++row) {
    if (row + offset < 1) continue;
    int base = (row - 1) * kScreenColumns;
    int column = 1;
    while (column <= visible_columns) {
      if (cells[base + column - 1] == s.shown[base + column - 1]) {
        ++column;
        continue;
      }
      int end = column;  // last changed cell of the run
      for (int c = column + 1; c <= visible_columns && c - end <= kJoinGap; ++c) {
        if (!(cells[base + c - 1] == s.shown[base + c - 1])) end = c;
      }
      MoveTo(out, row + offset, column);
      for (int c = column; c <= end; ++c) {
        const Cell& cell = cells[base + c - 1];
        if (cell.attribute != current) {
          out += SgrForAttribute(cell.attribute);
          current = cell.attribute;
        }
        AppendUtf8(out, Cp437Glyph(cell.ch));
        s.shown[base + c - 1] = cell;
      }
      column = end + 1;
    }
  }
  if (current != 0xFF) out += "\x1b[0m";
  int cursor_row = CursorRow() + offset;
  int cursor_column = CursorColumn();
  if (cursor_row < 1 || cursor_column > columns) cursor_row = cursor_column = 0;
  if (!cleared && current == 0xFF && cursor_row == s.cursor_row && cursor_column == s.cursor_column)
    return;
  s.cursor_row = cursor_row;
  s.cursor_column = cursor_column;
  if (cursor_row != 0) {
    MoveTo(out, cursor_row, cursor_column);
    out += "\x1b[?25h";
  }
  TerminalWrite(out);
}

}  // namespace platform::console_internal
