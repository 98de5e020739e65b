/*
 * Describes the class MxScript to the host in tables and connects its methods to a
 * HostScriptEngine. Run, PartialRun and Precompile all go through UseEngine, which refuses nested
 * calls, settles the final state and deletes an engine whose instance died during the call. The
 * state is shared: these methods, the engine's error callbacks and the application all write it.
 */
#include "engine/MxScript.h"

#include <new>
#include <utility>

#include "engine/HostScriptEngine.h"
#include "host/Callback.h"

namespace {

constexpr double kOldestHostVersion = 3.5;

void ConstructMxScript(HostObject instance) {
    // The data lies in memory that the host provides, so it is built in place, and
    // DestructMxScript ends it with an explicit destructor call.
    auto* data = new (&GetScriptData(instance)) MxScriptData;
    data->engine = new (std::nothrow) HostScriptEngine(instance);
}

// The source goes first, then the engine, then the encoding font. When a handler drops the last reference, the engine
// is still at work further up the stack: it is told to stop, and UseEngine deletes it.
void DestructMxScript(HostObject instance) {
    MxScriptData& data = GetScriptData(instance);
    data.source = {};
    if (HostScriptEngine* engine = std::exchange(data.engine, nullptr)) {
        engine->Detach();
        if (!engine->IsBusy()) delete engine;
    }
    data.encodingFont = {};
    data.~MxScriptData();
}

void Reset(HostObject instance) {
    GetScriptData(instance).state = ScriptState::Idle;
}

void SetSourceProperty(HostObject instance, int32_t /*param*/, HostString value) {
    MxScriptData& data = GetScriptData(instance);
    // When a handler sets the source in the middle of a run, the state becomes Idle here, and
    // UseEngine won't mark the abandoned run as Finished.
    Reset(instance);
    if (data.engine) data.engine->SetSource(HostStringText(value));
    data.source = HostStringRef::Share(value);
}

// `use` returns whether a run came to its end. A call from one of the instance's own handlers does nothing.
template <typename Use>
void UseEngine(HostObject instance, Use use) {
    MxScriptData& data = GetScriptData(instance);
    HostScriptEngine* engine = data.engine;
    if (!engine) {
        data.state = ScriptState::Failed;
        return;
    }
    if (engine->IsBusy()) return;

    const bool ended = use(*engine, data.state);
    // This test must come before any use of `data`, which is destroyed once the engine is
    // detached. The local pointer is then the only one left to the engine.
    if (engine->IsDetached()) {
        delete engine;
    } else if (ended && data.state == ScriptState::Running) {
        data.state = ScriptState::Finished;
    }
}

void Run(HostObject instance) {
    UseEngine(instance, [](ScriptEngine& engine, ScriptState& state) {
        state = ScriptState::Running;
        engine.RunToEnd();
        // True even if nothing could run: without any source the state goes from Running to
        // Finished. After an error it is Failed already and stays so.
        return true;
    });
}

// Despite the name that the host shows, the argument counts microseconds.
void PartialRun(HostObject instance, int32_t millisec) {
    UseEngine(instance, [=](ScriptEngine& engine, ScriptState& state) {
        state = ScriptState::Running;
        // A paused run returns false and leaves the state at Running. The cast turns a negative
        // argument into a very long slice: -1 becomes 4294967295 microseconds, about 71 minutes.
        return engine.RunSlice(static_cast<uint32_t>(millisec));
    });
}

void Precompile(HostObject instance) {
    UseEngine(instance, [](ScriptEngine& engine, ScriptState&) {
        engine.Compile();
        return false;
    });
}

// Source is read directly but written through a callback, because the engine has to drop its
// program and paused run when the text changes.
PropertyDefinition properties[] = {
    {nullptr, "State", "Integer", kRunTimeOnly, DirectAccess(), DirectAccess(), offsetof(MxScriptData, state)},
    {nullptr, "CurrentLineNumber", "Integer", kRunTimeOnly, DirectAccess(), nullptr,
     offsetof(MxScriptData, currentLineNumber)},
    {nullptr, "Source", "String", 0, DirectAccess(), Callback<SetSourceProperty>(), offsetof(MxScriptData, source)},
    {nullptr, "EncodingFont", "String", 0, DirectAccess(), DirectAccess(), offsetof(MxScriptData, encodingFont)},
};

MethodDefinition methods[] = {
    {Callback<Run>(), nullptr, "Run()"},
    {Callback<PartialRun>(), nullptr, "PartialRun(millisec As Integer)"},
    {Callback<Reset>(), nullptr, "Reset()"},
    {Callback<Precompile>(), nullptr, "Precompile()"},
};

// In the order of ScriptEvent.
EventDefinition events[] = {
    {"Input(prompt As String) As String"},
    {"Print(msg As String)"},
    {"CompilerError(line As Integer, errorNumber As Integer, errorMsg As String)"},
    {"RuntimeError(line As Integer, error As RuntimeException)"},
};

ClassDefinition definition = {
    .name = "MxScript",
    .dataSize = sizeof(MxScriptData),
    .constructor = Callback<ConstructMxScript>(),
    .destructor = Callback<DestructMxScript>(),
    .properties = properties,
    .propertyCount = std::size(properties),
    .methods = methods,
    .methodCount = std::size(methods),
    .events = events,
    .eventCount = std::size(events),
};

}  // namespace

MxScriptData& GetScriptData(HostObject instance) {
    return GetInstanceData<MxScriptData>(instance, definition);
}

const EventDefinition& GetScriptEvent(ScriptEvent event) {
    return events[static_cast<size_t>(event)];
}

void RegisterMxScriptClass() {
    // On an older host the class is simply absent; no error is raised.
    if (MOXIGetMXVersion() >= kOldestHostVersion) PluginRegisterClass(&definition);
}
