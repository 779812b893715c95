// The checker's recursive-descent parser: statements and expressions, rules, branches and
// patterns, each appending its internal code to the list under construction. Every step
// returns at once once an error has been reported.
#pragma once

#include "checker/parse_support.h"

namespace krolt::parse {

// Statements separated by ";" until "##", ";;" or "/" (not consumed).
void StmtList(PTR& builder);

// One statement.
void Statement(PTR& builder);

// An expression in postfix code. A full expression is the OR level; a non-full one is a
// postfix expression only and may not be NULL.
void Expr(PTR& builder, bool full);

// One rule after the main rule; the current token is its name.
void RuleParse(PTR& code);

// One branch, appended as a branch sub-list.
void BranchParse(PTR& code);

// A sequence of pattern elements; counts the elements and the non-empty action blocks.
void PatternSeq(PTR& builder, int& elements, int& blocks);

}  // namespace krolt::parse
