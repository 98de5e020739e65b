/*
 * Tests how mxcSimpleVector manages its capacity and how it treats positions outside its contents:
 * such calls do nothing or yield zero.
 */
#include <gtest/gtest.h>

#include "host/mxcSimpleVector.h"

namespace {

TEST(SimpleVector, GrowsByItsStepWhileSmallAndShrinksAgain) {
    mxcSimpleVector<int> vector;
    for (int i = 0; i < 40; ++i) vector.Append(i);
    // 40 elements get room for 48, a multiple of 16. Later, 39 elements keep their room for 64,
    // while 38 in room for 80 shrink it to 48.
    EXPECT_EQ(vector.Capacity(), 48u);
    vector.SetCapacity(64);
    vector.Remove(0);
    EXPECT_EQ(vector.Capacity(), 64u);
    vector.SetCapacity(80);
    vector.Remove(0);
    EXPECT_EQ(vector.Capacity(), 48u);
    EXPECT_EQ(vector.First(), 2);
}

TEST(SimpleVector, HoldsMoreThanSixteenBitsCanCountWithFewGrowths) {
    mxcSimpleVector<int> vector;
    int growths = 0;
    for (int i = 0; i < 200'000; ++i) {
        // A full vector has to grow on the next append. A fixed step of 16 would need 12,500
        // growths for 200,000 elements, so the limit of 40 demands larger steps as the vector
        // grows.
        growths += vector.Count() == vector.Capacity();
        ASSERT_EQ(vector.Append(i), static_cast<size_t>(i));
    }
    EXPECT_EQ(vector.Get(70'000), 70'000);
    EXPECT_LT(growths, 40);
}

TEST(SimpleVector, StaysInsideItsStorage) {
    mxcSimpleVector<int> vector;
    EXPECT_EQ(vector.Last(), 0);
    EXPECT_EQ(vector.Pop(), 0);
    // Position 1 lies beyond the end of an empty vector and is ignored, whereas inserting at the
    // count itself, as with 2 below, appends.
    vector.Insert(1, 5);
    vector.Remove(0);
    EXPECT_TRUE(vector.IsEmpty());
    vector.Insert(0, 2);
    vector.Insert(0, 1);
    vector.Insert(2, 3);
    EXPECT_EQ(std::vector(vector.begin(), vector.end()), (std::vector{1, 2, 3}));
    EXPECT_EQ(vector.Get(3), 0);
}

}  // namespace
