// The class MxScript as the host sees it.
#pragma once

#include "host/HostReference.h"

class HostScriptEngine;

// The application may write any number into it.
enum class ScriptState : int32_t { Idle, Running, Finished, Failed };

// The host reads and writes most of these fields directly.
struct MxScriptData {
    ScriptState state = ScriptState::Idle;
    HostStringRef source;
    int32_t currentLineNumber = 0;       // Nothing changes it.
    HostScriptEngine* engine = nullptr;  // Owned; nil when there was no memory for it.
    HostStringRef encodingFont;          // Only stored.
};
ASSERT_I386_LAYOUT(sizeof(MxScriptData) == 20 && offsetof(MxScriptData, source) == 4 &&
                   offsetof(MxScriptData, currentLineNumber) == 8 && offsetof(MxScriptData, engine) == 12 &&
                   offsetof(MxScriptData, encodingFont) == 16);

enum class ScriptEvent { Input, Print, CompilerError, RuntimeError };

MxScriptData& GetScriptData(HostObject instance);
const EventDefinition& GetScriptEvent(ScriptEvent event);

void RegisterMxScriptClass();
