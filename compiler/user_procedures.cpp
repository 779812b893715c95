// The user procedures of the compiler passes.
#include "compiler/user_procedures.h"

#include <string>

#include "checker/scanner.h"
#include "config/records.h"
#include "platform/files.h"
#include "platform/screen.h"
#include "runtime/aspace.h"
#include "runtime/builtins.h"
#include "runtime/lists_trees.h"
#include "runtime/object_file.h"
#include "runtime/program_frame.h"

namespace krolt {

namespace {

// The text of an atom object; false for anything else.
bool AtomObjectText(A object, std::string& text) {
  // The characters and length are scratch here; callers get only the text and the verdict.
  char chars[kMaxAtomLength + 1];
  int length = 0;
  return OBJTXT(object, chars, length, true, text);
}

}  // namespace

void USE_WRITE(A a1, A, A, A& rez) {
  rez = A_NULL;
  std::string text;
  std::int32_t number = 0;
  if (AtomObjectText(a1, text)) {
    platform::ScreenWrite(text);
  } else if (ISNUMB(a1, number)) {
    platform::ScreenWrite(NumberText(number));
  }
}

A ScanSource(std::string_view name) {
  A tokens = A_NULL;
  // The error record is dropped on return, so a caller can judge the scan only by its token list.
  ErrorRecord error{};
  Scan(name, tokens, true, error);
  return tokens;
}

void USE_SCAN(A a1, A, A, A& rez) {
  rez = A_NULL;
  std::string name;
  if (AtomObjectText(a1, name)) rez = ScanSource(name);
}

void USE_LINES(A a1, A, A, A& rez) {
  rez = A_NULL;
  std::string name;
  if (!AtomObjectText(a1, name)) return;
  platform::TextInput file;
  if (platform::TextOpen(file, name) != 0) return;
  A lines = A_NULL;
  std::string line;
  bool whole = true;
  while (platform::TextReadLine(file, line)) {
    // Tested before the atom is made: a line of 256 characters ends the reading. The loop is left
    // by break, not return, so the file is still closed, and the lines gathered so far are
    // discarded with rez left NULL.
    if (line.size() > kModuleLineMax) {
      whole = false;
      break;
    }
    LCONC(lines, MakeTextAtom(line));
  }
  platform::TextCloseInput(file);
  if (whole) rez = lines;
}

void USE_COMPAC(A a1, A, A, A& rez) {
  rez = A_NULL;
  // The root is a copy of a1, so the caller's own variable keeps the old address and must be
  // replaced by rez.
  A root = a1;
  COMPAC(root, rez);
}

void USE_NULL(A, A, A, A& rez) {
  rez = A_NULL;
}

void USE_WHEREY(A, A, A, A& rez) {
  rez = A_NULL;
  MKNUMB(platform::WhereY(), rez);
}

void USE_GOTOXY(A a1, A a2, A, A& rez) {
  rez = A_NULL;
  std::int32_t column = 0;
  std::int32_t row = 0;
  if (ISNUMB(a1, column) && ISNUMB(a2, row)) platform::GotoXY(column, row);
}

void USE_CLREOL(A, A, A, A& rez) {
  rez = A_NULL;
  platform::ClrEol();
}

void GoToColumn(int column) {
  A row = A_NULL;
  A x = A_NULL;
  A unused = A_NULL;
  // The row must be read before the move, which needs both coordinates as NUMBER objects. With the
  // cursor on row 5, GoToColumn(20) ends as GotoXY(20, 5).
  USE_WHEREY(A_NULL, A_NULL, A_NULL, row);
  MKNUMB(column, x);
  USE_GOTOXY(x, row, A_NULL, unused);
}

}  // namespace krolt
