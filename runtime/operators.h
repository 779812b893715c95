// The operators on objects: tree selection and its assignment, list indexing and its
// assignment, +:=, !!, COPY and the number value of an object. Misuse is a run-time error
// (ER) and a NULL result or no change.
#pragma once

#include <cstdint>

#include "runtime/object.h"

namespace krolt {

// REZ := the value of the arc with the selector (errors 21, 22, 23). Selector spec:
// (selector, dynamic, selector_object) as for ADDEL.
void SELOP(A selector, bool dynamic, A selector_object, A tree, A& rez);

// Replaces the value of the arc with the selector; a NULL value removes the arc. A
// selector the tree lacks is error 8 and the tree is unchanged (also errors 21, 22, 23).
void SETSEL(A selector, bool dynamic, A selector_object, A tree, A value);

// REZ := the list element at index (from 1; negative counts from the end). Index spec:
// without dynamic the index given, with it the value of index_object, which must be a
// NUMBER (error 3). A base that is not a list is error 4, an index outside the list
// error 5. Indexes are taken in 32 bits.
void INDXOP(std::int32_t index, bool dynamic, A index_object, A list, A& rez);

// Makes value the element that INDXOP with the same index spec would return, with its
// errors.
void SETIND(std::int32_t index, bool dynamic, A index_object, A list, A value);

// +:= : adds n to a NUMBER in place (every holder sees it); a NULL object becomes a new
// NUMBER; anything else is error 9 and becomes NULL. Wraps in 32 bits.
void ADDNUM(A& object, std::int32_t n);

// !! : appends the elements of second (as many as it had at the start) to first.
void CONCOP(A& first, A second);

// COPY: a copy of the object's own blocks; elements, arc values and names are shared.
void COPYOP(A object, A& rez);

// The value of a NUMBER, 0 for anything else.
std::int32_t NUMVAL(A object);

}  // namespace krolt
