// The lint's main rule and its report file.
#include "lint/driver.h"

#include <string>
#include <utility>

#include "checker/scanner.h"
#include "config/records.h"
#include "lint/checks.h"
#include "lint/closure.h"
#include "lint/lint_trees.h"
#include "lint/parser.h"
#include "lint/report.h"
#include "platform/file_names.h"
#include "platform/files.h"
#include "platform/screen.h"
#include "printing/print_object.h"
#include "runtime/aspace.h"
#include "runtime/errors.h"
#include "runtime/lists_trees.h"
#include "runtime/program_frame.h"
#include "runtime/text_output.h"

namespace lint {

namespace {

// The field in which the scanner keeps a file name.
constexpr std::size_t kStoredName = 80;

// The one lexical error after which the scan goes on to the end of the source.
constexpr std::string_view kTooManyLines =
    "TOO BIG FILE (MORE THAN 800 LINES). SPLIT IT TO SMALLER PARTS";

// The report's name from its opening on: a fatal stop (deep nesting, exhausted memory, a
// failed write) erases the report after the text-file slots are closed, so that a run that
// did not end leaves no report looking whole.
std::string g_report_name;

void EraseUnfinishedReport() {
  std::string name = std::move(g_report_name);
  g_report_name.clear();
  if (!name.empty() && platform::FileExists(name)) platform::EraseFile(name);
}

void PrintTable(std::initializer_list<A> elements) {
  A list = 0;
  for (A element : elements) krolt::LCONC(list, element);
  if (krolt::out_screen) {
    printing::PSCR(list);
  } else {
    printing::POUT(list);
  }
}

}  // namespace

std::string RefusedName(int parameter_count, const std::string& name) {
  if (parameter_count < 2 || name.empty()) {
    return "Use parametres : <print-file-name> <program-name>";
  }
  // The scanner keeps a source's name in 80 characters, written relative to the current
  // directory when the name is longer.
  std::string source = name + ".krl";
  if (source.size() > kStoredName) {
    std::string relative = platform::RelativeName(source);
    if (relative.size() > kStoredName)
      return " Too long program name: " + relative.substr(0, 40) + "...";
  }
  return {};
}

void LintMain() {
  MakeWords();
  std::string name = krolt::ProgramParameter(2);
  A err = krolt::PutAtom("err");
  A display = krolt::PutAtom("Display");

  krolt::ErrorRecord error{};
  A tokens = 0;
  krolt::Scan(name + ".krl", tokens, false, error);
  std::string_view message = krolt::Text(error.message);
  bool scanned = message.empty() || message == kTooManyLines;

  std::string report_name = name + ".lnt";
  if (!krolt::OpenNamedFile(err, report_name)) {
    krolt::ERFIL(19, report_name);
    platform::ScreenWriteLine("*** ERROR 19 Wrong file name in OPEN statement " + report_name);
    return;
  }
  g_report_name = report_name;
  krolt::AddFatalCloser(EraseUnfinishedReport);
  krolt::OUTATM(err, "   LINT  diagnostics:", true, true);
  krolt::OPN(display, NewAtom(" ", krolt::ATOM));

  Tables tables;
  A program = 0;
  bool parsed = ParseProgram(tokens, tables, display, program);
  CloseTypes(program, tables);
  PrintTable({NewAtom("after", krolt::IDATOM), NewAtom("closure", krolt::IDATOM),
              NewAtom("$Tab=", krolt::ATOM), tables.tab});
  PrintTable({NewAtom("$Rules=", krolt::ATOM), tables.rules});

  if (!scanned || !parsed) {
    krolt::OUTATM(display, "*** program not analyzed", true, true);
    krolt::OUTATM(err, "*** program not analyzed", true, true);
    return;
  }
  Report report;
  report.file = err;
  CheckProgram(program, tables, report);
  if (report.warnings > 0) {
    A count = 0;
    krolt::MKNUMB(report.warnings, count);
    krolt::OUTXT(display, count, true, true);
    krolt::OUTATM(display, "warnings discovered", false, true);
  } else {
    krolt::OUTATM(display, "no warnings discovered", true, true);
    krolt::OUTATM(err, "*** no warnings discovered", true, true);
  }
}

}  // namespace lint
