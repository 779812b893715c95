// The line list: making, filling and releasing it.
#include "editor/buffer.h"

#include <new>

#include "platform/heap.h"

namespace editor {

void* Line::operator new(std::size_t bytes) {
  void* line = ::operator new(bytes);
  // Charged only after the allocation succeeds, and by the fixed record size instead of bytes, so
  // that operator delete, which refunds the same constant, keeps the account balanced.
  platform::HeapCharge(kLineRecordBytes);
  return line;
}

void Line::operator delete(void* line) {
  platform::HeapRefund(kLineRecordBytes);
  ::operator delete(line);
}

Text::~Text() {
  // The block is a chain of its own that FreeBuffer leaves alone, so it is released separately.
  FreeBuffer(*this);
  FreeChain(block);
}

// Old lines are not released here, so a filled text must go through FreeBuffer first, as LoadLines
// does.
void NewBuffer(Text& text) {
  text.first = new Line{" "};
  text.end_marker = nullptr;
  text.current = text.top = text.bottom = text.first;
}

void FreeChain(Line* line) {
  while (line != nullptr) {
    // The link is read before the line holding it is deleted.
    Line* next = line->next;
    delete line;
    line = next;
  }
}

void FreeBuffer(Text& text) {
  FreeChain(text.first);
  text.first = text.end_marker = text.current = text.top = text.bottom = nullptr;
}

Line* InsertLineAfter(Line* line, const std::string& content) {
  // The new line takes its successor from line->next, so that link is overwritten last.
  Line* added = new Line{content, line, line->next};
  if (line->next != nullptr) line->next->prev = added;
  line->next = added;
  return added;
}

void AppendSpareLines(Text& text) {
  Line* last = text.first;
  while (last->next != nullptr) last = last->next;
  for (int i = 0; i < kSpareLines; ++i) {
    last = InsertLineAfter(last, "");
    // The first spare line marks the end: after three text lines it is the fourth, and TextLines
    // stops before it.
    if (i == 0) text.end_marker = last;
  }
}

void ResetPosition(Text& text) {
  text.line_number = text.column = text.x = text.y = text.offset = 1;
  text.modified = false;
  text.top = text.current = text.bottom = text.first;
}

void LoadLines(Text& text, const std::vector<std::string>& lines) {
  FreeBuffer(text);
  NewBuffer(text);
  Line* last = nullptr;
  for (const std::string& content : lines) {
    // The first string replaces the blank of the line NewBuffer made; with no strings that single
    // blank line remains as the text.
    if (last == nullptr) {
      last = text.first;
      last->text = content;
    } else {
      last = InsertLineAfter(last, content);
    }
  }
  AppendSpareLines(text);
  ResetPosition(text);
}

std::vector<std::string> TextLines(const Text& text) {
  std::vector<std::string> lines;
  for (const Line* line = text.first; line != nullptr && line != text.end_marker; line = line->next)
    lines.push_back(line->text);
  return lines;
}

}  // namespace editor
