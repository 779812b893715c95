// The check that KRLCHECK and krl_che share: the object memory opened and closed, the
// program scanned and compiled, a correct program's internal code saved as <name>.KOD; and
// the screen texts both show.
#pragma once

#include <string>
#include <string_view>

#include "config/records.h"

namespace krolt {

// Opens the object memory: atom space, then structure space with the additional disk letter
// ('@' for none).
void OpenObjectMemory(char disk);

// Closes the object memory; its temporary files are removed.
void CloseObjectMemory();

// Checks the program name (without extension): scans name.krl with its include files and,
// when that finds no lexical error, compiles it in mode (a batch compile, any other action
// check-and-save). A correct program in check-and-save mode is saved to name.KOD. The caller
// clears error.message first; afterwards a non-empty message is the first error. True when
// the program is correct. The object memory must be open.
bool CheckProgram(std::string_view name, Action mode, ErrorRecord& error);

// The program name to use for name when name + ".krl" fits the 80 characters of a stored
// file name: name itself, else its path relative to the current directory; empty when
// neither fits (a cut name could name another file).
std::string FitProgramName(std::string_view name);

}  // namespace krolt
