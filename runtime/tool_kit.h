// The tool kit: value-returning forms of the run-time operations, for the tools written on
// the run-time library, their tests and the benchmarks. Each is one call of the operation it
// names (MKATOM, MKNUMB, LCONC, ADDARC, INDXOP, SELOP, FIRST/NEXT), so it behaves and reports
// errors exactly as that operation does.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/object.h"

namespace krolt {

// MKATOM of the text interned in atom space, of the given atom type.
A NewAtom(std::string_view text, int type = ATOM);
// MKNUMB: a NUMBER object.
A NewNumber(std::int32_t n);

// A list of the elements in order through LCONC (NULL for no elements).
A ListOf(std::initializer_list<A> elements);
A ListOf(const std::vector<A>& elements);
// A tree of the selector: value arcs in order through ADDARC (NULL for no arcs).
A TreeOf(std::initializer_list<std::pair<std::string_view, A>> arcs);

// INDXOP: list[index] with a constant index, and with the index given by an object.
A ElementOf(A list, std::int32_t index);
A ElementAt(A list, A index);
// SELOP: tree.selector with the selector given by an object.
A Selected(A tree, A selector);

// The elements of a list, or the values of a tree's arcs, by a cursor walk (FIRST, NEXT).
std::vector<A> ValuesOf(A object);
// The text of an atom of any text type or a FATOM; empty for any other object.
std::string TextOf(A atom);

}  // namespace krolt
