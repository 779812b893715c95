// The pattern-element writer: one element of a branch or pattern body (an atom, a number,
// NULL, a variable, a rule or built-in rule, IMPLODE, EXPLODE, a pattern assignment) in the
// order of its kinds, handing lists, trees, repetitions, options, conditions and
// alternatives to their writers; and the fragments the pattern writers share.
#include <string>

#include "compiler/coding/dispatch.h"
#include "compiler/coding/nodes.h"
#include "compiler/coding/patterns.h"
#include "compiler/coding/writer_state.h"
#include "platform/halt.h"
#include "runtime/lists_trees.h"

namespace krolt::coding {

namespace {

using trees::Select;

// The fetch of the current element with the end and NULL test; leaves the descriptor-type
// test open for the caller to go on.
void WriteElementFetch() {
  Lit(" REZ1:=PL", kNewLine);
  Num(Cursor());
  Lit(".CEL;");
  Lit(" IF (PL", kNewLine);
  Num(Cursor());
  Lit(".NEL=0)OR(REZ1=NULL) ");
  Lit(" THEN ");
  Lit(" BEGIN SUCCESS1:=FALSE;", kLineBlank);
  Lit("GOTO", kLineBlank);
  Obj(FailureLabel(), kBlank);
  Lit("END;", kBlank);
  Lit(" POINTR(REZ1,X.SA);", kLineBlank);
  Lit(" WITH X.SAD^ DO SUCCESS1:=(DTYPE", kLineBlank);
}

// Closes the test opened by the fetch: the cursor advances on success, the failure label
// is taken otherwise.
void WriteElementTestClose() {
  Lit(");", kBlank);
  Lit("IF SUCCESS1 THEN BEGIN", kLineBlank);
  Lit("   IF PL", kNewLine);
  Num(Cursor());
  Lit(".PTRTYPE<>PTRTREE THEN NEXT(PL");
  Num(Cursor());
  Lit(") END", kBlank);
  Lit(" ELSE BEGIN REZ1:=NULL;GOTO", kLineBlank);
  Obj(FailureLabel(), kBlank);
  Lit("END;", kBlank);
}

// A constant atom: ATMPAT tests and advances.
bool WriteAtomPattern(A node) {
  A index = Mesto(node);
  if (!IsTreeKind(node, trees::kATM) || index == A_NULL) return false;
  Lit("(* shablon atoma *)", kLineBlank);
  Lit("ATMPAT(ACNST[");
  Obj(index);
  Lit("],PL");
  Num(Cursor());
  Lit(",REZ1,SUCCESS1);");
  WriteFailureCheck();
  return true;
}

// A constant number: a NUMBER descriptor of that value.
bool WriteNumberPattern(A node) {
  A value = Select(node, trees::kVAL);
  if (!IsTreeKind(node, trees::kATM) || !IsNumber(value)) return false;
  Lit("(* shablon ~islowogo atoma *)", kLineBlank);
  WriteElementFetch();
  Lit("=NUMBER)", kBlank);
  Lit("    AND(X.SND^.VAL=", kLineBlank);
  Obj(value, kBlank);
  WriteElementTestClose();
  return true;
}

// NULL matches an element that is there and is NULL, not an exhausted list.
bool WriteNullPattern(A node) {
  if (!IsListKind(node, trees::kNULL)) return false;
  Lit("(* shablon NULL *)", kLineBlank);
  Lit("SUCCESS1:=(PL");
  Num(Cursor());
  Lit(".CEL=NULL)AND(PL");
  Num(Cursor());
  Lit(".NEL<>0);REZ1:=NULL;");
  Lit("IF SUCCESS1 THEN BEGIN IF ", kLineBlank);
  Lit("PL");
  Num(Cursor());
  Lit(".PTRTYPE<>PTRTREE THEN NEXT(PL");
  Num(Cursor());
  Lit(") END");
  Lit("   ELSE", kLineBlank);
  Lit("GOTO", kBlank);
  Obj(FailureLabel(), kBlank);
  Lit(";", kBlank);
  return true;
}

// A variable: $I... takes only identifiers, $N... only numbers, any other name any element
// that is there (NULL included); the variable is assigned before the failure jump.
bool WriteVariablePattern(A node) {
  A name = Select(node, trees::kNAME);
  if (!IsTreeKind(node, trees::kVAR) || name == A_NULL) return false;
  GenExpr(node);
  A place = Mesto(node);
  Lit("(* shablon peremennoj *)", kLineBlank);
  std::string text = trees::TextOf(name);
  const char* type = nullptr;
  if (!text.empty() && text[0] == 'I') type = "IDATOM";
  if (!text.empty() && text[0] == 'N') type = "NUMBER";
  if (type != nullptr) {
    Lit("VARPAT(PL", kNewLine);
    Num(Cursor());
    Lit(",");
    Lit(type);
    Lit(",REZ1,SUCCESS1);");
  } else {
    Lit("SUCCESS1:=(PL", kNewLine);
    Num(Cursor());
    Lit(".NEL<>0);");
    Lit("REZ1:=PL");
    Num(Cursor());
    Lit(".CEL;");
    Lit("IF (PL", kNewLine);
    Num(Cursor());
    Lit(".PTRTYPE<>PTRTREE) AND SUCCESS1 THEN NEXT(PL");
    Num(Cursor());
    Lit(");");
  }
  Obj(place, kLineBlank);
  Lit(".SA:=REZ1;", kBlank);
  WriteFailureCheck();
  return true;
}

// A call of a rule: it starts at the cursor's element and moves the cursor only when it
// succeeds.
bool WriteRulePattern(A node) {
  if (!IsListKind(node, trees::kRULENAME)) return false;
  std::int32_t number = 0;
  if (!RuleNumber(FirstElement(node), number)) return false;
  Lit("(* shablon prawila *)", kLineBlank);
  if (g_tables.option_s) {
    Lit("R");
    Num(number);
  } else {
    Lit("MR[");
    Num(number);
    Lit("]");
  }
  Lit("(REZ1,SUCCESS1,PL");
  Num(Cursor());
  Lit(");");
  WriteFailureCheck();
  return true;
}

// A built-in rule by its number.
bool WriteBuiltinPattern(A node) {
  if (!IsListKind(node, trees::kBLTIN_NAME)) return false;
  Lit("BLTIN1(REZ1,SUCCESS1,PL", kNewLine);
  Num(Cursor());
  Lit(",");
  Obj(FirstElement(node));
  Lit(");");
  WriteFailureCheck();
  return true;
}

// IMPLODE joins the remaining elements into one atom and never fails.
bool WriteImplodePattern(A node) {
  if (!IsListKind(node, trees::kIMPLODE)) return false;
  Lit("IMPLOD(PL", kNewLine);
  Num(Cursor());
  Lit(",REZ1);SUCCESS1:=TRUE;");
  return true;
}

// EXPLODE of the current element; the cursor stays where it is. It succeeds when there is a
// current element, whatever an element before it left in SUCCESS1 (a list pattern's entry
// leaves it FALSE, which would make #EXPLODE fail as the first element of every list).
bool WriteExplodePattern(A node) {
  if (!IsListKind(node, trees::kEXPLODE)) return false;
  Lit("SUCCESS1:=PL", kNewLine);
  Num(Cursor());
  Lit(".NEL<>0;EXPLOD(PL");
  Num(Cursor());
  Lit(".CEL,REZ1);");
  WriteFailureCheck();
  return true;
}

// $X := p and the updating forms: the variable gets (or is updated with) what p matched;
// the updating forms change it only when p succeeded.
bool WriteAssignmentPattern(A node) {
  static constexpr struct {
    trees::Word kind;
    const char* call;  // nullptr: the plain assignment
    const char* tail;
  } kForms[] = {
      {trees::kAssign, nullptr, nullptr},
      {trees::kConcatAssign, "LCONC(", ".SA,REZ1);"},
      {trees::kListAssign, "CONCOP(", ".SA,REZ1);"},
      {trees::kTreeAssign, "ADDTRE(", ".SA,REZ1);"},
      {trees::kAddAssign, "ADDNUM(", ".SA,NUMVAL(REZ1));"},
  };
  A variable = Select(node, trees::kVAR);
  A pattern = Select(node, trees::kPAT);
  if (variable == A_NULL || pattern == A_NULL) return false;
  for (const auto& form : kForms) {
    if (!IsTreeKind(node, form.kind)) continue;
    GenExpr(variable);
    A place = Mesto(variable);
    if (form.call == nullptr) {
      Obj(place, kLineBlank);
      Lit(".SA:=NULL;", kBlank);
    }
    if (!WritePatternElement(pattern)) return false;
    if (form.call == nullptr) {
      Obj(place, kLineBlank);
      Lit(".SA:=REZ1;", kBlank);
    } else {
      Lit(form.call, kLineBlank);
      Obj(place, kBlank);
      Lit(form.tail, kBlank);
    }
    return true;
  }
  return false;
}

using ElementWriter = bool (*)(A node);

// The element kinds in the order they are tried.
constexpr ElementWriter kElementWriters[] = {
    WriteAtomPattern,     WriteNumberPattern,     WriteNullPattern,
    WriteVariablePattern, WriteAlternative,       WriteListPattern,
    WriteRulePattern,     WriteBuiltinPattern,    WriteImplodePattern,
    WriteExplodePattern,  WriteAssignmentPattern, WriteRepetitionTreeOptionOrCondition,
};

}  // namespace

bool IsListKind(A node, trees::Word kind) {
  return TypeOf(node) == LISTMAIN && trees::IsKind(node, kind);
}

bool IsTreeKind(A node, trees::Word kind) {
  return TypeOf(node) == TREEMAIN && trees::IsKind(node, kind);
}

bool WritePatternElement(A node) {
  // Patterns nest only through this writer: a tree nested past the guard ends in the
  // stack-overflow report instead of overrunning the stack.
  static int depth = 0;
  platform::CheckRecursionDepth(++depth);
  LineEnd();
  bool written = false;
  for (ElementWriter writer : kElementWriters) {
    if (writer(node)) {
      written = true;
      break;
    }
  }
  --depth;
  return written;
}

A FirstElement(A list) {
  std::vector<A> elements = trees::ElementsOf(list);
  return elements.empty() ? A_NULL : elements.front();
}

void WriteElements(const std::vector<A>& elements) {
  for (A element : elements) {
    if (!WritePatternElement(element)) WriteStatement(element);
  }
}

void WriteFailureCheck() {
  Lit("IF NOT SUCCESS1 THEN GOTO", kLineBlank);
  Obj(FailureLabel(), kBlank);
  Lit(";", kBlank);
}

void WriteListClose(int o) {
  Lit("BEGIN SUCCESS1:=FALSE;REZ1:=NULL;GOTO", kLineBlank);
  Obj(FailureLabel(), kBlank);
  Lit("END;", kBlank);
  Lit("SUCCESS1:=TRUE;REZ1:=PL", kNewLine);
  Num(o);
  Lit(".CEL;");
  Lit(" IF PL", kNewLine);
  Num(o);
  Lit(".PTRTYPE<>PTRTREE THEN NEXT(PL");
  Num(o);
  Lit(");");
}

}  // namespace krolt::coding
