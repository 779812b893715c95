// The dispatch points of the coding pass: the statement writer, the expression writer with
// its operand writers, the call writers that statements and expressions share, and the
// pattern-element writer. Every writer takes a node of the intermediate trees (a list or
// tree in the object memory), writes its Pascal text through the item emitter
// (compiler/coding/emitter.h) on the current output, and reads and changes the writer state
// (compiler/coding/writer_state.h).
//
// How a writer plugs in:
// - A statement kind is one more entry in the statement dispatcher's table (statements.cpp),
//   tried in the dispatcher's order; a node that no entry takes is written as the comment
//   "(* operator ne realizowan!!!! *)". The dispatcher writes the ";" after every statement.
// - An expression kind is one more entry in GenExpr's table (expressions.cpp); a node that
//   none takes is written as "(* GENEXPR: operaciq ne realizowana !!! *)".
// - The pattern writers live in their own files and are reached through
//   WritePatternElement, defined in pattern_elements.cpp: it writes a line end first, then
//   the element's code, and refuses (returns false) a node that is no pattern element, so
//   that the caller hands it to WriteStatement. Pattern writers that work on a nested
//   cursor, label or depth set the writer state entry with Keep and so put it back.
#pragma once

#include <cstdint>

#include "compiler/coding/emitter.h"
#include "runtime/object.h"

namespace krolt::coding {

// One statement followed by ";" and a blank. Always succeeds: a node of no known kind gets
// the fallback comment.
bool WriteStatement(A node);
// Every statement of a list, in order.
void WriteStatements(A list);

// A pattern element of a branch or pattern body: a line end, then its code; false (after
// the line end) for a node that is no pattern element.
bool WritePatternElement(A node);
// The elements of a body in order: each as a pattern element, else as a statement.
void WriteBodyElements(A list);

// The code that computes an expression node's value into its place (mesto); a VAR or LAST
// node gets its place stored as its mesto. Never fails: an unknown or absent node gets the
// fallback comment.
void GenExpr(A node);

// Operand writers. Each but the arithmetic and the comparison operand runs GenExpr on the
// node first.
Operand ObjectOperand(A node);      // the value as an object (boxed when typed)
Operand BaseOperand(A node);        // a list or tree base
Operand IndexArgument(A node);      // the first three arguments of INDXOP
Operand SelectorArgument(A node);   // the first three arguments of SELOP, SETSEL, ADDEL
Operand ArithmeticOperand(A node);  // the value as a number; writes nothing
Operand ComparisonOperand(A node);  // the value in the view that holds it; writes nothing
// True when the node is a list or tree constructor.
bool IsConstructor(A node);
// One LCONC of each element's object operand onto the list text.
void WriteListElements(const Operand& list, A body);
// The ADDEL of every selector and value pair of a tree constructor's body into target.SA,
// each closed by ".SA);" when joined_close, else by ".SA" and ");" as two items.
void WriteTreePairs(A body, A target, bool joined_close);
// LCONC(target.SA, ...) of the object operand of each element of a list: the first
// unconditional, the others while target.SA is not NULL.
void WriteGuardedAppends(A target, A body);
// The statement that stores the object form of a typed node's value into its mesto2; false
// for an untyped node.
bool WriteBoxing(A node);

// The call writers, for a CALL, BLTIN, IMPLODE or EXPLODE node in a statement or an
// expression; false when the node is not of the writer's kind or lacks a required part.
bool WriteRuleCall(A node);
bool WriteBuiltinCall(A node);

}  // namespace krolt::coding
