// The check pass: one walk over the closed program tree that raises a coded warning wherever
// an operand's type set may hold a kind that its operator or statement does not take.
#pragma once

#include "lint/lint_trees.h"
#include "lint/report.h"

namespace lint {

// Checks every rule body of the program; the warnings go to report.
void CheckProgram(A program, const Tables& tables, Report& report);

}  // namespace lint
