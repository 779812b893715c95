// A readable form of a code list, for tests of the code the checker builds: one top-level
// element a line; a sub-list as its construct word's name and its elements in parentheses;
// operation words by name in angle brackets; token copies by their text (a quoted text in
// quotes, a variable as $name/number, a rule name as #name).
#pragma once

#include <string>

#include "runtime/object.h"

namespace krolt {

// The name of operation word k * 512 (k from 0 to 63) as the dump shows it.
std::string WordName(A word);

// The code list as text, a line end after each top-level element.
std::string DumpCode(A code);

// One element (a word, a token copy or a sub-list) as text.
std::string DumpElement(A element);

}  // namespace krolt
