// The pattern-element writer: the entry point of the pattern writers. Until they are
// written every node is refused after the element's leading line end, so it goes to the
// statement writer.
#include "compiler/coding/dispatch.h"

namespace krolt::coding {

bool WritePatternElement(A node) {
  (void)node;
  LineEnd();
  return false;
}

}  // namespace krolt::coding
