// Handlers that call back into MxScript, from each of the four events, in whole and in sliced runs.

#include "tests/quillet/QuilletTest.h"

namespace {

struct Event {
    const char* name;
    const char* source;
    int count;  // How often an undisturbed run raises it.
    State end;
};

const Event kEvents[] = {
    {"Print", "Dim s As String\ns = Str(1)\nPrint s\nPrint s + s", 2, kFinished},
    {"Input", "Dim s As String\ns = Input(Str(1))\ns = Input(s)", 2, kFinished},
    {"CompilerError", "DebugPrint 1 And 2", 2, kFailed},
    {"RuntimeError", "DebugPrint Str(1) + Str(1 \\ 0)", 1, kFailed},
};

class ReentryTest : public QuilletTest, public testing::WithParamInterface<std::tuple<Event, bool>> {
protected:
    // Runs the script with `action` as the handler of the event, and gives the number of its calls.
    int RunWith(const std::function<void()>& action) {
        // The handlers refer to this frame's locals and to the action, so they are good only until
        // this returns. A further run has to go through RunWith, which sets them anew.
        int calls = 0;
        const auto handle = [&] {
            ++calls;
            action();
        };
        script.object.On("Print", [&](const std::string&) { handle(); });
        script.object.On("Input", [&](const std::string&) {
            handle();
            return std::string("answer");
        });
        script.object.On("CompilerError", [&](int32_t, int32_t, const std::string&) { handle(); });
        script.object.On("RuntimeError", [&](int32_t, const devhost::Object&) { handle(); });
        if (sliced) {
            // About 2,147 seconds, so that a single slice is enough to reach the end; nothing here
            // loops until the run is over.
            script.PartialRun(INT32_MAX);
        } else {
            script.Run();
        }
        return calls;
    }

    // Must stay above the script, whose initializer reads the event's source.
    const Event event = std::get<Event>(GetParam());
    const bool sliced = std::get<bool>(GetParam());
    Script script{event.source};
};

TEST_P(ReentryTest, RunningTheSameInstanceDoesNothing) {
    const int calls = RunWith([&] {
        const int32_t state = script.GetState();
        script.Run();
        script.PartialRun(INT32_MAX);
        script.object.Call("Precompile");
        EXPECT_EQ(script.GetState(), state);
    });
    EXPECT_EQ(calls, event.count);
    EXPECT_EQ(script.GetState(), event.end);
}

// The run goes on after a reset: a reset in the first of two Prints still lets the second come.
// What would have finished then ends idle, while a failure still ends as one.
TEST_P(ReentryTest, ResetChangesOnlyTheState) {
    EXPECT_EQ(RunWith([&] { script.object.Call("Reset"); }), event.count);
    EXPECT_EQ(script.GetState(), event.end == kFailed ? kFailed : kIdle);
}

TEST_P(ReentryTest, AssigningSourceEndsTheRun) {
    // The new source cuts off the old run at its first event, so Print is counted once and not
    // twice.
    EXPECT_EQ(RunWith([&] { script.object.Set("Source", "Print \"\"\nPrint \"\"\nPrint \"\""); }), 1);
    if (event.end == kFinished) {
        EXPECT_EQ(script.GetState(), kIdle);
    }
    // The action is empty now, as the former one would assign the source again. Three calls are
    // more than any event's own count, so they can only come from the new source.
    EXPECT_EQ(RunWith([] {}), 3);
    EXPECT_EQ(script.GetState(), kFinished);
}

TEST_P(ReentryTest, DroppingTheInstanceEndsTheRun) {
    // The handler gives up the test's reference while the object's own call is still under way.
    // Afterwards there is no object left to ask for its state.
    EXPECT_EQ(RunWith([&] { script.object = {}; }), 1);
}

TEST_P(ReentryTest, AnotherInstanceCompilesAndRuns) {
    // Output also checks the debug output gathered so far, so a failed assertion of the outer
    // script shows up here too.
    EXPECT_EQ(RunWith([&] { EXPECT_EQ(Output("Print \"in\" + \"ner\""), Lines{"inner"}); }), event.count);
    EXPECT_EQ(script.GetState(), event.end);
}

std::string CaseName(const testing::TestParamInfo<ReentryTest::ParamType>& info) {
    return std::string(std::get<Event>(info.param).name) + (std::get<bool>(info.param) ? "InPartialRun" : "InRun");
}

INSTANTIATE_TEST_SUITE_P(From, ReentryTest, testing::Combine(testing::ValuesIn(kEvents), testing::Bool()), CaseName);

}  // namespace
