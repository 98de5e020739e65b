#pragma once

#include "runtime/Memory.h"
#include "runtime/StringTable.h"

// What the interpreter and the built-ins share for the length of one run.
struct RunState {
    RunState(const std::vector<ScriptString>& constants, EngineInterface& engine)
        : strings(constants), context(engine) {}

    // Work is counted in instructions, or in bytes handled. When the fuel runs out, the interpreter looks up at the
    // next jump, call or built-in, to see whether its slice is over or the run has been stopped.
    void Spend(int64_t work) { fuel -= work; }
    void SpendOnBytes(int64_t bytes) { fuel -= bytes, bytesHandled += bytes; }
    void SpendAll() { fuel = -1; }

    Memory memory;
    int64_t fuel = 0;
    StringTable strings;
    EngineInterface& context;
    Address variantClass = 0;  // Made on first use.
    int64_t bytesHandled = 0;  // Of the work spent since the call stack was last tidied.
};
