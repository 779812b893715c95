// The shared services of the checker's parser: the token walk with its keyword cache, the
// rule table with the variable lists of the rules, the steps that build the code list, and
// the numbered error report. They hold the parser's only state; one check builds one program.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "config/records.h"
#include "platform/halt.h"
#include "runtime/aspace.h"
#include "runtime/lists_trees.h"
#include "runtime/tool_kit.h"

namespace krolt::parse {

constexpr int kRuleSlots = 1000;
constexpr int kMaxVariables = 255;

// The state of one check.
struct ParserState {
  PTR tokens;           // the token cursor
  ErrorRecord error;    // copied to the caller's record by the driver when it holds an error
  bool failed = false;  // set by every error report
  A current_rule = 0;   // the rule-name copy of the rule being parsed
  bool in_main_rule = false;
  A current_file = 0;     // the include marker atom passed last, NULL before the first
  std::string main_file;  // the program name with ".krl"
  int depth = 0;          // nesting of statements, expressions and patterns being parsed
};

extern ParserState parser;

// Counts one level of nesting for the life of the guard; a program nested deeper than the
// platform's recursion limit ends with the stack-overflow halt instead of overrunning it.
struct NestingGuard {
  NestingGuard() { platform::CheckRecursionDepth(++parser.depth); }
  ~NestingGuard() { --parser.depth; }
  NestingGuard(const NestingGuard&) = delete;
  NestingGuard& operator=(const NestingGuard&) = delete;
};

// Descriptor type of the token under cursor; at the end of the tokens, error 699 and 0.
int TokKind(const PTR& cursor);
inline int TokKind() {
  return TokKind(parser.tokens);
}

// True when cursor has a current token.
inline bool HasToken(const PTR& cursor) {
  return cursor.NEL != 0;
}

// Moves the token cursor on; error 699 when that ends the tokens.
void NextTok();

// Moves past the keyword code at the current token, or reports error when another token
// stands there. False when parsing must stop.
bool ExpectKey(int code, int error);

// The keyword code of the token under cursor: 1 to 75, or 127 at the end of the tokens, for
// a token that is no KEYWORD, or a keyword without a code.
int KeyCode(const PTR& cursor);
inline bool IsKey(int code) {
  return KeyCode(parser.tokens) == code;
}

// The token after the one under cursor, without moving it.
PTR Peek(const PTR& cursor);

// True when the token type is a variable (11 to 14), a constant of patterns and
// expressions (ATOM, IDATOM, NUMBER, FATOM).
bool IsVariableKind(int kind);
bool IsConstantKind(int kind);

// Clears the tables and the keyword cache and makes the table entries of codes 1 to 101.
void BuildTables();

// The built-in number (code - 75) of a rule-name token as a new NUMBER, or NULL when the
// name is no built-in rule; error 528 when the token is no rule name.
A BltNum(A rule_token);

// The operation word of a built-in rule standing as an iteration delimiter, 0 for others.
uint32_t BltOp(A rule_token);

// Registers a rule name: mark 512 defines it, 0 references it, a variable copy is numbered
// in that rule's variable list.
constexpr A kMarkDefinition = 512;
constexpr A kMarkReference = 0;
void RegRule(A mark, A rule_copy);

// A fresh copy of the current token's descriptor (16 bytes for a rule name, else 8).
A CopyTok();

// Pushes a copy of the current token and returns it.
A PushTok(PTR& builder);

// Stores the construct word in the NAME field of the builder's list head.
void SetName(PTR& builder, uint32_t word);

// Replaces the element pushed last.
void SetLast(PTR& builder, A value);

// Replaces the first element of the list (the ONFAIL place of a branch, the name or
// delimiter place of a pattern sub-list).
void SetFirst(A list, A value);

// Starts a sub-list with the construct word (0 for none) and pushes it onto parent.
PTR StartSubList(PTR& parent, uint32_t word);

// Reports parser error n (number, variable part below 500, fixed text, position).
void ParseError(int n);

// The NAME field of a list head.
A ListName(A list);

// The number of elements of the list (0 for NULL).
int32_t ListLength(A list);

// The variable count of a rule for the header of its code: the length of its variable
// list, 1 when it has none. Error 523 when the rule is not in the table.
int32_t VariableCount(A rule_name_value);

// The first rule referenced but never defined: its slot's first file and position. False
// when every rule is defined.
bool FirstUndefinedRule(A& first_file, uint16_t& first_position);

// Descriptor fields.
uint8_t DescriptorType(A object);
uint16_t DescriptorPos(A object);
uint32_t DescriptorValue(A object);
void SetDescriptorValue(A object, uint32_t value);

}  // namespace krolt::parse
