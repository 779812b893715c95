// The checks over statements, patterns and expressions, the kind tests and the checks of the
// built-in rule calls. The first case that applies wins; a case whose branch is missing does
// not apply, and the warnings already raised stay.
#include "lint/checks.h"

#include "platform/halt.h"
#include "runtime/aspace.h"
#include "runtime/blocks.h"
#include "runtime/lists_trees.h"

namespace lint {

namespace {

// Keeps a global of the check pass and puts it back when the check of one node ends.
class Keep {
 public:
  // Copies the old value before overwriting it. Nested nodes each have their own Keep, so when an
  // inner statement ends, the report names the enclosing one again.
  Keep(A& global, A value) : global_(global), kept_(global) { global_ = value; }
  ~Keep() { global_ = kept_; }
  Keep(const Keep&) = delete;
  Keep& operator=(const Keep&) = delete;

 private:
  A& global_;
  A kept_;
};

// Statement, Pattern and Expression call each other down the tree of one rule body. Of the nodes
// they visit, only VAR nodes get a type set here; for the rest the checks read whatever type
// branch the node already carries.
struct Checker {
  const Tables& t;
  Report& report;
  A rule_text = 0;  // the A-value of the name of the rule under check
  // Statements and expressions share this counter, so an expression 3 levels deep inside a
  // statement 2 levels deep counts as depth 5.
  int depth = 0;
  const Words& w = W();
  // Operators are compared by A-value and not by characters, which relies on PutAtom giving the
  // same value for the same text.
  A assign = krolt::PutAtom(":=");
  A concat = krolt::PutAtom("!!");
  A concat_one = krolt::PutAtom("!.");
  A tree_add = krolt::PutAtom("++");
  A plus = krolt::PutAtom("+");
  A minus = krolt::PutAtom("-");
  A naming = krolt::PutAtom("::");
  A arithmetic[9] = {krolt::PutAtom("+"),   krolt::PutAtom("-"),   krolt::PutAtom("*"),
                     krolt::PutAtom("DIV"), krolt::PutAtom("MOD"), krolt::PutAtom(">"),
                     krolt::PutAtom("<"),   krolt::PutAtom(">="),  krolt::PutAtom("<=")};
  A implode = krolt::PutAtom("IMPLODE");
  A explode = krolt::PutAtom("EXPLODE");
  A chr = krolt::PutAtom("CHR");
  A ord = krolt::PutAtom("ORD");

  A Type(A node) const { return Branch(node, w.type.a); }
  // The T marker is no kind and is skipped. For kind num, the set {T, num} gives false and {T,
  // num, list} gives true. A node without a set, or with the marker alone, gives false, so an
  // operand of unknown kind raises nothing.
  bool HoldsOtherThan(A node, A kind) const {
    for (const ArcPair& arc : Arcs(Type(node))) {
      if (arc.selector != kind && arc.selector != w.T.a) return true;
    }
    return false;
  }
  bool HoldsListOrTree(A node) const {
    return Holds(Type(node), w.list.a) || Holds(Type(node), w.tree.a);
  }
  bool IsArithmetic(A op) const {
    for (A text : arithmetic) {
      if (op == text) return true;
    }
    return false;
  }

  // The kind tests: the operand is checked first, then its set is tested.
  bool MayBeNot(A x, A kind) {
    // This has to come before the test: for a VAR it attaches the set that HoldsOtherThan then
    // reads.
    Expression(x);
    return HoldsOtherThan(x, kind);
  }
  bool MayBeListOrTree(A x) {
    Expression(x);
    return HoldsListOrTree(x);
  }
  // A missing set, or one with only the marker, counts as neither and gives true, whereas MayBeNot
  // gives false for it.
  bool IsNeitherListNorTree(A x) {
    Expression(x);
    return !HoldsListOrTree(x);
  }

  // The warning's context is in report.rule, report.statement and report.expression. When a caller
  // raises, the operand's own Keep has already ended, so report.expression is the enclosing
  // expression; x points at the operand where a case passes it.
  void Raise(int code, A x = 0) { report.Warning(code, x); }

  void Guarded(A e, void (Checker::*check)(A)) {
    platform::CheckRecursionDepth(++depth);
    (this->*check)(e);
    --depth;
  }

  // Elements gives nothing for a zero or non-list argument, so callers pass optional branches
  // without testing them.
  void Statements(A list) {
    for (A element : Elements(list)) Statement(element);
  }

  void Statement(A e) {
    Keep keep(report.statement, e);
    Guarded(e, &Checker::StatementCases);
  }

  // Branch gives 0 on a list node, so the branches can be read before it is known whether e is a
  // tree or a list.
  void StatementCases(A e) {
    A kind = KindOf(e);
    A lew = Branch(e, w.lew.a);
    A praw = Branch(e, w.praw.a);
    // An assignment with an operator not listed here leaves this block and is tried against the
    // later cases.
    if (kind == w.ASSGN.a && lew != 0 && praw != 0) {
      A op = TextOf(Branch(e, w.op.a));
      if (op == assign) {
        Expression(lew);
        Expression(praw);
        return;
      }
      if (op == concat) {
        // Both sides are tested independently, so one statement can raise both 1 and 2.
        if (MayBeNot(lew, w.list.a)) Raise(1);
        if (MayBeNot(praw, w.list.a)) Raise(2);
        return;
      }
      if (op == concat_one) {
        if (MayBeNot(lew, w.list.a)) Raise(1);
        // The right side becomes a single element and may be of any kind, so it is only walked.
        Expression(praw);
        return;
      }
      if (op == tree_add) {
        if (MayBeNot(lew, w.tree.a)) Raise(3);
        if (MayBeNot(praw, w.tree.a)) Raise(4);
        return;
      }
      if (op == plus) {
        if (MayBeNot(lew, w.num.a)) Raise(5);
        if (MayBeNot(praw, w.num.a)) Raise(6);
        return;
      }
    }
    if (kind == w.PUT.a && IsList(Branch(e, w.arg.a))) {
      for (A item : Elements(Branch(e, w.arg.a))) {
        if (Holds(Type(item), w.tree.a)) Raise(7, item);
        Expression(item);
      }
      return;
    }
    // Applies to any kind of statement that carries a file specification and was not taken above;
    // its other branches are not walked.
    if (HasBranch(e, w.FILE_SPEC.a)) {
      if (MayBeListOrTree(Branch(e, w.FILE_SPEC.a))) Raise(8);
      return;
    }
    if (kind == w.LOOP.a && IsList(e)) {
      Statements(e);
      return;
    }
    if (kind == w.IF.a && IsList(e)) {
      // A branch without statements is checked as an empty body.
      for (A branch : Elements(e)) {
        // A branch may come without a condition; its body is checked all the same.
        if (HasBranch(branch, w.COND.a)) Expression(Branch(branch, w.COND.a));
        Statements(Branch(branch, w.BODY.a));
      }
      return;
    }
    bool forall = kind == w.FORALL.a && IsTree(e);
    // TREE and ALTERNATIVE also have a BODY list, but its elements are themselves lists of
    // patterns. They are kept out so that they reach Pattern, which walks one level deeper.
    if (forall || (IsList(Branch(e, w.BODY.a)) && kind != w.TREE.a && kind != w.ALTERNATIVE.a)) {
      // A FORALL without statements is checked as an empty body.
      if (HasBranch(e, w.IN.a)) {
        A in = Branch(e, w.IN.a);
        Expression(in);
        A set = Type(in);
        // One warning covers the three kinds, and one of them is enough: {T, list, num} raises 9
        // although the value may be a list.
        if (Holds(set, w.num.a) || Holds(set, w.id.a) || Holds(set, w.sym.a)) Raise(9);
      }
      Statements(Branch(e, w.BODY.a));
      return;
    }
    std::vector<A> elements = Elements(e);
    // Covers lists that are neither LOOP nor IF, such as a RETURN with its one value.
    if (IsList(e) && elements.size() == 1) {
      Expression(elements[0]);
      return;
    }
    if (kind == w.CALL.a && IsList(Branch(e, w.ARGS.a))) {
      for (A argument : Elements(Branch(e, w.ARGS.a))) Expression(argument);
      return;
    }
    if (Builtin(e)) return;
    Pattern(e);
  }

  // Sets no Keep of its own, so warnings stay tied to the statement that led here. A node that
  // fits no case is passed over silently.
  void Pattern(A e) {
    A kind = KindOf(e);
    if (kind == w.ALTERNATIVE.a && IsList(Branch(e, w.BODY.a))) {
      for (A alternative : Elements(Branch(e, w.BODY.a))) Statements(alternative);
      return;
    }
    if (kind == w.TREE.a && IsTree(e)) {
      for (A branch : Elements(Branch(e, w.BODY.a))) Statements(branch);
      Statements(Branch(e, w.LOOP.a));
      return;
    }
    if (HasBranch(e, w.pat.a)) {
      Expression(Branch(e, w.pat.a));
      return;
    }
    if (kind == w.PATASSGN.a && HasBranch(e, w.PAT.a)) {
      A pattern = Branch(e, w.PAT.a);
      // The list pattern of a pattern assignment is checked like any list pattern.
      if (KindOf(pattern) == w.LIST.a) {
        // Pattern has no case for the LIST kind itself, so the elements are sent through Statement
        // one by one.
        Statements(Branch(pattern, w.BODY.a));
      } else {
        Pattern(pattern);
      }
    }
  }

  void Expression(A e) {
    Keep keep(report.expression, e);
    Guarded(e, &Checker::ExpressionCases);
  }

  void ExpressionCases(A e) {
    A kind = KindOf(e);
    if (kind == w.VAR.a && HasBranch(e, w.NAME.a)) {
      A selector = 0;
      // The lookup is by rule and name, so equal names in two rules have separate sets. The set
      // found is hung on the node as its type branch, where the caller's Type reads it; a name
      // missing from the tables leaves the node unchanged.
      if (krolt::SettleSelector(Branch(e, w.NAME.a), selector)) {
        A entry = t.FindVariable(rule_text, selector);
        if (entry != 0) krolt::ADDARC(e, w.type.a, entry);
      }
      return;
    }
    A op = TextOf(Branch(e, w.op.a));
    A arg1 = Branch(e, w.ARG1.a);
    A arg2 = Branch(e, w.ARG2.a);
    // Decided by the two operands and not by the node's kind. The cases for particular operators
    // must stay above the plain binary case, which would otherwise take them without a kind test.
    bool binary = arg1 != 0 && arg2 != 0;
    if (binary && op == concat) {
      if (MayBeNot(arg1, w.list.a)) Raise(10);
      if (MayBeNot(arg2, w.list.a)) Raise(11);
      return;
    }
    if (binary && op == concat_one) {
      if (MayBeNot(arg1, w.list.a)) Raise(10);
      Expression(arg2);
      return;
    }
    if (binary && op == tree_add) {
      if (MayBeNot(arg1, w.tree.a)) Raise(12);
      if (MayBeNot(arg2, w.tree.a)) Raise(13);
      return;
    }
    // Comparisons such as ">" are in the array too, so both of their operands must be numbers. An
    // operator outside it falls through to the later cases.
    if (binary && IsArithmetic(op)) {
      if (MayBeNot(arg1, w.num.a)) Raise(14);
      if (MayBeNot(arg2, w.num.a)) Raise(15);
      return;
    }
    if (binary && op == w.INDEX.a) {
      if (MayBeNot(arg1, w.list.a)) Raise(16);
      if (MayBeNot(arg2, w.num.a)) Raise(17);
      return;
    }
    if (binary && op == w.SELECTOR.a) {
      if (MayBeNot(arg1, w.tree.a)) Raise(18);
      if (MayBeNot(arg2, w.id.a)) Raise(19);
      return;
    }
    if (kind == w.CONLIST.a && IsList(Branch(e, w.BODY.a))) {
      for (A element : Elements(Branch(e, w.BODY.a))) Expression(element);
      return;
    }
    if (kind == w.CONTREE.a && IsList(Branch(e, w.BODY.a))) {
      std::vector<A> body = Elements(Branch(e, w.BODY.a));
      // The body is flat: selectors at even positions, values at odd ones. With four elements, 0
      // and 2 are tested as id, and 1 and 3 may be of any kind.
      for (std::size_t i = 0; i < body.size(); i += 2) {
        if (MayBeNot(body[i], w.id.a)) Raise(20);
        // With an odd count the last selector has no value after it, and the test keeps the index
        // in range.
        if (i + 1 < body.size()) Expression(body[i + 1]);
      }
      return;
    }
    if (kind == w.CALL.a && IsTree(e)) {
      for (A argument : Elements(Branch(e, w.ARGS.a))) Expression(argument);
      return;
    }
    // The name on the left must not be a list or tree, while the object on the right has to be
    // one.
    if (binary && op == naming) {
      if (MayBeListOrTree(arg1)) Raise(21);
      if (IsNeitherListNorTree(arg2)) Raise(22);
      return;
    }
    if (binary) {
      Expression(arg1);
      Expression(arg2);
      return;
    }
    A arg = Branch(e, w.ARG.a);
    if (kind == w.un_op.a && arg != 0 && (op == minus || op == plus)) {
      // A unary minus over what may be no number: the code of the first operand of an
      // arithmetic operator, with the unary expression.
      if (MayBeNot(arg, w.num.a)) Raise(14);
      return;
    }
    if (kind == w.un_op.a && arg != 0) {
      Expression(arg);
      return;
    }
    // The result is dropped because this is the last case; a constant, for example, ends here with
    // nothing raised.
    Builtin(e);
  }

  // True means the call was dealt with, warnings or not, and StatementCases stops there; false
  // lets it go on to Pattern.
  bool Builtin(A e) {
    if (KindOf(e) != w.BLTIN.a || !IsTree(e)) return false;
    A name = TextOf(Branch(e, w.NAME.a));
    A arguments = Branch(e, w.ARGS.a);
    std::vector<A> args = Elements(arguments);
    if (name == implode && IsList(arguments)) {
      for (A argument : args) {
        Expression(argument);
        if (Holds(Type(argument), w.tree.a)) Raise(7, argument);
      }
      return true;
    }
    // EXPLODE, CHR and ORD are tested only with exactly one argument. With another count they drop
    // to the general case below, which walks the arguments without kind tests.
    if (name == explode && args.size() == 1) {
      if (MayBeListOrTree(args[0])) Raise(24, args[0]);
      return true;
    }
    if (name == chr && args.size() == 1) {
      if (MayBeNot(args[0], w.num.a)) Raise(23, args[0]);
      return true;
    }
    if (name == ord && args.size() == 1) {
      Expression(args[0]);
      A set = Type(args[0]);
      // Raises once even if the set holds several of these kinds.
      if (Holds(set, w.tree.a) || Holds(set, w.list.a) || Holds(set, w.num.a)) {
        Raise(25, args[0]);
      }
      return true;
    }
    if (IsList(arguments)) {
      for (A argument : args) Expression(argument);
      return true;
    }
    return false;
  }
};

}  // namespace

// The type sets should be closed before this runs, because the checks look them up and never grow
// them.
void CheckProgram(A program, const Tables& tables, Report& report) {
  Checker checker{tables, report};
  Keep keep(report.rule, 0);
  for (A body : Elements(program)) {
    if (!IsList(body)) continue;
    report.rule = krolt::Read(body).SMLD->NAME;
    // The report takes the name object itself, while the tables are keyed by its text value. Both
    // must be set before the walk, since lookups and warnings use them.
    checker.rule_text = KindOf(body);
    checker.Statements(body);
  }
}

}  // namespace lint
