// The PRINT pretty-printer: one object as nested text, on one line when it fits, else one
// item per line indented by depth, with nesting cut off past the PRINT depth limit.
#pragma once

#include "runtime/object.h"

namespace printing {

// PRINT to the screen: a line end, the object, one blank (no line end after it).
void PSCR(krolt::A x);

// PRINT to the print file, the same layout but for the line breaks inside long lists and the
// form of an unknown descriptor; writes nothing when no print file is open.
void POUT(krolt::A x);

}  // namespace printing
