// The built-in rules of compiled programs by number (BLTIN, and BLTIN1 as a pattern
// element), IMPLODE and EXPLODE, and the text forms and atom making they share with the
// text output and the program frame.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "runtime/lists_trees.h"
#include "runtime/object.h"

namespace krolt {

// Numbers of the built-in rules in compiled programs.
enum BuiltinRule : int {
  kRuleAtom = 3,
  kRuleNumber = 4,
  kRuleIdent = 5,
  kRuleList = 6,
  kRuleTree = 7,
  kRuleTatom = 8,
  kRuleFatom = 9,
  kRuleKeyword = 10,
  kRuleSpecdesc = 11,
  kRuleVarname = 12,
  kRuleRulename = 14,
  kRuleLen = 15,
  kRuleRuleToAtom = 16,
  kRuleVarnameToAtom = 17,
  kRuleDebug = 19,
  kRuleSpecToDesc = 20,
  kRuleContent2 = 21,
  kRuleChr = 22,
  kRuleParm = 23,
  kRuleToTatom = 24,
  kRuleOrd = 25,
};

// Longest text that IMPLODE builds and that EXPLODE takes from an atom.
constexpr std::size_t kImplodeLength = 80;

// Built-in rule n applied to x. REZ gets an object, for LEN and ORD a plain number (its NU
// view); a failed rule leaves NULL (0 for LEN and ORD).
void BLTIN(V& rez, bool& success, A x, int n);

// Built-in rule n as a pattern element on the cursor's current element: the result (LEN
// and ORD boxed as a NUMBER) and the cursor advanced unless it walks a tree.
void BLTIN1(A& rez, bool& success, PTR& cursor, int n);

// IMPLODE: one atom of the texts of the elements from the cursor's current one to the end
// of its walk (nested lists flattened, NULL skipped); error 25 past 80 characters. A tree
// cursor (a tree-pattern branch) gives the atom of its current element alone.
void IMPLOD(PTR& cursor, A& rez);

// EXPLODE: the list of one-character atoms of an object's text; NULL for a non-atom.
void EXPLOD(A x, A& rez);

// True when character c may begin an identifier: A..Z, the codes 95..126 (so also a..z)
// and 128..255.
constexpr bool CanBeginIdentifier(std::uint8_t c) {
  return (c >= 'A' && c <= 'Z') || (c >= 95 && c <= 126) || c >= 128;
}

// True when text is identifier-shaped: a first character that may begin an identifier,
// then such characters or digits.
bool IsIdentifierShaped(std::string_view text);

// A new atom of text: an IDATOM when identifier-shaped, else an ATOM; NULL for the empty
// text.
A MakeTextAtom(std::string_view text);

// Decimal text of n, "-" before negatives (also -2147483648).
std::string NumberText(std::int32_t n);

// The one fixed 17-character form of a real: a blank or "-", one digit, ".", ten digits,
// "E", the exponent's sign and two digits, as in " 1.5000000000E+01".
std::string RealText(double value);

// The debug flag: set by the rule DEBUG, cleared by the program frame at start-up.
extern bool g_debug_flag;

// The rule PARM takes its list of program parameters from the program frame through this
// source; until one is installed PARM gives NULL.
using ParameterListSource = A (*)();
void SetParameterListSource(ParameterListSource source);

}  // namespace krolt
