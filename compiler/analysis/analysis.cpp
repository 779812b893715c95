// The driver of the analysis pass.
#include "compiler/analysis/analysis.h"

#include <initializer_list>
#include <string>

#include "compiler/analysis/constants.h"
#include "compiler/analysis/parser.h"
#include "compiler/analysis/tables.h"
#include "compiler/trees.h"
#include "compiler/user_procedures.h"
#include "platform/files.h"
#include "printing/print_object.h"
#include "printing/targets.h"
#include "runtime/builtins.h"
#include "runtime/errors.h"
#include "runtime/lists_trees.h"
#include "runtime/object_file.h"
#include "runtime/program_frame.h"
#include "runtime/text_output.h"

namespace krolt::analysis {

namespace {

using namespace trees;

// Compiles the modules of the list one after another and carries what they share in one
// program-tables tree. The first module is handled before the loop, as it has no earlier tables.
// Each round of the loop then stores the tables in the tree and either saves the tree and ends, or
// scans and parses the next module with tables taken back out of it. Object memory may be rebuilt
// between modules, after which only that tree and plain C++ values can be relied on. This flag
// collects failures from all steps and decides the exit code.
bool g_failed = false;

// Writes to the ERR channel, which AnalysisMainRule opens before anything can be reported.
void ErrText(std::string_view text, bool new_line, bool blank) {
  OUTATM(Acnst(kAcnstErr), text, new_line, blank);
}

// One atom of the pieces' texts, cut as IMPLODE cuts it.
A Joined(std::initializer_list<A> pieces) {
  A list = A_NULL;
  for (A piece : pieces) LCONC(list, piece);
  PTR cursor;
  FIRST(list, cursor);
  A joined = A_NULL;
  IMPLOD(cursor, joined);
  return joined;
}

// The cursor to column 1 of its row, optionally the row cleared, the text, the rest cleared.
void ShowProgress(A text, bool clear_first) {
  A unused = A_NULL;
  GoToColumn(1);
  if (clear_first) USE_CLREOL(A_NULL, A_NULL, A_NULL, unused);
  USE_WRITE(text, A_NULL, A_NULL, unused);
  USE_CLREOL(A_NULL, A_NULL, A_NULL, unused);
}

// Only reports and sets the flag; the caller must return by itself to end the run.
void ReportMissing(const std::string& source) {
  ErrText(" Compilation aborted - no file ", true, true);
  ErrText(source, false, true);
  g_failed = true;
}

// Parses one module into its .KD2: an old file of that name is erased first, so that a
// module that fails to parse leaves none.
void AnalyseModule(TableState& state, A tokens, bool main_module, const std::string& module) {
  std::string tree_file = module + ".KD2";
  platform::EraseFile(tree_file);
  int errors = 0;
  A rules = A_NULL;
  // A parse failure does not stop the pass: the flag is set and the following modules are still
  // analysed.
  if (!ParseModule(state, tokens, main_module, errors, rules)) {
    g_failed = true;
    return;
  }
  // A module without rules still gets its file, holding an empty list.
  if (rules == A_NULL) rules = MakeEmptyList(A_NULL);
  SAVFIL(tree_file, rules);
}

// The program-tables tree with the current tables, its arcs in their fixed order; a NULL
// table keeps the arc the tree had, and FLCUR counts one module more.
A StoreTables(A tables_tree, const TableState& state, A numbering) {
  auto current = [&](Word selector, A value) {
    return value != A_NULL ? value : Select(tables_tree, selector);
  };
  return MakeTree(A_NULL, {{kFL, Select(tables_tree, kFL)},
                           {kSUMLEX, Select(tables_tree, kSUMLEX)},
                           {kFLCUR, NewNumber(NumberOf(Select(tables_tree, kFLCUR)) + 1)},
                           {kTAB, current(kTAB, state.tables.tab)},
                           {kRULENUM, current(kRULENUM, numbering)},
                           {kLASTVAR, current(kLASTVAR, state.tables.lastvar)},
                           {kCONST, current(kCONST, state.tables.constants)},
                           {kCROSS, current(kCROSS, state.tables.cross)},
                           {kACONST, current(kACONST, state.tables.aconst)}});
}

// The values are matched to the fields by position, and ACONST comes before CROSS here, the
// reverse of the arc order in StoreTables. RULENUM is left out because the numbering is worked out
// again from the rule table after each parse.
ProgramTables TablesOf(A tables_tree) {
  return {Select(tables_tree, kTAB), Select(tables_tree, kLASTVAR), Select(tables_tree, kCONST),
          Select(tables_tree, kACONST), Select(tables_tree, kCROSS)};
}

// Despite the name, nothing is numbered here: the result is the count of elements in the token
// list.
std::int32_t TokenNewNumber(A tokens) {
  return static_cast<std::int32_t>(ElementsOf(tokens).size());
}

}  // namespace

bool AnalysisFailed() {
  return g_failed;
}

void AnalysisMainRule() {
  // Cleared so that a second run in the same process does not inherit an earlier failure.
  g_failed = false;
  OPN(Acnst(kAcnstErr), Cnst(kCnstBlank));
  A modules = A_NULL;
  USE_LINES(Cnst(kCnstModuleList), A_NULL, A_NULL, modules);
  if (modules == A_NULL) {
    ErrText(" Compilation aborted - no file KRLCOMP.TMP ", true, true);
    g_failed = true;
    return;
  }
  std::vector<A> lines = ElementsOf(modules);
  const std::int32_t module_count = static_cast<std::int32_t>(lines.size());
  // Kept as a C++ string because it names the final .KD4 file, after any number of memory
  // rebuilds. The addresses in lines are used only before the loop.
  std::string first = TextOf(lines[0]);
  A tokens = ScanSource(first + ".KRL");
  if (tokens == A_NULL) {
    ReportMissing(first + ".KRL");
    return;
  }
  std::int32_t token_count = TokenNewNumber(tokens);
  ShowProgress(Joined({Cnst(kCnstBanner), lines[0], Cnst(kCnstSourceExtension), Cnst(kCnstComma2),
                       NewNumber(token_count), Cnst(kCnstTokensBlank)}),
               false);
  TableState state;
  AnalyseModule(state, tokens, true, first);
  A numbering = RuleNumbering(state.tables.tab);
  // FLCUR starts at 1 for the module just parsed. StoreTables adds the table arcs and raises it to
  // 2 before the next module is chosen.
  A tables_tree =
      MakeTree(A_NULL, {{kFL, modules}, {kSUMLEX, NewNumber(token_count)}, {kFLCUR, NewNumber(1)}});
  for (;;) {
    tables_tree = StoreTables(tables_tree, state, numbering);
    std::int32_t current = NumberOf(Select(tables_tree, kFLCUR));
    // With three modules FLCUR is 2, 3 and then 4 at this test, and 4 ends the run.
    if (current > module_count) {
      ShowProgress(Joined({Cnst(kCnstTotal), Select(tables_tree, kSUMLEX), Cnst(kCnstTokensIn),
                           NewNumber(module_count), Cnst(kCnstFiles)}),
                   true);
      SAVFL2(first + ".KD4", tables_tree);
      return;
    }
    A reopen = A_NULL;
    USE_NULL(A_NULL, A_NULL, A_NULL, reopen);
    if (reopen == A_NULL) {
      // PRINT of the constant text: the text and a line end, on the screen after the
      // progress row.
      if (out_screen) printing::WriteScreen("\n");
      printing::PrintLine(TextOf(Cnst(kCnstReopen)));
      // The rebuild keeps only this tree, so the CNST objects must be made again before the next
      // Cnst call. The old addresses in state and numbering are replaced further down before they
      // are read.
      A root = tables_tree;
      USE_COMPAC(root, A_NULL, A_NULL, tables_tree);
      SetUpObjectConstants();
    }
    // Fetched from the tree after a possible rebuild, not from lines, whose addresses may be stale
    // by now. FLCUR counts from 1, the vector from 0.
    A module_atom = ElementsOf(Select(tables_tree, kFL))[current - 1];
    std::string module = TextOf(module_atom);
    tokens = ScanSource(module + ".KRL");
    // A missing source ends the run at once, so no .KD4 is saved.
    if (tokens == A_NULL) {
      ReportMissing(module + ".KRL");
      return;
    }
    token_count = TokenNewNumber(tokens);
    ShowProgress(
        Joined({Cnst(kCnstAnalysing), module_atom, Cnst(kCnstSourceExtension), Cnst(kCnstComma),
                NewNumber(token_count), Cnst(kCnstTokensOpen), NewNumber(current), Cnst(kCnstOf),
                NewNumber(module_count), Cnst(kCnstFilesClose)}),
        true);
    // Adds to the running total shown at the end: 120 tokens so far and 80 here give 200.
    SetArc(tables_tree, kSUMLEX, NewNumber(NumberOf(Select(tables_tree, kSUMLEX)) + token_count));
    // Starts from an empty state, so that nothing but the shared tables passes from one module to
    // the next.
    state = TableState{};
    SetTables(state, TablesOf(tables_tree));
    AnalyseModule(state, tokens, false, module);
    numbering = RuleNumbering(state.tables.tab);
  }
}

int RunAnalysis(int argc, char** argv) {
  KroltProgram program;
  program.constants = SetUpConstants;
  program.main_rule = AnalysisMainRule;
  int code = RunKroltProgram(argc, argv, program);
  // Checked after the program frame has returned, so failures that the main rule only recorded
  // still change the exit code.
  if (g_failed) ReportedExit(3);
  return code;
}

}  // namespace krolt::analysis
