// The readable form of code lists.
#include "checker/code_dump.h"

#include <array>
#include <string_view>

#include "checker/parse_support.h"

namespace krolt {

using namespace parse;

namespace {

// One name per word; where the place gives a word two meanings, both are named.
constexpr std::array<std::string_view, 64> kWordNames = {
    "0",         "TREE|$$", "LIST|@", "ALT",  "OPT",   "STAR",   "PLUS",  "ITREE",
    "NEXTBR",    "NEXTALT", "NONE",   "LHS",  ":=|V'", "+:=|S'", "++:=",  "!!:=",
    "!.:=",      "IF",      "ELSIF",  "LOAD", "SAVE",  "OPEN",   "<<",    "RETURN",
    "FAIL",      "FORALL",  "LSTART", "LEND", "ITEM",  "TSTART", "TEND",  "PAIR",
    "NOT|BREAK", "NEG",     "LAST",   "CALL", ".|<]",  "INDEX",  "::",    "*",
    "DIV",       "MOD",     "!!",     "!.",   "++",    "+",      "-",     "=",
    "<>",        ">",       "<",      ">=",   "<=",    "BLTIN",  "AND",   "OR|LOOP",
    "/",         "PASSIGN", "COPY",   "BODY", "COLON", "OPTBR",  "CLOSE", "PRINT"};

// A quote inside the text is doubled, so it can be told from the closing one: it's becomes
// 'it''s'.
std::string Quoted(const std::string& text) {
  std::string out = "'";
  for (char c : text) {
    out += c;
    if (c == '\'') out += '\'';
  }
  return out + "'";
}

}  // namespace

std::string WordName(A word) {
  // Only exact multiples of 512 below 64 * 512 have a name: 8704 is 17 * 512 and gives IF, while
  // 8705 gives ?8705.
  uint32_t k = word / 512;
  if (word % 512 != 0 || k >= kWordNames.size()) return "?" + std::to_string(word);
  return std::string(kWordNames[k]);
}

std::string DumpElement(A element) {
  // Raw values are handled first, because the type and value read below apply only to descriptors.
  if (IsRawValue(element)) return "<" + WordName(element) + ">";
  int kind = DescriptorType(element);
  uint32_t value = DescriptorValue(element);
  switch (kind) {
    case LISTMAIN: {
      std::string out;
      // A list name of 0 means unnamed and prints nothing before the parenthesis. A construct word
      // prints as its bare name, as in IF(...), and any other name is dumped as an element
      // followed by "::".
      uint32_t name = ListName(element);
      if (name != 0) out = IsRawValue(name) ? WordName(name) : DumpElement(name) + "::";
      out += "(";
      PTR walk;
      FIRST(element, walk);
      bool first = true;
      while (HasToken(walk)) {
        if (!first) out += " ";
        first = false;
        // Nested lists are dumped by recursion, with one blank between elements; an empty list
        // gives "()".
        out += DumpElement(walk.CEL);
        NEXT(walk);
      }
      return out + ")";
    }
    case ATOM:
      return Quoted(AtomText(value));
    case IDATOM:
    case KEYWORD:
      return AtomText(value);
    case TATOM:
      return "\"" + AtomText(value) + "\"";
    case NUMBER:
      // The value is held unsigned, so the cast brings the sign back: the header number stored as
      // 4294967295 shows as -1.
      return std::to_string(static_cast<int32_t>(value));
    case VARDESC:
    case IDVARDESC:
    case NUMVARDESC:
    case RESVARDESC:
      // The variable's number sits above the low 8 bits of the position field: 768 shifted right
      // by 8 gives 3, shown as /3 after the name.
      return "$" + AtomText(value) + "/" + std::to_string(DescriptorPos(element) >> 8);
    case RULEDESC:
      return "#" + AtomText(value);
    case SPECDESC:
      return "NULL";
    default:
      // An unlisted type is shown by its number, so a dump goes on past it.
      return "?type" + std::to_string(kind);
  }
}

std::string DumpCode(A code) {
  std::string out;
  PTR walk;
  FIRST(code, walk);
  while (HasToken(walk)) {
    // Line ends are added only here, so a sub-list stays on its top-level element's line however
    // deep it nests. An empty code list gives an empty text.
    out += DumpElement(walk.CEL) + "\n";
    NEXT(walk);
  }
  return out;
}

}  // namespace krolt
