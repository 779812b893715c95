// The PRINT pretty-printer. The width estimate W decides for every structure whether it is
// written on the current line; the layout P writes it, inline or one item per line. The
// column counter of the print-file entry is an estimate that decides where long lists break.
#include "printing/print_object.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "platform/halt.h"
#include "printing/object_text.h"
#include "printing/targets.h"
#include "runtime/aspace.h"
#include "runtime/lists_trees.h"
#include "runtime/sspace.h"

namespace printing {
namespace {

using krolt::A;

// Past this partial sum the estimate stops adding: the structure cannot fit anyway.
constexpr int kWidthCut = 150;
// The text is kept in pieces of about this many bytes, so that a large print is never copied
// to grow. All of it is written at the end: a print that ends in a halt writes nothing.
constexpr std::size_t kPiece = 64 * 1024;

// The printers take at most the first 80 characters of an atom.
int PrintedLength(A value) {
  return std::min(krolt::AtomLength(value), 80);
}

bool IsStructure(uint8_t type) {
  return type == krolt::LISTMAIN || type == krolt::TREEMAIN;
}

// The fields of a descriptor that the layout reads (the bytes that an unknown descriptor
// shows are read by ReadHead when needed). A value that is not an S-address reads as type 0.
struct Fields {
  uint8_t type = 0;    // DTYPE
  uint32_t value = 0;  // value unit of an 8- or 16-byte descriptor
  A name = 0;          // NAME of a list or tree head
};
Fields ReadFields(A x) {
  Fields fields;
  if (!krolt::IsSAddress(x)) return fields;
  krolt::MPD address;
  krolt::POINTR(x, address);
  fields.type = address.SA[0];
  std::memcpy(&fields.value, address.SA + 4, 4);
  std::memcpy(&fields.name, address.SA + 8, 4);
  return fields;
}

// True when no read of atom space can page: it has never needed its file, so every page it
// holds is in its slot.
bool AtomsStayPut() {
  return !krolt::g_aspace.file_exists;
}

// The widths estimated for structures at an indent, kept while neither space can page: the
// layout of a structure that does not fit on its line tests each of its elements against
// the line, and their widths were estimated already for the structure. A place holds the
// last structure hashed to it, for the print whose number it holds; the places are shared
// by the prints of a run, so a print starts without clearing them.
struct KeptWidth {
  A object = 0;
  uint32_t print = 0;
  int indent = 0;
  int width = 0;
};
constexpr int kKeptWidthBits = 12;

struct KeptWidths {
  std::vector<KeptWidth> places;
  uint32_t print = 0;  // the number of the last print that kept widths
};
KeptWidths g_kept_widths;

// The text of a print, written in place: pieces of about kPiece bytes, the last of which is
// filled up to `used`.
struct PrintedText {
  std::string out;  // the text since the last piece: its first `used` bytes
  std::size_t used = 0;
  std::vector<std::string> pieces;  // the text before it

  [[gnu::noinline]] void Grow(std::size_t n) {
    out.resize(std::max({out.size() * 2, used + n, std::size_t{256}}));
  }
  // Makes room for n more bytes of text and returns where they go.
  [[gnu::always_inline]] char* Room(std::size_t n) {
    if (out.size() - used < n) [[unlikely]]
      Grow(n);
    return out.data() + used;
  }
  [[gnu::always_inline]] void PutBytes(const char* bytes, std::size_t n) {
    std::memcpy(Room(n), bytes, n);
    used += n;
  }
  template <std::size_t N>
  [[gnu::always_inline]] void Put(const char (&text)[N]) {
    PutBytes(text, N - 1);
  }
  void PutText(std::string_view text) { PutBytes(text.data(), text.size()); }
  void Put(char c) {
    *Room(1) = c;
    ++used;
  }
  // An atom's text with every quote written twice; returns its length before the doubling.
  int PutAtomText(A value) {
    int length;
    char* at = Room(krolt::kMaxAtomLength);
    used = static_cast<std::size_t>(WriteAtomText(at, value, length) - out.data());
    return length;
  }
  // A signed number in decimal, right-aligned in at least width characters.
  void PutDecimal(int64_t value, int width) {
    char* at = Room(static_cast<std::size_t>(std::max(width, 28)));
    used += static_cast<std::size_t>(WriteDecimal(at, value, width) - at);
  }
  void Blanks(int n) {
    if (n <= 0) return;
    // Up to 64 blanks are copied as a whole run of 64, of which the first n are kept.
    static constexpr char kBlanks[] =
        "                                                                ";
    static_assert(sizeof kBlanks == 65);
    std::size_t count = static_cast<std::size_t>(n);
    if (count <= 64) {
      std::memcpy(Room(64), kBlanks, 64);
    } else {
      std::memset(Room(count), ' ', count);
    }
    used += count;
  }
  void LineEnd() {
    Put('\n');
    if (used >= kPiece) NextPiece();
  }
  void NextPiece() {
    out.resize(used);
    pieces.push_back(std::move(out));
    out = std::string();
    out.resize(kPiece + kPiece / 4);
    used = 0;
  }
  // The text in its pieces, in order.
  std::vector<std::string> TakePieces() {
    out.resize(used);
    pieces.push_back(std::move(out));
    return std::move(pieces);
  }
};

// What PRINT writes for a raw value: " a'", the value right-aligned in 5 characters and a
// blank; raw values are the multiples of 512 below 65536.
constexpr int kRawValues = 65536 / 512;
constexpr std::size_t kRawTextLength = 9;
using RawTexts = std::array<std::array<char, kRawTextLength>, kRawValues>;
constexpr RawTexts MakeRawTexts() {
  RawTexts texts{};
  for (int i = 0; i < kRawValues; ++i) {
    std::array<char, kRawTextLength>& text = texts[i];
    text = {' ', 'a', '\'', ' ', ' ', ' ', ' ', ' ', ' '};
    for (int value = i * 512, at = 7; value != 0; value /= 10) {
      text[at--] = static_cast<char>('0' + value % 10);
    }
    if (i == 0) text[7] = '0';
  }
  return texts;
}
constexpr RawTexts kRawTexts = MakeRawTexts();

struct Printer : PrintedText {
  bool to_screen = false;    // PSCR; else POUT
  int limit = DepthLimit();  // the PRINT depth limit
  int indent = 0;
  int column = 0;  // POUT's estimate of the characters on the current line
  bool keeping_decided = false;
  bool copying = false;  // lists are walked from copies of their blocks
  uint32_t print = 0;    // the number under which this print keeps widths; 0: it keeps none

  bool CutOff() const { return indent / 2 > limit; }
  // Entering a list or tree: the name is written before the cut-off is tested, so a
  // structure named by itself would recurse without end; it halts with a stack overflow.
  void Enter() {
    indent += 2;
    platform::CheckRecursionDepth(indent / 2);
  }
  // From the first structure that does not fit on its line on, lists are walked from copies
  // when structure space cannot page, and widths are kept when atom space cannot page either.
  void StartKeeping() {
    if (keeping_decided) return;
    keeping_decided = true;
    if (!StructuresStayPut()) return;
    copying = true;
    if (!AtomsStayPut()) return;
    KeptWidths& kept = g_kept_widths;
    if (kept.places.empty()) kept.places.resize(std::size_t{1} << kKeptWidthBits);
    if (++kept.print == 0) {
      std::fill(kept.places.begin(), kept.places.end(), KeptWidth{});
      kept.print = 1;
    }
    print = kept.print;
  }
  KeptWidth* KeptPlace(A x) {
    if (print == 0) return nullptr;
    uint32_t key = (x ^ static_cast<uint32_t>(indent) << 3) * 0x9E3779B1u;
    return &g_kept_widths.places[key >> (32 - kKeptWidthBits)];
  }

  // NULL and raw values, most of the elements of code, are taken without a call.
  int Width(A x) {
    if (x == 0) return 5;
    if (krolt::IsRawValue(x)) return 8;
    return DescriptorWidth(x);
  }
  int DescriptorWidth(A x);
  int StructureWidth(A x, bool tree, A name);
  bool Fits(A x) { return Width(x) < 80 - indent; }
  void Layout(A x, bool in_line) {
    if (x == 0) {
      Put(" NULL ");
      column += 6;
    } else if (krolt::IsRawValue(x)) {
      PutBytes(kRawTexts[x / 512].data(), kRawTextLength);
      column += 6;
    } else {
      LayoutDescriptor(x, in_line);
    }
  }
  void LayoutDescriptor(A x, bool in_line);
  void Open(const Fields& head, bool in_line);
  void List(A x, const Fields& head, bool in_line);
  void Tree(A x, const Fields& head, bool in_line);
  void BreakTest(const krolt::PTR& cursor, bool in_line);
  void Unknown(A x);
};

int Printer::DescriptorWidth(A x) {
  if (!krolt::IsSAddress(x)) return 80;
  Fields fields = ReadFields(x);
  uint32_t value = fields.value;
  switch (fields.type) {
    case krolt::LISTMAIN:
    case krolt::TREEMAIN: {
      KeptWidth* place = KeptPlace(x);
      if (place != nullptr && place->object == x && place->print == print &&
          place->indent == indent) {
        return place->width;
      }
      indent += 2;
      int width = StructureWidth(x, fields.type == krolt::TREEMAIN, fields.name);
      indent -= 2;
      if (place != nullptr) *place = {x, print, indent, width};
      return width;
    }
    case krolt::ATOM:
    case krolt::IDATOM:
    case krolt::KEYWORD:
    case krolt::TATOM:
      return PrintedLength(value) + 3;
    case krolt::FATOM:
      return 14;
    case krolt::NUMBER: {
      int32_t n = static_cast<int32_t>(value);
      if (n > 65536) return 10;
      if (n >= 100) return 5;
      return 2;
    }
    case krolt::VARDESC:
    case krolt::IDVARDESC:
    case krolt::NUMVARDESC:
    case krolt::RESVARDESC:
    case krolt::RULEDESC:
      return PrintedLength(value) + 2;
    default:
      return 80;
  }
}

int Printer::StructureWidth(A x, bool tree, A name) {
  if (CutOff()) return 12;
  int sum = 0;
  if (name != 0) sum = Width(name) + (tree ? 2 : 1);
  if (tree) {
    krolt::PTR cursor;
    for (krolt::FIRST(x, cursor); cursor.NEL != 0; krolt::NEXT(cursor)) {
      sum += Width(cursor.CEL);
      sum += PrintedLength(cursor.ARC) + 1 + 2;
      if (sum > kWidthCut) return sum;
    }
    return sum + 4;
  }
  for (ListWalk walk(x, copying); walk.More(); walk.Next()) {
    sum += Width(walk.Element());
    if (sum > kWidthCut) return sum;
  }
  return sum + 5;
}

// Only a list or tree is written otherwise when it does not fit on the line, so only theirs
// is the width tested. A structure's descriptor is read again after its width: the object
// memory is then read in the order in which paging decisions were always made.
void Printer::LayoutDescriptor(A x, bool in_line) {
  Fields head = ReadFields(x);
  if (!in_line && IsStructure(head.type)) {
    in_line = Fits(x);
    if (!in_line) StartKeeping();
    head = ReadFields(x);
  }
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
      Put('\'');
      int length = PutAtomText(head.value);
      Put('\'');
      column += length + 3;
      return;
    }
    case krolt::KEYWORD: {
      column += PutAtomText(head.value) + 3;
      return;
    }
    case krolt::NUMBER:
      PutDecimal(static_cast<int32_t>(head.value), 0);
      column += 6;
      return;
    case krolt::FATOM:
      PutText(RealText(head.value));
      column += 17;
      return;
    case krolt::VARDESC:
    case krolt::IDVARDESC:
    case krolt::NUMVARDESC:
    case krolt::RESVARDESC:
    case krolt::RULEDESC: {
      if (head.type == krolt::RULEDESC) {
        Put("  #");
      } else {
        Put('$');
      }
      column += PutAtomText(head.value) + 3;
      return;
    }
    case krolt::SPECDESC:
      Put("aspec'");
      PutDecimal(static_cast<int32_t>(head.value), 6);
      return;
    default:
      Unknown(x);
      return;
  }
}

// The start of a list or tree: its own line unless in line, one level deeper, and its name
// with "::" when it has one.
void Printer::Open(const Fields& head, bool in_line) {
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

void Printer::List(A x, const Fields& head, bool in_line) {
  Open(head, in_line);
  Put("(.");
  column += 4;
  if (CutOff()) {
    Put(" .. .)");
    if (!in_line) LineEnd();
  } else {
    ListWalk walk(x, copying);
    while (walk.More()) {
      Layout(walk.Element(), in_line);
      walk.Next();
      BreakTest(walk.cursor, in_line);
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

void Printer::Tree(A x, const Fields& head, bool in_line) {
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
      column += PutAtomText(cursor.ARC) + 3;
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

void Printer::Unknown(A x) {
  Put("--/ ?? /--");
  if (to_screen) return;
  ObjectHead head = ReadHead(x);
  char text[40];
  std::snprintf(text, sizeof text, " [%08X:", static_cast<unsigned>(x));
  PutText(text);
  for (uint8_t byte : head.bytes) {
    std::snprintf(text, sizeof text, "%02X", byte);
    PutText(text);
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
  printer.Put(' ');
  return printer.TakePieces();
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
