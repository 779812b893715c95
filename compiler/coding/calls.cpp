// The call writers: rule calls through the rule table (or directly under option S) with
// their arguments on a cursor, CALL_PAS, the built-in rules, IMPLODE and EXPLODE.
#include <string>

#include "compiler/coding/dispatch.h"
#include "compiler/coding/nodes.h"
#include "compiler/coding/writer_state.h"
#include "runtime/aspace.h"
#include "runtime/errors.h"

namespace krolt::coding {

namespace {

// The parts every call node needs: numbers PL and FLAG (when asked for) and a mesto.
bool CallParts(A node, bool needs_flag) {
  return IsNumber(trees::Select(node, trees::kPL)) && Has(node, trees::kmesto) &&
         (!needs_flag || IsNumber(trees::Select(node, trees::kFLAG)));
}

bool IsUserProcedureCall(A node) {
  return trees::IsKind(node, trees::kCALL) &&
         AtomValue(trees::Select(node, trees::kNAME)) == PutAtom("CALL_PAS");
}

// The arguments of a rule call on the cursor PL<p>: none as an empty list, one to four
// packed into the cursor, five or more as a list in the result place walked from its start.
void WriteCallArguments(A node) {
  A p = trees::Select(node, trees::kPL);
  A place = Mesto(node);
  A args = trees::Select(node, trees::kARGS);
  std::vector<A> arguments = trees::ElementsOf(args);
  if (arguments.empty()) {
    Lit("WITH PL", kNewLine);
    Obj(p);
    Lit(" DO BEGIN PTRTYPE:=PTRLIST;NEL:=0;CEL:=NULL END;", kBlank);
    return;
  }
  if (arguments.size() <= 4) {
    Operand first = ObjectOperand(arguments[0]);
    Lit("WITH PL", kNewLine);
    Obj(p);
    Lit(" DO BEGIN ", kBlank);
    Lit("    PTRTYPE:=PACKEDLIST; NEL:=1; CEL:=", kLineBlank);
    Emit(first, kBlank);
    Lit(";", kBlank);
    for (std::size_t i = 1; i < arguments.size(); ++i) {
      Operand argument = ObjectOperand(arguments[i]);
      Lit("    PLISTELT [ ", kLineBlank);
      Num(static_cast<std::int32_t>(i + 1), kBlank);
      Lit(" ]:=", kBlank);
      Emit(argument, kBlank);
      Lit(";", kBlank);
    }
    Lit("    PLISTSIZE:= ", kLineBlank);
    Num(static_cast<std::int32_t>(arguments.size()), kBlank);
    Lit("; END;", kBlank);
    return;
  }
  Obj(place, kLineBlank);
  Lit(".SA:=NULL;", kBlank);
  WriteListElements(Join({Object(place), Text(".SA")}), args);
  Lit("FIRST(", kNewLine);
  Obj(place);
  Lit(".SA,PL");
  Obj(p);
  Lit(");");
}

// CALL_PAS n a2 a3 a4: USE_<n> with the object texts of the arguments (NULL for the missing
// ones), or for n = 99 the texts of a2 to a4 copied into the program.
bool WriteUserProcedureCall(A node) {
  if (!IsUserProcedureCall(node) || !Has(node, trees::kmesto)) return false;
  std::vector<A> arguments = trees::ElementsOf(trees::Select(node, trees::kARGS));
  A number = arguments.empty() ? A_NULL : Mesto(arguments[0]);
  std::int32_t n = 0;
  if (arguments.empty() || TipOf(arguments[0]) != Tip::kNumber || !NumberValue(number, n)) {
    return false;
  }
  Lit("(* CALL_PAS *)", kLineBlank);
  GenExpr(arguments[0]);
  if (n == 99) {
    Lit("(* USER:*)", kLineBlank);
    for (std::size_t i = 1; i <= 3; ++i) {
      if (i >= arguments.size()) {
        ER(5);  // the argument list has no such element
        continue;
      }
      A text = trees::Select(arguments[i], trees::kVAL);
      LongLit(IsNumber(text) ? std::to_string(trees::NumberOf(text)) : trees::TextOf(text), kBlank);
    }
    return true;
  }
  Operand texts[3] = {Text("NULL"), Text("NULL"), Text("NULL")};
  for (std::size_t i = 1; i <= 3 && i < arguments.size(); ++i) {
    texts[i - 1] = ObjectOperand(arguments[i]);
  }
  Lit("USE_", kNewLine);
  Num(n);
  Lit("(");
  for (const Operand& text : texts) {
    Emit(text);
    Lit(",");
  }
  Obj(Mesto(node));
  Lit(".SA);");
  return true;
}

bool WriteBuiltin(A node) {
  A number = trees::Select(node, trees::kNOM);
  A flag = trees::Select(node, trees::kFLAG);
  if (!IsNumber(number) || !IsNumber(flag) || !Has(node, trees::kmesto)) return false;
  A argument = trees::Select(node, trees::kARG);
  Operand x = argument == A_NULL ? Text("NULL") : ObjectOperand(argument);
  Lit("BLTIN(", kNewLine);
  Obj(Mesto(node));
  Lit(",FLAG");
  Obj(flag);
  Lit(",");
  Emit(x);
  Lit(",");
  Obj(number);
  Lit(")");
  return true;
}

bool WriteImplode(A node) {
  if (!CallParts(node, false)) return false;
  A place = Mesto(node);
  A args = trees::Select(node, trees::kARGS);
  Obj(place, kLineBlank);
  if (args == A_NULL) {
    Lit(".SA:=NULL", kBlank);
    return true;
  }
  Lit(".SA:=NULL;", kBlank);
  WriteListElements(Join({Object(place), Text(".SA")}), args);
  A p = trees::Select(node, trees::kPL);
  Lit("FIRST(", kNewLine);
  Obj(place);
  Lit(".SA,PL");
  Obj(p);
  Lit(");IMPLOD(PL");
  Obj(p);
  Lit(",");
  Obj(place);
  Lit(".SA)");
  return true;
}

bool WriteExplode(A node) {
  A place = Mesto(node);
  if (place == A_NULL) return false;
  A argument = trees::Select(node, trees::kARG);
  Operand x = argument == A_NULL ? Text("NULL") : ObjectOperand(argument);
  Lit("IF", kLineBlank);
  Emit(x, kBlank);
  Lit("=NULL THEN", kBlank);
  Obj(place, kBlank);
  Lit(".SA:=NULL ELSE EXPLOD(", kBlank);
  Emit(x, kBlank);
  Lit(",", kBlank);
  Obj(place, kBlank);
  Lit(".SA)", kBlank);
  return true;
}

}  // namespace

bool WriteRuleCall(A node) {
  if (WriteUserProcedureCall(node)) return true;
  if (!trees::IsKind(node, trees::kCALL) || IsUserProcedureCall(node) || !CallParts(node, true)) {
    return false;
  }
  A name = trees::Select(node, trees::kNAME);
  Lit("(* CALL #L *)", kLineBlank);
  WriteCallArguments(node);
  std::int32_t n = 0;
  bool known = RuleNumber(name, n);
  Lit(g_tables.option_s ? "R" : "MR[", kNewLine);
  if (known) Num(n);
  if (!g_tables.option_s) Lit("]");
  Lit("(");
  Obj(Mesto(node));
  Lit(".SA,FLAG");
  Obj(trees::Select(node, trees::kFLAG));
  Lit(",PL");
  Obj(trees::Select(node, trees::kPL));
  Lit(");(* #");
  CommentName(name);
  Lit("*)", kBlank);
  return true;
}

bool WriteBuiltinCall(A node) {
  if (trees::IsKind(node, trees::kBLTIN)) return WriteBuiltin(node);
  if (trees::IsKind(node, trees::kIMPLODE)) return WriteImplode(node);
  if (trees::IsKind(node, trees::kEXPLODE)) return WriteExplode(node);
  return false;
}

}  // namespace krolt::coding
