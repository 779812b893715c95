// The checker's fixed tables: the keyword and built-in rule texts by code, and the texts of
// the numbered parser errors.
#pragma once

#include <string>
#include <string_view>

namespace krolt::parse {

// Keyword codes (1 to 75); the keyword table finds them for KEYWORD tokens.
enum KeyCode : int {
  kKeyAssign = 1,  // :=
  kKeyNameOf = 2,  // ::
  kKeyGreaterEqual = 3,
  kKeyNotEqual = 4,
  kKeyListOpen = 5,   // (.
  kKeyListClose = 6,  // .)
  kKeyLessEqual = 7,
  kKeyArrow = 8,           // ->
  kKeyStarOpen = 9,        // (*
  kKeyStarClose = 10,      // *)
  kKeyPlusOpen = 11,       // (+
  kKeyPlusClose = 12,      // +)
  kKeyRuleEnd = 13,        // ##
  kKeyBranchEnd = 14,      // ;;
  kKeyConcat = 15,         // !!
  kKeyTreeAdd = 16,        // ++
  kKeyAppend = 17,         // !.
  kKeyTreeOpen = 18,       // <.
  kKeyTreeClose = 19,      // .>
  kKeyIterTreeOpen = 20,   // <*
  kKeyIterTreeClose = 21,  // *>
  kKeyOutput = 22,         // <<
  kKeyIf = 24,
  kKeyFi = 25,
  kKeyIn = 26,
  kKeyDo = 27,
  kKeyOd = 28,
  kKeyOr = 29,
  kKeyPlus = 30,
  kKeyBang = 31,  // !
  kKeyParenOpen = 32,
  kKeyParenClose = 33,
  kKeyMinus = 34,
  kKeyEqual = 35,
  kKeyStar = 36,
  kKeyDot = 37,
  kKeyGreater = 38,
  kKeyLess = 39,
  kKeyBracketOpen = 40,
  kKeyBracketClose = 41,
  kKeyAnd = 42,
  kKeyMod = 43,
  kKeyDiv = 44,
  kKeyNot = 45,
  kKeySave = 46,
  kKeyLoad = 47,
  kKeyFail = 48,
  kKeyCopy = 49,
  kKeyElsif = 50,
  kKeyOnfail = 51,
  kKeyPrint = 52,
  kKeyForall = 53,
  kKeyOpen = 54,
  kKeySlash = 55,
  kKeySemicolon = 56,
  kKeyReturn = 57,
  kKeyLast = 58,
  kKeyColon = 60,
  kKeyComma = 61,
  kKeyClose = 62,
  kKeyBreak = 63,
  kKeyEnd = 64,
  kKeyLoop = 65,
  kKeyDollarDollar = 66,
  kKeyOutputBracket = 67,  // <]
  kKeySymbolQuote = 68,    // S'
  kKeyValueQuote = 69,     // V'
  kKeyAt = 70,
  kKeySelectors = 71,
  kKeyBranches = 72,
  kKeyAnonymous = 73,  // _ (never a keyword token; its text names the anonymous variable)
  kKeyNone = 127,      // no keyword, or the end of the tokens
};

constexpr int kLastKeywordCode = 75;
constexpr int kFirstBuiltinCode = 76;
constexpr int kLastBuiltinCode = 101;
constexpr int kLastDelimiterBuiltinCode = 99;  // _TOTATOM; ORD and CALL_PAS are no delimiters
constexpr int kCallPasCode = 101;
constexpr int kTableSize = 149;

// The text of a keyword or built-in rule code (1 to 149); empty for the empty codes.
std::string_view TableText(int code);

// The parser's error numbers, named by what they report; the numbers are those the user sees.
enum ParseErrorCode : int {
  kErrRuleNameMissing = 3,
  kErrMainRuleNameMissing = 21,
  kErrMainRuleEndMissing = 22,
  kErrMainRuleIsBuiltIn = 23,
  kErrStatementsSlashMissing = 30,
  kErrListPatternCloseMissing = 31,
  kErrUnexpectedPatternElement = 37,
  kErrUnexpectedPatternSymbol = 38,
  kErrBranchAfterVariableBranch = 40,
  kErrVariableBranchName = 41,
  kErrVariableOptionalBranchName = 42,
  kErrWrongBranchName = 43,
  kErrBranchColonMissing = 44,
  kErrBranchValueNotOnePattern = 45,
  kErrOptionalBranchCloseMissing = 46,
  kErrBranchPatternEndMissing = 47,
  kErrStarTreeClosedAsPlain = 48,
  kErrPlainTreeClosedAsStar = 49,
  kErrStarTreeLastBranchVariable = 50,
  kErrStarTreeTooManyBranches = 51,
  kErrNameBeforeRuleName = 52,
  kErrNameBeforeParenthesis = 53,
  kErrEmptyStarIteration = 54,
  kErrEmptyPlusIteration = 55,
  kErrEmptyOption = 56,
  kErrEmptyTreePattern = 57,
  kErrNameNotAllowedHere = 58,
  kErrEmptyAlternative = 59,
  kErrBranchEndMissing = 61,
  kErrRuleIsBuiltIn = 65,
  kErrStarDelimiter = 71,
  kErrStarDelimiterCloseMissing = 72,
  kErrStarCloseMissing = 73,
  kErrPlusDelimiter = 74,
  kErrPlusDelimiterCloseMissing = 75,
  kErrPlusCloseMissing = 76,
  kErrOptionCloseMissing = 77,
  kErrAlternativePartTooLong = 81,
  kErrAlternativeLastPartTooLong = 82,
  kErrUnexpectedAlternativeSymbol = 83,
  kErrUnexpectedAlternativeBar = 84,
  kErrConditionOpenMissing = 86,
  kErrConditionCloseMissing = 87,
  kErrPatternAssignmentMissing = 91,
  kErrStatementEndMissing = 201,
  kErrIfArrowMissing = 202,
  kErrIfFiMissing = 203,
  kErrElsifArrowMissing = 205,
  kErrElsifFiMissing = 206,
  kErrElsifStatementMissing = 207,
  kErrLoopEndMissing = 208,
  kErrIfStatementMissing = 209,
  kErrForallVariableMissing = 210,
  kErrForallInMissing = 211,
  kErrForallDoMissing = 212,
  kErrForallOdMissing = 213,
  kErrAssignmentMissing = 215,
  kErrCompoundAssignmentMissing = 216,
  kErrSelectorsVariableMissing = 217,
  kErrBranchesVariableMissing = 218,
  kErrLoadVariableMissing = 220,
  kErrSaveVariableMissing = 221,
  kErrOpenFileMissing = 222,
  kErrCloseFileMissing = 223,
  kErrWrongStatementStart = 224,
  kErrUnexpectedAfterRuleCall = 225,
  kErrCloseParenthesisMissing = 301,
  kErrLastRuleNameMissing = 302,
  kErrLastVariableMissing = 303,
  kErrLastBuiltIn = 304,
  kErrCallPasNumberMissing = 305,
  kErrCopyOpenMissing = 313,
  kErrCopyCloseMissing = 314,
  kErrIndexCloseMissing = 321,
  kErrOutputEndMissing = 323,
  kErrConstantOnLeftSide = 324,
  kErrRuleCallOpenMissing = 325,
  kErrWrongExpressionElement = 327,
  kErrConstructorColonMissing = 329,
  kErrConstructorSeparatorMissing = 330,
  kErrUnexpectedComma = 331,
  kErrRuleDefinedTwice = 405,
  kErrMainRuleCalled = 407,
  kErrAnonymousVariableInMainRule = 408,
  kErrWholeVariableInMainRule = 409,
  kErrNotAVariable = 503,
  kErrTooManyVariables = 504,
  kErrTooManyRules = 505,
  kErrRuleListBroken = 522,
  kErrRuleNotFound = 523,
  kErrVariableListFirstBroken = 524,
  kErrVariableListSecondBroken = 525,
  kErrWrongBuiltInTable = 528,
  kErrUnexpectedEnd = 699,
};

// The fixed text of parser error n; empty when n has none.
std::string ParseErrorText(int n);

// The text with which the post-pass reports a rule that was never defined.
constexpr std::string_view kUndefinedRuleMessage = "406 THIS RULE WAS NOT DEFINED IN PROGRAM";

}  // namespace krolt::parse
