// Statements of the analysis parser: IF, LOAD, SAVE, OPEN, output, CLOSE, RETURN, PRINT,
// FORALL, LOOP, BREAK, FAIL, built-in and rule calls, and assignments.
#include "compiler/analysis/constants.h"
#include "compiler/analysis/parser_internal.h"
#include "runtime/aspace.h"
#include "runtime/lists_trees.h"

namespace krolt::analysis {

namespace {

using namespace trees;

// IF: the label is drawn when "IF" is read, before any condition.
bool ParseIf(Parser& p, A& statement) {
  // Like the other alternatives here, it may return false with the cursor already moved, since
  // FirstOf puts it back. A label drawn before the failure is not returned, so label numbers can
  // have gaps.
  if (!Take(p, kwIf)) return false;
  A label = DrawLabel(p.state);
  A branches = A_NULL;
  A condition = A_NULL;
  if (!ParseExpression(p, condition) || !Take(p, kwArrow)) return false;
  LCONC(branches, MakeTree(A_NULL, {{kCOND, condition}, {kBODY, ParseStatements(p)}}));
  while (IsKeyword(p, kwElsif)) {
    std::size_t before = p.pos;
    ++p.pos;
    if (!ParseExpression(p, condition) || !Take(p, kwArrow)) {
      // Back at ELSIF, the test for FI below fails, so one bad ELSIF condition makes the whole IF
      // fail.
      p.pos = before;
      break;
    }
    LCONC(branches, MakeTree(A_NULL, {{kCOND, condition}, {kBODY, ParseStatements(p)}}));
  }
  if (!Take(p, kwFi)) return false;
  statement = Node(kIF, {{kLABEL, label}, {kBRANCHES, branches}});
  return true;
}

// LOAD or SAVE, named by its token.
bool ParseLoadSave(Parser& p, A& statement) {
  if (!IsKeyword(p, kwLoad) && !IsKeyword(p, kwSave)) return false;
  // The token's own object names the tree, which lets LOAD and SAVE share one path.
  A keyword = p.tokens[p.pos++].object;
  if (!VariableAt(p, p.pos)) return false;
  A name = NameAtom(p.tokens[p.pos++]);
  // Marks the rule as using "_", which ParseRule turns into T under USESUN. The name already has
  // number 0 in every tab entry made by NumberVariable, so it takes no new number there.
  if (TextOf(name) == "_") p.state.usesun = true;
  UseVariable(p.state, name);
  NumberVariable(p.state, p.state.counters.rule_name, name);
  A spec = A_NULL;
  if (!ParseExpression(p, spec)) return false;
  statement = MakeTree(keyword, {{kVAR, VarTree(name)}, {kFILE_SPEC, spec}});
  return true;
}

bool ParseOpen(Parser& p, A& statement) {
  if (!Take(p, kwOpen) || !TypeAt(p, p.pos, IDATOM)) return false;
  A file = p.tokens[p.pos++].object;
  A spec = A_NULL;
  if (!ParseExpression(p, spec)) return false;
  SecondWorkPlace(p, spec);
  // The node holds the file's position in the aconst list, not its atom. It is asked for after the
  // expression has parsed, so a failed OPEN does not enter the file name.
  A index = ConstantPosition(p.state, file, true);
  statement = Node(kOPEN, {{kNAME, index}, {kFILE_SPEC, spec}});
  return true;
}

// R32: an atom written out as it stands, when what follows ends the item list.
bool ParseRawAtom(Parser& p, A& item) {
  const Token* token = TokenAt(p, p.pos);
  if (token == nullptr || !IsAtomType(token->type)) return false;
  const Token* next = TokenAt(p, p.pos + 1);
  // An atom before another keyword may be the start of a longer expression, so it is refused here:
  // before "+" it goes to ParseExpression, before ";" it is taken raw. "##" and ";;" are not among
  // the enders, so an atom before them also goes to ParseExpression. At the end of the tokens, or
  // before a token that is not a keyword, it is raw.
  if (next != nullptr && next->type == KEYWORD) {
    const Keyword enders[] = {kwSemicolon, kwSlash, kwAt, kwFi, kwElsif, kwOd, kwEnd};
    bool ends = false;
    for (Keyword k : enders) ends = ends || next->text == p.keywords[k];
    if (!ends) return false;
  }
  if (token->type == KEYWORD || token->type == TATOM || token->type == NUMBER) return false;
  // A quoted "@" stays an expression, so that it is never taken for the keyword @.
  if (token->text == p.keywords[kwAt]) return false;
  item = token->object;
  ++p.pos;
  return true;
}

// Output: file "<<" or "<]" and the items.
bool ParseOutput(Parser& p, A& statement) {
  if (!TypeAt(p, p.pos, IDATOM)) return false;
  A file = p.tokens[p.pos++].object;
  // Any statement that begins with an IDATOM gets this far; without an output sign it is left to
  // the later alternatives.
  if (!IsKeyword(p, kwPutLine) && !IsKeyword(p, kwPutRaw)) return false;
  A tip = p.tokens[p.pos++].object;
  A items = A_NULL;
  while (!AtEnd(p)) {
    A item = A_NULL;
    if (Take(p, kwAt)) {
      LCONC(items, KindObject(kAt));
    } else if (ParseRawAtom(p, item)) {
      LCONC(items, item);
    } else if (ParseExpression(p, item)) {
      SecondWorkPlace(p, item);
      // Each item starts its work places afresh, so three items that need two places each raise
      // the maximum to 2, not 6.
      p.state.counters.work = 0;
      LCONC(items, item);
    } else {
      break;
    }
  }
  A index = ConstantPosition(p.state, file, true);
  statement = Node(kPUT, {{kNAME, index}, {ktip, tip}, {karg, items}});
  return true;
}

bool ParseClose(Parser& p, A& statement) {
  if (!Take(p, kwClose) || !TypeAt(p, p.pos, IDATOM)) return false;
  A file = p.tokens[p.pos++].object;
  statement = MakeList(KindObject(kCLOSE), {ConstantPosition(p.state, file, true)});
  return true;
}

bool ParseReturnPrint(Parser& p, A& statement) {
  bool is_return = IsKeyword(p, kwReturn);
  if (!is_return && !IsKeyword(p, kwPrint)) return false;
  A keyword = p.tokens[p.pos++].object;
  A expression = A_NULL;
  if (!ParseExpression(p, expression)) return false;
  // RETURN alone gets this step; PRINT keeps its expression as parsed.
  if (is_return) SecondWorkPlace(p, expression);
  statement = MakeList(keyword, {expression});
  return true;
}

bool ParseForall(Parser& p, A& statement) {
  if (!Take(p, kwForall)) return false;
  // Drawn before the body, so a nested FORALL gets the next number. In an ordinary rule, where the
  // cursor starts at 1, the outer loop draws 2 and the inner one 3.
  A cursor = DrawCursor(p.state);
  A element = A_NULL;
  A branch = A_NULL;
  // The word SELECTORS is optional and is skipped only in front of a variable; otherwise it
  // remains the current token and the test for IN fails.
  if (IsKeyword(p, kwSelectors) && VariableAt(p, p.pos + 1)) ++p.pos;
  if (VariableAt(p, p.pos)) element = NameAtom(p.tokens[p.pos++]);
  if (IsKeyword(p, kwBranches) && VariableAt(p, p.pos + 1)) {
    branch = NameAtom(p.tokens[p.pos + 1]);
    p.pos += 2;
  }
  // Either variable may be absent. The element comes first, so when both are new it gets the lower
  // number.
  for (A name : {element, branch}) {
    if (name == A_NULL) continue;
    UseVariable(p.state, name);
    NumberVariable(p.state, p.state.counters.rule_name, name);
  }
  A walked = A_NULL;
  if (!Take(p, kwIn) || !ParseExpression(p, walked)) return false;
  SecondWorkPlace(p, walked);
  if (!Take(p, kwDo)) return false;
  A body = ParseStatements(p);
  if (!Take(p, kwOd)) return false;
  // Given back only after the body, so a FORALL following this one uses the same cursor number
  // again, while one inside the body could not.
  GiveBackCursor(p.state);
  // Unlike IF, the loop is labelled after its body: an IF inside that drew 1 leaves 2 to the
  // FORALL.
  A label = DrawLabel(p.state);
  statement = Node(kFORALL, {{kLABEL, label},
                             {kPL, cursor},
                             {kVAR, VarTree(element)},
                             {kBRANCHES_VAR, VarTree(branch)},
                             {kIN, walked},
                             {kBODY, body}});
  return true;
}

bool ParseLoop(Parser& p, A& statement) {
  if (!Take(p, kwLoop)) return false;
  A body = ParseStatements(p);
  if (!Take(p, kwEnd)) return false;
  // The label is drawn once END is found, so labels within the body are lower and a LOOP without
  // its END draws none of its own.
  statement = Node(kLOOP, {{kLABEL, DrawLabel(p.state)}, {kBODY, body}});
  return true;
}

bool ParseBreakFail(Parser& p, A& statement) {
  if (!IsKeyword(p, kwBreak) && !IsKeyword(p, kwFail)) return false;
  statement = MakeList(p.tokens[p.pos++].object, {Cnst(kCnstT)});
  return true;
}

bool ParseAssignment(Parser& p, A& statement) {
  A left = A_NULL;
  A op = A_NULL;
  A right = A_NULL;
  // Both sides are parsed as full expressions; the operator between them is what tells an
  // assignment from a call.
  if (!ParseExpression(p, left) || !ParseAssignmentOperator(p, op) || !ParseExpression(p, right)) {
    return false;
  }
  SecondWorkPlace(p, right);
  statement = Node(kASSGN, {{kop, op}, {kpraw, right}, {klew, left}});
  return true;
}

using Alternative = bool (*)(Parser&, A&);

// Restores the cursor before each try and after the last failure, which frees the alternatives
// from undoing their own moves. The first one that succeeds wins, so the order of the list decides
// between readings of the same tokens.
bool FirstOf(Parser& p, A& statement, std::initializer_list<Alternative> alternatives) {
  std::size_t start = p.pos;
  for (Alternative alternative : alternatives) {
    p.pos = start;
    if (alternative(p, statement)) return true;
  }
  p.pos = start;
  return false;
}

// Fixes in_expression to false so that the call parser fits the Alternative signature.
bool BuiltinStatement(Parser& p, A& statement) {
  return ParseBuiltinCall(p, false, statement);
}

bool CallStatement(Parser& p, A& statement) {
  return ParseRuleCall(p, false, statement);
}

}  // namespace

bool ParseControlStatement(Parser& p, A& statement) {
  return FirstOf(p, statement, {ParseIf, ParseLoadSave, ParseOpen, ParseOutput, ParseClose});
}

bool ParseSimpleStatement(Parser& p, A& statement) {
  return FirstOf(p, statement, {ParseReturnPrint, ParseForall, ParseLoop, ParseBreakFail});
}

bool ParseCallOrAssignment(Parser& p, A& statement) {
  // The built-in reading is tried before the rule call, so it wins where both would accept a name.
  // Assignment comes last because its left side is itself an expression.
  return FirstOf(p, statement, {BuiltinStatement, CallStatement, ParseAssignment});
}

}  // namespace krolt::analysis
