// The constant tables of the analysis pass: CNST, the atom objects the pass builds its trees
// and messages from (made again after every rebuild of the object memory), and ACNST, the
// A-values of its selectors, keywords and file identifiers (made once: the atom space is
// kept across a rebuild).
#pragma once

#include "compiler/trees.h"
#include "runtime/object.h"

namespace krolt::analysis {

// Indices into CNST of the entries the pass uses (1-based, as in the table).
enum Constant : int {
  kCnstT = 1,
  kCnstBlank = 2,
  kCnstModuleList = 3,  // KRLCOMP.TMP
  kCnstSourceExtension = 4,
  kCnstBanner = 5,  // "KROLT v.2.45 "
  kCnstComma2 = 6,  // ",  "
  kCnstTokensBlank = 7,
  kCnstReopen = 10,
  kCnstAnalysing = 12,
  kCnstComma = 13,
  kCnstTokensOpen = 14,  // " tokens ("
  kCnstOf = 15,
  kCnstFilesClose = 16,  // " files)"
  kCnstTotal = 18,
  kCnstTokensIn = 19,
  kCnstFiles = 20,
  kCnstHash = 22,
  kCnstCount = 67,
  kCnstNullList = 68,  // a list holding one NULL element
};

// Indices into ACNST of the entries the pass uses.
enum AConstant : int {
  kAcnstErr = 2,
  kAcnstCount = 141,
};

// The start-up of the pass, once the object memory is open: the CNST objects (ACON), the
// ACNST A-values (ACOP) and the tree words.
void SetUpConstants();

// Makes the CNST objects again after the object memory was rebuilt (ACON).
void SetUpObjectConstants();

// CNST[k] and ACNST[k].
A Cnst(int k);
A Acnst(int k);

// The kind atom that names a node of the word's kind, for the kinds the pass names by its
// own atoms (CNST entries); NULL for a word without one.
A KindObject(trees::Word kind);

}  // namespace krolt::analysis
