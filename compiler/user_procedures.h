// The user procedures of the two compiler passes: screen output of the progress rows, the
// scan of a module's source, the module list read as a list of line atoms, and the rebuild
// of the object memory around the one object a pass keeps between modules. Each has the
// shape of a procedure called through #CALL_PAS (three objects and a result) and first sets
// its result to NULL. An atom here is an ATOM, IDATOM, KEYWORD, TATOM or FATOM.
#pragma once

#include <string_view>

#include "runtime/object.h"

namespace krolt {

// The longest line of a module list: a longer one names no file an atom can hold.
constexpr int kModuleLineMax = 255;

// Writes the text of the atom a1, or the number a1 in decimal, on the screen without a line
// end; anything else writes nothing.
void USE_WRITE(A a1, A a2, A a3, A& rez);

// The token list of the file name, scanned with %INCLUDE lines skipped; NULL when the file
// cannot be opened. The name is taken whole.
A ScanSource(std::string_view name);

// rez: the token list of the file named by the atom a1, scanned with %INCLUDE lines skipped;
// NULL when a1 is no atom or the file cannot be opened.
void USE_SCAN(A a1, A a2, A a3, A& rez);

// rez: the lines of the text file named by the atom a1, each a whole line as an atom (an
// empty line a NULL element). NULL when the file cannot be opened, or when a line is longer
// than 255 characters, which no atom can hold.
void USE_LINES(A a1, A a2, A a3, A& rez);

// Rebuilds the object memory around the root a1; rez is the root at its new address.
void USE_COMPAC(A a1, A a2, A a3, A& rez);

// rez NULL: the passes rebuild the memory before each further module when it is NULL.
void USE_NULL(A a1, A a2, A a3, A& rez);

// rez: a new NUMBER holding the screen cursor's row.
void USE_WHEREY(A a1, A a2, A a3, A& rez);

// Moves the screen cursor to column a1, row a2 when both are numbers.
void USE_GOTOXY(A a1, A a2, A a3, A& rez);

// Clears the screen row from the cursor to its end.
void USE_CLREOL(A a1, A a2, A a3, A& rez);

// Moves the screen cursor to column of its current row (USE_WHEREY, then USE_GOTOXY), where
// a progress row of the passes starts or continues.
void GoToColumn(int column);

}  // namespace krolt
