// The file tests of SAVE, LOAD, OPEN and the print destination.
#include "runtime/file_checks.h"

#include "platform/files.h"

namespace krolt {
namespace {

bool IsNulName(std::string_view name) {
  if (name.size() != 3) return false;
  for (int i = 0; i < 3; ++i) {
    char c = name[i];
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (c != "NUL"[i]) return false;
  }
  return true;
}

}  // namespace

bool FEXIST(std::string_view name) {
  if (name.empty()) return true;
  platform::TextInput file;
  if (platform::TextOpen(file, name) != 0) return false;
  platform::TextCloseInput(file);
  return true;
}

bool FWRTOK(std::string_view name) {
  if (FEXIST(name) || IsNulName(name)) return true;
  platform::TextOutput file;
  if (platform::TextCreate(file, name) != 0) return false;
  platform::TextClose(file);
  platform::EraseFile(name);
  return true;
}

}  // namespace krolt
