// What the writers read of the nodes of the intermediate trees beyond the tree readers of
// compiler/trees.h: number and atom tests, lengths, and of an expression node its place
// (mesto), the view that holds its value (tip), its object place (mesto2).
#pragma once

#include <cstdint>

#include "compiler/trees.h"
#include "runtime/lists_trees.h"
#include "runtime/object.h"

namespace krolt::coding {

inline bool IsNumber(A object) {
  return TypeOf(object) == NUMBER;
}
// True with the value when object is a NUMBER.
inline bool NumberValue(A object, std::int32_t& value) {
  return ISNUMB(object, value);
}
// The A-value of an atom object (ATOM, IDATOM, KEYWORD, TATOM, FATOM); NULL otherwise.
A AtomValue(A object);
// True when object is an atom spelt as the word.
inline bool IsWord(A object, trees::Word word) {
  A value = AtomValue(object);
  return value != A_NULL && value == trees::WordValue(word);
}
// The element count of a list, the arc count of a tree, 0 otherwise (the rule LEN).
std::int32_t Length(A object);
// The value of the arc with the selector A-value; NULL when tree is no tree or lacks it.
A ArcValue(A tree, A selector);
inline bool Has(A node, trees::Word selector) {
  return trees::Select(node, selector) != A_NULL;
}

enum class Tip { kObject, kTruth, kNumber };

inline A Mesto(A node) {
  return trees::Select(node, trees::kmesto);
}
inline A Mesto2(A node) {
  return trees::Select(node, trees::kmesto2);
}
// tip absent: an object in the SA view; log: a truth value in BO; ~islo: a number in NU.
inline Tip TipOf(A node) {
  A tip = trees::Select(node, trees::ktip);
  if (IsWord(tip, trees::klog)) return Tip::kTruth;
  if (IsWord(tip, trees::kislo)) return Tip::kNumber;
  return Tip::kObject;
}
inline bool Typed(A node) {
  return Has(node, trees::ktip);
}
// The place is the literal NULL.
inline bool NullPlace(A node) {
  return IsWord(Mesto(node), trees::kNULL);
}

}  // namespace krolt::coding
