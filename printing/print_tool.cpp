// krl_pnt: shows an object that a program saved. It loads the object file, walks into the
// object by the steps of its command line (a number indexes a list, negative from the end;
// an identifier selects in a tree; "?" reports the structure of one level), writes the path
// and its findings to the message file and prints what it reached as PRINT text, as a box
// graph on the screen or as a box graph in the print file.
//
//   krl_pnt print message layout file [step ...]
#include "printing/print_tool.h"

#include <string>
#include <string_view>

#include "platform/console_stream.h"
#include "printing/graph_object.h"
#include "printing/object_text.h"
#include "printing/print_object.h"
#include "printing/targets.h"
#include "runtime/aspace.h"
#include "runtime/builtins.h"
#include "runtime/compare.h"
#include "runtime/lists_trees.h"
#include "runtime/object.h"
#include "runtime/object_file.h"
#include "runtime/operators.h"
#include "runtime/program_frame.h"
#include "runtime/text_output.h"
#include "runtime/tool_kit.h"

namespace printing {
namespace {

using krolt::A;

// The atoms the tool hands around as objects.
struct Constants {
  A blank;  // the screen as a file specification
  A press_enter;
  A quote;              // a double quote, around the file name in the path
  A no_such_file;       // the start of the prompt for a missing file ...
  A quote_press_enter;  // ... and its end
  A open_bracket;
  A close_bracket;
  A dot;
  A null_label;
  A tree_label;
  A list_label;
  A real_label;
  A number_label;
  A rule_label;
  A variable_label;
  A keyword_label;
  A identifier_label;
  A atom_label;
};

Constants MakeConstants() {
  return {krolt::NewAtom(" "),
          krolt::NewAtom("Press ENTER"),
          krolt::NewAtom("\""),
          krolt::NewAtom("No such file=\""),
          krolt::NewAtom("\" Press ENTER"),
          krolt::NewAtom("["),
          krolt::NewAtom("]"),
          krolt::NewAtom("."),
          krolt::NewAtom(" NULL "),
          krolt::NewAtom(" tree "),
          krolt::NewAtom(" list "),
          krolt::NewAtom("F-ATOM="),
          krolt::NewAtom("NUMBER-ATOM="),
          krolt::NewAtom("RULE-DESK="),
          krolt::NewAtom("VAR-DESK="),
          krolt::NewAtom("KEYW-DESK="),
          krolt::NewAtom("ID-ATOM="),
          krolt::NewAtom("ATOM=")};
}

// The message file TT and the items written to it, each followed by a blank.
A MessageFile() {
  static const A file = krolt::PutAtom("TT");
  return file;
}

void Say(std::string_view text, bool new_line = false) {
  krolt::OUTATM(MessageFile(), text, new_line, true);
}
void SayObject(A x, bool new_line = false) {
  krolt::OUTXT(MessageFile(), x, new_line, true);
}
void SayNumber(int32_t n) {
  SayObject(krolt::NewNumber(n));
}
void LineEnd() {
  SayObject(0, true);
}

// The object is an atom holding that text (the test of an atom constant in a pattern).
bool IsAtom(A x, std::string_view text) {
  return krolt::EQATOM(x, krolt::PutAtom(text));
}

// A built-in rule applied to x.
krolt::V Builtin(int rule, A x) {
  krolt::V rez;
  rez.SA = 0;
  bool success = false;
  krolt::BLTIN(rez, success, x, rule);
  return rez;
}

int32_t Length(A x) {
  return Builtin(krolt::kRuleLen, x).NU;
}

// The prompt of an atom on the screen, then a line from the keyboard; the answer is not
// used.
void ReadLine(A prompt) {
  char chars[256];
  int length = 0;
  std::string text;
  if (krolt::OBJTXT(prompt, chars, length, true, text)) printing::WriteScreen(text);
  std::string line;
  platform::StreamReadLine(line);
}

// The warning for "?" when the messages go to a file.
constexpr std::string_view kUseQuestion = " Use \" ? \" only if output to screen allowed !";

void Print(A x) {
  if (krolt::out_screen) {
    printing::PSCR(x);
  } else {
    printing::POUT(x);
  }
}

// The label of one object in the structure report.
A Label(A x, const Constants& c) {
  if (x == 0) return c.null_label;
  switch (krolt::TypeOf(x)) {
    case krolt::TREEMAIN:
      return c.tree_label;
    case krolt::LISTMAIN:
      return c.list_label;
    case krolt::FATOM:
      return krolt::ListOf({c.real_label, x});
    case krolt::NUMBER:
      return krolt::ListOf({c.number_label, x});
    case krolt::RULEDESC:
      return krolt::ListOf({c.rule_label, x});
    case krolt::VARDESC:
    case krolt::IDVARDESC:
    case krolt::NUMVARDESC:
    case krolt::RESVARDESC:
      return krolt::ListOf({c.variable_label, x});
    case krolt::KEYWORD:
      return krolt::ListOf({c.keyword_label, x});
    case krolt::IDATOM:
      return krolt::ListOf({c.identifier_label, x});
    default:
      return krolt::ListOf({c.atom_label, x});
  }
}

// The "?" step: the structure of one level of the object.
void Report(A x, const Constants& c) {
  if (x == 0) {
    SayObject(c.null_label, true);
    return;
  }
  int type = krolt::TypeOf(x);
  if (type != krolt::TREEMAIN && type != krolt::LISTMAIN) {
    SayObject(Label(x, c), true);
    return;
  }
  A name = printing::ReadHead(x).name;
  A labels = 0;
  bool first = true;
  krolt::PTR cursor;
  for (krolt::FIRST(x, cursor); cursor.NEL != 0; krolt::NEXT(cursor)) {
    if (type == krolt::TREEMAIN) {
      if (first) {
        if (name != 0) {
          Say("tree with name  : ", true);
          SayObject(name);
        } else {
          Say("tree without name : ", true);
        }
      }
      A selector = 0;
      krolt::MKATOM(cursor.ARC, krolt::IDATOM, selector);
      SayObject(selector, true);
      Say(":");
      SayObject(Label(cursor.CEL, c));
    } else {
      if (first) {
        if (name != 0) {
          Say("list with name : ", true);
          SayObject(name);
        } else {
          Say(" list without name : ", true);
        }
      }
      krolt::LCONC(labels, Label(cursor.CEL, c));
    }
    first = false;
  }
  if (type == krolt::LISTMAIN) {
    Say("list", true);
    Say("length");
    SayNumber(Length(labels));
    Say("list", true);
    Say("is");
    SayObject(labels);
  }
}

// Two line ends after a step that failed.
void Gap() {
  LineEnd();
  LineEnd();
}

// The walk. False when the parameters do not name a layout and a file.
bool Walk(A params, const Constants& c) {
  if (krolt::TypeOf(params) != krolt::LISTMAIN || Length(params) < 3) return false;
  A message = krolt::ElementOf(params, 1);
  A layout = krolt::ElementOf(params, 2);
  A file = krolt::ElementOf(params, 3);
  if (!IsAtom(layout, "p") && !IsAtom(layout, "g") && !IsAtom(layout, "v")) return false;

  A obj = 0;
  krolt::LOASAV(obj, file, 0);
  A path = krolt::ListOf({c.quote, file, c.quote});
  if (obj == 0) {
    SayObject(path, true);
    Say("  no such file !!! ");
    krolt::PTR cursor;
    krolt::FIRST(krolt::ListOf({c.no_such_file, file, c.quote_press_enter}), cursor);
    A prompt = 0;
    krolt::IMPLOD(cursor, prompt);
    ReadLine(prompt);
    return true;
  }

  krolt::PTR step;
  krolt::FIRST(params, step);
  for (int skip = 0; skip < 3; ++skip) krolt::NEXT(step);
  for (; step.NEL != 0; krolt::NEXT(step)) {
    A x = step.CEL;
    int type = krolt::TypeOf(x);
    if (IsAtom(x, "?")) {
      SayObject(path, true);
      if (!IsAtom(message, "s")) printing::PrintLine(kUseQuestion);
      Report(obj, c);
      return true;
    }
    if (type == krolt::NUMBER) {
      int32_t n = krolt::NUMVAL(x);
      krolt::LCONC(path, c.open_bracket);
      krolt::LCONC(path, x);
      krolt::LCONC(path, c.close_bracket);
      SayObject(path, true);
      int32_t length = Length(obj);
      // A step outside the list leaves no object, whatever the index operation makes of it.
      bool outside = false;
      if (krolt::TypeOf(obj) != krolt::LISTMAIN) {
        Say("object is not list !", true);
        Gap();
      } else if (n > length || (n < 0 && length < -static_cast<int64_t>(n))) {
        Say("object's length-only ", true);
        SayNumber(length);
        Gap();
        outside = true;
      }
      obj = krolt::ElementAt(obj, x);
      if (outside) obj = 0;
    } else if (type == krolt::IDATOM) {
      krolt::LCONC(path, c.dot);
      krolt::LCONC(path, x);
      SayObject(path, true);
      if (krolt::TypeOf(obj) != krolt::TREEMAIN) {
        Say("object is not tree !", true);
        Gap();
      } else if (krolt::Selected(obj, x) == 0) {
        Say("object has no such selector !", true);
        Gap();
      }
      obj = krolt::Selected(obj, x);
    } else {
      Say(" wrong element in parameters =", true);
      SayObject(x);
    }
  }
  Gap();
  if (IsAtom(layout, "g")) {
    if (obj != 0) {
      printing::WriteScreen("\n");
      printing::GSCR(obj);
    }
  } else if (IsAtom(layout, "v")) {
    if (obj != 0 && krolt::print_file_open) {
      krolt::PrintFileWrite("\n");
      printing::GOUT(obj);
      krolt::PrintFileWrite("\n");
    }
  } else {
    Print(obj);
  }
  LineEnd();
  return true;
}

void MainRule() {
  Constants c = MakeConstants();
  A params = Builtin(krolt::kRuleParm, 0).SA;
  A message = krolt::ElementOf(params, 1);
  bool to_screen = IsAtom(message, "s");
  krolt::OPN(MessageFile(), to_screen ? c.blank : message);
  Say("parameters", true);
  Say(":");
  krolt::PTR cursor;
  for (krolt::FIRST(params, cursor); cursor.NEL != 0; krolt::NEXT(cursor)) {
    Say("(");
    SayObject(cursor.CEL);
    Say(")  ");
  }
  Walk(params, c);
  if (to_screen) ReadLine(c.press_enter);
}

}  // namespace

int RunPrintTool(int argc, char** argv) {
  krolt::KroltProgram program;
  program.main_rule = MainRule;
  return krolt::RunKroltProgram(argc, argv, program);
}

}  // namespace printing
