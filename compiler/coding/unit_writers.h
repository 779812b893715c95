// The program-wide units: the rule-table unit TOLP_C (the constant tables, the LAST
// variables, the rule table MR and its filling; under option S tolp_c.inc with external
// declarations instead) and the constant unit TOLP_N (ACON and ACOP filling CNST and ACNST
// in chunk procedures of 50 entries; under option S tolp_n.inc).
#pragma once

namespace krolt::coding {

void WriteRuleTableUnit();
void WriteConstantUnit();

}  // namespace krolt::coding
