// libFuzzer target: arbitrary bytes as an object file. LOAD must either stop with one of its
// fatal texts or give a graph that every walk finishes (the list and tree cursors, the list
// index, both printers) and that saves, loads and saves again to the same file. The fatal
// stop of this harness returns to it instead of ending the process (fatal_stop_stub.cpp).
#include <fcntl.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/files.h"
#include "printing/graph_object.h"
#include "printing/print_object.h"
#include "runtime/aspace.h"
#include "runtime/fuzz/fatal_stop_stub.h"
#include "runtime/lists_trees.h"
#include "runtime/object_file.h"
#include "runtime/operators.h"
#include "runtime/sspace.h"

namespace {

std::string ReadAll(const char* name) {
  platform::RecordFile file;
  std::string bytes;
  if (platform::RecordOpen(file, name, 1) != 0) return bytes;
  char c;
  for (std::uint32_t i = 0; platform::RecordRead(file, i, &c); ++i) bytes += c;
  platform::RecordClose(file);
  return bytes;
}

// Walks x and what it holds, a few levels deep: the cursor must give exactly as many
// elements or arcs as the head counts, and every index of a list must find its element.
void Walk(krolt::A x, int depth) {
  int type = krolt::TypeOf(x);
  if (depth == 0 || (type != krolt::LISTMAIN && type != krolt::TREEMAIN)) return;
  krolt::MPD address;
  krolt::POINTR(x, address);
  std::int64_t total =
      type == krolt::LISTMAIN ? address.SMLD->TOTALELNUM : address.SMTD->TOTALARCNUM;
  std::vector<krolt::A> values;
  krolt::PTR cursor;
  krolt::FIRST(x, cursor);
  while (cursor.NEL != 0) {
    if (static_cast<std::int64_t>(values.size()) >= total) std::abort();
    values.push_back(cursor.CEL);
    krolt::NEXT(cursor);
  }
  if (static_cast<std::int64_t>(values.size()) != total) std::abort();
  for (std::size_t i = 0; type == krolt::LISTMAIN && i < values.size(); ++i) {
    krolt::A element = 0;
    krolt::INDXOP(static_cast<std::int32_t>(i + 1), false, 0, x, element);
    if (element != values[i]) std::abort();
  }
  for (krolt::A value : values) Walk(value, depth - 1);
}

std::string& ScratchDirectoryName() {
  static std::string dir;
  return dir;
}

void RemoveScratchDirectory() {
  std::error_code ignored;
  std::filesystem::remove_all(ScratchDirectoryName(), ignored);
}

// The directory the target's files go to, made once and removed with what it holds when the
// process ends. Each input runs inside it; the harness then goes back to its own directory,
// where the corpus and the artifacts may be named relatively.
const std::string& ScratchDirectory() {
  std::string& dir = ScratchDirectoryName();
  if (dir.empty()) {
    dir = (std::filesystem::temp_directory_path() / "krolt_load_fuzz_XXXXXX").string();
    if (mkdtemp(dir.data()) == nullptr) std::abort();
    std::atexit(RemoveScratchDirectory);
  }
  return dir;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  int home = open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (home < 0 || chdir(ScratchDirectory().c_str()) != 0) std::abort();
  platform::RecordFile input;
  if (platform::RecordCreate(input, "IN.KOD", size == 0 ? 1 : size) != 0) std::abort();
  if (size > 0 && !platform::RecordWrite(input, 0, data)) std::abort();
  platform::RecordClose(input);

  krolt::SINIT('@');
  krolt::AINIT();
  krolt_fuzz::RunUntilFatal([] {
    krolt::A root = 0;
    krolt::LOAFIL("IN.KOD", root);
    Walk(root, 4);
    printing::POUT(root);
    printing::GOUT(root);
    krolt::SAVFIL("ONE.KOD", root);
    krolt::LOAFIL("ONE.KOD", root);
    krolt::SAVFIL("TWO.KOD", root);
    if (ReadAll("ONE.KOD") != ReadAll("TWO.KOD")) std::abort();
  });
  krolt::ACLOSE();
  krolt::SCLOSE();
  if (fchdir(home) != 0) std::abort();
  close(home);
  return 0;
}
