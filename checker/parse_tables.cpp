// The keyword and built-in rule texts by code, and the parser's error texts.
#include "checker/parse_tables.h"

#include <array>
#include <utility>

namespace krolt::parse {

namespace {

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

const std::pair<int, const char*> kErrorTexts[] = {
    {3, "RULE NAME '#...' NOT FOUND IN THE BEGINNING OF THE RULE"},
    {21, "RULE NAME '#...' NOT FOUND IN THE BEGINNING OF THE  MAIN RULE"},
    {22, "SYMBOL '##' NOT FOUND AFTER THE MAIN RULE"},
    {23, "MAIN RULE NAME IS BUILT-IN RULE NAME"},
    {30, "ENDING '/' NOT FOUND AFTER LIST OF STATEMENTS"},
    {31, "SYMBOL '.)' MATCHING '(.' WAS NOT FOUND"},
    {37, "UNEXPECTED ELEMENT IN PATTERN"},
    {38, "UNEXPECTED KEYWORD OR SYMBOL IN PATTERN"},
    {40, "UNEXPECTED BRANCH FOUND IN TREE PATTERN AFTER VARIABLE  $A:..."},
    {41, "VARIABLES NOT ALLOWED IN TREE PATTERN  <. $A : ..."},
    {42, "VARIABLES NOT ALLOWED IN TREE PATTERN  <. ... [ $A : ..]"},
    {43, "ONLY VARIABLES AND IDENTIFIERS ALLOWED AS BRANCH NAME IN TREE PATTERN"},
    {44, "SYMBOL ':' NOT FOUND IN TREE PATTERN"},
    {45, "ONLY ONE PATTERN AS BRANCH VALUE IN TREE PATTERN ALLOWED"},
    {46, "SYMBOL ']' MATCHING ']' NOT FOUND IN TREE PATTERN"},
    {47, "SYMBOL '.>', '*>' OR ',' MUST BE AFTER BRANCH PATTERN"},
    {48, "PATTERN  <* ... .> NOT ALLOWED"},
    {49, "PATTERN  <. ... *> NOT ALLOWED"},
    {50, "A VARIABLE NOT FIND IN THE LAST BRANCH OF  <* ... *>"},
    {51, "NO MORE THAN 5 BRANCHES IN  <* ... *> ALLOWED"},
    {52, "SYMBOL '::' NOT ALLOWED BEFORE RULE NAME"},
    {53, "SYMBOL '::' NOT ALLOWED BEFORE '('"},
    {54, "MUST BE AT LEAST ONE PATTERN OR ACTION WITHIN (* *)"},
    {55, "MUST BE AT LEAST ONE PATTERN OR ACTION WITHIN (+ +)"},
    {56, "MUST BE AT LEAST ONE PATTERN OR ACTION WITHIN [ ]"},
    {57, "EMPTY TREE PATTERN IS NOT ALLOWED"},
    {58, "SYMBOL '::' IS NOT ALLOWED IN THIS POSITION"},
    {59, "EMPTY ALTERNATIVE IN (..!..) OR EMPTY () ARE NOT ALLOWED"},
    {61, "SYMBOL ';;' OR '##' EXPECTED"},
    {65, "THIS RULE NAME IS BUILT-IN RULE NAME"},
    {71, "WRONG DELIMITER IN (*...* .. ) PATTERN"},
    {72, "SYMBOL ')' EXPECTED IN (*...* .. ) PATTERN"},
    {73, "SYMBOL '*)' MATCHING '(*' NOT FOUND"},
    {74, "WRONG DELIMITER IN (+...+ .. )"},
    {75, "SYMBOL ')' EXPECTED IN (+...+ .. ) PATTERN"},
    {76, "SYMBOL '+)' MATCHING '(+' NOT FOUND"},
    {77, "SYMBOL ']'  MATCHING '['  NOT FOUND"},
    {81, "ONLY ONE ELEMENT MIGHT BE IN EVERY PART OF (..!..!..!..)"},
    {82, "ONLY ONE ELEMENT MIGHT BE IN THE LAST PART OF (..!..!..!..)"},
    {83, "UNEXPECTED SYMBOL IN PATTERN (..!..!..!..)"},
    {84, "UNEXPECTED  '!' FOUND IN PATTERN (..!..!..!..)"},
    {86, "SYMBOL '(' EXPECTED AFTER S' OR V'"},
    {87, "SYMBOL ')' EXPECTED AFTER S'(... OR  V'(..."},
    {91, "ASSIGNMENT SYMBOL ':=' EXPECTED AFTER '!!', '!.', '++' OR '+'"},
    {201, "SYMBOL 'FI','OD', '/', '##' OR  ';;' EXPECTED"},
    {202, "SYMBOL '->' AFTER 'IF' EXPECTED"},
    {203, "SYMBOL 'FI' AFTER 'IF...->' EXPECTED"},
    {205, "SYMBOL '->' AFTER 'ELSIF' EXPECTED"},
    {206, "SYMBOL 'FI' AFTER 'ELSIF...->' EXPECTED"},
    {207, "STATEMENT EXPECTED AFTER 'ELSIF..->'"},
    {208, "SYMBOL 'END' MATCHING 'LOOP' NO FOUND"},
    {209, "STATEMENT EXPECTED AFTER 'IF..->'"},
    {210, "VARIABLE NAME OR \"BRANCHES\" OR \"SELECTORS\" EXPECTED"},
    {211, "SYMBOL 'IN' AFTER 'FORALL' EXPECTED"},
    {212, "SYMBOL 'DO' AFTER 'FORALL...IN' EXPECTED"},
    {213, "SYMBOL 'OD' OR ';' EXPECTED AFTER FORALL..DO..."},
    {215, "SYMBOL ':=' EXPECTED AFTER THIS OBJECT"},
    {216, "ASSIGNMENT SYMBOL ':=' EXPECTED AFTER '!!','!.','+' OR '++'"},
    {217, "VARIABLE EXPECTED AFTER \"SELECTORS\" "},
    {218, "VARIABLE EXPECTED AFTER \"BRANCHES\" "},
    {220, "VARIABLE EXPECTED AFTER 'LOAD'"},
    {221, "VARIABLE EXPECTED AFTER 'SAVE'"},
    {222, "FILE IDENTIFIER  EXPECTED AFTER 'OPEN'"},
    {223, "FILE IDENTIFIER  EXPECTED AFTER 'CLOSE'"},
    {224, "WRONG BEGINNING OF THE STATEMENT"},
    {225, "UNEXPECTED SYMBOL AFTER RULE CALL #..(..)"},
    {301, "SYMBOL ')' EXPECTED"},
    {302, "RULE NAME #... EXPECTED AFTER 'LAST'"},
    {303, "VARIABLE NAME $... EXPECTED AFTER 'LAST #...'"},
    {304, "BUILT-IN RULE NOT ALLOWED IN 'LAST'"},
    {305, "NUMERIC CONSTANT EXPECTED IN #CALL_PAS(..) "},
    {313, "SYMBOL '(' EXPECTED AFTER 'COPY'"},
    {314, "SYMBOL ')' EXPECTED AFTER 'COPY (...'"},
    {321, "SYMBOL ']' MATCHING '[' NOT FOUND IN EXPRESSION"},
    {323, "UNEXPECTED SYMBOL (END OF '<<'-STATEMENT NOT FOUND)"},
    {324, "NULL OR A'... NOT ALLOWED IN THE LEFT  SIDE OF THE ASSIGNMENT"},
    {325, "SYMBOL '(' EXPECTED AFTER RULE CALL IN EXPRESSION"},
    {327, "WRONG OBJECT OR SYMBOL IN EXPRESSION"},
    {329, "SYMBOL ':' EXPECTED IN <. ... .> CONSTRUCTOR"},
    {330, "SYMBOL ',' OR '.>' EXPECTED IN <. ... .> CONSTRUCTOR"},
    {331, "SYMBOL ',' IS UNEXPECTED"},
    {405, "RULE WAS DEFINED TWO TIMES (THIS IS THE SECOND) "},
    {407, "CALL OF THE MAIN RULE NOT ALLOWED "},
    {408, "VARIABLE $ NOT ALLOWED IN THE MAIN RULE"},
    {409, "VARIABLE $$ NOT ALLOWED IN THE MAIN RULE"},
    {503, "INTERNAL ERROR : 2ND PARM - NOT VARIABLE"},
    {504, "MORE THAN 255 VARIABLES IN RULE"},
    {505, "MORE THAN 1000 RULES IN PROGRAM"},
    {522, "no LISTMAIN in R-list variable list"},
    {523, "INTERNAL ERROR : THIS RULE NOT FOUND"},
    {524, "no num in V-list 1-st parm"},
    {525, "no num in V-list 2-nd parm"},
    {528, "INTERNAL ERROR : wrong type in BLTIN rule table"},
    {699, "UNEXPECTED END OF PROGRAM"},
};

}  // namespace

std::string_view TableText(int code) {
  if (code < 1 || code > kLastBuiltinCode) return {};
  return kTexts[code];
}

std::string ParseErrorText(int n) {
  for (const auto& [number, text] : kErrorTexts) {
    if (number == n) return text;
  }
  return {};
}

}  // namespace krolt::parse
