// The lint's trees in the object memory: the words of its node vocabulary (kind names,
// selectors and the kinds of a type set), the node builders and readers, the type sets, and
// the two tables $Tab and $Rules with a host index beside them so that a name is found
// without walking the tables.
#pragma once

#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "runtime/object.h"

namespace lint {

using krolt::A;

// Every text the lint names nodes, branches and kinds by. `a` is the text's A-value (a
// selector, or the text an EQATOM test compares with); `atom` the identifier atom made of it
// at start-up (the NAME word of nodes of that kind, or a value).
struct Word {
  A a = 0;
  A atom = 0;
};

struct Words {
  // Kind names.
  Word IF, LOAD, SAVE, OPEN, PUT, CLOSE, RETURN, PRINT, FORALL, LOOP, BLTIN, CALL, ASSGN, LAST, VAR,
      builtin, call, ITERATIVE_LIST, FACULT, ALTERNATIVE, PATASSGN, LIST, TREE, NULL_, ATM, SPAT,
      VPAT, bin_op, un_op, CONLIST, CONTREE, CONSTANT, OR, AND, SELECTOR, INDEX, COPY;
  // Selectors.
  Word COND, BODY, FILE_SPEC, NAME, tip, arg, IN, ARGS, op, praw, lew, RULE, type, DELIMITER, PAT,
      loopvar, VAL, pat, ARG1, ARG2, ARG;
  // The kinds of a type set; T is also the value of every arc of a set.
  Word T, list, tree, num, id, sym;
};

// The words, made by MakeWords (after the object memory is open).
const Words& W();
void MakeWords();

// A new atom of the given descriptor type holding the text.
A NewAtom(std::string_view text, int type);

// The A-value of an atom's text (NAME of an atom or token descriptor); 0 for anything else.
A TextOf(A object);

// A tree of the arcs whose values are not NULL; NULL when there is none.
struct ArcSpec {
  A selector;
  A value;
};
A MakeTree(std::initializer_list<ArcSpec> arcs);

// kind :: object: the NAME word of a list or tree set to the kind atom; NULL stays NULL.
A Named(A kind, A object);

// The A-value of the text of a node's name; 0 when the node is no list or tree or has no
// name atom.
A KindOf(A node);
bool IsList(A node);
bool IsTree(A node);
// The value of the branch with the selector; NULL when absent or when node is no tree.
A Branch(A node, A selector);
bool HasBranch(A node, A selector);
// The elements of a list in order (empty for NULL or a non-list).
std::vector<A> Elements(A list);
// The arcs of a tree in order.
struct ArcPair {
  A selector;
  A value;
};
std::vector<ArcPair> Arcs(A tree);
// Number of elements of a list / arcs of a tree.
int Count(A object);

// Type sets.
A NewSet(std::initializer_list<A> kinds);
void AddKind(A& set, A kind);
void Merge(A& set, A other);
bool Holds(A set, A kind);

// The tables and their index.
struct Tables {
  A tab = 0;    // $Tab: rule name text -> (variable name text -> set)
  A rules = 0;  // $Rules: rule name text -> result set
  // The last blocks of the table trees, where the next new arc goes.
  A tab_last = 0;
  A rules_last = 0;
  struct RuleVariables {
    A tree = 0;
    A last = 0;
    std::unordered_map<A, A> sets;
  };
  std::unordered_map<A, RuleVariables> variables;
  std::unordered_map<A, A> results;

  // The set of variable v in rule r (A-values of the names), made on first use.
  A Variable(A r, A v);
  // The set of variable v in rule r when there is one, else NULL.
  A FindVariable(A r, A v) const;
  // The result set of rule r, NULL when $Rules has none.
  A FindResult(A r) const;
  // $Rules := <. r: <. T: T .> .> (a new table).
  A StartRules(A r);
  // The arc r: <. T: T .> added to $Rules, or its value replaced.
  A NewResult(A r);
  // The arc r: set added to $Rules, which has no arc r.
  void AddResult(A r, A set);
};

}  // namespace lint
