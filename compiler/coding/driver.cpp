// The coding pass driver.
#include "compiler/coding/driver.h"

#include <string>
#include <unordered_set>
#include <vector>

#include "compiler/coding/emitter.h"
#include "compiler/coding/nodes.h"
#include "compiler/coding/program_writer.h"
#include "compiler/coding/unit_writers.h"
#include "compiler/coding/writer_state.h"
#include "compiler/user_procedures.h"
#include "platform/files.h"
#include "printing/targets.h"
#include "runtime/aspace.h"
#include "runtime/builtins.h"
#include "runtime/errors.h"
#include "runtime/file_checks.h"
#include "runtime/object_file.h"
#include "runtime/program_frame.h"
#include "runtime/text_output.h"

namespace krolt::coding {

namespace {

bool g_aborted = false;

A ErrFile() {
  return PutAtom("ERR");
}

void Abort(const std::string& file) {
  OUTATM(ErrFile(), " Compilation aborted - no file", true, true);
  OUTATM(ErrFile(), file, false, true);
  g_aborted = true;
}

// LOAD of a file by its whole name, as the analysis pass saved it (a LOAD statement would
// refuse a name past 80 characters): NULL after run-time error 18 when there is no such
// file.
A Load(const std::string& name) {
  A object = A_NULL;
  if (FEXIST(name)) {
    LOAFIL(name, object);
  } else {
    ERFIL(18, name);
  }
  return object;
}

// The tables of the program-tables tree and the file being written.
void TakeTables(A tables, std::int32_t module_index, std::int32_t further_files) {
  g_tables.TAB = trees::Select(tables, trees::kTAB);
  g_tables.RULENUM = trees::Select(tables, trees::kRULENUM);
  g_tables.LASTVAR = trees::Select(tables, trees::kLASTVAR);
  g_tables.CONST = trees::Select(tables, trees::kCONST);
  g_tables.ACONST = trees::Select(tables, trees::kACONST);
  g_tables.module_index = module_index;
  g_tables.further_files = further_files;
}

// After an abort the module files this run did not write are erased, so that the Pascal
// compiler never builds old units with new ones.
void EraseUnwritten(int written, int files) {
  for (int m = written; m < files; ++m) {
    std::string name = "tolp_" + std::to_string(m) + ".pas";
    if (platform::FileExists(name)) platform::EraseFile(name);
  }
}

// The elements of a list, the values of a tree's arcs; nothing for any other object.
std::vector<A> PartsOf(A object) {
  int type = TypeOf(object);
  if (type == LISTMAIN) return trees::ElementsOf(object);
  std::vector<A> parts;
  if (type == TREEMAIN) {
    for (const Arc& arc : trees::ArcsOf(object)) parts.push_back(arc.VALUE);
  }
  return parts;
}

// True when an object of a loaded file holds itself, as no tree of the analysis pass does (a
// damaged file): the writers walk the trees and would not end. Shared parts are walked once.
bool HoldsItself(A root) {
  struct Walk {
    A object;
    std::vector<A> parts;
    std::size_t next;
  };
  std::unordered_set<A> on_path = {root};
  std::unordered_set<A> done;
  std::vector<Walk> walks = {{root, PartsOf(root), 0}};
  while (!walks.empty()) {
    Walk& walk = walks.back();
    if (walk.next == walk.parts.size()) {
      on_path.erase(walk.object);
      done.insert(walk.object);
      walks.pop_back();
      continue;
    }
    A part = walk.parts[walk.next++];
    if (on_path.count(part) != 0) return true;
    if (done.count(part) != 0) continue;
    on_path.insert(part);
    walks.push_back({part, PartsOf(part), 0});
  }
  return false;
}

// A tree the writers refuse (damaged, or of another program) ends the run like a missing
// file: the file being written and those after it are erased (with the main program when the
// main module is refused), so no unit that stops short is left looking whole.
void Refuse(const std::string& tree_file, int module, int files) {
  OUTATM(ErrFile(), " Compilation aborted - tree not coded", true, true);
  OUTATM(ErrFile(), tree_file, false, true);
  g_aborted = true;
  if (module == 0 && platform::FileExists("tolp.pas")) platform::EraseFile("tolp.pas");
  EraseUnwritten(module, files);
}

void CodeProgram() {
  trees::SetUpWords();
  g_tables = {};
  g_state = {};
  OPN(ErrFile(), MakeTextAtom(" "));
  std::string option = ProgramParameter(2);
  g_tables.option_n = option == "N";
  g_tables.option_s = option == "S";

  A lines = A_NULL;
  USE_LINES(MakeTextAtom("KRLCOMP.TMP"), A_NULL, A_NULL, lines);
  std::vector<A> modules = trees::ElementsOf(lines);
  if (modules.empty()) {
    OUTATM(ErrFile(), " Compilation aborted - no file KRLCOMP.TMP ", true, true);
    g_aborted = true;
    return;
  }
  std::string first = trees::TextOf(modules[0]);
  int files = static_cast<int>(modules.size());
  A tables = Load(first + ".KD4");
  if (tables == A_NULL) {
    Abort(first + ".KD4");
    EraseUnwritten(0, files);
    return;
  }
  if (HoldsItself(tables)) {
    Refuse(first + ".KD4", 0, files);
    return;
  }
  files = static_cast<int>(Length(trees::Select(tables, trees::kFL)));
  A rule_trees = Load(first + ".KD2");
  if (rule_trees == A_NULL) {
    Abort(first + ".KD2");
    EraseUnwritten(0, files);
    return;
  }
  if (HoldsItself(rule_trees)) {
    Refuse(first + ".KD2", 0, files);
    return;
  }
  ShowProgress(1, "KROLT v.2.45 " + first);
  TakeTables(tables, 0, static_cast<std::int32_t>(modules.size()) - 1);
  WriteRuleTableUnit();
  WriteConstantUnit();
  std::vector<A> rules = trees::ElementsOf(rule_trees);
  if (!WriteMainProgram(rules.empty() ? A_NULL : rules[0])) {
    Refuse(first + ".KD2", 0, files);
    return;
  }
  if (!WriteModule(rule_trees, 1)) {
    Refuse(first + ".KD2", 0, files);
    return;
  }
  std::size_t coded = rules.empty() ? 0 : rules.size() - 1;

  trees::SetArc(tables, trees::kFLCUR, trees::NewNumber(1));
  for (int k = 2; k <= files; ++k) {
    trees::SetArc(tables, trees::kFLCUR, trees::NewNumber(k));
    // PRINT of the constant text; on the screen it leaves the progress row first.
    if (out_screen) printing::WriteScreen("\n");
    printing::PrintLine("Compiler reopen");
    A moved = A_NULL;
    USE_COMPAC(tables, A_NULL, A_NULL, moved);
    tables = moved;
    g_state = {};
    std::vector<A> names = trees::ElementsOf(trees::Select(tables, trees::kFL));
    std::string name = trees::TextOf(names[k - 1]);
    rule_trees = Load(name + ".KD2");
    if (rule_trees == A_NULL) {
      Abort(name + ".KD2");
      EraseUnwritten(k - 1, files);
      return;
    }
    if (HoldsItself(rule_trees)) {
      Refuse(name + ".KD2", k - 1, files);
      return;
    }
    ShowProgress(1, "Coding " + name + " (" + std::to_string(k) + " of " + std::to_string(files) +
                        " files)");
    TakeTables(tables, k - 1, files - 1);
    if (!WriteModule(rule_trees, 0)) {
      Refuse(name + ".KD2", k - 1, files);
      return;
    }
    coded += trees::ElementsOf(rule_trees).size();
  }
  // The rule table unit names R2 up to the count of RULENUM: tables of another program name
  // rules that no module of this one codes.
  if (coded + 1 != static_cast<std::size_t>(Length(trees::Select(tables, trees::kRULENUM)))) {
    Refuse(first + ".KD4", 0, files);
  }
}

}  // namespace

int RunCodingPass(int argc, char** argv) {
  KroltProgram program;
  program.main_rule = CodeProgram;
  int code = RunKroltProgram(argc, argv, program);
  if (g_aborted) ReportedExit(3);
  return code;
}

}  // namespace krolt::coding
