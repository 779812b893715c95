// The editor's view of the console: the text screen model (cells, cursor, window, attribute),
// the keyboard as pairs of character and scan code, the clock and the speaker. Every screen,
// key, delay and tone of the editor goes through these functions.
#pragma once

#include <cstdint>
#include <string_view>

namespace editor {

constexpr int kScreenColumns = 80;
constexpr int kScreenRows = 25;

struct Cell {
  uint8_t ch = ' ';
  uint8_t attribute = 0x07;
  bool operator==(const Cell&) const = default;
};

// The output window in screen columns and rows from 1, edges included.
struct TextWindow {
  int left = 1;
  int top = 1;
  int right = kScreenColumns;
  int bottom = kScreenRows;
  bool operator==(const TextWindow&) const = default;
};

// Cursor (screen column and row), window and attribute, saved and put back around a drawing.
struct ScreenState {
  int column = 1;
  int row = 1;
  TextWindow window;
  uint8_t attribute = 0x07;
};

// Text-mode operations; positions relative to the window, from 1.
void GotoXY(int x, int y);
int WhereX();
int WhereY();
void ScreenWrite(std::string_view bytes);
void ClrEol();
void ClrScr();
void InsLine();
void DelLine();
void SetWindow(int left, int top, int right, int bottom);
TextWindow CurrentWindow();
void SetTextAttribute(uint8_t attribute);
uint8_t TextAttribute();

// Makes the program a full-screen one: the screen model is drawn on the terminal.
void StartFullScreen();
// Gives the terminal back (raw mode and the alternate screen left), for a last message.
void LeaveFullScreen();

// Direct cell access in screen columns and rows from 1; nothing is written outside the screen.
Cell GetCell(int column, int row);
void PutCell(int column, int row, Cell cell);
void PutText(int column, int row, std::string_view text, uint8_t attribute);

ScreenState SaveScreenState();
void RestoreScreenState(const ScreenState& state);

// A key as the PC keyboard gives it: ch its character, or 0 for an extended key whose scan
// code is then in scan.
struct KeyPair {
  uint8_t ch = 0;
  uint8_t scan = 0;
};

// Waits for a key. Returns false when there is no keyboard any more (end of input).
bool ReadKeyPair(KeyPair& key);
// True when a key is waiting to be read.
bool KeyWaiting();

// Waits ms milliseconds.
void Delay(int ms);
// Sounds a tone of hz for ms milliseconds, then silence.
void Tone(int hz, int ms);
// Milliseconds on the clock, for seeding the random generator of the tones.
uint64_t ClockMilliseconds();

}  // namespace editor
