// The launcher krl_env: takes the work file and its options from the command line, prepares
// the configuration record once, then alternates between the editor and the command the
// editor leaves in the record until the editor asks to quit or the checker asks for the
// compile batch.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace env {

// Takes the "/M" option out of text and stores the common memory size it gives
// (platform::TakeMemoryOption).
void MemOpt(std::string& text, std::int32_t& size);

// Takes the additional-disk option "/<letter>" off the end of text: accepted for A to H (either
// case) as the text's last two characters, shown as "DISK=" and the letter (no line end), and
// removed. Any other text after a "/" shows the wrong-disk message and waits for ENTER; the
// letter is then "@", as it is without a "/" (platform::TakeDiskOption, DiskLetterAt::kEnd).
char DiskOpt(std::string& text);

// The whole program: args are the command-line parameters after the program name. Returns
// the exit code (0; the failures end the program through the exit handler).
int RunLauncher(const std::vector<std::string>& args);

}  // namespace env
