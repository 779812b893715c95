// The item emitter: literal, object and number items and operand texts on the current slot.
#include "compiler/coding/emitter.h"

#include "compiler/trees.h"
#include "runtime/builtins.h"
#include "runtime/text_output.h"

namespace krolt::coding {

namespace {

A g_output = A_NULL;

bool NewLine(unsigned flags) {
  return (flags & kNewLine) != 0;
}
bool Blank(unsigned flags) {
  return (flags & kBlank) != 0;
}

}  // namespace

A Output() {
  return g_output;
}

void SetOutput(A file_atom) {
  g_output = file_atom;
}

void Lit(std::string_view text, unsigned flags) {
  OUTATM(g_output, text, NewLine(flags), Blank(flags));
}

void Obj(A object, unsigned flags) {
  OUTXT(g_output, object, NewLine(flags), Blank(flags));
}

// A NUMBER's text counts its digits for the line-break rule, the sign not counted; the
// counts and labels written this way are never negative, so the literal of the same text
// breaks lines alike.
void Num(std::int32_t n, unsigned flags) {
  if (n < 0) {
    A number = A_NULL;
    MKNUMB(n, number);
    Obj(number, flags);
    return;
  }
  Lit(NumberText(n), flags);
}

void LineEnd() {
  OUTXT(g_output, A_NULL, true, false);
}

void LongLit(std::string_view text, unsigned flags) {
  constexpr std::size_t kItem = 80;
  unsigned first = flags & kNewLine;
  while (text.size() > kItem) {
    Lit(text.substr(0, kItem), first);
    text.remove_prefix(kItem);
    first = kJoin;
  }
  Lit(text, first | (flags & kBlank));
}

void CommentName(A name) {
  CommentText(trees::TextOf(name));
}

void CommentText(std::string_view name) {
  std::string text;
  for (char c : name) {
    if (c == '}') {
      text += "sss";
    } else if (c == '{') {
      text += "ss";
    } else {
      text += c;
    }
  }
  LongLit(text);
}

Operand Text(std::string_view literal) {
  return Operand{{Piece{false, A_NULL, std::string(literal)}}};
}

Operand Object(A object) {
  return Operand{{Piece{true, object, {}}}};
}

Operand Join(std::initializer_list<Operand> parts) {
  Operand joined;
  for (const Operand& part : parts) {
    joined.pieces.insert(joined.pieces.end(), part.pieces.begin(), part.pieces.end());
  }
  return joined;
}

void Emit(const Operand& operand, unsigned flags) {
  unsigned first = flags;
  for (const Piece& piece : operand.pieces) {
    if (piece.is_object) {
      Obj(piece.object, first);
    } else {
      Lit(piece.text, first);
    }
    first = flags & kBlank;
  }
}

}  // namespace krolt::coding
