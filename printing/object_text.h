// What both printers read from an object: its descriptor head, the texts of atoms, numbers
// and special values in the forms the printers write them, and the elements of a list.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "runtime/aspace.h"
#include "runtime/blocks.h"
#include "runtime/lists_trees.h"
#include "runtime/object.h"

namespace printing {

// The fields of one descriptor that the printers use, copied out of the object memory so
// that no address is held across a further access. A value that is not an S-address (NULL,
// a raw value, an A-value) has no descriptor: its head is all zero, type 0.
struct ObjectHead {
  uint8_t type = 0;       // DTYPE
  int32_t total = 0;      // TOTALELNUM of a list head, TOTALARCNUM of a tree head
  krolt::A name = 0;      // NAME of a list or tree head
  uint32_t value = 0;     // value unit of an 8- or 16-byte descriptor (A-value, number, special)
  uint8_t bytes[8] = {};  // the first 8 bytes of the descriptor in memory order
};
ObjectHead ReadHead(krolt::A x);

// An atom's text as the printers take it: at most its first 80 characters.
std::string AtomText(krolt::A value);

// The real number a FATOM's text holds, 17 characters wide in scientific form.
std::string RealText(krolt::A value);

// Writers into a buffer with room: each stores at p and returns the end of what it stored.
// An atom's text as AtomText takes it, every quote written twice; length receives the length
// before the doubling. GETATM's whole text is stored first: p needs room for kMaxAtomLength.
char* WriteAtomText(char* p, krolt::A value, int& length);
// A signed number in decimal, right-aligned in at least width characters; p needs room for 28
// characters or width, whichever is more.
char* WriteDecimal(char* p, int64_t value, int width = 0);

// True when no read of structure space can page: every page up to the allocation point is in
// a frame. Then the order and the number of its reads change nothing it does later, so lists
// may be walked from copies of their blocks.
bool StructuresStayPut();

// The elements of a list in the order FIRST and NEXT give them, with NEXT's cursor. When
// `copying` (structure space cannot page), a list block is copied out of its frame once and
// its elements are stepped through without reaching the memory again; a block that is no
// well-formed list block, and the step to the next block, are NEXT's own. The walk ends on
// the list's last block, as NEXT does.
struct ListWalk {
  krolt::PTR cursor{};
  krolt::ListBlockCopy block;  // the elements of the cursor's block, when copied
  bool copied = false;
  bool copying = false;

  ListWalk(krolt::A list, bool copy) : copying(copy) {
    if (copying && FirstFromCopy(list)) return;
    krolt::FIRST(list, cursor);
    if (copying) Copy();
  }
  // FIRST of a list head that is well formed, from its copy.
  bool FirstFromCopy(krolt::A list) {
    if (!krolt::IsSAddress(list)) return false;
    uint8_t* address = krolt::Read(list).SA;
    if (address[0] != krolt::LISTMAIN) return false;
    cursor.PTRTYPE = krolt::PTRLIST;
    cursor.PTRBASE = list;
    if (reinterpret_cast<const krolt::ListHead*>(address)->TOTALELNUM == 0) {
      cursor.NEL = 0;
      cursor.CEL = 0;
      return true;
    }
    if (!CopyBlock(address)) return false;
    cursor.NEL = 1;
    cursor.CEL = block.elt[0];
    cursor.CURFRAGMENT = list;
    return true;
  }
  bool More() const { return cursor.NEL != 0; }
  krolt::A Element() const { return cursor.CEL; }
  void Next() {
    if (copied && cursor.NEL < block.elnum) {
      cursor.CEL = block.elt[cursor.NEL];
      ++cursor.NEL;
      return;
    }
    if (copied && block.next == 0) {
      krolt::Read(cursor.CURFRAGMENT);
      cursor.NEL = 0;
      cursor.CEL = 0;
      return;
    }
    krolt::NEXT(cursor);
    if (copying) Copy();
  }
  void Copy() {
    copied = false;
    if (cursor.NEL != 1 || cursor.PTRTYPE != krolt::PTRLIST) return;
    CopyBlock(krolt::Read(cursor.CURFRAGMENT).SA);
  }
  // Copies the list block at address when it holds at least one element.
  bool CopyBlock(uint8_t* address) {
    if (address[0] != krolt::LISTMAIN && address[0] != krolt::LISTFRAGMENT) return false;
    krolt::ListBlockView view = krolt::ViewListBlock(address);
    if (view.elnum < 1) return false;
    block.elnum = view.elnum;
    block.next = view.next;
    // The room of a fragment is copied whole, in one fixed move: the units past a head's
    // elements are its links, and a block at a page's end reaches into the frame's slack.
    static_assert(sizeof block.elt == 8 * sizeof(krolt::A) && sizeof(krolt::SFrame::slack) >= 12);
    std::memcpy(block.elt, view.elt, sizeof block.elt);
    copied = true;
    return true;
  }
};

// The PRINT depth limit of the program frame.
int DepthLimit();

}  // namespace printing
