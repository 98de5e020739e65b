/*
 * Wires a script object's four events to plain vectors, so that a test can run source text and
 * then compare what was printed, asked and reported. The handlers are set before the source and
 * keep the Script's address, so a Script must stay where it was built. The fixture loads the
 * plugin and then takes over its clock; its helpers read the debug output as well.
 */
#include "tests/quillet/QuilletTest.h"

Script::Script(const std::string& source) : object(devhost::Host::Current().New("MxScript")) {
    object.On("Print", [this](const std::string& text) { printed.push_back(text); });
    object.On("Input", [this](const std::string&) {
        if (answers.empty()) return std::string();
        std::string answer = answers.front();
        answers.erase(answers.begin());
        return answer;
    });
    object.On("CompilerError", [this](int32_t line, int32_t number, const std::string&) {
        errors.push_back("compile error: " + std::to_string(number) + " at line " + std::to_string(line));
    });
    object.On("RuntimeError", [this](int32_t line, const devhost::Object& exception) {
        const std::string name = exception ? exception.GetClass().name : "nil";
        errors.push_back("runtime error: " + name + " at line " + std::to_string(line));
    });
    object.Set("Source", source);
}

int Script::RunInSlices() const {
    int slices = 0;
    // The state is looked at only after a slice, since the first slice is what starts the run; the
    // count is therefore at least 1.
    do {
        PartialRun(1);
        ++slices;
    } while (GetState() == kRunning);
    return slices;
}

QuilletTest::QuilletTest() {
    host.Load("Quillet");
    simulation.emplace();
    simulation->clock = 0;
    simulation->clockStep = 1;
}

Lines QuilletTest::Output(const std::string& source) {
    Script script(source);
    script.Run();
    EXPECT_EQ(script.errors, Lines{});
    EXPECT_EQ(script.GetState(), kFinished);
    ExpectNoFailedAssertion(script);
    return script.printed;
}

void QuilletTest::ExpectNoFailedAssertion(const Script& script) {
    // Taking the output also empties it, so the next check sees only what came later.
    const std::string output = std::exchange(simulation->debugOutput, {});
    EXPECT_FALSE(script.Compiled() && output.find("failed assertion") != output.npos) << output;
}
