// The program frame of every program written in KROLT: PROLOG reads the common command
// line (print destination, "/M" memory size, "/" additional disk), opens the object memory
// and the print file; EPILOG closes the text files, the print file and the object memory
// and shows the memory statistics. Also the text and file helpers the built-in rules and the
// tools share, and the common part of the user-procedure unit.
//
// A tool supplies only its main rule and its user procedures:
//
//   int main(int argc, char** argv) {
//     krolt::KroltProgram program;
//     program.main_rule = R1;       // the body between PROLOG and EPILOG
//     program.constants = SetUpConstants;  // ACON, ACOP (may be empty)
//     return krolt::RunKroltProgram(argc, argv, program);
//   }
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "runtime/builtins.h"
#include "runtime/file_checks.h"
#include "runtime/object.h"

namespace krolt {

// The shape of a user procedure called through #CALL_PAS: three objects and a result.
using UserProcedure = void (*)(A a1, A a2, A a3, A& rez);

// What a tool plugs into the frame. Every hook may be left empty.
struct KroltProgram {
  void (*unit_startup)() = nullptr;   // the tool's unit start-up, before PROLOG
  void (*constants)() = nullptr;      // the constant set-up after PROLOG (ACON, ACOP)
  void (*main_rule)() = nullptr;      // rule 1
  UserProcedure use_msize = nullptr;  // receives the common memory size (USE_MSIZE)
};

// Runs a program: the exit handler and the other unit start-ups, PROLOG, the constants, the
// main rule, EPILOG; returns the exit code 0. A fatal stop ends the program with code 5.
// The built-in rule PARM gets the parameters from the second on; DEBUG's flag is cleared.
int RunKroltProgram(int argc, char** argv, const KroltProgram& program);

// The run-time state of the frame.
extern bool out_screen;                 // the print destination is the screen
extern bool print_file_open;            // the print destination is a file (also NUL)
extern std::int16_t print_depth_limit;  // read by PRINT; 15 after PROLOG

// Keeps the command line for PARSTR and for the list that the built-in rule PARM returns
// (RunKroltProgram does this).
void SetProgramParameters(int argc, char** argv);
// Number of parameters after the program's own path.
int ParameterCount();
// Parameter n (0 = the program's own path) in full; empty when there is none.
std::string ProgramParameter(int n);

// Start-up and closing of a KROLT program.
void PROLOG();
void EPILOG();

// The statistics lines of EPILOG: "A-Space:" (then "S-Space:") with the page reads, page
// writes and pages of that space, each only when they are not all 0.
void ShowMemoryStatistics();

// Installs the hook that PROLOG hands the common memory size to.
void SetMemorySizeHook(UserProcedure hook);
// The user procedure that receives the common memory size: a3 is the size as a plain
// number; calls the installed hook, nothing without one.
void USE_MSIZE(A a1, A a2, A a3, A& rez);

// Writes bytes to the print file; nothing unless it is open. A failed write ends the
// program with code 101 through the exit handler.
void PrintFileWrite(std::string_view bytes);

// Parameter n as a string of at most 80 characters.
void PARSTR(int n, std::string& text);
// A NUMBER when text (its first 80 characters) is an optionally signed decimal integer,
// else TXTATM of it.
A TXTOBJ(std::string_view text);
// A new atom for text (first 80 characters): IDATOM when identifier-shaped, else ATOM;
// NULL for the empty text.
A TXTATM(std::string_view text);
// Decimal text of n, "-" before negatives.
inline std::string NUMTXT(std::int32_t n) {
  return NumberText(n);
}
// Reads an optionally signed decimal integer: error_position 0 when the whole text (first
// 80 characters) is one, else the position of the first character that is not a digit
// (1 when no digit follows the sign) and value 0.
void TXTNUM(std::string_view text, std::int32_t& value, int& error_position);
// A real in floating-point form, 17 characters wide: " d.ddddddddddE+dd" or with "-".
inline std::string REALTX(double real) {
  return RealText(real);
}
// For an atom of type 5, 6, 7, 9 or 10: its text into chars followed by a zero byte, its
// length, and with copy also as text; true. False and an empty text for anything else.
bool OBJTXT(A object, char* chars, int& length, bool copy, std::string& text);

}  // namespace krolt
