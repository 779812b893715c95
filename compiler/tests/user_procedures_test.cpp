// The user procedures of the compiler passes: the module list read as whole lines, the scan
// with include lines skipped, the screen output.
#include "compiler/user_procedures.h"

#include <gtest/gtest.h>

#include <string>

#include "compiler/trees.h"
#include "platform/console_stream.h"
#include "platform/testing/test_support.h"
#include "runtime/builtins.h"
#include "runtime/lists_trees.h"
#include "runtime/tests/object_memory_fixture.h"

namespace {

using namespace krolt;
using krolt_test::ObjectMemoryTest;
using testing_support::WriteFile;

// Runs the user procedures on small files written by the tests and checks the objects they return.
// Each procedure is called with its argument first and hands back its result through the last
// parameter, where NULL also stands for failure. The cases centre on limits: line length, missing
// or empty files, and arguments of the wrong type.
class UserProcedures : public ObjectMemoryTest {};
KROLT_OBJECT_SUITE(UserProcedures);

A Lines(const std::string& name) {
  A rez = A_NULL;
  USE_LINES(MakeTextAtom(name), A_NULL, A_NULL, rez);
  return rez;
}

TEST_P(UserProcedures, LinesAreTakenWhole) {
  // With the slash this is 255 characters, the longest line the test expects to be accepted.
  std::string long_name = "/" + std::string(254, 'd');
  WriteFile("KRLCOMP.TMP", "prog\r\n\n" + long_name + "\nlast");
  // The file was written in capitals, so the name must be found regardless of letter case.
  std::vector<A> lines = trees::ElementsOf(Lines("krlcomp.tmp"));
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(krolt::TextOf(lines[0]), "prog");
  EXPECT_EQ(TypeOf(lines[0]), IDATOM);
  // The blank line keeps its place as a NULL element; the carriage return before it is not part of
  // prog.
  EXPECT_EQ(lines[1], A_NULL);
  EXPECT_EQ(krolt::TextOf(lines[2]), long_name);
  EXPECT_EQ(TypeOf(lines[2]), ATOM);
  EXPECT_EQ(krolt::TextOf(lines[3]), "last");

  // One character more, 256, and the whole result is NULL, although the first line is short
  // enough.
  WriteFile("LONG.TMP", "prog\n/" + std::string(255, 'd') + "\n");
  EXPECT_EQ(Lines("LONG.TMP"), A_NULL);
  EXPECT_EQ(Lines("MISSING.TMP"), A_NULL);
}

TEST_P(UserProcedures, ScanSkipsIncludeLines) {
  WriteFile("m.KRL", "#m\n%INCLUDE nowhere.krl\n$X := 1 ##\n");
  A tokens = A_NULL;
  USE_SCAN(MakeTextAtom("m.KRL"), A_NULL, A_NULL, tokens);
  // The five tokens come from the first and third lines. The test never creates nowhere.krl, so
  // the include must not be followed.
  EXPECT_EQ(trees::ElementsOf(tokens).size(), 5u);
  WriteFile("empty.KRL", "");
  USE_SCAN(MakeTextAtom("empty.KRL"), A_NULL, A_NULL, tokens);
  // An empty file gives an empty list, which callers can tell from the NULL of a failed call.
  EXPECT_EQ(TypeOf(tokens), LISTMAIN);
  EXPECT_TRUE(trees::ElementsOf(tokens).empty());
  A number = A_NULL;
  MKNUMB(3, number);
  USE_SCAN(number, A_NULL, A_NULL, tokens);
  EXPECT_EQ(tokens, A_NULL);
}

TEST_P(UserProcedures, WriteShowsAtomsAndNumbers) {
  A number = A_NULL;
  MKNUMB(-42, number);
  ::testing::internal::CaptureStdout();
  // Preset to a non-NULL value so that the check below proves the procedure clears it.
  A rez = number;
  USE_WRITE(MakeTextAtom("Total "), A_NULL, A_NULL, rez);
  EXPECT_EQ(rez, A_NULL);
  USE_WRITE(number, A_NULL, A_NULL, rez);
  // A list writes nothing: the expected text ends with the number from the call before.
  USE_WRITE(trees::MakeList(A_NULL, {number}), A_NULL, A_NULL, rez);
  platform::StreamFlush();
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), "Total -42");
}

}  // namespace
