// Running compiled KROLT programs in the tests.
#include "runtime/pascal/tests/compiled_program_runs.h"

#include "platform/process.h"
#include "runtime/aspace.h"
#include "runtime/sspace.h"

namespace compiled_programs {

using testing_support::ProgramPath;
using testing_support::RunOptions;
using testing_support::RunProgram;
using testing_support::RunResult;

// Only the first obstacle found is returned, and callers pass it on as the reason for skipping a
// test.
std::string WhyProgramsCannotBeCompiled() {
#ifdef KROLT_NO_COMPILED_RUNS
  return "the sanitizer run-time cannot be loaded into a Pascal program in this build";
#else
  if (!std::filesystem::exists(ProgramPath("krl_cod"))) return "the coding pass is not built";
  if (!platform::FindProgram("fpc").found) return "fpc is not installed";
  return "";
#endif
}

std::string ThreeFrames() {
  // A decimal string, since RunTolp hands it to the program through the environment variable
  // KROLT_HEAP.
  return std::to_string(3 * krolt::kFrameHeapBytes + krolt::kABufferBytes);
}

bool CompileTolp(const std::filesystem::path& dir, std::string& messages) {
  RunOptions options;
  options.cwd = dir;
  // env looks fpc up on the PATH, and the @ makes fpc read its options from the named file;
  // tolp.pas is relative, so it depends on cwd being dir.
  RunResult r = RunProgram(
      "/usr/bin/env", {"fpc", "@" + ProgramPath("pascal/krolt.cfg").string(), "tolp.pas"}, options);
  // Standard output comes first, then standard error, so a warning on either stream shows up even
  // when fpc succeeds.
  messages = r.out + r.err;
  return r.exit_code == 0;
}

RunResult RunTolp(const std::filesystem::path& dir, const std::vector<std::string>& args,
                  const std::string& heap) {
  RunOptions options;
  options.cwd = dir;
  if (!heap.empty()) options.env["KROLT_HEAP"] = heap;
#ifdef KROLT_SANITIZER_PRELOAD
  // The run-time library under the sanitizers needs their run-time loaded first.
  options.env["LD_PRELOAD"] = KROLT_SANITIZER_PRELOAD;
#endif
  return RunProgram(dir / "tolp", args, options);
}

}  // namespace compiled_programs
