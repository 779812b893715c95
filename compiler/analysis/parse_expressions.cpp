// Expressions of the analysis parser, by precedence levels: OR, AND, comparisons, additive,
// multiplicative, prefix and postfix operators, and the primaries. Every node that yields a
// value gets its place after its operands, so within a statement a node's work place is
// higher than those of its operands; a typed value that stands where an object is needed
// gets a second work place (mesto2).
#include "compiler/analysis/constants.h"
#include "compiler/analysis/parser_internal.h"
#include "runtime/aspace.h"
#include "runtime/blocks.h"
#include "runtime/builtins.h"
#include "runtime/lists_trees.h"

namespace krolt::analysis {

namespace {

using namespace trees;

// True when the node's tip is the attribute.
bool HasTip(A node, Word tip) {
  A value = Select(node, ktip);
  return IsSAddress(value) && Read(value).SAD->NAME == WordValue(tip);
}

// Builds a binary node named by name_object: ARG1, ARG2, tip, mesto.
A Binary(Parser& p, A name_object, A left, A right, A tip) {
  A place = NewWorkPlace(p);
  return MakeTree(name_object, {{kARG1, left}, {kARG2, right}, {ktip, tip}, {kmesto, place}});
}

bool ParseAnd(Parser& p, A& expression);
bool ParseComparison(Parser& p, A& expression);
bool ParseSum(Parser& p, A& expression);
bool ParseProduct(Parser& p, A& expression);
bool ParsePrefix(Parser& p, A& expression);
bool ParsePostfix(Parser& p, A& expression);
bool ParsePrimary(Parser& p, A& expression);

// One binary level: operands of the next level joined left to right by the level's
// operators. An operator without a right operand is left for the caller.
bool ParseLevel(Parser& p, A& expression, std::initializer_list<Keyword> operators,
                bool (*next)(Parser&, A&), A (*build)(Parser&, A, A, A)) {
  A left = A_NULL;
  if (!next(p, left)) return false;
  for (;;) {
    const Token* token = TokenAt(p, p.pos);
    bool found = false;
    for (Keyword k : operators) found = found || KeywordAt(p, p.pos, k);
    if (!found) break;
    std::size_t before = p.pos++;
    A right = A_NULL;
    if (!next(p, right)) {
      p.pos = before;
      break;
    }
    left = build(p, token->object, left, right);
  }
  expression = left;
  return true;
}

A BuildOr(Parser& p, A, A left, A right) {
  return Binary(p, KindObject(kOR), left, right, KindObject(klog));
}

A BuildAnd(Parser& p, A, A left, A right) {
  return Binary(p, KindObject(kAND), left, right, KindObject(klog));
}

A BuildProduct(Parser& p, A op, A left, A right) {
  return Binary(p, op, left, right, KindObject(kislo));
}

// R36: an atom constant after "=" or "<>", unless the atom starts a longer expression.
bool ParseAtomConstant(Parser& p, A& expression) {
  const Token* token = TokenAt(p, p.pos);
  if (token == nullptr || !IsAtomType(token->type)) return false;
  if (token->type == NUMBER || token->type == KEYWORD) return false;
  const Token* next = TokenAt(p, p.pos + 1);
  if (next != nullptr && IsAtomType(next->type)) {
    for (Keyword k : {kwDot, kwBracketOpen, kwNamed, kwTimes, kwDiv, kwMod, kwConcat, kwListConcat,
                      kwTreeConcat, kwPlus, kwMinus}) {
      if (next->text == p.keywords[k]) return false;
    }
  }
  ++p.pos;
  expression = Node(kCONSTANT, {{kACONST, ConstantPosition(p.state, token->object, true)}});
  return true;
}

// R34: an identifier as a selector, an atom constant.
bool ParseIdentifierSelector(Parser& p, A& expression) {
  if (!TypeAt(p, p.pos, IDATOM)) return false;
  A token = p.tokens[p.pos++].object;
  expression = Node(kCONSTANT, {{kACONST, ConstantPosition(p.state, token, true)}});
  return true;
}

bool ParseAnd(Parser& p, A& expression) {
  return ParseLevel(p, expression, {kwAnd}, ParseComparison, BuildAnd);
}

// R17: comparisons. After "=" and "<>" the right side is first tried as an atom constant.
// A truth value compared by "<", ">", "<=" or ">=" with anything but a number is compared
// as an object, so it gets an object place as well.
bool ParseComparison(Parser& p, A& expression) {
  A left = A_NULL;
  if (!ParseSum(p, left)) return false;
  for (;;) {
    bool equality = IsKeyword(p, kwEqual) || IsKeyword(p, kwNotEqual);
    bool order = IsKeyword(p, kwGreater) || IsKeyword(p, kwLess) || IsKeyword(p, kwGreaterEqual) ||
                 IsKeyword(p, kwLessEqual);
    if (!equality && !order) break;
    std::size_t before = p.pos;
    A op = p.tokens[p.pos++].object;
    A right = A_NULL;
    bool parsed = equality && ParseAtomConstant(p, right);
    if (!parsed) parsed = ParseSum(p, right);
    if (!parsed) {
      p.pos = before;
      break;
    }
    if (order && !HasTip(left, kislo) && !HasTip(right, kislo)) {
      SecondWorkPlace(p, left);
      SecondWorkPlace(p, right);
    }
    left = Binary(p, op, left, right, KindObject(klog));
  }
  expression = left;
  return true;
}

// R18: "!.", "!!", "++", "+", "-". The right side of the three object operators gets an
// object place when it is typed; "+" and "-" give numbers.
bool ParseSum(Parser& p, A& expression) {
  A left = A_NULL;
  if (!ParseProduct(p, left)) return false;
  for (;;) {
    bool number = IsKeyword(p, kwPlus) || IsKeyword(p, kwMinus);
    bool object =
        IsKeyword(p, kwConcat) || IsKeyword(p, kwListConcat) || IsKeyword(p, kwTreeConcat);
    if (!number && !object) break;
    std::size_t before = p.pos;
    A op = p.tokens[p.pos++].object;
    A right = A_NULL;
    if (!ParseProduct(p, right)) {
      p.pos = before;
      break;
    }
    if (object) SecondWorkPlace(p, right);
    left = Binary(p, op, left, right, number ? KindObject(kislo) : A_NULL);
  }
  expression = left;
  return true;
}

bool ParseProduct(Parser& p, A& expression) {
  return ParseLevel(p, expression, {kwTimes, kwDiv, kwMod}, ParsePrefix, BuildProduct);
}

// R20: prefix "NOT" and "-".
bool ParsePrefix(Parser& p, A& expression) {
  std::size_t start = p.pos;
  bool is_not = IsKeyword(p, kwNot);
  if (is_not || IsKeyword(p, kwMinus)) {
    Nesting nesting(p);
    A op = p.tokens[p.pos++].object;
    A operand = A_NULL;
    if (ParsePrefix(p, operand)) {
      A tip = KindObject(is_not ? klog : kislo);
      A place = NewWorkPlace(p);
      expression = MakeTree(op, {{kARG, operand}, {ktip, tip}, {kmesto, place}});
      return true;
    }
    p.pos = start;
  }
  return ParsePostfix(p, expression);
}

// R21: postfix "::", "." and "[" ... "]".
bool ParsePostfix(Parser& p, A& expression) {
  A left = A_NULL;
  if (!ParsePrimary(p, left)) return false;
  for (;;) {
    std::size_t before = p.pos;
    A right = A_NULL;
    A name_object = A_NULL;
    if (IsKeyword(p, kwNamed)) {
      name_object = p.tokens[p.pos++].object;
      SecondWorkPlace(p, left);
      if (!ParsePrimary(p, right)) {
        p.pos = before;
        break;
      }
    } else if (Take(p, kwDot)) {
      name_object = KindObject(kSELECTOR);
      if (!ParseIdentifierSelector(p, right) && !ParsePrimary(p, right)) {
        p.pos = before;
        break;
      }
      SecondWorkPlace(p, right);
    } else if (Take(p, kwBracketOpen)) {
      name_object = KindObject(kINDEX);
      if (!ParseExpression(p, right) || !Take(p, kwBracketClose)) {
        p.pos = before;
        break;
      }
    } else {
      break;
    }
    A place = NewWorkPlace(p);
    left = MakeTree(name_object, {{kARG1, left}, {kARG2, right}, {kmesto, place}});
  }
  expression = left;
  return true;
}

// Expressions one after another, each with an object place when typed.
A ParseArguments(Parser& p) {
  A list = A_NULL;
  A argument = A_NULL;
  while (ParseExpression(p, argument)) {
    SecondWorkPlace(p, argument);
    LCONC(list, argument);
  }
  return list;
}

bool ParseListConstructor(Parser& p, A& expression) {
  if (!Take(p, kwListOpen)) return false;
  A body = ParseArguments(p);
  if (!Take(p, kwListClose)) return false;
  expression = Node(kCONLIST, {{kBODY, body}, {kmesto, NewWorkPlace(p)}});
  return true;
}

// One selector: value pair of a tree constructor, appended to body when complete.
bool ParsePair(Parser& p, A& body) {
  A selector = A_NULL;
  A value = A_NULL;
  if (!ParseIdentifierSelector(p, selector) && !ParseExpression(p, selector)) return false;
  SecondWorkPlace(p, selector);
  if (!Take(p, kwColon) || !ParseExpression(p, value)) return false;
  SecondWorkPlace(p, value);
  LCONC(body, selector);
  LCONC(body, value);
  return true;
}

bool ParseTreeConstructor(Parser& p, A& expression) {
  if (!Take(p, kwTreeOpen)) return false;
  A body = A_NULL;
  std::size_t before = p.pos;
  if (ParsePair(p, body)) {
    for (;;) {
      before = p.pos;
      if (!Take(p, kwComma) || !ParsePair(p, body)) {
        p.pos = before;
        break;
      }
    }
  } else {
    p.pos = before;
  }
  if (!Take(p, kwTreeClose)) return false;
  expression = Node(kCONTREE, {{kBODY, body}, {kmesto, NewWorkPlace(p)}});
  return true;
}

bool ParseLast(Parser& p, A& expression) {
  if (!Take(p, kwLast) || !TypeAt(p, p.pos, RULEDESC) || !VariableAt(p, p.pos + 1)) {
    return false;
  }
  A rule = NameAtom(p.tokens[p.pos]);
  A name = NameAtom(p.tokens[p.pos + 1]);
  p.pos += 2;
  NumberVariable(p.state, rule, name);
  NumberLastVariable(p.state, rule, name);
  expression = Node(kLAST, {{kRULE, rule}, {kVAR, name}});
  return true;
}

bool ParseCopy(Parser& p, A& expression) {
  A argument = A_NULL;
  if (!Take(p, kwCopy) || !Take(p, kwParenOpen) || !ParseExpression(p, argument) ||
      !Take(p, kwParenClose)) {
    return false;
  }
  if (Select(argument, ktip) != A_NULL) {
    expression = argument;
  } else {
    expression = Node(kCOPY, {{kARG, argument}, {kmesto, NewWorkPlace(p)}});
  }
  return true;
}

bool BuiltinExpression(Parser& p, A& expression) {
  return ParseBuiltinCall(p, true, expression);
}

bool CallExpression(Parser& p, A& expression) {
  return ParseRuleCall(p, true, expression);
}

bool ParseCursorElement(Parser& p, A& expression) {
  if (!Take(p, kwDollars)) return false;
  expression = MakeTree(KindObject(kDollars), {{kARG, Cnst(kCnstT)}, {kmesto, NewWorkPlace(p)}});
  return true;
}

bool ParseVariable(Parser& p, A& expression) {
  if (!VariableAt(p, p.pos)) return false;
  A name = NameAtom(p.tokens[p.pos++]);
  NumberVariable(p.state, p.state.counters.rule_name, name);
  if (TextOf(name) == "_") {
    p.state.usesun = true;
  } else {
    UseVariable(p.state, name);
  }
  expression = VarTree(name);
  return true;
}

bool ParseNull(Parser& p, A& expression) {
  if (!NullAt(p, p.pos)) return false;
  ++p.pos;
  expression = Node(kNULL, {{kmesto, KindObject(kNULL)}});
  return true;
}

bool ParseConstant(Parser& p, A& expression) {
  if (!PlainAtomAt(p, p.pos)) return false;
  const Token& token = p.tokens[p.pos++];
  if (token.type == NUMBER) {
    expression =
        Node(kCONSTANT, {{kVAL, token.object}, {kmesto, token.object}, {ktip, KindObject(kislo)}});
  } else {
    A index = ConstantPosition(p.state, token.object, false);
    expression = Node(kCONSTANT, {{kVAL, token.object}, {kmesto, ConstantPlace(NumberOf(index))}});
  }
  return true;
}

bool ParseParenthesised(Parser& p, A& expression) {
  return Take(p, kwParenOpen) && ParseExpression(p, expression) && Take(p, kwParenClose);
}

// R33: the primaries, tried in order from the same token.
bool ParsePrimary(Parser& p, A& expression) {
  Nesting nesting(p);
  bool (*const alternatives[])(Parser&, A&) = {
      ParseListConstructor, ParseTreeConstructor, ParseLast,     ParseCopy, BuiltinExpression,
      CallExpression,       ParseCursorElement,   ParseVariable, ParseNull, ParseConstant,
      ParseParenthesised};
  std::size_t start = p.pos;
  for (auto alternative : alternatives) {
    p.pos = start;
    if (alternative(p, expression)) return true;
  }
  p.pos = start;
  expression = A_NULL;
  return false;
}

}  // namespace

bool ParseExpression(Parser& p, A& expression) {
  Nesting nesting(p);
  std::size_t start = p.pos;
  if (ParseLevel(p, expression, {kwOr}, ParseAnd, BuildOr)) return true;
  p.pos = start;
  expression = A_NULL;
  return false;
}

void SecondWorkPlace(Parser& p, A expression) {
  if (Select(expression, ktip) == A_NULL) return;
  SetArc(expression, kmesto2, NewWorkPlace(p));
}

bool ParseBuiltinCall(Parser& p, bool in_expression, A& node) {
  if (!TypeAt(p, p.pos, RULEDESC) || !KeywordAt(p, p.pos + 1, kwParenOpen)) return false;
  A name = NameAtom(p.tokens[p.pos]);
  std::int32_t number = 0;
  bool numbered = BuiltinNumber(p, p.tokens[p.pos].text, number);
  if (!numbered && p.tokens[p.pos].text != WordValue(kEXPLODE)) return false;
  p.pos += 2;
  // The rule applies to its one argument; a call without one applies it to NULL, and several
  // arguments reach it as the list of them, as IMPLODE takes its arguments.
  A argument = A_NULL;
  A arguments = A_NULL;
  int count = 0;
  for (A next = A_NULL; ParseExpression(p, next); ++count) {
    SecondWorkPlace(p, next);
    if (count == 0) argument = next;
    LCONC(arguments, next);
  }
  if (!Take(p, kwParenClose)) return false;
  if (count == 0) argument = Node(kNULL, {{kmesto, KindObject(kNULL)}});
  if (count > 1) argument = Node(kCONLIST, {{kBODY, arguments}, {kmesto, NewWorkPlace(p)}});
  bool counted = number == kRuleLen || (in_expression && number == kRuleOrd);
  A tip = counted ? KindObject(kislo) : A_NULL;
  A flag = DrawFlag(p.state);
  GiveBackFlag(p.state);
  A place = NewWorkPlace(p);
  node =
      MakeTree(numbered ? KindObject(kBLTIN) : name, {{kNOM, numbered ? NewNumber(number) : A_NULL},
                                                      {kARG, argument},
                                                      {kmesto, place},
                                                      {ktip, tip},
                                                      {kFLAG, flag}});
  return true;
}

bool ParseRuleCall(Parser& p, bool in_expression, A& node) {
  if (!TypeAt(p, p.pos, RULEDESC) || !KeywordAt(p, p.pos + 1, kwParenOpen)) return false;
  A name = NameAtom(p.tokens[p.pos]);
  bool implode = p.tokens[p.pos].text == WordValue(kIMPLODE);
  p.pos += 2;
  A cursor = DrawCursor(p.state);
  A flag = DrawFlag(p.state);
  A arguments = ParseArguments(p);
  if (!Take(p, kwParenClose)) return false;
  GiveBackFlag(p.state);
  GiveBackCursor(p.state);
  RecordCall(p.state, name);
  A place = NewWorkPlace(p);
  A kind = KindObject(implode ? kIMPLODE : kCALL);
  if (in_expression) {
    node = MakeTree(
        kind, {{kNAME, name}, {kPL, cursor}, {kFLAG, flag}, {kARGS, arguments}, {kmesto, place}});
  } else {
    node = MakeTree(
        kind, {{kNAME, name}, {kPL, cursor}, {kmesto, place}, {kFLAG, flag}, {kARGS, arguments}});
  }
  return true;
}

}  // namespace krolt::analysis
