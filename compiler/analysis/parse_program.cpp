// The top of the analysis parser: a module, the main rule, an ordinary rule with its
// branches, the pattern list of a branch, statement groups and statement sequences, the rule
// error reports with the error limit, and the "#name" progress at column 55.
#include <string_view>

#include "compiler/analysis/constants.h"
#include "compiler/analysis/parser.h"
#include "compiler/analysis/parser_internal.h"
#include "compiler/user_procedures.h"
#include "runtime/aspace.h"
#include "runtime/blocks.h"
#include "runtime/lists_trees.h"
#include "runtime/text_output.h"

namespace krolt::analysis {

namespace {

using trees::ArcSpec;
using trees::Word;

// The order must match the Keyword enum entry for entry, because ParseModule stores the atom of
// text k in keywords[k]: entry 0, ";", answers to kwSemicolon and entry 4, "ONFAIL", to kwOnfail.
// The array is sized by kwKeywordCount, so an enum value added without its text compiles and
// leaves an empty last entry.
constexpr std::string_view kKeywordTexts[kwKeywordCount] = {
    ";",        "##",   ";;", "/",  "ONFAIL", "IF",    "->",     "ELSIF", "FI",     "LOAD",
    "SAVE",     "OPEN", "<<", "<]", "@",      "CLOSE", "RETURN", "PRINT", "FORALL", "SELECTORS",
    "BRANCHES", "IN",   "DO", "OD", "LOOP",   "END",   "BREAK",  "FAIL",  "(",      ")",
    "OR",       "AND",  "=",  "<>", ">",      "<",     ">=",     "<=",    "!.",     "!!",
    "++",       "+",    "-",  "*",  "DIV",    "MOD",   "NOT",    "::",    ".",      "[",
    "]",        "(.",   ".)", "<.", ".>",     ",",     ":",      "LAST",  "COPY",   "$$",
    "(*",       "*)",   "(+", "+)", "!",      "<*",    "*>",     "S'",    "V'",     ":=",
};

// The ERR file: every error and abort message goes there.
void ErrText(std::string_view text, bool new_line, bool blank) {
  OUTATM(Acnst(kAcnstErr), text, new_line, blank);
}

// The progress at column 55 of the cursor's row: "#" and the rule's name.
void ShowRuleName(A name) {
  A unused = A_NULL;
  GoToColumn(55);
  USE_WRITE(Cnst(kCnstHash), A_NULL, A_NULL, unused);
  USE_WRITE(name, A_NULL, A_NULL, unused);
  USE_CLREOL(A_NULL, A_NULL, A_NULL, unused);
}

// Counts the rules entered in the tab index by NumberVariable. A rule that failed after its name
// was read keeps its entry and stays counted, and a name met twice counts once.
std::int32_t RuleCount(const Parser& p) {
  return p.state.tab.entries.size();
}

// R3: the main rule. A main rule that does not parse is reported and gives NULL.
A ParseMainRule(Parser& p) {
  std::size_t start = p.pos;
  const Token* token = TokenAt(p, p.pos);
  if (token != nullptr && token->type == RULEDESC) {
    A name = NameAtom(*token);
    ++p.pos;
    ShowRuleName(name);
    p.state.counters = MainRuleCounters(name);
    // T goes into both constant lists before the body is parsed, so constants first met in the
    // body get later positions.
    StartConstants(p.state, Cnst(kCnstT));
    // With a NULL variable this only makes the rule's entry in tab, so a rule without variables is
    // listed there too.
    NumberVariable(p.state, name, A_NULL);
    A body = ParseStatements(p);
    if (Take(p, kwEndRule)) {
      // The maxima are read only after the whole body has been parsed, since each statement may
      // still raise them.
      const RuleCounters& c = p.state.counters;
      return trees::MakeTree(
          name, {{trees::kMAXWRK, trees::NewNumber(c.max_work)},
                 {trees::kMAXPL, trees::NewNumber(c.max_cursor)},
                 {trees::kMAX_FLAG, c.flags_counted ? trees::NewNumber(c.max_flag) : A_NULL},
                 {trees::kMAXLABEL, trees::NewNumber(c.label)},
                 {trees::kBODY, body}});
    }
  }
  p.pos = start;
  p.state.counters.rule_name = A_NULL;
  ErrText("ERROR:  COMPILATION ERROR IN MAIN  RULE OF PROGRAM", true, true);
  ErrText("        TRY CHECK IT", true, true);
  return A_NULL;
}

// R26: a branch; it always succeeds.
A ParseBranch(Parser& p) {
  // USEVAR belongs to one branch: the outer set is put aside, UseVariable fills an empty one while
  // the patterns and the ONFAIL part are parsed, and the outer set comes back once the tree has
  // taken the new one.
  A outer_usevar = p.state.usevar;
  p.state.usevar = A_NULL;
  A body = ParsePatternList(p);
  A onfail = A_NULL;
  if (Take(p, kwOnfail)) onfail = ParseStatements(p);
  // Drawn after the contents, so a branch has a higher label than the statements inside it: if its
  // one IF drew label 1, the branch gets 2.
  A label = DrawLabel(p.state);
  A branch = trees::MakeTree(A_NULL, {{trees::kLABEL, label},
                                      {trees::kUSEVAR, p.state.usevar},
                                      {trees::kBODY, body},
                                      {trees::kONFAIL, onfail}});
  p.state.usevar = outer_usevar;
  return branch;
}

// R24: an ordinary rule. A rule that does not parse is reported and gives NULL; false once
// the error count passes 2.
bool ParseRule(Parser& p, A& rule) {
  rule = A_NULL;
  bool outer_usesun = p.state.usesun;
  A outer_name = p.state.counters.rule_name;
  // Cleared so that USESUN tells about this rule alone; every way out below puts the caller's
  // value back.
  p.state.usesun = false;
  p.state.counters.rule_name = A_NULL;
  std::size_t start = p.pos;
  A name = A_NULL;
  const Token* token = TokenAt(p, p.pos);
  if (token != nullptr && token->type == RULEDESC) {
    name = NameAtom(*token);
    ++p.pos;
    ShowRuleName(name);
    // The counters start anew for each rule and then run on through all its branches, so labels do
    // not repeat from one branch to the next.
    p.state.counters = RuleCountersFor(name);
    NumberVariable(p.state, name, A_NULL);
    A branches = A_NULL;
    // ParseBranch always succeeds, so a name followed directly by "##" still gives a rule, with
    // one branch whose body is NULL.
    LCONC(branches, ParseBranch(p));
    while (Take(p, kwBranchSeparator)) LCONC(branches, ParseBranch(p));
    if (Take(p, kwEndRule)) {
      const RuleCounters& c = p.state.counters;
      rule = trees::MakeTree(name, {{trees::kMAXWRK, trees::NewNumber(c.max_work)},
                                    {trees::kMAXLABEL, trees::NewNumber(c.label)},
                                    {trees::kMAX_FLAG, trees::NewNumber(c.max_flag)},
                                    {trees::kUSESUN, p.state.usesun ? Cnst(kCnstT) : A_NULL},
                                    {trees::kMAXPL, trees::NewNumber(c.max_cursor)},
                                    {trees::kBODY, branches}});
      p.state.usesun = outer_usesun;
      p.state.counters.rule_name = outer_name;
      return true;
    }
  }
  p.pos = start;
  p.state.usesun = false;
  ErrText("ERROR : COMPILATION ERROR IN KROLT, RULE #", true, false);
  OUTXT(Acnst(kAcnstErr), name, false, false);
  ErrText(" NUMBER ", false, true);
  // The number is the size of tab, which already includes this rule when its name was read.
  OUTXT(Acnst(kAcnstErr), trees::NewNumber(RuleCount(p)), false, true);
  ErrText("        TRY CHECK IT", true, true);
  // Each failed call has to raise the count: the cursor is back at the start of the rule, so only
  // the count lets the loop in ParseModule end.
  ++p.errors;
  p.state.usesun = outer_usesun;
  p.state.counters.rule_name = outer_name;
  // Starting from 0, the first two failures return true with a NULL rule, and the third brings the
  // count to 3 and stops the parse.
  if (p.errors > 2) {
    ErrText("COMPILATION ABORTED - TOO MUCH (>2) ERRORS", true, true);
    return false;
  }
  return true;
}

// One statement group: "/", statements, "/"; the statements go into list.
bool ParseGroup(Parser& p, A& list) {
  if (!Take(p, kwSlash)) return false;
  A statements = ParseStatements(p);
  if (AtEnd(p) || !Take(p, kwSlash)) return false;
  // Appended only after the closing slash is found, so a failed group leaves the list as it was.
  // Two slashes with nothing between them succeed and add nothing.
  AppendAll(list, statements);
  return true;
}

}  // namespace

A NameAtom(const Token& token) {
  A atom = A_NULL;
  MKATOM(token.text, IDATOM, atom);
  return atom;
}

A Node(Word kind, std::initializer_list<ArcSpec> arcs) {
  return trees::MakeTree(KindObject(kind), arcs);
}

A NewWorkPlace(Parser& p) {
  return trees::WorkPlace(trees::NumberOf(DrawWorkPlace(p.state)));
}

A VarTree(A name) {
  return Node(trees::kVAR, {{trees::kNAME, name}});
}

void AppendAll(A& list, A elements) {
  for (A element : trees::ElementsOf(elements)) LCONC(list, element);
}

bool ParseStatement(Parser& p, A& statement) {
  Nesting nesting(p);
  // Work places are reused from statement to statement, while max_work keeps the peak: after one
  // statement draws 1, 2, 3 and the next draws only 1, the maximum is still 3. Statements nested
  // in a body reset the counter as well.
  p.state.counters.work = 0;
  std::size_t start = p.pos;
  bool (*const alternatives[])(Parser&, A&) = {ParseControlStatement, ParseSimpleStatement,
                                               ParseCallOrAssignment};
  for (auto alternative : alternatives) {
    p.pos = start;
    if (alternative(p, statement)) return true;
  }
  p.pos = start;
  statement = A_NULL;
  return false;
}

A ParseStatements(Parser& p) {
  A list = A_NULL;
  A statement = A_NULL;
  if (ParseStatement(p, statement)) {
    LCONC(list, statement);
    while (Take(p, kwSemicolon)) {
      // After a semicolon with no statement behind it the cursor stays past that semicolon, as
      // ParseStatement returns only to its own start.
      if (!ParseStatement(p, statement)) break;
      LCONC(list, statement);
    }
  }
  // Matters when no statement was found or the loop broke off: it accepts a lone ";" or the second
  // one of two in a row.
  Take(p, kwSemicolon);
  return list;
}

bool ParseStatementGroups(Parser& p, A& list) {
  list = A_NULL;
  A groups = A_NULL;
  std::size_t start = p.pos;
  if (!ParseGroup(p, groups)) {
    p.pos = start;
    return false;
  }
  for (;;) {
    // Marks the end of the last whole group; a slash that does not open another complete group is
    // left for the caller.
    std::size_t complete = p.pos;
    if (!IsKeyword(p, kwSlash) || !ParseGroup(p, groups)) {
      p.pos = complete;
      break;
    }
  }
  list = groups;
  return true;
}

A ParsePatternList(Parser& p) {
  A list = A_NULL;
  while (!AtEnd(p)) {
    A element = A_NULL;
    // The statements of groups are spliced flat into the list, where a pattern adds one element.
    // Each success takes at least the two slashes or a pattern.
    if (ParseStatementGroups(p, element)) {
      AppendAll(list, element);
    } else if (ParsePattern(p, element)) {
      LCONC(list, element);
    } else {
      break;
    }
  }
  return list;
}

bool ParseModule(TableState& state, A tokens, bool main_module, int& error_count, A& rules) {
  Parser p{state, {}, 0, 0, error_count, {}, {}};
  // Keywords are turned into atoms once, so KeywordAt can compare A-values instead of characters.
  for (int k = 0; k < kwKeywordCount; ++k) p.keywords[k] = PutAtom(kKeywordTexts[k]);
  SetUpBuiltins(p);
  for (A object : trees::ElementsOf(tokens)) {
    const AtomDescriptor* d = Read(object).SAD;
    Token token{object, d->DTYPE, A_NULL, 0};
    // Numbers and SPECDESC objects carry a value and leave the text NULL; the other types carry a
    // name.
    if (d->DTYPE == NUMBER || d->DTYPE == SPECDESC) {
      token.value = d->VAL;
    } else {
      token.text = d->NAME;
    }
    p.tokens.push_back(token);
  }
  // Every rule overwrites the counters, so the caller's are saved whole here and restored after
  // the last rule.
  RuleCounters outer = state.counters;
  rules = A_NULL;
  if (main_module) LCONC(rules, ParseMainRule(p));
  while (!AtEnd(p)) {
    A rule = A_NULL;
    if (!ParseRule(p, rule)) break;
    LCONC(rules, rule);
  }
  state.counters = outer;
  // Tokens left over mean that the loop was broken off, and the rules gathered so far are then
  // dropped.
  if (AtEnd(p)) return true;
  rules = A_NULL;
  return false;
}

}  // namespace krolt::analysis
