/*
 * Exercises a heap-backed byte buffer: transfers by offset and in sequence, typed access in either
 * byte order, and the life of a block and of the heap behind it. The tests declare their own
 * buffers, but heap existence and the block count belong to the class, so the last test works only
 * while no buffer outside it is alive.
 */
#include <gtest/gtest.h>

#include "engine/HeapBuffer.h"

namespace {

TEST(HeapBufferTest, TransfersAreClampedToTheBlock) {
  CHeapBuffer b;
  char out[8] = {'x', 'x', 'x', 'x', 'x', 'x', 'x', 'x'};
  EXPECT_EQ(b.ReadAt(0, out, 4), 0);  // nothing held
  ASSERT_TRUE(b.Alloc(6));
  EXPECT_EQ(b.WriteAt(0, "abcdef", 6), 6);
  EXPECT_EQ(b.ReadAt(10, out, 4), 0);  // beyond the size
  EXPECT_EQ(out[0], 'x');
  EXPECT_EQ(b.ReadAt(4, out, 8), 2);  // runs over the end
  EXPECT_EQ(out[0], 'e');
  EXPECT_EQ(out[1], 'f');
  EXPECT_EQ(out[2], 'x');
  EXPECT_EQ(b.GetPosition(), 6);
  EXPECT_EQ(b.WriteAt(5, "XYZ", 3), 1);
  EXPECT_EQ(b.ReadByteAt(5), 'X');
  EXPECT_EQ(b.ReadAt(-3, out, 1), 1);  // a negative offset is the start
  EXPECT_EQ(out[0], 'a');
}

TEST(HeapBufferTest, TypedAccessAndSequentialPosition) {
  CHeapBuffer b;
  ASSERT_TRUE(b.Alloc(16));
  b.WriteDwordAt(0x11223344, 0, TRUE);
  // The At forms move the position too: the dword leaves it at 4, so this word fills bytes 4 and 5
  // and the next byte lands at 6. Reading the word at 4 brings the position back to 6 for
  // ReadByte.
  b.WriteWord(0xBEEF, FALSE);
  b.WriteByte(0x5A);
  EXPECT_EQ(b.ReadDwordAt(0, FALSE), 0x44332211u);
  EXPECT_EQ(b.ReadWordAt(4, TRUE), 0xEFBE);
  EXPECT_EQ(b.ReadByte(), 0x5A);
  // A typed read cut by the end keeps the missing bytes at 0.
  b.WriteByteAt(0x99, 15);
  EXPECT_EQ(b.ReadWordAt(15, TRUE), 0x9900);
  EXPECT_EQ(b.GetPointer(100), b.GetPointer(16));
  EXPECT_EQ(b.GetPosition(), 16);
}

TEST(HeapBufferTest, SecondAllocKeepsTheOldBlock) {
  CHeapBuffer b;
  ASSERT_TRUE(b.Alloc(4));
  b.WriteAt(0, "abcd", 4);
  EXPECT_FALSE(b.Alloc(100));
  EXPECT_EQ(b.GetSize(), 4);
  EXPECT_EQ(b.ReadByteAt(3), 'd');
  EXPECT_TRUE(b.Free());
  EXPECT_FALSE(b.Free());
  EXPECT_EQ(b.GetPointer(0), nullptr);
}

TEST(HeapBufferTest, LastBufferTakesTheHeapWithIt) {
  {
    CHeapBuffer a;
    EXPECT_TRUE(CHeapBuffer::HeapExists());
    ASSERT_TRUE(a.Alloc(8));
    {
      CHeapBuffer c;
      ASSERT_TRUE(c.Alloc(8));
      EXPECT_EQ(CHeapBuffer::GetBlockCount(), 2);
    }
    EXPECT_TRUE(CHeapBuffer::HeapExists());  // a still holds a block
  }
  EXPECT_FALSE(CHeapBuffer::HeapExists());
  // Constructing a buffer brings the heap back; no Alloc is needed.
  CHeapBuffer later;
  EXPECT_TRUE(CHeapBuffer::HeapExists());
}

}  // namespace
