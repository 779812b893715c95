// The lint's node vocabulary, node builders and readers, type sets and tables.
#include "lint/lint_trees.h"

#include "runtime/aspace.h"
#include "runtime/blocks.h"
#include "runtime/lists_trees.h"

namespace lint {

namespace {

// The single vocabulary shared by the builders, readers and checks; its words are usable only
// after MakeWords has run.
Words g_words;

// Each word is kept in two forms: the text value for selectors and comparisons, and an IDATOM
// object for places that need an object, such as the value of an arc.
Word MakeWord(std::string_view text) {
  Word word;
  word.a = krolt::PutAtom(text);
  krolt::MKATOM(word.a, krolt::IDATOM, word.atom);
  return word;
}

}  // namespace

const Words& W() {
  return g_words;
}

// Must run before a tree is built or read. Case matters: LIST is a node kind, while list is a kind
// of value in a type set.
void MakeWords() {
  Words& w = g_words;
  w.IF = MakeWord("IF");
  w.LOAD = MakeWord("LOAD");
  w.SAVE = MakeWord("SAVE");
  w.OPEN = MakeWord("OPEN");
  w.PUT = MakeWord("PUT");
  w.CLOSE = MakeWord("CLOSE");
  w.RETURN = MakeWord("RETURN");
  w.PRINT = MakeWord("PRINT");
  w.FORALL = MakeWord("FORALL");
  w.LOOP = MakeWord("LOOP");
  w.BLTIN = MakeWord("BLTIN");
  w.CALL = MakeWord("CALL");
  w.ASSGN = MakeWord("ASSGN");
  w.LAST = MakeWord("LAST");
  w.VAR = MakeWord("VAR");
  w.builtin = MakeWord("builtin");
  w.call = MakeWord("call");
  w.ITERATIVE_LIST = MakeWord("ITERATIVE_LIST");
  w.FACULT = MakeWord("FACULT");
  w.ALTERNATIVE = MakeWord("ALTERNATIVE");
  w.PATASSGN = MakeWord("PATASSGN");
  w.LIST = MakeWord("LIST");
  w.TREE = MakeWord("TREE");
  // NULL is a standard macro, hence the underscore in the field name; the text itself has none.
  w.NULL_ = MakeWord("NULL");
  w.ATM = MakeWord("ATM");
  w.SPAT = MakeWord("SPAT");
  w.VPAT = MakeWord("VPAT");
  w.bin_op = MakeWord("bin_op");
  w.un_op = MakeWord("un_op");
  w.CONLIST = MakeWord("CONLIST");
  w.CONTREE = MakeWord("CONTREE");
  w.CONSTANT = MakeWord("CONSTANT");
  w.OR = MakeWord("OR");
  w.AND = MakeWord("AND");
  w.SELECTOR = MakeWord("SELECTOR");
  w.INDEX = MakeWord("INDEX");
  w.COPY = MakeWord("COPY");
  w.COND = MakeWord("COND");
  w.BODY = MakeWord("BODY");
  w.FILE_SPEC = MakeWord("FILE_SPEC");
  w.NAME = MakeWord("NAME");
  w.tip = MakeWord("tip");
  w.arg = MakeWord("arg");
  w.IN = MakeWord("IN");
  w.ARGS = MakeWord("ARGS");
  w.op = MakeWord("op");
  w.praw = MakeWord("praw");
  w.lew = MakeWord("lew");
  w.RULE = MakeWord("RULE");
  w.type = MakeWord("type");
  w.DELIMITER = MakeWord("DELIMITER");
  w.PAT = MakeWord("PAT");
  w.loopvar = MakeWord("loopvar");
  w.VAL = MakeWord("VAL");
  w.pat = MakeWord("pat");
  w.ARG1 = MakeWord("ARG1");
  w.ARG2 = MakeWord("ARG2");
  w.ARG = MakeWord("ARG");
  w.T = MakeWord("T");
  w.list = MakeWord("list");
  w.tree = MakeWord("tree");
  w.num = MakeWord("num");
  w.id = MakeWord("id");
  w.sym = MakeWord("sym");
}

A NewAtom(std::string_view text, int type) {
  A atom = 0;
  krolt::MKATOM(krolt::PutAtom(text), type, atom);
  return atom;
}

// The range test relies on the order of the type constants: what lies from ATOM to RULEDESC is
// read as an atom with a name, except NUMBER, which is cut out. Any other object gives 0, which
// callers take as no text.
A TextOf(A object) {
  int type = krolt::TypeOf(object);
  if (type < krolt::ATOM || type > krolt::RULEDESC || type == krolt::NUMBER) return 0;
  return krolt::Read(object).SAD->NAME;
}

A MakeTree(std::initializer_list<ArcSpec> arcs) {
  A tree = 0;
  for (const ArcSpec& arc : arcs) krolt::ADDARC(tree, arc.selector, arc.value);
  return tree;
}

bool IsList(A node) {
  return krolt::TypeOf(node) == krolt::LISTMAIN;
}

bool IsTree(A node) {
  return krolt::TypeOf(node) == krolt::TREEMAIN;
}

// Stores the kind in the NAME field that KindOf reads. An object that is neither list nor tree,
// such as the 0 of a list that got no elements, comes back unnamed.
A Named(A kind, A object) {
  if (IsList(object) || IsTree(object)) krolt::Write(object).SMLD->NAME = kind;
  return object;
}

// NAME refers to an object, so its type is checked before its text is read. A list named with the
// IF atom gives W().IF.a; an unnamed node gives 0.
A KindOf(A node) {
  int node_type = krolt::TypeOf(node);
  if (node_type != krolt::LISTMAIN && node_type != krolt::TREEMAIN) return 0;
  A name = krolt::Read(node).SMLD->NAME;
  int type = krolt::TypeOf(name);
  if (type != krolt::ATOM && type != krolt::IDATOM && type != krolt::KEYWORD &&
      type != krolt::FATOM) {
    return 0;
  }
  return krolt::Read(name).SAD->NAME;
}

// A non-tree gives 0, so calls can be nested without testing the inner result.
A Branch(A node, A selector) {
  if (!IsTree(node)) return 0;
  return krolt::FindArc(node, selector).value;
}

// An arc whose value is 0 counts as absent.
bool HasBranch(A node, A selector) {
  return Branch(node, selector) != 0;
}

// Walks the chain of blocks and collects everything before returning, so a caller may change nodes
// while looping over the result.
std::vector<A> Elements(A list) {
  std::vector<A> elements;
  if (!IsList(list)) return elements;
  for (A block = list; block != 0;) {
    krolt::ListBlockCopy copy = krolt::CopyListBlock(block);
    elements.insert(elements.end(), copy.elt, copy.elt + copy.elnum);
    block = copy.next;
  }
  return elements;
}

std::vector<ArcPair> Arcs(A tree) {
  std::vector<ArcPair> arcs;
  if (!IsTree(tree)) return arcs;
  for (A block = tree; block != 0;) {
    krolt::TreeBlockCopy copy = krolt::CopyTreeBlock(block);
    for (int i = 0; i < copy.arcnum; ++i) {
      arcs.push_back({copy.arcs[i].SELECTOR, copy.arcs[i].VALUE});
    }
    block = copy.next;
  }
  return arcs;
}

// The total is kept in the head block, so no walk is needed. For a set it includes the marker: {T,
// num} counts 2.
int Count(A object) {
  if (!IsList(object) && !IsTree(object)) return 0;
  return krolt::Read(object).SMLD->TOTALELNUM;
}

// A set is a tree whose selectors are the kinds, each with the T atom as a placeholder value.
// Starting with T gives a new set a real tree with an address to share; without any kind it would
// stay 0.
A NewSet(std::initializer_list<A> kinds) {
  A set = 0;
  for (A kind : kinds) krolt::ADDARC(set, kind, W().T.atom);
  return set;
}

void AddKind(A& set, A kind) {
  krolt::ADDARC(set, kind, W().T.atom);
}

// The closure passes local copies of set addresses, so it relies on a non-empty set keeping its
// address as it grows.
void Merge(A& set, A other) {
  krolt::ADDTRE(set, other);
}

// Tests for the arc's block and not its value, so only the presence of the kind counts.
bool Holds(A set, A kind) {
  return IsTree(set) && krolt::FindArc(set, kind).block != 0;
}

// Returns the existing set, or creates one and enters it both in the printed tree and in the
// index. The two must stay in step, because lookups and TableSize use the index alone.
A Tables::Variable(A r, A v) {
  auto rule = variables.find(r);
  if (rule == variables.end()) {
    RuleVariables& entry = variables[r];
    A set = NewSet({W().T.a});
    // The rule's tree gets its first arc before it is linked into tab, because until then its
    // address is 0.
    krolt::AppendArc(entry.tree, entry.last, v, set);
    krolt::AppendArc(tab, tab_last, r, entry.tree);
    entry.sets[v] = set;
    return set;
  }
  auto found = rule->second.sets.find(v);
  if (found != rule->second.sets.end()) return found->second;
  A set = NewSet({W().T.a});
  krolt::AppendArc(rule->second.tree, rule->second.last, v, set);
  rule->second.sets[v] = set;
  return set;
}

// Never creates an entry; 0 means the rule or the variable is unknown, and callers test for it.
A Tables::FindVariable(A r, A v) const {
  auto rule = variables.find(r);
  if (rule == variables.end()) return 0;
  auto found = rule->second.sets.find(v);
  return found == rule->second.sets.end() ? 0 : found->second;
}

A Tables::FindResult(A r) const {
  auto found = results.find(r);
  return found == results.end() ? 0 : found->second;
}

// Discards all earlier results, in the tree and in the index, and starts again with r; the
// variables are left alone.
A Tables::StartRules(A r) {
  rules = 0;
  rules_last = 0;
  results.clear();
  A set = NewSet({W().T.a});
  AddResult(r, set);
  return set;
}

A Tables::NewResult(A r) {
  A set = NewSet({W().T.a});
  if (results.count(r) != 0) {
    // The name already has an arc, so the new set goes in through ADDARC instead of being appended
    // as a second arc. The index is switched with it, and lookups no longer find the older set.
    krolt::ADDARC(rules, r, set);
    results[r] = set;
  } else {
    AddResult(r, set);
  }
  return set;
}

// Appends without looking for an existing arc, so the caller must know that r is new.
void Tables::AddResult(A r, A set) {
  krolt::AppendArc(rules, rules_last, r, set);
  results[r] = set;
}

}  // namespace lint
