// Small objects made in one call, for the tests of the object files and the text output.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "runtime/aspace.h"
#include "runtime/lists_trees.h"

namespace krolt_test {

inline krolt::A Atom(std::string_view text, int type) {
  krolt::A atom;
  krolt::MKATOM(krolt::PutAtom(text), type, atom);
  return atom;
}

inline krolt::A Number(std::int32_t n) {
  krolt::A number;
  krolt::MKNUMB(n, number);
  return number;
}

inline krolt::A ListOf(const std::vector<krolt::A>& elements) {
  krolt::A list = 0;
  for (krolt::A e : elements) krolt::LCONC(list, e);
  return list;
}

}  // namespace krolt_test
