// The screen model: text video memory, cursor, window and attribute, and the text-mode
// operations on them. Changes are reported to the stream renderer unless the program is a
// full-screen one.
#include "platform/screen.h"

#include <algorithm>
#include <cstring>

#include "platform/console_internal.h"
#include "platform/speaker.h"

namespace platform {
namespace {

namespace ci = console_internal;

struct ScreenModel {
  std::array<Cell, kScreenColumns * kScreenRows> cells{};
  int column = 1;  // cursor, screen coordinates
  int row = 1;
  TextWindow window;
  uint8_t attribute = kDefaultAttribute;
  bool full_screen = false;
};

ScreenModel& Model() {
  static ScreenModel model;
  return model;
}

Cell& At(int column, int row) {
  return Model().cells[(row - 1) * kScreenColumns + (column - 1)];
}

bool OnScreen(int column, int row) {
  return column >= 1 && column <= kScreenColumns && row >= 1 && row <= kScreenRows;
}

void BlankCells(int row, int from, int to) {
  for (int c = from; c <= to; ++c) At(c, row) = Cell{' ', Model().attribute};
}

void CopyRow(int from_row, int to_row, int left, int right) {
  for (int c = left; c <= right; ++c) At(c, to_row) = At(c, from_row);
}

// Moves the rows top+1..bottom of the window up by one and blanks the bottom row. A window of
// whole rows moves with one memmove.
void ScrollUp(int top) {
  const TextWindow& w = Model().window;
  if (w.left == 1 && w.right == kScreenColumns) {
    if (w.bottom > top) {
      std::memmove(&At(1, top), &At(1, top + 1),
                   static_cast<std::size_t>(w.bottom - top) * kScreenColumns * sizeof(Cell));
    }
  } else {
    for (int r = top; r < w.bottom; ++r) CopyRow(r + 1, r, w.left, w.right);
  }
  BlankCells(w.bottom, w.left, w.right);
  if (!Model().full_screen) ci::StreamRowsScrolled(top, w.bottom);
}

// The cursor to the first column of the next row, scrolling at the window's bottom.
void NewLine() {
  ScreenModel& m = Model();
  m.column = m.window.left;
  if (m.row < m.window.bottom) {
    ++m.row;
  } else {
    ScrollUp(m.window.top);
  }
}

void PutByte(uint8_t b) {
  ScreenModel& m = Model();
  switch (b) {
    case 7:
      Bell();
      return;
    case 8:
      if (m.column > m.window.left) --m.column;
      return;
    case 10:
      NewLine();
      if (!m.full_screen) ci::StreamLineFeed();
      return;
    case 13:
      m.column = m.window.left;
      return;
    default:
      break;
  }
  At(m.column, m.row) = Cell{b, m.attribute};
  if (!m.full_screen) ci::StreamCellWritten(m.column, m.row);
  if (m.column < m.window.right) {
    ++m.column;
  } else {
    NewLine();
  }
}

}  // namespace

void GotoXY(int x, int y) {
  ScreenModel& m = Model();
  int column = m.window.left + x - 1;
  int row = m.window.top + y - 1;
  if (x < 1 || y < 1 || column > m.window.right || row > m.window.bottom) return;
  m.column = column;
  m.row = row;
}

int WhereX() {
  return Model().column - Model().window.left + 1;
}
int WhereY() {
  return Model().row - Model().window.top + 1;
}

void ScreenWrite(std::string_view bytes) {
  for (char ch : bytes) PutByte(static_cast<uint8_t>(ch));
}

void ScreenWriteLine(std::string_view text) {
  ScreenWrite(text);
  PutByte('\n');
}

void ClrEol() {
  ScreenModel& m = Model();
  BlankCells(m.row, m.column, m.window.right);
  if (!m.full_screen) ci::StreamClearedToEnd(m.column, m.row);
}

void ClrScr() {
  ScreenModel& m = Model();
  for (int r = m.window.top; r <= m.window.bottom; ++r)
    BlankCells(r, m.window.left, m.window.right);
  m.column = m.window.left;
  m.row = m.window.top;
  if (!m.full_screen) ci::StreamRowsMoved();
}

void InsLine() {
  ScreenModel& m = Model();
  for (int r = m.window.bottom; r > m.row; --r) CopyRow(r - 1, r, m.window.left, m.window.right);
  BlankCells(m.row, m.window.left, m.window.right);
  if (!m.full_screen) ci::StreamRowsMoved();
}

void DelLine() {
  ScreenModel& m = Model();
  for (int r = m.row; r < m.window.bottom; ++r) CopyRow(r + 1, r, m.window.left, m.window.right);
  BlankCells(m.window.bottom, m.window.left, m.window.right);
  if (!m.full_screen) ci::StreamRowsMoved();
}

void SetWindow(int left, int top, int right, int bottom) {
  if (left < 1 || top < 1 || left > right || top > bottom || right > kScreenColumns ||
      bottom > kScreenRows) {
    return;
  }
  ScreenModel& m = Model();
  m.window = TextWindow{left, top, right, bottom};
  m.column = left;
  m.row = top;
}

TextWindow CurrentWindow() {
  return Model().window;
}

void SetTextAttribute(uint8_t attribute) {
  Model().attribute = attribute;
}
uint8_t TextAttribute() {
  return Model().attribute;
}

void SetTextColor(int color) {
  uint8_t& a = Model().attribute;
  a = static_cast<uint8_t>((a & 0x70) | (color & 0x8F));
}

void SetTextBackground(int color) {
  uint8_t& a = Model().attribute;
  a = static_cast<uint8_t>((a & 0x8F) | ((color & 0x07) << 4));
}

Cell GetCell(int column, int row) {
  return OnScreen(column, row) ? At(column, row) : Cell{};
}

void PutCell(int column, int row, Cell cell) {
  if (OnScreen(column, row)) At(column, row) = cell;
}

void PutText(int column, int row, std::string_view text, uint8_t attribute) {
  for (size_t i = 0; i < text.size(); ++i) {
    PutCell(column + static_cast<int>(i), row, Cell{static_cast<uint8_t>(text[i]), attribute});
  }
}

const std::array<Cell, kScreenColumns * kScreenRows>& ScreenCells() {
  return Model().cells;
}

int CursorColumn() {
  return Model().column;
}
int CursorRow() {
  return Model().row;
}

ScreenState SaveScreenState() {
  const ScreenModel& m = Model();
  return ScreenState{m.column, m.row, m.window, m.attribute};
}

void RestoreScreenState(const ScreenState& state) {
  ScreenModel& m = Model();
  m.window = state.window;
  m.column = std::clamp(state.column, 1, kScreenColumns);
  m.row = std::clamp(state.row, 1, kScreenRows);
  m.attribute = state.attribute;
}

void StartFullScreen() {
  ci::StreamFlushOutput();
  Model().full_screen = true;
  ci::InstallTerminalRestore();
  // Keys typed from now on must not be echoed or held back for a line.
  ci::EnterRawInput();
  ci::WaitForTerminalSize();
}

bool FullScreen() {
  return Model().full_screen;
}

void ScreenSync() {
  if (Model().full_screen) {
    ci::RenderFullScreen();
  } else {
    ci::StreamFlushOutput();
  }
}

void ConsoleSuspend() {
  ScreenSync();
  ci::SuspendTerminal();
}

void ConsoleResume() {
  ci::ResumeTerminal();
  ci::InvalidateTerminalScreen();
  ScreenSync();
}

namespace console_internal {

void ResetScreenModel() {
  Model() = ScreenModel{};
  ResetStreamRenderer();
}

}  // namespace console_internal
}  // namespace platform
