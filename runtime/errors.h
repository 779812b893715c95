// Run-time errors, the fatal stop and the exit handler. A run-time error of a rule is a
// numbered line in the print file and the program goes on (ER, ERFIL); an exhausted or
// broken object memory is a fatal stop (FATAL): framed text on the screen, a wait for
// Enter, exit code 5; a failure of the run time (platform::Halt with a code) is turned by
// the exit handler (EXITPR) into its text and a fatal stop.
//
// Seams for the text output and the program frame: the print file is a line writer that is
// "not open" until the frame installs one (SetPrintFile), and the fatal stop closes the
// text-file slots and the print file through closers registered with AddFatalCloser.
#pragma once

#include <string>
#include <string_view>

namespace krolt {

// The text of run-time error n ("Unknown error" for a number without one).
void ERTEXT(int n, std::string& text);

// Reports run-time error n: the line "*** ERROR " n " " text, at most 80 characters, in the
// print file when one is open; nothing otherwise.
void ER(int n);

// As ER, with name (cut to 80 characters) appended to the text before the cut to 80.
void ERFIL(int n, std::string_view name);

// The fatal stop: runs the closers (the text-file slots, then the print file), shows the
// bell, a line end, "--------------------------", message and "------ PRESS ENTER ------ "
// on the screen, waits for a line (end of input ends the wait) and ends the program with
// exit code 5. The object memory is not closed: its temporary files stay. It reports once:
// entered again while its closers run, it goes on to the report of the first message.
[[noreturn]] void FATAL(std::string_view message);

// The exit handler, run by platform::Halt with a non-zero code: after a fatal stop or a
// ReportedExit nothing; otherwise the code's text (ExitCodeText) and ". Program aborted."
// become a fatal stop.
void EXITPR(int code);

// The start-up of the fatal-stop unit: installs EXITPR as the exit handler, the Ctrl-Break
// flag and the halt on exhausted memory. The object memory's own requests go to the
// budgeted platform heap (platform/heap.h), which answers a failed request with no block.
void MEMINIT();

// The text the exit handler shows for exit code: "File not found" ... "Terminated by
// Ctrl-Break", or "Exit code=" and the number.
std::string ExitCodeText(int code);

// Ends the program with code after it has reported the failure itself (the stand-alone
// checker's exit code 3): the exit handler adds nothing.
[[noreturn]] void ReportedExit(int code);

// Writes one line (without its line end) to the open print file.
using PrintLineWriter = void (*)(std::string_view line);

// Installs the print file that ER writes to; nullptr when no print file is open.
void SetPrintFile(PrintLineWriter writer);

// Closes an output file for the fatal stop, without a final line end and without halting.
using FatalCloser = void (*)();

// Adds a closer; the fatal stop runs them in the order they were added (once each).
void AddFatalCloser(FatalCloser closer);

}  // namespace krolt
