// The main program, module and rule-procedure writers.
#include "compiler/coding/program_writer.h"

#include <array>
#include <string>
#include <string_view>

#include "compiler/coding/dispatch.h"
#include "compiler/coding/nodes.h"
#include "compiler/coding/writer_state.h"
#include "compiler/user_procedures.h"
#include "runtime/aspace.h"
#include "runtime/builtins.h"
#include "runtime/errors.h"
#include "runtime/program_frame.h"
#include "runtime/text_output.h"

namespace krolt::coding {

namespace {

// The banner of the main program: lines of one 48-character shape.
constexpr std::array<std::string_view, 8> kBanner = {
    "(* ****************************************** *)",
    "(*      KROLT/PASCAL COMPILER                 *)",
    "(*  VAX/VMS & OMSI/RSX & MS/DOS & MS-WINDOWS  *)",
    "(*  & UNIX/SUN         V 2.45 October 1993    *)",
    "(*  Coding pass krl_cod of the KROLT          *)",
    "(*  environment for Linux, written in C++     *)",
    "(*  on the KROLT run-time library             *)",
    "(* ****************************************** *)",
};
constexpr bool BannerShaped() {
  for (std::string_view line : kBanner) {
    if (line.size() != 48 || line.substr(0, 2) != "(*" || line.substr(46) != "*)") return false;
  }
  return true;
}
static_assert(BannerShaped());

bool IsTree(A node) {
  return TypeOf(node) == TREEMAIN;
}

A GenFile() {
  return PutAtom("GEN");
}

void OpenGen(const std::string& name) {
  A file = GenFile();
  OPN(file, MakeTextAtom(name));
  SetOutput(file);
}

void CloseGen() {
  CLSFIL(GenFile());
}

// True when a list or tree named kind lies anywhere in the node.
bool Contains(A node, bool (*found)(A)) {
  if (found(node)) return true;
  int type = TypeOf(node);
  if (type == LISTMAIN) {
    for (A element : trees::ElementsOf(node)) {
      if (Contains(element, found)) return true;
    }
  } else if (type == TREEMAIN) {
    for (const Arc& arc : trees::ArcsOf(node)) {
      if (Contains(arc.VALUE, found)) return true;
    }
  }
  return false;
}

bool IsUnderscoreVariable(A node) {
  return trees::IsKind(node, trees::kVAR) &&
         trees::TextOf(trees::Select(node, trees::kNAME)) == "_";
}

bool IsFail(A node) {
  return trees::IsKind(node, trees::kFAIL);
}

// The cursor and flag counts of the rule being checked, for the test below.
std::int32_t g_most_cursors = 0;
std::int32_t g_most_flags = 0;

// A node whose cursor (PL, WORK_PL) or flag (FLAG) is past the rule's count: the rule would
// use a PL or FLAG it never declares.
bool UsesUndeclaredCounter(A node) {
  if (TypeOf(node) != TREEMAIN) return false;
  std::int32_t n = 0;
  for (trees::Word cursor : {trees::kPL, trees::kWORK_PL}) {
    if (NumberValue(trees::Select(node, cursor), n) && n > g_most_cursors) return true;
  }
  return NumberValue(trees::Select(node, trees::kFLAG), n) && n > g_most_flags;
}

// True when a node of the rule tree uses a cursor or flag past the rule's counts.
bool CountersPastCounts(A rule) {
  g_most_cursors = 0;
  g_most_flags = 0;
  NumberValue(trees::Select(rule, trees::kMAXPL), g_most_cursors);
  NumberValue(trees::Select(rule, trees::kMAX_FLAG), g_most_flags);
  return Contains(trees::Select(rule, trees::kBODY), UsesUndeclaredCounter);
}

// A variable of the current rule that neither its variable table nor its LAST variables
// number: the tree belongs to other tables (a stale or foreign tree file), and its place
// would be a LOC the rule never declares.
bool IsUnnumberedVariable(A node) {
  if (!trees::IsKind(node, trees::kVAR)) return false;
  A name = trees::Select(node, trees::kNAME);
  if (TypeOf(name) != IDATOM || AtomText(name) == "_") return false;
  A rule = g_state.rule_name;
  return ArcValue(VariableTable(rule), AtomValue(name)) == A_NULL &&
         ArcValue(LastVariables(rule), AtomValue(name)) == A_NULL;
}

// The rule's LAST-variable table entry for `_`.
A UnderscoreLastNumber(A rule_name) {
  return ArcValue(LastVariables(rule_name), PutAtom("_"));
}

// A rule declares and sets LOC0 when its tree says it uses `_` (USESUN) or names `_`
// anywhere, unless `_` is one of its LAST variables.
bool DeclaresUnderscore(A rule_name, A rule_tree) {
  if (UnderscoreLastNumber(rule_name) != A_NULL) return false;
  return Has(rule_tree, trees::kUSESUN) || Contains(rule_tree, IsUnderscoreVariable);
}

// The LAST variables of a rule as (number k) arcs; run-time error 24 for a table that is
// neither list nor tree.
std::vector<Arc> LastArcs(A table) {
  if (table == A_NULL) return {};
  int type = TypeOf(table);
  if (type != TREEMAIN) {
    if (type != LISTMAIN) ER(24);
    return {};
  }
  return trees::ArcsOf(table);
}

std::int32_t RuleNumberOf(A rule_name) {
  std::int32_t n = 0;
  RuleNumber(rule_name, n);
  return n;
}

// "GLOB" n "_" k, without blanks.
void WriteGlob(std::int32_t n, A k) {
  Lit("GLOB");
  Num(n);
  Lit("_");
  Obj(k);
}

// The most work places, cursors, flags or labels one rule can draw: the range of the
// Pascal INTEGER. A tree holding more is damaged, and writing its declarations would not end.
constexpr std::int32_t kMostCounted = 32767;

// True when count is absent or a number that is no count (nothing is declared for it), or a
// count in range; false when it is a number past the range.
bool CountInRange(A count) {
  std::int32_t n = 0;
  return !NumberValue(count, n) || n <= kMostCounted;
}

bool CountsInRange(A rule) {
  for (trees::Word counter : {trees::kMAXWRK, trees::kMAXPL, trees::kMAX_FLAG, trees::kMAXLABEL}) {
    if (!CountInRange(trees::Select(rule, counter))) return false;
  }
  return true;
}

void WriteCountedLines(A count, const char* head, const char* tail) {
  std::int32_t n = 0;
  if (!NumberValue(count, n)) return;
  for (std::int32_t i = 1; i <= n; ++i) {
    Lit(head, kNewLine);
    Num(i);
    Lit(tail);
  }
}

// The LOC declarations: LOC0 first when the rule uses `_`, then every other variable of
// the rule's table that is not a LAST variable.
void WriteLocalDeclarations(A rule_name, bool underscore) {
  if (underscore) Lit("LOC0:V;(* $_*)", kLineBlank);
  A last = LastVariables(rule_name);
  for (const Arc& variable : trees::ArcsOf(VariableTable(rule_name))) {
    if (ArcValue(last, variable.SELECTOR) != A_NULL) continue;
    if (AtomText(variable.SELECTOR) == "_") continue;
    Lit("LOC", kNewLine);
    Obj(variable.VALUE);
    Lit(":V;(* $");
    CommentText(AtomText(variable.SELECTOR));
    Lit("*)", kBlank);
  }
}

void WriteLabelDeclarations(A max_label, std::int32_t highest_extra) {
  std::int32_t highest = 0;
  NumberValue(max_label, highest);
  if (highest_extra > highest) highest = highest_extra;
  if (highest <= 100) return;
  Lit("LABEL", kLineBlank);
  for (std::int32_t i = 101; i <= highest; ++i) {
    Num(i, kLineBlank);
    Lit(i == highest ? ";" : ",", kBlank);
  }
}

void WriteSaveOrRestore(A rule_name, bool save) {
  std::int32_t n = RuleNumberOf(rule_name);
  Lit(save ? "(* sohranitx GLOB *)" : "(* wosstanowitx GLOB *)", kLineBlank);
  for (const Arc& variable : LastArcs(LastVariables(rule_name))) {
    if (save) {
      Lit("OLD", kNewLine);
      WriteGlob(n, variable.VALUE);
      Lit(":=");
      WriteGlob(n, variable.VALUE);
    } else {
      Lit("", kNewLine);
      WriteGlob(n, variable.VALUE);
      Lit(":=");
      Lit("OLD");
      WriteGlob(n, variable.VALUE);
    }
    Lit(";");
  }
}

// The variable initialisation: every variable but `_`, in a branch only those it uses.
void WriteInitialisation(A rule_name, A branch, bool main_underscore) {
  Lit("(* inicializaciq peremennyh *)", kLineBlank);
  if (main_underscore) Lit("LOC0.SA:=NULL;(* $_*)", kLineBlank);
  A last = LastVariables(rule_name);
  std::int32_t n = RuleNumberOf(rule_name);
  A uses = trees::Select(branch, trees::kUSEVAR);
  for (const Arc& variable : trees::ArcsOf(VariableTable(rule_name))) {
    if (AtomText(variable.SELECTOR) == "_") continue;
    A k = ArcValue(last, variable.SELECTOR);
    if (k != A_NULL) {
      Lit("", kNewLine);
      WriteGlob(n, k);
      Lit(".SA:=NULL;");
      continue;
    }
    if (branch != A_NULL && ArcValue(uses, variable.SELECTOR) == A_NULL) continue;
    Lit("LOC", kNewLine);
    Obj(variable.VALUE);
    Lit(".SA:=NULL;(* $");
    CommentText(AtomText(variable.SELECTOR));
    Lit("*)", kBlank);
  }
}

void WriteLastInitialisation() {
  Lit("(* inicializaciq LAST-perem.*)", kLineBlank);
  for (const Arc& rule : trees::ArcsOf(g_tables.LASTVAR)) {
    A name = MakeTextAtom(AtomText(rule.SELECTOR));
    if (rule.SELECTOR == AtomValue(g_state.main_rule_name)) continue;
    std::int32_t n = RuleNumberOf(name);
    for (const Arc& variable : LastArcs(rule.VALUE)) {
      Lit("", kNewLine);
      WriteGlob(n, variable.VALUE);
      Lit(".SA:=NULL;");
    }
  }
}

// The label after the ONFAIL statements of each branch whose ONFAIL list holds a FAIL,
// numbered after the rule's MAXLABEL in branch order; NULL for the other branches.
std::vector<A> OnfailFailLabels(const std::vector<A>& branches, A max_label) {
  std::int32_t next = 0;
  NumberValue(max_label, next);
  std::vector<A> labels;
  for (A branch : branches) {
    A onfail = trees::Select(branch, trees::kONFAIL);
    labels.push_back(Contains(onfail, IsFail) ? trees::NewNumber(++next) : A_NULL);
  }
  return labels;
}

// One branch; false when it has no LABEL (after its prologue and initialisation).
bool WriteBranch(A branch, A fail_label) {
  Keep tree(g_state.branch_tree, branch);
  LineEnd();
  Lit("(* branch *)PL1:=PL;REZ1:=NULL;SUCCESS1:=TRUE;", kLineBlank);
  WriteInitialisation(g_state.rule_name, branch, false);
  A label = trees::Select(branch, trees::kLABEL);
  if (!IsTree(branch) || label == A_NULL) return false;
  Keep failure(g_state.failure_label, label);
  Keep branch_label(g_state.branch_label, label);
  Keep depth(g_state.nesting_depth, 0);
  WriteBodyElements(trees::Select(branch, trees::kBODY));
  Lit("GOTO 99;", kLineBlank);
  Obj(label, kBlank);
  Lit(":;", kBlank);
  Lit("(* metka wyhoda po neuspehu wetwi *)", kBlank);
  A onfail = trees::Select(branch, trees::kONFAIL);
  if (onfail != A_NULL) {
    Lit("(* ONFAIL-dejstwiq *)", kLineBlank);
    if (fail_label != A_NULL) g_state.branch_label = fail_label;
    WriteStatements(onfail);
    if (fail_label != A_NULL) {
      Obj(fail_label, kLineBlank);
      Lit(":;", kBlank);
    }
  }
  return true;
}

void WriteTrace(std::int32_t n, int point) {
  std::string tail = "," + std::to_string(point) + ");";
  if (g_tables.option_s) {
    if (point == 1) Lit("BEGIN ", kLineBlank);
    Lit("#ifdef XX ", kLineBlank);
    Lit(" D(", kLineBlank);
    Num(n, kBlank);
    Lit(tail, kBlank);
    Lit("#endif", kLineBlank);
    return;
  }
  Lit(point == 1 ? "BEGIN {$IFDEF XX} D(" : "{$IFDEF XX} D(", kLineBlank);
  Num(n, kBlank);
  Lit(tail + "{$ENDIF}", kBlank);
}

// One rule procedure; false when the tree is refused.
bool WriteRule(A rule) {
  A max_wrk = trees::Select(rule, trees::kMAXWRK);
  A max_label = trees::Select(rule, trees::kMAXLABEL);
  A max_flag = trees::Select(rule, trees::kMAX_FLAG);
  A max_pl = trees::Select(rule, trees::kMAXPL);
  if (max_wrk == A_NULL || max_label == A_NULL || max_flag == A_NULL || max_pl == A_NULL) {
    return false;
  }
  if (!CountsInRange(rule)) return false;
  A name = MakeTextAtom(AtomText(trees::KindOf(rule)));
  // A rule the tables do not number comes from a tree file of another program.
  std::int32_t numbered = 0;
  if (!RuleNumber(name, numbered)) return false;
  Keep rule_name(g_state.rule_name, name);
  if (Contains(rule, IsUnnumberedVariable) || CountersPastCounts(rule)) return false;
  Keep rule_tree(g_state.rule_tree, rule);
  ShowProgress(55, "#" + trees::TextOf(name));
  std::int32_t n = RuleNumberOf(name);
  bool underscore = DeclaresUnderscore(name, rule);
  std::vector<A> branches = trees::ElementsOf(trees::Select(rule, trees::kBODY));
  std::vector<A> fail_labels = OnfailFailLabels(branches, max_label);
  std::int32_t highest_extra = 0;
  for (A label : fail_labels) {
    if (label != A_NULL) highest_extra = trees::NumberOf(label);
  }

  Lit("(*===============================================*)", kLineBlank);
  Lit("(* GENERATED TEXT OF RULE   #", kNewLine);
  CommentName(name);
  Lit("   *)", kBlank);
  Lit(" PROCEDURE R", kNewLine);
  Num(n);
  Lit("(VAR REZ:A;VAR SUCCESS:BOOLEAN;VAR PL:PTR);");
  Lit("LABEL 98, 99;  VAR REZ1:A;   SUCCESS1:BOOLEAN;K:INTEGER;X:MPD;", kLineBlank);
  WriteLocalDeclarations(name, underscore);
  WriteCountedLines(max_wrk, "WRK", ":V;");
  for (const Arc& variable : LastArcs(LastVariables(name))) {
    Lit("OLDGLOB", kNewLine);
    Num(n);
    Lit("_");
    Obj(variable.VALUE);
    Lit(":V;");
  }
  WriteCountedLines(max_pl, "PL", ":PTR;");
  std::int32_t flags = 0;
  if (NumberValue(max_flag, flags)) {
    for (std::int32_t i = 1; i <= flags; ++i) {
      Lit("FLAG", kNewLine);
      Num(i);
      Lit(":");
      Lit("BOOLEAN");
      Lit(";");
    }
  }
  WriteLabelDeclarations(max_label, highest_extra);
  WriteTrace(n, 1);
  WriteSaveOrRestore(name, true);
  A underscore_last = UnderscoreLastNumber(name);
  if (underscore_last != A_NULL) {
    Lit("", kNewLine);
    WriteGlob(n, underscore_last);
    Lit(".SA:=PL.CEL;");
  } else if (underscore) {
    Lit("LOC0.SA:=PL.CEL;", kLineBlank);
  }
  if (trees::Select(rule, trees::kBODY) == A_NULL) return false;
  Keep cursor(g_state.cursor, 1);
  for (std::size_t i = 0; i < branches.size(); ++i) {
    if (WriteBranch(branches[i], fail_labels[i])) continue;
    A label = trees::Select(branches[i], trees::kLABEL);
    if (!IsTree(branches[i]) || label == A_NULL) return false;
    Obj(label, kLineBlank);
    Lit(":;", kBlank);
  }
  Lit(" 99: REZ1:=NULL;", kLineBlank);
  Lit(" 98: REZ:=REZ1;SUCCESS:=SUCCESS1;", kLineBlank);
  Lit(" IF SUCCESS THEN PL:=PL1;", kLineBlank);
  Lit("(* prodwinutx ukazatelx leksem *)", kBlank);
  WriteSaveOrRestore(name, false);
  WriteTrace(n, 2);
  Lit("END;(* RULE *)", kLineBlank);
  return true;
}

}  // namespace

void ShowProgress(int column, const std::string& text) {
  A none = A_NULL;
  GoToColumn(column);
  USE_WRITE(TXTATM(text), A_NULL, A_NULL, none);
  USE_CLREOL(A_NULL, A_NULL, A_NULL, none);
}

bool WriteMainProgram(A main_rule) {
  A max_wrk = trees::Select(main_rule, trees::kMAXWRK);
  A max_pl = trees::Select(main_rule, trees::kMAXPL);
  A max_label = trees::Select(main_rule, trees::kMAXLABEL);
  if (max_wrk == A_NULL || max_pl == A_NULL || max_label == A_NULL) return false;
  if (!CountsInRange(main_rule)) return false;
  A name = MakeTextAtom(AtomText(trees::KindOf(main_rule)));
  Keep main_name(g_state.main_rule_name, name);
  Keep rule_name(g_state.rule_name, name);
  if (Contains(main_rule, IsUnnumberedVariable) || CountersPastCounts(main_rule)) return false;
  Keep loop_exit(g_state.loop_exit, A_NULL);
  bool underscore = Contains(main_rule, IsUnderscoreVariable);
  OpenGen("tolp.pas");
  for (std::string_view line : kBanner) Lit(line, kLineBlank);
  Lit("PROGRAM MAIN;", kLineBlank);
  if (g_tables.option_s) {
    Lit("#include \"rtmlib.inc\"", kLineBlank);
  } else {
    Lit("USES DEFINE,DEFPAGE,USEPASU,NEF,C1,C2,C3,C4,TOLP_C,TOLP_N;", kLineBlank);
  }
  Lit("LABEL 98,99;VAR REZ1:A;SUCCESS1:BOOLEAN;K:INTEGER;X:MPD;     ", kLineBlank);
  WriteLocalDeclarations(name, underscore);
  WriteCountedLines(max_wrk, "WRK", ":V;");
  WriteCountedLines(max_pl, "PL", ":PTR;");
  std::int32_t flags = 0;
  if (NumberValue(trees::Select(main_rule, trees::kMAX_FLAG), flags)) {
    for (std::int32_t i = 1; i <= flags; ++i) {
      Lit("FLAG", kNewLine);
      Num(i);
      Lit(":");
      Lit("BOOLEAN");
      Lit(";");
    }
  }
  WriteLabelDeclarations(max_label, 0);
  Lit("BEGIN ", kLineBlank);
  Lit("   PROLOG;", kLineBlank);
  Lit("   ACON;", kLineBlank);
  Lit("   ACOP;", kLineBlank);
  WriteInitialisation(name, A_NULL, underscore);
  WriteLastInitialisation();
  A body = trees::Select(main_rule, trees::kBODY);
  {
    Keep main_statements(g_state.main_statements, body);
    WriteStatements(body);
  }
  Lit("   98:;", kLineBlank);
  Lit("   99: EPILOG;", kLineBlank);
  Lit(" END.", kLineBlank);
  CloseGen();
  return true;
}

bool WriteModule(A rule_trees, int first) {
  std::vector<A> rules = trees::ElementsOf(rule_trees);
  if (first > 0 && !rules.empty()) rules.erase(rules.begin());
  std::string m = std::to_string(g_tables.module_index);
  OpenGen("tolp_" + m + ".pas");
  if (g_tables.option_s) {
    Lit("module mod_", kNewLine);
    Lit(m + ";");
    Lit("#include \"rtlib.inc\"", kLineBlank);
  } else {
    Lit("{F+}", kLineBlank);
    Lit("Unit", kLineBlank);
    Lit("tolp_" + m, kBlank);
    Lit(";", kBlank);
    Lit("Interface Uses Define,Defpage;", kLineBlank);
  }
  for (A rule : rules) {
    A name = MakeTextAtom(AtomText(trees::KindOf(rule)));
    if (g_tables.option_s) {
      Lit("(*  R", kNewLine);
      Num(RuleNumberOf(name));
      CommentName(name);
      Lit("*)", kBlank);
    } else {
      Lit("Procedure R", kNewLine);
      Num(RuleNumberOf(name));
      Lit("(VAR REZ:A;VAR SUCCESS:BOOLEAN;VAR PL:PTR);(* #");
      CommentName(name);
      Lit("*)", kBlank);
    }
  }
  if (!g_tables.option_s) {
    Lit("IMPLEMENTATION   USES NEF,Usepasu,C1,C2,C3,C4,TOLP_C;", kLineBlank);
  }
  bool whole = true;
  for (A rule : rules) {
    if (!WriteRule(rule)) {
      whole = false;
      break;
    }
  }
  if (!g_tables.option_s) Lit("END.", kLineBlank);
  CloseGen();
  return whole;
}

}  // namespace krolt::coding
