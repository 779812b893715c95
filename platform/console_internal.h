// What the parts of the console layer (screen model, renderers, terminal, keyboard, clock,
// speaker, test backend) say to each other. Not for use outside platform/.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "platform/keyboard.h"
#include "platform/screen.h"

namespace platform::console_internal {

// Eight bytes of text, or four cells, at once in a 64-bit word (little-endian: the byte at the
// lowest address is the lowest byte of the word).
constexpr uint64_t kEachByte = 0x0101010101010101;

inline uint64_t LoadWord(const void* bytes) {
  uint64_t word;
  std::memcpy(&word, bytes, sizeof word);
  return word;
}

// --- Screen model ---
// Puts the model back to its start: blank cells, cursor at the top left, whole-screen window,
// default attribute; the stream renderer starts a fresh line and full-screen mode ends.
void ResetScreenModel();
// The 80 cells of screen row row (1 to 25), valid until the next change of the model.
const Cell* ScreenRow(int row);

// --- Stream renderer: told of every change the text operations make ---
// The cells from..to of row were written, in order; chars holds their characters.
void StreamCellsWritten(int from, int to, int row, const char* chars);
// The same followed by a line end that took the cursor to the start of next_row; the stream is
// not told of the scroll that the line end made.
void StreamLineWritten(int from, int to, int row, const char* chars, int next_row);
void StreamLineFeed(int row);                  // the cursor went to the start of row
void StreamRowsScrolled(int top, int bottom);  // rows top..bottom moved up by one
void StreamRowsMoved();                        // rows moved some other way or were cleared
void StreamClearedToEnd(int column, int row);
void StreamFlushOutput();
void ResetStreamRenderer();

// --- Stream: the text not yet handed to standard output (console_stream.cpp) ---
// The stream renderer writes at StreamRoom(n), which has room for n more bytes, and then
// calls StreamPendingEndsAt with the end of what it wrote; that hands the text on as the
// stream's write policy says. Both are inline, as they are called for every change.
struct PendingText {
  char* bytes = nullptr;
  std::size_t size = 0;
  std::size_t capacity = 0;
  int to_terminal = -1;      // whether standard output is a terminal; -1 until learnt
  bool holding = false;      // a text operation is writing: the lines it ends wait for it
  std::size_t held_end = 0;  // the end of the last of those lines
};
extern PendingText stream_pending;

// The text goes out once it reaches this size, so that a long stream takes few writes.
constexpr std::size_t kLongestPending = 64 * 1024;

// Makes room for n more bytes of pending text.
void GrowStreamPending(std::size_t n);
// Writes the pending text out when it reaches kLongestPending or, on a terminal, ends a line.
void HandOnStreamPending();
// While a text operation writes (StreamHoldLines to StreamShowHeldLines), the lines it ends on
// a terminal go out together at its end, in one write instead of one a line.
void StreamHoldLines();
void StreamShowHeldLines();

inline char* StreamRoom(std::size_t n) {
  if (stream_pending.capacity - stream_pending.size < n) GrowStreamPending(n);
  return stream_pending.bytes + stream_pending.size;
}

inline void StreamPendingEndsAt(const char* end) {
  stream_pending.size = static_cast<std::size_t>(end - stream_pending.bytes);
  if (stream_pending.size >= kLongestPending || stream_pending.to_terminal != 0) {
    HandOnStreamPending();
  }
}

// Whether the stream's text is shown as soon as it is flushed: standard output is a terminal,
// or the test backend (which reads what was flushed) is on.
bool StreamShownAtOnce();

// The escape sequence that selects the colours of attribute (foreground light grey and
// background black are the terminal's own default colours).
std::string SgrForAttribute(uint8_t attribute);

// --- Terminal renderer ---
// Draws the model when this is a full-screen program on a terminal.
void RenderFullScreen();
// Forgets what the terminal shows, so that the next drawing sends every cell.
void InvalidateTerminalScreen();

// --- Terminal ---
bool OutputIsTerminal();
bool InputIsTerminal();
// Writes bytes to standard output, a terminal or not, retrying short writes.
void TerminalWrite(std::string_view bytes);
// Size of the terminal on standard output (25 x 80 when it cannot be learnt).
void TerminalSize(int& rows, int& columns);
// True once after the terminal changed its size.
bool TerminalResized();
// Raw input mode on the terminal on standard input; restored at exit and on signals.
void EnterRawInput();
// Gives the terminal on standard input its own mode back (line editing, echo, Enter as a line
// end) for a line read; the next key read takes raw mode again.
void LeaveRawInput();
// The alternate screen on the terminal on standard output; left at exit and on signals.
void EnterAlternateScreen();
bool AlternateScreenActive();
// Leaves raw mode and the alternate screen for a while, and takes both again.
void SuspendTerminal();
void ResumeTerminal();
// Registers the exit and signal handlers that put the terminal back (once).
void InstallTerminalRestore();
// After SIGTERM or SIGHUP in a program with a termination saver: runs the saver, puts the
// terminal back, shows the saver's line and ends the program by the signal. Nothing else.
void ActOnTermination();
// On a terminal smaller than the screen model: one line saying the size needed and the size
// the terminal has (written again after each resize), until the terminal is large enough or
// a key is pressed; the key is taken. Nothing off a terminal.
void WaitForTerminalSize();

// --- Keyboard, clock and speaker ---
// Lets ms milliseconds pass (at once on the virtual clock) without ending a group of tones.
void PassTime(int ms);
// Moves the virtual clock forward to ms (never back).
void AdvanceVirtualClockTo(uint64_t ms);
// Ends a group of tones: the next tone rings the terminal bell again.
void EndToneGroup();

// --- Test backend ---
bool TestBackendActive();
// Takes the next key of the test key queue. A key queued for a later time is taken only with
// wait, which advances the virtual clock to that time. False when no key is (yet) there.
bool TestTakeKey(bool wait, Key& key);

// Starts the count of screen dumps afresh.
void ResetScreenDumps();

// Whether the last byte the keyboard took from piped input was a CR (an Enter key) whose LF
// is still to come; a line read takes over from there and drops that LF. Forgets it.
bool TakeCrOfLastKey();

// Put the keyboard, the clock and the speaker back to their start.
void ResetKeyboard();
void ResetClock();
void ResetSpeaker();

}  // namespace platform::console_internal
