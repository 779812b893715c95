// Equality and order of objects (the operators = <> < <= > >=) and the simplest pattern
// elements: an atom constant and a typed variable.
#pragma once

#include <cstdint>

#include "runtime/lists_trees.h"
#include "runtime/object.h"

namespace krolt {

// Relations of COMPARE and ATMORD.
enum : int { kLess = 1, kLessEqual = 2, kGreater = 3, kGreaterEqual = 4 };

// True when object is an ATOM, IDATOM, KEYWORD or FATOM holding value.
bool EQATOM(A object, A value);

// True when object is a NUMBER holding n.
bool EQNUM(A object, std::int32_t n);

// Deep equality; NULL equals the empty list and the empty tree. pass_on is handed on
// unchanged to the nested comparisons. A structure nested deeper than the recursion guard
// (a list that contains itself) halts with code 202.
bool EQOP(int pass_on, A x, A y);

// x relation y for NULL and numbers (by value) and atoms (by text).
bool COMPARE(int relation, A x, A y);

// The order of two atom texts: unsigned characters from the first, a prefix first.
bool ATMORD(int relation, A a, A b);

// Typed-variable pattern element: the cursor's current element when it has the type.
void VARPAT(PTR& cursor, int type, A& rez, bool& success);

// Atom pattern element: the cursor's current element when it is an atom holding value.
void ATMPAT(A value, PTR& cursor, A& rez, bool& success);

}  // namespace krolt
