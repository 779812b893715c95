// List patterns (. p1 p2 ... .) and tree patterns <. s1: p1, [s2: p2], <* $S: p *> .>, with
// their name prefixes: the entry test they share, the inline cursor opening of a list, the
// name test, the branches of a tree with their SELOP, and the selector loop over the arcs
// that no branch names.
#include <vector>

#include "compiler/coding/dispatch.h"
#include "compiler/coding/nodes.h"
#include "compiler/coding/patterns.h"
#include "compiler/coding/writer_state.h"

namespace krolt::coding {

namespace {

using trees::Select;

// The fetch of the current element, the end test and the kind test (LISTMAIN or TREEMAIN).
// A NULL element goes on as an empty list or tree; the IF ... BEGIN stays open.
void WriteEntryTest(const char* kind) {
  Lit("(* shablon", kLineBlank);
  Lit(kind, kBlank);
  Lit("*)", kBlank);
  Lit("REZ1:=PL");
  Num(Cursor());
  Lit(".CEL;");
  Lit("SUCCESS1:=FALSE;IF PL", kNewLine);
  Num(Cursor());
  Lit(".NEL =0 THEN GOTO ");
  Obj(FailureLabel());
  Lit(";", kBlank);
  Lit(" IF REZ1<>NULL THEN BEGIN POINTR(REZ1,X.SA);", kLineBlank);
  Lit("       IF X.SMLD^.DTYPE<>", kLineBlank);
  Lit(kind, kBlank);
  Lit("THEN ", kBlank);
  Lit("        BEGIN REZ1:=NULL;GOTO", kLineBlank);
  Obj(FailureLabel(), kBlank);
  Lit("END;", kBlank);
}

void WriteNameFailureJump() {
  Lit("IF NOT SUCCESS1 THEN BEGIN REZ1:=NULL;GOTO", kLineBlank);
  Obj(FailureLabel(), kBlank);
  Lit("END;", kBlank);
}

// The test of the head's NAME: an identifier, a number, NULL, or a variable that receives
// the name and tests nothing.
void WriteNameTest(A name) {
  Lit("(* prowerka imeni *)", kLineBlank);
  if (IsListKind(name, trees::kATOM)) {
    Lit("SUCCESS1:=EQATOM(X.SMLD^.NAME,ACNST[", kLineBlank);
    Obj(FirstElement(name), kBlank);
    Lit("]);", kBlank);
    WriteNameFailureJump();
  } else if (IsListKind(name, trees::kNUM)) {
    Lit("SUCCESS1:=EQNUM(X.SMLD^.NAME,", kLineBlank);
    Obj(FirstElement(name), kBlank);
    Lit(");", kBlank);
    WriteNameFailureJump();
  } else if (IsWord(name, trees::kNULL)) {
    Lit(" SUCCESS1:=( X.SMLD^.NAME=NULL) ; ", kLineBlank);
    WriteNameFailureJump();
  } else {
    GenExpr(name);
    Obj(Mesto(name), kLineBlank);
    Lit(".SA:=X.SMLD^.NAME;", kBlank);
  }
}

// One branch s: p of a tree pattern (o the enclosing cursor, k the branch cursor): the
// arc's value becomes PL<k>'s element; a missing arc or a failing element of an optional
// branch [s: p] goes to the branch's own label and the tree pattern goes on.
void WriteTreeBranch(int o, A k, A branch) {
  std::vector<A> elements = trees::ElementsOf(branch);
  if (elements.empty()) return;
  bool optional = elements.size() >= 2 && IsNumber(elements[0]) && IsNumber(elements[1]);
  A own_label = optional ? elements[0] : A_NULL;
  A selector = optional ? elements[1] : elements[0];
  elements.erase(elements.begin(), elements.begin() + (optional ? 2 : 1));
  Keep keep_label(g_state.failure_label, optional ? own_label : FailureLabel());
  g_state.exclusions.push_back(selector);
  Lit("SELOP(ACNST[", kNewLine);
  Obj(selector);
  Lit("],FALSE,0,PL");
  Num(o);
  Lit(".CEL,REZ1);PL");
  Obj(k);
  Lit(".CEL:=REZ1;");
  Lit("   IF REZ1=NULL THEN BEGIN SUCCESS1:=FALSE;GOTO ", kLineBlank);
  Obj(FailureLabel(), kBlank);
  Lit(";END;", kBlank);
  WriteElements(elements);
  if (optional) {
    Obj(own_label, kLineBlank);
    Lit(":SUCCESS1:=TRUE;", kBlank);
  }
}

// <* $S: p *>: every arc that no branch names, its selector in $S, must match p.
void WriteSelectorLoop(int o, A k, A loop) {
  std::vector<A> elements = trees::ElementsOf(loop);
  if (elements.empty()) return;
  A variable = elements.front();
  elements.erase(elements.begin());
  GenExpr(variable);
  A place = Mesto(variable);
  Lit("FIRST(PL", kNewLine);
  Num(o);
  Lit(".CEL,PL");
  Obj(k);
  Lit(");WHILE PL");
  Obj(k);
  Lit(".NEL<>0 DO BEGIN ");
  const std::vector<A>& excluded = g_state.exclusions;
  for (std::size_t i = 0; i < excluded.size(); ++i) {
    Lit(i == 0 ? "IF (PL" : "AND(PL", kNewLine);
    Obj(k);
    Lit(".ARC<>ACNST[");
    Obj(excluded[i]);
    Lit("])");
  }
  if (!excluded.empty()) Lit(" THEN BEGIN", kLineBlank);
  Lit("MKATOM(PL", kNewLine);
  Obj(k);
  Lit(".ARC,IDATOM,");
  Obj(place);
  Lit(".SA);");
  WriteElements(elements);
  if (!excluded.empty()) Lit("END;", kLineBlank);
  Lit("NEXT(PL", kNewLine);
  Obj(k);
  Lit(") END;");
}

}  // namespace

// The elements match against PL<K>, opened inline on the list; the list must be used up. An
// empty list pattern (no BODY) is the same without elements: it matches NULL, while a list
// object without elements reads as one NULL element and so fails the end test.
bool WriteListPattern(A node) {
  A k = Select(node, trees::kWORK_PL);
  if (!IsTreeKind(node, trees::kLIST) || !IsNumber(k)) return false;
  int o = Cursor();
  WriteEntryTest("LISTMAIN");
  A name = Select(node, trees::kNAME);
  if (name != A_NULL) WriteNameTest(name);
  {
    Keep keep_cursor(g_state.cursor, trees::NumberOf(k));
    Keep keep_depth(g_state.nesting_depth, g_state.nesting_depth + 1);
    Lit("WITH PL", kNewLine);
    Obj(k);
    Lit(" DO BEGIN ");
    Lit("  PTRTYPE:=PTRLIST;NEL:=1;CEL:=X.SMLD^.ELT[1];", kLineBlank);
    Lit("CURFRAGMENT:=REZ1 END;", kBlank);
    Lit("END ELSE ", kLineBlank);
    Lit("WITH", kLineBlank);
    Lit("PL");
    Obj(k);
    Lit(" DO BEGIN PTRTYPE:=PTRLIST;NEL:=0;CEL :=NULL;END;", kBlank);
    WriteElements(trees::ElementsOf(Select(node, trees::kBODY)));
    LineEnd();
    Lit("IF PL", kNewLine);
    Obj(k);
    Lit(".NEL <>0 THEN");
  }
  WriteListClose(o);
  return true;
}

// Each branch puts its arc's value into the tree cursor PL<K>, which every element of the
// branch sees; BREAK in the pattern leaves to its LABEL, where the success test follows.
bool WriteTreePattern(A node) {
  A k = Select(node, trees::kWORK_PL);
  if (!IsTreeKind(node, trees::kTREE) || !IsNumber(k)) return false;
  int o = Cursor();
  WriteEntryTest("TREEMAIN");
  A name = Select(node, trees::kNAME);
  if (name != A_NULL) WriteNameTest(name);
  Lit("END;", kLineBlank);
  A exit_label = Select(node, trees::kLABEL);
  {
    Keep keep_depth(g_state.nesting_depth, g_state.nesting_depth + 1);
    Lit("WITH", kLineBlank);
    Lit("PL");
    Obj(k);
    Lit(" DO BEGIN NEL:=1;PTRTYPE:=PTRTREE END;", kBlank);
    Lit("SUCCESS1:=TRUE;", kLineBlank);
    Keep keep_cursor(g_state.cursor, trees::NumberOf(k));
    Keep keep_exit(g_state.loop_exit, exit_label != A_NULL ? exit_label : g_state.loop_exit);
    Keep keep_exclusions(g_state.exclusions, {});
    for (A branch : trees::ElementsOf(Select(node, trees::kBODY))) WriteTreeBranch(o, k, branch);
    A loop = Select(node, trees::kLOOP);
    if (loop != A_NULL) WriteSelectorLoop(o, k, loop);
  }
  if (exit_label != A_NULL) {
    Obj(exit_label, kLineBlank);
    Lit(":", kBlank);
  }
  Lit("IF SUCCESS1 THEN BEGIN", kNewLine);
  Lit(" REZ1:=PL", kNewLine);
  Num(o);
  Lit(".CEL;IF PL");
  Num(o);
  Lit(".PTRTYPE<>PTRTREE THEN NEXT(PL");
  Num(o);
  Lit(") END");
  Lit(" ELSE BEGIN REZ1:=NULL;GOTO ", kNewLine);
  Obj(FailureLabel());
  Lit(" END;");
  return true;
}

}  // namespace krolt::coding
