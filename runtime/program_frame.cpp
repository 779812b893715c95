// PROLOG and EPILOG, the print file, the command line and the shared text helpers.
#include "runtime/program_frame.h"

#include <vector>

#include "platform/command_options.h"
#include "platform/console_stream.h"
#include "platform/files.h"
#include "platform/halt.h"
#include "platform/screen.h"
#include "runtime/aspace.h"
#include "runtime/builtins.h"
#include "runtime/errors.h"
#include "runtime/lists_trees.h"
#include "runtime/sspace.h"
#include "runtime/text_output.h"

namespace krolt {

bool out_screen = true;
bool print_file_open = false;
std::int16_t print_depth_limit = 15;

namespace {

// Texts beyond this length are cut by PARSTR, TXTNUM and TXTATM, while PROLOG refuses a longer
// print destination.
constexpr std::size_t kMaxText = 80;
constexpr A kMemorySizeTag = 5959;

// Element 0 is the program's own path, so the user's parameters start at index 1.
std::vector<std::string> g_parameters;
UserProcedure g_memory_size_hook = nullptr;
platform::TextOutput g_print_file;

// PROLOG installs this through SetPrintFile. Both writes go through PrintFileWrite and are dropped
// while the print file is closed.
void PrintFileLine(std::string_view line) {
  PrintFileWrite(line);
  PrintFileWrite("\n");
}

// The fatal stop's closing of the print file: no line end, no halt.
void ClosePrintFileQuietly() {
  if (!print_file_open) return;
  // Cleared before the close, so a second call returns at once and PrintFileWrite no longer
  // touches the file.
  print_file_open = false;
  SetPrintFile(nullptr);
  platform::TextClose(g_print_file);
}

void ShowUsage() {
  platform::ScreenWriteLine(
      "KROLT Programming Environment, Linux edition, version 2.46, the KROLT developers");
  platform::ScreenWriteLine("Use parametres : <print-file-name>[/<Add_disk>] <parms>");
  platform::ScreenWriteLine(" print-file-name may be s=screen, NUL=dummy, or any file");
  platform::ScreenWriteLine(" parms    - user's parameters");
  platform::ScreenWriteLine(" Press ENTER to continue ");
  platform::WaitForEnter();
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

void StatisticsLine(std::string_view space, std::uint32_t reads, std::uint32_t writes,
                    std::uint32_t pages) {
  if (reads == 0 && writes == 0 && pages == 0) return;
  platform::ScreenWriteLine(std::string(space) + std::to_string(reads) + " reads " +
                            std::to_string(writes) + " writes " + std::to_string(pages) +
                            " pages ");
}

// The list PARM returns: parameters 2 to the last, each as TXTOBJ makes it; NULL when
// there are fewer than two.
A ParameterList() {
  A list = 0;
  // Starts at 2 because parameter 1 is the print destination: arguments "out 12 abc" give a list
  // of the NUMBER 12 and an atom for abc.
  for (int n = 2; n <= ParameterCount(); ++n) LCONC(list, TXTOBJ(ProgramParameter(n)));
  return list;
}

}  // namespace

void SetProgramParameters(int argc, char** argv) {
  g_parameters.assign(argv, argv + argc);
  // Hands over the function, not a finished list: building the list creates objects, and object
  // memory is opened only later, in PROLOG.
  SetParameterListSource(ParameterList);
}

int ParameterCount() {
  return g_parameters.empty() ? 0 : static_cast<int>(g_parameters.size()) - 1;
}

std::string ProgramParameter(int n) {
  if (n < 0 || static_cast<std::size_t>(n) >= g_parameters.size()) return {};
  return g_parameters[n];
}

void PARSTR(int n, std::string& text) {
  text = ProgramParameter(n).substr(0, kMaxText);
}

void SetMemorySizeHook(UserProcedure hook) {
  g_memory_size_hook = hook;
}

// Without a hook rez keeps the value the caller gave it.
void USE_MSIZE(A a1, A a2, A a3, A& rez) {
  if (g_memory_size_hook != nullptr) g_memory_size_hook(a1, a2, a3, rez);
}

void PrintFileWrite(std::string_view bytes) {
  if (print_file_open) platform::TextWrite(g_print_file, bytes);
}

void ShowMemoryStatistics() {
  std::uint32_t reads = 0, writes = 0, pages = 0;
  ASTAT(reads, writes, pages);
  StatisticsLine("A-Space:", reads, writes, pages);
  SSTAT(reads, writes, pages);
  StatisticsLine("S-Space:", reads, writes, pages);
}

void PROLOG() {
  // The closers are registered before SINIT, which can itself end in a fatal stop.
  // ClosePrintFileQuietly does nothing until the print file is open.
  AddFatalCloser(CloseTextSlotsQuietly);
  AddFatalCloser(ClosePrintFileQuietly);
  // The destination is taken in full: a name too long for its 80 characters is refused
  // below rather than cut, since a cut name could overwrite another file.
  std::string text = ProgramParameter(1);
  if (text.empty()) ShowUsage();
  std::int32_t memory_size = platform::TakeMemoryOption(text);
  A unused = 0;
  // The hook runs before SINIT and AINIT, so it must not create or read objects.
  USE_MSIZE(0, kMemorySizeTag, static_cast<A>(memory_size), unused);
  char disk = platform::TakeDiskOption(text, platform::DiskLetterAt::kEndOrBefore);
  SINIT(disk);
  AINIT();
  // Only a lower-case "s" matches here; "S" goes on to the file name check. From here on an empty
  // text means the screen.
  if (text == "s") {
    text.clear();
  } else if (!text.empty() && (text.size() > kMaxText || !FWRTOK(text))) {
    platform::ScreenWriteLine(" Wrong PRINT file name changed to Screen ");
    text.clear();
  }
  print_depth_limit = 15;
  out_screen = text.empty();
  print_file_open = false;
  if (!out_screen) {
    int error = platform::TextCreate(g_print_file, text);
    if (error != 0) platform::Halt(error);
    // Set only after TextCreate succeeds, so no write or close reaches a file that was never
    // opened.
    print_file_open = true;
    SetPrintFile(PrintFileLine);
  }
  g_debug_flag = false;
  ResetTextSlots();
}

void EPILOG() {
  EndTextSlots();
  if (print_file_open) {
    print_file_open = false;
    SetPrintFile(nullptr);
    int error = platform::TextClose(g_print_file);
    if (error != 0) platform::Halt(error);
  }
  // Must come before the closings: SCLOSE resets the S-space state, and its counters would then
  // read 0.
  ShowMemoryStatistics();
  ACLOSE();
  SCLOSE();
}

int RunKroltProgram(int argc, char** argv, const KroltProgram& program) {
  // The parameters and the memory size hook must be in place before PROLOG, which uses both. The
  // constants and the main rule follow it because they may need open object memory.
  SetProgramParameters(argc, argv);
  MEMINIT();
  if (program.unit_startup != nullptr) program.unit_startup();
  SetMemorySizeHook(program.use_msize);
  PROLOG();
  if (program.constants != nullptr) program.constants();
  if (program.main_rule != nullptr) program.main_rule();
  EPILOG();
  platform::StreamFlush();
  return 0;
}

void TXTNUM(std::string_view text, std::int32_t& value, int& error_position) {
  text = text.substr(0, kMaxText);
  std::size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
    negative = text[i] == '-';
    ++i;
  }
  // Set before the first return, so every failure leaves 0 in value.
  value = 0;
  if (i == text.size()) {
    error_position = 1;
    return;
  }
  // A value past the 32-bit range is no number: the digit that would take it there counts as
  // the first wrong character, so that "4294967297" never becomes the number 1.
  const std::uint32_t limit = negative ? 2147483648u : 2147483647u;
  std::uint32_t accumulated = 0;
  for (; i < text.size(); ++i) {
    std::uint32_t digit = static_cast<std::uint32_t>(text[i] - '0');
    // The test divides instead of multiplying, so it cannot overflow. After 214748364 a positive
    // number accepts 7, as (2147483647 - 7) / 10 is 214748364, but refuses 8, which gives
    // 214748363; a negative one still accepts 8.
    if (!IsDigit(text[i]) || accumulated > (limit - digit) / 10) {
      error_position = static_cast<int>(i) + 1;
      return;
    }
    accumulated = accumulated * 10 + digit;
  }
  error_position = 0;
  // Negating in unsigned arithmetic lets "-2147483648" through without signed overflow.
  value = static_cast<std::int32_t>(negative ? 0u - accumulated : accumulated);
}

// "+7" becomes the NUMBER 7 and loses its sign; "12a" stops at position 3 and becomes an atom, as
// does a number outside the 32-bit range.
A TXTOBJ(std::string_view text) {
  std::int32_t value = 0;
  int error_position = 0;
  TXTNUM(text, value, error_position);
  if (error_position != 0) return TXTATM(text);
  A number = 0;
  MKNUMB(value, number);
  return number;
}

A TXTATM(std::string_view text) {
  return MakeTextAtom(text.substr(0, kMaxText));
}

bool OBJTXT(A object, char* chars, int& length, bool copy, std::string& text) {
  text.clear();
  length = 0;
  chars[0] = '\0';
  // Tested first because POINTR ends the program on anything that is not an S-address.
  if (!IsSAddress(object)) return false;
  MPD address;
  POINTR(object, address);
  std::uint8_t type = address.SAD->DTYPE;
  if (type != ATOM && type != IDATOM && type != KEYWORD && type != TATOM && type != FATOM) {
    return false;
  }
  GETATM(address.SAD->NAME, chars, length);
  // chars needs room for the text plus this zero byte; the caller provides the buffer.
  chars[length] = '\0';
  if (copy) text.assign(chars, static_cast<std::size_t>(length));
  return true;
}

}  // namespace krolt
