#pragma once

#include <optional>
#include <string>

#include "runtime/TacInterpreter.h"

// Holds one script: its text until that has compiled, then its program, and a run that is paused.
//
// Nothing is thrown: a lack of memory is reported as a runtime error. A callback may call SetSource, which ends the
// run or the reporting of errors when the callback returns, but must not compile or run: see IsBusy.
class ScriptEngine : public EngineInterface {
public:
    virtual ~ScriptEngine() = default;

    // Discards the program and any paused run. The text ends at its first NUL.
    void SetSource(std::string_view text);

    // Does nothing when the text has compiled already. A text with errors reports them again each time.
    void Compile();

    // Both go on with a paused run if there is one. RunSlice returns whether the run came to its end.
    void RunToEnd();
    bool RunSlice(uint32_t microseconds);

    // Whether one of the three above is in progress.
    bool IsBusy() const { return depth > 0; }

protected:
    virtual void OnCompilerError(uint8_t /*errorNumber*/, int32_t /*line*/) {}
    virtual void OnRuntimeError(RuntimeErrorCode, int32_t /*line*/) {}

    void Discard();

private:
    class BusyScope;

    void ReportRuntimeError(RuntimeErrorCode code, int32_t line) final { OnRuntimeError(code, line); }

    template <typename Execute>
    bool Run(Execute execute);
    template <typename Action>
    void ReportingLackOfMemory(Action action);

    std::optional<std::string> source;
    bool sourceIsLost = false;  // There was no memory for it.
    uint64_t discards = 0;
    int depth = 0;
    SmartRef<DecodedProgram> program;
    SmartRef<TacInterpreter> interpreter;
};
