// The parser of the analysis pass: a module's token list becomes the list of its rule trees,
// with every place, cursor, flag and label drawn from the tables and counters. Each rule of
// the grammar either succeeds, moving past what it took, or fails and leaves the token cursor
// where it was; what it recorded in the tables before failing stays.
#pragma once

#include "compiler/analysis/tables.h"
#include "runtime/object.h"

namespace krolt::analysis {

// Parses one module (the main module with its main rule first, or a further module of rules
// only). Rule errors are reported to the file ERR, which must be open; error_count counts
// them and a count above 2 ends the parse. True with the list of rule trees (NULL when the
// module holds no rule) when every token was used; false otherwise.
bool ParseModule(TableState& state, A tokens, bool main_module, int& error_count, A& rules);

}  // namespace krolt::analysis
