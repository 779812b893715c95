// The expression writer GenExpr over the expression node kinds in their order, and the
// operand writers that turn a computed node into the text a surrounding call uses.
#include <string>

#include "compiler/coding/boolean_code.h"
#include "compiler/coding/dispatch.h"
#include "compiler/coding/nodes.h"
#include "compiler/coding/writer_state.h"
#include "runtime/aspace.h"
#include "runtime/builtins.h"
#include "runtime/lists_trees.h"

namespace krolt::coding {

namespace {

// Stores a place computed by the writer into the node, for the readers after it.
void SetMesto(A node, A place) {
  ADDARC(node, trees::WordValue(trees::kmesto), place);
}

// The GLOB place of LAST variable `variable` of rule `rule` (atom objects).
A GlobPlace(A rule, A variable) {
  // The text is the rule number and the variable's index in the rule's LAST table: rule 12 with
  // index 3 gives GLOB12_3. WriteVariable and WriteLast both build the place here, so a variable
  // read inside its own rule and one read through LAST end up at the same text.
  std::int32_t rule_number = 0;
  RuleNumber(rule, rule_number);
  std::int32_t k = 0;
  NumberValue(ArcValue(LastVariables(rule), AtomValue(variable)), k);
  return MakeTextAtom("GLOB" + std::to_string(rule_number) + "_" + std::to_string(k));
}

// VAR: a LAST variable of the current rule lives in its GLOB place, any other in LOC<k>.
bool WriteVariable(A node) {
  A name = trees::Select(node, trees::kNAME);
  if (TypeOf(name) != IDATOM) return false;
  A rule = g_state.rule_name;
  // The tables are keyed by A-value, not by atom object, hence AtomValue on the name. The LAST
  // table must be asked first: a variable found there never gets a LOC place.
  if (ArcValue(LastVariables(rule), AtomValue(name)) != A_NULL) {
    SetMesto(node, GlobPlace(rule, name));
    return true;
  }
  std::int32_t k = 0;
  NumberValue(ArcValue(VariableTable(rule), AtomValue(name)), k);
  SetMesto(node, MakeTextAtom("LOC" + std::to_string(k)));
  return true;
}

bool WriteConstant(A node) {
  // Nothing is written: the operand writers take the value from the place, VAL or ACONST that the
  // node already carries.
  return trees::IsKind(node, trees::kCONSTANT);
}

bool WriteLast(A node) {
  // The node names the rule itself, so the place does not depend on g_state.rule_name as it does
  // in WriteVariable.
  A rule = trees::Select(node, trees::kRULE);
  A variable = trees::Select(node, trees::kVAR);
  if (TypeOf(rule) != IDATOM || TypeOf(variable) != IDATOM) return false;
  SetMesto(node, GlobPlace(rule, variable));
  return true;
}

bool WriteListConstructor(A node) {
  A m = Mesto(node);
  if (m == A_NULL) return false;
  Obj(m, kLineBlank);
  // The place must be NULL before the first LCONC, which appends to whatever it holds. An empty
  // constructor stops here and leaves NULL as its value.
  Lit(".SA", kBlank);
  Lit(":=NULL;", kBlank);
  A body = trees::Select(node, trees::kBODY);
  if (body != A_NULL) WriteListElements(Join({Object(m), Text(".SA")}), body);
  return true;
}

}  // namespace

void WriteTreePairs(A body, A target, bool joined_close) {
  std::vector<A> nodes = trees::ElementsOf(body);
  // The body alternates selector and value; the bound i + 1 drops a last selector that has no
  // value.
  for (std::size_t i = 0; i + 1 < nodes.size(); i += 2) {
    // Both operands come before ADDEL( because computing them writes statements of their own,
    // which cannot stand inside the call. The selector text brings its own trailing comma, so a
    // pair may read ADDEL(ACNST[5],FALSE,NULL,Q.SA,P.SA);.
    Operand selector = SelectorArgument(nodes[i]);
    Operand value = ObjectOperand(nodes[i + 1]);
    Lit("ADDEL(", kLineBlank);
    Emit(selector, kBlank);
    Emit(value, kBlank);
    Lit(",", kBlank);
    Obj(target, kBlank);
    // Both forms give the same Pascal tokens; only the split into separate writes differs.
    if (joined_close) {
      Lit(".SA);", kBlank);
    } else {
      Lit(".SA", kBlank);
      Lit(");", kBlank);
    }
  }
}

void WriteGuardedAppends(A target, A body) {
  bool first = true;
  for (A element : trees::ElementsOf(body)) {
    // The element's own code is written ahead of the IF, so the generated program computes it even
    // when the append is then skipped.
    Operand e = ObjectOperand(element);
    if (first) {
      Lit("LCONC(", kLineBlank);
    } else {
      // From the second element on, the append runs only while the target is not NULL, so a target
      // still NULL after the first LCONC takes no later elements.
      Lit("IF", kLineBlank);
      Obj(target, kBlank);
      Lit(".SA<>NULL THEN LCONC(", kBlank);
    }
    Obj(target, kBlank);
    Lit(".SA,", kBlank);
    Emit(e, kBlank);
    Lit(");", kBlank);
    first = false;
  }
}

namespace {

bool WriteTreeConstructor(A node) {
  A m = Mesto(node);
  if (m == A_NULL) return false;
  Obj(m, kLineBlank);
  Lit(".SA", kBlank);
  Lit(":=NULL;", kBlank);
  WriteTreePairs(trees::Select(node, trees::kBODY), m, false);
  return true;
}

// Shared entry test of the two-operand writers. It runs before anything is written, so a refused
// node leaves no half-finished statement behind.
bool HasOperands(A node) {
  return Has(node, trees::kARG1) && Has(node, trees::kARG2) && Has(node, trees::kmesto);
}

bool WriteIndex(A node) {
  if (!HasOperands(node)) return false;
  Operand base = BaseOperand(trees::Select(node, trees::kARG1));
  // The index text fills three arguments and ends in a comma, which is why the base follows
  // directly: constant index 2 on base Q gives INDXOP(2,FALSE,NULL,Q.SA,P.SA);. The base is
  // computed before the index.
  Operand index = IndexArgument(trees::Select(node, trees::kARG2));
  Lit("INDXOP(", kLineBlank);
  Emit(index, kBlank);
  Emit(base, kBlank);
  Lit(",", kBlank);
  Obj(Mesto(node), kBlank);
  Lit(".SA);", kBlank);
  return true;
}

bool WriteSelection(A node) {
  if (!HasOperands(node)) return false;
  Operand base = BaseOperand(trees::Select(node, trees::kARG1));
  // Differs from WriteIndex in the operand writer: a selector may be an A-constant, and a number
  // is boxed into an object rather than passed as .NU.
  Operand selector = SelectorArgument(trees::Select(node, trees::kARG2));
  Lit("SELOP(", kLineBlank);
  Emit(selector, kBlank);
  Emit(base, kBlank);
  Lit(",", kBlank);
  Obj(Mesto(node), kBlank);
  Lit(".SA);", kBlank);
  return true;
}

bool WriteCallExpression(A node) {
  if (!WriteRuleCall(node)) return false;
  // The call writer leaves the statement open, so the semicolon is added here.
  Lit(";", kBlank);
  return true;
}

bool WriteBuiltinExpression(A node) {
  if (!WriteBuiltinCall(node)) return false;
  Lit(";", kBlank);
  return true;
}

bool WriteNot(A node) {
  A a = trees::Select(node, trees::kARG);
  A m = Mesto(node);
  if (!trees::IsKind(node, trees::kNOT) || a == A_NULL || m == A_NULL) return false;
  // The operand must be generated before its place is read, since a variable gets its place only
  // then.
  GenExpr(a);
  Obj(m, kLineBlank);
  Lit(".BO:=", kBlank);
  // NOT asks whether the operand is NULL. A truth value is negated directly, any number counts as
  // not NULL and gives FALSE, the literal NULL gives TRUE, and an object is tested when the
  // program runs.
  if (TipOf(a) == Tip::kTruth) {
    Lit("NOT", kBlank);
    Obj(Mesto(a), kBlank);
    Lit(".BO;", kBlank);
  } else if (Typed(a)) {
    Lit("FALSE;", kBlank);
  } else if (NullPlace(a)) {
    Lit("TRUE;", kBlank);
  } else {
    Obj(Mesto(a), kBlank);
    Lit(".SA=NULL;", kBlank);
  }
  return true;
}

// The first line of !., !! and ++: the result place takes the base.
Operand WriteResultFromBase(A node) {
  // The base is computed before the assignment is opened, and its text is returned so that
  // WriteAddTree can test the same base again.
  Operand base = BaseOperand(trees::Select(node, trees::kARG1));
  Obj(Mesto(node), kLineBlank);
  Lit(".SA:=", kBlank);
  Emit(base, kBlank);
  Lit(";", kBlank);
  return base;
}

bool WriteAppendElement(A node) {
  if (!HasOperands(node)) return false;
  Operand base = BaseOperand(trees::Select(node, trees::kARG1));
  // Here the element is computed before the result place is assigned; WriteAppendList and
  // WriteAddTree assign the base first and compute the second operand afterwards.
  Operand element = ObjectOperand(trees::Select(node, trees::kARG2));
  A m = Mesto(node);
  Obj(m, kLineBlank);
  Lit(".SA:=", kBlank);
  Emit(base, kBlank);
  Lit(";", kBlank);
  Lit("LCONC(", kBlank);
  Obj(m, kBlank);
  Lit(".SA,", kBlank);
  Emit(element, kBlank);
  Lit(");", kBlank);
  return true;
}

bool WriteAppendList(A node) {
  if (!HasOperands(node)) return false;
  WriteResultFromBase(node);
  A m = Mesto(node);
  A second = trees::Select(node, trees::kARG2);
  // A constructor with elements is never built as a list: its elements are appended straight to
  // the result. GenExpr is not called on it, so its own place stays unfilled. An empty constructor
  // takes the CONCOP path below.
  if (trees::IsKind(second, trees::kCONLIST) && Length(trees::Select(second, trees::kBODY)) > 0) {
    WriteGuardedAppends(m, trees::Select(second, trees::kBODY));
    return true;
  }
  Operand e = ObjectOperand(second);
  Lit("CONCOP(", kLineBlank);
  Obj(m, kBlank);
  Lit(".SA,", kBlank);
  Emit(e, kBlank);
  Lit(");", kBlank);
  return true;
}

bool WriteAddTree(A node) {
  if (!HasOperands(node)) return false;
  Operand base = WriteResultFromBase(node);
  A m = Mesto(node);
  A second = trees::Select(node, trees::kARG2);
  if (trees::IsKind(second, trees::kCONTREE) &&
      TypeOf(trees::Select(second, trees::kBODY)) == LISTMAIN) {
    // The pairs go straight into the result without an intermediate tree. The generated test after
    // them looks at the base: if it is neither NULL nor a tree, the result is reset to NULL.
    WriteTreePairs(trees::Select(second, trees::kBODY), m, true);
    Lit("IF", kLineBlank);
    Emit(base, kBlank);
    Lit("<>NULL THEN BEGIN", kBlank);
    Lit("POINTR(", kBlank);
    Emit(base, kBlank);
    Lit(",X.SA);", kBlank);
    Lit("IF X.SMTD^.DTYPE<>TREEMAIN THEN", kBlank);
    Obj(m, kBlank);
    Lit(".SA:=NULL END;", kBlank);
    return true;
  }
  Operand e = ObjectOperand(second);
  Lit("ADDTRE(", kLineBlank);
  Obj(m, kBlank);
  Lit(".SA,", kBlank);
  Emit(e, kBlank);
  Lit(");", kBlank);
  return true;
}

bool WriteNullConstant(A node) {
  // Writes no code; the operand writers recognise the place NULL through NullPlace.
  return trees::IsKind(node, trees::kNULL) && Has(node, trees::kmesto);
}

// The relation codes of COMPARE for the comparisons of two objects.
int RelationCode(std::string_view op) {
  if (op == ">") return 3;
  if (op == ">=") return 4;
  if (op == "<") return 1;
  // Only <= arrives here, because WriteBinaryOperator sends arithmetic and comparisons with a
  // number another way.
  return 2;
}

// The right operand of DIV and MOD. A divisor written as zero (the constant 0, NULL or a truth
// value) becomes NUMVAL(NULL), a zero the Pascal compiler cannot see: it refuses a division by
// a constant zero, while the program must stop with the division-by-zero report when the
// division runs, as it does for a divisor computed as zero.
Operand DivisorChecked(const std::string& op, A divisor) {
  Operand operand = ArithmeticOperand(divisor);
  if (op != "DIV" && op != "MOD") return operand;
  std::int32_t value = 0;
  // Only a number with a VAL can be seen to be zero: a divisor 5 stays 5, and a computed one keeps
  // its .NU text. Truth values and NULL count as zero because ArithmeticOperand writes them as 0.
  bool zero = TipOf(divisor) == Tip::kNumber
                  ? NumberValue(trees::Select(divisor, trees::kVAL), value) && value == 0
                  : Typed(divisor) || NullPlace(divisor);
  return zero ? Text("NUMVAL(NULL)") : operand;
}

bool WriteBinaryOperator(A node) {
  static constexpr std::string_view kOperators[] = {"+", "-", "*",  "DIV", "MOD",
                                                    ">", "<", ">=", "<="};
  if (trees::KindOf(node) == A_NULL) return false;
  std::string op = AtomText(trees::KindOf(node));
  bool known = false;
  for (std::string_view name : kOperators) known = known || op == name;
  // The tip is required because it decides whether the result goes to .NU or .BO.
  if (!known || !HasOperands(node) || !Typed(node)) return false;
  A a = trees::Select(node, trees::kARG1);
  A b = trees::Select(node, trees::kARG2);
  A m = Mesto(node);
  bool arithmetic = op == "+" || op == "-" || op == "*" || op == "DIV" || op == "MOD";
  // One numeric side is enough to compare as numbers, the other side going through NUMVAL. With
  // result P and object Q, Q + 1 gives P.NU:=NUMVAL(Q.SA)+1;. Only comparisons without a number
  // reach COMPARE below.
  if (arithmetic || TipOf(a) == Tip::kNumber || TipOf(b) == Tip::kNumber) {
    // ArithmeticOperand generates no code, so both sides have to be generated first, before the
    // assignment is opened.
    GenExpr(a);
    GenExpr(b);
    Obj(m, kLineBlank);
    Lit(TipOf(node) == Tip::kNumber ? ".NU:=" : ".BO:=", kBlank);
    Emit(ArithmeticOperand(a), kBlank);
    Lit(op, kBlank);
    Emit(DivisorChecked(op, b), kBlank);
    Lit(";", kBlank);
    return true;
  }
  Operand e1 = ObjectOperand(a);
  Operand e2 = ObjectOperand(b);
  Obj(m, kLineBlank);
  Lit(".BO:=COMPARE(", kBlank);
  Num(RelationCode(op), kBlank);
  Lit(",", kBlank);
  Emit(e1, kBlank);
  Lit(",", kBlank);
  Emit(e2, kBlank);
  Lit(");", kBlank);
  return true;
}

bool WriteNegation(A node) {
  A a = trees::Select(node, trees::kARG);
  A m = Mesto(node);
  if (!trees::IsKind(node, trees::kMinus) || a == A_NULL || m == A_NULL) return false;
  // As in the binary case, the operand's code must precede the assignment that uses its text.
  GenExpr(a);
  Obj(m, kLineBlank);
  Lit(".NU:=-", kBlank);
  Emit(ArithmeticOperand(a), kBlank);
  Lit(";", kBlank);
  return true;
}

bool WriteCurrentElement(A node) {
  A m = Mesto(node);
  if (!trees::IsKind(node, trees::kDollars) || m == A_NULL) return false;
  Obj(m, kNewLine);
  Lit(".SA:=PL");
  // The cursor number is read while writing, so the text refers to the pattern whose elements are
  // being written; the pattern writers swap the cursor for their nested bodies.
  Num(g_state.cursor);
  Lit(".CEL;");
  return true;
}

bool WriteNaming(A node) {
  if (!trees::IsKind(node, trees::kNamed) || !HasOperands(node)) return false;
  A object = trees::Select(node, trees::kARG2);
  A m = Mesto(node);
  Operand name = ObjectOperand(trees::Select(node, trees::kARG1));
  GenExpr(object);
  A p = Mesto(object);
  Lit("(* operaciq :: *)", kLineBlank);
  Obj(m, kBlank);
  // NULL is the result unless the object proves nameable. Numbers, truth values and the literal
  // NULL stop at the return below.
  Lit(".SA:=NULL;", kBlank);
  if (Typed(object) || NullPlace(object)) return true;
  // A constructor yields a list or tree, or NULL, so the NULL test is enough; any other object
  // also needs the descriptor type test.
  bool constructor = IsConstructor(object);
  Lit("IF", kLineBlank);
  Obj(p, kBlank);
  Lit(".SA<>NULL THEN BEGIN POINTS(", kBlank);
  Obj(p, kBlank);
  Lit(".SA,X.SA);", kBlank);
  if (!constructor) {
    Lit("IF (X.SMLD^.DTYPE=TREEMAIN)OR(X.SMTD^.DTYPE=LISTMAIN)THEN BEGIN", kLineBlank);
  }
  // The name is stored in the descriptor the object already has, without a copy, so other
  // references to that object see it too.
  Lit("X.SMTD^.NAME:=", kLineBlank);
  Emit(name, kBlank);
  Lit(";", kBlank);
  Obj(m, kBlank);
  Lit(":=", kBlank);
  Obj(p, kBlank);
  // Closes the BEGIN of the type test, which was opened only for non-constructors; the two
  // conditions must stay in step.
  if (!constructor) Lit("END", kBlank);
  Lit("END;", kBlank);
  return true;
}

bool WriteCopy(A node) {
  A a = trees::Select(node, trees::kARG);
  A m = Mesto(node);
  if (!trees::IsKind(node, trees::kCOPY) || a == A_NULL || m == A_NULL) return false;
  Operand e = ObjectOperand(a);
  Lit("COPYOP(", kLineBlank);
  Emit(e, kBlank);
  Lit(",", kBlank);
  Obj(m, kBlank);
  Lit(".SA);", kBlank);
  return true;
}

// A writer that tests the node's kind itself.
constexpr trees::Word kSelfTested = trees::kWordCount;

// A row whose kind does not fit is skipped; otherwise its writer is tried, and false passes the
// node to the next row. A writer must therefore refuse before it writes anything.
struct ExpressionKind {
  trees::Word kind;  // the node's kind, or kSelfTested
  bool (*write)(A node);
};

// The expression kinds in the order they are tried.
constexpr ExpressionKind kExpressionKinds[] = {
    {trees::kVAR, WriteVariable},
    {trees::kCONSTANT, WriteConstant},
    {trees::kLAST, WriteLast},
    {trees::kCONLIST, WriteListConstructor},
    {trees::kCONTREE, WriteTreeConstructor},
    {trees::kINDEX, WriteIndex},
    {trees::kSELECTOR, WriteSelection},
    {kSelfTested, WriteEquality},
    {kSelfTested, WriteCallExpression},
    {kSelfTested, WriteBuiltinExpression},
    {kSelfTested, WriteNot},
    {kSelfTested, WriteAnd},
    {kSelfTested, WriteOr},
    {trees::kConcat, WriteAppendElement},
    {trees::kListConcat, WriteAppendList},
    {trees::kTreeConcat, WriteAddTree},
    {kSelfTested, WriteNullConstant},
    {kSelfTested, WriteBinaryOperator},
    {kSelfTested, WriteNegation},
    {kSelfTested, WriteCurrentElement},
    {kSelfTested, WriteNaming},
    {kSelfTested, WriteCopy},
};

}  // namespace

// The first writer that accepts ends the search. Each call writes the node's code again, so a node
// should be generated once per evaluation. A node no writer accepts leaves only a Pascal comment
// in the output, and the caller is not told.
void GenExpr(A node) {
  for (const ExpressionKind& kind : kExpressionKinds) {
    if (kind.kind != kSelfTested && !trees::IsKind(node, kind.kind)) continue;
    if (kind.write(node)) return;
  }
  Lit("(* GENEXPR: operaciq ne realizowana !!! *)", kLineBlank);
}

Operand ObjectOperand(A node) {
  GenExpr(node);
  // A truth value or number has no .SA view in its own place, so it is boxed into mesto2 and read
  // from there.
  if (Typed(node)) {
    WriteBoxing(node);
    return Join({Object(Mesto2(node)), Text(".SA")});
  }
  if (NullPlace(node)) return Text("NULL");
  return Join({Object(Mesto(node)), Text(".SA")});
}

Operand BaseOperand(A node) {
  GenExpr(node);
  // A number or truth value cannot serve as list or tree, so it reads as NULL without boxing; its
  // code has still been written.
  if (Typed(node) || NullPlace(node)) return Text("NULL");
  return Join({Object(Mesto(node)), Text(".SA")});
}

// Gives the first three arguments of INDXOP: number, flag, object. Constant 3 gives 3,FALSE,NULL,
// and a computed number P.NU,FALSE,NULL, while an object gives 0,TRUE,P.SA, with the flag pointing
// to the object argument.
Operand IndexArgument(A node) {
  GenExpr(node);
  A m = Mesto(node);
  if (TipOf(node) == Tip::kNumber) {
    if (IsNumber(m)) return Join({Object(m), Text(",FALSE,NULL,")});
    return Join({Object(m), Text(".NU,FALSE,NULL,")});
  }
  if (Typed(node) || NullPlace(node)) return Text("0,TRUE,NULL,");
  return Join({Text("0,TRUE,"), Object(m), Text(".SA,")});
}

Operand SelectorArgument(A node) {
  GenExpr(node);
  A k = trees::Select(node, trees::kACONST);
  // A selector known as an A-constant is passed by its index, so no object is needed at run time.
  if (k != A_NULL) return Join({Text("ACNST["), Object(k), Text("],FALSE,NULL,")});
  if (Typed(node)) {
    WriteBoxing(node);
    return Join({Text("0,TRUE,"), Object(Mesto2(node)), Text(".SA,")});
  }
  if (NullPlace(node)) return Text("0,TRUE,NULL,");
  return Join({Text("0,TRUE,"), Object(Mesto(node)), Text(".SA,")});
}

// Unlike ObjectOperand, this only forms text: the caller must have run GenExpr on the node, or a
// variable's place is not there yet.
Operand ArithmeticOperand(A node) {
  if (TipOf(node) == Tip::kNumber) {
    A value = trees::Select(node, trees::kVAL);
    if (IsNumber(value)) return Object(value);
    return Join({Object(Mesto(node)), Text(".NU")});
  }
  if (Typed(node) || NullPlace(node)) return Text("0");
  return Join({Text("NUMVAL("), Object(Mesto(node)), Text(".SA)")});
}

// Forms text only, for a node already generated. A constant number's place is the literal itself
// and takes no .NU.
Operand ComparisonOperand(A node) {
  A m = Mesto(node);
  switch (TipOf(node)) {
    case Tip::kTruth:
      return Join({Object(m), Text(".BO")});
    case Tip::kNumber:
      if (trees::IsKind(node, trees::kCONSTANT)) return Object(m);
      return Join({Object(m), Text(".NU")});
    case Tip::kObject:
      break;
  }
  if (NullPlace(node)) return Text("NULL");
  return Join({Object(m), Text(".SA")});
}

bool IsConstructor(A node) {
  return trees::IsKind(node, trees::kCONLIST) || trees::IsKind(node, trees::kCONTREE);
}

void WriteListElements(const Operand& list, A body) {
  for (A element : trees::ElementsOf(body)) {
    // Each element is computed right before its own append, so evaluation follows the order of the
    // body. The list text must already include .SA.
    Operand e = ObjectOperand(element);
    Lit("LCONC(", kLineBlank);
    Emit(list, kBlank);
    Lit(",", kBlank);
    Emit(e, kBlank);
    Lit(");", kBlank);
  }
}

// Expects the node's value to be computed and mesto2 to be present. TRUE becomes CNST[1] and FALSE
// becomes NULL; a number goes through MKNUMB, constant 5 giving MKNUMB(5,Q.SA);. An object needs
// no boxing, so nothing is written and the result is false.
bool WriteBoxing(A node) {
  A m = Mesto(node);
  A m2 = Mesto2(node);
  switch (TipOf(node)) {
    case Tip::kTruth:
      Lit("IF", kLineBlank);
      Obj(m, kBlank);
      Lit(".BO THEN", kBlank);
      Obj(m2, kBlank);
      Lit(".SA:=CNST[1].SA ELSE", kBlank);
      Obj(m2, kBlank);
      Lit(".SA:=NULL;", kBlank);
      return true;
    case Tip::kNumber:
      Lit("MKNUMB(", kLineBlank);
      Obj(m, kBlank);
      if (!IsNumber(m)) Lit(".NU", kBlank);
      Lit(",", kBlank);
      Obj(m2, kBlank);
      Lit(".SA);", kBlank);
      return true;
    case Tip::kObject:
      break;
  }
  return false;
}

}  // namespace krolt::coding
