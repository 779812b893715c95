// What the writers read of an expression node: its place (mesto), the view that holds its
// value (tip), its object place (mesto2), its constant (VAL) and its A-constant index.
#pragma once

#include "compiler/coding/tree_access.h"
#include "runtime/object.h"

namespace krolt::coding {

enum class Tip { kObject, kTruth, kNumber };

inline A Mesto(A node) {
  return Get(node, "mesto");
}
inline A Mesto2(A node) {
  return Get(node, "mesto2");
}
// tip absent: an object in the SA view; log: a truth value in BO; ~islo: a number in NU.
inline Tip TipOf(A node) {
  A tip = Get(node, "tip");
  if (IsAtom(tip, "log")) return Tip::kTruth;
  if (IsAtom(tip, "~islo")) return Tip::kNumber;
  return Tip::kObject;
}
inline bool Typed(A node) {
  return Has(node, "tip");
}
// The place is the literal NULL.
inline bool NullPlace(A node) {
  return IsAtom(Mesto(node), "NULL");
}

}  // namespace krolt::coding
