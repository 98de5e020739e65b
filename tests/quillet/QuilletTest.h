#pragma once

#include "platform/windows/Simulation.h"
#include "tests/support/HostTest.h"

using Lines = std::vector<std::string>;

enum State : int32_t { kIdle, kRunning, kFinished, kFailed };

// An MxScript with handlers that write down what it tells the application.
class Script {
public:
    explicit Script(const std::string& source);
    Script(const Script&) = delete;
    Script& operator=(const Script&) = delete;

    int32_t GetState() const { return object.Get<int32_t>("State"); }
    void Run() const { object.Call("Run"); }
    void PartialRun(int32_t microseconds) const { object.Call("PartialRun", microseconds); }

    // Gives the number of slices that the run took.
    int RunInSlices() const;

    bool Compiled() const { return errors.empty() || !errors.front().starts_with("compile"); }

    devhost::Object object;
    Lines printed;
    Lines errors;   // "compile error: 2 at line 7" or "runtime error: RuntimeException at line 7".
    Lines answers;  // Input takes them from the front.
};

// Quillet in a host whose clock moves on whenever it is read, so that a slice is as short as a slice can be.
class QuilletTest : public HostTest {
protected:
    QuilletTest();

    // Runs a script that must end well, and gives what it printed.
    Lines Output(const std::string& source);

    // Only a script that is refused may trip one of the engine's own checks.
    void ExpectNoFailedAssertion(const Script& script);

    std::optional<Simulation> simulation;
};
