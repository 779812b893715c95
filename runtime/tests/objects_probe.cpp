// A small program on the object operations, run by the tests of the recursion guard: its
// first parameter names the walk it makes over lists that contain themselves.
#include <string>

#include "platform/console_stream.h"
#include "runtime/aspace.h"
#include "runtime/builtins.h"
#include "runtime/compare.h"
#include "runtime/errors.h"
#include "runtime/lists_trees.h"
#include "runtime/sspace.h"

namespace {

using krolt::A;

// The list (NULL, itself), as x !.:= x makes it.
A SelfContaining() {
  A list = krolt::A_NULL;
  krolt::LCONC(list, krolt::A_NULL);
  krolt::LCONC(list, list);
  return list;
}

// Lists nested depth deep: (((...(1)...))).
A Nested(int depth) {
  A list = krolt::A_NULL;
  krolt::MKNUMB(1, list);
  for (int i = 0; i < depth; ++i) {
    A outer = krolt::A_NULL;
    krolt::LCONC(outer, list);
    list = outer;
  }
  return list;
}

void Say(bool answer) {
  platform::StreamWrite(answer ? "true\n" : "false\n");
}

}  // namespace

int main(int argc, char** argv) {
  krolt::MEMINIT();
  std::string mode = argc > 1 ? argv[1] : "";
  krolt::SINIT('@');
  krolt::AINIT();
  if (mode == "equal") {
    Say(krolt::EQOP(0, SelfContaining(), SelfContaining()));
  } else if (mode == "equal-itself") {
    A list = SelfContaining();
    Say(krolt::EQOP(0, list, list));
  } else if (mode == "implode") {
    krolt::PTR cursor{};
    krolt::FIRST(SelfContaining(), cursor);
    A rez;
    krolt::IMPLOD(cursor, rez);
    Say(rez == krolt::A_NULL);
  } else if (mode == "nested") {
    Say(krolt::EQOP(0, Nested(3000), Nested(3000)));
    krolt::PTR cursor{};
    krolt::FIRST(Nested(3000), cursor);
    A rez;
    krolt::IMPLOD(cursor, rez);
    Say(rez != krolt::A_NULL);
  } else {
    return 2;
  }
  krolt::ACLOSE();
  krolt::SCLOSE();
  return 0;
}
