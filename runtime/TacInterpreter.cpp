#include "runtime/TacInterpreter.h"

#include <algorithm>
#include <new>
#include <utility>

#include "platform/WindowsApi.h"
#include "runtime/Machine.h"

namespace {

// The work between two looks at the clock: a small fraction of a millisecond, and far more than the look itself.
constexpr int64_t kMostFuel = 1 << 15;

constexpr uint64_t kMicrosecondsPerTick = 1000;

// What handing the C library's free memory back to the system may take, in microseconds, when the host's own heap is
// large and full of holes.
constexpr uint64_t kTimeToHandBack = 10'000;

}  // namespace

TacInterpreter::TacInterpreter(SmartRef<DecodedProgram> decoded, EngineInterface& engine)
    : program(std::move(decoded)), context(engine) {}

TacInterpreter::~TacInterpreter() = default;

void TacInterpreter::ExecuteToEnd() {
    if (!machine && !hasEnded) StartRun();
    while (running) ExecuteFor(kMostFuel);
    Finish();
}

void TacInterpreter::ExecuteSlice(uint32_t microseconds) {
    const uint32_t start = GetTickCount();
    if (hasEnded && !machine) return Finish();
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

    // Freeing a large memory takes as long as a slice, so a run that has come to its end, or to an error, gives it back
    // a piece at a time while the slice lasts, and counts as going on until the rest can be freed at once. That is done
    // at once, and the error reported after it. Then the C library holds much of what the run had in its free lists,
    // and handing that back to the system may take a few milliseconds more: a slice with less time left leaves it to
    // the next one, which reports the end.
    while (machine->HoldsMuchMemory()) {
        if (!hasTimeLeft()) return;
        if (!machine->GiveBackSomeMemory()) break;
        gaveBackInPieces = true;
        ticks = GetTickCount() - start;
    }
    if (gaveBackInPieces && ticks * kMicrosecondsPerTick + kTimeToHandBack > microseconds) return machine.reset();
    Finish();
}

void TacInterpreter::StartRun() {
    running = true;
    hasEnded = false;
    try {
        machine = std::make_unique<Machine>(*program, context);
    } catch (const std::bad_alloc&) {
        running = false;
        error = {RuntimeErrorCode::AllocationFailed, 0};
        Finish();
    }
}

void TacInterpreter::ExecuteFor(int64_t fuel) {
    const Machine::Outcome outcome = machine->Execute(fuel);
    if (!running) return;  // Aborted by a callback.
    switch (outcome.state) {
        case Machine::Outcome::OutOfFuel:
            // A stretch that a built-in cut short counts in full, which only gives the stack back a little sooner.
            machine->TidyCalls(fuel);
            return context.Yield();
        case Machine::Outcome::Stopped:
            running = false;
            hasEnded = true;
            return;
        case Machine::Outcome::Failed:
            running = false;
            hasEnded = true;
            error = {outcome.error, outcome.line};
            // The report may need memory, so a run that has run out of it frees all of its own first.
            if (outcome.memoryRanOut) Finish();
            return;
    }
}

// The run's memory goes before the report, which may need some of it.
void TacInterpreter::Finish() {
    const std::optional<Error> report = std::exchange(error, std::nullopt);
    Unwind();
    if (report) context.ReportRuntimeError(report->code, report->line);
}

// Once the last piece of a run's memory has gone, the C library is asked to hand what it holds free back to the system,
// so that a run given back over slices leaves as much to the host as one freed at once.
void TacInterpreter::Unwind() {
    running = false;
    hasEnded = false;
    error.reset();
    machine.reset();
    if (std::exchange(gaveBackInPieces, false)) _heapmin();
}
