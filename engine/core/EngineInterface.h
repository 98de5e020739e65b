#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/ScriptString.h"

// Why a run stopped. The application never sees the number, only an exception whose class is chosen by it.
enum class RuntimeErrorCode : uint8_t {
    CallTargetMissing = 4,
    JumpTargetMissing = 5,
    ParameterUnderflow = 6,
    CallStackUnderflow = 7,
    UnknownIntrinsic = 8,
    OutOfBounds = 9,
    AllocationFailed = 10,
    NilObject = 11,
    TypeMismatch = 12,
    DivisionByZero = 13,
    CallStackOverflow = 14,
    InvalidAddress = 15,  // An address or string handle that leads to nothing of the run's.
};

// What a running script can ask of the engine that runs it.
class EngineInterface {
public:
    virtual void ReportRuntimeError(RuntimeErrorCode, int32_t /*line*/) {}
    virtual void Print(std::string_view /*text*/) {}
    virtual ScriptString Input(std::string_view /*prompt*/) { return {}; }

    // Called now and then while a script loops.
    virtual void Yield() {}

protected:
    ~EngineInterface() = default;
};
