// The checker's driver: Compile parses a scanned program into its internal code (one code
// list: per rule its name, the header numbers -1 and the variable count, its code and a
// closing 0), resolves the rule references and reports the first error; in batch mode it
// also writes the compile batch TOL.BAT and the module list KRLCOMP.TMP.
#pragma once

#include <string>
#include <string_view>

#include "config/records.h"
#include "runtime/object.h"

namespace krolt {

// Parses the token list of the program name (given without extension; up to 80
// characters) into code. Mode Action::kCompileBatch is batch mode, any other action check-and-save
// mode.
// code receives the code list head, also after an error. The caller's error record is
// changed only when the program holds an error: then it receives the message, the file
// that holds the error and the position.
void Compile(A tokens, A& code, Action mode, std::string_view name, ErrorRecord& error);

}  // namespace krolt
