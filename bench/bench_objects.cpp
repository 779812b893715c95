// The object memory's hot operations, each timed three ways in one run on the same data:
//  - ObjectMemory: through the run-time library (LCONC, FIRST/NEXT, INDXOP, ADDARC, SELOP,
//    EQOP, PUTATM with MKATOM);
//  - SameLayout: host code with the same algorithm over the same block layouts (list heads of
//    5 and fragments of 8 elements linked by NEXT with LASTFRAGMENT, tree blocks of 3 and 4
//    arcs searched linearly, 8-byte descriptors, atom texts in pages behind a table of the
//    interned texts), kept in one flat array of 4-byte units where a reference is the index
//    of a block's first unit and is used without translation; its functions are plain
//    functions of this file, which the compiler may inline;
//  - the standard container a host program would use instead (vector, unordered_map).
// Every variant works in memory that was touched before it is timed: the object memory and
// the flat array are set back to the same allocation mark before each pass of a build, and
// each benchmark does one untimed pass first.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/halt.h"
#include "runtime/aspace.h"
#include "runtime/blocks.h"
#include "runtime/compare.h"
#include "runtime/lists_trees.h"
#include "runtime/object.h"
#include "runtime/operators.h"
#include "runtime/sspace.h"
#include "runtime/tool_kit.h"

namespace {

using krolt::A;
using krolt::A_NULL;
using krolt::Arc;
using krolt::AtomDescriptor;
using krolt::ListBlockView;
using krolt::ListFragment;
using krolt::ListHead;
using krolt::PTR;
using krolt::TreeBlockView;
using krolt::TreeFragment;
using krolt::TreeHead;

constexpr int kListLength = 100000;
// Indexing every position costs time that grows with the square of this length. With 10,000
// elements a lookup passes about 625 blocks on average, so one pass over all positions takes some
// 6 million block steps.
constexpr int kIndexedLength = 10000;
constexpr int kTreeArcs = 1000;
// Must stay at or below 62 * 62 * 62 = 238,328, the number of different texts ShortText can make;
// beyond that texts repeat.
constexpr int kShortAtoms = 100000;
// Each of these texts takes room in the atom pages, and InternText ends the process when no page
// has room, so the pages bound this number.
constexpr int kLongAtoms = 2000;

// ---------------------------------------------------------------------------------------
// The data, the same for every variant.

// Distinct texts of 4 characters (held in the A-value itself).
std::string ShortText(int i) {
  // Writes i as three base-62 digits after the underscore, lowest digit first. For i = 100 the
  // digits are 38 ('C'), 1 and 0, which gives "_C10".
  static const char digits[] = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
  std::string text = "_";
  for (int k = 0; k < 3; ++k) {
    text += digits[i % 62];
    i /= 62;
  }
  return text;
}

// Distinct identifier-like texts of 5 to 14 characters with varied first letters, as a
// program's names are: they spread over the 16 home pages of atom space and a few overflow
// pages.
std::string LongText(int i) {
  // Neither the letter nor the digits can be an underscore, so the padding below never makes two
  // texts equal: the digits between the first letter and the padding still spell i in base 36.
  static const char digits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
  std::string text(1, static_cast<char>('a' + i % 26));
  for (int n = i; n > 0; n /= 36) text += digits[n % 36];
  // The length cycles through 5 to 14. For i = 100 the letter is 'w' (100 % 26 = 22), the digits
  // are 's' and '2', and the length is 5, giving "ws2__". Below 46,656 there are at most three
  // digits, so the text is always padded to at least 5 characters and never fits in an A-value.
  std::size_t length = 5 + static_cast<std::size_t>(i * 7 % 10);
  if (text.size() < length) text.resize(length, '_');
  return text;
}

// Builds all texts before a benchmark starts its timing, so that making the strings is not
// measured.
std::vector<std::string> Texts(int count, std::string (*make_text)(int)) {
  std::vector<std::string> texts;
  for (int i = 0; i < count; ++i) texts.push_back(make_text(i));
  return texts;
}

// The selectors of the trees: A-values of distinct short texts.
std::vector<A> TreeSelectors() {
  // Uses the library's PutAtom, so callers open the object memory first, even the variants that
  // then keep their tree elsewhere. To those the selectors are plain 4-byte keys.
  std::vector<A> selectors;
  for (int i = 0; i < kTreeArcs; ++i) selectors.push_back(krolt::PutAtom(ShortText(i)));
  return selectors;
}

// ---------------------------------------------------------------------------------------
// The object memory.

// An empty object memory, opened once.
void OpenMemory() {
  // The flag outlives the call: every call after the first closes the memory that an earlier
  // benchmark left behind before opening a new one. References from before the call must not be
  // used after it.
  static bool open = false;
  if (open) {
    krolt::ACLOSE();
    krolt::SCLOSE();
  }
  krolt::SINIT('@');
  krolt::AINIT();
  open = true;
}

// Sets the allocation point back to mark, as the graph copy does: the pages after it keep
// their frames, and the next blocks overwrite them.
void ResetObjectMemory(A mark) {
  // References to blocks at or after mark become invalid. A benchmark therefore takes its mark
  // after creating the objects that every pass needs.
  krolt::g_sspace.allocation = mark;
}

// A list of n NUMBER objects 0..n-1.
A ObjectNumberList(int n) {
  A list = A_NULL;
  // LCONC receives the list variable by reference and replaces the initial A_NULL with the new
  // list's reference on the first round.
  for (int i = 0; i < n; ++i) krolt::LCONC(list, krolt::NewNumber(i));
  return list;
}

// ---------------------------------------------------------------------------------------
// Host code with the same algorithms and layouts.
namespace same_layout {

// One flat array of units with allocation by one advancing point, as in S-space; unit 0 is
// never given out, so that reference 0 is NULL.
struct Memory {
  std::unique_ptr<std::uint32_t[]> units;
  std::uint32_t size;
  // Blocks here take 2 or 10 units, so starting at 2 keeps every reference even.
  std::uint32_t point = 2;

  explicit Memory(std::uint32_t units_wanted)
      : units(std::make_unique<std::uint32_t[]>(units_wanted)), size(units_wanted) {}

  // A reference counts 4-byte units, so block 12 lies 48 bytes into the array. The array is never
  // moved or enlarged, so an address stays valid across later calls of Allocate.
  std::uint8_t* At(A block) const { return reinterpret_cast<std::uint8_t*>(&units[block]); }
  ListHead* Head(A block) const { return reinterpret_cast<ListHead*>(At(block)); }
  ListFragment* Fragment(A block) const { return reinterpret_cast<ListFragment*>(At(block)); }
  TreeHead* Tree(A block) const { return reinterpret_cast<TreeHead*>(At(block)); }

  // A zeroed block of n units.
  A Allocate(std::uint32_t n) {
    // The array has a fixed size; running out ends the whole benchmark program rather than
    // returning A_NULL, so callers don't test the result.
    if (point + n > size) {
      std::fputs("same-layout memory full\n", stderr);
      std::exit(1);
    }
    A block = point;
    point += n;
    // Clearing is needed because resetting the point hands out units that still hold the blocks of
    // the previous pass. The list and tree functions rely on a new block having NEXT and its
    // counts at zero.
    std::memset(At(block), 0, n * 4);
    return block;
  }
};

// A fragment is created with its first element already in it, so no fragment in a chain is ever
// empty. Next depends on this when it reads element 0 of the following block without a test.
A NewListFragment(Memory& m, A element) {
  A block = m.Allocate(10);
  ListFragment* fragment = m.Fragment(block);
  fragment->DTYPE = krolt::LISTFRAGMENT;
  fragment->ELNUM = 1;
  fragment->ELT[0] = element;
  return block;
}

// Appends in constant time, without walking the chain, because the head knows its last block.
// Elements 1 to 5 go into the head, the sixth opens the first fragment and the fourteenth the
// second. The caller's variable changes only when a list is created or when it turns out not to be
// a list, in which case it becomes A_NULL.
void Lconc(Memory& m, A& list, A element) {
  if (list == A_NULL) {
    list = m.Allocate(10);
    ListHead* head = m.Head(list);
    head->DTYPE = krolt::LISTMAIN;
    head->ELNUM = 1;
    head->TOTALELNUM = 1;
    head->ELT[0] = element;
    // A head that names itself as the last block marks a list without fragments; the test of last
    // against list below reads it that way.
    head->LASTFRAGMENT = list;
    return;
  }
  ListHead* head = m.Head(list);
  if (head->DTYPE != krolt::LISTMAIN) {
    list = A_NULL;
    return;
  }
  // The addition is done unsigned because overflow of a signed integer is undefined in C++. This
  // total covers the whole chain, while ELNUM counts the elements of a single block.
  head->TOTALELNUM = static_cast<std::int32_t>(static_cast<std::uint32_t>(head->TOTALELNUM) + 1);
  A last = head->LASTFRAGMENT;
  if (last == list) {
    if (head->ELNUM < krolt::kHeadElements) {
      head->ELT[head->ELNUM++] = element;
      return;
    }
    // The head needs both links: NEXT for walking the chain from the front and LASTFRAGMENT for
    // the next append.
    A fragment = NewListFragment(m, element);
    head->NEXT = fragment;
    head->LASTFRAGMENT = fragment;
    return;
  }
  ListFragment* block = m.Fragment(last);
  if (block->ELNUM < krolt::kFragmentElements) {
    block->ELT[block->ELNUM++] = element;
    return;
  }
  // Here the old last fragment gets the NEXT link, and the head only moves its LASTFRAGMENT on.
  A fragment = NewListFragment(m, element);
  block->NEXT = fragment;
  head->LASTFRAGMENT = fragment;
}

A NewNumber(Memory& m, std::int32_t n) {
  A number = m.Allocate(2);
  auto* descriptor = reinterpret_cast<AtomDescriptor*>(m.At(number));
  descriptor->DTYPE = krolt::NUMBER;
  descriptor->VAL = n;
  return number;
}

inline A MkAtom(Memory& m, A value, int type) {
  // The empty text has the value 0, so it yields A_NULL and no descriptor is allocated.
  if (value == A_NULL) return A_NULL;
  A atom = m.Allocate(2);
  auto* descriptor = reinterpret_cast<AtomDescriptor*>(m.At(atom));
  descriptor->DTYPE = static_cast<std::uint8_t>(type);
  descriptor->NAME = value;
  return atom;
}

A NumberList(Memory& m, int n) {
  A list = A_NULL;
  // The number is allocated before Lconc runs, so it lies in front of any block that Lconc opens
  // for it. In an empty memory the first number is at unit 2 and the list head at unit 4.
  for (int i = 0; i < n; ++i) Lconc(m, list, NewNumber(m, i));
  return list;
}

// Sets the cursor on the first element. NEL is the position, counted from 1, within the current
// block, and 0 means there is no current element; a null reference, an object that is not a list
// and an empty list all give 0. CURFRAGMENT is not set in those cases, and Next does not read it
// when NEL is 0.
void First(const Memory& m, A list, PTR& cursor) {
  cursor.PTRTYPE = krolt::PTRLIST;
  cursor.PTRBASE = list;
  if (list == A_NULL || m.Head(list)->DTYPE != krolt::LISTMAIN || m.Head(list)->TOTALELNUM == 0) {
    cursor.NEL = 0;
    cursor.CEL = A_NULL;
    return;
  }
  cursor.NEL = 1;
  cursor.CEL = m.Head(list)->ELT[0];
  cursor.CURFRAGMENT = list;
}

void Next(const Memory& m, PTR& cursor) {
  if (cursor.NEL == 0) return;
  std::uint8_t* address = m.At(cursor.CURFRAGMENT);
  if (address[0] != krolt::LISTMAIN && address[0] != krolt::LISTFRAGMENT) {
    std::fputs(" Internal error (NEXT-1)\n", stderr);
    return;
  }
  // The view gives heads and fragments the same shape, so the steps below need not know which kind
  // of block the cursor is in.
  ListBlockView view = krolt::ViewListBlock(address);
  // NEL counts from 1 and the array from 0, so elt[NEL] is the element after the current one. With
  // NEL = 5 in a full head the test fails, and the cursor moves to element 0 of the next block
  // with NEL = 1.
  if (cursor.NEL < view.elnum) {
    cursor.CEL = view.elt[cursor.NEL];
    ++cursor.NEL;
  } else if (view.next == A_NULL) {
    cursor.NEL = 0;
    cursor.CEL = A_NULL;
  } else {
    cursor.NEL = 1;
    cursor.CURFRAGMENT = view.next;
    cursor.CEL = krolt::ViewListBlock(m.At(view.next)).elt[0];
  }
}

A Indxop(const Memory& m, std::int32_t index, A list) {
  if (list == A_NULL) return A_NULL;
  const ListHead* head = m.Head(list);
  if (head->DTYPE != krolt::LISTMAIN) return A_NULL;
  std::int64_t count = head->TOTALELNUM;
  // Negative indexes count from the end: -1 in a list of 10 gives 10 - 1 + 1 = 10. The sum is done
  // in 64 bits, so even the smallest index cannot overflow. Index 0 stays 0 and is refused by the
  // range test below, as are positions past either end.
  std::int64_t position = index < 0 ? count + index + 1 : index;
  if (position < 1 || position > count) return A_NULL;
  A last = head->LASTFRAGMENT;
  // A shortcut to the end of the list. Only the last 8 positions can lie in the last fragment, so
  // others skip the look at it. With 10,000 elements the last fragment holds 3 and starts at
  // 9,998: position 9,999 is answered here, while 9,995 passes this test but falls through to the
  // walk.
  if (last != list && count - position < krolt::kFragmentElements) {
    ListBlockView view = krolt::ViewListBlock(m.At(last));
    std::int64_t first_in_last = count - view.elnum + 1;
    if (position >= first_in_last) return view.elt[position - first_in_last];
  }
  ListBlockView view = krolt::ViewListBlock(m.At(list));
  // Takes off the size of each block passed, until the position falls within the current one.
  // Position 20 becomes 15 after the head and 7 after the first fragment, so the result is elt[6]
  // of the second.
  while (position > view.elnum) {
    position -= view.elnum;
    if (view.next == A_NULL) return A_NULL;
    view = krolt::ViewListBlock(m.At(view.next));
  }
  return view.elt[position - 1];
}

A NewTreeFragment(Memory& m, A selector, A value) {
  A block = m.Allocate(10);
  auto* fragment = reinterpret_cast<TreeFragment*>(m.At(block));
  fragment->DTYPE = krolt::TREEFRAGMENT;
  fragment->ARCNUM = 1;
  fragment->ARCS[0] = {selector, value};
  return block;
}

// Sets one arc: an existing selector gets the new value, a new one is appended. Since the search
// covers the whole tree before anything is appended, selectors stay distinct, and building n arcs
// takes time in the order of n squared.
void AddArc(Memory& m, A& tree, A selector, A value) {
  if (tree != A_NULL && m.Tree(tree)->DTYPE != krolt::TREEMAIN) {
    tree = A_NULL;
    return;
  }
  // A null value adds nothing and leaves an existing arc as it was. The test comes before the
  // allocation, so it creates no tree either. Hence no arc holds A_NULL, and FindArc can use it
  // for "not found".
  if (value == A_NULL) return;
  if (tree == A_NULL) {
    tree = m.Allocate(10);
    m.Tree(tree)->DTYPE = krolt::TREEMAIN;
  }
  TreeHead* head = m.Tree(tree);
  if (head->TOTALARCNUM == 0) {
    head->TOTALARCNUM = 1;
    head->ARCNUM = 1;
    head->ARCS[0] = {selector, value};
    return;
  }
  A block = tree;
  // When the search ends without a match, last is the final block of the chain, the place where an
  // append may have to go.
  A last = tree;
  while (block != A_NULL) {
    TreeBlockView view = krolt::ViewTreeBlock(m.At(block));
    for (int i = 0; i < view.arcnum; ++i) {
      if (view.arcs[i].SELECTOR == selector) {
        // The view's arcs point into the block itself, so this changes the tree. The counts stay,
        // as no arc was added.
        view.arcs[i].VALUE = value;
        return;
      }
    }
    last = block;
    block = view.next;
  }
  ++head->TOTALARCNUM;
  if (head->ARCNUM < krolt::kHeadArcs) {
    head->ARCS[head->ARCNUM++] = {selector, value};
    return;
  }
  std::uint8_t* address = m.At(last);
  TreeBlockView view = krolt::ViewTreeBlock(address);
  // Past the test above the head is full, so when last is the head a fragment is needed in any
  // case. Otherwise the last fragment is filled up to its 4 arcs first.
  if (last != tree && view.arcnum < krolt::kFragmentArcs) {
    view.arcs[view.arcnum] = {selector, value};
    ++reinterpret_cast<TreeFragment*>(address)->ARCNUM;
    return;
  }
  A fragment = NewTreeFragment(m, selector, value);
  address = m.At(last);
  // Head and fragment are different structures, so the link must be written through the type of
  // the block that gets it.
  if (last == tree) {
    reinterpret_cast<TreeHead*>(address)->NEXT = fragment;
  } else {
    reinterpret_cast<TreeFragment*>(address)->NEXT = fragment;
  }
}

// Searches the blocks in order and compares selectors as plain 4-byte values. It does not check
// the block type: callers pass a tree head or A_NULL, for which the loop does not run.
A FindArc(const Memory& m, A tree, A selector) {
  for (A block = tree; block != A_NULL;) {
    TreeBlockView view = krolt::ViewTreeBlock(m.At(block));
    for (int i = 0; i < view.arcnum; ++i) {
      if (view.arcs[i].SELECTOR == selector) return view.arcs[i].VALUE;
    }
    block = view.next;
  }
  return A_NULL;
}

A SelOp(const Memory& m, A selector, A tree) {
  if (tree == A_NULL || m.Tree(tree)->DTYPE != krolt::TREEMAIN) return A_NULL;
  return FindArc(m, tree, selector);
}

// The object must not be A_NULL, because its first byte is read to learn the type; Equal tests for
// null before it calls this.
bool IsEmptyCollection(const Memory& m, A object) {
  const std::uint8_t* address = m.At(object);
  if (address[0] == krolt::LISTMAIN) return m.Head(object)->TOTALELNUM == 0;
  if (address[0] == krolt::TREEMAIN) return m.Tree(object)->TOTALARCNUM == 0;
  return false;
}

// Declared ahead because Equal and the two functions below call each other for nested lists and
// trees.
bool Equal(const Memory& m, A x, A y, int depth);

// Kept out of line while Equal is inlined into its loop, so comparing two plain elements costs no
// call and only nesting does. The caller has already found that both lists have count elements.
[[gnu::noinline]] bool EqualLists(const Memory& m, A x, A y, std::int32_t count, int depth) {
  ListBlockView block_x = krolt::ViewListBlock(m.At(x));
  ListBlockView block_y = krolt::ViewListBlock(m.At(y));
  int index_x = 0;
  int index_y = 0;
  for (std::int32_t i = 0; i < count; ++i) {
    // Each list moves through its own blocks with its own index, so the result does not depend on
    // how the elements are divided among blocks.
    while (index_x >= block_x.elnum && block_x.next != A_NULL) {
      block_x = krolt::ViewListBlock(m.At(block_x.next));
      index_x = 0;
    }
    while (index_y >= block_y.elnum && block_y.next != A_NULL) {
      block_y = krolt::ViewListBlock(m.At(block_y.next));
      index_y = 0;
    }
    A element_x = index_x < block_x.elnum ? block_x.elt[index_x++] : A_NULL;
    A element_y = index_y < block_y.elnum ? block_y.elt[index_y++] : A_NULL;
    if (!Equal(m, element_x, element_y, depth)) return false;
  }
  return true;
}

// Looks up every arc of x in y, so the order of the arcs does not matter. One direction is enough:
// Equal has compared the arc counts and AddArc keeps selectors distinct, so y cannot hold an extra
// selector when all of x's are found.
[[gnu::noinline]] bool EqualTrees(const Memory& m, A x, A y, int depth) {
  for (A block = x; block != A_NULL;) {
    TreeBlockView view = krolt::ViewTreeBlock(m.At(block));
    for (int i = 0; i < view.arcnum; ++i) {
      A value_y = FindArc(m, y, view.arcs[i].SELECTOR);
      if (value_y == A_NULL || !Equal(m, view.arcs[i].VALUE, value_y, depth)) return false;
    }
    block = view.next;
  }
  return true;
}

[[gnu::always_inline]] inline bool Equal(const Memory& m, A x, A y, int depth) {
  // A_NULL equals an empty list or an empty tree as well as itself. Two empty collections of
  // different kinds are still unequal, by the type tests below.
  if (x == A_NULL) return y == A_NULL || IsEmptyCollection(m, y);
  if (y == A_NULL) return IsEmptyCollection(m, x);
  const std::uint8_t* address_x = m.At(x);
  const std::uint8_t* address_y = m.At(y);
  int type_x = address_x[0];
  switch (address_y[0]) {
    case krolt::VARDESC:
    case krolt::IDVARDESC:
    case krolt::NUMVARDESC:
    case krolt::RESVARDESC:
    case krolt::RULEDESC:
    case krolt::SPECDESC:
      // For these descriptors all 8 bytes count, the type byte included.
      return std::memcmp(address_x, address_y, 8) == 0;
    case krolt::NUMBER:
    case krolt::ATOM:
    case krolt::IDATOM:
    case krolt::KEYWORD:
    case krolt::TATOM:
    case krolt::FATOM: {
      // The text kinds are interchangeable: an ATOM and a FATOM with the same value are equal. A
      // NUMBER equals only another NUMBER, even if the four value bytes happen to agree with those
      // of an atom. Comparing the values is enough for texts, since equal texts get the same value
      // from PutAtom.
      bool same_kind = address_y[0] == krolt::NUMBER
                           ? type_x == krolt::NUMBER
                           : krolt::IsTextAtomType(type_x) || type_x == krolt::FATOM;
      return same_kind && std::memcmp(address_x + 4, address_y + 4, 4) == 0;
    }
    case krolt::LISTMAIN: {
      if (type_x != krolt::LISTMAIN) return false;
      // One object compared with itself is settled without a walk, and so are lists of different
      // lengths just below.
      if (x == y) return true;
      std::int32_t count = m.Head(x)->TOTALELNUM;
      if (count != m.Head(y)->TOTALELNUM) return false;
      // Depth counts nesting and not length: a flat list of 100,000 numbers reaches only 1. It is
      // checked before descending, because each level of nesting uses more of the machine stack.
      platform::CheckRecursionDepth(depth + 1);
      return EqualLists(m, x, y, count, depth + 1);
    }
    case krolt::TREEMAIN: {
      if (type_x != krolt::TREEMAIN) return false;
      if (x == y) return true;
      if (m.Tree(x)->TOTALARCNUM != m.Tree(y)->TOTALARCNUM) return false;
      platform::CheckRecursionDepth(depth + 1);
      return EqualTrees(m, x, y, depth + 1);
    }
    default:
      return false;
  }
}

bool EqOp(const Memory& m, A x, A y) {
  return Equal(m, x, y, 0);
}

// Atom space's interning: texts of up to 4 characters are their own value; longer ones are
// found in a table of the interned texts or appended to the first page of their walk (home
// page, then 16, 17, ...) that has room, every page in memory.
struct AtomSpace {
  // The values in the table refer to positions in these pages, so the two are only meaningful
  // together; a fresh start replaces the whole structure.
  std::vector<std::uint8_t> pages = std::vector<std::uint8_t>(krolt::kAPages * krolt::kAPageBytes);
  std::unordered_map<std::string, A, krolt::TextHash, std::equal_to<>> interned;
};

A InternText(AtomSpace& space, std::string_view text) {
  // The hash and comparison accept a string_view, so looking up a known text makes no temporary
  // std::string; only a new text is copied into the table.
  auto stored = space.interned.find(text);
  if (stored != space.interned.end()) return stored->second;
  std::uint32_t n = static_cast<std::uint32_t>(text.size());
  const auto* chars = reinterpret_cast<const std::uint8_t*>(text.data());
  // The low three bits of the first character choose one of 8 pages, and texts over 9 characters
  // use the second 8. "ws2__" starts with 'w' (119), so its home is page 7; with 10 or more
  // characters it would be page 15.
  std::uint32_t home = (chars[0] & 7u) + (n > 9 ? 8u : 0u);
  for (std::uint32_t page = home;; page = page == home ? krolt::kResidentAPages : page + 1) {
    if (page >= krolt::kAPages) {
      std::fputs("1008 - Atomic memory overflow\n", stderr);
      std::exit(1);
    }
    std::uint8_t* bytes = &space.pages[page * krolt::kAPageBytes];
    std::uint32_t fill = static_cast<std::uint32_t>(bytes[2] | (bytes[3] << 8));
    // The fill never exceeds kAEntryBytes, because a text is accepted only if fill + 1 + n stays
    // within it; so the unsigned subtraction cannot wrap. A full page sends the walk on to the
    // next one.
    if (n >= krolt::kAEntryBytes - fill) continue;
    std::uint32_t position = fill + 1;
    // An entry is a length byte followed by the text. On an empty page a text of 5 characters gets
    // position 1, its length at byte 4, its characters at bytes 5 to 9 and a new fill of 6; the
    // next entry then starts at byte 10. One byte for the length limits a text to 255 characters.
    bytes[position + 3] = static_cast<std::uint8_t>(n);
    std::memcpy(bytes + position + 4, chars, n);
    // The fill is stored low byte first, matching the way it is read above.
    bytes[2] = static_cast<std::uint8_t>(position + n);
    bytes[3] = static_cast<std::uint8_t>((position + n) >> 8);
    bytes[1] = 1;
    A value = krolt::MakeInterned(page, position);
    space.interned.emplace(text, value);
    return value;
  }
}

inline A PutAtom(AtomSpace& space, std::string_view text) {
  std::uint32_t n = static_cast<std::uint32_t>(text.size());
  // A short text whose first byte is 254 is interned all the same, so a packed value never has 254
  // in its lowest byte.
  if (n <= 4 && (n == 0 || static_cast<std::uint8_t>(text[0]) != 254)) {
    A value = 0;
    for (std::uint32_t i = 0; i < n; ++i) {
      // The first character goes into the lowest byte: "_C10" becomes 0x3031435F. The empty text
      // leaves the value 0.
      value |= static_cast<A>(static_cast<std::uint8_t>(text[i])) << (8 * i);
    }
    return value;
  }
  return InternText(space, text);
}

}  // namespace same_layout

// Enough units for the largest data of the benchmarks (two lists of 100,000 numbers).
constexpr std::uint32_t kSameLayoutUnits = 1u << 20;

// ---------------------------------------------------------------------------------------
// LCONC: build a list of 100,000 elements.

void BM_ListBuild_ObjectMemory(benchmark::State& state) {
  OpenMemory();
  A element = krolt::NewNumber(1);
  // Taken after the element is created, so that a reset keeps it and drops only the list of the
  // previous pass. All list positions share this one element, so only list blocks are allocated in
  // the timed part.
  A mark = krolt::g_sspace.allocation;
  auto build = [&] {
    A list = A_NULL;
    for (int i = 0; i < kListLength; ++i) krolt::LCONC(list, element);
    benchmark::DoNotOptimize(list);
  };
  build();
  for (auto _ : state) {
    state.PauseTiming();
    ResetObjectMemory(mark);
    state.ResumeTiming();
    build();
  }
  state.SetItemsProcessed(state.iterations() * kListLength);
}
BENCHMARK(BM_ListBuild_ObjectMemory);

void BM_ListBuild_SameLayout(benchmark::State& state) {
  same_layout::Memory m(kSameLayoutUnits);
  A element = same_layout::NewNumber(m, 1);
  std::uint32_t mark = m.point;
  auto build = [&] {
    A list = A_NULL;
    for (int i = 0; i < kListLength; ++i) same_layout::Lconc(m, list, element);
    benchmark::DoNotOptimize(list);
  };
  build();
  for (auto _ : state) {
    state.PauseTiming();
    m.point = mark;
    state.ResumeTiming();
    build();
  }
  state.SetItemsProcessed(state.iterations() * kListLength);
}
BENCHMARK(BM_ListBuild_SameLayout);

void BM_ListBuild_Vector(benchmark::State& state) {
  A element = 1;
  auto build = [&] {
    std::vector<A> list;
    for (int i = 0; i < kListLength; ++i) list.push_back(element);
    benchmark::DoNotOptimize(list.data());
  };
  build();
  for (auto _ : state) {
    // There is nothing to reset, as the vector lives and dies within build. The pair gives this
    // loop the same timer calls per pass as the other two variants.
    state.PauseTiming();
    state.ResumeTiming();
    build();
  }
  state.SetItemsProcessed(state.iterations() * kListLength);
}
BENCHMARK(BM_ListBuild_Vector);

// ---------------------------------------------------------------------------------------
// FIRST/NEXT: walk the list of 100,000 numbers.

void BM_ListWalk_ObjectMemory(benchmark::State& state) {
  OpenMemory();
  A list = ObjectNumberList(kListLength);
  for (auto _ : state) {
    PTR cursor{};
    std::uint32_t sum = 0;
    // Adds the references of the number objects, not the numbers in them, so the walk is measured
    // without reading the elements. The unsigned sum may wrap; it only keeps the loop from being
    // removed.
    for (krolt::FIRST(list, cursor); cursor.NEL != 0; krolt::NEXT(cursor)) sum += cursor.CEL;
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * kListLength);
}
BENCHMARK(BM_ListWalk_ObjectMemory);

void BM_ListWalk_SameLayout(benchmark::State& state) {
  same_layout::Memory m(kSameLayoutUnits);
  A list = same_layout::NumberList(m, kListLength);
  for (auto _ : state) {
    PTR cursor{};
    std::uint32_t sum = 0;
    for (same_layout::First(m, list, cursor); cursor.NEL != 0; same_layout::Next(m, cursor)) {
      sum += cursor.CEL;
    }
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * kListLength);
}
BENCHMARK(BM_ListWalk_SameLayout);

void BM_ListWalk_Vector(benchmark::State& state) {
  std::vector<A> list(kListLength);
  for (int i = 0; i < kListLength; ++i) list[i] = static_cast<A>(i);
  for (auto _ : state) {
    std::uint32_t sum = 0;
    for (A element : list) sum += element;
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * kListLength);
}
BENCHMARK(BM_ListWalk_Vector);

// ---------------------------------------------------------------------------------------
// INDXOP: index every position of a list of 10,000 numbers.

void BM_ListIndex_ObjectMemory(benchmark::State& state) {
  OpenMemory();
  A list = ObjectNumberList(kIndexedLength);
  for (auto _ : state) {
    std::uint32_t sum = 0;
    for (int i = 1; i <= kIndexedLength; ++i) {
      A element;
      krolt::INDXOP(i, false, A_NULL, list, element);
      sum += element;
    }
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * kIndexedLength);
}
BENCHMARK(BM_ListIndex_ObjectMemory);

void BM_ListIndex_SameLayout(benchmark::State& state) {
  same_layout::Memory m(kSameLayoutUnits);
  A list = same_layout::NumberList(m, kIndexedLength);
  for (auto _ : state) {
    std::uint32_t sum = 0;
    for (int i = 1; i <= kIndexedLength; ++i) sum += same_layout::Indxop(m, i, list);
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * kIndexedLength);
}
BENCHMARK(BM_ListIndex_SameLayout);

void BM_ListIndex_Vector(benchmark::State& state) {
  std::vector<A> list(kIndexedLength);
  for (int i = 0; i < kIndexedLength; ++i) list[i] = static_cast<A>(i);
  for (auto _ : state) {
    std::uint32_t sum = 0;
    // The checked access stands beside the range test in Indxop; the index is shifted because list
    // positions start at 1.
    for (int i = 1; i <= kIndexedLength; ++i) sum += list.at(i - 1);
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * kIndexedLength);
}
BENCHMARK(BM_ListIndex_Vector);

// ---------------------------------------------------------------------------------------
// ADDARC: build a tree of 1,000 arcs.

void BM_TreeBuild_ObjectMemory(benchmark::State& state) {
  OpenMemory();
  std::vector<A> selectors = TreeSelectors();
  A value = krolt::NewNumber(1);
  A mark = krolt::g_sspace.allocation;
  auto build = [&] {
    A tree = A_NULL;
    // The selectors are all different, so each call searches the whole tree built so far before it
    // appends.
    for (A selector : selectors) krolt::ADDARC(tree, selector, value);
    benchmark::DoNotOptimize(tree);
  };
  build();
  for (auto _ : state) {
    state.PauseTiming();
    ResetObjectMemory(mark);
    state.ResumeTiming();
    build();
  }
  state.SetItemsProcessed(state.iterations() * kTreeArcs);
}
BENCHMARK(BM_TreeBuild_ObjectMemory);

void BM_TreeBuild_SameLayout(benchmark::State& state) {
  OpenMemory();
  std::vector<A> selectors = TreeSelectors();
  same_layout::Memory m(kSameLayoutUnits);
  A value = same_layout::NewNumber(m, 1);
  std::uint32_t mark = m.point;
  auto build = [&] {
    A tree = A_NULL;
    // One pass compares 0 + 1 + ... + 999 = 499,500 selectors and ends with the head and 250
    // fragments.
    for (A selector : selectors) same_layout::AddArc(m, tree, selector, value);
    benchmark::DoNotOptimize(tree);
  };
  build();
  for (auto _ : state) {
    state.PauseTiming();
    m.point = mark;
    state.ResumeTiming();
    build();
  }
  state.SetItemsProcessed(state.iterations() * kTreeArcs);
}
BENCHMARK(BM_TreeBuild_SameLayout);

void BM_TreeBuild_UnorderedMap(benchmark::State& state) {
  OpenMemory();
  std::vector<A> selectors = TreeSelectors();
  auto build = [&] {
    std::unordered_map<A, A> tree;
    // Replaces the value of a selector that is already there, as AddArc does.
    for (A selector : selectors) tree.insert_or_assign(selector, 1);
    benchmark::DoNotOptimize(tree.size());
  };
  build();
  for (auto _ : state) {
    state.PauseTiming();
    state.ResumeTiming();
    build();
  }
  state.SetItemsProcessed(state.iterations() * kTreeArcs);
}
BENCHMARK(BM_TreeBuild_UnorderedMap);

// ---------------------------------------------------------------------------------------
// SELOP: select each of the 1,000 arcs of that tree.

void BM_TreeSelect_ObjectMemory(benchmark::State& state) {
  OpenMemory();
  std::vector<A> selectors = TreeSelectors();
  A tree = A_NULL;
  for (A selector : selectors) krolt::ADDARC(tree, selector, krolt::NewNumber(1));
  for (auto _ : state) {
    std::uint32_t sum = 0;
    for (A selector : selectors) {
      A value;
      krolt::SELOP(selector, false, A_NULL, tree, value);
      sum += value;
    }
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * kTreeArcs);
}
BENCHMARK(BM_TreeSelect_ObjectMemory);

void BM_TreeSelect_SameLayout(benchmark::State& state) {
  OpenMemory();
  std::vector<A> selectors = TreeSelectors();
  same_layout::Memory m(kSameLayoutUnits);
  A tree = A_NULL;
  for (A selector : selectors) same_layout::AddArc(m, tree, selector, same_layout::NewNumber(m, 1));
  for (auto _ : state) {
    std::uint32_t sum = 0;
    // Finding every arc once compares 1 + 2 + ... + 1,000 = 500,500 selectors.
    for (A selector : selectors) sum += same_layout::SelOp(m, selector, tree);
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * kTreeArcs);
}
BENCHMARK(BM_TreeSelect_SameLayout);

void BM_TreeSelect_UnorderedMap(benchmark::State& state) {
  OpenMemory();
  std::vector<A> selectors = TreeSelectors();
  std::unordered_map<A, A> tree;
  for (A selector : selectors) tree[selector] = selector;
  for (auto _ : state) {
    std::uint32_t sum = 0;
    // Every selector was inserted above, so find cannot return the end iterator.
    for (A selector : selectors) sum += tree.find(selector)->second;
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * kTreeArcs);
}
BENCHMARK(BM_TreeSelect_UnorderedMap);

// ---------------------------------------------------------------------------------------
// EQOP: deep equality of two equal lists of 100,000 numbers.

void BM_DeepEqual_ObjectMemory(benchmark::State& state) {
  OpenMemory();
  A x = ObjectNumberList(kListLength);
  // Built separately, so that the lists share no objects: the comparison has to go through all
  // elements rather than stop at equal references.
  A y = ObjectNumberList(kListLength);
  for (auto _ : state) benchmark::DoNotOptimize(krolt::EQOP(0, x, y));
  state.SetItemsProcessed(state.iterations() * kListLength);
}
BENCHMARK(BM_DeepEqual_ObjectMemory);

void BM_DeepEqual_SameLayout(benchmark::State& state) {
  // The two lists are the largest data here: each takes 200,000 units for its numbers and 125,010
  // for its blocks, together 650,020 of the 1,048,576 units.
  same_layout::Memory m(kSameLayoutUnits);
  A x = same_layout::NumberList(m, kListLength);
  A y = same_layout::NumberList(m, kListLength);
  for (auto _ : state) benchmark::DoNotOptimize(same_layout::EqOp(m, x, y));
  state.SetItemsProcessed(state.iterations() * kListLength);
}
BENCHMARK(BM_DeepEqual_SameLayout);

void BM_DeepEqual_Vector(benchmark::State& state) {
  std::vector<std::int32_t> x(kListLength);
  for (int i = 0; i < kListLength; ++i) x[i] = i;
  std::vector<std::int32_t> y = x;
  for (auto _ : state) {
    // Makes the compiler assume that the data may have changed, so the comparison is done anew in
    // every iteration.
    benchmark::DoNotOptimize(x.data());
    benchmark::DoNotOptimize(x == y);
  }
  state.SetItemsProcessed(state.iterations() * kListLength);
}
BENCHMARK(BM_DeepEqual_Vector);

// ---------------------------------------------------------------------------------------
// PUTATM and MKATOM: an atom for each of 100,000 distinct short texts, and for each of
// 2,000 distinct long texts, into an empty atom space.

void InternObjectMemory(benchmark::State& state, const std::vector<std::string>& texts) {
  OpenMemory();
  A mark = krolt::g_sspace.allocation;
  auto make_atoms = [&] {
    for (const std::string& text : texts) {
      A atom;
      krolt::MKATOM(krolt::PutAtom(text), krolt::ATOM, atom);
      benchmark::DoNotOptimize(atom);
    }
  };
  make_atoms();
  for (auto _ : state) {
    state.PauseTiming();
    // The atom space is closed and reopened so that every pass meets each text as new; otherwise
    // later passes would only find texts already interned. The descriptors are dropped by the
    // reset of the allocation point.
    krolt::ACLOSE();
    krolt::AINIT();
    ResetObjectMemory(mark);
    state.ResumeTiming();
    make_atoms();
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(texts.size()));
}

void InternSameLayout(benchmark::State& state, const std::vector<std::string>& texts) {
  same_layout::Memory m(kSameLayoutUnits);
  auto space = std::make_unique<same_layout::AtomSpace>();
  auto make_atoms = [&] {
    for (const std::string& text : texts) {
      benchmark::DoNotOptimize(
          same_layout::MkAtom(m, same_layout::PutAtom(*space, text), krolt::ATOM));
    }
  };
  make_atoms();
  for (auto _ : state) {
    state.PauseTiming();
    // The lambda holds the pointer by reference, so it works on the new, empty space from here on.
    // Nothing has to survive between passes, so the point returns to its starting value.
    space = std::make_unique<same_layout::AtomSpace>();
    m.point = 2;
    state.ResumeTiming();
    make_atoms();
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(texts.size()));
}

// Interning in a text table of the standard library: every new text gets the next number.
void InternUnorderedMap(benchmark::State& state, const std::vector<std::string>& texts) {
  auto make_atoms = [&] {
    std::unordered_map<std::string, std::uint32_t> table;
    for (const std::string& text : texts) {
      // The size is read before the insertion, so the numbers start at 0. A text that is already
      // present keeps its number.
      table.emplace(text, static_cast<std::uint32_t>(table.size()));
    }
    benchmark::DoNotOptimize(table.size());
  };
  make_atoms();
  for (auto _ : state) {
    state.PauseTiming();
    state.ResumeTiming();
    make_atoms();
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(texts.size()));
}

void BM_ShortAtoms_ObjectMemory(benchmark::State& state) {
  // These texts fit in the A-value, so this measures packing the characters and making
  // descriptors.
  InternObjectMemory(state, Texts(kShortAtoms, ShortText));
}
BENCHMARK(BM_ShortAtoms_ObjectMemory);
void BM_ShortAtoms_SameLayout(benchmark::State& state) {
  InternSameLayout(state, Texts(kShortAtoms, ShortText));
}
BENCHMARK(BM_ShortAtoms_SameLayout);
void BM_ShortAtoms_UnorderedMap(benchmark::State& state) {
  InternUnorderedMap(state, Texts(kShortAtoms, ShortText));
}
BENCHMARK(BM_ShortAtoms_UnorderedMap);

void BM_LongAtoms_ObjectMemory(benchmark::State& state) {
  // Texts of 5 characters and more go through the table and the atom pages, the part that the
  // short atoms do not reach.
  InternObjectMemory(state, Texts(kLongAtoms, LongText));
}
BENCHMARK(BM_LongAtoms_ObjectMemory);
void BM_LongAtoms_SameLayout(benchmark::State& state) {
  InternSameLayout(state, Texts(kLongAtoms, LongText));
}
BENCHMARK(BM_LongAtoms_SameLayout);
void BM_LongAtoms_UnorderedMap(benchmark::State& state) {
  InternUnorderedMap(state, Texts(kLongAtoms, LongText));
}
BENCHMARK(BM_LongAtoms_UnorderedMap);

}  // namespace

// The benchmarks were registered before main starts. Each one opens or builds the memory it needs,
// so a filter may run any of them alone.
BENCHMARK_MAIN();
