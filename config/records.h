// The two fixed binary records that the environment's programs exchange: the error record
// (164 bytes: the first error's message, file and position) and the configuration record
// (1555 bytes, the whole of KROLTCFG.CFG), laid out byte for byte as they are stored.
// Strings are a length byte and the characters; numbers are little-endian. Also the
// vocabulary the editor, the launcher and the checker exchange in the record: the action
// letters, the command words and the debug levels.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace krolt {

// A string field of up to N characters: a length byte, then N character places. The bytes
// after the text are kept as they are.
template <std::size_t N>
struct PascalString {
  std::uint8_t length;
  char text[N];
};

// The text of a string field. A length byte larger than the field (a damaged file) is read
// as the whole field, so one field never spills into the next.
template <std::size_t N>
std::string_view Text(const PascalString<N>& field) {
  return {field.text, std::min<std::size_t>(field.length, N)};
}

// Stores text into a string field, cut to its first N characters. Only the length byte and
// the characters of the text are written.
template <std::size_t N>
void SetText(PascalString<N>& field, std::string_view text) {
  std::size_t length = std::min(text.size(), N);
  if (length > 0) std::memcpy(field.text, text.data(), length);  // an empty view may hold no data
  field.length = static_cast<std::uint8_t>(length);
}

// Little-endian 16- and 32-bit numbers stored as bytes, so the records have no padding.
struct Word16 {
  std::uint8_t bytes[2];
};
struct Long32 {
  std::uint8_t bytes[4];
};

inline std::uint16_t Get(const Word16& w) {
  return static_cast<std::uint16_t>(w.bytes[0] | (w.bytes[1] << 8));
}
inline void Set(Word16& w, std::uint16_t value) {
  w.bytes[0] = static_cast<std::uint8_t>(value);
  w.bytes[1] = static_cast<std::uint8_t>(value >> 8);
}
inline std::int32_t Get(const Long32& l) {
  return static_cast<std::int32_t>(std::uint32_t{l.bytes[0]} | (std::uint32_t{l.bytes[1]} << 8) |
                                   (std::uint32_t{l.bytes[2]} << 16) |
                                   (std::uint32_t{l.bytes[3]} << 24));
}
inline void Set(Long32& l, std::int32_t value) {
  auto v = static_cast<std::uint32_t>(value);
  for (int i = 0; i < 4; ++i) l.bytes[i] = static_cast<std::uint8_t>(v >> (8 * i));
}

// The first error of a scan or check. An empty message means no error. The position is
// line * 80 + column.
struct ErrorRecord {
  PascalString<80> message;
  PascalString<80> file;
  Word16 position;
};

// The action letter: the last action chosen in the editor, which the launcher and the
// editor-run checker act on.
enum class Action : char {
  kCheck = 'c',           // F6: check and save the code file
  kCompileBatch = 'b',    // F8: check and write the compile batch
  kRun = 's',             // F7: run the program
  kQuit = 'e',            // Alt-X, Files Quit; also the editor's letter at its start
  kOsShell = 'h',         // Files OS Shell: an interactive command interpreter
  kCrossReference = 'f',  // Special menu: the cross-referencer
  kLint = 'i',            // Special menu: the lint
  kPrintScreen = 'm',     // Special menu: PRINT an object on the screen
  kPrintFile = 'l',       // Special menu: PRINT an object into KRL_SHOW.LST
  kGraphScreen = 'g',     // Special menu: the graph of an object on the screen
  kGraphFile = 'v',       // Special menu: the graph of an object into KRL_SHOW.LST
  kLauncherStart = 'f',   // the letter the launcher stores at its start
};

// The command words of the record's command field besides a command line: the launcher
// ends at "QUIT" and runs the compile batch at "TOL".
inline constexpr std::string_view kQuitCommand = "QUIT";
inline constexpr std::string_view kCompileCommand = "TOL";

// The debug level of the record: what the interpreter traces.
enum DebugLevel : std::uint16_t {
  kDebugRulesAndPrint = 1,
  kDebugPrintOnly = 2,  // the level of a new record
  kDebugNotActive = 3,
};

// The text the editor shows for a debug level; empty for any other value.
inline const char* DebugLevelText(int level) {
  switch (level) {
    case kDebugRulesAndPrint:
      return "RULES and PRINT";
    case kDebugPrintOnly:
      return "PRINT only     ";
    case kDebugNotActive:
      return "Not active     ";
    default:
      return "";
  }
}

// The record of KROLTCFG.CFG.
struct ConfigRecord {
  char signature[20];  // "Krolt  Configuration", no length byte
  PascalString<255> command;
  PascalString<255> home;  // the launcher's directory, up to its last separator
  char disk;               // additional disk letter: '@' = none, else 'A' to 'H'
  PascalString<80> work_file;
  PascalString<255> run_parameters;
  PascalString<255> print_parameters;
  PascalString<255> print_file;  // empty = the screen
  Word16 debug_level;            // a DebugLevel
  ErrorRecord error;
  Action action;  // the last action chosen in the editor
  std::uint8_t reserved[2];
  Long32 memory_size;  // the launcher's common memory size
};

// The characters the record's name and command fields hold.
inline constexpr std::size_t kCommandLength = sizeof(ConfigRecord::command.text);
inline constexpr std::size_t kHomeLength = sizeof(ConfigRecord::home.text);
inline constexpr std::size_t kWorkFileLength = sizeof(ConfigRecord::work_file.text);

static_assert(sizeof(ErrorRecord) == 164);
static_assert(offsetof(ErrorRecord, file) == 81);
static_assert(offsetof(ErrorRecord, position) == 162);

static_assert(sizeof(ConfigRecord) == 1555);
static_assert(offsetof(ConfigRecord, command) == 20);
static_assert(offsetof(ConfigRecord, home) == 276);
static_assert(offsetof(ConfigRecord, disk) == 532);
static_assert(offsetof(ConfigRecord, work_file) == 533);
static_assert(offsetof(ConfigRecord, run_parameters) == 614);
static_assert(offsetof(ConfigRecord, print_parameters) == 870);
static_assert(offsetof(ConfigRecord, print_file) == 1126);
static_assert(offsetof(ConfigRecord, debug_level) == 1382);
static_assert(offsetof(ConfigRecord, error) == 1384);
static_assert(offsetof(ConfigRecord, action) == 1548);
static_assert(offsetof(ConfigRecord, reserved) == 1549);
static_assert(offsetof(ConfigRecord, memory_size) == 1551);

inline constexpr std::string_view kConfigSignature = "Krolt  Configuration";
inline constexpr const char* kConfigFileName = "KROLTCFG.CFG";

// Stores the signature into the record's first 20 bytes.
inline void SetSignature(ConfigRecord& record) {
  std::memcpy(record.signature, kConfigSignature.data(), sizeof(record.signature));
}
static_assert(kConfigSignature.size() == sizeof(ConfigRecord::signature));

// Reads KROLTCFG.CFG in the current directory into record. A missing, unreadable or short
// file ends the program with its run-time input/output error.
void CfgRead(ConfigRecord& record);

// Creates (or truncates) KROLTCFG.CFG in the current directory and writes record into it.
// A failure ends the program with its run-time input/output error.
void CfgWrite(const ConfigRecord& record);

}  // namespace krolt
