#pragma once

#include <memory>
#include <optional>

#include "engine/core/EngineInterface.h"
#include "engine/core/SmartRef.h"
#include "runtime/Bytecode.h"

class Machine;

// Runs a program, whole or in slices. A run that ends, for whatever reason, frees everything that it made, and the
// next call starts a new one. Its errors, running out of memory included, go to the context; nothing is thrown.
class TacInterpreter {
public:
    TacInterpreter(SmartRef<DecodedProgram> decoded, EngineInterface& engine);
    ~TacInterpreter();

    void ExecuteToEnd();

    // The clock moves in whole milliseconds, so any time from 1 to 1000 lasts until it next moves.
    void ExecuteSlice(uint32_t microseconds);

    // A paused run counts as running, and so does one that has come to its end or to an error in a slice while it
    // still gives back its memory.
    bool IsRunning() const { return running || machine || hasEnded; }

    // For the context's callbacks: the run ends when the callback returns, and nothing more of it is reported.
    void Abort() { running = false; }

private:
    struct Error {
        RuntimeErrorCode code;
        int32_t line;
    };

    void StartRun();
    void ExecuteFor(int64_t fuel);
    // Frees everything that the run has made, then reports the error that ended it, if one did. Unlike
    // RaiseRuntimeError, it returns.
    void Finish();
    void Unwind();

    SmartRef<DecodedProgram> program;
    EngineInterface& context;
    std::unique_ptr<Machine> machine;
    bool running = false;

    // The program came to its end or to an error, but its memory is not all back with the system. The error waits until
    // it is.
    bool hasEnded = false;
    std::optional<Error> error;

    // Memory given back a piece at a time leaves the C library's free lists holding more than freeing it at once does.
    bool gaveBackInPieces = false;
};
