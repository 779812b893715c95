// The words of the tree vocabulary, and the readers and builders of the intermediate trees.
#include "compiler/trees.h"

#include <array>

#include "checker/scanner.h"
#include "runtime/aspace.h"
#include "runtime/blocks.h"
#include "runtime/builtins.h"
#include "runtime/lists_trees.h"
#include "runtime/operators.h"

namespace krolt::trees {

namespace {

// Gives the compiler passes a fixed vocabulary of words and the means to read and build trees with
// it. SetUpWords turns each text of the table into an A-value once; after that Select, IsKind,
// MakeTree and SetArc work with these stored values and need no text lookup. It must therefore run
// before any of them. Readers return copies of elements and arcs, and the builders grow an object
// from NULL, setting its name last.
struct WordEntry {
  Word word;
  std::string_view text;
};

// The position of an entry is its Word value, so a new word goes in at the same place here and in
// the enumeration.
constexpr WordEntry kWords[] = {
    {kSTARLIST, "STARLIST"},
    {kPLUSLIST, "PLUSLIST"},
    {kFACULT, "FACULT"},
    {kALTERNATIVE, "ALTERNATIVE"},
    {kVAR, "VAR"},
    {kNULL, "NULL"},
    {kATM, "ATM"},
    {kBLTIN_NAME, "BLTIN_NAME"},
    {kRULENAME, "RULENAME"},
    {kSPAT, "SPAT"},
    {kVPAT, "VPAT"},
    {kLIST, "LIST"},
    {kTREE, "TREE"},
    {kNUM, "NUM"},
    {kATOM, "ATOM"},
    {kOR, "OR"},
    {kAND, "AND"},
    {kSELECTOR, "SELECTOR"},
    {kINDEX, "INDEX"},
    {kFORALL, "FORALL"},
    {kLOOP, "LOOP"},
    {kBLTIN, "BLTIN"},
    {kIMPLODE, "IMPLODE"},
    {kEXPLODE, "EXPLODE"},
    {kCALL, "CALL"},
    {kASSGN, "ASSGN"},
    {kIF, "IF"},
    {kOPEN, "OPEN"},
    {kPUT, "PUT"},
    {kCLOSE, "CLOSE"},
    {kCONLIST, "CONLIST"},
    {kCONTREE, "CONTREE"},
    {kLAST, "LAST"},
    {kCOPY, "COPY"},
    {kDollars, "$$"},
    {kCONSTANT, "CONSTANT"},
    {kLOAD, "LOAD"},
    {kSAVE, "SAVE"},
    {kRETURN, "RETURN"},
    {kPRINT, "PRINT"},
    {kBREAK, "BREAK"},
    {kFAIL, "FAIL"},
    {kNOT, "NOT"},
    {kDIV, "DIV"},
    {kMOD, "MOD"},
    {kEqual, "="},
    {kNotEqual, "<>"},
    {kGreater, ">"},
    {kLess, "<"},
    {kGreaterEqual, ">="},
    {kLessEqual, "<="},
    {kConcat, "!."},
    {kListConcat, "!!"},
    {kTreeConcat, "++"},
    {kPlus, "+"},
    {kMinus, "-"},
    {kTimes, "*"},
    {kNamed, "::"},
    {kAssign, ":="},
    {kAddAssign, "+:="},
    {kTreeAssign, "++:="},
    {kConcatAssign, "!.:="},
    {kListAssign, "!!:="},
    {kOpenBracket, "["},
    {kAt, "@"},
    {kPutLine, "<<"},
    {kPutRaw, "<]"},
    {kMAXWRK, "MAXWRK"},
    {kMAXPL, "MAXPL"},
    {kMAX_FLAG, "MAX_FLAG"},
    {kMAXLABEL, "MAXLABEL"},
    {kUSESUN, "USESUN"},
    {kBODY, "BODY"},
    {kLABEL, "LABEL"},
    {kUSEVAR, "USEVAR"},
    {kONFAIL, "ONFAIL"},
    {kWORK_PL, "WORK_PL"},
    {kDELIM_LABEL, "DELIM_LABEL"},
    {kDELIMITER, "DELIMITER"},
    {kFLAG, "FLAG"},
    {kmetka_uspeha, "metka_uspeha"},
    {kNAME, "NAME"},
    {kPAT, "PAT"},
    {kVAL, "VAL"},
    {kmesto, "mesto"},
    {kmesto2, "mesto2"},
    {ktip, "tip"},
    {kARG, "ARG"},
    {kARG1, "ARG1"},
    {kARG2, "ARG2"},
    {kNOM, "NOM"},
    {kARGS, "ARGS"},
    {kPL, "PL"},
    {kop, "op"},
    {kpraw, "praw"},
    {klew, "lew"},
    {kCOND, "COND"},
    {kBRANCHES, "BRANCHES"},
    {kFILE_SPEC, "FILE_SPEC"},
    {karg, "arg"},
    {kBRANCHES_VAR, "BRANCHES_VAR"},
    {kIN, "IN"},
    {kRULE, "RULE"},
    {kACONST, "ACONST"},
    {kFL, "FL"},
    {kSUMLEX, "SUMLEX"},
    {kFLCUR, "FLCUR"},
    {kTAB, "TAB"},
    {kRULENUM, "RULENUM"},
    {kLASTVAR, "LASTVAR"},
    {kCONST, "CONST"},
    {kCROSS, "CROSS"},
    {kT, "T"},
    {klog, "log"},
    {kislo, "~islo"},
};

// Compares the size first, so that the loop cannot index past the table. Swapping the entries of
// kOR and kAND, for example, stops the build, where otherwise WordText would return the wrong
// text.
constexpr bool WordsInOrder() {
  if (std::size(kWords) != kWordCount) return false;
  for (int i = 0; i < kWordCount; ++i) {
    if (kWords[i].word != i) return false;
  }
  return true;
}
static_assert(WordsInOrder(), "the word table follows the order of the Word enumeration");

// All zero until SetUpWords runs. KindOf returns 0 for an unnamed node, so before that IsKind
// would answer true for such a node with any word.
std::array<A, kWordCount> g_word_values{};

// Sets the NAME field of a list or tree head.
void StoreName(A node, A name_object) {
  // Any other type is left untouched without an error. A NULL name_object makes the node unnamed.
  if (TypeOf(node) == LISTMAIN) {
    Write(node).SMLD->NAME = name_object;
  } else if (TypeOf(node) == TREEMAIN) {
    Write(node).SMTD->NAME = name_object;
  }
}

}  // namespace

std::string_view WordText(Word word) {
  return kWords[word].text;
}

A WordValue(Word word) {
  return g_word_values[word];
}

// The values belong to the atom table in use at the time of the call, so this has to run again
// once that table is set up anew.
void SetUpWords() {
  for (const WordEntry& entry : kWords) g_word_values[entry.word] = PutAtom(entry.text);
}

A Select(A node, Word selector) {
  if (TypeOf(node) != TREEMAIN) return A_NULL;
  return FindArc(node, WordValue(selector)).value;
}

A KindOf(A node) {
  int type = TypeOf(node);
  if (type != LISTMAIN && type != TREEMAIN) return 0;
  A name = type == LISTMAIN ? Read(node).SMLD->NAME : Read(node).SMTD->NAME;
  // NAME holds the address of an atom object and not an A-value, so a second read is needed to get
  // the value; an unnamed node stops here with 0.
  if (!IsSAddress(name)) return 0;
  return Read(name).SAD->NAME;
}

bool IsKind(A node, Word kind) {
  return KindOf(node) == WordValue(kind);
}

std::int32_t NumberOf(A object) {
  return NUMVAL(object);
}

std::vector<A> ElementsOf(A list) {
  std::vector<A> elements;
  if (TypeOf(list) != LISTMAIN) return elements;
  // The head is itself the first block, so the walk starts at the list. Each step works on a copy,
  // and the vector stays usable while the caller makes further objects.
  for (A block = list; block != A_NULL;) {
    ListBlockCopy copy = CopyListBlock(block);
    elements.insert(elements.end(), copy.elt, copy.elt + copy.elnum);
    block = copy.next;
  }
  return elements;
}

std::vector<Arc> ArcsOf(A tree) {
  std::vector<Arc> arcs;
  if (TypeOf(tree) != TREEMAIN) return arcs;
  for (A block = tree; block != A_NULL;) {
    TreeBlockCopy copy = CopyTreeBlock(block);
    // Arcs are copied in block order, which is the order in which MakeTree appended them.
    arcs.insert(arcs.end(), copy.arcs, copy.arcs + copy.arcnum);
    block = copy.next;
  }
  return arcs;
}

A MakeTree(A name_object, std::initializer_list<ArcSpec> arcs) {
  A tree = A_NULL;
  // Carries the last block from one append to the next, which saves AppendArc the search for it.
  A last = A_NULL;
  for (const ArcSpec& arc : arcs) {
    // Callers can list optional arcs without testing them: LABEL, a NULL PL and IN give a tree of
    // two arcs. If nothing is left, tree stays NULL and the name is not stored.
    if (arc.value != A_NULL) AppendArc(tree, last, WordValue(arc.selector), arc.value);
  }
  if (tree != A_NULL && name_object != A_NULL) StoreName(tree, name_object);
  return tree;
}

// Unlike MakeTree this does not filter a NULL value but passes it on to ADDARC. The tree is taken
// by reference because a NULL one is replaced by the new tree.
void SetArc(A& tree, Word selector, A value) {
  ADDARC(tree, WordValue(selector), value);
}

A MakeList(A name_object, std::initializer_list<A> elements) {
  A list = A_NULL;
  // NULL elements are not skipped as NULL arcs are in MakeTree; each one is handed to LCONC.
  for (A element : elements) LCONC(list, element);
  if (list != A_NULL && name_object != A_NULL) StoreName(list, name_object);
  return list;
}

// Needed where an empty list must exist as an object, since MakeList returns NULL without
// elements. The name is stored even when NULL, which leaves the list unnamed.
A MakeEmptyList(A name_object) {
  PTR builder;
  NewList(builder);
  StoreName(builder.PTRBASE, name_object);
  return builder.PTRBASE;
}

void SetName(A node, A name_object) {
  StoreName(node, name_object);
}

// Number 3 gives wrk3, an IDATOM.
A WorkPlace(std::int32_t i) {
  return MakeTextAtom("wrk" + NumberText(i));
}

// Number 12 gives cnst[12], which is an ATOM because of its brackets.
A ConstantPlace(std::int32_t k) {
  return MakeTextAtom("cnst[" + NumberText(k) + "]");
}

}  // namespace krolt::trees
