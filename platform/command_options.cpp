// The "/M" and "/<letter>" options of a command line.
#include "platform/command_options.h"

#include <algorithm>
#include <string_view>

#include "platform/ascii.h"
#include "platform/console_stream.h"
#include "platform/screen.h"

namespace platform {
namespace {

// Cuts an option out of the caller's string and returns its value, so the caller goes on with the
// text left over. TakeDiskOption looks at the first slash only and wants its letter at the end. A
// "/M" option still in the text makes it fail, so TakeMemoryOption has to run first.
constexpr std::size_t kMemorySizeDigits = 8;

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

}  // namespace

std::int32_t TakeMemoryOption(std::string& text) {
  std::size_t at = text.find("/m");
  if (at == std::string::npos) at = text.find("/M");
  if (at == std::string::npos) return kNoMemoryOption;
  std::size_t end = at + 2;
  while (end < text.size() && IsDigit(text[end])) ++end;
  // Eight digits keep the size at 99999999 or less, within 32 bits. "/M1234567890" gives 12345678,
  // yet all ten digits are erased.
  std::string digits = text.substr(at + 2, std::min(end - at - 2, kMemorySizeDigits));
  text.erase(at, end - at);
  ScreenWriteLine(digits);
  if (digits.empty()) {
    ScreenWriteLine("Bad common memory size (/M1000)");
    return kBadMemorySize;
  }
  std::int32_t size = 0;
  for (char digit : digits) size = size * 10 + (digit - '0');
  return size;
}

char TakeDiskOption(std::string& text, DiskLetterAt rule) {
  std::size_t slash = text.find('/');
  if (slash == std::string::npos) return '@';
  // A slash that ends the text gives '\0', which fails the letter test below.
  char letter = slash + 1 < text.size() ? UpperAscii(text[slash + 1]) : '\0';
  std::string_view rest = std::string_view(text).substr(std::min(slash + 2, text.size()));
  // With kEndOrBefore, "LPT/b+" returns 'B' and leaves "LPT"; with kEnd the "+" makes it a wrong
  // disk name.
  bool placed = rest.empty() || (rule == DiskLetterAt::kEndOrBefore && rest == "+");
  if (letter >= 'A' && letter <= 'H' && placed) {
    text.erase(slash);
    return letter;
  }
  ScreenWriteLine("Wrong additional disk name changed to the current disk");
  ScreenWriteLine("Press ENTER to continue");
  WaitForEnter();
  return '@';
}

}  // namespace platform
