// The item emitter: the new-line and blank flags and the line break at 80 of blank-flagged
// items, for literals, objects, numbers and operand texts.
#include "compiler/coding/emitter.h"

#include "compiler/coding/tests/coding_fixture.h"

namespace coding_test {
namespace {

using namespace krolt::coding;

TEST_F(CodingTest, FlagsMapOntoLineEndsAndBlanks) {
  std::string text = Written([] {
    Lit("BEGIN", kLineBlank);
    Lit("X");
    Lit(":=", kBlank);
    Num(101, kBlank);
    Obj(Tree("wrk3"), kBlank);
    LineEnd();
    Obj(krolt::A_NULL, kBlank);
    Emit(Join({Object(Tree("wrk3")), Text(".SA")}), kLineBlank);
  });
  EXPECT_EQ(text, "\nBEGIN X:= 101 wrk3 \n\nwrk3 .SA \n");
}

TEST_F(CodingTest, BlankFlaggedItemsBreakAt80AndOthersNever) {
  std::string thirty(30, 'a');
  std::string text = Written([&] {
    Lit(thirty, kLineBlank);
    Lit(thirty, kBlank);
    Lit(thirty, kBlank);
    Lit(thirty);
    Lit(thirty);
    Lit(thirty);
  });
  std::string a = thirty + " ";
  EXPECT_EQ(text, "\n" + a + a + "\n" + a + thirty + thirty + thirty + "\n");
}

TEST_F(CodingTest, OperandPiecesBreakBetweenEachOther) {
  std::string text = Written([] {
    Lit(std::string(74, 'x'), kLineBlank);
    Emit(Join({Text("0,TRUE,"), Object(Tree("wrk12")), Text(".SA,")}), kBlank);
  });
  EXPECT_EQ(text, "\n" + std::string(74, 'x') + " \n0,TRUE, wrk12 .SA, \n");
}

}  // namespace
}  // namespace coding_test
