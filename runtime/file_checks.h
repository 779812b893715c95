// The file tests of SAVE, LOAD, OPEN and the print destination.
#pragma once

#include <string_view>

namespace krolt {

// True when a file of that name can be opened for reading, or the name is empty.
bool FEXIST(std::string_view name);
// True when FEXIST is, the name is NUL in any case, or the file can be created (it is
// created exclusively and erased again, so a file another program made meanwhile stays).
bool FWRTOK(std::string_view name);

}  // namespace krolt
