// The PRINT pretty-printer. The width estimate W decides for every structure whether it is
// written on the current line; the layout P writes it, inline or one item per line. The
// column counter of the print-file entry is an estimate that decides where long lists break.
#include "printing/print_object.h"

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "platform/halt.h"
#include "printing/object_text.h"
#include "printing/targets.h"
#include "runtime/lists_trees.h"

namespace printing {
namespace {

using krolt::A;

// Past this partial sum the estimate stops adding: the structure cannot fit anyway.
constexpr int kWidthCut = 150;
// The text is kept in pieces of about this many bytes, so that a large print is never copied
// to grow. All of it is written at the end: a print that ends in a halt writes nothing.
constexpr std::size_t kPiece = 64 * 1024;

struct Printer {
  bool to_screen = false;    // PSCR; else POUT
  int limit = DepthLimit();  // the PRINT depth limit
  int indent = 0;
  int column = 0;                   // POUT's estimate of the characters on the current line
  std::string out;                  // the text since the last piece
  std::vector<std::string> pieces;  // the text before it, in pieces of about kPiece bytes

  void Put(std::string_view text) { out += text; }
  void LineEnd() {
    out += '\n';
    if (out.size() >= kPiece) NextPiece();
  }
  void NextPiece() {
    pieces.push_back(std::move(out));
    out = std::string();
    out.reserve(kPiece + kPiece / 4);
  }
  void Blanks(int n) { out.append(n > 0 ? n : 0, ' '); }
  bool CutOff() const { return indent / 2 > limit; }
  // Entering a list or tree: the name is written before the cut-off is tested, so a
  // structure named by itself would recurse without end; it halts with a stack overflow.
  void Enter() {
    indent += 2;
    platform::CheckRecursionDepth(indent / 2);
  }

  int Width(A x);
  int StructureWidth(A x, const ObjectHead& head);
  bool Fits(A x) { return Width(x) < 80 - indent; }
  void Layout(A x, bool in_line);
  void Open(const ObjectHead& head, bool in_line);
  void List(A x, const ObjectHead& head, bool in_line);
  void Tree(A x, const ObjectHead& head, bool in_line);
  void BreakTest(const krolt::PTR& cursor, bool in_line);
  void Unknown(A x, const ObjectHead& head);
};

int Printer::Width(A x) {
  if (x == 0) return 5;
  if (krolt::IsRawValue(x)) return 8;
  ObjectHead head = ReadHead(x);
  switch (head.type) {
    case krolt::LISTMAIN:
    case krolt::TREEMAIN: {
      indent += 2;
      int width = StructureWidth(x, head);
      indent -= 2;
      return width;
    }
    case krolt::ATOM:
    case krolt::IDATOM:
    case krolt::KEYWORD:
    case krolt::TATOM:
      return ReadAtom(head.value).length + 3;
    case krolt::FATOM:
      return 14;
    case krolt::NUMBER: {
      int32_t n = static_cast<int32_t>(head.value);
      if (n > 65536) return 10;
      if (n >= 100) return 5;
      return 2;
    }
    case krolt::VARDESC:
    case krolt::IDVARDESC:
    case krolt::NUMVARDESC:
    case krolt::RESVARDESC:
    case krolt::RULEDESC:
      return ReadAtom(head.value).length + 2;
    default:
      return 80;
  }
}

int Printer::StructureWidth(A x, const ObjectHead& head) {
  if (CutOff()) return 12;
  bool tree = head.type == krolt::TREEMAIN;
  int sum = 0;
  if (head.name != 0) sum = Width(head.name) + (tree ? 2 : 1);
  krolt::PTR cursor;
  for (krolt::FIRST(x, cursor); cursor.NEL != 0; krolt::NEXT(cursor)) {
    sum += Width(cursor.CEL);
    if (tree) sum += ReadAtom(cursor.ARC).length + 1 + 2;
    if (sum > kWidthCut) return sum;
  }
  return sum + (tree ? 4 : 5);
}

void Printer::Layout(A x, bool in_line) {
  if (!in_line && Fits(x)) {
    Layout(x, true);
    return;
  }
  if (x == 0) {
    Put(" NULL ");
    column += 6;
    return;
  }
  if (krolt::IsRawValue(x)) {
    Put(" a'");
    AppendDecimal(out, x, 5);
    Put(" ");
    column += 6;
    return;
  }
  ObjectHead head = ReadHead(x);
  switch (head.type) {
    case krolt::LISTMAIN:
      List(x, head, in_line);
      return;
    case krolt::TREEMAIN:
      Tree(x, head, in_line);
      return;
    case krolt::ATOM:
    case krolt::IDATOM:
    case krolt::TATOM: {
      AtomChars atom = ReadAtom(head.value);
      Put("'");
      AppendDoubleQuoted(out, atom.Text());
      Put("'");
      column += atom.length + 3;
      return;
    }
    case krolt::KEYWORD: {
      AtomChars atom = ReadAtom(head.value);
      AppendDoubleQuoted(out, atom.Text());
      column += atom.length + 3;
      return;
    }
    case krolt::NUMBER:
      AppendDecimal(out, static_cast<int32_t>(head.value));
      column += 6;
      return;
    case krolt::FATOM:
      Put(RealText(head.value));
      column += 17;
      return;
    case krolt::VARDESC:
    case krolt::IDVARDESC:
    case krolt::NUMVARDESC:
    case krolt::RESVARDESC:
    case krolt::RULEDESC: {
      AtomChars atom = ReadAtom(head.value);
      Put(head.type == krolt::RULEDESC ? "  #" : "$");
      AppendDoubleQuoted(out, atom.Text());
      column += atom.length + 3;
      return;
    }
    case krolt::SPECDESC:
      Put("aspec'");
      AppendDecimal(out, static_cast<int32_t>(head.value), 6);
      return;
    default:
      Unknown(x, head);
      return;
  }
}

// The start of a list or tree: its own line unless in line, one level deeper, and its name
// with "::" when it has one.
void Printer::Open(const ObjectHead& head, bool in_line) {
  if (!in_line) LineEnd();
  Enter();
  if (!in_line) Blanks(indent);
  if (head.name != 0) {
    Layout(head.name, in_line);
    Put("::");
    if (!in_line) {
      LineEnd();
      Blanks(indent);
    }
  }
}

void Printer::List(A x, const ObjectHead& head, bool in_line) {
  Open(head, in_line);
  Put("(.");
  column += 4;
  if (CutOff()) {
    Put(" .. .)");
    if (!in_line) LineEnd();
  } else {
    krolt::PTR cursor;
    krolt::FIRST(x, cursor);
    while (cursor.NEL != 0) {
      Layout(cursor.CEL, in_line);
      krolt::NEXT(cursor);
      BreakTest(cursor, in_line);
      Put(" ");
      column += 2;
    }
    if (!in_line) {
      LineEnd();
      Blanks(indent);
    }
    Put(".)");
    column += 4;
    if (!in_line) {
      LineEnd();
      column = 0;
    }
  }
  if (!in_line) Blanks(indent);
  indent -= 2;
}

// After each list element: the print file breaks where the column estimate runs past the
// line; the screen breaks at the fifth place of every list block, so before the elements 5,
// 10, 18, 26 and every 8th after that.
void Printer::BreakTest(const krolt::PTR& cursor, bool in_line) {
  if (to_screen) {
    if (cursor.NEL == 5) {
      LineEnd();
      if (!in_line) Blanks(indent + 2);
    }
  } else if (78 - indent < column) {
    LineEnd();
    column = 0;
    Blanks(indent + 2);
  }
}

void Printer::Tree(A x, const ObjectHead& head, bool in_line) {
  Open(head, in_line);
  if (CutOff()) {
    Put("<. .. .>");
    LineEnd();
  } else {
    Put("<.");
    krolt::PTR cursor;
    bool first = true;
    for (krolt::FIRST(x, cursor); cursor.NEL != 0; krolt::NEXT(cursor)) {
      if (!first) {
        Put(",");
        if (!in_line) {
          LineEnd();
          Blanks(indent + 2);
        }
      }
      first = false;
      AtomChars selector = ReadAtom(cursor.ARC);
      AppendDoubleQuoted(out, selector.Text());
      column += selector.length + 3;
      Put(":");
      Layout(cursor.CEL, in_line);
    }
    if (!in_line) {
      LineEnd();
      Blanks(indent);
    }
    Put(".>");
  }
  indent -= 2;
}

void Printer::Unknown(A x, const ObjectHead& head) {
  Put("--/ ?? /--");
  if (to_screen) return;
  char text[40];
  std::snprintf(text, sizeof text, " [%08X:", static_cast<unsigned>(x));
  Put(text);
  for (uint8_t byte : head.bytes) {
    std::snprintf(text, sizeof text, "%02X", byte);
    Put(text);
  }
  Put("] ");
  LineEnd();
}

// The text of x in its pieces, in order.
std::vector<std::string> PrintText(A x, bool to_screen) {
  Printer printer;
  printer.to_screen = to_screen;
  printer.LineEnd();
  printer.Layout(x, false);
  printer.Put(" ");
  printer.pieces.push_back(std::move(printer.out));
  return std::move(printer.pieces);
}

}  // namespace

void PSCR(A x) {
  for (const std::string& piece : PrintText(x, true)) WriteScreen(piece);
}

void POUT(A x) {
  if (!PrintFileOpen()) return;
  for (const std::string& piece : PrintText(x, false)) WritePrintFile(piece);
}

}  // namespace printing
