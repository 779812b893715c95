// The file tests of SAVE, LOAD, OPEN and the print destination.
#include "runtime/file_checks.h"

#include "platform/ascii.h"
#include "platform/files.h"

namespace krolt {
bool FEXIST(std::string_view name) {
  if (name.empty()) return true;
  platform::TextInput file;
  if (platform::TextOpen(file, name) != 0) return false;
  platform::TextCloseInput(file);
  return true;
}

bool FWRTOK(std::string_view name) {
  if (FEXIST(name) || platform::SameIgnoringCase(name, "NUL")) return true;
  return platform::CanCreateFile(name);
}

}  // namespace krolt
