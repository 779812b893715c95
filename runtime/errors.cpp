// Run-time error texts and reports, the fatal stop and the exit handler.
#include "runtime/errors.h"

#include <algorithm>
#include <vector>

#include "platform/console_stream.h"
#include "platform/halt.h"
#include "platform/screen.h"

namespace krolt {
namespace {

// Turns numbered run-time errors into print-file lines and unrecoverable failures into one screen
// report followed by exit code 5. ER and ERFIL return to their caller, while FATAL runs the
// registered closers, shows its message and halts. EXITPR, once MEMINIT has installed it, routes a
// failing halt into FATAL. They share g_errors, whose fatal state keeps a failure during closing
// or reporting from producing a second report.
constexpr int kFatalExitCode = 5;
constexpr std::size_t kLineLimit = 80;

// Indexed by error number, so the order is fixed. A null entry, as at 20, reads as "Unknown
// error". Some texts end in a space so that a name can follow.
const char* const kErrorTexts[] = {
    nullptr,
    "Interpreter stack size overflow (stack size = );",
    "Assignment left side is not list or tree",
    "List index is not number",
    "Using [..] not for list",
    "Index value exceeds list bounds",
    "Not list or tree after \"::\"",
    "Not atomic name before \"::\"",
    "NULL in left side of assignment",
    "Not numerical value in left side of \"+:=\" statement",
    "Not numerical value in right side of \"+:=\" statement",
    "File specification is not atom",
    "Too long file specification",
    "Too much open text files",
    "File not open for output",
    "Wrong file name in SAVE statement ",
    "File was not closed before new opening",
    "Atom length exceeds file record length",
    "Not exist file in LOAD statement ",
    "Wrong file name in OPEN statement ",
    nullptr,
    "Selector after \".\" is not identifier ",
    "Selector in tree constructor is not identifier ",
    "Not tree before \".\" operation ",
    "Not tree or list as base of FORALL-IN statement ",
    "Atom length more than 80 bytes in #IMPLODE ",
    "\"BRANCHES\" option cannot be used for lists ",
};

struct ExitText {
  int code;
  const char* text;
};

const ExitText kExitTexts[] = {
    {2, "File not found"},
    {3, "Path not found"},
    {4, "Too many open files"},
    {5, "File access denied"},
    {100, "Disk read error"},
    {101, "Disk write error; possible disk overflow"},
    {102, "File not open"},
    {103, "File not open"},
    {104, "File not open"},
    {105, "File not open"},
    {106, "Invalid numeric format"},
    {200, "Division by zero"},
    {201, "Internal range check error"},
    {202, "Stack overflow; possible infinite recursion"},
    {203, "Heap overflow error"},
    {204, "Invalid internal pointer operation"},
    {205, "Overflow in floating point arithmetics"},
    {206, "Underflow in floating point arithmetics"},
    {207, "Invalid (overflow) floating point operation"},
    {255, "Terminated by Ctrl-Break"},
};

// Moves only forward: kClosing while the closers run, kReported from just before the screen text
// is written.
enum class FatalState { kIdle, kClosing, kReported };

struct ErrorState {
  PrintLineWriter print_file = nullptr;
  std::vector<FatalCloser> closers;
  FatalState fatal = FatalState::kIdle;
  bool reported_exit = false;
  // The first fatal message, kept in a fixed buffer: the stop may come from exhausted memory.
  char fatal_message[256] = {};
};

ErrorState g_errors;

void WriteErrorLine(int n, std::string_view suffix) {
  if (g_errors.print_file == nullptr) return;
  std::string text;
  ERTEXT(n, text);
  std::string line = "*** ERROR " + std::to_string(n) + " " + text;
  // The final cut covers prefix and text too: error 18 uses 46 characters before the name, leaving
  // 34 for it.
  line.append(suffix.substr(0, kLineLimit));
  if (line.size() > kLineLimit) line.resize(kLineLimit);
  g_errors.print_file(line);
}

[[noreturn]] void ReportFatal() {
  // Set before any output, so that a failure while writing or waiting halts at once instead of
  // reporting again.
  g_errors.fatal = FatalState::kReported;
  platform::HoldBreak();
  std::string screen = "\a\n--------------------------\n";
  screen += g_errors.fatal_message;
  screen += "\n------ PRESS ENTER ------ \n";
  platform::ScreenWrite(screen);
  std::string line;
  platform::StreamReadLine(line);
  platform::Halt(kFatalExitCode);
}

}  // namespace

void ERTEXT(int n, std::string& text) {
  constexpr int count = static_cast<int>(sizeof kErrorTexts / sizeof kErrorTexts[0]);
  const char* found = (n > 0 && n < count) ? kErrorTexts[n] : nullptr;
  text = found != nullptr ? found : "Unknown error";
}

void ER(int n) {
  WriteErrorLine(n, {});
}

void ERFIL(int n, std::string_view name) {
  WriteErrorLine(n, name);
}

void FATAL(std::string_view message) {
  switch (g_errors.fatal) {
    case FatalState::kIdle: {
      g_errors.fatal = FatalState::kClosing;
      // At most 255 bytes are kept, leaving room for the closing zero.
      std::size_t size = std::min(message.size(), sizeof g_errors.fatal_message - 1);
      std::copy_n(message.data(), size, g_errors.fatal_message);
      g_errors.fatal_message[size] = '\0';
      // A closer that fails comes back through FATAL or EXITPR in state kClosing; the report then
      // follows at once and the remaining closers are skipped.
      for (FatalCloser closer : g_errors.closers) closer();
      ReportFatal();
    }
    case FatalState::kClosing:
      ReportFatal();
    case FatalState::kReported:
      break;
  }
  platform::Halt(kFatalExitCode);
}

void EXITPR(int code) {
  // The halt that ends a report arrives here with kReported and passes straight through.
  if (code == 0 || g_errors.reported_exit || g_errors.fatal == FatalState::kReported) return;
  if (g_errors.fatal == FatalState::kClosing) ReportFatal();
  // Code 200 shows "Division by zero. Program aborted.", and the program then ends with code 5,
  // not 200.
  FATAL(ExitCodeText(code) + ". Program aborted.");
}

void MEMINIT() {
  platform::InstallHaltHandlers(EXITPR);
}

std::string ExitCodeText(int code) {
  for (const ExitText& entry : kExitTexts) {
    if (entry.code == code) return entry.text;
  }
  return "Exit code=" + std::to_string(code);
}

void ReportedExit(int code) {
  // Must precede the halt, whose handler tests this flag.
  g_errors.reported_exit = true;
  platform::Halt(code);
}

void SetPrintFile(PrintLineWriter writer) {
  g_errors.print_file = writer;
}

void AddFatalCloser(FatalCloser closer) {
  // A closer added twice keeps its first place in the order.
  if (std::find(g_errors.closers.begin(), g_errors.closers.end(), closer) ==
      g_errors.closers.end()) {
    g_errors.closers.push_back(closer);
  }
}

}  // namespace krolt
