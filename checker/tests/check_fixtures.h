// What the tests of the two checkers share: the programs run in a scratch directory, the
// exact object file of a one-rule program, and the lines of an annotation.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/testing/test_support.h"

namespace check_fixtures {

inline std::string LittleEndian(const std::vector<std::uint32_t>& units) {
  std::string bytes;
  for (std::uint32_t unit : units) {
    for (int i = 0; i < 4; ++i) bytes += static_cast<char>((unit >> (8 * i)) & 0xFF);
  }
  return bytes;
}

// The .KOD file of a program made of the one empty main rule #<name> (a name of up to 4
// characters, held in the atom value itself) at position pos: the code list (rule name, -1,
// 1, 0) in one record, an empty atom part in the next; the filler is zeros.
inline std::string KodOfEmptyMainRule(const std::string& name, std::uint16_t pos) {
  std::uint32_t short_atom = 0;
  for (std::size_t i = 0; i < name.size(); ++i) {
    short_atom |= static_cast<std::uint32_t>(static_cast<unsigned char>(name[i])) << (8 * i);
  }
  std::string objects = LittleEndian({
      4,  // N: the head, the rule name, two numbers
      0x04000001,
      4,
      0,
      0x0AFF,
      0x0EFF,
      0x10FF,
      0,  // list head: 4 elements, the last word 0
      0,
      0xFF,
      0,  // LASTFRAGMENT is the head itself
      0x0000000Fu | (std::uint32_t{pos} << 16),
      short_atom,
      0,
      0,  // RULEDESC
      8,
      0xFFFFFFFF,  // NUMBER -1
      8,
      1,  // NUMBER 1
  });
  objects.resize(512, '\0');
  std::string atoms = LittleEndian({0});
  atoms.resize(512, '\0');
  return objects + atoms;
}

inline const std::string kStars = "--:** **************************************************";

// The lines inserted after the error's line, each ending with line_end.
inline std::string AnnotationLines(int column, const std::string& message,
                                   const std::string& line_end = "\n") {
  return "--:" + std::string(column >= 5 ? column - 4 : 0, '-') + "^" + line_end + "--:** " +
         message + line_end + kStars + line_end + kStars + line_end;
}

inline std::string HeaderLine(int line, const std::string& line_end = "\n") {
  return "--:**  See error message in line " + std::to_string(line) + line_end;
}

// The sorted names in dir.
inline std::vector<std::string> Entries(const std::filesystem::path& dir) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    names.push_back(entry.path().filename());
  }
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace check_fixtures
