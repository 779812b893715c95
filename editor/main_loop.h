// The editor program: the work file from the configuration record on the full screen with
// its frame, menu bar, status line and key legend; the editing loop with its menus and
// function keys; and the hand-over of the chosen action to the launcher in the record.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "editor/session.h"

namespace editor {

// The name of the file edited when the record names none.
inline constexpr const char* kDefaultWorkFile = "WORK.KRL";

// What ShellKey asks of the loop.
enum ShellAnswer { kRedrawScreen = 0, kHandOver = 1, kGiveToEditKey = 2 };

// The fixed parts of the screen: frame, top line with the menu bar, the work file's row and
// the key legend; the text window is left empty for Redraw.
void DrawFrame(const Session& session);
// The line, the column and the insert mode in row 24.
void ShowStatus(const Text& text);

// An extended key of the shell: the menus (Alt-F, Alt-E, Alt-R, Alt-C, Alt-S, F10), Alt-X,
// and the function keys F1 to F9.
ShellAnswer ShellKey(Session& session, uint8_t scan);
// F6 to F9 (k = 6 to 9): check, run, compile, run parameters. True when it hands over.
bool ToolKeys(Session& session, int k);
// The menus of the menu bar; true when the chosen item hands over.
bool RunMenu(Session& session);
bool CheckMenu(Session& session);
bool SpecialMenu(Session& session);

// The command line that the launcher runs for the session's action letter, and the work
// file the next editor run opens, both as they go into the record; nullopt (after the error
// box) when a name or the command does not fit its field.
struct HandOverFields {
  std::string command;
  std::optional<std::string> work_file;  // nullopt: the record's work file stays
};
std::optional<HandOverFields> HandOverFor(const Session& session);

// The editing run from the record's work file (or error file, with the error shown at its
// place) to the hand-over; the record then holds the action, its command and the work file.
void EditorLoop(Session& session);

// The whole run: args are the program parameters (the second names a key script). Reads
// and writes KROLTCFG.CFG; returns the exit code.
int EditorMain(const std::vector<std::string>& args);

}  // namespace editor
