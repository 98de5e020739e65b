/*
 * Takes a script from text to program to interpreter, each made only when it is first needed. Run
 * compiles if there is no paused interpreter, executes, and keeps the interpreter only if it was
 * paused. Discard drops all stages at once and may be called from a callback in the middle of
 * this, so Compile and Run check afterwards what is left.
 */
#include "engine/ScriptEngine.h"

#include <new>

#include "compiler/Compiler.h"
#include "runtime/builtins/InterpretIntrinsics.h"

// A count rather than a flag, because Run calls Compile inside its own scope: the depth goes 1, 2,
// 1, 0.
class ScriptEngine::BusyScope {
public:
    explicit BusyScope(ScriptEngine& busyEngine) : engine(busyEngine) { ++engine.depth; }
    ~BusyScope() { --engine.depth; }

private:
    ScriptEngine& engine;
};

template <typename Action>
void ScriptEngine::ReportingLackOfMemory(Action action) {
    try {
        return action();
    } catch (const std::bad_alloc&) {
    }
    OnRuntimeError(RuntimeErrorCode::AllocationFailed, 0);
}

void ScriptEngine::Discard() {
    if (interpreter) interpreter->Abort();
    interpreter = nullptr;
    program = nullptr;
    source.reset();
    sourceIsLost = false;
    ++discards;
}

// A failure is reported when the script is next wanted.
void ScriptEngine::SetSource(std::string_view text) {
    Discard();
    try {
        source = std::string(text) + '\n';
    } catch (const std::exception&) {
        sourceIsLost = true;
    }
}

void ScriptEngine::Compile() {
    const BusyScope busy(*this);
    ReportingLackOfMemory([this] {
        if (sourceIsLost) throw std::bad_alloc();
        if (!source) return;

        const CompiledProgram compiled = CompileScript(source->c_str());
        if (compiled.errors.IsEmpty()) {
            program = MakeRef<DecodedProgram>(Decode(compiled, GetBuiltinLibrary()));
            // Dropped only after success. A text with errors stays, so the next call compiles it
            // again.
            source.reset();
        }
        // If the handler of the first error sets a new source, the counter moves on, and the
        // remaining errors, which belong to the old text, are skipped.
        const uint64_t discardsBefore = discards;
        for (const ErrorRecord& error : compiled.errors) {
            if (discards == discardsBefore) OnCompilerError(error.errorNumber, error.line);
        }
    });
}

template <typename Execute>
bool ScriptEngine::Run(Execute execute) {
    const BusyScope busy(*this);
    if (!interpreter) Compile();
    if (!interpreter && program)
        ReportingLackOfMemory([this] { interpreter = MakeRef<TacInterpreter>(program, *this); });
    if (!interpreter) return false;

    // A callback may discard the interpreter and its program. This reference keeps both until it has stopped.
    const SmartRef<TacInterpreter> running = interpreter;
    execute(*running);
    if (running->IsRunning()) return false;
    // The program stays, so the next run starts from the beginning without compiling again.
    interpreter = nullptr;
    return true;
}

void ScriptEngine::RunToEnd() {
    Run([](TacInterpreter& running) { running.ExecuteToEnd(); });
}

bool ScriptEngine::RunSlice(uint32_t microseconds) {
    return Run([=](TacInterpreter& running) { running.ExecuteSlice(microseconds); });
}
