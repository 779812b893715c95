// The screen model: text video memory, cursor, window and attribute, and the text-mode
// operations on them. Changes are reported to the stream renderer unless the program is a
// full-screen one.
#include "platform/screen.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstring>

#include "platform/console_internal.h"
#include "platform/keyboard.h"
#include "platform/speaker.h"

namespace platform {
namespace {

namespace ci = console_internal;

// The rows of the cells are kept in any order: row_at[r - 1] is the stored row that shows
// screen row r, so scrolling a window of whole rows turns the order of its rows instead of
// moving cells. ScreenCells puts them back in screen order.
using RowOrder = std::array<uint8_t, kScreenRows>;

constexpr RowOrder ScreenOrder() {
  RowOrder order{};
  for (int r = 0; r < kScreenRows; ++r) order[r] = static_cast<uint8_t>(r);
  return order;
}

struct ScreenModel {
  std::array<Cell, kScreenColumns * kScreenRows> cells{};
  RowOrder row_at = ScreenOrder();
  bool in_order = true;  // row_at is the screen order
  int column = 1;        // cursor, screen coordinates
  int row = 1;
  TextWindow window;
  uint8_t attribute = kDefaultAttribute;
  bool full_screen = false;
};

ScreenModel& Model() {
  static ScreenModel model;
  return model;
}

// The 80 cells of a screen row.
Cell* Row(int row) {
  ScreenModel& m = Model();
  return &m.cells[m.row_at[row - 1] * kScreenColumns];
}

Cell& At(int column, int row) {
  return Row(row)[column - 1];
}

bool OnScreen(int column, int row) {
  return column >= 1 && column <= kScreenColumns && row >= 1 && row <= kScreenRows;
}

// A row of blanks in the text attribute, made again only when the attribute changes.
const std::array<Cell, kScreenColumns>& Blanks() {
  static std::array<Cell, kScreenColumns> blanks{};
  uint8_t attribute = Model().attribute;
  if (blanks[0].attribute != attribute) blanks.fill(Cell{' ', attribute});
  return blanks;
}

void BlankCells(int row, int from, int to) {
  if (from > to) return;
  std::copy_n(Blanks().begin(), to - from + 1, &At(from, row));
}

void CopyRow(int from_row, int to_row, int left, int right) {
  std::copy(&At(left, from_row), &At(right, from_row) + 1, &At(left, to_row));
}

// Moves the rows top+1..bottom of the window up by one and blanks the bottom row. In a window
// of whole rows the stored row of the top row becomes the bottom row; the whole screen, as
// line-oriented programs scroll it, takes copies of fixed size only, which are inline. The
// stream is told unless its line is set anew at once.
void ScrollUp(int top, bool tell_stream) {
  ScreenModel& m = Model();
  const TextWindow& w = m.window;
  if (w.left == 1 && w.right == kScreenColumns) {
    if (top == 1 && w.bottom == kScreenRows) {
      uint8_t top_row = m.row_at[0];
      uint8_t moved[kScreenRows - 1];
      std::memcpy(moved, &m.row_at[1], sizeof moved);
      std::memcpy(&m.row_at[0], moved, sizeof moved);
      m.row_at[kScreenRows - 1] = top_row;
      m.in_order = false;
    } else if (w.bottom > top) {
      uint8_t top_row = m.row_at[top - 1];
      std::copy(&m.row_at[top], &m.row_at[w.bottom - 1] + 1, &m.row_at[top - 1]);
      m.row_at[w.bottom - 1] = top_row;
      m.in_order = false;
    }
    std::memcpy(Row(w.bottom), Blanks().data(), sizeof(Cell) * kScreenColumns);
  } else {
    for (int r = top; r < w.bottom; ++r) CopyRow(r + 1, r, w.left, w.right);
    BlankCells(w.bottom, w.left, w.right);
  }
  if (!m.full_screen && tell_stream) ci::StreamRowsScrolled(top, w.bottom);
}

// The row the cursor goes to with a line end: the next one, or at the window's bottom the same
// one after a scroll.
int RowAfterLineEnd() {
  const ScreenModel& m = Model();
  return m.row < m.window.bottom ? m.row + 1 : m.row;
}

// The cursor to the first column of the next row, scrolling at the window's bottom.
void NewLine(bool tell_stream) {
  ScreenModel& m = Model();
  m.column = m.window.left;
  int row = RowAfterLineEnd();
  if (row == m.row) ScrollUp(m.window.top, tell_stream);
  m.row = row;
}

using ci::kEachByte;
using ci::LoadWord;

// Flags each byte of word that is below n (n at most 128) in its top bit. The lowest flag is
// exact; above it a byte of n itself may be flagged too, by the borrow from the byte below.
constexpr uint64_t BytesBelow(uint64_t word, uint8_t n) {
  return (word - kEachByte * n) & ~word & (kEachByte * 0x80);
}

static_assert(BytesBelow(0x2020200D20202020, 14) == 0x0000008000000000 &&
              BytesBelow(0x7F20FF0E20202020, 14) == 0);

// BEL, BS, LF and CR act on the cursor; every other byte is a cell.
bool IsCursorControl(uint8_t b) {
  return b == 7 || b == 8 || b == 10 || b == 13;
}

// How many bytes of text come before its first cursor control. Eight bytes are looked at
// once, and only the ones below 14 (as every cursor control is) one by one.
size_t CellRun(std::string_view text) {
  size_t i = 0;
  for (; i + 8 <= text.size(); i += 8) {
    for (uint64_t below = BytesBelow(LoadWord(text.data() + i), 14); below != 0;
         below &= below - 1) {
      size_t at = i + static_cast<size_t>(std::countr_zero(below)) / 8;
      if (IsCursorControl(static_cast<uint8_t>(text[at]))) return at;
    }
  }
  while (i < text.size() && !IsCursorControl(static_cast<uint8_t>(text[i]))) ++i;
  return i;
}

// Stores eight cells of chars, with attributes or else all in attribute, in one copy of 16
// bytes (which the compiler makes a few vector instructions).
void StoreEightCells(Cell* cells, const char* chars, const char* attributes, uint8_t attribute) {
  static_assert(sizeof(Cell) == 2 && offsetof(Cell, ch) == 0);
  char attrs[8];
  if (attributes == nullptr) {
    std::memset(attrs, attribute, sizeof attrs);
  } else {
    std::memcpy(attrs, attributes, sizeof attrs);
  }
  char units[2 * 8];
  for (int i = 0; i < 8; ++i) {
    units[2 * i] = chars[i];
    units[2 * i + 1] = attrs[i];
  }
  std::memcpy(cells, units, sizeof units);
}

// Stores count cells of chars, with attributes or else all in attribute. From eight cells on
// they are stored in blocks of eight, the last block ending at the last cell (and so storing
// some cells again where count is no multiple of eight).
void StoreCells(Cell* cells, const char* chars, const char* attributes, uint8_t attribute,
                size_t count) {
  if (count < 8) {
    for (size_t i = 0; i < count; ++i) {
      cells[i] = Cell{static_cast<uint8_t>(chars[i]),
                      attributes == nullptr ? attribute : static_cast<uint8_t>(attributes[i])};
    }
    return;
  }
  for (size_t i = 0; i < count; i += 8) {
    size_t at = std::min(i, count - 8);
    StoreEightCells(cells + at, chars + at, attributes == nullptr ? nullptr : attributes + at,
                    attribute);
  }
}

void PutControl(uint8_t b) {
  ScreenModel& m = Model();
  switch (b) {
    case 7:
      Bell();
      return;
    case 8:
      if (m.column > m.window.left) --m.column;
      return;
    case 10:
      NewLine(true);
      if (!m.full_screen) ci::StreamLineFeed(m.row);
      return;
    default:  // 13
      m.column = m.window.left;
      return;
  }
}

// Stores the bytes of text up to its first cursor control as cells from the cursor on, as
// many as reach the window's right edge (at least one), and moves the cursor past them;
// returns how many it took. The text starts with a byte that is a cell. The cells take the
// text attribute, or with attributes each the attribute at its own index, the last of which
// is then the text attribute. A line feed right after cells that leave room on their row is
// taken too, and goes to the stream with them.
size_t PutCells(std::string_view text, const char* attributes) {
  ScreenModel& m = Model();
  size_t room = static_cast<size_t>(std::max(1, m.window.right - m.column + 1));
  size_t count = CellRun(text.substr(0, room));
  StoreCells(&At(m.column, m.row), text.data(), attributes, m.attribute, count);
  if (attributes != nullptr) m.attribute = static_cast<uint8_t>(attributes[count - 1]);
  int last = m.column + static_cast<int>(count) - 1;
  if (last < m.window.right && count < text.size() && text[count] == '\n') {
    if (attributes != nullptr) m.attribute = static_cast<uint8_t>(attributes[count]);
    if (!m.full_screen) {
      ci::StreamLineWritten(m.column, last, m.row, text.data(), RowAfterLineEnd());
    }
    NewLine(false);
    return count + 1;
  }
  if (!m.full_screen) ci::StreamCellsWritten(m.column, last, m.row, text.data());
  if (last < m.window.right) {
    m.column = last + 1;
  } else {
    NewLine(true);
  }
  return count;
}

// ScreenWrite, with the text attribute set before each byte from attributes when given. The
// lines it streams are shown together when it ends.
void Write(std::string_view bytes, const char* attributes) {
  ScreenModel& m = Model();
  if (!m.full_screen) ci::StreamHoldLines();
  while (!bytes.empty()) {
    auto b = static_cast<uint8_t>(bytes.front());
    size_t taken = 1;
    if (!IsCursorControl(b)) {
      taken = PutCells(bytes, attributes);
    } else {
      if (attributes != nullptr) m.attribute = static_cast<uint8_t>(*attributes);
      PutControl(b);
    }
    bytes.remove_prefix(taken);
    if (attributes != nullptr) attributes += taken;
  }
  if (!m.full_screen) ci::StreamShowHeldLines();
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
  Write(bytes, nullptr);
}

void ScreenWriteInAttributes(std::string_view bytes, std::string_view attributes) {
  Write(bytes.substr(0, attributes.size()), attributes.data());
}

void ScreenWriteLine(std::string_view text) {
  ScreenWrite(text);
  PutControl('\n');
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
  ScreenModel& m = Model();
  if (!m.in_order) {
    std::array<Cell, kScreenColumns * kScreenRows> ordered;
    for (int r = 1; r <= kScreenRows; ++r) {
      std::copy(Row(r), Row(r) + kScreenColumns, &ordered[(r - 1) * kScreenColumns]);
    }
    m.cells = ordered;
    m.row_at = ScreenOrder();
    m.in_order = true;
  }
  return m.cells;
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
  } else if (!KeyInputEnded() || ci::StreamShownAtOnce()) {
    // Once the keyboard input has ended no key wait has the user read the text first: off a
    // terminal it then goes out with the stream's next piece, at a flush or at the end.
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

const Cell* ScreenRow(int row) {
  return Row(row);
}

void ResetScreenModel() {
  Model() = ScreenModel{};
  ResetStreamRenderer();
}

}  // namespace console_internal
}  // namespace platform
