// The code lists built for small programs: every statement kind, every pattern kind and
// every expression level, shown by the dump helper.
#include <gtest/gtest.h>

#include <string>

#include "checker/code_dump.h"
#include "checker/tests/check_harness.h"
#include "platform/testing/test_support.h"
#include "runtime/object_file.h"

namespace {

// One row of the table: a whole program and the exact text that krolt::DumpCode must give for it.
// The two texts are compared whole, so a change in the dump's wording fails a row just as changed
// code does.
struct CodeCase {
  const char* source;  // main.krl
  const char* dump;    // the dump of its code list
};

const CodeCase kCases[] = {
    {"#M ##\n", "#M\n-1\n1\n<0>\n"},
    {"#M ##\n#R $A $B ##\n", "#M\n-1\n1\n<0>\n#R\n-1\n3\n(<0> $A/2 $B/3)\n<0>\n"},
    {"#M #R(a b) ##\n#R ##\n",
     "#M\n-1\n1\nCALL(#R <LSTART> a <ITEM> b <LEND> <CALL>)\n<0>\n#R\n-1\n1\n(<0>)\n<0>\n"},
    {"#M F << a @ ##\n", "#M\n-1\n1\n<<(F <LSTART> a <ITEM> <LIST|@> <LEND>)\n<0>\n"},
    {"#M F <] ##\n", "#M\n-1\n1\n.|<](F <0>)\n<0>\n"},
    {"#M F << ; $X := NULL ##\n", "#M\n-1\n2\n<<(F <0>)\n:=|V'($X/2 <LHS> NULL)\n<0>\n"},
    {"#M IF $X = 1 -> FAIL ELSIF $X > 2 -> BREAK; FAIL FI ##\n",
     "#M\n-1\n2\nIF($X/2 1 <=> <BODY> <FAIL> <ELSIF> $X/2 2 <>> <BODY> <NOT|BREAK> <FAIL>)\n<0>\n"},
    {"#M LOAD $X 'f.dat'; SAVE $X 'f.dat' ##\n",
     "#M\n-1\n2\nLOAD($X/2 'f.dat')\nSAVE($X/2 'f.dat')\n<0>\n"},
    {"#M OPEN F 'out.txt'; F << $X; CLOSE F ##\n",
     "#M\n-1\n2\nOPEN(F 'out.txt')\n<<(F <LSTART> $X/2 <LEND>)\nCLOSE(F)\n<0>\n"},
    {"#M PRINT $X; LOOP FAIL; BREAK END ##\n",
     "#M\n-1\n2\nPRINT($X/2)\nOR|LOOP(<FAIL> <NOT|BREAK>)\n<0>\n"},
    {"#M FORALL SELECTORS $S BRANCHES $B IN $T DO PRINT $S OD;\n"
     "   FORALL BRANCHES $B IN $T DO OD; FORALL $S IN $T DO OD ##\n",
     "#M\n-1\n4\nFORALL($S/2 $B/3 $T/4 <BODY> PRINT($S/2))\nFORALL(<0> $B/3 $T/4 "
     "<BODY>)\nFORALL($S/2 <0> $T/4 <BODY>)\n<0>\n"},
    {"#M #LEN($X); #CALL_PAS(1 $X NULL) ##\n",
     "#M\n-1\n2\nBLTIN(12 <LSTART> $X/2 <LEND> <BLTIN>)\nBLTIN(26 <LSTART> 1 <ITEM> $X/2 <ITEM> "
     "NULL <LEND> <BLTIN>)\n<0>\n"},
    {"#M $X := 1; $X +:= 2; $X ++:= $T; $X !!:= $L; $X !.:= a ##\n",
     "#M\n-1\n4\n:=|V'($X/2 <LHS> 1)\n+:=|S'($X/2 <LHS> 2)\n++:=($X/2 <LHS> $T/3)\n!!:=($X/2 <LHS> "
     "$L/4)\n!.:=($X/2 <LHS> a)\n<0>\n"},
    {"#M $X . a := 1; $L [2] := $X :: b ##\n",
     "#M\n-1\n3\n:=|V'($X/2 a <.|<]> <LHS> 1)\n:=|V'($L/3 2 <INDEX> <LHS> $X/2 b <::>)\n<0>\n"},
    {"#M $X := 1 + 2 * 3; $X := (1 + 2) * 3; $X := 1 - 2 - 3; $X := a = b = c ##\n",
     "#M\n-1\n2\n:=|V'($X/2 <LHS> 1 2 3 <*> <+>)\n:=|V'($X/2 <LHS> 1 2 <+> 3 <*>)\n:=|V'($X/2 "
     "<LHS> 1 2 <-> 3 <->)\n:=|V'($X/2 <LHS> a b <=> c <=>)\n<0>\n"},
    {"#M $X := $A OR $B AND NOT $C; $X := - $N DIV 2 MOD 3 ##\n",
     "#M\n-1\n6\n:=|V'($X/2 <LHS> $A/3 $B/4 $C/5 <NOT|BREAK> <AND> <OR|LOOP>)\n:=|V'($X/2 <LHS> "
     "$N/6 <NEG> 2 <DIV> 3 <MOD>)\n<0>\n"},
    {"#M $X := $A >= 1 <> 2 <= 3 < 4 > 5; $X := $A !! $B ++ $C !. $D ##\n",
     "#M\n-1\n6\n:=|V'($X/2 <LHS> $A/3 1 <>=> 2 <<>> 3 <<=> 4 <<> 5 <>>)\n:=|V'($X/2 <LHS> $A/3 "
     "$B/4 <!!> $C/5 <++> $D/6 <!.>)\n<0>\n"},
    {"#M $X := (. 1 $Y .); $X := (. .); $X := <. a : 1, b : $Y .>; $X := <. .> ##\n",
     "#M\n-1\n3\n:=|V'($X/2 <LHS> <LSTART> 1 <ITEM> $Y/3 <LEND>)\n:=|V'($X/2 <LHS> <LSTART> "
     "<LEND>)\n:=|V'($X/2 <LHS> <TSTART> a <COLON> 1 <PAIR> b <COLON> $Y/3 <TEND>)\n:=|V'($X/2 "
     "<LHS> <TSTART> <TEND>)\n<0>\n"},
    {"#M $X := COPY($Y); $X := LAST #R $V; $X := #R($X.a [1]) ##\n#R $V $W ##\n",
     "#M\n-1\n3\n:=|V'($X/2 <LHS> $Y/3 <COPY>)\n:=|V'($X/2 <LHS> #R $V/2 <LAST>)\n:=|V'($X/2 <LHS> "
     "#R <LSTART> $X/2 a <.|<]> 1 <INDEX> <LEND> <CALL>)\n<0>\n#R\n-1\n3\n(<0> $V/2 $W/3)\n<0>\n"},
    {"#M ##\n#R / RETURN $$ / ##\n",
     "#M\n-1\n1\n<0>\n#R\n-1\n1\n(<0> </> RETURN(<0> <TREE|$$>) </>)\n<0>\n"},
    {"#M ##\n#R a $X 'it''s' 12 NULL #S #LEN ##\n#S ##\n",
     "#M\n-1\n1\n<0>\n#R\n-1\n2\n(<0> a $X/2 'it''s' 12 NULL #S <BLTIN> "
     "12)\n<0>\n#S\n-1\n1\n(<0>)\n<0>\n"},
    {"#M ##\n#R (. a (. .) .) $L :: (. b .) ##\n",
     "#M\n-1\n1\n<0>\n#R\n-1\n2\n(<0> LIST|@(<NONE> a LIST|@(<NONE>)) LIST|@($L/2 b))\n<0>\n"},
    {"#M ##\n#R ( a ! $X ! (. .) ) ( a b ) [ c ] ##\n",
     "#M\n-1\n1\n<0>\n#R\n-1\n2\n(<0> ALT(a <NEXTALT> $X/2 <NEXTALT> LIST|@(<NONE>)) ALT(a b) "
     "OPT(c))\n<0>\n"},
    {"#M ##\n#R (* $X * ',' ) (* a *) (+ $Y + #S ) (+ b +) (* c * #IMPLODE ) ##\n#S ##\n",
     "#M\n-1\n1\n<0>\n#R\n-1\n3\n(<0> STAR(',' $X/2) STAR(<NONE> a) PLUS(#S $Y/3) PLUS(<NONE> b) "
     "STAR(<LHS> c))\n<0>\n#S\n-1\n1\n(<0>)\n<0>\n"},
    {"#M ##\n#R <. a : 1, [ b : $X ] .> $T :: <* c : 2, $S : $V *> ##\n",
     "#M\n-1\n1\n<0>\n#R\n-1\n5\n(<0> TREE|$$(<NONE> <0> a 1 <NEXTBR> <OPTBR> b $X/2) ITREE($T/3 "
     "<0> c 2 <NEXTBR> <BODY> $S/4 $V/5))\n<0>\n"},
    {"#M ##\n#R V'($X + 1) S'(a) ##\n",
     "#M\n-1\n1\n<0>\n#R\n-1\n2\n(<0> :=|V'($X/2 1 <+>) +:=|S'(a))\n<0>\n"},
    {"#M ##\n#R $Y := (. $X .) $A +:= b $B ++:= c $C !!:= d $D !.:= e ##\n",
     "#M\n-1\n1\n<0>\n#R\n-1\n7\n(<0> <PASSIGN> $Y/2 LIST|@(<NONE> $X/3) <:=|V'> $Y/2 b <+:=|S'> "
     "$A/4 c <++:=> $B/5 d <!!:=> $C/6 e <!.:=> $D/7)\n<0>\n"},
    {"#M ##\n#R a / $X := 1; FAIL / // ONFAIL PRINT $X ;; b ##\n",
     "#M\n-1\n1\n<0>\n#R\n-1\n2\n((PRINT($X/2)) a </> :=|V'($X/2 <LHS> 1) <FAIL> </> </> "
     "</>)\n(<0> b)\n<0>\n"},
};

// A case shows in the test list as its source.
void PrintTo(const CodeCase& c, std::ostream* out) {
  *out << ::testing::PrintToString(std::string(c.source));
}

// Keeps no state of its own; each case gets a fresh directory through CheckSources. Atom and
// structure space are different: the first CheckDirectory opens them for the whole process, and
// later cases share them.
class CodeListTest : public ::testing::TestWithParam<CodeCase> {};

// The dump is taken after CheckSources has left and dropped its scratch directory. That works
// because the code list lives in spaces that stay open when a CheckDirectory ends.
TEST_P(CodeListTest, BuildsTheCode) {
  const CodeCase& c = GetParam();
  // The key must be main.krl, since CheckSources checks "main" and Check adds the extension.
  krolt_test::CheckOutcome outcome = krolt_test::CheckSources({{"main.krl", c.source}});
  // After a scan error Compile is not called and the code stays 0, so the test has to stop here
  // instead of dumping a list that was not built.
  ASSERT_EQ(outcome.message, "") << c.source;
  EXPECT_EQ(krolt::DumpCode(outcome.code), c.dump) << c.source;
}

// GoogleTest accepts only unique names of letters, digits and underscores, and these sources are
// full of blanks and signs. CaseName therefore makes the name from the source and the row's index.
INSTANTIATE_TEST_SUITE_P(Table, CodeListTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<CodeCase>& info) {
                           return testing_support::CaseName(info.param.source, info.index);
                         });

}  // namespace

namespace {

// Appends the 32-bit little-endian word.
void AppendWord(std::string& bytes, uint32_t word) {
  // The shift brings byte i to the bottom and the cast keeps only those 8 bits, so 0x0AFF is
  // appended as FF 0A 00 00 whatever the byte order of the host.
  for (int i = 0; i < 4; ++i) bytes += static_cast<char>(word >> (8 * i));
}

// Pins the file layout byte by byte, so a change in how objects are stored shows here even if the
// dump stays the same.
TEST(CodeFile, TheCodeOfTheSmallestProgramSavesAsTwoRecords) {
  // A named CheckDirectory, not CheckSources, because the scratch directory must still be the
  // current one when SAVFL2 writes under a relative name, and must still exist when the file is
  // read back.
  krolt_test::CheckDirectory dir;
  dir.Write("main.krl", "#M ##\n");
  krolt_test::CheckOutcome outcome = dir.Check("main");
  ASSERT_EQ(outcome.message, "");
  krolt::SAVFL2("main.KOD", outcome.code);
  std::string expected;
  AppendWord(expected, 4);  // objects: the list head, the rule name, the two header numbers
  // With the count before them, this row and the next make 1 + 10 + 8 = 19 words, or 76 bytes.
  for (uint32_t word : {0x04000001u, 4u, 0u, 0x0AFFu, 0x0EFFu, 0x10FFu, 0u, 0u, 0xFFu, 0u})
    AppendWord(expected, word);
  // The two header numbers stand at the end of this row: 0xFFFFFFFF is -1 and the last word is 1,
  // the same -1 and 1 that the table shows in the dump of this program.
  for (uint32_t word : {0x0051000Fu, uint32_t{'M'}, 0u, 0u, 8u, 0xFFFFFFFFu, 8u, 1u})
    AppendWord(expected, word);
  // Fills the 76 bytes up to a full record of 512. The second resize then adds a whole record of
  // zeros, which has to be in the file although it holds nothing.
  expected.resize(512, '\0');
  expected.resize(1024, '\0');  // the atom part: no interned atom
  EXPECT_EQ(testing_support::ReadFile(dir.path() / "main.KOD"), expected);
}

}  // namespace
