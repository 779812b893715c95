// tokdump <file> [skip]: scans a KROLT source file (with its include files, or with include
// lines skipped when a second parameter is given) and prints the token list one token a
// line, then the error record. The scanner's own screen lines come first; the dump follows
// on lines of its own, as plain stream text (not held to the screen's 80 columns).
#include <string>

#include "checker/scanner.h"
#include "checker/token_dump.h"
#include "platform/console_stream.h"
#include "platform/screen.h"
#include "runtime/aspace.h"
#include "runtime/errors.h"
#include "runtime/sspace.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    platform::ScreenWrite("Use: tokdump <file> [skip]\n");
    return 2;
  }
  krolt::MEMINIT();
  krolt::AINIT();
  krolt::SINIT('@');
  krolt::ErrorRecord error{};
  krolt::A tokens = krolt::A_NULL;
  krolt::Scan(argv[1], tokens, argc > 2, error);
  if (platform::WhereX() != 1) platform::ScreenWrite("\n");
  platform::ScreenSync();
  platform::StreamWrite(krolt::DumpTokens(tokens));
  platform::StreamWrite(krolt::DumpErrorRecord(error));
  krolt::SCLOSE();
  krolt::ACLOSE();
  return 0;
}
