// The numbers the analysis parser draws, case by case: cursors shared by siblings and the
// next one for a nested construct, the first cursor of the main rule and of other rules,
// labels in drawing order, constants in CONST or ACONST, variable and rule numbering, the
// error reports and the error limit. Each case parses one module and reads one number.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "compiler/analysis/constants.h"
#include "compiler/analysis/parser.h"
#include "compiler/analysis/tables.h"
#include "compiler/trees.h"
#include "compiler/user_procedures.h"
#include "platform/console_stream.h"
#include "platform/testing/test_support.h"
#include "runtime/aspace.h"
#include "runtime/blocks.h"
#include "runtime/lists_trees.h"
#include "runtime/sspace.h"
#include "runtime/text_output.h"

namespace {

using namespace krolt;
using namespace krolt::analysis;

constexpr std::int32_t kAbsent = -1;    // nothing at the end of the path
constexpr std::int32_t kNoNumber = -2;  // an object that is not a number

struct NumberCase {
  const char* name;
  const char* source;  // a main module
  const char* path;    // where the number is read (see Follow)
  std::int32_t expected;
};

void PrintTo(const NumberCase& c, std::ostream* os) {
  *os << c.name;
}

struct Parsed {
  bool ok = false;
  A rules = A_NULL;
  TableState state;
  std::string screen;
};

// Scans and parses source as the main module, with ERR open on the screen.
Parsed Parse(const std::string& source) {
  testing_support::WriteFile("m.KRL", source);
  SetUpConstants();
  ResetTextSlots();
  OPN(Acnst(kAcnstErr), Cnst(kCnstBlank));
  Parsed parsed;
  int errors = 0;
  ::testing::internal::CaptureStdout();
  parsed.ok = ParseModule(parsed.state, ScanSource("m.KRL"), true, errors, parsed.rules);
  platform::StreamFlush();
  parsed.screen = ::testing::internal::GetCapturedStdout();
  return parsed;
}

// Follows a path of steps separated by "." from the rule list: a number is a list index
// (from 0), any other step a selector. The first step may name a table instead: TAB,
// LASTVAR, CROSS, RULENUM; "#CONST" and "#ACONST" are the lengths of those lists.
std::int32_t Follow(const Parsed& parsed, const std::string& path) {
  const ProgramTables& t = parsed.state.tables;
  if (path == "#CONST") return trees::ElementsOf(t.constants).size();
  if (path == "#ACONST") return trees::ElementsOf(t.aconst).size();
  std::stringstream steps(path);
  std::string step;
  A node = parsed.rules;
  bool first = true;
  while (std::getline(steps, step, '.')) {
    if (first && step == "TAB")
      node = t.tab;
    else if (first && step == "LASTVAR")
      node = t.lastvar;
    else if (first && step == "CROSS")
      node = t.cross;
    else if (first && step == "RULENUM")
      node = RuleNumbering(t.tab);
    else if (std::isdigit(static_cast<unsigned char>(step[0]))) {
      std::vector<A> elements = trees::ElementsOf(node);
      std::size_t index = std::stoul(step);
      node = index < elements.size() ? elements[index] : A_NULL;
    } else {
      node = FindArc(node, PutAtom(step)).value;
    }
    first = false;
    if (node == A_NULL) return kAbsent;
  }
  return TypeOf(node) == NUMBER ? trees::NumberOf(node) : kNoNumber;
}

// A fresh object memory in a scratch folder for each case.
class Numbering : public ::testing::TestWithParam<NumberCase> {
 protected:
  void SetUp() override {
    SINIT('@');
    AINIT();
  }
  void TearDown() override {
    ACLOSE();
    SCLOSE();
  }
  testing_support::ScratchWorkDir dir_;
};

TEST_P(Numbering, DrawsTheNumber) {
  const NumberCase& c = GetParam();
  Parsed parsed = Parse(c.source);
  ASSERT_TRUE(parsed.ok) << parsed.screen;
  EXPECT_EQ(Follow(parsed, c.path), c.expected);
}

// Rule 0 of the list is the main rule "m"; rule 1 the rule "r" when there is one.
INSTANTIATE_TEST_SUITE_P(
    Cases, Numbering,
    ::testing::Values(
        NumberCase{"SiblingPatternsShareACursor", "#m ## #r (* a *) (* b *) ##",
                   "1.BODY.0.BODY.1.WORK_PL", 2},
        NumberCase{"NestedPatternDrawsTheNextCursor", "#m ## #r (* (* a *) *) ##",
                   "1.BODY.0.BODY.0.BODY.0.WORK_PL", 3},
        NumberCase{"MainRuleFirstCursorIsOne", "#m FORALL $X IN $Y DO OD ##", "0.BODY.0.PL", 1},
        NumberCase{"OtherRuleFirstCursorIsTwo", "#m ## #r / FORALL $X IN $Y DO OD / ##",
                   "1.BODY.0.BODY.0.PL", 2},
        NumberCase{"SiblingCallsShareTheirCursor", "#m $A := #f($B) !! #g($C) ##",
                   "0.BODY.0.praw.ARG2.PL", 1},
        NumberCase{"SiblingCallsShareTheirFlag", "#m $A := #f($B) !! #g($C) ##",
                   "0.BODY.0.praw.ARG2.FLAG", 1},
        NumberCase{"NestedCallDrawsTheNextCursor", "#m $A := #f(#g($C)) ##",
                   "0.BODY.0.praw.ARGS.0.PL", 2},
        NumberCase{"NestedCallDrawsTheNextFlag", "#m $A := #f(#g($C)) ##",
                   "0.BODY.0.praw.ARGS.0.FLAG", 2},
        NumberCase{"IfLabelIsDrawnFirst", "#m IF $A -> LOOP END ELSIF $B -> LOOP END FI ##",
                   "0.BODY.0.LABEL", 101},
        NumberCase{"IfInnerLabelsFollow", "#m IF $A -> LOOP END ELSIF $B -> LOOP END FI ##",
                   "0.BODY.0.BRANCHES.1.BODY.0.LABEL", 103},
        NumberCase{"DelimiterLabelIsOneBelow", "#m ## #r (* a * ',' ) ##",
                   "1.BODY.0.BODY.0.DELIM_LABEL", 101},
        NumberCase{"StarListLabelAfterDelimiter", "#m ## #r (* a * ',' ) ##",
                   "1.BODY.0.BODY.0.LABEL", 102},
        NumberCase{"BranchLabelComesLast", "#m ## #r (* a * ',' ) ##", "1.BODY.0.LABEL", 103},
        NumberCase{"AtomAfterEqualIsAnAtomConstant", "#m $X := $Y = abc ##", "#ACONST", 2},
        NumberCase{"AtomAfterEqualTakesNoConstantPlace", "#m $X := $Y = abc ##", "#CONST", 1},
        NumberCase{"AtomBeforePlusIsAConstantPlace", "#m $X := $Y = abc + 1 ##", "#CONST", 2},
        NumberCase{"AtomBeforePlusIsNoAtomConstant", "#m $X := $Y = abc + 1 ##", "#ACONST", 1},
        NumberCase{"QuotedAndPlainAtomShareAnIndex", "#m ## #r abc 'abc' ##",
                   "1.BODY.0.BODY.1.mesto", 2},
        NumberCase{"AlternativeFormKeepsItsCursor", "#m ## #r $X := ( a ! b ) (* c *) ##",
                   "1.BODY.0.BODY.1.WORK_PL", 3},
        NumberCase{"AlternativePatternGivesItsCursorBack", "#m ## #r ( a ! b ) (* c *) ##",
                   "1.BODY.0.BODY.1.WORK_PL", 2},
        NumberCase{"WorkPlacesStartAgainEveryStatement", "#m $A := $B + 1; $C := $D * 2 + 3 ##",
                   "0.MAXWRK", 3},
        NumberCase{"RightSideGetsASecondWorkPlace", "#m $A := $B + 1 ##", "0.MAXWRK", 2},
        NumberCase{"UnderscoreKeepsZero", "#m ## #r $ $A ##", "TAB.r._", 0},
        NumberCase{"FirstVariableAfterUnderscoreIsOne", "#m ## #r $ $A ##", "TAB.r.A", 1},
        NumberCase{"LastRegistersALaterRule", "#m $X := LAST #later $V ## #first ## #later ##",
                   "RULENUM.later", 2},
        NumberCase{"LastVariablesCountFromOne", "#m $X := LAST #r $V + LAST #r $W ## #r ##",
                   "LASTVAR.r.W", 2},
        NumberCase{"MainRuleWithoutFlagsHasNoMaxFlag", "#m ## #r a ##", "0.MAX_FLAG", kAbsent},
        NumberCase{"RuleWithoutFlagsHasMaxFlagZero", "#m ## #r a ##", "1.MAX_FLAG", 0},
        NumberCase{"MainRuleWithoutLabelsHasMaxLabel100", "#m $A := 1 ##", "0.MAXLABEL", 100},
        NumberCase{"EmptyRuleHasOneBranchLabel", "#m ## #r ##", "1.BODY.0.LABEL", 101},
        NumberCase{"BuiltinPatternMakesNoCrossEntry", "#m ## #r #LEN ##", "CROSS.r", kAbsent},
        NumberCase{"RulePatternMakesACrossEntry", "#m ## #r #r ##", "CROSS.r.r", kNoNumber},
        NumberCase{"ForallWithoutVariablesHasNoVar", "#m FORALL IN $Y DO OD ##", "0.BODY.0.VAR",
                   kAbsent},
        NumberCase{"OrdStatementHasNoTip", "#m #ORD($A) ##", "0.BODY.0.tip", kAbsent},
        NumberCase{"OrdExpressionHasATip", "#m $B := #ORD($A) ##", "0.BODY.0.praw.tip", kNoNumber},
        NumberCase{"OutputWithoutItemsHasNoArg", "#m F << ##", "0.BODY.0.arg", kAbsent},
        NumberCase{"TruthOperandOfAnOrderGetsAnObjectPlace", "#m $E := NOT $A < $B ##", "0.MAXWRK",
                   4},
        NumberCase{"TruthOperandOfAnOrderWithANumberGetsNone", "#m $E := NOT $A < 1 ##", "0.MAXWRK",
                   3},
        NumberCase{"ProductRightOfListConcatGetsAnObjectPlace", "#m $A := $B !! 2 * 3 ##",
                   "0.MAXWRK", 3},
        NumberCase{"CopyOfANumberIsTheNumber", "#m $A := COPY(1) ##", "0.BODY.0.praw.VAL", 1},
        NumberCase{"OptionalTreeBranchStartsWithItsLabel", "#m ## #r <. [ a : $X ] .> ##",
                   "1.BODY.0.BODY.0.BODY.0.0", 101},
        NumberCase{"IterativeTreeLabelFollowsItsBranchLabels",
                   "#m ## #r <* [ a : $X ], $L : $M *> ##", "1.BODY.0.BODY.0.LABEL", 102},
        NumberCase{"TwoGroupsGiveTheElementsOfOne", "#m ## #r / $A := 1 / / $B := 2 / x ##",
                   "1.BODY.0.BODY.2.mesto", 2}),
    [](const ::testing::TestParamInfo<NumberCase>& info) { return std::string(info.param.name); });

TEST(ParseErrors, ARuleWithASyntaxErrorIsReportedThreeTimesThenAborts) {
  testing_support::ScratchWorkDir dir;
  SINIT('@');
  AINIT();
  Parsed parsed = Parse("#m ##\n#r\n  $A / RETURN ) / ##\n#s ##\n");
  const std::string report =
      "\nERROR : COMPILATION ERROR IN KROLT, RULE #r NUMBER  2 \n        TRY CHECK IT ";
  EXPECT_FALSE(parsed.ok);
  EXPECT_EQ(parsed.rules, A_NULL);
  EXPECT_EQ(parsed.screen, std::string(54, ' ') + "#m\n" + std::string(54, ' ') + "#r" + report +
                               std::string(33, ' ') + "#r" + report + std::string(33, ' ') + "#r" +
                               report + "\nCOMPILATION ABORTED - TOO MUCH (>2) ERRORS ");
  ACLOSE();
  SCLOSE();
}

}  // namespace
