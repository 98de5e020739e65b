#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>

#include "bench/Timing.h"
#include "devhost/File.h"
#include "devhost/ScriptRun.h"
#include "platform/windows/Simulation.h"

namespace {

using namespace devhost;
namespace fs = std::filesystem;

constexpr int kRounds = 3;
constexpr int32_t kShortestSlice = 1;

// Compiles and runs a script, and gives what it printed.
std::string RunScript(const std::string& source, std::optional<int32_t> slice = {}) {
    std::string output;
    const Object script = Host::Current().New("MxScript");
    script.On("Print", [&](const std::string& text) { output += text + '\n'; });
    script.Set("Source", source);
    if (!RunToEnd(script, slice)) throw Error("a script did not finish");
    return output;
}

std::string RunLua(const fs::path& file) {
    FILE* pipe = popen(("lua5.4 " + file.string()).c_str(), "r");
    if (!pipe) throw Error("cannot start lua5.4");
    std::string output;
    for (int byte; (byte = std::fgetc(pipe)) != EOF;) output += static_cast<char>(byte);
    if (pclose(pipe) != 0) throw Error("lua5.4 failed on " + file.string());
    return output;
}

// Each script in the current folder that has a twin for Lua.
std::set<fs::path> TwinnedScripts() {
    std::set<fs::path> scripts;
    for (const fs::directory_entry& entry : fs::directory_iterator(".")) {
        if (entry.path().extension() == ".lua") scripts.insert(entry.path().filename().replace_extension(".bas"));
    }
    if (scripts.empty()) throw Error("there are no scripts here; run this in bench/");
    return scripts;
}

void CompareWithLua() {
    const std::set<fs::path> scripts = TwinnedScripts();
    double wholeMean = 1, slicedMean = 1, luaMean = 1;
    for (const fs::path& file : scripts) {
        const std::string source = ReadFile(file);
        double whole = INFINITY, sliced = INFINITY, lua = INFINITY;
        for (int round = 0; round < kRounds; ++round) {
            std::string wholeOutput, slicedOutput, luaOutput;
            TimeRound(lua, 1, [&] { luaOutput = RunLua(fs::path(file).replace_extension(".lua")); });
            TimeRound(whole, 1, [&] { wholeOutput = RunScript(source); });
            TimeRound(sliced, 1, [&] { slicedOutput = RunScript(source, kShortestSlice); });
            if (wholeOutput != luaOutput || slicedOutput != luaOutput) throw Error(file.string() + ": results differ");
        }
        PrintRow(file.string(), whole, "Lua", lua, 2.0);
        PrintRow(file.string() + " in slices", sliced, "our Run", whole, 1.2);
        wholeMean *= std::pow(whole, 1.0 / scripts.size());
        slicedMean *= std::pow(sliced, 1.0 / scripts.size());
        luaMean *= std::pow(lua, 1.0 / scripts.size());
    }
    PrintRow("The scripts' geometric mean", wholeMean, "Lua", luaMean, 1.0);
    PrintRow("The same in slices", slicedMean, "our Run", wholeMean, 1.2);
}

// `descents` calls of a Function that calls itself until it is `depth` deep. It prints the number of calls.
std::string Recursion(int depth, int descents) {
    return "Function R(n As Integer, top As Integer) As Integer\nDim a, b, c, d As Double\nDim s As String\n"
           "If n = top Then\nReturn 1\nEnd If\nReturn R(n + 1, top) + 1\nEnd Function\n"
           "Dim i, calls As Integer\nFor i = 1 To " +
           std::to_string(descents) + "\ncalls = calls + R(1, " + std::to_string(depth) +
           ")\nNext\nPrint Format(calls, \"0\")\n";
}

// A call costs the same however deep the stack has gone before, also when it goes that deep again and again.
void CompareDeepCalls() {
    constexpr int kDeep = 200'000, kShallow = 2'000, kDescents = 40;
    const std::string deep = Recursion(kDeep, kDescents);
    const std::string shallow = Recursion(kShallow, kDeep / kShallow * kDescents);
    const std::string calls = std::to_string(kDeep * kDescents) + "\n";
    double deepTime = INFINITY, shallowTime = INFINITY, slicedTime = INFINITY;
    for (int round = 0; round < kRounds; ++round) {
        std::string deepOutput, shallowOutput, slicedOutput;
        TimeRound(shallowTime, 1, [&] { shallowOutput = RunScript(shallow); });
        TimeRound(deepTime, 1, [&] { deepOutput = RunScript(deep); });
        TimeRound(slicedTime, 1, [&] { slicedOutput = RunScript(deep, kShortestSlice); });
        if (deepOutput != calls || shallowOutput != calls || slicedOutput != calls) {
            throw Error("the recursion made a wrong number of calls");
        }
    }
    PrintRow("Calls 200,000 deep, 40 times over", deepTime, "2,000 deep", shallowTime, 1.2);
    PrintRow("The same in slices", slicedTime, "our Run", deepTime, 1.2);
}

// A long script is made of numbered copies of these twenty lines. Each copy adds 3 to `total`.
constexpr int kLinesPerCopy = 20;
constexpr std::string_view kDeclarations = R"(Class Counter#
  count As Integer
  Sub Add(amount As Integer)
    count = count + amount
  End Sub
End Class
Function Label#(n As Integer) As String
  If n > 1 Then
    Return "many " + Str(n)
  End If
  Return "one"
End Function
Dim counter#a As Counter#
)";
constexpr std::string_view kStatements = R"(counter#a = New Counter#
For i = 1 To 2
  counter#a.Add i
Next
If Label#(counter#a.count) = "many 3" Then
  total = total + counter#a.count
End If
)";

std::string NumberedCopies(std::string_view lines, int copies) {
    std::string text;
    for (int copy = 0; copy < copies; ++copy) {
        for (const char letter : lines) text += letter == '#' ? std::to_string(copy) : std::string(1, letter);
    }
    return text;
}

// The best of so many runs in a row.
double TimeLongScript(int lineCount, int runs) {
    const int copies = lineCount / kLinesPerCopy;
    const std::string source = "Dim i, total As Integer\n" + NumberedCopies(kDeclarations, copies) +
                               NumberedCopies(kStatements, copies) + "Print Str(total)\n";
    double best = INFINITY;
    for (int run = 0; run < runs; ++run) {
        TimeRound(best, 1, [&] {
            if (std::stoi(RunScript(source)) != 3 * copies) throw Error("the long script gave a wrong total");
        });
    }
    return best;
}

// In a copy of this process, so that no run leaves memory and caches warm for the next.
double TimeFirstRun(int lineCount) {
    int ends[2];
    if (pipe(ends) != 0) throw Error("cannot make a pipe");
    std::fflush(stdout);
    double time = 0;
    if (fork() == 0) {
        time = TimeLongScript(lineCount, 1);
        _exit(write(ends[1], &time, sizeof time) != sizeof time);
    }
    close(ends[1]);
    const bool answered = read(ends[0], &time, sizeof time) == sizeof time;
    close(ends[0]);
    wait(nullptr);
    if (!answered) throw Error("the long script could not be timed");
    return time;
}

void CompareLengths() {
    constexpr int kShort = 10'000, kLong = 100'000, kRuns = 7;
    double shorter = INFINITY, longer = INFINITY;
    for (int run = 0; run < kRuns; ++run) {
        shorter = std::min(shorter, TimeFirstRun(kShort));
        longer = std::min(longer, TimeFirstRun(kLong));
    }
    PrintRow("Compiling and running 100,000 lines", longer, "10,000 lines", shorter, 15.0);
    shorter = TimeLongScript(kShort, kRuns);
    PrintRow("The same, over and over in one process", TimeLongScript(kLong, kRuns), "10,000 lines", shorter, 15.0);
}

// The peak is that of the whole process so far, so this comes first.
void MeasureMemory() {
    constexpr double kKibibytesPerMebibyte = 1024;
    if (RunScript(ReadFile("memory.bas")) != "5000000\n") throw Error("memory.bas gave a wrong count");
    rusage usage;
    getrusage(RUSAGE_SELF, &usage);
    std::printf("| Five million each of objects, strings, arrays and Variants | %.1f MiB at the peak | | | 32 MiB |\n",
                usage.ru_maxrss / kKibibytesPerMebibyte);
}

// A double-byte locale is read when Quillet is loaded, so each locale gets a host of its own.
double TimeInLocale(Simulation::Locale locale, const std::string& source, std::string& output) {
    Simulation machine;
    machine.locale = locale;
    Host host;
    host.Load("Quillet");
    double time = INFINITY;
    TimeRound(time, 1, [&] { output = RunScript(source); });
    return time;
}

// Searches of 1.5 MB of text, a third of its characters double-byte, in the Japanese locale beside the same bytes in
// English, where each byte is a character. A search in upper case converts only as much of the text as it reads, and
// all the searches of CountFields convert it once between them.
void CompareDoubleByteSearches() {
    constexpr std::string_view kText = R"(Dim t As String
Dim i, n As Integer
t = "ab" + ChrB(&H82) + ChrB(&HA0) + "cd" + ChrB(&H82) + ChrB(&HA0) + "e," + ChrB(&H82) + ChrB(&HA0)
For i = 1 To 17
  t = t + t
Next
)";
    const std::tuple<const char*, const char*, double> searches[] = {
        {"1,000 InStr near the start", "For i = 1 To 1000\n  n = n + InStr(t, \"B\")\nNext\n", 2.0},
        {"10 CountFields", "For i = 1 To 10\n  n = n + CountFields(t, \",\")\nNext\n", 20.0},
    };
    for (const auto& [name, loop, atMost] : searches) {
        const std::string source = std::string(kText) + loop + "Print Str(n)\n";
        double english = INFINITY, japanese = INFINITY;
        for (int round = 0; round < kRounds; ++round) {
            std::string englishOutput, japaneseOutput;
            english = std::min(english, TimeInLocale(Simulation::Locale::English, source, englishOutput));
            japanese = std::min(japanese, TimeInLocale(Simulation::Locale::Japanese, source, japaneseOutput));
            if (japaneseOutput != englishOutput) throw Error(std::string(name) + ": results differ");
        }
        PrintRow(std::string(name) + " of 1.5 MB, a third double-byte, in Japanese", japanese, "English", english,
                 atMost);
    }
}

void Compare() {
    {
        Host host;
        host.Load("Quillet");
        MeasureMemory();
        CompareLengths();
        CompareWithLua();
        CompareDeepCalls();
    }
    CompareDoubleByteSearches();
}

}  // namespace

int main() {
    return RunBenchmark("bench_scripts", Compare);
}
