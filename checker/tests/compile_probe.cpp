// A small program on the checker's library for the end-to-end tests of the driver: it scans
// name.krl with its include files, compiles it in the given mode and writes the error record
// to the file ERROR.TXT as three lines: message, file, position.
#include <string>

#include "checker/compile.h"
#include "checker/scanner.h"
#include "platform/files.h"
#include "runtime/aspace.h"
#include "runtime/errors.h"
#include "runtime/sspace.h"

int main(int argc, char** argv) {
  if (argc < 3) return 2;
  std::string name = argv[1];
  krolt::MEMINIT();
  krolt::AINIT();
  krolt::SINIT('@');
  krolt::ErrorRecord error{};
  krolt::A tokens = 0;
  krolt::Scan(name + ".krl", tokens, false, error);
  if (krolt::Text(error.message).empty()) {
    krolt::A code = 0;
    krolt::Compile(tokens, code, static_cast<krolt::Action>(argv[2][0]), name, error);
  }
  platform::TextOutput report;
  if (platform::TextCreate(report, "ERROR.TXT") != 0) return 3;
  platform::TextWrite(report, std::string(krolt::Text(error.message)) + "\n" +
                                  std::string(krolt::Text(error.file)) + "\n" +
                                  std::to_string(krolt::Get(error.position)) + "\n");
  if (platform::TextClose(report) != 0) return 3;
  krolt::SCLOSE();
  krolt::ACLOSE();
  return 0;
}
