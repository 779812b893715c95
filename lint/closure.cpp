// The type closure: the fixpoint loop, one pass, the step for one element and the sets of
// variables, calls and derived expressions.
#include "lint/closure.h"

#include "platform/halt.h"
#include "runtime/aspace.h"
#include "runtime/lists_trees.h"
#include "runtime/program_frame.h"

namespace lint {

namespace {

struct Closure {
  Tables& t;
  A rule = 0;  // the A-value of the name of the rule body list being processed
  A assign = krolt::PutAtom(":=");
  A naming = krolt::PutAtom("::");
  int depth = 0;

  A Type(A node) const { return Branch(node, W().type.a); }

  // A node's own set grown by s.
  void GrowOwn(A node, A s) {
    A own = Type(node);
    if (own != 0) Merge(own, s);
  }

  // The set of a VAR or LAST node; false for any other node.
  bool VariableSet(A e, A& s) {
    A kind = KindOf(e);
    s = 0;
    if (kind == W().VAR.a && HasBranch(e, W().NAME.a)) {
      A selector = 0;
      if (krolt::SettleSelector(Branch(e, W().NAME.a), selector))
        s = t.FindVariable(rule, selector);
    } else if (kind == W().LAST.a && HasBranch(e, W().RULE.a) && HasBranch(e, W().VAR.a)) {
      s = t.FindVariable(TextOf(Branch(e, W().RULE.a)), TextOf(Branch(e, W().VAR.a)));
    } else {
      return false;
    }
    GrowOwn(e, s);
    return true;
  }

  // The set of a CALL node, a COPY or a "::" expression; false for any other node.
  bool DerivedSet(A e, A& s) {
    A kind = KindOf(e);
    s = 0;
    A op = TextOf(Branch(e, W().op.a));
    if (kind == W().CALL.a && HasBranch(e, W().NAME.a)) {
      s = t.FindResult(TextOf(Branch(e, W().NAME.a)));
    } else if (kind == W().un_op.a && op == W().COPY.a && HasBranch(e, W().ARG.a)) {
      s = Type(Branch(e, W().ARG.a));
    } else if (kind == W().bin_op.a && op == naming && HasBranch(e, W().ARG2.a)) {
      s = Type(Branch(e, W().ARG2.a));
    } else {
      return false;
    }
    GrowOwn(e, s);
    return true;
  }

  bool ValueSet(A e, A& s) { return VariableSet(e, s) || DerivedSet(e, s); }

  void StepAll(A list) {
    for (A element : Elements(list)) Step(element);
  }

  void Step(A e) {
    platform::CheckRecursionDepth(++depth);
    StepCases(e);
    --depth;
  }

  void StepCases(A e) {
    A kind = KindOf(e);
    A s = 0;
    if (kind == W().ASSGN.a) {
      A op = Branch(e, W().op.a);
      A left = 0;
      if (op != 0 && HasBranch(e, W().lew.a) && HasBranch(e, W().praw.a) &&
          ValueSet(Branch(e, W().praw.a), s) && VariableSet(Branch(e, W().lew.a), left)) {
        if (TextOf(op) == assign) Merge(left, s);
      }
      return;
    }
    if (kind == W().RETURN.a && IsList(e)) {
      std::vector<A> elements = Elements(e);
      if (elements.size() == 1 && ValueSet(elements[0], s)) {
        A result = t.FindResult(rule);
        if (result != 0) Merge(result, s);
      }
      return;
    }
    if (kind == W().FORALL.a && IsTree(e) && HasBranch(e, W().VAR.a) && HasBranch(e, W().IN.a)) {
      // A FORALL without statements is walked as an empty body.
      StepAll(Branch(e, W().BODY.a));
      A in = Branch(e, W().IN.a);
      ValueSet(in, s);
      if (Holds(Type(in), W().tree.a)) {
        A variable = Branch(Branch(e, W().VAR.a), W().NAME.a);
        A set = t.FindVariable(rule, TextOf(variable));
        if (set != 0) AddKind(set, W().id.a);
      }
      return;
    }
    if (kind == W().LOOP.a && IsList(e)) {
      StepAll(e);
      return;
    }
    if (kind == W().IF.a && IsList(e)) {
      // A branch without statements is walked as an empty body.
      for (A branch : Elements(e)) StepAll(Branch(branch, W().BODY.a));
      return;
    }
    if (kind == W().TREE.a && IsTree(e)) {
      for (A branch : Elements(Branch(e, W().BODY.a))) StepAll(branch);
      StepAll(Branch(e, W().LOOP.a));
      return;
    }
    if (kind == W().ALTERNATIVE.a && IsList(Branch(e, W().BODY.a))) {
      for (A alternative : Elements(Branch(e, W().BODY.a))) StepAll(alternative);
      return;
    }
    if (IsList(Branch(e, W().BODY.a))) {
      StepAll(Branch(e, W().BODY.a));
      return;
    }
    A left = 0;
    if (kind == W().PATASSGN.a && HasBranch(e, W().op.a) && HasBranch(e, W().PAT.a) &&
        VariableSet(Branch(e, W().VAR.a), left)) {
      A pattern = Branch(e, W().PAT.a);
      Step(pattern);
      if (KindOf(pattern) == W().call.a && HasBranch(pattern, W().NAME.a)) {
        s = t.FindResult(TextOf(Branch(pattern, W().NAME.a)));
        GrowOwn(pattern, s);
      } else {
        s = Type(pattern);
      }
      if (TextOf(Branch(e, W().op.a)) == assign) Merge(left, s);
    }
  }

  void Pass(A program) {
    A kept = rule;
    rule = 0;
    for (A body : Elements(program)) {
      if (!IsList(body)) continue;
      rule = KindOf(body);
      StepAll(body);
    }
    rule = kept;
  }
};

}  // namespace

// The index beside the tables holds exactly their sets, so the sum is taken over it.
long TableSize(const Tables& tables) {
  long size = 0;
  for (const auto& rule : tables.variables) {
    for (const auto& variable : rule.second.sets) size += Count(variable.second);
  }
  for (const auto& rule : tables.results) size += Count(rule.second);
  return size;
}

int CloseTypes(A program, Tables& tables) {
  Closure closure{tables};
  long sets = static_cast<long>(tables.results.size());
  for (const auto& rule : tables.variables) sets += static_cast<long>(rule.second.sets.size());
  const long limit = 5 * sets + 2;
  int passes = 0;
  while (true) {
    long old_size = TableSize(tables);
    closure.Pass(program);
    ++passes;
    if (TableSize(tables) <= old_size) return passes;
    if (passes >= limit) {
      krolt::PrintFileWrite(" Internal error: the type closure does not end\n");
      return passes;
    }
  }
}

}  // namespace lint
