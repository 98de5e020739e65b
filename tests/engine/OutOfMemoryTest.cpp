// Makes each allocation fail in turn while MxScript takes, compiles and runs a script. In the sanitized build that is
// every string as well, and a leak fails the run.

#include "compiler/Compiler.h"
#include "engine/MxScript.h"
#include "host/Callback.h"
#include "platform/windows/Simulation.h"
#include "runtime/TacInterpreter.h"
#include "runtime/builtins/InterpretIntrinsics.h"
#include "tests/support/FailingAllocator.h"
#include "tests/support/HostTest.h"

namespace {

constexpr const char* kScript = R"(
Interface Named
  Function Name() As String
End Interface
Class Item
  Implements Named
  parts(1) As String
  extra As Variant
  New Event Made(n As Integer)
  Sub Item(n As Integer)
    parts(0) = Format(n, "000") + Input("?")
    extra = parts(0)
    Made n
  End Sub
  Sub Made(n As Integer) Handles Event
    parts(1) = ReplaceAll(parts(0), "0", "zero")
  End Sub
  Function Name() As String
    Return Uppercase(parts(1)) + extra.StringValue
  End Function
  Sub ~Item()
    Print Right(parts(0), 5)
  End Sub
End Class
Function Depth(n As Integer) As Integer
  If n > 0 Then
    Return Depth(n - 1) + 1
  End If
End Function
Dim items() As Item, grid(1, 1) As Double, one As Named, all As String, i As Integer
For i = 1 To 3
  items.Append New Item(i)
Next
Redim grid(300, 300)
For Each one In items
  all = all + one.Name
Next
Print Str(Len(all) + Depth(5000))
)";

constexpr const char* kOutput = "5048 001in 002in 003in ";

// Counts down to the allocation that fails.
int64_t allocationsLeft = 0;
bool laterOnesFail = false;

// The host's own allocations always succeed.
class AsHost {
public:
    ~AsHost() { allocationFails = suspended; }

private:
    decltype(allocationFails) suspended = std::exchange(allocationFails, nullptr);
};

std::string printed;
int errorCount = 0;

devhost::Heap& TheHeap() {
    return devhost::Host::Current().heap;
}

HostString OnInput(HostObject, HostString) {
    const AsHost asHost;
    return TheHeap().NewString("in");
}

void OnPrint(HostObject, HostString text) {
    const AsHost asHost;
    printed += std::string(HostStringText(text)) + ' ';
}

void OnError() {
    ++errorCount;
}

class OutOfMemoryTest : public HostTest, public testing::WithParamInterface<bool> {
protected:
    OutOfMemoryTest() {
        host.services.Offer("MOXIBuildString", [](const char* bytes, int32_t length) {
            const AsHost asHost;
            return TheHeap().NewString({bytes, static_cast<size_t>(length)});
        });
        host.services.Offer("PluginNewInstance", [](const char* name) {
            const AsHost asHost;
            return devhost::Host::Current().New(name).Release();
        });
        host.services.Offer("GetEventInstance", [](HostObject, int32_t identifier) {
            if (identifier == GetScriptEvent(ScriptEvent::Input).identifier) return Callback<OnInput>();
            return identifier == GetScriptEvent(ScriptEvent::Print).identifier ? Callback<OnPrint>() : OnError;
        });
        host.Enter([](ServiceResolver resolver) {
            static ServiceResolver hostResolver;
            hostResolver = resolver;
            SetServiceResolver([](const char* name) {
                const AsHost asHost;
                return hostResolver(name);
            });
            RegisterMxScriptClass();
        });
    }
};

TEST_P(OutOfMemoryTest, EveryFailureIsReportedAndHarmsNothing) {
    const devhost::Class& scriptClass = *host.FindClass("MxScript");
    const auto setSource = reinterpret_cast<void (*)(HostObject, int32_t, HostString)>(
        scriptClass.FindProperty("Source").definition.setter);
    const auto run = reinterpret_cast<void (*)(HostObject)>(scriptClass.FindMethod("Run", "").function);
    const HostStringRef source = HostStringRef::Adopt(host.heap.NewString(kScript));
    laterOnesFail = GetParam();

    int failedRuns = 0;
    for (int64_t failing = 0; failing == 0 || allocationsLeft < 0; ++failing) {
        const devhost::Object script = host.New("MxScript");
        printed.clear();
        errorCount = 0;
        allocationsLeft = failing;
        allocationFails = [](size_t) { return allocationsLeft-- == 0 || (laterOnesFail && allocationsLeft < 0); };
        setSource(script.Handle(), 0, source.Get());
        run(script.Handle());
        allocationFails = nullptr;

        // Some allocations are only for room to spare, and the run goes on without them.
        const bool failed = script.Get<int32_t>("State") == static_cast<int32_t>(ScriptState::Failed);
        ASSERT_EQ(errorCount, failed ? 1 : 0) << failing;
        ASSERT_EQ(printed, std::string(kOutput).substr(0, failed ? printed.size() : std::string::npos)) << failing;
        failedRuns += failed;
    }
    EXPECT_GT(failedRuns, 1000);
}

INSTANTIATE_TEST_SUITE_P(OnceOrFromThenOn, OutOfMemoryTest, testing::Bool());

class EngineCreationTest : public OutOfMemoryTest {};

TEST_F(EngineCreationTest, AnInstanceWithoutAnEngineFailsToRun) {
    const devhost::Class& scriptClass = *host.FindClass("MxScript");
    const devhost::Object script = host.New("MxScript");
    reinterpret_cast<void (*)(HostObject)>(scriptClass.destructor)(script.Handle());
    allocationFails = [](size_t) { return true; };
    reinterpret_cast<void (*)(HostObject)>(scriptClass.constructor)(script.Handle());
    allocationFails = nullptr;

    script.Set("Source", "Print \"never\"");
    script.Call("Run");
    EXPECT_EQ(script.Get<int32_t>("State"), static_cast<int32_t>(ScriptState::Failed));
}

// A loop that doubles a string, with memory for a megabyte of text at most. It ends early if the string is lost.
class StringMemoryTest : public testing::Test, private EngineInterface {
protected:
    RuntimeErrorCode ErrorOf(const std::string& doubling) {
        const std::string script = "Dim s, t As String\ns = \"aaaaaaaa\"\nWhile Len(s) > 0 And Len(s) < 2000000\n" +
                                   doubling + "\nWend\nPrint \"lost\"\n";
        const CompiledProgram compiled = CompileScript(script.c_str());
        EXPECT_TRUE(compiled.errors.IsEmpty());
        const auto decoded = MakeRef<DecodedProgram>(Decode(compiled, GetBuiltinLibrary()));
        allocationFails = [](size_t size) { return size > kMostText; };
        TacInterpreter(decoded, *this).ExecuteToEnd();
        allocationFails = nullptr;
        return error;
    }

private:
    static constexpr size_t kMostText = 1 << 20;

    void ReportRuntimeError(RuntimeErrorCode code, int32_t) override { error = code; }
    void Print(std::string_view text) override { ADD_FAILURE() << text; }

    RuntimeErrorCode error = {};
};

TEST_F(StringMemoryTest, AStringThatCannotBeMadeIsAnErrorAndNeverEmpty) {
    for (const char* making : {
             "s = s + s",
             "t = s + s\ns = t",
             "s = Uppercase(s + s)",
             "s = ReplaceAll(s, \"a\", \"aa\")",
             "s = s + Format(0, ReplaceAll(s, \"a\", \"0\"))",
         }) {
        EXPECT_EQ(ErrorOf(making), RuntimeErrorCode::AllocationFailed) << making;
    }
}

// A run that an error ends in a slice frees all that it made before the report. It gives back a megabyte in each slice,
// as a run that comes to its end does, unless it has run out of memory: then it frees everything at once, for the
// report may need some.
class SlicedFailureTest : public testing::Test, private EngineInterface {
protected:
    // The slices after the one that printed, up to the one that reported the error, of a run that holds 8 MB.
    int SlicesUpToTheReport(const std::string& failing) {
        const std::string script = "Dim a(2000000) As Integer, i As Integer\nPrint \"a\"\n" + failing + "\n";
        const CompiledProgram compiled = CompileScript(script.c_str());
        EXPECT_TRUE(compiled.errors.IsEmpty());
        TacInterpreter interpreter(MakeRef<DecodedProgram>(Decode(compiled, GetBuiltinLibrary())), *this);
        sliced = &interpreter;
        simulation.clock = 0;
        simulation.clockStep = 1;  // Each slice runs one stretch of the program, or gives back one piece.
        allocationFails = [](size_t size) { return size > kMostMemory; };
        for (slices = 0; interpreter.IsRunning() || slices == 0; ++slices) interpreter.ExecuteSlice(1);
        allocationFails = nullptr;
        return reportedIn - printedIn;
    }

    RuntimeErrorCode error = {};

private:
    static constexpr size_t kMostMemory = 64 << 20;

    void Print(std::string_view) override { printedIn = slices; }
    void ReportRuntimeError(RuntimeErrorCode code, int32_t) override {
        EXPECT_FALSE(sliced->IsRunning()) << "the run should have freed its memory";
        error = code;
        reportedIn = slices;
    }

    Simulation simulation;
    const TacInterpreter* sliced = nullptr;
    int slices = 0;
    int printedIn = -1;
    int reportedIn = -1;
};

TEST_F(SlicedFailureTest, AnErrorIsReportedOnceTheMemoryIsFreed) {
    EXPECT_GE(SlicesUpToTheReport("i = 1 \\ i"), 8);
    EXPECT_EQ(error, RuntimeErrorCode::DivisionByZero);
    EXPECT_LE(SlicesUpToTheReport("Redim a(20000000)"), 2);
    EXPECT_EQ(error, RuntimeErrorCode::AllocationFailed);
}

}  // namespace
