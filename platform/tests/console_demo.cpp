// A small program on the console layer for the end-to-end tests:
//   console_demo boxes   full-screen: a frame of boxes and colours, then two key reads
//   console_demo stream  line-oriented: progress rows overwritten in place, colours, glyphs
//   console_demo keys    line-oriented: every key read, as its codes, until the input ends
//   console_demo keyline line-oriented: one key read, then one line read, both shown
//   console_demo colour  line-oriented: coloured text with no line end after it
//   console_demo bulk    full-screen: a megabyte of text on standard output
//   console_demo write N line-oriented: standard input written on the screen in pieces of N
//                        bytes (0: at once), with ScreenWriteInAttributes when a third
//                        argument is given
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/console_stream.h"
#include "platform/keyboard.h"
#include "platform/screen.h"

namespace {

using namespace platform;

void Frame(int left, int top, int right, int bottom, uint8_t attribute) {
  PutCell(left, top, Cell{0xDA, attribute});
  PutCell(right, top, Cell{0xBF, attribute});
  PutCell(left, bottom, Cell{0xC0, attribute});
  PutCell(right, bottom, Cell{0xD9, attribute});
  for (int c = left + 1; c < right; ++c) {
    PutCell(c, top, Cell{0xC4, attribute});
    PutCell(c, bottom, Cell{0xC4, attribute});
  }
  for (int r = top + 1; r < bottom; ++r) {
    PutCell(left, r, Cell{0xB3, attribute});
    PutCell(right, r, Cell{0xB3, attribute});
    for (int c = left + 1; c < right; ++c) PutCell(c, r, Cell{' ', attribute});
  }
}

int Boxes() {
  StartFullScreen();
  Frame(1, 1, 80, 25, 0x71);
  PutText(36, 1, " Files ", 0x70);
  Frame(10, 4, 40, 10, 0x1E);
  Frame(45, 12, 70, 20, 0x4F);
  SetWindow(11, 5, 39, 9);
  SetTextAttribute(0x1F);
  ScreenWrite("Selected\r\n");
  SetTextAttribute(0x1E);
  ScreenWrite("K\x84se, caf\x82 \x01\x02\x7F\xDB\xB0 line two wraps here");
  SetWindow(1, 1, 80, 25);
  PutText(2, 25, " F10-Menu ", 0xCE);
  GotoXY(50, 15);
  ReadKey();
  SetTextAttribute(0x4F);
  ScreenWrite("pressed");
  ReadKey();
  return 0;
}

int Stream() {
  for (std::string_view module : {"alpha", "beta"}) {
    GotoXY(1, WhereY());
    ScreenWrite("Analysing ");
    ScreenWrite(module);
    ClrEol();
    for (std::string_view rule : {"first", "second"}) {
      GotoXY(55, WhereY());
      ScreenWrite("#");
      ScreenWrite(rule);
      ClrEol();
    }
  }
  ScreenWrite("\n");
  SetTextColor(14);
  ScreenWrite("\xD2\xC4");
  SetTextColor(15);
  ScreenWrite("1 \x01\x7F\n");
  ScreenWrite(std::string(80, '='));
  ScreenWrite("\nlast\rL\n");
  return 0;
}

int Keys() {
  while (!KeyInputEnded()) {
    int ch = ReadKey();
    if (KeyInputEnded()) break;
    std::string line = std::to_string(ch);
    if (ch == 0) line += " " + std::to_string(ReadKey());
    ScreenWrite(line + "\n");
  }
  return 0;
}

int KeyThenLine() {
  ScreenWrite("key? ");
  int ch = ReadKey();
  ScreenWrite(std::to_string(ch) + "\nline? ");
  std::string line;
  StreamReadLine(line);
  ScreenWrite("line=" + line + "\n");
  return 0;
}

int ColourAtTheEnd() {
  SetTextColor(14);
  ScreenWrite("yellow");
  return 0;
}

int Bulk() {
  StartFullScreen();
  StreamWrite(std::string(1 << 20, 'x'));
  return 0;
}

int WriteInput(std::size_t piece, bool with_attributes) {
  std::string text;
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, stdin)) > 0;)
    text.append(buffer, n);
  if (piece == 0) piece = text.size();
  for (std::size_t at = 0; at < text.size(); at += piece) {
    std::string_view part = std::string_view(text).substr(at, piece);
    if (with_attributes) {
      std::string attributes;
      for (std::size_t i = 0; i < part.size(); ++i)
        attributes += static_cast<char>(0x07 + (at + i) % 9);
      ScreenWriteInAttributes(part, attributes);
    } else {
      ScreenWrite(part);
    }
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::string_view mode = argc > 1 ? argv[1] : "";
  if (mode == "boxes") return Boxes();
  if (mode == "stream") return Stream();
  if (mode == "keys") return Keys();
  if (mode == "keyline") return KeyThenLine();
  if (mode == "colour") return ColourAtTheEnd();
  if (mode == "bulk") return Bulk();
  if (mode == "write" && argc > 2) return WriteInput(std::strtoul(argv[2], nullptr, 10), argc > 3);
  return 2;
}
