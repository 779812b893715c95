// Atom values and lengths of nodes.
#include "compiler/coding/nodes.h"

#include "runtime/blocks.h"

namespace krolt::coding {

A AtomValue(A object) {
  int type = TypeOf(object);
  // The type test must come first: SAD is a valid view only for atom descriptors.
  if (!IsTextAtomType(type) && type != FATOM) return A_NULL;
  return Read(object).SAD->NAME;
}

// The selector is an A-value; callers holding an atom object unwrap it with AtomValue first.
A ArcValue(A tree, A selector) {
  if (TypeOf(tree) != TREEMAIN) return A_NULL;
  return FindArc(tree, selector).value;
}

std::int32_t Length(A object) {
  int type = TypeOf(object);
  if (type == LISTMAIN) return Read(object).SMLD->TOTALELNUM;
  if (type == TREEMAIN) return Read(object).SMTD->TOTALARCNUM;
  return 0;
}

}  // namespace krolt::coding
