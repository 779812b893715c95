// A readable form of a token list for tests and for looking at what the scanner made: one
// token a line, with its kind, its position word and its text or value.
#pragma once

#include <string>

#include "config/records.h"
#include "runtime/object.h"

namespace krolt {

// "tokens " and the element count (or "NULL" for no list), then one line a token: kind
// name, POS in decimal, then the atom text (the variable or rule name without "$" or "#",
// the marker text with its "I" or "C") or the number's value.
std::string DumpTokens(A tokens);

// "no error", or: error "message" file "name" position n.
std::string DumpErrorRecord(const ErrorRecord& error);

}  // namespace krolt
