// The statement dispatcher: the statement writers tried in their order on one node, the
// first that takes it writes it; a node that none takes becomes the fallback comment. Every
// statement is followed by ";" and a blank.
#include "compiler/coding/dispatch.h"
#include "compiler/coding/tree_access.h"

namespace krolt::coding {

namespace {

using StatementWriter = bool (*)(A node);

// The statement writers in the order they are tried.
constexpr StatementWriter kStatementWriters[] = {
    WriteRuleCall,
    WriteBuiltinCall,
};

}  // namespace

bool WriteStatement(A node) {
  bool written = false;
  for (StatementWriter writer : kStatementWriters) {
    if (writer(node)) {
      written = true;
      break;
    }
  }
  if (!written) Lit("(* operator ne realizowan!!!! *)", kLineBlank);
  Lit(";", kBlank);
  return true;
}

void WriteStatements(A list) {
  for (A statement : Elements(list)) WriteStatement(statement);
}

void WriteBodyElements(A list) {
  for (A element : Elements(list)) {
    if (!WritePatternElement(element)) WriteStatement(element);
  }
}

}  // namespace krolt::coding
