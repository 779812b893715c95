// The PC text screen as a model of text video memory: 25 rows of 80 cells of character and
// attribute, a cursor, an output window and a current text attribute, with the text-mode
// operations and direct cell writes. What the model shows reaches the user through one of two
// renderers:
// - the stream renderer (the default), for line-oriented programs: text written through
//   ScreenWrite goes to standard output as UTF-8 lines (see console_stream.h);
// - the terminal renderer, chosen by StartFullScreen, for full-screen programs: the whole model
//   is drawn on the terminal's alternate screen, only the changed cells being sent.
// The model is drawn at every key read or key test, every delay and tone, at ScreenSync and at
// program end.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace platform {

constexpr int kScreenColumns = 80;
constexpr int kScreenRows = 25;
constexpr uint8_t kDefaultAttribute = 0x07;  // light grey on black

// One cell of text video memory: a code page 437 character and its attribute (bits 0-3 the
// foreground colour, 4-6 the background colour, 7 blinking).
struct Cell {
  uint8_t ch = ' ';
  uint8_t attribute = kDefaultAttribute;
  bool operator==(const Cell&) const = default;
};

// The output window, in screen columns and rows counted from 1, edges included.
struct TextWindow {
  int left = 1;
  int top = 1;
  int right = kScreenColumns;
  int bottom = kScreenRows;
  bool operator==(const TextWindow&) const = default;
};

// What a part of a program changes and puts back: the cursor (screen column and row), the
// window and the text attribute.
struct ScreenState {
  int column = 1;
  int row = 1;
  TextWindow window;
  uint8_t attribute = kDefaultAttribute;
};

// --- Text-mode operations. Positions are relative to the window, from 1. ---

// Moves the cursor to column x, row y of the window; a position outside the window is ignored.
void GotoXY(int x, int y);
int WhereX();
int WhereY();

// Writes code page 437 text at the cursor in the current attribute. BEL sounds the bell, BS
// moves the cursor one column left (not past the window's edge), CR moves it to the window's
// first column, LF to the first column of the next row. Every other byte is stored as a cell
// and shown as its glyph. Writing past the window's right edge continues on the next row;
// passing its bottom row scrolls the window up one row.
void ScreenWrite(std::string_view bytes);
// Writes the text and a line end.
void ScreenWriteLine(std::string_view text);
// Writes text as ScreenWrite does, with the text attribute set to attributes[i] before byte i
// is written (the bytes past the end of attributes are left out); the attribute of the last
// byte stays the text attribute.
void ScreenWriteInAttributes(std::string_view bytes, std::string_view attributes);

// Clears from the cursor to the window's right edge in the current attribute.
void ClrEol();
// Clears the window in the current attribute and puts the cursor at its top left.
void ClrScr();
// Inserts a blank row at the cursor's row (the rows below move down, the window's last row
// is lost); DelLine removes the cursor's row (the rows below move up, a blank row comes in
// at the bottom). Both keep the cursor and only touch the window's columns.
void InsLine();
void DelLine();

// Sets the window to the screen rectangle given by its corners and puts the cursor at its
// top left. A rectangle that is empty or not inside the screen is ignored.
void SetWindow(int left, int top, int right, int bottom);
TextWindow CurrentWindow();

void SetTextAttribute(uint8_t attribute);
uint8_t TextAttribute();
// Sets the foreground colour (0 to 15; adding 128 makes it blink) or the background colour
// (0 to 7) of the text attribute.
void SetTextColor(int color);
void SetTextBackground(int color);

// --- Direct access to the cells, in screen columns and rows from 1. ---

// The cell at column, row; a blank in the default attribute outside the screen.
Cell GetCell(int column, int row);
// Stores a cell; nothing happens outside the screen. The cursor does not move.
void PutCell(int column, int row, Cell cell);
// Stores the characters of text in one row from column on, all with attribute; the cells
// that would fall outside the screen are left out. The cursor does not move.
void PutText(int column, int row, std::string_view text, uint8_t attribute);
// The whole of text video memory, row by row: the cell of column c, row r is at index
// (r - 1) * 80 + (c - 1).
const std::array<Cell, kScreenColumns * kScreenRows>& ScreenCells();

// The cursor in screen columns and rows.
int CursorColumn();
int CursorRow();

ScreenState SaveScreenState();
void RestoreScreenState(const ScreenState& state);

// --- Renderers ---

// Makes this program a full-screen one: from now on the model is drawn on the terminal when
// standard output is one (the alternate screen is taken at the first drawing that changes a
// cell), the keyboard is put in raw mode at once, and nothing is streamed. A terminal smaller
// than 80 x 25 gets one line saying so, and the program waits until it is resized or a key is
// pressed. Off a terminal nothing is drawn; KROLT_SCREEN_DUMP shows the model.
void StartFullScreen();
bool FullScreen();

// Shows the model now (draws it, or flushes the stream).
void ScreenSync();

// Hands the terminal over to another program and takes it back: ConsoleSuspend leaves raw
// mode and the alternate screen, ConsoleResume takes them again and redraws every cell.
void ConsoleSuspend();
void ConsoleResume();

}  // namespace platform
