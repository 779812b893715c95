// The page files' record writes and their failure seam.
#include "runtime/page_writes.h"

namespace krolt {
namespace {

bool g_failing[3] = {};

}  // namespace

bool WritePageRecord(PageFile kind, platform::RecordFile& file, std::uint32_t record,
                     const void* bytes) {
  if (g_failing[static_cast<int>(kind)]) return false;
  return platform::RecordWrite(file, record, bytes);
}

void SetPageWritesFailing(PageFile kind, bool fails) {
  g_failing[static_cast<int>(kind)] = fails;
}

}  // namespace krolt
