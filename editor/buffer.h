// The text of one file as a doubly linked list of lines, with the spare lines after it, and
// the editing state that goes with it: cursor, window, modes, the block and the search texts.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace editor {

constexpr int kMaxLineLength = 128;
constexpr int kSpareLines = 29;

// What one line costs of the memory budget: the record of a line of up to 128 characters
// with its length byte, a reserved byte and its two links.
constexpr std::size_t kLineRecordBytes = kMaxLineLength + 1 + 1 + 2 * 4;

struct Line {
  std::string text;
  Line* prev = nullptr;
  Line* next = nullptr;

  // Lines are counted against the platform's memory budget (what "available memory" and the
  // load's memory check see); a line is made even when the budget has no room left.
  static void* operator new(std::size_t bytes);
  static void operator delete(void* line);
};

struct Text {
  Line* first = nullptr;
  Line* end_marker = nullptr;  // the first spare line; the text proper is every line before it
  Line* current = nullptr;     // the line the cursor is on
  Line* top = nullptr;         // the first line shown
  Line* bottom = nullptr;      // the last line shown
  int line_number = 1;         // of the current line, from 1
  int column = 1;              // cursor position in the current line, 1 to 128
  int x = 1;                   // cursor column in the window, 1 to 77
  int y = 1;                   // cursor row in the window, 1 to 22
  int offset = 1;              // text column shown in the window's first column
  bool insert_mode = true;
  bool modified = false;
  Line* block = nullptr;  // lines cut out with the block command, linked by next
  std::string find_text;
  std::string replacement_text;

  Text() = default;
  Text(const Text&) = delete;
  Text& operator=(const Text&) = delete;
  ~Text();
};

// A text of one line holding one blank (the lines held before are not released).
void NewBuffer(Text& text);
// Releases every line from the first one on, the spare lines included.
void FreeBuffer(Text& text);
// A new line holding `content` after `line`; returns it.
Line* InsertLineAfter(Line* line, const std::string& content);
// Appends the spare lines after the last line; the first of them becomes the end marker.
void AppendSpareLines(Text& text);
// Cursor on the first column of the first line, window at the top, text not modified.
void ResetPosition(Text& text);
// Releases a chain of lines linked by next.
void FreeChain(Line* line);

// Replaces the text by `lines` (one blank line when there are none), with the spare lines
// and the cursor at the start.
void LoadLines(Text& text, const std::vector<std::string>& lines);
// The lines of the text proper, before the end marker.
std::vector<std::string> TextLines(const Text& text);

}  // namespace editor
