// Selection, indexing and the object operators +:=, !!, COPY and the number value.
#include "runtime/operators.h"

#include <cstring>

#include "runtime/blocks.h"
#include "runtime/errors.h"
#include "runtime/lists_trees.h"
#include "runtime/sspace.h"

namespace krolt {

namespace {

// Every list and tree block keeps NEXT in its last unit, so a chain is copied alike.
static_assert(offsetof(ListHead, NEXT) == offsetof(ListFragment, NEXT) &&
              offsetof(ListHead, NEXT) == offsetof(TreeHead, NEXT) &&
              offsetof(ListHead, NEXT) == offsetof(TreeFragment, NEXT));

// The tree of a selection, or NULL when there is nothing to select in: a NULL tree
// silently, anything but a tree after error 23; or when the selector cannot be settled.
A SelectionBase(A& selector, bool dynamic, A selector_object, A tree) {
  if (dynamic && !SettleSelector(selector_object, selector)) return A_NULL;
  if (tree == A_NULL) return A_NULL;
  if (TypeOf(tree) != TREEMAIN) {
    ER(23);
    return A_NULL;
  }
  return tree;
}

struct ElementPlace {
  A block;    // NULL when the index spec names no element
  int index;  // position in the block's ELT, from 0
};

// The block and position of the element that an index spec names, after errors 3, 4, 5.
ElementPlace LocateElement(std::int32_t index, bool dynamic, A index_object, A list) {
  if (dynamic && !ISNUMB(index_object, index)) {
    ER(3);
    return {A_NULL, 0};
  }
  if (list == A_NULL) return {A_NULL, 0};
  if (TypeOf(list) != LISTMAIN) {
    ER(4);
    return {A_NULL, 0};
  }
  const ListHead* head = Read(list).SMLD;
  std::int64_t count = head->TOTALELNUM;
  std::int64_t position = index < 0 ? count + index + 1 : index;
  if (position < 1 || position > count) {
    ER(5);
    return {A_NULL, 0};
  }
  // The last block holds the last elements of the list: reach it at once when the
  // position may lie there.
  A last = head->LASTFRAGMENT;
  if (last != list && count - position < kFragmentElements) {
    ListBlockView view = ViewListBlock(Read(last).SA);
    std::int64_t first_in_last = count - view.elnum + 1;
    if (position >= first_in_last) return {last, static_cast<int>(position - first_in_last)};
  }
  A block = list;
  SReadWalk walk;
  ListBlockView view = ViewListBlock(walk.Read(list));
  while (position > view.elnum) {
    position -= view.elnum;
    if (view.next == A_NULL) {
      ER(5);
      return {A_NULL, 0};
    }
    block = view.next;
    view = ViewListBlock(walk.Read(block));
  }
  return {block, static_cast<int>(position - 1)};
}

}  // namespace

void SELOP(A selector, bool dynamic, A selector_object, A tree, A& rez) {
  rez = A_NULL;
  tree = SelectionBase(selector, dynamic, selector_object, tree);
  if (tree != A_NULL) rez = FindArc(tree, selector).value;
}

void SETSEL(A selector, bool dynamic, A selector_object, A tree, A value) {
  tree = SelectionBase(selector, dynamic, selector_object, tree);
  if (tree == A_NULL) return;
  ArcPlace place = FindArc(tree, selector);
  if (place.block == A_NULL) {
    ER(8);
    return;
  }
  std::uint8_t* address = Write(place.block).SA;
  TreeBlockView view = ViewTreeBlock(address);
  if (value != A_NULL) {
    view.arcs[place.index].VALUE = value;
    return;
  }
  std::memmove(&view.arcs[place.index], &view.arcs[place.index + 1],
               sizeof(Arc) * (view.arcnum - place.index - 1));
  --address[offsetof(TreeHead, ARCNUM)];
  --Write(tree).SMTD->TOTALARCNUM;
}

void INDXOP(std::int32_t index, bool dynamic, A index_object, A list, A& rez) {
  rez = A_NULL;
  ElementPlace place = LocateElement(index, dynamic, index_object, list);
  if (place.block != A_NULL) rez = ViewListBlock(Read(place.block).SA).elt[place.index];
}

void SETIND(std::int32_t index, bool dynamic, A index_object, A list, A value) {
  ElementPlace place = LocateElement(index, dynamic, index_object, list);
  if (place.block != A_NULL) ViewListBlock(Write(place.block).SA).elt[place.index] = value;
}

void ADDNUM(A& object, std::int32_t n) {
  if (object == A_NULL) {
    MKNUMB(n, object);
    return;
  }
  if (TypeOf(object) != NUMBER) {
    ER(9);
    object = A_NULL;
    return;
  }
  AtomDescriptor* number = Write(object).SND;
  number->VAL = static_cast<std::int32_t>(static_cast<std::uint32_t>(number->VAL) +
                                          static_cast<std::uint32_t>(n));
}

void CONCOP(A& first, A second) {
  if ((second != A_NULL && TypeOf(second) != LISTMAIN) ||
      (first != A_NULL && TypeOf(first) != LISTMAIN)) {
    first = A_NULL;
    return;
  }
  if (second == A_NULL) return;
  // Only the elements second has now: appending to itself must not see its own growth.
  std::int32_t remaining = Read(second).SMLD->TOTALELNUM;
  for (A block = second; block != A_NULL && remaining > 0;) {
    ListBlockCopy copy = CopyListBlock(block);
    for (int i = 0; i < copy.elnum && remaining > 0; ++i, --remaining) LCONC(first, copy.elt[i]);
    block = copy.next;
  }
}

void COPYOP(A object, A& rez) {
  rez = A_NULL;
  int type = TypeOf(object);
  if (type == LISTMAIN || type == TREEMAIN) {
    A previous = A_NULL;
    for (A block = object; block != A_NULL;) {
      std::uint8_t bytes[sizeof(ListHead)];
      std::memcpy(bytes, Read(block).SA, sizeof bytes);
      std::memcpy(&block, bytes + offsetof(ListHead, NEXT), sizeof(A));
      A copy;
      MPD address;
      GETS5(copy, address);
      std::memcpy(address.SA, bytes, sizeof bytes);
      std::memset(address.SA + offsetof(ListHead, NEXT), 0, sizeof(A));
      if (previous == A_NULL) {
        rez = copy;
      } else {
        std::memcpy(Write(previous).SA + offsetof(ListHead, NEXT), &copy, sizeof(A));
      }
      previous = copy;
    }
    if (type == LISTMAIN) Write(rez).SMLD->LASTFRAGMENT = previous;
    return;
  }
  if (type == 0 || type > kLastDescriptorType) return;
  std::uint32_t units = kTypeTable[type].units;
  if (units != 2 && units != 4) return;
  std::uint8_t bytes[16];
  std::memcpy(bytes, Read(object).SA, units * 4);
  MPD address;
  if (units == 2) {
    GETS1(rez, address);
  } else {
    GETS2(rez, address);
  }
  std::memcpy(address.SA, bytes, units * 4);
}

std::int32_t NUMVAL(A object) {
  std::int32_t value = 0;
  return ISNUMB(object, value) ? value : 0;
}

}  // namespace krolt
