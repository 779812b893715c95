// The intermediate trees that the analysis pass saves and the coding pass loads: the words
// of their vocabulary (kind names, selectors, attribute values), builders that make nodes with
// their arcs in the fixed order, and readers that find a value by its selector.
//
// Every node is an ordinary list or tree of the object memory. Its kind is the text of the
// atom in its NAME field (a kind atom, or the source token itself for operators and the
// statements LOAD, SAVE, RETURN, PRINT, BREAK and FAIL); an unnamed node has NULL there. An
// arc whose value is NULL is never added, so an absent selector and a NULL value read alike;
// a tree all of whose values are NULL is NULL itself. Numbers are NUMBER objects, each one a
// fresh object. T is the IDATOM "T", the value "true" and a filler element.
//
// Places and attributes:
//   mesto      the place of a node's value: a work place "wrk<i>" (IDATOM), a constant place
//              "cnst[<k>]" (ATOM, k the index in CONST), a number, or the atom NULL
//   mesto2     a second work place, on a node with a tip, where an object is needed
//   tip        log = truth value, ~islo = 32-bit number, absent = object reference
//   ACONST     index (from 1) of an atom in the ACONST list
//   labels     per rule from 101 up, never reused; cursors (PL, WORK_PL) and flags (FLAG)
//              are drawn and given back in nesting order, so siblings share numbers
//
// A .KD2 file holds one list: the rule trees of one module in source order (the main rule's
// first in the main module); a module without rules gives a list head with no elements.
//
// Rule level (arcs in order):
//   main rule   tree named by the rule's name: MAXWRK MAXPL MAX_FLAG(absent without flags)
//               MAXLABEL(100 when none) BODY(statements)
//   rule        tree named by the rule's name: MAXWRK MAXLABEL MAX_FLAG(0 when none)
//               USESUN(T when the rule uses _) MAXPL BODY(branch trees)
//   branch      unnamed tree: LABEL USEVAR(tree variable:T) BODY(patterns and statements)
//               ONFAIL(statements)
// Statements:
//   IF          LABEL BRANCHES(unnamed trees COND BODY)
//   LOAD/SAVE   tree named by the token: VAR(VAR tree) FILE_SPEC
//   OPEN        NAME(ACONST index) FILE_SPEC
//   PUT         NAME(ACONST index) tip(the token << or <]) arg(items: the atom @, a raw
//               atom token, or an expression)
//   CLOSE       list holding the ACONST index
//   RETURN, PRINT  list named by the token holding the expression
//   FORALL      LABEL PL VAR BRANCHES_VAR IN BODY
//   LOOP        LABEL BODY
//   BREAK, FAIL list named by the token holding T
//   BLTIN       NOM ARG mesto tip(~islo for LEN; for LEN and ORD in expressions) FLAG
//   EXPLODE     as BLTIN without NOM (named by the rule-name atom EXPLODE)
//   CALL, IMPLODE  statement: NAME PL mesto FLAG ARGS; expression: NAME PL FLAG ARGS mesto
//   ASSGN       op(the token := or the ATOM +:= ++:= !.:= !!:=) praw lew
// Expressions:
//   OR, AND, comparisons (named by the token)    ARG1 ARG2 tip(log) mesto
//   !. !! ++ + - (named by the token)            ARG1 ARG2 tip(~islo for + and -) mesto
//   * DIV MOD (named by the token)               ARG1 ARG2 tip(~islo) mesto
//   NOT, unary - (named by the token)            ARG tip(log, ~islo) mesto
//   :: (named by the token)                      ARG1(name) ARG2(object) mesto
//   SELECTOR ARG1 ARG2 mesto; INDEX ARG1 ARG2 mesto; CONLIST BODY mesto;
//   CONTREE BODY(selector, value, selector, value...) mesto; LAST RULE VAR (no place);
//   COPY ARG mesto; $$ ARG(T) mesto; VAR NAME; NULL mesto(the atom NULL);
//   CONSTANT    VAL mesto tip(~islo for a number) | ACONST (an atom constant)
//   Any node with a tip may carry mesto2; a comparison <, >, <=, >= with a typed operand
//   and a non-number other operand gives that operand mesto2 too, and so does a typed
//   FORALL IN expression.
// Patterns:
//   STARLIST    WORK_PL LABEL BODY DELIM_LABEL(LABEL - 1) DELIMITER
//   PLUSLIST    WORK_PL LABEL FLAG BODY DELIM_LABEL DELIMITER
//   FACULT      LABEL WORK_PL BODY
//   ALTERNATIVE metka_uspeha WORK_PL BODY(lists: label, then elements)
//   := +:= ...  tree named by the operator: VAR PAT
//   ATM         VAL mesto(ACONST index, absent for a number)
//   VAR NAME; NULL list (T); BLTIN_NAME list (number); EXPLODE/IMPLODE list (T);
//   RULENAME list (name); SPAT, VPAT list (expression)
//   LIST        NAME(prefix) WORK_PL BODY
//   TREE        NAME WORK_PL [LABEL] BODY(branch lists) [LOOP(VAR tree, elements)]
//   branch list (named "[" when optional): [label] ACONST index of the selector, elements
//   name prefix list NUM (number), list ATOM (ACONST index), a VAR tree, or the atom NULL
// Program tables (.KD4, unnamed tree): FL SUMLEX FLCUR TAB RULENUM LASTVAR CONST CROSS ACONST
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/lists_trees.h"
#include "runtime/object.h"
#include "runtime/tool_kit.h"

namespace krolt::trees {

// Every word of the vocabulary. Names follow the spelling; symbols are spelt out.
enum Word : int {
  // Kind names.
  kSTARLIST,
  kPLUSLIST,
  kFACULT,
  kALTERNATIVE,
  kVAR,
  kNULL,
  kATM,
  kBLTIN_NAME,
  kRULENAME,
  kSPAT,
  kVPAT,
  kLIST,
  kTREE,
  kNUM,
  kATOM,
  kOR,
  kAND,
  kSELECTOR,
  kINDEX,
  kFORALL,
  kLOOP,
  kBLTIN,
  kIMPLODE,
  kEXPLODE,
  kCALL,
  kASSGN,
  kIF,
  kOPEN,
  kPUT,
  kCLOSE,
  kCONLIST,
  kCONTREE,
  kLAST,
  kCOPY,
  kDollars,  // $$
  kCONSTANT,
  kLOAD,
  kSAVE,
  kRETURN,
  kPRINT,
  kBREAK,
  kFAIL,
  kNOT,
  kDIV,
  kMOD,
  kEqual,         // =
  kNotEqual,      // <>
  kGreater,       // >
  kLess,          // <
  kGreaterEqual,  // >=
  kLessEqual,     // <=
  kConcat,        // !.
  kListConcat,    // !!
  kTreeConcat,    // ++
  kPlus,          // +
  kMinus,         // -
  kTimes,         // *
  kNamed,         // ::
  kAssign,        // :=
  kAddAssign,     // +:=
  kTreeAssign,    // ++:=
  kConcatAssign,  // !.:=
  kListAssign,    // !!:=
  kOpenBracket,   // [  (an optional tree-pattern branch)
  kAt,            // @  (an output item)
  kPutLine,       // <<
  kPutRaw,        // <]
  // Selectors.
  kMAXWRK,
  kMAXPL,
  kMAX_FLAG,
  kMAXLABEL,
  kUSESUN,
  kBODY,
  kLABEL,
  kUSEVAR,
  kONFAIL,
  kWORK_PL,
  kDELIM_LABEL,
  kDELIMITER,
  kFLAG,
  kmetka_uspeha,
  kNAME,
  kPAT,
  kVAL,
  kmesto,
  kmesto2,
  ktip,
  kARG,
  kARG1,
  kARG2,
  kNOM,
  kARGS,
  kPL,
  kop,
  kpraw,
  klew,
  kCOND,
  kBRANCHES,
  kFILE_SPEC,
  karg,
  kBRANCHES_VAR,
  kIN,
  kRULE,
  kACONST,
  // Program tables.
  kFL,
  kSUMLEX,
  kFLCUR,
  kTAB,
  kRULENUM,
  kLASTVAR,
  kCONST,
  kCROSS,
  // Attribute values.
  kT,
  klog,
  kislo,  // ~islo
  kWordCount
};

// The spelling of a word.
std::string_view WordText(Word word);

// The A-value of a word's text. Valid while the atom space lives; SetUpWords must have run
// after the atom space was opened.
A WordValue(Word word);

// Interns every word (after the atom space is opened, and again after it is reopened).
void SetUpWords();

// --- Readers ---

// The value of the arc with the selector; NULL when there is none or node is no tree.
A Select(A node, Word selector);

// The A-value of the text of a node's name atom; 0 for an unnamed node or a non-list/tree.
A KindOf(A node);

// True when the node is named by the word.
bool IsKind(A node, Word kind);

// The value of a NUMBER, 0 for anything else.
std::int32_t NumberOf(A object);

// The tool kit's forms, named here too: the text of an atom object (ATOM, IDATOM, KEYWORD,
// TATOM, FATOM; empty for anything else) and a fresh NUMBER.
using krolt::NewNumber;
using krolt::TextOf;

// The elements of a list in order; empty for NULL or a non-list. The references stay valid
// until the object memory is rebuilt.
std::vector<A> ElementsOf(A list);

// The arcs of a tree in order (selector A-value, value).
std::vector<Arc> ArcsOf(A tree);

// --- Builders ---

struct ArcSpec {
  Word selector;
  A value;
};

// A tree named by name_object (an atom object, or NULL for an unnamed tree) with the arcs
// whose values are not NULL, in the order given; NULL when every value is NULL.
A MakeTree(A name_object, std::initializer_list<ArcSpec> arcs);

// Adds or replaces one arc (a NULL value changes nothing).
void SetArc(A& tree, Word selector, A value);

// A list named by name_object (NULL: unnamed) holding the elements; NULL when there are
// none.
A MakeList(A name_object, std::initializer_list<A> elements);

// A list with the name and no elements: a head whose element count is 0.
A MakeEmptyList(A name_object);

// Gives the list or tree the name atom name_object.
void SetName(A node, A name_object);

// The work place "wrk<i>" (an IDATOM) and the constant place "cnst[<k>]" (an ATOM).
A WorkPlace(std::int32_t i);
A ConstantPlace(std::int32_t k);

// Appending an arc without looking for its selector is the run-time library's.
using krolt::AppendArc;

}  // namespace krolt::trees
