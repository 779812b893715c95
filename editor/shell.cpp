// The editor program: it edits the work file of the current directory until Alt-X.
#include "editor/shell.h"

#include <cstdio>
#include <fstream>

#include "editor/console.h"
#include "editor/editing.h"
#include "editor/keys.h"
#include "editor/screen.h"

namespace editor {
namespace {

constexpr uint8_t kScanAltX = 45;

// A file that cannot be opened gives an empty list, the same as an empty file.
std::vector<std::string> ReadLines(const std::string& name) {
  std::vector<std::string> lines;
  std::ifstream file(name, std::ios::binary);
  for (std::string line; std::getline(file, line);) {
    // Binary mode can leave the carriage return in the line, so it is taken off here; "a\r\nb"
    // gives "a" and "b".
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

}  // namespace

void DrawScreen(Text& text) {
  FillBox(1, 1, kScreenColumns, kScreenRows, Palette().frame);
  Redraw(text);
}

void EditorLoop(Text& text) {
  for (;;) {
    // Set again before each key, because a box such as InputBox sets a window of its own and
    // GotoXY counts from the window's corner.
    UseTextWindow();
    SetTextAttribute(Palette().text);
    GotoXY(text.x, text.y);
    KeyPair key = InKey();
    if (key.ch == 0 && key.scan == kScanAltX) return;
    EditKey(text, key.ch, key.scan);
    // The block command writes row numbers in screen column 1, outside the text window, so Redraw
    // alone would leave them standing.
    if (key.ch == kCtrlB) DrawScreen(text);
  }
}

int EditorMain(const std::vector<std::string>& args) {
  try {
    // Opened before the first InKey, so that a script can supply the keys from the start.
    OpenKeyScript(args.size() > 1 ? args[1] : "");
    StartFullScreen();
    Text text;
    LoadLines(text, ReadLines(kDefaultWorkFile));
    DrawScreen(text);
    EditorLoop(text);
    SetTextAttribute(Palette().cleared);
    SetWindow(1, 1, kScreenColumns, kScreenRows);
    ClrScr();
    CloseKeyScript();
    return 0;
  } catch (const ProgramEnd& end) {
    CloseKeyScript();
    if (!end.message.empty()) {
      // The full screen is left first, so that the message is printed on the ordinary screen.
      LeaveFullScreen();
      std::fprintf(stderr, "krl_edit: %s\n", end.message.c_str());
    }
    return end.code;
  }
}

}  // namespace editor
