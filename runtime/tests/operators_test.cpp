// Selection and its assignment, indexing and SETIND, +:=, !!, COPY and NUMVAL, with the
// run-time errors each reports to the print file.
#include "runtime/operators.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/compare.h"
#include "runtime/tests/object_memory_fixture.h"

namespace {

using namespace krolt;
using krolt_test::ObjectMemoryTest;

// Each helper builds the report expected for one error number. The tests compare reports whole, so
// the blank after "operation" in E23 counts, and so do the number and order of the reports.
class Operators : public ObjectMemoryTest {
 protected:
  static std::string E3() { return ErrorLine(3, "List index is not number"); }
  static std::string E4() { return ErrorLine(4, "Using [..] not for list"); }
  static std::string E5() { return ErrorLine(5, "Index value exceeds list bounds"); }
  static std::string E8() { return ErrorLine(8, "NULL in left side of assignment"); }
  static std::string E23() { return ErrorLine(23, "Not tree before \".\" operation "); }
};
KROLT_OBJECT_SUITE(Operators);

// The head block holds three arcs, so a and c are found there, while d, g and h make the search
// follow the chain. A selector that is not in the tree gives NULL without a report.
TEST_P(Operators, SelectFindsArcsInEveryBlock) {
  A tree = TreeOf({{"a", Number(1)},
                   {"b", Number(2)},
                   {"c", Number(3)},
                   {"d", Number(4)},
                   {"e", Number(5)},
                   {"f", Number(6)},
                   {"g", Number(7)},
                   {"h", Number(8)}});
  const char* selectors[] = {"a", "c", "d", "g", "h"};
  const int values[] = {1, 3, 4, 7, 8};
  for (int i = 0; i < 5; ++i) {
    A rez = 1;
    SELOP(PutAtom(selectors[i]), false, A_NULL, tree, rez);
    EXPECT_EQ(Value(rez), values[i]) << selectors[i];
  }
  A rez = 1;
  SELOP(PutAtom("zz"), false, A_NULL, tree, rez);
  EXPECT_EQ(rez, A_NULL);
  // With the dynamic flag set, the selector comes from the object in the third argument and the
  // first argument plays no part.
  SELOP(A_NULL, true, Atom("g"), tree, rez);
  EXPECT_EQ(Value(rez), 7);
  EXPECT_TRUE(TakeErrors().empty());
}

TEST_P(Operators, SelectErrors) {
  A tree = TreeOf({{"a", Number(1)}});
  struct Case {
    const char* what;
    bool dynamic;
    A selector_object;
    A base;
    std::vector<std::string> errors;
  };
  // The atom a is passed as the fixed selector in each case, yet the dynamic cases still fail: a
  // bad selector object is not replaced by it. NULL gets error 21; a number or an ATOM object gets
  // error 22, even when the ATOM has the right text. A NULL base is silent.
  const Case cases[] = {
      {"NULL base", false, A_NULL, A_NULL, {}},
      {"list base", false, A_NULL, ListOf({Number(1)}), {E23()}},
      {"number base", false, A_NULL, Number(1), {E23()}},
      {"NULL selector",
       true,
       A_NULL,
       tree,
       {ErrorLine(21, "Selector after \".\" is not identifier ")}},
      {"number selector",
       true,
       Number(1),
       tree,
       {ErrorLine(22, "Selector in tree constructor is not identifier ")}},
      {"ATOM selector",
       true,
       Atom("a", ATOM),
       tree,
       {ErrorLine(22, "Selector in tree constructor is not identifier ")}},
  };
  for (const Case& c : cases) {
    A rez = 1;
    SELOP(PutAtom("a"), c.dynamic, c.selector_object, c.base, rez);
    EXPECT_EQ(rez, A_NULL) << c.what;
    EXPECT_EQ(TakeErrors(), c.errors) << c.what;
    // The assignment has to give the same reports as the selection and store nothing; the tree is
    // shared by several cases and read again after the loop.
    SETSEL(PutAtom("a"), c.dynamic, c.selector_object, c.base, Number(9));
    EXPECT_EQ(TakeErrors(), c.errors) << c.what << " (SETSEL)";
  }
  A rez;
  SELOP(PutAtom("a"), false, A_NULL, tree, rez);
  EXPECT_EQ(Value(rez), 1) << "unchanged by the failed assignments";
}

// Replacing a value keeps the order and the count of the arcs. The fixed selector d lies beyond
// the head block, the dynamic selector a inside it.
TEST_P(Operators, AssignToABranch) {
  A tree = TreeOf(
      {{"a", Number(1)}, {"b", Number(2)}, {"c", Number(3)}, {"d", Number(4)}, {"e", Number(5)}});
  SETSEL(PutAtom("d"), false, A_NULL, tree, Number(40));
  SETSEL(A_NULL, true, Atom("a"), tree, Number(10));
  EXPECT_EQ(Numbers(tree), (std::vector<std::int32_t>{10, 2, 3, 40, 5}));
  EXPECT_EQ(TreeHeadOf(tree).TOTALARCNUM, 5);
  EXPECT_TRUE(TakeErrors().empty());
}

// Removal closes the gap inside one block only. The head goes from a, b, c to b, c and takes
// nothing from the next block, so its ARCNUM drops from 3 to 2 while TOTALARCNUM, which covers the
// whole tree, drops from 6 to 5. A block that is not full may therefore have others after it.
TEST_P(Operators, AssignNullRemovesTheArc) {
  A tree = TreeOf({{"a", Number(1)},
                   {"b", Number(2)},
                   {"c", Number(3)},
                   {"d", Number(4)},
                   {"e", Number(5)},
                   {"f", Number(6)}});
  SETSEL(PutAtom("a"), false, A_NULL, tree, A_NULL);
  TreeHead head = TreeHeadOf(tree);
  EXPECT_EQ(head.ARCNUM, 2);
  EXPECT_EQ(head.TOTALARCNUM, 5);
  EXPECT_EQ(AtomText(head.ARCS[0].SELECTOR), "b");
  EXPECT_EQ(AtomText(head.ARCS[1].SELECTOR), "c");
  // The second block holds d, e, f, so this removal takes an arc from the middle and f moves up
  // next to d.
  SETSEL(PutAtom("e"), false, A_NULL, tree, A_NULL);
  TreeFragment fragment = TreeFragmentOf(head.NEXT);
  EXPECT_EQ(fragment.ARCNUM, 2);
  EXPECT_EQ(Selectors(tree), (std::vector<std::string>{"b", "c", "d", "f"}));
  EXPECT_EQ(Numbers(tree), (std::vector<std::int32_t>{2, 3, 4, 6}));
  A rez = 1;
  SELOP(PutAtom("e"), false, A_NULL, tree, rez);
  EXPECT_EQ(rez, A_NULL);
  EXPECT_TRUE(TakeErrors().empty());

  // Removing the only arc leaves an empty tree, equal to NULL.
  A single = TreeOf({{"a", Number(1)}});
  SETSEL(PutAtom("a"), false, A_NULL, single, A_NULL);
  EXPECT_EQ(TreeHeadOf(single).TOTALARCNUM, 0);
  EXPECT_TRUE(EQOP(0, single, A_NULL));
  EXPECT_TRUE(Walk(single).empty());
}

// Assignment does not add arcs: for a selector the tree lacks, a number and NULL alike give error
// 8 and leave the tree as it was.
TEST_P(Operators, AssignToAMissingBranchIsError8) {
  A tree = TreeOf({{"a", Number(1)}, {"b", Number(2)}, {"c", Number(3)}, {"d", Number(4)}});
  // Taken once the tree is built, so that the growth measured below comes from the assignments
  // alone.
  A point = g_sspace.allocation;
  SETSEL(PutAtom("x"), false, A_NULL, tree, Number(5));
  SETSEL(PutAtom("y"), false, A_NULL, tree, A_NULL);
  EXPECT_EQ(TakeErrors(), (std::vector<std::string>{E8(), E8()}));
  EXPECT_EQ(Selectors(tree), (std::vector<std::string>{"a", "b", "c", "d"}));
  EXPECT_EQ(TreeHeadOf(tree).TOTALARCNUM, 4);
  // Only the Number(5) made for the call was allocated.
  EXPECT_EQ(SPage(g_sspace.allocation), SPage(point) + 1);
  // A NULL tree is silent.
  SETSEL(PutAtom("x"), false, A_NULL, A_NULL, Number(5));
  EXPECT_TRUE(TakeErrors().empty());
}

// Positions count from 1 at the front and from -1 at the back, so in a list of n elements -k means
// n - k + 1: -8 of 13 is position 6. Zero and positions past either end give NULL and error 5.
TEST_P(Operators, IndexBounds) {
  A seven = NumberList(1, 7);
  A thirteen = NumberList(1, 13);
  struct Case {
    const char* what;
    // Ignored when dynamic is set: the case with 99 here and the object -2 still finds element 12
    // of 13.
    std::int32_t index;
    bool dynamic;
    A index_object;
    A list;
    int value;  // 0: NULL
    std::vector<std::string> errors;
  };
  // Positions 5 and 6 lie on either side of the border between the head and its fragment. Cut to
  // 16 bits, 65535 would become -1 and 65537 would become 1, both valid, so the bounds check must
  // see all 32 bits. INT32_MIN has no positive counterpart to negate to. A bad index object is
  // reported even for a NULL list, which is silent when the index is good.
  const Case cases[] = {
      {"first", 1, false, A_NULL, seven, 1, {}},
      {"last of head", 5, false, A_NULL, seven, 5, {}},
      {"first of fragment", 6, false, A_NULL, thirteen, 6, {}},
      {"last", 13, false, A_NULL, thirteen, 13, {}},
      {"-1", -1, false, A_NULL, seven, 7, {}},
      {"-7", -7, false, A_NULL, seven, 1, {}},
      {"-13", -13, false, A_NULL, thirteen, 1, {}},
      {"-8 of 13", -8, false, A_NULL, thirteen, 6, {}},
      {"0", 0, false, A_NULL, seven, 0, {E5()}},
      {"8", 8, false, A_NULL, seven, 0, {E5()}},
      {"-8", -8, false, A_NULL, seven, 0, {E5()}},
      {"14", 14, false, A_NULL, thirteen, 0, {E5()}},
      {"dynamic 3", 0, true, Number(3), seven, 3, {}},
      {"dynamic -2", 99, true, Number(-2), thirteen, 12, {}},
      {"dynamic 0", 1, true, Number(0), seven, 0, {E5()}},
      {"dynamic 65535", 1, true, Number(65535), seven, 0, {E5()}},
      {"dynamic 65537", 1, true, Number(65537), seven, 0, {E5()}},
      {"dynamic -2147483648", 1, true, Number(INT32_MIN), seven, 0, {E5()}},
      {"dynamic atom", 1, true, Atom("a"), seven, 0, {E3()}},
      {"dynamic NULL", 1, true, A_NULL, seven, 0, {E3()}},
      {"dynamic atom, NULL list", 1, true, Atom("a"), A_NULL, 0, {E3()}},
      {"NULL list", 1, false, A_NULL, A_NULL, 0, {}},
      {"tree", 1, false, A_NULL, TreeOf({{"a", Number(1)}}), 0, {E4()}},
      {"number", 1, false, A_NULL, Number(1), 0, {E4()}},
      {"raw value", 1, false, A_NULL, 512, 0, {E4()}},
  };
  for (const Case& c : cases) {
    A rez = 1;
    INDXOP(c.index, c.dynamic, c.index_object, c.list, rez);
    if (c.value == 0) {
      EXPECT_EQ(rez, A_NULL) << c.what;
    } else {
      EXPECT_EQ(Value(rez), c.value) << c.what;
    }
    EXPECT_EQ(TakeErrors(), c.errors) << c.what;

    // A new object whose value occurs in neither list; reading back the same address shows that
    // SETIND stores the object itself.
    A marker = Number(100);
    SETIND(c.index, c.dynamic, c.index_object, c.list, marker);
    EXPECT_EQ(TakeErrors(), c.errors) << c.what << " (SETIND)";
    if (c.value != 0) {
      INDXOP(c.index, c.dynamic, c.index_object, c.list, rez);
      EXPECT_EQ(rez, marker) << c.what << " (SETIND)";
      // The cases share their lists, so the old value must return before the next case reads it. A
      // new number will do, because values are compared there, not addresses.
      A original = Number(c.value);
      SETIND(c.index, c.dynamic, c.index_object, c.list, original);
    }
  }
  EXPECT_EQ(Numbers(seven), (std::vector<std::int32_t>{1, 2, 3, 4, 5, 6, 7}));
}

// A NULL element still takes up a position, so a list of 40 NULLs has 40 places to assign to.
TEST_P(Operators, SetIndexStoresEveryPositionOfALongList) {
  std::vector<A> elements;
  for (int i = 0; i < 40; ++i) elements.push_back(A_NULL);
  A list = ListOf(elements);
  for (int i = 1; i <= 40; ++i) {
    A number;
    MKNUMB(i * 10, number);
    // Even positions are named from the front and odd ones from the back: 2 stays 2, while 1
    // becomes 1 - 41 = -40, the first of 40.
    SETIND(i % 2 == 0 ? i : i - 41, false, A_NULL, list, number);
  }
  std::vector<std::int32_t> expected;
  for (int i = 1; i <= 40; ++i) expected.push_back(i * 10);
  EXPECT_EQ(Numbers(list), expected);
  for (int i = 1; i <= 40; ++i) {
    A rez;
    INDXOP(i, false, A_NULL, list, rez);
    EXPECT_EQ(Value(rez), i * 10);
  }
  EXPECT_EQ(ListHeadOf(list).TOTALELNUM, 40);
  EXPECT_TRUE(TakeErrors().empty());
}

// ADDNUM changes the number object in place, so every holder of it sees the sum: 5 + 3 = 8 through
// holder_b, then 8 - 10 = -2 through the list.
TEST_P(Operators, AddNumber) {
  A shared = Number(5);
  A holder_a = shared;
  A holder_b = shared;
  ADDNUM(holder_a, 3);
  EXPECT_EQ(holder_a, shared);
  EXPECT_EQ(Value(holder_b), 8);
  A list = ListOf({shared});
  ADDNUM(holder_b, -10);
  A rez;
  INDXOP(1, false, A_NULL, list, rez);
  EXPECT_EQ(Value(rez), -2);

  // A NULL left side counts as zero and receives a new number object.
  A fresh = A_NULL;
  ADDNUM(fresh, 42);
  EXPECT_EQ(Type(fresh), NUMBER);
  EXPECT_EQ(Value(fresh), 42);

  // The sum wraps around in 32 bits in both directions and no error is reported.
  A big = Number(INT32_MAX);
  ADDNUM(big, 1);
  EXPECT_EQ(Value(big), INT32_MIN);
  ADDNUM(big, -1);
  EXPECT_EQ(Value(big), INT32_MAX);
  EXPECT_TRUE(TakeErrors().empty());

  A atom = Atom("x");
  ADDNUM(atom, 1);
  EXPECT_EQ(atom, A_NULL);
  EXPECT_EQ(TakeErrors(), (std::vector<std::string>{ErrorLine(
                              9, "Not numerical value in left side of \"+:=\" statement")}));
}

TEST_P(Operators, Concatenate) {
  A first = NumberList(1, 4);
  CONCOP(first, NumberList(5, 14));
  std::vector<std::int32_t> expected;
  for (int i = 1; i <= 14; ++i) expected.push_back(i);
  EXPECT_EQ(Numbers(first), expected);
  EXPECT_EQ(ListHeadOf(first).TOTALELNUM, 14);

  // NULL on the left becomes a new list, not a second name for three; otherwise a later append to
  // from_null would lengthen three as well.
  A from_null = A_NULL;
  A three = NumberList(1, 3);
  CONCOP(from_null, three);
  EXPECT_NE(from_null, three);
  EXPECT_EQ(Numbers(from_null), (std::vector<std::int32_t>{1, 2, 3}));

  A unchanged = three;
  CONCOP(unchanged, A_NULL);
  EXPECT_EQ(unchanged, three);
  EXPECT_EQ(ListHeadOf(three).TOTALELNUM, 3);

  A stays_null = A_NULL;
  CONCOP(stays_null, A_NULL);
  EXPECT_EQ(stays_null, A_NULL);

  // A tree on either side turns the left side into NULL, without a report.
  A with_tree = NumberList(1, 2);
  CONCOP(with_tree, TreeOf({{"a", Number(1)}}));
  EXPECT_EQ(with_tree, A_NULL);
  A tree_first = TreeOf({{"a", Number(1)}});
  CONCOP(tree_first, three);
  EXPECT_EQ(tree_first, A_NULL);
  EXPECT_TRUE(TakeErrors().empty());
}

// The list grows while it is being read, so the end must be fixed at the original length; a loop
// that ran to the current end would never finish. The lengths cover doubling within the head (1 to
// 2), out of it (3 to 6), from a full head (5) and with fragments already present.
TEST_P(Operators, ConcatenateWithItselfAppendsOnce) {
  const int lengths[] = {1, 3, 5, 6, 13, 20};
  for (int n : lengths) {
    A list = NumberList(1, n);
    CONCOP(list, list);
    std::vector<std::int32_t> expected;
    for (int round = 0; round < 2; ++round) {
      for (int i = 1; i <= n; ++i) expected.push_back(i);
    }
    EXPECT_EQ(Numbers(list), expected) << n;
    EXPECT_EQ(ListHeadOf(list).TOTALELNUM, 2 * n);
  }
}

TEST_P(Operators, CopyHasItsOwnBlocksAndSharesElements) {
  A list = NumberList(1, 13);
  A copy;
  COPYOP(list, copy);
  ListHead head = ListHeadOf(copy);
  ListHead original = ListHeadOf(list);
  EXPECT_NE(copy, list);
  EXPECT_EQ(head.TOTALELNUM, 13);
  EXPECT_EQ(head.ELNUM, 5);
  ASSERT_NE(head.NEXT, A_NULL);
  EXPECT_NE(head.NEXT, original.NEXT);
  EXPECT_EQ(ListFragmentOf(head.NEXT).NEXT, A_NULL);
  // LASTFRAGMENT must name the copy's own block. Carried over unchanged, it would send the append
  // below into a fragment of the original.
  EXPECT_EQ(head.LASTFRAGMENT, head.NEXT);
  EXPECT_EQ(Walk(copy), Walk(list));

  A extra = Number(14);
  LCONC(copy, extra);
  EXPECT_EQ(ListHeadOf(list).TOTALELNUM, 13);
  EXPECT_EQ(Walk(list).size(), 13u);
  EXPECT_EQ(Walk(copy).size(), 14u);
  SETIND(1, false, A_NULL, copy, extra);
  A rez;
  INDXOP(1, false, A_NULL, list, rez);
  EXPECT_EQ(Value(rez), 1);
  // The elements are the same objects.
  INDXOP(2, false, A_NULL, list, rez);
  A rez_copy;
  INDXOP(2, false, A_NULL, copy, rez_copy);
  EXPECT_EQ(rez, rez_copy);

  // Without fragments LASTFRAGMENT names the head itself, so here too the copy needs its own
  // address in that field.
  A single = NumberList(1, 2);
  COPYOP(single, copy);
  EXPECT_EQ(ListHeadOf(copy).LASTFRAGMENT, copy);
  EXPECT_EQ(ListHeadOf(copy).NEXT, A_NULL);
}

TEST_P(Operators, CopyOfATreeAndOfSmallObjects) {
  A tree = TreeOf({{"a", Number(1)}, {"b", Number(2)}, {"c", Number(3)}, {"d", Number(4)}});
  A copy;
  COPYOP(tree, copy);
  EXPECT_NE(copy, tree);
  EXPECT_NE(TreeHeadOf(copy).NEXT, TreeHeadOf(tree).NEXT);
  EXPECT_EQ(Walk(copy), Walk(tree));
  // The arc d sits in the second block, so removing it from the copy shows that chained blocks are
  // duplicated as well as the head.
  SETSEL(PutAtom("d"), false, A_NULL, copy, A_NULL);
  EXPECT_EQ(Selectors(tree), (std::vector<std::string>{"a", "b", "c", "d"}));
  EXPECT_EQ(Selectors(copy), (std::vector<std::string>{"a", "b", "c"}));

  A number = Number(7);
  COPYOP(number, copy);
  EXPECT_NE(copy, number);
  EXPECT_EQ(Value(copy), 7);
  // As ADDNUM works in place, this would change the original too if COPYOP had returned the same
  // object.
  ADDNUM(copy, 1);
  EXPECT_EQ(Value(number), 7);

  A atom = Atom("abc", TATOM);
  COPYOP(atom, copy);
  EXPECT_NE(copy, atom);
  EXPECT_EQ(Type(copy), TATOM);
  EXPECT_EQ(Text(copy), "abc");

  A rule;
  MPD m;
  GETS2(rule, m);
  m.SA[0] = RULEDESC;
  m.SAD->POS = 9;
  m.SAD->NAME = PutAtom("rule");
  COPYOP(rule, copy);
  EXPECT_NE(copy, rule);
  // The copy was the last allocation, so it starts 4 units before the allocation point, the size
  // of a GETS2 block.
  EXPECT_EQ(SOffset(g_sspace.allocation) - SOffset(copy), 4u);
  EXPECT_TRUE(EQOP(0, copy, rule));

  // NULL and a value that is no object address both copy to NULL.
  COPYOP(A_NULL, copy);
  EXPECT_EQ(copy, A_NULL);
  COPYOP(512, copy);
  EXPECT_EQ(copy, A_NULL);
}

// Whatever is not a number reads as 0, so the result alone cannot tell it from a number that is 0.
TEST_P(Operators, NumberValue) {
  EXPECT_EQ(NUMVAL(Number(-12)), -12);
  EXPECT_EQ(NUMVAL(A_NULL), 0);
  EXPECT_EQ(NUMVAL(Atom("x")), 0);
  EXPECT_EQ(NUMVAL(ListOf({Number(3)})), 0);
}

}  // namespace
