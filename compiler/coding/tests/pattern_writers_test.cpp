// The pattern writers on single elements: each kind of element, list and tree patterns,
// repetitions, options, conditions and alternatives, compared with the Pascal they must
// give; and the writer state they leave.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "compiler/coding/dispatch.h"
#include "compiler/coding/tests/coding_fixture.h"
#include "compiler/coding/writer_state.h"
#include "compiler/trees.h"
#include "runtime/operators.h"

namespace coding_test {
namespace {

using namespace krolt::coding;

struct Case {
  const char* name;
  const char* node;      // the element as a tree text
  const char* expected;  // the Pascal written for it
  bool option_s = false;
  bool option_n = false;
};

// Rule r (number 2) with its variables; X of rule r is a LAST variable of q.
class PatternWriters : public CodingTest, public ::testing::WithParamInterface<Case> {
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
  std::string Element(const Case& c) {
    g_tables.option_s = c.option_s;
    g_tables.option_n = c.option_n;
    krolt::A node = Tree(c.node);
    return Written([&] { WritePatternElement(node); });
  }
};

TEST_P(PatternWriters, WritesTheElement) {
  EXPECT_EQ(Element(GetParam()), GetParam().expected);
}

const Case kElements[] = {
    {"Atom", "ATM{VAL:abc mesto:7}",
     "\n"
     "\n"
     "(* shablon atoma *) ATMPAT(ACNST[7],PL1,REZ1,SUCCESS1);\n"
     "IF NOT SUCCESS1 THEN GOTO 101 ; \n"},
    {"Number", "ATM{VAL:17}",
     "\n"
     "\n"
     "(* shablon ~islowogo atoma *) \n"
     " REZ1:=PL1.CEL;\n"
     " IF (PL1.NEL=0)OR(REZ1=NULL)  THEN \n"
     " BEGIN SUCCESS1:=FALSE; \n"
     "GOTO 101 END; \n"
     " POINTR(REZ1,X.SA); \n"
     " WITH X.SAD^ DO SUCCESS1:=(DTYPE =NUMBER) \n"
     "    AND(X.SND^.VAL= 17 ); \n"
     "IF SUCCESS1 THEN BEGIN \n"
     "   IF PL1.PTRTYPE<>PTRTREE THEN NEXT(PL1) END \n"
     " ELSE BEGIN REZ1:=NULL;GOTO 101 END; \n"},
    {"Null", "NULL[T]",
     "\n"
     "\n"
     "(* shablon NULL *) SUCCESS1:=(PL1.CEL=NULL)AND(PL1.NEL<>0);REZ1:=NULL;\n"
     "IF SUCCESS1 THEN BEGIN IF  PL1.PTRTYPE<>PTRTREE THEN NEXT(PL1) END\n"
     "   ELSE GOTO 101 ; \n"},
    {"AnyVariable", "VAR{NAME:X}",
     "\n"
     "\n"
     "(* shablon peremennoj *) \n"
     "SUCCESS1:=(PL1.NEL<>0);REZ1:=PL1.CEL;\n"
     "IF (PL1.PTRTYPE<>PTRTREE) AND SUCCESS1 THEN NEXT(PL1);\n"
     "LOC1 .SA:=REZ1; \n"
     "IF NOT SUCCESS1 THEN GOTO 101 ; \n"},
    {"IdentifierVariable", "VAR{NAME:Ident}",
     "\n"
     "\n"
     "(* shablon peremennoj *) \n"
     "VARPAT(PL1,IDATOM,REZ1,SUCCESS1);\n"
     "LOC2 .SA:=REZ1; \n"
     "IF NOT SUCCESS1 THEN GOTO 101 ; \n"},
    {"NumberVariable", "VAR{NAME:Num}",
     "\n"
     "\n"
     "(* shablon peremennoj *) \n"
     "VARPAT(PL1,NUMBER,REZ1,SUCCESS1);\n"
     "LOC3 .SA:=REZ1; \n"
     "IF NOT SUCCESS1 THEN GOTO 101 ; \n"},
    {"AnonymousVariable", "VAR{NAME:_}",
     "\n"
     "\n"
     "(* shablon peremennoj *) \n"
     "SUCCESS1:=(PL1.NEL<>0);REZ1:=PL1.CEL;\n"
     "IF (PL1.PTRTYPE<>PTRTREE) AND SUCCESS1 THEN NEXT(PL1);\n"
     "LOC0 .SA:=REZ1; \n"
     "IF NOT SUCCESS1 THEN GOTO 101 ; \n"},
    {"LastVariable", "VAR{NAME:G}",
     "\n"
     "\n"
     "(* shablon peremennoj *) \n"
     "SUCCESS1:=(PL1.NEL<>0);REZ1:=PL1.CEL;\n"
     "IF (PL1.PTRTYPE<>PTRTREE) AND SUCCESS1 THEN NEXT(PL1);\n"
     "GLOB2_1 .SA:=REZ1; \n"
     "IF NOT SUCCESS1 THEN GOTO 101 ; \n"},
    {"Rule", "RULENAME[q]",
     "\n"
     "\n"
     "(* shablon prawila *) MR[5](REZ1,SUCCESS1,PL1);\n"
     "IF NOT SUCCESS1 THEN GOTO 101 ; \n"},
    {"RuleWithOptionS", "RULENAME[q]",
     "\n"
     "\n"
     "(* shablon prawila *) R5(REZ1,SUCCESS1,PL1);\n"
     "IF NOT SUCCESS1 THEN GOTO 101 ; \n",
     true},
    {"Builtin", "BLTIN_NAME[15]",
     "\n"
     "\n"
     "BLTIN1(REZ1,SUCCESS1,PL1,15);\n"
     "IF NOT SUCCESS1 THEN GOTO 101 ; \n"},
    {"Implode", "IMPLODE[T]",
     "\n"
     "\n"
     "IMPLOD(PL1,REZ1);SUCCESS1:=TRUE;\n"},
    {"Explode", "EXPLODE[T]",
     "\n"
     "\n"
     "EXPLOD(PL1.CEL,REZ1);\n"
     "IF NOT SUCCESS1 THEN GOTO 101 ; \n"},
    {"Assignment", "':='{VAR:VAR{NAME:X} PAT:ATM{VAL:abc mesto:7}}",
     "\n"
     "\n"
     "LOC1 .SA:=NULL; \n"
     "\n"
     "(* shablon atoma *) ATMPAT(ACNST[7],PL1,REZ1,SUCCESS1);\n"
     "IF NOT SUCCESS1 THEN GOTO 101 ; \n"
     "LOC1 .SA:=REZ1; \n"},
    {"AppendAssignment", "'!.:='{VAR:VAR{NAME:L} PAT:VAR{NAME:X}}",
     "\n"
     "\n"
     "\n"
     "(* shablon peremennoj *) \n"
     "SUCCESS1:=(PL1.NEL<>0);REZ1:=PL1.CEL;\n"
     "IF (PL1.PTRTYPE<>PTRTREE) AND SUCCESS1 THEN NEXT(PL1);\n"
     "LOC1 .SA:=REZ1; \n"
     "IF NOT SUCCESS1 THEN GOTO 101 ; \n"
     "LCONC( LOC4 .SA,REZ1); \n"},
    {"ConcatAssignment", "'!!:='{VAR:VAR{NAME:L} PAT:VAR{NAME:X}}",
     "\n"
     "\n"
     "\n"
     "(* shablon peremennoj *) \n"
     "SUCCESS1:=(PL1.NEL<>0);REZ1:=PL1.CEL;\n"
     "IF (PL1.PTRTYPE<>PTRTREE) AND SUCCESS1 THEN NEXT(PL1);\n"
     "LOC1 .SA:=REZ1; \n"
     "IF NOT SUCCESS1 THEN GOTO 101 ; \n"
     "CONCOP( LOC4 .SA,REZ1); \n"},
    {"TreeAssignment", "'++:='{VAR:VAR{NAME:L} PAT:VAR{NAME:X}}",
     "\n"
     "\n"
     "\n"
     "(* shablon peremennoj *) \n"
     "SUCCESS1:=(PL1.NEL<>0);REZ1:=PL1.CEL;\n"
     "IF (PL1.PTRTYPE<>PTRTREE) AND SUCCESS1 THEN NEXT(PL1);\n"
     "LOC1 .SA:=REZ1; \n"
     "IF NOT SUCCESS1 THEN GOTO 101 ; \n"
     "ADDTRE( LOC4 .SA,REZ1); \n"},
    {"AddAssignment", "'+:='{VAR:VAR{NAME:Num} PAT:BLTIN_NAME[4]}",
     "\n"
     "\n"
     "\n"
     "BLTIN1(REZ1,SUCCESS1,PL1,4);\n"
     "IF NOT SUCCESS1 THEN GOTO 101 ; \n"
     "ADDNUM( LOC3 .SA,NUMVAL(REZ1)); \n"},
};
INSTANTIATE_TEST_SUITE_P(Kinds, PatternWriters, ::testing::ValuesIn(kElements),
                         [](const auto& info) { return std::string(info.param.name); });

// A refused node stands for a statement: no writer takes it, so it is the fallback comment.
const Case kLists[] = {
    {"Plain", "LIST{WORK_PL:2 BODY:[ATM{VAL:a mesto:3} VAR{NAME:X}]}",
     "\n"
     "\n"
     "(* shablon LISTMAIN *) REZ1:=PL1.CEL;\n"
     "SUCCESS1:=FALSE;IF PL1.NEL =0 THEN GOTO 101; \n"
     " IF REZ1<>NULL THEN BEGIN POINTR(REZ1,X.SA); \n"
     "       IF X.SMLD^.DTYPE<> LISTMAIN THEN  \n"
     "        BEGIN REZ1:=NULL;GOTO 101 END; \n"
     "WITH PL2 DO BEGIN \n"
     "  PTRTYPE:=PTRLIST;NEL:=1;CEL:=X.SMLD^.ELT[1]; CURFRAGMENT:=REZ1 END; \n"
     "END ELSE  \n"
     "WITH PL2 DO BEGIN PTRTYPE:=PTRLIST;NEL:=0;CEL :=NULL;END; \n"
     "\n"
     "(* shablon atoma *) ATMPAT(ACNST[3],PL2,REZ1,SUCCESS1);\n"
     "IF NOT SUCCESS1 THEN GOTO 101 ; \n"
     "\n"
     "(* shablon peremennoj *) \n"
     "SUCCESS1:=(PL2.NEL<>0);REZ1:=PL2.CEL;\n"
     "IF (PL2.PTRTYPE<>PTRTREE) AND SUCCESS1 THEN NEXT(PL2);\n"
     "LOC1 .SA:=REZ1; \n"
     "IF NOT SUCCESS1 THEN GOTO 101 ; \n"
     "\n"
     "IF PL2.NEL <>0 THEN\n"
     "BEGIN SUCCESS1:=FALSE;REZ1:=NULL;GOTO 101 END; \n"
     "SUCCESS1:=TRUE;REZ1:=PL1.CEL;\n"
     " IF PL1.PTRTYPE<>PTRTREE THEN NEXT(PL1);\n"},
    {"NamedByAnIdentifier", "LIST{NAME:ATOM[5] WORK_PL:2 BODY:[VAR{NAME:X}]}",
     "\n"
     "\n"
     "(* shablon LISTMAIN *) REZ1:=PL1.CEL;\n"
     "SUCCESS1:=FALSE;IF PL1.NEL =0 THEN GOTO 101; \n"
     " IF REZ1<>NULL THEN BEGIN POINTR(REZ1,X.SA); \n"
     "       IF X.SMLD^.DTYPE<> LISTMAIN THEN  \n"
     "        BEGIN REZ1:=NULL;GOTO 101 END; \n"
     "(* prowerka imeni *) \n"
     "SUCCESS1:=EQATOM(X.SMLD^.NAME,ACNST[ 5 ]); \n"
     "IF NOT SUCCESS1 THEN BEGIN REZ1:=NULL;GOTO 101 END; \n"
     "WITH PL2 DO BEGIN \n"
     "  PTRTYPE:=PTRLIST;NEL:=1;CEL:=X.SMLD^.ELT[1]; CURFRAGMENT:=REZ1 END; \n"
     "END ELSE  \n"
     "WITH PL2 DO BEGIN PTRTYPE:=PTRLIST;NEL:=0;CEL :=NULL;END; \n"
     "\n"
     "(* shablon peremennoj *) \n"
     "SUCCESS1:=(PL2.NEL<>0);REZ1:=PL2.CEL;\n"
     "IF (PL2.PTRTYPE<>PTRTREE) AND SUCCESS1 THEN NEXT(PL2);\n"
     "LOC1 .SA:=REZ1; \n"
     "IF NOT SUCCESS1 THEN GOTO 101 ; \n"
     "\n"
     "IF PL2.NEL <>0 THEN\n"
     "BEGIN SUCCESS1:=FALSE;REZ1:=NULL;GOTO 101 END; \n"
     "SUCCESS1:=TRUE;REZ1:=PL1.CEL;\n"
     " IF PL1.PTRTYPE<>PTRTREE THEN NEXT(PL1);\n"},
    {"NamedByANumber", "LIST{NAME:NUM[12] WORK_PL:2 BODY:[VAR{NAME:X}]}",
     "\n"
     "\n"
     "(* shablon LISTMAIN *) REZ1:=PL1.CEL;\n"
     "SUCCESS1:=FALSE;IF PL1.NEL =0 THEN GOTO 101; \n"
     " IF REZ1<>NULL THEN BEGIN POINTR(REZ1,X.SA); \n"
     "       IF X.SMLD^.DTYPE<> LISTMAIN THEN  \n"
     "        BEGIN REZ1:=NULL;GOTO 101 END; \n"
     "(* prowerka imeni *) \n"
     "SUCCESS1:=EQNUM(X.SMLD^.NAME, 12 ); \n"
     "IF NOT SUCCESS1 THEN BEGIN REZ1:=NULL;GOTO 101 END; \n"
     "WITH PL2 DO BEGIN \n"
     "  PTRTYPE:=PTRLIST;NEL:=1;CEL:=X.SMLD^.ELT[1]; CURFRAGMENT:=REZ1 END; \n"
     "END ELSE  \n"
     "WITH PL2 DO BEGIN PTRTYPE:=PTRLIST;NEL:=0;CEL :=NULL;END; \n"
     "\n"
     "(* shablon peremennoj *) \n"
     "SUCCESS1:=(PL2.NEL<>0);REZ1:=PL2.CEL;\n"
     "IF (PL2.PTRTYPE<>PTRTREE) AND SUCCESS1 THEN NEXT(PL2);\n"
     "LOC1 .SA:=REZ1; \n"
     "IF NOT SUCCESS1 THEN GOTO 101 ; \n"
     "\n"
     "IF PL2.NEL <>0 THEN\n"
     "BEGIN SUCCESS1:=FALSE;REZ1:=NULL;GOTO 101 END; \n"
     "SUCCESS1:=TRUE;REZ1:=PL1.CEL;\n"
     " IF PL1.PTRTYPE<>PTRTREE THEN NEXT(PL1);\n"},
    {"NamedNull", "LIST{NAME:NULL WORK_PL:2 BODY:[VAR{NAME:X}]}",
     "\n"
     "\n"
     "(* shablon LISTMAIN *) REZ1:=PL1.CEL;\n"
     "SUCCESS1:=FALSE;IF PL1.NEL =0 THEN GOTO 101; \n"
     " IF REZ1<>NULL THEN BEGIN POINTR(REZ1,X.SA); \n"
     "       IF X.SMLD^.DTYPE<> LISTMAIN THEN  \n"
     "        BEGIN REZ1:=NULL;GOTO 101 END; \n"
     "(* prowerka imeni *) \n"
     " SUCCESS1:=( X.SMLD^.NAME=NULL) ;  \n"
     "IF NOT SUCCESS1 THEN BEGIN REZ1:=NULL;GOTO 101 END; \n"
     "WITH PL2 DO BEGIN \n"
     "  PTRTYPE:=PTRLIST;NEL:=1;CEL:=X.SMLD^.ELT[1]; CURFRAGMENT:=REZ1 END; \n"
     "END ELSE  \n"
     "WITH PL2 DO BEGIN PTRTYPE:=PTRLIST;NEL:=0;CEL :=NULL;END; \n"
     "\n"
     "(* shablon peremennoj *) \n"
     "SUCCESS1:=(PL2.NEL<>0);REZ1:=PL2.CEL;\n"
     "IF (PL2.PTRTYPE<>PTRTREE) AND SUCCESS1 THEN NEXT(PL2);\n"
     "LOC1 .SA:=REZ1; \n"
     "IF NOT SUCCESS1 THEN GOTO 101 ; \n"
     "\n"
     "IF PL2.NEL <>0 THEN\n"
     "BEGIN SUCCESS1:=FALSE;REZ1:=NULL;GOTO 101 END; \n"
     "SUCCESS1:=TRUE;REZ1:=PL1.CEL;\n"
     " IF PL1.PTRTYPE<>PTRTREE THEN NEXT(PL1);\n"},
    {"NameIntoAVariable", "LIST{NAME:VAR{NAME:Y} WORK_PL:2 BODY:[VAR{NAME:X}]}",
     "\n"
     "\n"
     "(* shablon LISTMAIN *) REZ1:=PL1.CEL;\n"
     "SUCCESS1:=FALSE;IF PL1.NEL =0 THEN GOTO 101; \n"
     " IF REZ1<>NULL THEN BEGIN POINTR(REZ1,X.SA); \n"
     "       IF X.SMLD^.DTYPE<> LISTMAIN THEN  \n"
     "        BEGIN REZ1:=NULL;GOTO 101 END; \n"
     "(* prowerka imeni *) \n"
     "LOC6 .SA:=X.SMLD^.NAME; \n"
     "WITH PL2 DO BEGIN \n"
     "  PTRTYPE:=PTRLIST;NEL:=1;CEL:=X.SMLD^.ELT[1]; CURFRAGMENT:=REZ1 END; \n"
     "END ELSE  \n"
     "WITH PL2 DO BEGIN PTRTYPE:=PTRLIST;NEL:=0;CEL :=NULL;END; \n"
     "\n"
     "(* shablon peremennoj *) \n"
     "SUCCESS1:=(PL2.NEL<>0);REZ1:=PL2.CEL;\n"
     "IF (PL2.PTRTYPE<>PTRTREE) AND SUCCESS1 THEN NEXT(PL2);\n"
     "LOC1 .SA:=REZ1; \n"
     "IF NOT SUCCESS1 THEN GOTO 101 ; \n"
     "\n"
     "IF PL2.NEL <>0 THEN\n"
     "BEGIN SUCCESS1:=FALSE;REZ1:=NULL;GOTO 101 END; \n"
     "SUCCESS1:=TRUE;REZ1:=PL1.CEL;\n"
     " IF PL1.PTRTYPE<>PTRTREE THEN NEXT(PL1);\n"},
    {"Empty", "LIST{WORK_PL:2}",
     "\n"
     "\n"
     "(* shablon LISTMAIN *) REZ1:=PL1.CEL;\n"
     "SUCCESS1:=FALSE;IF PL1.NEL =0 THEN GOTO 101; \n"
     " IF REZ1<>NULL THEN BEGIN POINTR(REZ1,X.SA); \n"
     "       IF X.SMLD^.DTYPE<> LISTMAIN THEN  \n"
     "        BEGIN REZ1:=NULL;GOTO 101 END; \n"
     "WITH PL2 DO BEGIN \n"
     "  PTRTYPE:=PTRLIST;NEL:=1;CEL:=X.SMLD^.ELT[1]; CURFRAGMENT:=REZ1 END; \n"
     "END ELSE  \n"
     "WITH PL2 DO BEGIN PTRTYPE:=PTRLIST;NEL:=0;CEL :=NULL;END; \n"
     "\n"
     "IF PL2.NEL <>0 THEN\n"
     "BEGIN SUCCESS1:=FALSE;REZ1:=NULL;GOTO 101 END; \n"
     "SUCCESS1:=TRUE;REZ1:=PL1.CEL;\n"
     " IF PL1.PTRTYPE<>PTRTREE THEN NEXT(PL1);\n"},
    {"Nested", "LIST{WORK_PL:2 BODY:[LIST{WORK_PL:3 BODY:[NULL[T]]} VAR{NAME:X}]}",
     "\n"
     "\n"
     "(* shablon LISTMAIN *) REZ1:=PL1.CEL;\n"
     "SUCCESS1:=FALSE;IF PL1.NEL =0 THEN GOTO 101; \n"
     " IF REZ1<>NULL THEN BEGIN POINTR(REZ1,X.SA); \n"
     "       IF X.SMLD^.DTYPE<> LISTMAIN THEN  \n"
     "        BEGIN REZ1:=NULL;GOTO 101 END; \n"
     "WITH PL2 DO BEGIN \n"
     "  PTRTYPE:=PTRLIST;NEL:=1;CEL:=X.SMLD^.ELT[1]; CURFRAGMENT:=REZ1 END; \n"
     "END ELSE  \n"
     "WITH PL2 DO BEGIN PTRTYPE:=PTRLIST;NEL:=0;CEL :=NULL;END; \n"
     "\n"
     "(* shablon LISTMAIN *) REZ1:=PL2.CEL;\n"
     "SUCCESS1:=FALSE;IF PL2.NEL =0 THEN GOTO 101; \n"
     " IF REZ1<>NULL THEN BEGIN POINTR(REZ1,X.SA); \n"
     "       IF X.SMLD^.DTYPE<> LISTMAIN THEN  \n"
     "        BEGIN REZ1:=NULL;GOTO 101 END; \n"
     "WITH PL3 DO BEGIN \n"
     "  PTRTYPE:=PTRLIST;NEL:=1;CEL:=X.SMLD^.ELT[1]; CURFRAGMENT:=REZ1 END; \n"
     "END ELSE  \n"
     "WITH PL3 DO BEGIN PTRTYPE:=PTRLIST;NEL:=0;CEL :=NULL;END; \n"
     "\n"
     "(* shablon NULL *) SUCCESS1:=(PL3.CEL=NULL)AND(PL3.NEL<>0);REZ1:=NULL;\n"
     "IF SUCCESS1 THEN BEGIN IF  PL3.PTRTYPE<>PTRTREE THEN NEXT(PL3) END\n"
     "   ELSE GOTO 101 ; \n"
     "\n"
     "IF PL3.NEL <>0 THEN\n"
     "BEGIN SUCCESS1:=FALSE;REZ1:=NULL;GOTO 101 END; \n"
     "SUCCESS1:=TRUE;REZ1:=PL2.CEL;\n"
     " IF PL2.PTRTYPE<>PTRTREE THEN NEXT(PL2);\n"
     "\n"
     "(* shablon peremennoj *) \n"
     "SUCCESS1:=(PL2.NEL<>0);REZ1:=PL2.CEL;\n"
     "IF (PL2.PTRTYPE<>PTRTREE) AND SUCCESS1 THEN NEXT(PL2);\n"
     "LOC1 .SA:=REZ1; \n"
     "IF NOT SUCCESS1 THEN GOTO 101 ; \n"
     "\n"
     "IF PL2.NEL <>0 THEN\n"
     "BEGIN SUCCESS1:=FALSE;REZ1:=NULL;GOTO 101 END; \n"
     "SUCCESS1:=TRUE;REZ1:=PL1.CEL;\n"
     " IF PL1.PTRTYPE<>PTRTREE THEN NEXT(PL1);\n"},
    {"WithAStatement", "LIST{WORK_PL:2 BODY:[NOSUCHKIND[T] VAR{NAME:X}]}",
     "\n"
     "\n"
     "(* shablon LISTMAIN *) REZ1:=PL1.CEL;\n"
     "SUCCESS1:=FALSE;IF PL1.NEL =0 THEN GOTO 101; \n"
     " IF REZ1<>NULL THEN BEGIN POINTR(REZ1,X.SA); \n"
     "       IF X.SMLD^.DTYPE<> LISTMAIN THEN  \n"
     "        BEGIN REZ1:=NULL;GOTO 101 END; \n"
     "WITH PL2 DO BEGIN \n"
     "  PTRTYPE:=PTRLIST;NEL:=1;CEL:=X.SMLD^.ELT[1]; CURFRAGMENT:=REZ1 END; \n"
     "END ELSE  \n"
     "WITH PL2 DO BEGIN PTRTYPE:=PTRLIST;NEL:=0;CEL :=NULL;END; \n"
     "\n"
     "(* operator ne realizowan!!!! *) ; \n"
     "\n"
     "(* shablon peremennoj *) \n"
     "SUCCESS1:=(PL2.NEL<>0);REZ1:=PL2.CEL;\n"
     "IF (PL2.PTRTYPE<>PTRTREE) AND SUCCESS1 THEN NEXT(PL2);\n"
     "LOC1 .SA:=REZ1; \n"
     "IF NOT SUCCESS1 THEN GOTO 101 ; \n"
     "\n"
     "IF PL2.NEL <>0 THEN\n"
     "BEGIN SUCCESS1:=FALSE;REZ1:=NULL;GOTO 101 END; \n"
     "SUCCESS1:=TRUE;REZ1:=PL1.CEL;\n"
     " IF PL1.PTRTYPE<>PTRTREE THEN NEXT(PL1);\n"},
};
INSTANTIATE_TEST_SUITE_P(Lists, PatternWriters, ::testing::ValuesIn(kLists),
                         [](const auto& info) { return std::string(info.param.name); });

const Case kTrees[] = {
    {"Branches", "TREE{WORK_PL:2 BODY:[[4 VAR{NAME:X}] [5 ATM{VAL:a mesto:3} VAR{NAME:Y}]]}",
     "\n"
     "\n"
     "(* shablon TREEMAIN *) REZ1:=PL1.CEL;\n"
     "SUCCESS1:=FALSE;IF PL1.NEL =0 THEN GOTO 101; \n"
     " IF REZ1<>NULL THEN BEGIN POINTR(REZ1,X.SA); \n"
     "       IF X.SMLD^.DTYPE<> TREEMAIN THEN  \n"
     "        BEGIN REZ1:=NULL;GOTO 101 END; \n"
     "END; \n"
     "WITH PL2 DO BEGIN NEL:=1;PTRTYPE:=PTRTREE END; \n"
     "SUCCESS1:=TRUE; \n"
     "SELOP(ACNST[4],FALSE,0,PL1.CEL,REZ1);PL2.CEL:=REZ1;\n"
     "   IF REZ1=NULL THEN BEGIN SUCCESS1:=FALSE;GOTO  101 ;END; \n"
     "\n"
     "(* shablon peremennoj *) \n"
     "SUCCESS1:=(PL2.NEL<>0);REZ1:=PL2.CEL;\n"
     "IF (PL2.PTRTYPE<>PTRTREE) AND SUCCESS1 THEN NEXT(PL2);\n"
     "LOC1 .SA:=REZ1; \n"
     "IF NOT SUCCESS1 THEN GOTO 101 ; \n"
     "SELOP(ACNST[5],FALSE,0,PL1.CEL,REZ1);PL2.CEL:=REZ1;\n"
     "   IF REZ1=NULL THEN BEGIN SUCCESS1:=FALSE;GOTO  101 ;END; \n"
     "\n"
     "(* shablon atoma *) ATMPAT(ACNST[3],PL2,REZ1,SUCCESS1);\n"
     "IF NOT SUCCESS1 THEN GOTO 101 ; \n"
     "\n"
     "(* shablon peremennoj *) \n"
     "SUCCESS1:=(PL2.NEL<>0);REZ1:=PL2.CEL;\n"
     "IF (PL2.PTRTYPE<>PTRTREE) AND SUCCESS1 THEN NEXT(PL2);\n"
     "LOC6 .SA:=REZ1; \n"
     "IF NOT SUCCESS1 THEN GOTO 101 ; \n"
     "IF SUCCESS1 THEN BEGIN\n"
     " REZ1:=PL1.CEL;IF PL1.PTRTYPE<>PTRTREE THEN NEXT(PL1) END\n"
     " ELSE BEGIN REZ1:=NULL;GOTO 101 END;\n"},
    {"OptionalBranch", "TREE{NAME:ATOM[6] WORK_PL:2 BODY:[[4 VAR{NAME:X}] '['[102 5 VAR{NAME:Y}]]}",
     "\n"
     "\n"
     "(* shablon TREEMAIN *) REZ1:=PL1.CEL;\n"
     "SUCCESS1:=FALSE;IF PL1.NEL =0 THEN GOTO 101; \n"
     " IF REZ1<>NULL THEN BEGIN POINTR(REZ1,X.SA); \n"
     "       IF X.SMLD^.DTYPE<> TREEMAIN THEN  \n"
     "        BEGIN REZ1:=NULL;GOTO 101 END; \n"
     "(* prowerka imeni *) \n"
     "SUCCESS1:=EQATOM(X.SMLD^.NAME,ACNST[ 6 ]); \n"
     "IF NOT SUCCESS1 THEN BEGIN REZ1:=NULL;GOTO 101 END; \n"
     "END; \n"
     "WITH PL2 DO BEGIN NEL:=1;PTRTYPE:=PTRTREE END; \n"
     "SUCCESS1:=TRUE; \n"
     "SELOP(ACNST[4],FALSE,0,PL1.CEL,REZ1);PL2.CEL:=REZ1;\n"
     "   IF REZ1=NULL THEN BEGIN SUCCESS1:=FALSE;GOTO  101 ;END; \n"
     "\n"
     "(* shablon peremennoj *) \n"
     "SUCCESS1:=(PL2.NEL<>0);REZ1:=PL2.CEL;\n"
     "IF (PL2.PTRTYPE<>PTRTREE) AND SUCCESS1 THEN NEXT(PL2);\n"
     "LOC1 .SA:=REZ1; \n"
     "IF NOT SUCCESS1 THEN GOTO 101 ; \n"
     "SELOP(ACNST[5],FALSE,0,PL1.CEL,REZ1);PL2.CEL:=REZ1;\n"
     "   IF REZ1=NULL THEN BEGIN SUCCESS1:=FALSE;GOTO  102 ;END; \n"
     "\n"
     "(* shablon peremennoj *) \n"
     "SUCCESS1:=(PL2.NEL<>0);REZ1:=PL2.CEL;\n"
     "IF (PL2.PTRTYPE<>PTRTREE) AND SUCCESS1 THEN NEXT(PL2);\n"
     "LOC6 .SA:=REZ1; \n"
     "IF NOT SUCCESS1 THEN GOTO 102 ; \n"
     "102 :SUCCESS1:=TRUE; \n"
     "IF SUCCESS1 THEN BEGIN\n"
     " REZ1:=PL1.CEL;IF PL1.PTRTYPE<>PTRTREE THEN NEXT(PL1) END\n"
     " ELSE BEGIN REZ1:=NULL;GOTO 101 END;\n"},
    {"SelectorLoop",
     "TREE{WORK_PL:2 LABEL:103 BODY:[[4 VAR{NAME:X}] [5 VAR{NAME:Y}]] LOOP:[VAR{NAME:S} "
     "VAR{NAME:L}]}",
     "\n"
     "\n"
     "(* shablon TREEMAIN *) REZ1:=PL1.CEL;\n"
     "SUCCESS1:=FALSE;IF PL1.NEL =0 THEN GOTO 101; \n"
     " IF REZ1<>NULL THEN BEGIN POINTR(REZ1,X.SA); \n"
     "       IF X.SMLD^.DTYPE<> TREEMAIN THEN  \n"
     "        BEGIN REZ1:=NULL;GOTO 101 END; \n"
     "END; \n"
     "WITH PL2 DO BEGIN NEL:=1;PTRTYPE:=PTRTREE END; \n"
     "SUCCESS1:=TRUE; \n"
     "SELOP(ACNST[4],FALSE,0,PL1.CEL,REZ1);PL2.CEL:=REZ1;\n"
     "   IF REZ1=NULL THEN BEGIN SUCCESS1:=FALSE;GOTO  101 ;END; \n"
     "\n"
     "(* shablon peremennoj *) \n"
     "SUCCESS1:=(PL2.NEL<>0);REZ1:=PL2.CEL;\n"
     "IF (PL2.PTRTYPE<>PTRTREE) AND SUCCESS1 THEN NEXT(PL2);\n"
     "LOC1 .SA:=REZ1; \n"
     "IF NOT SUCCESS1 THEN GOTO 101 ; \n"
     "SELOP(ACNST[5],FALSE,0,PL1.CEL,REZ1);PL2.CEL:=REZ1;\n"
     "   IF REZ1=NULL THEN BEGIN SUCCESS1:=FALSE;GOTO  101 ;END; \n"
     "\n"
     "(* shablon peremennoj *) \n"
     "SUCCESS1:=(PL2.NEL<>0);REZ1:=PL2.CEL;\n"
     "IF (PL2.PTRTYPE<>PTRTREE) AND SUCCESS1 THEN NEXT(PL2);\n"
     "LOC6 .SA:=REZ1; \n"
     "IF NOT SUCCESS1 THEN GOTO 101 ; \n"
     "FIRST(PL1.CEL,PL2);WHILE PL2.NEL<>0 DO BEGIN \n"
     "IF (PL2.ARC<>ACNST[4])\n"
     "AND(PL2.ARC<>ACNST[5])\n"
     " THEN BEGIN \n"
     "MKATOM(PL2.ARC,IDATOM,LOC5.SA);\n"
     "\n"
     "(* shablon peremennoj *) \n"
     "SUCCESS1:=(PL2.NEL<>0);REZ1:=PL2.CEL;\n"
     "IF (PL2.PTRTYPE<>PTRTREE) AND SUCCESS1 THEN NEXT(PL2);\n"
     "LOC4 .SA:=REZ1; \n"
     "IF NOT SUCCESS1 THEN GOTO 101 ; \n"
     "END; \n"
     "NEXT(PL2) END;\n"
     "103 : \n"
     "IF SUCCESS1 THEN BEGIN\n"
     " REZ1:=PL1.CEL;IF PL1.PTRTYPE<>PTRTREE THEN NEXT(PL1) END\n"
     " ELSE BEGIN REZ1:=NULL;GOTO 101 END;\n"},
    {"SelectorLoopAlone", "TREE{WORK_PL:2 LABEL:103 LOOP:[VAR{NAME:S} VAR{NAME:L}]}",
     "\n"
     "\n"
     "(* shablon TREEMAIN *) REZ1:=PL1.CEL;\n"
     "SUCCESS1:=FALSE;IF PL1.NEL =0 THEN GOTO 101; \n"
     " IF REZ1<>NULL THEN BEGIN POINTR(REZ1,X.SA); \n"
     "       IF X.SMLD^.DTYPE<> TREEMAIN THEN  \n"
     "        BEGIN REZ1:=NULL;GOTO 101 END; \n"
     "END; \n"
     "WITH PL2 DO BEGIN NEL:=1;PTRTYPE:=PTRTREE END; \n"
     "SUCCESS1:=TRUE; \n"
     "FIRST(PL1.CEL,PL2);WHILE PL2.NEL<>0 DO BEGIN \n"
     "MKATOM(PL2.ARC,IDATOM,LOC5.SA);\n"
     "\n"
     "(* shablon peremennoj *) \n"
     "SUCCESS1:=(PL2.NEL<>0);REZ1:=PL2.CEL;\n"
     "IF (PL2.PTRTYPE<>PTRTREE) AND SUCCESS1 THEN NEXT(PL2);\n"
     "LOC4 .SA:=REZ1; \n"
     "IF NOT SUCCESS1 THEN GOTO 101 ; \n"
     "NEXT(PL2) END;\n"
     "103 : \n"
     "IF SUCCESS1 THEN BEGIN\n"
     " REZ1:=PL1.CEL;IF PL1.PTRTYPE<>PTRTREE THEN NEXT(PL1) END\n"
     " ELSE BEGIN REZ1:=NULL;GOTO 101 END;\n"},
    {"NestedWithOwnExclusions",
     "TREE{WORK_PL:2 LABEL:104 BODY:[[4 TREE{WORK_PL:3 LABEL:103 BODY:[[5 VAR{NAME:X}]] "
     "LOOP:[VAR{NAME:S} VAR{NAME:Y}]}]] LOOP:[VAR{NAME:S} VAR{NAME:L}]}",
     "\n"
     "\n"
     "(* shablon TREEMAIN *) REZ1:=PL1.CEL;\n"
     "SUCCESS1:=FALSE;IF PL1.NEL =0 THEN GOTO 101; \n"
     " IF REZ1<>NULL THEN BEGIN POINTR(REZ1,X.SA); \n"
     "       IF X.SMLD^.DTYPE<> TREEMAIN THEN  \n"
     "        BEGIN REZ1:=NULL;GOTO 101 END; \n"
     "END; \n"
     "WITH PL2 DO BEGIN NEL:=1;PTRTYPE:=PTRTREE END; \n"
     "SUCCESS1:=TRUE; \n"
     "SELOP(ACNST[4],FALSE,0,PL1.CEL,REZ1);PL2.CEL:=REZ1;\n"
     "   IF REZ1=NULL THEN BEGIN SUCCESS1:=FALSE;GOTO  101 ;END; \n"
     "\n"
     "(* shablon TREEMAIN *) REZ1:=PL2.CEL;\n"
     "SUCCESS1:=FALSE;IF PL2.NEL =0 THEN GOTO 101; \n"
     " IF REZ1<>NULL THEN BEGIN POINTR(REZ1,X.SA); \n"
     "       IF X.SMLD^.DTYPE<> TREEMAIN THEN  \n"
     "        BEGIN REZ1:=NULL;GOTO 101 END; \n"
     "END; \n"
     "WITH PL3 DO BEGIN NEL:=1;PTRTYPE:=PTRTREE END; \n"
     "SUCCESS1:=TRUE; \n"
     "SELOP(ACNST[5],FALSE,0,PL2.CEL,REZ1);PL3.CEL:=REZ1;\n"
     "   IF REZ1=NULL THEN BEGIN SUCCESS1:=FALSE;GOTO  101 ;END; \n"
     "\n"
     "(* shablon peremennoj *) \n"
     "SUCCESS1:=(PL3.NEL<>0);REZ1:=PL3.CEL;\n"
     "IF (PL3.PTRTYPE<>PTRTREE) AND SUCCESS1 THEN NEXT(PL3);\n"
     "LOC1 .SA:=REZ1; \n"
     "IF NOT SUCCESS1 THEN GOTO 101 ; \n"
     "FIRST(PL2.CEL,PL3);WHILE PL3.NEL<>0 DO BEGIN \n"
     "IF (PL3.ARC<>ACNST[5])\n"
     " THEN BEGIN \n"
     "MKATOM(PL3.ARC,IDATOM,LOC5.SA);\n"
     "\n"
     "(* shablon peremennoj *) \n"
     "SUCCESS1:=(PL3.NEL<>0);REZ1:=PL3.CEL;\n"
     "IF (PL3.PTRTYPE<>PTRTREE) AND SUCCESS1 THEN NEXT(PL3);\n"
     "LOC6 .SA:=REZ1; \n"
     "IF NOT SUCCESS1 THEN GOTO 101 ; \n"
     "END; \n"
     "NEXT(PL3) END;\n"
     "103 : \n"
     "IF SUCCESS1 THEN BEGIN\n"
     " REZ1:=PL2.CEL;IF PL2.PTRTYPE<>PTRTREE THEN NEXT(PL2) END\n"
     " ELSE BEGIN REZ1:=NULL;GOTO 101 END;\n"
     "FIRST(PL1.CEL,PL2);WHILE PL2.NEL<>0 DO BEGIN \n"
     "IF (PL2.ARC<>ACNST[4])\n"
     " THEN BEGIN \n"
     "MKATOM(PL2.ARC,IDATOM,LOC5.SA);\n"
     "\n"
     "(* shablon peremennoj *) \n"
     "SUCCESS1:=(PL2.NEL<>0);REZ1:=PL2.CEL;\n"
     "IF (PL2.PTRTYPE<>PTRTREE) AND SUCCESS1 THEN NEXT(PL2);\n"
     "LOC4 .SA:=REZ1; \n"
     "IF NOT SUCCESS1 THEN GOTO 101 ; \n"
     "END; \n"
     "NEXT(PL2) END;\n"
     "104 : \n"
     "IF SUCCESS1 THEN BEGIN\n"
     " REZ1:=PL1.CEL;IF PL1.PTRTYPE<>PTRTREE THEN NEXT(PL1) END\n"
     " ELSE BEGIN REZ1:=NULL;GOTO 101 END;\n"},
};
INSTANTIATE_TEST_SUITE_P(Trees, PatternWriters, ::testing::ValuesIn(kTrees),
                         [](const auto& info) { return std::string(info.param.name); });

const Case kRepetitions[] = {
    {"Star", "STARLIST{WORK_PL:2 LABEL:103 BODY:[ATM{VAL:a mesto:3}]}",
     "\n"
     "\n"
     "(*shablon STARLIST *) \n"
     " PL2:=PL1;WHILE PL1.NEL<>0 DO BEGIN \n"
     "\n"
     "(* shablon atoma *) ATMPAT(ACNST[3],PL1,REZ1,SUCCESS1);\n"
     "IF NOT SUCCESS1 THEN GOTO 103 ; \n"
     "IF (PL1.NEL=PL2.NEL)AND(PL1.CURFRAGMENT=PL2.CURFRAGMENT) THEN GOTO 103 ; \n"
     " PL2:=PL1;\n"
     "END; \n"
     "103 :IF NOT SUCCESS1 THEN PL1:=PL2;\n"
     "SUCCESS1 := TRUE ; \n"},
    {"StarWithDelimiter",
     "STARLIST{WORK_PL:2 LABEL:104 BODY:[ATM{VAL:a mesto:3}] DELIM_LABEL:103 "
     "DELIMITER:ATM{VAL:',' mesto:4}}",
     "\n"
     "\n"
     "(*shablon STARLIST *) \n"
     " PL2:=PL1;WHILE PL1.NEL<>0 DO BEGIN \n"
     "\n"
     "(* shablon atoma *) ATMPAT(ACNST[3],PL1,REZ1,SUCCESS1);\n"
     "IF NOT SUCCESS1 THEN GOTO 104 ; \n"
     " PL2:=PL1;\n"
     "\n"
     "(* shablon atoma *) ATMPAT(ACNST[4],PL1,REZ1,SUCCESS1);\n"
     "IF NOT SUCCESS1 THEN GOTO 103 ; \n"
     "IF (PL1.NEL=PL2.NEL)AND(PL1.CURFRAGMENT=PL2.CURFRAGMENT) THEN GOTO 103 ; \n"
     "END; \n"
     "PL1:=PL2;\n"
     "104 :IF NOT SUCCESS1 THEN PL1:=PL2;\n"
     "103 :; \n"
     "SUCCESS1 := TRUE ; \n"},
    {"Plus", "PLUSLIST{WORK_PL:2 LABEL:103 FLAG:1 BODY:[ATM{VAL:a mesto:3}]}",
     "\n"
     "\n"
     "(*shablon PLUSLIST *) \n"
     "FLAG1:=FALSE;\n"
     " PL2:=PL1;WHILE PL1.NEL<>0 DO BEGIN \n"
     "\n"
     "(* shablon atoma *) ATMPAT(ACNST[3],PL1,REZ1,SUCCESS1);\n"
     "IF NOT SUCCESS1 THEN GOTO 103 ; \n"
     "FLAG1:=TRUE;\n"
     "IF (PL1.NEL=PL2.NEL)AND(PL1.CURFRAGMENT=PL2.CURFRAGMENT) THEN GOTO 103 ; \n"
     " PL2:=PL1;\n"
     "END; \n"
     "103 :IF NOT SUCCESS1 THEN PL1:=PL2;\n"
     "SUCCESS1 := FLAG1;\n"
     "IF NOT SUCCESS1 THEN GOTO 101 ; \n"},
    {"PlusWithDelimiter",
     "PLUSLIST{WORK_PL:2 LABEL:104 FLAG:1 BODY:[VAR{NAME:X}] DELIM_LABEL:103 "
     "DELIMITER:ATM{VAL:',' mesto:4}}",
     "\n"
     "\n"
     "(*shablon PLUSLIST *) \n"
     "FLAG1:=FALSE;\n"
     " PL2:=PL1;WHILE PL1.NEL<>0 DO BEGIN \n"
     "\n"
     "(* shablon peremennoj *) \n"
     "SUCCESS1:=(PL1.NEL<>0);REZ1:=PL1.CEL;\n"
     "IF (PL1.PTRTYPE<>PTRTREE) AND SUCCESS1 THEN NEXT(PL1);\n"
     "LOC1 .SA:=REZ1; \n"
     "IF NOT SUCCESS1 THEN GOTO 104 ; \n"
     " PL2:=PL1;\n"
     "FLAG1:=TRUE;\n"
     "\n"
     "(* shablon atoma *) ATMPAT(ACNST[4],PL1,REZ1,SUCCESS1);\n"
     "IF NOT SUCCESS1 THEN GOTO 103 ; \n"
     "IF (PL1.NEL=PL2.NEL)AND(PL1.CURFRAGMENT=PL2.CURFRAGMENT) THEN GOTO 103 ; \n"
     "END; \n"
     "PL1:=PL2;\n"
     "104 :IF NOT SUCCESS1 THEN PL1:=PL2;\n"
     "103 :; \n"
     "SUCCESS1 := FLAG1;\n"
     "IF NOT SUCCESS1 THEN GOTO 101 ; \n"},
    {"Option", "FACULT{LABEL:103 WORK_PL:2 BODY:[ATM{VAL:a mesto:3} ATM{VAL:b mesto:4}]}",
     "\n"
     "\n"
     "(* shablon [ ... ] *) PL2:=PL1;\n"
     "\n"
     "(* shablon atoma *) ATMPAT(ACNST[3],PL1,REZ1,SUCCESS1);\n"
     "IF NOT SUCCESS1 THEN GOTO 103 ; \n"
     "\n"
     "(* shablon atoma *) ATMPAT(ACNST[4],PL1,REZ1,SUCCESS1);\n"
     "IF NOT SUCCESS1 THEN GOTO 103 ; \n"
     "103:IF NOT SUCCESS1 THEN PL1:=PL2;SUCCESS1:=TRUE;\n"},
    {"TakeIfTruthValue",
     "SPAT['='{ARG1:'$$'{ARG:T mesto:wrk1} ARG2:CONSTANT{ACONST:3} tip:log mesto:wrk2}]",
     "\n"
     "\n"
     "(* shablon SPAT *) \n"
     "IF PL1.NEL=0 THEN BEGIN SUCCESS1:=FALSE;GOTO 101 END;\n"
     "wrk1.SA:=PL1.CEL;\n"
     "(* operaciq = *) wrk2 .BO:= EQATOM( wrk1 .SA ,ACNST[ 3 ]) ; \n"
     "SUCCESS1:= wrk2 .BO ;IF SUCCESS1 THEN BEGIN \n"
     "REZ1:=PL1.CEL;\n"
     "IF PL1.PTRTYPE<>PTRTREE THEN NEXT(PL1);\n"
     "   END ELSE BEGIN REZ1:=NULL;GOTO  101  END; \n"},
    {"TakeIfNumber", "SPAT[CONSTANT{VAL:5 mesto:5 tip:'~islo'}]",
     "\n"
     "\n"
     "(* shablon SPAT *) \n"
     "IF PL1.NEL=0 THEN BEGIN SUCCESS1:=FALSE;GOTO 101 END;\n"
     "SUCCESS1:= TRUE ;IF SUCCESS1 THEN BEGIN \n"
     "REZ1:=PL1.CEL;\n"
     "IF PL1.PTRTYPE<>PTRTREE THEN NEXT(PL1);\n"
     "   END ELSE BEGIN REZ1:=NULL;GOTO  101  END; \n"},
    {"TakeIfNull", "SPAT[NULL{mesto:NULL}]",
     "\n"
     "\n"
     "(* shablon SPAT *) \n"
     "IF PL1.NEL=0 THEN BEGIN SUCCESS1:=FALSE;GOTO 101 END;\n"
     "SUCCESS1:= FALSE ;IF SUCCESS1 THEN BEGIN \n"
     "REZ1:=PL1.CEL;\n"
     "IF PL1.PTRTYPE<>PTRTREE THEN NEXT(PL1);\n"
     "   END ELSE BEGIN REZ1:=NULL;GOTO  101  END; \n"},
    {"TakeIfObject", "SPAT[VAR{NAME:X}]",
     "\n"
     "\n"
     "(* shablon SPAT *) \n"
     "IF PL1.NEL=0 THEN BEGIN SUCCESS1:=FALSE;GOTO 101 END;\n"
     "SUCCESS1:= LOC1 .SA<>NULL ;IF SUCCESS1 THEN BEGIN \n"
     "REZ1:=PL1.CEL;\n"
     "IF PL1.PTRTYPE<>PTRTREE THEN NEXT(PL1);\n"
     "   END ELSE BEGIN REZ1:=NULL;GOTO  101  END; \n"},
    {"TestElement", "VPAT['$$'{ARG:T mesto:wrk1}]",
     "\n"
     "\n"
     "(* shablon VPAT *) \n"
     "wrk1.SA:=PL1.CEL;\n"
     "SUCCESS1:= wrk1 .SA<>NULL ;IF SUCCESS1 THEN BEGIN \n"
     "REZ1:=PL1.CEL;\n"
     "   END ELSE BEGIN REZ1:=NULL;GOTO  101  END; \n"},
};
INSTANTIATE_TEST_SUITE_P(Repetitions, PatternWriters, ::testing::ValuesIn(kRepetitions),
                         [](const auto& info) { return std::string(info.param.name); });

const Case kAlternatives[] = {
    {"TwoAtomsAndAVariable",
     "ALTERNATIVE{metka_uspeha:110 WORK_PL:2 BODY:[[105 ATM{VAL:IF mesto:3} VAR{NAME:X}] "
     "[106 ATM{VAL:WHILE mesto:4} VAR{NAME:Y}] [107 VAR{NAME:X}]]}",
     "\n"
     "\n"
     "(* OPT SP *)  \n"
     "(* OPT SP *)  \n"
     "(* Alternative pattern *) \n"
     "PL2:=PL1;\n"
     "REZ1:=PL1.cel;\n"
     "if (PL1.nel=0) OR (REZ1=NULL) then goto 106\n"
     "else begin pointr(REZ1,X.sa); with X.SAD^ do \n"
     "if not((dtype=atom)or(dtype=idatom)or(dtype=keyword) \n"
     "or(dtype=fatom)) then goto  106 \n"
     "else X.SA:=name end; \n"
     "\n"
     "(* atomic branch *) \n"
     "if X.SA=acnst[ 3 ] then begin success1:=true; \n"
     " if PL1.ptrtype<>ptrtree then \n"
     "NEXT(PL1);\n"
     "\n"
     "(* shablon peremennoj *) \n"
     "SUCCESS1:=(PL1.NEL<>0);REZ1:=PL1.CEL;\n"
     "IF (PL1.PTRTYPE<>PTRTREE) AND SUCCESS1 THEN NEXT(PL1);\n"
     "LOC1 .SA:=REZ1; \n"
     "IF NOT SUCCESS1 THEN GOTO 106 ; \n"
     "goto 110 end; 105 :; \n"
     "\n"
     "(* atomic branch *) \n"
     "if X.SA=acnst[ 4 ] then begin success1:=true; \n"
     " if PL1.ptrtype<>ptrtree then \n"
     "NEXT(PL1);\n"
     "\n"
     "(* shablon peremennoj *) \n"
     "SUCCESS1:=(PL1.NEL<>0);REZ1:=PL1.CEL;\n"
     "IF (PL1.PTRTYPE<>PTRTREE) AND SUCCESS1 THEN NEXT(PL1);\n"
     "LOC6 .SA:=REZ1; \n"
     "IF NOT SUCCESS1 THEN GOTO 106 ; \n"
     "goto 110 end; 106 :; \n"
     "success1:=false;REZ1:=NULL; \n"
     "PL1:=PL2;\n"
     "\n"
     "(* shablon peremennoj *) \n"
     "SUCCESS1:=(PL1.NEL<>0);REZ1:=PL1.CEL;\n"
     "IF (PL1.PTRTYPE<>PTRTREE) AND SUCCESS1 THEN NEXT(PL1);\n"
     "LOC1 .SA:=REZ1; \n"
     "IF NOT SUCCESS1 THEN GOTO 107 ; \n"
     "GOTO 110 (*uspeh*); \n"
     "107 :;  \n"
     "PL1:=PL2;\n"
     "goto 101 ; \n"
     "110 :;(*uspeh alxtern.*) \n"},
    {"RepeatedAtomEndsTheDispatch",
     "ALTERNATIVE{metka_uspeha:110 WORK_PL:2 BODY:[[105 ATM{VAL:A mesto:3}] "
     "[106 ATM{VAL:A mesto:3} VAR{NAME:X}] [107 ATM{VAL:B mesto:4}]]}",
     "\n"
     "\n"
     "(* OPT SP *)  \n"
     "(* OPT SP *)  \n"
     "(* Alternative pattern *) \n"
     "PL2:=PL1;\n"
     "REZ1:=PL1.cel;\n"
     "if (PL1.nel=0) OR (REZ1=NULL) then goto 105\n"
     "else begin pointr(REZ1,X.sa); with X.SAD^ do \n"
     "if not((dtype=atom)or(dtype=idatom)or(dtype=keyword) \n"
     "or(dtype=fatom)) then goto  105 \n"
     "else X.SA:=name end; \n"
     "\n"
     "(* atomic branch *) \n"
     "if X.SA=acnst[ 3 ] then begin success1:=true; \n"
     " if PL1.ptrtype<>ptrtree then \n"
     "NEXT(PL1);\n"
     "goto 110 end; 105 :; \n"
     "success1:=false;REZ1:=NULL; \n"
     "PL1:=PL2;\n"
     "(* nonatomic alternative branches *) \n"
     "\n"
     "(* shablon atoma *) ATMPAT(ACNST[3],PL1,REZ1,SUCCESS1);\n"
     "IF NOT SUCCESS1 THEN GOTO 106 ; \n"
     "\n"
     "(* shablon peremennoj *) \n"
     "SUCCESS1:=(PL1.NEL<>0);REZ1:=PL1.CEL;\n"
     "IF (PL1.PTRTYPE<>PTRTREE) AND SUCCESS1 THEN NEXT(PL1);\n"
     "LOC1 .SA:=REZ1; \n"
     "IF NOT SUCCESS1 THEN GOTO 106 ; \n"
     "GOTO 110 (*uspeh*); \n"
     "106 :;  \n"
     "PL1:=PL2;\n"
     "\n"
     "(* shablon atoma *) ATMPAT(ACNST[4],PL1,REZ1,SUCCESS1);\n"
     "IF NOT SUCCESS1 THEN GOTO 107 ; \n"
     "GOTO 110 (*uspeh*); \n"
     "107 :;  \n"
     "PL1:=PL2;\n"
     "goto 101 ; \n"
     "110 :;(*uspeh alxtern.*) \n"},
    {"OnlyAtoms",
     "ALTERNATIVE{metka_uspeha:110 WORK_PL:2 BODY:[[105 ATM{VAL:A mesto:3}] "
     "[106 ATM{VAL:B mesto:4}]]}",
     "\n"
     "\n"
     "(* OPT SP *)  \n"
     "(* OPT SP *)  \n"
     "(* Alternative pattern *) \n"
     "PL2:=PL1;\n"
     "REZ1:=PL1.cel;\n"
     "if (PL1.nel=0) OR (REZ1=NULL) then goto 106\n"
     "else begin pointr(REZ1,X.sa); with X.SAD^ do \n"
     "if not((dtype=atom)or(dtype=idatom)or(dtype=keyword) \n"
     "or(dtype=fatom)) then goto  106 \n"
     "else X.SA:=name end; \n"
     "\n"
     "(* atomic branch *) \n"
     "if X.SA=acnst[ 3 ] then begin success1:=true; \n"
     " if PL1.ptrtype<>ptrtree then \n"
     "NEXT(PL1);\n"
     "goto 110 end; 105 :; \n"
     "\n"
     "(* atomic branch *) \n"
     "if X.SA=acnst[ 4 ] then begin success1:=true; \n"
     " if PL1.ptrtype<>ptrtree then \n"
     "NEXT(PL1);\n"
     "goto 110 end; 106 :; \n"
     "success1:=false;REZ1:=NULL; \n"
     "PL1:=PL2;\n"
     "goto 101 ; \n"
     "110 :;(*uspeh alxtern.*) \n"},
    {"VariableFirst",
     "ALTERNATIVE{metka_uspeha:110 WORK_PL:2 BODY:[[105 VAR{NAME:X}] [106 ATM{VAL:A mesto:3}]]}",
     "\n"
     "\n"
     "(* Alternative pattern *) \n"
     "PL2:=PL1;\n"
     "(* nonatomic alternative branches *) \n"
     "\n"
     "(* shablon peremennoj *) \n"
     "SUCCESS1:=(PL1.NEL<>0);REZ1:=PL1.CEL;\n"
     "IF (PL1.PTRTYPE<>PTRTREE) AND SUCCESS1 THEN NEXT(PL1);\n"
     "LOC1 .SA:=REZ1; \n"
     "IF NOT SUCCESS1 THEN GOTO 105 ; \n"
     "GOTO 110 (*uspeh*); \n"
     "105 :;  \n"
     "PL1:=PL2;\n"
     "\n"
     "(* shablon atoma *) ATMPAT(ACNST[3],PL1,REZ1,SUCCESS1);\n"
     "IF NOT SUCCESS1 THEN GOTO 106 ; \n"
     "GOTO 110 (*uspeh*); \n"
     "106 :;  \n"
     "PL1:=PL2;\n"
     "goto 101 ; \n"
     "110 :;(*uspeh alxtern.*) \n"},
    {"OptionN",
     "ALTERNATIVE{metka_uspeha:110 WORK_PL:2 BODY:[[105 ATM{VAL:A mesto:3}] "
     "[106 ATM{VAL:B mesto:4}]]}",
     "\n"
     "\n"
     " (* OPT *) \n"
     "(* Alternative pattern *) \n"
     "PL2:=PL1;\n"
     "(* nonatomic alternative branches *) \n"
     "\n"
     "(* shablon atoma *) ATMPAT(ACNST[3],PL1,REZ1,SUCCESS1);\n"
     "IF NOT SUCCESS1 THEN GOTO 105 ; \n"
     "GOTO 110 (*uspeh*); \n"
     "105 :;  \n"
     "PL1:=PL2;\n"
     "\n"
     "(* shablon atoma *) ATMPAT(ACNST[4],PL1,REZ1,SUCCESS1);\n"
     "IF NOT SUCCESS1 THEN GOTO 106 ; \n"
     "GOTO 110 (*uspeh*); \n"
     "106 :;  \n"
     "PL1:=PL2;\n"
     "goto 101 ; \n"
     "110 :;(*uspeh alxtern.*) \n",
     false, true},
    {"OneBranchGroupUnwrapped",
     "ALTERNATIVE{metka_uspeha:110 WORK_PL:2 BODY:[[105 ALTERNATIVE{metka_uspeha:109 WORK_PL:3 "
     "BODY:[[108 ATM{VAL:A mesto:3} VAR{NAME:X}]]}] [106 VAR{NAME:Y}]]}",
     "\n"
     "\n"
     "(* OPT SP *)  \n"
     "(* Alternative pattern *) \n"
     "PL2:=PL1;\n"
     "REZ1:=PL1.cel;\n"
     "if (PL1.nel=0) OR (REZ1=NULL) then goto 105\n"
     "else begin pointr(REZ1,X.sa); with X.SAD^ do \n"
     "if not((dtype=atom)or(dtype=idatom)or(dtype=keyword) \n"
     "or(dtype=fatom)) then goto  105 \n"
     "else X.SA:=name end; \n"
     "\n"
     "(* atomic branch *) \n"
     "if X.SA=acnst[ 3 ] then begin success1:=true; \n"
     " if PL1.ptrtype<>ptrtree then \n"
     "NEXT(PL1);\n"
     "\n"
     "(* shablon peremennoj *) \n"
     "SUCCESS1:=(PL1.NEL<>0);REZ1:=PL1.CEL;\n"
     "IF (PL1.PTRTYPE<>PTRTREE) AND SUCCESS1 THEN NEXT(PL1);\n"
     "LOC1 .SA:=REZ1; \n"
     "IF NOT SUCCESS1 THEN GOTO 105 ; \n"
     "goto 110 end; 105 :; \n"
     "success1:=false;REZ1:=NULL; \n"
     "PL1:=PL2;\n"
     "\n"
     "(* shablon peremennoj *) \n"
     "SUCCESS1:=(PL1.NEL<>0);REZ1:=PL1.CEL;\n"
     "IF (PL1.PTRTYPE<>PTRTREE) AND SUCCESS1 THEN NEXT(PL1);\n"
     "LOC6 .SA:=REZ1; \n"
     "IF NOT SUCCESS1 THEN GOTO 106 ; \n"
     "GOTO 110 (*uspeh*); \n"
     "106 :;  \n"
     "PL1:=PL2;\n"
     "goto 101 ; \n"
     "110 :;(*uspeh alxtern.*) \n"},
    {"NestedWithOwnTakenAtoms",
     "ALTERNATIVE{metka_uspeha:110 WORK_PL:2 BODY:[[105 ATM{VAL:A mesto:3} ALTERNATIVE{"
     "metka_uspeha:109 WORK_PL:3 BODY:[[107 ATM{VAL:A mesto:3}] [108 ATM{VAL:B mesto:4}]]}] "
     "[106 ATM{VAL:B mesto:4}]]}",
     "\n"
     "\n"
     "(* OPT SP *)  \n"
     "(* OPT SP *)  \n"
     "(* Alternative pattern *) \n"
     "PL2:=PL1;\n"
     "REZ1:=PL1.cel;\n"
     "if (PL1.nel=0) OR (REZ1=NULL) then goto 106\n"
     "else begin pointr(REZ1,X.sa); with X.SAD^ do \n"
     "if not((dtype=atom)or(dtype=idatom)or(dtype=keyword) \n"
     "or(dtype=fatom)) then goto  106 \n"
     "else X.SA:=name end; \n"
     "\n"
     "(* atomic branch *) \n"
     "if X.SA=acnst[ 3 ] then begin success1:=true; \n"
     " if PL1.ptrtype<>ptrtree then \n"
     "NEXT(PL1);\n"
     "\n"
     "(* OPT SP *)  \n"
     "(* OPT SP *)  \n"
     "(* Alternative pattern *) \n"
     "PL3:=PL1;\n"
     "REZ1:=PL1.cel;\n"
     "if (PL1.nel=0) OR (REZ1=NULL) then goto 108\n"
     "else begin pointr(REZ1,X.sa); with X.SAD^ do \n"
     "if not((dtype=atom)or(dtype=idatom)or(dtype=keyword) \n"
     "or(dtype=fatom)) then goto  108 \n"
     "else X.SA:=name end; \n"
     "\n"
     "(* atomic branch *) \n"
     "if X.SA=acnst[ 3 ] then begin success1:=true; \n"
     " if PL1.ptrtype<>ptrtree then \n"
     "NEXT(PL1);\n"
     "goto 109 end; 107 :; \n"
     "\n"
     "(* atomic branch *) \n"
     "if X.SA=acnst[ 4 ] then begin success1:=true; \n"
     " if PL1.ptrtype<>ptrtree then \n"
     "NEXT(PL1);\n"
     "goto 109 end; 108 :; \n"
     "success1:=false;REZ1:=NULL; \n"
     "PL1:=PL3;\n"
     "goto 106 ; \n"
     "109 :;(*uspeh alxtern.*) \n"
     "goto 110 end; 105 :; \n"
     "\n"
     "(* atomic branch *) \n"
     "if X.SA=acnst[ 4 ] then begin success1:=true; \n"
     " if PL1.ptrtype<>ptrtree then \n"
     "NEXT(PL1);\n"
     "goto 110 end; 106 :; \n"
     "success1:=false;REZ1:=NULL; \n"
     "PL1:=PL2;\n"
     "goto 101 ; \n"
     "110 :;(*uspeh alxtern.*) \n"},
    {"BranchStartingWithAStatement",
     "ALTERNATIVE{metka_uspeha:110 WORK_PL:2 BODY:[[105 NOSUCHKIND[T] VAR{NAME:X}] "
     "[106 VAR{NAME:Y}]]}",
     "\n"
     "\n"
     "(* Alternative pattern *) \n"
     "PL2:=PL1;\n"
     "(* nonatomic alternative branches *) \n"
     "\n"
     "(* operator ne realizowan!!!! *) ; SUCCESS1:=TRUE; \n"
     "\n"
     "(* shablon peremennoj *) \n"
     "SUCCESS1:=(PL1.NEL<>0);REZ1:=PL1.CEL;\n"
     "IF (PL1.PTRTYPE<>PTRTREE) AND SUCCESS1 THEN NEXT(PL1);\n"
     "LOC1 .SA:=REZ1; \n"
     "IF NOT SUCCESS1 THEN GOTO 105 ; \n"
     "GOTO 110 (*uspeh*); \n"
     "105 :;  \n"
     "PL1:=PL2;\n"
     "\n"
     "(* shablon peremennoj *) \n"
     "SUCCESS1:=(PL1.NEL<>0);REZ1:=PL1.CEL;\n"
     "IF (PL1.PTRTYPE<>PTRTREE) AND SUCCESS1 THEN NEXT(PL1);\n"
     "LOC6 .SA:=REZ1; \n"
     "IF NOT SUCCESS1 THEN GOTO 106 ; \n"
     "GOTO 110 (*uspeh*); \n"
     "106 :;  \n"
     "PL1:=PL2;\n"
     "goto 101 ; \n"
     "110 :;(*uspeh alxtern.*) \n"},
};
INSTANTIATE_TEST_SUITE_P(Alternatives, PatternWriters, ::testing::ValuesIn(kAlternatives),
                         [](const auto& info) { return std::string(info.param.name); });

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

}  // namespace
}  // namespace coding_test
