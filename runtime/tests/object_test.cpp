// Object references and the type table.
#include "runtime/object.h"

#include <gtest/gtest.h>

namespace {

using namespace krolt;

TEST(ObjectReference, FormsAreToldByByteZero) {
  EXPECT_FALSE(IsSAddress(A_NULL));
  EXPECT_FALSE(IsInterned(A_NULL));
  EXPECT_TRUE(IsRawValue(A_NULL));
  EXPECT_TRUE(IsRawValue(512));
  // 127 * 512 is 0xFE00, so the 0xFE sits in byte 1 and byte 0 stays zero; 513 fails because its
  // byte 0 is 1.
  EXPECT_TRUE(IsRawValue(127 * 512));
  EXPECT_FALSE(IsRawValue(513));
  EXPECT_FALSE(IsSAddress(512));
  // Page 7 goes to the top byte, offset 8306 (0x2072) to the middle two and the tag 0xFF to byte
  // 0.
  A s = MakeSAddress(7, 8306);
  EXPECT_EQ(s, 0x072072FFu);
  EXPECT_TRUE(IsSAddress(s));
  EXPECT_EQ(SPage(s), 7u);
  EXPECT_EQ(SOffset(s), 8306u);
  A a = MakeInterned(16, 1);
  EXPECT_EQ(a, 0x100001FEu);
  EXPECT_EQ(APage(a), 16u);
  EXPECT_EQ(APosition(a), 1u);
}

TEST(TypeTable, SizesAndMasksOfEveryType) {
  struct Entry {
    int type;
    int units;
    int a_mask;
    int s_mask;
  };
  // Bit n of a mask stands for unit n: 0x0354 marks units 2, 4, 6, 8 and 9, and 0xA8 marks 3, 5
  // and 7, so no unit is in both.
  const Entry expected[] = {
      {0, 1, 0x00, 0x0000},  {1, 10, 0x00, 0x03FC}, {2, 10, 0x00, 0x03FE}, {3, 10, 0xA8, 0x0354},
      {4, 10, 0xAA, 0x0354}, {5, 2, 0x02, 0},       {6, 2, 0x02, 0},       {7, 2, 0x02, 0},
      {8, 2, 0x00, 0},       {9, 2, 0x02, 0},       {10, 2, 0x02, 0},      {11, 2, 0x02, 0},
      {12, 2, 0x02, 0},      {13, 2, 0x02, 0},      {14, 2, 0x02, 0},      {15, 4, 0x02, 0},
      {16, 4, 0x00, 0},      {17, 2, 0x00, 0},      {18, 2, 0x00, 0},      {19, 2, 0x00, 0},
      {20, 2, 0x00, 0},      {21, 2, 0x00, 0},      {22, 2, 0x00, 0},      {23, 2, 0x00, 0},
      {24, 2, 0x00, 0},      {25, 2, 0x00, 0},      {26, 2, 0x00, 0},
  };
  // Stops the test before the loop could index past a shorter table.
  ASSERT_EQ(std::size(expected), std::size(kTypeTable));
  for (const Entry& e : expected) {
    const TypeEntry& t = kTypeTable[e.type];
    EXPECT_EQ(t.units, e.units) << e.type;
    EXPECT_EQ(t.a_mask, e.a_mask) << e.type;
    EXPECT_EQ(t.s_mask, e.s_mask) << e.type;
  }
}

TEST(Descriptors, FieldsLieAtTheirBytes) {
  // Ten units of four bytes, one whole list head, aligned for its 32-bit fields.
  alignas(4) std::uint8_t block[40] = {};
  MPD m;
  m.SA = block;
  m.SMLD->DTYPE = LISTMAIN;
  m.SMLD->ELNUM = 5;
  m.SMLD->TOTALELNUM = 13;
  m.SMLD->ELT[0] = 0x11223344;
  m.SMLD->NEXT = MakeSAddress(1, 2);
  EXPECT_EQ(block[0], 1);
  EXPECT_EQ(block[3], 5);
  EXPECT_EQ(block[4], 13);
  // The lowest byte comes first, so these checks hold only on a little-endian machine.
  EXPECT_EQ(block[12], 0x44);
  EXPECT_EQ(block[15], 0x11);
  EXPECT_EQ(block[36], 0xFF);
  EXPECT_EQ(block[37], 2);
  EXPECT_EQ(block[39], 1);
  // VAL overlays TOTALELNUM at byte 4, so this write must follow the check for 13.
  m.SND->VAL = -2;
  EXPECT_EQ(block[4], 0xFE);
  EXPECT_EQ(block[7], 0xFF);
}

}  // namespace
