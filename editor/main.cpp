// krl_edit and krl_edit_mono: the full-screen editor (the monochrome program is built from
// the same source with the monochrome colours). The second program parameter names a key
// script. This loop edits WORK.KRL of the current directory; Alt-X ends it.
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "editor/buffer.h"
#include "editor/console.h"
#include "editor/editing.h"
#include "editor/keys.h"
#include "editor/screen.h"

#ifndef KROLT_MONOCHROME
#define KROLT_MONOCHROME 0
#endif

namespace {

constexpr uint8_t kScanAltX = 45;

std::vector<std::string> ReadLines(const std::string& name) {
  std::vector<std::string> lines;
  std::ifstream file(name, std::ios::binary);
  for (std::string line; std::getline(file, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

void DrawScreen(editor::Text& text) {
  editor::FillBox(1, 1, editor::kScreenColumns, editor::kScreenRows, editor::Palette().frame);
  editor::Redraw(text);
}

int Edit(int argc, char** argv) {
  editor::OpenKeyScript(argc > 2 ? argv[2] : "");
  editor::Text text;
  editor::LoadLines(text, ReadLines("WORK.KRL"));
  DrawScreen(text);
  for (;;) {
    editor::UseTextWindow();
    editor::SetTextAttribute(editor::Palette().text);
    editor::GotoXY(text.x, text.y);
    editor::KeyPair key = editor::InKey();
    if (key.ch == 0 && key.scan == kScanAltX) break;
    editor::EditKey(text, key.ch, key.scan);
    if (key.ch == editor::kCtrlB) DrawScreen(text);
  }
  editor::SetTextAttribute(editor::Palette().cleared);
  editor::SetWindow(1, 1, editor::kScreenColumns, editor::kScreenRows);
  editor::ClrScr();
  editor::CloseKeyScript();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  editor::UseMonochrome(KROLT_MONOCHROME);
  try {
    return Edit(argc, argv);
  } catch (const editor::ProgramEnd& end) {
    if (!end.message.empty()) std::fprintf(stderr, "krl_edit: %s\n", end.message.c_str());
    return end.code;
  }
}
