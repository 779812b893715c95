// The state the writers of the coding pass share: the program-wide tables and options that
// the driver sets for each file, and the writer state (rule, branch, cursor, labels, depth,
// the tree pattern's selector exclusions, the alternative's taken atoms). Each entry belongs
// to one writer, which sets it on entry and puts the previous value back on exit (Keep), so
// nested and later writers see the right one.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "runtime/object.h"

namespace krolt::coding {

struct ProgramTables {
  A TAB = A_NULL;                  // rule name -> tree of variable name -> number
  A RULENUM = A_NULL;              // rule name -> rule number
  A LASTVAR = A_NULL;              // rule name -> tree of LAST variable name -> number (from 1)
  A CONST = A_NULL;                // the constant atoms
  A ACONST = A_NULL;               // the atoms whose A-values the program needs
  std::int32_t module_index = 0;   // m of the module file tolp_<m>.pas being written
  std::int32_t further_files = 0;  // the number of source files after the first
  bool option_s = false;           // the include-file form
  bool option_n = false;           // alternatives without the dispatch on leading atoms
};

struct WriterState {
  A main_rule_name = A_NULL;   // the main rule's name atom (main program writer)
  A rule_name = A_NULL;        // the name atom of the rule being written
  A rule_tree = A_NULL;        // the rule tree being written (rule writer)
  A branch_tree = A_NULL;      // the branch tree being written (branch writer)
  A loop_exit = A_NULL;        // the label BREAK jumps to (a NUMBER), NULL outside loops
  A failure_label = A_NULL;    // the label a failing pattern element jumps to
  A branch_label = A_NULL;     // the branch's LABEL, the target of FAIL
  int nesting_depth = -1;      // list and tree patterns around the element; -1: no branch
  int cursor = 0;              // the number c of the cursor PL<c> patterns work on
  A main_statements = A_NULL;  // the main rule's BODY (the SAVE form test)
  std::vector<A> exclusions;   // ACONST indexes of the tree pattern's explicit branches
  std::vector<A> taken_atoms;  // leading atoms taken by the alternative being sorted
};

extern ProgramTables g_tables;
extern WriterState g_state;

// Puts a state entry back when the scope ends: Keep keep(g_state.failure_label);
template <typename T>
class Keep {
 public:
  explicit Keep(T& entry) : entry_(entry), kept_(entry) {}
  Keep(T& entry, T value) : entry_(entry), kept_(entry) { entry_ = std::move(value); }
  ~Keep() { entry_ = std::move(kept_); }
  Keep(const Keep&) = delete;
  Keep& operator=(const Keep&) = delete;

 private:
  T& entry_;
  T kept_;
};

// RULENUM of a rule name (an atom object); false when the table lacks it.
bool RuleNumber(A rule_name, std::int32_t& number);
// TAB, LASTVAR entry of a rule name (an atom object): a tree, or NULL.
A VariableTable(A rule_name);
A LastVariables(A rule_name);

}  // namespace krolt::coding
