// Screen text as a UTF-8 stream on standard output, keyboard lines from standard input.
#include "platform/console_stream.h"

#include <cstdio>

#include "platform/cp437.h"

namespace platform {

void StreamWrite(std::string_view bytes) {
  std::string utf8 = Cp437ToUtf8Stream(bytes);
  std::fwrite(utf8.data(), 1, utf8.size(), stdout);
}

void StreamWriteUtf8(std::string_view utf8) {
  std::fwrite(utf8.data(), 1, utf8.size(), stdout);
}

void StreamFlush() {
  std::fflush(stdout);
}

bool StreamReadLine(std::string& line) {
  StreamFlush();
  line.clear();
  int c;
  while ((c = std::getchar()) != EOF) {
    if (c == '\n') {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      return true;
    }
    line += static_cast<char>(c);
  }
  return !line.empty();
}

}  // namespace platform
