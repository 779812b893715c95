// The built-in rules by number, as a statement (BLTIN) and as a pattern element (BLTIN1),
// IMPLODE and EXPLODE, and the text forms they use.
#include "runtime/builtins.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/tests/object_memory_fixture.h"

namespace {

using namespace krolt;
using krolt_test::ObjectMemoryTest;

// Drives the built-in rules with hand-made objects and checks both the answer and the success
// flag. Apply runs a rule as a statement through BLTIN, while the pattern tests call BLTIN1 on a
// cursor and also check where the cursor stands afterwards. The helpers build the object kinds and
// turn result lists back into plain types and texts for comparison. Tests that install a parameter
// source or set the debug flag change state outside the fixture, which TearDown puts back. The
// last two tests check text functions that need no object memory, so they stand outside the
// fixture.
class Builtins : public ObjectMemoryTest {
 protected:
  // The parameter source and the debug flag are global and would leak into the next test.
  // TypeTests also sets the flag, because it runs kRuleDebug on each kind, and the first check of
  // the PARM test relies on no source being installed.
  void TearDown() override {
    SetParameterListSource(nullptr);
    g_debug_flag = false;
    ObjectMemoryTest::TearDown();
  }
  static A Descriptor(std::uint8_t type, A value) {
    Scatter();
    A object;
    MPD m;
    GETS1(object, m);
    m.SAD->DTYPE = type;
    m.SAD->NAME = value;
    return object;
  }
  // The whole first word is stored through SA before NAME is filled in through SAD. Both views
  // share one address, so a word store made later could overwrite fields already set.
  static A Rule(std::string_view name) {
    A object;
    MPD m;
    GETS2(object, m);
    m.SA[0] = RULEDESC;
    m.SAD->NAME = PutAtom(name);
    return object;
  }
  // A FATOM of the real 10.0.
  static A Ten() { return Atom(std::string("\x84\0\0\0\0\x20", 6), FATOM); }

  // The member of rez to read depends on the rule: SA when the answer is an object, NU when it is
  // a plain number, as LEN and ORD give in statement form.
  struct Result {
    bool success;
    V rez;
  };
  // Takes the rule number first, whereas BLTIN takes it last. rez starts as 1, which is neither
  // NULL nor an object built here, so a rule that fails without writing its result does not pass a
  // check for NULL.
  static Result Apply(int n, A x) {
    Result result;
    result.rez.SA = 1;
    result.success = false;
    BLTIN(result.rez, result.success, x, n);
    return result;
  }
  // The atoms of a list as (type, text) pairs; NULL elements as (0, "").
  static std::vector<std::pair<int, std::string>> AtomsOf(A list) {
    std::vector<std::pair<int, std::string>> atoms;
    for (A element : Walk(list)) {
      if (element == A_NULL) {
        atoms.emplace_back(0, "");
      } else {
        atoms.emplace_back(Type(element), Text(element));
      }
    }
    return atoms;
  }
  // IMPLODE of a list, the cursor opened on it.
  static A Implode(A list) {
    // FIRST has to set the cursor up before IMPLOD reads it. rez starts as 1 so that a NULL answer
    // proves IMPLOD wrote it.
    PTR cursor{};
    FIRST(list, cursor);
    A rez = 1;
    IMPLOD(cursor, rez);
    return rez;
  }
};
KROLT_OBJECT_SUITE(Builtins);

TEST_P(Builtins, TypeTests) {
  struct Kind {
    const char* name;
    A object;
  };
  // The order is binding, because each letter string in cases below refers to these entries by
  // position. A new kind needs a new letter at the same position in every string, as the loop
  // indexes the strings up to the size of this array.
  const Kind kinds[] = {
      {"NULL", A_NULL},
      {"raw", 512},
      {"ATOM", Atom("x", ATOM)},
      {"IDATOM", Atom("x", IDATOM)},
      {"KEYWORD", Atom("x", KEYWORD)},
      {"NUMBER", Number(1)},
      {"TATOM", Atom("x", TATOM)},
      {"FATOM", Ten()},
      {"VARDESC", Descriptor(VARDESC, PutAtom("v"))},
      {"IDVARDESC", Descriptor(IDVARDESC, PutAtom("v"))},
      {"NUMVARDESC", Descriptor(NUMVARDESC, PutAtom("v"))},
      {"RESVARDESC", Descriptor(RESVARDESC, PutAtom("v"))},
      {"RULEDESC", Rule("r")},
      {"SPECDESC", Descriptor(SPECDESC, 0)},
      {"list", ListOf({Number(1)})},
      {"tree", TreeOf({{"a", Number(1)}})},
  };
  // For each rule, the kinds (by position in kinds) it succeeds on.
  struct Case {
    int n;
    const char* succeeds;  // one letter per kind: y or n
  };
  // In the kRuleNumber row the single y is at position 5, counted from 0, which is the NUMBER
  // entry. NULL passes as an atom, a list and a tree, but not as a number or an identifier. The
  // rules given as bare numbers succeed on every kind, raw value included.
  const Case cases[] = {
      {kRuleAtom, "ynyyyyyynnnnnnnn"},
      {kRuleNumber, "nnnnnynnnnnnnnnn"},
      {kRuleIdent, "nnnynnnnnnnnnnnn"},
      {kRuleList, "ynnnnnnnnnnnnnyn"},
      {kRuleTree, "ynnnnnnnnnnnnnny"},
      {kRuleTatom, "nnnnnnynnnnnnnnn"},
      {kRuleFatom, "nnnnnnnynnnnnnnn"},
      {kRuleKeyword, "nnnnynnnnnnnnnnn"},
      {kRuleSpecdesc, "nnnnnnnnnnnnnynn"},
      {kRuleVarname, "nnnnnnnnyyyynnnn"},
      {kRuleRulename, "nnnnnnnnnnnnynnn"},
      {kRuleDebug, "yyyyyyyyyyyyyyyy"},
      {kRuleSpecToDesc, "yyyyyyyyyyyyyyyy"},
      {26, "yyyyyyyyyyyyyyyy"},
      {27, "yyyyyyyyyyyyyyyy"},
      {13, "yyyyyyyyyyyyyyyy"},
      {18, "yyyyyyyyyyyyyyyy"},
      {1, "yyyyyyyyyyyyyyyy"},
  };
  for (const Case& c : cases) {
    for (std::size_t k = 0; k < std::size(kinds); ++k) {
      Result result = Apply(c.n, kinds[k].object);
      bool expected = c.succeeds[k] == 'y';
      EXPECT_EQ(result.success, expected) << "rule " << c.n << " on " << kinds[k].name;
      // A successful test hands back the very object it was given, and a failed one gives NULL.
      // For the NULL kind both outcomes look the same here, so only the success flag tells them
      // apart.
      EXPECT_EQ(result.rez.SA, expected ? kinds[k].object : A_NULL)
          << "rule " << c.n << " on " << kinds[k].name;
    }
  }
}

TEST_P(Builtins, DebugSetsTheFlag) {
  // Cleared first so that the check can only pass if the rule itself sets the flag.
  g_debug_flag = false;
  Apply(kRuleDebug, A_NULL);
  EXPECT_TRUE(g_debug_flag);
}

TEST_P(Builtins, LenIsAPlainNumber) {
  std::string hundred(100, 'q');
  struct Case {
    const char* what;
    A x;
    std::int32_t len;
  };
  // A number's length is that of its decimal text with the minus sign, so -120 gives 4. Lists
  // count elements and trees count branches. The real counts its 6 stored bytes, not the 17
  // characters of its printed form. Kinds without a length give 0 and still succeed.
  const Case cases[] = {
      {"-120", Number(-120), 4},
      {"0", Number(0), 1},
      {"9", Number(9), 1},
      {"10", Number(10), 2},
      {"2147483647", Number(INT32_MAX), 10},
      {"-2147483648", Number(INT32_MIN), 11},
      {"NULL", A_NULL, 0},
      {"raw", 1024, 0},
      {"13 elements", NumberList(1, 13), 13},
      {"tree", TreeOf({{"a", Number(1)}, {"b", Number(1)}}), 2},
      {"atom", Atom("abc", ATOM), 3},
      {"keyword", Atom("while", KEYWORD), 5},
      {"text atom", Atom(hundred, TATOM), 100},
      {"fatom", Ten(), 6},
      {"rule", Rule("r"), 0},
      {"variable", Descriptor(VARDESC, PutAtom("v")), 0},
  };
  for (const Case& c : cases) {
    Result result = Apply(kRuleLen, c.x);
    EXPECT_TRUE(result.success) << c.what;
    // Read through NU because the statement form leaves the number itself in rez; BLTIN1 wraps the
    // same answer in a NUMBER object.
    EXPECT_EQ(result.rez.NU, c.len) << c.what;
  }
}

TEST_P(Builtins, OrdIsAPlainNumber) {
  struct Case {
    const char* what;
    A x;
    bool success;
    std::int32_t code;
  };
  // Only the first character counts, and its code is unsigned: \xFF must give 255, not -1. A
  // number fails although it has a decimal text, and a failure leaves 0 in NU.
  const Case cases[] = {
      {"abc", Atom("abc", ATOM), true, 97},
      {"keyword", Atom("Begin", KEYWORD), true, 66},
      {"text atom", Atom("\xFFxyzzy", TATOM), true, 255},
      {"number", Number(5), false, 0},
      {"fatom", Ten(), false, 0},
      {"NULL", A_NULL, false, 0},
  };
  for (const Case& c : cases) {
    Result result = Apply(kRuleOrd, c.x);
    EXPECT_EQ(result.success, c.success) << c.what;
    EXPECT_EQ(result.rez.NU, c.code) << c.what;
  }
}

TEST_P(Builtins, Chr) {
  struct Case {
    std::int32_t code;
    int type;  // 0: NULL
    std::string text;
  };
  // The atom type follows the shape of the one-character text: 65 gives "A", an IDATOM, while 49
  // gives "1", a plain ATOM because a digit cannot begin an identifier. Codes 126, 127 and 128 go
  // IDATOM, ATOM, IDATOM, so 127 is a gap in the identifier characters. Code 0 succeeds and yet
  // gives NULL.
  const Case cases[] = {
      {65, IDATOM, "A"},
      {49, ATOM, "1"},
      {97, IDATOM, "a"},
      {95, IDATOM, "_"},
      {126, IDATOM, "~"},
      {127, ATOM, "\x7F"},
      {128, IDATOM, "\x80"},
      {255, IDATOM, "\xFF"},
      {254, IDATOM, "\xFE"},
      {32, ATOM, " "},
      {0, 0, ""},
  };
  for (const Case& c : cases) {
    Result result = Apply(kRuleChr, Number(c.code));
    EXPECT_TRUE(result.success) << c.code;
    if (c.type == 0) {
      EXPECT_EQ(result.rez.SA, A_NULL) << "the text of code 0 is the empty text";
    } else {
      EXPECT_EQ(Type(result.rez.SA), c.type) << c.code;
      EXPECT_EQ(Text(result.rez.SA), c.text) << c.code;
    }
  }
  // 256 and -1 lie just outside the accepted range of 0 to 255. The atom, NULL and the raw value
  // show that the code has to come in a NUMBER object.
  const A failing[] = {Number(256), Number(-1), Atom("A"), A_NULL, 512};
  for (A x : failing) {
    Result result = Apply(kRuleChr, x);
    EXPECT_FALSE(result.success);
    EXPECT_EQ(result.rez.SA, A_NULL);
  }
}

TEST_P(Builtins, NamesToAtoms) {
  Result result = Apply(kRuleRuleToAtom, Rule("main"));
  EXPECT_TRUE(result.success);
  EXPECT_EQ(Type(result.rez.SA), IDATOM);
  EXPECT_EQ(Text(result.rez.SA), "main");
  // An atom that already has the right text is still refused: the rule converts rule descriptors,
  // not names in general. The variable rule below refuses a rule descriptor in the same way.
  EXPECT_FALSE(Apply(kRuleRuleToAtom, Atom("main")).success);

  for (std::uint8_t type : {VARDESC, IDVARDESC, NUMVARDESC, RESVARDESC}) {
    result = Apply(kRuleVarnameToAtom, Descriptor(type, PutAtom("variable")));
    EXPECT_TRUE(result.success);
    EXPECT_EQ(Type(result.rez.SA), IDATOM);
    EXPECT_EQ(Text(result.rez.SA), "variable");
  }
  result = Apply(kRuleVarnameToAtom, Rule("main"));
  EXPECT_FALSE(result.success);
  EXPECT_EQ(result.rez.SA, A_NULL);
}

TEST_P(Builtins, ContentAndTextAtom) {
  Result result = Apply(kRuleContent2, Number(-5));
  EXPECT_TRUE(result.success);
  EXPECT_EQ(Value(result.rez.SA), -5);
  result = Apply(kRuleContent2, NumberList(1, 13));
  EXPECT_EQ(Value(result.rez.SA), 13);
  A atom = Atom("abc");
  result = Apply(kRuleContent2, atom);
  // For an atom the content is its A-value taken as a number. A text of up to four characters is
  // packed into the value itself, so "abc" is 97 + 98 * 256 + 99 * 65536 = 6513249, and the cast
  // turns the signed number back into an A for the comparison.
  EXPECT_EQ(static_cast<A>(Value(result.rez.SA)), PutAtom("abc"));
  EXPECT_FALSE(Apply(kRuleContent2, A_NULL).success);
  EXPECT_FALSE(Apply(kRuleContent2, 512).success);

  result = Apply(kRuleToTatom, Atom("some text", IDATOM));
  EXPECT_TRUE(result.success);
  EXPECT_EQ(Type(result.rez.SA), TATOM);
  EXPECT_EQ(Text(result.rez.SA), "some text");
  result = Apply(kRuleToTatom, A_NULL);
  EXPECT_FALSE(result.success);
  EXPECT_EQ(result.rez.SA, A_NULL);
}

// Parameters takes no arguments, so the list it returns has to be kept at namespace scope. The
// value outlives the test that set it, hence it must be assigned anew before Parameters is
// installed as the source.
A g_parameters = A_NULL;
A Parameters() {
  return g_parameters;
}

TEST_P(Builtins, ParmGivesTheFramesParameterList) {
  // With no source installed the rule succeeds with NULL. Its argument plays no part: a number is
  // passed here and NULL further down. With a source, the answer is the same list object, not a
  // copy.
  Result result = Apply(kRuleParm, Number(1));
  EXPECT_TRUE(result.success);
  EXPECT_EQ(result.rez.SA, A_NULL);
  g_parameters = ListOf({Atom("alpha"), Number(12)});
  SetParameterListSource(Parameters);
  result = Apply(kRuleParm, A_NULL);
  EXPECT_TRUE(result.success);
  EXPECT_EQ(result.rez.SA, g_parameters);
}

TEST_P(Builtins, AsPatternElements) {
  A list = ListOf({Atom("abc", ATOM), Number(7), Atom("x")});
  PTR cursor{};
  FIRST(list, cursor);
  A rez = 1;
  bool success = false;
  // NEL is the position of the current element, counted from 1, with 0 for an exhausted cursor. A
  // match moves on and a failure stays: LEN takes it from 1 to 2, IDENT fails on the number 7 and
  // leaves 2, NUMBER moves to 3, and ORD on the last element ends at 0.
  BLTIN1(rez, success, cursor, kRuleLen);
  EXPECT_TRUE(success);
  EXPECT_EQ(Type(rez), NUMBER);
  EXPECT_EQ(Value(rez), 3);
  EXPECT_EQ(cursor.NEL, 2);
  BLTIN1(rez, success, cursor, kRuleIdent);
  EXPECT_FALSE(success);
  EXPECT_EQ(rez, A_NULL);
  EXPECT_EQ(cursor.NEL, 2);
  BLTIN1(rez, success, cursor, kRuleNumber);
  EXPECT_TRUE(success);
  EXPECT_EQ(Value(rez), 7);
  BLTIN1(rez, success, cursor, kRuleOrd);
  EXPECT_TRUE(success);
  EXPECT_EQ(Value(rez), 'x');
  EXPECT_EQ(cursor.NEL, 0);
  // kRuleAtom accepts NULL as a statement argument, so this failure shows that an exhausted cursor
  // is not treated as if it stood on a NULL element.
  BLTIN1(rez, success, cursor, kRuleAtom);
  EXPECT_FALSE(success) << "an exhausted cursor";
  EXPECT_EQ(rez, A_NULL);

  // On a tree cursor a match does not move it.
  A tree = TreeOf({{"a", Number(1)}, {"b", Number(2)}});
  FIRST(tree, cursor);
  BLTIN1(rez, success, cursor, kRuleNumber);
  EXPECT_TRUE(success);
  EXPECT_EQ(cursor.NEL, 1);
}

TEST_P(Builtins, Implode) {
  std::string forty(40, 'f');
  std::string long_text(79, 'k');
  struct Case {
    const char* what;
    A list;
    int type;  // 0: NULL
    std::string text;
    bool error25;
  };
  // Nested lists are flattened, NULL is skipped, and a tree or rule ends the text without an
  // error. An atom that would pass 80 characters is dropped whole, raises error 25 and ends the
  // work: in "81", 40 + 41 is too long, so the first 40 remain and "h" is left out although it
  // would fit. The result type follows the shape of the joined text, so 1 and 2 give the ATOM
  // "12", not a number.
  const Case cases[] = {
      {"a12b-3", ListOf({Atom("a"), Number(12), ListOf({Atom("b"), Number(-3)})}), ATOM, "a12b-3",
       false},
      {"xy", ListOf({Atom("x"), Atom("y", KEYWORD)}), IDATOM, "xy", false},
      {"12", ListOf({Number(1), Number(2)}), ATOM, "12", false},
      {"NULL skipped", ListOf({A_NULL, Atom("x"), A_NULL, Atom("_9")}), IDATOM, "x_9", false},
      {"only NULL", ListOf({A_NULL, ListOf({A_NULL})}), 0, "", false},
      {"ends at a tree", ListOf({Atom("a"), TreeOf({{"s", Number(1)}}), Atom("b")}), IDATOM, "a",
       false},
      {"ends at a rule", ListOf({Atom("a"), Rule("r"), Atom("b")}), IDATOM, "a", false},
      {"smallest number", ListOf({Number(INT32_MIN)}), ATOM, "-2147483648", false},
      {"text atom", ListOf({Atom("it's", TATOM), Atom("ok")}), ATOM, "it'sok", false},
      {"fatom", ListOf({Ten()}), ATOM, " 1.0000000000E+01", false},
      {"80 exactly", ListOf({Atom(forty), Atom(forty)}), IDATOM, forty + forty, false},
      {"81", ListOf({Atom(forty), Atom(forty + "g"), Atom("h")}), IDATOM, forty, true},
      {"81 in a nested list", ListOf({Atom(long_text), ListOf({Atom("z"), Atom("zz")}), Atom("q")}),
       IDATOM, long_text + "z", true},
      {"one long atom", ListOf({Atom(std::string(81, 'a'))}), 0, "", true},
  };
  for (const Case& c : cases) {
    A rez = Implode(c.list);
    if (c.type == 0) {
      EXPECT_EQ(rez, A_NULL) << c.what;
    } else {
      EXPECT_EQ(Type(rez), c.type) << c.what;
      EXPECT_EQ(Text(rez), c.text) << c.what;
    }
    std::vector<std::string> errors;
    if (c.error25) errors.push_back(ErrorLine(25, "Atom length more than 80 bytes in #IMPLODE "));
    // Whole vectors are compared, so a case must raise exactly the expected error once, and the
    // cases without error25 must raise none.
    EXPECT_EQ(TakeErrors(), errors) << c.what;
  }
}

TEST_P(Builtins, ImplodeStartsAtTheCursorsElementAndAdvancesIt) {
  A list = ListOf({Atom("a"), Atom("b"), Atom("c")});
  PTR cursor{};
  FIRST(list, cursor);
  // Moves past "a" before the call, so the result "bc" shows that IMPLOD starts at the current
  // element and does not go back to the head of the list.
  NEXT(cursor);
  A rez;
  IMPLOD(cursor, rez);
  EXPECT_EQ(Text(rez), "bc");
  EXPECT_EQ(cursor.NEL, 0);
}

// A tree-pattern branch's cursor holds one value and no walk: IMPLODE takes that value
// alone and leaves the cursor as it was.
TEST_P(Builtins, ImplodeOnATreeCursorTakesItsValueAlone) {
  struct Case {
    const char* what;
    A value;
    const char* text;  // nullptr: NULL
  };
  // A list held as the value is still walked inside, nested lists included, which gives "x7y". A
  // tree has no text to join and gives NULL without an error.
  const Case cases[] = {
      {"atom", Atom("ab"), "ab"},
      {"list", ListOf({Atom("x"), Number(7), ListOf({Atom("y")})}), "x7y"},
      {"NULL", A_NULL, nullptr},
      {"tree", TreeOf({{"s", Number(1)}}), nullptr},
  };
  for (const Case& c : cases) {
    PTR cursor{};
    cursor.PTRTYPE = PTRTREE;
    cursor.NEL = 1;
    cursor.CEL = c.value;
    cursor.CURFRAGMENT = 0x12345678;  // never set by a tree pattern: must not be read
    A rez = 1;
    IMPLOD(cursor, rez);
    if (c.text == nullptr) {
      EXPECT_EQ(rez, A_NULL) << c.what;
    } else {
      EXPECT_EQ(Text(rez), c.text) << c.what;
    }
    EXPECT_EQ(cursor.NEL, 1) << c.what;
    EXPECT_EQ(cursor.CEL, c.value) << c.what;
  }
  EXPECT_TRUE(TakeErrors().empty());
}

TEST_P(Builtins, Explode) {
  std::string hundred;
  for (int i = 0; i < 100; ++i) hundred += static_cast<char>('a' + i % 26);
  using Atoms = std::vector<std::pair<int, std::string>>;
  // Each character becomes an atom typed by its own shape, not by the type of the source: the
  // digits of -12 are ATOMs, and "x1+\xE9" gives a mix of both types.
  Atoms of_number = {{ATOM, "-"}, {ATOM, "1"}, {ATOM, "2"}};
  Atoms of_ident = {{IDATOM, "a"}, {IDATOM, "b"}};
  Atoms mixed = {{IDATOM, "x"}, {ATOM, "1"}, {ATOM, "+"}, {IDATOM, "\xE9"}};
  A rez;
  EXPLOD(Number(-12), rez);
  EXPECT_EQ(AtomsOf(rez), of_number);
  EXPLOD(Atom("ab"), rez);
  EXPECT_EQ(AtomsOf(rez), of_ident);
  EXPLOD(Atom("x1+\xE9", TATOM), rez);
  EXPECT_EQ(AtomsOf(rez), mixed);
  EXPLOD(Atom(hundred, KEYWORD), rez);
  Atoms atoms = AtomsOf(rez);
  // The text has 100 characters but the list stops at 80. The last atom is character 79, and 79 %
  // 26 is 1, so it is "b".
  ASSERT_EQ(atoms.size(), 80u);
  EXPECT_EQ(atoms[79].second, hundred.substr(79, 1));
  EXPLOD(Number(INT32_MIN), rez);
  EXPECT_EQ(AtomsOf(rez).size(), 11u);
  EXPLOD(Ten(), rez);
  atoms = AtomsOf(rez);
  // A real is exploded from its printed form " 1.0000000000E+01": the blank at 0, the digit at 1,
  // the point at 2, ten decimals at 3 to 12 and the "E" at 13.
  ASSERT_EQ(atoms.size(), 17u);
  EXPECT_EQ(atoms[1], (std::pair<int, std::string>{ATOM, "1"}));
  EXPECT_EQ(atoms[0], (std::pair<int, std::string>{ATOM, " "}));
  EXPECT_EQ(atoms[13], (std::pair<int, std::string>{IDATOM, "E"}));

  const A nothing[] = {A_NULL,           512,
                       NumberList(1, 2), TreeOf({{"a", Number(1)}}),
                       Rule("r"),        Descriptor(VARDESC, PutAtom("v"))};
  for (A x : nothing) {
    rez = 1;
    EXPLOD(x, rez);
    EXPECT_EQ(rez, A_NULL);
  }
}

TEST(IdentifierShape, Table) {
  struct Case {
    const char* text;
    bool identifier;
  };
  // "@" and "[" are the neighbours of "A" and "Z" in ASCII, so they catch a range that is one too
  // wide. The characters from "{" to "~" count as letters, \x7F does not, and codes from \x80 up
  // do. The literal with \xFF is split because a following 9 would be read as part of the hex
  // escape.
  const Case cases[] = {
      {"abc", true},
      {"A1", true},
      {"_x", true},
      {"~", true},
      {"{|}", true},
      {"\x80", true},
      {"x\xFF"
       "9",
       true},
      {"1a", false},
      {"a-b", false},
      {"", false},
      {"@", false},
      {"[", false},
      {"a b", false},
      {"\x7F", false},
      {"Z9_", true},
  };
  for (const Case& c : cases) EXPECT_EQ(IsIdentifierShaped(c.text), c.identifier) << c.text;
}

TEST(TextForms, NumbersAndReals) {
  EXPECT_EQ(NumberText(0), "0");
  EXPECT_EQ(NumberText(-12), "-12");
  EXPECT_EQ(NumberText(INT32_MIN), "-2147483648");
  EXPECT_EQ(NumberText(INT32_MAX), "2147483647");
  struct Case {
    double value;
    const char* text;
  };
  // The width is fixed at 17: a minus or a blank, one digit, the point, ten decimals, "E", the
  // exponent sign and two exponent digits.
  const Case cases[] = {
      {1.0, " 1.0000000000E+00"},      {-2.5, "-2.5000000000E+00"},  {0.0, " 0.0000000000E+00"},
      {1234.5, " 1.2345000000E+03"},   {0.001, " 1.0000000000E-03"}, {1.7e38, " 1.7000000000E+38"},
      {-2.9e-39, "-2.9000000000E-39"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RealText(c.value), c.text);
    EXPECT_EQ(RealText(c.value).size(), 17u);
  }
}

}  // namespace
