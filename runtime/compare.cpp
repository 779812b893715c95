// Deep equality, the order of numbers and atom texts, and the atom and typed-variable
// pattern elements.
#include "runtime/compare.h"

#include <cstring>

#include "platform/halt.h"
#include "runtime/aspace.h"
#include "runtime/blocks.h"

namespace krolt {

namespace {

// Tests objects for deep equality and for order, and matches single pattern elements against a
// cursor. EQOP starts a recursion in which Equal settles atoms, numbers and descriptors itself and
// hands lists and trees to their walks, which call Equal again. Those walks copy a block before
// comparing what it holds, because an address into object memory is good only until the next call.
// COMPARE settles numbers and NULL, leaves two texts to ATMORD, and both read a signed order
// through Holds.
constexpr bool IsEqualAtomType(int type) {
  return IsTextAtomType(type) || type == FATOM;
}
// TATOM is absent here, so it never matches an atom pattern, although Equal accepts it as a right
// operand.
constexpr bool IsPatternAtomType(int type) {
  return type == ATOM || type == IDATOM || type == KEYWORD || type == FATOM;
}

// Walks the elements of a list one block copy at a time, so that the elements may be
// compared (further object-memory operations) while the walk goes on. Each block is copied
// straight into the walk.
struct ListWalk {
  // Load fills this without a bounds check, so it relies on no block, head or fragment, holding
  // more than kFragmentElements.
  A elt[kFragmentElements];
  int elnum;
  int index;
  A next;

  explicit ListWalk(A list) { Load(list); }

  void Load(A block) {
    ListBlockView view = ViewListBlock(Read(block).SA);
    std::memcpy(elt, view.elt, sizeof(A) * view.elnum);
    elnum = view.elnum;
    index = 0;
    next = view.next;
  }

  // The next element; NULL once the list has ended.
  A Next() {
    // A loop, since a loaded block may hold no elements and the walk must then go on to the one
    // after it.
    while (index >= elnum) {
      if (next == A_NULL) return A_NULL;
      Load(next);
    }
    return elt[index++];
  }
};

// True for an empty list or tree.
bool IsEmptyCollection(A object) {
  if (!IsSAddress(object)) return false;
  MPD address = Read(object);
  if (address.SA[0] == LISTMAIN) return address.SMLD->TOTALELNUM == 0;
  if (address.SA[0] == TREEMAIN) return address.SMTD->TOTALARCNUM == 0;
  return false;
}

inline bool Equal(int pass_on, A x, A y, int depth);

// The walks of lists and trees stay out of line, so that Equal, which they call for every
// element, is compiled into them.
[[gnu::noinline]] bool EqualLists(int pass_on, A x, A y, std::int32_t count, int depth) {
  // Equal has already matched the totals, so count serves both lists. Each walk loads its own
  // blocks, so the two may be split into blocks differently.
  ListWalk walk_x(x);
  ListWalk walk_y(y);
  for (std::int32_t i = 0; i < count; ++i) {
    A element_x = walk_x.Next();
    A element_y = walk_y.Next();
    if (!Equal(pass_on, element_x, element_y, depth)) return false;
  }
  return true;
}

// Arcs are matched by selector, so their order does not matter. Looking in one direction suffices
// because Equal has compared the arc counts, provided selectors are distinct within a tree.
[[gnu::noinline]] bool EqualTrees(int pass_on, A x, A y, int depth) {
  for (A block = x; block != A_NULL;) {
    TreeBlockCopy copy = CopyTreeBlock(block);
    for (int i = 0; i < copy.arcnum; ++i) {
      A value_y = FindArc(y, copy.arcs[i].SELECTOR).value;
      // Null can stand for a missing arc because ADDARC and AppendArc store no null values.
      if (value_y == A_NULL) return false;
      if (!Equal(pass_on, copy.arcs[i].VALUE, value_y, depth)) return false;
    }
    block = copy.next;
  }
  return true;
}

[[gnu::always_inline]] inline bool Equal(int pass_on, A x, A y, int depth) {
  // Not transitive: NULL equals an empty list and an empty tree, but those two differ from each
  // other by type.
  if (x == A_NULL) return y == A_NULL || IsEmptyCollection(y);
  if (y == A_NULL) return IsEmptyCollection(x);
  if (!IsSAddress(x) || !IsSAddress(y)) return false;
  std::uint8_t y_bytes[8];
  // Copied out because reading x next may reuse the frame that y's address points into.
  std::memcpy(y_bytes, Read(y).SA, sizeof y_bytes);
  int type_y = y_bytes[0];
  MPD address_x = Read(x);
  int type_x = address_x.SA[0];
  switch (type_y) {
    case VARDESC:
    case IDVARDESC:
    case NUMVARDESC:
    case RESVARDESC:
    case RULEDESC:
    case SPECDESC:
      return std::memcmp(address_x.SA, y_bytes, sizeof y_bytes) == 0;
    case NUMBER:
    case ATOM:
    case IDATOM:
    case KEYWORD:
    case TATOM:
    case FATOM: {
      // The atom kinds of x and y may differ; only the second four bytes decide. A number equals
      // nothing but a number.
      bool same_kind = type_y == NUMBER ? type_x == NUMBER : IsEqualAtomType(type_x);
      return same_kind && std::memcmp(address_x.SA + 4, y_bytes + 4, 4) == 0;
    }
    case LISTMAIN: {
      if (type_x != LISTMAIN) return false;
      // Also ends the comparison of a self-containing list with itself, which would otherwise
      // recurse down to the guard.
      if (x == y) return true;
      std::int32_t count = address_x.SMLD->TOTALELNUM;
      if (count != Read(y).SMLD->TOTALELNUM) return false;
      platform::CheckRecursionDepth(depth + 1);
      return EqualLists(pass_on, x, y, count, depth + 1);
    }
    case TREEMAIN: {
      if (type_x != TREEMAIN) return false;
      if (x == y) return true;
      std::int32_t count = address_x.SMTD->TOTALARCNUM;
      if (count != Read(y).SMTD->TOTALARCNUM) return false;
      platform::CheckRecursionDepth(depth + 1);
      return EqualTrees(pass_on, x, y, depth + 1);
    }
    default:
      return false;
  }
}

// The value unit of NULL or a NUMBER.
std::int32_t NumberValue(A object, int type) {
  return type == NUMBER ? Read(object).SND->VAL : 0;
}

bool Holds(int relation, int order) {
  switch (relation) {
    case kLess:
      return order < 0;
    case kLessEqual:
      return order <= 0;
    case kGreater:
      return order > 0;
    case kGreaterEqual:
      return order >= 0;
    default:
      return false;
  }
}

}  // namespace

bool EQATOM(A object, A value) {
  if (!IsSAddress(object)) return false;
  const AtomDescriptor* atom = Read(object).SAD;
  return IsPatternAtomType(atom->DTYPE) && atom->NAME == value;
}

bool EQNUM(A object, std::int32_t n) {
  if (!IsSAddress(object)) return false;
  const AtomDescriptor* number = Read(object).SND;
  return number->DTYPE == NUMBER && number->VAL == n;
}

bool EQOP(int pass_on, A x, A y) {
  return Equal(pass_on, x, y, 0);
}

bool COMPARE(int relation, A x, A y) {
  int type_x = TypeOf(x);
  int type_y = TypeOf(y);
  bool number_x = x == A_NULL || type_x == NUMBER;
  bool number_y = y == A_NULL || type_y == NUMBER;
  if (number_x && number_y) {
    std::int32_t value_x = NumberValue(x, type_x);
    std::int32_t value_y = NumberValue(y, type_y);
    // Compared rather than subtracted: -2147483648 minus 1 would overflow.
    return Holds(relation, value_x < value_y ? -1 : value_x > value_y ? 1 : 0);
  }
  if (IsTextAtomType(type_x)) {
    if (IsTextAtomType(type_y)) return ATMORD(relation, Read(x).SAD->NAME, Read(y).SAD->NAME);
    // NULL sorts before every text. A text against a number or a list has no order, so all four
    // relations are false.
    if (y == A_NULL) return relation == kGreater || relation == kGreaterEqual;
    return false;
  }
  if (x == A_NULL && IsTextAtomType(type_y)) return relation == kLess || relation == kLessEqual;
  return false;
}

bool ATMORD(int relation, A a, A b) {
  if (a == b) return relation == kLessEqual || relation == kGreaterEqual;
  int order;
  if (!IsInterned(a) && !IsInterned(b)) {
    // Short texts: the characters in bytes 0 to 3 up to the first zero byte, zero-padded,
    // so a prefix is smaller.
    order = 0;
    // For "AB" and "ABC" bytes 0 and 1 agree, then byte 2 gives 0 - 67, so "AB" is smaller.
    for (int i = 0; i < 4 && order == 0; ++i) {
      int ca = (a >> (8 * i)) & 0xFF;
      int cb = (b >> (8 * i)) & 0xFF;
      order = ca - cb;
      if (ca == 0) break;
    }
  } else {
    // One interned text is enough to come here, as its value does not carry the characters; a
    // short partner is expanded too.
    char text_a[kMaxAtomLength + 1];
    char text_b[kMaxAtomLength + 1];
    int length_a = 0;
    int length_b = 0;
    GETATM(a, text_a, length_a);
    GETATM(b, text_b, length_b);
    int common = length_a < length_b ? length_a : length_b;
    order = std::memcmp(text_a, text_b, common);
    // With an equal common part the shorter text comes first: lengths 2 and 3 give -1.
    if (order == 0) order = length_a - length_b;
  }
  return Holds(relation, order);
}

void VARPAT(PTR& cursor, int type, A& rez, bool& success) {
  rez = cursor.CEL;
  success = cursor.NEL != 0 && rez != A_NULL && TypeOf(rez) == type;
  if (!success) {
    rez = A_NULL;
  } else if (cursor.PTRTYPE != PTRTREE) {
    // Only a match moves the cursor, so after a failure another element can be tried at the same
    // place. A tree cursor stays put even on success.
    NEXT(cursor);
  }
}

void ATMPAT(A value, PTR& cursor, A& rez, bool& success) {
  rez = cursor.CEL;
  success = cursor.NEL != 0 && EQATOM(rez, value);
  if (!success) {
    rez = A_NULL;
  } else if (cursor.PTRTYPE != PTRTREE) {
    NEXT(cursor);
  }
}

}  // namespace krolt
