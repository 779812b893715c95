// Deep equality, comparison of numbers and atoms, and the atom and typed-variable pattern
// elements, as tables of cases.
#include "runtime/compare.h"

#include <gtest/gtest.h>

#include <vector>

#include "runtime/operators.h"
#include "runtime/tests/object_memory_fixture.h"

namespace {

using namespace krolt;
using krolt_test::ObjectMemoryTest;

// Checks, mostly as tables, how objects are compared by EQOP, COMPARE, EQATOM and EQNUM, and how
// VARPAT and ATMPAT match the element under a cursor. The functions do not agree on NULL: it
// equals an empty list or tree, ranks as 0 or as the lowest text in an ordering, and matches no
// typed pattern. The helpers build heads without elements and descriptors with a chosen position,
// which the comparisons must tell apart. In the pattern tests the calls share one cursor, so each
// call depends on where the one before left it.
class Compare : public ObjectMemoryTest {
 protected:
  static A EmptyHead(std::uint8_t type) {
    A head;
    MPD m;
    GETS5(head, m);
    m.SA[0] = type;
    // A list head records its last fragment, and with no elements that is the head itself. A tree
    // head gets no such entry here.
    if (type == LISTMAIN) m.SMLD->LASTFRAGMENT = head;
    return head;
  }
  // The position is a parameter because it takes part in equality: the same name at positions 3
  // and 4 makes two different descriptors.
  static A Descriptor(std::uint8_t type, A value, std::uint16_t pos = 0) {
    Scatter();
    A object;
    MPD m;
    GETS1(object, m);
    m.SAD->DTYPE = type;
    m.SAD->POS = pos;
    m.SAD->NAME = value;
    return object;
  }
  static A Rule(std::string_view name, std::uint16_t pos) {
    A object;
    MPD m;
    GETS2(object, m);
    // The word store comes before POS and NAME, so it cannot wipe out fields that are set through
    // the other view of the same memory.
    m.SA[0] = RULEDESC;
    m.SAD->POS = pos;
    m.SAD->NAME = PutAtom(name);
    return object;
  }
};
KROLT_OBJECT_SUITE(Compare);

TEST_P(Compare, DeepEquality) {
  A empty_tree = EmptyHead(TREEMAIN);
  A emptied_tree = TreeOf({{"a", Number(1)}});
  // Storing NULL under the only selector leaves a tree object without a value, which must compare
  // equal to NULL just like a tree that never had a branch.
  SETSEL(PutAtom("a"), false, A_NULL, emptied_tree, A_NULL);
  struct Case {
    const char* what;
    A x, y;
    bool equal;
  };
  // Atoms are equal by text whatever their atom type, but variable descriptors must also agree in
  // kind and position. Equality is not transitive: an empty list and an empty tree each equal NULL
  // but not one another. Inside lists NULL and empty heads match in the same way. Trees ignore the
  // order of their branches. The raw value 512 is not even equal to itself.
  const Case cases[] = {
      {"NULL NULL", A_NULL, A_NULL, true},
      {"NULL empty list", A_NULL, EmptyHead(LISTMAIN), true},
      {"empty tree NULL", empty_tree, A_NULL, true},
      {"emptied tree NULL", emptied_tree, A_NULL, true},
      {"NULL number 0", A_NULL, Number(0), false},
      {"number 0 NULL", Number(0), A_NULL, false},
      {"NULL list", A_NULL, ListOf({A_NULL}), false},
      {"numbers", Number(7), Number(7), true},
      {"numbers differ", Number(7), Number(8), false},
      {"number atom", Number(7), Atom("x"), false},
      {"ATOM IDATOM", Atom("abc", ATOM), Atom("abc", IDATOM), true},
      {"TATOM KEYWORD", Atom("longer text", TATOM), Atom("longer text", KEYWORD), true},
      {"FATOM ATOM", Atom("abcdef", FATOM), Atom("abcdef", ATOM), true},
      {"atoms differ", Atom("abc"), Atom("abd"), false},
      {"atom number", Atom("x"), Number(7), false},
      {"variable names", Descriptor(VARDESC, PutAtom("v")), Descriptor(VARDESC, PutAtom("v")),
       true},
      {"variable kinds", Descriptor(VARDESC, PutAtom("v")), Descriptor(IDVARDESC, PutAtom("v")),
       false},
      {"variable positions", Descriptor(NUMVARDESC, PutAtom("v"), 3),
       Descriptor(NUMVARDESC, PutAtom("v"), 4), false},
      {"rule names", Rule("r", 5), Rule("r", 5), true},
      {"rule positions", Rule("r", 5), Rule("r", 6), false},
      {"special", Descriptor(SPECDESC, 0), Descriptor(SPECDESC, 0), true},
      {"lists", ListOf({Number(1), Atom("a"), ListOf({Number(2)})}),
       ListOf({Number(1), Atom("a"), ListOf({Number(2)})}), true},
      {"lists differ deep", ListOf({Number(1), ListOf({Number(2)})}),
       ListOf({Number(1), ListOf({Number(3)})}), false},
      {"lists of 13", NumberList(1, 13), NumberList(1, 13), true},
      {"lists differ at 13", NumberList(1, 13),
       ListOf({Number(1), Number(2), Number(3), Number(4), Number(5), Number(6), Number(7),
               Number(8), Number(9), Number(10), Number(11), Number(12), Number(0)}),
       false},
      {"lengths differ", NumberList(1, 3), NumberList(1, 4), false},
      {"list NULL elements", ListOf({A_NULL, EmptyHead(LISTMAIN)}),
       ListOf({EmptyHead(TREEMAIN), A_NULL}), true},
      {"trees any order",
       TreeOf({{"a", Number(1)},
               {"b", Number(2)},
               {"c", Number(3)},
               {"d", Number(4)},
               {"e", Number(5)}}),
       TreeOf({{"e", Number(5)},
               {"c", Number(3)},
               {"d", Number(4)},
               {"a", Number(1)},
               {"b", Number(2)}}),
       true},
      {"trees differ value", TreeOf({{"a", Number(1)}}), TreeOf({{"a", Number(2)}}), false},
      {"trees differ selector", TreeOf({{"a", Number(1)}}), TreeOf({{"b", Number(1)}}), false},
      {"trees differ count", TreeOf({{"a", Number(1)}}),
       TreeOf({{"a", Number(1)}, {"b", Number(1)}}), false},
      {"tree list", TreeOf({{"a", Number(1)}}), ListOf({Number(1)}), false},
      {"list tree", ListOf({Number(1)}), TreeOf({{"a", Number(1)}}), false},
      {"empty list empty tree", EmptyHead(LISTMAIN), EmptyHead(TREEMAIN), false},
      {"raw values", 512, 512, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(EQOP(0, c.x, c.y), c.equal) << c.what;
    // Equality has to be symmetric, and the swapped call also covers the mixed pairs that the
    // table lists in one order only.
    EXPECT_EQ(EQOP(0, c.y, c.x), c.equal) << c.what << " (swapped)";
  }
  A list = NumberList(1, 6);
  EXPECT_TRUE(EQOP(0, list, list));
}

TEST_P(Compare, Order) {
  A five = Number(5);
  A one = Number(1);
  A minus = Number(-3);
  A ab = Atom("ab");
  A abc = Atom("abc", ATOM);
  A b = Atom("b", TATOM);
  A longer = Atom("abcdefgh", KEYWORD);
  A high = Atom("\xE9t\xE9", ATOM);
  A list = ListOf({Number(1)});
  A fatom = Atom("abcdef", FATOM);
  struct Case {
    const char* what;
    A x, y;
    bool lt, le, gt, ge;
  };
  // Against a number NULL acts as 0, so -3 is below it and 5 above it; against an atom it is the
  // lowest text. Atoms go by character and not by length: "abcdefgh" is below "b" because "a" is
  // below "b". Codes are unsigned, so \xE9 (233) is above "a" (97). A number with an atom, two
  // lists, or anything with an FATOM gives false for all four operators, so a false "<" does not
  // imply ">=".
  const Case cases[] = {
      {"NULL 5", A_NULL, five, true, true, false, false},
      {"NULL NULL", A_NULL, A_NULL, false, true, false, true},
      {"1 5", one, five, true, true, false, false},
      {"-3 NULL", minus, A_NULL, true, true, false, false},
      {"5 5", five, Number(5), false, true, false, true},
      {"atom NULL", ab, A_NULL, false, false, true, true},
      {"NULL atom", A_NULL, ab, true, true, false, false},
      {"1 atom", one, ab, false, false, false, false},
      {"atom 1", ab, one, false, false, false, false},
      {"ab abc", ab, abc, true, true, false, false},
      {"abc b", abc, b, true, true, false, false},
      {"abc abcdefgh", abc, longer, true, true, false, false},
      {"abcdefgh b", longer, b, true, true, false, false},
      {"ab ab", ab, ab, false, true, false, true},
      {"ab same text", ab, Atom("ab", KEYWORD), false, true, false, true},
      {"unsigned codes", high, longer, false, false, true, true},
      {"short texts end at a zero", Atom(std::string_view("a\0b", 3), ATOM), Atom("a"), false, true,
       false, true},
      {"lists", list, list, false, false, false, false},
      {"fatoms", fatom, fatom, false, false, false, false},
      {"fatom NULL", fatom, A_NULL, false, false, false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(COMPARE(kLess, c.x, c.y), c.lt) << c.what << " <";
    EXPECT_EQ(COMPARE(kLessEqual, c.x, c.y), c.le) << c.what << " <=";
    EXPECT_EQ(COMPARE(kGreater, c.x, c.y), c.gt) << c.what << " >";
    EXPECT_EQ(COMPARE(kGreaterEqual, c.x, c.y), c.ge) << c.what << " >=";
    // 0 and 5 stand for operator numbers that COMPARE does not know; they must give false even for
    // equal operands.
    EXPECT_FALSE(COMPARE(0, c.x, c.y)) << c.what;
    EXPECT_FALSE(COMPARE(5, c.x, c.y)) << c.what;
  }
}

TEST_P(Compare, AtomAndNumberTests) {
  A value = PutAtom("name");
  struct Case {
    A object;
    bool is_atom;
  };
  // EQATOM takes an object and a bare A-value. Unlike EQOP, it looks at the type as well: a TATOM
  // with the same text does not match, whereas an FATOM does.
  const Case cases[] = {
      {Atom("name", ATOM), true},
      {Atom("name", IDATOM), true},
      {Atom("name", KEYWORD), true},
      {Atom("name", FATOM), true},
      {Atom("name", TATOM), false},
      {Atom("other"), false},
      {A_NULL, false},
      {Number(3), false},
      {512, false},
  };
  for (const Case& c : cases) EXPECT_EQ(EQATOM(c.object, value), c.is_atom);

  EXPECT_TRUE(EQNUM(Number(-4), -4));
  EXPECT_FALSE(EQNUM(Number(-4), 4));
  // NULL counts as 0 in COMPARE, but not here: only a NUMBER object can equal a number.
  EXPECT_FALSE(EQNUM(A_NULL, 0));
  EXPECT_FALSE(EQNUM(Atom("x"), 0));
}

TEST_P(Compare, TypedVariablePattern) {
  A list = ListOf({Atom("x"), Number(2)});
  PTR cursor{};
  FIRST(list, cursor);
  // Both outputs start with the opposite of what the first call must give, so the checks show that
  // a failed match writes them.
  A rez = 1;
  bool success = true;
  VARPAT(cursor, NUMBER, rez, success);
  EXPECT_FALSE(success);
  EXPECT_EQ(rez, A_NULL);
  // A failed match leaves the cursor on "x", which lets the next call try another type on the same
  // element. The two matches that follow move it to 2 and then, past the last element, to 0.
  EXPECT_EQ(cursor.NEL, 1);
  VARPAT(cursor, IDATOM, rez, success);
  EXPECT_TRUE(success);
  EXPECT_EQ(Text(rez), "x");
  EXPECT_EQ(cursor.NEL, 2);
  VARPAT(cursor, NUMBER, rez, success);
  EXPECT_TRUE(success);
  EXPECT_EQ(Value(rez), 2);
  EXPECT_EQ(cursor.NEL, 0);
  // An exhausted cursor fails and stays as it is.
  VARPAT(cursor, NUMBER, rez, success);
  EXPECT_FALSE(success);
  EXPECT_EQ(rez, A_NULL);
  EXPECT_EQ(cursor.NEL, 0);

  // A NULL element never matches.
  A nulls = ListOf({A_NULL});
  FIRST(nulls, cursor);
  VARPAT(cursor, NUMBER, rez, success);
  EXPECT_FALSE(success);

  // On a tree cursor a match does not move it.
  A tree = TreeOf({{"a", Number(1)}, {"b", Number(2)}});
  FIRST(tree, cursor);
  VARPAT(cursor, NUMBER, rez, success);
  EXPECT_TRUE(success);
  EXPECT_EQ(Value(rez), 1);
  // The position stays at 1 although the tree has a second branch, so a caller cannot count on a
  // match to walk a tree.
  EXPECT_EQ(cursor.NEL, 1);
}

TEST_P(Compare, AtomPattern) {
  A list = ListOf({Atom("if", KEYWORD), Atom("if", TATOM), Atom("then")});
  A value = PutAtom("if");
  PTR cursor{};
  FIRST(list, cursor);
  A rez = A_NULL;
  bool success = false;
  ATMPAT(value, cursor, rez, success);
  EXPECT_TRUE(success);
  // rez is the matched element itself, not the value searched for, so its own type KEYWORD can be
  // read from it.
  EXPECT_EQ(Type(rez), KEYWORD);
  EXPECT_EQ(cursor.NEL, 2);
  ATMPAT(value, cursor, rez, success);
  EXPECT_FALSE(success) << "a TATOM is not matched";
  EXPECT_EQ(rez, A_NULL);
  EXPECT_EQ(cursor.NEL, 2);
  // The failed match left the cursor on the TATOM, so it has to be moved by hand before "then" can
  // be tried.
  NEXT(cursor);
  ATMPAT(PutAtom("then"), cursor, rez, success);
  EXPECT_TRUE(success);
  EXPECT_EQ(cursor.NEL, 0);
  // The same value matched a moment ago; it fails now only because the cursor is exhausted.
  ATMPAT(PutAtom("then"), cursor, rez, success);
  EXPECT_FALSE(success);
}

}  // namespace
