// The type closure: passes over the program tree that carry the kinds of values from right
// sides, returned expressions, calls, COPY and "::" into the sets of variables and rules,
// until a pass adds no arc to a set of $Tab or $Rules.
#pragma once

#include "lint/lint_trees.h"

namespace lint {

// The sum of the sizes of every set in the two tables (marker included).
long TableSize(const Tables& tables);

// Closes the sets; returns the number of passes made. After 5 x (number of sets) + 2
// passes that still grow a set, it stops with an internal-error line in the print file.
int CloseTypes(A program, Tables& tables);

}  // namespace lint
