// The program, module and rule-procedure writers: the main program tolp.pas from the main
// rule, one module file tolp_<m>.pas per source file with a procedure per rule (banner,
// head, declarations, the save and restore of LAST variables, the branches with their
// prologue, variable initialisation, failure label and ONFAIL statements, the epilogue), in
// the unit form or the include-file form of option S.
#pragma once

#include <string>

#include "runtime/object.h"

namespace krolt::coding {

// The progress row: text written at the column of the screen cursor's row, the rest of the
// row cleared.
void ShowProgress(int column, const std::string& text);

// tolp.pas from the main rule tree; false (nothing written) when MAXWRK, MAXPL or MAXLABEL
// is missing, a count is past the INTEGER range or a variable has no number in the tables.
bool WriteMainProgram(A main_rule);
// tolp_<m>.pas, m the module index of the tables, with the rules of the list from position
// first (0 for a further file, 1 for the main file, whose first rule is the main rule).
// False when a rule tree is refused (the writing stops there, the file is closed; the
// caller erases it).
bool WriteModule(A rule_trees, int first);

}  // namespace krolt::coding
