// Reading the intermediate trees in the object memory: the A-values of kind and selector
// names, the value of an arc (NULL when the node is no tree or lacks the arc, without a
// run-time error), the kind atom that names a list or tree, numbers, and copies of the
// elements of a list and the arcs of a tree for walking them while further objects are made.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/object.h"

namespace krolt::coding {

// The A-value of a text.
A Word(std::string_view text);

bool IsTree(A node);
bool IsList(A node);

// The A-value of the atom in the NAME field of a list or tree; NULL for anything else and
// for an unnamed node.
A KindOf(A node);
// True when node is a list or tree named kind.
bool Is(A node, std::string_view kind);

// The value of the arc with the selector; NULL when node is no tree or has no such arc.
A Get(A node, std::string_view selector);
A Get(A node, A selector);
bool Has(A node, std::string_view selector);

// The value of a NUMBER object.
bool NumberOf(A object, std::int32_t& value);
bool IsNumber(A object);

// The A-value of an atom object (ATOM, IDATOM, KEYWORD, TATOM, FATOM); NULL otherwise.
A AtomValue(A object);
// True when object is an atom whose text is text.
bool IsAtom(A object, std::string_view text);
// The text of an atom object; empty for anything else.
std::string AtomString(A object);

// The elements of a list in order (none for anything else).
std::vector<A> Elements(A list);
// The arcs of a tree in tree order (none for anything else).
struct TreeArc {
  A selector;
  A value;
};
std::vector<TreeArc> Arcs(A tree);
// The element count of a list, the arc count of a tree, 0 otherwise (the rule LEN).
std::int32_t Length(A object);

// New objects: an IDATOM or ATOM of text (as its shape says), a NUMBER.
A MakeAtom(std::string_view text);
A MakeNumber(std::int32_t n);

}  // namespace krolt::coding
