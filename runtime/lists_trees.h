// Small objects (atoms, numbers), lists and trees built block by block, and the cursor PTR
// that walks a list, the arcs of a tree or the packed arguments of a rule call.
#pragma once

#include <cstddef>
#include <cstdint>

#include "runtime/blocks.h"
#include "runtime/object.h"
#include "runtime/sspace.h"

namespace krolt {

// Cursor kinds (PTRTYPE).
enum : std::uint8_t { PTRLIST = 0, PTRTREE = 1, PACKEDLIST = 2 };

// A cursor. In the PACKEDLIST form the four references from CEL on are PLISTELT[1..4], the
// packed call arguments (see PackedElement).
struct PTR {
  std::uint8_t PTRTYPE;
  std::uint8_t NEL;        // position of the current element in its block, from 1; 0 = none
  std::uint8_t PLISTSIZE;  // number of packed arguments
  std::uint8_t RESERVED;
  A CEL;          // current element (a tree cursor: the current arc's value)
  A ARC;          // a tree cursor: the selector of the current arc
  A CURFRAGMENT;  // block that holds the current element
  A PTRBASE;      // the walked object
};
static_assert(sizeof(PTR) == 20 && offsetof(PTR, CEL) == 4 && offsetof(PTR, PTRBASE) == 16);

// PLISTELT[i] (i = 1..4) of a packed cursor: the fields from CEL on, in order.
inline A& PackedElement(PTR& cursor, int i) {
  return (&cursor.CEL)[i - 1];
}

// The DTYPE of an object; 0 ("no type") for NULL and for every value that is not an
// S-address (raw values, A-values), which is never dereferenced.
inline int TypeOf(A object) {
  if (!IsSAddress(object)) return 0;
  MPD address;
  POINTR(object, address);
  return address.SA[0];
}

// True for the atom descriptor types whose text counts as an atom's text in comparisons,
// IMPLODE and friends (ATOM, IDATOM, KEYWORD, TATOM).
constexpr bool IsTextAtomType(int type) {
  return type == ATOM || type == IDATOM || type == KEYWORD || type == TATOM;
}

// A new 8-byte descriptor of type holding the A-value; an A-value of 0 gives NULL and
// allocates nothing.
inline void MKATOM(A value, int type, A& rez) {
  if (value == A_NULL) {
    rez = A_NULL;
    return;
  }
  MPD address;
  GETS1(rez, address);
  address.SAD->DTYPE = static_cast<std::uint8_t>(type);
  address.SAD->NAME = value;
}

// A new NUMBER holding n.
inline void MKNUMB(std::int32_t n, A& rez) {
  MPD address;
  GETS1(rez, address);
  address.SND->DTYPE = NUMBER;
  address.SND->VAL = n;
}

// True, with the value, when object is a NUMBER.
bool ISNUMB(A object, std::int32_t& value);

// The value of a FATOM's A-value: its first 6 characters taken as a 6-byte real (exponent
// byte biased by 129, 0 meaning zero; 39-bit mantissa with a hidden leading 1; sign in the
// top bit of the last byte).
double FATVAL(A value);

// FIRST, and NEXT in every case. They take and give the cursor by value, so that the cursor
// of a walk need not leave the caller's registers.
PTR FirstOf(A object, PTR cursor);
PTR NextOf(PTR cursor);

// Positions cursor on the first element of a list or the first arc of a tree.
inline void FIRST(A object, PTR& cursor) {
  cursor = FirstOf(object, cursor);
}

// Moves cursor to its next element. The step of a list cursor whose blocks are in frames is
// made inline.
inline void NEXT(PTR& cursor) {
  A block = cursor.CURFRAGMENT;
  if (cursor.PTRTYPE == PTRLIST && cursor.NEL != 0 && IsDescriptorAddress(block)) {
    if (SFrame* frame = SResidentFrame(SPage(block))) {
      std::uint8_t* address = frame->bytes + 4 * SOffset(block);
      if (address[0] == LISTMAIN || address[0] == LISTFRAGMENT) {
        ListBlockView view = ViewListBlock(address);
        if (cursor.NEL < view.elnum) {
          g_sspace.current = frame;
          cursor.CEL = view.elt[cursor.NEL];
          ++cursor.NEL;
          return;
        }
        if (view.next == A_NULL) {
          g_sspace.current = frame;
          cursor.NEL = 0;
          cursor.CEL = A_NULL;
          return;
        }
        if (IsDescriptorAddress(view.next)) {
          if (SFrame* next_frame = SResidentFrame(SPage(view.next))) {
            g_sspace.current = next_frame;
            cursor.NEL = 1;
            cursor.CURFRAGMENT = view.next;
            cursor.CEL = ViewListBlock(next_frame->bytes + 4 * SOffset(view.next)).elt[0];
            return;
          }
        }
      }
    }
  }
  cursor = NextOf(cursor);
}

// LCONC in every case: the list's head and last block are brought in as needed.
void AppendElement(A& list, A element);

// Appends one element to a list (a NULL list becomes a new one). The common append, to a
// last block that has room, on pages that are both in frames, is made inline: no access in
// between can reuse either frame.
inline void LCONC(A& list, A element) {
  A head_block = list;
  if (IsDescriptorAddress(head_block)) {
    if (SFrame* frame = SResidentFrame(SPage(head_block))) {
      auto* head = reinterpret_cast<ListHead*>(frame->bytes + 4 * SOffset(head_block));
      A last = head->LASTFRAGMENT;
      if (head->DTYPE == LISTMAIN && last == head_block) {
        std::uint8_t elnum = head->ELNUM;
        if (elnum < kHeadElements) {
          g_sspace.current = frame;
          frame->changed = 1;
          head->TOTALELNUM =
              static_cast<std::int32_t>(static_cast<std::uint32_t>(head->TOTALELNUM) + 1);
          head->ELT[elnum] = element;
          head->ELNUM = static_cast<std::uint8_t>(elnum + 1);
          return;
        }
      } else if (head->DTYPE == LISTMAIN && IsDescriptorAddress(last)) {
        if (SFrame* last_frame = SResidentFrame(SPage(last))) {
          auto* block = reinterpret_cast<ListFragment*>(last_frame->bytes + 4 * SOffset(last));
          std::uint8_t elnum = block->ELNUM;
          if (elnum < kFragmentElements) {
            frame->changed = 1;
            head->TOTALELNUM =
                static_cast<std::int32_t>(static_cast<std::uint32_t>(head->TOTALELNUM) + 1);
            g_sspace.current = last_frame;
            last_frame->changed = 1;
            block->ELT[elnum] = element;
            block->ELNUM = static_cast<std::uint8_t>(elnum + 1);
            return;
          }
        }
      }
    }
  }
  AppendElement(list, element);
}

// Adds the arc selector:value to a tree, or replaces the value of the arc with that
// selector. A NULL value changes nothing.
void ADDARC(A& tree, A selector, A value);

// Appends the arc selector:value to a tree that has no arc with that selector, without
// searching it: last is the tree's last block as the previous append left it (NULL when not
// known: then it is found; a NULL tree is made). A NULL value changes nothing.
void AppendArc(A& tree, A& last, A selector, A value);

// One selector:value pair of a tree constructor; with dynamic set the selector is the
// A-value of selector_object, which must be an IDATOM (errors 21 and 22).
void ADDEL(A selector, bool dynamic, A selector_object, A value, A& tree);

// The selector of a dynamic selector spec: the A-value of selector_object, which must be an
// IDATOM. False after run-time error 21 (NULL) or 22 (not an IDATOM).
bool SettleSelector(A selector_object, A& selector);

// Every arc of second added to first.
void ADDTRE(A& first, A second);

}  // namespace krolt
