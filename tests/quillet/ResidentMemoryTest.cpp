// A run that gives its memory back over slices must leave the host's process no larger than a run freed at once. The
// host's own allocations between the slices come to lie among what the run frees, so the C library's free lists hold
// more of it than after a whole run.

#include <unistd.h>

#include <fstream>

#include "tests/quillet/QuilletTest.h"

namespace {

// In bytes.
size_t ResidentMemory() {
    std::ifstream statm("/proc/self/statm");
    size_t size = 0, resident = 0;
    statm >> size >> resident;
    return resident * static_cast<size_t>(sysconf(_SC_PAGESIZE));
}

size_t ResidentAfter(const std::string& source, bool inSlices) {
    const Script script(source);
    inSlices ? script.RunInSlices() : (script.Run(), 0);
    return ResidentMemory();
}

// The real clock runs here, as it does in a host.
class ResidentMemoryTest : public HostTest {
protected:
    ResidentMemoryTest() { host.Load("Quillet"); }

    Simulation simulation;  // Only for the debugger's output: its clock is not set.
};

// A string kept in each of 400,000 calls, which end or fail at the deepest. Sliced runs come first: once whole runs
// have shaped the C library's heap, the sliced ones leave what they leave.
void ExpectSlicedRunsLeaveWhatWholeRunsLeave(const std::string& atTheBottom) {
    const std::string source =
        "Dim a(2) As Integer\nFunction Depth(n As Integer) As Integer\nDim s As String\n"
        "s = Str(n)\nIf n = 400000 Then\n" +
        atTheBottom + "\nEnd If\nReturn Depth(n + 1) + 1\nEnd Function\nPrint Str(Depth(1))\n";
    size_t sliced = 0, whole = 0;
    for (int run = 0; run < 3; ++run) sliced = std::max(sliced, ResidentAfter(source, true));
    for (int run = 0; run < 3; ++run) whole = ResidentAfter(source, false);
    EXPECT_LE(sliced, whole + whole / 10) << "bytes after sliced runs, against those after whole ones";
}

TEST_F(ResidentMemoryTest, AnEnd) {
    ExpectSlicedRunsLeaveWhatWholeRunsLeave("Return 0");
}

TEST_F(ResidentMemoryTest, AnError) {
    ExpectSlicedRunsLeaveWhatWholeRunsLeave("Return a(n)");
}

}  // namespace
