// The rule, branch and pattern parser: a rule's branches with their pattern elements,
// action blocks and ONFAIL parts, into branch sub-lists of the code list.
#include "checker/code_words.h"
#include "checker/parse_grammar.h"
#include "checker/parse_tables.h"
#include "checker/scanner.h"
#include "runtime/object.h"

namespace krolt::parse {

namespace {

// Errors are not returned but kept in parser.failed, so the functions here test it after steps
// that can fail and leave at once; a result taken before that test, such as a count or a copy, is
// not to be used.
bool Failed() {
  return parser.failed;
}

// Decides where a pattern sequence stops: PatternSeq ends its loop on these keywords, and
// PatternElement accepts them as an empty element. Plus and star belong here because they
// introduce the delimiter of an iteration, as in (* P * D ). The slash is left out, since an
// action block continues the sequence.
bool AtPatternEnd(int code) {
  switch (code) {
    case kKeyListClose:
    case kKeyStarClose:
    case kKeyPlusClose:
    case kKeyRuleEnd:
    case kKeyBranchEnd:
    case kKeyTreeClose:
    case kKeyIterTreeClose:
    case kKeyPlus:
    case kKeyBang:
    case kKeyParenClose:
    case kKeyStar:
    case kKeyBracketClose:
    case kKeyOnfail:
    case kKeyComma:
      return true;
    default:
      return false;
  }
}

// SPECDESC tokens count as constants in patterns without condition, whereas Primary in the
// expression parser takes them only in a full expression.
bool IsPatternConstant(int kind) {
  return IsConstantKind(kind) || kind == SPECDESC;
}

// / statements /: counted as a block when not empty.
void ActionBlock(PTR& builder, int& blocks) {
  // The same word opens and closes the block, so the statements lie between two equal marks in the
  // enclosing list itself, without a sub-list of their own.
  Push(builder, kWordActionBlock);
  NextTok();
  if (Failed()) return;
  // Judged on the token after the opening slash. A second slash right there leaves blocks
  // unchanged, so (* / / *) still counts as empty and is refused.
  if (!IsKey(kKeySlash)) ++blocks;
  StmtList(builder);
  if (Failed()) return;
  Push(builder, kWordActionBlock);
  // StmtList also stops at the end of a branch or rule, so the closing slash still has to be
  // tested.
  ExpectKey(kKeySlash, kErrStatementsSlashMissing);
}

// Iteration is written once and driven by this record; the star and plus forms differ only in
// these keywords, words and error codes.
struct IterationForm {
  uint32_t word;
  int separator;  // the keyword before a delimiter
  int closing;    // the keyword that closes the iteration without a delimiter
  int empty_error, delimiter_error, paren_error, closing_error;
};

constexpr IterationForm kStarIteration = {kWordStarIteration,  kKeyStar,
                                          kKeyStarClose,       kErrEmptyStarIteration,
                                          kErrStarDelimiter,   kErrStarDelimiterCloseMissing,
                                          kErrStarCloseMissing};
constexpr IterationForm kPlusIteration = {kWordPlusIteration,  kKeyPlus,
                                          kKeyPlusClose,       kErrEmptyPlusIteration,
                                          kErrPlusDelimiter,   kErrPlusDelimiterCloseMissing,
                                          kErrPlusCloseMissing};

// (* P *), (* P * D ), (+ P +), (+ P + D ).
void Iteration(PTR& builder, const IterationForm& form) {
  NextTok();
  if (Failed()) return;
  PTR s = StartSubList(builder, form.word);
  // Keeps the first place of the sub-list for the delimiter. It has to go in before the elements,
  // because SetFirst later overwrites whatever stands first.
  Push(s, kWordNoName);
  int elements, blocks;
  PatternSeq(s, elements, blocks);
  if (Failed()) return;
  if (elements == 0 && blocks == 0) {
    ParseError(form.empty_error);
    return;
  }
  if (IsKey(form.separator)) {
    NextTok();
    if (Failed()) return;
    int kind = TokKind();
    if (kind != ATOM && kind != IDATOM && kind != NUMBER && kind != SPECDESC && kind != RULEDESC) {
      ParseError(form.delimiter_error);
      return;
    }
    // A built-in rule used as delimiter is stored as the value BltOp gives for it. A result of 0
    // leads to the other path: the token is copied, and a user rule is also registered as a
    // reference.
    A delimiter = kind == RULEDESC ? BltOp(parser.tokens.CEL) : 0;
    if (delimiter == 0) {
      delimiter = CopyTok();
      if (kind == RULEDESC) RegRule(kMarkReference, delimiter);
      if (Failed()) return;
    }
    SetFirst(s.PTRBASE, delimiter);
    NextTok();
    if (Failed()) return;
    // After a delimiter the iteration ends with a plain parenthesis, not with the closing keyword
    // of the form.
    if (!IsKey(kKeyParenClose)) {
      ParseError(form.paren_error);
      return;
    }
  } else if (!IsKey(form.closing)) {
    ParseError(form.closing_error);
    return;
  }
  NextTok();
}

// [ P ]
void OptionalPattern(PTR& builder) {
  NextTok();
  if (Failed()) return;
  PTR s = StartSubList(builder, kWordOptional);
  int elements, blocks;
  PatternSeq(s, elements, blocks);
  if (Failed()) return;
  if (elements == 0 && blocks == 0) {
    ParseError(kErrEmptyOption);
    return;
  }
  ExpectKey(kKeyBracketClose, kErrOptionCloseMissing);
}

// (. P .), named by name or unnamed (name 0).
void ListPattern(PTR& builder, A name) {
  NextTok();
  if (Failed()) return;
  PTR s = StartSubList(builder, kWordListPattern);
  Push(s, name != 0 ? name : kWordNoName);
  int elements, blocks;
  PatternSeq(s, elements, blocks);
  if (Failed()) return;
  ExpectKey(kKeyListClose, kErrListPatternCloseMissing);
}

// ( P1 ! P2 ... ) or a group ( P ).
void Alternatives(PTR& builder) {
  NextTok();
  if (Failed()) return;
  PTR s = StartSubList(builder, kWordAlternatives);
  // Tells a group from real alternatives: ( P Q ) may hold several elements, but once a separator
  // is seen each part may hold one at most, with action blocks beside it.
  bool separated = false;
  int elements, blocks;
  while (true) {
    PatternSeq(s, elements, blocks);
    if (Failed()) return;
    if (elements == 0 && blocks == 0) {
      ParseError(kErrEmptyAlternative);
      return;
    }
    if (!IsKey(kKeyBang) && !IsKey(kKeyParenClose)) {
      ParseError(kErrUnexpectedAlternativeSymbol);
      return;
    }
    if (!IsKey(kKeyBang)) break;
    if (elements > 1) {
      ParseError(kErrAlternativePartTooLong);
      return;
    }
    Push(s, kWordAltSeparator);
    NextTok();
    if (Failed()) return;
    separated = true;
    // PatternSeq would accept the parenthesis as an empty sequence and the loop would report an
    // empty alternative; testing here gives ( P ! ) its own error.
    if (IsKey(kKeyParenClose)) {
      ParseError(kErrUnexpectedAlternativeBar);
      return;
    }
  }
  // The loop checks the length of a part only when a separator follows it, so the last part is
  // checked here.
  if (separated && elements > 1) {
    ParseError(kErrAlternativeLastPartTooLong);
    return;
  }
  NextTok();
}

// <. branches .> or <* branches *>, named by name or unnamed (name 0).
void TreePattern(PTR& builder, A name, bool iterative) {
  NextTok();
  if (Failed()) return;
  PTR s = StartSubList(builder, iterative ? kWordIterativeTree : kWordTreePattern);
  Push(s, name != 0 ? name : kWordNoName);
  auto at_close = [] { return IsKey(kKeyTreeClose) || IsKey(kKeyIterTreeClose); };
  if (at_close()) {
    ParseError(kErrEmptyTreePattern);
    return;
  }
  // Set by a branch whose name is a variable. The loop then refuses a further branch, which keeps
  // the variable branch last.
  bool variable_branch = false;
  int branches = 0;
  while (!Failed() && !at_close()) {
    if (variable_branch) {
      ParseError(kErrBranchAfterVariableBranch);
      return;
    }
    bool optional = IsKey(kKeyBracketOpen);
    if (optional) {
      Push(s, kWordOptionalBranch);
      NextTok();
      if (Failed()) return;
    } else {
      // Each branch begins with a mark before its name: the optional word, or this 0, which
      // SetLast turns into the variable-branch word if the name proves to be a variable.
      Push(s, 0);
    }
    int kind = TokKind();
    if (IsPatternConstant(kind)) {
      PushTok(s);
    } else if (IsVariableKind(kind)) {
      if (!iterative) {
        ParseError(kErrVariableBranchName);
        return;
      }
      if (optional) {
        ParseError(kErrVariableOptionalBranchName);
        return;
      }
      // Replaces the 0 pushed above. Optional branches have been refused by now, so no optional
      // mark can be overwritten.
      SetLast(s, kWordVariableBranch);
      RegRule(PushTok(s), parser.current_rule);
      if (Failed()) return;
      variable_branch = true;
    } else {
      ParseError(kErrWrongBranchName);
      return;
    }
    NextTok();
    if (Failed()) return;
    if (!ExpectKey(kKeyColon, kErrBranchColonMissing)) return;
    int elements, blocks;
    PatternSeq(s, elements, blocks);
    if (Failed()) return;
    // Action blocks are not counted as elements, so they may stand beside the one pattern, but a
    // branch value made of blocks alone is refused.
    if (elements != 1) {
      ParseError(kErrBranchValueNotOnePattern);
      return;
    }
    if (optional) {
      if (!ExpectKey(kKeyBracketClose, kErrOptionalBranchCloseMissing)) return;
    }
    ++branches;
    if (IsKey(kKeyComma)) {
      Push(s, kWordBranchSeparator);
      NextTok();
      if (Failed()) return;
      if (at_close()) {
        ParseError(kErrUnexpectedComma);
        return;
      }
    } else if (!at_close()) {
      ParseError(kErrBranchPatternEndMissing);
      return;
    }
  }
  if (Failed()) return;
  // The loop stops at either closing keyword, so only here is the closing one matched with the
  // opening one.
  bool closed_iterative = IsKey(kKeyIterTreeClose);
  if (iterative && !closed_iterative) {
    ParseError(kErrStarTreeClosedAsPlain);
  } else if (!iterative && closed_iterative) {
    ParseError(kErrPlainTreeClosedAsStar);
  } else if (iterative && !variable_branch) {
    ParseError(kErrStarTreeLastBranchVariable);
  } else if (iterative && branches > 5) {
    // The count includes the variable branch: four named branches and the variable one give 5 and
    // pass, one more gives 6 and fails.
    ParseError(kErrStarTreeTooManyBranches);
  } else {
    NextTok();
  }
}

// A rule name as a pattern element: a built-in rule by word 53 and its number, a user rule
// by a copy of its name.
void RulePattern(PTR& builder) {
  // Asked first so that a built-in name is not registered as a reference to a user rule. BltNum
  // can report an error itself, hence the test before its result is used.
  A number = BltNum(parser.tokens.CEL);
  if (Failed()) return;
  if (number != 0) {
    Push(builder, kWordBuiltinCall);
    Push(builder, number);
  } else {
    RegRule(kMarkReference, PushTok(builder));
    if (Failed()) return;
  }
  NextTok();
}

// V'( e ) and S'( e ).
void ExpressionPattern(PTR& builder, uint32_t word) {
  PTR s;
  NewList(s);
  SetName(s, word);
  NextTok();
  if (Failed()) return;
  if (!ExpectKey(kKeyParenOpen, kErrConditionOpenMissing)) return;
  // The sub-list is linked into the pattern only once the opening parenthesis has been found, and
  // is then filled through s.
  Push(builder, s.PTRBASE);
  Expr(s, true);
  if (Failed()) return;
  ExpectKey(kKeyParenClose, kErrConditionCloseMissing);
}

// The assignment a pattern element may begin with: the assigned variable's copy and the
// assignment word, both 0 when there is none.
struct PendingAssignment {
  A variable = 0;
  uint32_t word = 0;
};

// Step over "$X :=" or "$X op :=" at the start of an element. Returns the copy of a
// variable that stands as a plain element (0 otherwise).
A AssignmentStart(PTR& builder, PendingAssignment& pending) {
  if (!IsVariableKind(TokKind())) return 0;
  // The variable is copied and registered before it is known whether an assignment follows.
  // Handing the copy back for a plain element spares the caller a second copy and a second
  // registration.
  A copy = CopyTok();
  RegRule(copy, parser.current_rule);
  if (Failed()) return 0;
  PTR next = Peek(parser.tokens);
  int op = KeyCode(next);
  PTR after = Peek(next);
  // In (+ $X + D ) the plus introduces a delimiter and is no part of an assignment. The
  // parenthesis two tokens after the plus shows this; without the test the missing := would be
  // reported.
  if (op == kKeyPlus && KeyCode(Peek(after)) == kKeyParenClose) return copy;
  uint32_t word = op == kKeyConcat    ? kWordConcatAssign
                  : op == kKeyTreeAdd ? kWordTreeAddAssign
                  : op == kKeyAppend  ? kWordAppendAssign
                  : op == kKeyPlus    ? kWordAddAssign
                                      : 0;
  if (word != 0) {
    if (KeyCode(after) != kKeyAssign) {
      ParseError(kErrPatternAssignmentMissing);
      return 0;
    }
    // Moves from the variable to the operator and then to :=, and the shared NextTok below moves
    // past it. A plain assignment has one token fewer and so needs one step here.
    NextTok();
    if (!Failed()) NextTok();
  } else if (op == kKeyAssign) {
    word = kWordAssign;
    // Only the plain assignment also puts a word and the variable before the element; the compound
    // forms leave their mark after it alone.
    Push(builder, kWordPatternAssign);
    Push(builder, copy);
    NextTok();
  } else {
    return copy;
  }
  if (!Failed()) NextTok();
  if (Failed()) return 0;
  pending = {copy, word};
  return 0;
}

// One element of a pattern sequence. Returns false when it read nothing.
bool PatternElement(PTR& builder, int& blocks) {
  // Blocks, iterations and options are recognised before an assignment is looked for, so they
  // cannot follow := in an element. A block returns false because it is counted in blocks, not as
  // an element.
  int code = KeyCode(parser.tokens);
  switch (code) {
    case kKeySlash:
      ActionBlock(builder, blocks);
      return false;
    case kKeyStarOpen:
      Iteration(builder, kStarIteration);
      return true;
    case kKeyPlusOpen:
      Iteration(builder, kPlusIteration);
      return true;
    case kKeyBracketOpen:
      OptionalPattern(builder);
      return true;
    default:
      break;
  }
  PendingAssignment pending;
  A plain_variable = AssignmentStart(builder, pending);
  if (Failed()) return false;
  A name = 0;
  int kind = TokKind();
  if (IsPatternConstant(kind) || IsVariableKind(kind)) {
    A copy = plain_variable;
    if (copy == 0) {
      copy = CopyTok();
      if (IsVariableKind(kind)) RegRule(copy, parser.current_rule);
      if (Failed()) return false;
    }
    NextTok();
    if (Failed()) return false;
    // A constant or variable may be an element or the name of one. The token after it decides, so
    // the copy is held back until then; a name goes into the sub-list of the list or tree that
    // follows.
    if (!IsKey(kKeyNameOf)) {
      Push(builder, copy);
      if (pending.word != 0) {
        Push(builder, pending.word);
        Push(builder, pending.variable);
      }
      return true;
    }
    NextTok();
    if (Failed()) return false;
    name = copy;
    kind = TokKind();
  }
  code = KeyCode(parser.tokens);
  if (code == kKeyListOpen) {
    ListPattern(builder, name);
  } else if (code == kKeyParenOpen) {
    if (name != 0) {
      ParseError(kErrNameBeforeParenthesis);
      return false;
    }
    Alternatives(builder);
  } else if (kind == RULEDESC) {
    if (name != 0) {
      ParseError(kErrNameBeforeRuleName);
      return false;
    }
    RulePattern(builder);
  } else if (code == kKeyTreeOpen || code == kKeyIterTreeOpen) {
    TreePattern(builder, name, code == kKeyIterTreeOpen);
  } else if (name != 0) {
    ParseError(kErrNameNotAllowedHere);
    return false;
  } else if (code == kKeyValueQuote || code == kKeySymbolQuote) {
    ExpressionPattern(builder, code == kKeyValueQuote ? kWordValuePattern : kWordSymbolPattern);
  } else if (kind != KEYWORD) {
    ParseError(kErrUnexpectedPatternElement);
    return false;
  } else if (!AtPatternEnd(code)) {
    ParseError(kErrUnexpectedPatternSymbol);
    return false;
  } else if (pending.word == 0) {
    // An empty sequence ends here. With an assignment pending the end is accepted too: $X :=
    // before a closing keyword yields the assignment marks with nothing between them and counts as
    // one element.
    return false;
  }
  if (Failed()) return false;
  if (pending.word != 0) {
    Push(builder, pending.word);
    Push(builder, pending.variable);
  }
  return true;
}

}  // namespace

void PatternSeq(PTR& builder, int& elements, int& blocks) {
  NestingGuard nesting;
  elements = 0;
  blocks = 0;
  // The body runs at least once, which lets an empty sequence come back with both counts 0; the
  // callers decide whether that is an error. Nested patterns return through this function, so the
  // guard above is set up once per level.
  do {
    if (PatternElement(builder, blocks)) ++elements;
  } while (!Failed() && !AtPatternEnd(KeyCode(parser.tokens)));
}

void BranchParse(PTR& code) {
  PTR branch = StartSubList(code, 0);
  // Keeps the first place for the ONFAIL list; it stays 0 when the branch has none.
  Push(branch, 0);
  int elements, blocks;
  PatternSeq(branch, elements, blocks);
  if (Failed()) return;
  if (IsKey(kKeyOnfail)) {
    NextTok();
    if (Failed()) return;
    PTR onfail;
    NewList(onfail);
    SetFirst(branch.PTRBASE, onfail.PTRBASE);
    StmtList(onfail);
    if (Failed()) return;
  }
  // The keyword is only tested, not passed, because RuleParse uses it to decide whether another
  // branch follows. A stray slash that stopped the ONFAIL statements is reported here.
  if (!IsKey(kKeyBranchEnd) && !IsKey(kKeyRuleEnd)) ParseError(kErrBranchEndMissing);
}

void RuleParse(PTR& code) {
  if (BltNum(parser.tokens.CEL) != 0) {
    ParseError(kErrRuleIsBuiltIn);
    return;
  }
  if (Failed()) return;
  A rule = PushTok(code);
  RegRule(kMarkDefinition, rule);
  if (Failed()) return;
  // Set before the branches are read, because the variables in them are registered under this
  // rule.
  parser.current_rule = rule;
  // From here on $$ is accepted in expressions; KeywordPrimary refuses it while the flag is set.
  parser.in_main_rule = false;
  Push(code, NewNumber(0));
  Push(code, NewNumber(0));
  NextTok();
  if (Failed()) return;
  BranchParse(code);
  while (!Failed() && IsKey(kKeyBranchEnd)) {
    NextTok();
    if (Failed()) return;
    BranchParse(code);
  }
}

}  // namespace krolt::parse
