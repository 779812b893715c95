// Every numbered error that checked source can reach: the exact error line (number, the
// variable part, the text), the file that holds the error and its position.
#include <gtest/gtest.h>
#include <pthread.h>

#include <cstddef>
#include <string>
#include <vector>

#include "checker/tests/check_harness.h"
#include "platform/testing/test_support.h"
#include "runtime/errors.h"
#include "runtime/lists_trees.h"
#include "runtime/tests/test_helpers.h"

namespace {

using krolt_test::CheckSources;

// Each row is one program and the one error it must give. The checker's position is a single
// number, line * 80 + column, split here into its two parts. The scanner gives the marker that
// opens an included file a position without a line, so "%INCLUDE b.krl", 14 characters long,
// yields position 15, written 0, 15 in the table.
struct ErrorCase {
  const char* main;     // main.krl
  // The comparison is exact, so doubled and trailing blanks in the texts must stay as they are.
  // The variable part shows the name as the scanner stores it: a bare $ is kept as "_", which is
  // why error 408 reads "$_".
  const char* message;  // the whole error line
  // Counts from 1. It is 0 for an error at an include marker, and also where the error belongs to
  // no token, as with an empty program or one that ends before its "##". Many rows break the line
  // just before the offending token, so that the line number alone tells it from its neighbours.
  int line;
  int column;
  // The default lets rows without an include end after the column.
  const char* include = nullptr;  // b.krl, when the program includes it
};

// Programs of the main rule alone, or with a rule R, each with one error.
const ErrorCase kCases[] = {
    {"", "21 RULE NAME '#...' NOT FOUND IN THE BEGINNING OF THE  MAIN RULE", 0, 0},
    {"%INCLUDE b.krl\n#M ##\n", "21 RULE NAME '#...' NOT FOUND IN THE BEGINNING OF THE  MAIN RULE",
     0, 15, "#B ##\n"},
    {"#M\n$X := 1\n;;\n", "22 SYMBOL '##' NOT FOUND AFTER THE MAIN RULE", 3, 1},
    {"#M\n$X := 1\n/\n", "22 SYMBOL '##' NOT FOUND AFTER THE MAIN RULE", 3, 1},
    {"#LEN ##\n", "23 MAIN RULE NAME IS BUILT-IN RULE NAME", 1, 1},
    {"#M ##\nfoo ##\n", "3 RULE NAME '#...' NOT FOUND IN THE BEGINNING OF THE RULE", 2, 1},
    {"#M ##\n$X ##\n", "3 $X RULE NAME '#...' NOT FOUND IN THE BEGINNING OF THE RULE", 2, 4},
    {"#M ##\n#R / $X := 1\n##\n", "30 ENDING '/' NOT FOUND AFTER LIST OF STATEMENTS", 3, 1},
    {"#M ##\n#R (. a\n##\n", "31 SYMBOL '.)' MATCHING '(.' WAS NOT FOUND", 3, 1},
    {"#M ##\n#R a\n%INCLUDE b.krl\n##\n", "37 UNEXPECTED ELEMENT IN PATTERN", 0, 15, "#B ##\n"},
    {"#M ##\n#R a\n:= ##\n", "38 UNEXPECTED KEYWORD OR SYMBOL IN PATTERN", 3, 1},
    {"#M ##\n#R <* a : $X, $S : $V,\nb : 1 *> ##\n",
     "40 UNEXPECTED BRANCH FOUND IN TREE PATTERN AFTER VARIABLE  $A:...", 3, 1},
    {"#M ##\n#R <. $S\n: $V .> ##\n", "41 $S VARIABLES NOT ALLOWED IN TREE PATTERN  <. $A : ...", 3,
     1},
    {"#M ##\n#R <* [ $S\n: $V ] *> ##\n",
     "42 $S VARIABLES NOT ALLOWED IN TREE PATTERN  <. ... [ $A : ..]", 3, 1},
    {"#M ##\n#R <.\n#Q : a .> ##\n",
     "43 ONLY VARIABLES AND IDENTIFIERS ALLOWED AS BRANCH NAME IN TREE PATTERN", 3, 1},
    {"#M ##\n#R <. a\nb .> ##\n", "44 SYMBOL ':' NOT FOUND IN TREE PATTERN", 3, 1},
    {"#M ##\n#R <. a : 1 2\n.> ##\n", "45 ONLY ONE PATTERN AS BRANCH VALUE IN TREE PATTERN ALLOWED",
     3, 1},
    {"#M ##\n#R <. a : .> ##\n", "45 ONLY ONE PATTERN AS BRANCH VALUE IN TREE PATTERN ALLOWED", 2,
     11},
    {"#M ##\n#R <. [ a : 1\n.> ##\n", "46 SYMBOL ']' MATCHING ']' NOT FOUND IN TREE PATTERN", 3, 1},
    {"#M ##\n#R <. a : 1\n] .> ##\n", "47 SYMBOL '.>', '*>' OR ',' MUST BE AFTER BRANCH PATTERN", 3,
     1},
    {"#M ##\n#R <* $S : $V\n.> ##\n", "48 PATTERN  <* ... .> NOT ALLOWED", 3, 1},
    {"#M ##\n#R <. a : 1\n*> ##\n", "49 PATTERN  <. ... *> NOT ALLOWED", 3, 1},
    {"#M ##\n#R <* a : 1\n*> ##\n", "50 A VARIABLE NOT FIND IN THE LAST BRANCH OF  <* ... *>", 3,
     1},
    {"#M ##\n#R <* a:1, b:2, c:3, d:4, e:5, $S:$V\n*> ##\n",
     "51 NO MORE THAN 5 BRANCHES IN  <* ... *> ALLOWED", 3, 1},
    {"#M ##\n#R $X ::\n#Q ##\n", "52 SYMBOL '::' NOT ALLOWED BEFORE RULE NAME", 3, 1},
    {"#M ##\n#R $X ::\n( a ) ##\n", "53 SYMBOL '::' NOT ALLOWED BEFORE '('", 3, 1},
    {"#M ##\n#R (*\n*) ##\n", "54 MUST BE AT LEAST ONE PATTERN OR ACTION WITHIN (* *)", 3, 1},
    {"#M ##\n#R (+\n+) ##\n", "55 MUST BE AT LEAST ONE PATTERN OR ACTION WITHIN (+ +)", 3, 1},
    {"#M ##\n#R [\n] ##\n", "56 MUST BE AT LEAST ONE PATTERN OR ACTION WITHIN [ ]", 3, 1},
    {"#M ##\n#R <.\n.> ##\n", "57 EMPTY TREE PATTERN IS NOT ALLOWED", 3, 1},
    {"#M ##\n#R $X ::\n[ a ] ##\n", "58 SYMBOL '::' IS NOT ALLOWED IN THIS POSITION", 3, 1},
    {"#M ##\n#R $X :: a ##\n", "58 SYMBOL '::' IS NOT ALLOWED IN THIS POSITION", 2, 10},
    {"#M ##\n#R (\n) ##\n", "59 EMPTY ALTERNATIVE IN (..!..) OR EMPTY () ARE NOT ALLOWED", 3, 1},
    {"#M ##\n#R ( a !\n! b ) ##\n", "59 EMPTY ALTERNATIVE IN (..!..) OR EMPTY () ARE NOT ALLOWED",
     3, 1},
    {"#M ##\n#R a\n) ##\n", "61 SYMBOL ';;' OR '##' EXPECTED", 3, 1},
    {"#M ##\n#R a ONFAIL FAIL\n/ ##\n", "61 SYMBOL ';;' OR '##' EXPECTED", 3, 1},
    {"#M ##\n#LEN ##\n", "65 THIS RULE NAME IS BUILT-IN RULE NAME", 2, 1},
    {"#M ##\n#R (* a *\n:= ) ##\n", "71 WRONG DELIMITER IN (*...* .. ) PATTERN", 3, 1},
    {"#M ##\n#R (* a * ','\nb ##\n", "72 SYMBOL ')' EXPECTED IN (*...* .. ) PATTERN", 3, 1},
    {"#M ##\n#R (* a\n##\n", "73 SYMBOL '*)' MATCHING '(*' NOT FOUND", 3, 1},
    {"#M ##\n#R (+ a +\n:= ) ##\n", "74 WRONG DELIMITER IN (+...+ .. )", 3, 1},
    {"#M ##\n#R (+ a + ','\nb ##\n", "75 SYMBOL ')' EXPECTED IN (+...+ .. ) PATTERN", 3, 1},
    {"#M ##\n#R (+ a\n##\n", "76 SYMBOL '+)' MATCHING '(+' NOT FOUND", 3, 1},
    {"#M ##\n#R [ a\n##\n", "77 SYMBOL ']'  MATCHING '['  NOT FOUND", 3, 1},
    {"#M ##\n#R ( a b\n! c ) ##\n", "81 ONLY ONE ELEMENT MIGHT BE IN EVERY PART OF (..!..!..!..)",
     3, 1},
    {"#M ##\n#R ( a ! b c\n) ##\n",
     "82 ONLY ONE ELEMENT MIGHT BE IN THE LAST PART OF (..!..!..!..)", 3, 1},
    {"#M ##\n#R ( a\n##\n", "83 UNEXPECTED SYMBOL IN PATTERN (..!..!..!..)", 3, 1},
    {"#M ##\n#R ( a !\n) ##\n", "84 UNEXPECTED  '!' FOUND IN PATTERN (..!..!..!..)", 3, 1},
    {"#M ##\n#R V'\na ##\n", "86 SYMBOL '(' EXPECTED AFTER S' OR V'", 3, 1},
    {"#M ##\n#R S'( a\n##\n", "87 SYMBOL ')' EXPECTED AFTER S'(... OR  V'(...", 3, 1},
    {"#M ##\n#R $X\n+ a ##\n",
     "91 $X ASSIGNMENT SYMBOL ':=' EXPECTED AFTER '!!', '!.', '++' OR '+'", 3, 1},
    {"#M\n$Y := 1\n$X := 5 ##\n", "201 $X SYMBOL 'FI','OD', '/', '##' OR  ';;' EXPECTED", 3, 4},
    {"#M\nFAIL\nFI ##\n", "201 SYMBOL 'FI','OD', '/', '##' OR  ';;' EXPECTED", 3, 1},
    {"#M IF 1\nFI ##\n", "202 SYMBOL '->' AFTER 'IF' EXPECTED", 2, 1},
    {"#M IF 1 -> FAIL\n##\n", "203 SYMBOL 'FI' AFTER 'IF...->' EXPECTED", 2, 1},
    {"#M IF 1 -> FAIL ELSIF 2\nFI ##\n", "205 SYMBOL '->' AFTER 'ELSIF' EXPECTED", 2, 1},
    {"#M IF 1 -> FAIL ELSIF 2 -> FAIL\n##\n", "206 SYMBOL 'FI' AFTER 'ELSIF...->' EXPECTED", 2, 1},
    {"#M IF 1 -> FAIL ELSIF 2 ->\nFI ##\n", "207 STATEMENT EXPECTED AFTER 'ELSIF..->'", 2, 1},
    {"#M LOOP FAIL\n##\n", "208 SYMBOL 'END' MATCHING 'LOOP' NO FOUND", 2, 1},
    {"#M IF 1 ->\nFI ##\n", "209 STATEMENT EXPECTED AFTER 'IF..->'", 2, 1},
    {"#M FORALL\nIN t DO OD ##\n", "210 VARIABLE NAME OR \"BRANCHES\" OR \"SELECTORS\" EXPECTED", 2,
     1},
    {"#M FORALL $S\nDO OD ##\n", "211 SYMBOL 'IN' AFTER 'FORALL' EXPECTED", 2, 1},
    {"#M FORALL $S IN t\nOD ##\n", "212 SYMBOL 'DO' AFTER 'FORALL...IN' EXPECTED", 2, 1},
    {"#M FORALL $S IN t DO FAIL\n##\n", "213 SYMBOL 'OD' OR ';' EXPECTED AFTER FORALL..DO...", 2,
     1},
    {"#M $X\n= 1 ##\n", "215 SYMBOL ':=' EXPECTED AFTER THIS OBJECT", 2, 1},
    {"#M $X +\n1 ##\n", "216 ASSIGNMENT SYMBOL ':=' EXPECTED AFTER '!!','!.','+' OR '++'", 2, 1},
    {"#M FORALL SELECTORS\nIN t DO OD ##\n", "217 VARIABLE EXPECTED AFTER \"SELECTORS\" ", 2, 1},
    {"#M FORALL $S BRANCHES\nIN t DO OD ##\n", "218 VARIABLE EXPECTED AFTER \"BRANCHES\" ", 2, 1},
    {"#M LOAD\n'f' ##\n", "220 VARIABLE EXPECTED AFTER 'LOAD'", 2, 1},
    {"#M SAVE\n'f' ##\n", "221 VARIABLE EXPECTED AFTER 'SAVE'", 2, 1},
    {"#M OPEN $X\n'f' ##\n", "222 $X FILE IDENTIFIER  EXPECTED AFTER 'OPEN'", 2, 1},
    {"#M CLOSE\n1 ##\n", "223 FILE IDENTIFIER  EXPECTED AFTER 'CLOSE'", 2, 1},
    {"#M a\n:= 1 ##\n", "224 WRONG BEGINNING OF THE STATEMENT", 2, 1},
    {"#M #R(x).y\n##\n#R ##\n", "225 UNEXPECTED SYMBOL AFTER RULE CALL #..(..)", 2, 1},
    {"#M $X := ( 1\n##\n", "301 SYMBOL ')' EXPECTED", 2, 1},
    {"#M $X := LAST $Y\n##\n", "302 $Y RULE NAME #... EXPECTED AFTER 'LAST'", 2, 1},
    {"#M $X := LAST #M\n1 ##\n", "303 VARIABLE NAME $... EXPECTED AFTER 'LAST #...'", 2, 1},
    {"#M $X := LAST\n#LEN $Y ##\n", "304 BUILT-IN RULE NOT ALLOWED IN 'LAST'", 2, 1},
    {"#M $X := #CALL_PAS(\nx 1) ##\n", "305 NUMERIC CONSTANT EXPECTED IN #CALL_PAS(..) ", 2, 1},
    {"#M $X := COPY\n1 ##\n", "313 SYMBOL '(' EXPECTED AFTER 'COPY'", 2, 1},
    {"#M $X := COPY(1\n##\n", "314 SYMBOL ')' EXPECTED AFTER 'COPY (...'", 2, 1},
    {"#M $X := $Y[1\n##\n", "321 SYMBOL ']' MATCHING '[' NOT FOUND IN EXPRESSION", 2, 1},
    {"#M F << a\n, b ##\n", "323 UNEXPECTED SYMBOL (END OF '<<'-STATEMENT NOT FOUND)", 2, 1},
    {"#M NULL\n:= a ##\n", "324 NULL OR A'... NOT ALLOWED IN THE LEFT  SIDE OF THE ASSIGNMENT", 2,
     1},
    {"#M $X := #R\n##\n", "325 SYMBOL '(' EXPECTED AFTER RULE CALL IN EXPRESSION", 2, 1},
    {"#M $X := 1;\n%INCLUDE b.krl\n##\n", "327 WRONG OBJECT OR SYMBOL IN EXPRESSION", 0, 15,
     "#B ##\n"},
    {"#M $X := <. a\nb .> ##\n", "329 SYMBOL ':' EXPECTED IN <. ... .> CONSTRUCTOR", 2, 1},
    {"#M $X := <. a : 1\nb : 2 .> ##\n", "330 SYMBOL ',' OR '.>' EXPECTED IN <. ... .> CONSTRUCTOR",
     2, 1},
    {"#M $X := <. a : 1 ,\n.> ##\n", "331 SYMBOL ',' IS UNEXPECTED", 2, 1},
    {"#M ##\n#R <. a : 1 ,\n.> ##\n", "331 SYMBOL ',' IS UNEXPECTED", 3, 1},
    {"#M ##\n#R ##\n#R ##\n", "405 RULE WAS DEFINED TWO TIMES (THIS IS THE SECOND) ", 3, 1},
    {"#M ##\n#R\n#M ##\n", "407 CALL OF THE MAIN RULE NOT ALLOWED ", 3, 1},
    {"#M $X := #M() ##\n", "407 CALL OF THE MAIN RULE NOT ALLOWED ", 1, 10},
    {"#M $\n:= 1 ##\n", "408 $_ VARIABLE $ NOT ALLOWED IN THE MAIN RULE", 2, 1},
    {"#M $X := $$\n##\n", "409 VARIABLE $$ NOT ALLOWED IN THE MAIN RULE", 2, 1},
    {"#M $X := 1\n", "699 UNEXPECTED END OF PROGRAM", 0, 0},
    {"#M ##\n#R", "699 UNEXPECTED END OF PROGRAM", 0, 0},
    {"#M ##\n#R #Q ##\n", "406 THIS RULE WAS NOT DEFINED IN PROGRAM", 2, 4},
    {"#M ##\n#R (* a * #ORD ) ##\n", "406 THIS RULE WAS NOT DEFINED IN PROGRAM", 2, 11},
};

// A case shows in the test list as its message.
void PrintTo(const ErrorCase& c, std::ostream* out) {
  *out << ::testing::PrintToString(std::string(c.message));
}

// Holds no state of its own; TEST_P needs a class tied to the parameter type, and a row brings
// everything its test uses.
class ParseErrorTest : public ::testing::TestWithParam<ErrorCase> {};

// The four checks are EXPECT, not ASSERT, so a row with a wrong message still shows its file and
// position. Each prints the program, because the test name is built from the message and doesn't
// show the source.
TEST_P(ParseErrorTest, ReportsTheErrorLineAndPosition) {
  const ErrorCase& c = GetParam();
  std::map<std::string, std::string> files = {{"main.krl", c.main}};
  // Building a std::string from a null pointer is undefined, so the pointer is tested before the
  // assignment.
  if (c.include != nullptr) files["b.krl"] = c.include;
  krolt_test::CheckOutcome outcome = CheckSources(files);
  EXPECT_EQ(outcome.message, c.message) << c.main;
  // This holds for the rows with b.krl too: their offending token is the marker that opens b.krl,
  // and that marker still belongs to the including file.
  EXPECT_EQ(outcome.file, "main.krl") << c.main;
  EXPECT_EQ(outcome.line, c.line) << c.main;
  EXPECT_EQ(outcome.column, c.column) << c.main;
}

INSTANTIATE_TEST_SUITE_P(Table, ParseErrorTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<ErrorCase>& info) {
                           // The index goes in with the message because messages repeat in the
                           // table (error 45 stands there twice), while gtest demands distinct
                           // test names within a suite.
                           return testing_support::CaseName(info.param.message, info.index);
                         });

// A correct program is known by its empty message alone. File and position are compared with
// special constants, not with zero, because position 0 is a real result for some errors.
TEST(ParseErrors, CorrectProgramLeavesTheErrorFileAndPosition) {
  krolt_test::CheckOutcome outcome = CheckSources({{"main.krl", "#M #R(1) ##\n#R $X ##\n"}});
  EXPECT_EQ(outcome.message, "");
  EXPECT_EQ(outcome.file, krolt_test::kUntouchedFile);
  // Line and column are joined again into the packed position, since the constant is one number
  // and not a pair.
  EXPECT_EQ(outcome.line * 80 + outcome.column, krolt_test::kUntouchedPosition);
}

// Programs of main.krl including a.krl between rules: the error names the file that holds it.
struct IncludeCase {
  const char* main;
  const char* included;  // a.krl
  const char* message;
  // Unlike in the first table, the file varies by row: it is the one being read where the
  // offending token stood, even if the rule is only judged later.
  const char* file;
  int line;
  int column;
};

// The rows put the error inside a.krl, or in main.krl after a.krl has ended. The second kind fails
// if the checker doesn't return to the including file at the closing marker.
const IncludeCase kIncludeCases[] = {
    // A rule never defined is reported at its first call, in the file of the call.
    {"#M ##\n%INCLUDE a.krl\n#Z #Q ##\n", "#A\n  #Q ;; #Q ##\n",
     "406 THIS RULE WAS NOT DEFINED IN PROGRAM", "a.krl", 2, 3},
    {"#M ##\n%INCLUDE a.krl\n#Z\n(. ##\n", "#A ##\n", "31 SYMBOL '.)' MATCHING '(.' WAS NOT FOUND",
     "main.krl", 4, 4},
    {"#M ##\n%INCLUDE a.krl\n#Z ##\n", "#A\n  ( ) ##\n",
     "59 EMPTY ALTERNATIVE IN (..!..) OR EMPTY () ARE NOT ALLOWED", "a.krl", 2, 5},
};

// gtest finds this overload by argument-dependent lookup, so it must stay in the namespace of
// IncludeCase. Without it a failing row would be printed as the raw bytes of the struct.
void PrintTo(const IncludeCase& c, std::ostream* out) {
  *out << ::testing::PrintToString(std::string(c.message));
}

class IncludeErrorTest : public ::testing::TestWithParam<IncludeCase> {};

// Line and column alone could match a place in the wrong file, so the file name is checked along
// with them.
TEST_P(IncludeErrorTest, NamesTheFileThatHoldsTheError) {
  const IncludeCase& c = GetParam();
  krolt_test::CheckOutcome outcome = CheckSources({{"main.krl", c.main}, {"a.krl", c.included}});
  EXPECT_EQ(outcome.message, c.message);
  EXPECT_EQ(outcome.file, c.file);
  EXPECT_EQ(outcome.line, c.line);
  EXPECT_EQ(outcome.column, c.column);
}

INSTANTIATE_TEST_SUITE_P(Table, IncludeErrorTest, ::testing::ValuesIn(kIncludeCases),
                         [](const ::testing::TestParamInfo<IncludeCase>& info) {
                           return testing_support::CaseName(info.param.message, info.index);
                         });

// A rule with the given number of distinct named variables.
std::string RuleWithVariables(int count) {
  std::string text = "#M ##\n#R";
  // A line break follows every tenth variable because the scanner cuts a line after 145
  // characters. Ten names of the longest form, such as " $V254", take 60 characters; all of them
  // on one line would lose the tail and the closing "##".
  for (int i = 1; i <= count; ++i) text += " $V" + std::to_string(i) + (i % 10 == 0 ? "\n" : "");
  return text + " ##\n";
}

// Tests both sides of the limit: 254 distinct names pass, and one more gives error 504. The names
// must differ, since the limit is on distinct variables and not on their uses.
TEST(ParseErrors, AtMost254NamedVariablesInARule) {
  EXPECT_EQ(CheckSources({{"main.krl", RuleWithVariables(254)}}).message, "");
  krolt_test::CheckOutcome outcome = CheckSources({{"main.krl", RuleWithVariables(255)}});
  EXPECT_EQ(outcome.message, "504 MORE THAN 255 VARIABLES IN RULE");
  // Neither part is negative, so a sum of 0 means both are 0: this error is tied to no token.
  EXPECT_EQ(outcome.line * 80 + outcome.column, 0);
}

// A main rule and further rules, all defined, with the given number of rule names in all.
std::string ProgramWithRules(int count) {
  std::string text = "#M ##\n";
  // Counting starts at 2 because #M is the first rule name, so a count of 1000 gives #M and #R2 to
  // #R1000. Ten rules share a line to stay within two scanner limits: 145 characters a line, and
  // 800 lines a file, which one rule a line would pass.
  for (int i = 2; i <= count; ++i)
    text += "#R" + std::to_string(i) + (i % 10 == 0 ? " ##\n" : " ## ");
  return text;
}

// The program with 1000 names must pass whole, which shows that error 505 comes from the one added
// rule and not from the layout of the text.
TEST(ParseErrors, AtMost1000RulesInAProgram) {
  EXPECT_EQ(CheckSources({{"main.krl", ProgramWithRules(1000)}}).message, "");
  krolt_test::CheckOutcome outcome = CheckSources({{"main.krl", ProgramWithRules(1001)}});
  EXPECT_EQ(outcome.message, "505 MORE THAN 1000 RULES IN PROGRAM");
  EXPECT_EQ(outcome.line * 80 + outcome.column, 0);
}

// The scanner makes no real-number constants, so the test turns the atom ',' of the scanned
// tokens into one: a real number is a constant everywhere but not an iteration delimiter.
TEST(ParseErrors, RealNumberIsNoIterationDelimiter) {
  // The two forms have the same layout, so the delimiter stands at column 11 in both and one
  // position check serves them.
  for (const char* form : {"(* a * ',' )", "(+ a + ',' )"}) {
    krolt_test::CheckDirectory dir;
    dir.Write("main.krl", std::string("#M ##\n#R ") + form + " ##\n");
    krolt::ErrorRecord error{};
    krolt::A tokens = 0;
    krolt::Scan("main.krl", tokens, false, error);
    // Stops here if scanning failed, since the token list would then be incomplete. It also shows
    // that the record holds no message before Compile gets the same record.
    ASSERT_EQ(krolt::Text(error.message), "");
    krolt::PTR walk;
    // FIRST sets up the walk before NEL is read, and NEXT moves it on; NEL is 0 once the list is
    // exhausted.
    for (krolt::FIRST(tokens, walk); walk.NEL != 0; krolt::NEXT(walk)) {
      krolt::MPD address;
      // The address leads to the token itself, so the assignment below changes the list that
      // Compile reads later.
      krolt::POINTS(walk.CEL, address);
      // The comma in quotes is the one ATOM in this source: the letter a is scanned as IDATOM and
      // stays as it is. Only the tag is replaced; the rest of the token keeps what the scanner
      // wrote.
      if (address.SA[0] == krolt::ATOM) address.SA[0] = krolt::FATOM;
    }
    krolt::A code = 0;
    krolt::Compile(tokens, code, krolt::Action::kCheck, "main", error);
    // The second character of the form, '*' or '+', tells which kind of iteration it is and so
    // which message is due.
    std::string expected = form[1] == '*' ? "71 WRONG DELIMITER IN (*...* .. ) PATTERN"
                                          : "74 WRONG DELIMITER IN (+...+ .. )";
    EXPECT_EQ(krolt::Text(error.message), expected);
    EXPECT_EQ(krolt::Get(error.position), 2 * 80 + 11);
  }
}

}  // namespace

namespace {

// A main rule assigning 1 inside depth parentheses, a hundred to a line.
std::string NestedParentheses(int depth) {
  std::string text = "#M $X :=\n";
  // A hundred parentheses a line stay under the scanner's cut at 145 characters. Depth 5000 makes
  // 50 lines each way, far from the limit of 800 lines.
  for (int i = 1; i <= depth; ++i) text += i % 100 == 0 ? "(\n" : "(";
  text += "1";
  for (int i = 1; i <= depth; ++i) text += i % 100 == 0 ? ")\n" : ")";
  return text + " ##\n";
}

// Runs work on a thread with a stack of 64 MiB: nesting just below the level guard needs more
// than the 8 MiB of a main thread in a build with larger frames (a clang sanitizer build),
// where the stack guard would end it first.
void OnLargeStack(void (*work)()) {
  // pthreads are used directly because std::thread has no way to set the stack size.
  pthread_attr_t attributes;
  ASSERT_EQ(pthread_attr_init(&attributes), 0);
  ASSERT_EQ(pthread_attr_setstacksize(&attributes, std::size_t{64} << 20), 0);
  pthread_t thread;
  // The lambda captures nothing, so it converts to the plain function pointer that pthread_create
  // takes. The work travels through the void* argument and is cast back before the call.
  auto run = [](void* w) -> void* {
    reinterpret_cast<void (*)()>(w)();
    return nullptr;
  };
  // On failure the ASSERT leaves this function before the join, as there is no thread to wait for.
  // It returns only from here, so the caller goes on with the failure recorded.
  ASSERT_EQ(pthread_create(&thread, &attributes, run, reinterpret_cast<void*>(work)), 0);
  // Waiting here makes the work's own expectations finish, and count, before the calling test
  // ends.
  pthread_join(thread, nullptr);
  pthread_attr_destroy(&attributes);
}

// 3900 levels lie below the level guard and 5000, in the death test, lie above it; moving the
// guard means choosing both depths anew.
TEST(Nesting, DeepExpressionsAreParsed) {
  OnLargeStack([] {
    EXPECT_EQ(CheckSources({{"main.krl", NestedParentheses(3900)}}).message, "");
  });
}

// The scratch directory is made here, outside the child that ends in the fatal stop, so
// that it is removed after the test.
TEST(NestingDeathTest, TooDeepNestingEndsWithTheStackOverflowReport) {
  krolt_test::CheckDirectory dir;
  dir.Write("main.krl", NestedParentheses(5000));
  // Both calls run in the child process, so the storage set up by MEMINIT and the fatal stop leave
  // the test process as it was. The parent only compares the report.
  EXPECT_FATAL_STOP(
      {
        krolt::MEMINIT();
        dir.Check("main");
      },
      "Stack overflow; possible infinite recursion. Program aborted.");
}

}  // namespace
