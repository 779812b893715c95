// krl_edit and krl_edit_mono: the full-screen editor. The monochrome program is built from
// this same source with the monochrome colours.
#include <string>
#include <vector>

#include "editor/colours_boxes.h"
#include "editor/main_loop.h"
#include "platform/halt.h"

#ifndef KROLT_MONOCHROME
#define KROLT_MONOCHROME 0
#endif

int main(int argc, char** argv) {
  // Ctrl-Break ends the run (code 255) at once, even in a wait for a key; the editor has no
  // exit handler.
  platform::InstallHaltHandlers(nullptr);
  editor::UseMonochrome(KROLT_MONOCHROME);
  std::vector<std::string> args(argv + 1, argv + argc);
  return editor::EditorMain(args);
}
