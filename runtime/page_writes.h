// The record writes of the object memory's page files: atom space, structure space and the
// additional disk. A thin seam under them lets a test make the writes of one file fail as a
// full or failing disk does, so the fatal stops they lead to can be seen.
#pragma once

#include <cstdint>

#include "platform/files.h"

namespace krolt {

// The page files of the object memory.
enum class PageFile : std::uint8_t { kAtoms, kStructures, kAdditionalDisk };

// Writes record of file; false when the write failed (or the test seam makes it fail).
bool WritePageRecord(PageFile kind, platform::RecordFile& file, std::uint32_t record,
                     const void* bytes);

// Makes every later write to the page file of kind fail (fails true) or work again.
void SetPageWritesFailing(PageFile kind, bool fails);

}  // namespace krolt
