// The token walk that fills the cross-referencer's tables, and the two reports written from
// them through the text output (its new-line and blank flags and its line-break rule).
#include "xref/cross_reference.h"

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "runtime/aspace.h"
#include "runtime/builtins.h"
#include "runtime/lists_trees.h"
#include "runtime/operators.h"
#include "runtime/text_output.h"
#include "runtime/tool_kit.h"

namespace xref {
namespace {

using krolt::PTR;

// The value every mark holds: the identifier T.
A Mark() {
  static const A t = krolt::NewAtom("T", krolt::IDATOM);
  return t;
}

A Lookup(A tree, A key) {
  A value = 0;
  krolt::SELOP(key, false, 0, tree, value);
  return value;
}

std::int32_t ArcCount(A tree) {
  krolt::V rez;
  bool success = false;
  krolt::BLTIN(rez, success, tree, krolt::kRuleLen);
  return rez.NU;
}

// Marks the path of keys: tree[keys[0]][keys[1]]... = T, making the trees on the way. An
// arc already present keeps its value.
void MarkPath(A& tree, std::span<const A> keys) {
  A sub = Lookup(tree, keys[0]);
  if (keys.size() == 1) {
    if (sub == 0) krolt::ADDARC(tree, keys[0], Mark());
    return;
  }
  bool fresh = sub == 0;
  MarkPath(sub, keys.subspan(1));
  if (fresh) krolt::ADDARC(tree, keys[0], sub);
}
void MarkPath(A& tree, std::initializer_list<A> keys) {
  MarkPath(tree, std::span<const A>(keys.begin(), keys.size()));
}

// The rule gets a number unless it has one: the count of numbered rules + 1.
void NumberRule(Tables& tables, A rule) {
  if (Lookup(tables.rule_numbers, rule) != 0) return;
  krolt::ADDARC(tables.rule_numbers, rule, krolt::NewNumber(ArcCount(tables.rule_numbers) + 1));
}

// The rule's variables entry, made with "_" -> 0 when it is missing.
A VariablesOf(Tables& tables, A rule) {
  A entry = Lookup(tables.variables, rule);
  if (entry != 0) return entry;
  krolt::ADDARC(entry, krolt::PutAtom("_"), krolt::NewNumber(0));
  krolt::ADDARC(tables.variables, rule, entry);
  return entry;
}

// Variable of rule: a new name gets the number of arcs the entry had before it.
void RecordVariable(Tables& tables, A rule, A variable) {
  A entry = VariablesOf(tables, rule);
  if (Lookup(entry, variable) == 0)
    krolt::ADDARC(entry, variable, krolt::NewNumber(ArcCount(entry)));
}

void RecordCall(Tables& tables, A current, A called) {
  MarkPath(tables.calls, {current, called});
  MarkPath(tables.callers, {called, current});
}

// LAST #target $variable written in the current rule.
void RecordLastUse(Tables& tables, A current, A target, A variable) {
  MarkPath(tables.last_uses, {current, target, variable});
  MarkPath(tables.last_targets, {target, variable, current});
}

int TokenType(const PTR& cursor) {
  return cursor.NEL == 0 ? 0 : krolt::TypeOf(cursor.CEL);
}

// The A-value a token holds: the name of a rule, a variable, a keyword or an atom.
A TokenName(A token) {
  krolt::MPD address;
  krolt::POINTR(token, address);
  return address.SAD->NAME;
}

bool IsVariable(int type) {
  return type >= krolt::VARDESC && type <= krolt::RESVARDESC;
}

bool IsKeyword(const PTR& cursor, A keyword) {
  return TokenType(cursor) == krolt::KEYWORD && TokenName(cursor.CEL) == keyword;
}

void SkipIncludeMarkers(PTR& cursor) {
  while (TokenType(cursor) == krolt::TATOM) krolt::NEXT(cursor);
}

// LAST followed by a rule name and a variable: recorded and passed over. Anything else
// leaves the cursor on LAST, to be passed over like any other token.
void TakeLastUse(Tables& tables, A current, PTR& cursor) {
  PTR ahead = cursor;
  krolt::NEXT(ahead);
  if (TokenType(ahead) != krolt::RULEDESC) return;
  A target = TokenName(ahead.CEL);
  krolt::NEXT(ahead);
  if (!IsVariable(TokenType(ahead))) return;
  NumberRule(tables, target);
  RecordVariable(tables, target, TokenName(ahead.CEL));
  RecordLastUse(tables, current, target, TokenName(ahead.CEL));
  cursor = ahead;
}

// The progress line of a rule: its count (from 1) and its name.
void ShowRule(A file, std::int32_t count, A rule) {
  krolt::OUTXT(file, krolt::NewNumber(count), true, true);
  krolt::OUTATM(file, "**prawilo #", false, false);
  A name = 0;
  krolt::MKATOM(rule, krolt::IDATOM, name);
  krolt::OUTXT(file, name, false, false);
}

}  // namespace

void WalkProgram(A tokens, Tables& tables, A progress_file) {
  const A end_of_rule = krolt::PutAtom("##");
  const A last = krolt::PutAtom("LAST");
  PTR cursor{};
  krolt::FIRST(tokens, cursor);
  SkipIncludeMarkers(cursor);
  std::int32_t count = 0;
  while (TokenType(cursor) == krolt::RULEDESC) {
    A current = TokenName(cursor.CEL);
    NumberRule(tables, current);
    VariablesOf(tables, current);
    ShowRule(progress_file, ++count, current);
    MarkPath(tables.definitions, {current});
    krolt::NEXT(cursor);
    while (cursor.NEL != 0 && !IsKeyword(cursor, end_of_rule)) {
      int type = TokenType(cursor);
      if (IsVariable(type)) {
        RecordVariable(tables, current, TokenName(cursor.CEL));
      } else if (type == krolt::RULEDESC) {
        RecordCall(tables, current, TokenName(cursor.CEL));
      } else if (IsKeyword(cursor, last)) {
        TakeLastUse(tables, current, cursor);
      }
      krolt::NEXT(cursor);
    }
    if (cursor.NEL == 0) return;
    krolt::NEXT(cursor);
    SkipIncludeMarkers(cursor);
  }
}

namespace {

// One item of text: a new line before it with new_line, a blank after it with blank.
void Put(A file, std::string_view text, bool new_line = false, bool blank = false) {
  krolt::OUTATM(file, text, new_line, blank);
}
void PutObject(A file, A object) {
  krolt::OUTXT(file, object, false, false);
}
// A name held as an A-value (a table key), written as the identifier it is.
void PutName(A file, A name) {
  A atom = 0;
  krolt::MKATOM(name, krolt::IDATOM, atom);
  PutObject(file, atom);
}
void PutCount(A file, std::int32_t n) {
  PutObject(file, krolt::NewNumber(n));
}

// Walks the arcs of a tree in the order they were added: visit(selector, value).
template <typename Visit>
void ForEachArc(A tree, Visit visit) {
  PTR cursor{};
  krolt::FIRST(tree, cursor);
  while (cursor.NEL != 0) {
    A selector = cursor.ARC;
    A value = cursor.CEL;
    visit(selector, value);
    krolt::NEXT(cursor);
  }
}

// One of the two tables: "R", the rule's number and the arrow, then " R" and the number of
// each related rule that has one.
void WriteRelation(const Tables& tables, A relation, std::string_view arrow, A file) {
  ForEachArc(tables.rule_numbers, [&](A rule, A number) {
    A related = Lookup(relation, rule);
    if (related == 0) return;
    Put(file, "R", true);
    PutObject(file, number);
    Put(file, arrow);
    ForEachArc(related, [&](A other, A) {
      A other_number = Lookup(tables.rule_numbers, other);
      if (other_number == 0) return;
      Put(file, " R");
      PutObject(file, other_number);
    });
  });
}

// A list of rules after its title: each as " #" and its name, and "[" its number "]" when
// it has one; lines break only before the blank-flagged item in front of each rule.
void WriteRuleList(const Tables& tables, A rules, std::string_view title, A file) {
  if (rules == 0) return;
  Put(file, title, true, true);
  ForEachArc(rules, [&](A rule, A) {
    Put(file, " ", false, true);
    Put(file, " #");
    PutName(file, rule);
    A number = Lookup(tables.rule_numbers, rule);
    if (number == 0) return;
    Put(file, "[");
    PutObject(file, number);
    Put(file, "]");
  });
}

void WriteSection(const Tables& tables, A rule, A variables, A file) {
  Put(file, "[", true);
  PutObject(file, Lookup(tables.rule_numbers, rule));
  Put(file, "] RULE #");
  PutName(file, rule);
  if (Lookup(tables.definitions, rule) == 0) Put(file, "   ***UNDEFINED***", false, true);

  WriteRuleList(tables, Lookup(tables.calls, rule), "    CALLS RULES:", file);
  WriteRuleList(tables, Lookup(tables.callers, rule), "    CALLED BY RULES:", file);

  Put(file, "    VARIABLES( ", true);
  PutCount(file, ArcCount(variables));
  Put(file, "):");
  ForEachArc(variables, [&](A variable, A) {
    Put(file, " ", false, true);
    Put(file, " $");
    PutName(file, variable);
  });

  A targets = Lookup(tables.last_targets, rule);
  if (targets != 0) {
    Put(file, "    GLOBAL VARIABLES( ", true);
    PutCount(file, ArcCount(targets));
    Put(file, "):");
    ForEachArc(targets, [&](A variable, A users) {
      ForEachArc(users, [&](A user, A) {
        Put(file, "      $", true);
        PutName(file, variable);
        Put(file, " USED BY #");
        PutName(file, user);
        Put(file, "[");
        PutObject(file, Lookup(tables.rule_numbers, user));
        Put(file, "]");
      });
    });
  }

  A uses = Lookup(tables.last_uses, rule);
  if (uses != 0) {
    Put(file, "    USES GLOBAL VARIABLES:", true, true);
    ForEachArc(uses, [&](A target, A used) {
      ForEachArc(used, [&](A variable, A) {
        Put(file, "      LAST #", true);
        PutName(file, target);
        Put(file, "[");
        PutObject(file, Lookup(tables.rule_numbers, target));
        Put(file, "] $");
        PutName(file, variable);
      });
    });
  }

  Put(file, std::string(48, '-'), true, true);
}

}  // namespace

void WriteCallTables(const Tables& tables, A file) {
  WriteRelation(tables, tables.calls, "--->", file);
  Put(file, std::string(30, '*'), true, true);
  WriteRelation(tables, tables.callers, "<----", file);
}

void WriteCrossReference(const Tables& tables, A file) {
  ForEachArc(tables.variables,
             [&](A rule, A variables) { WriteSection(tables, rule, variables, file); });
}

}  // namespace xref
