// The launcher krl_env: takes the work file and its options from the command line, prepares
// the configuration record once, then alternates between the editor and the command the
// editor leaves in the record until the editor asks to quit or the checker asks for the
// compile batch.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace env {

// The common memory size without the "/M" option, and after a bad one.
constexpr std::int32_t kDefaultMemorySize = 999;
constexpr std::int32_t kBadMemorySize = 1000;

// Takes the first "/m" (or, when there is none, the first "/M") and the digits after it out of
// text, echoes the digits as a line and stores the size they give (only the first 8 digits
// count); without digits "Bad common memory size (/M1000)" follows and the size is 1000.
// Without the option the size is 999 and nothing is shown.
void MemOpt(std::string& text, std::int32_t& size);

// Takes the additional-disk option "/<letter>" off the end of text: accepted for A to H (either
// case) as the text's last two characters, shown as "DISK=" and the letter (no line end), and
// removed. Any other text after a "/" shows the wrong-disk message and waits for ENTER; the
// letter is then "@", as it is without a "/".
char DiskOpt(std::string& text);

// The whole program: args are the command-line parameters after the program name. Returns
// the exit code (0; the failures end the program through the exit handler).
int RunLauncher(const std::vector<std::string>& args);

}  // namespace env
