// The graph printer: one object as a box graph, every list and tree a column of rows joined
// by line-drawing characters, nested structures opening to the right of their row.
#pragma once

#include "runtime/object.h"

namespace printing {

// Draws on the screen from the cursor on, box characters yellow and texts white, pausing
// for a key every 22 rows and at the end of a drawing of more than 23 rows; leaves the
// colour yellow.
void GSCR(krolt::A x);

// The same drawing into the print file, without colours or pauses; nothing when no print
// file is open.
void GOUT(krolt::A x);

}  // namespace printing
