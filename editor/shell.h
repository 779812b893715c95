// The editor program: key script, the text of the work file on the full screen, and the
// editing loop from the first key to the end of the run.
#pragma once

#include <string>
#include <vector>

#include "editor/buffer.h"

namespace editor {

// The name of the file edited when no other is given.
inline constexpr const char* kDefaultWorkFile = "WORK.KRL";

// Draws the fixed parts of the screen around the text window, then the window.
void DrawScreen(Text& text);

// Reads keys and performs them on the text until Alt-X.
void EditorLoop(Text& text);

// The whole run: args are the program parameters (the second names a key script). Returns
// the exit code.
int EditorMain(const std::vector<std::string>& args);

}  // namespace editor
