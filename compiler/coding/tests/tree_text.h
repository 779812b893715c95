// Builds intermediate trees for the writer tests from a short text:
//   KIND{SEL:value SEL:value}   a tree named KIND (no KIND: unnamed)
//   KIND[value value]           a list named KIND (no KIND: unnamed)
//   123  -4                     a NUMBER
//   word  'any text'            an atom: IDATOM when identifier-shaped, else ATOM
// Words end at blanks and at { } [ ] : and '; a kind or atom holding those is quoted
// ('::'{ARG1:a ARG2:b}, 'cnst[3]'); inside quotes '' is one quote.
#pragma once

#include <string_view>

#include "runtime/object.h"

namespace coding_test {

krolt::A Tree(std::string_view text);

}  // namespace coding_test
