// A PartialRun of 1,000 microseconds must give the host back its thread soon after the clock has moved, however deep
// the script is in its calls or in the releases of a long chain, and whether it is going on, ending or failing.

#include <algorithm>
#include <chrono>
#include <ctime>
#include <set>
#include <sstream>

#include "tests/quillet/QuilletTest.h"

namespace {

// Work that once took a whole slice: a built-in call, a message, or the end of a run. A slice ends at the first move of
// a clock that moves each millisecond, and may then finish what it is doing.
constexpr int64_t kLongestSlice = 2000;
constexpr int32_t kSlice = 1000;

// In microseconds.
int64_t ProcessorTime() {
    return static_cast<int64_t>(std::clock()) * 1'000'000 / CLOCKS_PER_SEC;
}

int64_t WallTime() {
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::microseconds>(now).count();
}

int64_t Median(std::vector<int64_t> times) {
    std::ranges::sort(times);
    return times.empty() ? 0 : times[times.size() / 2];
}

// The slices of one run, in the order in which they came.
struct SlicedRun {
    std::vector<int64_t> wallTimes;
    std::vector<int64_t> processorTimes;  // A loaded machine lengthens only the others.
    Lines printed;
    std::vector<size_t> printedIn;  // The slice of each line.
    Lines errors;

    // How many slices printed the lines from `first` on.
    size_t SlicesThatPrinted(size_t first, size_t count) const {
        const std::set<size_t> slices(printedIn.begin() + first, printedIn.begin() + first + count);
        return slices.size();
    }
};

// The real clock runs here, as it does in a host.
class SliceTimeTest : public HostTest {
protected:
    SliceTimeTest() { host.Load("Quillet"); }

    static SlicedRun RunInSlices(const std::string& source, State end = kFinished) {
        SlicedRun run;
        Script script(source);
        script.object.On("Print", [&](const std::string& text) {
            run.printed.push_back(text);
            run.printedIn.push_back(run.wallTimes.size());
        });
        do {
            const int64_t wallStart = WallTime(), processorStart = ProcessorTime();
            script.PartialRun(kSlice);
            run.processorTimes.push_back(ProcessorTime() - processorStart);
            run.wallTimes.push_back(WallTime() - wallStart);
        } while (script.GetState() == kRunning);
        EXPECT_EQ(script.GetState(), end);
        run.errors = std::move(script.errors);
        return run;
    }

    static void ExpectShortSlices(const SlicedRun& run) {
        std::printf("%zu slices; the longest %lld us, %lld us of the processor; the median %lld us; the last %lld us\n",
                    run.wallTimes.size(), static_cast<long long>(std::ranges::max(run.wallTimes)),
                    static_cast<long long>(std::ranges::max(run.processorTimes)),
                    static_cast<long long>(Median(run.wallTimes)), static_cast<long long>(run.wallTimes.back()));
#if SLICE_TIMES_ARE_MEANINGFUL
        std::ostringstream tooLong;
        for (size_t i = 0; i < run.wallTimes.size(); ++i) {
            if (run.processorTimes[i] > kLongestSlice) tooLong << " " << i << ": " << run.processorTimes[i] << " us";
        }
        EXPECT_EQ(tooLong.str(), "") << "of " << run.wallTimes.size() << " slices";
#endif
    }

    Simulation simulation;  // Only for the debugger's output: its clock is not set.
};

TEST_F(SliceTimeTest, DeepRecursion) {
    const SlicedRun run = RunInSlices(
        "Function Depth(n As Integer) As Integer\n"
        "If n Mod 4096 = 0 Then\nPrint Str(n)\nEnd If\n"
        "If n = 400000 Then\nReturn 0\nEnd If\n"
        "Return Depth(n + 1) + 1\n"
        "End Function\n"
        "Print Str(Depth(1))");
    ASSERT_EQ(run.errors, Lines{});
    ASSERT_EQ(run.printed.size(), 400000 / 4096 + 1);
    EXPECT_EQ(run.printed.front(), "4096");
    EXPECT_EQ(run.printed.back(), "399999");
    EXPECT_GT(run.SlicesThatPrinted(0, run.printed.size()), 1) << "the calls ran in one slice";
    ExpectShortSlices(run);
}

// An error ends a run with all that its calls made, however deep they are. The error is reported once the last of it
// has gone, and the slices that give it back are short.
std::string CallsThatFail(const std::string& atTheBottom, const std::string& afterThem) {
    return "Dim a(2) As Integer, i As Integer\n"
           "Function Depth(n As Integer) As Integer\nIf n = 400000 Then\n" +
           atTheBottom + "\nEnd If\nReturn Depth(n + 1) + 1\nEnd Function\ni = Depth(1)\nPrint Str(i)\n" + afterThem;
}

TEST_F(SliceTimeTest, AnErrorDeepInTheCalls) {
    const SlicedRun run = RunInSlices(CallsThatFail("Return a(n)", ""), kFailed);
    EXPECT_EQ(run.printed, Lines{});
    EXPECT_EQ(run.errors, Lines{"runtime error: OutOfBoundsException at line 3"});
    ExpectShortSlices(run);
}

TEST_F(SliceTimeTest, AnErrorAfterDeepCalls) {
    const SlicedRun run = RunInSlices(CallsThatFail("Return 0", "i = 5\na(i) = 1"), kFailed);
    EXPECT_EQ(run.printed, Lines{"399999"});
    EXPECT_EQ(run.errors, Lines{"runtime error: OutOfBoundsException at line 11"});
    ExpectShortSlices(run);
}

// The stack grows to its limit, of 96 MB.
TEST_F(SliceTimeTest, AnEndlessRecursion) {
    const SlicedRun run = RunInSlices("Sub S(n As Integer)\nS n + 1\nEnd Sub\nS 1", kFailed);
    EXPECT_EQ(run.errors, Lines{"runtime error: stackOverflowException at line 2"});
    ExpectShortSlices(run);
}

TEST_F(SliceTimeTest, ALongChainOfDestructors) {
    const SlicedRun run = RunInSlices(
        "Class Node\nlink As Node\nnumber As Integer\n"
        "Sub ~Node()\nIf number Mod 50000 = 0 Then\nPrint Str(number)\nEnd If\nEnd Sub\nEnd Class\n"
        "Sub Build()\nDim head, fresh As Node, i As Integer\n"
        "For i = 1 To 300000\nfresh = New Node\nfresh.number = i\nfresh.link = head\nhead = fresh\nNext\n"
        "End Sub\nBuild\nPrint \"released\"");
    ASSERT_EQ(run.errors, Lines{});
    ASSERT_EQ(run.printed, (Lines{"300000", "250000", "200000", "150000", "100000", "50000", "released"}));
    EXPECT_GT(run.SlicesThatPrinted(0, 6), 1) << "the destructors ran in one slice";
    ExpectShortSlices(run);
}

}  // namespace
