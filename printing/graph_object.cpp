// The graph printer. A column stack describes the prefix of every new row: W[1] blanks at the
// start, then for each open structure a bar (a list's when the entry is negative, a tree's
// when positive) and |W[i]| blanks. A structure on its last row has no bar below it, so its
// row widens the last entry instead of pushing one.
#include "printing/graph_object.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "printing/object_text.h"
#include "printing/targets.h"
#include "runtime/lists_trees.h"

namespace printing {
namespace {

using krolt::A;

// Code page 437 line-drawing characters.
constexpr char kHorizontal = '\xC4';  // ─ before every element and arc
constexpr char kListOpen = '\xD2';    // ╥
constexpr char kListMiddle = '\xC7';  // ╟
constexpr char kListLast = '\xD3';    // ╙
constexpr char kListBar = '\xBA';     // ║
constexpr char kTreeOpen = '\xC2';    // ┬
constexpr char kTreeMiddle = '\xC3';  // ├
constexpr char kTreeLast = '\xC0';    // └
constexpr char kTreeBar = '\xB3';     // │

constexpr int kYellow = 14;
constexpr int kWhite = 15;
constexpr int kStackSize = 100;
constexpr int kRowsPerPause = 22;
// GOUT hands the print file its text at the first row end past this many bytes, so that a
// large drawing is never held whole.
constexpr std::size_t kPrintFilePiece = 64 * 1024;
// Unlike PRINT the drawing has no depth limit of its own; this bound only stops a chain of
// structures nested on the last rows of the ones around them, which push no stack entry.
constexpr int kMaxNesting = 1000;
// What stands for a structure that is already open around it (an object holding itself), or
// one nested past kMaxNesting or past the column stack.
constexpr std::string_view kCutMark = " .. ";

struct Graph {
  bool to_screen = false;                   // GSCR; else GOUT
  int count = 1;                            // entries of the column stack in use
  std::array<int16_t, kStackSize + 1> w{};  // W[1..100]
  int line = 1;                             // GSCR's row counter
  std::vector<A> open;                      // structures open around the current position
  std::string out;                          // text not yet written
  int colour = -1;  // GSCR: colour of the text last added; -1 before the first box
  // GSCR: the attribute of every byte of out up to filled (the last change of colour), the
  // attribute of the text added now, and those of the two colours.
  std::string attributes;
  std::size_t filled = 0;
  uint8_t attribute = 0;
  uint8_t yellow = 0;
  uint8_t white = 0;

  // On the screen the box characters are yellow and the other text after them white.
  std::string& Plain() {
    if (colour == kYellow) SwitchColour(kWhite);
    return out;
  }
  void Box(char c) {
    if (to_screen && colour != kYellow) SwitchColour(kYellow);
    out += c;
  }
  // Kept out of the two above, which are inlined where text is added.
  [[gnu::noinline]] void SwitchColour(int to);
  void FillAttributes();
  void Text(std::string_view text) { Plain() += text; }
  void Text(char c) { Plain() += c; }
  void Blanks(int n) { Plain().append(std::abs(n), ' '); }
  void Flush();
  void NewRow();
  void ScreenPrefix();
  void PauseCheck();
  void Widen(int a);
  void Push(int16_t entry) { w[++count] = entry; }
  void Pop() { --count; }
  void Draw(A x);
  void Structure(A x, const ObjectHead& head);
};

void Graph::Flush() {
  if (!to_screen) {
    if (!out.empty()) WritePrintFile(out);
  } else {
    FillAttributes();
    WriteScreenInAttributes(out, std::string_view(attributes).substr(0, out.size()), attribute);
    filled = 0;
  }
  out.clear();
}

// The bytes added since the last change of colour take the attribute of their colour. Most
// runs are short: they are filled eight bytes at a time, into room kept past their end.
void Graph::FillAttributes() {
  constexpr std::size_t kStep = 8;
  if (attributes.size() < out.size() + kStep) attributes.resize(2 * (out.size() + kStep));
  const std::uint64_t eight = attribute * std::uint64_t{0x0101010101010101};
  for (std::size_t i = filled; i < out.size(); i += kStep) {
    std::memcpy(attributes.data() + i, &eight, kStep);
  }
  filled = out.size();
}

void Graph::SwitchColour(int to) {
  FillAttributes();
  colour = to;
  attribute = to == kYellow ? yellow : white;
}

void Graph::NewRow() {
  Text('\n');
  if (to_screen) {
    PauseCheck();
  } else if (out.size() >= kPrintFilePiece) {
    Flush();
  }
  if (to_screen && count > 1) {
    ScreenPrefix();
    return;
  }
  for (int i = 1; i < count; ++i) {
    Blanks(w[i]);
    Box(w[i + 1] < 0 ? kListBar : kTreeBar);
  }
  Blanks(w[count]);
}

// The prefix of a row with bars on the screen, with its attributes stored as it is added: the
// colours that Blanks and Box would switch to, white for the blanks (the first ones white only
// after a box) and yellow for the bars.
void Graph::ScreenPrefix() {
  FillAttributes();
  uint8_t blanks = colour == kYellow ? white : attribute;
  for (int i = 1; i <= count; ++i) {
    std::size_t n = std::abs(w[i]);
    out.append(n, ' ');
    if (i < count) out += w[i + 1] < 0 ? kListBar : kTreeBar;
    if (attributes.size() < out.size()) attributes.resize(2 * out.size());
    for (std::size_t k = 0; k < n; ++k) attributes[filled + k] = static_cast<char>(blanks);
    if (i < count) attributes[filled + n] = static_cast<char>(yellow);
    filled = out.size();
    blanks = white;
  }
  colour = kWhite;
  attribute = white;
}

void Graph::PauseCheck() {
  ++line;
  if (line % kRowsPerPause != 0) return;
  Text("-----   Press any key to continue   -----\n");
  Flush();
  WaitForKey();
}

// Changes the magnitude of the last entry by a and keeps its sign.
void Graph::Widen(int a) {
  int16_t& entry = w[count];
  entry = static_cast<int16_t>(entry <= 0 ? entry - a : entry + a);
}

void Graph::Draw(A x) {
  if (x == 0) {
    Text(" NULL ");
    return;
  }
  if (krolt::IsRawValue(x)) {
    Text(" A'");
    AppendDecimal(Plain(), x, 5);
    Text(' ');
    return;
  }
  ObjectHead head = ReadHead(x);
  switch (head.type) {
    case krolt::LISTMAIN:
    case krolt::TREEMAIN:
      Structure(x, head);
      return;
    case krolt::ATOM:
    case krolt::IDATOM:
    case krolt::TATOM:
      Text('\'');
      AppendDoubleQuoted(Plain(), ReadAtom(head.value).Text());
      Text('\'');
      return;
    case krolt::KEYWORD:
      AppendDoubleQuoted(Plain(), ReadAtom(head.value).Text());
      return;
    case krolt::NUMBER:
      AppendDecimal(Plain(), static_cast<int32_t>(head.value));
      return;
    case krolt::FATOM:
      Text(RealText(head.value));
      return;
    case krolt::VARDESC:
    case krolt::IDVARDESC:
    case krolt::NUMVARDESC:
    case krolt::RESVARDESC:
      Text('$');
      AppendDoubleQuoted(Plain(), ReadAtom(head.value).Text());
      return;
    case krolt::RULEDESC:
      Text("  #");
      AppendDoubleQuoted(Plain(), ReadAtom(head.value).Text());
      return;
    case krolt::SPECDESC:
      Text("ASPEC'");
      AppendDecimal(Plain(), static_cast<int32_t>(head.value), 6);
      return;
    default:
      Text("--/ ?? /--");
      return;
  }
}

// A list or a tree: one row per element or arc (and one for a name), the connector of each
// row chosen by whether it is the first, a middle or the last row.
void Graph::Structure(A x, const ObjectHead& head) {
  // A structure drawn again inside itself would be drawn without end, and as often as it holds
  // itself at each level: it is a mark, so every drawing ends with rows that each show a
  // position of the object.
  if (open.size() >= kMaxNesting || count >= kStackSize ||
      std::find(open.begin(), open.end(), x) != open.end()) {
    Text(kCutMark);
    return;
  }
  open.push_back(x);
  bool tree = head.type == krolt::TREEMAIN;
  char middle = tree ? kTreeMiddle : kListMiddle;
  char last = tree ? kTreeLast : kListLast;
  // 64 bits: a count read from a block is never trusted to leave room for the name's row.
  std::int64_t rows = std::int64_t{head.total} + (head.name != 0 ? 1 : 0);
  Box(rows == 1 ? kHorizontal : (tree ? kTreeOpen : kListOpen));
  std::int64_t k = 1;
  if (head.name != 0) {
    Draw(head.name);
    Text("::");
    NewRow();
    k = 2;
    Box(rows == 2 ? last : middle);
  }
  krolt::PTR cursor;
  krolt::FIRST(x, cursor);
  while (cursor.NEL != 0) {
    // The selector stays this arc's own while its value is drawn.
    int step = 2;
    int16_t entry = -1;
    if (tree) {
      AtomChars selector = ReadAtom(cursor.ARC);
      AppendDoubleQuoted(Plain(), selector.Text());
      int length = selector.length;
      step = length + 2;
      entry = static_cast<int16_t>(length + 1);
    }
    if (k == rows) {
      Widen(step);
    } else {
      Push(entry);
    }
    Box(kHorizontal);
    Draw(cursor.CEL);
    if (k == rows) {
      Widen(-step);
    } else {
      Pop();
    }
    krolt::NEXT(cursor);
    if (cursor.NEL != 0) {
      NewRow();
      Box(k == rows - 1 ? last : middle);
      ++k;
    }
  }
  open.pop_back();
}

}  // namespace

void GSCR(A x) {
  Graph graph;
  graph.to_screen = true;
  graph.attribute = ScreenAttribute();
  graph.yellow = ScreenColourAttribute(kYellow);
  graph.white = ScreenColourAttribute(kWhite);
  graph.Draw(x);
  if (graph.line > 23) {
    graph.Text("\n");
    graph.line = -1;
    graph.PauseCheck();
  }
  graph.Flush();
  SetScreenColour(kYellow);
}

void GOUT(A x) {
  if (!PrintFileOpen()) return;
  Graph graph;
  graph.to_screen = false;
  graph.Draw(x);
  graph.Flush();
}

}  // namespace printing
