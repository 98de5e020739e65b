#pragma once

#include "engine/core/EngineInterface.h"

// Carries a runtime error from where it is found to the interpreter's loop, which knows the line. It goes no further.
struct RuntimeFault {
    RuntimeErrorCode code;
    bool memoryRanOut = false;
};

[[noreturn, gnu::cold, gnu::noinline]] inline void RaiseRuntimeError(RuntimeErrorCode code) {
    throw RuntimeFault{code};
}
