// The one halt path of every program: a run-time failure (an I/O error, memory exhausted,
// a recursion too deep, Ctrl-Break) ends the program with a numbered code, which the
// installed exit handler may turn into a report first. Also the Ctrl-Break flag.
#pragma once

#include <cstddef>
#include <cstdint>

namespace platform {

// Run-time failure codes, the numbers the exit handler knows.
enum HaltCode : int {
  kHaltFileNotFound = 2,
  kHaltPathNotFound = 3,
  kHaltTooManyOpenFiles = 4,
  kHaltAccessDenied = 5,
  kHaltDiskRead = 100,
  kHaltDiskWrite = 101,
  kHaltFileNotOpen = 103,
  kHaltDivisionByZero = 200,
  kHaltStackOverflow = 202,
  kHaltHeapOverflow = 203,
  kHaltCtrlBreak = 255,
};

// Deepest recursion that the walks of objects (deep equality, flattening, printing) allow;
// one level more halts with kHaltStackOverflow instead of overrunning the stack.
constexpr int kMaxRecursionDepth = 4000;

// Called once with the code when the program halts with a non-zero code. It may report and
// halt again (with its own code); it must not return into the failed operation.
using ExitHandler = void (*)(int code);

// Installs the exit handler, the Ctrl-Break flag (SIGINT sets it; it is acted on at the next
// stream I/O or wait, never inside the signal handler) and the memory-exhausted halt
// (a failed operator new halts with kHaltHeapOverflow).
void InstallHaltHandlers(ExitHandler handler);

// Ends the program with code: the exit handler runs first (once, and only for a non-zero
// code); a halt while the handler runs ends the program at once with the newer code.
// Standard output is flushed.
[[noreturn]] void Halt(int code);

// True while Halt is running the exit handler.
bool Halting();

// Halts with kHaltCtrlBreak when Ctrl-Break was pressed since the last poll (not while
// halting or after HoldBreak: a report in progress is not cut short).
void PollBreak();

// True when Ctrl-Break was pressed and not yet acted on.
bool BreakPending();

// From now on Ctrl-Break no longer halts: a report that is under way (the fatal stop) is not
// cut short; a Ctrl-Break only ends its wait.
void HoldBreak();

// Stack a walk leaves unused below it, so that the halt and its report still have room.
constexpr std::size_t kStackReserve = 256 * 1024;

// The lowest stack address of the calling thread that a walk may reach: the bottom of the
// thread's stack (as its limit, ulimit -s for the main thread, fixes it) plus kStackReserve,
// or plus half the stack when that is less. Found once per thread.
std::uintptr_t StackFloor();

// Halts with kHaltStackOverflow when depth is above kMaxRecursionDepth, or when the stack
// left is below the reserve: a build with larger frames (a sanitizer build) or a smaller
// stack reaches that first.
inline void CheckRecursionDepth(int depth) {
  if (depth > kMaxRecursionDepth ||
      reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0)) < StackFloor()) {
    Halt(kHaltStackOverflow);
  }
}

// The DOS error code of a failed open, create, erase or rename: ENOENT 2, ENOTDIR 3,
// EMFILE/ENFILE 4, EACCES/EPERM/EROFS/EISDIR 5, ENOSPC 101; other failures count as 5.
int DosErrorFromErrno(int error);

}  // namespace platform
