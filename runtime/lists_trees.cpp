// Atoms, numbers, lists and trees: making them, appending to them and walking them with
// cursors. Every address from POINTR or POINTS is used before the next object-memory call.
#include "runtime/lists_trees.h"

#include <cmath>
#include <cstring>

#include "platform/screen.h"
#include "runtime/aspace.h"
#include "runtime/blocks.h"
#include "runtime/errors.h"
#include "runtime/sspace.h"

namespace krolt {

namespace {

// A new fragment holding one element.
A NewListFragment(A element) {
  A block;
  MPD address;
  GETS5(block, address);
  auto* fragment = reinterpret_cast<ListFragment*>(address.SA);
  fragment->DTYPE = LISTFRAGMENT;
  fragment->ELNUM = 1;
  fragment->ELT[0] = element;
  return block;
}

// A new tree head, everything but its type 0.
A NewTreeHead() {
  A block;
  MPD address;
  GETS5(block, address);
  // Only the type is written: ADDARC and AppendArc count up from the zero counts that GETS5
  // leaves, and walks end at the null link.
  address.SMTD->DTYPE = TREEMAIN;
  return block;
}

// A new tree fragment holding one arc.
A NewTreeFragment(A selector, A value) {
  A block;
  MPD address;
  GETS5(block, address);
  auto* fragment = reinterpret_cast<TreeFragment*>(address.SA);
  fragment->DTYPE = TREEFRAGMENT;
  fragment->ARCNUM = 1;
  fragment->ARCS[0] = {selector, value};
  return block;
}

// Sets cursor on the first arc of the first block from block on that holds arcs; ends the
// walk when none does.
void SetOnFirstArc(A block, PTR& cursor) {
  // Blocks without arcs are skipped, so a cursor never rests on an empty one. NEL counts from 1,
  // which makes arcs[NEL] the arc after the current one.
  while (true) {
    TreeBlockView view = ViewTreeBlock(Read(block).SA);
    if (view.arcnum > 0) {
      cursor.NEL = 1;
      cursor.CEL = view.arcs[0].VALUE;
      cursor.ARC = view.arcs[0].SELECTOR;
      cursor.CURFRAGMENT = block;
      return;
    }
    if (view.next == A_NULL) break;
    block = view.next;
  }
  cursor.NEL = 0;
  cursor.CEL = A_NULL;
}

}  // namespace

bool ISNUMB(A object, std::int32_t& value) {
  // On failure value keeps what the caller had in it.
  if (!IsSAddress(object)) return false;
  const AtomDescriptor* number = Read(object).SND;
  if (number->DTYPE != NUMBER) return false;
  value = number->VAL;
  return true;
}

double FATVAL(A value) {
  char chars[kMaxAtomLength + 1] = {};
  int length = 0;
  GETATM(value, chars, length);
  std::uint8_t text[6] = {};
  // A text shorter than six bytes is padded with zeros.
  std::memcpy(text, chars, length < 6 ? length : 6);
  // A zero exponent byte means 0.0, whatever the other bytes hold.
  if (text[0] == 0) return 0.0;
  // Mantissa bits: byte 1 lowest .. byte 5 highest (its top bit is the sign).
  std::uint64_t mantissa = 0;
  for (int i = 5; i >= 1; --i) mantissa = (mantissa << 8) | text[i];
  bool negative = (mantissa >> 39) & 1;
  mantissa &= (std::uint64_t{1} << 39) - 1;
  double fraction =
      1.0 + static_cast<double>(mantissa) / static_cast<double>(std::uint64_t{1} << 39);
  // The leading 1 is implied and the exponent is biased by 129. Bytes 130, 0, 0, 0, 0, 64 give a
  // fraction of 1.5 and an exponent of 1, hence 3.0; with 192 as the last byte the sign bit is set
  // and the result is -3.0.
  double result = std::ldexp(fraction, text[0] - 129);
  return negative ? -result : result;
}

namespace {

void StartWalk(A object, PTR& cursor) {
  // Set before the type is known, so NULL yields a finished list cursor.
  cursor.PTRTYPE = PTRLIST;
  if (object == A_NULL) {
    cursor.NEL = 0;
    cursor.CEL = A_NULL;
    cursor.PTRBASE = object;
    return;
  }
  int type = TypeOf(object);
  if (type == LISTMAIN) {
    const ListHead* head = Read(object).SMLD;
    if (head->TOTALELNUM == 0) {
      cursor.NEL = 0;
      cursor.CEL = A_NULL;
    } else {
      cursor.NEL = 1;
      // Relies on a non-empty list having its first element in the head, which is where
      // NewListHead puts it.
      cursor.CEL = head->ELT[0];
      cursor.CURFRAGMENT = object;
    }
    cursor.PTRBASE = object;
  } else if (type == TREEMAIN) {
    cursor.PTRTYPE = PTRTREE;
    if (Read(object).SMTD->TOTALARCNUM == 0) {
      cursor.NEL = 0;
      cursor.CEL = A_NULL;
    } else {
      SetOnFirstArc(object, cursor);
    }
    cursor.PTRBASE = object;
  } else {
    platform::ScreenWriteLine("Internal error FIRST-1");
  }
}

void Step(PTR& cursor) {
  // A finished cursor stays finished, so stepping it again does no harm.
  if (cursor.NEL == 0) return;
  switch (cursor.PTRTYPE) {
    case PTRLIST: {
      // The cursor keeps the block, not its address, and each step reads the block again, since
      // calls in between may have moved it.
      std::uint8_t* address = Read(cursor.CURFRAGMENT).SA;
      if (address[0] != LISTMAIN && address[0] != LISTFRAGMENT) {
        platform::ScreenWriteLine(" Internal error (NEXT-1)");
        return;
      }
      ListBlockView view = ViewListBlock(address);
      // With three elements in the block, NEL 1 takes elt[1] and becomes 2; at NEL 3 the step goes
      // on to the next block.
      if (cursor.NEL < view.elnum) {
        cursor.CEL = view.elt[cursor.NEL];
        ++cursor.NEL;
      } else if (view.next == A_NULL) {
        cursor.NEL = 0;
        cursor.CEL = A_NULL;
      } else {
        cursor.NEL = 1;
        cursor.CURFRAGMENT = view.next;
        // Takes the first element unchecked: a linked list fragment must hold at least one, as
        // NewListFragment ensures. Tree blocks may be empty and go through SetOnFirstArc instead.
        cursor.CEL = ViewListBlock(Read(view.next).SA).elt[0];
      }
      return;
    }
    case PTRTREE: {
      std::uint8_t* address = Read(cursor.CURFRAGMENT).SA;
      if (address[0] != TREEMAIN && address[0] != TREEFRAGMENT) {
        platform::ScreenWriteLine(" Internal error NEXT-2");
        return;
      }
      TreeBlockView view = ViewTreeBlock(address);
      if (cursor.NEL < view.arcnum) {
        cursor.CEL = view.arcs[cursor.NEL].VALUE;
        cursor.ARC = view.arcs[cursor.NEL].SELECTOR;
        ++cursor.NEL;
      } else if (view.next == A_NULL) {
        cursor.NEL = 0;
        cursor.CEL = A_NULL;
      } else {
        SetOnFirstArc(view.next, cursor);
      }
      return;
    }
    case PACKEDLIST:
      // A packed list has its elements in the cursor itself, four at most, so no block is read.
      // With PLISTSIZE 3, NEL runs 1, 2, 3 and then 0.
      if (cursor.NEL >= cursor.PLISTSIZE || cursor.NEL >= 4) {
        cursor.NEL = 0;
        cursor.CEL = A_NULL;
      } else {
        ++cursor.NEL;
        cursor.CEL = PackedElement(cursor, cursor.NEL);
      }
      return;
    default:
      platform::ScreenWriteLine(" Internal error NEXT-3 ");
  }
}

}  // namespace

PTR FirstOf(A object, PTR cursor) {
  // Works on the by-value copy; fields that StartWalk does not set keep the caller's values.
  StartWalk(object, cursor);
  return cursor;
}

PTR NextOf(PTR cursor) {
  Step(cursor);
  return cursor;
}

namespace {

// A new list head holding one element, its own last block.
[[gnu::noinline]] void NewListHead(A& list, A element) {
  MPD address;
  GETS5(list, address);
  ListHead* head = address.SMLD;
  head->DTYPE = LISTMAIN;
  head->ELNUM = 1;
  head->TOTALELNUM = 1;
  head->ELT[0] = element;
  // A head that names itself as last block tells AppendElement to look for room in the head.
  head->LASTFRAGMENT = list;
}

// Links a new fragment holding element after the full last block of list.
[[gnu::noinline]] void AppendListFragment(A list, A last, A element) {
  // The last block may be a head or a fragment, yet its link is written through the head's layout.
  static_assert(offsetof(ListHead, NEXT) == offsetof(ListFragment, NEXT));
  // Made before the last block is addressed, because the allocation could invalidate that address.
  A fragment = NewListFragment(element);
  Write(last).SMLD->NEXT = fragment;
  Write(list).SMLD->LASTFRAGMENT = fragment;
}

}  // namespace

// The head is read once and marked changed in its frame; the head's fields are set before
// the last block is reached, whose translation may leave the head's frame.
void AppendElement(A& list, A element) {
  A head_block = list;
  if (head_block == A_NULL) {
    NewListHead(list, element);
    return;
  }
  if (!IsSAddress(head_block)) {
    list = A_NULL;
    return;
  }
  ListHead* head = Read(head_block).SMLD;
  if (head->DTYPE != LISTMAIN) {
    list = A_NULL;
    return;
  }
  // Applies to the block just read, so no other object-memory call may come between. It follows
  // the type check, so a refused object is not marked.
  SMarkCurrentChanged();
  // Added as unsigned, since signed overflow would be undefined.
  head->TOTALELNUM = static_cast<std::int32_t>(static_cast<std::uint32_t>(head->TOTALELNUM) + 1);
  A last = head->LASTFRAGMENT;
  if (last == head_block) {
    std::uint8_t elnum = head->ELNUM;
    if (elnum < kHeadElements) {
      head->ELT[elnum] = element;
      head->ELNUM = static_cast<std::uint8_t>(elnum + 1);
      return;
    }
  } else {
    auto* block = reinterpret_cast<ListFragment*>(Write(last).SA);
    std::uint8_t elnum = block->ELNUM;
    if (elnum < kFragmentElements) {
      block->ELT[elnum] = element;
      block->ELNUM = static_cast<std::uint8_t>(elnum + 1);
      return;
    }
  }
  // Reached only when the last block is full; the total already includes the new element.
  AppendListFragment(head_block, last, element);
}

void ADDARC(A& tree, A selector, A value) {
  TreeHead* head;
  if (tree != A_NULL) {
    if (!IsSAddress(tree)) {
      tree = A_NULL;
      return;
    }
    head = Read(tree).SMTD;
    if (head->DTYPE != TREEMAIN) {
      tree = A_NULL;
      return;
    }
    // A null value neither adds nor removes an arc. The type check comes first, so a non-tree
    // still becomes NULL.
    if (value == A_NULL) return;
    SMarkCurrentChanged();
  } else {
    if (value == A_NULL) return;
    tree = NewTreeHead();
    head = Write(tree).SMTD;
  }
  if (head->TOTALARCNUM == 0) {
    head->TOTALARCNUM = 1;
    head->ARCNUM = 1;
    head->ARCS[0] = {selector, value};
    return;
  }
  // Search every block; remember the last one for an append.
  A block = tree;
  A last = tree;
  SReadWalk walk;
  while (block != A_NULL) {
    TreeBlockView view = ViewTreeBlock(walk.Read(block));
    for (int i = 0; i < view.arcnum; ++i) {
      if (view.arcs[i].SELECTOR == selector) {
        // An existing selector gets the new value in place, so the count and the arc's position
        // stay. Write gives an address for changing a block that was only read so far.
        ViewTreeBlock(Write(block).SA).arcs[i].VALUE = value;
        return;
      }
    }
    last = block;
    block = view.next;
  }
  // Fetched again, as the search may have moved the head out of its frame.
  head = Write(tree).SMTD;
  ++head->TOTALARCNUM;
  // Room in the head is used first even when fragments follow, so a walk need not give arcs in the
  // order they were added.
  if (head->ARCNUM < kHeadArcs) {
    head->ARCS[head->ARCNUM++] = {selector, value};
    return;
  }
  std::uint8_t* address = Write(last).SA;
  TreeBlockView view = ViewTreeBlock(address);
  // Of the fragments only the last is tried. If last is the tree itself, its head is already known
  // to be full.
  if (last != tree && view.arcnum < kFragmentArcs) {
    view.arcs[view.arcnum] = {selector, value};
    ++reinterpret_cast<TreeFragment*>(address)->ARCNUM;
    return;
  }
  A fragment = NewTreeFragment(selector, value);
  std::uint8_t* last_address = Write(last).SA;
  if (last == tree) {
    reinterpret_cast<TreeHead*>(last_address)->NEXT = fragment;
  } else {
    reinterpret_cast<TreeFragment*>(last_address)->NEXT = fragment;
  }
}

// Appends without a search, so the caller must know that the selector is new; a repeated one would
// be stored twice. Passing the same last back on each call saves walking the chain, and a null
// last makes the call find the end itself.
void AppendArc(A& tree, A& last, A selector, A value) {
  if (value == A_NULL) return;
  if (tree == A_NULL) {
    tree = NewTreeHead();
    last = tree;
  }
  if (last == A_NULL) {
    last = tree;
    for (A next = ViewTreeBlock(Read(last).SA).next; next != A_NULL;
         next = ViewTreeBlock(Read(last).SA).next) {
      last = next;
    }
  }
  ++Write(tree).SMTD->TOTALARCNUM;
  std::uint8_t* address = Write(last).SA;
  TreeBlockView view = ViewTreeBlock(address);
  if (view.arcnum < TreeBlockCapacity(address)) {
    view.arcs[view.arcnum] = {selector, value};
    // Head and fragment are both counted through this one offset, so ARCNUM must lie at the same
    // place in each.
    ++address[offsetof(TreeHead, ARCNUM)];
    return;
  }
  A fragment = NewTreeFragment(selector, value);
  // Addressed again because allocating the fragment may have invalidated the earlier address.
  address = Write(last).SA;
  if (address[0] == TREEMAIN) {
    reinterpret_cast<TreeHead*>(address)->NEXT = fragment;
  } else {
    reinterpret_cast<TreeFragment*>(address)->NEXT = fragment;
  }
  last = fragment;
}

bool SettleSelector(A selector_object, A& selector) {
  if (selector_object == A_NULL) {
    ER(21);
    return false;
  }
  // Only an IDATOM can name an arc at run time. After either error selector is unchanged.
  if (TypeOf(selector_object) != IDATOM) {
    ER(22);
    return false;
  }
  selector = Read(selector_object).SAD->NAME;
  return true;
}

void ADDEL(A selector, bool dynamic, A selector_object, A value, A& tree) {
  // A refused selector leaves the tree as it was. Without dynamic, selector is used as given and
  // selector_object is ignored.
  if (dynamic && !SettleSelector(selector_object, selector)) return;
  ADDARC(tree, selector, value);
}

void ADDTRE(A& first, A second) {
  if (second == A_NULL) return;
  if (TypeOf(second) != TREEMAIN) {
    first = A_NULL;
    return;
  }
  for (A block = second; block != A_NULL;) {
    // Copied because ADDARC makes object-memory calls of its own. Arcs of second win: {a:1} with
    // {a:2, b:3} added becomes {a:2, b:3}. A null first gets a new tree, so second's blocks are
    // not shared.
    TreeBlockCopy copy = CopyTreeBlock(block);
    for (int i = 0; i < copy.arcnum; ++i) ADDARC(first, copy.arcs[i].SELECTOR, copy.arcs[i].VALUE);
    block = copy.next;
  }
}

}  // namespace krolt
