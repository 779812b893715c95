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

// The fixed text of parser error n; empty when n has none.
std::string ParseErrorText(int n);

// The text with which the post-pass reports a rule that was never defined.
constexpr std::string_view kUndefinedRuleMessage = "406 THIS RULE WAS NOT DEFINED IN PROGRAM";

}  // namespace krolt::parse
