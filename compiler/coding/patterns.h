// What the pattern writers share among their files: the writers of the list, tree,
// repetition, optional, condition and alternative patterns that the element writer
// (WritePatternElement, dispatch.h) hands its nodes to, the small text fragments they have
// in common, and readers of the pattern nodes.
//
// Every writer keeps the matching contract of the generated code: the element to match is
// PL<c>.CEL (c the current cursor, g_state.cursor), PL<c>.NEL is 0 when none is left; on
// success SUCCESS1 is TRUE, REZ1 the matched element and PL<c> has moved past it unless it
// walks a tree (PTRTYPE PTRTREE); on failure the code jumps to the current failure label
// (g_state.failure_label). A writer that changes the cursor, a label, the nesting depth or
// the tree pattern's exclusions for its body puts them back before it returns.
#pragma once

#include <cstdint>
#include <vector>

#include "compiler/coding/writer_state.h"
#include "compiler/trees.h"
#include "runtime/object.h"

namespace krolt::coding {

// The cursor number c of PL<c> and the failure label that the element being written uses.
inline int Cursor() {
  return g_state.cursor;
}
inline A FailureLabel() {
  return g_state.failure_label;
}

// True when the node is a list (IsListKind) or a tree (IsTreeKind) named by the word.
bool IsListKind(A node, trees::Word kind);
bool IsTreeKind(A node, trees::Word kind);

// The first element of a list, NULL when it has none.
A FirstElement(A list);

// Elements of a body in order, each written as a pattern element or, when refused, as a
// statement.
void WriteElements(const std::vector<A>& elements);

// The jump to the failure label after an element that sets SUCCESS1.
void WriteFailureCheck();
// The tail of a list pattern on the enclosing cursor o.
void WriteListClose(int o);

// The kinds of element that have writers of their own; each refuses (false) a node of
// another kind or one that lacks a part it needs.
bool WriteListPattern(A node);
bool WriteTreePattern(A node);
bool WriteAlternative(A node);
// The repetitions (* *) and (+ +), the tree pattern, the optional pattern [ ] and the
// conditions S' and V', tried in this order.
bool WriteRepetitionTreeOptionOrCondition(A node);

}  // namespace krolt::coding
