// The item emitter of the coding pass: every generated text is written item by item on a
// text-output slot of the run-time library. A literal item goes through OUTATM, an object
// item (an atom's text, a number in decimal, a list atom after atom) through OUTXT, each
// with two flags: start a new line first (kNewLine) and write one blank after the item
// (kBlank). An item with the blank flag that does not fit in what is left of the
// 80-character line goes to the next line; items without it never break a line.
//
// An operand text (Operand) is the value that the operand writers hand to the writers that
// use it: a run of pieces, each a literal or an object, written with the same flags as
// separate items, so that line breaks fall between its pieces.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/object.h"

namespace krolt::coding {

enum ItemFlags : unsigned {
  kJoin = 0,     // the item follows the previous one directly
  kNewLine = 1,  // a line end before the item
  kBlank = 2,    // one blank after the item
  kLineBlank = kNewLine | kBlank,
};

// The slot (named by its file atom) that the items go to, and its change.
A Output();
void SetOutput(A file_atom);

// A literal item.
void Lit(std::string_view text, unsigned flags = kJoin);
// An object item: the text form of the object (nothing for NULL).
void Obj(A object, unsigned flags = kJoin);
// A number item: the decimal text of n, as a NUMBER object holding it would be written.
void Num(std::int32_t n, unsigned flags = kJoin);
// A line end with no item.
void LineEnd();
// A literal of any length, written in items of at most 80 characters without blanks (an
// item is cut to 80 characters), the last one with the flags' blank.
void LongLit(std::string_view text, unsigned flags = kJoin);
// The comment form of a name atom: its characters without blanks, "}" written as "sss"
// and "{" as "ss".
void CommentName(A name);
void CommentText(std::string_view text);

// One piece of an operand text: an object item or a literal item.
struct Piece {
  bool is_object = false;
  A object = A_NULL;
  std::string text;
};

struct Operand {
  std::vector<Piece> pieces;
  bool empty() const { return pieces.empty(); }
};

// Builders of operand texts.
Operand Text(std::string_view literal);
Operand Object(A object);
// The pieces of every part in order.
Operand Join(std::initializer_list<Operand> parts);

// Writes an operand text: its first piece with the new-line flag, every piece with the
// blank flag.
void Emit(const Operand& operand, unsigned flags = kJoin);

}  // namespace krolt::coding
