// The Boolean expression writers that GenExpr hands the logical and equality operators to:
// AND and OR with short cuts and the operands known at compile time folded away, and the
// equality writer for = and <>, which picks the cheapest exact test from the operand types.
#pragma once

#include "runtime/object.h"

namespace krolt::coding {

// Each writes the node's code and succeeds, or writes nothing and fails when the node is not
// of its kind or lacks mesto, ARG1 or ARG2.
bool WriteAnd(A node);
bool WriteOr(A node);
bool WriteEquality(A node);

}  // namespace krolt::coding
