// The budgeted heap.
#include "platform/heap.h"

#include <gtest/gtest.h>

namespace {

TEST(Heap, RequestsBeyondTheBudgetGetNoBlock) {
  platform::SetHeapBudget(100);
  void* a = platform::HeapAllocate(60);
  ASSERT_NE(a, nullptr);
  // The last byte of the block is 0 although nothing wrote it: blocks come zeroed.
  EXPECT_EQ(static_cast<unsigned char*>(a)[59], 0);
  EXPECT_EQ(platform::HeapAvailable(), 40u);
  // A refused request takes nothing, so the 40 bytes left still serve the next one in full.
  EXPECT_EQ(platform::HeapAllocate(50), nullptr);
  void* b = platform::HeapAllocate(40);
  EXPECT_NE(b, nullptr);
  EXPECT_EQ(platform::HeapAvailable(), 0u);
  platform::HeapFree(a, 60);
  EXPECT_EQ(platform::HeapAvailable(), 60u);
  platform::HeapFree(b, 40);
  // The budget is shared by the whole process, so each test puts the default back for those after
  // it.
  platform::SetHeapBudget(platform::kDefaultHeapBudget);
  EXPECT_EQ(platform::HeapAvailable(), platform::kDefaultHeapBudget);
}

TEST(Heap, MemoryHeldElsewhereIsCountedAgainstTheBudget) {
  platform::SetHeapBudget(100);
  platform::HeapCharge(70);
  EXPECT_EQ(platform::HeapAvailable(), 30u);
  EXPECT_EQ(platform::HeapAllocate(40), nullptr);
  platform::HeapCharge(70);  // beyond the budget: nothing is left
  // 140 bytes are charged against 100; the amount available stops at 0 instead of wrapping round.
  EXPECT_EQ(platform::HeapAvailable(), 0u);
  EXPECT_EQ(platform::HeapAllocate(1), nullptr);
  // The overrun was counted in full, so refunding 140 brings back exactly 100.
  platform::HeapRefund(140);
  EXPECT_EQ(platform::HeapAvailable(), 100u);
  platform::SetHeapBudget(platform::kDefaultHeapBudget);
}

TEST(Heap, AReserveCountsAgainstTheBudgetWithoutABlock) {
  platform::SetHeapBudget(100);
  EXPECT_TRUE(platform::HeapReserve(60));
  EXPECT_EQ(platform::HeapAvailable(), 40u);
  EXPECT_FALSE(platform::HeapReserve(41));
  EXPECT_EQ(platform::HeapAvailable(), 40u);
  EXPECT_EQ(platform::HeapAllocate(41), nullptr);
  EXPECT_TRUE(platform::HeapReserve(40));
  EXPECT_EQ(platform::HeapAvailable(), 0u);
  // A reserve has no block to free; its 60 + 40 bytes go back through a refund.
  platform::HeapRefund(100);
  platform::SetHeapBudget(platform::kDefaultHeapBudget);
  EXPECT_EQ(platform::HeapAvailable(), platform::kDefaultHeapBudget);
}

}  // namespace
