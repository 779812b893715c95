// The screen model, keyboard queue, virtual clock and tone log the editor runs on in its
// in-process tests.
#include "editor/console_stand_in.h"

#include <algorithm>
#include <array>
#include <deque>

namespace editor {
namespace {

// Models a text screen, a keyboard and a clock in memory, so that the editor can run without a
// terminal. All calls work on one shared Console: writing changes cells at the cursor within the
// window, keys come from a queue filled by PushKey and PushText, and delays and tones move the
// clock forward without waiting. The cursor is held in screen coordinates and converted from and
// to window coordinates in GotoXY, WhereX and WhereY. ResetConsole replaces the whole state, so a
// test calls it before queuing its keys.
struct Console {
  std::array<Cell, kScreenColumns * kScreenRows> cells{};
  int column = 1;
  int row = 1;
  TextWindow window;
  uint8_t attribute = 0x07;
  std::deque<KeyPair> keys;
  uint64_t clock = 0;
  std::vector<std::pair<int, int>> tones;
};

Console console;

// Rows lie one after the other and both coordinates count from 1, so column 1 of row 2 is cell 80.
// There is no bounds check here; callers pass a position inside the screen.
Cell& At(int column, int row) {
  return console.cells[(row - 1) * kScreenColumns + column - 1];
}

bool OnScreen(int column, int row) {
  return column >= 1 && column <= kScreenColumns && row >= 1 && row <= kScreenRows;
}

void ClearRow(int row, int from, int to) {
  for (int c = from; c <= to; ++c) At(c, row) = Cell{' ', console.attribute};
}

// Copies from the top down so that each row is read before it is overwritten. top is a screen row:
// NextRow passes the window's first row, DelLine the cursor's row.
void ScrollUp(int top) {
  const TextWindow& w = console.window;
  for (int r = top; r < w.bottom; ++r)
    for (int c = w.left; c <= w.right; ++c) At(c, r) = At(c, r + 1);
  ClearRow(w.bottom, w.left, w.right);
}

void NextRow() {
  console.column = console.window.left;
  if (console.row < console.window.bottom)
    ++console.row;
  else
    ScrollUp(console.window.top);
}

}  // namespace

void GotoXY(int x, int y) {
  const TextWindow& w = console.window;
  int column = w.left + x - 1, row = w.top + y - 1;
  // A position outside the window is ignored and the cursor stays where it was.
  if (x < 1 || y < 1 || column > w.right || row > w.bottom) return;
  console.column = column;
  console.row = row;
}

int WhereX() {
  return console.column - console.window.left + 1;
}
int WhereY() {
  return console.row - console.window.top + 1;
}

void ScreenWrite(std::string_view bytes) {
  for (char b : bytes) {
    uint8_t ch = static_cast<uint8_t>(b);
    if (ch == 7) {
      Tone(800, 200);
    } else if (ch == 8) {
      if (console.column > console.window.left) --console.column;
    } else if (ch == 13) {
      console.column = console.window.left;
    } else if (ch == 10) {
      // A line feed also returns to the window's left column, because NextRow sets the column as
      // well as the row.
      NextRow();
    } else {
      At(console.column, console.row) = Cell{ch, console.attribute};
      // The wrap happens as soon as the last column is filled, so a character in the window's
      // bottom right cell scrolls the window at once.
      if (++console.column > console.window.right) NextRow();
    }
  }
}

void ClrEol() {
  ClearRow(console.row, console.column, console.window.right);
}

void ClrScr() {
  for (int r = console.window.top; r <= console.window.bottom; ++r)
    ClearRow(r, console.window.left, console.window.right);
  console.column = console.window.left;
  console.row = console.window.top;
}

void InsLine() {
  const TextWindow& w = console.window;
  // Goes from the bottom up, the reverse of ScrollUp, because here each row receives the one above
  // it.
  for (int r = w.bottom; r > console.row; --r)
    for (int c = w.left; c <= w.right; ++c) At(c, r) = At(c, r - 1);
  ClearRow(console.row, w.left, w.right);
}

void DelLine() {
  ScrollUp(console.row);
}

void SetWindow(int left, int top, int right, int bottom) {
  if (left < 1 || top < 1 || right > kScreenColumns || bottom > kScreenRows || left > right ||
      top > bottom)
    return;
  console.window = TextWindow{left, top, right, bottom};
  // Setting a window sends the cursor to its top left cell; callers that need another place call
  // GotoXY afterwards.
  console.column = left;
  console.row = top;
}

TextWindow CurrentWindow() {
  return console.window;
}
void SetTextAttribute(uint8_t attribute) {
  console.attribute = attribute;
}
uint8_t TextAttribute() {
  return console.attribute;
}

void StartFullScreen() {}
void LeaveFullScreen() {}

Cell GetCell(int column, int row) {
  return OnScreen(column, row) ? At(column, row) : Cell{};
}

void PutCell(int column, int row, Cell cell) {
  if (OnScreen(column, row)) At(column, row) = cell;
}

void PutText(int column, int row, std::string_view text, uint8_t attribute) {
  for (char b : text) PutCell(column++, row, Cell{static_cast<uint8_t>(b), attribute});
}

ScreenState SaveScreenState() {
  return ScreenState{console.column, console.row, console.window, console.attribute};
}

void RestoreScreenState(const ScreenState& state) {
  // Assigned directly, since SetWindow would move the cursor to the window's corner.
  console.window = state.window;
  console.column = state.column;
  console.row = state.row;
  console.attribute = state.attribute;
}

bool ReadKeyPair(KeyPair& key) {
  // An empty queue stands for the end of input: key is left unchanged and the caller gets false
  // instead of waiting.
  if (console.keys.empty()) return false;
  key = console.keys.front();
  console.keys.pop_front();
  return true;
}

bool KeyWaiting() {
  return !console.keys.empty();
}
void Delay(int ms) {
  // A negative delay counts as 0, so the clock cannot run backwards.
  console.clock += std::max(ms, 0);
}

void Tone(int hz, int ms) {
  console.tones.emplace_back(hz, ms);
  Delay(ms);
}

uint64_t ClockMilliseconds() {
  return console.clock;
}

namespace stand_in {

void ResetConsole() {
  console = Console{};
}
void PushKey(uint8_t ch, uint8_t scan) {
  console.keys.push_back(KeyPair{ch, scan});
}

void PushText(const std::string& text) {
  for (char b : text) PushKey(static_cast<uint8_t>(b), 32);
}

uint64_t VirtualTime() {
  return console.clock;
}
const std::vector<std::pair<int, int>>& Tones() {
  return console.tones;
}

std::string RowText(int row) {
  std::string text;
  for (int c = 1; c <= kScreenColumns; ++c) text += static_cast<char>(At(c, row).ch);
  return text;
}

int CursorColumn() {
  return console.column;
}
int CursorRow() {
  return console.row;
}

}  // namespace stand_in
}  // namespace editor
