// The class as an application sees it: its records, states, slices and events.

#include "engine/MxScript.h"
#include "tests/quillet/QuilletTest.h"

namespace {

using namespace std::string_literals;

const std::string kTwoPrints = "Print \"a\"\nPrint \"b\"";
// Each compile of this one line reports two errors. Compile errors count lines from 1.
const std::string kTwoCompileErrors = "DebugPrint 1 And 2";
const std::string kPrintThenFail = "Print \"a\"\nPrint Str(1 \\ 0)";

// These tests load the plug-in themselves, because the host's version has to be set before that.
class RegistrationTest : public HostTest {};

TEST_F(RegistrationTest, DeclaresTheClass) {
    host.version = 3.5;
    host.Load("Quillet");
    EXPECT_EQ(host.pluginVersion, 5);
    ASSERT_EQ(host.RegisteredNames(), Lines{"MxScript"});

    const devhost::Class& record = *host.FindClass("MxScript");
    // An accessor is missing, the host's marker for reading or writing the field directly, or a
    // function of the plug-in. Source needs a setter function, since assigning it also discards a
    // paused run.
    const auto access = [](HostFunction f) { return !f ? " none" : f == DirectAccess() ? " direct" : " function"; };
    Lines members;
    for (const PropertyDefinition& property : record.properties) {
        members.push_back(property.name + " As "s + property.type + " " + std::to_string(property.flags) +
                          access(property.getter) + access(property.setter));
    }
    for (const MethodDefinition& method : record.methods) members.push_back(method.declaration);
    for (const EventDefinition& event : record.events) members.push_back(event.declaration);
    // The order counts too: properties, then methods, then events, each in the order of
    // registration.
    EXPECT_EQ(members, (Lines{
                           "State As Integer 2 direct direct",
                           "CurrentLineNumber As Integer 2 direct none",
                           "Source As String 0 direct function",
                           "EncodingFont As String 0 direct direct",
                           "Run()",
                           "PartialRun(millisec As Integer)",
                           "Reset()",
                           "Precompile()",
                           "Input(prompt As String) As String",
                           "Print(msg As String)",
                           "CompilerError(line As Integer, errorNumber As Integer, errorMsg As String)",
                           "RuntimeError(line As Integer, error As RuntimeException)",
                       }));
}

TEST_F(RegistrationTest, AnOlderHostGetsNoClass) {
    // Just below the 3.5 that is enough in the test above.
    host.version = 3.4999;
    host.Load("Quillet");
    EXPECT_EQ(host.RegisteredNames(), Lines{});
}

// These hosts are not checked for leaks: without its services, the plug-in cannot keep the counts right.
TEST(MissingServiceTest, NothingIsRegisteredWithoutTheVersionOrTheRegistry) {
    for (const char* service : {"MOXIGetMXVersion", "PluginRegisterClass"}) {
        devhost::Host host;
        host.withheldServices = {service};
        host.Load("Quillet");
        EXPECT_EQ(host.RegisteredNames(), Lines{}) << service;
    }
}

TEST(MissingServiceTest, ScriptsRunWithoutAnyOneOfTheOthers) {
    // A row that gives just a service expects the normal outcome from the defaults. Without
    // MOXIBuildString the printed text arrives empty, without PluginNewInstance the error event
    // carries nil, and without GetEventInstance no event reaches the handlers.
    const struct {
        const char* service;
        Lines printed = {"a"};
        Lines errors = {"runtime error: RuntimeException at line 1"};
    } cases[] = {
        {"RegisterPluginVersion"},
        {"MOXILockString"},
        {"MOXIUnlockString"},
        {"MOXILockObject"},
        {"MOXIUnlockObject"},
        {"MOXIBuildString", {""}},
        {"PluginNewInstance", {"a"}, {"runtime error: nil at line 1"}},
        {"GetEventInstance", {}, {}},
    };
    for (const auto& [service, printed, errors] : cases) {
        SCOPED_TRACE(service);
        devhost::Host host;
        host.withheldServices = {service};
        host.Load("Quillet");
        Script script("Print Input(\"?\")\nPrint Str(1 \\ 0)");
        script.answers = {"a"};
        script.Run();
        EXPECT_EQ(script.printed, printed);
        EXPECT_EQ(script.errors, errors);
        // The state tells of the failure even where no event could.
        EXPECT_EQ(script.GetState(), kFailed);
    }
}

class MxScriptTest : public QuilletTest {
protected:
    // Counts to three with a long pause before each number.
    const std::string kSlowCount =
        "Dim n, i As Integer\nWhile n < 3\nFor i = 1 To 1000000\nNext\nn = n + 1\nPrint Str(n)\nWend";

    // Leaves the script paused in the long loop between the first number and the second. A failed
    // ASSERT here returns from this helper and not from the test that called it.
    static void PauseAfterFirstPrint(Script& script) {
        script.printed.clear();
        // The state is checked as well, so that a script that ends without printing fails the
        // assertions below instead of looping forever.
        do {
            script.PartialRun(1);
        } while (script.printed.empty() && script.GetState() == kRunning);
        ASSERT_EQ(script.printed, Lines{"1"});
        ASSERT_EQ(script.GetState(), kRunning);
    }
};

TEST_F(MxScriptTest, WithoutSourceRunFinishesAndPartialRunDoesNot) {
    const devhost::Object script = host.New("MxScript");
    EXPECT_EQ(script.Get<std::string>("Source"), "");
    script.Call("Precompile");
    EXPECT_EQ(script.Get<int32_t>("State"), kIdle);
    script.Call("Run");
    EXPECT_EQ(script.Get<int32_t>("State"), kFinished);
    script.Call("PartialRun", 1000);
    // A Source that was never assigned differs from one that was assigned empty text: here
    // PartialRun leaves the state at Running, and after the assignment below it finishes.
    EXPECT_EQ(script.Get<int32_t>("State"), kRunning);
    script.Set("Source", "");
    script.Call("PartialRun", 1000000);
    EXPECT_EQ(script.Get<int32_t>("State"), kFinished);
}

TEST_F(MxScriptTest, KeepsAndReleasesItsStrings) {
    Script script(kTwoPrints);
    script.object.Set("EncodingFont", "first");
    script.object.Set("EncodingFont", "second");
    EXPECT_EQ(script.object.Get<std::string>("EncodingFont"), "second");

    // Source = Source, when the property holds the only reference.
    const auto [source, offset] = script.object.GetClass().FindProperty("Source");
    // Copying the handle's bytes takes no reference, so the setter receives the string while the
    // property holds the only one. A setter that released the old value before it locked the new
    // one would free the text it is about to store.
    HostString held;
    std::memcpy(&held, &script.object.GetInstance().memory[offset], sizeof held);
    reinterpret_cast<void (*)(HostObject, int32_t, HostString)>(source.setter)(script.object.Handle(), source.param,
                                                                               held);
    script.Run();
    EXPECT_EQ(script.object.Get<std::string>("Source"), kTwoPrints);
    EXPECT_EQ(script.printed, (Lines{"a", "b"}));
    EXPECT_EQ(script.object.Get<int32_t>("CurrentLineNumber"), 0);
}

// The strings that the host is asked to unlock while an instance is destroyed, each with whether the instance still
// had its engine then.
struct Teardown {
    // The address of the engine field in the instance under test. While it is null, unlocks are
    // passed on without being recorded.
    static inline HostScriptEngine* const* engine = nullptr;
    static inline Lines unlocks;

    // Takes the place of the host's service. It reads the text before it passes the call on,
    // because that unlock may free the string.
    static void UnlockString(HostString string) {
        if (engine) unlocks.push_back(std::string(HostStringText(string)) + (*engine ? " +engine" : " -engine"));
        devhost::Host::Current().heap.Unlock(string);
    }
};

TEST_F(MxScriptTest, TheDestructorUnlocksTheSourceThenDeletesTheEngineThenUnlocksTheFont) {
    host.services.Offer("MOXIUnlockString", Teardown::UnlockString);
    {
        Script script(kSlowCount);
        script.object.Set("EncodingFont", "font");
        PauseAfterFirstPrint(script);
        const size_t source = script.object.GetClass().FindProperty("Source").fieldOffset;
        // The property's offset is that of the source field within the instance, so taking away
        // the field's place in MxScriptData leads back to the start of the data.
        const std::byte* data = &script.object.GetInstance().memory[source - offsetof(MxScriptData, source)];
        // Set last in the block, so that the strings unlocked before the destructor runs are not
        // recorded. The paused run makes sure that there is an engine to delete.
        Teardown::engine = reinterpret_cast<HostScriptEngine* const*>(data + offsetof(MxScriptData, engine));
    }
    Teardown::engine = nullptr;
    EXPECT_EQ(Teardown::unlocks, (Lines{kSlowCount + " +engine", "font -engine"}));
}

TEST_F(MxScriptTest, EveryRunStartsAfresh) {
    Script script("Class C\nn As Integer\nEnd Class\nDim x As C, n As Integer\nx = New C\nn = n + 1\nPrint Str(n)");
    script.object.Call("Precompile");
    EXPECT_EQ(script.GetState(), kIdle);
    EXPECT_EQ(script.printed, Lines{});
    script.Run();
    script.object.Call("Precompile");
    // Precompile reports no new state when the program is compiled already: it was Idle after the
    // first call and stays Finished after this one.
    EXPECT_EQ(script.GetState(), kFinished);
    script.RunInSlices();
    // The application may write State directly, but the value does not steer the next run, which
    // sets it anew.
    script.object.Set("State", 77);
    script.Run();
    // The global n is 0 at each start. Had it been kept, the three runs would print 1, 2 and 3.
    EXPECT_EQ(script.printed, (Lines{"1", "1", "1"}));
    EXPECT_EQ(script.GetState(), kFinished);
}

TEST_F(MxScriptTest, AFailedCompileIsRepeatedUntilTheSourceChanges) {
    Script script(kTwoCompileErrors);
    Lines reports;
    script.object.On("CompilerError", [&](int32_t line, int32_t number, const std::string& message) {
        reports.push_back(std::to_string(line) + " " + std::to_string(number) + " " + message);
    });
    script.object.Call("Precompile");
    EXPECT_EQ(script.GetState(), kFailed);
    script.Run();
    EXPECT_EQ(script.GetState(), kFailed);
    script.PartialRun(1000);
    EXPECT_EQ(script.GetState(), kFailed);
    // Precompile, Run and PartialRun each compile again, and each compile reports two errors: 3
    // times 2 is 6.
    EXPECT_EQ(reports, Lines(6, "1 13 Error found while compiling"));

    script.object.Set("Source", kTwoPrints);
    EXPECT_EQ(script.GetState(), kIdle);
    script.Run();
    EXPECT_EQ(script.printed, (Lines{"a", "b"}));
}

TEST_F(MxScriptTest, ACompileThatStopsInsideAClassLeavesNothingBehind) {
    // The text breaks off inside a call, a Select Case, a function and a class, all of them still
    // open. The script below uses x and C again as other kinds of names, which would clash with
    // anything left over.
    Script broken("Dim x As String\nClass C\nFunction F() As String\nSelect Case 1\nCase 1\nPrint (x,");
    broken.Run();
    EXPECT_EQ(broken.errors, Lines{"compile error: 1 at line 6"});
    simulation->debugOutput.clear();
    EXPECT_EQ(Output("Dim x As Integer\nSub C()\nx = 1\nEnd Sub\nC\nPrint Str(x)"), Lines{"1"});
}

TEST_F(MxScriptTest, ARuntimeErrorEndsTheRunAndTheNextOneStartsAgain) {
    Script script(kPrintThenFail);
    script.RunInSlices();
    // The first run has failed by now, and this call starts the program from the top, so both the
    // print and the error come twice.
    script.RunInSlices();
    EXPECT_EQ(script.printed, (Lines{"a", "a"}));
    EXPECT_EQ(script.errors, Lines(2, "runtime error: RuntimeException at line 1"));
    EXPECT_EQ(script.GetState(), kFailed);
}

TEST_F(MxScriptTest, HandlersAreOptional) {
    const devhost::Object script = host.New("MxScript");
    const std::pair<std::string, State> cases[] = {
        {"Print Str(1 \\ (1 - Len(Input(\"?\"))))", kFinished},
        {kTwoCompileErrors, kFailed},
        {kPrintThenFail, kFailed},
    };
    for (const auto& [source, state] : cases) {
        script.Set("Source", source);
        script.Call("Run");
        EXPECT_EQ(script.Get<int32_t>("State"), state) << source;
    }
}

TEST_F(MxScriptTest, PrintAndInputCarryAnyBytes) {
    Script script("Print Input(\"a\" + ChrB(0) + ChrB(255))");
    // The result has 303 bytes, most of them NUL, so the text has to travel with a length that is
    // wider than a byte.
    script.object.On("Input", [](const std::string& prompt) { return prompt + std::string(300, '\0'); });
    script.Run();
    EXPECT_EQ(script.printed, Lines{"a\0\xFF"s + std::string(300, '\0')});
}

TEST_F(MxScriptTest, APausedRunSurvivesResetAndPrecompile) {
    Script script(kSlowCount);
    PauseAfterFirstPrint(script);
    script.object.Call("Reset");
    script.object.Call("Precompile");
    EXPECT_EQ(script.GetState(), kIdle);
    // The state says Idle, yet the run is still there, and this slice resumes it.
    script.PartialRun(1);
    EXPECT_EQ(script.GetState(), kRunning);
    script.Run();
    // The 1 was printed before the pause. A restart would have printed it a second time.
    EXPECT_EQ(script.printed, (Lines{"1", "2", "3"}));
    EXPECT_EQ(script.GetState(), kFinished);
}

TEST_F(MxScriptTest, AssigningSourceDiscardsAPausedRun) {
    Script script(kSlowCount);
    PauseAfterFirstPrint(script);
    script.object.Set("Source", kSlowCount);
    EXPECT_EQ(script.GetState(), kIdle);
    // The same text counts as a new source. The helper expects 1 as the next output, where the old
    // run would have gone on with 2.
    PauseAfterFirstPrint(script);
}

TEST_F(MxScriptTest, PausedRunsAreIndependent) {
    Script first(kSlowCount);
    Script second(kSlowCount);
    PauseAfterFirstPrint(first);
    PauseAfterFirstPrint(second);
    first.Run();
    EXPECT_EQ(first.printed, (Lines{"1", "2", "3"}));
    EXPECT_EQ(second.printed, Lines{"1"});
}

TEST_F(MxScriptTest, ARunDiscardedWhilePausedCallsNoDestructor) {
    Script script(
        "Class C\nlink As C\ntext(1) As String\nSub ~C()\nPrint \"never\"\nEnd Sub\nEnd Class\n"
        "Sub Spin(x As C)\nx.link = x\nx.text(1) = Str(1)\nDo\nLoop\nEnd Sub\nDim y As C\ny = New C\nSpin New C");
    script.PartialRun(1000000);
    EXPECT_EQ(script.GetState(), kRunning);
    // Ends the instance in the middle of Spin, with two objects alive, one of them linked to
    // itself. No code of the script may run at this point, so ~C stays silent.
    script.object = {};
    EXPECT_EQ(script.printed, Lines{});
}

TEST_F(MxScriptTest, ASliceOfZeroExecutesNothing) {
    Script script(kTwoPrints);
    script.PartialRun(0);
    EXPECT_EQ(script.printed, Lines{});
    // The run counts as begun, although none of its statements has been executed.
    EXPECT_EQ(script.GetState(), kRunning);
}

// A slice is over at the first reading that lies at least its length after the start, so 20001
// microseconds take 21 ticks. The starts near 0x7FFFFFF8 and 0xFFFFFFF8 make the clock pass the
// sign bit and wrap to 0 within the slice. A length of -1 is taken as unsigned: 4294967295
// microseconds, or 4294968 milliseconds when rounded up.
TEST_F(MxScriptTest, ASliceCountsMicrosecondsOfAMillisecondClock) {
    const struct {
        int32_t microseconds;
        uint32_t start, step, milliseconds;
    } cases[] = {
        {1, 0, 1, 1}, {1000, 5, 1, 1}, {20001, 0x7FFFFFF8, 1, 21}, {20000, 0xFFFFFFF8, 1, 20}, {-1, 0, 100000, 4294968},
    };
    for (const auto& [microseconds, start, step, milliseconds] : cases) {
        SCOPED_TRACE(microseconds);
        Script script("Do\nLoop");
        simulation->clock = start;
        simulation->clockStep = step;
        script.PartialRun(microseconds);
        // The clock moves on by one step after a reading, so the last value read is one step back.
        // Unsigned subtraction keeps the difference right across the wrap.
        const uint32_t lastReading = *simulation->clock - step - start;
        EXPECT_GE(lastReading, milliseconds);
        // A greater difference would mean that the slice went on after a reading that was already
        // past its end.
        EXPECT_LE(lastReading, milliseconds + step);
        EXPECT_EQ(script.GetState(), kRunning);
    }
}

TEST_F(MxScriptTest, EveryWayOfTakingLongIsSliced) {
    // One source for each way to go on and on: a jump back, a loop with an empty body, a For whose
    // step is 0, and calls. Fork 60 makes about 2 to the 61st calls but is never deeper than 61,
    // so it runs out of time and not of stack.
    for (const char* source : {
             "again:\nGoTo again",
             "Dim d As Double\nDo\nLoop Until d > 1",
             "Dim i As Integer\nFor i = 1 To 2 Step 0\nNext",
             "Sub Fork(n As Integer)\nIf n > 0 Then\nFork n - 1\nFork n - 1\nEnd If\nEnd Sub\nFork 60",
         }) {
        Script script(source);
        script.PartialRun(5000);
        EXPECT_EQ(script.GetState(), kRunning) << source;
    }
}

TEST_F(MxScriptTest, ASlowHandlerEndsTheSlice) {
    simulation->clockStep = 0;
    Script script("Dim i As Integer\nFor i = 1 To 100\nPrint \"\"\nNext");
    int calls = 0;
    // Time moves in the handler alone, by 1 millisecond at the first call and 2 at the second. The
    // first call already uses up the slice of 1000 microseconds, so the clock has to be read again
    // soon after a handler returns.
    script.object.On("Print", [&](const std::string&) { *simulation->clock += ++calls; });
    script.PartialRun(1000);
    EXPECT_LE(calls, 2);
}

TEST_F(MxScriptTest, SlowBuiltInsDoNotAddUpInOneSlice) {
    // Doubled 19 times, the text has 1,048,576 characters, so a single ReplaceAll takes noticeable
    // time. Ten slices or more for twenty calls means about two calls to a slice at most.
    const Script script(
        "Dim s As String, i As Integer\ns = \"ab\"\nFor i = 1 To 19\ns = s + s\nNext\n"
        "For i = 1 To 20\nDebugPrint ReplaceAll(s, \"a\", \"c\")\nNext");
    EXPECT_GE(script.RunInSlices(), 10);
}

// With the clock moving a millisecond at each reading, each slice runs one stretch of instructions. A run that holds
// little memory reports its end in the slice in which it ends, even when that slice's time is over. A Print ends the
// stretch that it is in, so the rest of the program after it runs in the next slice.
TEST_F(MxScriptTest, ARunThatEndsWithLittleMemoryEndsInItsLastSlice) {
    const struct {
        const char* source;
        int slices;
    } cases[] = {
        {"Print \"a\"", 2},
        {"Dim i As Integer\nFor i = 1 To 3\nNext", 2},
    };
    for (const auto& [source, slices] : cases) {
        const Script script(source);
        EXPECT_EQ(script.RunInSlices(), slices) << source;
    }
}

// Freeing a large memory at once could take a slice of its own, so a run that ends with one gives it back over the
// slices that follow, and reports its end with the last. Nothing runs again meanwhile.
TEST_F(MxScriptTest, ARunThatEndsWithMuchMemoryGivesItBackOverSlices) {
    Script script("Dim a(1000000) As Integer\nPrint \"done\"");
    while (script.printed.empty()) script.PartialRun(1);
    // The last statement has printed, but the end is not reported while the array is still held.
    EXPECT_EQ(script.GetState(), kRunning);
    // The array has 1,000,001 elements of four bytes, about four megabytes, hence the 4.
    EXPECT_GE(script.RunInSlices(), 3 + 4) << "the last instructions, and a slice for each megabyte of the array";
    EXPECT_EQ(script.printed, Lines{"done"});

    // The next slice starts the program again, and Run ends at once a run that is giving its memory back.
    while (script.printed.size() < 2) script.PartialRun(1);
    script.Run();
    EXPECT_EQ(script.GetState(), kFinished);
    // Two and not three: Run completed the second run and did not begin another.
    EXPECT_EQ(script.printed, (Lines{"done", "done"}));
}

// A slice with time to spare gives all of it back, and reports the end in the same call, as a whole run does.
TEST_F(MxScriptTest, ASliceWithTimeToSpareEndsARunThatHoldsMuchMemory) {
    simulation->clock = 0;
    // The clock stands still, so the slice's time cannot run out.
    simulation->clockStep = 0;
    const struct {
        const char* source;
        State state;
        Lines errors;
    } cases[] = {
        {"Dim a(400000) As Integer\nPrint \"a\"", kFinished, {}},
        {"Dim a(400000) As Integer, i As Integer\nPrint \"a\"\ni = -1\na(i) = 1",
         kFailed,
         {"runtime error: OutOfBoundsException at line 4"}},
    };
    for (const auto& [source, state, errors] : cases) {
        const Script script(source);
        script.PartialRun(1'000'000);
        EXPECT_EQ(script.GetState(), state) << source;
        // Checked before the second slice, which starts the program again and would add the error
        // once more.
        EXPECT_EQ(script.errors, errors) << source;
        script.PartialRun(1'000'000);
        // The second a proves that the first call had really ended the run, since a run still
        // giving its memory back would not print again.
        EXPECT_EQ(script.printed, (Lines{"a", "a"})) << source;
    }
}

// An error that ends a run holding much memory is reported once that is given back, as the end of the run would be.
// The run counts as going on meanwhile, whatever else the application does, unless it discards the run and its error.
TEST_F(MxScriptTest, ARunThatFailsWithMuchMemoryGivesItBackBeforeTheEvent) {
    const Lines kError = {"runtime error: OutOfBoundsException at line 4"};
    const struct {
        const char* meanwhile;
        std::function<void(Script&)> action;
        Lines errors;
        State end;  // Once the slices that follow have finished what is left.
    } cases[] = {
        {"nothing", [](Script&) {}, kError, kFailed},
        {"Reset", [](Script& script) { script.object.Call("Reset"); }, kError, kFailed},
        {"Run", [](Script& script) { script.Run(); }, kError, kFailed},
        {"another instance's run",
         [](Script&) {
             // Runs while the first instance holds back its error. This one has little memory to
             // return, so it reports its own error in its only slice and must not bring out the
             // other's.
             Script other("Print Str(1 \\ 0)");
             EXPECT_EQ(other.RunInSlices(), 1);
             EXPECT_EQ(other.errors, Lines{"runtime error: RuntimeException at line 0"});
         },
         kError, kFailed},
        {"Source", [](Script& script) { script.object.Set("Source", "Print \"b\""); }, {}, kFinished},
        {"the instance's end", [](Script& script) { script.object = {}; }, {}, kIdle},
    };
    for (const auto& [meanwhile, action, errors, end] : cases) {
        SCOPED_TRACE(meanwhile);
        Script script("Dim a(4000000) As Integer, i As Integer\nPrint \"a\"\ni = -1\na(i) = 1");
        while (script.printed.empty()) script.PartialRun(1);
        // The array has about 16 megabytes, so after three more slices the run is still in the
        // middle of giving them back.
        for (int slice = 0; slice < 3; ++slice) script.PartialRun(1);
        ASSERT_EQ(script.GetState(), kRunning) << "the last instructions, then a slice for each megabyte of the array";
        ASSERT_EQ(script.errors, Lines{});

        action(script);
        // With the instance gone there is neither a state to read nor a slice to run, so the
        // errors are all that is compared.
        if (!script.object) {
            EXPECT_EQ(script.errors, errors);
            continue;
        }
        // After Run the failure has been reported already, and more slices would start the program
        // again and report it twice. In the other cases they finish what is left, or run the new
        // source.
        if (script.GetState() != kFailed) script.RunInSlices();
        EXPECT_EQ(script.errors, errors);
        EXPECT_EQ(script.GetState(), end);
    }
}

TEST_F(MxScriptTest, ScriptsReadTheClock) {
    simulation->clock = 0xFFFFFFFF;
    simulation->clockStep = 0;
    // Both read the clock as unsigned. Ticks comes out as the milliseconds divided by 16:
    // 4294967295 / 16 is 268435455.9, cut to FFFFFFF.
    EXPECT_EQ(Output("Print Hex(Ticks)\nPrint Format(Microseconds, \"0\")"), (Lines{"FFFFFFF", "4294967295000"}));
}

TEST_F(MxScriptTest, InstancesDrawFromOneRandomSequence) {
    EXPECT_EQ(Output("Print Str(Rnd)"), Lines{"0.1665056"});
    // The second script goes on where the first stopped. A sequence of its own would give
    // 0.1665056 again.
    EXPECT_EQ(Output("Print Str(Rnd)"), Lines{"0.1637167"});
}

TEST_F(MxScriptTest, ADecimalCommaReachesFormatCDblAndVariantsOnly) {
    if (!Simulation::CanSwitchTo(Simulation::Locale::German)) GTEST_SKIP() << "Windows keeps its locale.";
    simulation->locale = Simulation::Locale::German;
    // Format writes the comma and CDbl reads it, with the point as the thousands separator. Str
    // and CStr still write a point, and Val reads one.
    EXPECT_EQ(Output("Print Format(1234.5, \"#,##0.00\")\nPrint Str(CDbl(\"1.234,5\"))\nPrint StringValue(2.5)\n"
                     "Print CStr(Val(\"2.5\"))"),
              (Lines{"1.234,50", "1234.5", "2,5", "2.5"}));
}

TEST_F(MxScriptTest, ADoubleByteLocaleCountsCharactersExceptInTheByteFunctions) {
    if (!Simulation::CanSwitchTo(Simulation::Locale::Japanese)) GTEST_SKIP() << "Windows keeps its locale.";
    simulation->locale = Simulation::Locale::Japanese;
    // The constant has three characters in four bytes, since 82 A0 is one character. So y is at
    // position 3 for InStr but 4 for InStrB, Left(s, 1) has two bytes and LeftB(s, 1) one, and
    // ChrB keeps a single byte of &H82A0 where Chr makes two. Each printed line joins its results
    // without separators: 3, xy, x, 82A0 and 3 make up the first.
    EXPECT_EQ(Output("Const s = \"\x82\xA0xy\"\n"
                     "Print Str(Len(s)) + Mid(s, 2) + Mid(s, 2, 1) + Hex(Asc(s)) + Str(InStr(s, \"y\"))\n"
                     "Print Str(LenB(s)) + MidB(s, 4) + MidB(s, 3, 1) + Hex(AscB(s)) + Str(InStrB(s, \"y\"))\n"
                     "Print Str(LenB(Left(s, 1))) + Str(LenB(Right(s, 3))) + Str(LenB(Chr(&H82A0)))\n"
                     "Print Str(LenB(LeftB(s, 1))) + Str(LenB(RightB(s, 3))) + Str(LenB(ChrB(&H82A0)))"),
              (Lines{"3xyx82A03", "4yx824", "242", "131"}));
}

}  // namespace
