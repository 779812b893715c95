// The three dialogue elements of the editor: the pull-down menu, the menu bar of the top
// screen line and the one-line input box. None of them puts back the screen under it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace editor {

// Pull-down menu with its top-left corner at (x, y), a box of `rows` item rows and the first
// `count` items selectable (rows beyond the items given are empty). `selected` is the item
// highlighted first; on return it is the chosen item (Enter or its first letter) or 0 (ESC).
void Menu(int x, int y, int count, int rows, const std::vector<std::string>& items, int& selected);

// The menu bar at (x, y). Mode "u" only draws it (no item highlighted when selected is 0)
// and returns selected 0; otherwise it works as Menu with Left and Right.
void MenuBar(int x, int y, int count, const std::vector<std::string>& items,
             const std::string& mode, int& selected);

// Edits text in a one-line box of `width` columns inside its frame; returns the key that
// ended the input (Enter or ESC). The text comes back trimmed of blanks in both cases.
uint8_t InputBox(int x, int y, int width, const std::string& title, std::string& text);

}  // namespace editor
