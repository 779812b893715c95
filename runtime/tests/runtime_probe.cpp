// A small program on the run-time library, run by the tests of the fatal stop and the exit
// handler: its first parameter names what it does.
#include <signal.h>

#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/console_stream.h"
#include "platform/files.h"
#include "platform/halt.h"
#include "runtime/aspace.h"
#include "runtime/errors.h"
#include "runtime/page_writes.h"
#include "runtime/sspace.h"

namespace {

using krolt::A;

void LogClosing(std::string_view what) {
  platform::TextOutput log;
  std::string old;
  platform::TextInput in;
  if (platform::TextOpen(in, "closers.log") == 0) {
    std::string line;
    while (platform::TextReadLine(in, line)) old += line + "\n";
    platform::TextCloseInput(in);
  }
  if (platform::TextCreate(log, "closers.log") != 0) return;
  platform::TextWrite(log, old + std::string(what) + "\n");
  platform::TextClose(log);
}

void CloseSlots() {
  LogClosing("slots");
}
void ClosePrintFile() {
  LogClosing("print file");
}
void FailWhileClosing() {
  krolt::FATAL("second message");
}

// Fills atom space with 255-character texts of one home page until it overflows.
[[noreturn]] void OverflowAtomSpace() {
  for (int i = 0;; ++i) {
    std::string text(255, 'q');
    text.replace(1, std::to_string(i).size(), std::to_string(i));
    krolt::PutAtom(text);
  }
}

// Allocates through page 4 with room for 3 frames, and interns texts into page 33, so that
// both temporary files exist.
void UseTheTemporaryFiles() {
  A s;
  krolt::MPD m;
  while (krolt::SPage(krolt::g_sspace.allocation) < 4) krolt::GETS5(s, m);
  for (int i = 0; krolt::g_aspace.highest < 17; ++i) {
    std::string text(255, 'r');
    text.replace(1, std::to_string(i).size(), std::to_string(i));
    krolt::PutAtom(text);
  }
}

// A structure that contains itself, walked counting the depth as the walks of objects do.
struct Node {
  const Node* child;
};

int Walk(const Node* node, int depth) {
  platform::CheckRecursionDepth(depth);
  if (node == nullptr) return 0;
  return Walk(node->child, depth + 1) + 1;
}

}  // namespace

int main(int argc, char** argv) {
  krolt::MEMINIT();
  std::string mode = argc > 1 ? argv[1] : "";
  std::string arg = argc > 2 ? argv[2] : "";
  krolt::AddFatalCloser(CloseSlots);
  krolt::AddFatalCloser(ClosePrintFile);
  if (mode == "normal") {
    krolt::SINIT('@');
    krolt::AINIT();
    krolt::PutAtom("a long text");
    krolt::ACLOSE();
    krolt::SCLOSE();
    return 0;
  }
  if (mode == "fatal-atoms") {
    krolt::SINIT('@');
    krolt::AINIT();
    OverflowAtomSpace();
  }
  if (mode == "fatal-in-closer") {
    krolt::AddFatalCloser(FailWhileClosing);
    krolt::FATAL("first message");
  }
  if (mode == "write") {
    platform::TextOutput out;
    int code = platform::TextCreate(out, arg);
    if (code != 0) platform::Halt(code);
    for (int i = 0; i < 1000; ++i) platform::TextWrite(out, "some line of text\n");
    code = platform::TextClose(out);
    if (code != 0) platform::Halt(code);
    return 0;
  }
  if (mode == "break") {
    raise(SIGINT);
    platform::StreamWrite("not shown\n");
    return 0;
  }
  if (mode == "exit") platform::Halt(std::atoi(arg.c_str()));
  if (mode == "reported") krolt::ReportedExit(std::atoi(arg.c_str()));
  if (mode == "exhaust-memory") {
    void* block = ::operator new (std::size_t{1} << 62);
    return block != nullptr ? 0 : 1;
  }
  if (mode == "recurse") {
    Node self{nullptr};
    self.child = &self;
    return Walk(&self, 0);
  }
  if (mode == "page-write-fails") {
    // arg names the page file whose writes fail: a (atoms), s (structures), d (the
    // additional disk D).
    krolt::PageFile kind = arg == "a"   ? krolt::PageFile::kAtoms
                           : arg == "s" ? krolt::PageFile::kStructures
                                        : krolt::PageFile::kAdditionalDisk;
    krolt::SetPageWritesFailing(kind, true);
    krolt::SINIT(arg == "d" ? 'D' : '@');
    krolt::AINIT();
    UseTheTemporaryFiles();
    krolt::ACLOSE();
    krolt::SCLOSE();
    return 0;
  }
  if (mode == "paging-then-fatal" || mode == "paging-then-close") {
    krolt::SINIT('@');
    krolt::AINIT();
    UseTheTemporaryFiles();
    krolt::MPD m;
    if (mode == "paging-then-fatal") krolt::POINTR(krolt::A_NULL, m);
    krolt::ACLOSE();
    krolt::SCLOSE();
    return 0;
  }
  return 2;
}
