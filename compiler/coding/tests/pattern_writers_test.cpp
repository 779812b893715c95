// The pattern writers on single elements: each kind of element, list and tree patterns,
// repetitions, options, conditions and alternatives, compared with the Pascal they must
// give; and the writer state they leave.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "compiler/coding/dispatch.h"
#include "compiler/coding/tests/coding_fixture.h"
#include "compiler/coding/tests/pattern_cases.h"
#include "compiler/coding/writer_state.h"
#include "compiler/trees.h"
#include "runtime/operators.h"

namespace coding_test {
namespace {

using namespace krolt::coding;

// Rule r (number 2) with its variables, G among them a LAST variable, and rule q (number 5).
class PatternWriters : public CodingTest, public ::testing::WithParamInterface<PatternCase> {
 protected:
  void SetUp() override {
    CodingTest::SetUp();
    krolt::trees::SetUpWords();
    g_tables.TAB = Tree("{r:{_:0 X:1 Ident:2 Num:3 L:4 S:5 Y:6}}");
    g_tables.RULENUM = Tree("{r:2 q:5}");
    g_tables.LASTVAR = Tree("{r:{G:1}}");
    g_state.rule_name = Tree("r");
    g_state.cursor = 1;
    g_state.failure_label = Tree("101");
    g_state.nesting_depth = 0;
  }
  std::string Element(const PatternCase& c) {
    g_tables.option_s = c.option_s;
    g_tables.option_n = c.option_n;
    krolt::A node = Tree(c.node);
    return Written([&] { WritePatternElement(node); });
  }
};

std::string CaseName(const ::testing::TestParamInfo<PatternCase>& info) {
  return info.param.name;
}

TEST_P(PatternWriters, WritesTheElement) {
  EXPECT_EQ(Element(GetParam()), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Kinds, PatternWriters, ::testing::ValuesIn(kElementCases), CaseName);

INSTANTIATE_TEST_SUITE_P(Lists, PatternWriters, ::testing::ValuesIn(kListCases), CaseName);

INSTANTIATE_TEST_SUITE_P(Trees, PatternWriters, ::testing::ValuesIn(kTreeCases), CaseName);

INSTANTIATE_TEST_SUITE_P(Repetitions, PatternWriters, ::testing::ValuesIn(kRepetitionCases),
                         CaseName);

INSTANTIATE_TEST_SUITE_P(Alternatives, PatternWriters, ::testing::ValuesIn(kAlternativeCases),
                         CaseName);

// Every writer puts back the cursor, the labels, the depth and the lists it changed, however
// deeply the constructs nest.
TEST_F(PatternWriters, NestedConstructsLeaveTheWriterStateAsTheyFoundIt) {
  krolt::A node = Tree(
      "STARLIST{WORK_PL:2 LABEL:120 BODY:[TREE{WORK_PL:3 LABEL:119 BODY:[[4 LIST{WORK_PL:4 "
      "BODY:[ALTERNATIVE{metka_uspeha:118 WORK_PL:5 BODY:[[116 ATM{VAL:A mesto:3}] "
      "[117 VAR{NAME:X}]]}]}]] LOOP:[VAR{NAME:S} VAR{NAME:Y}]}]}");
  g_state.loop_exit = Tree("130");
  g_state.exclusions = {Tree("9")};
  g_state.taken_atoms = {Tree("8")};
  bool written = false;
  Written([&] { written = WritePatternElement(node); });
  EXPECT_TRUE(written);
  EXPECT_EQ(g_state.cursor, 1);
  EXPECT_EQ(krolt::NUMVAL(g_state.failure_label), 101);
  EXPECT_EQ(krolt::NUMVAL(g_state.loop_exit), 130);
  EXPECT_EQ(g_state.nesting_depth, 0);
  ASSERT_EQ(g_state.exclusions.size(), 1u);
  EXPECT_EQ(krolt::NUMVAL(g_state.exclusions[0]), 9);
  ASSERT_EQ(g_state.taken_atoms.size(), 1u);
  EXPECT_EQ(krolt::NUMVAL(g_state.taken_atoms[0]), 8);
}

// A node that is no pattern element is refused after the element's line end, and so is a
// list or tree pattern without its cursor.
TEST_F(PatternWriters, RefusesWhatIsNoPatternElement) {
  for (const char* text : {"NOSUCHKIND[T]", "LIST{BODY:[NULL[T]]}", "TREE{BODY:[[4 NULL[T]]]}",
                           "STARLIST{WORK_PL:2 BODY:[NULL[T]]}", "SPAT[NULL[T] NULL[T]]"}) {
    krolt::A node = Tree(text);
    bool written = true;
    EXPECT_EQ(Written([&] { written = WritePatternElement(node); }), "\n\n") << text;
    EXPECT_FALSE(written) << text;
  }
}

// A pattern nested past the recursion guard ends in the stack-overflow halt, not in a crash.
TEST_F(PatternWriters, NestingPastTheGuardHalts) {
  std::string text;
  for (int i = 0; i < 4001; ++i) text += "LIST{WORK_PL:2 BODY:[";
  text += "NULL[T]";
  for (int i = 0; i < 4001; ++i) text += "]}";
  krolt::A node = Tree(text);
  EXPECT_EXIT(Written([&] { WritePatternElement(node); }), ::testing::ExitedWithCode(202), "");
}

}  // namespace
}  // namespace coding_test
