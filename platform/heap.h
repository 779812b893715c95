// The memory heap with a byte budget, the stand-in for the PC's small heap. The object
// memory takes its page frames and atom buffer from it "while memory lasts"; a request
// beyond the budget is answered with no block, never by ending the program. The editor's
// "available memory" is what is left of the same budget.
#pragma once

#include <cstddef>

namespace platform {

// Default budget: every page frame the object memory can ask for is granted, so normal runs
// never page. KROLT_HEAP=<bytes> (decimal) sets a smaller or larger one.
constexpr std::size_t kDefaultHeapBudget = std::size_t{64} << 20;

// A zeroed block of bytes taken from the budget, or nullptr when the budget (or the system)
// has no room for it.
void* HeapAllocate(std::size_t bytes);

// Counts bytes against the budget for memory the caller holds itself (the object memory's
// frames): false, and nothing counted, when the budget has no room for them, as
// HeapAllocate would answer. HeapRefund gives them back.
bool HeapReserve(std::size_t bytes);

// Gives a block of HeapAllocate back; bytes is the size it was asked for.
void HeapFree(void* block, std::size_t bytes);

// Counts bytes of memory held outside HeapAllocate against the budget (the editor's lines,
// which are always made): what is left for HeapAllocate and HeapAvailable shrinks, to 0 at
// most. HeapRefund gives them back.
void HeapCharge(std::size_t bytes);
void HeapRefund(std::size_t bytes);

// Bytes of the budget not given out.
std::size_t HeapAvailable();

// Replaces the budget (for tests that force paging or exhaust memory). Blocks given out
// stay counted against the new budget.
void SetHeapBudget(std::size_t bytes);

}  // namespace platform
