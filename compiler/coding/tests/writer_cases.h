// Table-driven writer tests: a case is a name, the tree text of the node and the text the
// writer must write for it; the test names come from the case names.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "compiler/coding/tests/coding_fixture.h"
#include "runtime/builtins.h"

namespace coding_test {

struct WriterCase {
  const char* name;
  const char* tree;
  const char* expected;
};

// Printed as its name, so that the names ctest lists hold no raw bytes.
inline void PrintTo(const WriterCase& c, std::ostream* os) {
  *os << c.name;
}

inline std::string CaseName(const ::testing::TestParamInfo<WriterCase>& info) {
  return info.param.name;
}

// The writer tests run in rule R (number 2) of a program whose variables are numbered as
// in its TAB: _ 0, X 1, Y 2, I 3, A 4, S 5, G (a LAST variable, GLOB2_1) 6.
class RuleWriterTest : public CodingTest, public ::testing::WithParamInterface<WriterCase> {
 protected:
  void SetUp() override {
    CodingTest::SetUp();
    using krolt::coding::g_state;
    using krolt::coding::g_tables;
    g_tables.TAB = Tree("{MAIN:{X:1} R:{_:0 X:1 Y:2 I:3 A:4 S:5 G:6} Q:{_:0}}");
    g_tables.RULENUM = Tree("{MAIN:1 R:2 Q:3}");
    g_tables.LASTVAR = Tree("{R:{G:1}}");
    g_state.rule_name = krolt::MakeTextAtom("R");
    g_state.cursor = 1;
  }
};

}  // namespace coding_test
