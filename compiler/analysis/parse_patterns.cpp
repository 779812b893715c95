// Patterns of the analysis parser: iterative, optional and alternative patterns, patterns
// with an assignment prefix, atoms, variables, built-in and rule-name patterns, the S' and V'
// expression patterns, and list and tree patterns with their name prefixes and branches.
#include <array>
#include <string_view>

#include "compiler/analysis/constants.h"
#include "compiler/analysis/parser_internal.h"
#include "runtime/aspace.h"
#include "runtime/blocks.h"
#include "runtime/builtins.h"
#include "runtime/lists_trees.h"

namespace krolt::analysis {

namespace {

using namespace trees;

struct BuiltinEntry {
  std::string_view name;
  std::int32_t number;
};

// The numbers go into the tree as they stand: LEN alone as a pattern becomes a BLTIN_NAME list
// holding 15. They have gaps, so an entry's place in the table means nothing. EXPLODE and IMPLODE
// have no entry; the parsers compare their names directly.
constexpr BuiltinEntry kBuiltins[] = {
    {"ATOM", 3},        {"NUMBER", 4},       {"IDENT", 5},        {"LIST", 6},
    {"TREE", 7},        {"TATOM", 8},        {"FATOM", 9},        {"_KEYWORD", 10},
    {"_SPECDESC", 11},  {"_VARNAME", 12},    {"_RULENAME", 14},   {"LEN", 15},
    {"_RULETOATM", 16}, {"_VARNTOATM", 17},  {"DEBUG", 19},       {"_SPECTODSC", 20},
    {"_CONTENT2", 21},  {"CHR", 22},         {"PARM", 23},        {"_TOTATOM", 24},
    {"ORD", 25},        {"REZZZERVED1", 26}, {"REZZZERVED2", 27},
};

// Declared ahead because the forms below recurse through it: a delimiter is a simple pattern, and
// a simple pattern may hold lists, trees and iterations again.
bool ParseSimplePattern(Parser& p, A& pattern);

// The end of an iterative pattern: its closing keyword, or "*" or "+", a delimiter and ")".
// The delimiter's label is drawn after its ")".
bool ParseIterationEnd(Parser& p, Keyword close, Keyword separator, A& delimiter, A& label) {
  // With a plain closing keyword the delimiter and its label stay as the caller set them, so both
  // arcs of the node are NULL together.
  if (Take(p, close)) return true;
  if (!Take(p, separator) || !ParseSimplePattern(p, delimiter) || !Take(p, kwParenClose)) {
    return false;
  }
  label = DrawLabel(p.state);
  return true;
}

// On failure the position is left wherever parsing stopped. ParsePattern and ParseGroupedPattern
// put it back before they try the next form, so a new caller must do the same.
bool ParseStarList(Parser& p, A& pattern) {
  if (!Take(p, kwStarOpen)) return false;
  A cursor = DrawCursor(p.state);
  A body = ParsePatternList(p);
  A delimiter = A_NULL;
  A delimiter_label = A_NULL;
  if (!ParseIterationEnd(p, kwStarClose, kwTimes, delimiter, delimiter_label)) return false;
  // The cursor number is held while the body and the delimiter are parsed and given back only now,
  // because the patterns inside draw numbers of their own.
  GiveBackCursor(p.state);
  A label = DrawLabel(p.state);
  pattern = Node(kSTARLIST, {{kWORK_PL, cursor},
                             {kLABEL, label},
                             {kBODY, body},
                             {kDELIM_LABEL, delimiter_label},
                             {kDELIMITER, delimiter}});
  return true;
}

bool ParsePlusList(Parser& p, A& pattern) {
  if (!Take(p, kwPlusOpen)) return false;
  A cursor = DrawCursor(p.state);
  // Unlike the star list, this form also holds a flag number for as long as its cursor, and the
  // node carries both.
  A flag = DrawFlag(p.state);
  A body = ParsePatternList(p);
  A delimiter = A_NULL;
  A delimiter_label = A_NULL;
  if (!ParseIterationEnd(p, kwPlusClose, kwPlus, delimiter, delimiter_label)) return false;
  GiveBackCursor(p.state);
  GiveBackFlag(p.state);
  A label = DrawLabel(p.state);
  pattern = Node(kPLUSLIST, {{kWORK_PL, cursor},
                             {kLABEL, label},
                             {kFLAG, flag},
                             {kBODY, body},
                             {kDELIM_LABEL, delimiter_label},
                             {kDELIMITER, delimiter}});
  return true;
}

bool ParseOptional(Parser& p, A& pattern) {
  if (!Take(p, kwBracketOpen)) return false;
  A cursor = DrawCursor(p.state);
  A body = ParsePatternList(p);
  if (!Take(p, kwBracketClose)) return false;
  GiveBackCursor(p.state);
  A label = DrawLabel(p.state);
  pattern = Node(kFACULT, {{kLABEL, label}, {kWORK_PL, cursor}, {kBODY, body}});
  return true;
}

// The list of one alternative: its label, then its elements.
A Alternative(A label, A elements) {
  A list = A_NULL;
  LCONC(list, label);
  AppendAll(list, elements);
  return list;
}

// R4 step 4: "(" pattern lists separated by "!" ")"; the cursor number is given back.
bool ParseAlternatives(Parser& p, A& pattern) {
  if (!Take(p, kwParenOpen)) return false;
  A cursor = DrawCursor(p.state);
  A body = A_NULL;
  do {
    // Parsing the elements in a statement of their own fixes the order of the draws: labels inside
    // an alternative are drawn before the alternative's own label, and the success label of the
    // whole pattern comes last.
    A elements = ParsePatternList(p);
    LCONC(body, Alternative(DrawLabel(p.state), elements));
  } while (Take(p, kwBang));
  if (!Take(p, kwParenClose)) return false;
  A success = DrawLabel(p.state);
  GiveBackCursor(p.state);
  pattern = Node(kALTERNATIVE, {{kmetka_uspeha, success}, {kWORK_PL, cursor}, {kBODY, body}});
  return true;
}

// An optional statement group, its statements appended to list.
void OptionalGroup(Parser& p, A& list) {
  A statements = A_NULL;
  if (ParseStatementGroups(p, statements)) AppendAll(list, statements);
}

// Statements of a group, a pattern, statements of a group: appended to list. False when the
// pattern is missing. The pattern is a repetition, an option or one with optional prefix:
// the checker takes any one element as a tree branch's value or an alternative's part.
bool ParseGroupedPattern(Parser& p, A& list) {
  OptionalGroup(p, list);
  A pattern = A_NULL;
  // The start is taken after the leading statements, so a failure leaves the position behind them,
  // with the statements already in the list. Callers drop that list and restore their own earlier
  // position.
  std::size_t start = p.pos;
  // A "(" group has no entry of its own here. It is still reached through ParsePrefixedPattern,
  // whose simple pattern ends with ParseSimpleAlternatives.
  bool (*const forms[])(Parser&, A&) = {ParseStarList, ParsePlusList, ParseOptional,
                                        ParsePrefixedPattern};
  bool parsed = false;
  for (auto form : forms) {
    p.pos = start;
    parsed = form(p, pattern);
    if (parsed) break;
  }
  if (!parsed) {
    p.pos = start;
    return false;
  }
  LCONC(list, pattern);
  OptionalGroup(p, list);
  return true;
}

// R8 step 8: "(" grouped patterns separated by "!" ")"; this form keeps its cursor number.
bool ParseSimpleAlternatives(Parser& p, A& pattern) {
  if (!Take(p, kwParenOpen)) return false;
  A cursor = DrawCursor(p.state);
  A body = A_NULL;
  for (;;) {
    std::size_t start = p.pos;
    A elements = A_NULL;
    if (!ParseGroupedPattern(p, elements)) {
      // Going back to the start of this part also undoes its leading statements, and the check for
      // ")" then decides. An empty "(" ")" thus gives a node with a NULL body, while statements
      // without a pattern make the whole form fail.
      p.pos = start;
      break;
    }
    LCONC(body, Alternative(DrawLabel(p.state), elements));
    if (!Take(p, kwBang)) break;
  }
  if (!Take(p, kwParenClose)) return false;
  A success = DrawLabel(p.state);
  pattern = Node(kALTERNATIVE, {{kmetka_uspeha, success}, {kWORK_PL, cursor}, {kBODY, body}});
  return true;
}

// R11: a name prefix, only when "::" follows its first token.
bool ParseNamePrefix(Parser& p, A& prefix) {
  if (!KeywordAt(p, p.pos + 1, kwNamed)) return false;
  const Token& token = p.tokens[p.pos];
  if (PlainAtomAt(p, p.pos)) {
    if (token.type == NUMBER) {
      prefix = MakeList(KindObject(kNUM), {token.object});
    } else {
      prefix = MakeList(KindObject(kATOM), {ConstantPosition(p.state, token.object, true)});
    }
  } else if (VariableAt(p, p.pos)) {
    A name = NameAtom(token);
    NumberVariable(p.state, p.state.counters.rule_name, name);
    UseVariable(p.state, name);
    prefix = VarTree(name);
  } else if (NullAt(p, p.pos)) {
    prefix = KindObject(kNULL);
  } else {
    return false;
  }
  p.pos += 2;
  return true;
}

bool ParseListPattern(Parser& p, A& pattern) {
  A prefix = A_NULL;
  // The result is ignored because the prefix is optional: without one, prefix stays NULL and so
  // does the NAME arc.
  ParseNamePrefix(p, prefix);
  if (!Take(p, kwListOpen)) return false;
  A cursor = DrawCursor(p.state);
  A body = ParsePatternList(p);
  if (!Take(p, kwListClose)) return false;
  GiveBackCursor(p.state);
  pattern = Node(kLIST, {{kNAME, prefix}, {kWORK_PL, cursor}, {kBODY, body}});
  return true;
}

// R12: one branch of a tree pattern.
bool ParseTreeBranch(Parser& p, A& branch) {
  A list = A_NULL;
  bool optional = Take(p, kwBracketOpen);
  if (optional) LCONC(list, DrawLabel(p.state));
  if (!TypeAt(p, p.pos, IDATOM)) return false;
  LCONC(list, ConstantPosition(p.state, p.tokens[p.pos++].object, true));
  if (!Take(p, kwColon) || !ParseGroupedPattern(p, list)) return false;
  Take(p, kwBracketClose);
  // This name is what tells the two layouts apart: in a list so named the first element is a
  // label, otherwise it is the selector's position.
  if (optional) SetName(list, KindObject(kOpenBracket));
  branch = list;
  return true;
}

bool ParseTreePattern(Parser& p, A& pattern) {
  A prefix = A_NULL;
  ParseNamePrefix(p, prefix);
  if (!Take(p, kwTreeOpen)) return false;
  A cursor = DrawCursor(p.state);
  A body = A_NULL;
  std::size_t before = p.pos;
  A branch = A_NULL;
  if (ParseTreeBranch(p, branch)) {
    LCONC(body, branch);
    for (;;) {
      // The position is noted before the comma, so a comma with no branch after it is put back.
      // The closing keyword is then not found and the whole pattern fails.
      before = p.pos;
      if (!Take(p, kwComma) || !ParseTreeBranch(p, branch)) {
        p.pos = before;
        break;
      }
      LCONC(body, branch);
    }
  } else {
    p.pos = before;
  }
  if (!Take(p, kwTreeClose)) return false;
  GiveBackCursor(p.state);
  pattern = Node(kTREE, {{kNAME, prefix}, {kWORK_PL, cursor}, {kBODY, body}});
  return true;
}

// The node is of the same kind as a plain tree pattern and differs by its LABEL and LOOP arcs.
// LOOP holds the variable's tree and then the elements of its grouped pattern.
bool ParseIterativeTreePattern(Parser& p, A& pattern) {
  A prefix = A_NULL;
  ParseNamePrefix(p, prefix);
  if (!Take(p, kwLoopOpen)) return false;
  A cursor = DrawCursor(p.state);
  A body = A_NULL;
  for (;;) {
    std::size_t before = p.pos;
    A branch = A_NULL;
    // Each branch before the variable must end with a comma. The variable is not an IDATOM, so it
    // fails as a branch and ends the loop with the position back on it; with no branches before it
    // the body stays NULL.
    if (!ParseTreeBranch(p, branch) || !Take(p, kwComma)) {
      p.pos = before;
      break;
    }
    LCONC(body, branch);
  }
  if (!VariableAt(p, p.pos)) return false;
  A name = NameAtom(p.tokens[p.pos++]);
  NumberVariable(p.state, p.state.counters.rule_name, name);
  UseVariable(p.state, name);
  A loop = A_NULL;
  LCONC(loop, VarTree(name));
  if (!Take(p, kwColon) || !ParseGroupedPattern(p, loop) || !Take(p, kwLoopClose)) return false;
  GiveBackCursor(p.state);
  A label = DrawLabel(p.state);
  pattern = Node(
      kTREE, {{kNAME, prefix}, {kWORK_PL, cursor}, {kLABEL, label}, {kBODY, body}, {kLOOP, loop}});
  return true;
}

bool ParseStructurePattern(Parser& p, A& pattern) {
  std::size_t start = p.pos;
  // All three forms start with the same optional prefix and each reads it afresh, so for one token
  // the variable may be numbered and marked as used more than once.
  for (auto alternative : {ParseListPattern, ParseTreePattern, ParseIterativeTreePattern}) {
    p.pos = start;
    if (alternative(p, pattern)) return true;
  }
  return false;
}

bool ParseNullPattern(Parser& p, A& pattern) {
  if (!NullAt(p, p.pos)) return false;
  ++p.pos;
  pattern = MakeList(KindObject(kNULL), {Cnst(kCnstT)});
  return true;
}

bool ParseAtomPattern(Parser& p, A& pattern) {
  if (!PlainAtomAt(p, p.pos)) return false;
  const Token& token = p.tokens[p.pos++];
  // A number is carried by VAL alone and its mesto stays NULL; another atom gets its constant
  // position there.
  A index = token.type == NUMBER ? A_NULL : ConstantPosition(p.state, token.object, true);
  pattern = Node(kATM, {{kVAL, token.object}, {kmesto, index}});
  return true;
}

// The variable is numbered but not marked as used, unlike a variable in a name prefix or in an
// expression.
bool ParseVariablePattern(Parser& p, A& pattern) {
  if (!VariableAt(p, p.pos)) return false;
  A name = NameAtom(p.tokens[p.pos++]);
  NumberVariable(p.state, p.state.counters.rule_name, name);
  pattern = VarTree(name);
  return true;
}

bool ParseRulePattern(Parser& p, A& pattern) {
  if (!TypeAt(p, p.pos, RULEDESC)) return false;
  const Token& token = p.tokens[p.pos++];
  A name = NameAtom(token);
  std::int32_t number = 0;
  // Built-in names are tested first, then EXPLODE and IMPLODE, so only the remaining names are
  // recorded as calls of rules.
  if (BuiltinNumber(p, token.text, number)) {
    pattern = MakeList(KindObject(kBLTIN_NAME), {NewNumber(number)});
  } else if (token.text == WordValue(kEXPLODE) || token.text == WordValue(kIMPLODE)) {
    pattern = MakeList(name, {Cnst(kCnstT)});
  } else {
    RecordCall(p.state, name);
    pattern = MakeList(KindObject(kRULENAME), {name});
  }
  return true;
}

// S'( expression ) and V'( expression ).
bool ParseExpressionPattern(Parser& p, A& pattern) {
  bool s = IsKeyword(p, kwSPattern);
  if (!s && !IsKeyword(p, kwVPattern)) return false;
  ++p.pos;
  if (!Take(p, kwParenOpen)) return false;
  // The work count starts again at 0 before the expression is parsed, so its places do not run on
  // from those of an earlier expression.
  p.state.counters.work = 0;
  A expression = A_NULL;
  if (!ParseExpression(p, expression) || !Take(p, kwParenClose)) return false;
  pattern = MakeList(KindObject(s ? kSPAT : kVPAT), {expression});
  return true;
}

// R8: a simple pattern.
bool ParseSimplePattern(Parser& p, A& pattern) {
  Nesting nesting(p);
  std::size_t start = p.pos;
  // Structures must come first: their name prefix may be an atom, a variable or NULL, and the
  // later entries would take that token alone and leave the "::" unread.
  bool (*const alternatives[])(Parser&, A&) = {
      ParseStructurePattern, ParseNullPattern,       ParseAtomPattern,       ParseVariablePattern,
      ParseRulePattern,      ParseExpressionPattern, ParseSimpleAlternatives};
  for (auto alternative : alternatives) {
    p.pos = start;
    if (alternative(p, pattern)) return true;
  }
  p.pos = start;
  pattern = A_NULL;
  return false;
}

}  // namespace

bool ParsePattern(Parser& p, A& pattern) {
  Nesting nesting(p);
  std::size_t start = p.pos;
  // ParseAlternatives comes before ParsePrefixedPattern, so an unprefixed "(" is first read with
  // full pattern lists in its parts. Only if that fails does it reach ParseSimpleAlternatives,
  // which takes one pattern with statements around it per part.
  bool (*const alternatives[])(Parser&, A&) = {ParseStarList, ParsePlusList, ParseOptional,
                                               ParseAlternatives, ParsePrefixedPattern};
  for (auto alternative : alternatives) {
    p.pos = start;
    if (alternative(p, pattern)) return true;
  }
  p.pos = start;
  pattern = A_NULL;
  return false;
}

bool ParsePrefixedPattern(Parser& p, A& pattern) {
  std::size_t start = p.pos;
  A name = A_NULL;
  A op = A_NULL;
  if (VariableAt(p, p.pos)) {
    name = NameAtom(p.tokens[p.pos++]);
    NumberVariable(p.state, p.state.counters.rule_name, name);
    if (!ParseAssignmentOperator(p, op)) {
      // A variable without an assignment operator is no prefix. It is put back and read again by
      // ParseSimplePattern, as a variable pattern or as the name before "::".
      p.pos = start;
      name = A_NULL;
    }
  }
  A simple = A_NULL;
  if (!ParseSimplePattern(p, simple)) {
    p.pos = start;
    return false;
  }
  if (op == A_NULL) {
    pattern = simple;
    return true;
  }
  // Plain assignment does not count as a use of the variable, but the joined operators such as
  // "+:=" do.
  if (Read(op).SAD->NAME != WordValue(kAssign)) UseVariable(p.state, name);
  pattern = MakeTree(op, {{kVAR, VarTree(name)}, {kPAT, simple}});
  return true;
}

bool ParseAssignmentOperator(Parser& p, A& op) {
  if (IsKeyword(p, kwAssign)) {
    op = p.tokens[p.pos++].object;
    return true;
  }
  for (Keyword k : {kwPlus, kwTreeConcat, kwConcat, kwListConcat}) {
    // Both tokens are needed: "+" followed by the assignment sign becomes the single atom "+:="
    // and the position moves by two. A lone "+" is left in place, since after a variable it may
    // open the delimiter of a plus list.
    if (IsKeyword(p, k) && KeywordAt(p, p.pos + 1, kwAssign)) {
      A joined = PutAtom(AtomText(p.keywords[k]) + ":=");
      MKATOM(joined, ATOM, op);
      p.pos += 2;
      return true;
    }
  }
  return false;
}

// When the name is not found, number is left untouched. ParseBuiltinCall relies on this, as it
// goes on with its own 0 for EXPLODE.
bool BuiltinNumber(const Parser& p, A text, std::int32_t& number) {
  auto found = p.builtins.find(text);
  if (found == p.builtins.end()) return false;
  number = found->second;
  return true;
}

// Must run before parsing, since with an empty table every built-in name except EXPLODE and
// IMPLODE would be taken for an ordinary rule. The keys are atom A-values, so token texts are
// looked up without comparing characters.
void SetUpBuiltins(Parser& p) {
  for (const BuiltinEntry& entry : kBuiltins) p.builtins[PutAtom(entry.name)] = entry.number;
}

}  // namespace krolt::analysis
