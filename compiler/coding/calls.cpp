// The call writers: rule calls through the rule table (or directly under option S) with
// their arguments on a cursor, CALL_PAS, the built-in rules, IMPLODE and EXPLODE.
#include "compiler/coding/dispatch.h"
#include "compiler/coding/tree_access.h"

namespace krolt::coding {

bool WriteRuleCall(A node) {
  (void)node;
  return false;
}

bool WriteBuiltinCall(A node) {
  (void)node;
  return false;
}

}  // namespace krolt::coding
