// The options of a command line that every KROLT program and the launcher read: "/M" with the
// common memory size, and "/<letter>" naming the additional disk. Both are taken out of the
// text they are found in, and their messages are shown on the screen.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace platform {

// The common memory size without the "/M" option, and after a bad one.
inline constexpr std::int32_t kNoMemoryOption = 999;
inline constexpr std::int32_t kBadMemorySize = 1000;

// Takes the first "/m" (or, when there is none, the first "/M") and the digits after it out of
// text, echoes the digits as a line and returns the size they give (only the first 8 digits
// count); without digits "Bad common memory size (/M1000)" follows and the size is 1000.
// Without the option the size is 999 and nothing is shown.
std::int32_t TakeMemoryOption(std::string& text);

// Where the additional-disk letter must stand for a caller.
enum class DiskLetterAt {
  kEnd,          // the launcher: "/" and the letter are the text's last two characters
  kEndOrBefore,  // a program's print destination: the letter ends the text or "+" follows it
};

// Takes the additional-disk option from the first "/" of text: a letter A to H (either case)
// standing where rule asks is returned upper case, and the option is removed from the text
// (with the "+" after it). Any other text after the "/" shows the wrong-disk message and waits
// for ENTER; the letter is then "@", as it is without a "/".
char TakeDiskOption(std::string& text, DiskLetterAt rule);

}  // namespace platform
