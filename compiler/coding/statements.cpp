// The statement dispatcher and the statements that steer control (IF, LOOP, FORALL, BREAK,
// RETURN, FAIL) or write something (PRINT, LOAD and SAVE, output, OPEN, CLOSE): the writers
// are tried in their order on one node, the first that takes it writes it; a node that none
// takes becomes the fallback comment. Every statement is followed by ";" and a blank.
#include "compiler/coding/assignments.h"
#include "compiler/coding/dispatch.h"
#include "compiler/coding/nodes.h"
#include "compiler/coding/writer_state.h"
#include "runtime/aspace.h"
#include "runtime/lists_trees.h"
#include "runtime/tool_kit.h"

namespace krolt::coding {

namespace {

// The single element of a statement list such as RETURN or CLOSE.
A OnlyElement(A list) {
  // An empty list gives A_NULL, and elements after the first are passed over.
  std::vector<A> elements = trees::ElementsOf(list);
  return elements.empty() ? A_NULL : elements[0];
}

// Writes the IF ... THEN that guards a branch, from the place where GenExpr has left the
// condition's value, so it must run after GenExpr. A truth value is tested by its .BO field, and a
// NULL becomes IF FALSE, so the branch stays in the Pascal but never runs. For a number or a
// constant with a VAL nothing is written, and the BEGIN block that follows runs unconditionally.
void WriteTestLine(A condition) {
  if (TipOf(condition) == Tip::kTruth) {
    Lit("IF", kLineBlank);
    Obj(Mesto(condition), kBlank);
    Lit(".BO", kBlank);
    Lit("THEN", kBlank);
  } else if (NullPlace(condition)) {
    Lit("IF", kLineBlank);
    Lit("FALSE", kBlank);
    Lit("THEN", kBlank);
  } else if (!Typed(condition) && !Has(condition, trees::kVAL)) {
    // An object counts as true when it is not NULL, so no .BO field is read here.
    Lit("IF", kLineBlank);
    Obj(Mesto(condition), kBlank);
    Lit(".SA<>NULL", kBlank);
    Lit("THEN", kBlank);
  }
}

// Each branch becomes its own guarded block, and one label after the last block is the common
// exit. Two branches give: code of condition 1, IF, BEGIN, body, GOTO label, END; then the same
// for condition 2 without the GOTO, then the label. Condition 2 is thus computed only when branch
// 1 was not taken.
bool WriteIf(A node) {
  if (!trees::IsKind(node, trees::kIF)) return false;
  A label = trees::Select(node, trees::kLABEL);
  std::vector<A> branches = trees::ElementsOf(trees::Select(node, trees::kBRANCHES));
  Lit("(* IF-operator *)", kLineBlank);
  for (std::size_t i = 0; i < branches.size(); ++i) {
    A condition = trees::Select(branches[i], trees::kCOND);
    GenExpr(condition);
    WriteTestLine(condition);
    Lit("BEGIN", kLineBlank);
    WriteStatements(trees::Select(branches[i], trees::kBODY));
    // The last branch needs no jump, because control falls from its END onto the label.
    if (i + 1 < branches.size()) {
      Lit("GOTO", kLineBlank);
      Obj(label, kBlank);
    }
    Lit("END;", kLineBlank);
  }
  // The label is written even without branches. The ";" that WriteStatement adds after the colon
  // gives it an empty statement to stand on.
  Obj(label, kLineBlank);
  Lit(":", kBlank);
  return true;
}

// Stores the value in REZ1 and jumps to 98. The order matters: GenExpr computes the value, boxing
// turns a typed result into an object, and only then can the assignment read the place.
bool WriteReturn(A node) {
  if (!trees::IsKind(node, trees::kRETURN)) return false;
  A value = OnlyElement(node);
  Lit("(* RETURN-op. *)", kLineBlank);
  GenExpr(value);
  if (Typed(value)) WriteBoxing(value);
  Lit("REZ1", kLineBlank);
  Lit(":=", kBlank);
  // A typed value was just boxed, so its object lies in the second place; reading .SA of the first
  // would miss it.
  if (Typed(value)) {
    Obj(Mesto2(value), kBlank);
    Lit(".SA", kBlank);
  } else if (NullPlace(value)) {
    Lit("NULL", kBlank);
  } else {
    Obj(Mesto(value), kBlank);
    Lit(".SA", kBlank);
  }
  // The leading ";" of this text closes the REZ1 assignment, which has been left open until now,
  // as does the one before GOTO 98 when this step is left out.
  if (g_state.nesting_depth > 0) {
    Lit(";IF PL1.PTRTYPE<>PTRTREE THEN NEXT(PL1)", kLineBlank);
    Lit("(*wyhod iz der.ili sp.*)", kBlank);
  }
  Lit(";GOTO 98", kBlank);
  return true;
}

// The text of a constant with every quote doubled.
std::string QuotesDoubled(const std::string& text) {
  std::string doubled;
  for (char c : text) {
    doubled += c;
    // Pascal reads two quotes inside a literal as one, so it's becomes it''s.
    if (c == '\'') doubled += c;
  }
  return doubled;
}

// The two WRITELN calls of PRINT for a literal text, each ending with a blank.
void WriteLinePrint(const std::string& text) {
  // The text goes between the quotes as it stands, so a caller may pass only text without quotes,
  // such as T or NULL. There is no ";" between the two calls, since they are the halves of one
  // if/else.
  LongLit("if out_screen then WRITELN('" + text + "')", kLineBlank);
  LongLit("else WRITELN(OUT,'" + text + "')", kBlank);
}

// Chooses the output call by the kind of value: a constant's text and NULL are written as
// literals, while the rest is computed first and printed from its place.
bool WritePrint(A node) {
  if (!trees::IsKind(node, trees::kPRINT)) return false;
  A value = OnlyElement(node);
  // The directive also encloses the code that computes the value. With NOPRINTS defined, a call
  // inside a PRINT is therefore not made, and only the closing ";" remains.
  Lit("{$IFNDEF NOPRINTS}", kLineBlank);
  A constant = trees::Select(value, trees::kVAL);
  if (trees::IsKind(value, trees::kCONSTANT) && AtomValue(constant) != A_NULL) {
    std::string text = QuotesDoubled(trees::TextOf(constant));
    LongLit("if out_screen then WRITELN('" + text + "')", kNewLine);
    LongLit("else WRITELN(OUT,'" + text + "')", kNewLine);
  } else if (trees::IsKind(value, trees::kNULL) && NullPlace(value)) {
    WriteLinePrint("NULL");
  } else {
    GenExpr(value);
    A m = Mesto(value);
    switch (TipOf(value)) {
      case Tip::kNumber: {
        // A number's place can be the number itself: 3 is written as WRITELN( 3 ), while a work
        // place such as wrk1 needs its .NU field.
        bool literal = IsNumber(m);
        Lit("if out_screen then WRITELN(", kLineBlank);
        Obj(m, kBlank);
        Lit(literal ? ")" : ".NU)", kBlank);
        Lit("else  WRITELN(OUT,", kBlank);
        Obj(m, kBlank);
        Lit(literal ? ")" : ".NU)", kBlank);
        break;
      }
      case Tip::kTruth:
        Lit("IF", kLineBlank);
        Obj(m, kBlank);
        Lit(".BO THEN", kBlank);
        WriteLinePrint("T");
        // The inner if already has its own else, so this ELSE belongs to the outer test of .BO.
        Lit(" ELSE", kLineBlank);
        WriteLinePrint("NULL");
        break;
      case Tip::kObject:
        Lit("if out_screen then PSCR(", kLineBlank);
        Obj(m, kBlank);
        Lit(".SA)", kBlank);
        Lit("else POUT(", kBlank);
        Obj(m, kBlank);
        Lit(".SA)", kBlank);
        break;
    }
  }
  Lit("{$ENDIF}", kLineBlank);
  return true;
}

bool WriteFail(A node) {
  if (!trees::IsKind(node, trees::kFAIL)) return false;
  Lit("(* FAIL *) REZ1:=NULL;SUCCESS1:=FALSE;", kLineBlank);
  if (g_state.nesting_depth >= 0) {
    Lit("IF PL1.PTRTYPE<>PTRTREE THEN NEXT(PL1);", kLineBlank);
    Lit("(*wyhod iz der.ili sp.*)", kBlank);
  }
  Lit("GOTO", kLineBlank);
  // A branch label set in the writer state takes the jump; without one the jump goes to 99.
  if (g_state.branch_label != A_NULL) {
    Obj(g_state.branch_label, kBlank);
  } else {
    Num(99, kBlank);
    Lit(";", kBlank);
  }
  return true;
}

// SAVE leaves the saved objects marked (mode 2) only as the last statement of the main
// rule's own statement list.
int SaveMode(A node) {
  std::vector<A> main = trees::ElementsOf(g_state.main_statements);
  // Nodes are compared by identity, so a SAVE inside an IF gives 1 even when that IF is the last
  // statement. An empty main list also gives 1.
  return !main.empty() && main.back() == node ? 2 : 1;
}

// Both statements become one LOASAV call, told apart by the last argument: 0 for LOAD, 1 or 2 for
// SAVE.
bool WriteLoadSave(A node) {
  bool load = trees::IsKind(node, trees::kLOAD);
  if (!load && !trees::IsKind(node, trees::kSAVE)) return false;
  A variable = trees::Select(node, trees::kVAR);
  A file = trees::Select(node, trees::kFILE_SPEC);
  std::string_view kind = load ? "LOAD" : "SAVE";
  Lit("(* operator", kLineBlank);
  Lit(kind, kBlank);
  Lit("*)", kBlank);
  GenExpr(file);
  GenExpr(variable);
  // A number, a truth value or NULL names no file: LOASAV gets NULL and reports it.
  bool no_name = Typed(file) || NullPlace(file);
  // A typed file value leaves a remark in the generated Pascal as well; a NULL one only changes
  // the argument.
  if (Typed(file)) {
    for (std::string_view word : {"(*", "newernaq", "specifikaciq", "fajla", "w"}) {
      Lit(word, word == "(*" ? kLineBlank : kBlank);
    }
    Lit(kind, kBlank);
    Lit("!!!!!*)", kBlank);
  }
  Lit("LOASAV(", kLineBlank);
  Obj(Mesto(variable), kBlank);
  Lit(",", kBlank);
  if (no_name) {
    Lit("NULL,", kBlank);
  } else {
    Obj(Mesto(file), kBlank);
    Lit(".SA,", kBlank);
  }
  Num(load ? 0 : SaveMode(node), kBlank);
  Lit(")", kLineBlank);
  return true;
}

// The new-line and blank arguments of one written output item.
void WriteItemFlags(bool new_line, bool blank) {
  Lit(new_line ? "TRUE," : "FALSE,", kBlank);
  Lit(blank ? "TRUE);" : "FALSE);", kBlank);
}

// Writes one call per item: OUTATM for an atom or number, OUTXT for a list or tree node, whose
// value is computed at run time.
bool WriteOutput(A node) {
  if (!trees::IsKind(node, trees::kPUT)) return false;
  A k = trees::Select(node, trees::kNAME);
  bool line = IsWord(trees::Select(node, trees::ktip), trees::kPutLine);
  bool blank = true;
  int written = 0;
  for (A item : trees::ElementsOf(trees::Select(node, trees::karg))) {
    int type = TypeOf(item);
    // The marker writes nothing and flips the blank flag for the items after it, until the next
    // marker. In a line output of a, marker, b, item a gets TRUE,TRUE and b gets FALSE,FALSE.
    if (type != LISTMAIN && type != TREEMAIN && IsWord(item, trees::kAt)) {
      blank = !blank;
      continue;
    }
    if (type != LISTMAIN && type != TREEMAIN) {
      ++written;
      std::string text =
          IsNumber(item) ? std::to_string(trees::NumberOf(item)) : trees::TextOf(item);
      A quoted = NewAtom(text, TATOM);
      Lit("OUTATM(ACNST[", kLineBlank);
      Obj(k, kBlank);
      Lit("],", kBlank);
      Obj(quoted, kNewLine);
      Lit(",");
      WriteItemFlags(line && written == 1, blank);
      continue;
    }
    // The operand is prepared before the call's text begins, so that any code it needs stands
    // ahead of OUTXT and not inside its arguments.
    Operand x = ObjectOperand(item);
    ++written;
    Lit("OUTXT(ACNST[", kLineBlank);
    Obj(k, kBlank);
    Lit("],", kBlank);
    Emit(x, kBlank);
    Lit(",", kBlank);
    WriteItemFlags(line && written == 1, blank);
  }
  // A line output without items still has to start a new line, so NULL is written with the
  // new-line flag set. The other form without items yields just the ";".
  if (written == 0 && line) {
    Lit("OUTXT(ACNST[", kLineBlank);
    Obj(k, kBlank);
    Lit("],NULL,TRUE,FALSE)", kBlank);
  }
  return true;
}

// The generated loop has no condition of its own. The label stands behind END, so a jump to it
// leaves the loop.
bool WriteLoop(A node) {
  if (!trees::IsKind(node, trees::kLOOP)) return false;
  A label = trees::Select(node, trees::kLABEL);
  Lit("(*LOOP*)WHILE TRUE DO BEGIN", kLineBlank);
  {
    // The inner block limits how long this label is the target of BREAK, so a BREAK after a nested
    // loop again leaves the outer one.
    Keep exit(g_state.loop_exit, label);
    WriteStatements(trees::Select(node, trees::kBODY));
  }
  Lit("END;", kLineBlank);
  Obj(label, kBlank);
  Lit(":(*END LOOP*)", kBlank);
  return true;
}

// Walks a list or tree with cursor PL followed by the node's number. NULL skips the loop, and any
// object that is neither list nor tree raises error 24 and jumps to the exit label. In a tree the
// element variable gets the arc's name as an atom and the branch variable gets the value under it.
bool WriteForall(A node) {
  if (!trees::IsKind(node, trees::kFORALL)) return false;
  A label = trees::Select(node, trees::kLABEL);
  A p = trees::Select(node, trees::kPL);
  A element = trees::Select(node, trees::kVAR);
  A branch = trees::Select(node, trees::kBRANCHES_VAR);
  Lit("(*FORALL-op.*)", kLineBlank);
  Keep exit(g_state.loop_exit, label);
  if (element != A_NULL) GenExpr(element);
  if (branch != A_NULL) GenExpr(branch);
  // The collection is prepared once, and the resulting operand text is then used in the NULL test,
  // in POINTR and in FIRST.
  Operand e = ObjectOperand(trees::Select(node, trees::kIN));
  Lit("IF ", kLineBlank);
  Emit(e, kBlank);
  Lit("=NULL THEN GOTO ", kBlank);
  Obj(label, kBlank);
  Lit(";", kBlank);
  Lit("POINTR (", kLineBlank);
  Emit(e, kBlank);
  Lit(",X.SA); ", kBlank);
  Lit("IF (X.SMLD^.DTYPE<>LISTMAIN)AND(X.SMLD^.DTYPE<>TREEMAIN)", kLineBlank);
  Lit("  THEN BEGIN ER(24);GOTO ", kLineBlank);
  Obj(label, kBlank);
  Lit(";END; ", kBlank);
  Lit("FIRST(", kNewLine);
  Emit(e);
  Lit(",PL");
  Obj(p);
  Lit(");");
  Lit("WHILE PL", kNewLine);
  Obj(p);
  Lit(".NEL<>0 DO BEGIN");
  Lit("    IF PL", kNewLine);
  Obj(p);
  Lit(".PTRTYPE=PTRLIST THEN ");
  // A walk over a list gives the element variable each element; the branch variable has no
  // value there (error 26); a loop without variables just runs its body.
  if (element != A_NULL && branch == A_NULL) {
    Obj(Mesto(element), kNewLine);
    Lit(".SA:=PL");
    Obj(p);
    Lit(".CEL ");
  } else if (branch != A_NULL) {
    Lit("begin ER(26); goto", kLineBlank);
    Obj(label, kBlank);
    Lit("end", kBlank);
  }
  // Pascal allows no ";" before ELSE, which is why the list side above ends without one.
  Lit("   ELSE BEGIN", kNewLine);
  if (element != A_NULL) {
    Lit("  MKATOM(PL", kNewLine);
    Obj(p);
    Lit(".ARC,IDATOM,");
    Obj(Mesto(element));
    Lit(".SA);");
  }
  if (branch != A_NULL) {
    Obj(Mesto(branch), kNewLine);
    Lit(".SA:=PL");
    Obj(p);
    Lit(".CEL ");
  }
  Lit("END;", kLineBlank);
  WriteStatements(trees::Select(node, trees::kBODY));
  // The cursor moves after the body; without this step NEL would stay nonzero and the loop would
  // repeat the same element.
  Lit("NEXT(PL", kNewLine);
  Obj(p);
  Lit(") END;");
  Obj(label, kBlank);
  Lit(":(*END FORALL*)", kBlank);
  return true;
}

bool WriteBreak(A node) {
  if (!trees::IsKind(node, trees::kBREAK)) return false;
  // Outside a loop there is no target, so no jump is written. The node still counts as taken,
  // which keeps the fallback comment away.
  if (g_state.loop_exit != A_NULL) {
    Lit("(*BREAK*)GOTO", kLineBlank);
    Obj(g_state.loop_exit, kBlank);
  }
  return true;
}

bool WriteOpen(A node) {
  if (!trees::IsKind(node, trees::kOPEN)) return false;
  // As in WriteOutput, the file operand is prepared before the text of the call begins.
  Operand s = ObjectOperand(trees::Select(node, trees::kFILE_SPEC));
  Lit("OPN(ACNST[", kLineBlank);
  Obj(trees::Select(node, trees::kNAME), kBlank);
  Lit("],", kBlank);
  Emit(s, kBlank);
  Lit(")", kBlank);
  return true;
}

bool WriteClose(A node) {
  if (!trees::IsKind(node, trees::kCLOSE)) return false;
  Lit("CLSFIL(ACNST[", kLineBlank);
  Obj(OnlyElement(node), kBlank);
  Lit("])", kBlank);
  return true;
}

// Each of the two checks the node's kind before writing, so a refusal by the first leaves no text
// behind.
bool WriteLoopOrForall(A node) {
  return WriteLoop(node) || WriteForall(node);
}

using StatementWriter = bool (*)(A node);

// The statement writers in the order they are tried.
constexpr StatementWriter kStatementWriters[] = {
    WriteIf,       WriteReturn,      WritePrint,        WriteRuleCall, WriteFail,
    WriteLoadSave, WriteOutput,      WriteLoopOrForall, WriteBreak,    WriteOpen,
    WriteClose,    WriteBuiltinCall, WriteAssignment,
};

}  // namespace

// The search stops at the first writer that accepts. A writer must therefore refuse before it
// emits anything, or its partial text would precede the next writer's. The result is true even for
// the fallback.
bool WriteStatement(A node) {
  bool written = false;
  for (StatementWriter writer : kStatementWriters) {
    if (writer(node)) {
      written = true;
      break;
    }
  }
  if (!written) Lit("(* operator ne realizowan!!!! *)", kLineBlank);
  Lit(";", kBlank);
  return true;
}

void WriteStatements(A list) {
  for (A statement : trees::ElementsOf(list)) WriteStatement(statement);
}

// An element is offered to the pattern writer first and handled as a statement only when refused,
// so the ";" from WriteStatement follows statements alone.
void WriteBodyElements(A list) {
  for (A element : trees::ElementsOf(list)) {
    if (!WritePatternElement(element)) WriteStatement(element);
  }
}

}  // namespace krolt::coding
