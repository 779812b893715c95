// What the parts of the analysis parser share: the token walk, the keywords, the nesting
// guard and the rules of one part called by another.
#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "compiler/analysis/tables.h"
#include "compiler/trees.h"
#include "platform/halt.h"
#include "runtime/object.h"

namespace krolt::analysis {

// The keywords and symbols the parser looks for.
enum Keyword : int {
  kwSemicolon,
  kwEndRule,
  kwBranchSeparator,  // ;;
  kwSlash,
  kwOnfail,
  kwIf,
  kwArrow,
  kwElsif,
  kwFi,
  kwLoad,
  kwSave,
  kwOpen,
  kwPutLine,
  kwPutRaw,
  kwAt,
  kwClose,
  kwReturn,
  kwPrint,
  kwForall,
  kwSelectors,
  kwBranches,
  kwIn,
  kwDo,
  kwOd,
  kwLoop,
  kwEnd,
  kwBreak,
  kwFail,
  kwParenOpen,
  kwParenClose,
  kwOr,
  kwAnd,
  kwEqual,
  kwNotEqual,
  kwGreater,
  kwLess,
  kwGreaterEqual,
  kwLessEqual,
  kwConcat,      // !.
  kwListConcat,  // !!
  kwTreeConcat,  // ++
  kwPlus,
  kwMinus,
  kwTimes,
  kwDiv,
  kwMod,
  kwNot,
  kwNamed,  // ::
  kwDot,
  kwBracketOpen,
  kwBracketClose,
  kwListOpen,   // (.
  kwListClose,  // .)
  kwTreeOpen,   // <.
  kwTreeClose,  // .>
  kwComma,
  kwColon,
  kwLast,
  kwCopy,
  kwDollars,
  kwStarOpen,   // (*
  kwStarClose,  // *)
  kwPlusOpen,   // (+
  kwPlusClose,  // +)
  kwBang,
  kwLoopOpen,   // <*
  kwLoopClose,  // *>
  kwSPattern,   // S'
  kwVPattern,   // V'
  kwAssign,
  kwKeywordCount
};

// One token as the parser reads it: the token object, its descriptor type and the A-value of
// its text (0 for a number or NULL).
struct Token {
  A object;
  std::uint8_t type;
  A text;
  std::int32_t value;  // a number's value; the second unit of NULL
};

struct Parser {
  TableState& state;
  std::vector<Token> tokens;
  std::size_t pos = 0;
  int depth = 0;
  int& errors;
  A keywords[kwKeywordCount] = {};
  std::unordered_map<A, std::int32_t> builtins;  // built-in rule names to their numbers
};

// Counts the nesting of statements, expressions and patterns; past the platform's guard the
// program ends with the stack-overflow report.
struct Nesting {
  explicit Nesting(Parser& p) : parser(p) { platform::CheckRecursionDepth(++parser.depth); }
  ~Nesting() { --parser.depth; }
  Nesting(const Nesting&) = delete;
  Nesting& operator=(const Nesting&) = delete;
  Parser& parser;
};

// --- The token walk ---

inline bool AtEnd(const Parser& p) {
  return p.pos >= p.tokens.size();
}
inline const Token* TokenAt(const Parser& p, std::size_t i) {
  return i < p.tokens.size() ? &p.tokens[i] : nullptr;
}
// True when token i is the keyword.
inline bool KeywordAt(const Parser& p, std::size_t i, Keyword keyword) {
  const Token* t = TokenAt(p, i);
  return t != nullptr && t->type == KEYWORD && t->text == p.keywords[keyword];
}
inline bool IsKeyword(const Parser& p, Keyword keyword) {
  return KeywordAt(p, p.pos, keyword);
}
// Takes the keyword when it is the current token.
inline bool Take(Parser& p, Keyword keyword) {
  if (!IsKeyword(p, keyword)) return false;
  ++p.pos;
  return true;
}

constexpr bool IsVariableType(int type) {
  return type >= VARDESC && type <= RESVARDESC;
}
// The built-in ATOM as a pattern: an atom of any kind, a number included.
constexpr bool IsAtomType(int type) {
  return type >= ATOM && type <= FATOM;
}
inline bool TypeAt(const Parser& p, std::size_t i, int type) {
  const Token* t = TokenAt(p, i);
  return t != nullptr && t->type == type;
}
inline bool VariableAt(const Parser& p, std::size_t i) {
  const Token* t = TokenAt(p, i);
  return t != nullptr && IsVariableType(t->type);
}
inline bool NullAt(const Parser& p, std::size_t i) {
  const Token* t = TokenAt(p, i);
  return t != nullptr && t->type == SPECDESC && t->value == 0;
}
// An atom that is not a keyword.
inline bool PlainAtomAt(const Parser& p, std::size_t i) {
  const Token* t = TokenAt(p, i);
  return t != nullptr && IsAtomType(t->type) && t->type != KEYWORD;
}

// A new IDATOM of a rule or variable token's name (_RULETOATM, _VARNTOATM).
A NameAtom(const Token& token);

// A node named by the kind atom of the pass.
A Node(trees::Word kind, std::initializer_list<trees::ArcSpec> arcs);
// The work place atom of a newly drawn work place.
A NewWorkPlace(Parser& p);
// The VAR tree naming a variable (NULL for NULL).
A VarTree(A name);
// Appends every element of a list to another.
void AppendAll(A& list, A elements);

// --- Rules of one part used by another ---

bool ParseStatement(Parser& p, A& statement);         // R30
bool ParseControlStatement(Parser& p, A& statement);  // R31: IF, LOAD, SAVE, OPEN, output, CLOSE
bool ParseSimpleStatement(Parser& p, A& statement);   // R22: RETURN ... FAIL
bool ParseCallOrAssignment(Parser& p, A& statement);  // R23
A ParseStatements(Parser& p);                         // a statement sequence
bool ParseStatementGroups(Parser& p, A& list);        // R28
A ParsePatternList(Parser& p);                        // R27
bool ParseExpression(Parser& p, A& expression);       // R15
// R33 step 5 and R23 step 1-2: a built-in call "#name(" with its node, or false.
bool ParseBuiltinCall(Parser& p, bool in_expression, A& node);
// R33 step 6 and R23: a rule call "#name(" arguments ")".
bool ParseRuleCall(Parser& p, bool in_expression, A& node);
bool ParsePattern(Parser& p, A& pattern);          // R4
bool ParsePrefixedPattern(Parser& p, A& pattern);  // R6
bool ParseAssignmentOperator(Parser& p, A& op);    // R7
// R14: the number of the built-in rule named text.
bool BuiltinNumber(const Parser& p, A text, std::int32_t& number);
void SetUpBuiltins(Parser& p);
void SecondWorkPlace(Parser& p, A expression);  // R35

}  // namespace krolt::analysis
