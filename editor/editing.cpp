// Cursor motions, typing, line split and join, line deletion, the block, find and substitute.
#include "editor/editing.h"

#include <string>

#include "editor/colours_boxes.h"
#include "editor/console.h"
#include "editor/keys.h"
#include "editor/menus.h"

namespace editor {
namespace {

// Carries out one key at a time on the line list and keeps the screen in step with it. EditKey
// picks the extended, typing or control branch, whose handlers change the list or the cursor and
// then draw one line or the whole window. Between keys, column equals offset + x - 1, and current
// is the line shown in window row y. Redraw works out y and bottom again from top, so handlers
// that relink lines call it, after making sure that top does not point at a released line.
constexpr int kPageLines = 15;
constexpr int kScrollDownRow = 20;  // Down from this window row on scrolls
constexpr int kScrollUpRow = 4;     // Up above this window row scrolls
// Inserting stops at 127 characters, and a join must stay below 127. Typing at the end of a line
// or beyond it can still fill column 128.
constexpr int kLongestInsert = 127;

// Runs `operation` with the text window and attribute, then puts the screen state back.
template <typename Operation>
void InTextWindow(Operation operation) {
  ScreenState saved = SaveScreenState();
  UseTextWindow();
  SetTextAttribute(Palette().text);
  operation();
  RestoreScreenState(saved);
}

int Length(const Line* line) {
  return static_cast<int>(line->text.size());
}

void Down(Text& t) {
  if (t.current->next == t.end_marker) return Beep();
  t.current = t.current->next;
  ++t.line_number;
  if (t.y <= 0 || t.y >= kScrollDownRow) {
    // Deleting row 1 of the text window moves the other rows up, so just the new bottom line needs
    // drawing. y stays the same while top and bottom move one line on.
    InTextWindow([] {
      GotoXY(1, 1);
      DelLine();
    });
    t.top = t.top->next;
    t.bottom = t.bottom->next;
    DrawLine(t, t.bottom, kWindowRows);
  } else {
    ++t.y;
  }
}

void Up(Text& t) {
  if (t.current->prev == nullptr) return Beep();
  t.current = t.current->prev;
  --t.line_number;
  // Near the upper edge the window scrolls as long as a line precedes top. With the first line
  // already shown, the cursor walks on up to row 1 instead.
  if ((t.y < kScrollUpRow || t.y > kWindowRows) && t.top->prev != nullptr) {
    InTextWindow([] {
      GotoXY(1, 1);
      InsLine();
    });
    t.top = t.top->prev;
    t.bottom = t.bottom->prev;
    DrawLine(t, t.top, 1);
  } else {
    --t.y;
  }
}

void Right(Text& t) {
  if (t.column >= kMaxLineLength) return Beep();
  // In the last visible column, 77, the text moves left under a cursor that keeps its x. Every row
  // depends on offset, hence the full redraw.
  if (t.x > kVisibleColumns - 1) {
    ++t.offset;
    Redraw(t);
  } else {
    ++t.x;
  }
  ++t.column;
}

void Left(Text& t) {
  if (t.column <= 1) return Beep();
  if (t.x < 2) {
    --t.offset;
    Redraw(t);
  } else {
    --t.x;
  }
  --t.column;
}

void PageDown(Text& t) {
  for (int i = 0; i < kPageLines; ++i) {
    // Current, top and bottom advance together, so the cursor keeps its window row. Near the end
    // the page is cut short at the last text line.
    if (t.current->next == t.end_marker) {
      Beep();
      break;
    }
    t.top = t.top->next;
    t.bottom = t.bottom->next;
    t.current = t.current->next;
    ++t.line_number;
  }
  Redraw(t);
}

void PageUp(Text& t) {
  for (int i = 0; i < kPageLines; ++i) {
    // The test is on top, not on current: once the first line is shown, paging stops and the
    // cursor keeps its row.
    if (t.top->prev == nullptr) {
      Beep();
      break;
    }
    t.top = t.top->prev;
    t.bottom = t.bottom->prev;
    t.current = t.current->prev;
    --t.line_number;
  }
  Redraw(t);
}

void End(Text& t) {
  int old_offset = t.offset;
  t.column = Length(t.current) + 1;
  if (t.column < t.offset) t.offset = t.column;
  // Brings the column after the last character into the window's last column. A line of 100
  // characters shown from offset 1 gives column 101, offset 25 and x 77.
  if (t.column > t.offset + kVisibleColumns - 1) t.offset = t.column - (kVisibleColumns - 1);
  if (t.offset != old_offset) Redraw(t);
  t.x = t.column - t.offset + 1;
}

void Home(Text& t) {
  if (t.offset != 1) {
    t.offset = 1;
    Redraw(t);
  }
  t.x = t.column = 1;
}

void DeleteAtCursor(Text& t) {
  t.modified = true;
  if (t.column <= Length(t.current)) t.current->text.erase(t.column - 1, 1);
  DrawLine(t, t.current, t.y);
}

void ExtendedKey(Text& t, uint8_t scan) {
  switch (scan) {
    case kScanDown:
    case kScanKeypad5:
      return Down(t);
    case kScanUp:
      return Up(t);
    case kScanRight:
      return Right(t);
    case kScanLeft:
      return Left(t);
    case kScanPgDn:
      return PageDown(t);
    case kScanPgUp:
      return PageUp(t);
    case kScanEnd:
      return End(t);
    case kScanHome:
      return Home(t);
    case kScanIns:
      t.insert_mode = !t.insert_mode;
      return;
    case kScanDel:
      return DeleteAtCursor(t);
    default:
      return Beep();
  }
}

// A typed character. A column past 128 (after End on a full line) takes no character, so
// that no line grows beyond 128 characters.
void TypeCharacter(Text& t, uint8_t ch) {
  std::string& line = t.current->text;
  int n = Length(t.current);
  if (t.column > kMaxLineLength) return Beep();
  t.modified = true;
  if (t.column <= n) {
    if (!t.insert_mode)
      line[t.column - 1] = static_cast<char>(ch);
    else if (n < kLongestInsert)
      line.insert(line.begin() + t.column - 1, static_cast<char>(ch));
    else
      Beep();
  } else {
    // Beyond the end of the line the gap is filled with blanks first: "ab" with the cursor in
    // column 5 gets 5 - 2 - 1 = 2 blanks, and the character then lands in column 5.
    line.append(t.column - n - 1, ' ');
    line += static_cast<char>(ch);
  }
  DrawLine(t, t.current, t.y);
  Right(t);
}

void SplitLine(Text& t) {
  if (t.insert_mode) {
    t.modified = true;
    std::string& line = t.current->text;
    // The tail is copied before the line is shortened. "hello world" split at column 6 leaves
    // "hello" and makes a new line " world"; a cursor past the end gives an empty new line.
    std::string tail = t.column <= Length(t.current) ? line.substr(t.column - 1) : "";
    line.resize(std::min(Length(t.current), t.column - 1));
    InsertLineAfter(t.current, tail);
    // The new line may have pushed another out of the window, and Down relies on y and bottom when
    // it scrolls, so both are set anew first.
    Redraw(t);
    Down(t);
  }
  // In overwrite mode this is all Enter does: the cursor returns to column 1 of the same line.
  Home(t);
}

// Takes `line` out of the list and releases it.
void Unlink(Line* line) {
  // The pointers in Text are not touched. A caller whose first, top or current is this line has to
  // move them beforehand; bottom is set again by the next Redraw.
  if (line->prev != nullptr) line->prev->next = line->next;
  if (line->next != nullptr) line->next->prev = line->prev;
  delete line;
}

void Backspace(Text& t) {
  t.modified = true;
  if (t.column > 1) {
    // The character before the cursor has index column - 2. When the cursor stands further right
    // than one past the text there is nothing to erase, and it just moves left.
    if (t.column - 1 <= Length(t.current)) t.current->text.erase(t.column - 2, 1);
    Left(t);
    DrawLine(t, t.current, t.y);
    return;
  }
  Line* line = t.current;
  if (line->prev == nullptr || Length(line->prev) + Length(line) >= kLongestInsert) return Beep();
  Up(t);
  // End has to run before the texts are joined, so that the cursor lands where the two lines meet.
  // Up has already moved top away from the line about to be released.
  End(t);
  t.current->text += line->text;
  Unlink(line);
  Redraw(t);
}

void DeleteLine(Text& t) {
  t.modified = true;
  Line* line = t.current;
  if (line == t.first && line->next == t.end_marker) {
    line->text.clear();
  } else if (line == t.first) {
    // The new first line must have no predecessor, because Up and PageUp recognise the start of
    // the text by a null prev.
    line->next->prev = nullptr;
    t.first = t.top = t.current = line->next;
    delete line;
  } else if (line->next == t.end_marker) {
    // Up runs while the line is still linked, since it follows the line's prev; it also lowers the
    // line number.
    Up(t);
    if (t.top == line) t.top = t.current;
    Unlink(line);
  } else {
    // The following line takes over the number of the deleted one, so line_number stays as it is.
    t.current = line->next;
    if (t.top == line) t.top = t.current;
    Unlink(line);
  }
  Redraw(t);
}

// The number the block question was answered with: a sign and decimal digits in the range
// of a 16-bit integer.
bool ParseRows(const std::string& answer, int& rows) {
  size_t i = answer[0] == '-' || answer[0] == '+' ? 1 : 0;
  // At most five digits are accepted, which keeps value below 100000 and clear of overflow.
  // "-32768" passes, "32768" and a sign on its own do not. The answer must not be empty.
  if (i == answer.size() || answer.size() - i > 5) return false;
  long value = 0;
  for (; i < answer.size(); ++i) {
    if (answer[i] < '0' || answer[i] > '9') return false;
    value = value * 10 + (answer[i] - '0');
  }
  if (answer[0] == '-') value = -value;
  if (value < -32768 || value > 32767) return false;
  rows = static_cast<int>(value);
  return true;
}

// Numbers the rows from the current line down to the bottom of the window.
void NumberBlockRows(const Text& t) {
  ScreenState saved = SaveScreenState();
  SetWindow(1, 1, kScreenColumns, kScreenRows);
  SetTextAttribute(Palette().error);
  // Window row 1 is screen row 2, so window row y is screen row y + 1. The numbers start in screen
  // column 1, outside the text window, which is why the whole screen is made the window.
  for (int row = t.y + 1, n = 1; row <= kWindowBottom; ++row, ++n) {
    GotoXY(1, row);
    ScreenWrite(std::to_string(n));
  }
  RestoreScreenState(saved);
}

// Cuts `rows` lines from the current line on into the block (the old block is released).
void CutBlock(Text& t, int rows) {
  Line* start = t.current;
  Line* last = start;
  // A count larger than the rest of the text stops at the last text line, so the spare lines never
  // get into the block.
  for (int i = 1; i < rows && last->next != t.end_marker; ++i) last = last->next;
  bool top_cut = false;
  // Finds out whether the window's top line is among those cut, while the chain is still linked;
  // top must then follow current.
  for (Line* line = start;; line = line->next) {
    if (line == t.top) top_cut = true;
    if (line == last) break;
  }
  Line* before = start->prev;
  Line* after = last->next;
  last->next = nullptr;
  start->prev = nullptr;
  FreeChain(t.block);
  t.block = start;
  if (after == t.end_marker && before == nullptr) {
    // The whole text was cut, so one blank line takes its place: a text has at least one line
    // before the end marker.
    t.first = new Line{" ", nullptr, after};
    after->prev = t.first;
    t.current = t.first;
  } else if (after == t.end_marker) {
    before->next = after;
    after->prev = before;
    t.current = before;
    --t.line_number;
  } else {
    after->prev = before;
    if (before != nullptr)
      before->next = after;
    else
      t.first = after;
    t.current = after;
  }
  if (top_cut) t.top = t.current;
}

void TakeBlock(Text& t) {
  NumberBlockRows(t);
  int rows = 0;
  bool answered = false;
  while (!answered) {
    // The find text doubles as the buffer for the answer, so taking a block loses the last text
    // searched for.
    t.find_text.clear();
    if (InputBox(30, 2, 8, "rows", t.find_text) == kKeyEsc) {
      t.find_text.clear();
      return Redraw(t);
    }
    answered = !t.find_text.empty() && ParseRows(t.find_text, rows);
  }
  t.find_text.clear();
  if (rows == 0) return;
  t.modified = true;
  // A negative count cuts one line.
  CutBlock(t, rows < 1 ? 1 : rows);
  Redraw(t);
}

void PasteBlock(Text& t) {
  if (t.block == nullptr) return;
  t.modified = true;
  Line* before = t.current->prev;
  Line* first_copy = nullptr;
  Line* last_copy = nullptr;
  for (const Line* line = t.block; line != nullptr; line = line->next) {
    // The block's lines are copied, not moved, so the same block can be pasted again.
    Line* copy = new Line{line->text, last_copy, nullptr};
    if (last_copy != nullptr) last_copy->next = copy;
    if (first_copy == nullptr) first_copy = copy;
    last_copy = copy;
  }
  first_copy->prev = before;
  if (before != nullptr)
    before->next = first_copy;
  else
    t.first = first_copy;
  last_copy->next = t.current;
  t.current->prev = last_copy;
  // The first copy takes over the number of the line it was put before, so line_number needs no
  // change.
  t.current = first_copy;
  Redraw(t);
  Home(t);
}

// Looks for the find text after the cursor column, then line by line below (moving Down).
// Returns the column of the match, or 0 after the two beeps when the last text line has
// none; the cursor is then on the last text line.
int Search(Text& t, const std::string& wanted) {
  // Column counts from 1 and the index from 0, so this starts one character after the cursor. In
  // "abcabc" with the cursor in column 1, "abc" is found at index 3 and 4 is returned.
  size_t from = static_cast<size_t>(t.column);
  for (;;) {
    size_t found =
        from <= t.current->text.size() ? t.current->text.find(wanted, from) : std::string::npos;
    if (found != std::string::npos) return static_cast<int>(found) + 1;
    if (t.current->next == t.end_marker) {
      Beep();
      Beep();
      return 0;
    }
    Down(t);
    from = 0;
  }
}

// Home, then Right until the cursor is on `column`.
void MoveToColumn(Text& t, int column) {
  Home(t);
  for (int i = 1; i < column; ++i) Right(t);
}

void Find(Text& t) {
  if (InputBox(30, 2, 15, "Find:", t.find_text) == kKeyEsc || t.find_text.empty()) return Redraw(t);
  int target = Search(t, t.find_text);
  MoveToColumn(t, target != 0 ? target : Length(t.current));
  Redraw(t);
}

void Substitute(Text& t) {
  if (InputBox(25, 2, 15, "Subst:", t.find_text) == kKeyEsc || t.find_text.empty())
    return Redraw(t);
  if (InputBox(45, 2, 15, "To:", t.replacement_text) == kKeyEsc) return Redraw(t);
  const std::string& wanted = t.find_text;
  const std::string& replacement = t.replacement_text;
  for (int target; (target = Search(t, wanted)) != 0;) {
    MoveToColumn(t, target);
    Redraw(t);
    std::string& line = t.current->text;
    // The match lies within the line, so the subtraction cannot wrap. A 125-character line with 2
    // characters replaced by 5 reaches 128 and is accepted; one of 126 is skipped, and the next
    // search starts after the cursor.
    if (line.size() - wanted.size() + replacement.size() > kMaxLineLength) {
      Beep();
      continue;
    }
    t.modified = true;
    for (size_t i = 0; i < wanted.size(); ++i) {
      line.erase(t.column - 1, 1);
      DrawLine(t, t.current, t.y);
    }
    line.insert(t.column - 1, replacement);
    // Leaves the cursor on the last character of the replacement, so the next search starts behind
    // it and does not match inside the text just inserted.
    for (size_t i = 1; i < replacement.size(); ++i) Right(t);
    DrawLine(t, t.current, t.y);
  }
  MoveToColumn(t, Length(t.current));
  Redraw(t);
}

void ControlKey(Text& t, uint8_t ch) {
  switch (ch) {
    case kKeyEnter:
      return SplitLine(t);
    case kKeyBackspace:
      return Backspace(t);
    case kCtrlY:
      return DeleteLine(t);
    case kCtrlB:
      return TakeBlock(t);
    case kCtrlP:
      return PasteBlock(t);
    case kCtrlF:
      return Find(t);
    case kCtrlS:
      return Substitute(t);
    default:
      return Beep();
  }
}

}  // namespace

void UseTextWindow() {
  SetWindow(kWindowLeft, kWindowTop, kWindowRight, kWindowBottom);
}

void DrawLine(const Text& t, const Line* line, int row) {
  ScreenState saved = SaveScreenState();
  // One column wider than the text window: 77 characters and the mark fill columns 2 to 79, and
  // the cursor can then stand in column 80. In the narrower window the last character would wrap,
  // and in the bottom row scroll the text.
  SetWindow(kWindowLeft, kWindowTop, kWindowRight + 1, kWindowBottom);
  SetTextAttribute(Palette().text);
  GotoXY(1, row);
  const std::string& s = line->text;
  int length = static_cast<int>(s.size());
  std::string shown;
  for (int i = t.offset; i <= length && i < t.offset + kVisibleColumns; ++i) shown += s[i - 1];
  if (length >= t.offset + kVisibleColumns) shown += static_cast<char>(kContinuationMark);
  ScreenWrite(shown);
  int x = WhereX();
  // Clears what an earlier, longer text left behind, including an old mark. The normal window is
  // set again first so that ClrEol stops before column 80; that moves the cursor, hence the
  // GotoXY.
  if (x < kWindowRight) {
    UseTextWindow();
    GotoXY(x, row);
    ClrEol();
  }
  RestoreScreenState(saved);
}

void Redraw(Text& t) {
  bool in_window = false;
  const Line* line = t.top;
  for (int row = 1; row <= kWindowRows && line != nullptr; ++row, line = line->next)
    if (line == t.current) in_window = true;
  // Happens after jumps and after changes that put current above top or below the last row.
  if (!in_window) t.top = t.current;
  bool current_drawn = false;
  Line* drawn = t.top;
  for (int row = 1; row <= kWindowRows; ++row, drawn = drawn->next) {
    // The spare lines after the text keep 22 rows available even when the last text line is at the
    // top, so running out here means that the chain is broken.
    if (drawn == nullptr) {
      ScreenWrite("  ERROR S1  ");
      break;
    }
    DrawLine(t, drawn, row);
    if (drawn == t.current) {
      t.y = row;
      current_drawn = true;
    }
    t.bottom = drawn;
    // Checks that each neighbour links back. A mismatch is reported, but drawing goes on along
    // next.
    if (drawn->next != nullptr && drawn->next->prev != drawn) ScreenWrite(" ERROR S2  ");
  }
  if (!current_drawn) ScreenWrite(" ERROR S3 ");
}

void EditKey(Text& text, uint8_t ch, uint8_t scan) {
  if (ch == 0)
    ExtendedKey(text, scan);
  else if (ch >= 32)
    TypeCharacter(text, ch);
  else
    ControlKey(text, ch);
}

}  // namespace editor
