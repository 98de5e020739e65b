/*
 * Looks up the handler that the application gave an event, wraps the arguments as host strings or
 * objects, and calls it. Without a handler, or once Detach has cleared the instance, an event is
 * dropped and Input answers with an empty string. Both kinds of error also set the instance's
 * state to Failed, which UseEngine reads after the run.
 */
#include "engine/HostScriptEngine.h"

namespace {

HostStringRef BuildString(std::string_view text) {
    return HostStringRef::Adopt(MOXIBuildString(text.data(), static_cast<int32_t>(text.size())));
}

const char* ExceptionClassFor(RuntimeErrorCode code) {
    switch (code) {
        case RuntimeErrorCode::ParameterUnderflow:
        case RuntimeErrorCode::CallStackUnderflow:
        case RuntimeErrorCode::CallStackOverflow: return "stackOverflowException";
        case RuntimeErrorCode::OutOfBounds: return "OutOfBoundsException";
        default: return "RuntimeException";
    }
}

}  // namespace

void HostScriptEngine::Detach() {
    // Cleared before Discard, so that nothing which happens while the run is aborted can reach a
    // handler any more.
    instance = nullptr;
    Discard();
}

template <typename Signature>
Signature* HostScriptEngine::HandlerOf(ScriptEvent event) const {
    return instance ? FindHandler<Signature>(instance, GetScriptEvent(event)) : nullptr;
}

void HostScriptEngine::Print(std::string_view text) {
    if (auto* handler = HandlerOf<void(HostObject, HostString)>(ScriptEvent::Print)) {
        handler(instance, BuildString(text).Get());
    }
}

ScriptString HostScriptEngine::Input(std::string_view prompt) {
    auto* handler = HandlerOf<HostString(HostObject, HostString)>(ScriptEvent::Input);
    if (!handler) return {};
    const HostStringRef question = BuildString(prompt);
    // Takes over the reference that the handler returns, and gives it up at the end of this
    // method.
    const HostStringRef answer = HostStringRef::Adopt(handler(instance, question.Get()));
    return HostStringText(answer.Get());
}

void HostScriptEngine::OnCompilerError(uint8_t errorNumber, int32_t line) {
    if (auto* handler = HandlerOf<void(HostObject, int32_t, int32_t, HostString)>(ScriptEvent::CompilerError)) {
        handler(instance, line, errorNumber, BuildString("Error found while compiling").Get());
    }
    // Comes after the handler, so it overwrites a State set there. UseEngine then no longer finds
    // Running and doesn't turn the failure into Finished.
    MarkFailed();
}

void HostScriptEngine::OnRuntimeError(RuntimeErrorCode code, int32_t line) {
    if (auto* handler = HandlerOf<void(HostObject, int32_t, HostObject)>(ScriptEvent::RuntimeError)) {
        handler(instance, line, HostObjectRef::Adopt(PluginNewInstance(ExceptionClassFor(code))).Get());
    }
    MarkFailed();
}

// The handler may have destroyed the instance.
void HostScriptEngine::MarkFailed() const {
    if (instance) GetScriptData(instance).state = ScriptState::Failed;
}
