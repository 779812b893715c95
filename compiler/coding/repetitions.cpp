// The repetitions (* p *) and (+ p +), with and without a delimiter, the optional pattern
// [ p ], and the conditions S'(e) and V'(e); the tree pattern is tried among them.
//
// A repetition ends when one round of it consumed no element, so that a body that can
// succeed without taking anything (an option, a condition, a statement group, a rule that
// consumes nothing, any repetition on a tree cursor) never loops for ever: the round is
// counted as completed (the flag of (+ +) set) and the repetition ends there. The cursor
// after the body is compared with PL<K>, the position after the previous body (where the
// repetition began, in the first round): a round is the delimiter before the body and the
// body, so a delimiter that takes nothing, a rule that may match no element, ends the
// repetition only when the body after it takes nothing too.
//
// A list that ends right after a delimiter ends the repetition with the cursor put back
// before that delimiter, as a body that fails after it does: (* $X * ',' ) takes no
// trailing ','.
#include "compiler/coding/dispatch.h"
#include "compiler/coding/nodes.h"
#include "compiler/coding/patterns.h"
#include "compiler/coding/writer_state.h"

namespace krolt::coding {

namespace {

using trees::Select;

// The test that PL<c> stands where PL<k> does, up to its THEN.
void WriteSamePositionTest(A k) {
  Lit("IF (PL", kNewLine);
  Num(Cursor());
  Lit(".NEL=PL");
  Obj(k);
  Lit(".NEL)AND(PL");
  Num(Cursor());
  Lit(".CURFRAGMENT=PL");
  Obj(k);
  Lit(".CURFRAGMENT) THEN ");
}

// PL<k> := PL<c>, the position after the last complete round.
void WriteKeepPosition(A k) {
  Lit(" PL", kNewLine);
  Obj(k);
  Lit(":=PL");
  Num(Cursor());
  Lit(";");
}

// PL<c> := PL<k>, back to the position after the last complete round.
void WriteRestorePosition(A k) {
  Lit("PL", kNewLine);
  Num(Cursor());
  Lit(":=PL");
  Obj(k);
  Lit(";");
}

void WriteFlagSet(A flag) {
  Lit("FLAG", kNewLine);
  Obj(flag);
  Lit(":=TRUE;");
}

void WriteJump(A label) {
  Lit("GOTO", kBlank);
  Obj(label, kBlank);
}

bool WriteRepetition(A node) {
  bool plus = IsTreeKind(node, trees::kPLUSLIST);
  if (!plus && !IsTreeKind(node, trees::kSTARLIST)) return false;
  A k = Select(node, trees::kWORK_PL);
  A exit_label = Select(node, trees::kLABEL);
  A body = Select(node, trees::kBODY);
  if (!IsNumber(k) || exit_label == A_NULL || body == A_NULL) return false;
  A flag = Select(node, trees::kFLAG);
  A delimiter_label = Select(node, trees::kDELIM_LABEL);
  A delimiter = Select(node, trees::kDELIMITER);
  Lit("(*shablon", kLineBlank);
  Lit(trees::WordText(plus ? trees::kPLUSLIST : trees::kSTARLIST), kBlank);
  Lit("*)", kBlank);
  {
    Keep keep_exit(g_state.loop_exit, exit_label);
    if (flag != A_NULL) {
      Lit("FLAG", kNewLine);
      Obj(flag);
      Lit(":=");
      Lit("FALSE");
      Lit(";");
    }
    WriteKeepPosition(k);
    Lit("WHILE PL");
    Num(Cursor());
    Lit(".NEL<>0");
    Lit(" DO BEGIN ");
    {
      Keep keep_label(g_state.failure_label, exit_label);
      WriteElements(trees::ElementsOf(body));
      if (flag != A_NULL) WriteFlagSet(flag);
      WriteSamePositionTest(k);
      WriteJump(exit_label);
      Lit(";", kBlank);
      WriteKeepPosition(k);
      if (delimiter != A_NULL) {
        g_state.failure_label = delimiter_label;
        WritePatternElement(delimiter);
      }
    }
    Lit("END;", kLineBlank);
    // A list that ends after a delimiter: the delimiter is no part of the repetition.
    if (delimiter != A_NULL) WriteRestorePosition(k);
    Obj(exit_label, kLineBlank);
    Lit(":IF NOT", kBlank);
    Lit("SUCCESS1", kBlank);
    Lit("THEN", kBlank);
    Lit("PL");
    Num(Cursor());
    Lit(":=");
    Lit("PL");
    Obj(k);
    Lit(";");
    if (delimiter_label != A_NULL) {
      Obj(delimiter_label, kLineBlank);
      Lit(":;", kBlank);
    }
    Lit("SUCCESS1", kLineBlank);
    Lit(":=", kBlank);
    if (flag != A_NULL) {
      Lit("FLAG");
      Obj(flag);
      Lit(";");
    } else {
      Lit("TRUE", kBlank);
      Lit(";", kBlank);
    }
  }
  if (flag != A_NULL) WriteFailureCheck();
  return true;
}

// [ p ]: a failure anywhere in the body puts the cursor back where the attempt began; the
// pattern itself always succeeds.
bool WriteOption(A node) {
  A exit_label = Select(node, trees::kLABEL);
  A k = Select(node, trees::kWORK_PL);
  A body = Select(node, trees::kBODY);
  if (!IsTreeKind(node, trees::kFACULT) || exit_label == A_NULL || !IsNumber(k) || body == A_NULL) {
    return false;
  }
  Lit("(* shablon [ ... ] *)", kLineBlank);
  Lit("PL");
  Obj(k);
  Lit(":=PL");
  Num(Cursor());
  Lit(";");
  {
    Keep keep_label(g_state.failure_label, exit_label);
    WriteElements(trees::ElementsOf(body));
  }
  Obj(exit_label, kNewLine);
  Lit(":IF NOT SUCCESS1 THEN PL");
  Num(Cursor());
  Lit(":=PL");
  Obj(k);
  Lit(";SUCCESS1:=TRUE;");
  return true;
}

// S'(e) takes the current element when e is true, V'(e) only tests e; both fail when e is
// false, S' also when no element is left (before e is evaluated).
bool WriteCondition(A node) {
  bool takes = IsListKind(node, trees::kSPAT);
  if (!takes && !IsListKind(node, trees::kVPAT)) return false;
  std::vector<A> elements = trees::ElementsOf(node);
  if (elements.size() != 1) return false;
  A expression = elements.front();
  Lit("(* shablon", kLineBlank);
  Lit(trees::WordText(takes ? trees::kSPAT : trees::kVPAT), kBlank);
  Lit("*)", kBlank);
  if (takes) {
    Lit("IF PL", kNewLine);
    Num(Cursor());
    Lit(".NEL=0 THEN BEGIN SUCCESS1:=FALSE;GOTO ");
    Obj(FailureLabel());
    Lit(" END;");
  }
  GenExpr(expression);
  A place = Mesto(expression);
  Lit("SUCCESS1:=", kLineBlank);
  if (TipOf(expression) == Tip::kTruth) {
    Obj(place, kBlank);
    Lit(".BO", kBlank);
  } else if (Typed(expression)) {
    Lit("TRUE", kBlank);
  } else if (NullPlace(expression)) {
    Lit("FALSE", kBlank);
  } else {
    Obj(place, kBlank);
    Lit(".SA<>NULL", kBlank);
  }
  Lit(";IF SUCCESS1 THEN BEGIN", kBlank);
  Lit("REZ1:=PL", kNewLine);
  Num(Cursor());
  Lit(".CEL;");
  if (takes) {
    Lit("IF PL", kNewLine);
    Num(Cursor());
    Lit(".PTRTYPE<>PTRTREE THEN NEXT(PL");
    Num(Cursor());
    Lit(");");
  }
  Lit("   END ELSE BEGIN REZ1:=NULL;GOTO ", kLineBlank);
  Obj(FailureLabel(), kBlank);
  Lit(" END;", kBlank);
  return true;
}

}  // namespace

bool WriteRepetitionTreeOptionOrCondition(A node) {
  Keep keep_exclusions(g_state.exclusions, {});
  return WriteRepetition(node) || WriteTreePattern(node) || WriteOption(node) ||
         WriteCondition(node);
}

}  // namespace krolt::coding
