// Stand-ins for the run-time errors and the fatal stop in the fuzz harnesses: run-time errors
// are dropped, a fatal stop unwinds to RunUntilFatal.
#include "runtime/fuzz/fatal_stop_stub.h"

#include <unistd.h>

#include "runtime/aspace.h"
#include "runtime/errors.h"
#include "runtime/sspace.h"

namespace krolt {

void ER(int) {}
void ERFIL(int, std::string_view) {}
void SetPrintFile(PrintLineWriter) {}
void AddFatalCloser(FatalCloser) {}

namespace {
struct FatalStop {};
}  // namespace

void FATAL(std::string_view) {
  throw FatalStop{};
}

}  // namespace krolt

namespace krolt_fuzz {

void RunUntilFatal(void (*work)()) {
  int first_free = dup(0);
  close(first_free);
  try {
    work();
  } catch (const krolt::FatalStop&) {
    // An object file that the stop interrupted is still open; the temporary files of the
    // object memory stay open for its closing.
    for (int fd = first_free; fd < first_free + 8; ++fd) {
      if (fd != krolt::g_sspace.s_file.fd && fd != krolt::g_sspace.d_file.fd &&
          fd != krolt::g_aspace.file.fd) {
        close(fd);
      }
    }
  }
}

}  // namespace krolt_fuzz
