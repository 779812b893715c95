// The parser's token walk, tables, rule table, code-list steps and error report.
#include "checker/parse_support.h"

#include <array>
#include <cstring>
#include <unordered_map>
#include <vector>

#include "checker/parse_tables.h"
#include "checker/scanner.h"
#include "runtime/aspace.h"
#include "runtime/object.h"
#include "runtime/sspace.h"

namespace krolt::parse {

// Gives the parser one token cursor, one rule table and one error record to share. BuildTables has
// to run first: it turns the fixed texts into A-values, so that later matching compares integers
// and not strings. From then on the cursor leads: the current token is classified, copied into the
// code list through a list builder, and stepped over. Rule names and variables pass through
// RegRule on the way, and the table it fills later yields variable counts and undefined rules.
// Failures found here end in ParseError, which sets parser.failed for callers to test.
ParserState parser;

namespace {

// One slot of the rule table. The variable list lives in the object memory; the names of
// its elements are mirrored here so that numbering a variable needs no walk.
struct RuleSlot {
  A name = 0;
  int definitions = 0;
  A first_file = 0;
  uint16_t first_position = 0;
  PTR variables{};                // builder of the variable list; PTRBASE 0 while the rule has none
  std::vector<A> variable_names;  // element j - 1 is the name of variable number j
};

struct Tables {
  std::array<A, kTableSize + 1> text_value{};  // the A-value of each code's text
  std::unordered_map<A, int> keyword_code;     // A-value -> the first keyword code of that text
  std::vector<RuleSlot> slots;                 // slots 1 to 1000 in order of first appearance
  std::unordered_map<A, int> slot_of;          // rule name -> slot number
  // The last token looked up and its code. KeyCode compares the A-value alone, so the pair holds
  // only while that token's kind and value stay unchanged.
  A cache_token = 0;
  int cache_code = kKeyNone;
};

Tables tables;

const uint8_t* ReadBlock(A object) {
  MPD address;
  POINTR(object, address);
  return address.SA;
}

uint8_t* WriteBlock(A object) {
  MPD address;
  POINTS(object, address);
  return address.SA;
}

uint32_t LoadWord(const uint8_t* at) {
  uint32_t value;
  std::memcpy(&value, at, 4);
  return value;
}

void StoreWord(uint8_t* at, uint32_t value) {
  std::memcpy(at, &value, 4);
}

// Copies a token descriptor: 16 bytes for a rule name, else 8.
A CopyDescriptor(A token) {
  uint8_t bytes[16];
  const uint8_t* source = ReadBlock(token);
  size_t size = source[0] == RULEDESC ? 16 : 8;
  std::memcpy(bytes, source, size);
  A copy;
  MPD block;
  if (size == 16) {
    GETS2(copy, block);
  } else {
    GETS1(copy, block);
  }
  std::memcpy(block.SA, bytes, size);
  return copy;
}

// The number goes into byte 3, the upper half of the position field. Variables are scanned with
// position 0, so nothing is lost, but DescriptorPos of a numbered variable is no position: number
// 2 reads as 512. One byte is also why numbers end at 255.
void SetVarNum(A variable, int number) {
  WriteBlock(variable)[3] = static_cast<uint8_t>(number);
}

// The slot of a rule name, registering it on its first appearance; 0 after error 505.
int FindSlot(A copy) {
  A name = DescriptorValue(copy);
  auto found = tables.slot_of.find(name);
  if (found != tables.slot_of.end()) return found->second;
  if (static_cast<int>(tables.slots.size()) == kRuleSlots) {
    ParseError(kErrTooManyRules);
    return 0;
  }
  RuleSlot slot;
  slot.name = name;
  slot.first_file = parser.current_file;
  slot.first_position = DescriptorPos(copy);
  tables.slots.push_back(std::move(slot));
  int number = static_cast<int>(tables.slots.size());
  tables.slot_of.emplace(name, number);
  return number;
}

// Equal names in one rule share one number. Number 1 belongs to the anonymous variable, so the
// list starts with a NULL element and named variables count from 2: $A, $B, $A get 2, 3, 2 and the
// list then has three elements. The list holds its own copy of the descriptor, separate from the
// caller's, and both get the number.
void NumberVariable(RuleSlot& slot, int slot_number, A variable) {
  A name = DescriptorValue(variable);
  if (name == tables.text_value[kKeyAnonymous]) {
    SetVarNum(variable, 1);
    if (slot_number == 1) ParseError(kErrAnonymousVariableInMainRule);
    return;
  }
  if (slot.variables.PTRBASE == 0) {
    NewList(slot.variables);
    Push(slot.variables, 0);
    slot.variable_names.assign(1, 0);
  }
  if (!IsVariableKind(DescriptorType(variable))) {
    ParseError(kErrNotAVariable);
    return;
  }
  for (size_t j = 2; j <= slot.variable_names.size(); ++j) {
    if (slot.variable_names[j - 1] == name) {
      SetVarNum(variable, static_cast<int>(j));
      return;
    }
  }
  int number = static_cast<int>(slot.variable_names.size()) + 1;
  if (number > kMaxVariables) {
    ParseError(kErrTooManyVariables);
    return;
  }
  A entry = CopyDescriptor(variable);
  SetVarNum(entry, number);
  Push(slot.variables, entry);
  slot.variable_names.push_back(name);
  SetVarNum(variable, number);
}

// The keyword code of a token that is not the one KeyCode saw last; kept out of KeyCode, so
// that its usual answer from the cache costs a compare.
[[gnu::noinline]] int LookUpKeyCode(A token) {
  int code = kKeyNone;
  const uint8_t* block = ReadBlock(token);
  if (block[0] == KEYWORD) {
    // A scanned symbol may have no code: "^" arrives as a KEYWORD token but is not among the
    // keyword texts, so it answers kKeyNone.
    auto found = tables.keyword_code.find(LoadWord(block + 4));
    if (found != tables.keyword_code.end()) code = found->second;
  }
  tables.cache_token = token;
  tables.cache_code = code;
  return code;
}

}  // namespace

uint8_t DescriptorType(A object) {
  return ReadBlock(object)[0];
}

uint16_t DescriptorPos(A object) {
  const uint8_t* block = ReadBlock(object);
  return static_cast<uint16_t>(block[2] | (block[3] << 8));
}

uint32_t DescriptorValue(A object) {
  return LoadWord(ReadBlock(object) + 4);
}

void SetDescriptorValue(A object, uint32_t value) {
  StoreWord(WriteBlock(object) + 4, value);
}

int TokKind(const PTR& cursor) {
  if (!HasToken(cursor)) {
    ParseError(kErrUnexpectedEnd);
    return 0;
  }
  return DescriptorType(cursor.CEL);
}

void NextTok() {
  NEXT(parser.tokens);
  if (!HasToken(parser.tokens)) ParseError(kErrUnexpectedEnd);
}

bool ExpectKey(int code, int error) {
  if (KeyCode(parser.tokens) != code) {
    ParseError(error);
    return false;
  }
  NextTok();
  return !parser.failed;
}

int KeyCode(const PTR& cursor) {
  if (!HasToken(cursor)) return kKeyNone;
  if (cursor.CEL == tables.cache_token) return tables.cache_code;
  return LookUpKeyCode(cursor.CEL);
}

PTR Peek(const PTR& cursor) {
  PTR next = cursor;
  NEXT(next);
  return next;
}

bool IsVariableKind(int kind) {
  return kind >= VARDESC && kind <= RESVARDESC;
}

bool IsConstantKind(int kind) {
  return kind == ATOM || kind == IDATOM || kind == NUMBER || kind == FATOM;
}

void BuildTables() {
  tables.text_value.fill(0);
  for (int code = 1; code <= kLastBuiltinCode; ++code) {
    std::string_view text = TableText(code);
    if (!text.empty()) tables.text_value[code] = PutAtom(text);
  }
  tables.keyword_code.clear();
  for (int code = 1; code <= kLastKeywordCode; ++code) {
    tables.keyword_code.emplace(tables.text_value[code], code);
  }
  tables.slots.clear();
  tables.slot_of.clear();
  tables.cache_token = 0;
  tables.cache_code = kKeyNone;
}

A BltNum(A rule_token) {
  if (DescriptorType(rule_token) != RULEDESC) {
    ParseError(kErrWrongBuiltInTable);
    return 0;
  }
  A name = DescriptorValue(rule_token);
  for (int code = kFirstBuiltinCode; code <= kLastBuiltinCode; ++code) {
    // IMPLODE, code 76, gives 1 and CALL_PAS, code 101, gives 26. NULL is also returned after
    // error 528, so parser.failed tells the two cases apart.
    if (tables.text_value[code] == name) return NewNumber(code - 75);
  }
  return 0;
}

uint32_t BltOp(A rule_token) {
  A name = DescriptorValue(rule_token);
  for (int code = kFirstBuiltinCode; code <= kLastDelimiterBuiltinCode; ++code) {
    if (tables.text_value[code] == name) return static_cast<uint32_t>(code - 65) * 512;
  }
  return 0;
}

// The first name registered takes slot 1 and is treated as the main rule from then on, so the main
// rule has to be registered before any other name.
void RegRule(A mark, A rule_copy) {
  int number = FindSlot(rule_copy);
  if (number == 0) return;
  RuleSlot& slot = tables.slots[number - 1];
  if (mark == kMarkDefinition) {
    if (++slot.definitions == 2) ParseError(kErrRuleDefinedTwice);
  } else if (mark == kMarkReference) {
    if (number == 1) ParseError(kErrMainRuleCalled);
  } else {
    NumberVariable(slot, number, mark);
  }
}

A CopyTok() {
  return CopyDescriptor(parser.tokens.CEL);
}

A PushTok(PTR& builder) {
  Push(builder, CopyTok());
  return builder.CEL;
}

void SetName(PTR& builder, uint32_t word) {
  StoreWord(WriteBlock(builder.PTRBASE) + 8, word);
}

void SetLast(PTR& builder, A value) {
  // NEL counts from 1 within the current block, and elements start at byte 12 in the list head but
  // at byte 4 in a fragment: with NEL 3 the word lies at byte 20 or at byte 12. A new list has NEL
  // 0, so a Push must come first.
  uint8_t* block = WriteBlock(builder.CURFRAGMENT);
  size_t first = block[0] == LISTMAIN ? 12 : 4;
  StoreWord(block + first + 4 * (builder.NEL - 1), value);
  builder.CEL = value;
}

void SetFirst(A list, A value) {
  StoreWord(WriteBlock(list) + 12, value);
}

PTR StartSubList(PTR& parent, uint32_t word) {
  PTR sub;
  NewList(sub);
  if (word != 0) SetName(sub, word);
  // The head can be pushed while the sub-list is still empty, because Push chains fragments behind
  // a head that keeps its A-value; elements added later are reached through the same element of
  // parent.
  Push(parent, sub.PTRBASE);
  return sub;
}

void ParseError(int n) {
  std::string message = std::to_string(n) + " ";
  uint16_t position = 0;
  if (n < 500) {
    PTR look = parser.tokens;
    bool variable_seen = false;
    for (int i = 0; i < 49 && HasToken(look); ++i) {
      int kind = DescriptorType(look.CEL);
      if (IsVariableKind(kind)) {
        if (!variable_seen) message += "$" + AtomText(DescriptorValue(look.CEL)) + " ";
        variable_seen = true;
      } else if ((kind >= ATOM && kind <= FATOM) || kind == RULEDESC) {
        position = DescriptorPos(look.CEL);
        break;
      }
      NEXT(look);
    }
  }
  message += ParseErrorText(n);
  SetText(parser.error.message, message);
  Set(parser.error.position, position);
  parser.failed = true;
}

A ListName(A list) {
  return LoadWord(ReadBlock(list) + 8);
}

int32_t ListLength(A list) {
  if (list == 0) return 0;
  int32_t total;
  std::memcpy(&total, ReadBlock(list) + 4, 4);
  return total;
}

int32_t VariableCount(A rule_name_value) {
  auto found = tables.slot_of.find(rule_name_value);
  if (found == tables.slot_of.end()) {
    ParseError(kErrRuleNotFound);
    return 0;
  }
  int32_t count = ListLength(tables.slots[found->second - 1].variables.PTRBASE);
  // A rule that uses only $ has no list and counts 1; one with $A and $B counts 3, as the place of
  // $ is included.
  return count == 0 ? 1 : count;
}

bool FirstUndefinedRule(A& first_file, uint16_t& first_position) {
  // Slots stand in order of first appearance, so the hit is the earliest name left undefined. The
  // answer counts only after the whole program is parsed, since a rule may be called before its
  // definition.
  for (const RuleSlot& slot : tables.slots) {
    if (slot.definitions == 0) {
      first_file = slot.first_file;
      first_position = slot.first_position;
      return true;
    }
  }
  return false;
}

}  // namespace krolt::parse
