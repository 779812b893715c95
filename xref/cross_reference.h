// The cross-referencer krl_crf: a walk over the tokens of a program and its include files
// (no parse) gathers who calls whom and which variables each rule uses into tables in the
// object memory; from them it writes the call tables N.CRT (callers to callees, then callees
// to callers) and the per-rule cross-reference N.CRF.
//
//   krl_crf <print> <name>     reads name.KRL, writes name.CRF and name.CRT
#pragma once

#include "runtime/object.h"

namespace xref {

using krolt::A;

// The tables, all trees keyed by the A-values of rule and variable names; arcs keep the
// order in which they were first added, and the reports follow that order.
struct Tables {
  A rule_numbers = 0;  // rule -> NUMBER: 1 for the first rule numbered, then count + 1
  A calls = 0;         // rule -> tree of the rules it calls -> T
  A callers = 0;       // rule -> tree of the rules that call it -> T
  A variables = 0;     // rule -> tree "_" -> 0, then each variable -> the arcs before it
  A definitions = 0;   // rule -> T for every rule defined in the program
  A last_targets = 0;  // rule A -> variable B -> rule C -> T, for LAST #A $B in rule C
  A last_uses = 0;     // rule C -> rule A -> variable B -> T, for the same occurrences
};

// Walks the token list rule by rule, filling tables; a progress line per rule goes to the
// text file open under progress_file. The walk ends at the first token after a rule's "##"
// (and the include markers after it) that is no rule name, or at the end of the tokens.
void WalkProgram(A tokens, Tables& tables, A progress_file);

// The call tables of the .CRT file, after its header.
void WriteCallTables(const Tables& tables, A file);

// The per-rule sections of the .CRF file, after its header.
void WriteCrossReference(const Tables& tables, A file);

// The whole program on the run-time frame; returns the exit code, 0 in every case but a
// fatal stop.
int RunCrossReferencer(int argc, char** argv);

}  // namespace xref
