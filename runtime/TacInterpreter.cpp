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
    if (!running) StartRun();
    while (running) ExecuteFor(kMostFuel);
    Unwind();
}

void TacInterpreter::ExecuteSlice(uint32_t microseconds) {
    const uint32_t start = GetTickCount();
    if (!running) StartRun();

    // The clock may be about to move, so the first looks come early. The difference is right across its wrap.
    uint32_t ticks = 0;
    for (int64_t fuel = 1; running && ticks * kMicrosecondsPerTick < microseconds;
         fuel = std::min(fuel * 4, kMostFuel)) {
        ExecuteFor(fuel);
        ticks = GetTickCount() - start;
    }
    if (!running) Unwind();
}

void TacInterpreter::StartRun() {
    running = true;
    try {
        machine = std::make_unique<Machine>(*program, context);
    } catch (const std::bad_alloc&) {
        EndWithRuntimeError(RuntimeErrorCode::AllocationFailed, 0);
    }
}

void TacInterpreter::ExecuteFor(int64_t fuel) {
    const Machine::Outcome outcome = machine->Execute(fuel);
    switch (outcome.state) {
        case Machine::Outcome::OutOfFuel: return context.Yield();
        case Machine::Outcome::Stopped: return Abort();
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
    machine.reset();
}
