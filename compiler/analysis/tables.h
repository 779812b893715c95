// The tables and counters of the analysis pass: the program-wide tables TAB, LASTVAR, CONST,
// ACONST and CROSS in the object memory, with an index beside them so that a lookup costs
// no walk; the per-rule counters of work places, cursors, flags and labels; the marks of the
// branch (USEVAR) and of the rule (USESUN).
//
// Numbers are drawn like a stack: drawing increases the counter (and its maximum when the
// counter passes it) and hands out a fresh NUMBER; giving back sets the counter one lower
// than it is. Labels only increase. Nothing is given back when the parser backs out of an
// alternative: the numbers drawn there are skipped and the entries made there stay.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <unordered_set>

#include "runtime/object.h"

namespace krolt::analysis {

// The program-wide tables, as they are stored in the program-tables tree.
struct ProgramTables {
  A tab = A_NULL;        // rule name -> tree of variable numbers (_ 0, then 1, 2, ...)
  A lastvar = A_NULL;    // rule name -> tree of LAST-variable numbers from 1
  A constants = A_NULL;  // CONST: object constants, T first
  A aconst = A_NULL;     // ACONST: atom constants, T first
  A cross = A_NULL;      // caller name -> tree callee name: T
};

// The counters of the rule being parsed.
struct RuleCounters {
  std::int32_t work = 0;      // last work place drawn in the current statement
  std::int32_t max_work = 0;  // MAXWRK
  std::int32_t max_cursor = 1;
  std::int32_t cursor = 0;
  std::int32_t label = 100;
  bool flags_counted = false;  // the main rule has no flag counters until it draws a flag
  std::int32_t max_flag = 0;
  std::int32_t flag = 0;
  A rule_name = A_NULL;  // the rule's name atom
};

// Counters for the main rule and for every other rule.
RuleCounters MainRuleCounters(A name);
RuleCounters RuleCountersFor(A name);

// A tree of numbered names with its index: the names' A-values to their numbers, and the
// tree's last block for appending. A tree taken from the tables is indexed when it is first
// used, so that a module pays only for the rules it reaches.
struct NumberedNames {
  A tree = A_NULL;
  A last = A_NULL;
  bool indexed = false;
  std::int32_t count = 0;
  std::unordered_map<A, std::int32_t> numbers;
};

// A tree of names each holding a NumberedNames tree (TAB, LASTVAR) or a set (CROSS).
struct NamedTables {
  A last = A_NULL;
  std::unordered_map<A, NumberedNames> entries;
};

// The index of a constant list: the A-values of its atoms to their positions.
struct ConstantIndex {
  std::int32_t count = 0;
  std::unordered_map<A, std::int32_t> positions;
};

struct TableState {
  ProgramTables tables;
  NamedTables tab;
  NamedTables lastvar;
  NamedTables cross;
  ConstantIndex constants;
  ConstantIndex aconst;
  RuleCounters counters;
  A usevar = A_NULL;    // USEVAR of the current branch
  bool usesun = false;  // the current rule uses _
};

// Sets the tables (from the program-tables tree) and builds their index.
void SetTables(TableState& state, const ProgramTables& tables);

// R37: USEVAR gains the variable.
void UseVariable(TableState& state, A name);
// R38: registers the rule in TAB and, when name is not NULL, numbers the variable.
void NumberVariable(TableState& state, A rule, A name);
// R39: numbers the variable in LASTVAR for the rule.
void NumberLastVariable(TableState& state, A rule, A name);
// R41: the 1-based position of the atom in CONST (or ACONST), appended when absent.
A ConstantPosition(TableState& state, A atom, bool atom_constant);
// Appends T to CONST and to ACONST (the main rule's start).
void StartConstants(TableState& state, A t);
// R40, R42, R43, R44: the next work place, cursor, flag and label, as fresh NUMBERs.
A DrawWorkPlace(TableState& state);
A DrawCursor(TableState& state);
A DrawFlag(TableState& state);
A DrawLabel(TableState& state);
void GiveBackCursor(TableState& state);
void GiveBackFlag(TableState& state);
// R46: the current rule calls callee.
void RecordCall(TableState& state, A callee);
// R45: the RULENUM tree of a TAB tree.
A RuleNumbering(A tab);

}  // namespace krolt::analysis
