// The shared tables and writer state of the coding pass, and the lookups by rule name.
#include "compiler/coding/writer_state.h"

#include "compiler/coding/nodes.h"

namespace krolt::coding {

ProgramTables g_tables;
WriterState g_state;

bool RuleNumber(A rule_name, std::int32_t& number) {
  number = 0;
  return NumberValue(ArcValue(g_tables.RULENUM, AtomValue(rule_name)), number);
}

A VariableTable(A rule_name) {
  return ArcValue(g_tables.TAB, AtomValue(rule_name));
}

A LastVariables(A rule_name) {
  return ArcValue(g_tables.LASTVAR, AtomValue(rule_name));
}

}  // namespace krolt::coding
