// The built-in rules by number, IMPLODE, EXPLODE and the text forms they use.
#include "runtime/builtins.h"

#include <cstdio>
#include <cstring>

#include "platform/halt.h"
#include "runtime/aspace.h"
#include "runtime/blocks.h"
#include "runtime/errors.h"
#include "runtime/sspace.h"

namespace krolt {

bool g_debug_flag = false;

namespace {

ParameterListSource g_parameter_source = nullptr;

// A new one-character atom of code c (the text of code 0 is the empty text: NULL).
A OneCharacterAtom(std::uint8_t c) {
  char text = static_cast<char>(c);
  A value;
  PUTATM(&text, 1, value);
  A atom;
  MKATOM(value, CanBeginIdentifier(c) ? IDATOM : ATOM, atom);
  return atom;
}

// The text of an atom of type 5, 6, 7, 9 or 10, a NUMBER or a FATOM as IMPLODE and EXPLODE
// take it; false for every other object. Atom texts are whole (up to 255 characters).
bool ObjectText(A object, int type, std::string& text) {
  if (IsTextAtomType(type)) {
    text = AtomText(Read(object).SAD->NAME);
  } else if (type == NUMBER) {
    text = NumberText(Read(object).SND->VAL);
  } else if (type == FATOM) {
    text = RealText(FATVAL(Read(object).SAD->NAME));
  } else {
    return false;
  }
  return true;
}

// Decimal digits of a NUMBER, plus 1 for a negative value.
std::int32_t NumberLength(std::int32_t value) {
  std::int64_t magnitude = value < 0 ? -static_cast<std::int64_t>(value) : value;
  std::int32_t digits = 1;
  while (magnitude >= 10) {
    magnitude /= 10;
    ++digits;
  }
  return value < 0 ? digits + 1 : digits;
}

// The LEN of an object.
std::int32_t ObjectLength(A x, int type) {
  switch (type) {
    case LISTMAIN:
      return Read(x).SMLD->TOTALELNUM;
    case TREEMAIN:
      return Read(x).SMTD->TOTALARCNUM;
    case NUMBER:
      return NumberLength(Read(x).SND->VAL);
    case ATOM:
    case IDATOM:
    case KEYWORD:
    case TATOM:
    case FATOM: {
      char text[kMaxAtomLength + 1];
      int length = 0;
      GETATM(Read(x).SAD->NAME, text, length);
      return length;
    }
    default:
      return 0;
  }
}

// Unit 1 of a descriptor: the value unit of an 8-byte descriptor, the total count of a
// list or tree.
A SecondUnit(A x) {
  A unit;
  std::memcpy(&unit, Read(x).SA + 4, sizeof unit);
  return unit;
}

bool Collect(PTR& cursor, std::string& text, int depth);

// Adds the text of one element to text (NULL adds nothing, a list its elements' texts).
// False when the collection has ended (an element without a text, or error 25).
bool CollectElement(A element, std::string& text, int depth) {
  if (element == A_NULL) return true;
  int type = TypeOf(element);
  if (type == LISTMAIN) {
    platform::CheckRecursionDepth(depth + 1);
    PTR inner;
    FIRST(element, inner);
    return Collect(inner, text, depth + 1);
  }
  std::string piece;
  if (!ObjectText(element, type, piece)) return false;
  if (text.size() + piece.size() > kImplodeLength) {
    ER(25);
    return false;
  }
  text += piece;
  return true;
}

// Collects the texts of the elements from the cursor's current one into text. False when
// the collection has ended early.
bool Collect(PTR& cursor, std::string& text, int depth) {
  for (; cursor.NEL != 0; NEXT(cursor)) {
    if (!CollectElement(cursor.CEL, text, depth)) return false;
  }
  return true;
}

}  // namespace

void BLTIN(V& rez, bool& success, A x, int n) {
  rez.SA = A_NULL;
  success = true;
  A result = x;
  int type = TypeOf(x);
  switch (n) {
    case kRuleAtom:
      success = x == A_NULL || (type >= ATOM && type <= FATOM);
      break;
    case kRuleNumber:
      success = type == NUMBER;
      break;
    case kRuleIdent:
      success = type == IDATOM;
      break;
    case kRuleList:
      success = x == A_NULL || type == LISTMAIN;
      break;
    case kRuleTree:
      success = x == A_NULL || type == TREEMAIN;
      break;
    case kRuleTatom:
      success = type == TATOM;
      break;
    case kRuleFatom:
      success = type == FATOM;
      break;
    case kRuleKeyword:
      success = type == KEYWORD;
      break;
    case kRuleSpecdesc:
      success = type == SPECDESC;
      break;
    case kRuleVarname:
      success = type >= VARDESC && type <= RESVARDESC;
      break;
    case kRuleRulename:
      success = type == RULEDESC;
      break;
    case kRuleLen:
      rez.NU = ObjectLength(x, type);
      return;
    case kRuleRuleToAtom:
    case kRuleVarnameToAtom:
      success = n == kRuleRuleToAtom ? type == RULEDESC : type >= VARDESC && type <= RESVARDESC;
      if (success) MKATOM(Read(x).SAD->NAME, IDATOM, result);
      break;
    case kRuleDebug:
      g_debug_flag = true;
      break;
    case kRuleContent2:
      success = type != 0;
      if (success) MKNUMB(static_cast<std::int32_t>(SecondUnit(x)), result);
      break;
    case kRuleChr: {
      std::int32_t code = 0;
      success = ISNUMB(x, code) && code >= 0 && code <= 255;
      if (success) result = OneCharacterAtom(static_cast<std::uint8_t>(code));
      break;
    }
    case kRuleParm:
      result = g_parameter_source != nullptr ? g_parameter_source() : A_NULL;
      break;
    case kRuleToTatom:
      success = type != 0;
      if (success) MKATOM(SecondUnit(x), TATOM, result);
      break;
    case kRuleOrd:
      success = IsTextAtomType(type);
      if (success) {
        char text[kMaxAtomLength + 1];
        int length = 0;
        GETATM(Read(x).SAD->NAME, text, length);
        rez.NU = length > 0 ? static_cast<std::uint8_t>(text[0]) : 0;
      }
      return;
    default:
      break;
  }
  rez.SA = success ? result : A_NULL;
}

void BLTIN1(A& rez, bool& success, PTR& cursor, int n) {
  rez = A_NULL;
  if (cursor.NEL == 0) {
    success = false;
    return;
  }
  V result;
  BLTIN(result, success, cursor.CEL, n);
  if (!success) return;
  if (n == kRuleLen || n == kRuleOrd) {
    MKNUMB(result.NU, rez);
  } else {
    rez = result.SA;
  }
  if (cursor.PTRTYPE != PTRTREE) NEXT(cursor);
}

void IMPLOD(PTR& cursor, A& rez) {
  std::string text;
  if (cursor.PTRTYPE == PTRTREE) {
    // A tree-branch cursor holds one value and is never walked: its value alone.
    if (cursor.NEL != 0) CollectElement(cursor.CEL, text, 0);
  } else {
    Collect(cursor, text, 0);
  }
  rez = MakeTextAtom(text);
}

void EXPLOD(A x, A& rez) {
  rez = A_NULL;
  std::string text;
  if (!ObjectText(x, TypeOf(x), text)) return;
  if (text.size() > kImplodeLength) text.resize(kImplodeLength);
  for (char c : text) LCONC(rez, OneCharacterAtom(static_cast<std::uint8_t>(c)));
}

bool IsIdentifierShaped(std::string_view text) {
  if (text.empty() || !CanBeginIdentifier(static_cast<std::uint8_t>(text[0]))) return false;
  for (char c : text.substr(1)) {
    auto code = static_cast<std::uint8_t>(c);
    if (!CanBeginIdentifier(code) && !(code >= '0' && code <= '9')) return false;
  }
  return true;
}

A MakeTextAtom(std::string_view text) {
  if (text.empty()) return A_NULL;
  A value = PutAtom(text);
  A atom;
  MKATOM(value, IsIdentifierShaped(text) ? IDATOM : ATOM, atom);
  return atom;
}

std::string NumberText(std::int32_t n) {
  return std::to_string(n);
}

std::string RealText(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.10E", value);
  std::string result = text;
  if (result[0] != '-') result.insert(result.begin(), ' ');
  return result;
}

void SetParameterListSource(ParameterListSource source) {
  g_parameter_source = source;
}

}  // namespace krolt
