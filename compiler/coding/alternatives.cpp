// Alternative patterns ( p1 ! p2 ! ... ): the sorter that takes the longest prefix of
// branches led by pairwise different constant atoms for a dispatch (a branch holding only a
// one-branch alternative led by an atom counts with that atom), and the writer of the
// dispatch (one atom test of the current element, then one comparison per leading atom)
// followed by the other branches tried in turn. Option N writes no dispatch.
#include <vector>

#include "compiler/coding/dispatch.h"
#include "compiler/coding/nodes.h"
#include "compiler/coding/patterns.h"
#include "compiler/coding/writer_state.h"

namespace krolt::coding {

namespace {

using trees::Select;

// A branch of the dispatch: the branch's failure label, the leading atom's ACNST index and
// the branch's elements after that atom.
struct DispatchEntry {
  A label;
  A atom;
  std::vector<A> elements;
};

// An alternative as the sorter splits it: the dispatch entries in branch order, the label
// where the other branches begin (the last entry's), and those branches (lists of a label
// and elements) in their order.
struct SortedAlternative {
  std::vector<DispatchEntry> atomic;
  A nonatomic_label = A_NULL;
  std::vector<A> branches;
};

// The ACNST index of an element that is a constant atom; NULL for any other element.
A LeadingAtom(A element) {
  return IsTreeKind(element, trees::kATM) ? Mesto(element) : A_NULL;
}

// Whether atom may lead a dispatch entry: never with option N, otherwise when no earlier
// entry of this alternative took it. Writes the comment of the test.
bool TakeLeadingAtom(A atom) {
  if (g_tables.option_n) {
    Lit(" (* OPT *)", kLineBlank);
    return false;
  }
  Lit("(* OPT SP *) ", kLineBlank);
  for (A taken : g_state.taken_atoms) {
    if (trees::NumberOf(taken) == trees::NumberOf(atom)) return false;
  }
  g_state.taken_atoms.push_back(atom);
  return true;
}

// The entry of a dispatchable branch (label, elements after it); false for another branch.
bool DispatchEntryOf(A label, const std::vector<A>& elements, DispatchEntry& entry) {
  if (elements.empty()) return false;
  A atom = LeadingAtom(elements.front());
  if (atom != A_NULL) {
    if (!TakeLeadingAtom(atom)) return false;
    entry = {label, atom, {elements.begin() + 1, elements.end()}};
    return true;
  }
  if (elements.size() != 1 || !IsTreeKind(elements.front(), trees::kALTERNATIVE)) return false;
  std::vector<A> inner_branches = trees::ElementsOf(Select(elements.front(), trees::kBODY));
  if (inner_branches.size() != 1) return false;
  std::vector<A> inner = trees::ElementsOf(inner_branches.front());
  if (inner.size() < 2) return false;
  atom = LeadingAtom(inner[1]);
  if (atom == A_NULL || !TakeLeadingAtom(atom)) return false;
  entry = {label, atom, {inner.begin() + 2, inner.end()}};
  return true;
}

SortedAlternative Sort(A node) {
  Keep keep_taken(g_state.taken_atoms, {});
  SortedAlternative sorted;
  std::vector<A> branches = trees::ElementsOf(Select(node, trees::kBODY));
  std::size_t i = 0;
  for (; i < branches.size(); ++i) {
    std::vector<A> elements = trees::ElementsOf(branches[i]);
    if (elements.empty()) break;
    DispatchEntry entry;
    if (!DispatchEntryOf(elements.front(), {elements.begin() + 1, elements.end()}, entry)) break;
    sorted.atomic.push_back(std::move(entry));
  }
  if (!sorted.atomic.empty()) sorted.nonatomic_label = sorted.atomic.back().label;
  sorted.branches.assign(branches.begin() + i, branches.end());
  return sorted;
}

// The dispatch: an element that is no atom goes to the other branches; otherwise X.SA holds
// its A-value, compared with each entry's atom.
void WriteDispatch(const SortedAlternative& sorted, A success_label, A k) {
  A nl = sorted.nonatomic_label;
  Lit("REZ1:=PL", kNewLine);
  Num(Cursor());
  Lit(".cel;");
  Lit("if (PL", kNewLine);
  Num(Cursor());
  Lit(".nel=0) OR (REZ1=NULL) then goto ");
  Obj(nl);
  Lit("else begin pointr(REZ1,X.sa); with X.SAD^ do", kLineBlank);
  Lit("if not((dtype=atom)or(dtype=idatom)or(dtype=keyword)", kLineBlank);
  Lit("or(dtype=fatom)) then goto ", kLineBlank);
  Obj(nl, kBlank);
  Lit("else X.SA:=name end;", kLineBlank);
  for (const DispatchEntry& entry : sorted.atomic) {
    LineEnd();
    Lit("(* atomic branch *)", kLineBlank);
    Lit("if X.SA=acnst[", kLineBlank);
    Obj(entry.atom, kBlank);
    Lit("] then begin success1:=true;", kBlank);
    Lit(" if PL", kNewLine);
    Num(Cursor());
    Lit(".ptrtype<>ptrtree then ");
    Lit("NEXT(PL", kNewLine);
    Num(Cursor());
    Lit(");");
    WriteElements(entry.elements);
    Lit("goto", kLineBlank);
    Obj(success_label, kBlank);
    Lit("end;", kBlank);
    Obj(entry.label, kBlank);
    Lit(":;", kBlank);
  }
  Lit("success1:=false;REZ1:=NULL;", kLineBlank);
  Lit("PL", kNewLine);
  Num(Cursor());
  Lit(":=PL");
  Obj(k);
  Lit(";");
}

// The branches tried in turn; a failed one puts the cursor back and falls into the next.
void WriteOtherBranches(const std::vector<A>& branches, A success_label, A k) {
  if (branches.size() > 1) Lit("(* nonatomic alternative branches *)", kLineBlank);
  A outer_label = g_state.failure_label;
  for (A branch : branches) {
    std::vector<A> elements = trees::ElementsOf(branch);
    A label = elements.empty() ? A_NULL : elements.front();
    {
      Keep keep_label(g_state.failure_label, label);
      if (elements.size() > 1) {
        // A branch that starts with statements has succeeded so far.
        if (!WritePatternElement(elements[1])) {
          WriteStatement(elements[1]);
          Lit("SUCCESS1:=TRUE;", kBlank);
        }
        WriteElements({elements.begin() + 2, elements.end()});
      }
    }
    Lit("GOTO", kLineBlank);
    Obj(success_label, kBlank);
    Lit("(*uspeh*);", kBlank);
    Obj(label, kLineBlank);
    Lit(":; ", kBlank);
    Lit("PL", kNewLine);
    Num(Cursor());
    Lit(":=PL");
    Obj(k);
    Lit(";");
  }
  Lit("goto", kLineBlank);
  Obj(outer_label, kBlank);
  Lit(";", kBlank);
}

}  // namespace

bool WriteAlternative(A node) {
  A success_label = Select(node, trees::kmetka_uspeha);
  A k = Select(node, trees::kWORK_PL);
  if (!IsTreeKind(node, trees::kALTERNATIVE) || success_label == A_NULL || !IsNumber(k)) {
    return false;
  }
  SortedAlternative sorted = Sort(node);
  Lit("(* Alternative pattern *)", kLineBlank);
  Lit("PL", kNewLine);
  Obj(k);
  Lit(":=PL");
  Num(Cursor());
  Lit(";");
  if (!sorted.atomic.empty()) {
    {
      Keep keep_label(g_state.failure_label, sorted.nonatomic_label);
      WriteDispatch(sorted, success_label, k);
    }
    if (sorted.branches.empty()) {
      Lit("goto", kLineBlank);
      Obj(g_state.failure_label, kBlank);
      Lit(";", kBlank);
    }
  }
  if (!sorted.branches.empty()) WriteOtherBranches(sorted.branches, success_label, k);
  Obj(success_label, kLineBlank);
  Lit(":;(*uspeh alxtern.*)", kBlank);
  return true;
}

}  // namespace krolt::coding
