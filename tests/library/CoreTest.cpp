/*
 * Checks the engine's basic helpers by effects a caller can observe: bytes kept in allocated
 * blocks, the order and number of comparisons of a sort, the sign of name comparisons, and the
 * debug output of a failed assertion. The sort is reached through a callback pair that knows only
 * positions, so one wrapper with checked access serves its three tests. The random generators keep
 * their default seed, which makes a failing run repeatable.
 */
#include <algorithm>
#include <numeric>
#include <random>
#include <span>
#include <unordered_map>

#include "engine/core/Assertion.h"
#include "engine/core/CaseFold.h"
#include "engine/core/SmallBlocks.h"
#include "engine/core/SortIndexed.h"
#include "tests/library/Support.h"

namespace {

using namespace std::literals;

TEST(SmallBlocks, BlocksAreAlignedAndNeverOverlap) {
    std::vector<std::span<char>> blocks;
    for (size_t size = 1; size < 300; ++size) {
        for (int copy = 0; copy < 3; ++copy) {
            blocks.emplace_back(static_cast<char*>(SmallBlockAlloc(size)), size);
            // Each block is filled with its own running number cut to a char. Nothing is verified
            // until all blocks exist, so a block that overlaps an earlier one would have
            // overwritten its bytes by then.
            std::ranges::fill(blocks.back(), static_cast<char>(blocks.size()));
            EXPECT_EQ(reinterpret_cast<uintptr_t>(blocks.back().data()) % alignof(void*), 0u);
        }
    }
    for (size_t i = 0; i < blocks.size(); ++i) {
        EXPECT_EQ(std::ranges::count(blocks[i], static_cast<char>(i + 1)), std::ssize(blocks[i]));
        SmallBlockFree(blocks[i].data(), blocks[i].size());
    }
    EXPECT_EQ(SmallBlockAlloc(0), nullptr);
}

TEST(SmallBlocks, AFreedBlockIsReusedForItsOwnClass) {
    if (small_blocks::kLargestSize == 0) GTEST_SKIP() << "The sanitizer hands out every block.";
    void* freed = SmallBlockAlloc(10);
    SmallBlockFree(freed, 10);
    // 10 and 12 bytes share a class and 17 lies in another. The larger block is asked for first,
    // while the freed one is still available, to show that it is passed over.
    void* larger = SmallBlockAlloc(17);
    void* alike = SmallBlockAlloc(12);
    EXPECT_NE(larger, freed);
    EXPECT_EQ(alike, freed);
    SmallBlockFree(larger, 17);
    SmallBlockFree(alike, 12);
}

// Sorts all but the first and the last value. A position outside the vector throws.
void SortInner(std::vector<int>& values, auto compareValues) {
    // The end is exclusive. A single value gives the range from 1 to 0 and two values give 1 to 1,
    // and both must leave the vector alone.
    SortIndexed(
        1, static_cast<int32_t>(values.size()) - 1,
        [&](int32_t i, int32_t j) { return compareValues(values.at(i), values.at(j)); },
        [&](int32_t i, int32_t j) { std::swap(values.at(i), values.at(j)); });
}

TEST(SortIndexed, ItSortsItsRangeAndNothingElse) {
    std::mt19937 random;
    for (const size_t size : {1, 2, 3, 4, 10, 11, 12, 100, 3000}) {
        // With one distinct value all elements are equal, and with three the long vectors are full
        // of duplicates.
        for (const int distinct : {1, 3, 10000}) {
            std::vector<int> values(size);
            for (int& value : values) value = static_cast<int>(random() % distinct);
            std::vector<int> expected = values;
            if (size > 2) std::sort(expected.begin() + 1, expected.end() - 1);
            SortInner(values, std::minus());
            EXPECT_EQ(values, expected);
        }
    }
}

TEST(SortIndexed, AComparisonThatIsNoOrderLosesNothing) {
    std::mt19937 random;
    const std::function<int(int, int)> comparisons[] = {
        [](int, int) { return -1; },
        [](int, int) { return 1; },
        [&](int, int) { return static_cast<int>(random() % 3) - 1; },
    };
    // The values are all different, so one that was lost or doubled shows up in the permutation
    // check.
    std::vector<int> all(500);
    std::iota(all.begin(), all.end(), 0);
    for (const auto& compare : comparisons) {
        std::vector<int> values = all;
        SortInner(values, compare);
        EXPECT_TRUE(values.front() == all.front() && values.back() == all.back());
        EXPECT_TRUE(std::ranges::is_permutation(values, all));
    }
}

// McIlroy's adversary settles the values as late as it can, so that every pivot turns out to be among the smallest.
TEST(SortIndexed, TheWorstInputTakesNLogNSteps) {
    // The count is 2 to the 13th, so n log n is 8192 * 13 and the limit below is 532,480
    // comparisons. A quadratic sort would need millions.
    constexpr int kCount = 1 << 13;
    constexpr int kUnsettled = kCount;
    std::vector<int> items(kCount);
    std::iota(items.begin(), items.end(), 0);
    std::vector<int> ranks(kCount, kUnsettled);
    int settled = 0;
    int likelyPivot = 0;
    int steps = 0;
    SortInner(items, [&](int a, int b) {
        ++steps;
        // An unsettled item ranks above every settled one. When two of them meet, one must get the
        // next rank, the likely pivot if it is there. Later ranks are larger still, so no earlier
        // answer is contradicted.
        if (ranks[a] == kUnsettled && ranks[b] == kUnsettled) ranks[a == likelyPivot ? a : b] = settled++;
        if (ranks[a] == kUnsettled || ranks[b] == kUnsettled) likelyPivot = ranks[a] == kUnsettled ? a : b;
        return ranks[a] - ranks[b];
    });
    EXPECT_LT(steps, 5 * kCount * 13);
    // The sort moved the items while the ranks stayed with them, so the order is judged by the
    // final ranks.
    EXPECT_TRUE(std::ranges::is_sorted(items.begin() + 1, items.end() - 1, {}, [&](int item) { return ranks[item]; }));
}

TEST(CaseFold, NamesCompareByTheirFoldedUnsignedBytes) {
    const std::tuple<const char*, const char*, int> cases[] = {
        {"If", "IF", 0},     {"If", "IFX", -1}, {"b", "A", 1},        {"a", "_", -1},   {"\x8E", "\x83", 0},
        {"\xE9", "\x8F", 0}, {"\xF5", "i", 0},  {"\xE9", "\xEA", -1}, {"\x8A", "z", 1}, {"", "", 0},
    };
    // The swapped call must give the exact opposite, which also holds the results to -1, 0 and 1.
    // That "a" comes before "_" shows folding to upper case: 0x41 is below 0x5F, but 0x61 is not.
    for (const auto& [a, b, order] : cases) {
        EXPECT_EQ(CompareCountedNoCase(a, b), order) << a << ' ' << b;
        EXPECT_EQ(CompareNoCase(b, a), -order) << a << ' ' << b;
    }
    // A counted comparison goes on past a NUL and finds the difference in the third byte. A null
    // name sorts before an empty one.
    EXPECT_EQ(CompareCountedNoCase("a\0b"sv, "A\0C"sv), -1);
    EXPECT_EQ(CompareNoCase(nullptr, ""), -1);
    EXPECT_EQ(CompareNoCase(nullptr, nullptr), 0);
    EXPECT_EQ(CompareCase("a", "A"), 1);
    EXPECT_EQ(CompareCase("z", "\xE9"), -1);
    EXPECT_EQ(std::ranges::count_if(CaseFoldTable, [byte = 0](int folded) mutable { return folded != byte++; }), 56);
}

TEST(CaseFold, AMapFindsANameInAnyCase) {
    // Both keys fold to the same name, so the second is not inserted.
    const std::unordered_map<ScriptString, int, NoCaseHash, NoCaseEqual> names = {{"caf\x8E", 1}, {"CAF\x83", 2}};
    EXPECT_EQ(names.size(), 1u);
    EXPECT_TRUE(names.contains("Caf\x83"sv));
    EXPECT_FALSE(names.contains("cafe"));
}

TEST(Assertion, AFailureIsShownOnlyInCheckedBuildsAndStopsNothing) {
    Simulation machine;
    int evaluations = 0;
    QUILLET_ASSERT(++evaluations == 1);
    // This one fails, as the count is now 2. The expected message finds this line by counting back
    // four from its own, so the distance between them must stay the same.
    QUILLET_ASSERT(++evaluations == 1);
#ifdef NDEBUG
    EXPECT_EQ(machine.debugOutput, "");
#else
    EXPECT_EQ(machine.debugOutput, "failed assertion: CoreTest.cpp line " + std::to_string(__LINE__ - 4));
#endif
    // The condition is evaluated in both kinds of build, so its side effects do not depend on
    // NDEBUG.
    EXPECT_EQ(evaluations, 2);
}

}  // namespace
