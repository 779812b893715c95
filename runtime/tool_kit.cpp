// The tool kit's value-returning forms of the run-time operations.
#include "runtime/tool_kit.h"

#include "runtime/aspace.h"
#include "runtime/lists_trees.h"
#include "runtime/operators.h"
#include "runtime/sspace.h"

namespace krolt {

// PutAtom yields the atom-space address of the text; MKATOM builds the object around it, and the
// two are not interchangeable.
A NewAtom(std::string_view text, int type) {
  A atom;
  MKATOM(PutAtom(text), type, atom);
  return atom;
}

A NewNumber(std::int32_t n) {
  A number;
  MKNUMB(n, number);
  return number;
}

A ListOf(std::initializer_list<A> elements) {
  A list = A_NULL;
  for (A element : elements) LCONC(list, element);
  return list;
}

A ListOf(const std::vector<A>& elements) {
  A list = A_NULL;
  for (A element : elements) LCONC(list, element);
  return list;
}

A TreeOf(std::initializer_list<std::pair<std::string_view, A>> arcs) {
  A tree = A_NULL;
  // Arcs are keyed by the bare atom from PutAtom, whereas Selected takes its selector as an
  // object, such as NewAtom makes.
  for (const auto& [selector, value] : arcs) ADDARC(tree, PutAtom(selector), value);
  return tree;
}

A ElementOf(A list, std::int32_t index) {
  A element;
  // With false the constant index counts, and A_NULL only fills the index object's place.
  INDXOP(index, false, A_NULL, list, element);
  return element;
}

A ElementAt(A list, A index) {
  A element;
  INDXOP(0, true, index, list, element);
  return element;
}

A Selected(A tree, A selector) {
  A value;
  SELOP(A_NULL, true, selector, tree, value);
  return value;
}

std::vector<A> ValuesOf(A object) {
  std::vector<A> elements;
  PTR cursor{};
  FIRST(object, cursor);
  // NEL, not CEL, tells the end, so a null element would not stop the walk.
  while (cursor.NEL != 0) {
    elements.push_back(cursor.CEL);
    NEXT(cursor);
  }
  return elements;
}

std::string TextOf(A atom) {
  int type = TypeOf(atom);
  // The type is checked before NAME is read: a NUMBER holds its value there, so -12 would pass for
  // an atom address.
  if (!IsTextAtomType(type) && type != FATOM) return {};
  MPD m;
  POINTR(atom, m);
  return AtomText(m.SAD->NAME);
}

}  // namespace krolt
