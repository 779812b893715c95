// The tables and counters of the analysis pass.
#include "compiler/analysis/tables.h"

#include <vector>

#include "compiler/analysis/constants.h"
#include "compiler/trees.h"
#include "runtime/aspace.h"
#include "runtime/blocks.h"
#include "runtime/lists_trees.h"

namespace krolt::analysis {

namespace {

// The A-value of an atom object's text.
A AtomValue(A atom) {
  return Read(atom).SAD->NAME;
}

// The names of a tree of numbered names, indexed when first used.
NumberedNames& Indexed(NumberedNames& names) {
  // IndexNamed stores only the trees; the names are read here on first use. The count must cover
  // all arcs, since new numbers are derived from it: a tree with "_" and X has count 2, and the
  // next variable gets 2.
  if (names.indexed) return names;
  for (const Arc& arc : trees::ArcsOf(names.tree)) {
    names.numbers[arc.SELECTOR] = trees::NumberOf(arc.VALUE);
    ++names.count;
  }
  names.indexed = true;
  return names;
}

NamedTables IndexNamed(A tree) {
  NamedTables named;
  std::vector<Arc> arcs = trees::ArcsOf(tree);
  named.entries.reserve(arcs.size());
  for (const Arc& arc : arcs) named.entries[arc.SELECTOR].tree = arc.VALUE;
  return named;
}

ConstantIndex IndexConstants(A list) {
  ConstantIndex index;
  for (A element : trees::ElementsOf(list)) {
    ++index.count;
    // Positions start at 1 and numbers take up a position without being indexed: for the list A,
    // 5, B, A is 1, B is 3 and the count is 3. Of equal names the first position holds.
    if (TypeOf(element) != NUMBER) index.positions.try_emplace(AtomValue(element), index.count);
  }
  return index;
}

// Adds an arc name: value to a tree of numbered names.
void AddName(NumberedNames& names, A name, A value, std::int32_t number) {
  trees::AppendArc(names.tree, names.last, name, value);
  names.numbers.emplace(name, number);
  ++names.count;
}

// The entry of a rule in a table of named trees; when absent the table gains the arc rule:
// (first_name: first_value).
NumberedNames& EntryFor(A& table, NamedTables& named, A rule, A first_name, A first_value,
                        std::int32_t first_number) {
  auto found = named.entries.find(rule);
  if (found != named.entries.end()) return Indexed(found->second);
  NumberedNames& names = named.entries[rule];
  names.indexed = true;
  // The first name must be added before the tree is linked into the table, because names.tree is
  // still NULL until then. Later names go in through names.tree alone, with no further change to
  // the table.
  AddName(names, first_name, first_value, first_number);
  trees::AppendArc(table, named.last, rule, names.tree);
  return names;
}

// Draws from a counter: it increases, and its maximum with it when it passes the maximum.
A Draw(std::int32_t& counter, std::int32_t& maximum) {
  ++counter;
  // The maximum moves by one at most: counter 2 with maximum 2 gives 3 and 3, while counter 0 with
  // maximum 3 gives 1 and 3.
  if (maximum < counter) ++maximum;
  return trees::NewNumber(counter);
}

}  // namespace

RuleCounters MainRuleCounters(A name) {
  RuleCounters counters;
  counters.rule_name = name;
  return counters;
}

RuleCounters RuleCountersFor(A name) {
  RuleCounters counters;
  counters.rule_name = name;
  // The first FORALL of an ordinary rule therefore draws cursor 2.
  counters.cursor = 1;
  counters.flags_counted = true;
  return counters;
}

void SetTables(TableState& state, const ProgramTables& tables) {
  state.tables = tables;
  // The indexes are replaced whole from the same trees that state.tables now holds; list and index
  // must stay in step, as new positions and numbers come from the counts.
  state.tab = IndexNamed(tables.tab);
  state.lastvar = IndexNamed(tables.lastvar);
  state.cross = IndexNamed(tables.cross);
  state.constants = IndexConstants(tables.constants);
  state.aconst = IndexConstants(tables.aconst);
}

void UseVariable(TableState& state, A name) {
  ADDARC(state.usevar, AtomValue(name), Cnst(kCnstT));
}

void NumberVariable(TableState& state, A rule, A name) {
  NumberedNames& names =
      EntryFor(state.tables.tab, state.tab, AtomValue(rule), PutAtom("_"), trees::NewNumber(0), 0);
  // Tested only after EntryFor, because making the rule's entry is all that a call with NULL is
  // for.
  if (name == A_NULL) return;
  A value = AtomValue(name);
  if (names.numbers.contains(value)) return;
  // "_" holds number 0, so the count is also the next free number: the first variable gets 1 and
  // the second 2. A known name keeps its number.
  std::int32_t number = names.count;
  AddName(names, value, trees::NewNumber(number), number);
}

void NumberLastVariable(TableState& state, A rule, A name) {
  A value = AtomValue(name);
  A rule_value = AtomValue(rule);
  // There is no "_" arc here, so the first name is itself the first arc, with number 1, and later
  // ones get the count plus one.
  if (!state.lastvar.entries.contains(rule_value)) {
    EntryFor(state.tables.lastvar, state.lastvar, rule_value, value, trees::NewNumber(1), 1);
    return;
  }
  NumberedNames& names = Indexed(state.lastvar.entries[rule_value]);
  if (names.numbers.contains(value)) return;
  std::int32_t number = names.count + 1;
  AddName(names, value, trees::NewNumber(number), number);
}

A ConstantPosition(TableState& state, A atom, bool atom_constant) {
  ConstantIndex& index = atom_constant ? state.aconst : state.constants;
  A& list = atom_constant ? state.tables.aconst : state.tables.constants;
  A value = AtomValue(atom);
  auto found = index.positions.find(value);
  // A repeated atom gets its old position. With three elements in the list a new atom is appended
  // as 4, and asking for it again gives 4.
  if (found != index.positions.end()) return trees::NewNumber(found->second);
  LCONC(list, atom);
  ++index.count;
  index.positions.emplace(value, index.count);
  return trees::NewNumber(index.count);
}

void StartConstants(TableState& state, A t) {
  for (bool atom_constant : {false, true}) {
    ConstantIndex& index = atom_constant ? state.aconst : state.constants;
    A& list = atom_constant ? state.tables.aconst : state.tables.constants;
    LCONC(list, t);
    ++index.count;
    // The element is appended and counted without a lookup, so list and count agree; if T was
    // there already, its earlier position stays in the index.
    index.positions.try_emplace(AtomValue(t), index.count);
  }
}

A DrawWorkPlace(TableState& state) {
  return Draw(state.counters.work, state.counters.max_work);
}

A DrawCursor(TableState& state) {
  return Draw(state.counters.cursor, state.counters.max_cursor);
}

A DrawFlag(TableState& state) {
  // From the first flag on, the main rule gives a number under MAX_FLAG instead of NULL.
  state.counters.flags_counted = true;
  return Draw(state.counters.flag, state.counters.max_flag);
}

A DrawLabel(TableState& state) {
  // Labels are not given back, so the counter itself serves as MAXLABEL.
  return trees::NewNumber(++state.counters.label);
}

void GiveBackCursor(TableState& state) {
  // Only the counter falls; the maximum keeps the peak. Cursors have to be returned in the reverse
  // order of drawing, as the next draw reuses the number just freed.
  --state.counters.cursor;
}

void GiveBackFlag(TableState& state) {
  --state.counters.flag;
}

void RecordCall(TableState& state, A callee) {
  A t = Cnst(kCnstT);
  // The caller is the rule being parsed, so rule_name must be set before any call is recorded.
  A caller = AtomValue(state.counters.rule_name);
  A value = AtomValue(callee);
  auto found = state.cross.entries.find(caller);
  if (found == state.cross.entries.end()) {
    EntryFor(state.tables.cross, state.cross, caller, value, t, 0);
    return;
  }
  NumberedNames& callees = Indexed(found->second);
  // A callee is listed once per caller, with T as its value; the 0 is a filler, since only the key
  // is looked up.
  if (!callees.numbers.contains(value)) AddName(callees, value, t, 0);
}

A RuleNumbering(A tab) {
  A numbering = A_NULL;
  A last = A_NULL;
  std::int32_t number = 1;
  // Rules are numbered from 1 in the order of their arcs, so the order in which they entered tab
  // decides: A then B gives A 1 and B 2.
  for (const Arc& arc : trees::ArcsOf(tab)) {
    trees::AppendArc(numbering, last, arc.SELECTOR, trees::NewNumber(number++));
  }
  return numbering;
}

}  // namespace krolt::analysis
