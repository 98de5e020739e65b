#pragma once

#include <algorithm>

#include "runtime/Memory.h"
#include "runtime/StringTable.h"

// What the interpreter and the built-ins share for the length of one run.
struct RunState {
    RunState(const std::vector<ScriptString>& constants, EngineInterface& engine)
        : strings(constants), context(engine) {}

    // Work is counted in instructions, or in bytes handled. When the fuel runs out, the interpreter looks up at the
    // next jump, call or built-in, to see whether its slice is over or the run has been stopped.
    void Spend(int64_t work) { fuel -= work; }
    // Bytes handled: made, copied or cleared. A built-in is charged for reading a whole string, however little of it it
    // reads.
    void SpendOnBytes(int64_t bytes) { fuel -= bytes, bytesCharged += bytes, bytesHandled += bytes; }
    void SpendOnReading(int64_t bytes) { fuel -= bytes, bytesCharged += bytes; }
    void SpendAll() { unspentFuel += std::max<int64_t>(fuel, 0), fuel = -1; }

    Memory memory;
    int64_t fuel = 0;
    StringTable strings;
    EngineInterface& context;
    Address variantClass = 0;  // Made on first use.
    // Since the call stack was last tidied: of the work spent, that charged for bytes and that for bytes handled, and
    // the fuel given up unspent.
    int64_t bytesCharged = 0;
    int64_t bytesHandled = 0;
    int64_t unspentFuel = 0;
};
