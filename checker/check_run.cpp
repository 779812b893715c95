// The shared check: object memory, scan, compile, SAVE of the code list.
#include "checker/check_run.h"

#include <cstdint>
#include <filesystem>
#include <string>

#include "checker/compile.h"
#include "checker/scanner.h"
#include "platform/console_stream.h"
#include "platform/screen.h"
#include "runtime/aspace.h"
#include "runtime/object_file.h"
#include "runtime/sspace.h"

namespace krolt {
namespace {

void StatisticsLine(std::string_view space, std::uint32_t reads, std::uint32_t writes,
                    std::uint32_t pages) {
  if (reads + writes + pages == 0) return;
  ScreenLine(std::string(space) + std::to_string(reads) + " reads " + std::to_string(writes) +
             " writes " + std::to_string(pages) + " pages ");
}

}  // namespace

void OpenObjectMemory(char disk) {
  AINIT();
  SINIT(disk);
}

void CloseObjectMemory() {
  SCLOSE();
  ACLOSE();
}

bool CheckProgram(std::string_view name, char mode, ErrorRecord& error) {
  std::string program(name);
  A tokens = A_NULL;
  Scan(program + ".krl", tokens, false, error);
  if (Text(error.message).empty()) {
    A code = A_NULL;
    Compile(tokens, code, mode, program, error);
    if (Text(error.message).empty() && mode != 'b') SAVFL2(program + ".KOD", code);
  }
  return Text(error.message).empty();
}

std::string FitProgramName(std::string_view name) {
  constexpr std::size_t kFieldLength = 80;
  constexpr std::size_t kExtensionLength = 4;
  if (name.size() + kExtensionLength <= kFieldLength) return std::string(name);
  std::error_code ec;
  std::filesystem::path cwd = std::filesystem::current_path(ec);
  if (ec) return {};
  std::filesystem::path path = std::filesystem::absolute(std::filesystem::path(name), ec);
  if (ec) return {};
  std::string relative = path.lexically_normal().lexically_proximate(cwd).string();
  return relative.size() + kExtensionLength <= kFieldLength ? relative : std::string();
}

void ScreenLine(std::string_view text) {
  platform::ScreenWrite(text);
  platform::ScreenWrite("\n");
}

void WaitForEnter() {
  std::string line;
  platform::StreamReadLine(line);
}

void ShowMemoryStatistics() {
  std::uint32_t reads = 0, writes = 0, pages = 0;
  ASTAT(reads, writes, pages);
  StatisticsLine("A-Space:", reads, writes, pages);
  SSTAT(reads, writes, pages);
  StatisticsLine("S-Space:", reads, writes, pages);
}

}  // namespace krolt
