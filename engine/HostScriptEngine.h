#pragma once

#include "engine/MxScript.h"
#include "engine/ScriptEngine.h"

// The engine of one MxScript instance. It turns the engine's callbacks into the instance's events.
class HostScriptEngine final : public ScriptEngine {
public:
    explicit HostScriptEngine(HostObject owner) : instance(owner) {}

    // The instance is being destroyed: whatever is in progress ends, and no more events are raised.
    void Detach();
    bool IsDetached() const { return !instance; }

private:
    void Print(std::string_view text) override;
    ScriptString Input(std::string_view prompt) override;
    void OnCompilerError(uint8_t errorNumber, int32_t line) override;
    void OnRuntimeError(RuntimeErrorCode code, int32_t line) override;

    template <typename Signature>
    Signature* HandlerOf(ScriptEvent event) const;
    void MarkFailed() const;

    HostObject instance;
};
