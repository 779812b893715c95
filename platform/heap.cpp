// The budgeted heap: a byte count over calloc and free.
#include "platform/heap.h"

#include <cstdlib>

namespace platform {
namespace {

// One count covers blocks allocated here and memory that callers hold themselves; used can exceed
// budget after HeapCharge or a lowered budget.
struct HeapState {
  bool budget_known = false;
  std::size_t budget = 0;
  std::size_t used = 0;
};

HeapState g_heap;

std::size_t BudgetFromEnvironment() {
  const char* text = std::getenv("KROLT_HEAP");
  if (text == nullptr || *text == '\0') return kDefaultHeapBudget;
  std::size_t value = 0;
  for (const char* p = text; *p != '\0'; ++p) {
    if (*p < '0' || *p > '9') return kDefaultHeapBudget;
    std::size_t digit = static_cast<std::size_t>(*p - '0');
    // Tested before multiplying, so a number too large for size_t gives the default instead of
    // wrapping.
    if (value > (static_cast<std::size_t>(-1) - digit) / 10) return kDefaultHeapBudget;
    value = value * 10 + digit;
  }
  return value;
}

HeapState& Heap() {
  if (!g_heap.budget_known) {
    g_heap.budget = BudgetFromEnvironment();
    g_heap.budget_known = true;
  }
  return g_heap;
}

}  // namespace

bool HeapReserve(std::size_t bytes) {
  HeapState& heap = Heap();
  // Subtracting rather than adding avoids overflow: with budget 100 and used 70, 30 bytes pass (70
  // > 70 is false) and 31 fail.
  if (bytes > heap.budget || heap.used > heap.budget - bytes) return false;
  heap.used += bytes;
  return true;
}

void* HeapAllocate(std::size_t bytes) {
  if (!HeapReserve(bytes)) return nullptr;
  // calloc(0) may return null, which would look like exhaustion; the count still takes 0.
  void* block = std::calloc(1, bytes == 0 ? 1 : bytes);
  if (block == nullptr) HeapRefund(bytes);
  return block;
}

void HeapFree(void* block, std::size_t bytes) {
  if (block == nullptr) return;
  std::free(block);
  HeapRefund(bytes);
}

void HeapCharge(std::size_t bytes) {
  Heap().used += bytes;
}

void HeapRefund(std::size_t bytes) {
  HeapState& heap = Heap();
  // Stops at 0, as the unsigned count would otherwise wrap.
  heap.used = bytes > heap.used ? 0 : heap.used - bytes;
}

std::size_t HeapAvailable() {
  HeapState& heap = Heap();
  return heap.used >= heap.budget ? 0 : heap.budget - heap.used;
}

void SetHeapBudget(std::size_t bytes) {
  // Heap() reads the environment first, so a later call cannot overwrite this budget.
  Heap().budget = bytes;
}

}  // namespace platform
