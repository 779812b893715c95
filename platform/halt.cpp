// The halt path, the Ctrl-Break flag and the memory-exhausted halt.
#include "platform/halt.h"

#include <pthread.h>
#include <signal.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <new>

#include "platform/console_stream.h"

namespace platform {
namespace {

// Ends the program with an exit code after giving an installed handler one chance to run, and
// turns Ctrl-Break and exhausted memory into such halts. The signal handler only sets a flag;
// PollBreak acts on it from ordinary code, so the halt does not run inside the signal handler.
// InstallHaltHandlers must be called before either takes effect.
ExitHandler g_exit_handler = nullptr;
bool g_halting = false;
bool g_break_held = false;
volatile sig_atomic_t g_break = 0;

void OnInterrupt(int) {
  g_break = 1;
}

void OnMemoryExhausted() {
  Halt(kHaltHeapOverflow);
}

}  // namespace

void InstallHaltHandlers(ExitHandler handler) {
  g_exit_handler = handler;
  struct sigaction action {};
  action.sa_handler = OnInterrupt;
  sigemptyset(&action.sa_mask);
  action.sa_flags = 0;  // no restart: a blocked read returns, so the flag is seen at once
  sigaction(SIGINT, &action, nullptr);
  std::set_new_handler(OnMemoryExhausted);
}

void Halt(int code) {
  if (!g_halting) {
    g_halting = true;
    ExitHandler handler = g_exit_handler;
    // Cleared before the call, so a Halt from within the handler goes straight to the flush and
    // the exit.
    g_exit_handler = nullptr;
    if (handler != nullptr && code != 0) handler(code);
  }
  StreamFlush();
  std::exit(code);
}

std::uintptr_t StackFloor() {
  static thread_local const std::uintptr_t floor = [] {
    pthread_attr_t attributes;
    void* bottom = nullptr;
    std::size_t size = 0;
    if (pthread_getattr_np(pthread_self(), &attributes) != 0) return std::uintptr_t{0};
    bool known = pthread_attr_getstack(&attributes, &bottom, &size) == 0;
    pthread_attr_destroy(&attributes);
    if (!known) return std::uintptr_t{0};
    // The reserve is at most half the stack, so the floor stays inside a small one. 0 means the
    // bounds are unknown.
    return reinterpret_cast<std::uintptr_t>(bottom) + std::min(kStackReserve, size / 2);
  }();
  return floor;
}

bool Halting() {
  return g_halting;
}

void PollBreak() {
  // While halting or held, the flag stays set, so BreakPending still reports it.
  if (g_break && !g_halting && !g_break_held) {
    g_break = 0;
    Halt(kHaltCtrlBreak);
  }
}

bool BreakPending() {
  return g_break != 0;
}

void HoldBreak() {
  g_break_held = true;
}

int DosErrorFromErrno(int error) {
  switch (error) {
    case ENOENT:
      return kHaltFileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
      return kHaltPathNotFound;
    case EMFILE:
    case ENFILE:
      return kHaltTooManyOpenFiles;
    case ENOSPC:
      return kHaltDiskWrite;
    default:
      return kHaltAccessDenied;
  }
}

}  // namespace platform
