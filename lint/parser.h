// The lint's parser: the token list of a program becomes the program tree of rule body lists,
// with type sets on its nodes, and $Tab and $Rules are filled on the way. Alternatives are
// tried in order; a failed alternative gives its tokens back but keeps the registrations and
// the arcs it made. Nothing is reported; a program that does not parse as a whole fails.
#pragma once

#include "lint/lint_trees.h"

namespace lint {

// Parses the token list (NULL counts as empty). Writes "Analyzing main rule #" and
// "Analyzing rule #" lines to the text slot display. True when every token was consumed;
// program is then the program tree, else NULL.
bool ParseProgram(A tokens, Tables& tables, A display, A& program);

}  // namespace lint
