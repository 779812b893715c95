// The type sets after the parse and after the closure, dumped in arc order: the facts the
// parser records, the sharing of sets between nodes and tables, and what the closure adds.
#include <gtest/gtest.h>

#include <string>

#include "checker/scanner.h"
#include "config/records.h"
#include "lint/closure.h"
#include "lint/lint_trees.h"
#include "lint/parser.h"
#include "platform/testing/test_support.h"
#include "printing/object_text.h"
#include "runtime/aspace.h"
#include "runtime/sspace.h"

namespace {

using lint::A;

// Lists the selectors of a set's arcs, each after a blank, and ignores the arc values. An empty
// set gives an empty text.
std::string SetText(A set) {
  std::string text;
  for (const lint::ArcPair& arc : lint::Arcs(set)) text += " " + printing::AtomText(arc.selector);
  return text;
}

// Every set of $Tab as "rule.variable:" and its kinds, then every set of $Rules as "#rule:".
std::string Dump(const lint::Tables& tables) {
  std::string dump;
  // A rule without variables adds no line in this part and appears just in the # lines below, as R
  // does in the case with two headers of one name. Nothing is sorted, so the order in which rules
  // and variables were registered is part of what the cases check.
  for (const lint::ArcPair& rule : lint::Arcs(tables.tab)) {
    for (const lint::ArcPair& variable : lint::Arcs(rule.value)) {
      dump += printing::AtomText(rule.selector) + "." + printing::AtomText(variable.selector) +
              ":" + SetText(variable.value) + "\n";
    }
  }
  for (const lint::ArcPair& rule : lint::Arcs(tables.rules)) {
    dump += "#" + printing::AtomText(rule.selector) + ":" + SetText(rule.value) + "\n";
  }
  return dump;
}

// One small program and the exact dump expected from it.
struct SetCase {
  const char* name;
  const char* source;
  bool close;  // dump after the closure, else right after the parse
  const char* dump;
};

// In the first case 1 gives num, the empty list gives list and 'a b' gives sym; the final 2 adds
// nothing because num is already there, so the dump reads T num list sym. Cases with false pin
// what the parser alone records; those with true include what the closure carries from one set to
// another, such as the num that C shows although the number is assigned to B.
const SetCase kCases[] = {
    {"KindsInTheOrderMet", "#M $V := 1; $V !!:= (. .); $V := 'a b'; $V := 2 ##", false,
     "M.V: T num list sym\n#M: T\n"},
    {"FirstLetterOnlyForAVariableStandingAlone", "#R $Item $index $Nx := 5 $nu ##", false,
     "R.Item: T id\nR.index: T id\nR.Nx: T num\nR.nu: T num\n#R: T\n"},
    {"APrefixGivenBackKeepsItsOperatorsKind", "#R $X !. 'a' ##", false, "R.X: T list\n#R: T\n"},
    {"ANamePrefixGivesIdNumSym", "#R $K :: <. a: $V .> ##", false,
     "R.K: T id num sym\nR.V: T\n#R: T\n"},
    {"ATypedAlternativeUnitesItsPatterns", "#R $X := ( 'a b' ! 'c d' ! $Y ) ##", false,
     "R.X: T sym\nR.Y: T\n#R: T\n"},
    {"AFailedVariableAssignmentStillRegisters", "#M $X.a := 1 ##", false, "M.X: T\n#M: T\n"},
    {"ImplodeAsAPattern", "#R $X := #IMPLODE ##", false, "R.X: T sym id\n#R: T\n"},
    {"TheRightOperandOfNamingIsShared", "#M $C := $A :: $B; $B := 1 ##", true,
     "M.C: T num\nM.A: T\nM.B: T num\n#M: T\n"},
    {"TheSecondHeaderOfANameTakesItsReturns",
     "#R / RETURN 1 / ## #R / RETURN 'a b' / ## #S / $X := #R() / ##", true,
     "S.X: T sym\n#R: T sym\n#S: T\n"},
    {"LastReachesTheOtherRulesVariable",
     "#M $T := <. a: 1 .>; LAST #R $V := $T ## #R / $W := $V / ##", true,
     "M.T: T tree\nR.V: T tree\nR.W: T tree\n#M: T\n#R: T\n"},
    {"AnIfBranchWithoutStatementsIsWalkedAsEmpty",
     "#M $T := <. a: 1 .>; IF $A = 1 -> $X := $T ELSIF $A = 2 -> ELSIF $A = 3 -> $Y := $T FI ##",
     true, "M.T: T tree\nM.A: T\nM.X: T tree\nM.Y: T tree\n#M: T\n"},
    {"AForallWithoutStatementsStillTypesItsVariable",
     "#M $T := <. a: 1 .>; FORALL $K IN $T DO OD; $Z := $K ##", true,
     "M.T: T tree\nM.K: T id\nM.Z: T id\n#M: T\n"},
    {"BothPatternAssignmentsOfAnAlternative",
     "#Q ( $X := #R ! $Y := #S ) ## #R / RETURN 1 / ## #S / RETURN (. .) / ##", true,
     "Q.X: T num\nQ.Y: T list\n#Q: T\n#R: T num\n#S: T list\n"},
    {"AssignmentsWithoutColonEqualPropagateNothing",
     "#M $Y := (. .); $X !!:= $Y; $Z +:= $Y; $W := $Y + 1 ##", true,
     "M.Y: T list\nM.X: T list\nM.Z: T num\nM.W: T num\n#M: T\n"},
};

// Cases print as their names, so that the test names stay the same on every run.
void PrintTo(const SetCase& c, std::ostream* os) {
  *os << c.name;
}

// GoogleTest accepts only letters, digits and underscores in these names and needs them to be
// unique, which binds the name field of a new case.
std::string CaseName(const testing::TestParamInfo<SetCase>& info) {
  return info.param.name;
}

class TypeSetsTest : public testing::TestWithParam<SetCase> {
 protected:
  static void SetUpTestSuite() {
    // GoogleTest can run the suite setup again in the same process, for instance when tests are
    // repeated, so the static flag keeps the two spaces from being opened twice.
    static bool memory_open = false;
    if (!memory_open) {
      krolt::AINIT();
      krolt::SINIT('@');
      memory_open = true;
    }
    // Runs at each suite setup, after the spaces are open and before any test parses.
    lint::MakeWords();
  }
};

// Runs the scanner, the parser and, where asked, the closure on one source, then compares the
// whole dump, line ends included. Tables is fresh for each case, while the spaces and their atoms
// are shared by all cases.
TEST_P(TypeSetsTest, DumpsTheSetsInArcOrder) {
  const SetCase& c = GetParam();
  testing_support::ScratchWorkDir dir;
  testing_support::WriteFile(dir / "p.krl", c.source);
  krolt::ErrorRecord error{};
  A tokens = 0;
  krolt::Scan("p.krl", tokens, false, error);
  // A scanner error ends the case here, before its tokens reach the parser.
  ASSERT_TRUE(krolt::Text(error.message).empty());
  lint::Tables tables;
  A program = 0;
  // The result is not tested, because the dump reads the tables and these keep the registrations
  // even of alternatives that failed. The tree is needed just for the closure.
  lint::ParseProgram(tokens, tables, 0, program);
  if (c.close) lint::CloseTypes(program, tables);
  EXPECT_EQ(Dump(tables), c.dump);
}

// A single case can be chosen by its full name, such as
// Traps/TypeSetsTest.DumpsTheSetsInArcOrder/ImplodeAsAPattern.
INSTANTIATE_TEST_SUITE_P(Traps, TypeSetsTest, testing::ValuesIn(kCases), CaseName);

}  // namespace
