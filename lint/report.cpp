// The warning writer and the statement and expression printers.
#include "lint/report.h"

#include <algorithm>
#include <string>

#include "printing/object_text.h"
#include "runtime/aspace.h"
#include "runtime/blocks.h"
#include "runtime/builtins.h"
#include "runtime/lists_trees.h"
#include "runtime/operators.h"
#include "runtime/text_output.h"

namespace lint {

namespace {

// The editor takes lines of at most 128 characters.
constexpr int kMaxLineBytes = 128;
constexpr int kMarkerBytes = 18;  // " <!<!<*TREE*>!>!> " and " <!<!<UNK***>!>!> "
// The width counted for a marker is two more than its bytes, so the line-break rule and the
// 128-byte check use different numbers for the same item.
constexpr int kMarkerWidth = 20;
// A real is taken at one fixed size whatever its value; its text is not built to be measured.
constexpr int kRealBytes = 17;
constexpr int kRealWidth = 12;
constexpr std::size_t kMaxItemBytes = 80;

// Searches the text slots for one that is open and bound to this file atom; a closed slot with the
// same atom is passed over. The result is nullptr when none matches, and the callers then skip
// their line checks.
krolt::TextSlot* SlotOf(A f) {
  krolt::TextSlot* slots = krolt::TextSlots();
  for (int i = 0; i < krolt::kTextSlotCount; ++i) {
    if (slots[i].OPENED && slots[i].FILEATOM == f) return &slots[i];
  }
  return nullptr;
}

// The bytes an object's text form writes and the width the line-break rule counts for it.
struct ItemSize {
  int bytes;
  int width;
};

// Measures without writing, so that a break can be decided first. A list is the plain sum of its
// elements, found by recursion, with nothing added for blanks between them; the null object counts
// as nothing.
ItemSize SizeOf(A object) {
  int type = krolt::TypeOf(object);
  if (object == 0) return {0, 0};
  switch (type) {
    case krolt::LISTMAIN: {
      ItemSize sum{0, 0};
      for (A element : Elements(object)) {
        ItemSize size = SizeOf(element);
        sum.bytes += size.bytes;
        sum.width += size.width;
      }
      return sum;
    }
    case krolt::ATOM:
    case krolt::IDATOM:
    case krolt::KEYWORD:
    case krolt::VARDESC:
    case krolt::IDVARDESC:
    case krolt::NUMVARDESC:
    case krolt::RESVARDESC:
    case krolt::RULEDESC: {
      int length = static_cast<int>(printing::AtomText(TextOf(object)).size());
      // The descriptor types get one prefix character, which counts in the bytes but not in the
      // width: a descriptor named abc gives 4 bytes and width 3. The comparison relies on the
      // descriptor types being numbered from VARDESC upwards, above the plain atom types. Bytes
      // stop at 80 plus the prefix, while the width keeps the full length.
      int prefix = type >= krolt::VARDESC ? 1 : 0;
      return {prefix + std::min(length, static_cast<int>(kMaxItemBytes)), length};
    }
    case krolt::TATOM: {
      std::string text = printing::AtomText(TextOf(object));
      // Each quote inside the text costs one more byte, and the enclosing pair costs two. For a'b
      // the length is 3, so the bytes are 6 and the width is 5; the width leaves the inner quote's
      // extra byte out.
      int quotes = static_cast<int>(std::count(text.begin(), text.end(), '\''));
      int length = static_cast<int>(text.size());
      return {length + 2 + quotes, length + 2};
    }
    case krolt::NUMBER: {
      std::string digits = krolt::NumberText(krolt::NUMVAL(object));
      int length = static_cast<int>(digits.size());
      // The minus sign counts in the bytes but not in the width: -42 gives 3 and 2.
      return {length, length - (digits[0] == '-' ? 1 : 0)};
    }
    case krolt::FATOM:
      return {kRealBytes, kRealWidth};
    default:
      return {kMarkerBytes, kMarkerWidth};
  }
}

// Before an item that would take its line past 128 characters a line end is written, unless
// the line-break rule breaks the line there anyway.
void BreakBeforeLongLine(A f, ItemSize size, bool new_line, bool blank) {
  krolt::TextSlot* slot = SlotOf(f);
  if (slot == nullptr || new_line) return;
  // Here the width decides, not the bytes: this is the case where the line-break rule ends the
  // line by itself, and a line end written here as well would be one too many.
  if (blank && slot->COLUMN + size.width > slot->RECLEN) return;
  // With 120 bytes on the line, a 7-byte item after a blank ends at exactly 128 and stays; an
  // 8-byte one would reach 129 and gets a line end first. On an empty line nothing is written,
  // since a break could not make room.
  if (slot->line_bytes > 0 && slot->line_bytes + size.bytes + (blank ? 1 : 0) > kMaxLineBytes) {
    krolt::OUTATM(f, "", true, false);
  }
}

}  // namespace

// The caller passes the byte total of all the pieces it will write without blanks. Once that total
// fits, the check made for each piece passes too, so no break falls inside the group. A group
// longer than 128 bytes by itself can still be split by those checks.
void Report::KeepTogether(int bytes) {
  krolt::TextSlot* slot = SlotOf(file);
  if (slot != nullptr && slot->line_bytes > 0 && slot->line_bytes + bytes > kMaxLineBytes) {
    krolt::OUTATM(file, "", true, false);
  }
}

void Report::Text(std::string_view text, bool new_line, bool blank) {
  // The same capped length serves as bytes and width, so a text of 100 characters is measured as
  // 80.
  int length = static_cast<int>(std::min(text.size(), kMaxItemBytes));
  BreakBeforeLongLine(file, {length, length}, new_line, blank);
  krolt::OUTATM(file, text, new_line, blank);
}

void Report::Object(A object, bool new_line, bool blank) {
  BreakBeforeLongLine(file, SizeOf(object), new_line, blank);
  krolt::OUTXT(file, object, new_line, blank);
}

// The check pass must have set rule and statement, and for codes 10 to 22 also expression, before
// calling. The count rises and the header is written before the code is looked at, so code 7 or 23
// to 25 with a zero x still counts and leaves a header without message lines.
void Report::Warning(int code, A x) {
  ++warnings;
  Text(std::string(45, '-'), true, true);
  Text("** Warning", true, true);
  A number = 0;
  krolt::MKNUMB(code, number);
  Object(number, false, true);
  Text("** in", false, true);
  Text("rule #", false, false);
  Object(rule, false, false);
  Text(":", false, false);
  auto in_statement = [this] {
    Text("in stmt", true, true);
    Statement(statement);
  };
  // Odd codes are the left side and even ones the right, and each pair shares a kind: code 4 gives
  // right and tree, code 5 left and number.
  if (code >= 1 && code <= 6) {
    Text(code % 2 == 1 ? "left" : "right", true, true);
    Text("part of assignment may be not", false, true);
    Text(code <= 2 ? "list" : code <= 4 ? "tree" : "number", false, true);
    in_statement();
  } else if (code == 7 && x != 0) {
    Text("expression", true, true);
    Expression(x);
    Text("may be of tree type in stmt", true, true);
    Statement(statement);
  } else if (code == 8) {
    Text("not atomic file specification may occur in stmt", true, true);
    Statement(statement);
  } else if (code == 9) {
    Text("\"in\"-expression may be of atomic type in stmt", true, true);
    Statement(statement);
  } else if (code >= 10 && code <= 18) {
    // Even codes name the first argument and odd ones the second. Codes 10 to 15 go in pairs of
    // list, tree and number, but 16 to 18 do not: 16 is first and list, 17 second and number, 18
    // first and tree.
    bool first = code % 2 == 0;
    const char* kind = (code == 10 || code == 11 || code == 16)   ? "list"
                       : (code == 12 || code == 13 || code == 18) ? "tree"
                                                                  : "number";
    Text(first ? "first" : "second", true, true);
    Text("argument may be not", false, true);
    Text(kind, false, true);
    Text("in expr", false, true);
    Expression(expression);
    in_statement();
  } else if (code == 19 || code == 20) {
    Text("selector may be not identifier in expr", true, true);
    Expression(expression);
    in_statement();
  } else if (code == 21 || code == 22) {
    Text(code == 21 ? "first" : "second", true, true);
    Text("argument of \"::\" may be not", false, true);
    Text(code == 21 ? "atom" : "list or tree", false, true);
    Text("in expr", false, true);
    Expression(expression);
    in_statement();
  } else if (code >= 23 && code <= 25 && x != 0) {
    Text("type of argument of", true, true);
    Text(code == 23 ? "CHR" : code == 24 ? "EXPLODE" : "ORD", false, true);
    Text("bltin rule may be not correct", false, true);
    Text("in expr", true, true);
    Expression(x);
    in_statement();
  }
}

// The forms are tried from the most specific to the loosest, and the first match wins. The order
// matters because several kinds carry a NAME branch: a PUT tested after the general NAME form
// would come out as a rule call.
void Report::Statement(A s) {
  const Words& w = W();
  A kind = KindOf(s);
  A assign = krolt::PutAtom(":=");
  if (kind == w.ASSGN.a && HasBranch(s, w.lew.a) && HasBranch(s, w.op.a) &&
      HasBranch(s, w.praw.a)) {
    Expression(Branch(s, w.lew.a));
    A op = Branch(s, w.op.a);
    // An operator other than := is written directly before it, so !! comes out as !!:= in one
    // piece.
    if (TextOf(op) != assign) Object(op, false, false);
    Text(":=", false, false);
    Expression(Branch(s, w.praw.a));
    return;
  }
  std::vector<A> elements = Elements(s);
  if (kind == w.RETURN.a && elements.size() == 1) {
    Text("RETURN", false, true);
    Expression(elements[0]);
    return;
  }
  if (HasBranch(s, w.FILE_SPEC.a) && (HasBranch(s, w.NAME.a) || HasBranch(s, w.VAR.a))) {
    // The leading word is taken from the node itself, so this one form serves different statement
    // kinds that have a file specification.
    Object(krolt::Read(s).SMTD->NAME, false, true);
    Object(HasBranch(s, w.NAME.a) ? Branch(s, w.NAME.a) : Branch(s, w.VAR.a), false, true);
    Expression(Branch(s, w.FILE_SPEC.a));
    return;
  }
  if (kind == w.PUT.a && krolt::TypeOf(Branch(s, w.NAME.a)) == krolt::IDATOM &&
      HasBranch(s, w.tip.a)) {
    Object(Branch(s, w.NAME.a), false, true);
    Object(Branch(s, w.tip.a), false, true);
    for (A item : Elements(Branch(s, w.arg.a))) Expression(item);
    return;
  }
  if (kind == w.PRINT.a && elements.size() == 1) {
    Text("PRINT", false, true);
    Expression(elements[0]);
    return;
  }
  if (kind == w.FORALL.a && HasBranch(s, w.VAR.a) && HasBranch(s, w.IN.a)) {
    Text("FORALL", false, true);
    Expression(Branch(s, w.VAR.a));
    Text(" IN", false, true);
    Expression(Branch(s, w.IN.a));
    Text(" DO...", false, true);
    return;
  }
  // Just the condition of the first branch is shown; later branches and the statements are left
  // out. The test for emptiness must precede the access to elements[0].
  if (kind == w.IF.a && !elements.empty() && HasBranch(elements[0], w.COND.a)) {
    Text("IF", false, true);
    Expression(Branch(elements[0], w.COND.a));
    Text("-> ...", false, true);
    return;
  }
  if (HasBranch(s, w.NAME.a)) {
    // Room is kept for the #, the name and the opening parenthesis, 12 bytes for a 10-byte name.
    // The arguments are outside the group and may go on to the next line.
    KeepTogether(1 + SizeOf(Branch(s, w.NAME.a)).bytes + 1);
    Text("#", false, false);
    Object(Branch(s, w.NAME.a), false, false);
    Text("(", false, false);
    for (A argument : Elements(Branch(s, w.ARGS.a))) Expression(argument);
    Text(" )", false, true);
    return;
  }
  if (HasBranch(s, w.pat.a)) {
    std::string name = printing::AtomText(kind);
    Text(name.substr(0, 1), false, false);
    Text("'", false, false);
    Text("(", false, false);
    Expression(Branch(s, w.pat.a));
    Text(")", false, true);
    return;
  }
  if (kind == w.PATASSGN.a && HasBranch(s, w.VAR.a) && HasBranch(s, w.op.a)) {
    Expression(Branch(s, w.VAR.a));
    A op = Branch(s, w.op.a);
    if (TextOf(op) != assign) Object(op, false, false);
    Text(":= ...", false, false);
    return;
  }
  // Also reached by a known kind whose expected branches are absent.
  Text("***** not printed ***", false, true);
}

// Calls itself for operands, arguments and elements, so its depth follows the nesting of the
// expression. The VAR form must come before the call form, because a variable also has an
// identifier under NAME and would otherwise be shown as a call.
void Report::Expression(A e) {
  const Words& w = W();
  A kind = KindOf(e);
  if (kind == w.CONSTANT.a && HasBranch(e, w.VAL.a)) {
    Object(Branch(e, w.VAL.a), false, true);
    return;
  }
  if (kind == w.NULL_.a && IsTree(e)) {
    Text("NULL", false, true);
    return;
  }
  if (kind == w.VAR.a && HasBranch(e, w.NAME.a)) {
    A name = Branch(e, w.NAME.a);
    bool variable = krolt::TypeOf(name) == krolt::IDATOM;
    KeepTogether((variable ? 1 : 0) + SizeOf(name).bytes + 1);
    if (variable) Text("$", false, false);
    Object(name, false, false);
    Text(" ", false, false);
    return;
  }
  if (kind == w.LAST.a && HasBranch(e, w.RULE.a) && HasBranch(e, w.VAR.a)) {
    Text("LAST", false, true);
    // The sum follows the pieces below: #, rule, blank and $, variable, closing blank. Rule R and
    // variable V need 6 bytes.
    KeepTogether(1 + SizeOf(Branch(e, w.RULE.a)).bytes + 2 + SizeOf(Branch(e, w.VAR.a)).bytes + 1);
    Text("#", false, false);
    Object(Branch(e, w.RULE.a), false, false);
    Text(" $", false, false);
    Object(Branch(e, w.VAR.a), false, false);
    Text(" ", false, false);
    return;
  }
  if (kind == w.CONLIST.a && IsList(Branch(e, w.BODY.a))) {
    Text("(.", false, true);
    for (A element : Elements(Branch(e, w.BODY.a))) Expression(element);
    Text(".)", false, true);
    return;
  }
  if (kind == w.CONTREE.a && IsList(Branch(e, w.BODY.a))) {
    Text("<.", false, true);
    std::vector<A> body = Elements(Branch(e, w.BODY.a));
    // The body alternates selectors and values, hence the step of two. Four elements give two
    // pairs with one comma between them; with an odd count the last selector is written with its
    // colon and no value.
    for (std::size_t i = 0; i < body.size(); i += 2) {
      Expression(body[i]);
      Text(":", false, true);
      if (i + 1 < body.size()) Expression(body[i + 1]);
      if (i + 2 < body.size()) Text(",", false, true);
    }
    Text(".>", false, true);
    return;
  }
  if (krolt::TypeOf(Branch(e, w.NAME.a)) == krolt::IDATOM) {
    KeepTogether(1 + SizeOf(Branch(e, w.NAME.a)).bytes + 1);
    Text("#", false, false);
    Object(Branch(e, w.NAME.a), false, false);
    Text("(", false, false);
    for (A argument : Elements(Branch(e, w.ARGS.a))) Expression(argument);
    Text(")", false, true);
    return;
  }
  // Operands are written in infix order without added parentheses, so the grouping of nested
  // operators does not show in the report.
  if (kind == w.bin_op.a && HasBranch(e, w.ARG1.a) && HasBranch(e, w.op.a) &&
      HasBranch(e, w.ARG2.a)) {
    A op = TextOf(Branch(e, w.op.a));
    Expression(Branch(e, w.ARG1.a));
    if (op == w.INDEX.a) {
      Text("[", false, true);
    } else if (op == w.SELECTOR.a) {
      Text(".", false, true);
    } else {
      Object(Branch(e, w.op.a), false, true);
    }
    Expression(Branch(e, w.ARG2.a));
    if (op == w.INDEX.a) Text("]", false, true);
    return;
  }
  if (kind == w.un_op.a && HasBranch(e, w.op.a) && HasBranch(e, w.ARG.a)) {
    Object(Branch(e, w.op.a), false, true);
    Expression(Branch(e, w.ARG.a));
    return;
  }
  Text("*** not printed expr ***", false, true);
}

}  // namespace lint
