// The statement dispatcher, one row per statement kind and per branch of its template, in
// rule R (a branch at nesting depth 0 with failure label 101) and in the main program.
#include "compiler/coding/dispatch.h"
#include "compiler/coding/tests/writer_cases.h"

namespace coding_test {
namespace {

using krolt::coding::g_state;
using krolt::coding::g_tables;
using krolt::coding::WriteStatement;

// The tree fragments are macros, not constants, because the rows paste them between adjacent
// string literals, which the compiler joins into one tree text. In the expected Pascal this
// variable is the place LOC1. The X.SA in the FORALL rows is something else: it also appears in
// the row that names no variable X.
#define X_ "VAR{NAME:X}"
// Comes out as LOC2, so a row that uses both variables shows which operand went where, as in LOC1
// .SA:= LOC2 .SA for an assignment of Y to X.
#define Y_ "VAR{NAME:Y}"
// A number has two places. Where the Pascal takes a plain number the text is 3 itself, as in
// ADDNUM( LOC1 .SA, 3 ). Where an object is needed it is first built in mesto2: ReturnOfANumber
// expects MKNUMB( 3 , wrk9 .SA) and then returns wrk9 .SA.
#define NUM3 "CONSTANT{VAL:3 mesto:3 tip:~islo mesto2:wrk9}"
// Its place is the word NULL, which is written without the .SA that follows a variable's place. As
// an IF condition it becomes the constant FALSE, and the branch body is still written.
#define NUL "NULL{mesto:NULL}"
// A logical value is computed before it is used: the rows expect wrk2 .BO:= LOC2 .SA=NULL on a
// line of its own, then IF wrk2 .BO THEN. That line must therefore come after the GOTO and END of
// the preceding IF branch, not before the whole statement.
#define TRUTH "NOT{ARG:" Y_ " tip:log mesto:wrk2 mesto2:wrk3}"
// A short body for IF branches. Its own conditional-compilation block has to stay inside the BEGIN
// and END of the branch.
#define PRINT_X "PRINT[" X_ "]"
// The place is quoted because it contains brackets, which delimit lists in the tree notation; the
// quotes do not reach the Pascal, where it reads cnst[2] .SA.
#define ATOM_A "CONSTANT{VAL:a mesto:'cnst[2]'}"
// Has a different place from ATOM_A so that the constructor rows pin the order of the appends. The
// first element is appended unconditionally, the second only under IF LOC1 .SA<>NULL, or the same
// test on wrk5 when the target is an element or a branch.
#define ATOM_B "CONSTANT{VAL:b mesto:'cnst[3]'}"

// In a branch of rule R: nesting depth 0, failure and branch label 101.
class StatementTest : public RuleWriterTest {
 protected:
  // The base fixture is set up first, so the assignments after it decide the state each row starts
  // from.
  void SetUp() override {
    RuleWriterTest::SetUp();
    // At depth 0 a RETURN goes straight from the assignment of REZ1 to GOTO 98. A depth of 1 would
    // add a cursor step to the text, as ReturnInsideAListPatternAdvancesTheBranchCursor shows.
    g_state.nesting_depth = 0;
    // FailInABranch expects this number in its GOTO 101. The statements in the table carry labels
    // 102 and up, so a jump out of the branch cannot be mistaken for a jump to the end of an IF or
    // a loop.
    g_state.branch_label = Tree("101");
    g_state.failure_label = g_state.branch_label;
  }
};

TEST_P(StatementTest, WritesTheStatement) {
  const WriterCase& c = GetParam();
  // The rows leave out the final line end of the collected text, so it is added here once for all
  // of them. Tests that do not use the table spell it out in their expected strings.
  EXPECT_EQ(Written([&] { WriteStatement(Tree(c.tree)); }), std::string(c.expected) + "\n");
}

// Compound assignments come in threes. A variable is changed in place; an element or a branch is
// fetched into wrk5, changed there and stored back. With X, index 3 and +:= 3 that gives INDXOP( 3
// ... wrk5 .SA), ADDNUM( wrk5 .SA, 3 ), SETIND( 3 ... wrk5 .SA). SELOP and SETSEL do the same for
// a branch. Plain := needs no fetch. An unknown or refused statement still yields text, a Pascal
// comment, while BREAK outside a loop leaves a lone semicolon. In an IF each branch but the last
// jumps to the closing label.
const WriterCase kStatements[] = {
    {"UnknownKind", "WHAT{X:1}", "\n(* operator ne realizowan!!!! *) ; "},
    {"IfWithTwoBranches",
     "IF{LABEL:102 BRANCHES:[{COND:" X_ " BODY:[" PRINT_X "]} {COND:" TRUTH " BODY:[" PRINT_X
     "]}]}",
     "\n(* IF-operator *) \nIF LOC1 .SA<>NULL THEN \nBEGIN \n{$IFNDEF NOPRINTS} \nif out_screen "
     "then PSCR( LOC1 .SA) else POUT( LOC1 .SA) \n{$ENDIF} ; \nGOTO 102 \nEND; \nwrk2 .BO:= LOC2 "
     ".SA=NULL; \nIF wrk2 .BO THEN \nBEGIN \n{$IFNDEF NOPRINTS} \nif out_screen then PSCR( LOC1 "
     ".SA) else POUT( LOC1 .SA) \n{$ENDIF} ; \nEND; \n102 : ; "},
    {"IfOnNullAndOnANumber",
     "IF{LABEL:102 BRANCHES:[{COND:" NUL " BODY:[" PRINT_X "]} {COND:" NUM3 "}]}",
     "\n(* IF-operator *) \nIF FALSE THEN \nBEGIN \n{$IFNDEF NOPRINTS} \nif out_screen then PSCR( "
     "LOC1 .SA) else POUT( LOC1 .SA) \n{$ENDIF} ; \nGOTO 102 \nEND; \nBEGIN \nEND; \n102 : ; "},
    {"ReturnOfANumber", "RETURN[" NUM3 "]",
     "\n(* RETURN-op. *) \nMKNUMB( 3 , wrk9 .SA); \nREZ1 := wrk9 .SA ;GOTO 98 ; "},
    {"ReturnOfNull", "RETURN[" NUL "]", "\n(* RETURN-op. *) \nREZ1 := NULL ;GOTO 98 ; "},
    {"PrintOfAConstantWithAQuote", "PRINT[CONSTANT{VAL:'it''s' mesto:'cnst[4]'}]",
     "\n{$IFNDEF NOPRINTS} \nif out_screen then WRITELN('it''s')\nelse "
     "WRITELN(OUT,'it''s')\n{$ENDIF} ; "},
    {"PrintOfNull", "PRINT[" NUL "]",
     "\n{$IFNDEF NOPRINTS} \nif out_screen then WRITELN('NULL') else WRITELN(OUT,'NULL') "
     "\n{$ENDIF} ; "},
    {"PrintOfANumberPlace", "PRINT[-{ARG:" X_ " tip:~islo mesto:wrk1}]",
     "\n{$IFNDEF NOPRINTS} \nwrk1 .NU:=- NUMVAL( LOC1 .SA) ; \nif out_screen then WRITELN( wrk1 "
     ".NU) else  WRITELN(OUT, wrk1 .NU) \n{$ENDIF} ; "},
    {"PrintOfANumber", "PRINT[" NUM3 "]",
     "\n{$IFNDEF NOPRINTS} \nif out_screen then WRITELN( 3 ) else  WRITELN(OUT, 3 ) \n{$ENDIF} ; "},
    {"PrintOfATruthValue", "PRINT[" TRUTH "]",
     "\n{$IFNDEF NOPRINTS} \nwrk2 .BO:= LOC2 .SA=NULL; \nIF wrk2 .BO THEN \nif out_screen then "
     "WRITELN('T') else WRITELN(OUT,'T') \n ELSE \nif out_screen then WRITELN('NULL') else "
     "WRITELN(OUT,'NULL') \n{$ENDIF} ; "},
    {"CallWithoutArguments", "CALL{NAME:Q PL:2 mesto:wrk1 FLAG:1}",
     "\n(* CALL #L *) \nWITH PL2 DO BEGIN PTRTYPE:=PTRLIST;NEL:=0;CEL:=NULL END; "
     "\nMR[3](wrk1.SA,FLAG1,PL2);(* #Q*) ; "},
    {"CallOfAnUnknownRule", "CALL{NAME:Z PL:2 mesto:wrk1 FLAG:1}",
     "\n(* CALL #L *) \nWITH PL2 DO BEGIN PTRTYPE:=PTRLIST;NEL:=0;CEL:=NULL END; "
     "\nMR[](wrk1.SA,FLAG1,PL2);(* #Z*) ; "},
    {"CallWithoutAFlagIsNoCall", "CALL{NAME:Q PL:2 mesto:wrk1}",
     "\n(* operator ne realizowan!!!! *) ; "},
    {"UserProcedure", "CALL{NAME:CALL_PAS PL:2 mesto:wrk1 FLAG:1 ARGS:[" NUM3 " " X_ "]}",
     "\n(* CALL_PAS *) \nUSE_3(LOC1.SA,NULL,NULL,wrk1.SA);; "},
    {"PascalTextWithOneText",
     "CALL{NAME:CALL_PAS PL:2 mesto:wrk1 FLAG:1 ARGS:[CONSTANT{VAL:99 mesto:99 tip:~islo} "
     "CONSTANT{VAL:'WRITELN(1);' mesto:'cnst[4]'}]}",
     "\n(* CALL_PAS *) \n(* USER:*) WRITELN(1); ; "},
    {"UserProcedureWithoutANumberIsRefused",
     "CALL{NAME:CALL_PAS PL:2 mesto:wrk1 FLAG:1 ARGS:[" X_ "]}",
     "\n(* operator ne realizowan!!!! *) ; "},
    {"FailInABranch", "FAIL[T]",
     "\n(* FAIL *) REZ1:=NULL;SUCCESS1:=FALSE; \nIF PL1.PTRTYPE<>PTRTREE THEN NEXT(PL1); (*wyhod "
     "iz der.ili sp.*) \nGOTO 101 ; "},
    {"Save", "SAVE{VAR:" X_ " FILE_SPEC:CONSTANT{VAL:'x.sav' mesto:'cnst[4]'}}",
     "\n(* operator SAVE *) \nLOASAV( LOC1 , cnst[4] .SA, 1 \n) ; "},
    {"LoadOfANumberNamesNoFile", "LOAD{VAR:" X_ " FILE_SPEC:" NUM3 "}",
     "\n(* operator LOAD *) \n(* newernaq specifikaciq fajla w LOAD !!!!!*) \nLOASAV( LOC1 , NULL, "
     "0 \n) ; "},
    {"SaveToNull", "SAVE{VAR:" X_ " FILE_SPEC:" NUL "}",
     "\n(* operator SAVE *) \nLOASAV( LOC1 , NULL, 1 \n) ; "},
    {"OutputOfAQuotedAtSign",
     "PUT{NAME:2 tip:'<<' arg:[CONSTANT{VAL:'@' mesto:'cnst[4]'} '@' " X_ "]}",
     "\nOUTXT(ACNST[ 2 ], cnst[4] .SA , TRUE, TRUE); \nOUTXT(ACNST[ 2 ], LOC1 .SA , FALSE, FALSE); "
     "; "},
    {"OutputLineWithoutItems", "PUT{NAME:2 tip:'<<'}", "\nOUTXT(ACNST[ 2 ],NULL,TRUE,FALSE) ; "},
    {"RawOutputWithoutItemsWritesNothing", "PUT{NAME:2 tip:'<]'}", "; "},
    {"LoopWithBreak", "LOOP{LABEL:102 BODY:[BREAK[T]]}",
     "\n(*LOOP*)WHILE TRUE DO BEGIN \n(*BREAK*)GOTO 102 ; \nEND; 102 :(*END LOOP*) ; "},
    {"BreakOutsideALoop", "BREAK[T]", "; "},
    {"ForallOverATreeWithBothVariables",
     "FORALL{LABEL:102 PL:2 VAR:" X_ " BRANCHES_VAR:" Y_ " IN:VAR{NAME:A} BODY:[BREAK[T]]}",
     "\n(*FORALL-op.*) \nIF  LOC4 .SA =NULL THEN GOTO  102 ; \nPOINTR ( LOC4 .SA ,X.SA);  \nIF "
     "(X.SMLD^.DTYPE<>LISTMAIN)AND(X.SMLD^.DTYPE<>TREEMAIN) \n  THEN BEGIN ER(24);GOTO  102 ;END;  "
     "\nFIRST(LOC4.SA,PL2);\nWHILE PL2.NEL<>0 DO BEGIN\n    IF PL2.PTRTYPE=PTRLIST THEN \nbegin "
     "ER(26); goto 102 end \n   ELSE BEGIN\n  MKATOM(PL2.ARC,IDATOM,LOC1.SA);\nLOC2.SA:=PL2.CEL "
     "\nEND; \n(*BREAK*)GOTO 102 ; \nNEXT(PL2) END;102 :(*END FORALL*) ; "},
    // Without variables (trees only: the checker wants one) a list walk just runs the body:
    // error 26 is about the branch variable.
    {"ForallWithoutVariablesWalksAList", "FORALL{LABEL:102 PL:2 IN:VAR{NAME:A} BODY:[BREAK[T]]}",
     "\n(*FORALL-op.*) \nIF  LOC4 .SA =NULL THEN GOTO  102 ; \nPOINTR ( LOC4 .SA ,X.SA);  \nIF "
     "(X.SMLD^.DTYPE<>LISTMAIN)AND(X.SMLD^.DTYPE<>TREEMAIN) \n  THEN BEGIN ER(24);GOTO  102 ;END;  "
     "\nFIRST(LOC4.SA,PL2);\nWHILE PL2.NEL<>0 DO BEGIN\n    IF PL2.PTRTYPE=PTRLIST THEN \n   ELSE "
     "BEGIN\nEND; \n(*BREAK*)GOTO 102 ; \nNEXT(PL2) END;102 :(*END FORALL*) ; "},
    {"Open", "OPEN{NAME:2 FILE_SPEC:CONSTANT{VAL:'out.txt' mesto:'cnst[4]'}}",
     "\nOPN(ACNST[ 2 ], cnst[4] .SA ) ; "},
    {"Close", "CLOSE[2]", "\nCLSFIL(ACNST[ 2 ]) ; "},
    {"BuiltinLength", "BLTIN{NOM:15 ARG:" X_ " mesto:wrk1 tip:~islo FLAG:1}",
     "\nBLTIN(wrk1,FLAG1,LOC1.SA,15); "},
    {"BuiltinWithoutArgument", "BLTIN{NOM:23 mesto:wrk1 FLAG:1}", "\nBLTIN(wrk1,FLAG1,NULL,23); "},
    {"ImplodeWithoutArguments", "IMPLODE{NAME:IMPLODE PL:2 mesto:wrk1 FLAG:1}",
     "\nwrk1 .SA:=NULL ; "},
    {"Explode", "EXPLODE{ARG:" X_ " mesto:wrk1 FLAG:1}",
     "\nIF LOC1 .SA =NULL THEN wrk1 .SA:=NULL ELSE EXPLOD( LOC1 .SA , wrk1 .SA) ; "},
    {"AssignToVariable", "ASSGN{op:':=' lew:" X_ " praw:" Y_ "}",
     "\n(* operator := *) \nLOC1 .SA:= LOC2 .SA ; "},
    {"AssignToElement",
     "ASSGN{op:':=' lew:INDEX{ARG1:" X_ " ARG2:" NUM3 " mesto:wrk5} praw:" Y_ "}",
     "\n(* operator := *) \nSETIND( 3 ,FALSE,NULL, LOC1 .SA , LOC2 .SA ) ; "},
    {"AssignToBranch",
     "ASSGN{op:':=' lew:SELECTOR{ARG1:" X_ " ARG2:CONSTANT{ACONST:7} mesto:wrk5} praw:" Y_ "}",
     "\n(* operator := *) \nSETSEL( ACNST[ 7 ],FALSE,NULL, LOC1 .SA , LOC2 .SA ) ; "},
    {"AppendElementToVariable", "ASSGN{op:'!.:=' lew:" X_ " praw:" Y_ "}",
     "\n(* operator !.:= *) \nLCONC( LOC1 .SA, LOC2 .SA ) ; "},
    {"AppendElementToElement",
     "ASSGN{op:'!.:=' lew:INDEX{ARG1:" X_ " ARG2:" NUM3 " mesto:wrk5} praw:" Y_ "}",
     "\n(* operator !.:= *) \nINDXOP( 3 ,FALSE,NULL, LOC1 .SA , wrk5 .SA); LCONC( wrk5 .SA, LOC2 "
     ".SA ); \nSETIND( 3 ,FALSE,NULL, LOC1 .SA , wrk5 .SA) ; "},
    {"AppendElementToBranch",
     "ASSGN{op:'!.:=' lew:SELECTOR{ARG1:" X_ " ARG2:CONSTANT{ACONST:7} mesto:wrk5} praw:" Y_ "}",
     "\n(* operator !.:= *) \nSELOP( ACNST[ 7 ],FALSE,NULL, LOC1 .SA , wrk5 .SA);LCONC( wrk5 .SA, "
     "LOC2 .SA ); \nSETSEL( ACNST[ 7 ],FALSE,NULL, LOC1 .SA , wrk5 .SA) ; "},
    {"AddNumberToVariable", "ASSGN{op:'+:=' lew:" X_ " praw:" NUM3 "}",
     "\n(* operator +:= *) \nADDNUM( LOC1 .SA, 3 ) ; "},
    {"AddNumberToElement",
     "ASSGN{op:'+:=' lew:INDEX{ARG1:" X_ " ARG2:" NUM3 " mesto:wrk5} praw:" NUM3 "}",
     "\n(* operator +:= *) \nINDXOP( 3 ,FALSE,NULL, LOC1 .SA , wrk5 .SA);ADDNUM( wrk5 .SA, 3 "
     ");SETIND( 3 \n,FALSE,NULL, LOC1 .SA , wrk5 .SA) ; "},
    {"AddNumberToBranch",
     "ASSGN{op:'+:=' lew:SELECTOR{ARG1:" X_ " ARG2:CONSTANT{ACONST:7} mesto:wrk5} praw:" NUM3 "}",
     "\n(* operator +:= *) \nSELOP( ACNST[ 7 ],FALSE,NULL, LOC1 .SA , wrk5 .SA);ADDNUM( wrk5 .SA, "
     "3 );SETSEL(\n ACNST[ 7 ],FALSE,NULL, LOC1 .SA , wrk5 .SA) ; "},
    {"AppendListToVariable", "ASSGN{op:'!!:=' lew:" X_ " praw:" Y_ "}",
     "\n(* operator !!:= *) \nCONCOP( LOC1 .SA, LOC2 .SA ) ; "},
    {"AppendListToElement",
     "ASSGN{op:'!!:=' lew:INDEX{ARG1:" X_ " ARG2:" NUM3 " mesto:wrk5} praw:" Y_ "}",
     "\n(* operator !!:= *) \nINDXOP( 3 ,FALSE,NULL, LOC1 .SA , wrk5 .SA); CONCOP( wrk5 .SA, LOC2 "
     ".SA ); \nSETIND( 3 ,FALSE,NULL, LOC1 .SA , wrk5 .SA) ; "},
    {"AppendListToBranch",
     "ASSGN{op:'!!:=' lew:SELECTOR{ARG1:" X_ " ARG2:CONSTANT{ACONST:7} mesto:wrk5} praw:" Y_ "}",
     "\n(* operator !!:= *) \nSELOP( ACNST[ 7 ],FALSE,NULL, LOC1 .SA , wrk5 .SA); CONCOP( wrk5 "
     ".SA, LOC2 .SA \n); SETSEL( ACNST[ 7 ],FALSE,NULL, LOC1 .SA , wrk5 .SA) ; "},
    {"AppendConstructorToVariable",
     "ASSGN{op:'!!:=' lew:" X_ " praw:CONLIST{BODY:[" ATOM_A " " ATOM_B "] mesto:wrk6}}",
     "\n(* operator !!:= *) \nLCONC( LOC1 .SA, cnst[2] .SA ); \nIF LOC1 .SA<>NULL THEN LCONC( LOC1 "
     ".SA, cnst[3] .SA ); ; "},
    {"AppendConstructorToElement",
     "ASSGN{op:'!!:=' lew:INDEX{ARG1:" X_ " ARG2:" NUM3 " mesto:wrk5} praw:CONLIST{BODY:[" ATOM_A
     " " ATOM_B "] mesto:wrk6}}",
     "\n(* operator !!:= *) \nINDXOP( 3 ,FALSE,NULL, LOC1 .SA , wrk5 .SA); \nLCONC( wrk5 .SA, "
     "cnst[2] .SA ); \nIF wrk5 .SA<>NULL THEN LCONC( wrk5 .SA, cnst[3] .SA ); \nSETIND( 3 "
     ",FALSE,NULL, LOC1 .SA , wrk5 .SA) ; "},
    {"AppendConstructorToBranch",
     "ASSGN{op:'!!:=' lew:SELECTOR{ARG1:" X_
     " ARG2:CONSTANT{ACONST:7} mesto:wrk5} praw:CONLIST{BODY:[" ATOM_A " " ATOM_B "] mesto:wrk6}}",
     "\n(* operator !!:= *) \nSELOP( ACNST[ 7 ],FALSE,NULL, LOC1 .SA , wrk5 .SA); \nLCONC( wrk5 "
     ".SA, cnst[2] .SA ); \nIF wrk5 .SA<>NULL THEN LCONC( wrk5 .SA, cnst[3] .SA ); \nSETSEL( "
     "ACNST[ 7 ],FALSE,NULL, LOC1 .SA , wrk5 .SA) ; "},
    {"AddTreeToVariable", "ASSGN{op:'++:=' lew:" X_ " praw:" Y_ "}",
     "\n(* operator ++:= *) \nADDTRE( LOC1 .SA, LOC2 .SA ) ; "},
    {"AddTreeToElement",
     "ASSGN{op:'++:=' lew:INDEX{ARG1:" X_ " ARG2:" NUM3 " mesto:wrk5} praw:" Y_ "}",
     "\n(* operator ++:= *) \nINDXOP( 3 ,FALSE,NULL, LOC1 .SA , wrk5 .SA); ADDTRE( wrk5 .SA, LOC2 "
     ".SA ); \nSETIND( 3 ,FALSE,NULL, LOC1 .SA , wrk5 .SA) ; "},
    {"AddTreeToBranch",
     "ASSGN{op:'++:=' lew:SELECTOR{ARG1:" X_ " ARG2:CONSTANT{ACONST:7} mesto:wrk5} praw:" Y_ "}",
     "\n(* operator ++:= *) \nSELOP( ACNST[ 7 ],FALSE,NULL, LOC1 .SA , wrk5 .SA); ADDTRE( wrk5 "
     ".SA, LOC2 .SA \n); SETSEL( ACNST[ 7 ],FALSE,NULL, LOC1 .SA , wrk5 .SA) ; "},
    {"AddConstructorToVariable",
     "ASSGN{op:'++:=' lew:" X_ " praw:CONTREE{BODY:[CONSTANT{ACONST:8} " Y_ "] mesto:wrk6}}",
     "\n(* operator ++:= *) \nwrk6 := LOC1 ; \nADDEL( ACNST[ 8 ],FALSE,NULL, LOC2 .SA , LOC1 .SA); "
     "; "},
    {"AddConstructorToElement",
     "ASSGN{op:'++:=' lew:INDEX{ARG1:" X_ " ARG2:" NUM3
     " mesto:wrk5} praw:CONTREE{BODY:[CONSTANT{ACONST:8} " Y_ "] mesto:wrk6}}",
     "\n(* operator ++:= *) \nINDXOP( 3 ,FALSE,NULL, LOC1 .SA , wrk5 .SA); \nwrk6 := wrk5 ; "
     "\nADDEL( ACNST[ 8 ],FALSE,NULL, LOC2 .SA , wrk5 .SA); \nSETIND( 3 ,FALSE,NULL, LOC1 .SA , "
     "wrk5 .SA) ; "},
    {"AddConstructorToBranch",
     "ASSGN{op:'++:=' lew:SELECTOR{ARG1:" X_
     " ARG2:CONSTANT{ACONST:7} mesto:wrk5} praw:CONTREE{BODY:[CONSTANT{ACONST:8} " Y_
     "] mesto:wrk6}}",
     "\n(* operator ++:= *) \nSELOP( ACNST[ 7 ],FALSE,NULL, LOC1 .SA , wrk5 .SA); \nwrk6 := wrk5 ; "
     "\nADDEL( ACNST[ 8 ],FALSE,NULL, LOC2 .SA , wrk5 .SA); \nSETSEL( ACNST[ 7 ],FALSE,NULL, LOC1 "
     ".SA , wrk5 .SA) ; "},
};

// ValuesIn takes the size from the array, so a new row becomes a test without any other change.
// The names that CaseName returns must be unique within the suite, or googletest rejects them.
INSTANTIATE_TEST_SUITE_P(Kinds, StatementTest, ::testing::ValuesIn(kStatements), CaseName);

// Statements whose text depends on where they stand.
class PlacedStatementTest : public RuleWriterTest {};

// The result is assigned first, then PL1 is advanced unless it walks a tree, then control leaves
// through label 98. The GOTO stands outside the IF, so it is taken for tree cursors too.
TEST_F(PlacedStatementTest, ReturnInsideAListPatternAdvancesTheBranchCursor) {
  g_state.nesting_depth = 1;
  EXPECT_EQ(Written([] { WriteStatement(Tree("RETURN[" X_ "]")); }),
            "\n(* RETURN-op. *) \nREZ1 := LOC1 .SA \n;IF PL1.PTRTYPE<>PTRTREE THEN NEXT(PL1) "
            "(*wyhod iz der.ili sp.*) ;GOTO 98 ; \n");
}

// Nothing here sets the labels that StatementTest points at 101. FAIL then clears the result and
// the success flag as in a branch, but writes no NEXT(PL1) and jumps to 99.
TEST_F(PlacedStatementTest, FailInTheMainProgramEndsIt) {
  EXPECT_EQ(Written([] { WriteStatement(Tree("FAIL[T]")); }),
            "\n(* FAIL *) REZ1:=NULL;SUCCESS1:=FALSE; \nGOTO 99 ; ; \n");
}

// The third argument of LOASAV tells the saves apart: 1 for the first one and the one nested in
// the IF, 2 for the one that ends the list.
TEST_F(PlacedStatementTest, OnlyTheLastSaveOfTheMainRuleLeavesItsObjectsMarked) {
  krolt::A body =
      Tree("[SAVE{VAR:" X_ " FILE_SPEC:" NUL "} IF{LABEL:101 BRANCHES:[{COND:" X_
           " BODY:[SAVE{VAR:" X_ " FILE_SPEC:" NUL "}]}]} SAVE{VAR:" X_ " FILE_SPEC:" NUL "}]");
  // The same tree is both the main rule's statement list and the list being written. It has to be
  // set before the writing starts, since the argument is chosen as each SAVE is written.
  g_state.main_statements = body;
  std::string text = Written([&] { krolt::coding::WriteStatements(body); });
  std::size_t first = text.find("LOASAV( LOC1 , NULL, 1 ");
  // Searching from first + 1 skips the match already found. If there was none, npos + 1 wraps to
  // 0, this search fails as well, and the comparison of first with nested fails because both are
  // npos.
  std::size_t nested = text.find("LOASAV( LOC1 , NULL, 1 ", first + 1);
  std::size_t last = text.find("LOASAV( LOC1 , NULL, 2 ");
  EXPECT_LT(first, nested);
  EXPECT_LT(nested, last);
  // Needed besides the order checks: npos is the largest size_t, so a missing final SAVE would
  // still pass as coming after the nested one.
  EXPECT_NE(last, std::string::npos);
}

// The BREAK after the inner loop checks that the outer label is current again. If 103 were still
// in force there, the outer loop would jump back to a label it has already passed instead of
// leaving through 102.
TEST_F(PlacedStatementTest, BreakLeavesTheInnermostLoop) {
  EXPECT_EQ(
      Written([] {
        WriteStatement(Tree("LOOP{LABEL:102 BODY:[LOOP{LABEL:103 BODY:[BREAK[T]]} BREAK[T]]}"));
      }),
      "\n(*LOOP*)WHILE TRUE DO BEGIN \n(*LOOP*)WHILE TRUE DO BEGIN \n(*BREAK*)GOTO 103 ; "
      "\nEND; 103 :(*END LOOP*) ; \n(*BREAK*)GOTO 102 ; \nEND; 102 :(*END LOOP*) ; \n");
}

// The CallWithoutArguments row has the same tree without the option and expects MR[3], a call
// through the table of rules. Here the call names the procedure R3, while the preparation of PL2
// stays the same.
TEST_F(PlacedStatementTest, UnderOptionSARuleIsCalledDirectly) {
  g_tables.option_s = true;
  EXPECT_EQ(Written([] { WriteStatement(Tree("CALL{NAME:Q PL:2 mesto:wrk1 FLAG:1}")); }),
            "\n(* CALL #L *) \nWITH PL2 DO BEGIN PTRTYPE:=PTRLIST;NEL:=0;CEL:=NULL END; "
            "\nR3(wrk1.SA,FLAG1,PL2);(* #Q*) ; \n");
}

}  // namespace
}  // namespace coding_test
