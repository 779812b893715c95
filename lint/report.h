// The warning report: the entry of each warning in the report file (a separator line, the
// header with the code and the rule, the message lines), and the short source-like forms of
// statements and expressions it shows. No report line passes 128 characters.
#pragma once

#include "lint/lint_trees.h"

namespace lint {

struct Report {
  A file = 0;        // the file atom of the report's text slot
  int warnings = 0;  // the warning count
  // What the check pass is at: the name atom of the rule, the statement and the expression.
  A rule = 0;
  A statement = 0;
  A expression = 0;

  // One entry for the warning code; x is the expression the codes 7 and 23 to 25 name.
  void Warning(int code, A x = 0);
  // The short forms of a statement or pattern element and of an expression.
  void Statement(A s);
  void Expression(A e);

 private:
  // Items written one after the other without a blank stay on one line: a line end comes
  // first when their bytes would take the line past 128 characters.
  void KeepTogether(int bytes);
  void Text(std::string_view text, bool new_line, bool blank);
  void Object(A object, bool new_line, bool blank);
};

}  // namespace lint
