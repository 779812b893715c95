// The keyword and built-in rule texts by code, and the parser's error texts.
#include "checker/parse_tables.h"

#include <array>
#include <utility>

namespace krolt::parse {

namespace {

// Holds two constant tables and their lookups: language texts found by code, and messages found by
// error number. BuildTables takes codes 1 to 101 through TableText and makes an atom of each text
// that is not empty; ParseError fetches its wording through ParseErrorText. In the first table the
// index is the code, so an entry inserted or dropped in the middle would move the later texts away
// from their KeyCode constants and change the numbers BltNum and BltOp compute. IMPLODE, for
// instance, must stay at index 76 to be built-in 76 - 75 = 1. Empty strings hold the places of
// codes 74 and 75.
constexpr std::array<std::string_view, kLastBuiltinCode + 1> kTexts = {
    "",
    // 1-29
    ":=", "::", ">=", "<>", "(.", ".)", "<=", "->", "(*", "*)", "(+", "+)", "##", ";;", "!!", "++",
    "!.", "<.", ".>", "<*", "*>", "<<", ">>", "IF", "FI", "IN", "DO", "OD", "OR",
    // 30-41
    "+", "!", "(", ")", "-", "=", "*", ".", ">", "<", "[", "]",
    // 42-53
    "AND", "MOD", "DIV", "NOT", "SAVE", "LOAD", "FAIL", "COPY", "ELSIF", "ONFAIL", "PRINT",
    "FORALL",
    // 54-65
    "OPEN", "/", ";", "RETURN", "LAST", "NULL", ":", ",", "CLOSE", "BREAK", "END", "LOOP",
    // 66-75
    "$$", "<]", "S'", "V'", "@", "SELECTORS", "BRANCHES", "_", "", "",
    // 76-88
    "IMPLODE", "EXPLODE", "ATOM", "NUMBER", "IDENT", "LIST", "TREE", "TATOM", "FATOM", "_KEYWORD",
    "_SPECDESC", "LEN", "_SPECATOM",
    // 89-101
    "_RULENAME", "_VARNAME", "_RULETOATM", "_VARNTOATM", "_VARDESLOC", "DEBUG", "_SPECTODSC",
    "_CONTENT2", "CHR", "PARM", "_TOTATOM", "ORD", "CALL_PAS"};

// Each message is paired with its number, because the numbers run from 3 to 699 with wide gaps;
// the order of the rows therefore does not matter as long as a number occurs once. The texts leave
// out the number, since ParseError puts it in front, followed below 500 by the name of a variable
// found near the cursor. Error 202 with $A as the next token reads "202 $A SYMBOL '->' AFTER 'IF'
// EXPECTED". Number 406 has no row here: its text, number included, is the separate constant
// kUndefinedRuleMessage.
const std::pair<int, const char*> kErrorTexts[] = {
    {kErrRuleNameMissing, "RULE NAME '#...' NOT FOUND IN THE BEGINNING OF THE RULE"},
    {kErrMainRuleNameMissing, "RULE NAME '#...' NOT FOUND IN THE BEGINNING OF THE  MAIN RULE"},
    {kErrMainRuleEndMissing, "SYMBOL '##' NOT FOUND AFTER THE MAIN RULE"},
    {kErrMainRuleIsBuiltIn, "MAIN RULE NAME IS BUILT-IN RULE NAME"},
    {kErrStatementsSlashMissing, "ENDING '/' NOT FOUND AFTER LIST OF STATEMENTS"},
    {kErrListPatternCloseMissing, "SYMBOL '.)' MATCHING '(.' WAS NOT FOUND"},
    {kErrUnexpectedPatternElement, "UNEXPECTED ELEMENT IN PATTERN"},
    {kErrUnexpectedPatternSymbol, "UNEXPECTED KEYWORD OR SYMBOL IN PATTERN"},
    {kErrBranchAfterVariableBranch,
     "UNEXPECTED BRANCH FOUND IN TREE PATTERN AFTER VARIABLE  $A:..."},
    {kErrVariableBranchName, "VARIABLES NOT ALLOWED IN TREE PATTERN  <. $A : ..."},
    {kErrVariableOptionalBranchName, "VARIABLES NOT ALLOWED IN TREE PATTERN  <. ... [ $A : ..]"},
    {kErrWrongBranchName, "ONLY VARIABLES AND IDENTIFIERS ALLOWED AS BRANCH NAME IN TREE PATTERN"},
    {kErrBranchColonMissing, "SYMBOL ':' NOT FOUND IN TREE PATTERN"},
    {kErrBranchValueNotOnePattern, "ONLY ONE PATTERN AS BRANCH VALUE IN TREE PATTERN ALLOWED"},
    {kErrOptionalBranchCloseMissing, "SYMBOL ']' MATCHING ']' NOT FOUND IN TREE PATTERN"},
    {kErrBranchPatternEndMissing, "SYMBOL '.>', '*>' OR ',' MUST BE AFTER BRANCH PATTERN"},
    {kErrStarTreeClosedAsPlain, "PATTERN  <* ... .> NOT ALLOWED"},
    {kErrPlainTreeClosedAsStar, "PATTERN  <. ... *> NOT ALLOWED"},
    {kErrStarTreeLastBranchVariable, "A VARIABLE NOT FIND IN THE LAST BRANCH OF  <* ... *>"},
    {kErrStarTreeTooManyBranches, "NO MORE THAN 5 BRANCHES IN  <* ... *> ALLOWED"},
    {kErrNameBeforeRuleName, "SYMBOL '::' NOT ALLOWED BEFORE RULE NAME"},
    {kErrNameBeforeParenthesis, "SYMBOL '::' NOT ALLOWED BEFORE '('"},
    {kErrEmptyStarIteration, "MUST BE AT LEAST ONE PATTERN OR ACTION WITHIN (* *)"},
    {kErrEmptyPlusIteration, "MUST BE AT LEAST ONE PATTERN OR ACTION WITHIN (+ +)"},
    {kErrEmptyOption, "MUST BE AT LEAST ONE PATTERN OR ACTION WITHIN [ ]"},
    {kErrEmptyTreePattern, "EMPTY TREE PATTERN IS NOT ALLOWED"},
    {kErrNameNotAllowedHere, "SYMBOL '::' IS NOT ALLOWED IN THIS POSITION"},
    {kErrEmptyAlternative, "EMPTY ALTERNATIVE IN (..!..) OR EMPTY () ARE NOT ALLOWED"},
    {kErrBranchEndMissing, "SYMBOL ';;' OR '##' EXPECTED"},
    {kErrRuleIsBuiltIn, "THIS RULE NAME IS BUILT-IN RULE NAME"},
    {kErrStarDelimiter, "WRONG DELIMITER IN (*...* .. ) PATTERN"},
    {kErrStarDelimiterCloseMissing, "SYMBOL ')' EXPECTED IN (*...* .. ) PATTERN"},
    {kErrStarCloseMissing, "SYMBOL '*)' MATCHING '(*' NOT FOUND"},
    {kErrPlusDelimiter, "WRONG DELIMITER IN (+...+ .. )"},
    {kErrPlusDelimiterCloseMissing, "SYMBOL ')' EXPECTED IN (+...+ .. ) PATTERN"},
    {kErrPlusCloseMissing, "SYMBOL '+)' MATCHING '(+' NOT FOUND"},
    {kErrOptionCloseMissing, "SYMBOL ']'  MATCHING '['  NOT FOUND"},
    {kErrAlternativePartTooLong, "ONLY ONE ELEMENT MIGHT BE IN EVERY PART OF (..!..!..!..)"},
    {kErrAlternativeLastPartTooLong, "ONLY ONE ELEMENT MIGHT BE IN THE LAST PART OF (..!..!..!..)"},
    {kErrUnexpectedAlternativeSymbol, "UNEXPECTED SYMBOL IN PATTERN (..!..!..!..)"},
    {kErrUnexpectedAlternativeBar, "UNEXPECTED  '!' FOUND IN PATTERN (..!..!..!..)"},
    {kErrConditionOpenMissing, "SYMBOL '(' EXPECTED AFTER S' OR V'"},
    {kErrConditionCloseMissing, "SYMBOL ')' EXPECTED AFTER S'(... OR  V'(..."},
    {kErrPatternAssignmentMissing, "ASSIGNMENT SYMBOL ':=' EXPECTED AFTER '!!', '!.', '++' OR '+'"},
    {kErrStatementEndMissing, "SYMBOL 'FI','OD', '/', '##' OR  ';;' EXPECTED"},
    {kErrIfArrowMissing, "SYMBOL '->' AFTER 'IF' EXPECTED"},
    {kErrIfFiMissing, "SYMBOL 'FI' AFTER 'IF...->' EXPECTED"},
    {kErrElsifArrowMissing, "SYMBOL '->' AFTER 'ELSIF' EXPECTED"},
    {kErrElsifFiMissing, "SYMBOL 'FI' AFTER 'ELSIF...->' EXPECTED"},
    {kErrElsifStatementMissing, "STATEMENT EXPECTED AFTER 'ELSIF..->'"},
    {kErrLoopEndMissing, "SYMBOL 'END' MATCHING 'LOOP' NO FOUND"},
    {kErrIfStatementMissing, "STATEMENT EXPECTED AFTER 'IF..->'"},
    {kErrForallVariableMissing, "VARIABLE NAME OR \"BRANCHES\" OR \"SELECTORS\" EXPECTED"},
    {kErrForallInMissing, "SYMBOL 'IN' AFTER 'FORALL' EXPECTED"},
    {kErrForallDoMissing, "SYMBOL 'DO' AFTER 'FORALL...IN' EXPECTED"},
    {kErrForallOdMissing, "SYMBOL 'OD' OR ';' EXPECTED AFTER FORALL..DO..."},
    {kErrAssignmentMissing, "SYMBOL ':=' EXPECTED AFTER THIS OBJECT"},
    {kErrCompoundAssignmentMissing, "ASSIGNMENT SYMBOL ':=' EXPECTED AFTER '!!','!.','+' OR '++'"},
    {kErrSelectorsVariableMissing, "VARIABLE EXPECTED AFTER \"SELECTORS\" "},
    {kErrBranchesVariableMissing, "VARIABLE EXPECTED AFTER \"BRANCHES\" "},
    {kErrLoadVariableMissing, "VARIABLE EXPECTED AFTER 'LOAD'"},
    {kErrSaveVariableMissing, "VARIABLE EXPECTED AFTER 'SAVE'"},
    {kErrOpenFileMissing, "FILE IDENTIFIER  EXPECTED AFTER 'OPEN'"},
    {kErrCloseFileMissing, "FILE IDENTIFIER  EXPECTED AFTER 'CLOSE'"},
    {kErrWrongStatementStart, "WRONG BEGINNING OF THE STATEMENT"},
    {kErrUnexpectedAfterRuleCall, "UNEXPECTED SYMBOL AFTER RULE CALL #..(..)"},
    {kErrCloseParenthesisMissing, "SYMBOL ')' EXPECTED"},
    {kErrLastRuleNameMissing, "RULE NAME #... EXPECTED AFTER 'LAST'"},
    {kErrLastVariableMissing, "VARIABLE NAME $... EXPECTED AFTER 'LAST #...'"},
    {kErrLastBuiltIn, "BUILT-IN RULE NOT ALLOWED IN 'LAST'"},
    {kErrCallPasNumberMissing, "NUMERIC CONSTANT EXPECTED IN #CALL_PAS(..) "},
    {kErrCopyOpenMissing, "SYMBOL '(' EXPECTED AFTER 'COPY'"},
    {kErrCopyCloseMissing, "SYMBOL ')' EXPECTED AFTER 'COPY (...'"},
    {kErrIndexCloseMissing, "SYMBOL ']' MATCHING '[' NOT FOUND IN EXPRESSION"},
    {kErrOutputEndMissing, "UNEXPECTED SYMBOL (END OF '<<'-STATEMENT NOT FOUND)"},
    {kErrConstantOnLeftSide, "NULL OR A'... NOT ALLOWED IN THE LEFT  SIDE OF THE ASSIGNMENT"},
    {kErrRuleCallOpenMissing, "SYMBOL '(' EXPECTED AFTER RULE CALL IN EXPRESSION"},
    {kErrWrongExpressionElement, "WRONG OBJECT OR SYMBOL IN EXPRESSION"},
    {kErrConstructorColonMissing, "SYMBOL ':' EXPECTED IN <. ... .> CONSTRUCTOR"},
    {kErrConstructorSeparatorMissing, "SYMBOL ',' OR '.>' EXPECTED IN <. ... .> CONSTRUCTOR"},
    {kErrUnexpectedComma, "SYMBOL ',' IS UNEXPECTED"},
    {kErrRuleDefinedTwice, "RULE WAS DEFINED TWO TIMES (THIS IS THE SECOND) "},
    {kErrMainRuleCalled, "CALL OF THE MAIN RULE NOT ALLOWED "},
    {kErrAnonymousVariableInMainRule, "VARIABLE $ NOT ALLOWED IN THE MAIN RULE"},
    {kErrWholeVariableInMainRule, "VARIABLE $$ NOT ALLOWED IN THE MAIN RULE"},
    {kErrNotAVariable, "INTERNAL ERROR : 2ND PARM - NOT VARIABLE"},
    {kErrTooManyVariables, "MORE THAN 255 VARIABLES IN RULE"},
    {kErrTooManyRules, "MORE THAN 1000 RULES IN PROGRAM"},
    {kErrRuleListBroken, "no LISTMAIN in R-list variable list"},
    {kErrRuleNotFound, "INTERNAL ERROR : THIS RULE NOT FOUND"},
    {kErrVariableListFirstBroken, "no num in V-list 1-st parm"},
    {kErrVariableListSecondBroken, "no num in V-list 2-nd parm"},
    {kErrWrongBuiltInTable, "INTERNAL ERROR : wrong type in BLTIN rule table"},
    {kErrUnexpectedEnd, "UNEXPECTED END OF PROGRAM"},
};

}  // namespace

// The range check keeps the index inside the array, which ends at 101 although codes are allowed
// up to kTableSize, 149: code 102 gives an empty view, just as 0 does. An empty result means that
// the code has no text, and BuildTables then leaves its A-value at 0. Code 73 does return a text,
// "_", although no keyword token carries it, because NumberVariable compares variable names with
// it. The view points at a string literal, so it stays valid for the whole run and callers may
// keep it without copying.
std::string_view TableText(int code) {
  if (code < 1 || code > kLastBuiltinCode) return {};
  return kTexts[code];
}

// Searches row by row and returns the first match, so a second row with the same number would
// never be seen. The cost does not matter, as ParseError asks for one text per report. An unknown
// number is not an error here: the empty string leaves ParseError with only the number, a blank
// and perhaps a variable name, so a new error code needs a row in the table as well as its
// enumerator. The result is a fresh string, which the caller may change or extend.
std::string ParseErrorText(int n) {
  for (const auto& [number, text] : kErrorTexts) {
    if (number == n) return text;
  }
  return {};
}

}  // namespace krolt::parse
