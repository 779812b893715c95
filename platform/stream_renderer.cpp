// The stream renderer: what line-oriented programs write on the screen model goes to standard
// output as UTF-8 lines. The stream's current line shows the first cells of one model row.
// Writing further along that row extends the line (the cells skipped over are sent as the
// model holds them); writing on another row, or over cells already sent, starts a new line
// that repeats the row's cells before the cursor. So a row that the program overwrites in
// place (a progress line) leaves one readable line per state in a log. On a terminal the
// rewrite of the same row goes back to its start with CR instead, clearing to the end of the
// row is sent, and colours are sent as escape sequences; off a terminal no escape sequence is
// ever written.
#include <array>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/console_internal.h"
#include "platform/console_stream.h"
#include "platform/cp437.h"
#include "platform/screen.h"

namespace platform::console_internal {
namespace {

struct StreamState {
  int row = 1;                        // model row the stream's current line shows; 0 when none
  int sent = 0;                       // cells of that row sent so far
  uint8_t shown = kDefaultAttribute;  // colours the terminal is set to
  bool checked = false;               // streamed and colours are known
  bool streamed = false;              // the test backend is off
  bool colours = false;               // and standard output is a terminal
  bool reset_at_exit = false;         // the colours are set back when the program ends
};

// Whether the test backend is on and where standard output goes are learnt once after each
// reset of the screen model (the test backend resets it when it starts and stops).
StreamState& State() {
  static StreamState state;
  if (!state.checked) {
    state.streamed = !TestBackendActive();
    state.colours = state.streamed && OutputIsTerminal();
    state.checked = true;
  }
  return state;
}

bool Colours() {
  return State().colours;
}

// When the program ends, the terminal gets its own colours back, also after coloured text
// that no line end followed.
void ResetColoursAtExit() {
  StreamFlushOutput();
}

void SetColours(std::string& out, uint8_t attribute) {
  StreamState& s = State();
  if (!Colours() || attribute == s.shown) return;
  if (!s.reset_at_exit) {
    s.reset_at_exit = true;
    std::atexit(ResetColoursAtExit);
  }
  out += SgrForAttribute(attribute);
  s.shown = attribute;
}

// Ends the stream's line, on the terminal with the colours set back first.
void EndLine(std::string& out) {
  SetColours(out, kDefaultAttribute);
  out += '\n';
}

// Where a change's text goes: the stream's pending text; while the in-process test backend is
// on nothing is streamed, and the text goes to a scratch buffer that is thrown away.
std::string& Out() {
  if (State().streamed) return StreamPending();
  static std::string& scratch = *new std::string;
  scratch.clear();
  return scratch;
}

// Hands the text of a change on.
void Send() {
  if (State().streamed) StreamPendingGrew();
}

// The UTF-8 form of the glyph of every byte: its bytes and their count.
struct Utf8Glyph {
  char bytes[3];
  uint8_t size;
};
static_assert(sizeof(Utf8Glyph) == 4);

std::array<Utf8Glyph, 256> MakeGlyphTable() {
  std::array<Utf8Glyph, 256> table{};
  for (int b = 0; b < 256; ++b) {
    std::string utf8;
    AppendUtf8(utf8, Cp437Glyph(static_cast<uint8_t>(b)));
    table[b].size = static_cast<uint8_t>(utf8.size());
    utf8.copy(table[b].bytes, utf8.size());
  }
  return table;
}

// Appends the cells from..to of row as UTF-8 glyphs. Without colours a whole row's glyphs are
// gathered first (at most 3 bytes a cell) and appended at once.
void AppendCells(std::string& out, int row, int from, int to) {
  static const std::array<Utf8Glyph, 256> glyphs = MakeGlyphTable();
  if (from > to) return;
  const Cell* cells = ScreenRow(row);
  if (Colours()) {
    for (int c = from; c <= to; ++c) {
      const Cell& cell = cells[c - 1];
      SetColours(out, cell.attribute);
      const Utf8Glyph& glyph = glyphs[cell.ch];
      out.append(glyph.bytes, glyph.size);
    }
    return;
  }
  // A glyph is copied as all four bytes of its entry, of which the first size count.
  char text[kScreenColumns * sizeof(Utf8Glyph)];
  char* end = text;
  for (int c = from; c <= to; ++c) {
    const Utf8Glyph& glyph = glyphs[cells[c - 1].ch];
    std::memcpy(end, &glyph, sizeof glyph);
    end += glyph.size;
  }
  out.append(text, end);
}

}  // namespace

void StreamCellsWritten(int from, int to, int row) {
  StreamState& s = State();
  std::string& out = Out();
  if (row != s.row || from <= s.sent) {
    if (s.sent > 0) {
      if (row == s.row && Colours()) {
        out += '\r';
      } else {
        EndLine(out);
      }
    }
    s.row = row;
    s.sent = 0;
  }
  AppendCells(out, row, s.sent + 1, to);
  s.sent = to;
  Send();
}

void StreamLineFeed() {
  StreamState& s = State();
  std::string& out = Out();
  EndLine(out);
  Send();
  s.row = CursorRow();
  s.sent = 0;
}

void StreamRowsScrolled(int top, int bottom) {
  StreamState& s = State();
  if (s.row >= top && s.row <= bottom) --s.row;
}

void StreamRowsMoved() {
  State().row = 0;
}

void StreamClearedToEnd(int column, int row) {
  StreamState& s = State();
  if (!Colours() || row != s.row) return;
  std::string& out = Out();
  if (column <= s.sent) {
    out += '\r';
    s.sent = 0;
  }
  AppendCells(out, row, s.sent + 1, column - 1);
  s.sent = column - 1;
  SetColours(out, TextAttribute());
  out += "\x1b[K";
  Send();
}

void StreamFlushOutput() {
  StreamState& s = State();
  if (Colours() && s.shown != kDefaultAttribute) {
    std::string& out = Out();
    SetColours(out, kDefaultAttribute);
    Send();
  }
  StreamFlush();
}

void ResetStreamRenderer() {
  State() = StreamState{};
}

}  // namespace platform::console_internal
