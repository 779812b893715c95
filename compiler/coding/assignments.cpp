// The assignment writer. The list-element and tree-branch forms of every operator but :=
// fetch the current value into the left side's own place T, change it there and store T
// back; the variable forms change the variable's place P itself.
#include "compiler/coding/assignments.h"

#include <string>

#include "compiler/coding/dispatch.h"
#include "compiler/coding/nodes.h"

namespace krolt::coding {

namespace {

enum class Side { kVariable, kElement, kBranch };

struct LeftSide {
  Side side = Side::kVariable;
  A node = A_NULL;
  Operand base;    // B: the list or tree
  Operand key;     // I or S: the index or selector argument triple
  A own = A_NULL;  // T: the element's or branch's own place; for a variable its place P
};

LeftSide ReadLeftSide(A lew) {
  LeftSide left;
  left.node = lew;
  if (trees::IsKind(lew, trees::kINDEX)) left.side = Side::kElement;
  if (trees::IsKind(lew, trees::kSELECTOR)) left.side = Side::kBranch;
  return left;
}

bool Complete(const LeftSide& left) {
  if (left.side == Side::kVariable) return true;
  return Has(left.node, trees::kARG1) && Has(left.node, trees::kARG2) &&
         Has(left.node, trees::kmesto);
}

// The code of the left side: B then I or S, or for a variable its own code (its place P).
void ComputeLeftSide(LeftSide& left) {
  if (left.side == Side::kVariable) {
    GenExpr(left.node);
    left.own = Mesto(left.node);
    return;
  }
  left.base = BaseOperand(trees::Select(left.node, trees::kARG1));
  A key = trees::Select(left.node, trees::kARG2);
  left.key = left.side == Side::kElement ? IndexArgument(key) : SelectorArgument(key);
  left.own = Mesto(left.node);
}

// "INDXOP(" or "SELOP(" (or the stores "SETIND(", "SETSEL(") with the key and the base,
// then "," and the target text; the caller writes what closes it.
void WriteAccess(const LeftSide& left, bool store, unsigned flags) {
  const char* name = left.side == Side::kElement ? (store ? "SETIND(" : "INDXOP(")
                                                 : (store ? "SETSEL(" : "SELOP(");
  Lit(name, flags | kBlank);
  Emit(left.key, kBlank);
  Emit(left.base, kBlank);
  Lit(",", kBlank);
}

// Stores T back: SETIND or SETSEL( key base , T .SA).
void WriteStore(const LeftSide& left, unsigned flags) {
  WriteAccess(left, true, flags);
  Obj(left.own, kBlank);
  Lit(".SA)", kBlank);
}

// The fetch of T that stands alone on its line: INDXOP or SELOP( key base , T .SA);
void WriteFetch(const LeftSide& left) {
  WriteAccess(left, false, kNewLine);
  Obj(left.own, kBlank);
  Lit(".SA);", kBlank);
}

void WriteSimple(LeftSide& left, const std::string& op, A right) {
  if (op == ":=") {
    ComputeLeftSide(left);
    Operand x = ObjectOperand(right);
    if (left.side == Side::kVariable) {
      Obj(left.own, kLineBlank);
      Lit(".SA:=", kBlank);
    } else {
      WriteAccess(left, true, kNewLine);
    }
    Emit(x, kBlank);
    if (left.side != Side::kVariable) Lit(")", kBlank);
    return;
  }
  if (op == "!.:=") {
    Operand x = ObjectOperand(right);
    ComputeLeftSide(left);
    if (left.side == Side::kVariable) {
      Lit("LCONC(", kLineBlank);
      Obj(left.own, kBlank);
      Lit(".SA,", kBlank);
      Emit(x, kBlank);
      Lit(")", kBlank);
      return;
    }
    WriteAccess(left, false, kNewLine);
    Obj(left.own, kBlank);
    if (left.side == Side::kElement) {
      Lit(".SA);", kBlank);
      Lit("LCONC(", kBlank);
    } else {
      Lit(".SA);LCONC(", kBlank);
    }
    Obj(left.own, kBlank);
    Lit(".SA,", kBlank);
    Emit(x, kBlank);
    Lit(");", kBlank);
    WriteStore(left, kJoin);
    return;
  }
  // +:=
  GenExpr(right);
  Operand n = ArithmeticOperand(right);
  ComputeLeftSide(left);
  if (left.side == Side::kVariable) {
    Lit("ADDNUM(", kLineBlank);
    Obj(left.own, kBlank);
    Lit(".SA,", kBlank);
    Emit(n, kBlank);
    Lit(")", kBlank);
    return;
  }
  WriteAccess(left, false, kNewLine);
  Obj(left.own, kBlank);
  Lit(".SA);ADDNUM(", kBlank);
  Obj(left.own, kBlank);
  Lit(".SA,", kBlank);
  Emit(n, kBlank);
  Lit(left.side == Side::kElement ? ");SETIND(" : ");SETSEL(", kBlank);
  Emit(left.key, kBlank);
  Emit(left.base, kBlank);
  Lit(",", kBlank);
  Obj(left.own, kBlank);
  Lit(".SA)", kBlank);
}

// !!:= and ++:= with a right side that is no constructor: CONCOP or ADDTRE of its object.
void WriteJoin(LeftSide& left, const char* operation, A right) {
  Operand x = ObjectOperand(right);
  ComputeLeftSide(left);
  if (left.side == Side::kVariable) {
    Lit(operation, kLineBlank);
    Obj(left.own, kBlank);
    Lit(".SA,", kBlank);
    Emit(x, kBlank);
    Lit(")", kBlank);
    return;
  }
  WriteAccess(left, false, kNewLine);
  Obj(left.own, kBlank);
  Lit(".SA);", kBlank);
  Lit(operation, kBlank);
  Obj(left.own, kBlank);
  Lit(".SA,", kBlank);
  Emit(x, kBlank);
  Lit(");", kBlank);
  WriteStore(left, kJoin);
}

void WriteListAppend(LeftSide& left, A right) {
  if (!trees::IsKind(right, trees::kCONLIST)) {
    WriteJoin(left, "CONCOP(", right);
    return;
  }
  ComputeLeftSide(left);
  if (left.side != Side::kVariable) WriteFetch(left);
  WriteGuardedAppends(left.own, trees::Select(right, trees::kBODY));
  if (left.side != Side::kVariable) WriteStore(left, kNewLine);
}

void WriteTreeAppend(LeftSide& left, A right) {
  if (!trees::IsKind(right, trees::kCONTREE)) {
    WriteJoin(left, "ADDTRE(", right);
    return;
  }
  ComputeLeftSide(left);
  if (left.side != Side::kVariable) WriteFetch(left);
  Obj(Mesto(right), kLineBlank);
  Lit(":=", kBlank);
  Obj(left.own, kBlank);
  Lit(";", kBlank);
  WriteTreePairs(trees::Select(right, trees::kBODY), left.own, true);
  if (left.side != Side::kVariable) WriteStore(left, kNewLine);
}

}  // namespace

bool WriteAssignment(A node) {
  if (!trees::IsKind(node, trees::kASSGN)) return false;
  std::string op = trees::TextOf(trees::Select(node, trees::kop));
  A right = trees::Select(node, trees::kpraw);
  LeftSide left = ReadLeftSide(trees::Select(node, trees::klew));
  if (op != ":=" && op != "!.:=" && op != "+:=" && op != "!!:=" && op != "++:=") return true;
  Lit("(* operator " + op + " *)", kLineBlank);
  if (!Complete(left)) return true;
  if (op == "!!:=") {
    WriteListAppend(left, right);
  } else if (op == "++:=") {
    WriteTreeAppend(left, right);
  } else {
    WriteSimple(left, op, right);
  }
  return true;
}

}  // namespace krolt::coding
