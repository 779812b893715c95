// The graph printer. A column stack describes the prefix of every new row: W[1] blanks at the
// start, then for each open structure a bar (a list's when the entry is negative, a tree's
// when positive) and |W[i]| blanks. A structure on its last row has no bar below it, so its
// row widens the last entry instead of pushing one.
//
// The text is added at the end of one buffer with room kept past it, so that short pieces are
// stored in whole words; on the screen a second buffer holds the attribute of every byte. The
// bars and blanks of the entries below the last one do not change while it is open: they are
// kept as one prefix, written once when the entry above them is pushed, and copied to every
// row; only the last entry's blanks are added per row.
#include "printing/graph_object.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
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
constexpr std::string_view kPause = "-----   Press any key to continue   -----\n";
// Room for the longest text of one element: a prefix of 3, an atom as GETATM gives it (its
// quotes doubled only within the first 80 characters, which is less) and a closing quote.
constexpr std::size_t kElementRoom = 8 + krolt::kMaxAtomLength;
// Bytes kept writable past every piece, for the word-wide stores.
constexpr std::size_t kSlack = 16;

// Bytes added at the end, with kSlack bytes writable past the room asked for.
struct Buffer {
  std::unique_ptr<char[]> bytes;
  std::size_t capacity = 0;

  void Grow(std::size_t used, std::size_t needed) {
    std::size_t size = std::max(2 * capacity, needed + kSlack);
    std::unique_ptr<char[]> grown(new char[size]());
    if (used != 0) std::memcpy(grown.get(), bytes.get(), used);
    bytes = std::move(grown);
    capacity = size;
  }
};

// Stores the byte b at [p, p + n) in words of 8, past n up to the next word (at least one
// word). The first word is stored apart so that the common short run makes no call.
inline void FillWords(char* p, std::size_t n, char b) {
  const std::uint64_t eight = static_cast<std::uint8_t>(b) * std::uint64_t{0x0101010101010101};
  std::memcpy(p, &eight, 8);
  for (std::size_t i = 8; i < n; i += 8) std::memcpy(p + i, &eight, 8);
}

// Copies [from, from + n) to p in words of 8, reading and writing past n up to the next word
// (at least one word).
inline void CopyWords(char* p, const char* from, std::size_t n) {
  std::memcpy(p, from, 8);
  for (std::size_t i = 8; i < n; i += 8) std::memcpy(p + i, from + i, 8);
}

// A tree's arcs by FIRST and NEXT.
struct TreeWalk {
  krolt::PTR cursor{};
  explicit TreeWalk(A tree) { krolt::FIRST(tree, cursor); }
  bool More() const { return cursor.NEL != 0; }
  A Element() const { return cursor.CEL; }
  A Selector() const { return cursor.ARC; }
  void Next() { krolt::NEXT(cursor); }
};

// GSCR (kScreen) and GOUT. On the screen the box characters are yellow and the other text
// white; the text before the first box keeps the attribute the screen had.
template <bool kScreen>
struct Graph {
  int count = 1;                                // entries of the column stack in use
  std::array<int16_t, kStackSize + 1> w{};      // W[1..100]
  std::array<uint32_t, kStackSize + 2> ends{};  // length of the prefix when count is i
  // The bars and blanks of entries 1..count-1, and on the screen their attributes (white
  // blanks, yellow bars), with kSlack bytes past them.
  std::string prefix = std::string(kSlack, ' ');
  std::string prefix_attributes = std::string(kSlack, ' ');
  int line = 1;         // GSCR's row counter
  std::vector<A> open;  // structures open around the current position
  Buffer text;
  Buffer attributes;  // GSCR: the attribute of every byte of text
  std::size_t size = 0;
  // GSCR: the attribute of the text last added (the screen's before the first box), the one
  // of plain text now, and those of the two colours.
  uint8_t attribute = 0;
  uint8_t plain = 0;
  uint8_t yellow = 0;
  uint8_t white = 0;

  // Where n more bytes go; kSlack bytes past them are writable too.
  char* Room(std::size_t n) {
    if (size + n + kSlack > text.capacity) [[unlikely]]
      Grow(n);
    return text.bytes.get() + size;
  }
  [[gnu::noinline]] void Grow(std::size_t n) {
    text.Grow(size, size + n);
    if (kScreen) attributes.Grow(size, size + n);
  }
  // The plain text from the end of the buffer up to end is added.
  void EndPlain(char* end) {
    std::size_t n = static_cast<std::size_t>(end - text.bytes.get()) - size;
    if (kScreen) {
      FillWords(attributes.bytes.get() + size, n, static_cast<char>(plain));
      attribute = plain;
    }
    size += n;
  }
  void Text(std::string_view s) {
    char* p = Room(s.size());
    std::memcpy(p, s.data(), s.size());
    EndPlain(p + s.size());
  }
  void Box(char c) {
    *Room(1) = c;
    if (kScreen) {
      attributes.bytes[size] = static_cast<char>(yellow);
      attribute = yellow;
      plain = white;
    }
    ++size;
  }
  void Flush();
  void NewRow(char connector);
  void PauseCheck();
  void Widen(int a);
  [[gnu::always_inline]] inline void Push(int16_t entry);
  [[gnu::noinline]] void GrowPrefix(std::size_t end);
  void Pop() { --count; }
  void Draw(A x);
  void Structure(A x, const ObjectHead& head);
  template <class Walk>
  void Rows(Walk& walk, std::int64_t k, std::int64_t rows, char last, char middle);
  bool copying = StructuresStayPut();  // list blocks are walked from copies
};

template <bool kScreen>
void Graph<kScreen>::Flush() {
  if (!kScreen) {
    if (size != 0) WritePrintFile(std::string_view(text.bytes.get(), size));
  } else {
    WriteScreenInAttributes(std::string_view(text.bytes.get(), size),
                            std::string_view(attributes.bytes.get(), size), attribute);
  }
  size = 0;
}

// A line end, then the prefix, the last entry's blanks and the row's connector box. The
// blanks are plain text: after the first box, white like the prefix's.
template <bool kScreen>
void Graph<kScreen>::NewRow(char connector) {
  *Room(1) = '\n';
  if (kScreen) {
    attributes.bytes[size] = static_cast<char>(plain);
    attribute = plain;
  }
  ++size;
  if (kScreen) {
    PauseCheck();
  } else if (size >= kPrintFilePiece) {
    Flush();
  }
  std::size_t length = ends[count];
  std::size_t blanks = std::abs(w[count]);
  char* p = Room(length + blanks + 1);
  CopyWords(p, prefix.data(), length);
  FillWords(p + length, blanks, ' ');
  p[length + blanks] = connector;
  if (kScreen) {
    char* a = attributes.bytes.get() + size;
    CopyWords(a, prefix_attributes.data(), length);
    FillWords(a + length, blanks, static_cast<char>(plain));
    a[length + blanks] = static_cast<char>(yellow);
    attribute = yellow;
    plain = white;
  }
  size += length + blanks + 1;
}

template <bool kScreen>
void Graph<kScreen>::PauseCheck() {
  ++line;
  if (line % kRowsPerPause != 0) return;
  Text(kPause);
  Flush();
  WaitForKey();
}

// A new last entry: the blanks of the one below it and the new entry's bar join the prefix.
template <bool kScreen>
inline void Graph<kScreen>::Push(int16_t entry) {
  std::size_t start = ends[count];
  std::size_t blanks = std::abs(w[count]);
  std::size_t end = start + blanks + 1;
  if (prefix.size() < end + kSlack) [[unlikely]]
    GrowPrefix(end);
  FillWords(prefix.data() + start, blanks, ' ');
  prefix[end - 1] = entry < 0 ? kListBar : kTreeBar;
  if (kScreen) {
    FillWords(prefix_attributes.data() + start, blanks, static_cast<char>(white));
    prefix_attributes[end - 1] = static_cast<char>(yellow);
  }
  w[++count] = entry;
  ends[count] = static_cast<uint32_t>(end);
}

template <bool kScreen>
void Graph<kScreen>::GrowPrefix(std::size_t end) {
  prefix.resize(2 * (end + kSlack));
  if (kScreen) prefix_attributes.resize(prefix.size());
}

// Changes the magnitude of the last entry by a and keeps its sign; the bar that the entry
// stands for follows its sign as the 16-bit entry holds it.
template <bool kScreen>
void Graph<kScreen>::Widen(int a) {
  int16_t& entry = w[count];
  entry = static_cast<int16_t>(entry <= 0 ? entry - a : entry + a);
  if (count > 1) prefix[ends[count] - 1] = entry < 0 ? kListBar : kTreeBar;
}

template <bool kScreen>
void Graph<kScreen>::Draw(A x) {
  if (x == 0) {
    Text(" NULL ");
    return;
  }
  char* p = Room(kElementRoom);
  if (krolt::IsRawValue(x)) {
    std::memcpy(p, " A'", 3);
    p = WriteDecimal(p + 3, x, 5);
    *p++ = ' ';
    EndPlain(p);
    return;
  }
  ObjectHead head = ReadHead(x);
  int length = 0;
  switch (head.type) {
    case krolt::LISTMAIN:
    case krolt::TREEMAIN:
      Structure(x, head);
      return;
    case krolt::ATOM:
    case krolt::IDATOM:
    case krolt::TATOM:
      *p = '\'';
      p = WriteAtomText(p + 1, head.value, length);
      *p++ = '\'';
      break;
    case krolt::KEYWORD:
      p = WriteAtomText(p, head.value, length);
      break;
    case krolt::NUMBER:
      p = WriteDecimal(p, static_cast<int32_t>(head.value));
      break;
    case krolt::FATOM:
      Text(RealText(head.value));
      return;
    case krolt::VARDESC:
    case krolt::IDVARDESC:
    case krolt::NUMVARDESC:
    case krolt::RESVARDESC:
      *p = '$';
      p = WriteAtomText(p + 1, head.value, length);
      break;
    case krolt::RULEDESC:
      std::memcpy(p, "  #", 3);
      p = WriteAtomText(p + 3, head.value, length);
      break;
    case krolt::SPECDESC:
      std::memcpy(p, "ASPEC'", 6);
      p = WriteDecimal(p + 6, static_cast<int32_t>(head.value), 6);
      break;
    default:
      Text("--/ ?? /--");
      return;
  }
  EndPlain(p);
}

// A list or a tree: one row per element or arc (and one for a name), the connector of each
// row chosen by whether it is the first, a middle or the last row.
// The rows of a structure's elements or arcs, from row k of rows on.
template <bool kScreen>
template <class Walk>
void Graph<kScreen>::Rows(Walk& walk, std::int64_t k, std::int64_t rows, char last, char middle) {
  constexpr bool kTree = std::is_same_v<Walk, TreeWalk>;
  while (walk.More()) {
    // The selector stays this arc's own while its value is drawn.
    int step = 2;
    int16_t entry = -1;
    if constexpr (kTree) {
      int length = 0;
      EndPlain(WriteAtomText(Room(kElementRoom), walk.Selector(), length));
      step = length + 2;
      entry = static_cast<int16_t>(length + 1);
    }
    if (k == rows) {
      Widen(step);
    } else {
      Push(entry);
    }
    Box(kHorizontal);
    Draw(walk.Element());
    if (k == rows) {
      Widen(-step);
    } else {
      Pop();
    }
    walk.Next();
    if (walk.More()) {
      NewRow(k == rows - 1 ? last : middle);
      ++k;
    }
  }
}

template <bool kScreen>
void Graph<kScreen>::Structure(A x, const ObjectHead& head) {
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
    NewRow(rows == 2 ? last : middle);
    k = 2;
  }
  if (tree) {
    TreeWalk walk(x);
    Rows(walk, k, rows, last, middle);
  } else {
    ListWalk walk(x, copying);
    Rows(walk, k, rows, last, middle);
  }
  open.pop_back();
}

}  // namespace

void GSCR(A x) {
  Graph<true> graph;
  graph.attribute = ScreenAttribute();
  graph.plain = graph.attribute;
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
  Graph<false> graph;
  graph.Draw(x);
  graph.Flush();
}

}  // namespace printing
