// The statement and expression parser: statement lists, the statements by their first
// token, and expressions from OR down to the primaries, in postfix code.
#include <cstddef>

#include "checker/code_words.h"
#include "checker/parse_grammar.h"
#include "checker/parse_tables.h"
#include "checker/scanner.h"
#include "runtime/object.h"

namespace krolt::parse {

namespace {

bool Failed() {
  return parser.failed;
}

bool IsKeyAny(std::initializer_list<int> codes) {
  int code = KeyCode(parser.tokens);
  for (int c : codes) {
    if (c == code) return true;
  }
  return false;
}

// Moves past the statement keyword and starts the statement's sub-list.
PTR StartStmt(PTR& builder, uint32_t word) {
  // The sub-list is started even if NextTok fails, so callers test Failed() right after this call.
  NextTok();
  return StartSubList(builder, word);
}

// Pushes a copy of the current variable token numbered in rule, and moves on.
void PushVariable(PTR& builder, A rule) {
  // The rule is a parameter because LAST registers its variable under the rule it names, while the
  // other callers pass the current rule.
  A copy = PushTok(builder);
  RegRule(copy, rule);
  if (Failed()) return;
  NextTok();
}

// The statements of an IF or ELSIF part, up to FI or ELSIF.
void IfPart(PTR& builder, int empty_error, int follower_error) {
  // A part needs at least one statement, unlike the body of a loop, which may be empty. The
  // closing keyword is left for IfStatement, which has to see whether it is FI or ELSIF.
  if (IsKeyAny({kKeyFi, kKeyElsif})) {
    ParseError(empty_error);
    return;
  }
  while (true) {
    Statement(builder);
    if (Failed()) return;
    if (IsKey(kKeySemicolon)) {
      NextTok();
      if (Failed()) return;
    } else if (!IsKeyAny({kKeyFi, kKeyElsif})) {
      ParseError(follower_error);
      return;
    }
    // Also reached after a semicolon, so a last statement may end in one before FI or ELSIF.
    if (IsKeyAny({kKeyFi, kKeyElsif})) return;
  }
}

// Statements, each followed by ";" or the closing keyword, up to that keyword; moves past it.
void BodyUntil(PTR& builder, int closing, int error) {
  while (!Failed() && !IsKey(closing)) {
    Statement(builder);
    if (Failed()) return;
    if (IsKey(kKeySemicolon)) {
      NextTok();
    } else if (!IsKey(closing)) {
      ParseError(error);
      return;
    }
  }
  if (Failed()) return;
  NextTok();
}

// A condition, "->" (else arrow_error), word 59 and the statements of the part.
void CondPart(PTR& builder, int arrow_error, int empty_error, int follower_error) {
  // The code of a part is the condition in postfix form, the body word, then the statements. The
  // body word is what marks where the condition ends.
  Expr(builder, true);
  if (Failed()) return;
  if (!ExpectKey(kKeyArrow, arrow_error)) return;
  Push(builder, kWordBody);
  IfPart(builder, empty_error, follower_error);
}

void IfStatement(PTR& builder) {
  PTR s = StartStmt(builder, kWordIf);
  if (Failed()) return;
  // The parts go one after another into a single sub-list, split by the ELSIF word, rather than
  // nested in each other.
  CondPart(s, kErrIfArrowMissing, kErrIfStatementMissing, kErrIfFiMissing);
  while (!Failed() && IsKey(kKeyElsif)) {
    NextTok();
    if (Failed()) return;
    Push(s, kWordElsif);
    CondPart(s, kErrElsifArrowMissing, kErrElsifStatementMissing, kErrElsifFiMissing);
  }
  if (Failed()) return;
  // IfPart returns without error only at FI or ELSIF, and the loop has used up the latter, so the
  // current token is FI and needs no test.
  NextTok();
}

// LOAD and SAVE: a variable, then the file expression.
void ObjectFileStatement(PTR& builder, uint32_t word, int error) {
  PTR s = StartStmt(builder, word);
  if (Failed()) return;
  if (!IsVariableKind(TokKind())) {
    ParseError(error);
    return;
  }
  // Moves past the variable as well, so the file expression starts at the current token.
  PushVariable(s, parser.current_rule);
  if (Failed()) return;
  Expr(s, true);
}

// OPEN and CLOSE: the file identifier, for OPEN then the file specification.
void FileStatement(PTR& builder, uint32_t word, int error, bool with_specification) {
  PTR s = StartStmt(builder, word);
  if (Failed()) return;
  int kind = TokKind();
  if (kind != ATOM && kind != IDATOM) {
    ParseError(error);
    return;
  }
  PushTok(s);
  NextTok();
  if (Failed() || !with_specification) return;
  Expr(s, true);
}

// A statement that is one expression after its keyword: RETURN, PRINT.
void ExpressionStatement(PTR& builder, uint32_t word) {
  PTR s = StartStmt(builder, word);
  if (Failed()) return;
  Expr(s, true);
}

// FORALL: the selector and branch variables, IN, the expression, DO, the body up to OD.
void ForallStatement(PTR& builder) {
  PTR s = StartStmt(builder, kWordForall);
  if (Failed()) return;
  bool has_selector = false;
  if (IsKey(kKeySelectors)) {
    NextTok();
    if (Failed()) return;
    if (!IsVariableKind(TokKind())) {
      ParseError(kErrSelectorsVariableMissing);
      return;
    }
  }
  if (IsVariableKind(TokKind())) {
    PushVariable(s, parser.current_rule);
    if (Failed()) return;
    has_selector = true;
  } else {
    // The sub-list begins with two fixed places, selector then branch variable, with 0 for one
    // that is absent: a selector $S alone gives $S, 0, and a branch variable $B alone gives 0, $B.
    // At least one must be present.
    Push(s, 0);
  }
  if (IsKey(kKeyBranches)) {
    NextTok();
    if (Failed()) return;
    if (!IsVariableKind(TokKind())) {
      ParseError(kErrBranchesVariableMissing);
      return;
    }
    PushVariable(s, parser.current_rule);
    if (Failed()) return;
  } else {
    Push(s, 0);
    if (!has_selector) {
      ParseError(kErrForallVariableMissing);
      return;
    }
  }
  if (!ExpectKey(kKeyIn, kErrForallInMissing)) return;
  Expr(s, true);
  if (Failed()) return;
  if (!ExpectKey(kKeyDo, kErrForallDoMissing)) return;
  Push(s, kWordBody);
  BodyUntil(s, kKeyOd, kErrForallOdMissing);
}

// A rule call standing as a statement; the sub-list takes the call's closing word.
void CallStatement(PTR& builder) {
  // The name is unknown until the call has been read, so the sub-list starts with 0.
  PTR s = StartSubList(builder, 0);
  Expr(s, false);
  if (Failed()) return;
  // Postfix code puts the operator last, so the last word tells what was read. A call followed by
  // a selector ends in the select word instead and is refused.
  if (s.CEL != kWordUserCall && s.CEL != kWordBuiltinCall) {
    ParseError(kErrUnexpectedAfterRuleCall);
    return;
  }
  SetName(s, s.CEL);
}

// Output items have no separator, so the list runs until a keyword that can follow a statement.
// Another token is tried as an item, and an unsuitable keyword is then reported by KeywordPrimary.
bool AtOutputEnd() {
  return IsKeyAny(
      {kKeyRuleEnd, kKeyBranchEnd, kKeyFi, kKeyOd, kKeyElsif, kKeySlash, kKeySemicolon, kKeyEnd});
}

// F << items or F <] items.
void OutputStatement(PTR& builder) {
  PTR s = StartSubList(builder, 0);
  PushTok(s);
  NextTok();
  if (Failed()) return;
  if (IsKey(kKeyOutput)) {
    SetName(s, kWordOutput);
  } else if (IsKey(kKeyOutputBracket)) {
    SetName(s, kWordOutputBracket);
  } else {
    ParseError(kErrWrongStatementStart);
    return;
  }
  NextTok();
  if (Failed()) return;
  Push(s, kWordListStart);
  while (!Failed() && !AtOutputEnd()) {
    if (IsKey(kKeyAt)) {
      Push(s, kWordAtItem);
      NextTok();
    } else {
      Expr(s, true);
    }
    if (Failed()) return;
    Push(s, kWordItemEnd);
  }
  if (Failed()) return;
  // The end word of the last item becomes the end of the list. With no items the last word is
  // still the list start, and that is replaced by 0.
  SetLast(s, s.CEL == kWordItemEnd ? kWordListEnd : 0);
}

// The assignment operators after the left side: the construct word, or 0 with the error.
uint32_t AssignmentWord() {
  // On success the current token is := for both forms, so the caller moves on once. A compound
  // form is two tokens, the operator and then :=.
  if (IsKey(kKeyAssign)) return kWordAssign;
  uint32_t word;
  switch (KeyCode(parser.tokens)) {
    case kKeyPlus:
      word = kWordAddAssign;
      break;
    case kKeyTreeAdd:
      word = kWordTreeAddAssign;
      break;
    case kKeyConcat:
      word = kWordConcatAssign;
      break;
    case kKeyAppend:
      word = kWordAppendAssign;
      break;
    default:
      ParseError(kErrAssignmentMissing);
      return 0;
  }
  NextTok();
  if (Failed()) return 0;
  if (!IsKey(kKeyAssign)) {
    ParseError(kErrCompoundAssignmentMissing);
    return 0;
  }
  return word;
}

void AssignmentStatement(PTR& builder) {
  PTR s = StartSubList(builder, 0);
  // Read as a postfix expression so that the plus in $X + := 1 is left for AssignmentWord; a full
  // expression would take it as an addition. The example gives $X, the left-side end word and 1,
  // in a sub-list named by the add-assign word.
  Expr(s, false);
  if (Failed()) return;
  Push(s, kWordLeftSideEnd);
  uint32_t word = AssignmentWord();
  if (Failed()) return;
  NextTok();
  if (Failed()) return;
  SetName(s, word);
  Expr(s, true);
}

// Arguments or list elements up to the closing keyword (not consumed): each a full
// expression followed by word 28, the last 28 turned into 27 (27 alone when empty).
void ItemList(PTR& builder, int closing, bool call_pas) {
  bool first = true;
  while (!Failed() && !IsKey(closing)) {
    if (call_pas && first && TokKind() != NUMBER) {
      ParseError(kErrCallPasNumberMissing);
      return;
    }
    first = false;
    // Nothing stands between items, so an item ends where the expression can go no further. A
    // minus key between two operands therefore makes them one item, a subtraction.
    Expr(builder, true);
    if (Failed()) return;
    Push(builder, kWordItemEnd);
  }
  if (Failed()) return;
  // Relies on the caller having pushed the list start word: if that is still last, the list is
  // empty and the end is added. Items 1 and 2 give 1, 28, 2, 27.
  if (builder.CEL == kWordItemEnd) {
    SetLast(builder, kWordListEnd);
  } else {
    Push(builder, kWordListEnd);
  }
}

// #R( args ): a built-in rule by its number, a user rule by its name.
void Call(PTR& builder) {
  A number = BltNum(parser.tokens.CEL);
  if (Failed()) return;
  if (number != 0) {
    Push(builder, number);
  } else {
    A rule = PushTok(builder);
    RegRule(kMarkReference, rule);
    if (Failed()) return;
  }
  // The number is tested first, so DescriptorValue is asked only about a built-in rule.
  bool call_pas = number != 0 && DescriptorValue(number) == kCallPasCode - 75;
  NextTok();
  if (Failed()) return;
  if (!ExpectKey(kKeyParenOpen, kErrRuleCallOpenMissing)) return;
  Push(builder, kWordListStart);
  ItemList(builder, kKeyParenClose, call_pas);
  if (Failed()) return;
  NextTok();
  if (Failed()) return;
  // The call word comes after the callee and its arguments, as in postfix code: #R( 1 ) gives #R,
  // list start, 1, list end, user call. CallStatement depends on this word being last.
  Push(builder, number != 0 ? kWordBuiltinCall : kWordUserCall);
}

void TreeConstructor(PTR& builder) {
  NextTok();
  if (Failed()) return;
  Push(builder, kWordTreeStart);
  // An empty constructor is accepted, unlike an empty tree pattern. Two pairs A : 1, B : 2 give
  // tree start, A, colon word, 1, separator, B, colon word, 2, tree end.
  while (!Failed() && !IsKey(kKeyTreeClose)) {
    Expr(builder, true);
    if (Failed()) return;
    if (!IsKey(kKeyColon)) {
      ParseError(kErrConstructorColonMissing);
      return;
    }
    Push(builder, kWordPairColon);
    NextTok();
    if (Failed()) return;
    Expr(builder, true);
    if (Failed()) return;
    if (!IsKey(kKeyTreeClose)) {
      if (!IsKey(kKeyComma)) {
        ParseError(kErrConstructorSeparatorMissing);
        return;
      }
      Push(builder, kWordPairSeparator);
      NextTok();
      if (Failed()) return;
      // The loop condition would otherwise end quietly here and leave a separator with no pair
      // after it.
      if (IsKey(kKeyTreeClose)) {
        ParseError(kErrUnexpectedComma);
        return;
      }
    }
  }
  if (Failed()) return;
  Push(builder, kWordTreeEnd);
  NextTok();
}

// "(" expression ")" with the errors for the missing parentheses.
void Parenthesised(PTR& builder, int open_error, int close_error) {
  // An open_error of 0 means that the caller has already passed the opening parenthesis.
  // Parentheses add no word of their own, since postfix order already expresses the grouping.
  if (open_error != 0) {
    if (!ExpectKey(kKeyParenOpen, open_error)) return;
  }
  Expr(builder, true);
  if (Failed()) return;
  ExpectKey(kKeyParenClose, close_error);
}

// LAST #R $X: the variable numbered in rule R.
void LastExpression(PTR& builder) {
  NextTok();
  if (Failed()) return;
  if (TokKind() != RULEDESC) {
    ParseError(kErrLastRuleNameMissing);
    return;
  }
  // A built-in rule is refused, so the copy pushed below names a user rule, and the variable is
  // registered under that copy instead of the current rule.
  if (BltNum(parser.tokens.CEL) != 0) {
    ParseError(kErrLastBuiltIn);
    return;
  }
  A rule = PushTok(builder);
  NextTok();
  if (Failed()) return;
  if (!IsVariableKind(TokKind())) {
    ParseError(kErrLastVariableMissing);
    return;
  }
  PushVariable(builder, rule);
  if (Failed()) return;
  Push(builder, kWordLast);
}

void KeywordPrimary(PTR& builder) {
  switch (KeyCode(parser.tokens)) {
    case kKeyListOpen:
      NextTok();
      if (Failed()) return;
      Push(builder, kWordListStart);
      ItemList(builder, kKeyListClose, false);
      if (Failed()) return;
      NextTok();
      return;
    case kKeyTreeOpen:
      TreeConstructor(builder);
      return;
    case kKeyParenOpen:
      NextTok();
      if (Failed()) return;
      Parenthesised(builder, 0, kErrCloseParenthesisMissing);
      return;
    case kKeyCopy:
      NextTok();
      if (Failed()) return;
      Parenthesised(builder, kErrCopyOpenMissing, kErrCopyCloseMissing);
      if (Failed()) return;
      Push(builder, kWordCopy);
      return;
    case kKeyLast:
      LastExpression(builder);
      return;
    case kKeyDollarDollar:
      NextTok();
      if (Failed()) return;
      // The 0 takes the operand's place before the word.
      Push(builder, 0);
      Push(builder, kWordDollarDollar);
      if (parser.in_main_rule) ParseError(kErrWholeVariableInMainRule);
      return;
    default:
      ParseError(kErrOutputEndMissing);
  }
}

// Reads one operand and moves past it. In a non-full expression only SPECDESC constants are
// refused; ordinary constants stay allowed, because they also serve as selectors after a dot.
void Primary(PTR& builder, bool full) {
  int kind = TokKind();
  if (IsConstantKind(kind)) {
    PushTok(builder);
    NextTok();
  } else if (IsVariableKind(kind)) {
    PushVariable(builder, parser.current_rule);
  } else if (kind == RULEDESC) {
    Call(builder);
  } else if (kind == SPECDESC) {
    if (!full) {
      ParseError(kErrConstantOnLeftSide);
      return;
    }
    PushTok(builder);
    NextTok();
  } else if (kind != KEYWORD) {
    ParseError(kErrWrongExpressionElement);
  } else {
    KeywordPrimary(builder);
  }
}

void PostfixExpr(PTR& builder, bool full) {
  Primary(builder, full);
  // Selectors and indexes apply from left to right: $X.A.B gives $X, A, select, B, select. The
  // operand after a dot is a primary, so a computed selector needs parentheses, while an index in
  // brackets takes a full expression even on a left side.
  while (!Failed()) {
    if (IsKey(kKeyDot) || IsKey(kKeyNameOf)) {
      uint32_t word = IsKey(kKeyDot) ? kWordSelect : kWordNameOf;
      NextTok();
      if (Failed()) return;
      Primary(builder, full);
      if (Failed()) return;
      Push(builder, word);
    } else if (IsKey(kKeyBracketOpen)) {
      NextTok();
      if (Failed()) return;
      Expr(builder, true);
      if (Failed()) return;
      if (!ExpectKey(kKeyBracketClose, kErrIndexCloseMissing)) return;
      Push(builder, kWordIndex);
    } else {
      return;
    }
  }
}

void UnaryExpr(PTR& builder) {
  // One sign at most is taken, and it binds tighter than the binary operators: NOT $A = $B
  // compares the negated $A with $B, whereas -$X.A negates the selected value.
  uint32_t word = IsKey(kKeyNot) ? kWordNot : IsKey(kKeyMinus) ? kWordNegate : 0;
  if (word == 0) {
    PostfixExpr(builder, true);
    return;
  }
  NextTok();
  if (Failed()) return;
  PostfixExpr(builder, true);
  if (Failed()) return;
  Push(builder, word);
}

struct Operator {
  int key;
  uint32_t word;
};

// One left-associative level: operands, each operator word after its right operand.
template <std::size_t N>
void OperatorLevel(PTR& builder, const Operator (&operators)[N], void (*operand)(PTR&)) {
  // Writing the operator after its right operand, in a loop, makes the level left-associative: 8 -
  // 3 - 2 gives 8, 3, minus, 2, minus.
  operand(builder);
  while (!Failed()) {
    int key = KeyCode(parser.tokens);
    uint32_t word = 0;
    for (const Operator& op : operators) {
      if (op.key == key) word = op.word;
    }
    // A key of another level is left for the caller. As 0 means no match, an operator word in
    // these tables must not be 0.
    if (word == 0) return;
    NextTok();
    if (Failed()) return;
    operand(builder);
    if (Failed()) return;
    Push(builder, word);
  }
}

// The slash is not an operator here; it closes an action block, and division has its own keyword.
constexpr Operator kMulOperators[] = {
    {kKeyStar, kWordTimes}, {kKeyDiv, kWordDiv}, {kKeyMod, kWordMod}};
// These five share one level, so they are grouped strictly from left to right when mixed.
constexpr Operator kAddOperators[] = {{kKeyConcat, kWordConcat},
                                      {kKeyTreeAdd, kWordTreeAdd},
                                      {kKeyAppend, kWordAppend},
                                      {kKeyPlus, kWordPlus},
                                      {kKeyMinus, kWordMinus}};
// Comparisons may be chained by the same loop: $A < $B < $C compares the result of the first with
// $C.
constexpr Operator kRelOperators[] = {
    {kKeyGreaterEqual, kWordGreaterEqual}, {kKeyNotEqual, kWordNotEqual},
    {kKeyLessEqual, kWordLessEqual},       {kKeyEqual, kWordEqual},
    {kKeyGreater, kWordGreater},           {kKeyLess, kWordLess}};
constexpr Operator kAndOperators[] = {{kKeyAnd, kWordAnd}};
constexpr Operator kOrOperators[] = {{kKeyOr, kWordOr}};

void MulExpr(PTR& builder) {
  OperatorLevel(builder, kMulOperators, UnaryExpr);
}
void AddExpr(PTR& builder) {
  OperatorLevel(builder, kAddOperators, MulExpr);
}
void RelExpr(PTR& builder) {
  OperatorLevel(builder, kRelOperators, AddExpr);
}
void AndExpr(PTR& builder) {
  OperatorLevel(builder, kAndOperators, RelExpr);
}

}  // namespace

void StmtList(PTR& builder) {
  // An empty list is accepted, and so is a semicolon after the last statement. The stopping
  // keyword is left for the caller, which knows which of the three it needs.
  while (!Failed() && !IsKeyAny({kKeyRuleEnd, kKeyBranchEnd, kKeySlash})) {
    Statement(builder);
    if (Failed()) return;
    if (IsKey(kKeySemicolon)) {
      NextTok();
    } else if (!IsKeyAny({kKeyRuleEnd, kKeyBranchEnd, kKeySlash})) {
      ParseError(kErrStatementEndMissing);
    }
  }
}

void Statement(PTR& builder) {
  NestingGuard nesting;
  switch (KeyCode(parser.tokens)) {
    case kKeyIf:
      IfStatement(builder);
      return;
    case kKeyLoad:
      ObjectFileStatement(builder, kWordLoad, kErrLoadVariableMissing);
      return;
    case kKeySave:
      ObjectFileStatement(builder, kWordSave, kErrSaveVariableMissing);
      return;
    case kKeyOpen:
      FileStatement(builder, kWordOpen, kErrOpenFileMissing, true);
      return;
    case kKeyClose:
      FileStatement(builder, kWordClose, kErrCloseFileMissing, false);
      return;
    case kKeyBreak:
      // Like FAIL, this is a bare word in the enclosing list and not a sub-list.
      NextTok();
      Push(builder, kWordBreak);
      return;
    case kKeyReturn:
      ExpressionStatement(builder, kWordReturn);
      return;
    case kKeyLoop: {
      PTR s = StartStmt(builder, kWordLoop);
      if (Failed()) return;
      BodyUntil(s, kKeyEnd, kErrLoopEndMissing);
      return;
    }
    case kKeyPrint:
      ExpressionStatement(builder, kWordPrint);
      return;
    case kKeyFail:
      NextTok();
      Push(builder, kWordFail);
      return;
    case kKeyForall:
      ForallStatement(builder);
      return;
    default:
      break;
  }
  // Without a leading keyword the kind of token decides: a rule name starts a call, an atom starts
  // output, and the rest is read as an assignment, whose left side reports an unsuitable start.
  int kind = TokKind();
  if (kind == RULEDESC) {
    CallStatement(builder);
  } else if (kind == ATOM || kind == IDATOM) {
    OutputStatement(builder);
  } else {
    AssignmentStatement(builder);
  }
}

void Expr(PTR& builder, bool full) {
  if (Failed()) return;
  NestingGuard nesting;
  if (!full) {
    PostfixExpr(builder, false);
    return;
  }
  // Each level calls the next tighter one: OR, AND, comparison, addition, multiplication, sign,
  // postfix. So 1 + 2 * 3 gives 1, 2, 3, times, plus.
  OperatorLevel(builder, kOrOperators, AndExpr);
}

}  // namespace krolt::parse
