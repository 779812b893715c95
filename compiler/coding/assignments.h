// The assignment writer for the five operators :=, !.:=, +:=, !!:= and ++:= on a variable, a
// list element x[i] or a tree branch x.s.
#pragma once

#include "runtime/object.h"

namespace krolt::coding {

// Writes an ASSGN tree and succeeds; a left side that lacks its parts leaves the statement
// empty. False for any other node.
bool WriteAssignment(A node);

}  // namespace krolt::coding
