// A call must cost the same however deep the stack has been before: the stack keeps what a deep recursion made, for as
// long as the run may go deep again, and gives it back once it has gone unused for a while.

#include <gtest/gtest.h>

#include <algorithm>

#include "compiler/Compiler.h"
#include "runtime/TacInterpreter.h"
#include "runtime/builtins/InterpretIntrinsics.h"
#include "tests/support/FailingAllocator.h"

namespace {

constexpr int kLaterCalls = 5'000'000;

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
    std::vector<size_t> LargeAllocations(const std::string& script, const std::string& expected) {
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
        return sizes;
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

    void Print(std::string_view text) override { printed += std::string(text) + "\n"; }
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
    std::vector<size_t> sizes = LargeAllocations(Script(250'000, 1, 20'000'000), "250000");
    std::erase_if(sizes, [](size_t size) { return size < (1 << 20); });
    const auto largest = std::ranges::max_element(sizes);
    ASSERT_NE(largest, sizes.end());
    const auto smallestAfter = std::min_element(largest, sizes.end());
    EXPECT_LT(*smallestAfter, *largest / 4) << "the run's memory should have shrunk from " << *largest;
}

// Calls `depth` deep with frames of nearly a kilobyte, then `laterDepth` deep with small ones, again and again: five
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

}  // namespace
