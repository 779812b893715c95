// The stream renderer: what line-oriented programs write on the screen model goes to standard
// output as UTF-8 lines. The stream's current line shows the first cells of one model row.
// Writing further along that row extends the line (the cells skipped over are sent as the
// model holds them); writing on another row, or over cells already sent, starts a new line
// that repeats the row's cells before the cursor. So a row that the program overwrites in
// place (a progress line) leaves one readable line per state in a log. On a terminal the
// rewrite of the same row goes back to its start with CR instead, clearing to the end of the
// row is sent, and colours are sent as escape sequences; off a terminal no escape sequence is
// ever written.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/console_internal.h"
#include "platform/console_stream.h"
#include "platform/cp437.h"
#include "platform/screen.h"

namespace platform::console_internal {
namespace {

// The UTF-8 form of the glyph of every byte in one word: its bytes from the lowest byte of the
// word up, and their count in the top byte. Made when the renderer first learns where it
// streams.
std::array<uint32_t, 256> glyphs{};

void MakeGlyphTable() {
  for (int b = 0; b < 256; ++b) {
    std::string utf8;
    AppendUtf8(utf8, Cp437Glyph(static_cast<uint8_t>(b)));
    uint32_t glyph = static_cast<uint32_t>(utf8.size()) << 24;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
      glyph |= static_cast<uint32_t>(static_cast<uint8_t>(utf8[i])) << (8 * i);
    }
    glyphs[b] = glyph;
  }
}

// Writes the glyph of c at out as all four bytes of its word, of which the first count;
// returns the end of the glyph.
char* PutGlyph(char* out, uint8_t c) {
  uint32_t glyph = glyphs[c];
  std::memcpy(out, &glyph, sizeof glyph);
  return out + (glyph >> 24);
}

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
    if (glyphs[0] == 0) MakeGlyphTable();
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

// The escape sequence of an attribute ("\x1b[0;97;47;5m" and its like) in 16 bytes: its bytes
// and their count in the last byte. Each is made the first time the stream sends it.
using Sgr = std::array<char, 16>;
std::array<Sgr, 256> sgrs{};

// Room for an escape sequence that SetColours writes.
constexpr std::size_t kLongestSgr = sizeof(Sgr);

const Sgr& SgrOf(uint8_t attribute) {
  Sgr& sgr = sgrs[attribute];
  if (sgr.back() == 0) {
    std::string text = SgrForAttribute(attribute);
    text.copy(sgr.data(), sgr.size() - 1);
    sgr.back() = static_cast<char>(text.size());
  }
  return sgr;
}

// Sets the terminal's colours to attribute at out, when they show something else; returns the
// end of what it wrote.
char* SetColours(char* out, uint8_t attribute) {
  StreamState& s = State();
  if (!Colours() || attribute == s.shown) return out;
  if (!s.reset_at_exit) {
    s.reset_at_exit = true;
    std::atexit(ResetColoursAtExit);
  }
  s.shown = attribute;
  const Sgr& sgr = SgrOf(attribute);
  std::memcpy(out, sgr.data(), sgr.size());
  return out + sgr.back();
}

// Ends the stream's line, on the terminal with the colours set back first.
char* EndLine(char* out) {
  if (Colours()) out = SetColours(out, kDefaultAttribute);
  *out++ = '\n';
  return out;
}

// Whether every byte of word is printable ASCII (32 to 126), which is its own glyph.
constexpr bool AllPrintableAscii(uint64_t word) {
  uint64_t below_blank = (word - kEachByte * 32) & ~word;
  uint64_t from_delete = word + kEachByte;
  return ((below_blank | from_delete | word) & (kEachByte * 0x80)) == 0;
}
static_assert(AllPrintableAscii(0x7E20414243444546) && !AllPrintableAscii(0x7F20414243444546) &&
              !AllPrintableAscii(0x1F20414243444546) && !AllPrintableAscii(0x20414243444546C4));

const uint8_t* Bytes(const char* chars) {
  return reinterpret_cast<const uint8_t*>(chars);
}

// Writes the glyphs of count characters at out (at most 3 bytes each, and up to 8 bytes more
// that are written past the end); returns the end. Eight printable ASCII characters are
// copied at once; so are the last ones of eight or more when the last eight are all such.
char* AppendGlyphs(char* out, const uint8_t* chars, std::size_t count) {
  std::size_t i = 0;
  for (; i + 8 <= count; i += 8) {
    uint64_t word = LoadWord(chars + i);
    if (AllPrintableAscii(word)) {
      std::memcpy(out, &word, sizeof word);
      out += sizeof word;
      continue;
    }
#pragma GCC unroll 8
    for (int j = 0; j < 8; ++j, word >>= 8) out = PutGlyph(out, static_cast<uint8_t>(word));
  }
  if (i == count) return out;
  if (count >= 8) {
    uint64_t last = LoadWord(chars + count - 8);
    if (AllPrintableAscii(last)) {
      uint64_t rest = last >> (8 * (8 - (count - i)));
      std::memcpy(out, &rest, sizeof rest);
      return out + (count - i);
    }
  }
  for (; i < count; ++i) out = PutGlyph(out, chars[i]);
  return out;
}

// The room that the cells from..to need, with colours at most an escape sequence a cell, and
// the bytes written past the end of the glyphs.
std::size_t RoomForCells(int from, int to) {
  std::size_t cells = to >= from ? static_cast<std::size_t>(to - from + 1) : 0;
  return cells * (Colours() ? 3 + kLongestSgr : 3) + 8;
}

// Writes the cells from..to of row at out as the model holds them, with colours each after
// the escape sequence of its attribute; returns the end.
char* AppendCells(char* out, int row, int from, int to) {
  if (from > to) return out;
  const Cell* cells = ScreenRow(row);
  if (Colours()) {
    const StreamState& s = State();
    for (int c = from; c <= to; ++c) {
      if (cells[c - 1].attribute != s.shown) out = SetColours(out, cells[c - 1].attribute);
      out = PutGlyph(out, cells[c - 1].ch);
    }
    return out;
  }
  uint8_t chars[kScreenColumns];
  for (int c = from; c <= to; ++c) chars[c - from] = cells[c - 1].ch;
  return AppendGlyphs(out, chars, static_cast<std::size_t>(to - from + 1));
}

// The text of cells from..to of row written where they do not continue the stream's line, or
// on a terminal: a line end (or a return to the start of the row) before cells over what was
// sent, the cells skipped over or repeated from the model, and the cells written.
void SendCells(int from, int to, int row, const char* chars) {
  StreamState& s = State();
  bool new_line = row != s.row || from <= s.sent;
  char* out = StreamRoom(kLongestSgr + 1 + RoomForCells(1, to));
  if (new_line && s.sent > 0) {
    if (row == s.row && s.colours) {
      *out++ = '\r';
    } else {
      out = EndLine(out);
    }
  }
  int sent = new_line ? 0 : s.sent;
  if (s.colours) {
    out = AppendCells(out, row, sent + 1, to);
  } else {
    out = AppendCells(out, row, sent + 1, from - 1);
    out = AppendGlyphs(out, Bytes(chars), static_cast<std::size_t>(to - from + 1));
  }
  StreamPendingEndsAt(out);
}

}  // namespace

// Off a terminal the cells just written are sent from their characters, without reading the
// model back; where they continue the stream's line, as they mostly do, that is all.
void StreamCellsWritten(int from, int to, int row, const char* chars) {
  StreamState& s = State();
  if (s.streamed) {
    if (!s.colours && row == s.row && from == s.sent + 1) {
      auto count = static_cast<std::size_t>(to - from + 1);
      StreamPendingEndsAt(AppendGlyphs(StreamRoom(3 * count + 8), Bytes(chars), count));
    } else {
      SendCells(from, to, row, chars);
    }
  }
  s.row = row;
  s.sent = to;
}

void StreamLineWritten(int from, int to, int row, const char* chars, int next_row) {
  StreamState& s = State();
  if (s.streamed) {
    if (!s.colours && row == s.row && from == s.sent + 1) {
      auto count = static_cast<std::size_t>(to - from + 1);
      char* out = AppendGlyphs(StreamRoom(3 * count + 8 + 1), Bytes(chars), count);
      *out++ = '\n';
      StreamPendingEndsAt(out);
    } else {
      SendCells(from, to, row, chars);
      StreamPendingEndsAt(EndLine(StreamRoom(kLongestSgr + 1)));
    }
  }
  s.row = next_row;
  s.sent = 0;
}

void StreamLineFeed(int row) {
  StreamState& s = State();
  if (s.streamed) StreamPendingEndsAt(EndLine(StreamRoom(kLongestSgr + 1)));
  s.row = row;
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
  char* out = StreamRoom(1 + RoomForCells(1, column - 1) + kLongestSgr + 3);
  if (column <= s.sent) {
    *out++ = '\r';
    s.sent = 0;
  }
  out = AppendCells(out, row, s.sent + 1, column - 1);
  s.sent = column - 1;
  out = SetColours(out, TextAttribute());
  out = std::copy_n("\x1b[K", 3, out);
  StreamPendingEndsAt(out);
}

void StreamFlushOutput() {
  StreamState& s = State();
  if (Colours() && s.shown != kDefaultAttribute) {
    StreamPendingEndsAt(SetColours(StreamRoom(kLongestSgr), kDefaultAttribute));
  }
  StreamFlush();
}

void ResetStreamRenderer() {
  State() = StreamState{};
}

}  // namespace platform::console_internal
