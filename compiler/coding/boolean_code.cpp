// AND, OR and the equality operators.
#include "compiler/coding/boolean_code.h"

#include "compiler/coding/dispatch.h"
#include "compiler/coding/nodes.h"

namespace krolt::coding {

namespace {

// What an operand is known to be when the code is written.
enum class Truth { kTyped, kAlwaysTrue, kAlwaysFalse, kObject };

// A truth value; a number or a constant (never NULL, so true); the literal NULL; an object.
Truth TruthOf(A node) {
  // The order of the tests decides: a truth value is only known at run time, so it is taken before
  // the constant tests, and whatever none of them recognises falls through to a run-time NULL
  // test.
  if (TipOf(node) == Tip::kTruth) return Truth::kTyped;
  if (TipOf(node) == Tip::kNumber || Has(node, trees::kVAL)) return Truth::kAlwaysTrue;
  if (NullPlace(node)) return Truth::kAlwaysFalse;
  return Truth::kObject;
}

// Checked before anything is written, so a refused node leaves no partial text on the output.
bool LogicalOperands(A node, trees::Word kind) {
  return trees::IsKind(node, kind) && Has(node, trees::kmesto) && Has(node, trees::kARG1) &&
         Has(node, trees::kARG2);
}

// The second operand's code, then the assignment of the result from it, on the current line.
void WriteSecondOperand(A m, A b) {
  // GenExpr comes before Mesto because a VAR or LAST node gets its mesto stored only by that call.
  GenExpr(b);
  A mb = Mesto(b);
  switch (TruthOf(b)) {
    case Truth::kTyped:
      Obj(m, kBlank);
      Lit(":=", kBlank);
      Obj(mb, kBlank);
      break;
    case Truth::kAlwaysTrue:
      Obj(m, kBlank);
      Lit(".BO:=TRUE", kBlank);
      break;
    case Truth::kAlwaysFalse:
      Obj(m, kBlank);
      Lit(".BO:=FALSE", kBlank);
      break;
    case Truth::kObject:
      Obj(m, kBlank);
      Lit(".BO:=", kBlank);
      Obj(mb, kBlank);
      Lit(".SA<>NULL", kBlank);
      break;
  }
}

// "IF" [NOT] test "THEN" M ".BO:=" value "ELSE BEGIN"
void WriteShortCut(std::string_view test_head, A ma, std::string_view view_test, A m,
                   std::string_view value) {
  // The value text ends in "ELSE BEGIN", so the caller has to write the matching END after the
  // second operand.
  Lit(test_head, kLineBlank);
  Obj(ma, kBlank);
  Lit(view_test, kBlank);
  Obj(m, kBlank);
  Lit(value, kBlank);
}

}  // namespace

// With two truth values the text is IF NOT a.BO THEN m.BO:=FALSE ELSE BEGIN, b's code, m:=b, END.
// Because b's code sits inside the ELSE block, it runs only when a is true.
bool WriteAnd(A node) {
  if (!LogicalOperands(node, trees::kAND)) return false;
  A m = Mesto(node);
  A a = trees::Select(node, trees::kARG1);
  A b = trees::Select(node, trees::kARG2);
  GenExpr(a);
  A ma = Mesto(a);
  Truth head = TruthOf(a);
  switch (head) {
    case Truth::kTyped:
      WriteShortCut("IF NOT", ma, ".BO THEN", m, ".BO:=FALSE ELSE BEGIN");
      break;
    case Truth::kAlwaysTrue:
      // No IF and no BEGIN here: the result is that of b alone.
      LineEnd();
      break;
    case Truth::kAlwaysFalse:
      Obj(m, kLineBlank);
      Lit(".BO:=FALSE;", kBlank);
      // Leaves before GenExpr(b), so b's code is not written at all, though a's already is.
      return true;
    case Truth::kObject:
      WriteShortCut("IF", ma, ".SA=NULL THEN", m, ".BO:=FALSE ELSE BEGIN");
      break;
  }
  WriteSecondOperand(m, b);
  // The closing text must match the head: the typed and object heads opened a BEGIN, the
  // always-true head did not.
  if (head == Truth::kTyped) {
    Lit(";END(*log*);", kBlank);
  } else if (head == Truth::kAlwaysTrue) {
    Lit(";", kBlank);
  } else {
    Lit("END;", kBlank);
  }
  return true;
}

// Mirror of WriteAnd: a true first operand settles the result, and an always-false one opens no
// BEGIN and leaves the result to b.
bool WriteOr(A node) {
  if (!LogicalOperands(node, trees::kOR)) return false;
  A m = Mesto(node);
  A a = trees::Select(node, trees::kARG1);
  A b = trees::Select(node, trees::kARG2);
  GenExpr(a);
  A ma = Mesto(a);
  Truth head = TruthOf(a);
  switch (head) {
    case Truth::kTyped:
      WriteShortCut("IF", ma, ".BO THEN", m, ".BO:=TRUE ELSE BEGIN");
      break;
    case Truth::kAlwaysTrue:
      Obj(m, kLineBlank);
      Lit(".BO:=TRUE;", kBlank);
      return true;
    case Truth::kAlwaysFalse:
      LineEnd();
      break;
    case Truth::kObject:
      WriteShortCut("IF", ma, ".SA<>NULL THEN", m, ".BO:=TRUE ELSE BEGIN");
      break;
  }
  WriteSecondOperand(m, b);
  Lit(head == Truth::kAlwaysFalse ? ";" : "END;", kBlank);
  return true;
}

bool WriteEquality(A node) {
  if (!LogicalOperands(node, trees::kEqual) && !LogicalOperands(node, trees::kNotEqual))
    return false;
  bool equal = trees::IsKind(node, trees::kEqual);
  A m = Mesto(node);
  A a = trees::Select(node, trees::kARG1);
  A b = trees::Select(node, trees::kARG2);
  // Both operands are computed in full before the assignment starts, since the operand texts used
  // below only name places and write no code.
  GenExpr(a);
  GenExpr(b);
  Lit("(* operaciq", kLineBlank);
  Lit(equal ? "=" : "<>", kBlank);
  Lit("*)", kBlank);
  Obj(m, kBlank);
  Lit(".BO:=", kBlank);

  // A truth value left of a number, a typed operand left of an untyped one, the literal
  // NULL right of an untyped object.
  Tip ta = TipOf(a);
  Tip tb = TipOf(b);
  // For example, NULL = x becomes x = NULL, so the tests below need to handle only one order.
  // Equality is symmetric, so the exchange keeps the result.
  if ((ta == Tip::kNumber && tb == Tip::kTruth) || (!Typed(a) && Typed(b)) ||
      (NullPlace(a) && !Typed(b))) {
    std::swap(a, b);
  }
  // Read again because the exchange may have turned the operands round; k below must likewise come
  // from the new right side.
  ta = TipOf(a);
  tb = TipOf(b);
  bool typed_a = Typed(a);
  bool typed_b = Typed(b);
  A k = trees::Select(b, trees::kACONST);
  bool null_a = NullPlace(a);
  bool null_b = NullPlace(b);
  auto negation = [&] {
    if (!equal) Lit("NOT", kBlank);
  };
  // For <> the constant is inverted: literal(false) writes FALSE for = and TRUE for <>.
  auto literal = [&](bool value_for_equal) {
    Lit(value_for_equal == equal ? "TRUE" : "FALSE", kBlank);
  };
  auto operand = [](A node) { Emit(ComparisonOperand(node), kBlank); };

  std::int32_t k_number = 0;
  bool k_is_number = NumberValue(k, k_number);
  // The branches run from special to general, and later ones rely on what earlier ones have taken.
  if (typed_a && typed_b && ta == tb) {
    operand(a);
    Lit(equal ? "=" : "<>", kBlank);
    operand(b);
  } else if (ta == Tip::kTruth) {
    if (k_is_number && k_number == 1) {
      negation();
      operand(a);
    } else if (k_is_number && k_number > 1) {
      literal(false);
    } else if (null_b) {
      // False counts as NULL, so truth = NULL is NOT a, and truth <> NULL is a itself.
      if (equal) Lit("NOT", kBlank);
      operand(a);
    } else if (typed_b) {
      literal(false);
    } else {
      negation();
      // Equal when a is true and b matches CNST[1], or a is false and b is NULL. The outer
      // parentheses let a leading NOT cover both halves.
      Lit("((", kBlank);
      operand(a);
      Lit("AND EQOP(0,", kBlank);
      operand(b);
      Lit(",CNST[1].SA))OR(NOT", kBlank);
      operand(a);
      Lit("AND(", kBlank);
      operand(b);
      Lit("=NULL)))", kBlank);
    }
  } else if (ta == Tip::kNumber && !typed_b && k == A_NULL) {
    negation();
    Lit("EQNUM(", kBlank);
    operand(b);
    Lit(",", kBlank);
    operand(a);
    Lit(")", kBlank);
  } else if (null_a && null_b) {
    literal(true);
  } else if (typed_a) {
    // EQNUM has already taken a number against an untyped operand without ACONST, so a number
    // facing an untyped constant ends here.
    literal(false);
  } else if (Has(a, trees::kACONST) && !Has(a, trees::kmesto)) {
    // NULL against an identifier constant, moved left by the exchange: never equal.
    literal(false);
  } else if (null_b) {
    operand(a);
    Lit(equal ? "=NULL" : "<>NULL", kBlank);
  } else if (k != A_NULL) {
    negation();
    Lit("EQATOM(", kBlank);
    operand(a);
    Lit(",ACNST[", kBlank);
    Obj(k, kBlank);
    Lit("])", kBlank);
  } else {
    // Two objects with nothing known about either are left to the general run-time comparison.
    negation();
    Lit("EQOP(0,", kBlank);
    operand(a);
    Lit(",", kBlank);
    operand(b);
    Lit(")", kBlank);
  }
  Lit(";", kBlank);
  return true;
}

}  // namespace krolt::coding
