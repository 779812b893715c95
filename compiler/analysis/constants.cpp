// The CNST and ACNST tables of the analysis pass.
#include "compiler/analysis/constants.h"

#include <array>
#include <string_view>

#include "runtime/aspace.h"
#include "runtime/lists_trees.h"

namespace krolt::analysis {

namespace {

// Builds the constants that the analysis pass fetches by number, in two tables: CNST holds objects
// in object memory and ACNST holds bare atoms. SetUpConstants must run before the first lookup and
// fills both, along with the map from tree words to CNST numbers. SetUpObjectConstants is separate
// because the CNST objects are lost when object memory is rebuilt and have to be made again, while
// the atoms are not. Numbers start at 1, which leaves 0 free to mean that a word has no constant.
struct ConstantEntry {
  std::string_view text;
  bool identifier;  // made an IDATOM, else an ATOM
};

// The place in this table is the constant's number: the first entry is Cnst(1) and "STARLIST", the
// 23rd, is Cnst(23). An entry put in the middle shifts all later numbers, including those written
// out in kKinds. Too many entries for kCnstCount do not compile, but too few leave empty texts at
// the end without any message.
constexpr ConstantEntry kConstants[kCnstCount] = {
    {"T", true},
    {" ", false},
    {"KRLCOMP.TMP", false},
    {".KRL", false},
    {"KROLT v.2.45 ", false},
    {",  ", false},
    {" tokens ", false},
    {"MAIN", true},
    {".KD2", false},
    {"Compiler reopen", false},
    {"ACON; ", false},
    {"Analysing ", false},
    {", ", false},
    {" tokens (", false},
    {" of ", false},
    {" files)", false},
    {"NOMAIN", true},
    {"Total ", false},
    {" tokens in ", false},
    {" files", false},
    {".KD4", false},
    {"#", false},
    {"STARLIST", true},
    {"PLUSLIST", true},
    {"FACULT", true},
    {"ALTERNATIVE", true},
    {"VAR", true},
    {":=", false},
    {"NULL", true},
    {"ATM", true},
    {"BLTIN_NAME", true},
    {"RULENAME", true},
    {"S", true},
    {"SPAT", true},
    {"V", true},
    {"VPAT", true},
    {"LIST", true},
    {"TREE", true},
    {"NUM", true},
    {"ATOM", true},
    {"[", false},
    {"OR", true},
    {"log", true},
    {"wrk", true},
    {"AND", true},
    {"~islo", true},
    {"SELECTOR", true},
    {"INDEX", true},
    {"FORALL", true},
    {"LOOP", true},
    {"BLTIN", true},
    {"IMPLODE", true},
    {"CALL", true},
    {"ASSGN", true},
    {"IF", true},
    {"OPEN", true},
    {"@", false},
    {"PUT", true},
    {"CLOSE", true},
    {"CONLIST", true},
    {"CONTREE", true},
    {"LAST", true},
    {"COPY", true},
    {"$$", false},
    {"cnst", true},
    {"]", false},
    {"CONSTANT", true},
};

// Numbered from 1 in the same way, so "ERR" is Acnst(2). Some texts, such as "MAIN", stand in both
// tables because one gives a descriptor object and the other the atom itself.
constexpr std::string_view kAConstants[kAcnstCount] = {
    "T",         "ERR",         "FL",          "SUMLEX",    "FLCUR",      "TAB",
    "RULENUM",   "LASTVAR",     "CONST",       "CROSS",     "ACONST",     "MAIN",
    "NOMAIN",    ";",           "##",          "MAXWRK",    "MAXPL",      "MAX_FLAG",
    "MAXLABEL",  "BODY",        "(*",          "*)",        "*",          ")",
    "WORK_PL",   "LABEL",       "DELIM_LABEL", "DELIMITER", "(+",         "+)",
    "+",         "FLAG",        "[",           "]",         "(",          "metka_uspeha",
    "!",         ":=",          "VAR",         "NAME",      "PAT",        "++",
    "!.",        "!!",          "VAL",         "mesto",     "EXPLODE",    "IMPLODE",
    "(.",        ".)",          "<.",          ".>",        "<*",         ":",
    "*>",        "LOOP",        "::",          ",",         "ATOM",       "NUMBER",
    "IDENT",     "LIST",        "TREE",        "TATOM",     "FATOM",      "_KEYWORD",
    "_SPECDESC", "_VARNAME",    "_RULENAME",   "LEN",       "_RULETOATM", "_VARNTOATM",
    "DEBUG",     "_SPECTODSC",  "_CONTENT2",   "CHR",       "PARM",       "_TOTATOM",
    "ORD",       "REZZZERVED1", "REZZZERVED2", "OR",        "ARG1",       "ARG2",
    "tip",       "AND",         "=",           "<>",        ">",          "<",
    ">=",        "<=",          "-",           "DIV",       "MOD",        "NOT",
    "ARG",       ".",           "RETURN",      "PRINT",     "FORALL",     "SELECTORS",
    "BRANCHES",  "IN",          "DO",          "OD",        "PL",         "BRANCHES_VAR",
    "END",       "BREAK",       "FAIL",        "NOM",       "ARGS",       "op",
    "praw",      "lew",         "USESUN",      ";;",        "ONFAIL",     "USEVAR",
    "/",         "IF",          "->",          "COND",      "ELSIF",      "FI",
    "LOAD",      "SAVE",        "_",           "FILE_SPEC", "OPEN",       "<<",
    "<]",        "@",           "arg",         "CLOSE",     "LAST",       "RULE",
    "COPY",      "$$",          "mesto2",
};

// The CNST entry that names each kind the pass names by its own atom.
struct KindEntry {
  // Also used as an index into g_kind_constant, so it must be below kWordCount.
  trees::Word kind;
  // A CNST number counted from 1, not an index into kConstants.
  int constant;
};

// For example, kVAR has 27, which is kConstants[26], the text "VAR". The order of the rows does
// not matter, but each number must follow its text if that moves. Words without a row have no
// object.
constexpr KindEntry kKinds[] = {
    {trees::kSTARLIST, 23},
    {trees::kPLUSLIST, 24},
    {trees::kFACULT, 25},
    {trees::kALTERNATIVE, 26},
    {trees::kVAR, 27},
    {trees::kAssign, 28},
    {trees::kNULL, 29},
    {trees::kATM, 30},
    {trees::kBLTIN_NAME, 31},
    {trees::kRULENAME, 32},
    {trees::kSPAT, 34},
    {trees::kVPAT, 36},
    {trees::kLIST, 37},
    {trees::kTREE, 38},
    {trees::kNUM, 39},
    {trees::kATOM, 40},
    {trees::kOpenBracket, 41},
    {trees::kOR, 42},
    {trees::klog, 43},
    {trees::kAND, 45},
    {trees::kislo, 46},
    {trees::kSELECTOR, 47},
    {trees::kINDEX, 48},
    {trees::kFORALL, 49},
    {trees::kLOOP, 50},
    {trees::kBLTIN, 51},
    {trees::kIMPLODE, 52},
    {trees::kCALL, 53},
    {trees::kASSGN, 54},
    {trees::kIF, 55},
    {trees::kOPEN, 56},
    {trees::kAt, 57},
    {trees::kPUT, 58},
    {trees::kCLOSE, 59},
    {trees::kCONLIST, 60},
    {trees::kCONTREE, 61},
    {trees::kLAST, 62},
    {trees::kCOPY, 63},
    {trees::kDollars, 64},
    {trees::kCONSTANT, 67},
    {trees::kT, 1},
};

// Sized by the number of the null list, which has a slot here but no text in kConstants. Slot 0
// stays unused.
std::array<A, kCnstNullList + 1> g_cnst{};
std::array<A, kAcnstCount + 1> g_acnst{};
// Zero from the start, so a word that no row of kKinds names is found as having no constant.
std::array<int, trees::kWordCount> g_kind_constant{};

}  // namespace

// Safe to repeat: every slot is overwritten with a newly made object, and the ACNST atoms and the
// word map are left alone. Addresses obtained from Cnst before a rebuild must not be used after
// it.
void SetUpObjectConstants() {
  for (int k = 1; k <= kCnstCount; ++k) {
    const ConstantEntry& entry = kConstants[k - 1];
    // The flag picks the descriptor type, so "MAIN" becomes an IDATOM and ".KRL" an ATOM.
    MKATOM(PutAtom(entry.text), entry.identifier ? IDATOM : ATOM, g_cnst[k]);
  }
  // This constant is made by appending NULL to a NULL list, since it has no text to build it from.
  A list = A_NULL;
  LCONC(list, A_NULL);
  g_cnst[kCnstNullList] = list;
}

// Meant for the start of the program, as the setup hook that RunAnalysis hands to the program
// frame. After a rebuild the object part alone is enough.
void SetUpConstants() {
  SetUpObjectConstants();
  for (int k = 1; k <= kAcnstCount; ++k) g_acnst[k] = PutAtom(kAConstants[k - 1]);
  trees::SetUpWords();
  for (const KindEntry& entry : kKinds) g_kind_constant[entry.kind] = entry.constant;
}

// There is no range check: k must be from 1 to kCnstCount, or kCnstNullList. Before the setup has
// run, the slots are still zero.
A Cnst(int k) {
  return g_cnst[k];
}

// Takes 1 to kAcnstCount, also unchecked. Unlike the result of Cnst, the atom remains usable after
// a rebuild.
A Acnst(int k) {
  return g_acnst[k];
}

// Goes from word to number to object, so it returns the current object even after a rebuild.
// A_NULL means that the word has no constant of its own, and callers must allow for it.
A KindObject(trees::Word kind) {
  int k = g_kind_constant[kind];
  return k == 0 ? A_NULL : g_cnst[k];
}

}  // namespace krolt::analysis
