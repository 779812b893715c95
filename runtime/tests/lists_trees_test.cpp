// Atoms and numbers, list and tree shapes block by block, cursor walks, tree building and
// the internal-error lines of the cursors.
#include "runtime/lists_trees.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/console_stream.h"
#include "runtime/operators.h"
#include "runtime/tests/object_memory_fixture.h"

namespace {

using namespace krolt;
using krolt_test::ObjectMemoryTest;

// Each test of this suite runs once for every memory budget. Under the smallest one blocks are
// paged out and in between two accesses, so the tests keep references of type A and take copies of
// heads and fragments, not pointers into a block.
class ListsTrees : public ObjectMemoryTest {
 protected:
  // An empty list or tree as a constant of a generated program is made: a head and no more.
  static A EmptyHead(std::uint8_t type) {
    A head;
    MPD m;
    GETS5(head, m);
    // Only the type is set here. The counts and the link stay as GETS5 leaves them, and the test
    // of FIRST expects them to read as an empty object.
    m.SA[0] = type;
    // While a list has no fragment, its head counts as the last block, so LASTFRAGMENT has to name
    // the head itself. A tree gets no such link.
    if (type == LISTMAIN) m.SMLD->LASTFRAGMENT = head;
    return head;
  }
  // What the cursor operations wrote on the screen.
  static std::string ScreenOf(void (*action)(PTR&), PTR& cursor) {
    ::testing::internal::CaptureStdout();
    // The flush has to come before the capture is taken, or text still in the stream's buffer
    // would be missing from it and turn up in a later one.
    action(cursor);
    platform::StreamFlush();
    return ::testing::internal::GetCapturedStdout();
  }
};
KROLT_OBJECT_SUITE(ListsTrees);

TEST_P(ListsTrees, ListShapesBlockByBlock) {
  struct Case {
    int length;
    std::vector<int> blocks;  // ELNUM of the head, then of each fragment
  };
  // A head holds five elements and a fragment eight. The lengths lie on both sides of the points
  // where a block fills up: 5 and 6, then 13 and 14, where 14 is 5 + 8 + 1.
  const Case cases[] = {
      {1, {1}}, {5, {5}}, {6, {5, 1}}, {13, {5, 8}}, {14, {5, 8, 1}}, {21, {5, 8, 8}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.length);
    A list = NumberList(1, c.length);
    ListHead head = ListHeadOf(list);
    EXPECT_EQ(head.DTYPE, LISTMAIN);
    EXPECT_EQ(head.TOTALELNUM, c.length);
    EXPECT_EQ(head.NAME, A_NULL);
    std::vector<int> blocks = {head.ELNUM};
    // Starts at the head, which is the right answer for a list that has no fragments.
    A last = list;
    for (A block = head.NEXT; block != A_NULL;) {
      ListFragment fragment = ListFragmentOf(block);
      EXPECT_EQ(fragment.DTYPE, LISTFRAGMENT);
      blocks.push_back(fragment.ELNUM);
      last = block;
      block = fragment.NEXT;
    }
    EXPECT_EQ(blocks, c.blocks);
    EXPECT_EQ(head.LASTFRAGMENT, last);
    std::vector<std::int32_t> expected;
    for (int i = 1; i <= c.length; ++i) expected.push_back(i);
    EXPECT_EQ(Numbers(list), expected);
  }
  if (GetParam() == krolt_test::Budget::kThreeFrames) {
    // Without page writes the small budget would test nothing that the larger one does not.
    EXPECT_GT(PageWrites(), 0u);
  }
}

TEST_P(ListsTrees, WalkEndsWithNoCurrentElement) {
  A list = NumberList(1, 13);
  PTR cursor{};
  FIRST(list, cursor);
  EXPECT_EQ(cursor.PTRTYPE, PTRLIST);
  EXPECT_EQ(cursor.PTRBASE, list);
  for (int i = 1; i <= 13; ++i) {
    // Stops the test before Value is asked for the element of a cursor that has already ended.
    ASSERT_NE(cursor.NEL, 0) << i;
    EXPECT_EQ(Value(cursor.CEL), i);
    // NEL counts within the current block and not within the list: element 5 is number 5 of the
    // head, element 6 is number 1 of the fragment, and element 13 is its number 8.
    EXPECT_EQ(cursor.NEL, i <= 5 ? i : i - 5);
    NEXT(cursor);
  }
  EXPECT_EQ(cursor.NEL, 0);
  EXPECT_EQ(cursor.CEL, A_NULL);
  // One more step from an ended cursor must leave it ended and not start over.
  NEXT(cursor);
  EXPECT_EQ(cursor.NEL, 0);
}

TEST_P(ListsTrees, ListsMayHoldNull) {
  A list = ListOf({A_NULL, Number(2), A_NULL});
  EXPECT_EQ(ListHeadOf(list).TOTALELNUM, 3);
  // A null element and the end of a walk both show a null CEL, so only NEL can tell them apart. A
  // loop that stopped at a null CEL would find nothing in this list.
  std::vector<A> elements = Walk(list);
  ASSERT_EQ(elements.size(), 3u);
  EXPECT_EQ(elements[0], A_NULL);
  EXPECT_EQ(Value(elements[1]), 2);
  EXPECT_EQ(elements[2], A_NULL);
}

TEST_P(ListsTrees, FirstOnNullAndEmptyObjects) {
  PTR cursor{};
  // A leftover position, to show that FIRST resets the cursor even when it has no object to point
  // at.
  cursor.NEL = 7;
  FIRST(A_NULL, cursor);
  EXPECT_EQ(cursor.NEL, 0);
  EXPECT_EQ(cursor.CEL, A_NULL);
  EXPECT_EQ(cursor.PTRBASE, A_NULL);

  A empty_list = EmptyHead(LISTMAIN);
  FIRST(empty_list, cursor);
  EXPECT_EQ(cursor.PTRTYPE, PTRLIST);
  // An empty object still sets the cursor's type and base, unlike null; only the position says
  // that there is no element.
  EXPECT_EQ(cursor.NEL, 0);
  EXPECT_EQ(cursor.PTRBASE, empty_list);

  A empty_tree = EmptyHead(TREEMAIN);
  FIRST(empty_tree, cursor);
  EXPECT_EQ(cursor.PTRTYPE, PTRTREE);
  EXPECT_EQ(cursor.NEL, 0);
  EXPECT_EQ(cursor.PTRBASE, empty_tree);
}

TEST_P(ListsTrees, AppendToSomethingElseGivesNull) {
  A number = Number(3);
  // LCONC works on the caller's variable, so a wrong first operand shows as null in that variable.
  LCONC(number, Number(4));
  EXPECT_EQ(number, A_NULL);
}

TEST_P(ListsTrees, TreeShapesBlockByBlock) {
  struct Case {
    int arcs;
    std::vector<int> blocks;  // ARCNUM of the head, then of each fragment
  };
  // A tree head holds three arcs and a fragment four, so nine arcs make 3 + 4 + 2.
  const Case cases[] = {{1, {1}}, {3, {3}}, {4, {3, 1}}, {7, {3, 4}}, {9, {3, 4, 2}}};
  const char* names[] = {"a1", "a2", "a3", "a4", "a5", "a6", "a7", "a8", "a9"};
  // ADDARC of new selectors and AppendArc build the same blocks.
  for (bool append : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::to_string(c.arcs) + (append ? " appended" : " added"));
      A tree = A_NULL;
      // AppendArc keeps its place in the tree here from call to call, so it starts as null
      // together with each new tree and is handed back untouched.
      A last = A_NULL;
      std::vector<std::string> expected;
      for (int i = 0; i < c.arcs; ++i) {
        Scatter();
        if (append) {
          AppendArc(tree, last, PutAtom(names[i]), Number(i + 1));
        } else {
          ADDARC(tree, PutAtom(names[i]), Number(i + 1));
        }
        expected.push_back(names[i]);
      }
      TreeHead head = TreeHeadOf(tree);
      EXPECT_EQ(head.DTYPE, TREEMAIN);
      EXPECT_EQ(head.TOTALARCNUM, c.arcs);
      std::vector<int> blocks = {head.ARCNUM};
      for (A block = head.NEXT; block != A_NULL;) {
        TreeFragment fragment = TreeFragmentOf(block);
        EXPECT_EQ(fragment.DTYPE, TREEFRAGMENT);
        blocks.push_back(fragment.ARCNUM);
        block = fragment.NEXT;
      }
      EXPECT_EQ(blocks, c.blocks);
      EXPECT_EQ(Selectors(tree), expected);
      std::vector<std::int32_t> values;
      for (int i = 1; i <= c.arcs; ++i) values.push_back(i);
      EXPECT_EQ(Numbers(tree), values);
    }
  }
}

TEST_P(ListsTrees, AddArcReplacesAnExistingSelectorInPlace) {
  A tree = TreeOf(
      {{"a", Number(1)}, {"b", Number(2)}, {"c", Number(3)}, {"d", Number(4)}, {"e", Number(5)}});
  // Five arcs lie as a, b, c in the head and d, e in this fragment. Replacing e and then a covers
  // both kinds of block, and the unchanged link and total show that no arc was added.
  A before_fragment = TreeHeadOf(tree).NEXT;
  ADDARC(tree, PutAtom("e"), Number(50));
  ADDARC(tree, PutAtom("a"), Number(10));
  EXPECT_EQ(TreeHeadOf(tree).TOTALARCNUM, 5);
  EXPECT_EQ(TreeHeadOf(tree).NEXT, before_fragment);
  EXPECT_EQ(Selectors(tree), (std::vector<std::string>{"a", "b", "c", "d", "e"}));
  EXPECT_EQ(Numbers(tree), (std::vector<std::int32_t>{10, 2, 3, 4, 50}));
}

TEST_P(ListsTrees, AddArcOfNullChangesNothing) {
  A tree = A_NULL;
  ADDARC(tree, PutAtom("a"), A_NULL);
  // A null value must not even create the tree: the variable stays null and does not become an
  // empty head.
  EXPECT_EQ(tree, A_NULL);
  // Nothing was allocated for it.
  A point = g_sspace.allocation;
  ADDARC(tree, PutAtom("a"), A_NULL);
  EXPECT_EQ(g_sspace.allocation, point);

  tree = TreeOf({{"a", Number(1)}});
  // The same holds for a tree that exists: the new selector b gets no arc.
  ADDARC(tree, PutAtom("b"), A_NULL);
  EXPECT_EQ(TreeHeadOf(tree).TOTALARCNUM, 1);

  A list = ListOf({Number(1)});
  // A list is no base for an arc, so the variable is set to null, as LCONC does with a number.
  ADDARC(list, PutAtom("a"), Number(2));
  EXPECT_EQ(list, A_NULL);
}

TEST_P(ListsTrees, TreeWithEmptiedBlocksWalksRight) {
  // Head a b c, fragment d e f g, fragment h i j k, fragment l.
  auto make = [&] {
    return TreeOf({{"a", Number(1)},
                   {"b", Number(2)},
                   {"c", Number(3)},
                   {"d", Number(4)},
                   {"e", Number(5)},
                   {"f", Number(6)},
                   {"g", Number(7)},
                   {"h", Number(8)},
                   {"i", Number(9)},
                   {"j", Number(10)},
                   {"k", Number(11)},
                   {"l", Number(12)}});
  };
  struct Case {
    std::vector<const char*> removed;
    std::vector<std::string> walk;
  };
  // The blocks emptied are in turn the head, a middle fragment, the head with the fragment after
  // it, the last fragment, the last two, and all but the last. A walk has to pass over one or more
  // empty blocks at the start, in the middle and at the end.
  const Case cases[] = {
      {{"a", "b", "c"}, {"d", "e", "f", "g", "h", "i", "j", "k", "l"}},
      {{"d", "e", "f", "g"}, {"a", "b", "c", "h", "i", "j", "k", "l"}},
      {{"a", "b", "c", "d", "e", "f", "g"}, {"h", "i", "j", "k", "l"}},
      {{"l"}, {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k"}},
      {{"h", "i", "j", "k", "l"}, {"a", "b", "c", "d", "e", "f", "g"}},
      {{"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k"}, {"l"}},
  };
  for (const Case& c : cases) {
    A tree = make();
    // SETSEL with no value given removes the arc of that selector.
    for (const char* selector : c.removed) SETSEL(PutAtom(selector), false, A_NULL, tree, A_NULL);
    EXPECT_EQ(TreeHeadOf(tree).TOTALARCNUM, static_cast<int>(c.walk.size()));
    EXPECT_EQ(Selectors(tree), c.walk) << c.removed.size();
  }
}

TEST_P(ListsTrees, NewArcsFillTheRoomThatRemovalLeft) {
  A tree = TreeOf({{"a", Number(1)}, {"b", Number(2)}, {"c", Number(3)}, {"d", Number(4)}});
  SETSEL(PutAtom("b"), false, A_NULL, tree, A_NULL);
  // Removing b leaves a and c in the head with room for one more. So x goes in there, and a walk
  // meets it before d, although d was added earlier.
  ADDARC(tree, PutAtom("x"), Number(9));
  EXPECT_EQ(TreeHeadOf(tree).ARCNUM, 3);
  EXPECT_EQ(Selectors(tree), (std::vector<std::string>{"a", "c", "x", "d"}));

  // With every arc removed the head takes the next one.
  A single = TreeOf({{"a", Number(1)}});
  SETSEL(PutAtom("a"), false, A_NULL, single, A_NULL);
  // Taking out the last arc leaves an empty tree and not null, so the same head can be filled
  // again.
  EXPECT_EQ(TreeHeadOf(single).TOTALARCNUM, 0);
  ADDARC(single, PutAtom("z"), Number(5));
  EXPECT_EQ(Selectors(single), (std::vector<std::string>{"z"}));
}

TEST_P(ListsTrees, AddTreeMergesArcs) {
  A first = TreeOf({{"a", Number(1)}, {"b", Number(2)}});
  A second = TreeOf({{"b", Number(20)},
                     {"c", Number(30)},
                     {"d", Number(40)},
                     {"e", Number(50)},
                     {"f", Number(60)}});
  // For b, which both trees have, the second tree's value wins but the arc keeps its place in the
  // first. The four new arcs follow in their order, which makes 2 + 5 - 1 = 6.
  ADDTRE(first, second);
  EXPECT_EQ(Selectors(first), (std::vector<std::string>{"a", "b", "c", "d", "e", "f"}));
  EXPECT_EQ(Numbers(first), (std::vector<std::int32_t>{1, 20, 30, 40, 50, 60}));
  EXPECT_EQ(TreeHeadOf(first).TOTALARCNUM, 6);

  A copy = A_NULL;
  ADDTRE(copy, second);
  EXPECT_EQ(Numbers(copy), (std::vector<std::int32_t>{20, 30, 40, 50, 60}));
  // Merging into null must build a tree of its own, so that later changes to the copy do not reach
  // the second tree.
  EXPECT_NE(copy, second);

  A unchanged = first;
  ADDTRE(unchanged, A_NULL);
  EXPECT_EQ(unchanged, first);
  // Null as the second operand is harmless, but a list there turns the target variable into null.
  ADDTRE(unchanged, ListOf({Number(1)}));
  EXPECT_EQ(unchanged, A_NULL);
}

TEST_P(ListsTrees, AddElementSettlesItsSelector) {
  A tree = A_NULL;
  ADDEL(PutAtom("k"), false, A_NULL, Number(1), tree);
  // With the flag set, the selector comes from the object in the third argument and the name in
  // the first is not used.
  ADDEL(PutAtom("ignored"), true, Atom("dyn"), Number(2), tree);
  EXPECT_EQ(Selectors(tree), (std::vector<std::string>{"k", "dyn"}));
  EXPECT_TRUE(TakeErrors().empty());

  // Three selectors that cannot serve: null gives error 21, while a number and an atom of type
  // ATOM give 22. In each case the tree keeps its two arcs.
  ADDEL(A_NULL, true, A_NULL, Number(3), tree);
  ADDEL(A_NULL, true, Number(4), Number(3), tree);
  ADDEL(A_NULL, true, Atom("quoted", ATOM), Number(3), tree);
  EXPECT_EQ(TreeHeadOf(tree).TOTALARCNUM, 2);
  EXPECT_EQ(TakeErrors(), (std::vector<std::string>{
                              ErrorLine(21, "Selector after \".\" is not identifier "),
                              ErrorLine(22, "Selector in tree constructor is not identifier "),
                              ErrorLine(22, "Selector in tree constructor is not identifier ")}));
}

TEST_P(ListsTrees, PackedCursorYieldsItsArgumentsInOrder) {
  A args[] = {Number(1), Number(2), Number(3)};
  PTR cursor{};
  cursor.PTRTYPE = PACKEDLIST;
  cursor.PLISTSIZE = 3;
  cursor.NEL = 1;
  // No FIRST is called for a packed cursor. The arguments lie in the cursor itself, and with NEL
  // at 1 the first of them is already the current element, so the loop can read before it steps.
  for (int i = 0; i < 3; ++i) PackedElement(cursor, i + 1) = args[i];
  std::vector<std::int32_t> seen;
  while (cursor.NEL != 0) {
    seen.push_back(Value(cursor.CEL));
    NEXT(cursor);
  }
  EXPECT_EQ(seen, (std::vector<std::int32_t>{1, 2, 3}));
  EXPECT_EQ(cursor.CEL, A_NULL);
}

TEST_P(ListsTrees, SmallObjects) {
  A atom;
  MKATOM(0, ATOM, atom);
  // Address 0 stands for no atom, so no object is made for it.
  EXPECT_EQ(atom, A_NULL);
  MKATOM(PutAtom("abcdef"), KEYWORD, atom);
  EXPECT_EQ(Type(atom), KEYWORD);
  EXPECT_EQ(Text(atom), "abcdef");

  std::int32_t value = 0;
  EXPECT_TRUE(ISNUMB(Number(-7), value));
  EXPECT_EQ(value, -7);
  EXPECT_FALSE(ISNUMB(A_NULL, value));
  EXPECT_FALSE(ISNUMB(atom, value));
  // 512 is a plain value and no reference, so ISNUMB has to answer without looking for an object
  // behind it.
  EXPECT_FALSE(ISNUMB(512, value));

  // Raw values have no type and are never dereferenced.
  EXPECT_EQ(TypeOf(A_NULL), 0);
  EXPECT_EQ(TypeOf(512), 0);
  EXPECT_EQ(TypeOf(127 * 512), 0);
}

TEST_P(ListsTrees, RealValueOfAFatom) {
  struct Case {
    std::vector<std::uint8_t> bytes;
    double value;
  };
  const Case cases[] = {
      {{0x81, 0, 0, 0, 0, 0}, 1.0},     {{0x82, 0, 0, 0, 0, 0xA0}, -2.5},
      {{0x84, 0, 0, 0, 0, 0x20}, 10.0}, {{0x00, 0, 0, 0, 0, 0x80}, 0.0},
      {{0x80, 0, 0, 0, 0, 0}, 0.5},
  };
  for (const Case& c : cases) {
    // Built from the range and not from a character pointer, since a zero byte would end the
    // string early and all six bytes are needed.
    A value = PutAtom(std::string(c.bytes.begin(), c.bytes.end()));
    // An exact comparison is right here, because each expected value can be held in a double
    // without rounding.
    EXPECT_EQ(FATVAL(value), c.value);
  }
}

TEST_P(ListsTrees, InternalErrorLinesOfTheCursors) {
  PTR cursor{};
  A number = Number(5);
  ::testing::internal::CaptureStdout();
  // ScreenOf takes actions with a cursor alone, so the capture is done by hand for FIRST. The
  // cursor's type is set to PTRLIST even though the object is refused.
  FIRST(number, cursor);
  platform::StreamFlush();
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), "Internal error FIRST-1\n");
  EXPECT_EQ(cursor.PTRTYPE, PTRLIST);

  const struct {
    std::uint8_t type;
    const char* line;
  } cases[] = {
      {PTRLIST, " Internal error (NEXT-1)\n"},
      {PTRTREE, " Internal error NEXT-2\n"},
      {7, " Internal error NEXT-3 \n"},
  };
  for (const auto& c : cases) {
    cursor = PTR{};
    cursor.PTRTYPE = c.type;
    // The position must not be zero, or NEXT would take the walk as ended and never look at the
    // block, which here is a number and so fits no cursor type.
    cursor.NEL = 1;
    cursor.CURFRAGMENT = number;
    cursor.CEL = number;
    EXPECT_EQ(ScreenOf(NEXT, cursor), c.line);
    // After its message NEXT leaves position and element as they were; the cursor does not count
    // as ended.
    EXPECT_EQ(cursor.NEL, 1);
    EXPECT_EQ(cursor.CEL, number);
  }
}

}  // namespace
