// The expression writer and its operand writers, one row per node kind and operand branch,
// and the Boolean writers: AND and OR with each kind of head and tail, the equality rules in
// both operand orders.
#include "compiler/coding/dispatch.h"
#include "compiler/coding/tests/writer_cases.h"

namespace coding_test {
namespace {

using krolt::coding::GenExpr;

// The variable X, which the expected texts show as LOC1 .SA. It has no place of its own in the
// tree: the writer has to find the location from the name.
#define X_ "VAR{NAME:X}"
// A second variable, shown as LOC2 .SA. Having two different locations lets a row reveal swapped
// operands, as in TwoObjectsNotEqual, where LOC2 must come before LOC1.
#define Y_ "VAR{NAME:Y}"
// A numeric constant whose place is the number itself, so it appears in the Pascal as a bare 3
// with no .NU field behind it.
#define NUM3 "CONSTANT{VAL:3 mesto:3 tip:~islo}"
// A second number with a different value, so that in 3 <> 4 the order of the operands can be seen.
#define NUM4 "CONSTANT{VAL:4 mesto:4 tip:~islo}"
// A constant held in the constant table: its place is cnst[3], and the code reads it as an object
// through .SA.
#define ATOM_A "CONSTANT{VAL:a mesto:'cnst[3]'}"
// The NULL node. Depending on the operator it has to come out in different forms: NULL as an
// object argument, 0 in a sum, FALSE as the tail of AND, and NUMVAL(NULL) as a divisor.
#define NUL "NULL{mesto:NULL}"
// The name constant that stands for true in comparisons. Compared with a truth value it needs no
// run-time comparison: equality becomes the value's own .BO, and inequality becomes NOT of it.
#define T_ "CONSTANT{ACONST:1}"
// A name constant other than the one for true. A truth value can never equal it, so those rows
// expect a plain FALSE, while an object is compared with it through EQATOM and ACNST[ 5 ].
#define ABC "CONSTANT{ACONST:5}"
// A truth value: NOT $Y in wrk2, and NOT $X in wrk3.
#define TRUTH "NOT{ARG:VAR{NAME:Y} tip:log mesto:wrk2}"
// The code that computes TRUTH. Y is LOC2, so its NOT becomes a test of LOC2 .SA against NULL,
// stored in wrk2 .BO. Rows place this text ahead of the code that reads wrk2, which pins the
// order: operand first, then its user. A change to TRUTH has to be repeated here.
#define TRUTH_CODE "\nwrk2 .BO:= LOC2 .SA=NULL; "
// Differs from TRUTH in both variable and place, so rows with two truth operands show which one
// was computed and which one was read.
#define TRUTH2 "NOT{ARG:VAR{NAME:X} tip:log mesto:wrk3}"
// The code that computes TRUTH2. In TruthOrTruth it stands inside ELSE BEGIN, which pins that the
// second operand of OR is computed only when the first is false; in TwoTruthValues both codes come
// before the comparison.
#define TRUTH2_CODE "\nwrk3 .BO:= LOC1 .SA=NULL; "
// Builds an equality node from two operand texts by joining adjacent string literals, so both
// arguments must be literals or macros that expand to them. EQ(NUM3, X_) has the number as ARG1
// and the variable as ARG2, and the result always goes to wrk1 as a truth value.
#define EQ(a, b) "={ARG1:" a " ARG2:" b " tip:log mesto:wrk1}"
// The same node with the unequal operator. Its rows mostly expect the negated form of the equality
// code, or the opposite constant where the answer is known without running.
#define NE(a, b) "'<>'{ARG1:" a " ARG2:" b " tip:log mesto:wrk1}"
// The start of every equality's code. It follows the code of the operands, so a row with a truth
// operand puts TRUTH_CODE before it.
#define EQ_HEAD "\n(* operaciq = *) wrk1 .BO:= "
// One character longer than EQ_HEAD, which matters to the line breaks in the long rows. In
// TruthEqualsObject the line is exactly 80 characters long after NOT, so the blank moves to the
// next line. In ObjectNotTruth the added NOT and the longer head bring the line to 66 before
// ,CNST[1].SA))OR(NOT, and its 19 characters would make 85, so the break comes earlier.
#define NE_HEAD "\n(* operaciq <> *) wrk1 .BO:= "
// A rule call used as the second operand where the first already decides the result. The expected
// texts of those rows hold only the assignment to wrk1, so any trace of the call's code makes them
// fail.
#define CALL_R "CALL{NAME:Q PL:2 FLAG:1 mesto:wrk4}"

// A class of its own gives these rows a separate suite. The expected texts rely on the numbering
// that the base fixture provides: X, Y, I, A and S are LOC1 to LOC5, G is GLOB2_1, and rule Q is
// called through MR[3]. Changing that numbering changes many rows at once.
class ExpressionTest : public RuleWriterTest {};

// Runs once per row: the tree text is turned into a node, GenExpr writes its code to a file, and
// the whole file is compared byte for byte, so blanks and line breaks count too.
TEST_P(ExpressionTest, WritesTheNodesCode) {
  const WriterCase& c = GetParam();
  // Closing the file ends its last line, so the line end is added here and not in each row. A row
  // that expects no code, such as VariableWritesNothing, is therefore compared with a single line
  // end.
  EXPECT_EQ(Written([&] { GenExpr(Tree(c.tree)); }), std::string(c.expected) + "\n");
}

// Each row holds a test name, a tree and the exact code expected. Results mostly go to wrk1 and
// operands to wrk2 or wrk3, so a mixed-up place shows. In IndexBySum the sum is first stored in
// wrk2 .NU, and INDXOP then takes that number with FALSE,NULL; an index held in a variable is
// passed as 0,TRUE and the object instead. A typed operand that is needed as an object also
// carries mesto2, the place for its boxed form.
const WriterCase kExpressions[] = {
    {"VariableWritesNothing", X_, ""},
    {"ConstantWritesNothing", NUM3, ""},
    {"NullWritesNothing", NUL, ""},
    {"IndexByNumber", "INDEX{ARG1:" X_ " ARG2:" NUM3 " mesto:wrk1}",
     "\nINDXOP( 3 ,FALSE,NULL, LOC1 .SA , wrk1 .SA); "},
    {"IndexBySum",
     "INDEX{ARG1:" X_ " ARG2:+{ARG1:VAR{NAME:I} ARG2:CONSTANT{VAL:1 mesto:1 tip:~islo} "
     "tip:~islo mesto:wrk2} mesto:wrk1}",
     "\nwrk2 .NU:= NUMVAL( LOC3 .SA) + 1 ; \nINDXOP( wrk2 .NU,FALSE,NULL, LOC1 .SA , wrk1 .SA); "},
    {"IndexByVariable", "INDEX{ARG1:" X_ " ARG2:VAR{NAME:A} mesto:wrk1}",
     "\nINDXOP( 0,TRUE, LOC4 .SA, LOC1 .SA , wrk1 .SA); "},
    {"IndexByNull", "INDEX{ARG1:" X_ " ARG2:" NUL " mesto:wrk1}",
     "\nINDXOP( 0,TRUE,NULL, LOC1 .SA , wrk1 .SA); "},
    {"IndexOfANumberBase", "INDEX{ARG1:" NUM4 " ARG2:" NUM3 " mesto:wrk1}",
     "\nINDXOP( 3 ,FALSE,NULL, NULL , wrk1 .SA); "},
    {"SelectorByVariable", "SELECTOR{ARG1:" X_ " ARG2:VAR{NAME:S} mesto:wrk1}",
     "\nSELOP( 0,TRUE, LOC5 .SA, LOC1 .SA , wrk1 .SA); "},
    {"SelectorByName", "SELECTOR{ARG1:" X_ " ARG2:CONSTANT{ACONST:7} mesto:wrk1}",
     "\nSELOP( ACNST[ 7 ],FALSE,NULL, LOC1 .SA , wrk1 .SA); "},
    {"SelectorByComparisonIsBoxed",
     "SELECTOR{ARG1:" X_ " ARG2:NOT{ARG:" Y_ " tip:log mesto:wrk2 mesto2:wrk3} mesto:wrk1}",
     TRUTH_CODE "\nIF wrk2 .BO THEN wrk3 .SA:=CNST[1].SA ELSE wrk3 .SA:=NULL; "
                "\nSELOP( 0,TRUE, wrk3 .SA, LOC1 .SA , wrk1 .SA); "},
    {"LastVariableOfTheRule", "INDEX{ARG1:VAR{NAME:G} ARG2:" NUM3 " mesto:wrk1}",
     "\nINDXOP( 3 ,FALSE,NULL, GLOB2_1 .SA , wrk1 .SA); "},
    {"LastOfAnotherRule", "INDEX{ARG1:LAST{RULE:R VAR:G} ARG2:" NUM3 " mesto:wrk1}",
     "\nINDXOP( 3 ,FALSE,NULL, GLOB2_1 .SA , wrk1 .SA); "},
    {"ListConstructorBoxesANumber",
     "CONLIST{BODY:[" ATOM_A " CONSTANT{VAL:3 mesto:3 tip:~islo mesto2:wrk2}] mesto:wrk1}",
     "\nwrk1 .SA :=NULL; \nLCONC( wrk1 .SA , cnst[3] .SA ); "
     "\nMKNUMB( 3 , wrk2 .SA); \nLCONC( wrk1 .SA , wrk2 .SA ); "},
    {"TreeConstructor", "CONTREE{BODY:[CONSTANT{ACONST:7} " X_ "] mesto:wrk1}",
     "\nwrk1 .SA :=NULL; \nADDEL( ACNST[ 7 ],FALSE,NULL, LOC1 .SA , wrk1 .SA ); "},
    {"AppendElement", "'!.'{ARG1:" X_ " ARG2:" Y_ " mesto:wrk1}",
     "\nwrk1 .SA:= LOC1 .SA ; LCONC( wrk1 .SA, LOC2 .SA ); "},
    {"AppendConstructorAppendsEachElement",
     "'!!'{ARG1:" X_ " ARG2:CONLIST{BODY:[" ATOM_A " CONSTANT{VAL:b mesto:'cnst[4]'} "
     "CONSTANT{VAL:c mesto:'cnst[5]'}] mesto:wrk2} mesto:wrk1}",
     "\nwrk1 .SA:= LOC1 .SA ; \nLCONC( wrk1 .SA, cnst[3] .SA ); "
     "\nIF wrk1 .SA<>NULL THEN LCONC( wrk1 .SA, cnst[4] .SA ); "
     "\nIF wrk1 .SA<>NULL THEN LCONC( wrk1 .SA, cnst[5] .SA ); "},
    {"AppendList", "'!!'{ARG1:" X_ " ARG2:" Y_ " mesto:wrk1}",
     "\nwrk1 .SA:= LOC1 .SA ; \nCONCOP( wrk1 .SA, LOC2 .SA ); "},
    {"AddTreeConstructor",
     "'++'{ARG1:" X_ " ARG2:CONTREE{BODY:[CONSTANT{ACONST:7} " Y_ "] mesto:wrk2} mesto:wrk1}",
     "\nwrk1 .SA:= LOC1 .SA ; \nADDEL( ACNST[ 7 ],FALSE,NULL, LOC2 .SA , wrk1 .SA); "
     "\nIF LOC1 .SA <>NULL THEN BEGIN POINTR( LOC1 .SA ,X.SA); "
     "\nIF X.SMTD^.DTYPE<>TREEMAIN THEN wrk1 .SA:=NULL END; "},
    {"AddTree", "'++'{ARG1:" X_ " ARG2:" Y_ " mesto:wrk1}",
     "\nwrk1 .SA:= LOC1 .SA ; \nADDTRE( wrk1 .SA, LOC2 .SA ); "},
    {"SumOfObjects", "+{ARG1:" X_ " ARG2:" Y_ " tip:~islo mesto:wrk1}",
     "\nwrk1 .NU:= NUMVAL( LOC1 .SA) + NUMVAL( LOC2 .SA) ; "},
    {"DivideWritesDiv", "DIV{ARG1:" X_ " ARG2:" NUM3 " tip:~islo mesto:wrk1}",
     "\nwrk1 .NU:= NUMVAL( LOC1 .SA) DIV 3 ; "},
    {"DivideByZeroWrittenIsARunTimeZero",
     "DIV{ARG1:" X_ " ARG2:CONSTANT{VAL:0 mesto:0 tip:~islo} tip:~islo mesto:wrk1}",
     "\nwrk1 .NU:= NUMVAL( LOC1 .SA) DIV NUMVAL(NULL) ; "},
    {"ModuloByNullIsARunTimeZero", "MOD{ARG1:" NUM3 " ARG2:" NUL " tip:~islo mesto:wrk1}",
     "\nwrk1 .NU:= 3 MOD NUMVAL(NULL) ; "},
    {"ModuloByATruthValueIsARunTimeZero", "MOD{ARG1:" NUM3 " ARG2:" TRUTH " tip:~islo mesto:wrk1}",
     TRUTH_CODE "\nwrk1 .NU:= 3 MOD NUMVAL(NULL) ; "},
    {"LessOfObjectsCompares", "'<'{ARG1:" X_ " ARG2:" Y_ " tip:log mesto:wrk1}",
     "\nwrk1 .BO:=COMPARE( 1 , LOC1 .SA , LOC2 .SA ); "},
    {"LessThanANumberIsNumeric", "'<'{ARG1:" X_ " ARG2:" NUM3 " tip:log mesto:wrk1}",
     "\nwrk1 .BO:= NUMVAL( LOC1 .SA) < 3 ; "},
    {"GreaterEqualOfATruthValueUsesItsObjectPlace",
     "'>='{ARG1:NOT{ARG:" Y_ " tip:log mesto:wrk2 mesto2:wrk3} ARG2:" X_ " tip:log mesto:wrk1}",
     TRUTH_CODE "\nIF wrk2 .BO THEN wrk3 .SA:=CNST[1].SA ELSE wrk3 .SA:=NULL; "
                "\nwrk1 .BO:=COMPARE( 4 , wrk3 .SA , LOC1 .SA ); "},
    {"Negation", "-{ARG:" X_ " tip:~islo mesto:wrk1}", "\nwrk1 .NU:=- NUMVAL( LOC1 .SA) ; "},
    {"NotOfNull", "NOT{ARG:" NUL " tip:log mesto:wrk1}", "\nwrk1 .BO:= TRUE; "},
    {"NotOfANumber", "NOT{ARG:" NUM3 " tip:log mesto:wrk1}", "\nwrk1 .BO:= FALSE; "},
    {"NotOfATruthValue", "NOT{ARG:" TRUTH " tip:log mesto:wrk1}",
     TRUTH_CODE "\nwrk1 .BO:= NOT wrk2 .BO; "},
    {"CurrentElementNamesTheCursor", "'$$'{ARG:T mesto:wrk1}", "\nwrk1.SA:=PL1.CEL;"},
    {"CopyOfAnObject", "COPY{ARG:" X_ " mesto:wrk1}", "\nCOPYOP( LOC1 .SA , wrk1 .SA); "},
    {"NameOfAVariablesObjectIsTestedForItsKind", "'::'{ARG1:" ATOM_A " ARG2:" X_ " mesto:wrk1}",
     "\n(* operaciq :: *) wrk1 .SA:=NULL; \nIF LOC1 .SA<>NULL THEN BEGIN POINTS( LOC1 .SA,X.SA); "
     "\nIF (X.SMLD^.DTYPE=TREEMAIN)OR(X.SMTD^.DTYPE=LISTMAIN)THEN BEGIN "
     "\nX.SMTD^.NAME:= cnst[3] .SA ; wrk1 := LOC1 END END; "},
    {"NameOfAConstructorNeedsNoTest",
     "'::'{ARG1:" ATOM_A " ARG2:CONLIST{BODY:[" X_ "] mesto:wrk2} mesto:wrk1}",
     "\nwrk2 .SA :=NULL; \nLCONC( wrk2 .SA , LOC1 .SA ); "
     "\n(* operaciq :: *) wrk1 .SA:=NULL; \nIF wrk2 .SA<>NULL THEN BEGIN POINTS( wrk2 .SA,X.SA); "
     "\nX.SMTD^.NAME:= cnst[3] .SA ; wrk1 := wrk2 END; "},
    {"NameOfANumberGivesNull", "'::'{ARG1:" ATOM_A " ARG2:" NUM3 " mesto:wrk1}",
     "\n(* operaciq :: *) wrk1 .SA:=NULL; "},
    {"SelectorByNull", "SELECTOR{ARG1:" X_ " ARG2:" NUL " mesto:wrk1}",
     "\nSELOP( 0,TRUE,NULL, LOC1 .SA , wrk1 .SA); "},
    {"SumOfNullAndATruthValueCountsThemAsZero",
     "+{ARG1:" NUL " ARG2:" TRUTH " tip:~islo mesto:wrk1}", TRUTH_CODE "\nwrk1 .NU:= 0 + 0 ; "},
    {"CopyOfNull", "COPY{ARG:" NUL " mesto:wrk1}", "\nCOPYOP( NULL , wrk1 .SA); "},
    {"CallInAnExpression", "CALL{NAME:Q PL:2 FLAG:1 ARGS:[" X_ "] mesto:wrk4}",
     "\n(* CALL #L *) \nWITH PL2 DO BEGIN  \n    PTRTYPE:=PACKEDLIST; NEL:=1; CEL:= LOC1 .SA ; "
     "\n    PLISTSIZE:=  1 ; END; \nMR[3](wrk4.SA,FLAG1,PL2);(* #Q*) ; "},
    {"BuiltinInAnExpression", "BLTIN{NOM:25 ARG:" X_ " mesto:wrk1 tip:~islo FLAG:1}",
     "\nBLTIN(wrk1,FLAG1,LOC1.SA,25); "},
    {"UnknownKind", "WHAT{mesto:wrk1}", "\n(* GENEXPR: operaciq ne realizowana !!! *) "},
    {"IndexWithoutItsIndex", "INDEX{ARG1:" X_ " mesto:wrk1}",
     "\n(* GENEXPR: operaciq ne realizowana !!! *) "},
    // AND and OR by the kind of their first and second operand.
    {"AndOfTwoObjects", "AND{ARG1:" X_ " ARG2:" Y_ " tip:log mesto:wrk1}",
     "\nIF LOC1 .SA=NULL THEN wrk1 .BO:=FALSE ELSE BEGIN wrk1 .BO:= LOC2 .SA<>NULL END; "},
    {"NullAndACallWritesNoCall", "AND{ARG1:" NUL " ARG2:" CALL_R " tip:log mesto:wrk1}",
     "\nwrk1 .BO:=FALSE; "},
    {"TruthAndObject", "AND{ARG1:" TRUTH " ARG2:" X_ " tip:log mesto:wrk1}",
     TRUTH_CODE "\nIF NOT wrk2 .BO THEN wrk1 .BO:=FALSE ELSE BEGIN wrk1 .BO:= LOC1 .SA<>NULL "
                "\n;END(*log*); "},
    {"NumberAndTruth", "AND{ARG1:" NUM3 " ARG2:" TRUTH " tip:log mesto:wrk1}",
     "\n" TRUTH_CODE "wrk1 := wrk2 ; "},
    {"ObjectAndNumber", "AND{ARG1:" X_ " ARG2:" NUM3 " tip:log mesto:wrk1}",
     "\nIF LOC1 .SA=NULL THEN wrk1 .BO:=FALSE ELSE BEGIN wrk1 .BO:=TRUE END; "},
    {"ObjectAndNull", "AND{ARG1:" X_ " ARG2:" NUL " tip:log mesto:wrk1}",
     "\nIF LOC1 .SA=NULL THEN wrk1 .BO:=FALSE ELSE BEGIN wrk1 .BO:=FALSE END; "},
    {"NumberOrACallWritesNoCall", "OR{ARG1:" NUM3 " ARG2:" CALL_R " tip:log mesto:wrk1}",
     "\nwrk1 .BO:=TRUE; "},
    {"NullOrObject", "OR{ARG1:" NUL " ARG2:" X_ " tip:log mesto:wrk1}",
     "\nwrk1 .BO:= LOC1 .SA<>NULL ; "},
    {"TruthOrTruth", "OR{ARG1:" TRUTH " ARG2:" TRUTH2 " tip:log mesto:wrk1}",
     TRUTH_CODE "\nIF wrk2 .BO THEN wrk1 .BO:=TRUE ELSE BEGIN " TRUTH2_CODE "wrk1 := wrk3 END; "},
    {"ObjectOrObject", "OR{ARG1:" X_ " ARG2:" Y_ " tip:log mesto:wrk1}",
     "\nIF LOC1 .SA<>NULL THEN wrk1 .BO:=TRUE ELSE BEGIN wrk1 .BO:= LOC2 .SA<>NULL END; "},
    // The equality rules, each in both operand orders.
    {"TwoTruthValues", EQ(TRUTH, TRUTH2), TRUTH_CODE TRUTH2_CODE EQ_HEAD "wrk2 .BO = wrk3 .BO ; "},
    {"TwoNumbers", NE(NUM3, NUM4), NE_HEAD "3 <> 4 ; "},
    {"TruthEqualsT", EQ(TRUTH, T_), TRUTH_CODE EQ_HEAD "wrk2 .BO ; "},
    {"TEqualsTruth", EQ(T_, TRUTH), TRUTH_CODE EQ_HEAD "wrk2 .BO ; "},
    {"TruthNotT", NE(TRUTH, T_), TRUTH_CODE NE_HEAD "NOT wrk2 .BO ; "},
    {"TruthEqualsOtherName", EQ(TRUTH, ABC), TRUTH_CODE EQ_HEAD "FALSE ; "},
    {"OtherNameEqualsTruth", EQ(ABC, TRUTH), TRUTH_CODE EQ_HEAD "FALSE ; "},
    {"TruthEqualsNull", EQ(TRUTH, NUL), TRUTH_CODE EQ_HEAD "NOT wrk2 .BO ; "},
    {"NullNotTruth", NE(NUL, TRUTH), TRUTH_CODE NE_HEAD "wrk2 .BO ; "},
    {"TruthEqualsNumber", EQ(TRUTH, NUM3), TRUTH_CODE EQ_HEAD "FALSE ; "},
    {"NumberNotTruth", NE(NUM3, TRUTH), TRUTH_CODE NE_HEAD "TRUE ; "},
    {"TruthEqualsObject", EQ(TRUTH, X_),
     TRUTH_CODE EQ_HEAD
     "(( wrk2 .BO AND EQOP(0, LOC1 .SA ,CNST[1].SA))OR(NOT\n wrk2 .BO AND( LOC1 .SA =NULL))) ; "},
    {"ObjectNotTruth", NE(X_, TRUTH),
     TRUTH_CODE NE_HEAD
     "NOT (( wrk2 .BO AND EQOP(0, LOC1 .SA \n,CNST[1].SA))OR(NOT wrk2 .BO AND( LOC1 .SA "
     "=NULL))) ; "},
    {"NumberEqualsObject", EQ(NUM3, X_), EQ_HEAD "EQNUM( LOC1 .SA , 3 ) ; "},
    {"ObjectNotNumber", NE(X_, NUM3), NE_HEAD "NOT EQNUM( LOC1 .SA , 3 ) ; "},
    {"NullEqualsNull", EQ(NUL, NUL), EQ_HEAD "TRUE ; "},
    {"NullNotNull", NE(NUL, NUL), NE_HEAD "FALSE ; "},
    {"NumberEqualsName", EQ(NUM3, ABC), EQ_HEAD "FALSE ; "},
    {"NameNotNumber", NE(ABC, NUM3), NE_HEAD "TRUE ; "},
    {"ObjectEqualsNull", EQ(X_, NUL), EQ_HEAD "LOC1 .SA =NULL ; "},
    {"NullNotObject", NE(NUL, X_), NE_HEAD "LOC1 .SA <>NULL ; "},
    {"ObjectEqualsName", EQ(X_, ABC), EQ_HEAD "EQATOM( LOC1 .SA ,ACNST[ 5 ]) ; "},
    {"ObjectNotName", NE(X_, ABC), NE_HEAD "NOT EQATOM( LOC1 .SA ,ACNST[ 5 ]) ; "},
    {"NullEqualsNameIsFalse", EQ(NUL, ABC), EQ_HEAD "FALSE ; "},
    {"NullNotNameIsTrue", NE(NUL, ABC), NE_HEAD "TRUE ; "},
    {"TwoObjects", EQ(X_, Y_), EQ_HEAD "EQOP(0, LOC1 .SA , LOC2 .SA ) ; "},
    {"TwoObjectsNotEqual", NE(Y_, X_), NE_HEAD "NOT EQOP(0, LOC2 .SA , LOC1 .SA ) ; "},
};

// Turns each row into its own test, so one failing row does not hide the others, and adding a row
// to the table is enough to have it run. GoogleTest requires the generated names to be unique
// within the suite and made of letters, digits and underscores, which limits what a row can be
// called.
INSTANTIATE_TEST_SUITE_P(Kinds, ExpressionTest, ::testing::ValuesIn(kExpressions), CaseName);

}  // namespace
}  // namespace coding_test
