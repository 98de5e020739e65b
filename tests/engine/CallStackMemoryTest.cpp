// A call must cost the same however deep the stack has been before: the stack keeps what a deep recursion made, for as
// long as the run may go deep again, and gives it back once it has gone unused for a while.

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "compiler/Compiler.h"
#include "runtime/TacInterpreter.h"
#include "runtime/builtins/InterpretIntrinsics.h"
#include "tests/support/FailingAllocator.h"

namespace {

constexpr int kLaterCalls = 12'000'000;

// A recursion as deep as `depth`, `descents` times over, then a loop of `spins` turns without a call.
std::string Script(int depth, int descents, int spins) {
    return "Function R(n As Integer) As Integer\nIf n = 0 Then\nReturn 0\nEnd If\n"
           "Return R(n - 1) + 1\nEnd Function\n"
           "Dim i, total As Integer\nFor i = 1 To " +
           std::to_string(descents) + "\ntotal = total + R(" + std::to_string(depth) + ")\nNext\nFor i = 1 To " +
           std::to_string(spins) + "\nNext\nPrint Format(total, \"0\")\n";
}

class CallStackMemoryTest : public testing::Test, private EngineInterface {
protected:
    // The sizes of the run's allocations of a call stack's piece or more, in order. They are for records, segments
    // and the run's memory as it grows and shrinks: nothing else in these scripts is as large.
    std::vector<size_t> LargeAllocations(const std::string& script, const std::string& expected,
                                         bool withoutLines = true) {
        const CompiledProgram compiled = CompileScript(script.c_str());
        EXPECT_TRUE(compiled.errors.IsEmpty());
        const auto decoded = MakeRef<DecodedProgram>(Decode(compiled, GetBuiltinLibrary()));
        sizes.clear();
        sizes.reserve(kMostAllocations);  // So that keeping a size allocates nothing.
        printed.clear();
        allocationFails = [](size_t size) {
            if (size >= kSmallestPiece && sizes.size() < kMostAllocations) sizes.push_back(size);
            return false;
        };
        TacInterpreter(decoded, *this).ExecuteToEnd();
        allocationFails = nullptr;
        EXPECT_EQ(printed, expected + "\n");
        if (withoutLines) std::erase(sizes, 0);
        return sizes;
    }

    // The number of large allocations between one printed line and the next.
    std::vector<int> LargeAllocationsBetweenLines(const std::string& script, const std::string& expected) {
        LargeAllocations(script, expected, false);
        std::vector<int> counts = {0};
        for (const size_t size : sizes) size ? ++counts.back() : (counts.push_back(0), 0);
        return counts;
    }

    // The sizes to which the run's memory grows and shrinks, the only allocation here of this size or more. A piece of
    // records is smaller.
    std::vector<size_t> RunMemorySizes(const std::string& script, const std::string& expected) {
        std::vector<size_t> sizes = LargeAllocations(script, expected);
        std::erase_if(sizes, [](size_t size) { return size < kSmallestRunMemory; });
        return sizes;
    }

private:
    static constexpr size_t kSmallestPiece = 32 << 10;
    static constexpr size_t kSmallestRunMemory = 128 << 10;
    static constexpr size_t kMostAllocations = 100'000;

    // A line also marks its place among the allocations, with a size of 0.
    void Print(std::string_view text) override {
        printed += std::string(text) + "\n";
        if (sizes.size() < kMostAllocations) sizes.push_back(0);
    }
    void ReportRuntimeError(RuntimeErrorCode code, int32_t line) override {
        ADD_FAILURE() << "error " << static_cast<int>(code) << " at line " << line;
    }

    static inline std::vector<size_t> sizes;
    std::string printed;
};

TEST_F(CallStackMemoryTest, DeepRecursionRepeatedMakesItsStackOnce) {
    constexpr int kDepth = 100'000;
    const size_t once = LargeAllocations(Script(kDepth, 2, 0), "200000").size();
    EXPECT_GT(once, 10) << "the stack should have needed many pieces";
    EXPECT_EQ(LargeAllocations(Script(kDepth, 20, 0), "2000000").size(), once);
}

TEST_F(CallStackMemoryTest, AStackThatWentDeepIsGivenBackWhileTheRunGoesOn) {
    // Only the run's memory, which grows to several megabytes, is reallocated to a megabyte or more.
    std::vector<size_t> sizes = LargeAllocations(Script(250'000, 1, 50'000'000), "250000");
    std::erase_if(sizes, [](size_t size) { return size < (1 << 20); });
    const auto largest = std::ranges::max_element(sizes);
    ASSERT_NE(largest, sizes.end());
    const auto smallestAfter = std::min_element(largest, sizes.end());
    EXPECT_LT(*smallestAfter, *largest / 4) << "the run's memory should have shrunk from " << *largest;
}

// Calls `depth` deep with frames of nearly a kilobyte, then `laterDepth` deep with small ones, again and again: twelve
// million calls, long enough for the stack to give back what they do not reach.
std::string TwoPhases(int depth, int laterDepth) {
    std::string big = "Function Big(n As Integer) As Integer\n";
    for (int i = 0; i < 100; ++i) big.append("Dim v").append(std::to_string(i)).append(" As Double\n");
    for (int i = 0; i < 100; ++i) big.append("v").append(std::to_string(i)).append(" = n\n");
    return big + "If n = 0 Then\nReturn 0\nEnd If\nReturn Big(n - 1) + 1\nEnd Function\n" +
           "Function Small(n As Integer) As Integer\nIf n = 0 Then\nReturn 0\nEnd If\nReturn Small(n - 1) + 1\n"
           "End Function\nDim i, total As Integer\ntotal = Big(" +
           std::to_string(depth) + ")\nFor i = 1 To " + std::to_string(kLaterCalls / laterDepth) +
           "\ntotal = total + Small(" + std::to_string(laterDepth) + ")\nNext\nPrint \"done\"\n";
}

// Each kind of piece goes by its own use. Records that the later calls reach keep no segment that they do not.
TEST_F(CallStackMemoryTest, CallsShortOfADeepPhaseKeepWhatTheyReachAndNoMore) {
    for (const int laterDepth : {4096, 5000, 30000}) {
        SCOPED_TRACE(laterDepth);
        const std::vector<size_t> alone = RunMemorySizes(TwoPhases(0, laterDepth), "done");
        const std::vector<size_t> sizes = RunMemorySizes(TwoPhases(20000, laterDepth), "done");
        const auto peak = std::ranges::max_element(sizes);
        ASSERT_NE(peak, sizes.end());
        EXPECT_GT(*peak, 16 << 20) << "the deep calls should have needed many segments";
        EXPECT_LE(*std::min_element(peak, sizes.end()), std::ranges::max(alone) + (1 << 20))
            << "the run's memory should have shrunk from " << *peak;
    }
}

// Deep calls with large frames and deep calls with small ones, then `between`, by default a loop of shallow calls long
// enough for the stack to give back what the deep calls made, and a line; all of it again and again. `prelude` comes
// first.
std::string DeepAgainAndAgain(int rounds, const std::string& prelude = "",
                              const std::string& between = "For i = 1 To 2000\ntotal = total + Small(1000)\nNext\n") {
    std::string big = "Function Big(n As Integer) As Integer\n";
    for (int i = 0; i < 100; ++i) big.append("Dim v").append(std::to_string(i)).append(" As Double\n");
    return big + "If n = 0 Then\nReturn 0\nEnd If\nReturn Big(n - 1) + 1\nEnd Function\n" +
           "Function Small(n As Integer) As Integer\nIf n = 0 Then\nReturn 0\nEnd If\nReturn Small(n - 1) + 1\n"
           "End Function\nDim r, i, total As Integer\n" +
           prelude + "For r = 1 To " + std::to_string(rounds) + "\ntotal = Big(5000) + Small(40000)\n" + between +
           "Print \"round\"\nNext\n";
}

// What DeepAgainAndAgain prints.
std::string RoundLines(int rounds) {
    std::string lines;
    for (int i = 0; i < rounds; ++i) lines += i ? "\nround" : "round";
    return lines;
}

// Giving pieces back and making them again costs page faults in proportion to their size. A run whose deep phases come
// back soon after its pieces went waits longer each time, until it keeps them: records, segments and all.
TEST_F(CallStackMemoryTest, PiecesMadeAgainSoonAreKeptAtLast) {
    constexpr int kRounds = 8;
    const std::vector<int> counts = LargeAllocationsBetweenLines(DeepAgainAndAgain(kRounds), RoundLines(kRounds));
    ASSERT_EQ(counts.size(), kRounds + 1);
    EXPECT_GT(counts[1], 0) << "the first shallow loop should have given pieces back, to be made again";
    EXPECT_EQ(std::accumulate(counts.begin() + 2, counts.end(), 0), 0) << testing::PrintToString(counts);
}

// The same, with work on strings in place of the shallow calls, counted for the time that it takes. Joins handle more
// than a billion bytes a round, in a tenth of a second or so: handling a byte takes far less than an instruction, so
// the deep phases come back soon. Reading one character of a long string takes far less still, though the run is
// charged for the whole string, and the stack never goes back in between.
TEST_F(CallStackMemoryTest, WorkOnStringsCountsForTheTimeItTakes) {
    constexpr int kRounds = 5;
    const std::string longString = "Dim t, u As String\nt = \"x\"\nWhile Len(t) < 1000000\nt = t + t\nWend\n";
    const struct {
        const char* name;
        const char* work;
        int firstRoundThatKeeps;
    } cases[] = {
        {"joins", "u = Left(t, 8192) + Left(t, 8192)", 3},
        {"reads", "u = Mid(t, i, 1)", 1},
    };
    for (const auto& [name, work, firstRoundThatKeeps] : cases) {
        SCOPED_TRACE(name);
        const std::string between = std::string("For i = 1 To 80000\n") + work + "\nNext\n";
        const std::vector<int> counts =
            LargeAllocationsBetweenLines(DeepAgainAndAgain(kRounds, longString, between), RoundLines(kRounds));
        ASSERT_EQ(counts.size(), kRounds + 1);
        if (firstRoundThatKeeps > 1) {
            EXPECT_GT(counts[1], 0) << "the first work should have let pieces go back";
        }
        EXPECT_EQ(std::accumulate(counts.begin() + firstRoundThatKeeps, counts.end(), 0), 0)
            << testing::PrintToString(counts);
    }
}

}  // namespace
