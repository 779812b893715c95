// The checker's driver: the main rule and every further rule into the code list, the
// include markers between rules, the post-pass (header numbers, rules never defined), the
// progress lines on the screen and, in batch mode, TOL.BAT and KRLCOMP.TMP.
#include "checker/compile.h"

#include <filesystem>

#include "checker/code_words.h"
#include "checker/parse_grammar.h"
#include "checker/parse_tables.h"
#include "checker/scanner.h"
#include "platform/file_names.h"
#include "platform/files.h"
#include "platform/halt.h"
#include "platform/screen.h"
#include "printing/graph_object.h"

namespace krolt {

using namespace parse;

namespace {

// The longest name a line of KRLCOMP.TMP may hold: its readers take up to 255 characters.
constexpr size_t kModuleNameLimit = 255;

constexpr std::string_view kModuleNameTooLong =
    "INCLUDE FILE NAME TOO LONG FOR KRLCOMP.TMP (MORE THAN 255 CHARACTERS)";

// A line of TOL.BAT is split on blanks and tabs, and "%" starts a parameter in it: a program
// name or home directory holding one would make the compile script run something else.
constexpr std::string_view kBatchNameUnsafe =
    "PROGRAM NAME WITH BLANK, TAB OR % NOT ALLOWED IN TOL.BAT";

bool OneBatchWord(std::string_view word) {
  return word.find_first_of(" \t%") == std::string_view::npos;
}

struct Driver {
  bool batch = false;
  platform::TextOutput module_list;
};

void CheckIo(int code) {
  if (code != 0) platform::Halt(code);
}

// One progress row, overwritten by the next: "Rule n:" and the rule's name, the rest of the
// row cleared, the cursor back at the row's start.
void ShowRule(int number, A rule) {
  platform::ScreenWrite("Rule " + std::to_string(number) + ":");
  printing::GSCR(rule);
  platform::ClrEol();
  platform::ScreenWrite("\r");
}

// The name without its last n characters.
std::string WithoutLast(std::string_view text, size_t n) {
  return std::string(text.substr(0, text.size() < n ? 0 : text.size() - n));
}

void WriteBatchFile(std::string_view name) {
  platform::TextOutput batch;
  CheckIo(platform::TextCreate(batch, "TOL.BAT"));
  platform::ScreenWriteLine("Makes batch file TOL.BAT");
  std::string home = platform::HomeDirectory();
  platform::TextWrite(batch, "@call " + home + "tol0.bat " + std::string(name) + " " + home + "\n");
  CheckIo(platform::TextClose(batch));
}

// An include marker between rules: the current file, the error file and, in batch mode at an
// opening marker, a line of the module list.
void IncludeTrack(Driver& driver) {
  A marker = DescriptorValue(parser.tokens.CEL);
  parser.current_file = marker;
  std::string text = AtomText(marker);
  std::string file = WithoutLast(text, 1);
  SetText(parser.error.file, file);
  if (driver.batch && !text.empty() && text.back() == 'I') {
    std::string module = WithoutLast(platform::AbsoluteName(file), 4);
    if (module.size() > kModuleNameLimit) {
      SetText(parser.error.message, kModuleNameTooLong);
      Set(parser.error.position, 0);
      parser.failed = true;
      return;
    }
    platform::TextWrite(driver.module_list, module + "\n");
  }
  NEXT(parser.tokens);
}

void SkipIncludeMarkers(Driver& driver) {
  while (!parser.failed && HasToken(parser.tokens) && DescriptorType(parser.tokens.CEL) == TATOM) {
    IncludeTrack(driver);
  }
}

void MainRule(PTR& code) {
  if (TokKind() != RULEDESC) {
    ParseError(kErrMainRuleNameMissing);
    return;
  }
  A rule = PushTok(code);
  if (BltNum(parser.tokens.CEL) != 0) {
    ParseError(kErrMainRuleIsBuiltIn);
    return;
  }
  RegRule(kMarkDefinition, rule);
  if (parser.failed) return;
  parser.current_rule = rule;
  parser.in_main_rule = true;
  Push(code, NewNumber(0));
  Push(code, NewNumber(0));
  NextTok();
  if (parser.failed) return;
  StmtList(code);
  if (parser.failed) return;
  if (!IsKey(kKeyRuleEnd)) {
    ParseError(kErrMainRuleEndMissing);
    return;
  }
  NEXT(parser.tokens);
  Push(code, 0);
  ShowRule(1, rule);
}

void FurtherRules(Driver& driver, PTR& code) {
  int number = 2;
  SkipIncludeMarkers(driver);
  while (!parser.failed && HasToken(parser.tokens)) {
    if (TokKind() != RULEDESC) {
      ParseError(kErrRuleNameMissing);
      return;
    }
    ShowRule(number, parser.tokens.CEL);
    RuleParse(code);
    if (parser.failed) return;
    Push(code, 0);
    ++number;
    NEXT(parser.tokens);
    SkipIncludeMarkers(driver);
  }
}

// Writes the header numbers of every rule and reports the first rule never defined.
void PostPass(A code) {
  PTR walk;
  FIRST(code, walk);
  while (!parser.failed && HasToken(walk)) {
    A rule = walk.CEL;
    int32_t count = VariableCount(DescriptorValue(rule));
    NEXT(walk);
    SetDescriptorValue(walk.CEL, static_cast<uint32_t>(-1));
    NEXT(walk);
    SetDescriptorValue(walk.CEL, static_cast<uint32_t>(count));
    while (HasToken(walk) && walk.CEL != 0) NEXT(walk);
    NEXT(walk);
  }
  A first_file;
  uint16_t first_position;
  if (parser.failed || !FirstUndefinedRule(first_file, first_position)) return;
  SetText(parser.error.message, kUndefinedRuleMessage);
  SetText(parser.error.file,
          first_file == 0 ? parser.main_file : WithoutLast(AtomText(first_file), 1));
  Set(parser.error.position, first_position);
  parser.failed = true;
}

}  // namespace

void Compile(A tokens, A& code, Action mode, std::string_view name, ErrorRecord& error) {
  parser = ParserState{};
  parser.main_file = std::string(name) + ".krl";
  SetText(parser.error.message, "");
  SetText(parser.error.file, parser.main_file);
  Set(parser.error.position, 0);
  BuildTables();
  Driver driver;
  driver.batch = mode == Action::kCompileBatch;
  if (driver.batch && !(OneBatchWord(name) && OneBatchWord(platform::HomeDirectory()))) {
    SetText(error.message, kBatchNameUnsafe);
    SetText(error.file, parser.main_file);
    Set(error.position, 0);
    code = 0;
    return;
  }
  if (driver.batch) {
    WriteBatchFile(name);
    CheckIo(platform::TextCreate(driver.module_list, "KRLCOMP.TMP"));
    platform::TextWrite(driver.module_list, std::string(name) + "\n");
  }
  PTR builder;
  NewList(builder);
  FIRST(tokens, parser.tokens);
  MainRule(builder);
  if (!parser.failed) FurtherRules(driver, builder);
  if (!parser.failed) PostPass(builder.PTRBASE);
  code = builder.PTRBASE;
  if (parser.failed) error = parser.error;
  if (!parser.failed && !driver.batch) {
    platform::ScreenWriteLine("... saving code ..." + std::string(33, ' '));
  }
  if (driver.batch) CheckIo(platform::TextClose(driver.module_list));
}

}  // namespace krolt
