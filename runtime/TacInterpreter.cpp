#include "runtime/TacInterpreter.h"

#include <algorithm>
#include <new>

#include "platform/WindowsApi.h"
#include "runtime/Machine.h"

namespace {

// The work between two looks at the clock: a small fraction of a millisecond, and far more than the look itself.
constexpr int64_t kMostFuel = 1 << 15;

constexpr uint64_t kMicrosecondsPerTick = 1000;

}  // namespace

TacInterpreter::TacInterpreter(SmartRef<DecodedProgram> decoded, EngineInterface& engine)
    : program(std::move(decoded)), context(engine) {}

TacInterpreter::~TacInterpreter() = default;

void TacInterpreter::ExecuteToEnd() {
    if (!machine) StartRun();
    while (running) ExecuteFor(kMostFuel);
    Unwind();
}

void TacInterpreter::ExecuteSlice(uint32_t microseconds) {
    const uint32_t start = GetTickCount();
    if (!machine) StartRun();

    // The clock may be about to move, so the first looks come early. The difference is right across its wrap.
    uint32_t ticks = 0;
    const auto hasTimeLeft = [&] { return ticks * kMicrosecondsPerTick < microseconds; };
    for (int64_t fuel = 1; running && hasTimeLeft(); fuel = std::min(fuel * 4, kMostFuel)) {
        ExecuteFor(fuel);
        ticks = GetTickCount() - start;
    }
    if (running) return;
    if (!hasEnded) return Unwind();

    // Freeing a large memory takes as long as a slice, so a run that has come to its end gives it back a piece at a
    // time while the slice lasts, and counts as going on until the rest can be freed at once. That is done at once.
    while (machine->HoldsMuchMemory()) {
        if (!hasTimeLeft()) return;
        if (!machine->GiveBackSomeMemory()) break;
        ticks = GetTickCount() - start;
    }
    Unwind();
}

void TacInterpreter::StartRun() {
    running = true;
    hasEnded = false;
    try {
        machine = std::make_unique<Machine>(*program, context);
    } catch (const std::bad_alloc&) {
        EndWithRuntimeError(RuntimeErrorCode::AllocationFailed, 0);
    }
}

void TacInterpreter::ExecuteFor(int64_t fuel) {
    const Machine::Outcome outcome = machine->Execute(fuel);
    switch (outcome.state) {
        case Machine::Outcome::OutOfFuel:
            // A stretch that a built-in cut short counts in full, which only gives the stack back a little sooner.
            machine->TidyCalls(fuel);
            return context.Yield();
        case Machine::Outcome::Stopped:
            running = false;
            hasEnded = true;
            return;
        case Machine::Outcome::Failed: return EndWithRuntimeError(outcome.error, outcome.line);
    }
}

// The run's memory is freed first, as the report may need some of it.
void TacInterpreter::EndWithRuntimeError(RuntimeErrorCode code, int32_t line) {
    Unwind();
    context.ReportRuntimeError(code, line);
}

void TacInterpreter::Unwind() {
    running = false;
    hasEnded = false;
    machine.reset();
}
