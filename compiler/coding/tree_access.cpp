// Reading the intermediate trees: arcs, kinds, numbers, atoms, copies of elements and arcs.
#include "compiler/coding/tree_access.h"

#include "runtime/aspace.h"
#include "runtime/blocks.h"
#include "runtime/builtins.h"
#include "runtime/lists_trees.h"

namespace krolt::coding {

// Looks into list, tree, atom and number objects and makes new atoms and numbers. The readers test
// the object's type first and answer NULL, false, 0 or an empty result for a wrong one, so lookups
// can be nested without checks between them. Texts are compared by turning them into A-values here
// and comparing those, not character by character. Elements and Arcs follow the chain of blocks
// and return plain vectors.
A Word(std::string_view text) {
  return PutAtom(text);
}

bool IsTree(A node) {
  return TypeOf(node) == TREEMAIN;
}

bool IsList(A node) {
  return TypeOf(node) == LISTMAIN;
}

A KindOf(A node) {
  int type = TypeOf(node);
  if (type != TREEMAIN && type != LISTMAIN) return A_NULL;
  // The list view of the head serves trees too, so this relies on NAME lying at the same place in
  // both heads.
  A name = Read(node).SMLD->NAME;
  return AtomValue(name);
}

bool Is(A node, std::string_view kind) {
  A name = KindOf(node);
  // An unnamed node matches no kind, whatever Word returns.
  return name != A_NULL && name == Word(kind);
}

A Get(A node, A selector) {
  if (!IsTree(node)) return A_NULL;
  return FindArc(node, selector).value;
}

A Get(A node, std::string_view selector) {
  return Get(node, Word(selector));
}

bool Has(A node, std::string_view selector) {
  return Get(node, selector) != A_NULL;
}

bool NumberOf(A object, std::int32_t& value) {
  return ISNUMB(object, value);
}

bool IsNumber(A object) {
  return TypeOf(object) == NUMBER;
}

A AtomValue(A object) {
  int type = TypeOf(object);
  if (type != ATOM && type != IDATOM && type != KEYWORD && type != TATOM && type != FATOM) {
    return A_NULL;
  }
  return Read(object).SAD->NAME;
}

bool IsAtom(A object, std::string_view text) {
  A value = AtomValue(object);
  return value != A_NULL && value == Word(text);
}

std::string AtomString(A object) {
  A value = AtomValue(object);
  return value == A_NULL ? std::string() : AtomText(value);
}

std::vector<A> Elements(A list) {
  std::vector<A> elements;
  if (!IsList(list)) return elements;
  for (A block = list; block != A_NULL;) {
    // The count and the link to the next block come from the copy, so no pointer into the object
    // memory is kept. NULL elements stay in the result and keep their positions.
    ListBlockCopy copy = CopyListBlock(block);
    elements.insert(elements.end(), copy.elt, copy.elt + copy.elnum);
    block = copy.next;
  }
  return elements;
}

std::vector<TreeArc> Arcs(A tree) {
  std::vector<TreeArc> arcs;
  if (!IsTree(tree)) return arcs;
  for (A block = tree; block != A_NULL;) {
    TreeBlockCopy copy = CopyTreeBlock(block);
    for (int i = 0; i < copy.arcnum; ++i) {
      arcs.push_back({copy.arcs[i].SELECTOR, copy.arcs[i].VALUE});
    }
    block = copy.next;
  }
  return arcs;
}

std::int32_t Length(A object) {
  int type = TypeOf(object);
  // The head block carries the total over all its blocks, so no walk is needed.
  if (type == LISTMAIN) return Read(object).SMLD->TOTALELNUM;
  if (type == TREEMAIN) return Read(object).SMTD->TOTALARCNUM;
  return 0;
}

A MakeAtom(std::string_view text) {
  return MakeTextAtom(text);
}

A MakeNumber(std::int32_t n) {
  A number = A_NULL;
  MKNUMB(n, number);
  return number;
}

}  // namespace krolt::coding
