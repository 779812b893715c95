// The operation words of the checker's internal code. A word is k * 512 for k from 1 to 63;
// the place in the code list decides what a word means, so several names share one value.
#pragma once

#include <cstdint>

namespace krolt::parse {

constexpr uint32_t Word(int k) {
  return static_cast<uint32_t>(k) * 512;
}

// Construct words of pattern sub-lists.
constexpr uint32_t kWordTreePattern = Word(1);
constexpr uint32_t kWordListPattern = Word(2);
constexpr uint32_t kWordAlternatives = Word(3);
constexpr uint32_t kWordOptional = Word(4);
constexpr uint32_t kWordStarIteration = Word(5);
constexpr uint32_t kWordPlusIteration = Word(6);
constexpr uint32_t kWordIterativeTree = Word(7);
constexpr uint32_t kWordValuePattern = Word(12);   // V'( e )
constexpr uint32_t kWordSymbolPattern = Word(13);  // S'( e )

// Separators and marks inside patterns.
constexpr uint32_t kWordBranchSeparator = Word(8);
constexpr uint32_t kWordAltSeparator = Word(9);
constexpr uint32_t kWordNoName = Word(10);
constexpr uint32_t kWordVariableBranch = Word(59);
constexpr uint32_t kWordOptionalBranch = Word(61);
constexpr uint32_t kWordActionBlock = Word(56);
constexpr uint32_t kWordPatternAssign = Word(57);

// Assignment kinds (statement construct words and pattern assignments).
constexpr uint32_t kWordAssign = Word(12);
constexpr uint32_t kWordAddAssign = Word(13);
constexpr uint32_t kWordTreeAddAssign = Word(14);
constexpr uint32_t kWordConcatAssign = Word(15);
constexpr uint32_t kWordAppendAssign = Word(16);
constexpr uint32_t kWordLeftSideEnd = Word(11);

// Statement construct words and one-word statements.
constexpr uint32_t kWordIf = Word(17);
constexpr uint32_t kWordElsif = Word(18);
constexpr uint32_t kWordLoad = Word(19);
constexpr uint32_t kWordSave = Word(20);
constexpr uint32_t kWordOpen = Word(21);
constexpr uint32_t kWordOutput = Word(22);
constexpr uint32_t kWordReturn = Word(23);
constexpr uint32_t kWordFail = Word(24);
constexpr uint32_t kWordForall = Word(25);
constexpr uint32_t kWordBreak = Word(32);
constexpr uint32_t kWordOutputBracket = Word(36);  // "<]"
constexpr uint32_t kWordLoop = Word(55);
constexpr uint32_t kWordClose = Word(62);
constexpr uint32_t kWordPrint = Word(63);
constexpr uint32_t kWordBody = Word(59);  // after "->" and DO

// Expression words.
constexpr uint32_t kWordAtItem = Word(2);  // "@" in an output statement
constexpr uint32_t kWordDollarDollar = Word(1);
constexpr uint32_t kWordListStart = Word(26);
constexpr uint32_t kWordListEnd = Word(27);
constexpr uint32_t kWordItemEnd = Word(28);
constexpr uint32_t kWordTreeStart = Word(29);
constexpr uint32_t kWordTreeEnd = Word(30);
constexpr uint32_t kWordPairSeparator = Word(31);
constexpr uint32_t kWordPairColon = Word(60);
constexpr uint32_t kWordNot = Word(32);
constexpr uint32_t kWordNegate = Word(33);
constexpr uint32_t kWordLast = Word(34);
constexpr uint32_t kWordUserCall = Word(35);
constexpr uint32_t kWordSelect = Word(36);
constexpr uint32_t kWordIndex = Word(37);
constexpr uint32_t kWordNameOf = Word(38);  // "::"
constexpr uint32_t kWordBuiltinCall = Word(53);
constexpr uint32_t kWordCopy = Word(58);
constexpr uint32_t kWordTimes = Word(39);
constexpr uint32_t kWordDiv = Word(40);
constexpr uint32_t kWordMod = Word(41);
constexpr uint32_t kWordConcat = Word(42);
constexpr uint32_t kWordAppend = Word(43);
constexpr uint32_t kWordTreeAdd = Word(44);
constexpr uint32_t kWordPlus = Word(45);
constexpr uint32_t kWordMinus = Word(46);
constexpr uint32_t kWordEqual = Word(47);
constexpr uint32_t kWordNotEqual = Word(48);
constexpr uint32_t kWordGreater = Word(49);
constexpr uint32_t kWordLess = Word(50);
constexpr uint32_t kWordGreaterEqual = Word(51);
constexpr uint32_t kWordLessEqual = Word(52);
constexpr uint32_t kWordAnd = Word(54);
constexpr uint32_t kWordOr = Word(55);

}  // namespace krolt::parse
