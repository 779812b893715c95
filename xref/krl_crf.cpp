// The main rule of krl_crf: the program name from the command line, the scan of name.KRL
// with its include files, the two reports opened under their full names, the headers, the
// walk, the tables, and the closing line on the screen.
#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "checker/scanner.h"
#include "config/records.h"
#include "platform/files.h"
#include "platform/screen.h"
#include "runtime/aspace.h"
#include "runtime/errors.h"
#include "runtime/program_frame.h"
#include "runtime/text_output.h"
#include "runtime/tool_kit.h"
#include "xref/cross_reference.h"

namespace xref {
namespace {

constexpr std::string_view kHeader = "START OF CROSS REFERENCE  FOR   ";
constexpr std::string_view kReleaseNote = "KROLT cross-referencer, Linux edition, version 2.46";

// The token list of a source with its include files read; NULL when it cannot be read
// (after the scanner's message). The scanner's error record is not looked at.
A ScanProgram(std::string_view file_name) {
  A tokens = 0;
  krolt::ErrorRecord error{};
  krolt::Scan(file_name, tokens, false, error);
  return tokens;
}

// A text of any length as items of at most 80 characters, the first on a new line when
// new_line: the whole text on one line, as one item would write it if it were not cut.
void PutWhole(A file, std::string_view text, bool new_line) {
  do {
    krolt::OUTATM(file, text.substr(0, 80), new_line, false);
    new_line = false;
    text.remove_prefix(std::min<std::size_t>(text.size(), 80));
  } while (!text.empty());
}

void PutHeader(A file, const std::string& name) {
  krolt::OUTATM(file, kHeader, true, false);
  PutWhole(file, name + ".KRL", false);
}

// A report that cannot be created is reported on the screen (and in the print file, as OPEN
// reports it) with its name.
void ReportBadName(const std::string& name) {
  krolt::ERFIL(19, name);
  platform::ScreenWriteLine("*** ERROR 19 Wrong file name in OPEN statement " + name);
}

// The reports' names from their opening on: a fatal stop (exhausted memory, a failed write,
// Ctrl-Break) erases them after the text-file slots are closed, so that a run that did not end
// leaves no report looking whole.
std::vector<std::string> g_open_reports;

void EraseUnfinishedReports() {
  std::vector<std::string> names = std::move(g_open_reports);
  g_open_reports.clear();
  for (const std::string& name : names) {
    if (platform::FileExists(name)) platform::EraseFile(name);
  }
}

// Opens both reports under their full names; when one cannot be created, nothing is left:
// the other is closed and erased again.
bool OpenReports(A listing, const std::string& listing_name, A tables,
                 const std::string& tables_name) {
  if (!krolt::OpenNamedFile(listing, listing_name)) {
    ReportBadName(listing_name);
    return false;
  }
  if (!krolt::OpenNamedFile(tables, tables_name)) {
    ReportBadName(tables_name);
    krolt::CLSFIL(listing);
    platform::EraseFile(listing_name);
    return false;
  }
  g_open_reports = {listing_name, tables_name};
  krolt::AddFatalCloser(EraseUnfinishedReports);
  return true;
}

void CrossReference() {
  std::string name = krolt::ParameterCount() >= 2 ? krolt::ProgramParameter(2) : std::string();
  if (name.empty()) {
    platform::ScreenWriteLine("Use parametres : <print-file-name> <program-name>");
    return;
  }
  A tokens = ScanProgram(name + ".KRL");

  const A listing = krolt::PutAtom("LST");
  const A tables_file = krolt::PutAtom("CRT");
  const A screen = krolt::PutAtom("ERR");
  if (!OpenReports(listing, name + ".CRF", tables_file, name + ".CRT")) return;
  krolt::OPN(screen, krolt::NewAtom(" "));

  PutHeader(listing, name);
  krolt::OUTATM(listing, std::string(55, '-'), true, true);
  PutHeader(tables_file, name);
  PutHeader(screen, name);
  krolt::OUTATM(screen, kReleaseNote, true, false);

  Tables tables;
  WalkProgram(tokens, tables, screen);
  WriteCallTables(tables, tables_file);
  WriteCrossReference(tables, listing);

  krolt::OUTATM(screen, "O.K.  CROSS REFERENCE READY IN   ", true, false);
  PutWhole(screen, name + ".CRF & .CRT", false);
  krolt::OUTXT(screen, 0, true, false);
}

}  // namespace

int RunCrossReferencer(int argc, char** argv) {
  krolt::KroltProgram program;
  program.main_rule = CrossReference;
  return krolt::RunKroltProgram(argc, argv, program);
}

}  // namespace xref
